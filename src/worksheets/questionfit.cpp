/*
 * Collects each question's shown parts as page-unit boxes, together with its answer-line widths,
 * and then counts three faults: pairs of questions that overlap, questions with a part outside the
 * work space, and answer lines shorter than their answer. A page fits only when all three counts
 * are zero. Each question's bounds are computed once, so that pairs whose bounds do not meet skip
 * the part-by-part comparison. FitNotice turns the result into the message a user sees.
 */
#include "worksheets/questionfit.h"

#include "page/pageelement.h"
#include "page/pagemodel.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

constexpr double Slack = 0.01;
// The margins are the printer's; a line's own width (three quarters of a
// page unit) past them is still printed.
constexpr double EdgeSlack = 0.75;

// Taking the min and max gives a line drawn backwards a positive size; for example (10,5)-(2,5)
// gives left 2, width 8, height 0.
QRectF LineBox(const PageElement& line)
{
    return QRectF(QPointF(std::min(line.X1, line.X2), std::min(line.Y1, line.Y2)),
                  QPointF(std::max(line.X1, line.X2), std::max(line.Y1, line.Y2)));
}

// Open boxes overlap; a box without height or width still overlaps a box
// it lies inside. QRectF::intersects treats such boxes as empty.
bool Overlap(const QRectF& a, const QRectF& b)
{
    // Example: a box ending at 10 and one starting at 9.995 do not overlap, since 9.995 < 10 -
    // 0.01 is false. A flat line from x 2 to 8 at y 5 does overlap the box 0..10 by 0..10.
    return a.left() < b.right() - Slack && b.left() < a.right() - Slack &&
           a.top() < b.bottom() - Slack && b.top() < a.bottom() - Slack;
}

bool Inside(const QRectF& box, const QRectF& area)
{
    return box.left() >= area.left() - EdgeSlack && box.right() <= area.right() + EdgeSlack &&
           box.top() >= area.top() - EdgeSlack && box.bottom() <= area.bottom() + EdgeSlack;
}

bool QuestionsOverlap(const QuestionParts& a, const QuestionParts& b)
{
    for (const QRectF& x : a.Boxes)
        for (const QRectF& y : b.Boxes)
            if (Overlap(x, y))
                return true;
    return false;
}

}  // namespace

// With no boxes, the result is a default QRectF at the origin.
QRectF QuestionParts::Bounds() const
{
    QRectF bounds;
    bool first = true;
    for (const QRectF& box : Boxes) {
        if (first)
            bounds = box;
        else
            bounds = QRectF(QPointF(std::min(bounds.left(), box.left()), std::min(bounds.top(), box.top())),
                            QPointF(std::max(bounds.right(), box.right()),
                                    std::max(bounds.bottom(), box.bottom())));
        first = false;
    }
    return bounds;
}

// Lines are kept even with zero length; other elements need some width or height.
void QuestionParts::Add(const PageElement& element, bool always)
{
    if (!always && !element.ShownOnPage())
        return;
    if (element.Kind == ElementKind::Line)
        Boxes.push_back(LineBox(element));
    else if (element.Width > 0 || element.Height > 0)
        Boxes.push_back(QRectF(element.PagePosition(), element.Rect().size()));
}

void QuestionParts::AddShown(const PageModel& page, std::initializer_list<QString> arrays, int index)
{
    for (const QString& name : arrays)
        if (const PageElement* element = page.Find(name, index))
            Add(*element);
}

void QuestionParts::AddAnswerRoom(const PageElement& answerLine, const PageElement& answer)
{
    if (answerLine.ShownOnPage())
        AnswerRooms.push_back({LineBox(answerLine).width(), answer.Width});
}

QuestionFit CheckQuestionFit(const std::vector<QuestionParts>& questions, const QRectF& workSpace)
{
    QuestionFit fit;
    fit.Questions = int(questions.size());
    std::vector<QRectF> bounds;
    bounds.reserve(questions.size());
    for (const QuestionParts& question : questions)
        bounds.push_back(question.Bounds());

    for (size_t i = 0; i < questions.size(); ++i) {
        if (questions[i].Boxes.empty())
            continue;
        for (const QRectF& box : questions[i].Boxes) {
            // The break makes a question with several outside parts count once.
            if (!Inside(box, workSpace)) {
                ++fit.Outside;
                break;
            }
        }
        // Every short line counts, so one question can add several.
        for (const QuestionParts::AnswerRoom& room : questions[i].AnswerRooms)
            if (room.LineWidth < room.AnswerWidth - Slack)
                ++fit.ShortLines;
        // The parts are compared only where the questions' bounds meet.
        for (size_t j = i + 1; j < questions.size(); ++j)
            if (!questions[j].Boxes.empty() && Overlap(bounds[i], bounds[j]) &&
                QuestionsOverlap(questions[i], questions[j]))
                ++fit.Overlaps;
    }
    fit.Fits = fit.Overlaps == 0 && fit.Outside == 0 && fit.ShortLines == 0;
    return fit;
}

// An empty fittingSize means no offered size fits.
QString FitNotice(const QuestionFit& fit, const QString& size, const QString& fittingSize)
{
    if (fit.Fits)
        return QString();
    if (fittingSize.isEmpty())
        return QCoreApplication::translate("Questions", "These %1 questions do not fit at size %2. No size makes them fit.")
            .arg(fit.Questions)
            .arg(size);
    return QCoreApplication::translate("Questions", "These %1 questions do not fit at size %2. Use size %3.")
        .arg(fit.Questions)
        .arg(size, fittingSize);
}
