/*
 * Tests the quick-facts worksheet from its options through to the rendered page: the rules on
 * ticked numbers and sum limits, the facts DrawQuestions draws, the operations ChooseOperations
 * picks, the answer text, and where numbers, signs, bars, curves and answers are placed. Free
 * functions are called on their own where they can be. A QuickFactsSheet, called Sheet here, holds
 * a page, worksheet settings and options, so generate, layout and Answers can run on them
 * together. Labels are read back by element name and question index, and each question's Operation
 * tag ties it to its arithmetic. init seeds the random numbers with a fixed value before each
 * test.
 */
#include "page/pagemodel.h"
#include "page/pagerenderer.h"
#include "page/pagetag.h"
#include "settings/globals.h"
#include "settings/random.h"
#include "settings/registrysettings.h"
#include "settings/worksheetsettings.h"
#include "worksheets/questionnumbers.h"
#include "worksheets/quickfacts/quickfactslayout.h"
#include "worksheets/quickfacts/quickfactsoptions.h"
#include "worksheets/quickfacts/quickfactspage.h"
#include "worksheets/quickfacts/quickfactsquestions.h"
#include "support/quickfactssheet.h"

using namespace QuickFacts;

#include <QImage>
#include <QPainter>
#include <QSet>
#include <QtTest>
#include <algorithm>
#include <cstdlib>
#include <memory>

namespace QF = QuickFactsElements;
using Op = QuickFactOperation;

using OperationBoxes = std::array<bool, 4>;
// The data columns carry these types, so the meta-type system must know them. The alias is needed
// because the comma inside std::array<bool, 4> would split the macro's argument.
Q_DECLARE_METATYPE(QuickFactOperation)
Q_DECLARE_METATYPE(QuickFactsOptions)
Q_DECLARE_METATYPE(OperationBoxes)

namespace {

using Sheet = QuickFactsSheet;

// Puts the ticked values in a set, so comparisons ignore their order.
QSet<int> Ticked(const NumberSet& set)
{
    const QList<int> values = TickedNumbers(set);
    return QSet<int>(values.begin(), values.end());
}

// Every operation box is cleared and only the given one ticked, indexed by the enum's value. The
// limit defaults to "No Limit", which SumLimit reads as 0.
QuickFactsOptions Only(Op operation, const NumberSet& first, const NumberSet& second,
                       const QString& limit = QStringLiteral("No Limit"))
{
    QuickFactsOptions options;
    options.Operations = {false, false, false, false};
    options.Operations[size_t(operation)] = true;
    options.FirstNum = first;
    options.SecondNum = second;
    options.LimitSums = limit;
    return options;
}

// Starts with every value unticked and ticks each listed value by index, so each value must lie
// within the set's range.
NumberSet Numbers(std::initializer_list<int> values)
{
    NumberSet set{};
    for (int v : values)
        set[size_t(v)] = true;
    return set;
}

} // namespace

class TestQuickFacts : public QObject {
    Q_OBJECT

private slots:
    void init();

    void optionRules();
    void operandRules_data();
    void operandRules();
    void pairsRepeatOnlyAfterAttemptsSpent();
    void randomDistributionCaps_data();
    void randomDistributionCaps();
    void byRowGivesRunsInOneOfTwoOrders();
    void questionsAreWrittenIntoThePage();

    void answerText_data();
    void answerText();
    void editedNumberRecomputesItsAnswer();

    void perRowAndRows_data();
    void perRowAndRows();
    void numberingByColumn();
    void noNumberingKeepsPositionsAndDrawsNoCircles();
    void verticalQuestionEndsFlushRight();
    void longDivisionQuotient_data();
    void longDivisionQuotient();
    void answerLinesNeverUnderVerticalDivisions_data();
    void answerLinesNeverUnderVerticalDivisions();
    void barDivisionFigure();
    void layoutAgainIsIdempotentAndDropsStaleMarks();
    void answersShowAndClear();
    void renderedPageInksEveryQuestion_data();
    void renderedPageInksEveryQuestion();
    void piecesRenderedApartMakeTheWholePage_data();
    void piecesRenderedApartMakeTheWholePage();
};


void TestQuickFacts::init()
{
    // Each test starts its draws from the same seed, so every check sees the same questions on
    // each run.
    SeedRandom(20240611);
}

