// The questions of a worksheet as rows and as a CSV file: each type's rows
// against the arithmetic, the rows of a saved sheet against the words of
// its printout, quoting, and a file that cannot be written.

#include "files/questionscsv.h"
#include "common/safefilewrite.h"
#include "files/worksheetfile.h"
#include "page/pagemodel.h"
#include "printing/pdffile.h"
#include "printing/printengine.h"
#include "settings/random.h"
#include "support/needs.h"
#include "support/pdftext.h"
#include "support/tempstore.h"
#include "worksheets/hundredtable/hundredtabledocument.h"
#include "worksheets/matchup/matchupdocument.h"
#include "worksheets/matchup/matchuplayout.h"
#include "worksheets/quickfacts/quickfactsdocument.h"
#include "worksheets/tables/tablesdocument.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <memory>

namespace {

// The worksheets the rows are checked on, by name.
std::unique_ptr<WorksheetDocument> MakeSheet(const QString& name)
{
    // Each name builds its sheet from a default environment, and LoadNew draws its questions. A
    // name that matches no branch, such as "Hundred Table", falls through to the hundred table at
    // the end.
    WorksheetEnvironment environment;
    // Forty questions over all four operations on a horizontal sheet, so rowsDoTheirArithmetic can
    // find the colon, the x and the minus sign of these settings among the rows.
    if (name == QLatin1String("Quick Facts, horizontal, colon")) {
        environment.Signs = SignsFor(1, 1);   // x, -, :
        environment.HorizDivisionStyle = 1;
        auto sheet = std::make_unique<QuickFactsDocument>(environment);
        QuickFactsOptions options;
        options.Questions = 40;
        options.Operations = {true, true, true, true};
        options.Orientation = QuestionOrientation::Horizontal;
        sheet->setOptions(options);
        sheet->LoadNew();
        return sheet;
    }
    if (name == QLatin1String("Quick Facts, long division with a remainder")) {
        auto sheet = std::make_unique<QuickFactsDocument>(environment);
        QuickFactsOptions options;
        options.Questions = 30;
        // Addition stays off and the first numbers run from 1 to 12, so only subtraction,
        // multiplication and division are drawn.
        options.Operations = {false, true, true, true};
        options.FirstNum = NumbersFromTo(1, 12);
        sheet->setOptions(options);
        sheet->LoadNew();
        // The teacher makes one division uneven with the number editor.
        for (int i = 1; i <= 30; ++i) {
            // The first division whose divisor is not "1" gets its dividend raised by one: 24 ÷ 6
            // becomes 25 ÷ 6, whose answer is 4 R1. A divisor of 1 is passed over because every
            // dividend divides evenly by it. The break leaves every other question as drawn, and
            // the remainder test looks for " R" in the rows.
            PageElement& first = sheet->page().label(QStringLiteral("lblFirstNum"), i);
            if (sheet->page().label(QStringLiteral("lblOperand"), i).Caption == environment.Signs.Division &&
                sheet->page().label(QStringLiteral("lblLastNum"), i).Caption != QLatin1String("1")) {
                first.SetCaption(QString::number(first.Caption.toInt() + 1));
                sheet->NumberChanged(first);
                sheet->FinalLayout();
                break;
            }
        }
        return sheet;
    }
    if (name.startsWith(QLatin1String("Match-Up"))) {
        auto sheet = std::make_unique<MatchUpDocument>(environment);
        MatchUpOptions options;
        // Six questions in each of the four counts, with entry 2 of the ranges set to two-digit
        // numbers. A name ending in "lines" picks connecting lines, and any other name picks
        // letters.
        options.Counts = {6, 6, 6, 6};
        options.Ranges[2] = {{QStringLiteral("10"), QStringLiteral("99")}, {QStringLiteral("10"), QStringLiteral("99")}};
        options.Style = name.endsWith(QLatin1String("lines")) ? MatchingStyle::ConnectingLines : MatchingStyle::Letters;
        sheet->setOptions(options);
        sheet->LoadNew();
        return sheet;
    }
    if (name == QLatin1String("12 by 12, scrambled") || name == QLatin1String("addition table")) {
        auto sheet = std::make_unique<TablesDocument>(environment);
        TablesOptions options;
        // A name beginning "12" gives the twelve-times table, scrambled, with random cells hidden.
        // The other name gives the addition table with row 3 and column 7 hidden.
        options.Kind = name.startsWith(QLatin1String("12")) ? TableKind::Multiplication12 : TableKind::Addition10;
        sheet->setOptions(options);
        sheet->LoadNew();
        if (options.Kind == TableKind::Multiplication12) {
            sheet->ScrambleRows();
            sheet->ScrambleColumns();
            sheet->HideRandom();
        } else {
            sheet->HideRow(3);
            sheet->HideColumn(7);
        }
        return sheet;
    }
    auto sheet = std::make_unique<HundredTableDocument>(environment);
    HundredTableOptions options;
    // Counting from 990 down by 7, square N holds 990 - 7 × (N - 1): square 1 holds 990, square 3
    // holds 976 and square 100 holds 297.
    options.StartAt = QStringLiteral("990");
    options.IncrementBy = QStringLiteral("-7");
    sheet->setOptions(options);
    sheet->LoadNew();
    sheet->HideRandom();
    return sheet;
}

// Grouping commas are dropped before parsing, so "1,075" gives 1075. The text is taken by copy, so
// the caller's string keeps its commas. Text that is not a number gives 0.
qint64 Number(QString text) { return text.remove(QLatin1Char(',')).toLongLong(); }

// What the arithmetic answers to "a sign b", as a key writes it.
QString Worked(const QString& question, const OperationSigns& signs)
{
    // Only a question of exactly three space-separated parts, "a sign b", is worked out. Anything
    // else comes back as a "no question:" text that an answer made of digits cannot equal, so the
    // comparison fails and shows the question.
    const QStringList parts = question.split(QLatin1Char(' '));
    if (parts.size() != 3)
        return QStringLiteral("no question: ") + question;
    const qint64 a = Number(parts[0]);
    const qint64 b = Number(parts[2]);
    const QString& sign = parts[1];
    // Plus is matched as a literal "+", while minus, times and division come from the sheet's own
    // signs, so each sheet is worked with the signs it was made with.
    if (sign == QLatin1String("+"))
        return QString::number(a + b);
    if (sign == signs.Minus)
        return QString::number(a - b);
    if (sign == signs.Times)
        return QString::number(a * b);
    // A zero divisor falls through to "no sign:" instead of dividing. An uneven quotient is
    // written as a key writes it: 44 ÷ 6 gives "7 R2", while 42 ÷ 6 gives "7".
    if (sign == signs.Division && b != 0)
        return a % b ? QStringLiteral("%1 R%2").arg(a / b).arg(a % b) : QString::number(a / b);
    return QStringLiteral("no sign: ") + question;
}

// One data row per name, and MakeSheet must know every one. Both row tests take their rows from
// this list.
QStringList Sheets()
{
    return {"Quick Facts, horizontal, colon", "Quick Facts, long division with a remainder", "Match-Up, letters",
            "Match-Up, lines", "12 by 12, scrambled", "addition table", "Hundred Table"};
}

}  // namespace

