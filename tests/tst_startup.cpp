#include "app/mainwindow.h"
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
#include <QSignalSpy>
#include <QtTest>

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void init() { m_store = std::make_unique<TempStore>(); }
    void cleanup() { m_store.reset(); }

    void normalisation_data();
    void normalisation();
    void splashVersionLabel();

    void recentFilesArePrunedAndShown();

    void handOffReachesTheRunningInstance_data();
    void handOffReachesTheRunningInstance();
    void everyLaterStartIsDelivered();
    void startWithoutArgumentsChangesNothing();
    void staleSocketIsReplaced();
    void oversizedMessageIsRefused();

    void closeWritesOptionsInStoreFormats();
    void exitProgramWritesNothing();

private:
    QString newServerName() const
    {
        return QStringLiteral("tallymoor-test-%1-%2").arg(QCoreApplication::applicationPid()).arg(++m_serverCount);
    }
    QProcessEnvironment secondStartEnvironment(const QString& serverName) const;
    int runSecondStart(const QString& serverName, const QStringList& arguments, QString* output = nullptr) const;

    std::unique_ptr<TempStore> m_store;
    mutable int m_serverCount = 0;
};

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
    QCOMPARE(SplashWindow::versionLabelText(3, 0, 55), QStringLiteral("Version  3.0.0055"));
    QCOMPARE(VersionText().count(QLatin1Char('.')), 2);
}

void TestStartup::recentFilesArePrunedAndShown()
{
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
    window.LoadRoutines();
    QCOMPARE(m_store->storedText(QStringLiteral("MRU"), QStringLiteral("FileName0")), b);
    QCOMPARE(m_store->storedText(QStringLiteral("MRU"), QStringLiteral("FileName1")), c);
    for (int i = 2; i < RecentFileCount; ++i) {
        QueryValue(RegistryRoot + QStringLiteral("\\MRU"), QStringLiteral("FileName%1").arg(i));
        QVERIFY(LastRegistryValue.toString().isEmpty());
    }
    QCOMPARE(window.recentMenuCaptions(), (QStringList{b, c}));

    // Empty entries between files stay where they are.
    RecentFileList list;
    list[0] = b;
    list[2] = m_store->path() + QStringLiteral("/gone.tmy");
    list[3] = c;
    RemoveMissingRecentFiles(list);
    QCOMPARE(list[0], b);
    QCOMPARE(list[1], QString());
    QCOMPARE(list[2], c);
    QCOMPARE(list[3], QString());
}

QProcessEnvironment TestStartup::secondStartEnvironment(const QString& serverName) const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TALLYMOOR_INSTANCE_NAME"), serverName);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

int TestStartup::runSecondStart(const QString& serverName, const QStringList& arguments, QString* output) const
{
    QProcess second;
    second.setProcessEnvironment(secondStartEnvironment(serverName));
    second.start(QStringLiteral(TALLYMOOR_BINARY), arguments);
    if (!second.waitForStarted(5000))
        return -100;
    // The receiver answers from this process's event loop, so keep it turning.
    QElapsedTimer timer;
    timer.start();
    while (second.state() != QProcess::NotRunning && timer.elapsed() < 20000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        second.waitForFinished(20);
    }
    if (second.state() != QProcess::NotRunning) {
        second.kill();
        second.waitForFinished();
        return -101;
    }
    if (output)
        *output = QString::fromLocal8Bit(second.readAllStandardError());
    return second.exitStatus() == QProcess::NormalExit ? second.exitCode() : -102;
}

void TestStartup::handOffReachesTheRunningInstance_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("received");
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

    QCOMPARE(runSecondStart(name, arguments), 0);
    QTRY_COMPARE(received.count(), 1);
    QTEST(received.at(0).at(0).toString(), "received");
}

void TestStartup::everyLaterStartIsDelivered()
{
    const QString name = newServerName();
    InstanceReceiver receiver;
    QVERIFY(receiver.listen(name));
    QSignalSpy received(&receiver, &InstanceReceiver::pathReceived);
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
    QCOMPARE(runSecondStart(name, {}), 0);
    QTest::qWait(200);
    QCOMPARE(received.count(), 0);
    QVERIFY(receiver.isListening());
}

