#include "worksheets/quickfacts/quickfactspage.h"

#include "page/colors.h"
#include "page/pagemodel.h"
#include "page/pagetag.h"

namespace QF = QuickFactsElements;

namespace {

PageElement* DesignLabel(PageModel& page, const QString& name, double fontSize, int16_t alignment,
                         int32_t color)
{
    PageElement* label = page.AddElement(ElementKind::Label, name, 1);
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
    label->FitToCaption();
    return label;
}

PageElement* DesignLine(PageModel& page, const QString& name, const QString& tag)
{
    PageElement* line = page.AddElement(ElementKind::Line, name, 1);
    if (!line)
        return nullptr;
    line->BorderColor = ColorBlack;
    line->Visible = false;
    line->Tag = tag;
    return line;
}

const QString* const AllArrays[] = {&QF::Number, &QF::FirstNum,   &QF::Operand,
                                    &QF::LastNum, &QF::EqualSign,  &QF::Answer,
                                    &QF::Bar,     &QF::AnswerLine, &QF::DivisionBar};

} // namespace

void LoadControls(PageModel& page)
{
    DesignLabel(page, QF::Number, 9, AlignLeft, ColorBlack);
    DesignLabel(page, QF::FirstNum, 9, AlignLeft, ColorBlack);
    DesignLabel(page, QF::LastNum, 9, AlignLeft, ColorBlack);
    DesignLabel(page, QF::Answer, 9, AlignLeft, ColorRed);
    DesignLabel(page, QF::Operand, 12, AlignRight, ColorBlack);
    if (PageElement* equal = DesignLabel(page, QF::EqualSign, 12, AlignRight, ColorBlack))
        equal->SetCaption(QStringLiteral("="));
    DesignLine(page, QF::Bar, QStringLiteral("1"));
    DesignLine(page, QF::AnswerLine, QStringLiteral("1"));
    DesignLine(page, QF::DivisionBar, QString());

    // Before the copies, so that every answer label carries the mark.
    if (PageElement* answer = page.Find(QF::Answer, 1))
        SetTagValue(*answer, QStringLiteral("AnswerColor"), QStringLiteral("True"));

    for (const QString* name : AllArrays)
        for (int i = 2; i <= MaxQuickFacts; ++i)
            page.CreateFromTemplate(*name, i);
}

void HideQuestionElements(PageModel& page)
{
    for (int i = 1; i <= MaxQuickFacts; ++i) {
        for (const QString* name : AllArrays)
            if (PageElement* element = page.Find(*name, i))
                element->Hide();
        if (PageElement* bar = page.Find(QF::Bar, i))
            bar->Tag.clear();
        if (PageElement* first = page.Find(QF::FirstNum, i))
            first->Tag.clear();
    }
}

QuickFactElements QuestionElements(PageModel& page, int i)
{
    return {page.label(QF::Number, i),    page.label(QF::FirstNum, i),
            page.label(QF::Operand, i),   page.label(QF::LastNum, i),
            page.label(QF::EqualSign, i), page.label(QF::Answer, i),
            page.line(QF::Bar, i),        page.line(QF::AnswerLine, i),
            page.line(QF::DivisionBar, i)};
}
