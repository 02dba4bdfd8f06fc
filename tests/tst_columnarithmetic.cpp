/*
 * Qt Test cases for column arithmetic worksheets. They call the drawing and counting functions
 * directly, then drive a ColumnArithmeticSheet fixture through generate, Answers and ClearAnswers
 * to check page labels, layout, fitting and saving to a file. Each test seeds the random source
 * with a fixed number before drawing, and repeats its draws many times. The helpers Only and
 * RuleHolds build single-operation options and check a regrouping rule against RegroupedColumns
 * independently of the drawing code.
 */
#include "files/worksheetfile.h"
#include "files/worksheetfilecodec.h"
#include "page/pagemodel.h"
#include "settings/random.h"
#include "support/columnarithmeticsheet.h"
#include "worksheets/columnarithmetic/columnarithmeticdocument.h"
#include "worksheets/columnarithmetic/columnarithmeticpage.h"
#include "worksheets/columnarithmetic/columnarithmeticoptions.h"
#include "worksheets/columnarithmetic/columnarithmeticquestions.h"

#include <QSet>
#include <QtTest>

using namespace ColumnArithmetic;
using Op = ColumnOperation;

// These declarations let QTest::addColumn and QFETCH carry these types as data-driven test
// columns.
Q_DECLARE_METATYPE(ColumnOperation)
Q_DECLARE_METATYPE(Regrouping)
Q_DECLARE_METATYPE(ColumnArithmeticOptions)

namespace {

// Counts the characters of the decimal text, so 472 gives 3 and 0 gives 1; a negative value would
// also count its minus sign.
int Digits(int64_t value)
{
    return int(QString::number(value).size());
}

// Operations, FirstDigits and SecondDigits are indexed by the enum's value, so only the chosen
// operation is switched on and given digit counts; the other operations keep their default counts.
ColumnArithmeticOptions Only(Op operation, int first, int second, Regrouping regroup, int questions = 20)
{
    ColumnArithmeticOptions o;
    o.Operations = {false, false, false};
    o.Operations[size_t(operation)] = true;
    o.FirstDigits[size_t(operation)] = int16_t(first);
    o.SecondDigits[size_t(operation)] = int16_t(second);
    o.Regroup = regroup;
    o.Questions = int16_t(questions);
    return o;
}

// The columns a rule must regroup, as a teacher reads it off the sum.
bool RuleHolds(const ColumnQuestion& q, Regrouping rule, int secondDigits)
{
    // One flag per column, ones column first.
    const std::vector<bool> columns = RegroupedColumns(q);
    const int regrouped = int(std::count(columns.begin(), columns.end(), true));
    switch (rule) {
    case Regrouping::Never:
        return regrouped == 0;
    case Regrouping::Sometimes:
        return true;
    case Regrouping::Always:
        return regrouped > 0;
    // Every column under a digit of the second number must regroup, except the leftmost column of
    // a subtraction whose operands are equally long. For 5321 - 1987 the columns read 1110, top is
    // 3, and column 3 is excused because there is nothing left of it to borrow from.
    case Regrouping::EveryColumn: {
        const int top = Digits(q.First) - 1;
        for (int i = 0; i < secondDigits; ++i)
            if (!(q.Operation == Op::Subtraction && i == top) && !columns[size_t(i)])
                return false;
        return true;
    }
    }
    // Reached only for a value outside the four enumerators.
    return false;
}

using Sheet = ColumnArithmeticSheet;
namespace E = Elements;

} // namespace

class TestColumnArithmetic : public QObject {
    Q_OBJECT

private slots:
    void drawsKeepDigitsAndRule_data();
    void drawsKeepDigitsAndRule();
    void regroupedColumnsFollowTheDigits_data();
    void regroupedColumnsFollowTheDigits();
    void impossibleRequestsAreRefusedInWords_data();
    void impossibleRequestsAreRefusedInWords();
    void noQuestionTwiceWhereTheDigitsAllow();
    void operationsShareTheSheet();
    void partialProductsAddUpToTheAnswer();

