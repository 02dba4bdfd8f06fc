// Match-Up worksheets without a window: drawing the questions under the
// ranges and limits, the shuffled answer column and its answer key.

#include "page/applysettings.h"
#include "page/colors.h"
#include "page/pagemodel.h"
#include "page/pagerenderer.h"
#include "page/pagetag.h"
#include "settings/random.h"
#include "support/matchupsheet.h"
#include "support/scripteddialogs.h"
#include "worksheets/matchup/matchuplayout.h"
#include "worksheets/matchup/matchupoptions.h"
#include "worksheets/matchup/matchupquestions.h"

#include <QLocale>
#include <QSet>
#include <QtTest>
#include <climits>

using namespace MatchUp;
namespace ME = MatchUpElements;
using Op = MatchUpOperation;

// Registers these option types with Qt's meta-type system so that QTest::addColumn and QFETCH can
// carry them as data-driven test columns.
Q_DECLARE_METATYPE(MatchUpOptions)
Q_DECLARE_METATYPE(OperationRanges)
Q_DECLARE_METATYPE(PairRules)
Q_DECLARE_METATYPE(MatchingStyle)
Q_DECLARE_METATYPE(MatchUpOperation)

namespace {

// Starts from default options and replaces only the per-operation question counts. The order is
// addition, subtraction, multiplication, division, the same order the tests use when indexing
// Counts with size_t(op). Each count is narrowed to int16_t.
MatchUpOptions Counts(int addition, int subtraction, int multiplication, int division)
{
    MatchUpOptions options;
    options.Counts = {int16_t(addition), int16_t(subtraction), int16_t(multiplication), int16_t(division)};
    return options;
}

// Range boxes hold text, so bounds are passed as strings: the first operand's low and high, then
// the second operand's low and high.
OperationRanges Ranges(const char* low1, const char* high1, const char* low2, const char* high2)
{
    return {{QLatin1String(low1), QLatin1String(high1)}, {QLatin1String(low2), QLatin1String(high2)}};
}

// Strips the thousands separators before parsing, so "998,001" gives 998001. This relies on the US
// English grouping set in initTestCase. toLongLong yields 0 for text it cannot parse; "3 R1", for
// example, gives 0.
qint64 Value(const QString& caption)
{
    QString plain = caption;
    return plain.remove(QLatin1Char(',')).toLongLong();
}

// What question i must come to, worked out from its numbers and its Tag.
qint64 ExpectedAnswer(MatchUpSheet& sheet, int i)
{
    const qint64 a = Value(sheet.label(ME::FirstNum, i).Caption);
    const qint64 b = Value(sheet.label(ME::LastNum, i).Caption);
    const QString operation = GetTagValue(sheet.label(ME::Operand, i), QStringLiteral("Operation"));
    if (operation == QLatin1String("Addition"))
        return a + b;
    if (operation == QLatin1String("Subtraction"))
        return a - b;
    if (operation == QLatin1String("Multiplication"))
        return a * b;
    if (operation == QLatin1String("Division") && b != 0 && a % b == 0)
        return a / b;
    return LLONG_MIN;
}

// Each question's key letter names the row that holds its own answer, no
// two questions share a row, and the key line joins the question's dot to
// that row's dot; every row stands where the layout puts it.
void CheckMatching(MatchUpSheet& sheet)
{
    // Questions and answer rows are both numbered 1 to n, so the same count bounds both loops.
    const int n = sheet.questions();
    const clsPage& p = sheet.ws.Page();
    // Maps each row's letter back to its row number, so that a question's key caption can be
    // turned into the row it points to.
    QHash<QString, int> rowOfLetter;
    // Checks the answer column: row m shows MatchLetter(m), and its answer is right-aligned to the
    // workspace's right edge. Its line runs to that edge, and its dot ends where the line starts,
    // centred vertically on it.
    for (int m = 1; m <= n; ++m) {
        const PageElement& letter = sheet.label(ME::Letter, m);
        QCOMPARE(letter.Caption, MatchLetter(m));
        rowOfLetter.insert(letter.Caption, m);
        const PageElement& answer = sheet.label(ME::RowAnswer, m);
        QVERIFY(answer.Visible);
        QCOMPARE(answer.Right(), double(p.sngWrkSpcRight));
        const PageElement& rowLine = sheet.line(ME::RowLine, m);
        QCOMPARE(rowLine.X2, double(p.sngWrkSpcRight));
        const PageElement& rowDot = sheet.image(ME::RowDot, m);
        QVERIFY(rowDot.Visible);
        QCOMPARE(rowDot.Right(), rowLine.X1);
        QCOMPARE(rowDot.Top + rowDot.Height / 2, rowLine.Y1);
    }
    // With n questions and n rows, n distinct rows taken means the key is a one-to-one shuffle of
    // the rows.
    QSet<int> rowsTaken;
    for (int i = 1; i <= n; ++i) {
        const PageElement& answerLine = sheet.line(ME::AnswerLine, i);
        // Out to 30 % of the width, and long enough to write on.
        QVERIFY(answerLine.X1 > sheet.label(ME::EqualSign, i).Right());
        // max(X2, mark) == X2 states that the line ends at or past the 30 % mark. For a left edge
        // of 36 and a width of 540, the mark is 36 + 162 = 198.
        QCOMPARE(std::max(answerLine.X2, p.sngWrkSpcLeft + 0.3 * p.sngWrkSpcWidth), answerLine.X2);
        QVERIFY(answerLine.X2 - answerLine.X1 >= 24);
        // When a 24-point line fits before the mark, the line must end exactly at it. For example,
        // X1 = 150 gives 174 <= 198, so X2 must be 198. Only a line starting later may end past
        // the mark.
        if (answerLine.X1 + 24 <= p.sngWrkSpcLeft + 0.3 * p.sngWrkSpcWidth)
            QCOMPARE(answerLine.X2, p.sngWrkSpcLeft + 0.3 * p.sngWrkSpcWidth);
        const PageElement& dot = sheet.image(ME::QuestionDot, i);
        QVERIFY(dot.Visible);
        // The question's dot begins at the line's end and is centred on its Y2, so the connector
        // can start from that point.
        QCOMPARE(dot.Left, answerLine.X2);
        QCOMPARE(dot.Top + dot.Height / 2, answerLine.Y2);

        const PageElement& key = sheet.label(ME::Key, i);
        // The caption is passed as the failure message, so a key letter that names no row shows up
        // in the output.
        QVERIFY2(rowOfLetter.contains(key.Caption), qPrintable(key.Caption));
        const int m = rowOfLetter.value(key.Caption);
        QVERIFY2(!rowsTaken.contains(m), "two questions point to one answer row");
        rowsTaken.insert(m);
        // The row that the key names must hold the answer computed from this question's own two
        // numbers and its operation.
        QCOMPARE(Value(sheet.label(ME::RowAnswer, m).Caption), ExpectedAnswer(sheet, i));
        // The key letter is right-aligned 3 points short of the line's end, so it sits on the
        // answer line just before the dot.
        QCOMPARE(key.Right(), answerLine.X2 - 3);

        const PageElement& connector = sheet.line(ME::Connector, i);
        const PageElement& rowLine = sheet.line(ME::RowLine, m);
        // The connector joins the end of the question's answer line to the start of the chosen
        // row's line, which is the midpoint of that row dot's right edge.
        QCOMPARE(QPointF(connector.X1, connector.Y1), QPointF(answerLine.X2, answerLine.Y2));
        QCOMPARE(QPointF(connector.X2, connector.Y2), QPointF(rowLine.X1, rowLine.Y1));
    }
    QCOMPARE(rowsTaken.size(), n);
}

// Gathers the key captions of the current questions in order; comparing two such lists shows
// whether the shuffle changed.
QStringList KeyLetters(MatchUpSheet& sheet)
{
    QStringList letters;
    for (int i = 1; i <= sheet.questions(); ++i)
        letters << sheet.label(ME::Key, i).Caption;
    return letters;
}

// Joins the three visible parts of every slot up to MaxMatchUpQuestions, not only the current
// questions. A comparison therefore also notices changes to slots beyond the last question.
QStringList QuestionCaptions(MatchUpSheet& sheet)
{
    QStringList captions;
    for (int i = 1; i <= MaxMatchUpQuestions; ++i)
        captions << sheet.label(ME::FirstNum, i).Caption + sheet.label(ME::Operand, i).Caption +
                        sheet.label(ME::LastNum, i).Caption;
    return captions;
}

} // namespace

