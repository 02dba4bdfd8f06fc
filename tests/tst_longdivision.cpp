// Long Division: the drawn questions keep the options over thousands of
// seeded draws, and every row of the key's working is true arithmetic
// standing under the right digit of the dividend.

#include "files/worksheetfile.h"
#include "files/worksheetfilecodec.h"
#include "page/pagemodel.h"
#include "page/textmetrics.h"
#include "settings/random.h"
#include "support/firststartlook.h"
#include "worksheets/longdivision/longdivisiondocument.h"
#include "worksheets/longdivision/longdivisionlayout.h"
#include "worksheets/longdivision/longdivisionpage.h"
#include "worksheets/longdivision/longdivisionquestions.h"
#include "worksheets/longdivision/longdivisionworking.h"

#include <QSet>
#include <QtTest>

// Registers LongDivisionOptions as a metatype so the data functions below can hold whole option
// sets in a QTest column.
Q_DECLARE_METATYPE(LongDivisionOptions)

namespace E = LongDivision::Elements;

namespace {

// A document loaded as a first start loads it, at a font size.
struct LongDivisionSheet {
    LongDivisionDocument document{WorksheetEnvironment()};
    explicit LongDivisionSheet(const LongDivisionOptions& options, float size = 10)
    {
        // ReadLook is stored in the document and may be called after the constructor returns, so
        // size is captured by value rather than by reference. It is set before setOptions and
        // LoadNew, so the look is already in place when the first page loads.
        document.ReadLook = [size](clsWorkSheetSettings& look, const QString&) {
            ApplyFirstStartLook(look);
            look.Font().sngSize = size;
        };
        document.setOptions(options);
        // After construction the page already holds drawn questions, so tests read dividend labels
        // straight away without calling Generate first.
        document.LoadNew();
    }
};

// A divisorDigits of 0 means divisors come from the list in o.Divisors, which the caller must then
// fill. DivisorDigits is still clamped to at least 1 so the field keeps a valid value. Every sheet
// built here asks for 20 questions unless the caller changes it.
LongDivisionOptions Options(int digitsLow, int digitsHigh, int divisorDigits, RemainderRule remainders,
                            ZeroRule zero = ZeroRule::Either)
{
    LongDivisionOptions o;
    o.Questions = 20;
    o.DividendDigitsLow = int16_t(digitsLow);
    o.DividendDigitsHigh = int16_t(digitsHigh);
    o.DivisorsByDigits = divisorDigits > 0;
    o.DivisorDigits = int16_t(std::max(divisorDigits, 1));
    o.Remainders = remainders;
    o.ZeroInQuotient = zero;
    return o;
}

}  // namespace

class TestLongDivision : public QObject {
    Q_OBJECT

private slots:
    // QTest calls init before every test function and every data row, so each row draws the same
    // sequence on every run.
    void init() { SeedRandom(20261213); }

    void workingOfKnownDivisions_data();
    void workingOfKnownDivisions();
    void drawsKeepTheOptions_data();
    void drawsKeepTheOptions();
    void noQuestionTwiceWhereThereIsRoom();
    void impossibleOptionsAreRefusedInWords_data();
    void impossibleOptionsAreRefusedInWords();
    void keyWorkingIsTrueAndAligned_data();
    void keyWorkingIsTrueAndAligned();
    void sheetHidesTheWorkingAndKeyShowsIt();
    void largestSheetFitsOrOffersASize();
    void comesBackFromAFile();
};

