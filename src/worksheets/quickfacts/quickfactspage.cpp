/*
 * Creates, resets and locates the nine 100-element arrays of a Quick Facts page. LoadControls
 * builds the design elements at index 1 and copies them to indices 2 to 100. QuestionElements
 * resolves question i, through a QuestionIndex kept as a child of the page, or by name lookups
 * when the page is incomplete. HideQuestionElements goes through QuestionElements, so its first
 * run also builds that index.
 */
#include "worksheets/quickfacts/quickfactspage.h"

#include "diagnostics/trace.h"
#include "page/colors.h"
#include "page/pagemodel.h"
#include "page/pagetag.h"
#include "worksheets/designelements.h"

#include <array>
#include <iterator>
#include <memory>

namespace QuickFacts {

namespace QF = QuickFactsElements;

namespace {



// In the order of QuickFactElements: six labels, then three lines.
const QString* const AllArrays[] = {&QF::Number, &QF::FirstNum,   &QF::Operand,
                                    &QF::LastNum, &QF::EqualSign,  &QF::Answer,
                                    &QF::Bar,     &QF::AnswerLine, &QF::DivisionBar};

} // namespace

void LoadControls(PageModel& page)
{
    Trace(QStringLiteral("Load Controls 1"));
    // Number, operand and answer labels are at size 9, left-aligned; the answer label alone is
    // red.
    AddDesignLabel(page, QF::Number, 9, AlignLeft, ColorBlack);
    AddDesignLabel(page, QF::FirstNum, 9, AlignLeft, ColorBlack);
    AddDesignLabel(page, QF::LastNum, 9, AlignLeft, ColorBlack);
    AddDesignLabel(page, QF::Answer, 9, AlignLeft, ColorRed);
    // Operand and equal sign are larger (12) and right-aligned.
    AddDesignLabel(page, QF::Operand, 12, AlignRight, ColorBlack);
    // AddDesignLabel can return null, so the caption is only set when an element came back.
    if (PageElement* equal = AddDesignLabel(page, QF::EqualSign, 12, AlignRight, ColorBlack))
        equal->SetCaption(QStringLiteral("="));
    AddDesignLine(page, QF::Bar, QStringLiteral("1"));
    AddDesignLine(page, QF::AnswerLine, QStringLiteral("1"));
    AddDesignLine(page, QF::DivisionBar, QString());

    // Before the copies, so that every answer label carries the mark.
    if (PageElement* answer = page.Find(QF::Answer, 1))
        SetTagValue(*answer, QStringLiteral("AnswerColor"), QStringLiteral("True"));

    // Copies follow AllArrays order, and each array gets indices 2 to MaxQuickFacts from its
    // index-1 template.
    for (const QString* name : AllArrays)
        for (int i = 2; i <= MaxQuickFacts; ++i)
            page.CreateFromTemplate(*name, i);
}

void HideQuestionElements(PageModel& page)
{
    for (int i = 1; i <= MaxQuickFacts; ++i) {
        QuickFactElements q = QuestionElements(page, i);
        for (PageElement* element : {&q.number, &q.first, &q.operand, &q.last, &q.equal,
                                     &q.answer, &q.bar, &q.answerLine, &q.divisionBar})
            element->Hide();
        // Only these two Tags are emptied. lblFirstNum(i) is where WriteQuestion stores the
        // operation value.
        q.bar.Tag.clear();
        q.first.Tag.clear();
    }
}

namespace {

// The nine elements of every question, found once per page: elements live
// as long as their page, and a full layout would otherwise look up
// thousands of them by name. A child of the page, so it goes with it.
class QuestionIndex : public QObject {
public:
    // The object name that findChild looks for, so a page holds at most one index that Of can
    // find.
    static constexpr const char* Name = "QuickFactsQuestionIndex";
    using Row = std::array<PageElement*, 9>;

    static QuestionIndex* Of(PageModel& page)
    {
        // dynamic_cast rejects any other direct child that happens to carry the same name.
        if (auto* index = dynamic_cast<QuestionIndex*>(
                page.findChild<QObject*>(QLatin1String(Name), Qt::FindDirectChildrenOnly)))
            return index;
        // Row 0 is never filled, so row(i) can use the question number directly as the index.
        auto rows = std::make_unique<std::array<Row, MaxQuickFacts + 1>>();
        for (int i = 1; i <= MaxQuickFacts; ++i)
            for (size_t k = 0; k < std::size(AllArrays); ++k) {
                PageElement* element = page.Find(*AllArrays[k], i);
                // AllArrays lists six labels and then three lines, so positions 0 to 5 must be
                // labels and 6 to 8 lines.
                const ElementKind kind = k < 6 ? ElementKind::Label : ElementKind::Line;
                if (!element || element->Kind != kind)
                    return nullptr;   // not a whole Quick Facts page: look up each time
                (*rows)[size_t(i)][k] = element;
            }
        // Nothing is cached on failure, so each later call scans the page again.
        auto* index = new QuestionIndex(std::move(rows));
        index->setObjectName(QLatin1String(Name));
        // Parented to the page, so Qt deletes the index, and with it the rows, together with the
        // page.
        index->setParent(&page);
        return index;
    }

    // No range check: callers pass only i in 1..MaxQuickFacts.
    const Row& row(int i) const { return (*mRows)[size_t(i)]; }

private:
    // Private, so only Of creates an index, and only after every row has been checked.
    explicit QuestionIndex(std::unique_ptr<std::array<Row, MaxQuickFacts + 1>> rows)
        : mRows(std::move(rows))
    {
    }
    std::unique_ptr<std::array<Row, MaxQuickFacts + 1>> mRows;
};

} // namespace

QuickFactElements QuestionElements(PageModel& page, int i)
{
    // An i outside 1..100 skips the index and falls through to the per-name lookups.
    if (i >= 1 && i <= MaxQuickFacts)
        if (const QuestionIndex* index = QuestionIndex::Of(page)) {
            const QuestionIndex::Row& r = index->row(i);
            // The order matches both AllArrays and the fields of QuickFactElements.
            return {*r[0], *r[1], *r[2], *r[3], *r[4], *r[5], *r[6], *r[7], *r[8]};
        }
    // Fallback path: one lookup per element, with page.label or page.line chosen by array.
    return {page.label(QF::Number, i),    page.label(QF::FirstNum, i),
            page.label(QF::Operand, i),   page.label(QF::LastNum, i),
            page.label(QF::EqualSign, i), page.label(QF::Answer, i),
            page.line(QF::Bar, i),        page.line(QF::AnswerLine, i),
            page.line(QF::DivisionBar, i)};
}

} // namespace QuickFacts