void TestStartup::staleSocketIsReplaced()
{
    const QString name = newServerName();
    {
        // A receiver that goes away without cleaning up its socket file.
        QLocalServer dead;
        dead.setSocketOptions(QLocalServer::UserAccessOption);
        QVERIFY(dead.listen(name));
        const QString socketPath = dead.fullServerName();
        dead.close();
        QFile stale(socketPath);
        QVERIFY(stale.open(QIODevice::WriteOnly));
    }
    QString error;
    QCOMPARE(HandOffToRunningInstance(name, QStringLiteral("/tmp/x.tmy"), &error), HandOffResult::NoInstance);
    InstanceReceiver receiver;
    QVERIFY2(receiver.listen(name, &error), qPrintable(error));

    // A second receiver on a live name refuses instead of stealing it.
    InstanceReceiver intruder;
    QVERIFY(!intruder.listen(name, &error));
}

void TestStartup::oversizedMessageIsRefused()
{
    const QString name = newServerName();
    InstanceReceiver receiver;
    QVERIFY(receiver.listen(name));
    QSignalSpy received(&receiver, &InstanceReceiver::pathReceived);
    QLocalSocket socket;
    socket.connectToServer(name);
    QVERIFY(socket.waitForConnected(2000));
    const char hugeHeader[4] = {'\x7f', '\x00', '\x00', '\x00'};
    socket.write(hugeHeader, 4);
    socket.flush();
    QTRY_COMPARE(socket.state(), QLocalSocket::UnconnectedState);
    QCOMPARE(received.count(), 0);
    // Still ready for the next sender.
    QCOMPARE(runSecondStart(name, {QStringLiteral("/tmp/after.tmy")}), 0);
    QTRY_COMPARE(received.count(), 1);
}

void TestStartup::closeWritesOptionsInStoreFormats()
{
    ScriptedDialogs dialogs;
    m_store->store(QStringLiteral("Options/Panel"), QStringLiteral("PanelWidth"), QStringLiteral("5000"));
    MainWindow window;
    window.LoadRoutines();
    AppSettings.Options.Cascade = false;
    AppSettings.Options.AlternateChrs = 2;
    window.explorer()->node(QStringLiteral("TablesDrills"))->setExpanded(true);
    window.show();
    QVERIFY(window.close());

    const QString options = QStringLiteral("Options");
    const QString panel = QStringLiteral("Options/Panel");
    QCOMPARE(m_store->storedText(options, QStringLiteral("Cascade")), QStringLiteral("0"));
    QCOMPARE(m_store->storedText(options, QStringLiteral("ShowTips")), QStringLiteral("-1"));
    QCOMPARE(m_store->storedText(options, QStringLiteral("AlternateChrs")), QStringLiteral("2"));
    QCOMPARE(m_store->storedText(options, QStringLiteral("AnswerColor")), QStringLiteral("0"));
    QCOMPARE(m_store->storedText(options, QStringLiteral("CustomQuotesPath")), QString());
    QCOMPARE(m_store->storedText(panel, QStringLiteral("PanelWidth")), QStringLiteral("2475"));
    QCOMPARE(m_store->storedText(panel, QStringLiteral("PanelPosition")), QStringLiteral("2475"));
    QCOMPARE(m_store->storedText(panel, QStringLiteral("PanelVisible")), QStringLiteral("-1"));
    QCOMPARE(m_store->storedText(panel, QStringLiteral("ExpandedNode1")), QStringLiteral("0"));
    QCOMPARE(m_store->storedText(panel, QStringLiteral("ExpandedNode2")), QStringLiteral("-1"));
    QVERIFY(dialogs.messages.isEmpty());
}

namespace {
struct ProcessEnded {};
}

void TestStartup::exitProgramWritesNothing()
{
    ScriptedDialogs dialogs;
    MainWindow window;
    window.LoadRoutines();
    AppSettings.Options.ShowTips = false;
    SetProcessEnder([] { throw ProcessEnded(); });
    QAction* exitProgram = window.findChild<QAction*>(QStringLiteral("mnuFileExit"));
    QVERIFY(exitProgram);
    QVERIFY_THROWS_EXCEPTION(ProcessEnded, exitProgram->trigger());
    SetProcessEnder(nullptr);
    QVERIFY(!KeyExists(RegistryRoot + QStringLiteral("\\Options")));
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