void TestQuickFacts::optionRules()
{
    QuickFactsOptions defaults;
    QCOMPARE(defaults.Questions, int16_t(20));
    QCOMPARE(Ticked(defaults.FirstNum), QSet<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    QCOMPARE(Ticked(defaults.SecondNum), QSet<int>({1, 2, 3, 4, 5}));

    const QStringList entries = LimitSumsEntries();
    QCOMPARE(entries.size(), 17);
    QCOMPARE(entries.first(), QStringLiteral("No Limit"));
    QCOMPARE(entries.last(), QStringLiteral("Up to 20"));
    // "No Limit" reads as 0, which operandRules treats as no limit at all. "Up to N" reads as N.
    QCOMPARE(SumLimit(entries.first()), 0);
    QCOMPARE(SumLimit(QStringLiteral("Up to 5")), 5);
    QCOMPARE(SumLimit(QStringLiteral("Up to 20")), 20);

    // Unticking the last box ticks it again; any other box may go.
    NumberSet set = Numbers({7});
    set[7] = false;
    KeepOneTicked(set, 7);
    QCOMPARE(Ticked(set), QSet<int>({7}));
    std::array<bool, 4> operations{false, false, false, false};
    KeepOneTicked(operations, 2);
    QCOMPARE(operations, (std::array<bool, 4>{false, false, true, false}));

    // "Clear" keeps "0" as it was, and ticks it when nothing would be left.
    NumberSet onlyZero = Numbers({0});
    ClearNumbers(onlyZero);
    QCOMPARE(Ticked(onlyZero), QSet<int>({0}));
    NumberSet withoutZero = Numbers({3, 15});
    ClearNumbers(withoutZero);
    QCOMPARE(Ticked(withoutZero), QSet<int>({0}));

    NumberSet upper = Numbers({0, 3});
    // Ticking 11 to 20 adds ten values to 0 and 3, giving 12, and leaves 10 unticked.
    TickNumberRange(upper, 11, 20);
    QCOMPARE(Ticked(upper).size(), 12);
    QVERIFY(upper[0] && upper[3] && upper[11] && upper[20] && !upper[10]);
}

void TestQuickFacts::operandRules_data()
{
    // Each row is a whole set of options, and operandRules checks every drawn fact against the
    // rules of its operation.
    QTest::addColumn<QuickFactsOptions>("options");

    QTest::newRow("defaults") << QuickFactsOptions{};
    QTest::newRow("up to 5") << Only(Op::Addition, NumbersFromTo(1, 10), NumbersFromTo(1, 5),
                                     QStringLiteral("Up to 5"));
    // No first value is under the limit: 4 is forced, then a second of 0 or 1.
    QTest::newRow("up to 5, first values too big")
        << Only(Op::Addition, NumbersFromTo(11, 20), NumbersFromTo(3, 8), QStringLiteral("Up to 5"));
    // Every second value is larger than every first value, yet each subtraction must still keep
    // its second number between 0 and its first.
    QTest::newRow("subtraction, second values too big")
        << Only(Op::Subtraction, NumbersFromTo(1, 3), NumbersFromTo(5, 10));
    QTest::newRow("subtraction, mixed") << Only(Op::Subtraction, NumbersFromTo(0, 20), NumbersFromTo(0, 20));
    // A ticked 0 among the first values allows products of 0 beside those of 12.
    QTest::newRow("multiplication") << Only(Op::Multiplication, Numbers({0, 12}), NumbersFromTo(11, 20));
    // Both sets hold only 0. The end of operandRules checks the dividend this gives.
    QTest::newRow("division of 0 by 0") << Only(Op::Division, Numbers({0}), Numbers({0}));
    QTest::newRow("division") << Only(Op::Division, NumbersFromTo(0, 20), NumbersFromTo(0, 20));
}

void TestQuickFacts::operandRules()
{
    QFETCH(QuickFactsOptions, options);
    const QSet<int> first = Ticked(options.FirstNum);
    const QSet<int> second = Ticked(options.SecondNum);
    const int limit = SumLimit(options.LimitSums);
    // Whether any ticked first value lies below the limit. When none does, each addition's first
    // number must be limit − 1.
    const bool firstUnderLimit =
        std::any_of(first.begin(), first.end(), [&](int v) { return v < limit; });

    // A hundred facts are drawn under the row's options, and every one of them must be returned.
    const std::vector<QuickFact> facts = DrawQuestions(options, 100, 4);
    QCOMPARE(int(facts.size()), 100);
    for (const QuickFact& f : facts) {
        // The failure message shows the two numbers, with the operation written as its enum value.
        const QString text = QStringLiteral("%1 %2 %3").arg(f.First).arg(int(f.Operation)).arg(f.Second);
        switch (f.Operation) {
        case Op::Addition:
            // A limit of 0 means no limit, and both numbers come straight from the ticked sets.
            // Otherwise the sum may not exceed the limit and the second number may not be
            // negative. With "Up to 5" and first values 11 to 20, every first number is 4 and
            // every second number is 0 or 1.
            if (limit == 0) {
                QVERIFY2(first.contains(f.First) && second.contains(f.Second), qPrintable(text));
            } else {
                QVERIFY2(f.First + f.Second <= limit, qPrintable(text));
                QVERIFY2(f.Second >= 0, qPrintable(text));
                if (!firstUnderLimit)
                    QVERIFY2(f.First == limit - 1, qPrintable(text));
                else
                    QVERIFY2(first.contains(f.First), qPrintable(text));
            }
            break;
        case Op::Subtraction:
            // The second number lies between 0 and the first, so no difference is negative.
            QVERIFY2(first.contains(f.First), qPrintable(text));
            QVERIFY2(f.Second >= 0 && f.Second <= f.First, qPrintable(text));
            break;
        case Op::Multiplication:
            QVERIFY2(first.contains(f.First) && second.contains(f.Second), qPrintable(text));
            break;
        case Op::Division: {
            // Written as dividend and divisor; the divisor comes from the
            // first values and the quotient from the second, 0 made 2.
            QVERIFY2(f.Second != 0 && f.First % f.Second == 0, qPrintable(text));
            const int quotient = f.First / f.Second;
            // With a divisor of 3 from the first values and a quotient of 4 from the second
            // values, the fact is 12 ÷ 3.
            QVERIFY2(first.contains(f.Second) || (f.Second == 2 && first.contains(0)), qPrintable(text));
            QVERIFY2(second.contains(quotient) || (quotient == 2 && second.contains(0)), qPrintable(text));
            break;
        }
        }
    }
    // A divisor of 0 becomes 2 and a quotient of 0 becomes 2, so the dividend is 2 × 2 = 4.
    if (options.Ticked(Op::Division) && first == QSet<int>{0} && second == QSet<int>{0})
        QCOMPARE(facts.front().First, 4);
}

void TestQuickFacts::pairsRepeatOnlyAfterAttemptsSpent()
{
    // 50 pairs for 20 questions: none repeats.
    QSet<QString> seen;
    for (const QuickFact& f : DrawQuestions(QuickFactsOptions{}, 20, 4))
        seen.insert(QStringLiteral("%1,%2").arg(f.First).arg(f.Second));
    QCOMPARE(seen.size(), 20);

    // Four pairs for twelve questions: the first four use them all, the
    // rest repeat instead of failing. The same holds for each operation.
    for (Op op : {Op::Addition, Op::Subtraction, Op::Multiplication, Op::Division}) {
        // The sets {1, 2} and {1, 2} give four pairs, for each operation in turn.
        const std::vector<QuickFact> facts =
            DrawQuestions(Only(op, Numbers({1, 2}), Numbers({1, 2})), 12, 4);
        QCOMPARE(int(facts.size()), 12);
        QSet<QString> firstFour;
        for (int i = 0; i < 4; ++i)
            firstFour.insert(QStringLiteral("%1,%2").arg(facts[size_t(i)].First).arg(facts[size_t(i)].Second));
        if (op == Op::Subtraction)   // 1 - 2 is redrawn as 1 - 0 or 1 - 1
            QVERIFY(firstFour.size() >= 3);
        else
            QCOMPARE(firstFour.size(), 4);
    }
}

// The cap is the question count divided by the number of ticked operations, rounded up: 20 over 3
// gives 7, 10 over 2 gives 5, 100 over 4 gives 25, and 3 over 4 gives 1.
void TestQuickFacts::randomDistributionCaps_data()
{
    QTest::addColumn<OperationBoxes>("operations");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("cap");

    QTest::newRow("three of 20") << std::array<bool, 4>{true, false, true, true} << 20 << 7;
    QTest::newRow("two of 10") << std::array<bool, 4>{false, true, false, true} << 10 << 5;
    QTest::newRow("four of 100") << std::array<bool, 4>{true, true, true, true} << 100 << 25;
    QTest::newRow("four of 3") << std::array<bool, 4>{true, true, true, true} << 3 << 1;
}

void TestQuickFacts::randomDistributionCaps()
{
    QFETCH(OperationBoxes, operations);
    QFETCH(int, n);
    QFETCH(int, cap);
    QuickFactsOptions options;
    options.Operations = operations;
    // Twenty seeds are tried. On each, every chosen operation must be ticked, and no operation may
    // be chosen more often than the cap.
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SeedRandom(seed);
        const std::vector<Op> chosen = ChooseOperations(options, n, 4);
        QCOMPARE(int(chosen.size()), n);
        std::array<int, 4> count{};
        for (Op op : chosen) {
            QVERIFY(operations[size_t(op)]);
            ++count[size_t(op)];
        }
        for (int c : count)
            QVERIFY2(c <= cap, qPrintable(QString::number(c)));
    }
}