// Each string lists the product and then the difference of each step. The difference already
// includes the next digit brought down, except on the last step. For example, 618 / 6 starts at
// column 0: 6 leaves 0 and, with 1 brought down, gives 1; 0 leaves 1 and, with 8 brought down,
// gives 18; 18 leaves 0. The quotient is 103.
void TestLongDivision::workingOfKnownDivisions_data()
{
    QTest::addColumn<qint64>("dividend");
    QTest::addColumn<qint64>("divisor");
    QTest::addColumn<int>("firstColumn");
    QTest::addColumn<QString>("rows");   // product, difference of each step
    QTest::addColumn<qint64>("quotient");
    QTest::addColumn<qint64>("remainder");
    QTest::newRow("zero inside") << qint64(618) << qint64(6) << 0 << "6 1 0 18 18 0" << qint64(103) << qint64(0);
    QTest::newRow("starts late") << qint64(176) << qint64(8) << 1 << "16 16 16 0" << qint64(22) << qint64(0);
    QTest::newRow("remainder") << qint64(335) << qint64(7) << 1 << "28 55 49 6" << qint64(47) << qint64(6);
    // 98/43 gives 2, leaving 12, and bringing down 7 makes 127. 127 gives 2, leaving 41, and
    // bringing down 6 makes 416. 416 gives 9, leaving 29, and bringing down 5 makes 295. 295 gives
    // 6, leaving 37. So the quotient is 2296 and the remainder 37.
    QTest::newRow("two-digit divisor")
        << qint64(98765) << qint64(43) << 1 << "86 127 86 416 387 295 258 37" << qint64(2296) << qint64(37);
    // The first digit alone, 1, is smaller than 12, so the single step starts at column 1.
    QTest::newRow("equal") << qint64(12) << qint64(12) << 1 << "12 0" << qint64(1) << qint64(0);
}

void TestLongDivision::workingOfKnownDivisions()
{
    QFETCH(qint64, dividend);
    QFETCH(qint64, divisor);
    QFETCH(int, firstColumn);
    QFETCH(QString, rows);
    QFETCH(qint64, quotient);
    QFETCH(qint64, remainder);
    // Checks that the working alone finds where the division starts and each step's two numbers,
    // independent of any page layout.
    const LongDivisionWorking w = WorkLongDivision(dividend, divisor);
    QCOMPARE(w.FirstColumn, firstColumn);
    QStringList written;
    for (const LongDivisionStep& step : w.Steps)
        written << QString::number(step.Product) << QString::number(step.Difference);
    QCOMPARE(written.join(QLatin1Char(' ')), rows);
    QCOMPARE(w.Quotient, quotient);
    QCOMPARE(w.Remainder, remainder);
}

void TestLongDivision::drawsKeepTheOptions_data()
{
    QTest::addColumn<LongDivisionOptions>("options");
    QTest::newRow("3 / 1 digit, exact") << Options(3, 3, 1, RemainderRule::None);
    QTest::newRow("2-5 / 1 digit, allowed") << Options(2, 5, 1, RemainderRule::Allowed);
    QTest::newRow("5 / 2 digits, always") << Options(5, 5, 2, RemainderRule::Always);
    QTest::newRow("2 / 2 digits, always") << Options(2, 2, 2, RemainderRule::Always);
    QTest::newRow("3-4 / 2 digits, zero always") << Options(3, 4, 2, RemainderRule::None, ZeroRule::Require);
    QTest::newRow("4 / 1 digit, zero never") << Options(4, 4, 1, RemainderRule::Always, ZeroRule::Avoid);
    // A divisorDigits of 0 switches to the ticked-divisor list, which the next line fills with 11
    // and 12.
    LongDivisionOptions ticked = Options(2, 3, 0, RemainderRule::Allowed);
    ticked.Divisors = DivisorsFromTo(11, 12);
    QTest::newRow("ticked 11 and 12") << ticked;
}

