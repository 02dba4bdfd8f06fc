/*
 * Runs the export commands for a worksheet: a single PDF, a class set of versions written under a
 * progress dialog, and the questions as a CSV file. The PDF and class-set commands first show
 * frmExportPdf through Choose, which a test hook can answer instead of a modal exec. Each command
 * then checks with the user when questions do not fit, and the class-set and CSV commands ask
 * where to save and refuse the worksheet's own file. The writing itself is left to the printing
 * and file helpers, and failures are shown with ShowMessage.
 */
#include "app/exportcommands.h"

#include "app/fitwarning.h"
#include "common/stagedfile.h"
#include "diagnostics/dialogs.h"
#include "files/exportname.h"
#include "files/questionscsv.h"
#include "printing/pdffile.h"
#include "printing/ui/exportdialog.h"
#include "printing/ui/printerdevice.h"
#include "printing/ui/printmenu.h"
#include "settings/globals.h"
#include "worksheets/worksheetdocument.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProgressDialog>

namespace {

// The function-local static is built on first use and lives for the whole program. It stays empty
// until SetExportChoiceHook stores one.
ExportChoiceHook& Hook()
{
    static ExportChoiceHook hook;
    return hook;
}

bool Choose(frmExportPdf& dialog)
{
    // When a hook is set, it fills in the dialog and its result stands in for acceptance; the
    // dialog is never executed.
    if (Hook())
        return Hook()(dialog);
    return dialog.exec() == QDialog::Accepted;
}

QString AskForPdf(const QString& caption, const QString& suggested)
{
    FileDialogRequest request;
    request.caption = caption;
    // The directory field carries the whole suggested path, so the dialog opens in MyDocs with the
    // name already filled in.
    request.directory = QDir(AppSettings.Folders.MyDocs).filePath(suggested);
    request.filter = QCoreApplication::translate("ExportCommands", "PDF Document (*.pdf)");
    QString path = Dialogs().saveFileName(request);
    // A suffix is added only when the chosen name has none. "Class Set" becomes "Class Set.pdf",
    // while "sums.txt" keeps its own suffix.
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    return path;
}

// An export never replaces the file the worksheet was opened from, by
// whatever name or link it is reached.
bool IsOwnFile(const WorksheetDocument& document, const QString& output)
{
    // A worksheet that was never saved has an empty path, so it matches no output file.
    const QString own = document.WS.General().strWSPath;
    return !own.isEmpty() && SameFile(output, own);
}

QString OwnFileReason() { return QCoreApplication::translate("ExportCommands", "It is the worksheet's own file."); }

}  // namespace

void SetExportChoiceHook(ExportChoiceHook hook) { Hook() = std::move(hook); }

QString ExportWorksheetAsPdf(WorksheetDocument* document, QWidget* parent, const QString& caption)
{
    frmExportPdf dialog(frmExportPdf::Mode::ThisWorksheet, parent);
    // A null document returns an empty string without the dialog ever being shown.
    if (!document || !Choose(dialog))
        return QString();
    // Declining the fit warning also returns empty, and the caller takes that as nothing written.
    if (!GoOnThoughQuestionsDoNotFit(document->FitNotice(), QStringLiteral("Export")))
        return QString();
    const auto [worksheets, answerKeys] = SavedCopyCounts();
    const QString name = SuggestedExportName(document->WS.General().strWSPath, caption, QStringLiteral("pdf"));
    QString written;
    // written is filled in only by ExportWorksheetPdf. It stays empty when nothing was written,
    // and the main window then leaves its export notice as it was.
    ExportWorksheetPdf(document, worksheets, answerKeys, dialog.keys(), name, &written);
    return written;
}

ClassSetResult WriteClassSetWithProgress(const WorksheetDocument& model, const ClassSetRequest& request,
                                         QWidget* parent)
{
    // The range is 0 to 1 until the first progress step reports the real total.
    QProgressDialog progress(QCoreApplication::translate("ExportCommands", "Making the worksheets..."), QCoreApplication::translate("ExportCommands", "Cancel"), 0, 1, parent);
    progress.setWindowTitle(QCoreApplication::translate("ExportCommands", "Export Class Set"));
    progress.setWindowModality(Qt::WindowModal);
    // The dialog appears only when the work lasts longer than half a second.
    progress.setMinimumDuration(500);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ClassSetResult result = WriteClassSet(model, request, [&](const ClassSetProgress& step) {
        // std::max keeps the range at least 1 when the total is 0, and std::min stops done from
        // going past the total.
        progress.setMaximum(std::max(1, step.total));
        progress.setValue(std::min(step.done, step.total));
        // processEvents lets the dialog repaint and take a click on Cancel; returning false tells
        // WriteClassSet to stop.
        QApplication::processEvents();
        return !progress.wasCanceled();
    });
    // The cursor and the dialog are restored before any warning, so the message does not appear
    // under an hourglass beside a stale progress bar.
    QApplication::restoreOverrideCursor();
    progress.reset();
    // Only Failed is reported; every other outcome, a cancel included, is returned without a
    // message.
    if (result.outcome == ClassSetOutcome::Failed)
        ShowMessage(result.error, MsgIcon::Warning);
    return result;
}

bool ExportQuestionsAsCsv(const WorksheetDocument* document, const QString& caption)
{
    if (!document)
        return false;
    FileDialogRequest request;
    request.caption = QCoreApplication::translate("ExportCommands", "Export Questions as CSV");
    request.directory = SuggestedQuestionsPath(document->WS.General().strWSPath, caption, AppSettings.Folders.MyDocs);
    request.filter = QCoreApplication::translate("ExportCommands", "CSV File (*.csv)");
    QString path = Dialogs().saveFileName(request);
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
    QString why;
    // The own-file case uses the same message path as a failed write, and because why is already
    // set, WriteQuestionsCsv is never called.
    if (IsOwnFile(*document, path))
        why = OwnFileReason();
    if (!why.isEmpty() || !WriteQuestionsCsv(path, {document->QuestionRows()}, &why)) {
        ShowMessage(CsvWriteErrorMessage(path, why), MsgIcon::Warning);
        return false;
    }
    return true;
}

void ExportClassSet(const WorksheetDocument* document, QWidget* parent)
{
    frmExportPdf dialog(frmExportPdf::Mode::ClassSet, parent);
    if (!document || !Choose(dialog))
        return;
    ClassSetRequest request = dialog.request();
    // Two separate warnings come in order, first the fit notice and then pupils' names too long
    // for the header, and either one can stop the export.
    if (!GoOnThoughQuestionsDoNotFit(ClassSetFitNotice(*document, request), QStringLiteral("Export")))
        return;
    if (!GoOnThoughQuestionsDoNotFit(NamesTooLongMessage(NamesTooLongForHeader(*document, request)),
                                     QStringLiteral("Export")))
        return;
    // The save location is asked for only after every warning has been accepted.
    request.output = AskForPdf(QCoreApplication::translate("ExportCommands", "Export Class Set"), QCoreApplication::translate("ExportCommands", "Class Set.pdf"));
    if (request.output.isEmpty())
        return;
    // The request is checked first, and the own-file check runs only when no other problem was
    // found.
    QString problem = CheckClassSetRequest(request);
    if (problem.isEmpty() && IsOwnFile(*document, request.output))
        problem = PdfWriteErrorMessage(request.output, OwnFileReason());
    if (!problem.isEmpty()) {
        ShowMessage(problem);
        return;
    }
    WriteClassSetWithProgress(*document, request, parent);
}