void TestQuickFacts::byRowGivesRunsInOneOfTwoOrders()
{
    QuickFactsOptions options;
    options.Operations = {true, false, true, false};
    options.Mix = QuestionMix::ByRow;
    const QString forward = QStringLiteral("AAAAMMMMAA");
    const QString backward = QStringLiteral("MMMMAAAAMM");
    QSet<QString> seen;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SeedRandom(seed);
        QString runs;
        // With addition and multiplication mixed by row, ten questions come in runs of four that
        // alternate from either starting operation, and the twelve seeds must produce both orders.
        for (Op op : ChooseOperations(options, 10, 4))
            runs += op == Op::Addition ? QLatin1Char('A') : QLatin1Char('M');
        QVERIFY2(runs == forward || runs == backward, qPrintable(runs));
        seen.insert(runs);
    }
    QCOMPARE(seen.size(), 2);

    // Before any layout there is no per-row count: the coming layout's
    // count is used instead of looping for ever.
    Sheet sheet;
    sheet.options = options;
    // No per-row count has been set yet. Questions 1 and 3 must still share an operation, as both
    // belong to the first run.
    sheet.ws.Page().intQuestions = 10;
    sheet.ws.Page().intQuestionsPerRow = 0;
    Questions(sheet.page, sheet.ws, sheet.options, sheet.env());
    QCOMPARE(GetTagValue(sheet.label(QF::FirstNum, 1), "Operation"),
             GetTagValue(sheet.label(QF::FirstNum, 3), "Operation"));
}

void TestQuickFacts::questionsAreWrittenIntoThePage()
{
    Sheet sheet;
    sheet.options.Operations = {true, true, true, true};
    sheet.options.Questions = 40;
    sheet.generate();
    // The signs of the default preferences, with no main window to set any.
    const QHash<QString, QString> signs{{"Addition", "+"},
                                        {"Subtraction", QString(QChar(0x2013))},
                                        {"Multiplication", QString(QChar(0x00D7))},
                                        {"Division", QString(QChar(0x00F7))}};
    // Each question's Operation tag decides which sign its operand label must show and which
    // arithmetic its answer must satisfy. A division's answer times its second number gives its
    // first number, as in 12 × 12 = 144. Every answer starts hidden.
    for (int i = 1; i <= 40; ++i) {
        const QString operation = GetTagValue(sheet.label(QF::FirstNum, i), "Operation");
        QVERIFY2(signs.contains(operation), qPrintable(operation));
        QCOMPARE(sheet.label(QF::Operand, i).Caption, signs.value(operation));
        const int a = sheet.label(QF::FirstNum, i).Caption.toInt();
        const int b = sheet.label(QF::LastNum, i).Caption.toInt();
        const int answer = sheet.label(QF::Answer, i).Caption.toInt();
        if (operation == "Addition")
            QCOMPARE(answer, a + b);
        else if (operation == "Subtraction")
            QCOMPARE(answer, a - b);
        else if (operation == "Multiplication")
            QCOMPARE(answer, a * b);
        else
            QCOMPARE(answer * b, a);
        QVERIFY(!sheet.label(QF::Answer, i).Visible);
    }
    // Question 41 lies beyond the 40 asked, so it stays hidden while the page surface is shown.
    QVERIFY(!sheet.label(QF::FirstNum, 41).Visible);
    QVERIFY(sheet.page.SurfaceVisible());

    // A question without an Operation Tag keeps its answer.
    sheet.label(QF::FirstNum, 41).SetCaption("3");
    sheet.label(QF::LastNum, 41).SetCaption("4");
    sheet.label(QF::Answer, 41).SetCaption("kept");
    // With no Operation tag, ProcessAnswers leaves the answer label as it was.
    ProcessAnswers(sheet.page, 41);
    QCOMPARE(sheet.label(QF::Answer, 41).Caption, QStringLiteral("kept"));
}

