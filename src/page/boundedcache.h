#pragma once

// The two shapes of memo the text code keeps for fonts it is asked about
// again and again: a short list of per-font entries, and per entry what
// each text gave. Both stay bounded over a long run.

#include <QHash>
#include <cstddef>
#include <memory>
#include <vector>

// The entry that matches, or a new one from make(); the oldest goes once
// the list holds most.
template <typename Entry, typename Matches, typename Make>
Entry& FoundOrAdded(std::vector<std::unique_ptr<Entry>>& entries, std::size_t most, Matches matches, Make make)
{
    for (const auto& entry : entries)
        if (matches(*entry))
            return *entry;
    if (entries.size() >= most)
        entries.erase(entries.begin());
    entries.push_back(make());
    return *entries.back();
}

// What make() gave for key, made the first time only; the hash starts
// again once it holds most.
template <typename Key, typename Value, typename Make>
const Value& Remembered(QHash<Key, Value>& hash, const Key& key, qsizetype most, Make make)
{
    const auto found = hash.constFind(key);
    if (found != hash.constEnd())
        return found.value();
    if (hash.size() >= most)
        hash.clear();
    return hash.insert(key, make()).value();
}