// Each private slot is a QtTest case, and each _data slot supplies the rows for the slot of the
// same name without the suffix.
class TestMatchUp : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void optionRules();
    void drawSpreadsOverDigits();
    void pairRulesHold_data();
    void pairRulesHold();
    void pairsRepeatOnlyWhenAllAreUsed();
    void groupedOperationsComeInOrder();
    void divisionByZeroRangesGivesFourDividedByTwo();
    void answerText_data();
    void answerText();
    void largeNumbersAreGroupedAndKeepAnAnswerLine();
    void tooManyQuestionsLeavesThePage();
    void blankLimitCountsAsTen();

    void matchLetters();
    void everyAnswerOnceAndKeyPointsToIt_data();
    void everyAnswerOnceAndKeyPointsToIt();
    void colonSignSitsHigher();
    void matchingStyles_data();
    void matchingStyles();
    void relayoutReshufflesAndKeepsTheKeyRight();
    void keyKeepsAnswerColourAndLinePrintWidth();
    void renderedPageInksDotsAndKeyLines();
};

// Runs once, before any test function.
void TestMatchUp::initTestCase()
{
    // Digit grouping as an English-speaking teacher sees it.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

// Runs before every test function. Reseeding gives each test the same seed whatever ran before it,
// which keeps the shuffle and draw assertions repeatable.
void TestMatchUp::init()
{
    SeedRandom(20240611);
}

void TestMatchUp::optionRules()
{
    MatchUpOptions o;
    // The defaults checked here: 20 questions in all, subtraction ranges of 1–18 and 1–9, and the
    // LettersAndLines style.
    QCOMPARE(TotalQuestions(o), 20);
    QCOMPARE(o.RangesOf(Op::Subtraction), Ranges("1", "18", "1", "9"));
    QCOMPARE(o.Style, MatchingStyle::LettersAndLines);

    // Basic Facts writes its ranges; for subtraction it unticks the limit
    // and greys it. Unticking keeps the ranges.
    o.Ranges[size_t(Op::Subtraction)] = Ranges("5", "50", "", "7");
    o.LimitDifferences = true;
    SetBasicFacts(o, Op::Subtraction, true);
    QCOMPARE(o.RangesOf(Op::Subtraction), Ranges("1", "18", "1", "9"));
    QVERIFY(!o.LimitDifferences);
    QVERIFY(!LimitDifferencesEnabled(o));
    QVERIFY(!RangeBoxesEnabled(o, Op::Subtraction));
    QVERIFY(RangeBoxesEnabled(o, Op::Addition));
    // The edit is made while Basic Facts is on; unticking keeps "12", so turning it off restores
    // nothing.
    o.Ranges[size_t(Op::Subtraction)].First.High = QStringLiteral("12");
    SetBasicFacts(o, Op::Subtraction, false);
    QCOMPARE(o.RangesOf(Op::Subtraction).First.High, QStringLiteral("12"));
    QVERIFY(LimitDifferencesEnabled(o));

    // Blank range boxes become "1" before a generation.
    o.Ranges[size_t(Op::Division)] = Ranges("", " ", "-", "4");
    CheckRanges(o);
    QCOMPARE(o.RangesOf(Op::Division), Ranges("1", "1", "1", "4"));
    // The operand index is zero-based while the box name counts from one, so index 1 of
    // multiplication names the second range box.
    QCOMPARE(RangeBoxName(Op::Multiplication, 1), QStringLiteral("txtM2Range"));

    // A blank limit box reads as 10 (see blankLimitCountsAsTen).
    QCOMPARE(LimitValue(QStringLiteral("12")), 12);
    QCOMPARE(LimitValue(QString()), 10);
}

void TestMatchUp::drawSpreadsOverDigits()
{
    // One more digit, or none: every number of the range, nothing outside.
    for (const auto& [low, high] : {std::pair{"1", "9"}, std::pair{"1", "18"}, std::pair{"10", "99"}}) {
        QSet<int> seen;
        for (int k = 0; k < 3000; ++k) {
            const int v = Draw(QLatin1String(low), QLatin1String(high));
            QVERIFY(v >= QByteArray(low).toInt() && v <= QByteArray(high).toInt());
            seen.insert(v);
        }
        // The count of distinct values must equal high − low + 1, for example 99 − 10 + 1 = 90.
        QCOMPARE(seen.size(), QByteArray(high).toInt() - QByteArray(low).toInt() + 1);
    }
    // Two digits more: half the draws from 1 to 10, half from 1 to 100.
    int small = 0;
    const int draws = 20000;
    for (int k = 0; k < draws; ++k) {
        const int v = Draw(QStringLiteral("1"), QStringLiteral("100"));
        QVERIFY(v >= 1 && v <= 100);
        small += v <= 10 ? 1 : 0;
    }
    const double share = double(small) / draws;
    QVERIFY2(share > 0.52 && share < 0.58, qPrintable(QString::number(share)));
    // Bounds the wrong way round give the numbers just above high up to low.
    for (int k = 0; k < 200; ++k) {
        const int v = Draw(QStringLiteral("9"), QStringLiteral("5"));
        QVERIFY(v >= 6 && v <= 9);
    }
}

// Each row gives the ranges, the rules, and the bounds every generated pair must keep; INT_MAX
// marks a bound that does not apply.
void TestMatchUp::pairRulesHold_data()
{
    QTest::addColumn<OperationRanges>("ranges");
    QTest::addColumn<PairRules>("rules");
    QTest::addColumn<int>("maxSum");
    QTest::addColumn<int>("maxDifference");
    QTest::addColumn<int>("maxSecond");

    PairRules sums;
    sums.LimitSums = true;
    sums.SumLimit = 10;
    QTest::newRow("sums up to 10") << Ranges("1", "9", "1", "9") << sums << 10 << INT_MAX << 9;
    sums.SumLimit = 7;
    // The range reaches 20, but a sum limit of 7 caps the second number at 7 and the sum at 7.
    QTest::newRow("sums up to 7 from 1 to 20") << Ranges("1", "20", "1", "20") << sums << 7 << INT_MAX << 7;
    sums.SumLimit = 0;
    // With a limit of 0, a sum of 0 and both numbers at least 0 force every pair to be 0 and 0,
    // below the ranges' low of 1. For this reason the test checks ">= 0" rather than the low.
    QTest::newRow("sums up to 0") << Ranges("1", "9", "1", "9") << sums << 0 << INT_MAX << 0;

    PairRules subtraction;
    subtraction.Subtraction = true;
    // Without a limit, subtraction only demands that First >= Second, so no difference is
    // negative. Second may still reach its high of 30 even though First stops at 18.
    QTest::newRow("no negative differences") << Ranges("1", "18", "1", "30") << subtraction << INT_MAX << INT_MAX
                                             << 30;
    subtraction.LimitDifferences = true;
    subtraction.DifferenceLimit = 3;
    // A difference of at most 3 with Second at most 9 keeps First at 12 or below in practice,
    // although its range goes to 99.
    QTest::newRow("differences up to 3") << Ranges("1", "99", "1", "9") << subtraction << INT_MAX << 3 << 99;
    subtraction.DifferenceLimit = 0;
    QTest::newRow("differences up to 0") << Ranges("1", "99", "1", "9") << subtraction << INT_MAX << 0 << 99;

    PairRules basicFacts;
    basicFacts.Subtraction = true;
    basicFacts.BasicFactsSubtraction = true;
    // The Basic Facts ranges are 1–18 and 1–9 (see optionRules); pairs must keep a difference and
    // a second number of at most 9.
    QTest::newRow("basic facts") << BasicFactsRanges(Op::Subtraction) << basicFacts << INT_MAX << 9 << 9;
}

void TestMatchUp::pairRulesHold()
{
    QFETCH(OperationRanges, ranges);
    QFETCH(PairRules, rules);
    QFETCH(int, maxSum);
    QFETCH(int, maxDifference);
    QFETCH(int, maxSecond);
    // Only the high bound of the first range is read, because limits can push pairs below the
    // range's low.
    const int firstHigh = ranges.First.High.toInt();
    // 200 runs of 30 pairs each, so that rare draws outside the rules would be likely to show up.
    for (int run = 0; run < 200; ++run) {
        for (const OperandPair& pair : GenerateOperandPairs(ranges, 30, rules)) {
            const QString text = QStringLiteral("%1, %2").arg(pair.First).arg(pair.Second);
            QVERIFY2(pair.First >= 0 && pair.First <= firstHigh, qPrintable(text));
            QVERIFY2(pair.Second >= 0 && pair.Second <= maxSecond, qPrintable(text));
            QVERIFY2(pair.First + pair.Second <= maxSum, qPrintable(text));
            if (rules.Subtraction)
                QVERIFY2(pair.First - pair.Second >= 0 && pair.First - pair.Second <= maxDifference, qPrintable(text));
        }
    }
}

void TestMatchUp::pairsRepeatOnlyWhenAllAreUsed()
{
    // 1-2 by 1-2 has four pairs: the first four are all of them.
    const std::vector<OperandPair> pairs = GenerateOperandPairs(Ranges("1", "2", "1", "2"), 6, PairRules());
    QCOMPARE(pairs.size(), size_t(6));
    QSet<int> firstFour;
    for (size_t k = 0; k < 4; ++k)
        firstFour.insert(pairs[k].First * 10 + pairs[k].Second);
    QCOMPARE(firstFour, QSet<int>({11, 12, 21, 22}));
    // Asking for zero pairs yields an empty vector.
    QVERIFY(GenerateOperandPairs(Ranges("1", "2", "1", "2"), 0, PairRules()).empty());
}

void TestMatchUp::groupedOperationsComeInOrder()
{
    // Grouped keeps the Counts order of addition, subtraction, multiplication and division.
    // Multiplication has a count of 0, so it is left out and division follows subtraction.
    MatchUpOptions options = Counts(3, 2, 0, 1);
    options.Mix = MatchUpMix::Grouped;
    MatchUpSheet sheet;
    sheet.generate(options);
    QCOMPARE(sheet.questions(), 6);
    QStringList operations;
    for (int i = 1; i <= 6; ++i)
        operations << GetTagValue(sheet.label(ME::Operand, i), QStringLiteral("Operation"));
    QCOMPARE(operations, (QStringList{"Addition", "Addition", "Addition", "Subtraction", "Subtraction", "Division"}));

    // Random gives each operation its count, in some order.
    options.Mix = MatchUpMix::Random;
    // 5 + 6 + 7 + 8 = 26, which is the total passed to ChooseOperations below.
    options.Counts = {5, 6, 7, 8};
    const std::vector<Op> chosen = ChooseOperations(options, 26);
    for (int op = 0; op < MatchUpOperationCount; ++op)
        QCOMPARE(int(std::count(chosen.begin(), chosen.end(), Op(op))), int(options.Counts[size_t(op)]));
}

void TestMatchUp::divisionByZeroRangesGivesFourDividedByTwo()
{
    // All-zero division ranges: every question must come out as 4 divided by 2, giving four equal
    // answers of 2. CheckMatching then confirms that each key still points to a distinct row.
    MatchUpOptions options = Counts(0, 0, 0, 4);
    options.Ranges[size_t(Op::Division)] = Ranges("0", "0", "0", "0");
    MatchUpSheet sheet;
    sheet.generate(options);
    QCOMPARE(sheet.questions(), 4);
    for (int i = 1; i <= 4; ++i) {
        QCOMPARE(sheet.label(ME::FirstNum, i).Caption, QStringLiteral("4"));
        QCOMPARE(sheet.label(ME::LastNum, i).Caption, QStringLiteral("2"));
        // Compared against the environment's division sign rather than a fixed glyph, because
        // signs are configurable.
        QCOMPARE(sheet.label(ME::Operand, i).Caption, sheet.document.environment().Signs.Division);
        QCOMPARE(sheet.label(ME::RowAnswer, i).Caption, QStringLiteral("2"));
    }
    CheckMatching(sheet);
}

void TestMatchUp::answerText_data()
{
    QTest::addColumn<MatchUpOperation>("operation");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("answer");   // "none": no answer
    // These rows trace AnswerText as follows: grouped input such as "1,000" parses, "2.5" rounds
    // to 2 so that 2 × 2 gives "4", and 7 divided by 2 gives "3 R1". A zero divisor gives "0".
    // Text that is not a number, and 3000000000, which is above the 32-bit maximum of 2147483647,
    // give no answer.
    QTest::newRow("grouped operand") << Op::Addition << "1,000" << "1" << "1,001";
    QTest::newRow("grouped product") << Op::Multiplication << "999" << "999" << "998,001";
    QTest::newRow("edited below zero") << Op::Subtraction << "3" << "7" << "-4";
    QTest::newRow("half to even") << Op::Multiplication << "2.5" << "2" << "4";
    QTest::newRow("quotient and remainder") << Op::Division << "7" << "2" << "3 R1";
    QTest::newRow("zero divisor") << Op::Division << "5" << "0" << "0";
    QTest::newRow("not a number") << Op::Addition << "abc" << "1" << "none";
    QTest::newRow("beyond 32 bits") << Op::Addition << "3000000000" << "1" << "none";
}

void TestMatchUp::answerText()
{
    QFETCH(MatchUpOperation, operation);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, answer);
    // An empty optional maps to "none" through value_or, so the rows with no answer can be written
    // as plain strings.
    QCOMPARE(AnswerText(operation, first, second).value_or(QStringLiteral("none")), answer);
}

