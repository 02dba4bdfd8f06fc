/*
 * Tests the application's start-up: command-line path normalisation, the splash version label,
 * recent-file pruning, the single-instance hand-off and its runtime folder, and what closing or
 * exiting writes to the settings store. Hand-off tests either run an InstanceReceiver in this
 * process and start the program binary as the later start, or start the binary as a FirstInstance
 * and read back its hand-off log lines. As driven here, a sender writes a 4-byte big-endian length
 * and the UTF-8 path. The receiver answers one acknowledgement byte, the sender replies one
 * confirmation byte, and only a confirmed path is emitted through pathReceived. initTestCase
 * points XDG_RUNTIME_DIR at a private temporary folder, so every socket made from newServerName
 * lands there, and init/cleanup give each test function a fresh TempStore.
 */
#include "app/mainwindow.h"
#include "app/runtimefolder.h"
#include "app/singleinstance.h"
#include "app/splashwindow.h"
#include "app/startup.h"
#include "app/worksheetexplorer.h"
#include "diagnostics/errorreport.h"
#include "files/recentfiles.h"
#include "settings/globals.h"
#include "settings/store.h"
#include "support/scripteddialogs.h"
#include "support/tempstore.h"

#include <QAction>
#include <QTreeWidgetItem>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMenu>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// Qt Test suite; private slots run in declaration order, each data-driven test once per row of its
// _data function.
class TestStartup : public QObject {
    Q_OBJECT

private slots:
    // Runs once before every test and sets the runtime folder that all socket paths and started
    // programs depend on.
    void initTestCase();
    // init runs before each test function and each data row, so no test sees settings written by
    // another; cleanup destroys the store after it.
    void init() { m_store = std::make_unique<TempStore>(); }
    void cleanup() { m_store.reset(); }

    void normalisation_data();
    void normalisation();
    void splashVersionLabel();

    void recentFilesArePrunedAndShown();

    void handOffReachesTheRunningInstance_data();
    void handOffReachesTheRunningInstance();
    void relativePathIsMadeAbsoluteByTheSender_data();
    void relativePathIsMadeAbsoluteByTheSender();
    void everyLaterStartIsDelivered();
    void simultaneousStartsAreAllDelivered();
    void startWithoutArgumentsChangesNothing();
    void handOffDuringTheSplashIsOpenedInOrder();
    void firstInstanceOutlivesAFloodOfConnections();
    void squattedSocketPathIsTakenOver_data();
    void squattedSocketPathIsTakenOver();
    void badSendersAreDropped_data();
    void badSendersAreDropped();
    void onlyAConfirmedPathIsOpened_data();
    void onlyAConfirmedPathIsOpened();
    void failedHandOffIsShownToTheUser_data();
    void failedHandOffIsShownToTheUser();
    void listenerServesABurstBeyondItsCap();
    void listenerSurvivesRunningOutOfDescriptors();

    void privateFolder_data();
    void privateFolder();
    void runtimeFolderChoice_data();
    void runtimeFolderChoice();
    void peerCredentialsAreOurs();
    void foreignListenerIsNeverSentAPath();
    void startOfAnotherUserIsNotServed();

    void closeWritesOptionsInStoreFormats();
    void exitProgramWritesNothing();

private:
    // Pid plus a per-suite counter keeps names unique both within one run and across suites
    // running at once; for pid 4321 the third call ends in "-4321-3".
    QString newServerName() const
    {
        return QStringLiteral("tallymoor-test-%1-%2").arg(QCoreApplication::applicationPid()).arg(++m_serverCount);
    }
    // Builds the environment for a started copy of the program, which decides which socket it
    // talks to.
    QProcessEnvironment secondStartEnvironment(const QString& serverName) const;
    // Returns the program's exit code, or -100 if it did not start, -101 if it ran past 20 s and
    // was killed, -102 if it crashed; output receives its standard error.
    int runSecondStart(const QString& serverName, const QStringList& arguments, QString* output = nullptr,
                       const QString& workingFolder = QString()) const;

    // Computes the path exactly as SingleInstance does, so tests can create, inspect or connect to
    // the socket file directly.
    QString socketPathOf(const QString& name) const
    {
        return SingleInstance::SocketPath(name, nullptr);
    }

    std::unique_ptr<TempStore> m_store;
    QTemporaryDir m_runtime;  // this suite's XDG_RUNTIME_DIR, inherited by the started programs
    // Mutable because the const newServerName advances it.
    mutable int m_serverCount = 0;
};

