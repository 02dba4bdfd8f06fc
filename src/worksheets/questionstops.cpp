#include "worksheets/questionstops.h"

#include "page/pagemodel.h"
#include "worksheets/readingorder.h"
#include "worksheets/worksheetdocument.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

QRectF ElementBox(const PageElement& element) { return QRectF(element.PagePosition(), element.Rect().size()); }

// Top to bottom, then left to right: a vertical question's first number
// stands above its second, a horizontal one's to its left.
bool ReadsBefore(const PageElement* a, const PageElement* b)
{
    // A vertical question's numbers overlap a little: on one line only
    // when they share more than half the height of the smaller.
    const QRectF boxA = ElementBox(*a), boxB = ElementBox(*b);
    const double shared = std::min(boxA.bottom(), boxB.bottom()) - std::max(boxA.top(), boxB.top());
    if (shared <= std::min(boxA.height(), boxB.height()) / 2)
        return boxA.top() < boxB.top();
    return boxA.left() < boxB.left();
}

QuestionStop NumberStop(PageElement* number, int line)
{
    return {ElementBox(*number), line,
            QCoreApplication::translate("QuestionStops", "number %1, Enter changes it").arg(number->Caption),
            number, QString(), -1, -1};
}

}  // namespace

std::vector<QuestionStop> QuestionStops(WorksheetDocument& document)
{
    std::vector<PageElement*> numbers;
    for (PageElement* element : document.page().Elements())
        if (document.IsEditableNumber(*element))
            numbers.push_back(element);
    std::sort(numbers.begin(), numbers.end(), ReadsBefore);

    std::vector<QuestionStop> stops;
    const std::vector<QuestionParts> questions = document.QuestionPlaces();
    const int rows = int(document.QuestionRows().Rows.size());
    // A type may list more parts than questions (Match-Up's answers come
    // after its questions): the first ones are the questions.
    const int count = rows > 0 ? std::min(int(questions.size()), rows) : int(questions.size());
    const int firstLine = FirstQuestionLine(document);
    for (int i = 0; i < count; ++i) {
        const QRectF box = questions[size_t(i)].Bounds();
        if (box.isNull())
            continue;
        const int line = i < rows ? firstLine + i : -1;
        stops.push_back({box, line, QString(), nullptr, QString(), -1, -1});
        for (PageElement* number : numbers)
            if (box.contains(ElementBox(*number).center()))
                stops.push_back(NumberStop(number, line));
    }
    // A type that does not say where its questions are still lets its
    // numbers be reached.
    if (questions.empty())
        for (PageElement* number : numbers)
            stops.push_back(NumberStop(number, -1));
    return stops;
}

std::vector<QuestionStop> WorksheetDocument::FocusStops()
{
    return QuestionStops(*this);
}
