/*
 * Tests the question fit check: CheckQuestionFit over hand-built question parts, the notice text
 * FitNotice builds, and fitting on generated quick facts sheets. Each sheet test sets options and
 * font size, applies the fonts, generates, and then asks the document for its fit. The suggestion
 * test also checks that searching for a fitting size leaves the worksheet as it was. Random
 * numbers are reseeded before every test so generated sheets repeat exactly.
 */
#include "page/pagemodel.h"
#include "settings/fontsizes.h"
#include "settings/random.h"
#include "support/quickfactssheet.h"
#include "support/testdocument.h"
#include "worksheets/questionfit.h"
#include "worksheets/quickfacts/quickfactslayout.h"
#include "worksheets/quickfacts/quickfactspage.h"

#include <QtTest>

namespace QF = QuickFacts::QuickFactsElements;
using Op = QuickFactOperation;
using OperationBoxes = std::array<bool, 4>;
// Lets the four-flag operation choice travel through a data table column and QFETCH.
Q_DECLARE_METATYPE(OperationBoxes)

namespace {

// Spans x and y from 10 to 110, so a part ending at 110 still lies inside.
const QRectF WorkSpace(10, 10, 100, 100);

// A question made of one box, with no answer rooms.
QuestionParts Box(const QRectF& box)
{
    QuestionParts question;
    question.Boxes.push_back(box);
    return question;
}

// Where every element of the page stands, to see that a trial leaves the
// page as it was.
QList<QRectF> Geometry(const PageModel& page)
{
    // Lines are taken by their two end points and other elements by their rectangles.
    QList<QRectF> geometry;
    for (const PageElement* element : page.Elements())
        geometry << (element->Kind == ElementKind::Line ? QRectF(QPointF(element->X1, element->Y1),
                                                                  QPointF(element->X2, element->Y2))
                                                         : element->Rect());
    return geometry;
}

} // namespace

class TestQuestionFit : public QObject {
    Q_OBJECT

private slots:
    // init runs before every test function, so each one starts from the same random sequence
    // whatever ran before it.
    void init() { SeedRandom(20240611); }

    void check_data();
    void check();
    void notice();
    void quickFactsSheets_data();
    void quickFactsSheets();
    void aSheetThatFitsExactly();
    void suggestsTheLargestSizeThatFitsAndChangesNothing();
    void aTypeThatDoesNotCheckAlwaysFits();
};

void TestQuestionFit::check_data()
{
    QTest::addColumn<QRectF>("second");     // the second question's one box
    QTest::addColumn<double>("lineWidth");  // the first's answer line; 0: none
    QTest::addColumn<bool>("fits");
    QTest::addColumn<int>("overlaps");
    QTest::addColumn<int>("outside");
    QTest::addColumn<int>("shortLines");

    // The first question is the box (10, 10, 40, 20) with an answer 20 wide.
    QTest::newRow("apart") << QRectF(60, 10, 40, 20) << 0.0 << true << 0 << 0 << 0;
    // Spans 50..110 both ways: it meets the first box only at its corner (50, 30) and ends exactly
    // on the work space's right and bottom edges. An answer line of 20 in the pair {20, 20} is not
    // short.
    QTest::newRow("touching: fits exactly") << QRectF(50, 30, 60, 80) << 20.0 << true << 0 << 0 << 0;
    // Starting at 49.5 puts half a point inside the first box, which ends at x = 50.
    QTest::newRow("overlapping by half a point") << QRectF(49.5, 10, 40, 20) << 0.0 << false << 1 << 0 << 0;
    // A zero-height box at y = 20 runs through the first box, whose y range is 10..30.
    QTest::newRow("a line across the other") << QRectF(0 + 20, 20, 60, 0) << 0.0 << false << 1 << 0 << 0;
    // At y = 30 the line only lies on the first box's bottom edge, which counts as no overlap.
    QTest::newRow("a line along its edge") << QRectF(20, 30, 60, 0) << 0.0 << true << 0 << 0 << 0;
    // Ends at 110.75, 0.75 past the bottom, and still fits. At a height of 11 it ends a full point
    // past and counts as outside.
    QTest::newRow("a line's width past the work space") << QRectF(60, 100, 40, 10.75) << 0.0 << true << 0 << 0 << 0;
    QTest::newRow("past the work space") << QRectF(60, 100, 40, 11) << 0.0 << false << 0 << 1 << 0;
    // The pair {19.5, 20} gives the one short line.
    QTest::newRow("answer line too short") << QRectF(60, 10, 40, 20) << 19.5 << false << 0 << 0 << 1;
}

