/*
 * Reads and rewrites the KEY=value items of an element's Tag. LastMatch finds the last item whose
 * start matches a key, case aside, by scanning between separators. TagValue returns what follows
 * that item's '=', and TagWithValue replaces the item in place or appends a new one.
 */
#include "page/pagetag.h"

#include "page/pageelement.h"

#include <QStringList>

namespace {

const QChar Separator = QLatin1Char('|');

struct ItemSpan {
    qsizetype start = -1;
    qsizetype length = 0;
};

// The last item of the tag that begins with key, case aside. Tags are read
// for every element of every layout, so this scans without splitting.
ItemSpan LastMatch(QStringView tag, QStringView key)
{
    // start stays -1 when no item matches, and callers test for that.
    ItemSpan found;
    qsizetype start = 0;
    for (;;) {
        qsizetype end = tag.indexOf(Separator, start);
        if (end < 0)
            end = tag.size();
        const QStringView item = tag.mid(start, end - start);
        // Later matches overwrite earlier ones, so for "A=1|KEY=2|key=3" and key "key" the span
        // covers "key=3".
        if (item.size() >= key.size() && item.left(key.size()).compare(key, Qt::CaseInsensitive) == 0)
            found = {start, end - start};
        if (end == tag.size())
            return found;
        start = end + 1;
    }
}

} // namespace

QString TagWithValue(const QString& tag, const QString& key, const QString& value)
{
    // The key is written upper-cased, whatever case it was given in.
    const QString item = key.toUpper() + QLatin1Char('=') + value;
    if (!tag.isEmpty()) {
        const ItemSpan match = LastMatch(tag, key);
        if (match.start >= 0) {
            // Layouts mostly set what is there already: the tag stays shared.
            if (QStringView(tag).mid(match.start, match.length) == item)
                return tag;
            // Only the last matching item is replaced; earlier duplicates stay but are never read,
            // since the last match counts.
            return tag.left(match.start) + item + tag.mid(match.start + match.length);
        }
    }
    return tag + Separator + item;
}

QString TagValue(const QString& tag, const QString& key)
{
    if (tag.isEmpty())
        return QString();
    const ItemSpan match = LastMatch(tag, key);
    if (match.start < 0)
        return QString();
    const QStringView item = QStringView(tag).mid(match.start, match.length);
    const qsizetype equals = item.indexOf(QLatin1Char('='));
    // An item without '=' yields the whole item.
    return (equals < 0 ? item : item.mid(equals + 1)).toString();
}

QString SetTagValue(PageElement& element, const QString& key, const QString& value)
{
    element.Tag = TagWithValue(element.Tag, key, value);
    return element.Tag;
}

QString GetTagValue(const PageElement& element, const QString& key)
{
    return TagValue(element.Tag, key);
}
