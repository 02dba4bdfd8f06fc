/*
 * Puts the print engine's output on a real printer, into PDF files or into a print preview, and
 * keeps the name of the printer jobs go to. PrinterPrintDevice adapts a QPrinter to the engine's
 * paged device. Printing from the Print dialog and from the preview's Print button both pass
 * through PrintCheckedJob, which runs the spooler check before drawing and again once pages were
 * drawn. ExportWorksheetPdf draws the worksheets, plus the answer keys in a second file when they
 * go there, and replaces older files only after every file has finished without error. One
 * function-local static holds the chosen printer name for every entry point here.
 */
#include "printing/ui/printerdevice.h"

#include "common/stagedfile.h"
#include "diagnostics/dialogs.h"
#include "printing/pdffile.h"
#include "printing/spooledjobcheck.h"
#include "worksheets/worksheetdocument.h"
#include "settings/globals.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPaintEngine>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <functional>

namespace {

// The static is created on first call and shared by CurrentPrinterName and SetCurrentPrinterName.
// Empty means no printer has been chosen yet.
QString& ChosenPrinter()
{
    static QString name;
    return name;
}

// The real job and the preview both name the job here. PrintCheckedJob hands docName() to the
// spooler check, so this must run before that call.
void PrepareJob(QPrinter& printer)
{
    printer.setDocName(QStringLiteral("Tallymoor worksheet"));
    printer.setCreator(QString::fromLatin1(AppTitle));
}

// A job drawn on a printer that hands it to the spooler, checked there
// before anything is drawn and once it has been handed over. draw returns
// the pages; no value after the message when the job did not arrive.
std::optional<int> PrintCheckedJob(QPrinter& printer, const QString& name, Spooler& spooler,
                                   const std::function<int(PrintDevice&)>& draw)
{
    // The check gets the spooler, the printer name and the job name before anything is drawn.
    // Before runs ahead of drawing, and After runs only once pages exist.
    SpooledJobCheck check(spooler, name, printer.docName());
    // The lambda returns std::nullopt, which becomes the empty optional<int> that callers read as
    // "did not reach the printer".
    const auto fail = [](const QString& message) {
        ShowMessage(message, MsgIcon::Warning);
        return std::nullopt;
    };
    if (!check.Before())
        return fail(check.Message());
    // Qt turns a printer it does not list into an unnamed PDF file.
    if (printer.outputFormat() != QPrinter::NativeFormat || printer.printerName() != name)
        return fail(NotPrintedMessage(
            name, QCoreApplication::translate("PrinterDevice", "The printer is not in the list of installed printers.")));
    PrinterPrintDevice device(&printer);
    // draw reports the page count. With 0 pages the After check is skipped, and 0 is returned as a
    // value rather than a failure.
    const int pages = draw(device);
    // No page, no job: the spooler has nothing to hold.
    if (pages > 0 && !check.After())
        return fail(check.Message());
    // For example, 3 pages drawn and a passing After check return 3.
    return pages;
}

}  // namespace

PrinterPrintDevice::PrinterPrintDevice(QPrinter* printer)
    : PagedPrintDevice(printer), mPrinter(printer)
{
}

bool PrinterPrintDevice::SetPaper(int16_t paperSizeCode)
{
    // Full page: painter coordinates start at the paper's corner, and the
    // printable area comes from the printer's own margins instead.
    mPrinter->setFullPage(true);
    const bool paper = mPrinter->setPageSize(PageSizeForPaperCode(paperSizeCode));
    const bool portrait = mPrinter->setPageOrientation(QPageLayout::Portrait);
    // With zero page margins the layout adds no offset of its own. The hardware limits still reach
    // the engine through Unprintable().
    mPrinter->setPageMargins(QMarginsF(), QPageLayout::Point);
    // True only when the printer accepted both the paper size and portrait orientation.
    return paper && portrait;
}

void PrinterPrintDevice::SetMonochrome(bool monochrome)
{
    PagedPrintDevice::SetMonochrome(monochrome);
    // The base class records the mode for the engine. The printer is told as well, so the driver
    // prints grey scale.
    mPrinter->setColorMode(monochrome ? QPrinter::GrayScale : QPrinter::Color);
}

QMarginsF PrinterPrintDevice::Unprintable() const
{
    QPageLayout layout = mPrinter->pageLayout();
    // This works on a copy of the layout, so the printer is unchanged. The margins come back in
    // points whatever unit the printer's layout used.
    layout.setUnits(QPageLayout::Point);
    return layout.minimumMargins();
}

QString CurrentPrinterName()
{
    // The fallback order is the system default, then the first listed printer. With no printers
    // installed it stays empty, and the next call looks again.
    if (ChosenPrinter().isEmpty()) {
        ChosenPrinter() = QPrinterInfo::defaultPrinterName();
        if (ChosenPrinter().isEmpty() && !QPrinterInfo::availablePrinterNames().isEmpty())
            ChosenPrinter() = QPrinterInfo::availablePrinterNames().first();
    }
    return ChosenPrinter();
}

// The name is not checked. An empty name sends the next CurrentPrinterName back to the default
// lookup.
void SetCurrentPrinterName(const QString& name) { ChosenPrinter() = name; }