// Checks 250 sheets of 20 questions each against every option, and confirms that MeetsOptions
// agrees with each check. It then verifies that the draws cover every divisor and digit count the
// options allow.
void TestLongDivision::drawsKeepTheOptions()
{
    QFETCH(LongDivisionOptions, options);
    // A precondition: if the options were impossible, DrawQuestions would return nothing and the
    // size comparison below would fail instead.
    QVERIFY(ImpossibleReason(options).isEmpty());
    const QList<int> divisors = AllowedDivisors(options);
    QSet<int> divisorsSeen;
    QSet<int> digitsSeen;
    bool zeroSeen = false;
    for (int sheet = 0; sheet < 250; ++sheet) {
        const std::vector<LongDivisionQuestion> questions = DrawQuestions(options);
        QCOMPARE(int(questions.size()), int(options.Questions));
        for (const LongDivisionQuestion& q : questions) {
            const QString said = QStringLiteral("%1 / %2").arg(q.Dividend).arg(q.Divisor);
            const int digits = DigitCount(q.Dividend);
            QVERIFY2(digits >= options.DividendDigitsLow && digits <= options.DividendDigitsHigh, qPrintable(said));
            QVERIFY2(divisors.contains(int(q.Divisor)), qPrintable(said));
            QVERIFY2(q.Dividend >= q.Divisor, qPrintable(said));
            const int64_t r = q.Dividend % q.Divisor;
            if (options.Remainders == RemainderRule::None)
                QVERIFY2(r == 0, qPrintable(said));
            if (options.Remainders == RemainderRule::Always)
                QVERIFY2(r >= 1 && r <= q.Divisor - 1, qPrintable(said));
            // For example, 618 / 6 = 103 has a zero inside its quotient.
            const bool zero = HasZeroDigit(q.Dividend / q.Divisor);
            if (options.ZeroInQuotient == ZeroRule::Require)
                QVERIFY2(zero, qPrintable(said));
            if (options.ZeroInQuotient == ZeroRule::Avoid)
                QVERIFY2(!zero, qPrintable(said));
            QVERIFY(MeetsOptions(q, options));
            divisorsSeen << int(q.Divisor);
            digitsSeen << digits;
            zeroSeen = zeroSeen || zero;
        }
    }
    // Every choice is drawn, and a zero inside the quotient is not avoided
    // unless asked.
    // Every divisor that some dividend allows (a 2-digit dividend with a
    // remainder allows no 99).
    QSet<int> possible;
    // This brute-forces dividends from 10 to 99999, the widest range any row uses, and stops at
    // the first one that makes divisor d usable. Divisors no dividend can satisfy are left out, so
    // the exact comparison below tolerates them never being drawn.
    for (int d : divisors)
        for (qint64 n = 10; n < 100000 && !possible.contains(d); ++n)
            if (MeetsOptions({n, d}, options))
                possible << d;
    QCOMPARE(divisorsSeen, possible);
    // Every digit count in the range must appear. For example, dividends of 2 to 5 digits must
    // show all four counts.
    QCOMPARE(digitsSeen.size(), options.DividendDigitsHigh - options.DividendDigitsLow + 1);
    // A zero is only required when dividends of three or more digits are allowed. Rows limited to
    // two digits are not asked to show one.
    if (options.ZeroInQuotient == ZeroRule::Either && options.DividendDigitsHigh >= 3)
        QVERIFY(zeroSeen);
}

// Divisor 9 with exact two-digit dividends allows only the ten multiples 18 to 99. Asking for 12
// questions must still return 12, with repeats only after all ten have been used.
void TestLongDivision::noQuestionTwiceWhereThereIsRoom()
{
    LongDivisionOptions o = Options(2, 2, 0, RemainderRule::None);
    o.Divisors = DivisorsFromTo(9, 9);   // 18, 27, ... 99: ten questions at most
    for (int questions : {10, 12}) {
        o.Questions = int16_t(questions);
        for (int sheet = 0; sheet < 200; ++sheet) {
            const std::vector<LongDivisionQuestion> drawn = DrawQuestions(o);
            QCOMPARE(int(drawn.size()), questions);
            QSet<qint64> distinct;
            for (const LongDivisionQuestion& q : drawn)
                distinct << q.Dividend;
            // 10 questions give 10 distinct dividends. 12 questions give 10 distinct ones and 2
            // repeats.
            QCOMPARE(distinct.size(), std::min(questions, 10));
        }
    }
}

