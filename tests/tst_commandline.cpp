// The tallymoor-cli program itself, run as a script runs it: without a
// display, exit statuses and messages, nothing left behind on failure,
// print against Export as PDF, and a class set with names and a seed.

#include "common/safefilewrite.h"
#include "files/questionscsv.h"
#include "files/worksheetfile.h"
#include "page/pagemodel.h"
#include "printing/ui/printerdevice.h"
#include "settings/store.h"
#include "support/needs.h"
#include "support/pdftext.h"
#include "support/scripteddialogs.h"
#include "support/tempstore.h"
#include "worksheets/quickfacts/quickfactsdocument.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Result of one run: status stays -1 when the run did not end within RunCli's timeout, is -2 when
// the process crashed, and otherwise holds the exit code; out and err are decoded with the local
// 8-bit encoding.
struct CliRun {
    int status = -1;
    QString out;
    QString err;
};

// Runs tallymoor-cli with no display at all, as from a cron job, in the
// desktop language given ("" for the suite's own).
CliRun RunCli(const QStringList& arguments, const QString& language = QString())
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Dropping the platform plugin choice and both display variables leaves the child with no
    // display to reach, so any attempt to use one shows up as a failure here.
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    // An empty language leaves LANGUAGE as the suite inherited it; any other value overrides it
    // for this run only.
    if (!language.isEmpty())
        environment.insert(QStringLiteral("LANGUAGE"), language);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TALLYMOOR_CLI_BINARY), arguments);
    CliRun run;
    // After 60 seconds the child is killed and reaped before returning, so no process outlives the
    // QProcess; the run then reports status -1 with empty out and err.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    // exitCode means nothing after a crash, so a crash maps to -2 and can never be mistaken for a
    // real status such as 0 or 2.
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

// A file that cannot be opened reads as an empty byte array, so a missing file compares equal to
// an empty one.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList Entries(const QString& folder)
{
    // Hidden entries are listed too and the list is sorted by name, so a leftover hidden file also
    // makes two listings differ, and equal listings mean exactly the same names.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Keeps the words of one page in reading order; the tests pass pages counted from 1, as in pages 1
// to 6 of a six-page set.
QStringList Texts(const PdfText& text, int page)
{
    QStringList words;
    for (const Word& w : text.words)
        if (w.page == page)
            words << w.text;
    return words;
}

}  // namespace

// Each test, and each data row of a test, gets a fresh TempStore from init that cleanup drops, so
// fixtures such as the pipe and the links are made anew every time.
class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void failuresSayWhyAndLeaveNothing_data();
    void failuresSayWhyAndLeaveNothing();
    void helpShowsExamples();
    void scriptsWorkInEveryLanguage_data();
    void scriptsWorkInEveryLanguage();
    void aStopEndsPromptlyLeavingNothing_data();
    void aStopEndsPromptlyLeavingNothing();
    void printGivesWhatExportAsPdfGives_data();
    void printGivesWhatExportAsPdfGives();
    void aClassSetForNamedPupils();
    void aMatchUpClassSet();
    void tableClassSets_data();
    void tableClassSets();
    void theSizeIsSettledBeforeAnythingIsWritten_data();
    void theSizeIsSettledBeforeAnythingIsWritten();
    void aMatchUpCountsItsQuestions();
    void questionsOfASavedSheet();
    void aSetWithItsQuestions();

private:
    // The test's own folder, apart from the store's.
    QString folder() const { return mStore->path() + QStringLiteral("/work"); }
    // The name may hold a subfolder, as in "files/" followed by a saved worksheet's name.
    QString path(const QString& name) const { return folder() + QLatin1Char('/') + name; }
    // A Quick Facts worksheet saved as the window saves it.
    QString saveWorksheet(const QString& name);

    // Set in init and reset in cleanup; folder() and path() dereference it, so they work only
    // between the two.
    std::unique_ptr<TempStore> mStore;
};

void TestCommandLine::init()
{
    // Checked before the store is made, so the requirement is settled before any files exist.
    TALLYMOOR_REQUIRE(HaveTool(QStringLiteral("pdftotext")), "pdftotext (poppler-utils) is needed");
    mStore = std::make_unique<TempStore>();
    // The work folder is where every test writes its inputs and outputs, and where the failure
    // tests compare listings.
    QVERIFY(QDir().mkpath(folder()));
}

void TestCommandLine::cleanup() { mStore.reset(); }

QString TestCommandLine::saveWorksheet(const QString& name)
{
    // Options are set before LoadNew so the questions it makes follow them: 30 questions,
    // horizontal, with three of the four operation flags on.
    QuickFactsDocument document{WorksheetEnvironment()};
    QuickFactsOptions options;
    options.Questions = 30;
    options.Operations = {true, true, true, false};
    options.Orientation = QuestionOrientation::Horizontal;
    document.setOptions(options);
    document.LoadNew();
    const QString file = path(name);
    QString error;
    // A failed write only warns; the path is returned anyway, so the problem surfaces later when
    // the file is read or compared.
    if (!WriteFileSafely(file, WorksheetFileBytes(document), &error))
        qWarning() << error;
    return file;
}

