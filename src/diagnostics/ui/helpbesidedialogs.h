#pragma once

// Keeps the help window usable while a dialog is open. A dialog run with
// exec() blocks every other window of the program, the help window that
// its own Help button opened included. Once installed, a dialog with a
// parent blocks only the window it belongs to, as a window-modal dialog
// does; the help window, which has no parent, stays free.

class QObject;

// Installs the watch on the application once; later calls do nothing.
void KeepHelpUsableBesideDialogs();
