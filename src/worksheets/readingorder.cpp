/*
 * Builds the lines a screen reader speaks for a worksheet: the visible, non-blank header captions,
 * one line per question row of the document, then the footer captions. FirstQuestionLine repeats
 * the header pass, so its count is the index at which ReadingOrder puts the first question.
 * QuestionLine formats a single row exactly as ReadingOrder does.
 */
#include "worksheets/readingorder.h"

#include "page/headerfooter.h"
#include "page/pagemodel.h"
#include "worksheets/questionrows.h"
#include "worksheets/worksheetdocument.h"

#include <QCoreApplication>

namespace {


// Header labels from name and date down to the instructions; the footer's
// after them.
constexpr int HeaderLabels[] = {0, 1, 2, 3, 4, 5, 6};
// Indexes into HeaderFooterLabels; the captions are added in array order, so this order is the
// speaking order.
constexpr int FooterLabels[] = {7, 8, 9};

template <size_t N>
void AddCaptions(const PageModel& page, const int (&indexes)[N], QStringList& lines)
{
    for (int i : indexes) {
        const PageElement* label = page.Find(HeaderFooterLabels, i);
        // A missing, hidden or blank label adds no line, so the header's line count varies and
        // FirstQuestionLine has to count rather than assume seven.
        if (label && label->Visible && !label->Caption.trimmed().isEmpty())
            lines << label->Caption.simplified();
    }
}

QString Line(const WorksheetDocument& document, const QuestionRow& row)
{
    const QString number = QString::number(row.Number);
    // The answer joins the line only while the document shows its answers, so the same row reads
    // differently with the key on or off.
    return document.AnswersShown()
               ? QCoreApplication::translate("Reading", "Question %1: %2, answer %3").arg(number, row.Question, row.Answer)
               : QCoreApplication::translate("Reading", "Question %1: %2").arg(number, row.Question);
}

}  // namespace

QStringList ReadingOrder(const WorksheetDocument& document)
{
    QStringList lines;
    const PageModel& page = document.page();
    AddCaptions(page, HeaderLabels, lines);
    const QuestionTable table = document.QuestionRows();
    for (const QuestionRow& row : table.Rows)
        lines << Line(document, row);
    AddCaptions(page, FooterLabels, lines);
    return lines;
}

int FirstQuestionLine(const WorksheetDocument& document)
{
    QStringList header;
    AddCaptions(document.page(), HeaderLabels, header);
    return int(header.size());
}

QString QuestionLine(const WorksheetDocument& document, int row)
{
    const QuestionTable table = document.QuestionRows();
    // A row outside the table gives an empty string rather than indexing past Rows.
    return row >= 0 && row < table.Rows.size() ? Line(document, table.Rows[row]) : QString();
}
