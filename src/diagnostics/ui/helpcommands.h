#pragma once

// The help commands of menus, function keys and Help buttons. Each checks
// that the help file is there first (and says so once when it is not),
// then shows the one help window.

#include <QString>

void ShowHelpContents();
void ShowHelpIndex();
void ShowHelpSearch();
// A page by its name, such as "Quick Facts.htm".
void ShowHelpPage(const QString& pageName);
// A window's Help button: shows the contents and then the page.
void ShowWindowHelp(const QString& pageName);
