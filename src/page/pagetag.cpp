#include "page/pagetag.h"

#include "page/pageelement.h"

#include <QStringList>

namespace {

const QChar Separator = QLatin1Char('|');

// Index of the last item that begins with key (case-insensitive), or -1.
int LastMatch(const QStringList& items, const QString& key)
{
    const QString upperKey = key.toUpper();
    int match = -1;
    for (int i = 0; i < items.size(); ++i)
        if (items[i].left(upperKey.size()).toUpper() == upperKey)
            match = i;
    return match;
}

} // namespace

QString TagWithValue(const QString& tag, const QString& key, const QString& value)
{
    const QString upperKey = key.toUpper();
    const QString item = upperKey + QLatin1Char('=') + value;
    if (!tag.isEmpty()) {
        QStringList items = tag.split(Separator);
        const int match = LastMatch(items, upperKey);
        if (match >= 0) {
            items[match] = item;
            return items.join(Separator);
        }
    }
    return tag + Separator + item;
}

QString TagValue(const QString& tag, const QString& key)
{
    if (tag.isEmpty())
        return QString();
    const QStringList items = tag.split(Separator);
    const int match = LastMatch(items, key);
    if (match < 0)
        return QString();
    const QString& item = items[match];
    const int equals = item.indexOf(QLatin1Char('='));
    return equals < 0 ? item : item.mid(equals + 1);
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
