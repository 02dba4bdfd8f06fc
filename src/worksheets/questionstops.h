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
    PageElement* Number = nullptr;  // the number Enter changes; null for the question
};

std::vector<QuestionStop> QuestionStops(WorksheetDocument& document);