void TestCommandLine::failuresSayWhyAndLeaveNothing_data()
{
    // Each {dir} in the arguments or message becomes the test's folder and each {data} becomes the
    // test data folder; the message is only a prefix of the expected stderr, so rows cut off after
    // "(" check just the start.
    QTest::addColumn<QStringList>("arguments");  // {dir}: the test's folder
    QTest::addColumn<QString>("message");

    const QString cannotOpen = QString::fromLatin1(CannotOpenWorksheetMessage);
    // Zero lies outside the allowed 1 to 200 versions, so this is a usage error that ends by
    // pointing to --help.
    QTest::newRow("bad argument") << QStringList{"new", "QuickFacts", "-o", "{dir}/out.pdf", "--versions", "0"}
                                  << "tallymoor-cli: --versions: give a number from 1 to 200\n"
                                     "Try 'tallymoor-cli --help'.\n";
    QTest::newRow("bad option of the type")
        << QStringList{"new", "Quick Facts", "-o", "{dir}/out.pdf", "--orientation", "diagonal"}
        << "tallymoor-cli: --orientation: give vertical or horizontal\nTry 'tallymoor-cli --help'.\n";
    // The message shows addition at 20 even though no addition count was given; 20 + 6 + 0 + 5 =
    // 31, one over the limit of 30.
    QTest::newRow("more than 30 Match-Up questions")
        << QStringList{"new", "BasicOperationsMatchUp", "-o", "{dir}/out.pdf", "--subtraction", "6", "--division", "5"}
        << "tallymoor-cli: a Match-Up worksheet has 1 to 30 questions in all, and these are 31 (addition 20, "
           "subtraction 6, multiplication 0, division 5)\n";
    // The type name is taken here with spaces and a hyphen; with addition at 0 and no other counts
    // given, the total shown is 0.
    QTest::newRow("no Match-Up questions")
        << QStringList{"new", "Basic Operations Match-Up", "-o", "{dir}/out.pdf", "--addition", "0"}
        << "tallymoor-cli: a Match-Up worksheet has 1 to 30 questions in all, and these are 0 (";
    QTest::newRow("backward Match-Up range")
        << QStringList{"new", "BasicOperationsMatchUp", "-o", "{dir}/out.pdf", "--addition-first", "9-3"}
        << "tallymoor-cli: --addition-first: \"9-3\" is not a range such as 1-9: two numbers from 0 to 999, "
           "the smaller first\nTry 'tallymoor-cli --help'.\n";
    QTest::newRow("unknown matching style")
        << QStringList{"new", "BasicOperationsMatchUp", "-o", "{dir}/out.pdf", "--matching", "arrows"}
        << "tallymoor-cli: --matching: give letters, lines or both\nTry 'tallymoor-cli --help'.\n";
    QTest::newRow("missing worksheet") << QStringList{"print", "{dir}/gone.tmy", "-o", "{dir}/out.pdf"}
                                       << "tallymoor-cli: {dir}/gone.tmy: " + cannotOpen + "\n";
    QTest::newRow("corrupt worksheet")
        << QStringList{"print", "{data}/badfiles/truncated-in-controls.tmy", "-o", "{dir}/out.pdf"}
        << "tallymoor-cli: {data}/badfiles/truncated-in-controls.tmy: " + cannotOpen + "\n";
    // week.tmy exists because the test saves it first, so the only failure left is that both copy
    // counts are zero.
    QTest::newRow("no copies") << QStringList{"print", "{dir}/week.tmy", "-o", "{dir}/out.pdf", "--worksheets", "0",
                                              "--answer-keys", "0"}
                               << "tallymoor-cli: nothing to print: no worksheet and no answer key copies\n";
    // The folder "no/folder" is never made, so the PDF cannot be created there.
    QTest::newRow("unwritable output")
        << QStringList{"new", "QuickFacts", "-o", "{dir}/no/folder/out.pdf", "--keys", "separate"}
        << "tallymoor-cli: The PDF file could not be written: {dir}/no/folder/out.pdf (";
    QTest::newRow("unwritable printout") << QStringList{"print", "{dir}/week.tmy", "-o", "{dir}"}
                                         << "tallymoor-cli: The PDF file could not be written: {dir} (";
    QTest::newRow("missing names") << QStringList{"new", "QuickFacts", "-o", "{dir}/out.pdf", "--names", "{dir}/nobody.txt"}
                                   << "tallymoor-cli: The list of names {dir}/nobody.txt cannot be read.\n";
    QTest::newRow("questions of a missing worksheet") << QStringList{"questions", "{dir}/gone.tmy"}
                                                      << "tallymoor-cli: {dir}/gone.tmy: " + cannotOpen + "\n";
    QTest::newRow("unwritable questions")
        << QStringList{"questions", "{dir}/week.tmy", "-o", "{dir}/no/folder/week.csv"}
        << "tallymoor-cli: The CSV file could not be written: {dir}/no/folder/week.csv (";
    QTest::newRow("unwritable questions of a set")
        << QStringList{"new", "QuickFacts", "-o", "{dir}/out.pdf", "--csv", "{dir}/no/out.csv", "--save", "{dir}/files"}
        << "tallymoor-cli: The CSV file could not be written: {dir}/no/out.csv (";
    // Targets that are no regular file, and outputs that are an input by another name.
    QTest::newRow("-o a pipe") << QStringList{"new", "QuickFacts", "-o", "{dir}/pipe.pdf"}
                               << "tallymoor-cli: The PDF file could not be written: {dir}/pipe.pdf ({dir}/pipe.pdf "
                                  "is a device, a pipe or a socket, not a file; it is never written over.)\n";
    // /dev/null may only be examined; the end of the test checks that it is still a device and not
    // a regular file.
    QTest::newRow("-o a device (only looked at)")
        << QStringList{"print", "{dir}/week.tmy", "-o", "/dev/null"}
        << "tallymoor-cli: The PDF file could not be written: /dev/null (/dev/null is a device";
    QTest::newRow("-o a folder") << QStringList{"questions", "{dir}/week.tmy", "-o", "{dir}"}
                                 << "tallymoor-cli: The CSV file could not be written: {dir} ({dir} is a folder";
    QTest::newRow("--keys-output a pipe")
        << QStringList{"new", "QuickFacts", "-o", "{dir}/out.pdf", "--keys", "separate", "--keys-output", "{dir}/pipe.pdf"}
        << "tallymoor-cli: The PDF file could not be written: {dir}/pipe.pdf (";
    QTest::newRow("--csv a pipe")
        << QStringList{"new", "QuickFacts", "-o", "{dir}/out.pdf", "--csv", "{dir}/pipe.pdf"}
        << "tallymoor-cli: The CSV file could not be written: {dir}/pipe.pdf (";
    // link.tmy is a symbolic link to week.tmy, so writing to week.tmy would overwrite the input
    // that is being printed.
    QTest::newRow("print through a link onto its own file")
        << QStringList{"print", "{dir}/link.tmy", "-o", "{dir}/week.tmy"}
        << "tallymoor-cli: -o: the PDF would replace the worksheet file\n";
    // "second name.tmy" is a hard link to week.tmy, made with link(2): a different name for the
    // same file, and one with a space in it.
    QTest::newRow("questions onto a hard link of the worksheet")
        << QStringList{"questions", "{dir}/week.tmy", "-o", "{dir}/second name.tmy"}
        << "tallymoor-cli: -o: the CSV file would replace the worksheet file\n";
    // names-again.txt is a hard link to pupils.txt.
    QTest::newRow("the set onto its list of names")
        << QStringList{"new", "QuickFacts", "-o", "{dir}/names-again.txt", "--names", "{dir}/pupils.txt"}
        << "tallymoor-cli: {dir}/names-again.txt would replace the list of names {dir}/pupils.txt\n";
    // folder() ends in /work, so {dir}/../work/pupils.txt names pupils.txt again by another path.
    QTest::newRow("the questions onto the list of names through ..")
        << QStringList{"new", "QuickFacts", "--csv", "{dir}/../work/pupils.txt", "--names", "{dir}/pupils.txt"}
        << "tallymoor-cli: {dir}/../work/pupils.txt would replace the list of names";
    // names-link.txt is a symbolic link to pupils.txt, this time reached through the separate keys
    // output.
    QTest::newRow("the keys onto the list of names")
        << QStringList{"new", "QuickFacts", "-o", "{dir}/x.pdf", "--keys", "separate", "--keys-output",
                       "{dir}/names-link.txt", "--names", "{dir}/pupils.txt"}
        << "tallymoor-cli: {dir}/names-link.txt would replace the list of names";
    // Reading a FIFO as a worksheet fails with the usual cannot-open message plus a second line
    // saying why.
    QTest::newRow("print a pipe") << QStringList{"print", "{dir}/pipe.pdf", "-o", "{dir}/out.pdf"}
                                  << "tallymoor-cli: {dir}/pipe.pdf: " + cannotOpen + "\ntallymoor-cli: It is a device";
    QTest::newRow("names from a pipe")
        << QStringList{"new", "QuickFacts", "-o", "{dir}/out.pdf", "--names", "{dir}/pipe.pdf"}
        << "tallymoor-cli: The list of names {dir}/pipe.pdf cannot be read.\n";
    // pupils.txt holds three names, so two versions are too few.
    QTest::newRow("more names than versions")
        << QStringList{"new", "QuickFacts", "-o", "{dir}/out.pdf", "--names", "{dir}/pupils.txt", "--versions", "2"}
        << "tallymoor-cli: There are 3 names but only 2 versions: every pupil needs a version.\n";
}

