#pragma once

// Tags: "|"-separated KEY=value items that mark page elements. A key
// matches every item that begins with it, regardless of case; the last
// matching item counts.

#include <QString>

struct PageElement;

// The Tag with the item for key set to value (appended when absent).
QString TagWithValue(const QString& tag, const QString& key, const QString& value);
// The value of key in the Tag, "" when there is none.
QString TagValue(const QString& tag, const QString& key);

// Sets the item on the element and returns its new Tag.
QString SetTagValue(PageElement& element, const QString& key, const QString& value);
QString GetTagValue(const PageElement& element, const QString& key);