void TestQuickFacts::answerText_data()
{
    QTest::addColumn<QuickFactOperation>("operation");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("answer");   // "" for no answer

    // 7 − 12 gives −5. "2.5" and "3.5" round half to even, to 2 and 4, giving 6. 400 ÷ 3 gives 133
    // R1 because 133 × 3 is 399. 3 ÷ 5 gives 0 R3, and −32 ÷ 5 gives −6 R2. A divisor of 0 gives
    // "0". Text that is not a number, or "9e99", gives no answer.
    QTest::newRow("999 x 999") << Op::Multiplication << "999" << "999" << "998001";
    QTest::newRow("9 digits") << Op::Multiplication << "999999999" << "999999999"
                              << "999999998000000001";
    QTest::newRow("negative difference") << Op::Subtraction << "7" << "12" << "-5";
    QTest::newRow("signed sum") << Op::Addition << "-3" << "+10" << "7";
    QTest::newRow("operand halves to even") << Op::Addition << "2.5" << "3.5" << "6";
    QTest::newRow("even quotient") << Op::Division << "144" << "12" << "12";
    QTest::newRow("edited divisor: quotient and remainder") << Op::Division << "32" << "5" << "6 R2";
    QTest::newRow("remainder, not a rounded quotient") << Op::Division << "400" << "3" << "133 R1";
    QTest::newRow("divisor larger") << Op::Division << "3" << "5" << "0 R3";
    QTest::newRow("negative dividend") << Op::Division << "-32" << "5" << "-6 R2";
    QTest::newRow("dividend 0") << Op::Division << "0" << "5" << "0";
    QTest::newRow("divisor 0") << Op::Division << "5" << "0" << "0";
    QTest::newRow("not a number") << Op::Addition << "abc" << "1" << "";
    QTest::newRow("beyond 32 bits") << Op::Multiplication << "9e99" << "2" << "";
}

void TestQuickFacts::answerText()
{
    QFETCH(QuickFactOperation, operation);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, answer);
    // A missing answer becomes "", so it compares with the empty entries of the answer column.
    QCOMPARE(AnswerText(operation, first, second).value_or(QString()), answer);
}

void TestQuickFacts::editedNumberRecomputesItsAnswer()
{
    Sheet sheet;
    sheet.options = Only(Op::Multiplication, NumbersFromTo(1, 10), NumbersFromTo(1, 10));
    sheet.generate();
    // Both numbers of question 3 are edited and only question 3 is recomputed: 999 × 999 = 998001,
    // while question 4 keeps its answer.
    sheet.label(QF::FirstNum, 3).SetCaption("999");
    sheet.label(QF::LastNum, 3).SetCaption("999");
    const QString untouched = sheet.label(QF::Answer, 4).Caption;
    RecomputeAnswer(sheet.page, 3);
    QCOMPARE(sheet.label(QF::Answer, 3).Caption, QStringLiteral("998001"));
    QCOMPARE(sheet.label(QF::Answer, 4).Caption, untouched);

    // A number that gives no answer leaves no stale one behind.
    sheet.label(QF::LastNum, 3).SetCaption("x");
    RecomputeAnswer(sheet.page, 3);
    QCOMPARE(sheet.label(QF::Answer, 3).Caption, QString());
}

void TestQuickFacts::perRowAndRows_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<QString>("manual");   // null: not ticked
    QTest::addColumn<int>("perRow");
    QTest::addColumn<int>("rows");

    // 19 vertical questions fill 3 × 7 = 21 places, and 70 horizontal ones fill 4 × 18 = 72. A
    // manual count of 5 for 12 questions needs 3 rows. A manual count of 0, or a blank one, falls
    // back to the automatic counts of the same unticked layout.
    QTest::newRow("19 vertical") << 19 << false << QString() << 3 << 7;
    QTest::newRow("20 vertical") << 20 << false << QString() << 4 << 5;
    QTest::newRow("49 vertical") << 49 << false << QString() << 5 << 10;
    QTest::newRow("89 vertical") << 89 << false << QString() << 9 << 10;
    QTest::newRow("100 vertical") << 100 << false << QString() << 10 << 10;
    QTest::newRow("19 horizontal") << 19 << true << QString() << 2 << 10;
    QTest::newRow("20 horizontal") << 20 << true << QString() << 3 << 7;
    QTest::newRow("70 horizontal") << 70 << true << QString() << 4 << 18;
    QTest::newRow("manual 5") << 12 << false << "5" << 5 << 3;
    QTest::newRow("manual 0 falls back") << 20 << false << "0" << 4 << 5;
    QTest::newRow("manual blank falls back") << 20 << true << " " << 3 << 7;
}

void TestQuickFacts::perRowAndRows()
{
    QFETCH(int, n);
    QFETCH(bool, horizontal);
    QFETCH(QString, manual);
    QFETCH(int, perRow);
    QFETCH(int, rows);

    Sheet sheet;
    sheet.options.Questions = int16_t(n);
    sheet.options.Orientation = horizontal ? QuestionOrientation::Horizontal : QuestionOrientation::Vertical;
    // A null string leaves the manual box unticked. " " is not null, so that row ticks the box
    // with a blank count.
    sheet.options.QuestionsPerRowManual = !manual.isNull();
    sheet.options.QuestionsPerRow = manual;
    sheet.generate();
    QCOMPARE(int(sheet.ws.Page().intQuestionsPerRow), perRow);
    QCOMPARE(int(sheet.ws.Page().intRowsPerPage), rows);

    // Rows are spread over the whole work-space height.
    const double step = 250.5 / rows;
    // The first question of the last row: with 4 per row and 5 rows, this is question 17. Rows
    // start at 94.5 and step by 250.5 divided by the row count, so its number sits at 94.5 + 4 ×
    // 50.1 = 294.9.
    const int lastRowStart = (rows - 1) * perRow + 1;
    QCOMPARE(sheet.label(QF::Number, 1).Top, 94.5);
    QVERIFY(qAbs(sheet.label(QF::Number, lastRowStart).Top - (94.5 + (rows - 1) * step)) < 1e-6);
}