// Every data row must end with status 2, a stderr that starts with the expected message, an empty
// stdout, and every file and link in the folder as it was.
void TestCommandLine::failuresSayWhyAndLeaveNothing()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    saveWorksheet(QStringLiteral("week.tmy"));
    QFile names(path(QStringLiteral("pupils.txt")));
    QVERIFY(names.open(QIODevice::WriteOnly));
    // Three names, which is what the "more names than versions" row counts.
    names.write("Ann\nBo\nCy\n");
    names.close();
    // mkfifo would fail on an existing name; the fresh store from init makes sure it does not
    // exist.
    QVERIFY(::mkfifo(QFile::encodeName(path(QStringLiteral("pipe.pdf"))).constData(), 0600) == 0);
    QVERIFY(QFile::link(path(QStringLiteral("week.tmy")), path(QStringLiteral("link.tmy"))));
    QVERIFY(QFile::link(path(QStringLiteral("pupils.txt")), path(QStringLiteral("names-link.txt"))));
    QVERIFY(::link(QFile::encodeName(path(QStringLiteral("week.tmy"))).constData(),
                   QFile::encodeName(path(QStringLiteral("second name.tmy"))).constData()) == 0);
    QVERIFY(::link(QFile::encodeName(path(QStringLiteral("pupils.txt"))).constData(),
                   QFile::encodeName(path(QStringLiteral("names-again.txt"))).constData()) == 0);
    // The listing is taken after all fixtures exist, so it serves as the exact state every failed
    // run must leave behind.
    const QStringList before = Entries(folder());
    const QByteArray worksheetBefore = ReadAll(path(QStringLiteral("week.tmy")));

    // The lambda takes its text by value, so replace works on a copy and the data row's strings
    // stay unchanged.
    const auto place = [this](QString text) {
        return text.replace(QLatin1String("{dir}"), folder())
            .replace(QLatin1String("{data}"), QStringLiteral(TALLYMOOR_TESTDATA));
    };
    for (QString& argument : arguments)
        argument = place(argument);
    const CliRun run = RunCli(arguments);
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.startsWith(place(message)), qPrintable(run.err));
    QCOMPARE(run.out, QString());
    // An equal listing means the failed run neither left a partial output or a staged temporary
    // file nor removed anything.
    QCOMPARE(Entries(folder()), before);
    // Inputs untouched, the pipe still a pipe, the links still links.
    QCOMPARE(ReadAll(path(QStringLiteral("week.tmy"))), worksheetBefore);
    QCOMPARE(ReadAll(path(QStringLiteral("pupils.txt"))), QByteArray("Ann\nBo\nCy\n"));
    // A FIFO is not a regular file, so isFile staying false shows the pipe was not replaced by a
    // file; a missing pipe would already have failed the listing check.
    QCOMPARE(QFileInfo(path(QStringLiteral("pipe.pdf"))).isFile(), false);
    QVERIFY(QFileInfo(path(QStringLiteral("link.tmy"))).isSymLink());
    // The device must still exist and must not have been turned into a regular file by the "-o a
    // device" row.
    QVERIFY(QFileInfo(QStringLiteral("/dev/null")).exists() && !QFileInfo(QStringLiteral("/dev/null")).isFile());
}

