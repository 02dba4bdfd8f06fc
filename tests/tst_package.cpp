// The Debian package as `cpack` makes it from this build (scripts/package.sh):
// its files and control data, lintian's and appstreamcli's verdicts, the
// manual page of tallymoor-cli against its --help, the help file found
// from the installed program, and the shell completion asking the program.

#include "diagnostics/help.h"
#include "support/needs.h"
#include "version.h"
#include "worksheets/worksheettypes.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Run {
    // The exit code stays -1 unless the process ran to a normal exit in time, so a crash or a
    // timeout never looks like success.
    int exitCode = -1;
    QString out;
    QString err;
};

Run RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    // The suites' paper locale need not be one the machine has; tools
    // that complain of a missing locale get one that is always there.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // C.UTF-8 is set for every tool run here, overriding the inherited locale.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Run run;
    // Waits up to 300000 ms, five minutes, for the slowest tool here; after a timeout the output
    // read below may be partial.
    if (process.waitForFinished(300000) && process.exitStatus() == QProcess::NormalExit)
        run.exitCode = process.exitCode();
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

QString Version()
{
    // Major, minor and revision 1, 4 and 2 give "1.4.2"; the same string is checked in the package
    // name, the Version field, the --version output and the release entry of the metainfo.
    return QStringLiteral("%1.%2.%3")
        .arg(TALLYMOOR_VERSION_MAJOR)
        .arg(TALLYMOOR_VERSION_MINOR)
        .arg(TALLYMOOR_VERSION_REVISION);
}

// The long options a text names, and -o.
QSet<QString> OptionsIn(const QString& text)
{
    QSet<QString> options;
    // The look-behind refuses a match after a letter, digit, underscore or hyphen, and \b refuses
    // a longer word: "use --seed=5 or -o file" gives {--seed, -o}, while "-output" gives nothing.
    static const QRegularExpression option(QStringLiteral("(?<![\\w-])(--[a-z][a-z0-9-]*|-o)\\b"));
    for (const QRegularExpressionMatch& match : option.globalMatch(text))
        options.insert(match.captured(1));
    return options;
}

}  // namespace

// initTestCase builds and unpacks the package once, and every test reads mDeb and mTree, so none
// of them can run on its own.
class TestPackage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void holdsTheProgramAndWhatADesktopNeeds();
    void controlDataComesFromTheBuild();
    void lintianFindsNothingToWarnOf();
    void appStreamDataIsValid();
    void manualPageListsTheOptionsOfHelp();
    void installedProgramFindsItsHelp();
    void completionAsksTheProgram_data();
    void completionAsksTheProgram();

private:
    // The temporary folder, with the package and its unpacked tree, is deleted when the test
    // object goes away.
    QTemporaryDir mFolder;
    QString mDeb;
    QString mTree;  // the package unpacked
};

void TestPackage::initTestCase()
{
    // Each tool must be found on PATH before anything is built.
    for (const char* tool : {"dpkg-deb", "dpkg-shlibdeps", "appstreamcli", "man", "bash"})
        TALLYMOOR_REQUIRE(!QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty(),
                          "the packaging tools of scripts/install-deps.sh are not installed");
    // The cpack beside the cmake that configured this build, writing into
    // a folder of its own so that build/ keeps the package it has.
    const QString cpack = QFileInfo(QStringLiteral(TALLYMOOR_CMAKE)).absolutePath() + QStringLiteral("/cpack");
    // -B sends the package into the temporary folder instead of the build folder.
    const Run made = RunTool(cpack, {QStringLiteral("--config"),
                                     QStringLiteral(TALLYMOOR_BUILD_DIR "/CPackConfig.cmake"),
                                     QStringLiteral("-B"), mFolder.path()});
    QVERIFY2(made.exitCode == 0, qPrintable(made.out + made.err));
    // The package name follows name_version_architecture.deb, with the architecture as dpkg
    // reports it for this machine.
    const QString architecture = RunTool(QStringLiteral("dpkg"), {QStringLiteral("--print-architecture")}).out.trimmed();
    mDeb = mFolder.filePath(QStringLiteral("tallymoor_%1_%2.deb").arg(Version(), architecture));
    // On failure, the folder's listing shows which name cpack gave the package.
    QVERIFY2(QFileInfo(mDeb).isFile(), qPrintable(QDir(mFolder.path()).entryList().join(QLatin1Char(' '))));
    mTree = mFolder.filePath(QStringLiteral("tree"));
    // The unpacked tree is where the later tests read files and run the installed programs.
    QCOMPARE(RunTool(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), mDeb, mTree}).exitCode, 0);
}

