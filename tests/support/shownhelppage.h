#pragma once

// What the help window shows, for tests of Help buttons and keys.

#include "diagnostics/help.h"
#include "diagnostics/ui/helpbrowser.h"
#include "diagnostics/ui/helpwindow.h"

#include <QString>

// The name of the page the help window shows ("Quick Facts.htm"); empty
// when there is no help window.
inline QString ShownHelpPage()
{
    HelpWindow* window = HelpWindow::existing();
    return window ? window->browser()->source().fileName() : QString();
}

// The built help file for the life of the object; the help window it
// opened is closed again afterwards.
struct BuiltHelpFile {
    QString before = HelpFile();
    BuiltHelpFile() { SetHelpFile(QStringLiteral(TALLYMOOR_HELPFILE)); }
    ~BuiltHelpFile()
    {
        HelpWindow::discard();
        SetHelpFile(before);
    }
};