void TestCommandLine::aStopEndsPromptlyLeavingNothing_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<int>("times");
    QTest::newRow("Ctrl+C") << int(SIGINT) << 1;
    QTest::newRow("terminated") << int(SIGTERM) << 1;
    // A second interrupt arriving during the first one's cleanup must still end the run promptly
    // and leave nothing behind.
    QTest::newRow("Ctrl+C twice") << int(SIGINT) << 2;
}

void TestCommandLine::aStopEndsPromptlyLeavingNothing()
{
    QFETCH(int, signal);
    QFETCH(int, times);
    const QStringList before = Entries(folder());
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Only DISPLAY is removed here, unlike RunCli, which also removes the platform and Wayland
    // variables.
    environment.remove(QStringLiteral("DISPLAY"));
    process.setProcessEnvironment(environment);
    // A long set: every kind of output at once.
    process.start(QStringLiteral(TALLYMOOR_CLI_BINARY),
                  {QStringLiteral("new"), QStringLiteral("QuickFacts"), QStringLiteral("-o"), path(QStringLiteral("set.pdf")),
                   QStringLiteral("--versions"), QStringLiteral("200"), QStringLiteral("--keys"), QStringLiteral("separate"),
                   QStringLiteral("--csv"), path(QStringLiteral("set.csv")), QStringLiteral("--save"), folder()});
    QVERIFY(process.waitForStarted());
    // Under way: some version files are staged by now.
    QTRY_VERIFY_WITH_TIMEOUT(Entries(folder()).size() > before.size() + 3, 30000);
    QElapsedTimer clock;
    clock.start();
    // The signals are sent back to back, and the clock starts just before them, so the time
    // measured is how long the stop itself takes.
    for (int i = 0; i < times; ++i)
        ::kill(pid_t(process.processId()), signal);
    QVERIFY(process.waitForFinished(5000));
    // waitForFinished allows 5 seconds, but the stop must take less than 3 seconds after the
    // signal.
    QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
    // Either the signal killed the process (CrashExit) or the program caught it and exited with a
    // non-zero code; both count as a stop.
    QVERIFY(process.exitStatus() == QProcess::CrashExit || process.exitCode() != 0);
    QCOMPARE(process.readAllStandardOutput(), QByteArray());
    // Everything that was staged must be removed again, leaving the listing exactly as it was
    // before the start.
    QCOMPARE(Entries(folder()), before);
}

void TestCommandLine::helpShowsExamples()
{
    // Help goes to stdout with status 0 and nothing on stderr; the checks cover each subcommand's
    // usage line, the per-type option sections and the examples.
    const CliRun run = RunCli({QStringLiteral("--help")});
    QCOMPARE(run.status, 0);
    QVERIFY(run.out.startsWith(QLatin1String("Usage:\n  tallymoor-cli print FILE.tmy -o OUT.pdf")));
    QVERIFY(run.out.contains(QLatin1String("\n  tallymoor-cli questions FILE.tmy [-o OUT.csv]\n")));
    QVERIFY(run.out.contains(QLatin1String("  --csv OUT.csv ")));
    QVERIFY(run.out.contains(QLatin1String("\n  tallymoor-cli presets [TYPE]\n")));
    QVERIFY(run.out.contains(QLatin1String("\n  tallymoor-cli preset save NAME TYPE [options of the type]\n")));
    QVERIFY(run.out.contains(QLatin1String("  --preset NAME ")));
    QVERIFY(run.out.contains(QLatin1String("Examples:\n  tallymoor-cli ")));
    QVERIFY(run.out.contains(QLatin1String("  --first-values LIST")));
    QVERIFY(run.out.contains(QLatin1String("\nOptions of Basic Operations Match-Up:\n")));
    QVERIFY(run.out.contains(QLatin1String("  --matching letters|lines|both")));
    QVERIFY(run.out.contains(QLatin1String("  tallymoor-cli new BasicOperationsMatchUp ")));
    QVERIFY(run.out.contains(QLatin1String("\nOptions of Multiplication and Addition Tables:\n  --table ")));
    QVERIFY(run.out.contains(QLatin1String("\nOptions of Hundred Table:\n  --start N")));
    QVERIFY(run.out.contains(QLatin1String("  --hide random|all|none|N")));
    QVERIFY(run.out.contains(QLatin1String("  tallymoor-cli new HundredTable ")));
    QCOMPARE(run.err, QString());
}

