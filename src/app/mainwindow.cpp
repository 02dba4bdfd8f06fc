/*
 * Builds the main window: a splitter holding the Worksheet Explorer and an MDI area of worksheet
 * windows, a toolbar with the formatting controls, the menus, the F5 to F8 keys and an export
 * notice in the status bar. The constructor registers the MDI area and the close and save handlers
 * with WorksheetRegistry and WorksheetForm; the destructor removes them only while they are still
 * this window's. Commands reach the active worksheet through ActiveWorksheetForm and
 * ActiveDocument. Start-up work runs once in LoadRoutines on the first show. Closing asks about
 * every changed worksheet, then CloseForms closes the windows and saves the options.
 */
#include "app/mainwindow.h"

#include "app/aboutwindow.h"
#include "app/exportcommands.h"
#include "app/exportnotice.h"
#include "app/fitwarning.h"
#include "app/formattingcontrols.h"
#include "ui/icons.h"
#include "app/maincommands.h"
#include "app/openpreset.h"
#include "app/preferencesdialog.h"
#include "app/startup.h"
#include "settings/store.h"
#include "app/tipswindow.h"
#include "app/worksheetexplorer.h"
#include "app/worksheetregistry.h"
#include "diagnostics/dialogs.h"
#include "diagnostics/errorreport.h"
#include "diagnostics/guardedsteps.h"
#include "diagnostics/trace.h"
#include "diagnostics/ui/helpbesidedialogs.h"
#include "diagnostics/ui/helpcommands.h"
#include "app/worksheetfilecommands.h"
#include "files/recentfiles.h"
#include "headerfooter/riddles.h"
#include "headerfooter/ui/headerfootereditor.h"
#include "settings/fontsizes.h"
#include "printing/cupsspooler.h"
#include "printing/systempaper.h"
#include "printing/ui/pagesetup.h"
#include "printing/ui/printerdevice.h"
#include "printing/ui/printmenu.h"
#include "presets/ui/managepresetsdialog.h"
#include "presets/ui/presetcommands.h"
#include "settings/globals.h"
#include "settings/worksheetenvironment.h"
#include "settings/optionswriter.h"
#include "settings/registrysettings.h"
#include "worksheets/ui/worksheetform.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QSessionManager>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QMdiArea>
#include <QScrollBar>
#include <QPointer>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QTreeWidget>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>

namespace {

// Set by the constructor, cleared by the destructor only if it still points at that window, and
// returned by instance().
MainWindow* theMainWindow = nullptr;

// The active worksheet's document, with the program's current preferences;
// null when no worksheet is open.
WorksheetDocument* ActiveDocument()
{
    WorksheetForm* form = ActiveWorksheetForm;
    // A form pointer alone does not count as an open worksheet; IsWorksheetOpen must agree.
    if (!form || !IsWorksheetOpen())
        return nullptr;
    // The environment is refreshed on every call, so preferences changed since the last command
    // reach the document before it is printed or exported.
    form->document().setEnvironment(EnvironmentFromSettings(AppSettings));
    return &form->document();
}

}  // namespace

