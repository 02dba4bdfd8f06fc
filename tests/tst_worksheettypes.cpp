// The table of worksheet types, walked: every type opens from the
// Worksheet Explorer, makes a sheet and its key from the command line,
// comes back from a file with the same questions, and takes every option
// of its description from the command line, refusing values out of range.

#include "app/worksheetexplorer.h"
#include "app/worksheetregistry.h"
#include "cli/clirunner.h"
#include "cli/commandline.h"
#include "files/worksheetfile.h"
#include "files/worksheetfilecodec.h"
#include "page/pageelement.h"
#include "support/mainwindowfixture.h"
#include "support/pdftext.h"
#include "support/scripteddialogs.h"
#include "support/tempstore.h"
#include "worksheets/ui/worksheetform.h"
#include "worksheets/worksheettypes.h"

#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

namespace {

// The texts of the visible labels of a page, in element order.
QStringList VisibleTexts(const PageModel& page)
{
    // Labels with an empty caption are skipped along with hidden ones and other kinds of element.
    QStringList texts;
    for (const PageElement* element : page.Elements())
        if (element->Kind == ElementKind::Label && element->Visible && !element->Caption.isEmpty())
            texts << element->Caption;
    return texts;
}

// A value of the option that is not the one a new worksheet has, as the
// command line writes it.
QString OtherValue(const OptionDescription& option, const QVariant& current)
{
    // Each kind returns text for the command line that should differ from the current value.
    switch (option.kind) {
    // The high end, or the low end if the value already is the high end.
    case OptionKind::Number: {
        const QString high = QString::number(option.high);
        return current.toString() == high ? QString::number(option.low) : high;
    }
    case OptionKind::Choice:
    case OptionKind::ChoiceSet: {
        // The first name of the last and first choices; a ChoiceSet value is compared as a
        // one-item list.
        const QString last = option.choices.last().first();
        const QString first = option.choices.first().first();
        return current.toString() == last || current.toStringList() == QStringList{last} ? first : last;
    }
    case OptionKind::Flag:
        return current.toBool() ? QStringLiteral("no") : QStringLiteral("yes");
    case OptionKind::NumberSet:
        // A set holding only the high end switches to the low end; any other set switches to the
        // high end.
        return current.toList() == QVariantList{option.high} ? QString::number(option.low)
                                                              : QString::number(option.high);
    case OptionKind::Range:
        // A range just inside both ends; with low 1 and high 10 this gives "2-9".
        return QStringLiteral("%1-%2").arg(option.low + 1).arg(option.high - 1);
    // count copies of the high end joined by commas; with count 3 and high 9 this gives "9,9,9",
    // or the low end repeated if the value already is that.
    case OptionKind::NumberList: {
        const QString high = QString::number(option.high);
        const QString text = QStringList(option.count, high).join(QLatin1Char(','));
        return current.toList() == QVariantList(option.count, option.high)
                   ? QStringList(option.count, QString::number(option.low)).join(QLatin1Char(','))
                   : text;
    }
    }
    // Reached only for a kind not handled in the switch.
    return QString();
}

// A value just outside the option's range; empty for kinds without one.
QString OutOfRange(const OptionDescription& option)
{
    // One past the high end for single numbers and sets, the top of a range, or every item of a
    // list; other kinds give empty, which the data function uses to skip them.
    switch (option.kind) {
    case OptionKind::Number:
    case OptionKind::NumberSet:
        return QString::number(option.high + 1);
    case OptionKind::Range:
        return QStringLiteral("%1-%2").arg(option.low).arg(option.high + 1);
    case OptionKind::NumberList:
        return QStringList(option.count, QString::number(option.high + 1)).join(QLatin1Char(','));
    default:
        return QString();
    }
}

// A console that keeps what goes to stderr.
CliConsole ErrorsInto(QStringList* errors)
{
    // Standard output is dropped so only the errors are kept.
    CliConsole console;
    console.out = [](const QString&) {};
    // Captures the pointer, so the list must outlive every use of the console.
    console.err = [errors](const QString& e) { *errors << e; };
    return console;
}

}  // namespace

