#pragma once

// The print engine on a real printer, on a PDF file and in a preview, and
// the printer the program prints to for the rest of its run.

#include "printing/classset.h"
#include "printing/cupsspooler.h"
#include "printing/printengine.h"

#include <QString>
#include <optional>

class QPrinter;
class QWidget;

// A QPrinter as the engine's device: full-page painting, the printer's
// own unprintable margins, grey-scale output in black and white.
class PrinterPrintDevice : public PagedPrintDevice {
public:
    explicit PrinterPrintDevice(QPrinter* printer);
    bool SetPaper(int16_t paperSizeCode) override;
    void SetMonochrome(bool monochrome) override;

protected:
    QMarginsF Unprintable() const override;

private:
    QPrinter* mPrinter;
};

// The installed printer jobs go to; the system's default until one is
// chosen. Empty when no printer is installed.
QString CurrentPrinterName();
void SetCurrentPrinterName(const QString& name);

// One job of the copies on the current printer, checked with the spooler
// before anything is drawn and once it has been handed over. Returns the
// pages printed; no value when the job did not reach the printer, after a
// message that names the printer and the reason.
std::optional<int> PrintToCurrentPrinter(WorksheetDocument* document, const QString& worksheetCopies,
                                         const QString& answerKeyCopies,
                                         Spooler& spooler = SystemSpooler());

// Asks for a file name (offering suggestedName, "Worksheet.pdf" when
// empty, in the documents folder) and writes the copies there as a PDF,
// exactly as they would print, with the answer-key copies after the
// worksheets, in a second PDF beside it ("-keys"), or left out. Returns the
// pages written (0 when cancelled or failed; a failure is said) and, when
// asked, the path of the PDF written.
int ExportWorksheetPdf(WorksheetDocument* document, const QString& worksheetCopies,
                       const QString& answerKeyCopies,
                       AnswerKeyPlacement keys = AnswerKeyPlacement::AfterEach,
                       const QString& suggestedName = QString(), QString* writtenPath = nullptr);

// Shows the job as it will print on the current printer, with the
// preview's own Print button.
void PreviewWorksheet(WorksheetDocument* document, const QString& worksheetCopies,
                      const QString& answerKeyCopies, QWidget* parent = nullptr);