void TestMatchUp::largeNumbersAreGroupedAndKeepAnAnswerLine()
{
    MatchUpOptions options = Counts(0, 0, 6, 0);
    // Operands from 100 to 999 give products from 10,000 to 998,001, which are five or six digits
    // and match the grouped pattern below.
    options.Ranges[size_t(Op::Multiplication)] = Ranges("100", "999", "100", "999");
    // Six-digit dividends: wider than a third of the page in a large font.
    options.Counts[size_t(Op::Division)] = 6;
    options.Ranges[size_t(Op::Division)] = Ranges("100", "999", "100", "999");
    options.Mix = MatchUpMix::Grouped;
    MatchUpSheet sheet;
    // The font is applied before generate so that layout runs with the large size.
    sheet.ws.Font().sngSize = 12.75f;
    sheet.document.ApplyFontSettings();
    sheet.generate(options);
    const QRegularExpression grouped(QStringLiteral("^\\d{2,3},\\d{3}$"));
    for (int i = 1; i <= 6; ++i) {
        // With grouped order, questions 1–6 are the multiplications, whose three-digit first
        // numbers have no comma. Questions 7–12 are the divisions, whose dividends must show
        // grouping.
        QCOMPARE(sheet.label(ME::FirstNum, i).Caption.size(), 3);
        QVERIFY(grouped.match(sheet.label(ME::FirstNum, i + 6).Caption).hasMatch());
    }
    int groupedAnswers = 0;
    // All 12 rows are scanned, and exactly six grouped answers are expected: the products. The
    // quotients fail the grouped pattern.
    for (int m = 1; m <= 12; ++m)
        groupedAnswers += grouped.match(sheet.label(ME::RowAnswer, m).Caption).hasMatch() ? 1 : 0;
    QCOMPARE(groupedAnswers, 6);   // the products
    CheckMatching(sheet);
}