class TestQuestionsCsv : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void rowsDoTheirArithmetic_data();
    void rowsDoTheirArithmetic();
    void rowsAgreeWithTheSavedSheetsPrintout_data();
    void rowsAgreeWithTheSavedSheetsPrintout();
    void fieldsAreQuotedWhereTheyMustBe_data();
    void fieldsAreQuotedWhereTheyMustBe();
    void aFileOfTwoSheets();
    void aFileThatCannotBeWrittenLeavesNothing();
    void theOfferedName_data();
    void theOfferedName();

private:
    QString path(const QString& name) const { return mStore->path() + QLatin1Char('/') + name; }
    // Made anew in init and reset in cleanup, so the files of one test never meet the next. path
    // joins a name onto its folder.
    std::unique_ptr<TempStore> mStore;
};

void TestQuestionsCsv::initTestCase()
{
    // The printout test reads the PDF's words with pdftotext, so the tool is checked for once,
    // before any test runs.
    TALLYMOOR_REQUIRE(HaveTool(QStringLiteral("pdftotext")), "poppler-utils (pdftotext) is not installed");
}

void TestQuestionsCsv::init()
{
    mStore = std::make_unique<TempStore>();
    // Every test starts the random numbers from the same seed.
    SeedRandom(17);
}

void TestQuestionsCsv::cleanup() { mStore.reset(); }

void TestQuestionsCsv::rowsDoTheirArithmetic_data()
{
    QTest::addColumn<QString>("sheet");
    for (const QString& sheet : Sheets())
        QTest::newRow(qPrintable(sheet)) << sheet;
}