    void keyCarriesMatchTheColumns_data();
    void keyCarriesMatchTheColumns();
    void numbersStandInColumns();
    void sixtyLongSumsFitOrOfferASize();
    void aFileKeepsEveryQuestion();
    void anImpossibleRequestDrawsNothing();
};

// Addition and subtraction get a row for each of the four rules; multiplication only gets
// Sometimes.
void TestColumnArithmetic::drawsKeepDigitsAndRule_data()
{
    QTest::addColumn<ColumnOperation>("operation");
    QTest::addColumn<Regrouping>("rule");
    const Regrouping rules[] = {Regrouping::Never, Regrouping::Sometimes, Regrouping::Always,
                                Regrouping::EveryColumn};
    const char* names[] = {"never", "sometimes", "always", "every-column"};
    for (int r = 0; r < 4; ++r) {
        QTest::addRow("addition %s", names[r]) << Op::Addition << rules[r];
        QTest::addRow("subtraction %s", names[r]) << Op::Subtraction << rules[r];
    }
    QTest::addRow("multiplication") << Op::Multiplication << Regrouping::Sometimes;
}

void TestColumnArithmetic::drawsKeepDigitsAndRule()
{
    QFETCH(ColumnOperation, operation);
    QFETCH(Regrouping, rule);
    SeedRandom(24);
    const int maxFirst = MaxFirstDigits(operation);
    const int maxSecond = MaxSecondDigits(operation);
    int combinations = 0;
    for (int first = 1; first <= maxFirst; ++first)
        for (int second = 1; second <= maxSecond; ++second) {
            const ColumnRequest request{operation, first, second, rule};
            // Asking for a single question keeps the question-count check from refusing, so the
            // refusal here depends only on digits and rule, and it must agree with the
            // distinct-question count.
            const bool possible = OptionsProblem(Only(operation, first, second, rule, 1)).isEmpty();
            QCOMPARE(possible, DistinctQuestions(request) > 0);
            if (!possible)
                continue;
            ++combinations;
            // Each possible digit combination is drawn 2000 times, and every draw must keep both
            // digit counts, a non-negative answer and the rule.
            for (int draw = 0; draw < 2000; ++draw) {
                const ColumnQuestion q = DrawQuestion(request);
                const QString text = QStringLiteral("%1 and %2 digits: %3, %4").arg(first).arg(second).arg(q.First).arg(q.Second);
                QVERIFY2(Digits(q.First) == first && Digits(q.Second) == second, qPrintable(text));
                QVERIFY2(Answer(q) >= 0, qPrintable(text));
                QVERIFY2(RuleHolds(q, rule, second), qPrintable(text));
            }
        }
    // Most combinations can be met whatever the rule.
    QVERIFY(combinations >= maxFirst * maxSecond / 2);
}

void TestColumnArithmetic::regroupedColumnsFollowTheDigits_data()
{
    QTest::addColumn<ColumnOperation>("operation");
    QTest::addColumn<qint64>("first");
    QTest::addColumn<qint64>("second");
    QTest::addColumn<QString>("columns");   // ones first
    // 2+9=11 carries, 7+8+1=16 carries, 4+3+1=8 does not, giving 110.
    QTest::newRow("472 + 389") << Op::Addition << qint64(472) << qint64(389) << QStringLiteral("110");
    QTest::newRow("999 + 1") << Op::Addition << qint64(999) << qint64(1) << QStringLiteral("111");
    QTest::newRow("123 + 456") << Op::Addition << qint64(123) << qint64(456) << QStringLiteral("000");
    // The ones column borrows, then both zeros must borrow in turn to lend, and the thousands
    // column only lends, giving 1110.
    QTest::newRow("1000 - 1") << Op::Subtraction << qint64(1000) << qint64(1) << QStringLiteral("1110");
    QTest::newRow("5321 - 1987") << Op::Subtraction << qint64(5321) << qint64(1987) << QStringLiteral("1110");
    QTest::newRow("58 - 23") << Op::Subtraction << qint64(58) << qint64(23) << QStringLiteral("00");
}

