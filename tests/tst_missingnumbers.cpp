/*
 * Tests the missing-number sentences that DrawSentences builds from MissingNumbersOptions: their
 * text, their truth, the spread of blank places, and fact families of four related facts. It also
 * checks the document that lays a drawn sheet onto a page with its answer key, and round trips of
 * the options through the panel and through the option text parser. Options and Sheet build a set
 * of options and a newly loaded document from it. SeedRandom comes before each drawing, so every
 * run draws the same sheets.
 */
#include "settings/random.h"
#include "support/firststartlook.h"
#include "worksheets/missingnumbers/missingnumbersdocument.h"
#include "worksheets/missingnumbers/missingnumberspage.h"
#include "worksheets/missingnumbers/missingnumbersquestions.h"

#include <QtTest>
#include <set>

using namespace MissingNumbers;
using Op = QuickFactOperation;
using OperationBoxes = std::array<bool, 4>;
using Shares = std::array<int, 3>;
// These declarations let the types serve as data-table columns read back with QFETCH.
Q_DECLARE_METATYPE(OperationBoxes)
Q_DECLARE_METATYPE(BlankPlace)
Q_DECLARE_METATYPE(Shares)
Q_DECLARE_METATYPE(MissingNumbersOptions)

namespace {

// This is the number of sheets drawn in each loop; the share test draws twice as many, and its
// 0.02 tolerance rests on that many sentences.
constexpr int Sheets = 1000;

// Both ends are included: Range(0, 12) gives 13 values, the "13 numbers" of
// factFamiliesAreComplete.
QList<int> Range(int low, int high) { return ValuesFromTo(low, high); }

MissingNumbersOptions Options(OperationBoxes operations, QList<int> first, QList<int> second,
                              BlankPlace blank = BlankPlace::Mixed)
{
    // Fields not set here keep the defaults of MissingNumbersOptions, such as the question count
    // and the 20/40/40 shares.
    MissingNumbersOptions options;
    options.Operations = operations;
    options.FirstValues = std::move(first);
    options.SecondValues = std::move(second);
    options.Blank = blank;
    return options;
}

// The three numbers of a family, smaller addend or factor first.
std::array<int, 3> Triple(const Sentence& s)
{
    // In addition and multiplication, First and Second are the parts and Result the whole; in
    // subtraction and division, First is the whole. So 3 + 4 = 7 and 7 - 4 = 3 both give {3, 4,
    // 7}, and every fact of one family maps to the same triple.
    const bool joins = s.Operation == Op::Addition || s.Operation == Op::Multiplication;
    const int a = joins ? s.First : s.Second;
    const int b = joins ? s.Second : s.Result;
    const int c = joins ? s.Result : s.First;
    return {std::min(a, b), std::max(a, b), c};
}

// A document loaded as a new window loads it, without the settings store.
struct Sheet {
    // The Sheet owns its document, so pages and elements taken from it are valid only while the
    // Sheet lives.
    MissingNumbersDocument document{WorksheetEnvironment()};
    explicit Sheet(const MissingNumbersOptions& options)
    {
        // The look comes from the first-start defaults instead of the settings store, with
        // numbering forced to 1, so saved preferences cannot change the layout under test.
        document.ReadLook = [](clsWorkSheetSettings& look, const QString&) {
            ApplyFirstStartLook(look);
            look.Page().intNumbering = 1;
        };
        // The options are set before LoadNew, so the new page is drawn from them.
        document.setOptions(options);
        document.LoadNew();
    }
};

} // namespace

class TestMissingNumbers : public QObject {
    Q_OBJECT

private slots:
    void sentenceText();
    void everySentenceIsTrue_data();
    void everySentenceIsTrue();
    void noSentenceTwice();
    void mixedSheetsKeepTheirShares_data();
    void mixedSheetsKeepTheirShares();
    void factFamiliesAreComplete_data();
    void factFamiliesAreComplete();
    void theKeyFillsEachBlank_data();
    void theKeyFillsEachBlank();
    void thePanelKeepsEveryOption();
    void blankSharesAreGivenInOrder_data();
    void blankSharesAreGivenInOrder();
};

