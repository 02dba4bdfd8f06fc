#pragma once

// The design elements (index 1 unless given) of a worksheet type's arrays,
// hidden until a layout shows their copies: labels in Arial with Tag "1",
// and lines.

#include "page/pageelement.h"

#include <QString>
#include <cstdint>

class PageModel;

// Nullptr, changing nothing, when the page has the element already.
PageElement* AddDesignLabel(PageModel& page, const QString& name, double fontSize, int16_t alignment,
                            int32_t color, int index = 1);
PageElement* AddDesignLine(PageModel& page, const QString& name, const QString& tag);
// An invisible box.
PageElement* AddDesignShape(PageModel& page, const QString& name, int index = 1);