MainWindow::MainWindow(const QString& commandLine, QWidget* parent)
    : QMainWindow(parent)
    , m_commandLine(commandLine)
{
    theMainWindow = this;
    KeepHelpUsableBesideDialogs();
    setObjectName(QStringLiteral("frmMenu"));
    setWindowTitle(QString::fromLatin1(AppTitle));
    setWindowIcon(OwnIcon(QStringLiteral("tallymoor")));

    m_mdiArea = new QMdiArea;
    m_mdiArea->setObjectName(QStringLiteral("mdiArea"));
    m_mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A screen reader says what a scroll bar moves.
    m_mdiArea->verticalScrollBar()->setAccessibleName(tr("Worksheet windows, up and down"));
    m_mdiArea->horizontalScrollBar()->setAccessibleName(tr("Worksheet windows, left and right"));
    m_mdiArea->setBackground(QColor(0x8a, 0x8f, 0x96));
    // New worksheet windows are hosted in this area until the destructor clears the host.
    WorksheetRegistry::SetHost(m_mdiArea);
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, &MainWindow::worksheetActivated);

    m_explorer = new WorksheetExplorer;
    connect(m_explorer, &WorksheetExplorer::openRequested, this, [](const QString& key) { LoadNewWorksheet(key); });
    connect(m_explorer, &WorksheetExplorer::presetRequested, this,
            [](const QString& key, const QString& name) { OpenPreset(key, name); });

    auto* central = new QWidget(this);
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* splitter = new QSplitter(Qt::Horizontal, central);
    splitter->addWidget(m_explorer);
    splitter->addWidget(m_mdiArea);
    // Extra width goes to the worksheet area, and the Explorer cannot be collapsed to nothing by
    // the splitter.
    splitter->setStretchFactor(1, 1);
    splitter->setCollapsible(0, false);
    splitter->setSizes({238, 1000});  // 3570 twips
    // The Explorer's strip sits left of the splitter, outside it, so it stays when the panel is
    // hidden.
    row->addWidget(m_explorer->strip());
    row->addWidget(splitter, 1);
    setCentralWidget(central);
    m_exportNotice = new ExportNotice;
    statusBar()->addWidget(m_exportNotice);

    createToolbar();
    createMenus();
    createFunctionKeys();
    // The handler starts the timer instead of hiding at once, and the timer checks IsWorksheetOpen
    // only after 100 ms.
    WorksheetRegistry::SetClosedHandler([this] { m_formatting->tmrHideToolbar.start(); });
    // Worksheet windows save through the same SaveWorksheet the File menu uses.
    WorksheetForm::SaveHandler = [](WorksheetForm* form) { return SaveWorksheet(form); };
    // The desktop session ending asks as closing the program does; Cancel
    // keeps the session.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
        // Without permission to interact, no question can be asked, and the session ends without
        // one.
        if (!manager.allowsInteraction())
            return;
        const bool mayEnd = confirmClosingAll();
        // The interaction is handed back before a possible cancel, so the session manager can go
        // on with other programs.
        manager.release();
        if (!mayEnd)
            manager.cancel();
    });
}

MainWindow::~MainWindow()
{
    if (theMainWindow == this)
        theMainWindow = nullptr;
    // Only while the registry still hosts this area are the handlers cleared, so a later main
    // window's registrations are left alone.
    if (WorksheetRegistry::Host() == m_mdiArea) {
        WorksheetRegistry::SetHost(nullptr);
        WorksheetRegistry::SetClosedHandler(nullptr);
        WorksheetForm::SaveHandler = nullptr;
    }
}

MainWindow* MainWindow::instance()
{
    return theMainWindow;
}

QAction* MainWindow::action(const QString& name) const
{
    // Looks the action up by object name among this window's children; it returns null when no
    // child has that name.
    return findChild<QAction*>(name);
}

void MainWindow::createFunctionKeys()
{
    // Wherever the focus is in this window, the Explorer included, the
    // keys act on the active worksheet; the menus show no key for them.
    for (const Qt::Key key : {Qt::Key_F5, Qt::Key_F6, Qt::Key_F7, Qt::Key_F8}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        // Each shortcut captures its own key and acts on whichever form is active when the key is
        // pressed; with no active form, nothing happens.
        connect(shortcut, &QShortcut::activated, this, [key] {
            if (ActiveWorksheetForm)
                ActiveWorksheetForm->FunctionKey(key);
        });
    }
}

