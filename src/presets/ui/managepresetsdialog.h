#pragma once

// "Manage Presets...": every preset with its worksheet type; the teacher's
// own can be renamed and deleted, any can be exported as a file to share,
// and a file from a colleague imported.

#include <QDialog>

class QPushButton;
class QTreeWidget;
struct Preset;

class ManagePresetsDialog : public QDialog {
    Q_OBJECT
public:
    explicit ManagePresetsDialog(QWidget* parent = nullptr);

    QTreeWidget* list() const { return mList; }
    // Selects the preset of that name; false when there is none.
    bool select(const QString& name);

public slots:
    void renameSelected();
    void deleteSelected();
    void importFile();
    void exportSelected();

private:
    void reload();
    void selectionChanged();
    // The preset selected, as it is stored now.
    bool selected(Preset* preset) const;

    QTreeWidget* mList = nullptr;
    QPushButton* mRename = nullptr;
    QPushButton* mDelete = nullptr;
    QPushButton* mExport = nullptr;
};
