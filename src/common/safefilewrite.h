#pragma once

// Writing a whole file so that a failed write never damages the file that
// was there before.

#include <QByteArray>
#include <QString>
#include <functional>

class QIODevice;

// Writes bytes to path through a temporary file in the same folder that
// replaces path only once everything was written; on failure the old file
// is untouched, no temporary file is left and error says why. writer
// stands in for the write itself (tests make it fail part-way).
using ByteWriter = std::function<bool(QIODevice& device, const QByteArray& bytes)>;
bool WriteFileSafely(const QString& path, const QByteArray& bytes, QString* error,
                     const ByteWriter& writer = {});
