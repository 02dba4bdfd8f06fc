#pragma once

// The help file and the names of its pages. Showing them is the help
// window's job (diagnostics/ui/helpcommands.h); this part knows where the
// file is, what a page is called inside it and what to say when it is
// missing.

#include <QString>
#include <QUrl>

// Page names of the windows that have a page of their own; each worksheet
// type names its page in the table of types.
namespace HelpPage {
inline const char* const GettingStarted = "Getting Started.htm";
inline const char* const MainWindow = "The Main Window.htm";
inline const char* const Print = "Print Worksheets and Answer Key.htm";
inline const char* const ClassSets = "Class Sets and the Command Line.htm";
inline const char* const HeaderFooter = "Customize the Header and Footer.htm";
inline const char* const Picture = "Change Picture.htm";
inline const char* const PageSetup = "Page Setup.htm";
inline const char* const Preferences = "Worksheet Preferences.htm";
}  // namespace HelpPage

// The help file in force; start-up sets it to ProgramHelpFile().
void SetHelpFile(const QString& path);
QString HelpFile();

// The program's folder followed by "/Tallymoor.qch".
QString HelpFileBesideProgram();

// The help file of a program in programFolder: beside it, as in the build
// folder; else in the data folder of the prefix it is installed in
// (bin/../share/tallymoor/); beside it when neither is there.
QString HelpFileForProgramIn(const QString& programFolder);
// The same for this program.
QString ProgramHelpFile();

// A page's path inside the help file: "html/" followed by its name.
QString HelpPagePath(const QString& pageName);

// The address of a page path in the help engine's documentation.
QUrl HelpPageUrl(const QString& namespaceName, const QString& pagePath);

// The two-line message shown when the help file is not there.
QString MissingHelpFileText(const QString& path);

// True when the help file exists; otherwise shows the message.
bool HelpFileAvailable();