void TestQuestionFit::check()
{
    QFETCH(QRectF, second);
    QFETCH(double, lineWidth);
    QuestionParts first = Box(QRectF(10, 10, 40, 20));
    // A width of 0 leaves the first question with no answer room, so no line can be short.
    if (lineWidth > 0)
        first.AnswerRooms.push_back({lineWidth, 20});
    const QuestionFit fit = CheckQuestionFit({first, Box(second)}, WorkSpace);
    QTEST(fit.Fits, "fits");
    QTEST(fit.Overlaps, "overlaps");
    QTEST(fit.Outside, "outside");
    QTEST(fit.ShortLines, "shortLines");
    // Questions counts the questions given, whether they fit or not.
    QCOMPARE(fit.Questions, 2);

    // Parts of one question may overlap one another.
    QuestionParts both = Box(QRectF(10, 10, 40, 20));
    both.Boxes.push_back(QRectF(20, 15, 10, 10));
    QVERIFY(CheckQuestionFit({both}, WorkSpace).Fits);
}

void TestQuestionFit::notice()
{
    // A fit left at its defaults gives no notice. Once Fits is false the notice names the count
    // and the size, and an empty suggested size turns the advice into saying no size fits.
    QuestionFit fit;
    fit.Questions = 100;
    QCOMPARE(FitNotice(fit, QStringLiteral("16"), QStringLiteral("10")), QString());
    fit.Fits = false;
    QCOMPARE(FitNotice(fit, QStringLiteral("16"), QStringLiteral("10")),
             QStringLiteral("These 100 questions do not fit at size 16. Use size 10."));
    QCOMPARE(FitNotice(fit, QStringLiteral("10"), QString()),
             QStringLiteral("These 100 questions do not fit at size 10. No size makes them fit."));
}

void TestQuestionFit::quickFactsSheets_data()
{
    QTest::addColumn<int>("questions");
    QTest::addColumn<OperationBoxes>("operations");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<QString>("perRow");   // empty: automatic
    QTest::addColumn<QString>("size");
    QTest::addColumn<bool>("fits");

    const OperationBoxes addition{true, false, false, false};
    const OperationBoxes all{true, true, true, true};
    const OperationBoxes division{false, false, false, true};
    QTest::newRow("100 vertical at 16") << 100 << addition << false << "" << "16" << false;
    QTest::newRow("100 vertical at 10") << 100 << addition << false << "" << "10" << true;
    QTest::newRow("20 at 16") << 20 << addition << false << "" << "16" << true;
    QTest::newRow("50 vertical, four operations, at 16") << 50 << all << false << "" << "16" << true;
    QTest::newRow("50 vertical, four operations, at 18") << 50 << all << false << "" << "18" << false;
    QTest::newRow("one per row, 20 questions") << 20 << addition << false << "1" << "16" << false;
    QTest::newRow("horizontal divisions at 26") << 20 << division << true << "" << "26" << false;
    QTest::newRow("horizontal divisions at 16") << 20 << division << true << "" << "16" << true;
}

void TestQuestionFit::quickFactsSheets()
{
    QFETCH(int, questions);
    QFETCH(OperationBoxes, operations);
    QFETCH(bool, horizontal);
    QFETCH(QString, perRow);
    QFETCH(QString, size);
    QuickFactsSheet sheet;
    // The option holds an int16_t, so the row's count is narrowed to that type.
    sheet.options.Questions = int16_t(questions);
    sheet.options.Operations = operations;
    sheet.options.FirstNum = NumbersFromTo(1, 12);
    sheet.options.SecondNum = NumbersFromTo(1, 12);
    sheet.options.Orientation = horizontal ? QuestionOrientation::Horizontal : QuestionOrientation::Vertical;
    sheet.options.QuestionsPerRowManual = !perRow.isEmpty();
    sheet.options.QuestionsPerRow = perRow;
    // The display size is turned into a page size, and the fonts are applied before generating so
    // the layout uses it.
    sheet.ws.Font().sngSize = DisplaySizeToPageSize(size);
    sheet.document.ApplyFontSettings();
    sheet.generate();

    const QuestionFit fit = sheet.document.Fit();
    // Every generated question is counted, fitting or not.
    QCOMPARE(fit.Questions, questions);
    QTEST(fit.Fits, "fits");
}

