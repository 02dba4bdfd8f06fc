#include "files/recentfiles.h"

#include "settings/globals.h"
#include "settings/store.h"
#include "settings/storeranges.h"

#include <QFileInfo>

namespace {
QString recentKey()
{
    return RegistryRoot + QStringLiteral("\\MRU");
}
QString valueName(int index)
{
    return QStringLiteral("FileName%1").arg(index);
}
}  // namespace

RecentFileList ReadRecentFiles()
{
    RecentFileList list;
    // Each entry is a path: a text longer than any path the system opens
    // names no file and leaves the entry empty.
    for (int i = 0; i < RecentFileCount; ++i)
        ReadStoreField(recentKey(), valueName(i), TextField(list[size_t(i)], QString(), NoLongerThan(StorePathMaxLength)));
    return list;
}

void RemoveMissingRecentFiles(RecentFileList& list)
{
    int i = 0;
    int removed = 0;
    // Each removal shifts the rest up; at most 15 removals can happen.
    while (i < RecentFileCount && removed < RecentFileCount) {
        const QString& entry = list[size_t(i)];
        if (!entry.isEmpty() && !QFileInfo(entry).isFile()) {
            for (int j = i; j < RecentFileCount - 1; ++j)
                list[size_t(j)] = list[size_t(j + 1)];
            list[RecentFileCount - 1].clear();
            ++removed;
            continue;  // look at the same position again
        }
        ++i;
    }
}

void WriteRecentFiles(const RecentFileList& list)
{
    CreateKey(recentKey());
    for (int i = RecentFileCount - 1; i >= 0; --i)
        SetValue(recentKey(), valueName(i), list[size_t(i)]);
}

bool AddRecentFile(const QString& path)
{
    const RecentFileList old = ReadRecentFiles();
    for (const QString& entry : old)
        if (entry == path)
            return false;
    RecentFileList list;
    list[0] = path;
    for (int i = 1; i < RecentFileCount; ++i)
        list[size_t(i)] = old[size_t(i - 1)];
    WriteRecentFiles(list);
    return true;
}