class TestWorksheetTypes : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void theTableIsWhole();
    void everyTypeOpensFromTheExplorer_data();
    void everyTypeOpensFromTheExplorer();
    void everyTypeMakesASheetAndItsKey_data();
    void everyTypeMakesASheetAndItsKey();
    void everyTypeComesBackFromAFile_data();
    void everyTypeComesBackFromAFile();
    void everyOptionReachesTheDocument_data();
    void everyOptionReachesTheDocument();
    void valuesOutOfRangeAreRefused_data();
    void valuesOutOfRangeAreRefused();
    void anOptionsMapIsTakenWholeOrNotAtAll();

private:
    void typeRows();

    std::unique_ptr<TempStore> m_store;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
};

// Every test gets a new store and scripted dialogs.
void TestWorksheetTypes::init()
{
    m_store = std::make_unique<TempStore>();
    m_dialogs = std::make_unique<ScriptedDialogs>();
}

void TestWorksheetTypes::cleanup()
{
    // Torn down in the reverse order they were made.
    m_dialogs.reset();
    m_store.reset();
}

// One row per worksheet type, named by its key; shared by three data functions.
void TestWorksheetTypes::typeRows()
{
    QTest::addColumn<QString>("key");
    for (const WorksheetTypeInfo& type : WorksheetTypes::All())
        QTest::newRow(qPrintable(type.key)) << type.key;
}

// Checks the table as a whole: unique keys, set functions, non-empty texts, a known heading, and
// options that agree with the document.
void TestWorksheetTypes::theTableIsWhole()
{
    QStringList keys;
    for (const WorksheetTypeInfo& type : WorksheetTypes::All()) {
        QVERIFY2(!keys.contains(type.key), qPrintable(type.key));
        keys << type.key;
        QVERIFY(type.createDocument);
        QVERIFY(type.describeOptions);
        QVERIFY(!type.explorerCaption.isEmpty() && !type.captionPrefix.isEmpty() && !type.helpTopic.isEmpty());
        bool underAHeading = false;
        for (const ExplorerHeading& heading : WorksheetTypes::Headings())
            underAHeading = underAHeading || heading.key == type.headingKey;
        QVERIFY2(underAHeading, qPrintable(type.key));
        // Made with no LoadNew, so the option values checked below are those of a document as
        // created.
        std::unique_ptr<WorksheetDocument> document = WorksheetTypes::CreateDocument(type.key, WorksheetEnvironment());
        QVERIFY(document);
        QCOMPARE(document->typeKey(), type.key);
        // The document describes the options the table lists, and its map
        // holds a value for each.
        const OptionsDescription options = type.describeOptions();
        QCOMPARE(document->DescribeOptions().size(), options.size());
        QStringList names;
        for (const OptionDescription& option : options) {
            QVERIFY2(!names.contains(option.name), qPrintable(option.name));
            names << option.name;
            QVERIFY2(!option.help.isEmpty(), qPrintable(option.name));
            QString why;
            // why receives CheckOptionValue's reason so a failure names the type, option and
            // cause.
            QVERIFY2(CheckOptionValue(option, document->OptionsMap().value(option.name), &why),
                     qPrintable(type.key + QLatin1Char(' ') + option.name + QStringLiteral(": ") + why));
        }
    }
}

void TestWorksheetTypes::everyTypeOpensFromTheExplorer_data()
{
    typeRows();
}