void TestPackage::holdsTheProgramAndWhatADesktopNeeds()
{
    const Run listing = RunTool(QStringLiteral("dpkg-deb"), {QStringLiteral("--contents"), mDeb});
    QCOMPARE(listing.exitCode, 0);
    QStringList files;
    // Directory entries begin with 'd' in the listing and are skipped, and every file must belong
    // to root/root; its path is the part after " ./".
    for (const QString& line : listing.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.startsWith(QLatin1Char('d')))
            continue;
        QVERIFY2(line.contains(QLatin1String(" root/root ")), qPrintable(line));
        files << line.section(QLatin1String(" ./"), 1);
    }
    // Both lists are sorted, so only the set of files counts and not the order dpkg-deb lists them
    // in.
    files.sort();
    // Exactly these: no cache of the desktop's databases, nothing beside
    // the programs in bin/.
    QStringList expected = {
        "usr/bin/tallymoor",
        "usr/bin/tallymoor-cli",
        "usr/share/applications/tallymoor.desktop",
        "usr/share/bash-completion/completions/tallymoor-cli",
        "usr/share/doc/tallymoor/changelog.gz",
        "usr/share/doc/tallymoor/copyright",
        "usr/share/icons/hicolor/scalable/apps/tallymoor.svg",
        "usr/share/icons/hicolor/scalable/mimetypes/application-x-tallymoor-worksheet.svg",
        "usr/share/man/man1/tallymoor-cli.1.gz",
        "usr/share/man/man1/tallymoor.1.gz",
        "usr/share/metainfo/example.pemberlane.tallymoor.metainfo.xml",
        "usr/share/mime/packages/tallymoor-worksheet.xml",
        "usr/share/tallymoor/Tallymoor.qch",
        "usr/share/zsh/vendor-completions/_tallymoor-cli",
    };
    expected.sort();
    QCOMPARE(files, expected);

    // Runs the program from the unpacked tree, not the one in the build folder.
    const QFileInfo program(mTree + QStringLiteral("/usr/bin/tallymoor-cli"));
    QVERIFY(program.isExecutable());
    const Run version = RunTool(program.filePath(), {QStringLiteral("--version")});
    QCOMPARE(version.out.trimmed(), QStringLiteral("tallymoor-cli ") + Version());
}

void TestPackage::controlDataComesFromTheBuild()
{
    // Reads one control field of the package, trimmed of the line break.
    const auto field = [this](const char* name) {
        return RunTool(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), mDeb, QLatin1String(name)})
            .out.trimmed();
    };
    QCOMPARE(field("Package"), QStringLiteral("tallymoor"));
    QCOMPARE(field("Version"), Version());
    QCOMPARE(field("Section"), QStringLiteral("education"));
    // The Maintainer field must hold an e-mail address.
    QVERIFY(field("Maintainer").contains(QLatin1Char('@')));
    // Found by dpkg-shlibdeps from the programs, each with its least version,
    // and the plugin the help viewer loads and the spooler's library loaded
    // when first needed, which no program names.
    const QString depends = field("Depends");
    // Every library but the last must come with a lower version bound; the SQLite plugin package
    // is checked by its name only.
    for (const char* library : {"libqt6core6 (>=", "libqt6widgets6 (>=", "libqt6help6 (>=", "libqt6svg6 (>=",
                                "libcups2 (>=", "libc6 (>=", "libqt6sql6-sqlite"})
        QVERIFY2(depends.contains(QLatin1String(library)), qPrintable(depends));
    QVERIFY(!field("Description").isEmpty());
    QVERIFY(field("Installed-Size").toInt() > 0);
}