namespace {

// Sets an environment variable for the life of the object.
class ScopedEnvironment {
public:
    // A null value unsets the variable, while an empty but non-null one sets it to empty; the old
    // value is remembered only when the variable was set, so the destructor can tell restoring
    // from unsetting.
    ScopedEnvironment(const char* name, const QByteArray& value)
        : m_name(name)
    {
        if (qEnvironmentVariableIsSet(name))
            m_old = qgetenv(name);
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedEnvironment()
    {
        if (m_old)
            qputenv(m_name, *m_old);
        else
            qunsetenv(m_name);
    }

private:
    // Kept as a bare pointer, so the name must outlive the object; the callers pass string
    // literals.
    const char* m_name;
    // Empty when the variable was unset before construction.
    std::optional<QByteArray> m_old;
};

// A receiver emits each path from its event loop once the sender's
// connection has ended; this delivers what ended connections have queued,
// so that a count taken after it is final.
void deliverQueuedPaths(InstanceReceiver& receiver)
{
    // A connection still open may yet queue a path, so wait up to 5 s for the receiver to have
    // none.
    QTRY_COMPARE_WITH_TIMEOUT(receiver.connectionCount(), 0, 5000);
    // Queued signal emissions arrive as MetaCall events; delivering them now means no path is
    // still in flight when the caller counts.
    QCoreApplication::sendPostedEvents(&receiver, QEvent::MetaCall);
}

// Frames path as the receiver expects: for "/tmp/x" (6 bytes) the header is 00 00 00 06, followed
// by the six bytes.
QByteArray message(const QByteArray& path)
{
    char header[4];
    qToBigEndian<quint32>(quint32(path.size()), header);
    return QByteArray(header, 4) + path;
}

// A sender driven by hand, one protocol step at a time.
bool connectAndSend(QLocalSocket& socket, const QString& name, const QByteArray& bytes)
{
    // Connects by socket path rather than by name, bypassing any lookup in the program's own
    // hand-off code.
    socket.connectToServer(SingleInstance::SocketPath(name, nullptr));
    if (!socket.waitForConnected(2000))
        return false;
    socket.write(bytes);
    // Writing nothing leaves nothing to flush, so waitForBytesWritten returns false; an empty
    // message still counts as sent.
    return socket.waitForBytesWritten(2000) || bytes.isEmpty();
}

// Waits, turning the event loop, for the receiver's acknowledgement.
bool awaitAcknowledgement(QLocalSocket& socket)
{
    QElapsedTimer timer;
    timer.start();
    // qWait keeps this thread's event loop turning, which the in-process receiver needs to accept
    // and answer; gives up after 5 s.
    while (socket.bytesAvailable() == 0 && timer.elapsed() < 5000)
        QTest::qWait(10);
    char answer = 0;
    // False on timeout, on a closed socket or on any byte other than the acknowledgement.
    return socket.read(&answer, 1) == 1 && answer == SingleInstance::Acknowledgement;
}

ssize_t sendConfirmation(int fd)
{
    // A raw send puts the byte on the wire at once, bypassing QLocalSocket's buffer; MSG_NOSIGNAL
    // makes a send to a departed peer fail with EPIPE instead of raising SIGPIPE.
    return ::send(fd, &SingleInstance::Confirmation, 1, MSG_NOSIGNAL);
}

ssize_t sendConfirmation(QLocalSocket& socket)
{
    // Sends through the descriptor of a socket still open in Qt.
    return sendConfirmation(int(socket.socketDescriptor()));
}

// Binds a socket at path and closes it, leaving the file with nobody listening.
bool leaveStaleSocket(const QString& path)
{
    // Binding creates the socket file; closing without unlinking leaves it on disk with no
    // listener behind it.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // The address was zeroed first, so the copied path stays terminated when it is shorter than
    // sun_path.
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

// lstat reports a symbolic link itself rather than its target; if the call fails, the zeroed
// struct yields mode 0.
mode_t modeOf(const QString& path)
{
    struct stat info = {};
    ::lstat(QFile::encodeName(path).constData(), &info);
    return info.st_mode;
}

}  // namespace

// A real first instance, with its hand-off log lines read back. The Tips
// window is kept shut so that nothing but the hand-off shows up.
class FirstInstance {
public:
    // Writes ShowTips off to the program's settings before it starts, silences every Qt logging
    // category but the hand-off debug one, and merges stderr into stdout so those debug lines can
    // be read with readLine.
    explicit FirstInstance(QProcessEnvironment env, rlim_t descriptorLimit = 0)
    {
        QSettings settings(QStringLiteral("Pemberlane"), QStringLiteral("Tallymoor"));
        settings.setValue(QStringLiteral("Options/ShowTips"), QStringLiteral("0"));
        settings.sync();
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.*=false;tallymoor.handoff.debug=true"));
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::MergedChannels);
        // The modifier runs in the child after fork and before exec, so the descriptor limit binds
        // the program and not this suite.
        if (descriptorLimit > 0) {
            process.setChildProcessModifier([descriptorLimit] {
                const rlimit limit{descriptorLimit, descriptorLimit};
                ::setrlimit(RLIMIT_NOFILE, &limit);
            });
        }
        // TALLYMOOR_BINARY is supplied at build time as the path of the program under test.
        process.start(QStringLiteral(TALLYMOOR_BINARY), QStringList());
    }
    ~FirstInstance()
    {
        // Killing without waiting could leave the process running into the next test, still
        // holding its socket.
        process.kill();
        process.waitForFinished(5000);
    }

    // Collects the lines up to and including line, for at most 20 seconds.
    bool waitForLine(const QString& line)
    {
        QElapsedTimer timer;
        timer.start();
        // Polls in 100 ms slices until the line is seen or 20 s pass; lines accumulate across
        // calls, so a later call still sees earlier ones.
        while (!lines.contains(line) && timer.elapsed() < 20000) {
            process.waitForReadyRead(100);
            while (process.canReadLine()) {
                const QString text = QString::fromUtf8(process.readLine()).trimmed();
                // Only lines of the hand-off category are kept, with its 19-character prefix
                // stripped.
                if (text.startsWith(QLatin1String("tallymoor.handoff: ")))
                    lines << text.mid(19);
            }
        }
        return lines.contains(line);
    }