void TestWorksheetTypes::everyTypeOpensFromTheExplorer()
{
    QFETCH(QString, key);
    // Releases this test's store and dialogs before the fixture starts; init() at the end makes
    // them again.
    cleanup();
    MainWindowFixture app;
    RegisterWorksheetWindows();
    QVERIFY(app.start());
    WorksheetExplorer* explorer = app.window->explorer();
    // Every heading is expanded so the type's item has a visible rectangle to click.
    for (const ExplorerHeading& heading : WorksheetTypes::Headings())
        explorer->node(heading.key)->setExpanded(true);
    QTreeWidgetItem* item = explorer->node(key);
    QVERIFY(item);
    QTreeWidget* tree = explorer->tree();
    // Scrolled into view first so the click lands on the item inside the viewport.
    tree->scrollToItem(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
    auto* form = qobject_cast<WorksheetForm*>(app.currentWorksheet());
    QVERIFY(form);
    QCOMPARE(form->typeKey(), key);
    QVERIFY(!VisibleTexts(form->page()).isEmpty());
    init();
}

void TestWorksheetTypes::everyTypeMakesASheetAndItsKey_data()
{
    typeRows();
}

void TestWorksheetTypes::everyTypeMakesASheetAndItsKey()
{
    QFETCH(QString, key);
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("sheet.pdf"));
    QStringList errors;
    // A fixed seed makes the run repeatable.
    const int status = RunCommandLine({QStringLiteral("new"), key, QStringLiteral("-o"), pdf, QStringLiteral("--seed"),
                                       QStringLiteral("7")},
                                      ErrorsInto(&errors));
    // The exit status is checked before the skip, so the command line is tested even without
    // pdftotext.
    QVERIFY2(status == CliExitOk, qPrintable(errors.join(QLatin1Char('\n'))));
    if (!HaveTool(QStringLiteral("pdftotext")))
        QSKIP("pdftotext is not installed");
    // The worksheet, then its key.
    QCOMPARE(ReadPdf(pdf).pages.size(), 2);
}

void TestWorksheetTypes::everyTypeComesBackFromAFile_data()
{
    typeRows();
}

void TestWorksheetTypes::everyTypeComesBackFromAFile()
{
    QFETCH(QString, key);
    std::unique_ptr<WorksheetDocument> saved = WorksheetTypes::CreateDocument(key, WorksheetEnvironment());
    // LoadNew fills the document before it is encoded.
    saved->LoadNew();
    const WorksheetRecordResult read = DecodeWorksheetRecord(WorksheetFileBytes(*saved));
    // The file may hold another key for the type, as long as ForKey maps it back to this one.
    QVERIFY(read.Record.WorksheetType == key || WorksheetTypes::ForKey(read.Record.WorksheetType)->key == key);
    std::unique_ptr<WorksheetDocument> opened = DocumentFromRecord(read.Record, WorksheetEnvironment());
    QVERIFY(opened);
    QCOMPARE(opened->typeKey(), key);
    // The reopened sheet must show the same label texts and hold the same options as the saved
    // one.
    QCOMPARE(VisibleTexts(opened->page()), VisibleTexts(saved->page()));
    QCOMPARE(opened->OptionsMap(), saved->OptionsMap());
}

void TestWorksheetTypes::everyOptionReachesTheDocument_data()
{
    // One row per option of every type, named "key --option".
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    for (const WorksheetTypeInfo& type : WorksheetTypes::All())
        for (const OptionDescription& option : type.describeOptions())
            QTest::addRow("%s --%s", qPrintable(type.key), qPrintable(option.name)) << type.key << option.name;
}

