#pragma once

// The list the custom quotation editor keeps: the entries of a custom
// quotations file (blank lines left out) and whether it holds changes not
// yet saved. The editor's window shows it and passes the user's edits here.

#include <QList>
#include <QString>
#include <QStringList>

class CustomQuoteList {
public:
    // Replaces the entries with the file's lines that are not blank. When
    // the file cannot be read (or is too large to be a list) nothing
    // changes and the answer is false. Unsaved changes are not kept, but
    // the changed flag stays as it was.
    bool load(const QString& path);

    // Appends the text without the blanks around it; a text of blanks only
    // adds nothing and answers false. A line break becomes a blank, so an
    // entry is always one line of the file.
    bool add(const QString& text);

    // Removes the entries at these rows (from 0; repeats and rows out of
    // range are passed over); false when none was removed.
    bool removeRows(const QList<int>& rows);

    // An entry edited in place.
    void setEntry(int row, const QString& text);

    // Writes the entries, one line each, replacing the file only once all
    // of it is written. Clears the changed flag on success; on failure the
    // old file is untouched, the flag stays and error says why.
    bool save(const QString& path, QString* error = nullptr);

    const QStringList& entries() const { return m_entries; }
    bool changed() const { return m_changed; }

private:
    QStringList m_entries;
    bool m_changed = false;
};
