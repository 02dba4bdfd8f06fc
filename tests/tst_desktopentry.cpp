// `cmake --install` into a fresh prefix: the programs, the help, the menu
// entry and the worksheet file type, checked with the desktop's own tools.
// The Debian package of the same files is checked in tst_package.

#include "support/needs.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Result of one external tool run. exitCode stays at -1 unless the process ends normally within
// the wait, so a crash or a timeout fails any check that expects 0.
struct Run {
    int exitCode = -1;
    QString output;
};

// Runs a program and blocks until it ends, waiting at most 120000 ms (two minutes). Standard
// output and error are merged into one channel so that failure messages show both. Whatever output
// is buffered is read even when the wait fails.
Run RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    Run run;
    // exitCode() has a meaning only after a normal exit, which is why the exit status is checked
    // first.
    if (process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit)
        run.exitCode = process.exitCode();
    run.output = QString::fromLocal8Bit(process.readAll());
    return run;
}

// Reads a whole file as UTF-8. A missing or unreadable file gives an empty string, so a later
// contains() check fails instead of the test stopping.
QString ReadText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

class TestDesktopEntry : public QObject {
    Q_OBJECT

private slots:
    void installsWhatADesktopNeeds();
};

// Installs the build tree into a temporary prefix and checks that each expected file is there. It
// then validates the desktop entry and reads the caches that the MIME and desktop database tools
// produce.
void TestDesktopEntry::installsWhatADesktopNeeds()
{
    // Each of the three desktop tools must be found on the search path before anything is
    // installed; findExecutable gives an empty string for a tool it cannot find.
    for (const char* tool : {"desktop-file-validate", "update-mime-database", "update-desktop-database"})
        TALLYMOOR_REQUIRE(!QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty(),
                          "desktop-file-utils and shared-mime-info are not installed");
    // The temporary prefix and everything installed into it are removed when prefix goes out of
    // scope at the end of the test.
    QTemporaryDir prefix;
    const Run install = RunTool(QStringLiteral(TALLYMOOR_CMAKE),
                                {QStringLiteral("--install"), QStringLiteral(TALLYMOOR_BUILD_DIR),
                                 QStringLiteral("--prefix"), prefix.path()});
    // On failure the install's merged output becomes the failure message.
    QVERIFY2(install.exitCode == 0, qPrintable(install.output));
    const QDir root(prefix.path());
    for (const char* file : {"bin/tallymoor", "bin/tallymoor-cli", "share/tallymoor/Tallymoor.qch",
                             "share/applications/tallymoor.desktop",
                             "share/mime/packages/tallymoor-worksheet.xml",
                             "share/icons/hicolor/scalable/apps/tallymoor.svg",
                             "share/icons/hicolor/scalable/mimetypes/application-x-tallymoor-worksheet.svg"})
        QVERIFY2(root.exists(QLatin1String(file)), file);

    const Run validate = RunTool(QStringLiteral("desktop-file-validate"),
                                 {root.filePath(QStringLiteral("share/applications/tallymoor.desktop"))});
    // Warnings fail the check as well as errors, because the validator must also print nothing.
    QVERIFY2(validate.exitCode == 0 && validate.output.trimmed().isEmpty(), qPrintable(validate.output));
    // The file manager's view: *.tmy is the worksheet type, described as
    // such, and the type opens with Tallymoor.
    QVERIFY(ReadText(root.filePath(QStringLiteral("share/mime/globs2")))
                .contains(QStringLiteral("application/x-tallymoor-worksheet:*.tmy")));
    // The test never runs update-mime-database or update-desktop-database itself, so this file and
    // mimeinfo.cache must come from the install step.
    QVERIFY(ReadText(root.filePath(QStringLiteral("share/mime/application/x-tallymoor-worksheet.xml")))
                .contains(QStringLiteral("Tallymoor Worksheet")));
    QVERIFY(ReadText(root.filePath(QStringLiteral("share/applications/mimeinfo.cache")))
                .contains(QStringLiteral("application/x-tallymoor-worksheet=tallymoor.desktop")));
}

QTEST_GUILESS_MAIN(TestDesktopEntry)
#include "tst_desktopentry.moc"
