/*
 * Holds the custom quotation list in memory: load fills it from the file's non-blank lines, add,
 * removeRows and setEntry edit it and raise the changed flag, and save writes it back and clears
 * that flag only on success.
 */
#include "headerfooter/customquotelist.h"

#include "headerfooter/riddles.h"

#include <algorithm>

namespace {
// Replaces "\r\n" first, so a Windows line break becomes one blank rather than two.
QString OneLine(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}
}  // namespace

bool CustomQuoteList::load(const QString& path)
{
    bool readable = false;
    QStringList lines = ReadCustomQuotesFile(path, &readable);
    if (!readable)
        return false;
    lines.removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
    m_entries = lines;
    return true;
}

bool CustomQuoteList::add(const QString& text)
{
    const QString entry = OneLine(text).trimmed();
    if (entry.isEmpty())
        return false;
    m_entries.append(entry);
    m_changed = true;
    return true;
}

bool CustomQuoteList::removeRows(const QList<int>& rows)
{
    // Sorting and dropping repeats turns rows {3, 1, 3} into {1, 3}; the loop then removes row 3
    // before row 1.
    QList<int> sorted = rows;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    bool removed = false;
    // From the last row up, so that the rows still to go keep their places.
    for (auto row = sorted.crbegin(); row != sorted.crend(); ++row) {
        if (*row < 0 || *row >= m_entries.size())
            continue;
        m_entries.removeAt(*row);
        removed = true;
    }
    if (removed)
        m_changed = true;
    return removed;
}

void CustomQuoteList::setEntry(int row, const QString& text)
{
    if (row < 0 || row >= m_entries.size())
        return;
    // Unlike add, the text is not trimmed here, so an entry can become blank.
    const QString entry = OneLine(text);
    if (entry == m_entries.at(row))
        return;
    m_entries[row] = entry;
    m_changed = true;
}

bool CustomQuoteList::save(const QString& path, QString* error)
{
    if (!WriteCustomQuotesFile(path, m_entries, error))
        return false;
    m_changed = false;
    return true;
}