void TestMissingNumbers::sentenceText()
{
    // Addition keeps "+" whatever signs are passed; minus and division print as the signs given
    // here.
    const OperationSigns signs{QStringLiteral("x"), QStringLiteral("-"), QStringLiteral(":")};
    QCOMPARE(MakeSentence(Op::Addition, 3, 4, BlankPlace::Second).Text(signs), QStringLiteral("3 + __ = 7"));
    QCOMPARE(MakeSentence(Op::Subtraction, 9, 4, BlankPlace::First).Text(signs), QStringLiteral("__ - 4 = 5"));
    // A division's drawn numbers are divisor and quotient.
    const Sentence division = MakeSentence(Op::Division, 6, 7, BlankPlace::Second);
    QCOMPARE(division.Text(signs), QStringLiteral("42 : __ = 7"));
    QCOMPARE(division.Missing(), 6);
}

// Each operation alone is tried on small and large ranges. Edge rows cover a sum limit,
// subtraction with second values above the first, multiplication with 0 only, division with 0
// alone as the divisor list, and fact families.
void TestMissingNumbers::everySentenceIsTrue_data()
{
    QTest::addColumn<OperationBoxes>("operations");
    QTest::addColumn<QList<int>>("first");
    QTest::addColumn<QList<int>>("second");
    QTest::addColumn<int>("sumLimit");
    QTest::addColumn<bool>("families");
    const QList<int> within20 = Range(0, 20);
    const char* names[] = {"addition", "subtraction", "multiplication", "division"};
    for (int op = 0; op < 4; ++op) {
        OperationBoxes only{};
        only[size_t(op)] = true;
        QTest::addRow("%s within 20", names[op]) << only << within20 << within20 << 0 << false;
        QTest::addRow("%s, ranges to 1000", names[op]) << only << Range(100, 1000) << Range(0, 99) << 0 << false;
    }
    QTest::newRow("addition, sums up to 10") << OperationBoxes{true, false, false, false} << within20 << within20
                                             << 10 << false;
    QTest::newRow("subtraction, larger second values") << OperationBoxes{false, true, false, false} << Range(0, 5)
                                                       << Range(3, 20) << 0 << false;
    QTest::newRow("multiplication by 0 alone") << OperationBoxes{false, false, true, false} << QList<int>{0}
                                               << QList<int>{0} << 0 << false;
    QTest::newRow("division of 0 only") << OperationBoxes{false, false, false, true} << QList<int>{0}
                                        << QList<int>{0, 5} << 0 << false;
    QTest::newRow("all, families") << OperationBoxes{true, true, true, true} << within20 << within20 << 0 << true;
    QTest::newRow("+ and -, families, sums up to 12")
        << OperationBoxes{true, true, false, false} << within20 << within20 << 12 << true;
}

