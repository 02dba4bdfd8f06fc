/*
 * Rewrites the font, text colours and line settings of the worksheet elements on a page, leaving
 * out anything tagged as header or footer. One shared helper picks the elements by a kind test and
 * skips the HdrFtr group, and each public function hands it a lambda that changes one element at a
 * time. ApplyFontSettings ends by calling ApplyFontColors, so applying the font also refreshes
 * every text colour.
 */
#include "page/applysettings.h"

#include "diagnostics/trace.h"
#include "page/colors.h"
#include "page/pagemodel.h"
#include "page/pagetag.h"
#include "settings/worksheetsettings.h"

#include <functional>

namespace {

// An element belongs to the header or footer only when its Tag's Group value is exactly "HdrFtr";
// any other value, or none, counts as worksheet.
bool inHeaderOrFooter(const PageElement& element)
{
    return GetTagValue(element, QStringLiteral("Group")) == QLatin1String("HdrFtr");
}

bool isText(const PageElement& element)
{
    return element.Kind == ElementKind::Label || element.Kind == ElementKind::TextBox;
}

// Every element directly on the page that is not part of the header or footer.
void forWorksheetElements(PageModel& page, const std::function<bool(const PageElement&)>& wanted,
                          const std::function<void(PageElement&)>& apply)
{
    // Only elements whose OnSurface() holds are looked at, and the kind test runs before the Tag
    // is read for the group.
    for (PageElement* element : page.Elements())
        if (element->OnSurface() && wanted(*element) && !inHeaderOrFooter(*element))
            apply(*element);
}

}  // namespace

int32_t GetAnswerColor(int16_t choice, int32_t worksheetFontColor)
{
    // The default branch makes 1 and every unknown choice black; for example, choice 2 with a font
    // colour of 255 returns 255, while choice 3 or -1 returns ColorBlack.
    switch (choice) {
    case 0: return ColorRed;
    case 2: return worksheetFontColor;
    default: return ColorBlack;
    }
}

void ApplyFontSettings(PageModel& page, const clsWorkSheetSettings& ws, int16_t answerColorChoice)
{
    Trace(QStringLiteral("ApplyFontSettings 1"));
    const clsFont& font = ws.Font();
    forWorksheetElements(page, isText, [&font](PageElement& element) {
        // The element's current font is copied so that the properties not set here are kept.
        PageFont f = element.Font;
        f.Name = font.strName;
        f.Bold = false;
        f.Italic = false;
        f.Size = font.sngSize;
        element.SetFont(f);
    });
    Trace(QStringLiteral("ApplyFontSize 2"));
    ApplyFontColors(page, ws, answerColorChoice);
}

void ApplyFontColors(PageModel& page, const clsWorkSheetSettings& ws, int16_t answerColorChoice)
{
    Trace(QStringLiteral("ApplyFontColors 1"));
    const int32_t textColor = ws.Font().lngColor;
    const int32_t answerColor = GetAnswerColor(answerColorChoice, textColor);
    forWorksheetElements(page, isText, [&](PageElement& element) {
        // Only an AnswerColor tag value of exactly "True" marks an answer; for example, with
        // choice 0, answers turn red and all other text takes the worksheet font colour.
        const bool answer = GetTagValue(element, QStringLiteral("AnswerColor")) == QLatin1String("True");
        element.SetForeColor(answer ? answerColor : textColor);
    });
}

void ApplyLineSettings(PageModel& page, const clsWorkSheetSettings& ws)
{
    Trace(QStringLiteral("ApplyLineSettings 1"));
    const clsLines& lines = ws.Lines();
    // The printed width goes into each line's Tag as text, so it is formatted once, before the
    // loop.
    const QString printWidth = QString::number(lines.intPrintWidth);
    forWorksheetElements(
        page, [](const PageElement& e) { return e.Kind == ElementKind::Line; },
        [&](PageElement& line) {
            line.SetBorderColor(lines.lngColor);
            line.SetBorderWidth(lines.intBorderWidth);
            SetTagValue(line, QStringLiteral("PrintWidth"), printWidth);
        });
}
