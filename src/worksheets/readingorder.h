#pragma once

// The sheet as a screen reader reads it: the header's captions, each
// question with its number (and its answer while the key shows), then the
// footer. Widget-free, so the window's page view and tests share it.

#include <QStringList>

class WorksheetDocument;

QStringList ReadingOrder(const WorksheetDocument& document);
// The line of ReadingOrder where the first question stands: after the
// header's captions.
int FirstQuestionLine(const WorksheetDocument& document);
// What ReadingOrder says of one row of QuestionRows.
QString QuestionLine(const WorksheetDocument& document, int row);
