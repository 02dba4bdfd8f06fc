/*
 * Builds the program's error texts, shows them through ShowMessage, and ends the process when the
 * user asks. ErrorReport filters by number first: some numbers show nothing, DiskFailure shows the
 * disk message, and the rest show the full report with OK and Cancel. Cancel leads to
 * EndProcessNow, which runs a replaceable ender held in a function-local static, flushes C streams
 * and calls _Exit.
 */
#include "diagnostics/errorreport.h"

#include "diagnostics/dialogs.h"
#include "diagnostics/errornumbers.h"
#include "version.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdlib>
#include <cstdio>

namespace {

// As a function-local static, the ender is constructed on its first use, whichever file calls
// SetProcessEnder first.
std::function<void()>& processEnder()
{
    static std::function<void()> ender;
    return ender;
}

// Report lines are joined with "\r\n" on every platform.
const QString CrLf = QStringLiteral("\r\n");

}  // namespace

QString VersionText()
{
    // The revision is padded with zeros to four digits. For example, major 3, minor 0 and revision
    // 55 give "3.0.0055".
    return QStringLiteral("%1.%2.%3")
        .arg(TALLYMOOR_VERSION_MAJOR)
        .arg(TALLYMOOR_VERSION_MINOR)
        .arg(TALLYMOOR_VERSION_REVISION, 4, 10, QLatin1Char('0'));
}

QString ErrorReportText(const QString& moduleName, const QString& procedureName, int32_t number,
                        const QString& description, int16_t lineNumber)
{
    // Each translate text is the lookup key for its translation, so its exact characters,
    // including the trailing spaces of the first line, must stay as they are or the translated
    // lines are lost.
    const QStringList lines = {
        QCoreApplication::translate("Errors", "An error has occurred in the application. Click OK and the           "),
        QCoreApplication::translate("Errors", "application will attempt to continue. Or click Cancel to exit."),
        QCoreApplication::translate("Errors", "Please record and report the error information below to "),
        QString::fromLatin1(SupportEmailAddress) + QLatin1Char('.'),
        QString(),
        QCoreApplication::translate("Errors", "Version: %1").arg(VersionText()),
        QCoreApplication::translate("Errors", "Error: %1").arg(number),
        description,
        moduleName,
        procedureName,
        QCoreApplication::translate("Errors", "Line: %1").arg(lineNumber),
    };
    // The empty QString() entry becomes a blank line between the request and the details.
    return lines.join(CrLf);
}

void ErrorReport(const QString& moduleName, const QString& procedureName, int32_t number,
                 const QString& description, int16_t lineNumber)
{
    // Bad-file and printing failures return without any dialog.
    switch (number) {
    case ErrorNumber::BadFileName:
    case ErrorNumber::PropertyWhilePrinting:
    case ErrorNumber::PrinterError:
    case ErrorNumber::PrinterPropertyUnsupported:
    case ErrorNumber::PrinterInformation:
        return;
    case ErrorNumber::DiskFailure:
        DiskFailureMessage();
        return;
    default:
        break;
    }
    const MsgResult answer = ShowMessage(
        ErrorReportText(moduleName, procedureName, number, description, lineNumber),
        MsgIcon::Information, MsgButtons::OkCancel);
    // The unattended provider answers OkCancel with OK, so a run with nobody to ask returns here
    // instead of ending.
    if (answer == MsgResult::Cancel)
        EndProcessNow();
}

QString DiskFailureText()
{
    // Each paragraph is followed by two line breaks, including the last one.
    return QCoreApplication::translate("Errors", "An internal disk or drive failure prevents reading from or writing to the disk.")
        + CrLf + CrLf + QCoreApplication::translate("Errors", "Possible causes: ") + CrLf + CrLf
        + QCoreApplication::translate("Errors", "You tried to use a network drive, and the network is temporarily busy, or you "
                                                "are no longer connected to the network.")
        + CrLf + CrLf + QCoreApplication::translate("Errors", "The disk or drive has failed.") + CrLf + CrLf;
}

void DiskFailureMessage()
{
    ShowMessage(DiskFailureText());
}

void SelfReportError(const QString& functionName, int32_t number, const QString& description)
{
    // The message has no icon and the function's name as its title. For example, number 53 with
    // "File not found" shows "Error: 53. File not found".
    ShowMessage(QCoreApplication::translate("Errors", "Error: %1. %2").arg(number).arg(description), MsgIcon::None,
                MsgButtons::Ok, functionName);
}

void SetProcessEnder(std::function<void()> ender)
{
    processEnder() = std::move(ender);
}

void EndProcessNow()
{
    // An empty ender is skipped. A test ender throws, so the exit below is never reached.
    if (processEnder())
        processEnder()();
    // _Exit runs no destructors or atexit handlers and does not flush stdio buffers, so the flush
    // here is what saves pending C output. The exit status is 0.
    std::fflush(nullptr);
    std::_Exit(0);
}
