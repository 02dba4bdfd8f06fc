#pragma once

// Worksheet files on disk: reading one into a record, and writing a
// document's record so that a failed write never damages the file that
// was there before.

#include "files/worksheetfilerecord.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QIODevice;
class WorksheetDocument;
struct WorksheetEnvironment;

inline const char* const CannotOpenWorksheetMessage =
    "The file cannot be opened. It may be corrupt or not in the correct format.";

// Larger files are no worksheet: a full page of controls takes a few
// hundred kilobytes.
inline constexpr qint64 MaxWorksheetFileBytes = 16 * 1024 * 1024;

// The record the program read last or wrote last; a window opened from a
// file restores itself from it while it loads.
extern WorksheetFileRecord CurrentFileRecord;

// The record in the file at path; nothing when the file is missing,
// unreadable, too large, corrupt, or of a worksheet type the program has
// no document for.
std::optional<WorksheetFileRecord> ReadWorksheetFile(const QString& path);

// A document of the record's type restored from it, without any window.
std::unique_ptr<WorksheetDocument> DocumentFromRecord(const WorksheetFileRecord& record,
                                                      const WorksheetEnvironment& environment);

// Writes bytes to path through a temporary file in the same folder that
// replaces path only once everything was written; on failure the old file
// is untouched, no temporary file is left and error says why. writer
// stands in for the write itself (tests make it fail part-way).
using ByteWriter = std::function<bool(QIODevice& device, const QByteArray& bytes)>;
bool WriteFileSafely(const QString& path, const QByteArray& bytes, QString* error,
                     const ByteWriter& writer = {});

// The document's record, encoded.
QByteArray WorksheetFileBytes(const WorksheetDocument& document);