void TestColumnArithmetic::regroupedColumnsFollowTheDigits()
{
    QFETCH(ColumnOperation, operation);
    QFETCH(qint64, first);
    QFETCH(qint64, second);
    QFETCH(QString, columns);
    QString seen;
    for (bool regrouped : RegroupedColumns({operation, first, second}))
        seen += regrouped ? QLatin1Char('1') : QLatin1Char('0');
    QCOMPARE(seen, columns);
}

void TestColumnArithmetic::impossibleRequestsAreRefusedInWords_data()
{
    QTest::addColumn<ColumnArithmeticOptions>("options");
    QTest::addColumn<QString>("said");
    // A one-digit subtraction with a non-negative answer can never borrow.
    QTest::newRow("borrowing from one digit")
        << Only(Op::Subtraction, 1, 1, Regrouping::Always) << QStringLiteral("no subtractions");
    QTest::newRow("second longer than first")
        << Only(Op::Subtraction, 2, 3, Regrouping::Sometimes) << QStringLiteral("below zero");
    // Sums of two digits 1 to 9 that reach 10 number 9+8+...+1 = 45, fewer than the 60 questions
    // asked.
    QTest::newRow("too few different sums")
        << Only(Op::Addition, 1, 1, Regrouping::EveryColumn, 60) << QStringLiteral("only 45 different");
    QTest::newRow("multiplication too long")
        << Only(Op::Multiplication, 6, 1, Regrouping::Sometimes) << QStringLiteral("1 to 5 digits");
}

void TestColumnArithmetic::impossibleRequestsAreRefusedInWords()
{
    QFETCH(ColumnArithmeticOptions, options);
    QFETCH(QString, said);
    const QString problem = OptionsProblem(options);
    // The refusal only has to contain the phrase, ignoring case.
    QVERIFY2(problem.contains(said, Qt::CaseInsensitive), qPrintable(problem));
}

void TestColumnArithmetic::noQuestionTwiceWhereTheDigitsAllow()
{
    // 1-digit additions without carrying: exactly 36, so 36 questions use
    // every one of them once.
    SeedRandom(5);
    // 36 is 8+7+...+1, the pairs of digits 1 to 9 whose sum stays below 10.
    ColumnArithmeticOptions o = Only(Op::Addition, 1, 1, Regrouping::Never, 36);
    QCOMPARE(DistinctQuestions(RequestFor(o, Op::Addition)), uint64_t(36));
    for (int sheet = 0; sheet < 50; ++sheet) {
        QSet<QPair<qint64, qint64>> seen;
        for (const ColumnQuestion& q : DrawQuestions(o, 36, 4))
            seen.insert({q.First, q.Second});
        QCOMPARE(seen.size(), 36);
    }
    // Four-digit subtractions that borrow in every column must also fill 60 questions without a
    // repeat, on each of 50 sheets.
    o = Only(Op::Subtraction, 4, 4, Regrouping::EveryColumn, 60);
    for (int sheet = 0; sheet < 50; ++sheet) {
        QSet<QPair<qint64, qint64>> seen;
        for (const ColumnQuestion& q : DrawQuestions(o, 60, 4))
            seen.insert({q.First, q.Second});
        QCOMPARE(seen.size(), 60);
    }
}

void TestColumnArithmetic::operationsShareTheSheet()
{
    SeedRandom(9);
    ColumnArithmeticOptions o;
    o.Operations = {true, true, true};
    // Each operation gets between n/3 rounded down and rounded up: for 20 questions that is 6 or 7
    // each, and for 1 question it is 0 or 1.
    for (int n : {1, 20, 59, 60}) {
        const std::vector<ColumnOperation> ops = ChooseOperations(o, n, 4);
        QCOMPARE(int(ops.size()), n);
        for (Op op : {Op::Addition, Op::Subtraction, Op::Multiplication}) {
            const int count = int(std::count(ops.begin(), ops.end(), op));
            QVERIFY(count >= n / 3 && count <= (n + 2) / 3);
        }
    }
    // With ByRow mixing and rows of 4, each entry must match the first entry of its row: entry 6
    // is compared with entry 4.
    o.Mix = QuestionMix::ByRow;
    const std::vector<ColumnOperation> rows = ChooseOperations(o, 12, 4);
    for (int i = 0; i < 12; ++i)
        QCOMPARE(rows[size_t(i)], rows[size_t(i - i % 4)]);
}