void TestQuickFacts::numberingByColumn()
{
    Sheet sheet;
    sheet.options.Questions = 12;
    sheet.options.QuestionsPerRowManual = true;
    sheet.options.QuestionsPerRow = "5";
    // Numbering 2 counts down the columns. Twelve questions at five per row fill three rows, so
    // the first two columns take three numbers each and the other three take two, which gives the
    // order checked below.
    sheet.ws.Page().intNumbering = 2;
    sheet.generate();

    QStringList captions;
    for (int i = 1; i <= 12; ++i)
        captions << sheet.label(QF::Number, i).Caption;
    QCOMPARE(captions.join(' '), QStringLiteral("1 4 7 9 11 2 5 8 10 12 3 6"));
    // After generate, the options carry the numbering set on the worksheet.
    QCOMPARE(sheet.options.Numbering, int16_t(2));

    // Each number is centred under the one above it; the first sits with
    // its centre 3 units right of the work space's left edge.
    const PageElement& one = sheet.label(QF::Number, 1);
    QVERIFY(qAbs(one.Left + one.Width / 2 - 21) < 1e-6);
    for (int i = 6; i <= 12; ++i) {
        const PageElement& above = sheet.label(QF::Number, i - 5);
        const PageElement& me = sheet.label(QF::Number, i);
        QVERIFY(qAbs((above.Left + above.Width / 2) - (me.Left + me.Width / 2)) < 1e-6);
        // Each row lies 250.5 / 3 below the row before it.
        QVERIFY(qAbs(me.Top - above.Top - 250.5 / 3) < 1e-6);
    }
    QCOMPARE(one.Font.Size, 3.75);
    QVERIFY(one.Font.Bold);

    // The grid is usable for another page's number labels.
    PageModel other;
    other.AddElement(ElementKind::Label, "lblNumber", 1)->AutoSize = true;
    for (int i = 2; i <= 30; ++i)
        other.CreateFromTemplate("lblNumber", i);
    // LayoutQuestionNumbers works on any page's labels of the given name. Here question 2's number
    // reads 16, and each of the 30 labels gets one drawing, coloured 255.
    NumberGrid grid{30, 2, 2, 18, 94.5, 270, 250.5, 15, 255};
    LayoutQuestionNumbers(other, "lblNumber", grid);
    QCOMPARE(other.label("lblNumber", 2).Caption, QStringLiteral("16"));
    QCOMPARE(int(other.Drawings().size()), 30);
    QCOMPARE(other.Drawings().front().Color, 255);
}

void TestQuickFacts::noNumberingKeepsPositionsAndDrawsNoCircles()
{
    Sheet sheet;
    sheet.options.Operations = {true, true, true, true};
    sheet.generate();
    QCOMPARE(int(sheet.page.Drawings().size()), 20 + 5);   // circles and 5 curves
    QVector<QPointF> numbered;
    for (int i = 1; i <= 20; ++i) {
        const PageElement& number = sheet.label(QF::Number, i);
        QVERIFY(number.Visible);
        QCOMPARE(GetTagValue(number, "Draw"), QStringLiteral("Circle"));
        QCOMPARE(GetTagValue(number, "Radius"), QStringLiteral("3"));
        numbered << QPointF(sheet.label(QF::FirstNum, i).Left, sheet.label(QF::FirstNum, i).Top);
    }
    // The first drawing is question 1's circle, centred on its number label, with the radius its
    // tag gives.
    const PageDrawing& circle = sheet.page.Drawings().front();
    const PageElement& one = sheet.label(QF::Number, 1);
    QCOMPARE(circle.Kind, PageDrawing::Type::Circle);
    QCOMPARE(circle.Radius, 3.0);
    QCOMPARE(circle.Centre, QPointF(one.Left + one.Width / 2, one.Top + one.Height / 2));

    // With numbering off, a new layout hides every number and clears its Draw tag. It leaves each
    // question's first number where it was, and only arcs remain among the drawings.
    sheet.ws.Page().intNumbering = 0;
    sheet.layout();
    for (int i = 1; i <= 20; ++i) {
        QVERIFY(!sheet.label(QF::Number, i).Visible);
        QCOMPARE(GetTagValue(sheet.label(QF::Number, i), "Draw"), QString());
        QCOMPARE(QPointF(sheet.label(QF::FirstNum, i).Left, sheet.label(QF::FirstNum, i).Top),
                 numbered[i - 1]);
    }
    for (const PageDrawing& drawing : sheet.page.Drawings())
        QCOMPARE(drawing.Kind, PageDrawing::Type::Arc);
}

