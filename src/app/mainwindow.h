#pragma once

// The main window: a parent window for the worksheet windows, with the
// Worksheet Explorer, the menus and toolbars, the recently used list and
// the orderly shutdown.

#include "files/recentfiles.h"

#include <QMainWindow>
#include <QVector>

class ExportNotice;
class FormattingControls;
class QAction;
class QMdiArea;
class QMenu;
class QToolBar;
class WorksheetExplorer;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(const QString& commandLine = QString(), QWidget* parent = nullptr);
    ~MainWindow() override;

    static MainWindow* instance();

    QMdiArea* mdiArea() const { return m_mdiArea; }
    WorksheetExplorer* explorer() const { return m_explorer; }
    FormattingControls* formatting() const { return m_formatting; }
    QToolBar* toolbar() const { return Toolbar1; }
    // The status bar's note of the last exported file.
    ExportNotice* exportNotice() const { return m_exportNotice; }
    QAction* action(const QString& name) const;
    // Captions of the Reopen list entries that are shown, in order.
    QStringList recentMenuCaptions() const;

    // The load routine; runs once, before the window is first shown.
    void LoadRoutines();
    // Opens a document or web address with the desktop's default handler.
    static bool StartDoc(const QString& document);

public slots:
    // A path handed over by a second start: opened as if it had been
    // given on this instance's command line.
    void receiveHandOff(const QString& path);
    void closeActiveWorksheet();
    // Closes every worksheet and tool window; false when the teacher kept
    // a changed worksheet (Cancel), which stops the closing there.
    bool closeAllWindows();
    // Asks for each changed worksheet whether to save it, as closing would;
    // false on Cancel. Nothing closes.
    bool confirmClosingAll();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createMenus();
    void createFunctionKeys();
    void createToolbar();
    void rebuildWindowMenu();
    void showRecentFiles(const RecentFileList& list);
    void openRecent(int index);
    void worksheetActivated();
    void CloseForms();

    // The commands that check for an open worksheet first.
    void saveCommand(bool saveAs);
    void printCommand();
    // Print Preview, or Export as PDF, of the active worksheet.
    void exportCommand(bool toPdf);
    void pageSetupCommand();
    void headerCommand();

    QMdiArea* m_mdiArea = nullptr;
    WorksheetExplorer* m_explorer = nullptr;
    QToolBar* Toolbar1 = nullptr;
    FormattingControls* m_formatting = nullptr;
    ExportNotice* m_exportNotice = nullptr;
    QMenu* m_reopenMenu = nullptr;
    QMenu* m_windowMenu = nullptr;
    QVector<QAction*> mnuMRU;
    QString m_commandLine;
    bool m_loaded = false;
};