void TestColumnArithmetic::partialProductsAddUpToTheAnswer()
{
    SeedRandom(3);
    // For a one-digit multiplier the answer is written directly, so there are no partial products.
    // Otherwise there is one per digit, carrying place value, so 123 × 45 gives 615 and 4920,
    // summing to 5535.
    for (int second = 1; second <= 3; ++second)
        for (int draw = 0; draw < 1000; ++draw) {
            const ColumnQuestion q = DrawQuestion({Op::Multiplication, 3, second, Regrouping::Sometimes});
            const std::vector<int64_t> partials = PartialProducts(q);
            QCOMPARE(int(partials.size()), second == 1 ? 0 : second);
            if (second > 1)
                QCOMPARE(std::accumulate(partials.begin(), partials.end(), int64_t(0)), Answer(q));
        }
}

void TestColumnArithmetic::keyCarriesMatchTheColumns_data()
{
    QTest::addColumn<ColumnArithmeticOptions>("options");
    QTest::newRow("addition") << Only(Op::Addition, 5, 4, Regrouping::Sometimes, 60);
    QTest::newRow("subtraction") << Only(Op::Subtraction, 6, 3, Regrouping::Always, 60);
}

void TestColumnArithmetic::keyCarriesMatchTheColumns()
{
    QFETCH(ColumnArithmeticOptions, options);
    // Carry boxes are switched on so that Answers fills them.
    options.CarryBoxes = true;
    Sheet sheet;
    SeedRandom(11);
    for (int round = 0; round < 20; ++round) {
        sheet.generate(options);
        sheet.document.Answers();
        for (int i = 1; i <= sheet.questions(); ++i) {
            const ColumnQuestion q = *ReadQuestion(sheet.page, i);
            QCOMPARE(sheet.page.label(E::Answer, i).Caption, QString::number(Answer(q)));
            QVERIFY(sheet.page.label(E::Answer, i).Visible);
            const std::vector<bool> columns = RegroupedColumns(q);
            // Carry box c-1 stands over column c, so the ones column has none, and box c-1 shows
            // exactly when column c-1 regrouped.
            const int operandColumns = int(QString::number(q.First).size());
            for (int c = 1; c < operandColumns; ++c) {
                const PageElement& carry = sheet.page.label(E::Carry, Slot(i, CarrySlots, c - 1));
                QCOMPARE(carry.Visible, bool(columns[size_t(c - 1)]));
                if (columns[size_t(c - 1)] && q.Operation == Op::Subtraction) {
                    // The lending digit, one less (a lending 0 has borrowed first).
                    const int digit = QString::number(q.First).at(operandColumns - 1 - c).digitValue();
                    QCOMPARE(carry.Caption, QString::number(digit == 0 ? 9 : digit - 1));
                }
            }
        }
        sheet.document.ClearAnswers();
        // After ClearAnswers the first carry box of every question must be hidden again.
        for (int i = 1; i <= sheet.questions(); ++i)
            QVERIFY(!sheet.page.label(E::Carry, Slot(i, CarrySlots, 0)).Visible);
    }
}

