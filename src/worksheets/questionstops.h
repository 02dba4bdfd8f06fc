#pragma once

// The places the keyboard focus stops at on a sheet, in reading order:
// each question as a whole, then each of its numbers the teacher may
// change. Widget-free: the page view draws the focus mark around a stop's
// box and tells assistive technology which line of ReadingOrder it is on.

#include <QRectF>
#include <QString>

#include <vector>

class WorksheetDocument;
struct PageElement;

struct QuestionStop {
    QRectF Box;                     // page units
    int Line = -1;                  // its question's line of ReadingOrder; -1 for none
    QString Detail;                 // said after the line ("number 7"); empty for the question
    PageElement* Number = nullptr;  // what Enter acts on as a click would; null for the question
    // A cell of a table stands on no line of the reading: it has its own
    // words ("56", "blank") and its place in the grid, which the arrow
    // keys move across in two directions.
    QString Text;
    int Row = -1;
    int Column = -1;
};

std::vector<QuestionStop> QuestionStops(WorksheetDocument& document);
