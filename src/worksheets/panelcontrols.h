#pragma once

// The controls of a worksheet type's options panel as worksheet files list
// them: by the program's control names and indexes, each with the value
// its kind carries. A document gives its panel from its options and takes
// values back from a file, so no window is needed for either.

#include <QList>
#include <QString>
#include <cstdint>

struct PanelControl {
    // "CheckBox", "OptionButton", "TextBox", "ComboBox", "CommandButton",
    // "Label", "Frame", "SSTab", "Toolbar", "PictureBox".
    QString Kind;
    QString Name;
    int16_t Index = 0;     // in its group; 0 for a control of no group
    bool Enabled = true;
    bool Visible = true;
    bool Checked = false;  // a ticked check box, a selected option button
    QString Text;          // a text box's text, a label's caption
    int16_t ListIndex = -1;  // a drop-down list's selected entry

    bool Is(const QString& kind, const QString& name, int16_t index) const
    {
        return Kind == kind && Index == index && Name.compare(name, Qt::CaseInsensitive) == 0;
    }
};

// Helpers for building a panel in its order.
PanelControl CheckBoxControl(const QString& name, int16_t index, bool checked, bool enabled = true);
PanelControl OptionButtonControl(const QString& name, int16_t index, bool selected);
PanelControl TextBoxControl(const QString& name, int16_t index, const QString& text, bool enabled = true);
PanelControl ComboBoxControl(const QString& name, int16_t index, int16_t listIndex);
// A control that carries no value a file restores (buttons, frames, labels).
PanelControl PlainControl(const QString& kind, const QString& name, int16_t index = 0,
                          const QString& caption = QString());