void TestColumnArithmetic::numbersStandInColumns()
{
    Sheet sheet;
    SeedRandom(4);
    // A 3-by-2 multiplication with the grid on gives exactly two partial products per question.
    ColumnArithmeticOptions o = Only(Op::Multiplication, 3, 2, Regrouping::Sometimes, 12);
    o.Grid = true;
    sheet.generate(o);
    sheet.document.Answers();
    for (int i = 1; i <= sheet.questions(); ++i) {
        const PageElement& first = sheet.page.label(E::First, i);
        const PageElement& second = sheet.page.label(E::Second, i);
        const PageElement& answer = sheet.page.label(E::Answer, i);
        // Second and answer share the first number's right edge. The sign lies left of the second
        // number, and the rows run downward.
        QCOMPARE(second.Right(), first.Right());
        QCOMPARE(answer.Right(), first.Right());
        QVERIFY(sheet.page.label(E::Sign, i).Right() < second.Left);
        QVERIFY(second.Top > first.Top && answer.Top > second.Top);
        // One ruled line per partial product, each above the next row.
        for (int k = 0; k < PartialSlots; ++k)
            QCOMPARE(sheet.page.line(E::PartialLine, Slot(i, PartialSlots, k)).Visible, k < 2);
        QVERIFY(sheet.page.line(E::GridLine, Slot(i, GridSlots, 0)).Visible);
    }
}

void TestColumnArithmetic::sixtyLongSumsFitOrOfferASize()
{
    Sheet sheet;
    SeedRandom(6);
    sheet.generate(Only(Op::Addition, 6, 6, Regrouping::Sometimes, 60));
    const QuestionFit fit = sheet.document.Fit();
    QCOMPARE(fit.Questions, 60);
    // Some size of the size box always fits them; when the current one
    // does not, the notice names it.
    const QString size = sheet.document.LargestFittingSize();
    QVERIFY(!size.isEmpty());
    if (!fit.Fits)
        QVERIFY(sheet.document.FitNotice().contains(size));
    // The fit outcome is only logged, because either outcome passes.
    qInfo("60 six-digit sums: %s at the first size, fit at size %s", fit.Fits ? "fit" : "do not fit", qPrintable(size));
}

void TestColumnArithmetic::aFileKeepsEveryQuestion()
{
    Sheet sheet;
    SeedRandom(8);
    // All three operations are mixed. Multiplication gets 3 by 2 digits, and the other operations
    // keep their default digits.
    ColumnArithmeticOptions o;
    o.Operations = {true, true, true};
    o.Questions = 30;
    o.FirstDigits[size_t(Op::Multiplication)] = 3;
    o.SecondDigits[size_t(Op::Multiplication)] = 2;
    sheet.generate(o);
    // The document is written to file bytes, decoded and rebuilt as a new document. It must come
    // back as the column arithmetic type with the same options, question count, questions and
    // answer captions.
    const WorksheetRecordResult read = DecodeWorksheetRecord(WorksheetFileBytes(sheet.document));
    std::unique_ptr<WorksheetDocument> opened = DocumentFromRecord(read.Record, WorksheetEnvironment());
    QVERIFY(opened);
    auto* document = dynamic_cast<ColumnArithmeticDocument*>(opened.get());
    QVERIFY(document);
    QCOMPARE(document->OptionsMap(), sheet.document.OptionsMap());
    QCOMPARE(document->WS.Page().intQuestions, int16_t(30));
    for (int i = 1; i <= 30; ++i) {
        QCOMPARE(ReadQuestion(document->page(), i), ReadQuestion(sheet.page, i));
        QCOMPARE(document->page().label(E::Answer, i).Caption, sheet.page.label(E::Answer, i).Caption);
    }
}

void TestColumnArithmetic::anImpossibleRequestDrawsNothing()
{
    Sheet sheet;
    // The questions on the page before the request are kept, so the refused request can be shown
    // to have left them unchanged.
    const std::vector<ColumnQuestion> before = sheet.written();
    sheet.generate(Only(Op::Subtraction, 1, 1, Regrouping::Always));
    QVERIFY(!sheet.document.OptionsProblem().isEmpty());
    QVERIFY(sheet.written() == before);
}

// QTEST_MAIN supplies main. The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestColumnArithmetic)
#include "tst_columnarithmetic.moc"
