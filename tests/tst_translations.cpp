/*
 * Checks how the program picks and applies its display language: which language a user choice plus
 * a desktop list resolves to, that each committed Linguist file is fully translated and still
 * matches what lupdate finds in the current sources, that command-line help and errors are
 * translated while option names and type keys are not, and that header captions follow the
 * installed language only for new worksheets. The helpers in the anonymous namespace read .ts
 * files as XML, sort the source files into the core and ui parts, and shorten failure lists.
 * CoreLanguage ties a QTranslator to an object's lifetime so each case sees only its own language.
 */
#include "cli/commandline.h"
#include "common/translations.h"
#include "files/worksheetfile.h"
#include "files/worksheetfilecodec.h"
#include "support/tempstore.h"
#include "worksheets/quickfacts/quickfactsdocument.h"

#include <QDirIterator>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

namespace {

// Two folders above the test data folder that TALLYMOOR_TESTDATA names at build time; the src and
// translations folders are found under it.
const QString SourceRoot = QStringLiteral(TALLYMOOR_TESTDATA "/../..");

// The core's translation of one language, installed for the life of the
// object and removed after it, so that the cases of a suite do not mix
// their languages.
class CoreLanguage {
public:
    explicit CoreLanguage(const QString& language)
    {
        // A failed load only warns and the translator is installed anyway, so texts stay in the
        // source language and the case's own checks fail, rather than the constructor.
        if (!mTranslator.load(QStringLiteral("tallymoor_core_") + language, QStringLiteral(":/i18n")))
            qWarning("no core translation for %s", qPrintable(language));
        QCoreApplication::installTranslator(&mTranslator);
    }
    // Removing in the destructor makes the language end with the scope of the object, which is how
    // later cases get back the untranslated texts.
    ~CoreLanguage() { QCoreApplication::removeTranslator(&mTranslator); }

private:
    // A member, so it lives exactly as long as its installation.
    QTranslator mTranslator;
};

// What a Linguist file holds: its source texts (context and text) and
// those of them that lack a finished translation.
struct LinguistFile {
    QStringList sources;
    QStringList untranslated;
};

// Walks the file as an XML stream. A <name> element sets the context, each <message> resets the
// source and assumes it is translated, and its </message> records "context: source". For example,
// context Foo and source Bar give "Foo: Bar". A file that cannot be opened gives an empty result,
// which the caller reports as holding no text.
LinguistFile ReadLinguistFile(const QString& path)
{
    LinguistFile result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    QXmlStreamReader xml(&file);
    QString context, source;
    bool translated = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QStringView name = xml.name();
            if (name == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                // Cleared so a message with no source element is not recorded under the previous
                // message's text.
                source.clear();
                translated = true;
            } else if (name == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (name == QLatin1String("translation")) {
                const QString type = xml.attributes().value(QLatin1String("type")).toString();
                // Any value of the type attribute counts as not finished; only a translation
                // without it passes.
                if (!type.isEmpty())  // unfinished, vanished or obsolete
                    translated = false;
                // Plural forms come as numerusform children, one a form.
                const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                // The plural forms are joined before this test, so a plural message fails only
                // when all of its forms are blank.
                if (text.trimmed().isEmpty())
                    translated = false;
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            const QString id = context + QLatin1String(": ") + source;
            result.sources << id;
            if (!translated)
                result.untranslated << id;
        }
    }
    // A parse error becomes an extra untranslated entry, so the check that follows fails and names
    // the error instead of passing on a half-read file.
    if (xml.hasError())
        result.untranslated << QStringLiteral("(unreadable: %1)").arg(xml.errorString());
    return result;
}

// The sources whose texts go into a part's Linguist files: the window's
// are src/app and every ui folder, the core's everything else under src
// (the command line's main included, the window program's not).
QStringList SourcesOfPart(const QString& part)
{
    // Every .cpp and .h file under src, at any depth, is considered once and lands in exactly one
    // part.
    QStringList files;
    QDirIterator it(SourceRoot + QStringLiteral("/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(SourceRoot + QStringLiteral("/src")).relativeFilePath(path);
        // A file belongs to the window side if it is under app/, under a top-level ui folder, or
        // under a ui folder at any depth, e.g. worksheets/quickfacts/ui/form.cpp.
        const bool windowSide = relative.startsWith(QLatin1String("app/")) || relative.startsWith(QLatin1String("ui/")) ||
                                relative.contains(QLatin1String("/ui/"));
        const bool ui = relative == QLatin1String("app/main.cpp") ||
                        (windowSide && relative != QLatin1String("cli/main.cpp"));
        // The part named "ui" takes the ui files; any other name, such as "core", takes the rest.
        if ((part == QLatin1String("ui")) == ui)
            files << path;
    }
    return files;
}

// Keeps failure messages short: at most five entries, indented by two spaces, then a count when
// there are more. Seven texts show five lines and then "... 7 in all".
QString Shown(const QStringList& texts)
{
    const QStringList first = texts.mid(0, 5);
    return first.join(QLatin1String("\n  ")) +
           (texts.size() > first.size() ? QStringLiteral("\n  ... %1 in all").arg(texts.size()) : QString());
}

}  // namespace

// Which language the program shows, and that what it shows in German,
// Spanish and French is complete, leaves the data English and leaves a
// saved worksheet's own texts alone.
class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void resolvesTheLanguage_data();
    void resolvesTheLanguage();