void TestMissingNumbers::everySentenceIsTrue()
{
    QFETCH(OperationBoxes, operations);
    QFETCH(QList<int>, first);
    QFETCH(QList<int>, second);
    QFETCH(int, sumLimit);
    QFETCH(bool, families);
    // Every row runs once per blank place, with a different seed for each place, so every place
    // draws its own sheets.
    for (BlankPlace blank : {BlankPlace::Answer, BlankPlace::First, BlankPlace::Second, BlankPlace::Mixed}) {
        MissingNumbersOptions options = Options(operations, first, second, blank);
        options.SumLimit = sumLimit;
        options.FactFamilies = families;
        // This is the upper bound that no missing number may pass for these options.
        const int largest = LargestMissing(options);
        SeedRandom(uint32_t(int(blank) + 1));
        for (int sheet = 0; sheet < Sheets; ++sheet) {
            const std::vector<Sentence> sentences = DrawSentences(options);
            QCOMPARE(int(sentences.size()), QuestionsOnSheet(options));
            for (const Sentence& s : sentences) {
                const QString text = s.Text(OperationSigns{}, QString::number(s.Missing()));
                QVERIFY2(s.True(), qPrintable(text));
                // An operation that is not ticked may still appear with families, because a family
                // brings in its partner operation; factFamiliesAreComplete ticks only addition and
                // gets subtractions as well.
                QVERIFY2(options.Ticked(s.Operation) || families, qPrintable(text));
                QVERIFY2(s.First >= 0 && s.Second >= 0 && s.Result >= 0, qPrintable(text));
                QVERIFY2(s.Missing() <= largest, qPrintable(text));
                // A multiplication may carry its blank on the answer whatever place is chosen; the
                // next check shows that a blank factor always sits beside a nonzero factor, since
                // 0 x __ = 0 would accept any number.
                if (blank != BlankPlace::Mixed && !(s.Operation == Op::Multiplication && s.Blank == BlankPlace::Answer))
                    QCOMPARE(s.Blank, blank);
                // One number and one alone fills the blank.
                if (s.Operation == Op::Multiplication && s.Blank != BlankPlace::Answer)
                    QVERIFY2((s.Blank == BlankPlace::First ? s.Second : s.First) != 0, qPrintable(text));
                // A zero quotient would mean a zero dividend, and 0 : __ = 0 is filled by any
                // divisor, so both the divisor and the quotient must be nonzero.
                if (s.Operation == Op::Division)
                    QVERIFY2(s.Second != 0 && s.Result != 0, qPrintable(text));
                // The sum limit binds only addition results, and 0 turns it off.
                if (s.Operation == Op::Addition && sumLimit > 0)
                    QVERIFY2(s.Result <= sumLimit, qPrintable(text));
                // Without families, addition takes First from the first list and Second from the
                // second; division takes its divisor (Second) from the first list and its quotient
                // (Result) from the second.
                if (!families && s.Operation == Op::Addition)
                    QVERIFY(first.contains(s.First) && second.contains(s.Second));
                // When the divisor list is {0} alone, the row is left out of the list check,
                // because a divisor of 0 is refused above and the drawn divisor cannot come from
                // that list.
                if (!families && s.Operation == Op::Division && first != QList<int>{0})
                    QVERIFY(first.contains(s.Second) && second.contains(s.Result));
            }
        }
    }
}

void TestMissingNumbers::noSentenceTwice()
{
    // Plenty of choices: never a repeat.
    MissingNumbersOptions options = Options({true, true, true, true}, Range(1, 10), Range(1, 10));
    options.Questions = MaxQuestions;
    SeedRandom(5);
    for (int sheet = 0; sheet < Sheets; ++sheet) {
        std::set<std::tuple<int, int, int, int>> seen;
        for (const Sentence& s : DrawSentences(options))
            QVERIFY(seen.insert({int(s.Operation), s.First, s.Second, int(s.Blank)}).second);
    }
    // One possible sentence: it repeats rather than the sheet coming short.
    options = Options({true, false, false, false}, {2}, {3}, BlankPlace::Answer);
    // With 2 + 3 and the blank on the answer as the only possible sentence, the five questions are
    // five copies of it.
    options.Questions = 5;
    const std::vector<Sentence> same = DrawSentences(options);
    QCOMPARE(int(same.size()), 5);
    for (const Sentence& s : same)
        QCOMPARE(s, MakeSentence(Op::Addition, 2, 3, BlankPlace::Answer));
}

