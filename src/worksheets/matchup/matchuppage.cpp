/*
 * Builds and tracks the thirteen element arrays of a Match-Up page. LoadControls creates each
 * design element at index 1, marks it, then has copies made at 2 to 30. HideQuestionElements
 * resets every row before a generation. RowElements hands out a row's thirteen elements, either
 * through a RowIndex cached as a child object of the page once every element has been found with
 * the right kind, or by name lookup otherwise. SetStatus and StatusOn read and write the Status
 * entry of a Tag, which marks the answer key and its line.
 */
#include "worksheets/matchup/matchuppage.h"

#include "page/colors.h"
#include "page/pagemodel.h"
#include "page/pagetag.h"
#include "worksheets/designelements.h"
#include "worksheets/matchup/matchupoptions.h"

#include <QFile>

#include <array>
#include <iterator>
#include <memory>

namespace MatchUp {

namespace ME = MatchUpElements;

namespace {

// This is the Tag key of the key's mark, matched without regard to case.
const QString StatusKey = QStringLiteral("Status");



PagePicturePtr DotPicture()
{
    // The picture is loaded once and shared by every dot; if the resource cannot be opened, every
    // dot gets a null picture.
    static const PagePicturePtr picture = [] {
        QFile file(QStringLiteral(":/pictures/match-dot.svg"));
        return file.open(QIODevice::ReadOnly) ? std::make_shared<SvgPagePicture>(file.readAll())
                                              : PagePicturePtr();
    }();
    return picture;
}

void DesignDot(PageModel& page, const QString& name)
{
    // Picture, size and hidden state are set on the design element before LoadControls makes its
    // copies.
    if (PageElement* dot = page.AddElement(ElementKind::Image, name, 1)) {
        dot->Stretch = true;
        dot->SetPicture(DotPicture());
        // Square, DotSize on each side, placed at the origin.
        dot->Move(0, 0, DotSize, DotSize);
        dot->Visible = false;
        // Every shown dot is printed.
        SetTagValue(*dot, QStringLiteral("Print"), QStringLiteral("True"));
    }
}

// In the order of MatchUpRow: eight labels, three lines, two images.
const QString* const AllArrays[] = {&ME::Number,  &ME::FirstNum,   &ME::Operand,   &ME::LastNum,    &ME::EqualSign,
                                    &ME::Letter,  &ME::RowAnswer,  &ME::Key,       &ME::RowLine,    &ME::AnswerLine,
                                    &ME::Connector, &ME::QuestionDot, &ME::RowDot};

} // namespace

// Turning on writes only when the mark is not already on; turning off writes an empty value only
// when the key is present with a value, so a Tag without Status is left untouched.
void SetStatus(PageElement& element, bool on)
{
    if (on) {
        if (!StatusOn(element))
            SetTagValue(element, StatusKey, QStringLiteral("On"));
    } else if (element.Tag.contains(StatusKey, Qt::CaseInsensitive) && !GetTagValue(element, StatusKey).isEmpty()) {
        SetTagValue(element, StatusKey, QString());
    }
}

bool StatusOn(const PageElement& element)
{
    // The substring test spares parsing the Tag in the common case.
    return element.Tag.contains(StatusKey, Qt::CaseInsensitive) &&
           GetTagValue(element, StatusKey).compare(QLatin1String("On"), Qt::CaseInsensitive) == 0;
}

void LoadControls(PageModel& page)
{
    AddDesignLabel(page, ME::Number, 9, AlignLeft, ColorBlack);
    AddDesignLabel(page, ME::FirstNum, 9, AlignLeft, ColorBlack);
    AddDesignLabel(page, ME::LastNum, 9, AlignLeft, ColorBlack);
    AddDesignLabel(page, ME::Letter, 9, AlignLeft, ColorBlack);
    AddDesignLabel(page, ME::RowAnswer, 9, AlignRight, ColorBlack);
    AddDesignLabel(page, ME::Key, 9, AlignLeft, ColorRed);
    AddDesignLabel(page, ME::Operand, 12, AlignRight, ColorBlack);
    // The caption is set before the copies are made, like the key's mark below.
    if (PageElement* equal = AddDesignLabel(page, ME::EqualSign, 12, AlignLeft, ColorBlack))
        equal->SetCaption(QStringLiteral("="));
    AddDesignLine(page, ME::RowLine, QStringLiteral("1"));
    AddDesignLine(page, ME::AnswerLine, QStringLiteral("1"));
    AddDesignLine(page, ME::Connector, QStringLiteral("1"));
    DesignDot(page, ME::QuestionDot);
    DesignDot(page, ME::RowDot);

    // Before the copies, so that every key letter carries the mark.
    if (PageElement* key = page.Find(ME::Key, 1))
        SetTagValue(*key, QStringLiteral("AnswerColor"), QStringLiteral("True"));

    // Indices 2 to MaxMatchUpQuestions (30) of each of the thirteen arrays, in AllArrays order.
    for (const QString* name : AllArrays)
        for (int i = 2; i <= MaxMatchUpQuestions; ++i)
            page.CreateFromTemplate(*name, i);
}

void HideQuestionElements(PageModel& page)
{
    // All 30 rows are covered, whatever the sheet's question count, so rows left over from a
    // larger earlier sheet are hidden too.
    for (int i = 1; i <= MaxMatchUpQuestions; ++i) {
        MatchUpRow r = RowElements(page, i);
        for (PageElement* element : {&r.number, &r.first, &r.operand, &r.last, &r.equal, &r.letter, &r.rowAnswer,
                                     &r.key, &r.rowLine, &r.answerLine, &r.connector, &r.questionDot, &r.rowDot})
            element->Hide();
        // The whole Tags of number and operand are emptied, which drops the Operation name that
        // ProcessAnswers reads. Key and connector lose only Status and keep their other entries.
        r.number.Tag.clear();
        r.operand.Tag.clear();
        SetStatus(r.key, false);
        SetStatus(r.connector, false);
    }
}

namespace {

// The thirteen elements of every row, found once per page: elements live
// as long as their page, and a generation would otherwise look up
// hundreds of them by name. A child of the page, so it goes with it.
class RowIndex : public QObject {
public:
    // The object name under which the index is found among the page's direct children.
    static constexpr const char* Name = "MatchUpRowIndex";
    using Row = std::array<PageElement*, std::size(AllArrays)>;
    using Rows = std::array<Row, MaxMatchUpQuestions + 1>;