void TestCommandLine::printGivesWhatExportAsPdfGives_data()
{
    QTest::addColumn<int>("worksheets");
    QTest::addColumn<int>("answerKeys");
    QTest::addColumn<bool>("blackAndWhite");
    QTest::newRow("a worksheet and its key") << 1 << 1 << false;
    // With 2 worksheets and 0 keys, pages is 2 + 0 = 2; the first row gives 1 + 1 = 2 as well.
    QTest::newRow("two worksheets in black and white") << 2 << 0 << true;
}

void TestCommandLine::printGivesWhatExportAsPdfGives()
{
    QFETCH(int, worksheets);
    QFETCH(int, answerKeys);
    QFETCH(bool, blackAndWhite);
    const QString file = saveWorksheet(QStringLiteral("week.tmy"));

    // Export as PDF of the worksheet as the window opens it.
    const std::optional<WorksheetFileRecord> record = ReadWorksheetFile(file);
    QVERIFY(record);
    WorksheetEnvironment environment;
    environment.BWPrinting = blackAndWhite;
    std::unique_ptr<WorksheetDocument> opened = DocumentFromRecord(*record, environment);
    ScriptedDialogs dialogs;
    // ScriptedDialogs answers the export's file dialog with this path, so the window's export
    // needs no user.
    dialogs.fileAnswers << path(QStringLiteral("exported.pdf"));
    const int pages = worksheets + answerKeys;
    // The export takes the copy counts as text, as they would be typed, and returns the number of
    // pages it wrote.
    QCOMPARE(ExportWorksheetPdf(opened.get(), QString::number(worksheets), QString::number(answerKeys)), pages);

    QStringList arguments{"print", file, "-o", path(QStringLiteral("printed.pdf")), "--worksheets",
                          QString::number(worksheets), "--answer-keys", QString::number(answerKeys)};
    if (blackAndWhite)
        arguments << QStringLiteral("--bw");
    const CliRun run = RunCli(arguments);
    QCOMPARE(run.status, 0);
    // A print run reports a single line with the output path and the page count.
    QCOMPARE(run.out, QStringLiteral("%1: %2 page(s)\n").arg(path(QStringLiteral("printed.pdf"))).arg(pages));

    const PdfText exported = ReadPdf(path(QStringLiteral("exported.pdf")));
    const PdfText printed = ReadPdf(path(QStringLiteral("printed.pdf")));
    QCOMPARE(printed.pages, exported.pages);
    QCOMPARE(printed.words.size(), exported.words.size());
    // With 30 questions a sheet, each page should give more than 100 words, so a near-empty PDF
    // cannot pass the word-by-word comparison.
    QVERIFY(printed.words.size() > 100 * pages);
    for (qsizetype i = 0; i < printed.words.size(); ++i) {
        const Word& p = printed.words[i];
        const Word& e = exported.words[i];
        QCOMPARE(p.page, e.page);
        QCOMPARE(p.text, e.text);
        // Left, top and right of each word must agree within 0.01; the bottom edge is not
        // compared.
        QVERIFY2(qAbs(p.box.left() - e.box.left()) < 0.01 && qAbs(p.box.top() - e.box.top()) < 0.01 &&
                     qAbs(p.box.right() - e.box.right()) < 0.01,
                 qPrintable(p.text));
    }
}

