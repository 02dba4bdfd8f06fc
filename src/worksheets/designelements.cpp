/*
 * Adds a worksheet type's hidden template elements to a page. Each helper asks the page for a new
 * element of one kind and, when it gets one, styles it and hides it until a layout shows its
 * copies.
 */
#include "worksheets/designelements.h"

#include "page/colors.h"
#include "page/pagemodel.h"

PageElement* AddDesignLabel(PageModel& page, const QString& name, double fontSize, int16_t alignment,
                            int32_t color, int index)
{
    PageElement* label = page.AddElement(ElementKind::Label, name, index);
    if (!label)
        return nullptr;
    PageFont font;
    font.Name = QStringLiteral("Arial");
    font.Size = fontSize;
    label->Font = font;
    label->Alignment = alignment;
    label->AutoSize = true;
    label->ForeColor = color;
    label->Visible = false;
    label->Tag = QStringLiteral("1");
    // Runs after the font and AutoSize are set, so the fit uses the size just given.
    label->FitToCaption();
    return label;
}

PageElement* AddDesignLine(PageModel& page, const QString& name, const QString& tag)
{
    PageElement* line = page.AddElement(ElementKind::Line, name, 1);
    if (!line)
        return nullptr;
    line->BorderColor = ColorBlack;
    line->Visible = false;
    line->Tag = tag;
    return line;
}

PageElement* AddDesignShape(PageModel& page, const QString& name, int index)
{
    PageElement* shape = page.AddElement(ElementKind::Shape, name, index);
    if (shape)
        shape->Visible = false;
    return shape;
}