void MainWindow::createToolbar()
{
    Toolbar1 = addToolBar(tr("Main Toolbar"));
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setIconSize(QSize(24, 24));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    const ToolbarButtonEntry buttons[] = {
        {"Open", QT_TRANSLATE_NOOP("Toolbar", "Open"), "document-open", "document-open"},
        {"Save", QT_TRANSLATE_NOOP("Toolbar", "Save"), "document-save", "document-save"},
        {"Print", QT_TRANSLATE_NOOP("Toolbar", "Print"), "document-print", "document-print"},
        {"Header", QT_TRANSLATE_NOOP("Toolbar", "Customize Header"), "", "header"},
        {"Worksheets", QT_TRANSLATE_NOOP("Toolbar", "Worksheets"), "", "worksheets"},
    };
    // Each action is named "Toolbar1_" plus its key, and the connections below find it by that
    // name.
    for (const ToolbarButtonEntry& button : buttons)
        AddToolbarButton(Toolbar1, QStringLiteral("Toolbar1_"), button);
    connect(action(QStringLiteral("Toolbar1_Open")), &QAction::triggered, this, [] { OpenWorksheet(); });
    connect(action(QStringLiteral("Toolbar1_Save")), &QAction::triggered, this, [this] { saveCommand(false); });
    connect(action(QStringLiteral("Toolbar1_Print")), &QAction::triggered, this, &MainWindow::printCommand);
    connect(action(QStringLiteral("Toolbar1_Header")), &QAction::triggered, this, &MainWindow::headerCommand);
    connect(action(QStringLiteral("Toolbar1_Worksheets")), &QAction::triggered, m_explorer,
            &WorksheetExplorer::showPanel);
    // The formatting controls go after these buttons, beyond a separator that they add themselves.
    m_formatting = new FormattingControls(Toolbar1);
}

namespace {
QAction* addItem(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut = {})
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(QLatin1String(name));
    // A shortcut is set only when one is given; an empty sequence leaves the item without a key.
    if (!shortcut.isEmpty())
        item->setShortcut(shortcut);
    return item;
}
}  // namespace