void TestCommandLine::aClassSetForNamedPupils()
{
    // The look the type remembers, as a closing window leaves it.
    {
        QuickFactsDocument closing{WorksheetEnvironment()};
        closing.LoadNew();
        closing.page().label(QStringLiteral("lblHdrFtr"), 4).SetCaption(QStringLiteral("Drill Week"));
        closing.SaveSettings();
        FlushStore();  // as the window's closing does
    }
    QFile names(path(QStringLiteral("pupils.txt")));
    QVERIFY(names.open(QIODevice::WriteOnly));
    // CRLF line ends and a blank line: the expected saved file names show three names, with the
    // blank line skipped and no carriage returns kept.
    names.write("Ann Lee\r\nBo Chen\r\n\r\nCy Diaz\r\n");
    names.close();

    const QString out = path(QStringLiteral("class.pdf"));
    // "quick facts" is accepted in lower case with a space; with three names and keys at the end,
    // the set is 3 worksheets, then 3 keys, 6 pages in all.
    const QStringList arguments{"new", "quick facts", "-o", out, "--names", names.fileName(), "--keys", "end",
                                "--seed", "5", "--save", path(QStringLiteral("files")), "--questions", "12"};
    const CliRun run = RunCli(arguments);
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QStringLiteral("%1: 3 worksheet(s), then their answer keys (6 pages); worksheet files in %2; seed 5\n")
                          .arg(out, path(QStringLiteral("files"))));
    // The saved worksheet files are numbered in list order and carry each pupil's full name.
    QCOMPARE(Entries(path(QStringLiteral("files"))),
             QStringList({"class-01 Ann Lee.tmy", "class-02 Bo Chen.tmy", "class-03 Cy Diaz.tmy"}));

    const PdfText text = ReadPdf(out);
    QCOMPARE(int(text.pages.size()), 6);
    const QStringList pupils{"Ann", "Bo", "Cy"};
    // Pages 1 to 3 are the worksheets and 4 to 6 their keys, so (page - 1) % 3 gives the pupil:
    // page 5 gives 4 % 3 = 1, which is Bo.
    for (int page = 1; page <= 6; ++page) {
        const QStringList words = Texts(text, page);
        // "Drill" comes from the caption saved above and must appear on every page, the keys
        // included.
        QVERIFY(words.contains(QStringLiteral("Drill")));
        const QString pupil = pupils[(page - 1) % 3];
        // Words split at spaces, so the word after "Name:" is only the first name, such as Ann.
        QCOMPARE(words.value(words.indexOf(QStringLiteral("Name:")) + 1), pupil);
        for (const QString& other : pupils)
            QCOMPARE(words.contains(other), other == pupil);
    }

    // The same command makes the same set.
    QVERIFY(QFile::rename(out, path(QStringLiteral("first.pdf"))));
    QCOMPARE(RunCli(arguments).status, 0);
    const PdfText again = ReadPdf(out);
    QCOMPARE(int(again.words.size()), int(text.words.size()));
    // The same seed must give the same words on every page.
    for (int page = 1; page <= 6; ++page)
        QCOMPARE(Texts(again, page), Texts(text, page));
}

void TestCommandLine::theSizeIsSettledBeforeAnythingIsWritten_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("status");
    // An empty err means stderr must be exactly empty, not just start with nothing.
    QTest::addColumn<QString>("err");  // the start of what stderr says; empty for nothing at all
    QTest::newRow("fits") << QStringList{"--questions", "20"} << 0 << QString();
    // The default size 16 does not fit 100 questions, so the program falls back to 12 on its own
    // and only notes it.
    QTest::newRow("made smaller")
        << QStringList{"--questions", "100"} << 0
        << "tallymoor-cli: the 100 questions do not fit at size 16; made at size 12\n";
    QTest::newRow("the size given fits") << QStringList{"--questions", "100", "--font-size", "10"} << 0 << QString();
    // A size that was asked for is not lowered: the run fails and names both the size that fits
    // and --allow-overlap.
    QTest::newRow("the size given does not fit")
        << QStringList{"--questions", "100", "--font-size", "16"} << 2
        << "tallymoor-cli: These 100 questions do not fit at size 16. Use size 12. --allow-overlap";
    QTest::newRow("no size fits")
        << QStringList{"--questions", "100", "--per-row", "1"} << 2
        << "tallymoor-cli: These 100 questions do not fit at size 16. No size makes them fit. Give fewer "
           "questions, or more in a row.";
    // --allow-overlap turns the "no size fits" failure into a warning with status 0.
    QTest::newRow("overlap allowed")
        << QStringList{"--questions", "100", "--per-row", "1", "--allow-overlap"} << 0
        << "tallymoor-cli: warning: These 100 questions do not fit at size 16. No size makes them fit.\n";
    QTest::newRow("a size not offered") << QStringList{"--font-size", "13"} << 2
                                        << "tallymoor-cli: --font-size: give one of the sizes 10, 12,";
}

void TestCommandLine::theSizeIsSettledBeforeAnythingIsWritten()
{
    QFETCH(QStringList, options);
    QFETCH(int, status);
    QFETCH(QString, err);
    const QString out = path(QStringLiteral("sheet.pdf"));
    // One version and a fixed seed keep the layout the same from run to run.
    const CliRun run =
        RunCli(QStringList{"new", "quick facts", "-o", out, "--versions", "1", "--seed", "3"} + options);
    QCOMPARE(run.status, status);
    if (err.isEmpty())
        QCOMPARE(run.err, QString());
    else
        QVERIFY2(run.err.startsWith(err), qPrintable(run.err));
    // The PDF exists exactly when the run succeeded, so a size failure leaves no output at all.
    QCOMPARE(QFile::exists(out), status == 0);
}

void TestCommandLine::aMatchUpCountsItsQuestions()
{
    const QString out = path(QStringLiteral("match.pdf"));
    // 15 + 15 = 30 is the upper limit of Match-Up questions, so this must be accepted.
    const CliRun run = RunCli({"new", "BasicOperationsMatchUp", "-o", out, "--versions", "1", "--seed", "3", "--addition", "15", "--subtraction", "15"});
    // Stderr may only be empty or hold a note about the 30 questions, such as a size change.
    QVERIFY2(run.err.isEmpty() || run.err.contains(QLatin1String("the 30 questions")), qPrintable(run.err));
    QCOMPARE(run.status, 0);
}

