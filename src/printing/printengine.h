#pragma once

// Puts a worksheet page on paper: worksheet copies with the answers
// hidden, then answer-key copies with them shown, in one job. Nothing is
// laid out here; every visible element of the page is drawn at twice its
// page coordinates, in printer points from the printable area's corner.

#include "printing/printdevice.h"

#include <QString>
#include <cstdint>
#include <functional>

class PageModel;
class QPainter;
class clsWorkSheetSettings;
struct PageElement;

// What the engine needs of a worksheet window.
struct PrintSource {
    PageModel* Page = nullptr;
    const clsWorkSheetSettings* WS = nullptr;
    std::function<void()> Answers;        // show the answer key on the page
    std::function<void()> ClearAnswers;   // hide it
    bool IsOpen() const { return Page && WS; }
};

// Printer pixels are taken at this resolution, so a "PrintWidth" comes
// out equally thick on every device.
inline constexpr double PrinterPixelsPerInch = 300.0;
inline constexpr int DefaultPrintWidth = 5;
inline constexpr int CirclePrintWidth = 2;

// A copies text as a count: not numeric gives 0, so does a negative
// number; a number beyond 16 bits is reported and gives 0.
int16_t CopyCount(const QString& text);

// Printed point size of a label: twice its page size, but 6 prints at
// 11.25 (the circled form always doubles; pass circled).
double PrintedFontSize(double pageFontSize, bool circled = false);

// Pen width in printer pixels from a line's "PrintWidth" item.
int PrintWidthOf(const PageElement& line);

// Prints the job on the device and ends it; the page is left with its
// answers hidden. Returns the number of pages printed (no page at all
// when both counts are 0: nothing reaches the printer).
int PrintData(const PrintSource& source, PrintDevice& device, const QString& worksheetCopies,
              const QString& answerKeyCopies);

// Draws the page in its current state. The painter must be set to
// printer points with the origin at the printable area's corner.
void PrintRoutines(QPainter& painter, const PrintSource& source, const PrintableArea& area);
