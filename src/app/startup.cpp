/*
 * Runs the program's start: it checks for a display, creates the application, installs
 * translations, the dialog provider and the settings flusher, then runs Main's guarded steps. The
 * first steps look for a running instance and either hand it the command line and end, or become
 * the first instance and listen. The later steps show the splash for at least MinimumSplashMs,
 * then build and show the main window. After that, HandOffQueue passes it any paths that arrived
 * in the meantime. Running keeps the listener, queue and windows alive in RunTallymoor's frame for
 * the whole event loop.
 */
#include "app/startup.h"

#include "app/mainwindow.h"
#include "app/singleinstance.h"
#include "app/splashwindow.h"
#include "app/tipswindow.h"
#include "diagnostics/dialogs.h"
#include "diagnostics/guardedsteps.h"
#include "diagnostics/help.h"
#include "diagnostics/trace.h"
#include "diagnostics/ui/widgetdialogs.h"
#include "settings/globals.h"
#include "settings/registrysettings.h"
#include "settings/store.h"
#include "app/worksheetregistry.h"
#include "common/memoryreuse.h"
#include "common/translations.h"

#include <QCoreApplication>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QElapsedTimer>
#include <QIcon>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <optional>
#include <utility>

namespace {

// Minimum time the splash stays up, in milliseconds; Main waits only for the part not already
// spent building it.
constexpr int MinimumSplashMs = 2000;

// Paths handed over by later starts. They are held until the main window
// is ready, then each goes to it in the order received, as an event of its
// own so that a dialog shown for one path does not hold back the next.
class HandOffQueue : public QObject {
public:
    void add(const QString& path)
    {
        // Once the window is known, a path goes straight onto the event queue; before that it
        // waits in m_held.
        if (m_window)
            deliverLater(path);
        else
            m_held.append(path);
    }

    void windowReady(MainWindow* window)
    {
        m_window = window;
        qCDebug(lcHandOff, "main window ready");
        // std::exchange leaves m_held empty, so each held path is queued once, in arrival order,
        // and later adds bypass the list because m_window is now set.
        for (const QString& path : std::exchange(m_held, {}))
            deliverLater(path);
    }

private:
    void deliverLater(const QString& path)
    {
        // The queued call runs from the event loop after the current event; path is captured by
        // value so it stays valid until then.
        QMetaObject::invokeMethod(this, [this, path] {
            // QPointer becomes null if the main window is destroyed before the queued call runs,
            // and the path is then dropped.
            if (!m_window)
                return;
            qCDebug(lcHandOff, "main window opens %s", qUtf8Printable(path));
            m_window->receiveHandOff(path);
        }, Qt::QueuedConnection);
    }

    QPointer<MainWindow> m_window;
    QStringList m_held;
};

// The settings gathered while a window or a dialog was open are written
// when it closes, in one go (see FlushStore).
class StoreFlusher : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only hides of top-level windows or MDI subwindows trigger a flush, not hides of ordinary
        // child widgets.
        if (event->type() == QEvent::Hide && watched->isWidgetType()
            && (static_cast<QWidget*>(watched)->isWindow() || qobject_cast<QMdiSubWindow*>(watched)))
            FlushStore();
        // Returning false lets every event continue to its target; the filter only watches.
        return false;
    }
};

// What the start-up leaves running for the life of the process.
struct Running {
    std::unique_ptr<InstanceReceiver> receiver;
    std::unique_ptr<HandOffQueue> handOffs;
    std::unique_ptr<MainWindow> mainWindow;
    std::unique_ptr<SplashWindow> splash;
};

QWidget* dialogParent()
{
    // The active window comes first, then the top-level window named "frmMenu", and otherwise
    // null, which gives a dialog without a parent.
    if (QWidget* active = QApplication::activeWindow())
        return active;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("frmMenu"))
            return window;
    return nullptr;
}

// On the offscreen and minimal platforms nobody would see a message box,
// and nobody could close it.
bool WindowsCanBeSeen()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

