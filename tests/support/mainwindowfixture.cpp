/*
 * Owns the main window for a test: the registry is reset first, start builds, loads and shows the
 * window, and teardown closes the worksheet windows before the window is destroyed.
 */
#include "support/mainwindowfixture.h"

#include "app/worksheetregistry.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

MainWindowFixture::MainWindowFixture()
{
    WorksheetRegistry::Reset();
}

MainWindowFixture::~MainWindowFixture()
{
    if (window)
        window->mdiArea()->closeAllSubWindows();
    window.reset();
}

bool MainWindowFixture::start(const QSize& size)
{
    window = std::make_unique<MainWindow>();
    window->LoadRoutines();
    window->resize(size);
    window->show();
    return QTest::qWaitForWindowExposed(window.get());
}

QWidget* MainWindowFixture::currentWorksheet() const
{
    // Null before start, or when no subwindow is active.
    QMdiSubWindow* current = window ? window->mdiArea()->currentSubWindow() : nullptr;
    return current ? current->widget() : nullptr;
}