void TestQuickFacts::verticalQuestionEndsFlushRight()
{
    Sheet sheet;
    sheet.options = Only(Op::Subtraction, NumbersFromTo(1, 20), NumbersFromTo(1, 9));
    sheet.generate();
    // A wide second number puts the sign at the anchor instead.
    sheet.label(QF::LastNum, 2).SetCaption("1234");
    sheet.layout();
    for (int i : {1, 2}) {
        const PageElement& number = sheet.label(QF::Number, i);
        const PageElement& f = sheet.label(QF::FirstNum, i);
        const PageElement& r = sheet.label(QF::LastNum, i);
        const PageElement& s = sheet.label(QF::Operand, i);
        const PageElement& a = sheet.label(QF::Answer, i);
        const PageElement& bar = sheet.line(QF::Bar, i);
        const PageElement& answerLine = sheet.line(QF::AnswerLine, i);
        // The anchor lies 9 right of the number's centre, and the leftmost of the first number and
        // the sign starts there. The numbers and the answer end flush right. The bar overhangs the
        // sign and the second number by 0.75, and the answer line overhangs the bar by 1.5 on each
        // side.
        const double anchor = number.Left + number.Width / 2 + 9;
        QCOMPARE(qMin(f.Left, s.Left), anchor);
        QVERIFY(qAbs(f.Right() - r.Right()) < 1e-6);
        QVERIFY(qAbs(a.Right() - f.Right()) < 1e-6);
        QCOMPARE(s.Top, r.Top);
        QCOMPARE(bar.Y1, r.Bottom());
        QCOMPARE(bar.X1, s.Left - 0.75);
        QCOMPARE(bar.X2, r.Right() + 0.75);
        QCOMPARE(a.Top, bar.Y1 + 0.75);
        QCOMPARE(answerLine.X1, bar.X1 - 1.5);
        QCOMPARE(answerLine.X2, bar.X2 + 1.5);
        QCOMPARE(answerLine.Y1, a.Bottom());
        QVERIFY(answerLine.Visible && bar.Visible && s.Visible && !a.Visible);
    }
    // The wide "1234" pushes question 2's sign to the left of its first number.
    QVERIFY(sheet.label(QF::Operand, 2).Left < sheet.label(QF::FirstNum, 2).Left);
}

void TestQuickFacts::longDivisionQuotient_data()
{
    QTest::addColumn<QString>("quotient");
    QTest::addColumn<bool>("flushLeft");
    // A quotient narrower than the dividend ends flush with it on the right. A wider quotient
    // starts flush with it on the left.
    QTest::newRow("narrower: flush right") << "2" << false;
    QTest::newRow("wider: flush left") << "123456" << true;
}

void TestQuickFacts::longDivisionQuotient()
{
    QFETCH(QString, quotient);
    QFETCH(bool, flushLeft);
    Sheet sheet;
    sheet.options = Only(Op::Division, NumbersFromTo(2, 9), NumbersFromTo(2, 9));
    sheet.generate();
    sheet.label(QF::Answer, 1).SetCaption(quotient);
    sheet.layout();
    Answers(sheet.page, sheet.ws);

    const PageElement& number = sheet.label(QF::Number, 1);
    const PageElement& d = sheet.label(QF::FirstNum, 1);
    const PageElement& v = sheet.label(QF::LastNum, 1);
    const PageElement& a = sheet.label(QF::Answer, 1);
    const PageElement& bar = sheet.line(QF::Bar, 1);
    // u is the width of the equal-sign label and sets the gaps around the bracket: the bar starts
    // half a u past the divisor, and the dividend starts 0.8 u past the bar's start.
    const double u = sheet.label(QF::EqualSign, 1).Width;
    QCOMPARE(v.Left, number.Left + number.Width + 1.5);
    QCOMPARE(a.Top, number.Top);
    QCOMPARE(bar.Y1, a.Bottom());
    QCOMPARE(bar.X1, v.Right() + 0.5 * u);
    QCOMPARE(d.Top, bar.Y1 + 0.75);
    QCOMPARE(v.Top, d.Top);
    QCOMPARE(d.Left, bar.X1 + 0.8 * u);
    QCOMPARE(bar.X2, d.Right() + 0.75);
    if (flushLeft)
        QCOMPARE(a.Left, d.Left);
    else
        QVERIFY(qAbs(a.Right() - d.Right()) < 1e-6);
    QVERIFY(a.Visible && d.Visible && v.Visible && bar.Visible);
    QVERIFY(!sheet.label(QF::Operand, 1).Visible);

    QCOMPARE(GetTagValue(bar, "GraphicsPrint"), QStringLiteral("True"));
    QCOMPARE(GetTagValue(bar, "DivisionCurve"), QStringLiteral("True"));
    // The curve for 8.25 at the bar's left end: centre 8 left, 4.5 below.
    const PageDrawing& curve = sheet.page.Drawings()[20];
    QCOMPARE(curve.Kind, PageDrawing::Type::Arc);
    QCOMPARE(curve.Radius, 9.0);
    QCOMPARE(curve.Centre, QPointF(bar.X1 - 8, bar.Y1 + 4.5));
}

void TestQuickFacts::answerLinesNeverUnderVerticalDivisions_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<int>("style");
    QTest::newRow("vertical, long division") << false << 0;
    QTest::newRow("vertical, bar") << false << 1;
    QTest::newRow("horizontal") << true << 0;
}

void TestQuickFacts::answerLinesNeverUnderVerticalDivisions()
{
    QFETCH(bool, horizontal);
    QFETCH(int, style);
    Sheet sheet;
    sheet.setVerticalDivisionStyle(int16_t(style));
    sheet.options.Operations = {true, false, false, true};
    sheet.options.Orientation = horizontal ? QuestionOrientation::Horizontal : QuestionOrientation::Vertical;
    sheet.generate();

    // Addition and division over 20 questions must give ten divisions. Answer lines show on every
    // question of a horizontal sheet and on every non-division of a vertical sheet, and on none
    // once AnswerLine is off.
    auto check = [&](bool ticked) {
        int divisions = 0;
        for (int i = 1; i <= 20; ++i) {
            const bool division = GetTagValue(sheet.label(QF::FirstNum, i), "Operation") == "Division";
            divisions += division ? 1 : 0;
            const bool expected = ticked && (horizontal || !division);
            QVERIFY2(sheet.line(QF::AnswerLine, i).Visible == expected, qPrintable(QString::number(i)));
        }
        QCOMPARE(divisions, 10);
    };
    check(true);
    sheet.options.AnswerLine = false;
    // Turning the option off and then on again sets the lines from the options, with no new
    // layout.
    ShowAnswerLines(sheet.page, 20, sheet.options, sheet.env().Signs.Division);
    check(false);
    sheet.options.AnswerLine = true;
    ShowAnswerLines(sheet.page, 20, sheet.options, sheet.env().Signs.Division);
    check(true);
}

