#pragma once

// The texts header label 5 draws at random: a riddle, a quotation, or a
// line of the user's custom quotations file.

#include <QString>
#include <QStringList>
#include <optional>

struct clsHeaderFooterGeneral;

// The custom list: no bounds (nullopt) until the file has been read once;
// then the file's lines in order followed by one empty element, so that
// its upper bound is the number of lines. Changed only by OpenCustomQuotes.
extern std::optional<QStringList> CustomQuotes;

// Each draw seeds afresh from the clock; every text has the same chance.
QString RandomRiddle();
QString RandomQuotation();
// A line of the custom file (an empty line can be drawn); empty when the
// file has no lines or none has been read.
QString RandomCustomQuote();

// What the header's riddle or quotation label shows next under these
// header settings: a new draw of the kind they name ("Riddle",
// "Quotation" or "Custom") when the header draws one itself; nothing, so
// the label keeps its text, when it does not or the kind is another.
std::optional<QString> DrawHeaderQuote(const clsHeaderFooterGeneral& general);

// Reads the file named by AppSettings.Options.CustomQuotesPath into
// CustomQuotes. A path whose file has gone is forgotten and the list kept.
void OpenCustomQuotes();

// A custom quotations file is a list a teacher types in, entries of at most
// 300 characters: 1 MB holds thousands of them. A larger file is not such a
// list and is not read at all; of a longer list the first lines are kept,
// and of a line far longer than an entry its start.
constexpr qint64 CustomQuotesMaxBytes = 1024 * 1024;
constexpr int CustomQuotesMaxLines = 10000;
constexpr int CustomQuotesMaxLineChars = 2000;

// The entries of a custom quotations file: Windows-1252 text, one entry per
// line, an empty line included, no entry after a final line ending. A file
// that cannot be found is created empty; a file that cannot be read, or one
// larger than CustomQuotesMaxBytes, gives no entries (the trace log says
// why); only the first CustomQuotesMaxLines lines are entries. readable,
// when given, tells the last two apart from an empty file.
QStringList ReadCustomQuotesFile(const QString& path, bool* readable = nullptr);
// Writes the entries in that format, replacing any file there only once
// all of it is written: a failed write leaves the old file as it was, and
// error says why. A line break inside an entry becomes a blank so that
// entries stay one per line.
bool WriteCustomQuotesFile(const QString& path, const QStringList& entries, QString* error = nullptr);