void TestWorksheetTypes::everyOptionReachesTheDocument()
{
    QFETCH(QString, key);
    QFETCH(QString, name);
    std::unique_ptr<WorksheetDocument> document = WorksheetTypes::CreateDocument(key, WorksheetEnvironment());
    document->LoadNew();
    const std::optional<OptionDescription> option = FindOption(document->DescribeOptions(), name);
    QVERIFY(option);
    // The value a new worksheet has, so OtherValue can pick a different one.
    const QVariant before = document->OptionsMap().value(name);
    const QString text = OtherValue(*option, before);
    const CliParse parse =
        ParseCommandLine({QStringLiteral("new"), key, QStringLiteral("-o"), QStringLiteral("a.pdf"),
                          QStringLiteral("--") + name, text});
    QVERIFY2(parse.command, qPrintable(text + QStringLiteral(": ") + parse.error));
    // Exactly one type option must come out of the parse, the one given.
    QCOMPARE(parse.command->typeOptions.size(), 1);
    bool changed = false;
    document->OptionsChanged = [&changed] { changed = true; };
    // An empty string means the map was taken; OptionsChanged must have been called.
    QCOMPARE(document->SetOptionsMap(parse.command->typeOptions), QString());
    QVERIFY(changed);
    const QVariant after = document->OptionsMap().value(name);
    // Compared as text, the form the option's own parse of text gives back.
    QCOMPARE(OptionValueText(*option, after), OptionValueText(*option, *ParseOptionText(*option, text, nullptr)));
    QVERIFY2(after != before, qPrintable(text));
    // A new worksheet is made with it.
    document->Generate();
    QCOMPARE(document->OptionsMap().value(name), after);
}

void TestWorksheetTypes::valuesOutOfRangeAreRefused_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("range");
    // Only options for which OutOfRange gives a value get a row; the range column is the text the
    // error must quote.
    for (const WorksheetTypeInfo& type : WorksheetTypes::All())
        for (const OptionDescription& option : type.describeOptions())
            if (!OutOfRange(option).isEmpty())
                QTest::addRow("%s --%s", qPrintable(type.key), qPrintable(option.name))
                    << type.key << option.name << OutOfRange(option)
                    << QStringLiteral("from %1 to %2").arg(option.low).arg(option.high);
}

void TestWorksheetTypes::valuesOutOfRangeAreRefused()
{
    QFETCH(QString, key);
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(QString, range);
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("sheet.pdf"));
    QStringList errors;
    const int status =
        RunCommandLine({QStringLiteral("new"), key, QStringLiteral("-o"), pdf, QStringLiteral("--") + name, value},
                       ErrorsInto(&errors));
    // Refused with an error status, an error naming the option and its range, and no file written.
    QCOMPARE(status, CliExitError);
    const QString said = errors.join(QLatin1Char('\n'));
    QVERIFY2(said.contains(QStringLiteral("--") + name) && said.contains(range), qPrintable(said));
    QVERIFY(!QFile::exists(pdf));
}

// A map with one valid and one invalid value must be refused whole, leaving the options as before;
// so must an unknown option name.
void TestWorksheetTypes::anOptionsMapIsTakenWholeOrNotAtAll()
{
    for (const WorksheetTypeInfo& type : WorksheetTypes::All()) {
        std::unique_ptr<WorksheetDocument> document = WorksheetTypes::CreateDocument(type.key, WorksheetEnvironment());
        document->LoadNew();
        const QVariantMap before = document->OptionsMap();
        const OptionsDescription options = document->DescribeOptions();
        QVariantMap values;
        // The first option gets a valid value that differs from the current one.
        values.insert(options.first().name, *ParseOptionText(options.first(),
                                                             OtherValue(options.first(), before.value(options.first().name)),
                                                             nullptr));
        // The last option gets a text that is not a valid value; with a single option this
        // replaces the valid one, and the map must still be refused.
        values.insert(options.last().name, QStringLiteral("no such value"));
        QVERIFY(!document->SetOptionsMap(values).isEmpty());
        QCOMPARE(document->OptionsMap(), before);
        QVERIFY(!document->SetOptionsMap({{QStringLiteral("no-such-option"), 1}}).isEmpty());
        QCOMPARE(document->OptionsMap(), before);
    }
}

// A full application, because the explorer test opens real windows and clicks in them.
QTEST_MAIN(TestWorksheetTypes)
#include "tst_worksheettypes.moc"