void TestQuestionsCsv::rowsDoTheirArithmetic()
{
    QFETCH(QString, sheet);
    const std::unique_ptr<WorksheetDocument> document = MakeSheet(sheet);
    const QuestionTable table = document->QuestionRows();
    const OperationSigns& signs = document->environment().Signs;

    const auto* numbers = dynamic_cast<const NumberTableDocument*>(document.get());
    // A sheet that is a NumberTableDocument gives one row per hidden number. Any other sheet gives
    // one row per question counted on its page.
    QCOMPARE(table.Rows.size(), numbers ? numbers->HiddenNumbers().size() : document->WS.Page().intQuestions);
    QVERIFY(!table.Rows.isEmpty());
    const auto* hundred = dynamic_cast<const HundredTableDocument*>(document.get());
    for (qsizetype i = 0; i < table.Rows.size(); ++i) {
        const QuestionRow& row = table.Rows[i];
        // Rows are numbered 1, 2, 3 and so on, in order and with no gaps.
        QCOMPARE(row.Number, int(i) + 1);
        if (hundred) {
            // Square N counts row by row from the start value by the step.
            QVERIFY2(row.Question.startsWith(QLatin1String("square ")), qPrintable(row.Question));
            // mid(7) skips the seven characters of "square ", leaving the square's number. The
            // answer must then hold that square's value from the count of 990 down by 7.
            const int square = row.Question.mid(7).toInt();
            QVERIFY(square >= 1 && square <= 100);
            QCOMPARE(Number(row.Answer), 990 - 7 * (square - 1));
        } else {
            // Grouping commas are stripped from a copy of the answer because Worked prints plain
            // digits, so "1,075" is compared as "1075".
            QString answer = row.Answer;
            QCOMPARE(answer.remove(QLatin1Char(',')), Worked(row.Question, signs));
        }
    }

    // Only the Match-Up sheet with letters sets Matched.
    const bool letters = sheet == QLatin1String("Match-Up, letters");
    QCOMPARE(table.Matched, letters);
    QStringList matches;
    for (const QuestionRow& row : table.Rows)
        matches << row.Match;
    if (letters) {
        // Each question's letter names another answer row.
        QStringList rows;
        // The letters of rows 1 to n, sorted, must equal the sorted letters the rows carry, so
        // each letter is used exactly once.
        for (int r = 1; r <= int(table.Rows.size()); ++r)
            rows << MatchUp::MatchLetter(r);
        matches.sort();
        rows.sort();
        QCOMPARE(matches, rows);
    } else {
        // Joining every Match gives an empty string only when each of them is empty.
        QCOMPARE(matches.join(QString()), QString());
    }

    // Returns true when any row's question or answer contains the text, so each check below needs
    // only one row that shows the sign.
    const auto asked = [&table](const QString& part) {
        for (const QuestionRow& row : table.Rows)
            if (row.Question.contains(part) || row.Answer.contains(part))
                return true;
        return false;
    };
    // Among forty questions, the colon sheet must show each of its own signs, with a blank on
    // either side, at least once.
    if (sheet.contains(QLatin1String("colon")))
        QVERIFY(asked(QStringLiteral(" : ")) && asked(QStringLiteral(" x ")) && asked(QStringLiteral(" - ")));
    // The division edited in MakeSheet must come through as a remainder answer next to a ÷
    // question.
    if (sheet.contains(QLatin1String("remainder")))
        QVERIFY(asked(QStringLiteral(" R")) && asked(QStringLiteral(" \u00f7 ")));
    if (sheet.startsWith(QLatin1String("12 by 12")))
        QVERIFY(asked(QStringLiteral(" \u00d7 ")));
}

void TestQuestionsCsv::rowsAgreeWithTheSavedSheetsPrintout_data()
{
    // The same seven sheets as the arithmetic test.
    rowsDoTheirArithmetic_data();
}