void TestCommandLine::aMatchUpClassSet()
{
    const QString out = path(QStringLiteral("match.pdf"));
    // 8 addition plus 7 multiplication questions make 15 a sheet; with no --keys given, each
    // worksheet is followed by its key.
    const CliRun run = RunCli({"new", "BasicOperationsMatchUp", "-o", out, "--versions", "3", "--seed", "11",
                               "--addition", "8", "--multiplication", "7", "--multiplication-first", "2-12",
                               "--distribution", "grouped", "--matching", "letters"});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QStringLiteral("%1: 3 worksheet(s), each followed by its answer key (6 pages); seed 11\n").arg(out));

    const PdfText text = ReadPdf(out);
    QCOMPARE(int(text.pages.size()), 6);
    QList<QStringList> sheets;
    for (int version = 0; version < 3; ++version) {
        // Version v takes pages 2v + 1 (the worksheet) and 2v + 2 (its key); for example, version
        // 1 takes pages 3 and 4.
        const QStringList sheet = Texts(text, 2 * version + 1);
        // The key holds every word of its worksheet, and the answers besides.
        QStringList answers = Texts(text, 2 * version + 2);
        // removeOne takes out one matching word each time, so repeated words must appear in the
        // key at least as often as on the worksheet.
        for (const QString& word : sheet)
            QVERIFY2(answers.removeOne(word), qPrintable(QStringLiteral("version %1: %2").arg(version + 1).arg(word)));
        QVERIFY(!answers.isEmpty());
        // Exactly 8 "+" words match the 8 addition questions.
        QCOMPARE(sheet.count(QStringLiteral("+")), 8);
        // Each version's worksheet must differ from every earlier one.
        QVERIFY(!sheets.contains(sheet));
        sheets << sheet;
    }
}

void TestCommandLine::tableClassSets_data()
{
    QTest::addColumn<QStringList>("arguments");
    // The count of words left in a key after removing every word of its worksheet.
    QTest::addColumn<int>("hidden");   // numbers each key fills in
    QTest::addColumn<QString>("inEveryKey");

    // 12 × 12 = 144, the largest product of the table, must appear in each key.
    QTest::newRow("scrambled 12 by 12")
        << QStringList{"MultiplicationTables", "--table", "12x12", "--scramble", "both", "--hide", "20"} << 20 << "144";
    // Counting by 3 from 3, 300 is 3 × 100; one hidden row leaves 10 numbers to fill in.
    QTest::newRow("threes with a row to fill in")
        << QStringList{"HundredTable", "--start", "3", "--step", "3", "--hide-rows", "1"} << 10 << "300";
}

void TestCommandLine::tableClassSets()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, hidden);
    QFETCH(QString, inEveryKey);
    const QString out = path(QStringLiteral("tables.pdf"));
    // The type and its options come right after "new", and the common options follow.
    const CliRun run = RunCli(QStringList{"new"} + arguments + QStringList{"-o", out, "--versions", "2", "--seed", "5"});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QStringLiteral("%1: 2 worksheet(s), each followed by its answer key (4 pages); seed 5\n").arg(out));

    const PdfText text = ReadPdf(out);
    QCOMPARE(int(text.pages.size()), 4);
    // The two versions' worksheets must differ.
    QVERIFY(Texts(text, 1) != Texts(text, 3));
    for (int version = 0; version < 2; ++version) {
        QStringList answers = Texts(text, 2 * version + 2);
        QVERIFY(answers.contains(inEveryKey));
        for (const QString& word : Texts(text, 2 * version + 1))
            QVERIFY2(answers.removeOne(word), qPrintable(word));
        // Only the hidden numbers remain: for example, 20 words for the scrambled 12 by 12 table.
        QCOMPARE(int(answers.size()), hidden);
    }
}

void TestCommandLine::questionsOfASavedSheet()
{
    const QString file = saveWorksheet(QStringLiteral("week.tmy"));
    const std::optional<WorksheetFileRecord> record = ReadWorksheetFile(file);
    QVERIFY(record);
    // The expected CSV comes from the same saved file, made in the test's own process.
    const QByteArray expected = QuestionsCsv({DocumentFromRecord(*record, WorksheetEnvironment())->QuestionRows()});
    // 31 CRLF line ends: a header row plus one row for each of the 30 questions that saveWorksheet
    // sets.
    QCOMPARE(expected.count("\r\n"), 31);

    // To the standard output as the bytes of the file, and into a file.
    QProcess process;
    // A plain QProcess keeps stdout as raw bytes, with no decoding, so it can be compared byte for
    // byte with the CSV.
    process.start(QStringLiteral(TALLYMOOR_CLI_BINARY), {QStringLiteral("questions"), file});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 0);
    QCOMPARE(process.readAllStandardOutput(), expected);
    QCOMPARE(process.readAllStandardError(), QByteArray());

    const QString csv = path(QStringLiteral("week.csv"));
    const CliRun run = RunCli({"questions", file, "-o", csv});
    QCOMPARE(run.status, 0);
    // With -o, stdout holds only a summary line, and the file gets the same bytes that went to
    // stdout before.
    QCOMPARE(run.out, QStringLiteral("%1: 30 question(s)\n").arg(csv));
    QFile written(csv);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), expected);
}

