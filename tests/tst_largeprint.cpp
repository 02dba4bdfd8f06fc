// Large print: every type sets larger questions, no more of them a row,
// and the questions still fit at 30; where the large size holds fewer,
// the sheet has as many as fit and says so; the choice is kept in the
// file, and a file without it opens with it off.

#include "files/worksheetfile.h"
#include "files/worksheetfilecodec.h"
#include "page/pagemodel.h"
#include "settings/fontsizes.h"
#include "settings/random.h"
#include "support/firststartlook.h"
#include "support/tempstore.h"
#include "worksheets/worksheettypes.h"

#include <QtTest>

#include <memory>

namespace {

std::unique_ptr<WorksheetDocument> NewDocument(const QString& key)
{
    std::unique_ptr<WorksheetDocument> document = WorksheetTypes::CreateDocument(key, WorksheetEnvironment());
    document->ReadLook = [](clsWorkSheetSettings& look, const QString&) { ApplyFirstStartLook(look); };
    document->LoadNew();
    return document;
}

// n questions: the type's question count, or Match-Up's counts of two
// operations; nothing for a type without a count.
QVariantMap Questions(const QString& key, int n)
{
    QVariantMap values;
    for (const OptionDescription& option : WorksheetTypes::Options(key))
        if (option.name == QLatin1String("questions"))
            values[option.name] = n;
    if (key == QLatin1String("BasicOperationsMatchUp")) {
        values[QStringLiteral("addition")] = n / 2;
        values[QStringLiteral("subtraction")] = n - n / 2;
        values[QStringLiteral("multiplication")] = 0;
        values[QStringLiteral("division")] = 0;
    }
    return values;
}

double AnswerLineWidth(const WorksheetDocument& document)
{
    const std::vector<QuestionParts> places = document.QuestionPlaces();
    return places.empty() || places[0].AnswerRooms.empty() ? 0 : places[0].AnswerRooms[0].LineWidth;
}

// The largest font of the sheet's own text, header and footer left out.
double LargestQuestionFont(const PageModel& page)
{
    double largest = 0;
    for (const PageElement* element : page.Elements())
        if (element->Kind == ElementKind::Label && element->Name != QLatin1String("lblHdrFtr") && element->Visible)
            largest = std::max(largest, element->Font.Size);
    return largest;
}

}  // namespace

class TestLargePrint : public QObject {
    Q_OBJECT

private slots:
    void everyTypeGrowsAndStillFits_data();
    void everyTypeGrowsAndStillFits();
    void fewerQuestionsWhereTheLargeSizeHoldsFewer_data();
    void fewerQuestionsWhereTheLargeSizeHoldsFewer();
    void offAgainBringsBackTheSize();
    void keptInTheFileAndOffInOlderFiles();

private:
    TempStore m_store;
};

void TestLargePrint::everyTypeGrowsAndStillFits_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QVariantMap>("options");
    QTest::addColumn<bool>("fewerInARow");
    const auto with = [](const QString& name, const QVariant& value) { return QVariantMap{{name, value}}; };
    // 30 questions wherever a sheet of the type holds them at its usual
    // size; a Match-Up of 30 rows fits only smaller than that, and a Long
    // Division sheet holds at most 20, which fit only small.
    QTest::newRow("Quick Facts across") << "QuickFacts" << 30 << with("orientation", "horizontal") << true;
    QTest::newRow("Quick Facts down") << "QuickFacts" << 30 << with("orientation", "vertical") << false;
    QTest::newRow("Column Arithmetic") << "ColumnArithmetic" << 30 << QVariantMap() << false;
    QTest::newRow("Missing Numbers") << "MissingNumbers" << 30 << QVariantMap() << false;
    QTest::newRow("Match-Up") << "BasicOperationsMatchUp" << 20 << QVariantMap() << false;
    QTest::newRow("Long Division") << "LongDivision" << 6 << QVariantMap() << false;
    QTest::newRow("Tables") << "MultiplicationTables" << 0 << QVariantMap() << false;
    QTest::newRow("Hundred Table") << "HundredTable" << 0 << QVariantMap() << false;
}

void TestLargePrint::everyTypeGrowsAndStillFits()
{
    QFETCH(QString, key);
    QFETCH(int, questions);
    QFETCH(QVariantMap, options);
    QFETCH(bool, fewerInARow);
    std::unique_ptr<WorksheetDocument> document = NewDocument(key);
    QVariantMap values = document->OptionsMap();
    options.insert(Questions(key, questions));
    for (auto it = options.cbegin(); it != options.cend(); ++it)
        values[it.key()] = it.value();
    QCOMPARE(document->SetOptionsMap(values), QString());
    document->Generate();
    QCOMPARE(int(document->QuestionRows().Rows.size()) >= questions, true);
    QVERIFY(document->Fit().Fits);
    const double normalFont = LargestQuestionFont(document->page());
    const int normalPerRow = document->WS.Page().intQuestionsPerRow;
    const double normalLine = AnswerLineWidth(*document);

    document->SetLargePrint(true);
    QVERIFY(document->LargePrint());
    QVERIFY2(LargestQuestionFont(document->page()) > normalFont,
             qPrintable(QStringLiteral("stays at %1").arg(normalFont)));
    const QuestionFit fit = document->Fit();
    QVERIFY2(fit.Fits, qPrintable(QStringLiteral("%1 a row, %2 overlaps, %3 outside, %4 short lines")
                                      .arg(document->WS.Page().intQuestionsPerRow)
                                      .arg(fit.Overlaps)
                                      .arg(fit.Outside)
                                      .arg(fit.ShortLines)));
    QVERIFY(document->WS.Page().intQuestionsPerRow <= normalPerRow);
    if (fewerInARow) {
        QVERIFY(document->WS.Page().intQuestionsPerRow < normalPerRow);
        QVERIFY(AnswerLineWidth(*document) > normalLine);
    }
    // A new sheet keeps it.
    document->Generate();
    QVERIFY(document->Fit().Fits);
    QVERIFY(LargestQuestionFont(document->page()) > normalFont);
}

