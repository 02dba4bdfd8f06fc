#pragma once

// The Presets list above a worksheet window's page: the type's built-in
// presets and the teacher's own, then "Save Options as Preset..." and
// "Manage Presets...". Choosing a preset applies its options and makes new
// questions; the header, fonts and page stay as they are.

#include <QComboBox>
#include <QWidget>

class WorksheetForm;

// Fills itself again each time it opens, so presets saved elsewhere (by
// another window or the command line) are there.
class PresetCombo : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
signals:
    void aboutToShowPopup();
protected:
    void showPopup() override;
};

class PresetBar : public QWidget {
    Q_OBJECT
public:
    PresetBar(WorksheetForm& form, QWidget* parent);

    QComboBox* combo() const { return mCombo; }
    // The list again, from the built-in presets and the data folder; the
    // preset shown stays when it is still there.
    void reload();

    // Shows the preset last applied to the window (none when empty).
    void showPreset(const QString& name);

    // The item data of the two commands at the end of the list.
    static constexpr const char* SaveCommand = "save";
    static constexpr const char* ManageCommand = "manage";

private:
    void chosen(int index);

    WorksheetForm& mForm;
    PresetCombo* mCombo = nullptr;
    QString mShown;   // the preset last applied here
};
