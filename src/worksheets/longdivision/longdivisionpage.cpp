/*
 * Creates and resets the page elements of a Long Division worksheet. LoadControls makes one design
 * element per array and then numbered copies of it. HideQuestionElements walks the same arrays to
 * hide every copy before a layout shows the ones in use. Both depend on the Arrays table, so an
 * array missing from it is neither copied nor hidden.
 */
#include "worksheets/longdivision/longdivisionpage.h"

#include "page/colors.h"
#include "page/pagemodel.h"
#include "page/pagetag.h"
#include "worksheets/designelements.h"
#include "worksheets/longdivision/longdivisionoptions.h"

namespace LongDivision {

namespace {

struct ArrayCount {
    const QString* name;
    int count;
};

// One question's copies of each array times MaxLongDivisions; working labels, rules and grid lines
// need WorkRows, MaxSteps or GridLines per question, so Work has 20 * 10 = 200 copies.
const ArrayCount Arrays[] = {
    {&Elements::Number, MaxLongDivisions},         {&Elements::Divisor, MaxLongDivisions},
    {&Elements::Dividend, MaxLongDivisions},       {&Elements::Quotient, MaxLongDivisions},
    {&Elements::Bar, MaxLongDivisions},            {&Elements::Bracket, MaxLongDivisions},
    {&Elements::Work, MaxLongDivisions * WorkRows}, {&Elements::Rule, MaxLongDivisions * MaxSteps},
    {&Elements::Grid, MaxLongDivisions * GridLines},
};

void MarkAnswer(PageModel& page, const QString& name)
{
    if (PageElement* answer = page.Find(name, 1))
        SetTagValue(*answer, QStringLiteral("AnswerColor"), QStringLiteral("True"));
}

}  // namespace

void LoadControls(PageModel& page)
{
    AddDesignLabel(page, Elements::Number, 9, AlignLeft, ColorBlack);
    AddDesignLabel(page, Elements::Divisor, 9, AlignLeft, ColorBlack);
    AddDesignLabel(page, Elements::Dividend, 9, AlignLeft, ColorBlack);
    AddDesignLabel(page, Elements::Quotient, 9, AlignLeft, ColorRed);
    AddDesignLabel(page, Elements::Work, 9, AlignLeft, ColorRed);
    AddDesignLine(page, Elements::Bar, QStringLiteral("1"));
    AddDesignLine(page, Elements::Bracket, QStringLiteral("1"));
    AddDesignLine(page, Elements::Rule, QStringLiteral("1"));
    AddDesignLine(page, Elements::Grid, QStringLiteral("1"));
    // Before the copies, so that every answer label carries the mark.
    MarkAnswer(page, Elements::Quotient);
    MarkAnswer(page, Elements::Work);
    for (const ArrayCount& array : Arrays)
        for (int i = 2; i <= array.count; ++i)
            page.CreateFromTemplate(*array.name, i);
}

void HideQuestionElements(PageModel& page)
{
    for (const ArrayCount& array : Arrays)
        for (int i = 1; i <= array.count; ++i)
            if (PageElement* element = page.Find(*array.name, i)) {
                element->Hide();
                // Question numbers keep their captions when hidden; every other label is emptied,
                // so no earlier text remains when it is shown again.
                if (element->Kind == ElementKind::Label && array.name != &Elements::Number)
                    element->SetCaption(QString());
            }
}

}  // namespace LongDivision