void TestLongDivision::impossibleOptionsAreRefusedInWords_data()
{
    QTest::addColumn<LongDivisionOptions>("options");
    QTest::addColumn<QString>("words");
    LongDivisionOptions zero = Options(2, 2, 0, RemainderRule::Allowed, ZeroRule::Require);
    // The largest dividend is 99, so 99 / 11 gives at most 9. Since dividend >= divisor, the
    // quotient is 1 to 9 and can never contain a zero.
    zero.Divisors = DivisorsFromTo(11, 12);   // quotients 1 to 9 only
    QTest::newRow("zero in a one-digit quotient") << zero << "a zero in the quotient";
    LongDivisionOptions exactZero = Options(2, 3, 0, RemainderRule::None, ZeroRule::Require);
    // The smallest quotient containing a zero is 10, which gives 12 * 10 = 120. That has three
    // digits, but the next line caps dividends at two.
    exactZero.Divisors = DivisorsFromTo(12, 12);   // 120 is the least: 3 digits
    exactZero.DividendDigitsHigh = 2;
    QTest::newRow("exact, zero, 2 digits by 12") << exactZero << "without a remainder and a zero in the quotient";
}

void TestLongDivision::impossibleOptionsAreRefusedInWords()
{
    QFETCH(LongDivisionOptions, options);
    QFETCH(QString, words);
    // The sheet starts from possible options so that a drawn page exists to compare against after
    // the refused Generate.
    LongDivisionSheet sheet(Options(3, 3, 1, RemainderRule::None));
    const QStringList before = {sheet.document.page().label(E::Dividend, 1).Caption};
    sheet.document.setOptions(options);
    // On failure, the whole problem text is printed, so a change of wording shows directly.
    QVERIFY2(sheet.document.OptionsProblem().contains(words), qPrintable(sheet.document.OptionsProblem()));
    QVERIFY(DrawQuestions(options).empty());
    // Generating changes nothing.
    sheet.document.Generate();
    QCOMPARE(QStringList{sheet.document.page().label(E::Dividend, 1).Caption}, before);
}

void TestLongDivision::keyWorkingIsTrueAndAligned_data()
{
    QTest::addColumn<LongDivisionOptions>("options");
    QTest::addColumn<bool>("barStyle");
    QTest::newRow("3 / 1, exact") << Options(3, 3, 1, RemainderRule::None) << false;
    QTest::newRow("5 / 2, remainders") << Options(5, 5, 2, RemainderRule::Always) << false;
    QTest::newRow("2-5 / 1, bar style") << Options(2, 5, 1, RemainderRule::Allowed) << true;
}

