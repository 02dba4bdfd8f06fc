#pragma once

// Worksheet files on disk: reading one into a record, and a document's
// record as the bytes of a file (written with WriteFileSafely, so that a
// failed write never damages the file that was there before).

#include "files/worksheetfilerecord.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

class WorksheetDocument;
struct WorksheetEnvironment;

inline const char* const CannotOpenWorksheetMessage =
    QT_TRANSLATE_NOOP("Messages", "The file cannot be opened. It may be corrupt or not in the correct format.");

// The message for a worksheet file that cannot be opened, naming it.
QString CannotOpenWorksheetText(const QString& path);

// Larger files are no worksheet: a full page of controls takes a few
// hundred kilobytes.
inline constexpr qint64 MaxWorksheetFileBytes = 16 * 1024 * 1024;

// The record in the file at path; nothing when the file is missing,
// unreadable, too large, corrupt, or of a worksheet type the program has
// no document for; reason then says why. Only a regular file is opened.
std::optional<WorksheetFileRecord> ReadWorksheetFile(const QString& path, QString* reason = nullptr);

// A document of the record's type restored from it, without any window.
std::unique_ptr<WorksheetDocument> DocumentFromRecord(const WorksheetFileRecord& record,
                                                      const WorksheetEnvironment& environment);

// The document's record, encoded.
QByteArray WorksheetFileBytes(const WorksheetDocument& document);
