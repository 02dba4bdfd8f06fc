#pragma once

// The main window: a parent window for the worksheet windows, with the
// menus, the recently used list and the orderly shutdown.

#include "files/recentfiles.h"

#include <QMainWindow>
#include <QPointer>
#include <QVector>

class QAction;
class QMdiArea;
class QMenu;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(const QString& commandLine = QString(), QWidget* parent = nullptr);
    ~MainWindow() override;

    QMdiArea* mdiArea() const { return m_mdiArea; }
    // Captions of the Reopen list entries that are shown, in order.
    QStringList recentMenuCaptions() const;

    // The load routine; runs once, before the window is first shown.
    void LoadRoutines();

public slots:
    // A path handed over by a second start: opened as if it had been
    // given on this instance's command line.
    void receiveHandOff(const QString& path);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createMenus();
    void showRecentFiles(const RecentFileList& list);
    void openRecent(int index);
    void CloseForms();

    QMdiArea* m_mdiArea = nullptr;
    QMenu* m_reopenMenu = nullptr;
    QVector<QAction*> mnuMRU;
    QString m_commandLine;
    bool m_loaded = false;
};