void MainWindow::createMenus()
{
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    QAction* open = addItem(file, "mnuOpen", tr("&Open"), QKeySequence(QStringLiteral("Ctrl+O")));
    open->setIcon(ThemedIcon(QStringLiteral("document-open"), QStringLiteral("document-open")));
    connect(open, &QAction::triggered, this, [] { OpenWorksheet(); });
    // showRecentFiles fills this menu and turns it on or off.
    m_reopenMenu = file->addMenu(tr("&Reopen"));
    m_reopenMenu->setObjectName(QStringLiteral("mnuReopen"));
    file->addSeparator();
    QAction* save = addItem(file, "mnuSave", tr("&Save"), QKeySequence(QStringLiteral("Ctrl+S")));
    save->setIcon(ThemedIcon(QStringLiteral("document-save"), QStringLiteral("document-save")));
    connect(save, &QAction::triggered, this, [this] { saveCommand(false); });
    // The desktop's own keys where the menu has the same command; Ctrl+W
    // stays Show Worksheet Explorer, so Close takes Ctrl+F4 alone.
    connect(addItem(file, "mnuSaveAs", tr("Save &As..."), QKeySequence(QStringLiteral("Ctrl+Shift+S"))), &QAction::triggered, this, [this] { saveCommand(true); });
    file->addSeparator();
    connect(addItem(file, "mnuClose", tr("&Close"), QKeySequence(QStringLiteral("Ctrl+F4"))), &QAction::triggered, this, &MainWindow::closeActiveWorksheet);
    connect(addItem(file, "mnuFile_CloseAll", tr("Clos&e All")), &QAction::triggered, this,
            &MainWindow::closeAllWindows);
    file->addSeparator();
    QAction* print = addItem(file, "mnuFilePrint", tr("&Print..."), QKeySequence(QStringLiteral("Ctrl+P")));
    print->setIcon(ThemedIcon(QStringLiteral("document-print"), QStringLiteral("document-print")));
    connect(print, &QAction::triggered, this, &MainWindow::printCommand);
    QAction* preview = addItem(file, "mnuFilePrintPreview", tr("Print Pre&view"));
    preview->setIcon(QIcon::fromTheme(QStringLiteral("document-print-preview")));
    // Print Preview goes through exportCommand with false, which previews instead of writing a
    // PDF.
    connect(preview, &QAction::triggered, this, [this] { exportCommand(false); });
    QAction* exportPdf = addItem(file, "mnuFileExportPdf", tr("Export as P&DF..."));
    exportPdf->setIcon(QIcon::fromTheme(QStringLiteral("document-export")));
    connect(exportPdf, &QAction::triggered, this, [this] { exportCommand(true); });
    QAction* classSet = addItem(file, "mnuFileExportClassSet", tr("Export C&lass Set..."));
    connect(classSet, &QAction::triggered, this, [this] {
        if (!IsWorksheetOpen()) {
            // Both the class-set and the CSV export use the nothing-to-print message when no
            // worksheet is open.
            ShowMessage(QCoreApplication::translate("MainMessages", MainMessages::NothingToPrint));
            return;
        }
        ExportClassSet(ActiveDocument(), this);
    });
    QAction* questions = addItem(file, "mnuFileExportQuestions", tr("Export &Questions as CSV..."));
    connect(questions, &QAction::triggered, this, [] {
        if (!IsWorksheetOpen()) {
            ShowMessage(QCoreApplication::translate("MainMessages", MainMessages::NothingToPrint));
            return;
        }
        // ActiveDocument can still be null when no active form exists, and then nothing is
        // exported.
        if (const WorksheetDocument* document = ActiveDocument())
            ExportQuestionsAsCsv(document, ActiveWorksheetForm->caption());
    });
    connect(addItem(file, "mnuFile_PageSetup", tr("Page Set&up...")), &QAction::triggered, this,
            &MainWindow::pageSetupCommand);
    file->addSeparator();
    // Ends at once once the changed worksheets are saved or let go: no
    // window closes, nothing else is written.
    connect(addItem(file, "mnuFileExit", tr("E&xit Program"), QKeySequence(QStringLiteral("Ctrl+Q"))), &QAction::triggered, this, [this] {
        if (confirmClosingAll()) {
            FlushStore();  // what was chosen before; nothing more is written
            EndProcessNow();
        }
    });

    QMenu* tools = menuBar()->addMenu(tr("&Tools"));
    tools->setObjectName(QStringLiteral("mnuTools"));
    connect(addItem(tools, "mnuTools_ShowWorksheetExplorer", tr("&Show Worksheet Explorer")), &QAction::triggered,
            m_explorer, &WorksheetExplorer::showPanel);
    connect(addItem(tools, "mnuTools_HideWorksheetExplorer", tr("&Hide Worksheet Explorer")), &QAction::triggered,
            m_explorer, &WorksheetExplorer::hidePanel);
    // The tips promise Ctrl+W for the Explorer, though the menu shows no key.
    auto* showExplorerKey = new QShortcut(QKeySequence(QStringLiteral("Ctrl+W")), this);
    // From the keyboard it also takes the focus, so arrow keys choose a type.
    connect(showExplorerKey, &QShortcut::activated, m_explorer, [this] {
        m_explorer->showPanel();
        m_explorer->tree()->setFocus();
    });
    tools->addSeparator();
    connect(addItem(tools, "mnuSaveOptionsAsPreset", tr("Save Options as Preset...")), &QAction::triggered, this,
            [this] {
                // A preset is taken from a worksheet window's options, so both an open worksheet
                // and an active form are needed.
                if (!IsWorksheetOpen() || !ActiveWorksheetForm) {
                    ShowMessage(tr("Open a worksheet first: a preset keeps the options of a worksheet."));
                    return;
                }
                SaveOptionsAsPreset(*ActiveWorksheetForm, this);
            });
    connect(addItem(tools, "mnuManagePresets", tr("Manage Presets...")), &QAction::triggered, this, [this] {
        ManagePresetsDialog dialog(this);
        dialog.exec();
    });
    tools->addSeparator();
    connect(addItem(tools, "mnuCustomizeHeaderFooter", tr("&Customize the Header and Footer..."),
                    QKeySequence(QStringLiteral("Ctrl+H"))),
            &QAction::triggered, this, &MainWindow::headerCommand);
    tools->addSeparator();
    connect(addItem(tools, "mnuPreferences", tr("&Preferences...")), &QAction::triggered, this, [this] {
        PreferencesDialog dialog(this);
        // Help asked for from within Preferences opens the help for the page the dialog names.
        connect(&dialog, &PreferencesDialog::helpRequested, this, [](const QString& page) { ShowWindowHelp(page); });
        dialog.exec();
    });

    m_windowMenu = menuBar()->addMenu(tr("&Window"));
    m_windowMenu->setObjectName(QStringLiteral("mnuWindow"));
    // The menu is built again each time it opens, so it lists the current windows and marks the
    // active one.
    connect(m_windowMenu, &QMenu::aboutToShow, this, &MainWindow::rebuildWindowMenu);
    // It is also built once now, so the Window menu has its Cascade item before it is first
    // opened.
    rebuildWindowMenu();

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    QAction* contents = addItem(help, "mnuHelpContents", tr("&Contents..."), QKeySequence(Qt::Key_F1));
    contents->setIcon(QIcon::fromTheme(QStringLiteral("help-contents")));
    connect(contents, &QAction::triggered, this, [] { ShowHelpContents(); });
    connect(addItem(help, "mnuHelpIndex", tr("&Index...")), &QAction::triggered, this, [] { ShowHelpIndex(); });
    connect(addItem(help, "mnuHelpSearch", tr("&Search...")), &QAction::triggered, this, [] { ShowHelpSearch(); });
    help->addSeparator();
    connect(addItem(help, "mnuTips", tr("&Tips...")), &QAction::triggered, this,
            [this] { TipsWindow::showTips(this); });
    QMenu* online = help->addMenu(tr("&Internet WebSite"));
    online->setObjectName(QStringLiteral("mnuOnline"));
    connect(addItem(online, "mnuTallymoor", QString::fromLatin1(MakerWebSite)), &QAction::triggered, this, [this] {
        // The window is minimised before the web site opens in the desktop's browser.
        showMinimized();
        StartDoc(QString::fromLatin1(MakerWebSite));
    });
    help->addSeparator();
    QAction* about = addItem(help, "mnuAbout", tr("&About Tallymoor"));
    about->setIcon(QIcon::fromTheme(QStringLiteral("help-about")));
    connect(about, &QAction::triggered, this, [this] { AboutWindow(this).exec(); });
}