void TestLargePrint::fewerQuestionsWhereTheLargeSizeHoldsFewer_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("questions");
    QTest::addColumn<uint>("seed");
    // The most each type takes: no size of large print holds them all.
    // Which count fits depends on the numbers drawn: several draws each.
    for (uint seed = 1; seed <= 12; ++seed) {
        QTest::addRow("Match-Up, seed %u", seed) << "BasicOperationsMatchUp" << 30 << seed;
        QTest::addRow("Long Division, seed %u", seed) << "LongDivision" << 20 << seed;
    }
}

void TestLargePrint::fewerQuestionsWhereTheLargeSizeHoldsFewer()
{
    QFETCH(QString, key);
    QFETCH(int, questions);
    QFETCH(uint, seed);
    const ScopedRandomSeed fixed(seed);
    std::unique_ptr<WorksheetDocument> document = NewDocument(key);
    QVariantMap values = document->OptionsMap();
    values.insert(Questions(key, questions));
    QCOMPARE(document->SetOptionsMap(values), QString());
    document->Generate();
    QCOMPARE(document->QuestionCount(), questions);
    const float normalSize = document->WS.Font().sngSize;

    // The large size itself, as many questions as fit at it, and the
    // teacher told so.
    document->SetLargePrint(true);
    QCOMPARE(PageSizeToDisplaySize(document->WS.Font().sngSize), QString::fromLatin1(WorksheetDocument::LargePrintSize));
    QVERIFY(document->WS.Font().sngSize > normalSize);
    QVERIFY(document->Fit().Fits);
    const int held = document->QuestionCount();
    QVERIFY2(held >= 1 && held < questions, qPrintable(QString::number(held)));
    QCOMPARE(int(document->QuestionRows().Rows.size()), held);
    QCOMPARE(document->LargePrintNotice(),
             QStringLiteral("Large print holds %1 questions on the page: the sheet has %1 instead of %2.").arg(held).arg(questions));
    // New sheets of that count fit too: whether one fits depends on its
    // numbers, and the count was chosen so that the next ones do.
    for (int draw = 0; draw < 20; ++draw) {
        document->Generate();
        QVERIFY2(document->Fit().Fits, qPrintable(QStringLiteral("draw %1 of %2 questions").arg(draw).arg(held)));
    }

    // Off again: the size and the count from before.
    document->SetLargePrint(false);
    QCOMPARE(document->WS.Font().sngSize, normalSize);
    QCOMPARE(document->QuestionCount(), questions);
    QCOMPARE(int(document->QuestionRows().Rows.size()), questions);
    QVERIFY(document->LargePrintNotice().isEmpty());
}

void TestLargePrint::offAgainBringsBackTheSize()
{
    std::unique_ptr<WorksheetDocument> document = NewDocument(QStringLiteral("QuickFacts"));
    QVariantMap across = document->OptionsMap();
    across[QStringLiteral("orientation")] = QStringLiteral("horizontal");
    QCOMPARE(document->SetOptionsMap(across), QString());
    document->SetFontSize(QStringLiteral("12"));
    const int perRow = document->WS.Page().intQuestionsPerRow;
    document->SetLargePrint(true);
    QCOMPARE(PageSizeToDisplaySize(document->WS.Font().sngSize), QString::fromLatin1(WorksheetDocument::LargePrintSize));
    QVERIFY(document->WS.Page().intQuestionsPerRow < perRow);
    document->SetLargePrint(false);
    QCOMPARE(PageSizeToDisplaySize(document->WS.Font().sngSize), QStringLiteral("12"));
    QCOMPARE(document->WS.Page().intQuestionsPerRow, perRow);

    // A size already larger stays.
    document->SetFontSize(QStringLiteral("24"));
    document->SetLargePrint(true);
    QCOMPARE(PageSizeToDisplaySize(document->WS.Font().sngSize), QStringLiteral("24"));
}

void TestLargePrint::keptInTheFileAndOffInOlderFiles()
{
    std::unique_ptr<WorksheetDocument> saved = NewDocument(QStringLiteral("QuickFacts"));
    saved->SetLargePrint(true);
    WorksheetRecordResult read = DecodeWorksheetRecord(WorksheetFileBytes(*saved));
    std::unique_ptr<WorksheetDocument> opened = DocumentFromRecord(read.Record, WorksheetEnvironment());
    QVERIFY(opened);
    QVERIFY(opened->LargePrint());
    QCOMPARE(opened->WS.Page().intQuestionsPerRow, saved->WS.Page().intQuestionsPerRow);
    QCOMPARE(opened->WS.Font().sngSize, saved->WS.Font().sngSize);
    // Opened with it on, a new sheet still takes fewer a row.
    opened->Generate();
    QCOMPARE(opened->WS.Page().intQuestionsPerRow, saved->WS.Page().intQuestionsPerRow);

    // A file written before large print existed holds nothing there.
    read.Record.Values[FileValue::LargePrint] = TaggedValue();
    std::unique_ptr<WorksheetDocument> older = DocumentFromRecord(read.Record, WorksheetEnvironment());
    QVERIFY(older);
    QVERIFY(!older->LargePrint());
}

QTEST_MAIN(TestLargePrint)
#include "tst_largeprint.moc"