void TestPackage::lintianFindsNothingToWarnOf()
{
    // The quick checks leave lintian out (scripts/install-deps.sh); the
    // thorough ones and scripts/package.sh install it.
    if (QStandardPaths::findExecutable(QStringLiteral("lintian")).isEmpty())
        QSKIP("lintian is not installed (scripts/install-deps.sh --package)");
    // --fail-on makes lintian exit nonzero on errors or warnings, and any line that starts with
    // "E: " or "W: " fails the test as well.
    const Run lintian = RunTool(QStringLiteral("lintian"), {QStringLiteral("--fail-on"),
                                                            QStringLiteral("error,warning"), mDeb});
    static const QRegularExpression complaint(QStringLiteral("^[EW]: "), QRegularExpression::MultilineOption);
    QVERIFY2(lintian.exitCode == 0 && !lintian.out.contains(complaint), qPrintable(lintian.out + lintian.err));
}

void TestPackage::appStreamDataIsValid()
{
    const QString metainfo = mTree + QStringLiteral("/usr/share/metainfo/example.pemberlane.tallymoor.metainfo.xml");
    // --no-net keeps validation offline.
    const Run validate = RunTool(QStringLiteral("appstreamcli"),
                                 {QStringLiteral("validate"), QStringLiteral("--no-net"), metainfo});
    QVERIFY2(validate.exitCode == 0, qPrintable(validate.out + validate.err));
    QFile file(metainfo);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // This version is the latest release, and the menu entry is its launcher.
    QVERIFY(text.contains(QStringLiteral("<release version=\"%1\"").arg(Version())));
    QVERIFY(text.contains(QLatin1String("<launchable type=\"desktop-id\">tallymoor.desktop</launchable>")));
    QVERIFY(QFile::exists(mTree + QStringLiteral("/usr/share/applications/tallymoor.desktop")));
}

void TestPackage::manualPageListsTheOptionsOfHelp()
{
    // The page is read as troff source, not as rendered text.
    const QString page = mTree + QStringLiteral("/usr/share/man/man1/tallymoor-cli.1.gz");
    const Run troff = RunTool(QStringLiteral("gzip"), {QStringLiteral("-dc"), page});
    QCOMPARE(troff.exitCode, 0);
    QString source = troff.out;
    // Escaped hyphens and font changes are removed, so "\fB\-\-seed\fR" reads "--seed", as in the
    // help text.
    source.replace(QLatin1String("\\-"), QLatin1String("-"));
    source.remove(QRegularExpression(QStringLiteral("\\\\f[BIRP]")));  // fonts
    // This is the program of this build, not the packaged copy.
    const Run help = RunTool(QStringLiteral(TALLYMOOR_CLI_BINARY), {QStringLiteral("--help")});
    QCOMPARE(help.exitCode, 0);
    const QSet<QString> inHelp = OptionsIn(help.out);
    // Both named options must be found, so an empty or unreadable help text cannot pass by
    // comparing two empty sets.
    QVERIFY(inHelp.contains(QStringLiteral("--operations")) && inHelp.contains(QStringLiteral("--seed")));
    // The man page must name exactly the options that --help names, no more and no fewer.
    QCOMPARE(OptionsIn(source), inHelp);
    for (const char* section : {".SH SYNOPSIS", ".SH COMMANDS", ".SH EXIT STATUS", ".SH EXAMPLES"})
        QVERIFY2(source.contains(QLatin1String(section)), section);

    // Both pages read without a complaint from groff.
    for (const char* name : {"tallymoor-cli.1.gz", "tallymoor.1.gz"}) {
        // -l renders the local file, and --warnings sends groff's complaints to stderr, which must
        // stay empty.
        const Run man = RunTool(QStringLiteral("man"), {QStringLiteral("--warnings"), QStringLiteral("-E"),
                                                       QStringLiteral("UTF-8"), QStringLiteral("-l"),
                                                       mTree + QStringLiteral("/usr/share/man/man1/") +
                                                           QLatin1String(name)});
        QVERIFY2(man.exitCode == 0 && man.err.trimmed().isEmpty(), qPrintable(man.err));
        QVERIFY(man.out.contains(QLatin1String("SYNOPSIS")));
    }
}

void TestPackage::installedProgramFindsItsHelp()
{
    // From the bin folder of the unpacked tree, the help file must be found under share/ of the
    // same tree.
    QCOMPARE(HelpFileForProgramIn(mTree + QStringLiteral("/usr/bin")),
             mTree + QStringLiteral("/usr/share/tallymoor/Tallymoor.qch"));
}