// For 100 drawn sheets, this redoes every question's division digit by digit and checks each key
// row against it. Products, differences and rules must be true arithmetic, and each label's right
// edge must sit under the correct dividend digit, with each row below the last.
void TestLongDivision::keyWorkingIsTrueAndAligned()
{
    QFETCH(LongDivisionOptions, options);
    QFETCH(bool, barStyle);
    LongDivisionSheet sheet(options);
    WorksheetEnvironment env;
    env.VertDivisionStyle = barStyle ? 1 : 0;
    // The environment is replaced after construction; the same checks must hold with the bar style
    // on and off.
    sheet.document.setEnvironment(env);
    PageModel& page = sheet.document.page();
    int checked = 0;
    for (int draw = 0; draw < 100; ++draw) {
        sheet.document.Generate();
        // Answers is called after each Generate so the key rows for the new questions are shown
        // before they are read.
        sheet.document.Answers();
        const int n = sheet.document.WS.Page().intQuestions;
        QCOMPARE(n, int(options.Questions));
        for (int i = 1; i <= n; ++i) {
            const PageElement& dividendLabel = page.label(E::Dividend, i);
            const qint64 dividend = dividendLabel.Caption.toLongLong();
            const qint64 divisor = page.label(E::Divisor, i).Caption.toLongLong();
            const QString digits = dividendLabel.Caption;
            // The dividend label must be exactly as wide as its text. Only then does the width of
            // its first c+1 characters, measured from Left, mark the right edge of digit c.
            QVERIFY(qAbs(dividendLabel.Width - TextWidth(dividendLabel.Font, digits)) < 0.01);
            // The right edge of dividend column c.
            const auto columnRight = [&](int c) {
                return dividendLabel.Left + TextWidth(dividendLabel.Font, digits.left(c + 1));
            };
            // The dividend column a label ends under; -1 when none.
            const auto columnOf = [&](const PageElement& label) {
                for (int c = 0; c < digits.size(); ++c)
                    if (qAbs(label.Right() - columnRight(c)) < 0.01)
                        return c;
                return -1;
            };

            // Walk the key's rows as a teacher checks them.
            qint64 partial = 0;
            int column = 0;
            // Digits are brought down until the partial reaches the divisor; the loop ends one
            // column past the last digit used, so the next line steps back. For example, 176 / 8
            // goes 1, then 17, which leaves column 1, as in the known-division test. The loop ends
            // because every drawn dividend is at least its divisor.
            while (partial < divisor)
                partial = partial * 10 + (digits[column++].digitValue());
            --column;
            const PageElement& quotientLabel = page.label(E::Quotient, i);
            QVERIFY(quotientLabel.Visible);
            // The quotient starts above the first digit used: column 0 begins at the dividend's
            // left edge, and any later column c begins at the right edge of column c-1.
            QVERIFY(qAbs(quotientLabel.Left - (column == 0 ? dividendLabel.Left : columnRight(column - 1))) < 0.01);
            qint64 quotient = 0;
            int row = 0;
            double lastBottom = dividendLabel.Bottom();
            // Each remaining dividend digit is one step, and each step uses two work labels
            // (product, difference) and one rule.
            for (; column < digits.size(); ++column, row += 2) {
                const PageElement& product = page.label(E::Work, LongDivision::WorkIndex(i, row));
                const PageElement& difference = page.label(E::Work, LongDivision::WorkIndex(i, row + 1));
                const PageElement& rule = page.line(E::Rule, LongDivision::RuleIndex(i, row / 2));
                QVERIFY(product.Visible && difference.Visible && rule.Visible);
                const qint64 p = product.Caption.toLongLong();
                // A product must be the divisor times a single digit, 0 to 9.
                QVERIFY2(p % divisor == 0 && p / divisor <= 9, qPrintable(product.Caption));
                // It must also be the largest such multiple, leaving less than the divisor.
                QVERIFY(p <= partial && partial - p < divisor);
                QCOMPARE(columnOf(product), column);
                // The rule must lie between product and difference and reach at least the
                // product's right edge.
                QVERIFY(rule.Y1 > product.Top && rule.Y1 < difference.Top && rule.X2 >= product.Right());
                QVERIFY(product.Top >= lastBottom);
                quotient = quotient * 10 + p / divisor;
                const bool last = column + 1 == digits.size();
                // Except on the last step, the next digit is brought down. For example, 335 / 7
                // has partial 33 and product 28, so the difference is 5*10+5=55. The last step has
                // product 49 and leaves 6.
                const qint64 expected = last ? partial - p : (partial - p) * 10 + digits[column + 1].digitValue();
                QCOMPARE(difference.Caption.toLongLong(), expected);
                // A difference ends under the digit just brought down, or under its own column
                // when nothing is left to bring.
                QCOMPARE(columnOf(difference), last ? column : column + 1);
                lastBottom = difference.Bottom();
                partial = expected;
            }
            // The last difference is the remainder, and the quotient above
            // the bar is the one the working gives.
            QCOMPARE(quotient, dividend / divisor);
            QCOMPARE(partial, dividend % divisor);
            // A remainder is written after the quotient, as 335 / 7 shows "47 R6". An exact
            // division shows only the number.
            const QString answer = partial == 0 ? QString::number(quotient)
                                                : QStringLiteral("%1 R%2").arg(quotient).arg(partial);
            QCOMPARE(quotientLabel.Caption, answer);
            // No rows beyond the working.
            if (row < LongDivision::WorkRows)
                QVERIFY(!page.label(E::Work, LongDivision::WorkIndex(i, row)).Visible);
            ++checked;
        }
    }
    // Reaching this count shows that every question of every draw was walked to its end.
    QVERIFY(checked >= 100 * options.Questions);
}