// Hands the command line to a running instance. Returns an exit code when
// this process must end, or -1 when it is the first instance (it then
// listens for later starts).
int TriggerTextBoxChangeEvent(const QString& commandLine, Running& running)
{
    // HandOffPath is a shared global: empty when there is no command line, otherwise the unquoted
    // text made absolute against this process's working folder.
    HandOffPath = commandLine.isEmpty() ? QString() : HandOffPathFor(NormaliseCommandLine(commandLine));
    QString error;
    const QString socketPath = SingleInstance::SocketPath(SingleInstance::ServerName(), &error);
    // Without a socket path the process can neither find other instances nor be found by them, so
    // it runs on its own and does not listen.
    if (socketPath.isEmpty()) {
        std::fprintf(stderr, "Tallymoor cannot look for a running instance and starts on its own: %s\n",
                     qPrintable(error));
        return -1;
    }
    HandOffResult result = HandOffToRunningInstance(socketPath, HandOffPath, &error);
    std::optional<InstanceLock> lock;
    // Only when nothing answered does the process take the lock and look once more; that second
    // look decides which of two simultaneous starts listens.
    if (result == HandOffResult::NoInstance || result == HandOffResult::NotOurs) {
        // Two first starts at once: the one that gets the lock listens,
        // the other finds it on looking again.
        lock.emplace(socketPath);
        result = HandOffToRunningInstance(socketPath, HandOffPath, &error);
    }
    // Delivered and NothingToSend end this process with 0 and Failed ends it with 1. NotOurs and
    // NoInstance fall through to listening as the first instance.
    switch (result) {
    case HandOffResult::Delivered:
    case HandOffResult::NothingToSend:
        return 0;
    case HandOffResult::Failed:
        ReportFailedHandOff(HandOffPath, error, WindowsCanBeSeen());
        return 1;
    case HandOffResult::NotOurs:
        std::fprintf(stderr, "Tallymoor found another user's program in its place and starts on its own: %s\n",
                     qPrintable(error));
        break;
    case HandOffResult::NoInstance:
        break;
    }
    running.receiver = std::make_unique<InstanceReceiver>();
    running.handOffs = std::make_unique<HandOffQueue>();
    // Paths from later starts go into the queue, which holds them until the main window exists.
    QObject::connect(running.receiver.get(), &InstanceReceiver::pathReceived, running.handOffs.get(),
                     [queue = running.handOffs.get()](const QString& path) { queue->add(path); });
    // A failed listen is reported but not fatal: the program still runs, and later starts simply
    // cannot reach it.
    if (!running.receiver->listen(socketPath, &error))
        std::fprintf(stderr, "Tallymoor could not listen for later starts: %s\n", qPrintable(error));
    return -1;
}

void WaitWhileProcessingEvents(int milliseconds)
{
    // A zero or negative wait returns at once, as when building the splash already took longer
    // than the minimum.
    if (milliseconds <= 0)
        return;
    // A local event loop keeps painting and socket events flowing during the wait, which a plain
    // sleep would block.
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

int Main(const QString& commandLine, Running& running)
{
    // -1 means keep running; any value of 0 or more is the exit code to end with.
    int endWith = -1;
    const GuardedProcedure main{QStringLiteral("mdlStartup"), QStringLiteral("Main"), {}};
    RunGuardedSteps(main, {
        Always([] { GetFolders(); }),
        Always([] { DeleteLogFiles(); }),
        Always([] { Trace(QStringLiteral("Sub Main")); }),
        Always([&] { endWith = TriggerTextBoxChangeEvent(commandLine, running); }),
    });
    // A later instance ends here, before any window is created.
    if (endWith >= 0)
        return endWith;

    QElapsedTimer splashShown;
    RunGuardedSteps(main, {
        // Beside the program in the build folder, under share/ once installed.
        Always([] { SetHelpFile(ProgramHelpFile()); }),
        Always([] { RegistryRoot = QString::fromLatin1(DefaultRegistryRoot); }),
        Always([&] {
            running.splash = std::make_unique<SplashWindow>();
            running.splash->show();
            // The timer starts after show, so the wait below counts from when the splash appeared.
            splashShown.start();
        }),
        Always([&] { WaitWhileProcessingEvents(MinimumSplashMs - int(splashShown.elapsed())); }),
        Always([&] {
            running.mainWindow = std::make_unique<MainWindow>(commandLine);
            running.mainWindow->LoadRoutines();
            // Without a window manager "maximised" means nothing; fill the screen anyway.
            if (const QScreen* screen = QGuiApplication::primaryScreen())
                running.mainWindow->setGeometry(screen->availableGeometry());
            running.mainWindow->showMaximized();
            // handOffs is null when no listener was set up because there was no socket path, so
            // there is nothing to release.
            if (running.handOffs)
                running.handOffs->windowReady(running.mainWindow.get());
        }),
        Always([&] {
            if (AppSettings.Options.ShowTips)
                TipsWindow::showTips(running.mainWindow.get());
        }),
        Always([&] { running.splash->close(); }),
    });
    // -1 sends the caller into the event loop; the closed splash stays owned by running.
    return -1;
}

}  // namespace

