#pragma once

// The bytes of a worksheet file (.tmy). Everything is little-endian with
// no padding: Integer and Boolean 2 bytes (True = FF FF), Long and Single
// 4, Double 8; a text is an unsigned 16-bit length and that many
// Windows-1252 bytes; a tagged value is an unsigned 16-bit tag and the
// data of the tag; an array is an unsigned 16-bit dimension count, and
// for a sized array an unsigned 32-bit element count, a signed 32-bit
// lower bound and the elements. The record is the worksheet type, the 71
// values, the Controls array and LastIndex; each control record carries
// all its fields, in the order of ControlRecord.

#include "files/worksheetfilerecord.h"

#include <QByteArray>

// The file's bytes. Texts longer than 65535 bytes are cut to 65535, and
// characters outside Windows-1252 become "?". An array that is not Sized
// is written as its dimension count 0 alone.
QByteArray EncodeWorksheetRecord(const WorksheetFileRecord& record);

enum class WorksheetFileError {
    None,
    Truncated,      // the bytes end inside a field or inside a text
    BadTag,         // a tagged value with a tag other than 0, 2, 3, 4, 8, 11
    BadDimensions,  // an array with a dimension count other than 0 or 1
    TooLarge,       // an element count that the remaining bytes cannot hold
    BadLastIndex,   // LastIndex names no element of Controls (and is not -1)
};

struct WorksheetRecordResult {
    WorksheetFileError Error = WorksheetFileError::None;
    // Where the failing field starts; the length of the record read
    // when there is no error.
    qsizetype Offset = 0;
    WorksheetFileRecord Record;  // complete only when Ok()

    bool Ok() const { return Error == WorksheetFileError::None; }
};

// Reads a record from the first byte of bytes. Every count and length is
// checked against the bytes that remain before anything is allocated.
// Bytes after LastIndex are ignored (a shorter worksheet saved over a
// longer file leaves the old tail). Array lower bounds are kept as read.
WorksheetRecordResult DecodeWorksheetRecord(const QByteArray& bytes);

// "Truncated", "BadTag", ... for the trace log and test output.
const char* WorksheetFileErrorName(WorksheetFileError error);