    // Returns the cached index, or builds one. The result is null when any element of rows 1 to 30
    // is missing or has the wrong kind.
    static const RowIndex* Of(PageModel& page)
    {
        if (auto* index = dynamic_cast<RowIndex*>(
                page.findChild<QObject*>(QLatin1String(Name), Qt::FindDirectChildrenOnly)))
            return index;
        auto rows = std::make_unique<Rows>();
        for (int i = 1; i <= MaxMatchUpQuestions; ++i)
            for (size_t k = 0; k < std::size(AllArrays); ++k) {
                PageElement* element = page.Find(*AllArrays[k], i);
                // On failure nothing is kept, so the next call scans the page again.
                if (!element || element->Kind != KindOf(k))
                    return nullptr;   // not a whole Match-Up page: look up each time
                (*rows)[size_t(i)][k] = element;
            }
        auto* index = new RowIndex(std::move(rows));
        index->setObjectName(QLatin1String(Name));
        // Parenting hands ownership to the page, so the index is deleted with it and later calls
        // find it by name.
        index->setParent(&page);
        return index;
    }

    const Row& row(int i) const { return (*mRows)[size_t(i)]; }

private:
    explicit RowIndex(std::unique_ptr<Rows> rows)
        : mRows(std::move(rows))
    {
    }
    // Eight labels, three lines, two images, in the order of AllArrays.
    static ElementKind KindOf(size_t k)
    {
        // For example, k = 9 (AnswerLine) is a Line and k = 12 (RowDot) an Image.
        return k < 8 ? ElementKind::Label : k < 11 ? ElementKind::Line : ElementKind::Image;
    }
    std::unique_ptr<Rows> mRows;
};

} // namespace

MatchUpRow RowElements(PageModel& page, int i)
{
    // Rows outside 1 to 30, and pages without a complete index, fall back to lookups by name.
    if (i >= 1 && i <= MaxMatchUpQuestions)
        if (const RowIndex* index = RowIndex::Of(page)) {
            const RowIndex::Row& r = index->row(i);
            // The order of r follows AllArrays, which is also the order of MatchUpRow's members.
            return {*r[0], *r[1], *r[2], *r[3], *r[4], *r[5], *r[6], *r[7], *r[8], *r[9], *r[10], *r[11], *r[12]};
        }
    return {page.label(ME::Number, i),    page.label(ME::FirstNum, i),  page.label(ME::Operand, i),
            page.label(ME::LastNum, i),   page.label(ME::EqualSign, i), page.label(ME::Letter, i),
            page.label(ME::RowAnswer, i), page.label(ME::Key, i),       page.line(ME::RowLine, i),
            page.line(ME::AnswerLine, i), page.line(ME::Connector, i),  page.image(ME::QuestionDot, i),
            page.image(ME::RowDot, i)};
}

} // namespace MatchUp