    void everyTextIsTranslated_data();
    void everyTextIsTranslated();

    void commandLineHelpAndMessagesAreGerman();
    void optionNamesAndTypeKeysStayEnglish_data();
    void optionNamesAndTypeKeysStayEnglish();

    void newWorksheetTakesTheLanguagesCaptions_data();
    void newWorksheetTakesTheLanguagesCaptions();
    void openedFileKeepsItsOwnCaptions();
};

void TestTranslations::resolvesTheLanguage_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QStringList>("desktop");
    QTest::addColumn<QString>("shown");
    // An empty choice means the desktop list decides. The rows show a region being dropped (de-AT
    // gives de), English counting as shown even untranslated, untranslated languages being
    // skipped, and English as the fallback.
    QTest::newRow("desktop German") << "" << QStringList{"de-DE", "en"} << "de";
    QTest::newRow("desktop Austrian German") << "" << QStringList{"de-AT"} << "de";
    QTest::newRow("desktop Mexican Spanish") << "" << QStringList{"es-MX", "es"} << "es";
    QTest::newRow("English ahead of French") << "" << QStringList{"en-GB", "fr"} << "en";
    QTest::newRow("untranslated, then French") << "" << QStringList{"nl", "fr-CA"} << "fr";
    QTest::newRow("nothing translated") << "" << QStringList{"nl", "pt-BR"} << "en";
    QTest::newRow("no desktop language") << "" << QStringList{} << "en";
    QTest::newRow("preference over desktop") << "fr" << QStringList{"de"} << "fr";
    QTest::newRow("preference with region") << "es_ES" << QStringList{"en"} << "es";
    QTest::newRow("untranslated preference") << "nl" << QStringList{"de"} << "de";
    QTest::newRow("English chosen on a German desktop") << "en" << QStringList{"de-DE", "de"} << "en";
    QTest::newRow("British English chosen over French") << "en_GB" << QStringList{"fr"} << "en";
}

void TestTranslations::resolvesTheLanguage()
{
    QFETCH(QString, choice);
    QFETCH(QStringList, desktop);
    QFETCH(QString, shown);
    // ResolveLanguage takes the user's choice first and then the desktop's languages in order.
    QCOMPARE(ResolveLanguage(choice, desktop), shown);
}

void TestTranslations::everyTextIsTranslated_data()
{
    QTest::addColumn<QString>("part");
    QTest::addColumn<QString>("language");
    // One row per part and translated language, named for example "core de".
    for (const QString& part : {QStringLiteral("core"), QStringLiteral("ui")})
        for (const QString& language : TranslatedLanguages())
            QTest::newRow(qPrintable(part + QLatin1Char(' ') + language)) << part << language;
}