void TestQuestionsCsv::rowsAgreeWithTheSavedSheetsPrintout()
{
    QFETCH(QString, sheet);
    const std::unique_ptr<WorksheetDocument> made = MakeSheet(sheet);
    const QString file = path(QStringLiteral("sheet.tmy"));
    QString error;
    // The sheet is saved as a worksheet file and read back, so the rows checked below belong to
    // the reopened sheet. Its CSV must match the made sheet's CSV byte for byte.
    QVERIFY2(WriteFileSafely(file, WorksheetFileBytes(*made), &error), qPrintable(error));
    const std::optional<WorksheetFileRecord> record = ReadWorksheetFile(file);
    QVERIFY(record);
    const std::unique_ptr<WorksheetDocument> opened = DocumentFromRecord(*record, made->environment());
    QVERIFY(opened);
    const QuestionTable table = opened->QuestionRows();
    QCOMPARE(QuestionsCsv({table}), QuestionsCsv({made->QuestionRows()}));

    const QString pdf = path(QStringLiteral("sheet.pdf"));
    // The reopened sheet is printed to a PDF. Words on page 1 are taken as the worksheet, and
    // words on any later page as the key.
    const PdfFileResult printed = WritePdfFile(pdf, QStringLiteral("sheet"), [&](PrintDevice& device) {
        return PrintData(opened.get(), device, QStringLiteral("1"), QStringLiteral("1"));
    });
    QVERIFY2(printed.Written(), qPrintable(printed.Error));
    const PdfText text = ReadPdf(pdf);
    QStringList sheetWords;
    QStringList keyWords;
    for (const Word& w : text.words)
        (w.page == 1 ? sheetWords : keyWords) << w.text;

    // The key holds the sheet's words, and the answers (or the letters of
    // a sheet matched by letters) besides.
    QStringList extra = keyWords;
    // Each sheet word is struck once from a copy of the key's words, so a word printed twice on
    // the sheet must appear twice in the key. Whatever is left in extra is what the key adds.
    for (const QString& word : std::as_const(sheetWords))
        QVERIFY2(extra.removeOne(word), qPrintable(word));
    QStringList printedWords = sheetWords;
    // The table sheets, matched case-insensitively on "table", and the twelve-times sheet print no
    // "a sign b" questions, so their numbers are not looked for among the sheet's words.
    const bool questionsPrinted = !sheet.contains(QLatin1String("table"), Qt::CaseInsensitive) &&
                                  !sheet.startsWith(QLatin1String("12"));
    for (const QuestionRow& row : table.Rows) {
        // A letters sheet's key adds each row's letter. Other sheets, except connecting lines, add
        // every word of the answer, so "7 R2" must supply both "7" and "R2".
        if (table.Matched)
            QVERIFY2(extra.removeOne(row.Match), qPrintable(row.Match));
        else if (!sheet.endsWith(QLatin1String("lines")))
            for (const QString& word : row.Answer.split(QLatin1Char(' ')))
                QVERIFY2(extra.removeOne(word), qPrintable(QStringLiteral("%1 = %2").arg(row.Question, row.Answer)));
        // A Match-Up sheet prints each answer on the worksheet itself, to be matched.
        if (sheet.startsWith(QLatin1String("Match-Up")))
            QVERIFY2(printedWords.removeOne(row.Answer), qPrintable(row.Answer));
        if (questionsPrinted) {
            // The first and last parts of a question are its two numbers. The sign between them is
            // not looked for.
            const QStringList parts = row.Question.split(QLatin1Char(' '));
            QVERIFY2(printedWords.removeOne(parts.first()) && printedWords.removeOne(parts.last()),
                     qPrintable(row.Question));
        }
    }
    // Nothing else the key adds is a number.
    for (const QString& word : std::as_const(extra))
        QVERIFY2(!word.contains(QRegularExpression(QStringLiteral("\\d"))), qPrintable(extra.join(QLatin1Char(' '))));
}

void TestQuestionsCsv::fieldsAreQuotedWhereTheyMustBe_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    // Plain text and empty text pass through unchanged. A comma, a double quote, CR LF or a lone
    // LF puts the field in quotes, with each inner quote doubled. Leading and trailing blanks and
    // the division sign need no quotes.
    QTest::newRow("plain") << "7 + 8" << "7 + 8";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("digit grouping") << "1,075" << "\"1,075\"";
    QTest::newRow("quotes doubled") << "say \"7\"" << "\"say \"\"7\"\"\"";
    QTest::newRow("line break") << "two\r\nlines" << "\"two\r\nlines\"";
    QTest::newRow("bare line feed") << "a\nb" << "\"a\nb\"";
    QTest::newRow("blanks and signs stay") << " 42 \u00f7 6 " << " 42 \u00f7 6 ";
}

void TestQuestionsCsv::fieldsAreQuotedWhereTheyMustBe()
{
    QFETCH(QString, text);
    QFETCH(QString, field);
    QCOMPARE(CsvField(text), field);
}