void TestPackage::completionAsksTheProgram_data()
{
    // What is typed, and what completing its last word offers.
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("offered");
    QTest::newRow("commands") << QStringLiteral("tallymoor-cli ")
                              << QStringList{"print", "new", "questions", "presets", "preset", "--help", "--version"};
    QStringList types;
    // Types are offered in the order WorksheetTypes::All returns them, and the comparison is in
    // order.
    for (const WorksheetTypeInfo& type : WorksheetTypes::All())
        types << type.key;
    QTest::newRow("types") << QStringLiteral("tallymoor-cli new ") << types;
    QTest::newRow("a type's option") << QStringLiteral("tallymoor-cli new QuickFacts --ori")
                                     << QStringList{"--orientation"};
    QTest::newRow("by the type's name") << QStringLiteral("tallymoor-cli new 'quick facts' --orientation ")
                                        << QStringList{"vertical", "horizontal"};
    QTest::newRow("no placeholder") << QStringLiteral("tallymoor-cli new HundredTable --hide ")
                                    << QStringList{"random", "all", "none"};
    QTest::newRow("options of print") << QStringLiteral("tallymoor-cli print a.tmy --")
                                      << QStringList{"--output", "--paper", "--bw", "--font-size",
                                                     "--allow-overlap", "--large-print", "--worksheets", "--answer-keys"};
    // An option that belongs to another worksheet type offers nothing.
    QTest::newRow("another type's option") << QStringLiteral("tallymoor-cli new HundredTable --ori")
                                           << QStringList{};
    QTest::newRow("choices") << QStringLiteral("tallymoor-cli new QuickFacts --keys ")
                             << QStringList{"after", "end", "separate", "none"};
    QTest::newRow("presets of a type") << QStringLiteral("tallymoor-cli presets ") << types;
    QTest::newRow("preset save") << QStringLiteral("tallymoor-cli preset ") << QStringList{"save"};
    QTest::newRow("a preset's type") << QStringLiteral("tallymoor-cli preset save 'Week 3' ") << types;
    QTest::newRow("a preset's option") << QStringLiteral("tallymoor-cli preset save 'Week 3' 'quick facts' --ori")
                                       << QStringList{"--orientation"};
    QTest::newRow("new with a preset") << QStringLiteral("tallymoor-cli new --preset 'Week 3' --ke")
                                       << QStringList{"--keys", "--keys-output"};
}

void TestPackage::completionAsksTheProgram()
{
    QFETCH(QString, line);
    QFETCH(QStringList, offered);
    const QString completions = QStringLiteral("/usr/share/bash-completion/bash_completion");
    // The system's completion library is sourced before the packaged script.
    TALLYMOOR_REQUIRE(QFile::exists(completions), "bash-completion is not installed");
    // The packaged script, completing for the program of this build.
    const QString program = QStringLiteral(TALLYMOOR_CLI_BINARY);
    // The words as the shell hands them over: quotation marks kept, and an
    // empty last word after a blank.
    QStringList words{program};
    QChar quote;
    QString word;
    for (const QChar c : line.mid(int(qstrlen("tallymoor-cli ")))) {
        if (c == QLatin1Char(' ') && quote.isNull()) {
            words << word;
            word.clear();
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"'))
            quote = quote.isNull() ? c : quote == c ? QChar() : quote;
        word += c;
    }
    words << word;
    // The script sets COMP_WORDS from its arguments, puts the cursor at the end of the joined line
    // with the last word as the current one, calls the packaged completion function, and prints
    // COMPREPLY one entry per line.
    const QString script = QStringLiteral(
        "source %1; source %2\n"
        "COMP_WORDS=(\"$@\"); COMP_LINE=\"$*\"; COMP_POINT=${#COMP_LINE}\n"
        "COMP_CWORD=$((${#COMP_WORDS[@]} - 1))\n"
        "_tallymoor_cli; printf '%s\\n' \"${COMPREPLY[@]}\"\n")
        .arg(completions, mTree + QStringLiteral("/usr/share/bash-completion/completions/tallymoor-cli"));
    // The "bash" after the script becomes $0, so the words arrive as $1 onwards, which "$@" reads.
    const Run run = RunTool(QStringLiteral("bash"), QStringList{QStringLiteral("-c"), script, QStringLiteral("bash")} + words);
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    // Empty lines are dropped, and the offers must match in the order given.
    QCOMPARE(run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts), offered);
}

QTEST_GUILESS_MAIN(TestPackage)
#include "tst_package.moc"