// The file as committed has a finished translation for every text, and
// lupdate run over the code as it is now finds neither a text the file
// lacks nor one the code no longer has.
void TestTranslations::everyTextIsTranslated()
{
    QFETCH(QString, part);
    QFETCH(QString, language);
    // For part ui and language es this is tallymoor_ui_es.ts.
    const QString name = QStringLiteral("tallymoor_%1_%2.ts").arg(part, language);
    const LinguistFile committed = ReadLinguistFile(SourceRoot + QStringLiteral("/translations/") + name);
    // Also catches a missing or unreadable file, since ReadLinguistFile returns no sources then.
    QVERIFY2(!committed.sources.isEmpty(), qPrintable(name + QStringLiteral(" holds no text")));
    QVERIFY2(committed.untranslated.isEmpty(),
             qPrintable(QStringLiteral("untranslated in %1:\n  %2").arg(name, Shown(committed.untranslated))));

    // lupdate runs on a copy in a temporary folder, so the committed file is never rewritten by
    // the test.
    QTemporaryDir scratch;
    const QString copy = scratch.filePath(name);
    QVERIFY(QFile::copy(SourceRoot + QStringLiteral("/translations/") + name, copy));
    // Made writable by its owner so lupdate can rewrite the copy in place.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    const QString listFile = scratch.filePath(QStringLiteral("sources.lst"));
    {
        QFile list(listFile);
        QVERIFY(list.open(QIODevice::WriteOnly));
        // One path per line; lupdate reads it through the @ argument, which keeps the command line
        // short however many sources there are.
        list.write(SourcesOfPart(part).join(QLatin1Char('\n')).toUtf8());
    }
    QProcess lupdate;
    // -no-obsolete drops texts the code no longer has, so they vanish from the copy and show up in
    // gone. New texts come in without a finished translation and show up in now.untranslated.
    // -locations none keeps file positions out of the copy.
    lupdate.start(QLibraryInfo::path(QLibraryInfo::BinariesPath) + QStringLiteral("/lupdate"),
                  {QStringLiteral("@") + listFile, QStringLiteral("-no-obsolete"), QStringLiteral("-locations"),
                   QStringLiteral("none"), QStringLiteral("-ts"), copy});
    // Waits up to two minutes; a hung lupdate fails the case instead of blocking the suite.
    QVERIFY2(lupdate.waitForFinished(120000), "lupdate did not finish");
    QCOMPARE(lupdate.exitCode(), 0);

    const LinguistFile now = ReadLinguistFile(copy);
    QVERIFY2(now.untranslated.isEmpty(),
             qPrintable(QStringLiteral("texts of the code missing from %1:\n  %2").arg(name, Shown(now.untranslated))));
    // A text whose wording or context changed in the code appears both here and among the
    // untranslated, since its id no longer matches.
    QStringList gone;
    for (const QString& source : committed.sources)
        if (!now.sources.contains(source))
            gone << source;
    QVERIFY2(gone.isEmpty(),
             qPrintable(QStringLiteral("texts in %1 the code no longer has:\n  %2").arg(name, Shown(gone))));
}

void TestTranslations::commandLineHelpAndMessagesAreGerman()
{
    // Taken before any translator is installed, as the English baseline.
    const QString english = CliUsage();
    // Stays installed to the end of the function, so the parse errors below are produced in German
    // too.
    CoreLanguage german(QStringLiteral("de"));
    const QString usage = CliUsage();
    QVERIFY(usage != english);
    QVERIFY2(usage.startsWith(QLatin1String("Aufruf:")), qPrintable(usage.left(200)));
    QVERIFY2(usage.contains(QStringLiteral("Optionen für Blitzrechnen:")), qPrintable(usage));
    // What a script types stays as it is.
    for (const char* kept : {"tallymoor-cli print FILE.tmy -o OUT.pdf", "--answer-keys N", "--keys after|end|separate|none",
                             "--questions N", "new QuickFacts -o", "--versions 5 --keys separate"})
        QVERIFY2(usage.contains(QLatin1String(kept)), kept);

    // The second, empty argument is passed in every case here. An unknown type must give a German
    // error that quotes the unknown name and lists QuickFacts with its display name.
    const CliParse unknown = ParseCommandLine({QStringLiteral("new"), QStringLiteral("Crosswords")}, {});
    QVERIFY2(unknown.error.startsWith(QStringLiteral("unbekannte Arbeitsblattart „Crosswords“")),
             qPrintable(unknown.error));
    QVERIFY(unknown.error.contains(QLatin1String("QuickFacts (\"Quick Facts\")")));
    const CliParse badValue = ParseCommandLine(
        {QStringLiteral("new"), QStringLiteral("QuickFacts"), QStringLiteral("--questions"), QStringLiteral("lots"),
         QStringLiteral("-o"), QStringLiteral("out.pdf")},
        {});
    // A non-numeric value must keep the option name untranslated at the front, followed by German
    // wording.
    QVERIFY2(badValue.error.startsWith(QLatin1String("--questions: ")) && badValue.error.contains(QLatin1String("Zahl")),
             qPrintable(badValue.error));
}

void TestTranslations::optionNamesAndTypeKeysStayEnglish_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("arguments");
    for (const QString& language : TranslatedLanguages()) {
        // Two rows per language that must parse the same way: the plain type key with named
        // operations, and the spaced name with --questions=5, operation symbols and the long
        // --output option.
        QTest::addRow("%s, type key", qPrintable(language))
            << language
            << QStringList{"new", "QuickFacts", "--questions", "5", "--operations", "addition,subtraction",
                           "--orientation", "horizontal", "-o", "out.pdf", "--keys", "end", "--bw"};
        QTest::addRow("%s, spaced key", qPrintable(language))
            << language
            << QStringList{"new", "quick facts", "--questions=5", "--operations", "+,-", "--orientation", "horizontal",
                           "--output", "out.pdf", "--keys", "end", "--bw"};
    }
}