void TestMissingNumbers::mixedSheetsKeepTheirShares_data()
{
    // The shares are percents for the answer, first and second places, in that order; three zeros
    // stand for equal thirds.
    QTest::addColumn<Shares>("shares");
    QTest::addColumn<int>("questions");
    QTest::newRow("20/40/40, 20 questions") << Shares{20, 40, 40} << 20;
    QTest::newRow("20/40/40, 7 questions") << Shares{20, 40, 40} << 7;
    QTest::newRow("10/30/60, 13 questions") << Shares{10, 30, 60} << 13;
    QTest::newRow("0/50/50, 9 questions") << Shares{0, 50, 50} << 9;
    QTest::newRow("100/0/0, 5 questions") << Shares{100, 0, 0} << 5;
    QTest::newRow("none given: even") << Shares{0, 0, 0} << 10;
}

void TestMissingNumbers::mixedSheetsKeepTheirShares()
{
    QFETCH(Shares, shares);
    QFETCH(int, questions);
    MissingNumbersOptions options = Options({true, true, false, false}, Range(0, 20), Range(0, 20));
    options.Shares = shares;
    options.Questions = int16_t(questions);
    const int total = shares[0] + shares[1] + shares[2];
    std::array<int, 3> counted{};
    SeedRandom(11);
    for (int sheet = 0; sheet < 2 * Sheets; ++sheet)
        for (const Sentence& s : DrawSentences(options))
            ++counted[size_t(s.Blank)];
    for (int place = 0; place < 3; ++place) {
        // For 10/30/60 with 13 questions, 2000 sheets give 26000 sentences, so about 2600 answer
        // blanks are expected, and the 0.02 tolerance allows 520 either way.
        const double wanted = total ? double(shares[size_t(place)]) / total : 1.0 / 3;
        const double got = double(counted[size_t(place)]) / (2 * Sheets * questions);
        QVERIFY2(std::abs(got - wanted) < 0.02, qPrintable(QStringLiteral("place %1: %2 for %3").arg(place).arg(got).arg(wanted)));
        // A share of zero must give no blanks at that place at all, except when every share is
        // zero.
        if (shares[size_t(place)] == 0 && total > 0)
            QCOMPARE(counted[size_t(place)], 0);
    }
}

void TestMissingNumbers::factFamiliesAreComplete_data()
{
    QTest::addColumn<OperationBoxes>("operations");
    QTest::addColumn<int>("questions");
    // Each row ticks one operation or more; a family brings in the partner, so ticking only
    // addition yields subtractions too.
    QTest::newRow("+ and -") << OperationBoxes{true, false, false, false} << 20;
    QTest::newRow("x and /") << OperationBoxes{false, false, false, true} << 18;
    QTest::newRow("all four") << OperationBoxes{true, true, true, true} << 60;
    QTest::newRow("fewer than a family") << OperationBoxes{false, true, false, false} << 3;
}

void TestMissingNumbers::factFamiliesAreComplete()
{
    QFETCH(OperationBoxes, operations);
    QFETCH(int, questions);
    MissingNumbersOptions options = Options(operations, Range(0, 12), Range(0, 12));
    options.FactFamilies = true;
    options.Questions = int16_t(questions);
    // The count is rounded down to whole families but never below one family. The checks below
    // read family[0] to family[3], a family of four: 18 becomes 16, 60 stays 60, and 3 rises to 4.
    const int wanted = std::max(FamilySize, questions / FamilySize * FamilySize);
    SeedRandom(17);
    for (int sheet = 0; sheet < Sheets; ++sheet) {
        const std::vector<Sentence> sentences = DrawSentences(options);
        QCOMPARE(int(sentences.size()), wanted);
        std::set<std::pair<bool, std::array<int, 3>>> families;
        for (size_t f = 0; f < sentences.size(); f += FamilySize) {
            const Sentence* family = &sentences[f];
            // Each family opens with its joining operation, and the first sentence decides whether
            // the family is additive or multiplicative.
            const bool additive = family[0].Operation == Op::Addition;
            const Op joins = additive ? Op::Addition : Op::Multiplication;
            const Op undoes = additive ? Op::Subtraction : Op::Division;
            QCOMPARE(family[0].Operation, joins);
            QCOMPARE(family[1].Operation, joins);
            QCOMPARE(family[2].Operation, undoes);
            QCOMPARE(family[3].Operation, undoes);
            const std::array<int, 3> triple = Triple(family[0]);
            for (int k = 0; k < FamilySize; ++k) {
                QVERIFY(family[k].True());
                QCOMPARE(Triple(family[k]), triple);
            }
            // The turned-around facts, not the same one twice.
            QCOMPARE(family[1].First, family[0].Second);
            QCOMPARE(family[3].Second, family[2].Result);
            // A multiplicative family needs a nonzero smaller factor, or its divisions would
            // divide by zero.
            if (!additive)
                QVERIFY(triple[0] != 0);
            // Distinct numbers and no family twice: 13 numbers give plenty.
            QVERIFY(triple[0] != triple[1]);
            QVERIFY(families.insert({additive, triple}).second);
        }
    }
}