    QProcess process;
    QStringList lines;
};

void TestStartup::initTestCase()
{
    // Every later socket path depends on this folder, so nothing can run without it.
    QVERIFY(m_runtime.isValid());
    // Set in the process environment, so secondStartEnvironment's copy of systemEnvironment passes
    // it to each started program.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
}

// Surrounding quotes are stripped; a lone opening quote drops both the first and the last
// character, so ".../Sums.tmy preceded by a quote becomes .../Sums.tm"; inner quotes and empty
// input pass through.
void TestStartup::normalisation_data()
{
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QString>("path");
    QTest::newRow("plain") << "/home/ann/Sums.tmy" << "/home/ann/Sums.tmy";
    QTest::newRow("quoted") << "\"/home/ann/My Sums.tmy\"" << "/home/ann/My Sums.tmy";
    QTest::newRow("opening quote only loses its last character")
        << "\"/home/ann/Sums.tmy" << "/home/ann/Sums.tm";
    QTest::newRow("quote inside is kept") << "/home/ann/\"x\".tmy" << "/home/ann/\"x\".tmy";
    QTest::newRow("empty") << "" << "";
}

void TestStartup::normalisation()
{
    QFETCH(QString, commandLine);
    QTEST(NormaliseCommandLine(commandLine), "path");
}

void TestStartup::splashVersionLabel()
{
    // The build number is padded to four digits (55 to 0055), with two spaces after the word.
    QCOMPARE(SplashWindow::versionLabelText(3, 0, 55), QStringLiteral("Version  3.0.0055"));
    // VersionText has exactly three dot-separated parts.
    QCOMPARE(VersionText().count(QLatin1Char('.')), 2);
}

void TestStartup::recentFilesArePrunedAndShown()
{
    // A.tmy is never created, so it is the only missing entry among the three.
    const QString b = m_store->path() + QStringLiteral("/B.tmy");
    const QString c = m_store->path() + QStringLiteral("/C.tmy");
    for (const QString& path : {b, c}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    m_store->store(QStringLiteral("MRU"), QStringLiteral("FileName0"), m_store->path() + QStringLiteral("/A.tmy"));
    m_store->store(QStringLiteral("MRU"), QStringLiteral("FileName1"), b);
    m_store->store(QStringLiteral("MRU"), QStringLiteral("FileName2"), c);

    MainWindow window;
    // Loading drops A and moves B and C up, as the next checks show.
    window.LoadRoutines();
    QCOMPARE(m_store->storedText(QStringLiteral("MRU"), QStringLiteral("FileName0")), b);
    QCOMPARE(m_store->storedText(QStringLiteral("MRU"), QStringLiteral("FileName1")), c);
    // Every slot past the two kept files must be empty, read back through the registry-style key
    // path.
    for (int i = 2; i < RecentFileCount; ++i) {
        QVERIFY(QueryValue(RegistryRoot + QStringLiteral("\\MRU"), QStringLiteral("FileName%1").arg(i)).text.isEmpty());
    }
    // The recent-files menu shows the full paths in stored order.
    QCOMPARE(window.recentMenuCaptions(), (QStringList{b, c}));

    // Empty entries between files stay where they are.
    RecentFileList list;
    list[0] = b;
    list[2] = m_store->path() + QStringLiteral("/gone.tmy");
    list[3] = c;
    // The missing entry at 2 is removed and C moves up from 3 to 2, while the empty slot 1 is not
    // filled: b, "", gone, c becomes b, "", c, "".
    RemoveMissingRecentFiles(list);
    QCOMPARE(list[0], b);
    QCOMPARE(list[1], QString());
    QCOMPARE(list[2], c);
    QCOMPARE(list[3], QString());
}

QProcessEnvironment TestStartup::secondStartEnvironment(const QString& serverName) const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The instance-name variable picks the socket; the offscreen platform lets the program run
    // without a display.
    env.insert(QStringLiteral("TALLYMOOR_INSTANCE_NAME"), serverName);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

int TestStartup::runSecondStart(const QString& serverName, const QStringList& arguments, QString* output,
                                const QString& workingFolder) const
{
    QProcess second;
    second.setProcessEnvironment(secondStartEnvironment(serverName));
    if (!workingFolder.isEmpty())
        second.setWorkingDirectory(workingFolder);
    second.start(QStringLiteral(TALLYMOOR_BINARY), arguments);
    if (!second.waitForStarted(5000))
        return -100;
    // The receiver answers from this process's event loop, so keep it turning.
    QElapsedTimer timer;
    timer.start();
    // Waiting with waitForFinished alone would block this thread, and an in-process receiver could
    // then never acknowledge, so events are processed between 20 ms waits.
    while (second.state() != QProcess::NotRunning && timer.elapsed() < 20000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        second.waitForFinished(20);
    }
    if (second.state() != QProcess::NotRunning) {
        second.kill();
        second.waitForFinished();
        return -101;
    }
    // Only standard error is captured; standard output is discarded.
    if (output)
        *output = QString::fromLocal8Bit(second.readAllStandardError());
    return second.exitStatus() == QProcess::NormalExit ? second.exitCode() : -102;
}

void TestStartup::handOffReachesTheRunningInstance_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("received");
    // Rows cover UTF-8 beyond ASCII, several arguments joined by single spaces into one path, and
    // surrounding quotes stripped.
    QTest::newRow("plain path") << QStringList{QStringLiteral("/tmp/Sums.tmy")} << "/tmp/Sums.tmy";
    QTest::newRow("blanks and letters beyond ASCII")
        << QStringList{QStringLiteral("/tmp/Übungen für Zoë/Mal Aufgaben.tmy")}
        << "/tmp/Übungen für Zoë/Mal Aufgaben.tmy";
    QTest::newRow("words joined as one path")
        << QStringList{QStringLiteral("/tmp/My"), QStringLiteral("Sums.tmy")} << "/tmp/My Sums.tmy";
    QTest::newRow("quoted text") << QStringList{QStringLiteral("\"/tmp/a b.tmy\"")} << "/tmp/a b.tmy";
}

void TestStartup::handOffReachesTheRunningInstance()
{
    QFETCH(QStringList, arguments);
    const QString name = newServerName();
    InstanceReceiver receiver;
    QVERIFY(receiver.listen(name));
    QSignalSpy received(&receiver, &InstanceReceiver::pathReceived);

    // Exit code 0 means the later start reported a completed hand-off.
    QCOMPARE(runSecondStart(name, arguments), 0);
    // QTRY_COMPARE turns the event loop until the queued emission arrives, up to its default
    // timeout.
    QTRY_COMPARE(received.count(), 1);
    QTEST(received.at(0).at(0).toString(), "received");
}

void TestStartup::relativePathIsMadeAbsoluteByTheSender_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("inFolder");
    // Each row gives what the path must resolve to inside the sender's folder, with dot and
    // dot-dot collapsed: "./sub/../x-01.tmy" becomes x-01.tmy.
    QTest::newRow("a name") << QStringList{QStringLiteral("x-01.tmy")} << "x-01.tmy";
    QTest::newRow("dot and dot-dot") << QStringList{QStringLiteral("./sub/../x-01.tmy")} << "x-01.tmy";
    QTest::newRow("a subfolder, words joined")
        << QStringList{QStringLiteral("sub/My"), QStringLiteral("Sums.tmy")} << "sub/My Sums.tmy";
    QTest::newRow("quoted") << QStringList{QStringLiteral("\"a b.tmy\"")} << "a b.tmy";
}