void TestMatchUp::tooManyQuestionsLeavesThePage()
{
    // Message boxes are recorded in dialogs.messages instead of being shown, so the refusal text,
    // icon, buttons and title can be checked.
    ScriptedDialogs dialogs;
    MatchUpSheet sheet;
    // Snapshots the default page before the refused generation, so any change to it would show.
    const QStringList before = QuestionCaptions(sheet);
    const QStringList keyBefore = KeyLetters(sheet);

    // 10 + 10 + 10 + 1 = 31 questions, one over 30, so generation is refused with one message and
    // the page is left untouched.
    sheet.generate(Counts(10, 10, 10, 1));
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.lastText(), QStringLiteral("Total number of questions cannot exceed 30. Please adjust the "
                                                "question configuration and try again."));
    QCOMPARE(dialogs.messages.last().icon, MsgIcon::Information);
    QCOMPARE(dialogs.messages.last().buttons, MsgButtons::Ok);
    QCOMPARE(dialogs.messages.last().title, QStringLiteral("Tallymoor"));
    QCOMPARE(QuestionCaptions(sheet), before);
    QCOMPARE(KeyLetters(sheet), keyBefore);

    // The count still matches the page: a re-layout lays out its 20 rows.
    QCOMPARE(sheet.questions(), 20);
    sheet.document.FinalLayout();
    QVERIFY(sheet.label(ME::Number, 20).Visible);
    QVERIFY(!sheet.label(ME::Number, 21).Visible);
    // Row 21's dot stays hidden too, so the layout stops at the twentieth row.
    QVERIFY(!sheet.image(ME::RowDot, 21).Visible);
    CheckMatching(sheet);
}