// Answers followed by ClearAnswers must return the sheet to its question state. Dividends and
// divisors stay, while quotients and every work row are hidden, and the grid still starts at the
// dividend's left edge.
void TestLongDivision::sheetHidesTheWorkingAndKeyShowsIt()
{
    LongDivisionOptions o = Options(4, 4, 1, RemainderRule::Allowed);
    o.Questions = 6;
    o.Grid = true;
    LongDivisionSheet sheet(o);
    PageModel& page = sheet.document.page();
    sheet.document.Answers();
    sheet.document.ClearAnswers();
    for (int i = 1; i <= 6; ++i) {
        QVERIFY(page.label(E::Dividend, i).Visible && page.label(E::Divisor, i).Visible);
        QVERIFY(!page.label(E::Quotient, i).Visible);
        for (int row = 0; row < LongDivision::WorkRows; ++row)
            QVERIFY(!page.label(E::Work, LongDivision::WorkIndex(i, row)).Visible);
        // The grid: a column line per digit edge, then the rows.
        QVERIFY(page.line(E::Grid, LongDivision::GridIndex(i, 0)).Visible);
        QCOMPARE(page.line(E::Grid, LongDivision::GridIndex(i, 0)).X1, page.label(E::Dividend, i).Left);
    }
    // Only six questions were asked for, so the seventh slot stays hidden.
    QVERIFY(!page.label(E::Dividend, 7).Visible);
    sheet.document.SetGrid(false);
    QVERIFY(!page.line(E::Grid, LongDivision::GridIndex(1, 0)).Visible);
    // Three questions a row of four-digit divisions: room below each for
    // its own working, the next row below the deepest.
    QCOMPARE(int(sheet.document.WS.Page().intQuestionsPerRow), 3);
}

// Eight five-digit-by-two-digit questions are drawn 20 times at each font size. Every draw must
// either fit with no overlaps or give a notice offering a size.
void TestLongDivision::largestSheetFitsOrOffersASize()
{
    for (float size : {5.0f, 8.0f}) {
        LongDivisionOptions o = Options(5, 5, 2, RemainderRule::Always);
        o.Questions = 8;
        LongDivisionSheet sheet(o, size);
        for (int draw = 0; draw < 20; ++draw) {
            sheet.document.Generate();
            const QuestionFit fit = sheet.document.Fit();
            if (!fit.Fits)
                QVERIFY(!sheet.document.FitNotice().isEmpty());
            else
                QCOMPARE(fit.Overlaps, 0);
        }
    }
    // At size 10 (a page font of 5) they fit.
    LongDivisionOptions o = Options(5, 5, 2, RemainderRule::Always);
    o.Questions = 8;
    LongDivisionSheet small(o, 5);
    QVERIFY(small.document.Fit().Fits);
}

// The sheet is written to file bytes and read back. The record must rebuild a long-division
// document with the same options and the same questions, and its answers must match the saved
// sheet.
void TestLongDivision::comesBackFromAFile()
{
    LongDivisionOptions o = Options(3, 4, 0, RemainderRule::Always, ZeroRule::Require);
    o.Divisors = DivisorsFromTo(3, 7);
    o.Grid = true;
    o.Questions = 9;
    LongDivisionSheet saved(o);
    const WorksheetRecordResult read = DecodeWorksheetRecord(WorksheetFileBytes(saved.document));
    std::unique_ptr<WorksheetDocument> opened = DocumentFromRecord(read.Record, WorksheetEnvironment());
    QVERIFY(opened);
    // DocumentFromRecord returns the base type, so the cast confirms the record chose the
    // long-division kind.
    auto* document = dynamic_cast<LongDivisionDocument*>(opened.get());
    QVERIFY(document);
    QCOMPARE(document->OptionsMap(), saved.document.OptionsMap());
    for (int i = 1; i <= 9; ++i) {
        QCOMPARE(document->page().label(E::Dividend, i).Caption, saved.document.page().label(E::Dividend, i).Caption);
        QCOMPARE(document->page().label(E::Divisor, i).Caption, saved.document.page().label(E::Divisor, i).Caption);
    }
    document->Answers();
    // After Answers, the reopened sheet's last quotient must equal the saved sheet's quotient for
    // the same question.
    QCOMPARE(document->page().label(E::Quotient, 9).Caption, saved.document.page().label(E::Quotient, 9).Caption);
    QVERIFY(document->page().label(E::Quotient, 9).Visible);
}

QTEST_MAIN(TestLongDivision)
#include "tst_longdivision.moc"