void TestMissingNumbers::theKeyFillsEachBlank_data()
{
    // fits is the answer the document's fit check must give for the page.
    QTest::addColumn<MissingNumbersOptions>("options");
    QTest::addColumn<bool>("fits");
    MissingNumbersOptions mixed = Options({true, true, false, false}, Range(0, 20), Range(0, 20));
    QTest::newRow("+ and - within 20, boxes") << mixed << true;
    MissingNumbersOptions large = Options({false, false, true, true}, Range(10, 99), Range(10, 99));
    // The rows are copied when they are added, so the changes below leave the two-digit row as it
    // was.
    large.Questions = 40;
    large.Style = BlankStyle::Line;
    QTest::newRow("40 x and / of two digits, lines") << large << true;
    // Six-digit blanks on 60 lines: the fit check says so.
    large.Questions = MaxQuestions;
    large.FirstValues = large.SecondValues = Range(100, 999);
    QTest::newRow("60 x and / of three digits") << large << false;
    // With families ticked, the question count is rounded to whole families; QuestionsOnSheet
    // gives the count the page must show.
    MissingNumbersOptions families = Options({false, false, true, true}, Range(1, 10), Range(1, 10));
    families.FactFamilies = true;
    QTest::newRow("x and / families") << families << true;
}

void TestMissingNumbers::theKeyFillsEachBlank()
{
    QFETCH(MissingNumbersOptions, options);
    QFETCH(bool, fits);
    SeedRandom(23);
    Sheet sheet(options);
    MissingNumbersDocument& document = sheet.document;
    PageModel& page = document.page();
    const int n = document.WS.Page().intQuestions;
    QCOMPARE(n, QuestionsOnSheet(options));
    QVERIFY2(document.Fit().Fits == fits, qPrintable(document.FitNotice()));
    const QuestionTable rows = document.QuestionRows();
    QCOMPARE(int(rows.Rows.size()), n);
    // Answers fills and shows the key on the page; ClearAnswers at the end must hide every key
    // label again.
    document.Answers();
    for (int i = 1; i <= n; ++i) {
        const std::optional<Sentence> s = ReadSentence(page, i);
        QVERIFY(s);
        QVERIFY(s->True());
        QCOMPARE(rows.Rows[i - 1].Question, s->Text(document.environment().Signs));
        QCOMPARE(rows.Rows[i - 1].Answer, QString::number(s->Missing()));
        const PageElement& answer = page.label(Elements::Answer, i);
        QVERIFY(answer.Visible);
        QCOMPARE(answer.Caption, QString::number(s->Missing()));
        // The blank's number is not printed; the key's stands over its line.
        const QString blankName = s->Blank == BlankPlace::First    ? Elements::FirstNum
                                  : s->Blank == BlankPlace::Second ? Elements::SecondNum
                                                                   : Elements::Result;
        QVERIFY(!page.label(blankName, i).Visible);
        // The printed numbers of a question cannot be edited on the page.
        QVERIFY(!document.IsEditableNumber(page.label(Elements::FirstNum, i)));
        const PageElement& line = page.line(Elements::BlankBottom, i);
        QVERIFY(line.Visible);
        // The key's number lies across its blank, inside the ends of the bottom line.
        QVERIFY(line.X1 <= answer.Left && answer.Right() <= line.X2);
        // Box style draws a top line as well; Line style draws the bottom line alone.
        QCOMPARE(page.line(Elements::BlankTop, i).Visible, options.Style == BlankStyle::Box);
    }
    document.ClearAnswers();
    for (int i = 1; i <= n; ++i)
        QVERIFY(!page.label(Elements::Answer, i).Visible);
}