void TestMatchUp::blankLimitCountsAsTen()
{
    ScriptedDialogs dialogs;
    // 30 additions with the sum limit ticked but its box blank. The blank counts as 10, so no
    // message appears and every sum must stay at or under 10.
    MatchUpOptions options = Counts(30, 0, 0, 0);
    options.LimitSums = true;
    options.SumLimit = QString();
    MatchUpSheet sheet;
    sheet.generate(options);
    QVERIFY(dialogs.messages.isEmpty());
    QCOMPARE(sheet.questions(), 30);
    for (int i = 1; i <= 30; ++i)
        QVERIFY(Value(sheet.label(ME::FirstNum, i).Caption) + Value(sheet.label(ME::LastNum, i).Caption) <= 10);
}

void TestMatchUp::matchLetters()
{
    QSet<QString> letters;
    // Rows 1 to 41 each get a one-character letter, and all 41 are distinct.
    for (int row = 1; row <= 41; ++row) {
        const QString letter = MatchLetter(row);
        QCOMPARE(letter.size(), 1);
        letters.insert(letter);
    }
    QCOMPARE(letters.size(), 41);   // row 27's letter is no other row's
    // Rows 1–26 give A–Z and rows 28–41 give a–n. Row 27's single character is one that toUpper
    // changes, yet it matches no other row.
    QCOMPARE(MatchLetter(1), QStringLiteral("A"));
    QCOMPARE(MatchLetter(26), QStringLiteral("Z"));
    QCOMPARE(MatchLetter(28), QStringLiteral("a"));
    QCOMPARE(MatchLetter(30), QStringLiteral("c"));
    QCOMPARE(MatchLetter(41), QStringLiteral("n"));
    QCOMPARE(MatchLetter(27).toUpper() == MatchLetter(27), false);
    // Rows 0 and 42 give empty strings, so only rows 1 to 41 have letters.
    QCOMPARE(MatchLetter(0), QString());
    QCOMPARE(MatchLetter(42), QString());
}

