// tallymoor-cli: worksheets made from a command line, with no window and no
// display. See CliUsage() for what it does.

#include "cli/clirunner.h"
#include "common/memoryreuse.h"
#include "common/stagedfile.h"
#include "common/translations.h"

#include <QGuiApplication>
#include <QStringList>

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t stopRequested = 0;
volatile std::sig_atomic_t stopSignal = 0;
volatile std::sig_atomic_t stopsBetweenSteps = 0;

// Only async-signal-safe calls from here on: the files being written go,
// and the signal ends the program as if it had no handler.
void endNow(int signal)
{
    RemoveStagedFilesNow();
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    ::sigaction(signal, &fallback, nullptr);
    sigset_t unblocked;
    sigemptyset(&unblocked);
    sigaddset(&unblocked, signal);
    ::sigprocmask(SIG_UNBLOCK, &unblocked, nullptr);
    ::raise(signal);
    ::_exit(128 + signal);
}

void requestStop(int signal)
{
    // A class set stops between two versions and says so; everything else,
    // a second stop, or a set that does not reach its next version within
    // two seconds, ends at once.
    if (!stopsBetweenSteps || stopRequested)
        endNow(signal);
    stopRequested = 1;
    stopSignal = signal;
    ::alarm(2);
}

void stopOverdue(int) { endNow(stopSignal ? int(stopSignal) : SIGTERM); }

void handle(int signal, void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no restart: a blocked call returns
    ::sigaction(signal, &action, nullptr);
}

void writeLine(std::FILE* stream, const QString& line)
{
    const QByteArray bytes = (line + QLatin1Char('\n')).toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

// Qt's own notes (a missing runtime folder, font fallbacks) mean nothing to
// a script; what the program has to say goes through the console.
void quietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        writeLine(stderr, QStringLiteral("tallymoor-cli: ") + message);
}

}  // namespace

int main(int argc, char* argv[])
{
    KeepFreedMemoryForReuse();
    // The pages are drawn off screen: no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietQtMessages);
    QGuiApplication app(argc, argv);
    // The settings store of the window program.
    QGuiApplication::setOrganizationName(QStringLiteral("Pemberlane"));
    QGuiApplication::setApplicationName(QStringLiteral("Tallymoor"));
    // Messages and help in the language of LANGUAGE/LANG; option names and
    // type keys stay English so that scripts work everywhere.
    InstallTranslations();

    // Ctrl+C stops a set between two versions and anything else at once;
    // nothing half-written stays either way.
    for (int signal : {SIGINT, SIGTERM, SIGHUP})
        handle(signal, requestStop);
    handle(SIGALRM, stopOverdue);

    CliConsole console;
    console.out = [](const QString& line) { writeLine(stdout, line); };
    console.err = [](const QString& line) { writeLine(stderr, line); };
    console.data = [](const QByteArray& bytes) {
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
        std::fflush(stdout);
    };
    console.interrupted = [] { return stopRequested != 0; };
    console.stopsBetweenSteps = [](bool polled) {
        stopsBetweenSteps = polled ? 1 : 0;
        if (!polled)
            ::alarm(0);  // the set has stopped, or was done
    };
    ConsoleDialogs dialogs(console.err);
    SetDialogProvider(&dialogs);
    const int status = RunCommandLine(QCoreApplication::arguments().mid(1), console);
    SetDialogProvider(nullptr);
    return status;
}