void TestQuestionFit::aSheetThatFitsExactly()
{
    QuickFactsSheet sheet;
    sheet.options.Questions = 20;
    sheet.generate();
    QVERIFY(sheet.document.Fit().Fits);
    // The work space ends where the lowest part of the last row ends.
    double bottom = 0;
    // Takes the lowest bottom edge over every box of all 20 questions.
    for (const QuestionParts& question : QuickFacts::FitParts(sheet.page, 20))
        for (const QRectF& box : question.Boxes)
            bottom = std::max(bottom, box.bottom());
    clsPage& p = sheet.ws.Page();
    // Work space height counts from its top, so this makes it end exactly at that lowest bottom
    // edge.
    p.sngWrkSpcHeight = float(bottom - p.sngWrkSpcTop);
    QVERIFY(sheet.document.Fit().Fits);
    // A point less and the last row crosses it.
    p.sngWrkSpcHeight -= 1;
    const QuestionFit fit = sheet.document.Fit();
    QVERIFY(!fit.Fits);
    // One point short puts only the last row of four past the bottom, without pushing anything
    // into anything else.
    QCOMPARE(fit.Outside, 4);   // the last row of four
    QCOMPARE(fit.Overlaps, 0);
}

void TestQuestionFit::suggestsTheLargestSizeThatFitsAndChangesNothing()
{
    QuickFactsSheet sheet;
    sheet.options.Questions = 100;
    sheet.ws.Font().sngSize = DisplaySizeToPageSize(QStringLiteral("16"));
    sheet.document.ApplyFontSettings();
    sheet.generate();
    // Showing the answers first lets the test see that the size trials keep the answer key shown.
    sheet.document.Answers();
    const QList<QRectF> before = Geometry(sheet.page);
    // The first question's first number, kept to see that trials do not draw new numbers.
    const QString firstNumber = sheet.label(QF::FirstNum, 1).Caption;

    const QString size = sheet.document.LargestFittingSize();
    QCOMPARE(size, QStringLiteral("12"));
    QCOMPARE(sheet.document.FitNotice(),
             QStringLiteral("These 100 questions do not fit at size 16. Use size 12."));

    // The trials leave the worksheet as it was: its size, questions,
    // places and answer key.
    QCOMPARE(sheet.ws.Font().sngSize, DisplaySizeToPageSize(QStringLiteral("16")));
    QCOMPARE(Geometry(sheet.page), before);
    // The same caption means the trials neither regenerate nor reseed the questions.
    QCOMPARE(sheet.label(QF::FirstNum, 1).Caption, firstNumber);
    QVERIFY(sheet.label(QF::Answer, 1).Visible);
    QVERIFY(sheet.page.SurfaceVisible());

    // The next size up does not fit: the suggestion is the largest.
    sheet.ws.Font().sngSize = DisplaySizeToPageSize(QStringLiteral("14"));
    sheet.document.ApplyFontSettings();
    // Fonts are applied and the sheet laid out again before Fit, so the check sees the new size.
    sheet.layout();
    QVERIFY(!sheet.document.Fit().Fits);
    sheet.ws.Font().sngSize = DisplaySizeToPageSize(size);
    sheet.document.ApplyFontSettings();
    sheet.layout();
    QVERIFY(sheet.document.Fit().Fits);
    // Once the suggested size is in use, no notice is given.
    QCOMPARE(sheet.document.FitNotice(), QString());
}

void TestQuestionFit::aTypeThatDoesNotCheckAlwaysFits()
{
    TestDocument document;
    // A document without the check reports a fit, suggests no size and gives no notice.
    QVERIFY(document.Fit().Fits);
    QCOMPARE(document.LargestFittingSize(), QString());
    QCOMPARE(document.FitNotice(), QString());
}

QTEST_MAIN(TestQuestionFit)
#include "tst_questionfit.moc"