void TestMatchUp::everyAnswerOnceAndKeyPointsToIt_data()
{
    QTest::addColumn<MatchUpOptions>("options");
    QTest::newRow("new window: 20 additions") << MatchUpOptions();
    // 8 + 8 + 7 + 7 = 30, the largest total accepted.
    QTest::newRow("30 mixed") << Counts(8, 8, 7, 7);
    MatchUpOptions equal = Counts(6, 3, 0, 0);
    // Six questions of 1 + 1 and three of 3 − 1 all give 2. The key must still map the nine
    // questions to nine distinct rows even though every row shows the same answer.
    equal.Ranges[size_t(Op::Addition)] = Ranges("1", "1", "1", "1");
    equal.Ranges[size_t(Op::Subtraction)] = Ranges("3", "3", "1", "1");
    QTest::newRow("equal answers") << equal;
    QTest::newRow("one question") << Counts(0, 0, 1, 0);
}

void TestMatchUp::everyAnswerOnceAndKeyPointsToIt()
{
    QFETCH(MatchUpOptions, options);
    MatchUpSheet sheet;
    sheet.generate(options);
    QCOMPARE(sheet.questions(), TotalQuestions(options));
    // A Match-Up page puts one question per row and has exactly as many rows as questions.
    QCOMPARE(sheet.ws.Page().intQuestionsPerRow, int16_t(1));
    QCOMPARE(sheet.ws.Page().intRowsPerPage, int16_t(sheet.questions()));
    CheckMatching(sheet);
    // One circle per number; nothing of a row past the last.
    QCOMPARE(int(sheet.page.Drawings().size()), sheet.questions());
    if (sheet.questions() < MaxMatchUpQuestions)
        QVERIFY(!sheet.label(ME::RowAnswer, sheet.questions() + 1).Visible);
    if (sheet.questions() == 1)
        QCOMPARE(sheet.label(ME::Key, 1).Caption, QStringLiteral("A"));
}