void MainWindow::rebuildWindowMenu()
{
    m_windowMenu->clear();
    QAction* cascade = addItem(m_windowMenu, "mnuCascade", tr("&Cascade"));
    connect(cascade, &QAction::triggered, m_mdiArea, &QMdiArea::cascadeSubWindows);
    // Windows are numbered in creation order, so a window keeps its number while others are
    // activated.
    const QList<QMdiSubWindow*> windows = m_mdiArea->subWindowList(QMdiArea::CreationOrder);
    if (!windows.isEmpty())
        m_windowMenu->addSeparator();
    int number = 0;
    for (QMdiSubWindow* window : windows) {
        ++number;
        const auto* form = qobject_cast<const WorksheetForm*>(window->widget());
        // A worksheet window shows its caption with "*" when changed; any other sub-window shows
        // its own title.
        QString title = form ? form->caption() + (form->isWindowModified() ? QStringLiteral("*") : QString())
                             : window->windowTitle();
        // Doubling each ampersand shows "Sums & Tables" as written instead of underlining the
        // space after it.
        title.replace(QLatin1Char('&'), QLatin1String("&&"));
        // Only the first nine get a keyboard number: the third window "Sums" becomes "&3 Sums",
        // and the tenth shows its title alone.
        const QString caption = number < 10 ? QStringLiteral("&%1 %2").arg(number).arg(title) : title;
        QAction* item = m_windowMenu->addAction(caption);
        item->setCheckable(true);
        item->setChecked(window == m_mdiArea->currentSubWindow());
        connect(item, &QAction::triggered, m_mdiArea, [this, window] { m_mdiArea->setActiveSubWindow(window); });
    }
}

