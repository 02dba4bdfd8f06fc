#pragma once

// The questions of worksheets as a CSV file (RFC 4180, UTF-8): a header
// row "sheet,number,question,answer", and ",match" when a sheet is matched
// by letters, then one row per question, lines ending in CR LF. A field
// holding a comma, a quote or a line break is quoted, its quotes doubled.

#include "worksheets/questionrows.h"

#include <QByteArray>
#include <QList>
#include <QString>

// One field as it goes into a row.
QString CsvField(const QString& text);

// The file's bytes; sheet 1 is the first table, and so on.
QByteArray QuestionsCsv(const QList<QuestionTable>& sheets);

// Writes the file through a temporary file beside it: on failure nothing
// is left and a file of that name stays as it was; error says why.
bool WriteQuestionsCsv(const QString& path, const QList<QuestionTable>& sheets, QString* error);

// Whether a file can be written at path (tried with a temporary file that
// is removed again), so that a long job fails before it starts.
bool CanWriteQuestionsCsv(const QString& path, QString* error);

// The message for a CSV file that could not be written, and why.
QString CsvWriteErrorMessage(const QString& path, const QString& reason);

// The file the export offers: beside the worksheet's file with its name,
// or the window's caption in folder for a worksheet never saved.
QString SuggestedQuestionsPath(const QString& worksheetPath, const QString& caption, const QString& folder);