void TestMatchUp::colonSignSitsHigher()
{
    MatchUpSheet sheet;
    // The environment is copied, edited and set back, since it is read by value here.
    WorksheetEnvironment env = sheet.document.environment();
    env.Signs = SignsFor(0, 1);
    sheet.document.setEnvironment(env);
    MatchUpOptions options = Counts(1, 0, 0, 1);
    options.Mix = MatchUpMix::Grouped;
    sheet.generate(options);
    QCOMPARE(sheet.label(ME::Operand, 2).Caption, QStringLiteral(":"));
    QCOMPARE(sheet.label(ME::Operand, 1).Top, sheet.label(ME::FirstNum, 1).Top);
    // The colon label sits 0.75 above its first number's top, while the plus sign's label shares
    // that top.
    QCOMPARE(sheet.label(ME::Operand, 2).Top, sheet.label(ME::FirstNum, 2).Top - 0.75);
}

void TestMatchUp::matchingStyles_data()
{
    QTest::addColumn<MatchingStyle>("style");
    QTest::addColumn<bool>("rowLetters");
    QTest::addColumn<bool>("keyLetters");
    QTest::addColumn<bool>("keyLines");
    QTest::newRow("Letters") << MatchingStyle::Letters << true << true << false;
    QTest::newRow("Connecting Lines") << MatchingStyle::ConnectingLines << false << false << true;
    QTest::newRow("Letters and Lines") << MatchingStyle::LettersAndLines << true << true << true;
}

void TestMatchUp::matchingStyles()
{
    QFETCH(MatchingStyle, style);
    QFETCH(bool, rowLetters);
    QFETCH(bool, keyLetters);
    QFETCH(bool, keyLines);

    // Chosen before generating, and switched to on a laid-out page.
    MatchUpOptions options = Counts(5, 5, 0, 0);
    options.Style = style;
    MatchUpSheet generated;
    generated.generate(options);
    MatchUpSheet switched;
    switched.generate(Counts(5, 5, 0, 0));
    switched.document.Answers();
    const QStringList keyBefore = KeyLetters(switched);
    switched.document.SetMatchingStyle(style);
    QVERIFY(!switched.document.AnswersShown());
    QCOMPARE(KeyLetters(switched), keyBefore);   // the shuffle stays

    for (MatchUpSheet* sheet : {&generated, &switched}) {
        // Whatever the style, keys and connectors stay hidden until Answers is called, and
        // ClearAnswers hides them again.
        QVERIFY(!sheet->label(ME::Key, 1).Visible);
        QVERIFY(!sheet->line(ME::Connector, 1).Visible);
        sheet->document.Answers();
        for (int i = 1; i <= 10; ++i) {
            QCOMPARE(sheet->label(ME::Letter, i).Visible, rowLetters);
            QCOMPARE(sheet->label(ME::Key, i).Visible, keyLetters);
            QCOMPARE(sheet->line(ME::Connector, i).Visible, keyLines);
        }
        sheet->document.ClearAnswers();
        QVERIFY(!sheet->label(ME::Key, 1).Visible);
        QVERIFY(!sheet->line(ME::Connector, 1).Visible);
    }
}