void MainWindow::showEvent(QShowEvent* event)
{
    // Loading happens on the first show only, and LoadRoutines also checks m_loaded, so a second
    // call changes nothing.
    if (!m_loaded)
        LoadRoutines();
    QMainWindow::showEvent(event);
}

void MainWindow::LoadRoutines()
{
    if (m_loaded)
        return;
    m_loaded = true;
    Trace(QStringLiteral("LoadRoutines"));

    RecentFileList recent;
    const GuardedProcedure load{QStringLiteral("frmMenu"), QStringLiteral("Load"), {52}};
    // The steps run in order. The recent list is read, cleaned and written before it is shown, and
    // a file named on the command line opens last, after fonts, quotes and the Explorer are ready.
    RunGuardedSteps(load, {
        // Until Page Setup stores a paper: the default printer's, else the locale's.
        Always([] { QueryRegistrySettings([] { return SystemPaper(SystemSpooler(), PaperLocale()); }); }),
        Always([this] { m_formatting->LoadFonts(); }),
        Always([] { OpenCustomQuotes(); }),
        Always([this] {
            // The Explorer steps run as their own guarded procedures under their own names, inside
            // this step.
            RunGuardedSteps({QStringLiteral("frmMenu"), QStringLiteral("LoadWorksheetSelection"), {}},
                            {Always([this] { m_explorer->LoadWorksheetSelection(); })});
        }),
        Always([this] {
            RunGuardedSteps({QStringLiteral("frmMenu"), QStringLiteral("PanelNodesExpandedOpen"), {}},
                            {Always([this] { m_explorer->PanelNodesExpandedOpen(); })});
        }),
        Always([&recent] {
            // recent is captured by reference, so the next step shows the list this one cleaned
            // and saved.
            recent = ReadRecentFiles();
            RemoveMissingRecentFiles(recent);
            WriteRecentFiles(recent);
        }),
        Always([this, &recent] {
            showRecentFiles(recent);
            // The list is emptied once it is shown.
            recent = RecentFileList();
        }),
        Always([this] {
            if (m_commandLine.isEmpty())
                return;
            // OpenWorksheet takes no argument; the path reaches it through CommandLinePath, marked
            // by OpenFromCommandLine.
            OpenFromCommandLine = true;
            CommandLinePath = NormaliseCommandLine(m_commandLine);
            OpenWorksheet();
        }),
    });
}

void MainWindow::showRecentFiles(const RecentFileList& list)
{
    // The old entries are deleted and the list emptied before the menu is built again, so repeated
    // calls do not pile up actions.
    qDeleteAll(mnuMRU);
    mnuMRU.clear();
    m_reopenMenu->clear();
    // Entry 0 always exists; it is shown only when it names a file.
    for (int i = 0; i < RecentFileCount; ++i) {
        const QString& path = list[size_t(i)];
        // Empty entries after the first are left out, so mnuMRU can be shorter than
        // RecentFileCount.
        if (i > 0 && path.isEmpty())
            continue;
        auto* entry = new QAction(path, m_reopenMenu);
        entry->setObjectName(QStringLiteral("mnuMRU"));
        // openRecent finds an entry by this index, not by its place in mnuMRU.
        entry->setProperty("index", i);
        entry->setVisible(!path.isEmpty());
        connect(entry, &QAction::triggered, this, [this, i] { openRecent(i); });
        m_reopenMenu->addAction(entry);
        mnuMRU.append(entry);
    }
    // The whole Reopen menu is disabled while the first entry is empty.
    m_reopenMenu->setEnabled(!list[0].isEmpty());
}

QStringList MainWindow::recentMenuCaptions() const
{
    QStringList captions;
    // Only visible entries count, so an empty first entry is left out.
    for (const QAction* entry : mnuMRU)
        if (entry->isVisible())
            captions << entry->text();
    return captions;
}