void TestMissingNumbers::thePanelKeepsEveryOption()
{
    // Every field gets a value off its default, and the second values have gaps, so any field that
    // the panel dropped or changed would show up in the final comparison.
    MissingNumbersOptions options = Options({false, true, false, true}, Range(10, 99), {0, 5, 1000});
    options.Questions = 37;
    options.SumLimit = 150;
    options.Blank = BlankPlace::Second;
    options.Shares = {5, 15, 80};
    options.FactFamilies = true;
    options.Style = BlankStyle::Line;
    options.Numbering = 2;
    MissingNumbersDocument saved{WorksheetEnvironment()};
    saved.setOptions(options);
    MissingNumbersDocument restored{WorksheetEnvironment()};
    // Each control of the saved document must be accepted by a fresh one; the control's name is
    // printed on failure.
    for (const PanelControl& control : saved.PanelControls())
        QVERIFY2(restored.SetPanelControl(control), qPrintable(control.Name));
    QCOMPARE(restored.OptionsMap(), saved.OptionsMap());
}

void TestMissingNumbers::blankSharesAreGivenInOrder_data()
{
    QTest::addColumn<QString>("text");
    // Refused rows show nothing about shares beyond the first value, which marks the refusal.
    QTest::addColumn<Shares>("wanted");  // {-1,..} when refused
    QTest::newRow("answer, first, second") << "10,30,60" << Shares{10, 30, 60};
    // Spaces around the numbers are accepted, and equal values are kept as three separate shares.
    QTest::newRow("equal shares stay three") << " 40, 40 ,20" << Shares{40, 40, 20};
    QTest::newRow("all on the second") << "0,0,100" << Shares{0, 0, 100};
    QTest::newRow("two numbers") << "40,40" << Shares{-1, 0, 0};
    QTest::newRow("four numbers") << "10,20,30,40" << Shares{-1, 0, 0};
    QTest::newRow("over 100") << "20,40,101" << Shares{-1, 0, 0};
    QTest::newRow("a range") << "10-20,30,40" << Shares{-1, 0, 0};
}

void TestMissingNumbers::blankSharesAreGivenInOrder()
{
    QFETCH(QString, text);
    QFETCH(Shares, wanted);
    MissingNumbersDocument document{WorksheetEnvironment()};
    const std::optional<OptionDescription> option = FindOption(document.DescribeOptions(), "blank-shares");
    QVERIFY(option);
    QString error;
    const std::optional<QVariant> value = ParseOptionText(*option, text, &error);
    // A refused text must leave an error message and the document's default shares.
    if (wanted[0] < 0) {
        QVERIFY(!value);
        QCOMPARE(error, QStringLiteral("give 3 numbers from 0 to 100, separated by commas"));
        QCOMPARE(document.options().Shares, (Shares{20, 40, 40}));
        return;
    }
    QVERIFY2(value, qPrintable(error));
    // An empty string back from SetOptionsMap means the value was taken.
    QCOMPARE(document.SetOptionsMap({{"blank-shares", *value}}), QString());
    QCOMPARE(document.options().Shares, wanted);
    // Written back, the shares read as typed without the spaces; remove changes text itself, which
    // is no longer needed after this check.
    QCOMPARE(OptionValueText(*option, document.OptionsMap().value("blank-shares")), text.remove(' '));
}

QTEST_MAIN(TestMissingNumbers)
#include "tst_missingnumbers.moc"
