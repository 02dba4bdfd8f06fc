#pragma once

// Reading a whole file that must be a regular file. A pipe, a device or a
// socket named as a worksheet, a picture or a list is never read: opening
// one for reading can block for ever (a pipe with no writer) or never end
// (a device). The file is opened without blocking and checked on the open
// descriptor, so a file swapped for a pipe after a first look is caught
// too; its size is bounded before anything is read.

#include <QByteArray>
#include <QString>

enum class FileReadStatus {
    Read,
    Missing,     // nothing by that name (or its folder is missing)
    NotRegular,  // a folder, a pipe, a device or a socket
    TooLarge,    // more than the bytes allowed
    Failed,      // no permission, or a read error
};

struct FileReadResult {
    FileReadStatus status = FileReadStatus::Failed;
    QByteArray bytes;
    QString reason;  // a sentence for the trace or a message; empty when read
    bool ok() const { return status == FileReadStatus::Read; }
};

FileReadResult ReadRegularFile(const QString& path, qint64 maxBytes);

// True when path names a regular file (a link to one counts); false for a
// missing file, a folder, a pipe, a device or a socket. Never opens it.
bool IsRegularFile(const QString& path);