QString NormaliseCommandLine(const QString& commandLine)
{
    // Text without a leading quotation mark comes back unchanged; "\"C:/My Sheets/a.ws\"" becomes
    // C:/My Sheets/a.ws.
    if (!commandLine.startsWith(QLatin1Char('"')))
        return commandLine;
    QString path = commandLine;
    path.chop(1);
    path.remove(0, 1);
    return path;
}

QString HandOffPathFor(const QString& path, const QString& workingFolder)
{
    // An empty path stays empty instead of turning into the working folder itself.
    if (path.isEmpty())
        return path;
    const QDir folder(workingFolder.isEmpty() ? QDir::currentPath() : workingFolder);
    // From working folder /home/t, "sheets/../a.txt" gives /home/t/a.txt; an absolute path ignores
    // the folder and is only cleaned.
    return QDir::cleanPath(folder.absoluteFilePath(path));
}

void ReportFailedHandOff(const QString& path, const QString& error, bool showMessageBox)
{
    std::fprintf(stderr, "Tallymoor is already running, but the worksheet could not be handed to it: %s\n",
                 qPrintable(error));
    if (!showMessageBox || path.isEmpty())
        return;
    ShowMessage(QCoreApplication::translate("Startup", "The worksheet \"%1\" could not be handed to the running Tallymoor and was "
                               "not opened.\n\n%2\n\nPlease try again in a moment.")
                    .arg(path, error),
                MsgIcon::Warning);
}

QString CommandLineText(const QStringList& arguments)
{
    // mid(1) drops the program name: ["app", "my", "file"] gives "my file", and a lone program
    // name gives empty text, which means no hand-off path.
    return arguments.mid(1).join(QLatin1Char(' '));
}

bool DisplayAvailable(QString* reason)
{
    // Any one of the three variables being set counts as a display; an explicit QT_QPA_PLATFORM,
    // such as offscreen, needs neither DISPLAY nor WAYLAND_DISPLAY.
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return true;
    if (reason)
        *reason = QStringLiteral("Tallymoor needs a graphical desktop to run, and no display was found "
                                 "(neither DISPLAY nor WAYLAND_DISPLAY is set).");
    return false;
}

int RunTallymoor(int argc, char* argv[])
{
    QString reason;
    // Checked before QApplication exists, so a missing display ends the process with code 2 and a
    // readable reason on standard error.
    if (!DisplayAvailable(&reason)) {
        std::fprintf(stderr, "%s\n", qPrintable(reason));
        return 2;
    }
    KeepFreedMemoryForReuse();
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Pemberlane"));
    QApplication::setApplicationName(QStringLiteral("Tallymoor"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/tallymoor.svg")));
    // Before the first window: the teacher's language, or the desktop's.
    InstallTranslations(QueryValue(QString::fromLatin1(LanguageStorePath), QString::fromLatin1(LanguageStoreName)).text);

    RegisterWorksheetWindows();
    StoreFlusher flusher;
    // Installed on the application, the filter sees Hide events for every object, so each closed
    // window or subwindow flushes the store.
    app.installEventFilter(&flusher);
    // dialogParent is passed as a function, so the parent is looked up again each time a dialog is
    // shown.
    WidgetDialogs dialogs(&dialogParent);
    SetDialogProvider(&dialogs);

    Running running;
    // running lives in this frame until exec returns, so the receiver, queue and windows outlive
    // the event loop.
    const int endWith = Main(CommandLineText(QApplication::arguments()), running);
    if (endWith >= 0)
        return endWith;
    const int code = QApplication::exec();
    // The provider is cleared before dialogs is destroyed at the end of this frame.
    SetDialogProvider(nullptr);
    return code;
}