void TestStartup::relativePathIsMadeAbsoluteByTheSender()
{
    // The running instance works in another folder than the later start:
    // the name means the file in the later start's folder.
    QFETCH(QStringList, arguments);
    QFETCH(QString, inFolder);
    QTemporaryDir senderFolder;
    QVERIFY(QDir(senderFolder.path()).mkdir(QStringLiteral("sub")));
    // If both folders were the same, resolving against the receiver's folder would pass unnoticed.
    QVERIFY(QDir::currentPath() != senderFolder.path());
    const QString name = newServerName();
    InstanceReceiver receiver;
    QVERIFY(receiver.listen(name));
    QSignalSpy received(&receiver, &InstanceReceiver::pathReceived);

    QCOMPARE(runSecondStart(name, arguments, nullptr, senderFolder.path()), 0);
    QTRY_COMPARE(received.count(), 1);
    // The received path is absolute, built in the later start's working folder.
    QCOMPARE(received.at(0).at(0).toString(), QDir(senderFolder.path()).filePath(inFolder));
}

void TestStartup::everyLaterStartIsDelivered()
{
    const QString name = newServerName();
    InstanceReceiver receiver;
    QVERIFY(receiver.listen(name));
    QSignalSpy received(&receiver, &InstanceReceiver::pathReceived);
    // Three starts one after another, each waited for before the next begins.
    for (int i = 1; i <= 3; ++i)
        QCOMPARE(runSecondStart(name, {QStringLiteral("/tmp/sheet%1.tmy").arg(i)}), 0);
    QTRY_COMPARE(received.count(), 3);
    QCOMPARE(received.at(2).at(0).toString(), QStringLiteral("/tmp/sheet3.tmy"));
}

void TestStartup::startWithoutArgumentsChangesNothing()
{
    const QString name = newServerName();
    InstanceReceiver receiver;
    QVERIFY(receiver.listen(name));
    QSignalSpy received(&receiver, &InstanceReceiver::pathReceived);
    // Exit code 0 even though nothing was sent.
    QCOMPARE(runSecondStart(name, {}), 0);
    // Without this, a path queued but not yet delivered would make the zero count below
    // meaningless.
    deliverQueuedPaths(receiver);
    QCOMPARE(received.count(), 0);
    QVERIFY(receiver.isListening());
}

void TestStartup::simultaneousStartsAreAllDelivered()
{
    // More starts at once than the receiver serves together.
    const QString name = newServerName();
    InstanceReceiver receiver;
    QVERIFY(receiver.listen(name));
    QSignalSpy received(&receiver, &InstanceReceiver::pathReceived);
    // Twenty processes connect at once, more than the receiver serves together, so some must wait
    // their turn.
    constexpr int starts = 20;
    std::vector<std::unique_ptr<QProcess>> seconds;
    QStringList expected;
    for (int i = 0; i < starts; ++i) {
        expected << QStringLiteral("/tmp/together%1.tmy").arg(i);
        seconds.push_back(std::make_unique<QProcess>());
        seconds.back()->setProcessEnvironment(secondStartEnvironment(name));
        seconds.back()->start(QStringLiteral(TALLYMOOR_BINARY), {expected.last()});
    }
    // Connections finish in any order, so only the count is awaited here and the paths are
    // compared sorted.
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), starts, 30000);
    for (auto& second : seconds) {
        // A process may still be exiting after its path arrived; one still running after 5 s fails
        // the test.
        QVERIFY(second->state() == QProcess::NotRunning || second->waitForFinished(5000));
        QCOMPARE(second->exitCode(), 0);
    }
    QStringList paths;
    for (const QList<QVariant>& arguments : received)
        paths << arguments.at(0).toString();
    paths.sort();
    expected.sort();
    QCOMPARE(paths, expected);
}

void TestStartup::handOffDuringTheSplashIsOpenedInOrder()
{
    // Two later starts reach the first instance while its splash is still
    // up, before the main window exists.
    const QString name = newServerName();
    FirstInstance first(secondStartEnvironment(name));
    // The socket file appears only once the first instance listens, so a later start made before
    // that would find no instance.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(socketPathOf(name)), 10000);
    const QString a = QStringLiteral("/tmp/splash A.tmy");
    const QString b = QStringLiteral("/tmp/splash B.tmy");
    QCOMPARE(runSecondStart(name, {a}), 0);
    QCOMPARE(runSecondStart(name, {b}), 0);

    const QString lastLine = QStringLiteral("main window opens ") + b;
    QVERIFY(first.waitForLine(lastLine));
    // Paths arriving during the splash are held and opened in arrival order only after the main
    // window is ready.
    const QStringList expected{QStringLiteral("received ") + a, QStringLiteral("received ") + b,
                               QStringLiteral("main window ready"), QStringLiteral("main window opens ") + a,
                               lastLine};
    QCOMPARE(first.lines, expected);
}

void TestStartup::firstInstanceOutlivesAFloodOfConnections()
{
    // With few descriptors to spare, more connections than it serves at
    // once neither end the instance nor stop it listening.
    const QString name = newServerName();
    // A limit of 48 descriptors leaves the program little room, so the flood presses on its
    // descriptor use.
    FirstInstance first(secondStartEnvironment(name), 48);
    QVERIFY(first.waitForLine(QStringLiteral("main window ready")));
    std::vector<std::unique_ptr<QLocalSocket>> flood;
    // Four times the connections it serves at once, all connected and held, none sending anything.
    for (int i = 0; i < 4 * SingleInstance::MaxConnections; ++i) {
        flood.push_back(std::make_unique<QLocalSocket>());
        flood.back()->connectToServer(socketPathOf(name));
        QVERIFY(flood.back()->waitForConnected(2000));
    }
    // Gives the instance time to accept what it can before every connection is dropped at once.
    QTest::qWait(300);
    flood.clear();

    const QString path = QStringLiteral("/tmp/after the flood.tmy");
    // A real hand-off after the flood must still reach the main window, and the instance must not
    // have exited.
    QCOMPARE(runSecondStart(name, {path}), 0);
    QVERIFY(first.waitForLine(QStringLiteral("main window opens ") + path));
    QCOMPARE(first.process.state(), QProcess::Running);
}

void TestStartup::squattedSocketPathIsTakenOver_data()
{
    QTest::addColumn<bool>("staleSocket");
    QTest::newRow("plain file") << false;
    QTest::newRow("socket nobody listens on") << true;
}