void TestMatchUp::relayoutReshufflesAndKeepsTheKeyRight()
{
    MatchUpSheet sheet;
    // A full 30-question sheet with answers shown, so relayout has to keep them visible.
    sheet.generate(Counts(8, 8, 7, 7));
    sheet.document.Answers();
    const QStringList questions = QuestionCaptions(sheet);
    const QStringList firstShuffle = KeyLetters(sheet);

    // A font change: the same questions, a new shuffle, a right key, the
    // answers still shown.
    sheet.ws.Font().sngSize = 9.75f;
    sheet.document.ApplyFontSettings();
    sheet.document.FinalLayout();
    QCOMPARE(QuestionCaptions(sheet), questions);
    // Under the fixed seed, the new layout's shuffle differs from the first one, while the
    // questions stay the same.
    QVERIFY(KeyLetters(sheet) != firstShuffle);
    CheckMatching(sheet);
    // Question 30's key and connector still show, so answers stay on through the relayout.
    QVERIFY(sheet.label(ME::Key, 30).Visible);
    QVERIFY(sheet.line(ME::Connector, 30).Visible);

    // A number edited: its answer recomputed, then laid out again.
    PageElement& first = sheet.label(ME::FirstNum, 1);
    // After the caption edit, NumberChanged recomputes that question's answer and FinalLayout
    // reshuffles. CheckMatching then proves that the key follows the new value of 12.
    first.SetCaption(QStringLiteral("12"));
    sheet.document.NumberChanged(first);
    sheet.document.FinalLayout();
    CheckMatching(sheet);
}

void TestMatchUp::keyKeepsAnswerColourAndLinePrintWidth()
{
    MatchUpSheet sheet;
    // The font colour and line print width are set before generating, and the line settings are
    // applied so that new connectors pick them up.
    sheet.ws.Font().lngColor = 0x804020;
    sheet.ws.Lines().intPrintWidth = 7;
    sheet.document.ApplyLineSettings();
    sheet.generate(Counts(4, 0, 0, 0));
    // A round-trip from Letters back to LettersAndLines must leave connectors with print width 7
    // and keys in red.
    sheet.document.SetMatchingStyle(MatchingStyle::Letters);
    sheet.document.SetMatchingStyle(MatchingStyle::LettersAndLines);
    // A font colour chosen afterwards leaves the key in the answer colour.
    sheet.document.ApplyFontColors();
    for (int i = 1; i <= 4; ++i) {
        // Keys stay red while the numbers take the chosen font colour.
        QCOMPARE(sheet.label(ME::Key, i).ForeColor, ColorRed);
        QCOMPARE(sheet.label(ME::FirstNum, i).ForeColor, 0x804020);
        QCOMPARE(GetTagValue(sheet.line(ME::Connector, i), QStringLiteral("PrintWidth")), QStringLiteral("7"));
        QCOMPARE(GetTagValue(sheet.image(ME::QuestionDot, i), QStringLiteral("Print")), QStringLiteral("True"));
    }
}

void TestMatchUp::renderedPageInksDotsAndKeyLines()
{
    MatchUpSheet sheet;
    // The page is rendered at 4 pixels per page unit. inkAt scales a page point to its pixel and
    // counts a grey level below 128 as ink.
    const double scale = 4;
    const auto inkAt = [&](const QImage& image, QPointF point) {
        return qGray(image.pixel((point * scale).toPoint())) < 128;
    };
    const PageElement& dot = sheet.image(ME::QuestionDot, 1);
    const PageElement& rowDot = sheet.image(ME::RowDot, 20);
    const PageElement& connector = sheet.line(ME::Connector, 1);
    // The midpoint of the first connector lies away from both dots, so any ink there comes from
    // the connector alone.
    const QPointF middle((connector.X1 + connector.X2) / 2, (connector.Y1 + connector.Y2) / 2);

    // The default, ungenerated sheet inks its dots, but its connector stays blank until Answers.
    const QImage worksheet = RenderPageImage(sheet.page, scale);
    QVERIFY(inkAt(worksheet, dot.Rect().center()));
    QVERIFY(inkAt(worksheet, rowDot.Rect().center()));
    QVERIFY(!inkAt(worksheet, middle));
    sheet.document.Answers();
    // Once answers are shown, a fresh render has ink at the connector's midpoint.
    QVERIFY(inkAt(RenderPageImage(sheet.page, scale), middle));
}

// QTEST_MAIN supplies main and runs every private slot. The moc include is needed because a
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestMatchUp)
#include "tst_matchup.moc"