void TestTranslations::optionNamesAndTypeKeysStayEnglish()
{
    QFETCH(QString, language);
    QFETCH(QStringList, arguments);
    CoreLanguage shown(language);
    // The second argument is empty here as well; any error fails the row and is shown.
    const CliParse parsed = ParseCommandLine(arguments, {});
    QVERIFY2(parsed.error.isEmpty(), qPrintable(parsed.error));
    QVERIFY(parsed.command);
    QVERIFY(parsed.command->action == CliAction::New);
    // Both spellings of the type end up as the same key.
    QCOMPARE(parsed.command->typeKey, QStringLiteral("QuickFacts"));
    QCOMPARE(parsed.command->typeOptions.value(QStringLiteral("questions")).toInt(), 5);
    // In the second row "+,-" must map to the same names as "addition,subtraction".
    QCOMPARE(parsed.command->typeOptions.value(QStringLiteral("operations")).toStringList(),
             (QStringList{"addition", "subtraction"}));
    QCOMPARE(parsed.command->typeOptions.value(QStringLiteral("orientation")).toString(), QStringLiteral("horizontal"));
    // "--keys end" maps to AtEnd in every language.
    QVERIFY(parsed.command->keys == AnswerKeyPlacement::AtEnd);
    QVERIFY(parsed.command->blackAndWhite);
}

void TestTranslations::newWorksheetTakesTheLanguagesCaptions_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("captions");  // labels 0, 1 and 9: name, date, score
    QTest::newRow("English") << "en" << QStringList{"Name:", "Date:", "Score:"};
    QTest::newRow("Spanish") << "es" << QStringList{"Nombre:", "Fecha:", "Puntuación:"};
    QTest::newRow("German") << "de" << QStringList{"Name:", "Datum:", "Punkte:"};
}

void TestTranslations::newWorksheetTakesTheLanguagesCaptions()
{
    QFETCH(QString, language);
    QFETCH(QStringList, captions);
    TempStore store;
    // English installs no translator, so the source texts are shown; the pointer lets the
    // translator's scope depend on the row.
    std::unique_ptr<CoreLanguage> shown;
    if (language != QLatin1String("en"))
        shown = std::make_unique<CoreLanguage>(language);
    QuickFactsDocument document{WorksheetEnvironment()};
    document.LoadNew();
    // Labels 0, 1 and 9 are checked both in the worksheet's header and footer settings and on the
    // page, which must agree.
    const QList<int> labels{0, 1, 9};
    for (int i = 0; i < labels.size(); ++i) {
        QCOMPARE(document.WS.HdrFtr().Labels(labels[i]).strCaption, captions[i]);
        QCOMPARE(document.page().Find(QStringLiteral("lblHdrFtr"), labels[i])->Caption, captions[i]);
    }
}

// A worksheet saved in English opens in German with its English captions,
// while a new one made beside it speaks German.
void TestTranslations::openedFileKeepsItsOwnCaptions()
{
    // Saves a new sheet while no translator is installed and only then installs German. The saved
    // sheet is decoded and opened, and a fresh sheet is made next to it. The opened sheet must
    // keep the English captions stored in its file while the fresh one takes the German ones.
    TempStore store;
    QuickFactsDocument saved{WorksheetEnvironment()};
    saved.LoadNew();
    // Taken before German is installed, so the bytes hold the English captions.
    const QByteArray bytes = WorksheetFileBytes(saved);

    CoreLanguage german(QStringLiteral("de"));
    const WorksheetRecordResult read = DecodeWorksheetRecord(bytes);
    const std::unique_ptr<WorksheetDocument> opened = DocumentFromRecord(read.Record, WorksheetEnvironment());
    QVERIFY(opened);
    QuickFactsDocument fresh{WorksheetEnvironment()};
    fresh.LoadNew();
    // Label 0 is left out because "Name:" is the same in English and German, so it could not tell
    // the two apart.
    for (const auto& [label, english, translated] :
         {std::tuple{1, "Date:", "Datum:"}, std::tuple{9, "Score:", "Punkte:"}}) {
        QCOMPARE(opened->page().Find(QStringLiteral("lblHdrFtr"), label)->Caption, QLatin1String(english));
        QCOMPARE(fresh.page().Find(QStringLiteral("lblHdrFtr"), label)->Caption, QString::fromUtf8(translated));
    }
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