void MainWindow::openRecent(int index)
{
    // The search is by the stored index, because skipped entries shift positions. With paths at 0,
    // 1 and 3, openRecent(3) matches the third action in mnuMRU.
    for (const QAction* entry : mnuMRU) {
        if (entry->property("index").toInt() != index)
            continue;
        const QString path = entry->text();
        // An empty path does nothing; only a hidden first entry can have one.
        if (path.isEmpty())
            return;
        if (!QFileInfo(path).isFile()) {
            // The entry stays: the file may come back (a stick plugged in again).
            ShowMessage(tr("The file \"%1\" could not be found.").arg(path), MsgIcon::Information,
                        MsgButtons::Ok, tr("File Not Found"));
            return;
        }
        // Like the command line, the path reaches OpenWorksheet through globals: OpenFromRecent
        // and RecentPath.
        OpenFromRecent = true;
        RecentPath = path;
        OpenWorksheet();
        return;
    }
}

void MainWindow::receiveHandOff(const QString& path)
{
    OpenFromCommandLine = true;
    // Unlike a command line at start-up, the handed-off path is used as given, without
    // NormaliseCommandLine.
    CommandLinePath = path;
    OpenWorksheet();
}

void MainWindow::worksheetActivated()
{
    QMdiSubWindow* window = m_mdiArea->currentSubWindow();
    auto* form = window ? qobject_cast<WorksheetForm*>(window->widget()) : nullptr;
    // Activating no window, or a sub-window that is not a worksheet, leaves ActiveWorksheetForm
    // and the controls as they were.
    if (!form)
        return;
    ActiveWorksheetForm = form;
    // UniqueConnection matters because the same form is activated many times; without it each
    // activation would add another connection and chooseSize would run once per activation.
    connect(form, &WorksheetForm::fontSizeRequested, m_formatting, &FormattingControls::chooseSize,
            Qt::UniqueConnection);
    connect(form, &WorksheetForm::fontSizeShown, m_formatting, &FormattingControls::showWorksheetSize,
            Qt::UniqueConnection);
    m_formatting->setControlsVisible(true);
    // The stored size is a page size, converted back to the nominal text that the size box lists.
    m_formatting->showWorksheetFont(form->WS.Font().strName, PageSizeToDisplaySize(form->WS.Font().sngSize));
    form->Activated();
}

bool MainWindow::StartDoc(const QString& document)
{
    // fromUserInput takes a web address or a local path alike; the result says whether the desktop
    // could open it.
    return QDesktopServices::openUrl(QUrl::fromUserInput(document));
}

void MainWindow::saveCommand(bool saveAs)
{
    if (!IsWorksheetOpen()) {
        ShowMessage(QCoreApplication::translate("MainMessages", MainMessages::NothingToSave));
        return;
    }
    if (saveAs)
        SaveWorksheetAs(ActiveWorksheetForm);
    else
        SaveWorksheet(ActiveWorksheetForm);
    // The recent list is read again after saving, so a newly saved file appears under Reopen.
    showRecentFiles(ReadRecentFiles());
}

bool MainWindow::closeAllWindows()
{
    // One at a time, so that Cancel on one changed worksheet keeps it and
    // every window after it open.
    for (QMdiSubWindow* window : m_mdiArea->subWindowList(QMdiArea::StackingOrder))
        if (!window->close())
            return false;
    // After every worksheet window has closed, other visible non-modal top-level windows are
    // closed too, and their results are not checked.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != this && window->isVisible() && !window->isModal())
            window->close();
    return true;
}

bool MainWindow::confirmClosingAll()
{
    // Each worksheet window is asked to confirm in turn, and the first refusal stops the loop;
    // nothing is closed here.
    for (QMdiSubWindow* window : m_mdiArea->subWindowList(QMdiArea::StackingOrder))
        if (auto* form = qobject_cast<WorksheetForm*>(window->widget()); form && !form->confirmClose())
            return false;
    return true;
}


