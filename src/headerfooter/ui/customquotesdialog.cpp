/*
 * Edits the custom quotations file as a one-column table over a CustomQuoteList. The constructor
 * builds the menus, toolbar, input box and table, then loads the file named in
 * AppSettings.Options.CustomQuotesPath. showList copies the list's entries into the table, and
 * table edits flow back through listEdited; m_filling keeps a refill from being read as an edit.
 * Open and Save As make the file they use the custom quotations file. reject asks about unsaved
 * changes before it closes the window.
 */
#include "headerfooter/ui/customquotesdialog.h"

#include "diagnostics/dialogs.h"
#include "diagnostics/help.h"
#include "diagnostics/ui/helpcommands.h"
#include "headerfooter/ui/quoteinputbox.h"
#include "settings/globals.h"
#include "ui/dialogframe.h"
#include "ui/icons.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QTextDocument>
#include <QCoreApplication>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
// Looked up on each call, so the caption follows whatever translator is installed at that moment.
QString FileFilter()
{
    return QCoreApplication::translate("CustomQuotesDialog", "Text Document (*.txt)");
}
// The file name Save As offers, in the start folder when there is one.
const QString SuggestedName = QStringLiteral("Custom Quotes.txt");

// The table's fixed size in pixels: its width decides how entries wrap, which is why showEvent
// sizes the rows again.
constexpr int ListWidth = 520;
constexpr int ListHeight = 260;
// The number of text lines the input box is tall enough to show.
constexpr int InputLines = 3;

// Adds a menu action whose object name is name; a shortcut is set only when one is given.
QAction* addItem(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut = {})
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(QLatin1String(name));
    if (!shortcut.isEmpty())
        item->setShortcut(shortcut);
    return item;
}

// The folder the file dialogs start in: that of the custom file, or the
// documents folder.
QString StartFolder()
{
    // A relative path is resolved against the current folder by absolutePath. With no custom file,
    // the result is MyDocs, which saveAs allows to be empty.
    const QString path = AppSettings.Options.CustomQuotesPath.trimmed();
    if (!path.isEmpty())
        return QFileInfo(path).absolutePath();
    return AppSettings.Folders.MyDocs;
}
}  // namespace

CustomQuotesDialog::CustomQuotesDialog(QWidget* parent) : QDialog(parent)
{
    SetFixedDialogFrame(this, QStringLiteral("frmCustomQuote"),
                        tr("Custom Quotation and Riddle Editor"));
    setModal(true);

    // The build steps come before the layout because they create Toolbar1 and FlexGrid, which the
    // layout adds below.
    QMenuBar* menus = buildMenus();
    buildToolbar();

    txtInput = new QuoteInputBox(this);
    txtInput->setAccessibleName(tr("New quotation or riddle"));
    // Three line spacings, plus the frame and the document margin on each side. For example,
    // spacing 16, frame 1 and margin 4 give 48 + 2 × 5 = 58 pixels.
    txtInput->setFixedHeight(txtInput->fontMetrics().lineSpacing() * InputLines
                             + 2 * (txtInput->frameWidth() + int(txtInput->document()->documentMargin())));
    connect(txtInput, &QuoteInputBox::enterPressed, this, [this] {
        if (!isMinimized())
            addEntry();
    });
    cmdAddNew = NewCommandButton(tr("&Add"), QStringLiteral("cmdAddNew"),
                                 tr("Add word to list."), this);
    // Add and the input box's enterPressed signal both run addEntry.
    connect(cmdAddNew, &QPushButton::clicked, this, &CustomQuotesDialog::addEntry);

    buildList();

    cmdCancel = NewCommandButton(tr("&Close"), QStringLiteral("cmdCancel"),
                                 tr("Cancels changes and closes window."), this);
    // Escape closes the dialog through reject() as this button does.
    connect(cmdCancel, &QPushButton::clicked, this, &CustomQuotesDialog::reject);

    auto* input = new QHBoxLayout;
    input->addWidget(txtInput, 1);
    input->addWidget(cmdAddNew, 0, Qt::AlignTop);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdCancel);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menus);
    layout->addWidget(Toolbar1);
    layout->addLayout(input);
    layout->addWidget(FlexGrid);
    layout->addLayout(buttons);
    // The dialog keeps the size its layout asks for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    const QString path = AppSettings.Options.CustomQuotesPath;
    // A blank path leaves the list as constructed. A named file that fails to load stays named in
    // the settings, but Save is sent to Save As so that this file is not replaced.
    if (!path.trimmed().isEmpty())
        m_saveNeedsName = !m_list.load(path);
    showList();
    txtInput->setFocus();
}

