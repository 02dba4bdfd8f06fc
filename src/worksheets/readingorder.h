#pragma once

// The sheet as a screen reader reads it: the header's captions, each
// question with its number (and its answer while the key shows), then the
// footer. Widget-free, so the window's page view and tests share it.

#include <QStringList>

class WorksheetDocument;

QStringList ReadingOrder(const WorksheetDocument& document);
