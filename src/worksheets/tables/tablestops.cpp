// The keyboard's stops on the two table pages: each number in its square,
// and on the Multiplication and Addition Tables the factors as well, with
// what a screen reader says of each.

#include "page/pagemodel.h"
#include "worksheets/questionstops.h"
#include "worksheets/tables/tablesdocument.h"
#include "worksheets/tables/tablespage.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

QRectF CellPageBox(const PageElement& element) { return QRectF(element.PagePosition(), element.Rect().size()); }

// The square a label stands in (an unpainted box that takes its clicks),
// a little inside its lines so that the focus mark sits on them; the
// label's own box where there is none.
QRectF CellStopBox(const PageModel& page, const QString& boxes, const PageElement& label)
{
    const PageElement* square = page.Find(boxes, label.Index);
    if (!square || square->Rect().isEmpty())
        return CellPageBox(label);
    const QRectF box = CellPageBox(*square);
    const double inset = std::min(2.0, std::min(box.width(), box.height()) / 4);
    return box.adjusted(inset, inset, -inset, -inset);
}

}  // namespace

QString NumberTableDocument::CellPlace(int row, int column) const
{
    return QCoreApplication::translate("TableStops", "row %1, column %2").arg(row + 1).arg(column + 1);
}

void NumberTableDocument::AppendNumberStops(std::vector<QuestionStop>& stops, int firstRow, int firstColumn)
{
    const int size = GridSize();
    for (int k = 1; k <= NumberCount(); ++k) {
        PageElement* number = page().Find(NumberArray(), k);
        if (!number || !number->ShownOnPage())
            continue;
        const int row = (k - 1) / size, column = (k - 1) % size;
        QuestionStop stop;
        stop.Box = CellStopBox(page(), BoxArray(), *number);
        stop.Number = number;
        stop.Row = firstRow + row;
        stop.Column = firstColumn + column;
        const QString place = CellPlace(row, column);
        if (IsHidden(k)) {
            stop.Text = AnswersShown() ? QCoreApplication::translate("TableStops", "blank, answer %1").arg(number->Caption) : QCoreApplication::translate("TableStops", "blank");
            stop.Detail = place + QLatin1String(", ") + QCoreApplication::translate("TableStops", "Enter shows it");
        } else {
            stop.Text = number->Caption;
            stop.Detail = place + QLatin1String(", ") + QCoreApplication::translate("TableStops", "Enter hides it");
        }
        stops.push_back(stop);
    }
}

std::vector<QuestionStop> NumberTableDocument::FocusStops()
{
    std::vector<QuestionStop> stops;
    AppendNumberStops(stops, 0, 0);
    return stops;
}

namespace TE = Tables::TablesElements;

QString TablesDocument::CellPlace(int row, int column) const
{
    const PageElement* rowFactor = page().Find(TE::FactorV, row + 1);
    const PageElement* columnFactor = page().Find(TE::FactorH, column + 1);
    if (!rowFactor || !columnFactor)
        return NumberTableDocument::CellPlace(row, column);
    return QStringLiteral("%1 %2 %3").arg(rowFactor->Caption, CornerSign(), columnFactor->Caption);
}

std::vector<QuestionStop> TablesDocument::FocusStops()
{
    std::vector<QuestionStop> stops;
    const int size = GridSize();
    const auto factorStop = [this](const QString& factors, const QString& boxes, int i, int row, int column,
                                   const QString& detail) {
        PageElement* factor = page().Find(factors, i);
        QuestionStop stop;
        if (!factor || !factor->ShownOnPage())
            return stop;
        stop.Box = CellStopBox(page(), boxes, *factor);
        stop.Number = factor;
        stop.Text = factor->Caption;
        stop.Detail = detail;
        stop.Row = row;
        stop.Column = column;
        return stop;
    };
    // The header row first, the corner left out: it does nothing.
    for (int c = 1; c <= size; ++c) {
        QuestionStop stop = factorStop(TE::FactorH, TE::HeaderRowBox, c, 0, c, QCoreApplication::translate("TableStops", "column factor, Enter hides its column"));
        if (stop.Number)
            stops.push_back(stop);
    }
    // Then each row: its factor, then its numbers.
    std::vector<QuestionStop> numbers;
    AppendNumberStops(numbers, 1, 1);
    size_t next = 0;
    for (int r = 1; r <= size; ++r) {
        QuestionStop stop = factorStop(TE::FactorV, TE::HeaderColumnBox, r, r, 0, QCoreApplication::translate("TableStops", "row factor, Enter hides its row"));
        if (stop.Number)
            stops.push_back(stop);
        for (; next < numbers.size() && numbers[next].Row == r; ++next)
            stops.push_back(numbers[next]);
    }
    return stops;
}
