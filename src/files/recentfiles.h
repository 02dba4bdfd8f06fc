#pragma once

// The recently used worksheet files kept in the store under "\MRU" as
// "FileName0" to "FileName14", the most recent at 0.

#include <QString>
#include <array>

constexpr int RecentFileCount = 15;
using RecentFileList = std::array<QString, RecentFileCount>;

// Reads the 15 entries; an absent or unreadable value, or a text too long
// to be a path, gives an empty entry.
RecentFileList ReadRecentFiles();

// Removes every entry naming a file that does not exist, moving the later
// entries up; empty entries stay where they are.
void RemoveMissingRecentFiles(RecentFileList& list);

// Creates the key and writes all 15 entries, from index 14 down to 0.
void WriteRecentFiles(const RecentFileList& list);

// Puts path at the top of the stored list, the others moving down and
// the oldest dropping out, unless the list names it already (exactly):
// then nothing changes. True when the list changed.
bool AddRecentFile(const QString& path);