void TestStartup::squattedSocketPathIsTakenOver()
{
    QFETCH(bool, staleSocket);
    const QString name = newServerName();
    const QString socketPath = socketPathOf(name);
    // Confirms socket paths follow XDG_RUNTIME_DIR, so the squatter is made in this suite's
    // folder.
    QVERIFY(socketPath.startsWith(m_runtime.path() + QLatin1Char('/')));
    if (staleSocket) {
        QVERIFY(leaveStaleSocket(socketPath));
    } else {
        QFile squatter(socketPath);
        QVERIFY(squatter.open(QIODevice::WriteOnly));
    }
    QString error;
    // A file or dead socket at the path counts as no running instance, not as a failed hand-off.
    QCOMPARE(HandOffToRunningInstance(name, QStringLiteral("/tmp/x.tmy"), &error), HandOffResult::NoInstance);

    InstanceReceiver receiver;
    QVERIFY2(receiver.listen(name, &error), qPrintable(error));
    // Listening replaces the squatter with a real socket that has no group or other permission
    // bits.
    QVERIFY(S_ISSOCK(modeOf(socketPath)));
    QCOMPARE(modeOf(socketPath) & (S_IRWXG | S_IRWXO), mode_t(0));
    QSignalSpy received(&receiver, &InstanceReceiver::pathReceived);
    QCOMPARE(runSecondStart(name, {QStringLiteral("/tmp/after.tmy")}), 0);
    QTRY_COMPARE(received.count(), 1);

    // A second receiver on a live name refuses instead of stealing it.
    InstanceReceiver intruder;
    // Refused because a receiver is live on the name; the first one must keep listening.
    QVERIFY(!intruder.listen(name, &error));
    QVERIFY(receiver.isListening());
}

void TestStartup::badSendersAreDropped_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Rows cover silence, a partial header, a zero length, a length over the receiver's cap, a
    // huge announced length followed by actual data, and 10 bytes of a 14-byte path so the 4-byte
    // header arrives with only 6 of them.
    QTest::newRow("nothing sent") << QByteArray();
    QTest::newRow("half a header") << QByteArray("\x00\x00", 2);
    QTest::newRow("zero length") << QByteArray(4, '\0');
    QTest::newRow("length beyond the cap") << QByteArray("\x7f\x00\x00\x00", 4);
    QTest::newRow("100 MB announced and coming")
        << message(QByteArray(1, 'x')).replace(0, 4, QByteArray("\x06\x40\x00\x00", 4)) + QByteArray(60000, 'x');
    QTest::newRow("message cut short") << message("/tmp/whole.tmy").left(10);
}

void TestStartup::badSendersAreDropped()
{
    QFETCH(QByteArray, bytes);
    const QString name = newServerName();
    InstanceReceiver receiver;
    // A 300 ms step timeout drops stalled senders quickly, keeping each row short.
    receiver.setStepTimeout(300);
    QVERIFY(receiver.listen(name));
    QSignalSpy received(&receiver, &InstanceReceiver::pathReceived);
    QLocalSocket socket;
    QVERIFY(connectAndSend(socket, name, bytes));
    // The receiver closes the connection from its side.
    QTRY_COMPARE(socket.state(), QLocalSocket::UnconnectedState);
    QTRY_COMPARE(receiver.connectionCount(), 0);
    QCOMPARE(received.count(), 0);
    // Still ready for the next sender.
    QCOMPARE(runSecondStart(name, {QStringLiteral("/tmp/after.tmy")}), 0);
    QTRY_COMPARE(received.count(), 1);
}

void TestStartup::onlyAConfirmedPathIsOpened_data()
{
    QTest::addColumn<QString>("sender");
    QTest::addColumn<bool>("opened");
    QTest::newRow("confirms") << "confirms" << true;
    // Rows vary what the sender does after the acknowledgement; only those whose confirmation
    // arrives before the connection is dropped open the path.
    QTest::newRow("confirms while the receiver is busy until its time is up") << "confirms while busy" << true;
    QTest::newRow("gave up while the receiver was busy") << "gives up while busy" << false;
    QTest::newRow("leaves after the acknowledgement") << "leaves" << false;
    QTest::newRow("confirms after the receiver gave up") << "confirms too late" << false;
}

void TestStartup::onlyAConfirmedPathIsOpened()
{
    QFETCH(QString, sender);
    QFETCH(bool, opened);
    const QString name = newServerName();
    const QString path = QStringLiteral("/tmp/late.tmy");
    InstanceReceiver receiver;
    receiver.setStepTimeout(300);
    QVERIFY(receiver.listen(name));
    QSignalSpy received(&receiver, &InstanceReceiver::pathReceived);

    if (sender == QLatin1String("gives up while busy")) {
        // The receiver runs on this thread, so it cannot answer while the
        // sender waits: exactly a first instance that is busy.
        QString error;
        // Waiting 200 ms on this thread keeps the in-process receiver from answering, so the
        // hand-off fails with a message about time.
        QCOMPARE(HandOffToRunningInstance(name, path, &error, 200), HandOffResult::Failed);
        QVERIFY2(error.contains(QLatin1String("in time")), qPrintable(error));
    } else {
        QLocalSocket socket;
        QVERIFY(connectAndSend(socket, name, message(path.toUtf8())));
        // Our own descriptor: the socket closes its one once the receiver leaves.
        const int fd = ::dup(int(socket.socketDescriptor()));
        const auto closeFd = qScopeGuard([fd] { ::close(fd); });
        QVERIFY(awaitAcknowledgement(socket));
        if (sender == QLatin1String("confirms")) {
            // The confirmation arrives in time, so the path is emitted.
            QCOMPARE(sendConfirmation(fd), ssize_t(1));
        } else if (sender == QLatin1String("confirms while busy")) {
            QCOMPARE(sendConfirmation(fd), ssize_t(1));
            // The byte is already buffered when the 300 ms step runs out, and the path is still
            // opened.
            QThread::msleep(400);  // the receiver's time runs out before it reads
        } else if (sender == QLatin1String("confirms too late")) {
            // Waits until the receiver has dropped the connection for lack of a confirmation.
            QTRY_COMPARE(receiver.connectionCount(), 0);
            // The peer is gone, so the send fails with EPIPE instead of delivering; the path stays
            // unopened.
            QCOMPARE(sendConfirmation(fd), ssize_t(-1));
            QCOMPARE(errno, EPIPE);
        }
        // Ends the connection from this side; the "leaves" row does nothing else, so it never
        // confirms.
        socket.abort();
    }
    // Lets every queued path arrive before counting.
    deliverQueuedPaths(receiver);
    QCOMPARE(received.count(), opened ? 1 : 0);
    if (opened)
        QCOMPARE(received.at(0).at(0).toString(), path);
}

