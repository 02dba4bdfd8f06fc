/*
 * Builds the PanelControl values a panel lists, one builder per control kind. Each sets the kind
 * string, name and index, then only the field that kind carries. Every other field keeps the
 * struct's defaults: enabled, visible, unchecked, no text and ListIndex -1.
 */
#include "worksheets/panelcontrols.h"

PanelControl CheckBoxControl(const QString& name, int16_t index, bool checked, bool enabled)
{
    PanelControl c;
    c.Kind = QStringLiteral("CheckBox");
    c.Name = name;
    c.Index = index;
    c.Checked = checked;
    c.Enabled = enabled;
    return c;
}

// An option button's selection is kept in Checked, the same field a check box uses, and Enabled
// stays at its default true.
PanelControl OptionButtonControl(const QString& name, int16_t index, bool selected)
{
    PanelControl c;
    c.Kind = QStringLiteral("OptionButton");
    c.Name = name;
    c.Index = index;
    c.Checked = selected;
    return c;
}

PanelControl TextBoxControl(const QString& name, int16_t index, const QString& text, bool enabled)
{
    PanelControl c;
    c.Kind = QStringLiteral("TextBox");
    c.Name = name;
    c.Index = index;
    c.Text = text;
    c.Enabled = enabled;
    return c;
}

// Only the selected entry is kept; Text stays empty and Enabled stays true.
PanelControl ComboBoxControl(const QString& name, int16_t index, int16_t listIndex)
{
    PanelControl c;
    c.Kind = QStringLiteral("ComboBox");
    c.Name = name;
    c.Index = index;
    c.ListIndex = listIndex;
    return c;
}

PanelControl PlainControl(const QString& kind, const QString& name, int16_t index, const QString& caption)
{
    PanelControl c;
    c.Kind = kind;
    c.Name = name;
    c.Index = index;
    c.Text = caption;
    return c;
}
