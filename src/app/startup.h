#pragma once

// The life of the process: start-up, the hand-off to a running instance,
// and the entry that main() calls.

#include <QString>
#include <QStringList>

// Creates the application and runs the program. Returns the exit code.
int RunTallymoor(int argc, char* argv[]);

// The command-line text after the program name as one path: when it
// starts with a double quotation mark, its last and then its first
// character are removed.
QString NormaliseCommandLine(const QString& commandLine);

// The path a later start hands over: made absolute against this process's
// working folder (or workingFolder), since the running instance has a
// working folder of its own.
QString HandOffPathFor(const QString& path, const QString& workingFolder = QString());

// Tells the user that the running Tallymoor did not take path: always on
// standard error, and also in a message box when showMessageBox is set and
// there was a path to hand over.
void ReportFailedHandOff(const QString& path, const QString& error, bool showMessageBox);

// Joins the arguments after the program name back into one text.
QString CommandLineText(const QStringList& arguments);

// True when a display is available for widgets; otherwise fills reason.
bool DisplayAvailable(QString* reason);