void TestQuickFacts::barDivisionFigure()
{
    Sheet sheet;
    sheet.setVerticalDivisionStyle(1);
    // The divisor comes from the first values, so 12 is the divisor, 3 the quotient and 36 the
    // dividend, and the divisor label shows "12".
    sheet.options = Only(Op::Division, Numbers({12}), Numbers({3}));
    sheet.generate();
    const PageElement& number = sheet.label(QF::Number, 1);
    QCOMPARE(sheet.label(QF::LastNum, 1).Caption, QStringLiteral("12"));
    const PageElement& d = sheet.label(QF::FirstNum, 1);
    const PageElement& v = sheet.label(QF::LastNum, 1);
    const PageElement& a = sheet.label(QF::Answer, 1);
    const PageElement& bar = sheet.line(QF::Bar, 1);
    const PageElement& upright = sheet.line(QF::DivisionBar, 1);
    QCOMPARE(d.Left, number.Left + number.Width / 2 + 9);
    QCOMPARE(d.Top, number.Top);
    QCOMPARE(v.Top, d.Top);
    QCOMPARE(upright.X1, d.Right() + 1.5);
    QCOMPARE(upright.X2, upright.X1);
    QCOMPARE(upright.Y1, d.Top);
    QCOMPARE(upright.Y2, d.Bottom());
    QCOMPARE(bar.Y1, d.Bottom());
    QCOMPARE(bar.Y2, d.Bottom());
    QCOMPARE(bar.X1, upright.X1);
    QCOMPARE(bar.X2, upright.X1 + qMax(a.Width, v.Width) + 2.25);
    QCOMPARE(v.Left, upright.X1 + 1.5);
    QCOMPARE(a.Left, v.Left);
    QCOMPARE(a.Top, bar.Y1);
    QVERIFY(upright.Visible && bar.Visible && v.Visible && d.Visible);
    QCOMPARE(GetTagValue(bar, "DivisionCurve"), QString());
    // This style tags no curve, so only the twenty number circles are drawn.
    QCOMPARE(int(sheet.page.Drawings().size()), 20);   // circles only
}

void TestQuickFacts::layoutAgainIsIdempotentAndDropsStaleMarks()
{
    Sheet sheet;
    sheet.options.Operations = {false, false, true, true};
    sheet.generate();
    Answers(sheet.page, sheet.ws);
    // A snapshot lists each visible element with its name, index, position, line ends and tag.
    auto snapshot = [&] {
        QStringList state;
        // Where a hidden element was left is of no account.
        for (const PageElement* e : sheet.page.Elements())
            if (e->Visible)
                state << QStringLiteral("%1%2 %3 %4 %5 %6 %7 %8")
                             .arg(e->Name).arg(e->Index).arg(e->Left).arg(e->Top).arg(e->X1)
                             .arg(e->Y1).arg(e->X2).arg(e->Tag);
        return state;
    };
    const QStringList before = snapshot();
    const size_t drawings = sheet.page.Drawings().size();
    sheet.layout();
    // A second layout changes no visible element and adds no drawing.
    QCOMPARE(snapshot(), before);
    QCOMPARE(sheet.page.Drawings().size(), drawings);

    // Switching the division style re-lays out without stale curves or bars.
    sheet.setVerticalDivisionStyle(1);
    sheet.layout();
    // The bar style leaves only the twenty number circles.
    QCOMPARE(int(sheet.page.Drawings().size()), 20);
    sheet.setVerticalDivisionStyle(0);
    sheet.layout();
    // Back in long division, no division keeps the bar style's upright line, and the page is as it
    // first was.
    for (int i = 1; i <= 20; ++i)
        if (GetTagValue(sheet.label(QF::FirstNum, i), "Operation") == "Division")
            QVERIFY(!sheet.line(QF::DivisionBar, i).Visible);
    QCOMPARE(snapshot(), before);
}

void TestQuickFacts::answersShowAndClear()
{
    Sheet sheet;
    // The picture box is added before generate, and ClearAnswers must hide it along with the
    // answers.
    sheet.page.AddElement(ElementKind::PictureBox, "picChange");
    sheet.generate();
    Answers(sheet.page, sheet.ws);
    for (int i = 1; i <= 20; ++i)
        QVERIFY(sheet.label(QF::Answer, i).Visible);
    // Only the 20 questions asked show their answers, so question 21 stays hidden.
    QVERIFY(!sheet.label(QF::Answer, 21).Visible);
    ClearAnswers(sheet.page, sheet.ws);
    for (int i = 1; i <= 20; ++i)
        QVERIFY(!sheet.label(QF::Answer, i).Visible);
    QVERIFY(!sheet.page.Find("picChange")->Visible);

    // AnswerColor reached every answer label, red by design.
    QCOMPARE(GetTagValue(sheet.label(QF::Answer, 100), "AnswerColor"), QStringLiteral("True"));
    QCOMPARE(sheet.label(QF::Answer, 100).ForeColor, 255);
    QCOMPARE(sheet.label(QF::Number, 100).Tag.left(1), QStringLiteral("1"));
    QCOMPARE(sheet.label(QF::Operand, 1).Alignment, AlignRight);
}

void TestQuickFacts::renderedPageInksEveryQuestion_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("file");
    // "vertical" and "long division" share orientation and style. The file name ending in
    // "division" switches to division-only options.
    QTest::newRow("vertical") << false << 0 << "vertical";
    QTest::newRow("horizontal") << true << 0 << "horizontal";
    QTest::newRow("long division") << false << 0 << "longdivision";
    QTest::newRow("bar division") << false << 1 << "bardivision";
}