void TestQuestionsCsv::aFileOfTwoSheets()
{
    QuestionTable first;
    first.Add(QStringLiteral("42 \u00f7 6"), QStringLiteral("7"));
    first.Add(QStringLiteral("44 \u00f7 6"), QStringLiteral("7 R2"));
    QuestionTable second;
    second.Add(QStringLiteral("square 3"), QStringLiteral("1,001"));
    // A header comes first, then one CR LF line per row: the sheet's place in the list counted
    // from 1, the row's number restarting at 1 for each sheet, the question and the answer. The ÷
    // is written as its UTF-8 bytes, and "1,001" is quoted because of its comma.
    QCOMPARE(QuestionsCsv({first, second}), QByteArray("sheet,number,question,answer\r\n"
                                                       "1,1,42 \xC3\xB7 6,7\r\n"
                                                       "1,2,44 \xC3\xB7 6,7 R2\r\n"
                                                       "2,1,square 3,\"1,001\"\r\n"));
    // A sheet matched by letters gives every row its letter column.
    QuestionTable matched;
    matched.Matched = true;
    matched.Add(QStringLiteral("7 + 8"), QStringLiteral("15"), QStringLiteral("C"));
    // One matched sheet adds the match column to the whole file, and the unmatched sheet's rows
    // end in an empty field for it.
    QCOMPARE(QuestionsCsv({matched, second}), QByteArray("sheet,number,question,answer,match\r\n"
                                                         "1,1,7 + 8,15,C\r\n"
                                                         "2,1,square 3,\"1,001\",\r\n"));
    // With no sheets at all, the header line is still written.
    QCOMPARE(QuestionsCsv({}), QByteArray("sheet,number,question,answer\r\n"));
}

void TestQuestionsCsv::aFileThatCannotBeWrittenLeavesNothing()
{
    QuestionTable table;
    table.Add(QStringLiteral("1 + 1"), QStringLiteral("2"));
    QString error;
    // The folder "gone" does not exist. Writing fails with a message, the probe fails too, and
    // neither creates the folder.
    QVERIFY(!WriteQuestionsCsv(path(QStringLiteral("gone/q.csv")), {table}, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!CanWriteQuestionsCsv(path(QStringLiteral("gone/q.csv")), &error));
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("gone"))));

    // A folder of that name stays a folder; a file that was there stays
    // until the new one is complete, and the probe leaves it alone.
    QVERIFY(QDir().mkpath(path(QStringLiteral("taken.csv"))));
    QVERIFY(!WriteQuestionsCsv(path(QStringLiteral("taken.csv")), {table}, &error));
    QVERIFY(QFileInfo(path(QStringLiteral("taken.csv"))).isDir());
    QFile old(path(QStringLiteral("old.csv")));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("before");
    old.close();
    // The probe reports that an existing file can be written, and leaves its contents untouched.
    QVERIFY(CanWriteQuestionsCsv(old.fileName(), &error));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("before"));
    old.close();
    // The write then replaces "before" with the CSV.
    QVERIFY(WriteQuestionsCsv(old.fileName(), {table}, &error));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QuestionsCsv({table}));
    // Only one file whose name contains ".csv" is left, hidden files included, so the write left
    // no second such file beside old.csv.
    QCOMPARE(QDir(mStore->path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".csv")).size(), 1);
}

void TestQuestionsCsv::theOfferedName_data()
{
    QTest::addColumn<QString>("worksheetPath");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("offered");
    // A saved sheet's path has only its last suffix replaced by .csv, so "week.3.tmy" keeps its
    // inner dot. A sheet never saved takes its caption as the name in the given folder, and with
    // no caption either the name is Questions.csv.
    QTest::newRow("saved") << "/home/t/Week 3.tmy" << "/home/t/Week 3.tmy" << "/home/t/Week 3.csv";
    QTest::newRow("two dots") << "/home/t/week.3.tmy" << "" << "/home/t/week.3.csv";
    QTest::newRow("never saved") << "" << "Quick Facts1" << "/docs/Quick Facts1.csv";
    QTest::newRow("no caption") << "" << "" << "/docs/Questions.csv";
}

void TestQuestionsCsv::theOfferedName()
{
    QFETCH(QString, worksheetPath);
    QFETCH(QString, caption);
    QFETCH(QString, offered);
    QCOMPARE(SuggestedQuestionsPath(worksheetPath, caption, QStringLiteral("/docs")), offered);
}

QTEST_MAIN(TestQuestionsCsv)
#include "tst_questionscsv.moc"