std::optional<int> PrintToCurrentPrinter(WorksheetDocument* document, const QString& worksheetCopies,
                                         const QString& answerKeyCopies, Spooler& spooler)
{
    // A null document returns 0 pages as a value, so callers treat it as a job that ran.
    if (!document)
        return 0;
    const QString name = CurrentPrinterName();
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(name);
    PrepareJob(printer);
    // The lambda captures by reference. This is sound because PrintCheckedJob calls it before this
    // function returns.
    return PrintCheckedJob(printer, name, spooler, [&](PrintDevice& device) {
        return PrintData(document, device, worksheetCopies, answerKeyCopies);
    });
}

int ExportWorksheetPdf(WorksheetDocument* document, const QString& worksheetCopies,
                       const QString& answerKeyCopies, AnswerKeyPlacement keys, const QString& suggestedName,
                       QString* writtenPath)
{
    FileDialogRequest request;
    request.caption = QCoreApplication::translate("PrinterDevice", "Export as PDF");
    request.directory = QDir(AppSettings.Folders.MyDocs)
                            .filePath(suggestedName.isEmpty() ? QCoreApplication::translate("PrinterDevice", "Worksheet.pdf") : suggestedName);
    request.filter = QCoreApplication::translate("PrinterDevice", "PDF Document (*.pdf)");
    QString path = Dialogs().saveFileName(request);
    // A cancelled dialog (empty path) or a null document returns 0 without any message.
    if (path.isEmpty() || !document)
        return 0;
    // "report" becomes "report.pdf". A name that already has any suffix is kept as it is.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");

    const bool separate = keys == AnswerKeyPlacement::Separate;
    // A second file is wanted only for Separate with more than zero keys. Separate with "0" keys
    // writes the worksheets file alone.
    const bool keyFileWanted = separate && CopyCount(answerKeyCopies) > 0;
    const QString none = QStringLiteral("0");
    // Keys go into the main file only for placements other than None and Separate. For example,
    // Separate with "2" keys gives the main file "0" keys, and the keys file gets "0" worksheets
    // and "2" keys.
    const QString inSheets = keys == AnswerKeyPlacement::None || separate ? none : answerKeyCopies;
    PdfFile sheets(path);
    PdfFile keyFile(DefaultKeysPath(path));
    QString error;
    QString failedPath = path;
    const QString input = document->WS.General().strWSPath;
    // No output may be the worksheet's own file. Only the first clash is recorded, and failedPath
    // names that output.
    for (const QString& output : keyFileWanted ? QStringList{path, keyFile.path()} : QStringList{path})
        if (!input.isEmpty() && SameFile(output, input) && error.isEmpty()) {
            failedPath = output;
            error = QCoreApplication::translate("PrinterDevice", "It is the worksheet's own file.");
        }
    int pages = 0;
    if (error.isEmpty() && sheets.Open(&error)) {
        pages = PrintData(document, sheets.Device(), worksheetCopies, inSheets);
        if (keyFileWanted) {
            // failedPath is set before Open, so an error here names the keys file.
            failedPath = keyFile.path();
            if (keyFile.Open(&error))
                pages += PrintData(document, keyFile.Device(), none, answerKeyCopies);
        }
    }
    // Both files or neither: each is written out in full before either
    // replaces an older file.
    if (error.isEmpty() && pages > 0) {
        failedPath = path;
        // Only files whose Finish succeeded are collected for the joint commit.
        QList<StagedFile*> parts;
        if (sheets.Finish(&error))
            parts << &sheets.Staged();
        if (error.isEmpty() && keyFileWanted) {
            failedPath = keyFile.path();
            if (keyFile.Finish(&error))
                parts << &keyFile.Staged();
        }
        if (error.isEmpty())
            CommitAll(parts, &error, &failedPath);
    }
    if (!error.isEmpty()) {
        // A printer error is never shown, but a file the user asked for
        // and did not get must be.
        ShowMessage(QCoreApplication::translate("PrinterDevice", "The PDF file could not be written:\n%1\n\n%2")
                        .arg(QDir::toNativeSeparators(failedPath), error),
                    MsgIcon::Warning);
        // Any error returns 0, even when pages were drawn.
        return 0;
    }
    // The path is reported only when pages were written. With zero pages nothing is committed and
    // 0 is returned without a message.
    if (writtenPath && pages > 0)
        *writtenPath = path;
    return pages;
}

void PreviewWorksheet(WorksheetDocument* document, const QString& worksheetCopies,
                      const QString& answerKeyCopies, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(CurrentPrinterName());
    PrepareJob(printer);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(QCoreApplication::translate("PrinterDevice", "Print Preview"));
    // The handler runs each time the preview repaints. Capturing by reference works because exec()
    // blocks until the dialog closes.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&](QPrinter* target) {
        const auto draw = [&](PrintDevice& device) {
            return PrintData(document, device, worksheetCopies, answerKeyCopies);
        };
        // The preview's pages are pictures; its Print button draws on the
        // printer itself, and that job is checked like any other.
        if (target->paintEngine()->type() == QPaintEngine::Picture ||
            target->outputFormat() != QPrinter::NativeFormat) {
            PrinterPrintDevice device(target);
            draw(device);
            return;
        }
        // The returned optional is dropped here; a failure has already been shown by
        // PrintCheckedJob.
        PrintCheckedJob(*target, target->printerName(), SystemSpooler(), draw);
    });
    preview.exec();
}