void TestQuickFacts::renderedPageInksEveryQuestion()
{
    QFETCH(bool, horizontal);
    QFETCH(int, style);
    QFETCH(QString, file);
    Sheet sheet;
    sheet.setVerticalDivisionStyle(int16_t(style));
    sheet.options.Questions = 30;
    sheet.options.Orientation = horizontal ? QuestionOrientation::Horizontal : QuestionOrientation::Vertical;
    // Only replaces every option, the question count included, so the count is set again after it.
    if (file.endsWith("division"))
        sheet.options = Only(Op::Division, NumbersFromTo(1, 12), NumbersFromTo(1, 12));
    else
        sheet.options.Operations = {true, true, true, true};
    sheet.options.Questions = 30;
    sheet.generate();
    Answers(sheet.page, sheet.ws);

    // Each page unit becomes 3 pixels. When TALLYMOOR_QF_PNG_DIR is set, the image is saved there
    // under the row's name so it can be looked at.
    const double scale = 3;
    const QImage image = RenderPageImage(sheet.page, scale);
    const QString folder = qEnvironmentVariable("TALLYMOOR_QF_PNG_DIR");
    if (!folder.isEmpty())
        image.save(folder + "/" + file + ".png");

    // Every question's first number, answer and bar leave ink where they are.
    auto inked = [&](const QRectF& rect, auto wanted) {
        // The rectangle is scaled to pixels and widened to whole pixels. Pixels outside the image
        // are skipped, and the first pixel of the wanted colour ends the search.
        const QRect box = QRectF(rect.topLeft() * scale, rect.size() * scale).toAlignedRect();
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (image.rect().contains(x, y) && wanted(image.pixelColor(x, y)))
                    return true;
        return false;
    };
    // Dark means a lightness under 128. Red means a strong red channel with weak green and blue,
    // the colour of the answers.
    auto dark = [](QColor c) { return c.lightness() < 128; };
    auto red = [](QColor c) { return c.red() > 150 && c.green() < 120 && c.blue() < 120; };
    for (int i = 1; i <= 30; ++i) {
        const PageElement& f = sheet.label(QF::FirstNum, i);
        const PageElement& a = sheet.label(QF::Answer, i);
        const PageElement& bar = sheet.line(QF::Bar, i);
        QVERIFY2(inked(f.Rect(), dark), qPrintable(QString::number(i)));
        QVERIFY2(inked(a.Rect(), red), qPrintable(QString::number(i)));
        // A bar is a line with no height, so its box reaches 1 unit above and below it. Horizontal
        // questions are not checked for a bar.
        if (!horizontal)
            QVERIFY2(inked(QRectF(QPointF(bar.X1, bar.Y1 - 1), QPointF(bar.X2, bar.Y2 + 1)), dark),
                     qPrintable(QString::number(i)));
        // Nothing of a question reaches past the work space's right edge.
        QVERIFY2(f.Right() < 288 && a.Right() < 288, qPrintable(QString::number(i)));
    }
}

// QTEST_MAIN needs only the class declared above, so the two test functions defined after it still
// run as slots.
QTEST_MAIN(TestQuickFacts)
void TestQuickFacts::piecesRenderedApartMakeTheWholePage_data()
{
    // Band heights in pixels, taken in turn down the page: thin bands cut
    // through every circle, number, line and the header picture somewhere.
    QTest::addColumn<QList<int>>("heights");
    // The heights repeat in turn until the page is covered: {640} gives bands of 640 pixels, and
    // {19, 31} gives bands of 19, 31, 19 and so on.
    QTest::newRow("screenful, then the rest") << QList<int>{640};
    QTest::newRow("7 pixels") << QList<int>{7};
    QTest::newRow("1 to 5 pixels") << QList<int>{1, 2, 3, 4, 5};
    QTest::newRow("19 and 31 pixels") << QList<int>{19, 31};
}

void TestQuickFacts::piecesRenderedApartMakeTheWholePage()
{
    // A window renders the band of its page in sight, and the rest as it
    // scrolls into sight: the bands must add up to the page rendered whole.
    QFETCH(QList<int>, heights);
    Sheet sheet;
    sheet.options.Questions = 100;
    sheet.options.Operations = {true, true, true, true};
    sheet.generate();
    Answers(sheet.page, sheet.ws);
    // 96 / 72 × 2, about 2.67 pixels per page unit.
    const double scale = 96.0 / 72 * 2;
    const QImage whole = RenderPageImage(sheet.page, scale);

    QImage bands(whole.size(), whole.format());
    bands.fill(Qt::blue);  // anything not drawn shows
    // Band i has height heights[i % size], and top then grows by that same height, so the bands
    // meet edge to edge: with {19, 31} they start at 0, 19, 50 and 69.
    for (int top = 0, i = 0; top < whole.height(); top += heights[i++ % heights.size()]) {
        const QRect band(0, top, whole.width(), heights[i % heights.size()]);
        // Each band gets its own painter clipped to it, and Visible tells RenderPage which band is
        // wanted.
        QPainter painter(&bands);
        painter.setClipRect(band);
        PageRenderOptions options;
        options.Scale = scale;
        options.Visible = band;
        RenderPage(painter, sheet.page, options);
    }
    // Text, lines and circles come out the same to the bit; the header
    // picture, cut by a band's edge, may come out a shade apart next to it.
    int largest = 0;
    // The largest difference in any colour channel over all pixels. One shade is allowed.
    for (int y = 0; y < whole.height(); ++y) {
        for (int x = 0; x < whole.width(); ++x) {
            const QRgb a = whole.pixel(x, y);
            const QRgb b = bands.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                std::abs(qBlue(a) - qBlue(b))});
        }
    }
    QVERIFY2(largest <= 1, qPrintable(QStringLiteral("a pixel differs by %1 shades").arg(largest)));
}

#include "tst_quickfacts.moc"
