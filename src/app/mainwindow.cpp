#include "app/mainwindow.h"

#include "app/startup.h"
#include "diagnostics/guardedsteps.h"
#include "diagnostics/trace.h"
#include "files/ui/openworksheet.h"
#include "headerfooter/riddles.h"
#include "settings/globals.h"
#include "settings/optionswriter.h"
#include "settings/registrysettings.h"
#include "diagnostics/errorreport.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

MainWindow::MainWindow(const QString& commandLine, QWidget* parent)
    : QMainWindow(parent)
    , m_commandLine(commandLine)
{
    setObjectName(QStringLiteral("frmMenu"));
    setWindowTitle(QString::fromLatin1(AppTitle));
    setWindowIcon(QIcon(QStringLiteral(":/icons/tallymoor.svg")));
    m_mdiArea = new QMdiArea(this);
    m_mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdiArea->setBackground(QColor(0x80, 0x80, 0x80));
    setCentralWidget(m_mdiArea);
    createMenus();
}

MainWindow::~MainWindow() = default;

void MainWindow::createMenus()
{
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    m_reopenMenu = file->addMenu(tr("&Reopen"));
    m_reopenMenu->setObjectName(QStringLiteral("mnuReopen"));
    file->addSeparator();
    QAction* exitProgram = file->addAction(tr("E&xit Program"));
    exitProgram->setObjectName(QStringLiteral("mnuFileExit"));
    // Ends at once: no window closes, nothing is written.
    connect(exitProgram, &QAction::triggered, this, [] { EndProcessNow(); });

    QMenu* window = menuBar()->addMenu(tr("&Window"));
    window->setObjectName(QStringLiteral("mnuWindow"));
    QAction* cascade = window->addAction(tr("&Cascade"));
    cascade->setObjectName(QStringLiteral("mnuCascade"));
    connect(cascade, &QAction::triggered, m_mdiArea, &QMdiArea::cascadeSubWindows);

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    QAction* contents = help->addAction(QIcon::fromTheme(QStringLiteral("help-contents")), tr("&Contents..."));
    contents->setObjectName(QStringLiteral("mnuHelpContents"));
    contents->setShortcut(QKeySequence(Qt::Key_F1));
    QAction* index = help->addAction(tr("&Index..."));
    index->setObjectName(QStringLiteral("mnuHelpIndex"));
    QAction* search = help->addAction(tr("&Search..."));
    search->setObjectName(QStringLiteral("mnuHelpSearch"));
}

void MainWindow::showEvent(QShowEvent* event)
{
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
    RunGuardedSteps(load, {
        Always([] { QueryRegistrySettings(); }),
        // The font boxes join here when the formatting toolbar is built.
        Always([] { OpenCustomQuotes(); }),
        // The Worksheet Explorer and its expanded headings join here.
        Always([] {
            SetOperationSigns(AppSettings.Options.AlternateChrs, AppSettings.Options.HorizDivisionStyle);
        }),
        Always([&recent] {
            recent = ReadRecentFiles();
            RemoveMissingRecentFiles(recent);
            WriteRecentFiles(recent);
        }),
        Always([this, &recent] {
            showRecentFiles(recent);
            recent = RecentFileList();
        }),
        Always([this] {
            if (m_commandLine.isEmpty())
                return;
            OpenFromCommandLine = true;
            CommandLinePath = NormaliseCommandLine(m_commandLine);
            OpenWorksheet();
        }),
    });
}

void MainWindow::showRecentFiles(const RecentFileList& list)
{
    qDeleteAll(mnuMRU);
    mnuMRU.clear();
    m_reopenMenu->clear();
    // Entry 0 always exists; it is shown only when it names a file.
    for (int i = 0; i < RecentFileCount; ++i) {
        const QString& path = list[size_t(i)];
        if (i > 0 && path.isEmpty())
            continue;
        auto* entry = new QAction(path, m_reopenMenu);
        entry->setObjectName(QStringLiteral("mnuMRU"));
        entry->setProperty("index", i);
        entry->setVisible(!path.isEmpty());
        connect(entry, &QAction::triggered, this, [this, i] { openRecent(i); });
        m_reopenMenu->addAction(entry);
        mnuMRU.append(entry);
    }
    m_reopenMenu->setEnabled(!list[0].isEmpty());
}

QStringList MainWindow::recentMenuCaptions() const
{
    QStringList captions;
    for (const QAction* entry : mnuMRU)
        if (entry->isVisible())
            captions << entry->text();
    return captions;
}

void MainWindow::openRecent(int index)
{
    for (const QAction* entry : mnuMRU) {
        if (entry->property("index").toInt() == index) {
            OpenFromRecent = true;
            RecentPath = entry->text();
            OpenWorksheet();
            return;
        }
    }
}

void MainWindow::receiveHandOff(const QString& path)
{
    OpenFromCommandLine = true;
    CommandLinePath = path;
    OpenWorksheet();
}

void MainWindow::CloseForms()
{
    RunStepsUntilFailure(QStringLiteral("CloseForms"), {
        Always([this] {
            m_mdiArea->closeAllSubWindows();
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window != this && window->isVisible())
                    window->close();
        }),
        [] { return SaveOptions(); },
        // The Explorer's expanded headings are copied into the options here
        // once the Explorer exists.
        [] { return SavePanelOptions(); },
    });
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    CloseForms();
    event->accept();
}