QMenuBar* CustomQuotesDialog::buildMenus()
{
    auto* bar = new QMenuBar(this);
    QMenu* file = bar->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    connect(addItem(file, "mnuOpen", tr("&Open...")), &QAction::triggered, this,
            &CustomQuotesDialog::openList);
    connect(addItem(file, "mnuSave", tr("&Save")), &QAction::triggered, this,
            &CustomQuotesDialog::saveList);
    connect(addItem(file, "mnuSaveAs", tr("Save &As...")), &QAction::triggered, this,
            &CustomQuotesDialog::saveListAs);
    file->addSeparator();
    // Close goes through reject(), so it asks about unsaved changes just as the Close button and
    // Escape do.
    connect(addItem(file, "mnuClose", tr("&Close")), &QAction::triggered, this,
            &CustomQuotesDialog::reject);

    QMenu* edit = bar->addMenu(tr("&Edit"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    // Cut, Copy and Paste act on the input box's text only, never on the table's rows.
    connect(addItem(edit, "mnuCut", tr("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X)),
            &QAction::triggered, this, &CustomQuotesDialog::cut);
    connect(addItem(edit, "mnuCopy", tr("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C)),
            &QAction::triggered, this, &CustomQuotesDialog::copy);
    connect(addItem(edit, "mnuPaste", tr("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V)),
            &QAction::triggered, this, &CustomQuotesDialog::paste);
    edit->addSeparator();
    // Removes every row that has a selected cell; with no selection it only shows a message.
    connect(addItem(edit, "mnuDelete", tr("&Delete Selected Rows")), &QAction::triggered, this,
            &CustomQuotesDialog::deleteSelectedRows);
    return bar;
}

void CustomQuotesDialog::buildToolbar()
{
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setIconSize(QSize(20, 20));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // The actions are connected by position below, so an entry moved here must also be moved in
    // the connect calls.
    const ToolbarButtonEntry buttons[] = {
        {"Save", QT_TRANSLATE_NOOP("Toolbar", "Save Text"), "document-save", "document-save"},
        {"Cut", QT_TRANSLATE_NOOP("Toolbar", "Cut Text"), "edit-cut", "edit-cut"},
        {"Copy", QT_TRANSLATE_NOOP("Toolbar", "Copy Text"), "edit-copy", "edit-copy"},
        {"Paste", QT_TRANSLATE_NOOP("Toolbar", "Paste Text"), "edit-paste", "edit-paste"},
        {"Help", QT_TRANSLATE_NOOP("Toolbar", "Provides help for this dialog."), "help-contents", "help"},
    };
    QList<QAction*> actions;
    for (const ToolbarButtonEntry& button : buttons) {
        actions.append(AddToolbarButton(Toolbar1, QStringLiteral("Toolbar1_"), button));
        // Separators follow the first button (Save) and the fourth (Paste), which gives the groups
        // Save | Cut Copy Paste | Help.
        if (actions.size() == 1 || actions.size() == 4)
            Toolbar1->addSeparator();
    }
    connect(actions[0], &QAction::triggered, this, &CustomQuotesDialog::saveList);
    connect(actions[1], &QAction::triggered, this, &CustomQuotesDialog::cut);
    connect(actions[2], &QAction::triggered, this, &CustomQuotesDialog::copy);
    connect(actions[3], &QAction::triggered, this, &CustomQuotesDialog::paste);
    connect(actions[4], &QAction::triggered, this, [] { ShowWindowHelp(QLatin1String(HelpPage::HeaderFooter)); });
}

void CustomQuotesDialog::buildList()
{
    // Starts with no rows; showList sets the count from the list.
    FlexGrid = new QTableWidget(0, 1, this);
    FlexGrid->setObjectName(QStringLiteral("FlexGrid"));
    FlexGrid->setAccessibleName(tr("Quotations"));
    FlexGrid->setHorizontalHeaderLabels({tr("Quotation or Riddle")});
    // The row header is the narrow fixed first column with the numbers.
    FlexGrid->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    FlexGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    FlexGrid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    FlexGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FlexGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // A cell is edited only on double-click or the platform's edit key. The new text arrives
    // through itemChanged.
    FlexGrid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    FlexGrid->setWordWrap(true);
    FlexGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A scroll bar that comes and goes would change how entries wrap.
    FlexGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Wrapped rows differ in height, so scrolling moves by pixels and not by whole rows.
    FlexGrid->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    FlexGrid->setFixedSize(ListWidth, ListHeight);
    // setText in showList also emits itemChanged. Without the m_filling check, each refill would
    // write every row back through setEntry.
    connect(FlexGrid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!m_filling)
            listEdited(item->row());
    });
}

void CustomQuotesDialog::showList()
{
    // Held until the end, so that no itemChanged during the fill reaches listEdited.
    m_filling = true;
    const QStringList& entries = m_list.entries();
    // Cleared first so that, after a deletion, the selection does not move onto the rows that take
    // the removed rows' places.
    FlexGrid->clearSelection();
    // Shrinking the count drops the surplus items; growing it adds empty rows, which the loop
    // fills with new items.
    FlexGrid->setRowCount(int(entries.size()));
    for (int row = 0; row < entries.size(); ++row) {
        // Existing items are reused and only their text is replaced.
        QTableWidgetItem* item = FlexGrid->item(row, 0);
        if (!item) {
            item = new QTableWidgetItem;
            FlexGrid->setItem(row, 0, item);
        }
        item->setText(entries.at(row));
    }
    // Rows are sized after all texts are set, so that each row's height fits its wrapped entry.
    FlexGrid->resizeRowsToContents();
    m_filling = false;
}

void CustomQuotesDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only now has the column its width, which decides how entries wrap.
    FlexGrid->resizeRowsToContents();
}

void CustomQuotesDialog::listEdited(int row)
{
    // Copies the edited cell into the list, then sizes that row again because the new text may
    // wrap differently.
    m_list.setEntry(row, FlexGrid->item(row, 0)->text());
    FlexGrid->resizeRowToContents(row);
}

void CustomQuotesDialog::addEntry()
{
    // When the list refuses the text, nothing changes and the input box keeps its text so the user
    // can correct it.
    if (!m_list.add(txtInput->toPlainText()))
        return;
    showList();
    FlexGrid->scrollToBottom();
    txtInput->clear();
    txtInput->setFocus();
}

void CustomQuotesDialog::deleteSelectedRows()
{
    QSet<int> rows;
    // selectedIndexes gives one index per selected cell; the set reduces them to row numbers, each
    // only once.
    for (const QModelIndex& index : FlexGrid->selectionModel()->selectedIndexes())
        rows.insert(index.row());
    if (rows.isEmpty()) {
        ShowMessage(tr("No rows have been selected for deletion."));
        return;
    }
    // The rows are handed over in no particular order.
    m_list.removeRows(rows.values());
    showList();
}

void CustomQuotesDialog::copy()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // If nothing is selected, the clipboard is left holding empty text. selectedText writes a line
    // break inside the selection as U+2029, not as "\n".
    clipboard->clear();
    clipboard->setText(txtInput->textCursor().selectedText());
}

void CustomQuotesDialog::cut()
{
    copy();
    // The cursor is a copy, but removing its selection still edits the input box's document.
    txtInput->textCursor().removeSelectedText();
}

void CustomQuotesDialog::paste()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data && data->hasText())
        txtInput->insertText(data->text());
}

void CustomQuotesDialog::openList()
{
    FileDialogRequest request;
    request.caption = tr("Open");
    request.directory = StartFolder();
    request.filter = FileFilter();
    const QString path = Dialogs().openFileName(request);
    // An empty path means the file dialog was cancelled.
    if (path.isEmpty())
        return;
    // A file that is no list (unreadable, or far too large) is not taken
    // on: saving would then replace it with the few entries shown here.
    if (!m_list.load(path)) {
        ShowMessage(tr("The file \"%1\" could not be read.").arg(QDir::toNativeSeparators(path)),
                    MsgIcon::Warning);
        return;
    }
    // Only a file that loaded becomes the custom file, and Save may then write to it directly.
    AppSettings.Options.CustomQuotesPath = path;
    m_saveNeedsName = false;
    showList();
}

void CustomQuotesDialog::saveList()
{
    // The result is not needed here; write() has already reported a failure.
    save();
}

void CustomQuotesDialog::saveListAs()
{
    saveAs();
}

CustomQuotesDialog::SaveResult CustomQuotesDialog::save()
{
    const QString path = AppSettings.Options.CustomQuotesPath;
    // Both cases go to Save As: no file is named yet, or the named file could not be read when the
    // window opened.
    if (path.trimmed().isEmpty() || m_saveNeedsName)
        return saveAs();
    return write(path) ? SaveResult::Saved : SaveResult::Failed;
}

CustomQuotesDialog::SaveResult CustomQuotesDialog::saveAs()
{
    FileDialogRequest request;
    request.caption = tr("Save As");
    const QString folder = StartFolder();
    // Example: folder "C:/Docs" gives "C:/Docs/Custom Quotes.txt"; with no folder, the bare name
    // is offered.
    request.directory = folder.isEmpty() ? SuggestedName : QDir(folder).filePath(SuggestedName);
    request.filter = FileFilter();
    QString path = Dialogs().saveFileName(request);
    if (path.isEmpty())
        return SaveResult::Cancelled;
    // Only a name with no suffix gets ".txt". For example, "list" becomes "list.txt", and
    // "list.csv" is kept as it is.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".txt");
    // The custom file changes only once the list is in it.
    if (!write(path))
        return SaveResult::Failed;
    AppSettings.Options.CustomQuotesPath = path;
    // A successful save clears the flag, so a later Save writes straight to this file.
    m_saveNeedsName = false;
    return SaveResult::Saved;
}

bool CustomQuotesDialog::write(const QString& path)
{
    QString error;
    // On failure, error holds the reason shown in the message.
    if (m_list.save(path, &error))
        return true;
    // The file that was there is untouched; the list keeps its changes.
    ShowMessage(tr("The list could not be saved to \"%1\".\n\n%2")
                    .arg(QDir::toNativeSeparators(path), error),
                MsgIcon::Warning);
    return false;
}

void CustomQuotesDialog::reject()
{
    // An unchanged list closes without asking.
    if (m_list.changed()) {
        switch (ShowMessage(tr("Save your changes?"), MsgIcon::Question, MsgButtons::YesNoCancel)) {
        case MsgResult::Cancel:
            return;
        case MsgResult::Yes:
            // Cancelling the file dialog gives the changes up; a write that
            // failed keeps the window open so that they are not lost.
            if (save() == SaveResult::Failed)
                return;
            break;
        // No, or closing the message box, discards the changes and closes.
        default:
            break;
        }
    }
    QDialog::reject();
}
