#pragma once

#include "headerfooter/customquotelist.h"

#include <QDialog>

class QAction;
class QMenuBar;
class QPushButton;
class QTableWidget;
class QToolBar;
class QuoteInputBox;

// The custom quotation and riddle editor (frmCustomQuote): the entries of
// the custom quotations file in a numbered list, an input box for the next
// entry, and the commands that open and save the file. Opening or saving
// another file here makes it the custom quotations file.
class CustomQuotesDialog : public QDialog {
    Q_OBJECT
public:
    explicit CustomQuotesDialog(QWidget* parent = nullptr);

    // True while the list holds changes not yet saved (ListChanged).
    bool listChanged() const { return m_list.changed(); }
    const QStringList& entries() const { return m_list.entries(); }

    // The commands of the menus, toolbar and buttons.
    void addEntry();
    void deleteSelectedRows();
    void cut();
    void copy();
    void paste();
    void openList();
    void saveList();
    void saveListAs();

    // Closing asks first whether to save what has changed.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    enum class SaveResult { Saved, Cancelled, Failed };

    QMenuBar* buildMenus();
    void buildToolbar();
    void buildList();
    void showList();
    void listEdited(int row);
    SaveResult save();
    SaveResult saveAs();
    bool write(const QString& path);

    CustomQuoteList m_list;
    // The file named as the custom quotations file could not be read when
    // the window opened: Save asks where to write rather than replace it.
    bool m_saveNeedsName = false;
    bool m_filling = false;

    QToolBar* Toolbar1 = nullptr;
    QuoteInputBox* txtInput = nullptr;
    QPushButton* cmdAddNew = nullptr;
    QTableWidget* FlexGrid = nullptr;
    QPushButton* cmdCancel = nullptr;
};
