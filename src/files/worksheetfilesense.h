#pragma once

// A worksheet file can decode cleanly and still make no sense: controls of
// another type of worksheet, a label where a line belongs, numbers such as
// 3e38 for a work space or 1e308 for a width, captions of 65,535 bytes.
// Such a file is refused before it becomes a document.

#include <QString>

struct WorksheetFileRecord;
class WorksheetDocument;

// Longest caption, text box text and Tag a control of a worksheet carries:
// a header caption or a quotation is a few hundred characters.
inline constexpr int MaxControlTextChars = 2000;

// The first reason the record makes no sense as a worksheet of its type,
// or empty when it does. fresh is a new document of the record's type.
QString WorksheetRecordProblem(const WorksheetFileRecord& record, const WorksheetDocument& fresh);