void TestStartup::failedHandOffIsShownToTheUser_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("windowsCanBeSeen");
    QTest::addColumn<bool>("messageShown");
    // A warning is shown only when there is a path and windows can be seen.
    QTest::newRow("on a desktop") << "/tmp/Sums.tmy" << true << true;
    QTest::newRow("without a visible desktop") << "/tmp/Sums.tmy" << false << false;
    QTest::newRow("nothing was to be opened") << "" << true << false;
}

void TestStartup::failedHandOffIsShownToTheUser()
{
    QFETCH(QString, path);
    QFETCH(bool, windowsCanBeSeen);
    QFETCH(bool, messageShown);
    // Captures message boxes instead of showing them, so nothing waits for a click.
    ScriptedDialogs dialogs;
    ReportFailedHandOff(path, QStringLiteral("The running Tallymoor did not answer in time."), windowsCanBeSeen);
    QCOMPARE(dialogs.messages.size(), messageShown ? 1 : 0);
    if (messageShown) {
        // The text quotes the path and includes the given reason.
        QVERIFY(dialogs.lastText().contains(QLatin1Char('"') + path + QLatin1Char('"')));
        QVERIFY(dialogs.lastText().contains(QLatin1String("did not answer in time")));
        QCOMPARE(dialogs.messages.last().icon, MsgIcon::Warning);
    }
}

void TestStartup::listenerServesABurstBeyondItsCap()
{
    const QString name = newServerName();
    InstanceReceiver receiver;
    QVERIFY(receiver.listen(name));
    QSignalSpy received(&receiver, &InstanceReceiver::pathReceived);
    // Three times the cap, every message written before any is answered.
    constexpr int senders = 3 * SingleInstance::MaxConnections;
    std::vector<std::unique_ptr<QLocalSocket>> sockets;
    for (int i = 0; i < senders; ++i) {
        sockets.push_back(std::make_unique<QLocalSocket>());
        QVERIFY(connectAndSend(*sockets.back(), name, message(QByteArray("/tmp/burst") + QByteArray::number(i))));
    }
    int confirmed = 0;
    int mostAtOnce = 0;
    QElapsedTimer timer;
    timer.start();
    // Each sender is answered as its acknowledgement arrives, then confirms and leaves, freeing a
    // slot for a waiting one.
    while (confirmed < senders && timer.elapsed() < 20000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // The largest number of connections open at once, checked against the cap once all are
        // served.
        mostAtOnce = std::max(mostAtOnce, receiver.connectionCount());
        for (auto& socket : sockets) {
            if (socket->state() == QLocalSocket::ConnectedState
                && (socket->bytesAvailable() > 0 || socket->waitForReadyRead(0))) {
                char answer = 0;
                QVERIFY(socket->read(&answer, 1) == 1 && answer == SingleInstance::Acknowledgement);
                QCOMPARE(sendConfirmation(*socket), ssize_t(1));
                socket->abort();
                ++confirmed;
            }
        }
    }
    QCOMPARE(confirmed, senders);
    QTRY_COMPARE(received.count(), senders);
    // All senders were served although no more than the cap were ever open together.
    QVERIFY(mostAtOnce <= SingleInstance::MaxConnections);
}

void TestStartup::listenerSurvivesRunningOutOfDescriptors()
{
    const QString name = newServerName();
    InstanceReceiver receiver;
    QVERIFY(receiver.listen(name));
    QSignalSpy received(&receiver, &InstanceReceiver::pathReceived);
    QLocalSocket socket;
    // Connects and sends before descriptors run out; the receiver will fail to accept it at first.
    QVERIFY(connectAndSend(socket, name, message("/tmp/patient.tmy")));

    // Use up every descriptor this process may open, then let the receiver
    // try to accept.
    rlimit original = {};
    QVERIFY(::getrlimit(RLIMIT_NOFILE, &original) == 0);
    int highest = 0;
    // The highest descriptor now open; a soft limit one above it leaves no room for new ones
    // beyond the gaps the fillers take.
    for (const QString& entry : QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System))
        highest = std::max(highest, entry.toInt());
    rlimit lowered = original;
    lowered.rlim_cur = rlim_t(highest) + 1;
    QVERIFY(::setrlimit(RLIMIT_NOFILE, &lowered) == 0);
    QVector<int> fillers;
    // Opens until the call fails, so no descriptor is left for the receiver's accept.
    for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
        fillers << fd;
    const int openError = errno;
    // The receiver logs a warning on each failed accept; the expected message keeps it from
    // failing the test.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("accepting a later start failed")));
    // Three retry periods, giving the receiver several failed tries while descriptors are
    // exhausted.
    QTest::qWait(3 * SingleInstance::AcceptRetryMs);
    // Descriptors and the limit are restored before any check, since a failed check returns at
    // once and would leave the process without descriptors.
    for (int fd : fillers)
        ::close(fd);
    QVERIFY(::setrlimit(RLIMIT_NOFILE, &original) == 0);
    QCOMPARE(openError, EMFILE);
    QVERIFY(receiver.isListening());
    QCOMPARE(received.count(), 0);

    // Served as soon as descriptors are free again, and so is a new start.
    QVERIFY(awaitAcknowledgement(socket));
    QCOMPARE(sendConfirmation(socket), ssize_t(1));
    QTRY_COMPARE(received.count(), 1);
    QCOMPARE(runSecondStart(name, {QStringLiteral("/tmp/next.tmy")}), 0);
    QTRY_COMPARE(received.count(), 2);
}

