/*
 * Sends every help command through one check of the help file, which reports a missing file,
 * before it asks HelpWindow for its single instance. When either step fails, the command does
 * nothing.
 */
#include "diagnostics/ui/helpcommands.h"

#include "diagnostics/help.h"
#include "diagnostics/ui/helpwindow.h"

namespace {

// Null when the file is missing or the window could not be prepared; either way the problem has
// already been reported.
HelpWindow* helpWindow()
{
    return HelpFileAvailable() ? HelpWindow::instance() : nullptr;
}

void showTab(HelpWindow::Tab tab)
{
    if (HelpWindow* window = helpWindow())
        window->showTab(tab);
}

}  // namespace

void ShowHelpContents()
{
    showTab(HelpWindow::ContentsTab);
}

void ShowHelpIndex()
{
    showTab(HelpWindow::IndexTab);
}

void ShowHelpSearch()
{
    showTab(HelpWindow::SearchTab);
}

void ShowHelpPage(const QString& pageName)
{
    if (HelpWindow* window = helpWindow())
        window->showPage(HelpPagePath(pageName));
}

void ShowWindowHelp(const QString& pageName)
{
    // One check for both steps, so a missing file is reported once.
    if (HelpWindow* window = helpWindow()) {
        window->showTab(HelpWindow::ContentsTab);
        window->showPage(HelpPagePath(pageName));
    }
}
