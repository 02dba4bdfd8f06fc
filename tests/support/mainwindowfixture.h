#pragma once

// The main window on a fresh settings store, with scripted dialogs, loaded
// and shown, for tests that drive worksheet windows through it.

#include "app/mainwindow.h"
#include "support/scripteddialogs.h"
#include "support/tempstore.h"

#include <memory>

struct MainWindowFixture {
    std::unique_ptr<TempStore> store = std::make_unique<TempStore>();
    std::unique_ptr<ScriptedDialogs> dialogs = std::make_unique<ScriptedDialogs>();
    std::unique_ptr<MainWindow> window;

    MainWindowFixture();
    // Closes the worksheet windows (each writes its settings) before the
    // store goes away.
    ~MainWindowFixture();

    // Creates, loads and shows the main window; false if it never appeared.
    bool start(const QSize& size = QSize(1400, 1000));
    // The widget of the active worksheet window, or nullptr.
    QWidget* currentWorksheet() const;
};