void TestStartup::privateFolder_data()
{
    QTest::addColumn<QString>("existing");
    QTest::addColumn<bool>("otherUser");
    QTest::addColumn<bool>("accepted");
    // A folder named after the uid inside base is accepted only when missing (created 0700),
    // already ours with mode 0700, or a leftover socket; anything open to others, a symbolic link,
    // a plain file or another uid's name is refused.
    QTest::newRow("missing: created") << "" << false << true;
    QTest::newRow("ours already") << "private folder" << false << true;
    QTest::newRow("socket left by an older version") << "socket" << false << true;
    QTest::newRow("open to others") << "open folder" << false << false;
    QTest::newRow("symbolic link to a folder of ours") << "link" << false << false;
    QTest::newRow("plain file") << "file" << false << false;
    QTest::newRow("another user's folder") << "private folder" << true << false;
}

void TestStartup::privateFolder()
{
    QFETCH(QString, existing);
    QFETCH(bool, otherUser);
    QFETCH(bool, accepted);
    QTemporaryDir base;
    // For otherUser the folder is made by this process but named for uid+1, so its owner does not
    // match.
    const uid_t uid = otherUser ? ::getuid() + 1 : ::getuid();
    const QString path = base.filePath(QStringLiteral("tallymoor-%1").arg(uid));
    const QByteArray native = QFile::encodeName(path);
    if (existing == QLatin1String("private folder")) {
        QVERIFY(::mkdir(native.constData(), 0700) == 0);
    } else if (existing == QLatin1String("open folder")) {
        QVERIFY(::mkdir(native.constData(), 0700) == 0 && ::chmod(native.constData(), 0755) == 0);
    } else if (existing == QLatin1String("socket")) {
        QVERIFY(leaveStaleSocket(path));
    } else if (existing == QLatin1String("link")) {
        QVERIFY(QDir(base.path()).mkdir(QStringLiteral("elsewhere")));
        QVERIFY(::chmod(QFile::encodeName(base.filePath(QStringLiteral("elsewhere"))).constData(), 0700) == 0);
        // The link points at a folder that is itself ours and 0700, so refusal rests on the link
        // alone.
        QVERIFY(QFile::link(base.filePath(QStringLiteral("elsewhere")), path));
    } else if (existing == QLatin1String("file")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QString error;
    const QString folder = RuntimeFolder::PrivateFolderIn(base.path(), uid, QString(), &error);
    // Refusal returns an empty string with error text; acceptance returns the path as a directory
    // of mode exactly 0700.
    QCOMPARE(folder.isEmpty(), !accepted);
    if (accepted) {
        QCOMPARE(folder, path);
        QVERIFY(S_ISDIR(modeOf(path)));
        QCOMPARE(modeOf(path) & 0777, mode_t(0700));
    } else {
        QVERIFY(!error.isEmpty());
    }
}

void TestStartup::runtimeFolderChoice_data()
{
    QTest::addColumn<QString>("runtimeDir");
    QTest::addColumn<bool>("tempNameTaken");
    QTest::addColumn<QString>("chosen");
    // A private, absolute XDG_RUNTIME_DIR is used as it is; unset, open to others or relative, the
    // choice falls back to TMPDIR/tallymoor-<uid>; if that name is taken by a folder open to all,
    // a fresh folder in the generic cache with a tallymoor-<uid>- prefix is chosen.
    QTest::newRow("XDG_RUNTIME_DIR") << "private" << false << "runtime";
    QTest::newRow("no XDG_RUNTIME_DIR") << "unset" << false << "temp";
    QTest::newRow("XDG_RUNTIME_DIR open to others") << "open" << false << "temp";
    QTest::newRow("XDG_RUNTIME_DIR relative") << "relative" << false << "temp";
    QTest::newRow("name in the temporary folder taken") << "unset" << true << "cache";
}

void TestStartup::runtimeFolderChoice()
{
    QFETCH(QString, runtimeDir);
    QFETCH(bool, tempNameTaken);
    QFETCH(QString, chosen);
    QTemporaryDir runtime;
    QTemporaryDir temp;
    if (runtimeDir == QLatin1String("open"))
        QVERIFY(::chmod(QFile::encodeName(runtime.path()).constData(), 0755) == 0);
    QByteArray runtimeValue = QFile::encodeName(runtime.path());
    // A null value makes ScopedEnvironment unset the variable.
    if (runtimeDir == QLatin1String("unset"))
        runtimeValue = QByteArray();
    else if (runtimeDir == QLatin1String("relative"))
        runtimeValue = "run/user";
    // Restored when the test ends, since later tests rely on the value set in initTestCase.
    const ScopedEnvironment runtimeVariable("XDG_RUNTIME_DIR", runtimeValue);
    const ScopedEnvironment tempVariable("TMPDIR", QFile::encodeName(temp.path()));
    const QString tempFolder = temp.filePath(QStringLiteral("tallymoor-%1").arg(::getuid()));
    if (tempNameTaken) {
        // Another account got there first: a folder we may not use.
        QVERIFY(::mkdir(QFile::encodeName(tempFolder).constData(), 0777) == 0);
        QVERIFY(::chmod(QFile::encodeName(tempFolder).constData(), 0777) == 0);
    }

    QString error;
    const QString folder = RuntimeFolder::Find(&error);
    QVERIFY2(!folder.isEmpty(), qPrintable(error));
    if (chosen == QLatin1String("runtime")) {
        QCOMPARE(folder, runtime.path());
    } else if (chosen == QLatin1String("temp")) {
        QCOMPARE(folder, tempFolder);
    } else {
        const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
        QVERIFY2(folder.startsWith(cache + QStringLiteral("/tallymoor-%1-").arg(::getuid())), qPrintable(folder));
    }
    // Whatever folder is chosen must pass the same privacy check.
    QVERIFY(RuntimeFolder::IsPrivateFolder(folder, ::getuid(), &error));
}

void TestStartup::peerCredentialsAreOurs()
{
    const QString name = newServerName();
    InstanceReceiver receiver;
    QVERIFY(receiver.listen(name));
    QLocalSocket socket;
    socket.connectToServer(receiver.socketPath());
    QVERIFY(socket.waitForConnected(2000));
    // A connection to this process reports this process's uid; an invalid descriptor yields no uid
    // at all.
    QCOMPARE(RuntimeFolder::PeerUid(socket.socketDescriptor()), std::optional<uid_t>(::getuid()));
    QCOMPARE(RuntimeFolder::PeerUid(-1), std::optional<uid_t>());
}

void TestStartup::foreignListenerIsNeverSentAPath()
{
    // Another user's program listening where ours should: simulated by
    // expecting a user id that this process does not have.
    const QString name = newServerName();
    // Expecting uid+1 makes this process's own listener look like another user's.
    const uid_t someoneElse = ::getuid() + 1;
    QLocalServer foreign;
    QVERIFY(foreign.listen(socketPathOf(name)));
    // Connections reach it (that is how its owner is found) but carry nothing.
    const auto expectNothingSent = [&foreign] {
        QTest::qWait(100);
        while (QLocalSocket* connection = foreign.nextPendingConnection()) {
            connection->waitForReadyRead(50);
            QCOMPARE(connection->readAll(), QByteArray());
        }
    };
    QString error;
    // The sender detects the owner mismatch and reports NotOurs with error text before writing
    // anything.
    QCOMPARE(HandOffToRunningInstance(name, QStringLiteral("/tmp/private.tmy"), &error, 2000, someoneElse),
             HandOffResult::NotOurs);
    QVERIFY(!error.isEmpty());
    expectNothingSent();

    // Starting as the first instance takes the name over.
    InstanceReceiver receiver;
    receiver.setExpectedPeerUid(someoneElse);
    // Listening takes the name over from the foreign server, and again nothing is sent to it.
    QVERIFY2(receiver.listen(name, &error), qPrintable(error));
    expectNothingSent();
    QLocalSocket probe;
    probe.connectToServer(socketPathOf(name));
    QVERIFY(probe.waitForConnected(2000));
    QTest::qWait(50);
    // New connections now reach the receiver, not the foreign server.
    QVERIFY(!foreign.hasPendingConnections());
}

void TestStartup::startOfAnotherUserIsNotServed()
{
    const QString name = newServerName();
    InstanceReceiver receiver;
    // Expecting uid+1 makes this process's own later start look foreign, so the receiver turns it
    // away.
    receiver.setExpectedPeerUid(::getuid() + 1);
    QVERIFY(receiver.listen(name));
    QSignalSpy received(&receiver, &InstanceReceiver::pathReceived);
    QString output;
    // The later start exits with code 1 and reports the failure on standard error.
    QCOMPARE(runSecondStart(name, {QStringLiteral("/tmp/intruder.tmy")}, &output), 1);
    QVERIFY2(output.contains(QLatin1String("could not be handed")), qPrintable(output));
    deliverQueuedPaths(receiver);
    QCOMPARE(received.count(), 0);
}

void TestStartup::closeWritesOptionsInStoreFormats()
{
    ScriptedDialogs dialogs;
    // A stored panel width of 5000 comes back as 2475 after close.
    m_store->store(QStringLiteral("Options/Panel"), QStringLiteral("PanelWidth"), QStringLiteral("5000"));
    MainWindow window;
    window.LoadRoutines();
    // Changed after loading, so close must write these values rather than the loaded ones.
    AppSettings.Options.Cascade = false;
    AppSettings.Options.AlternateChrs = 2;
    window.explorer()->node(QStringLiteral("TablesDrills"))->setExpanded(true);
    window.show();
    QVERIFY(window.close());

    const QString options = QStringLiteral("Options");
    const QString panel = QStringLiteral("Options/Panel");
    // Booleans are stored as the text "0" or "-1", numbers as decimal text, and an empty path as
    // empty.
    QCOMPARE(m_store->storedText(options, QStringLiteral("Cascade")), QStringLiteral("0"));
    QCOMPARE(m_store->storedText(options, QStringLiteral("ShowTips")), QStringLiteral("-1"));
    QCOMPARE(m_store->storedText(options, QStringLiteral("AlternateChrs")), QStringLiteral("2"));
    QCOMPARE(m_store->storedText(options, QStringLiteral("AnswerColor")), QStringLiteral("0"));
    QCOMPARE(m_store->storedText(options, QStringLiteral("CustomQuotesPath")), QString());
    QCOMPARE(m_store->storedText(panel, QStringLiteral("PanelWidth")), QStringLiteral("2475"));
    QCOMPARE(m_store->storedText(panel, QStringLiteral("PanelPosition")), QStringLiteral("2475"));
    QCOMPARE(m_store->storedText(panel, QStringLiteral("PanelVisible")), QStringLiteral("-1"));
    // Expanding TablesDrills sets ExpandedNode2 to "-1" while ExpandedNode1 stays "0".
    QCOMPARE(m_store->storedText(panel, QStringLiteral("ExpandedNode1")), QStringLiteral("0"));
    QCOMPARE(m_store->storedText(panel, QStringLiteral("ExpandedNode2")), QStringLiteral("-1"));
    QVERIFY(dialogs.messages.isEmpty());
}

namespace {
// Thrown by the process ender in place of ending the test process.
struct ProcessEnded {};
}

void TestStartup::exitProgramWritesNothing()
{
    ScriptedDialogs dialogs;
    MainWindow window;
    window.LoadRoutines();
    AppSettings.Options.ShowTips = false;
    // Swaps the process ender for a throw, so exiting returns control to the test.
    SetProcessEnder([] { throw ProcessEnded(); });
    QAction* exitProgram = window.findChild<QAction*>(QStringLiteral("mnuFileExit"));
    QVERIFY(exitProgram);
    // The signal the menu item sends, not QAction::trigger(): Qt Gui is built
    // without exceptions, so the throw would skip QAction::activate()'s
    // cleanup and leak its guard (which the sanitizer build reports).
    QVERIFY_THROWS_EXCEPTION(ProcessEnded, emit exitProgram->triggered());
    // Clears the hook so later code ends the process normally.
    SetProcessEnder(nullptr);
    // Exiting through the menu leaves no Options key, unlike closing the window.
    QVERIFY(!KeyExists(RegistryRoot + QStringLiteral("\\Options")));
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