// The command line speaks the desktop's language (LANGUAGE) and takes the
// English option names and type keys in every one.
void TestCommandLine::scriptsWorkInEveryLanguage_data()
{
    // An empty usage or summary skips that check for the row; only German checks the start of the
    // help and the summary line.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("usage");    // how the help begins
    QTest::addColumn<QString>("summary");  // the line of a set of questions alone
    QTest::addColumn<QString>("prefix");   // how a wrong value's message begins: the option's name stays English
    QTest::newRow("German") << "de" << "Aufruf:\n" << "%1: die Aufgaben von 2 Arbeitsblättern; Startwert 7\n"
                            << "tallymoor-cli: --questions: ";
    QTest::newRow("Spanish") << "es" << QString() << QString() << "tallymoor-cli: --questions: ";
    // French puts a no-break space before a colon.
    QTest::newRow("French") << "fr" << QString() << QString() << QString::fromUtf8("tallymoor-cli\u00a0: --questions\u00a0: ");
}

void TestCommandLine::scriptsWorkInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, usage);
    QFETCH(QString, summary);
    QFETCH(QString, prefix);
    const CliRun help = RunCli({QStringLiteral("--help")}, language);
    QCOMPARE(help.status, 0);
    const CliRun english = RunCli({QStringLiteral("--help")});
    // The help in the given language must differ from the English help, which shows that it was
    // translated.
    QVERIFY2(help.out != english.out, "the help is English");
    if (!usage.isEmpty())
        QVERIFY2(help.out.startsWith(usage), qPrintable(help.out.left(100)));

    const QString csv = path(QStringLiteral("facts.csv"));
    // No -o is given, so only the CSV is made, using English option names and values in every
    // language.
    const CliRun run = RunCli({"new", "QuickFacts", "--versions", "2", "--seed", "7", "--questions", "5", "--operations",
                               "addition,subtraction", "--orientation", "horizontal", "--numbering", "none", "--csv",
                               csv},
                              language);
    QVERIFY2(run.status == 0, qPrintable(run.err));
    if (!summary.isEmpty())
        QCOMPARE(run.out, summary.arg(csv));
    // SkipEmptyParts drops the empty piece after the final CRLF, leaving the header plus 5 rows
    // for each of the 2 sheets.
    const QStringList lines = QString::fromUtf8(ReadAll(csv)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1 + 2 * 5);
    // The CSV header stays English whatever the language.
    QCOMPARE(lines.first(), QStringLiteral("sheet,number,question,answer"));

    const CliRun wrong = RunCli({"new", "QuickFacts", "--questions", "lots", "--csv", csv}, language);
    QCOMPARE(wrong.status, 2);
    // The option's name stays English within the translated message, as the French row's no-break
    // spaces show.
    QVERIFY2(wrong.err.startsWith(prefix), qPrintable(wrong.err));
}

void TestCommandLine::aSetWithItsQuestions()
{
    const QString out = path(QStringLiteral("match.pdf"));
    const QString csv = path(QStringLiteral("match.csv"));
    // 5 addition and 5 division questions make 10 rows a sheet; the PDF, the saved files and the
    // CSV come from one run.
    const CliRun run = RunCli({"new", "BasicOperationsMatchUp", "-o", out, "--versions", "2", "--seed", "11",
                               "--addition", "5", "--division", "5", "--matching", "letters", "--csv", csv, "--save",
                               path(QStringLiteral("files"))});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QStringLiteral("%1: 2 worksheet(s), each followed by its answer key (4 pages); worksheet files "
                                     "in %2; questions in %3; seed 11\n")
                          .arg(out, path(QStringLiteral("files")), csv));
    QFile written(csv);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // A plain split keeps the empty piece after the final CRLF, hence 1 + 2 × 10 + 1 lines, with
    // an extra match column in the header.
    const QStringList lines = QString::fromUtf8(written.readAll()).split(QStringLiteral("\r\n"));
    written.close();
    QCOMPARE(lines.first(), QStringLiteral("sheet,number,question,answer,match"));
    QCOMPARE(lines.size(), 1 + 2 * 10 + 1);

    // Each sheet's rows are those of its version, saved and read again.
    const QStringList saved = Entries(path(QStringLiteral("files")));
    // Names sort in version order, so saved[0] is version 1 and saved[1] is version 2.
    QCOMPARE(saved.size(), 2);
    for (int version = 0; version < 2; ++version) {
        const CliRun questions = RunCli({"questions", path(QStringLiteral("files/") + saved[version])});
        QCOMPARE(questions.status, 0);
        QStringList rows = questions.out.split(QStringLiteral("\r\n"));
        QCOMPARE(rows.takeFirst(), lines.first());
        for (int i = 0; i < 10; ++i)
            QCOMPARE(QString::number(version + 1) + rows[i].mid(1), lines[1 + 10 * version + i]);
    }

    // The questions alone make no PDF.
    QVERIFY(QFile::remove(out));
    QVERIFY(QFile::remove(csv));
    const CliRun alone = RunCli({"new", "BasicOperationsMatchUp", "--versions", "2", "--seed", "11", "--addition",
                                 "5", "--division", "5", "--matching", "letters", "--csv", csv});
    QCOMPARE(alone.status, 0);
    QCOMPARE(alone.out, QStringLiteral("%1: the questions of 2 worksheet(s); seed 11\n").arg(csv));
    QVERIFY(!QFile::exists(out));
    // written was closed above and is opened again; the same seed must give the same lines as the
    // run that also made the PDF.
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(written.readAll()).split(QStringLiteral("\r\n")), lines);
}

QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
