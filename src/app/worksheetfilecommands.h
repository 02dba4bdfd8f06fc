#pragma once

// The main window's worksheet file commands: Open (from the dialog, a
// recently used entry, the command line or a second start), Save and
// Save As. They act on the active worksheet window.

#include <QString>
#include <QtGlobal>

class WorksheetForm;

inline const char* const NotEnoughDiskSpaceMessage = QT_TRANSLATE_NOOP(
    "WorksheetFileCommands", "There is not enough disk space to save the file to the current drive or the drive is not "
    "available. Please free up some space or save to another drive.");

// Opens the file named by OpenFromRecent / RecentPath, else by
// OpenFromCommandLine / CommandLinePath, else the one the user chooses, in
// a new window captioned with its full path. Returns the window, or
// nullptr when nothing was opened.
WorksheetForm* OpenWorksheet();

// Writes the window's worksheet to its file; one never saved asks for a
// name first. The file joins the recently used list. True when saved.
bool SaveWorksheet(WorksheetForm* form);
bool SaveWorksheetAs(WorksheetForm* form);

// The path as this platform names it: absolute and cleaned.
QString GetLongFileName(const QString& path);
// Bytes free for this user on the file system that holds path (or would
// hold it); -1 when that cannot be told.
qint64 DiskFreeSpace(const QString& path);
