#include "printing/ui/printerdevice.h"

#include "diagnostics/dialogs.h"
#include "printing/pdffile.h"
#include "settings/globals.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

QString& ChosenPrinter()
{
    static QString name;
    return name;
}

void PrepareJob(QPrinter& printer)
{
    printer.setDocName(QStringLiteral("Tallymoor worksheet"));
    printer.setCreator(QString::fromLatin1(AppTitle));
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
    mPrinter->setPageMargins(QMarginsF(), QPageLayout::Point);
    return paper && portrait;
}

void PrinterPrintDevice::SetMonochrome(bool monochrome)
{
    PagedPrintDevice::SetMonochrome(monochrome);
    mPrinter->setColorMode(monochrome ? QPrinter::GrayScale : QPrinter::Color);
}

QMarginsF PrinterPrintDevice::Unprintable() const
{
    QPageLayout layout = mPrinter->pageLayout();
    layout.setUnits(QPageLayout::Point);
    return layout.minimumMargins();
}

QString CurrentPrinterName()
{
    if (ChosenPrinter().isEmpty()) {
        ChosenPrinter() = QPrinterInfo::defaultPrinterName();
        if (ChosenPrinter().isEmpty() && !QPrinterInfo::availablePrinterNames().isEmpty())
            ChosenPrinter() = QPrinterInfo::availablePrinterNames().first();
    }
    return ChosenPrinter();
}

void SetCurrentPrinterName(const QString& name) { ChosenPrinter() = name; }

int PrintToCurrentPrinter(WorksheetDocument* document, const QString& worksheetCopies,
                          const QString& answerKeyCopies)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(CurrentPrinterName());
    PrepareJob(printer);
    PrinterPrintDevice device(&printer);
    return PrintData(document, device, worksheetCopies, answerKeyCopies);
}

int ExportWorksheetPdf(WorksheetDocument* document, const QString& worksheetCopies,
                       const QString& answerKeyCopies, AnswerKeyPlacement keys)
{
    FileDialogRequest request;
    request.caption = QStringLiteral("Export as PDF");
    request.directory = QDir(AppSettings.Folders.MyDocs).filePath(QStringLiteral("Worksheet.pdf"));
    request.filter = QStringLiteral("PDF Document (*.pdf)");
    QString path = Dialogs().saveFileName(request);
    if (path.isEmpty() || !document)
        return 0;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");

    const bool separate = keys == AnswerKeyPlacement::Separate;
    const QString none = QStringLiteral("0");
    const QString inSheets = keys == AnswerKeyPlacement::None || separate ? none : answerKeyCopies;
    PdfFile sheets(path);
    PdfFile keyFile(DefaultKeysPath(path));
    QString error;
    QString failedPath = path;
    int pages = 0;
    if (sheets.Open(&error)) {
        pages = PrintData(document, sheets.Device(), worksheetCopies, inSheets);
        if (separate && CopyCount(answerKeyCopies) > 0) {
            failedPath = keyFile.path();
            if (keyFile.Open(&error))
                pages += PrintData(document, keyFile.Device(), none, answerKeyCopies);
        }
    }
    // Both files or neither.
    if (error.isEmpty() && pages > 0) {
        failedPath = path;
        if (sheets.Commit(&error) && separate && CopyCount(answerKeyCopies) > 0) {
            failedPath = keyFile.path();
            if (!keyFile.Commit(&error))
                QFile::remove(path);
        }
    }
    if (!error.isEmpty()) {
        // A printer error is never shown, but a file the user asked for
        // and did not get must be.
        ShowMessage(QStringLiteral("The PDF file could not be written:\n%1\n\n%2")
                        .arg(QDir::toNativeSeparators(failedPath), error),
                    MsgIcon::Warning);
        return 0;
    }
    return pages;
}

void PreviewWorksheet(WorksheetDocument* document, const QString& worksheetCopies,
                      const QString& answerKeyCopies, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(CurrentPrinterName());
    PrepareJob(printer);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(QStringLiteral("Print Preview"));
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&](QPrinter* target) {
                         PrinterPrintDevice device(target);
                         PrintData(document, device, worksheetCopies, answerKeyCopies);
                     });
    preview.exec();
}
