#pragma once

// Puts worksheet documents on paper. A job on one device takes pages of
// any number of documents, each page a worksheet or its answer key; the
// Print command's policy (worksheet copies, then answer-key copies) is
// PrintData on top of it. Nothing is laid out here: the page is drawn by
// the same walk as the screen, at twice its page coordinates, in printer
// points from the printable area's corner. A document is never changed:
// each part is drawn from a copy of its page with the key shown or hidden.

#include "printing/printdevice.h"

#include <QPainter>
#include <QString>
#include <cstdint>

class PageModel;
class WorksheetDocument;

enum class PrintPart { Worksheet, AnswerKey };

// A copies text as a count: not numeric gives 0, so does a negative
// number; a number beyond 16 bits is reported and gives 0.
int16_t CopyCount(const QString& text);

class PrintJob {
public:
    explicit PrintJob(PrintDevice& device);
    ~PrintJob();
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    // Prints copies pages of the document, with its answer key shown for
    // AnswerKey and hidden for Worksheet, whatever its page shows now. The
    // first page opens the job; no copies send nothing to the device.
    // False once the device failed.
    bool Print(const WorksheetDocument& document, PrintPart part, int copies);
    // Ends the job; returns the pages printed.
    int End();
    int Pages() const { return mPages; }
    bool Failed() const { return mFailed; }

private:
    bool BeginPage(const WorksheetDocument& document);

    PrintDevice& mDevice;
    QPainter mPainter;
    int16_t mPaper = 0;
    int mPages = 0;
    bool mFailed = false;
};

// The Print command: one job of the worksheet copies, then the answer-key
// copies. Returns the pages printed (no page at all when both counts
// are 0).
int PrintData(const WorksheetDocument* document, PrintDevice& device, const QString& worksheetCopies,
              const QString& answerKeyCopies);

// Draws a page of the document (its own, or a copy) as it stands. The
// painter must be unscaled on its device with the origin at the paper's
// corner.
void PrintRoutines(QPainter& painter, const WorksheetDocument& document, const PageModel& page,
                   const PrintableArea& area);
