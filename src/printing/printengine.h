#pragma once

// Puts worksheet documents on paper. A job on one device takes pages of
// any number of documents, each page a worksheet or its answer key; the
// Print command's policy (worksheet copies with the answers hidden, then
// answer-key copies, the answers hidden again at the end) is PrintData on
// top of it. Nothing is laid out here: the page is drawn by the same walk
// as the screen, at twice its page coordinates, in printer points from the
// printable area's corner.

#include "printing/printdevice.h"

#include <QPainter>
#include <QString>
#include <cstdint>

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
    // AnswerKey and hidden for Worksheet, and leaves the answers so. The
    // first page opens the job; no copies send nothing to the device.
    // False once the device failed.
    bool Print(WorksheetDocument& document, PrintPart part, int copies);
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
// copies; the document is left with its answers hidden. Returns the
// pages printed (no page at all when both counts are 0).
int PrintData(WorksheetDocument* document, PrintDevice& device, const QString& worksheetCopies,
              const QString& answerKeyCopies);

// Draws the document's page in its current state. The painter must be
// unscaled on its device with the origin at the paper's corner.
void PrintRoutines(QPainter& painter, const WorksheetDocument& document, const PrintableArea& area);