void MainWindow::printCommand()
{
    if (!IsWorksheetOpen()) {
        ShowMessage(QCoreApplication::translate("MainMessages", MainMessages::NothingToPrint));
        return;
    }
    // The fit warning is given only when a document exists, and a No ends the command before the
    // print dialog.
    if (WorksheetDocument* document = ActiveDocument())
        if (!GoOnThoughQuestionsDoNotFit(document->FitNotice(), QStringLiteral("Print")))
            return;
    frmPrintMenu dialog(ActiveDocument(), this);
    dialog.exec();
}

void MainWindow::exportCommand(bool toPdf)
{
    if (!IsWorksheetOpen()) {
        ShowMessage(QCoreApplication::translate("MainMessages", MainMessages::NothingToPrint));
        return;
    }
    if (toPdf) {
        // The caption lets the PDF name follow the window's caption when the worksheet has no
        // file.
        const QString caption = ActiveWorksheetForm ? ActiveWorksheetForm->caption() : QString();
        const QString written = ExportWorksheetAsPdf(ActiveDocument(), this, caption);
        // An empty result means nothing was written, so the notice keeps showing the previous
        // export.
        if (!written.isEmpty())
            m_exportNotice->showFile(written);
        return;
    }
    const auto [worksheets, answerKeys] = SavedCopyCounts();
    PreviewWorksheet(ActiveDocument(), worksheets, answerKeys, this);
}

void MainWindow::pageSetupCommand()
{
    // No guard: the paper can be chosen before any worksheet is open.
    WorksheetForm* form = IsWorksheetOpen() ? ActiveWorksheetForm : nullptr;
    // QPointer turns null if the window is closed while Page Setup is open, so the callback then
    // reloads nothing.
    QPointer<WorksheetForm> guarded(form);
    // With no worksheet open, the dialog gets a null page and edits only the program's paper
    // settings.
    frmPageSetup dialog(form ? &form->WS.Page() : nullptr,
                        [guarded] {
                            if (guarded)
                                guarded->ReloadWorksheet();
                        },
                        this);
    dialog.exec();
}

void MainWindow::headerCommand()
{
    if (!IsWorksheetOpen()) {
        ShowMessage(QCoreApplication::translate("MainMessages", MainMessages::HeaderNeedsWorksheet));
        return;
    }
    QPointer<WorksheetForm> window = ActiveWorksheetForm;
    // The editor applies to the window it was opened on, while it is open.
    HeaderFooterEditor dialog(
        [window]() -> WorksheetDocument* {
            // Once the window is closed, or no worksheet is open, the editor gets null and has no
            // document to change.
            return window && IsWorksheetOpen() ? &window->document() : nullptr;
        },
        [window] {
            if (window)
                window->AdjustLayout();
        },
        this);
    dialog.exec();
}

void MainWindow::closeActiveWorksheet()
{
    QMdiSubWindow* window = m_mdiArea->currentSubWindow();
    if (!window) {
        ShowMessage(QCoreApplication::translate("MainMessages", MainMessages::NothingToClose), MsgIcon::Information, MsgButtons::Ok,
                    tr("Information"));
        return;
    }
    // The current sub-window is closed only if visible; closing may still be refused by the
    // window.
    if (window->isVisible())
        window->close();
}


void MainWindow::CloseForms()
{
    // Windows are closed before the options are saved. SaveOptions and SavePanelOptions return
    // their results to RunStepsUntilFailure, while the other steps are wrapped in Always.
    RunStepsUntilFailure(QStringLiteral("CloseForms"), {
        Always([this] { closeAllWindows(); }),
        [] { return SaveOptions(); },
        Always([this] {
            RunGuardedSteps({QStringLiteral("frmMenu"), QStringLiteral("PanelNodesExpandedSave"), {}},
                            {Always([this] { m_explorer->PanelNodesExpandedSave(); })});
        }),
        [] { return SavePanelOptions(); },
    });
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // A refusal by any worksheet ignores the close, and the whole program stays open.
    if (!confirmClosingAll()) {
        event->ignore();
        return;
    }
    // Everything is confirmed at this point, so closing the windows and saving the options run
    // before the event is accepted.
    CloseForms();
    event->accept();
}
