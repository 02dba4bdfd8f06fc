/*
 * Qt Test suite for the program's help: finding the help file, reporting a missing or unreadable
 * file in a message box without opening a viewer, showing named pages, switching tabs, using the
 * index and full-text search, clicking help while a modal dialog is open, and registering the file
 * in a collection. The help window lives on from one test to the next and is reached through
 * HelpWindow::existing(), so a test that needs a fresh one calls discard() first. init() points
 * the program back at the build's help file and empties the recorded messages before each test.
 * The store made in initTestCase lasts the whole run and is released only after the window is
 * discarded.
 */
#include "diagnostics/help.h"
#include "diagnostics/ui/helpbesidedialogs.h"
#include "diagnostics/ui/helpbrowser.h"
#include "diagnostics/ui/helpcollection.h"
#include "diagnostics/ui/helpcommands.h"
#include "diagnostics/ui/helpwindow.h"
#include "printing/ui/pagesetup.h"
#include "settings/globals.h"
#include "support/scripteddialogs.h"
#include "support/shownhelppage.h"
#include "support/tempstore.h"
#include "worksheets/worksheettypes.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTimer>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpEngineCore>
#include <QHelpIndexWidget>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

#include <functional>

using HelpCommand = std::function<void()>;
// Registering the type lets a std::function serve as a QTest data column, so each row can carry
// the help command to run.
Q_DECLARE_METATYPE(HelpCommand)

class TestHelp : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void helpFileIsFoundBesideOrUnderShare_data();
    void helpFileIsFoundBesideOrUnderShare();
    void missingFileIsReportedOnceWithoutAViewer_data();
    void missingFileIsReportedOnceWithoutAViewer();

    void brokenHelpFileIsReportedWithoutAViewer();

    void pageIsFoundByItsNameWithBlanks_data();
    void pageIsFoundByItsNameWithBlanks();
    void unknownPageSaysSo();
    void everyPageTheProgramNamesIsInTheFile();
    void everyLinkLeadsToAPageAndPlace();

    void commandsOpenTheOneWindowAtTheirTab_data();
    void commandsOpenTheOneWindowAtTheirTab();
    void windowHelpShowsContentsThenThePage();
    void helpTakesInputWhilePageSetupIsOpen();

    void indexWordOpensItsTopics_data();
    void indexWordOpensItsTopics();

    void searchFindsAWordOfAPage();

    void collectionFollowsTheHelpFile();

private:
    // Lives from initTestCase to cleanupTestCase. Its path is the base for the missing and
    // unreadable help files the tests point at.
    std::unique_ptr<TempStore> m_store;
    // Its messages list collects the message boxes raised by the code under test, with text,
    // title, icon and buttons, so tests can check them without a visible dialog.
    ScriptedDialogs m_dialogs;
};

void TestHelp::initTestCase()
{
    // One cache folder for the whole run: the window outlives a test.
    m_store = std::make_unique<TempStore>();
    // Stops the whole run early if the help file the build names is absent, since most tests open
    // it.
    QVERIFY2(QFile::exists(QStringLiteral(TALLYMOOR_HELPFILE)), TALLYMOOR_HELPFILE);
}

void TestHelp::init()
{
    // Tests that point the program at a missing or unreadable file would otherwise leave that
    // setting in place for the tests after them.
    SetHelpFile(QStringLiteral(TALLYMOOR_HELPFILE));
    // Clearing here lets each test count only its own messages.
    m_dialogs.messages.clear();
}

void TestHelp::cleanupTestCase()
{
    // The window is discarded before the store is released, because the window outlives each test
    // and uses the store's folder.
    HelpWindow::discard();
    m_store.reset();
}

void TestHelp::helpFileIsFoundBesideOrUnderShare_data()
{
    // Files under a prefix, and where the program in its bin/ finds help.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("found");
    QTest::newRow("build folder") << QStringList{"bin/Tallymoor.qch"} << QStringLiteral("bin/Tallymoor.qch");
    QTest::newRow("installed") << QStringList{"share/tallymoor/Tallymoor.qch"} << QStringLiteral("share/tallymoor/Tallymoor.qch");
    QTest::newRow("beside wins") << QStringList{"bin/Tallymoor.qch", "share/tallymoor/Tallymoor.qch"}
                                 << QStringLiteral("bin/Tallymoor.qch");
    // When neither file exists, the lookup still answers with the path beside the program.
    QTest::newRow("neither: named beside") << QStringList{} << QStringLiteral("bin/Tallymoor.qch");
    QTest::newRow("a folder is no file") << QStringList{"share/tallymoor/Tallymoor.qch/"} << QStringLiteral("bin/Tallymoor.qch");
}

void TestHelp::helpFileIsFoundBesideOrUnderShare()
{
    QFETCH(QStringList, files);
    QFETCH(QString, found);
    QTemporaryDir prefix;
    QDir root(prefix.path());
    // bin always exists because the lookup is given that folder as the program's place.
    root.mkpath(QStringLiteral("bin"));
    for (const QString& file : files) {
        // A folder named like the help file must not count as the file, so these rows make a
        // directory.
        if (file.endsWith(QLatin1Char('/'))) {
            root.mkpath(file);
            continue;
        }
        root.mkpath(QFileInfo(file).path());
        // An empty file is enough, since only the file's presence is being tested here.
        QFile(root.filePath(file)).open(QIODevice::WriteOnly);
    }
    // Example: with both bin/Tallymoor.qch and share/tallymoor/Tallymoor.qch present, the answer
    // is <prefix>/bin/Tallymoor.qch.
    QCOMPARE(HelpFileForProgramIn(root.filePath(QStringLiteral("bin"))), root.filePath(found));
}

void TestHelp::missingFileIsReportedOnceWithoutAViewer_data()
{
    // Each row is one entry point that would otherwise open the help viewer.
    QTest::addColumn<HelpCommand>("command");
    QTest::newRow("contents") << HelpCommand(ShowHelpContents);
    QTest::newRow("index") << HelpCommand(ShowHelpIndex);
    QTest::newRow("search") << HelpCommand(ShowHelpSearch);
    QTest::newRow("page") << HelpCommand([] { ShowHelpPage(QStringLiteral("Quick Facts.htm")); });
    QTest::newRow("window help") << HelpCommand([] { ShowWindowHelp(QStringLiteral("Tables.htm")); });
}

void TestHelp::missingFileIsReportedOnceWithoutAViewer()
{
    QFETCH(HelpCommand, command);
    // Without a discarded window, the final existing() check could see a window left by an earlier
    // test.
    HelpWindow::discard();
    // This path sits under the store and is never created.
    const QString missing = m_store->path() + QStringLiteral("/bin/Tallymoor.qch");
    SetHelpFile(missing);

    command();

    // Exactly one message, even for commands that pass through more than one step on the way to
    // the viewer.
    QCOMPARE(m_dialogs.messages.size(), 1);
    QCOMPARE(m_dialogs.messages[0].text,
             QStringLiteral("The file ") + missing + QStringLiteral(" does not exist.\n"
                                                                    "Please make sure the correct path and file name have been specified."));
    QCOMPARE(m_dialogs.messages[0].title, QStringLiteral("Tallymoor"));
    QCOMPARE(m_dialogs.messages[0].icon, MsgIcon::Information);
    QCOMPARE(m_dialogs.messages[0].buttons, MsgButtons::Ok);
    QVERIFY(!HelpWindow::existing());
}

void TestHelp::brokenHelpFileIsReportedWithoutAViewer()
{
    // Discarded first so the check at the end sees only what this test does.
    HelpWindow::discard();
    const QString broken = m_store->path() + QStringLiteral("/Broken.qch");
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Any content the help engine cannot read will do.
    file.write("not a help file");
    file.close();
    SetHelpFile(broken);

    ShowHelpContents();

    QCOMPARE(m_dialogs.messages.size(), 1);
    // Only the tail of the text is checked, because the front of the message depends on the path.
    QVERIFY2(m_dialogs.lastText().contains(QStringLiteral("is not a help file")), qPrintable(m_dialogs.lastText()));
    QVERIFY(!HelpWindow::existing());
}

void TestHelp::pageIsFoundByItsNameWithBlanks_data()
{
    QTest::addColumn<QString>("page");
    // Page file names keep their blanks, and title is the document title each page must show.
    QTest::addColumn<QString>("title");
    QTest::newRow("getting started") << QStringLiteral("Getting Started.htm") << QStringLiteral("Getting Started");
    QTest::newRow("main window") << QStringLiteral("The Main Window.htm") << QStringLiteral("The Main Window");
    QTest::newRow("match-up") << QStringLiteral("Basic Operations Match-Up.htm")
                              << QStringLiteral("Basic Operations Match-Up");
    QTest::newRow("tables") << QStringLiteral("Tables.htm") << QStringLiteral("Multiplication and Addition Tables");
    QTest::newRow("hundred table") << QStringLiteral("Hundred Table.htm") << QStringLiteral("Hundred Table");
    QTest::newRow("missing numbers") << QStringLiteral("Missing Numbers.htm") << QStringLiteral("Missing Numbers");
    QTest::newRow("header and footer") << QStringLiteral("Customize the Header and Footer.htm")
                                       << QStringLiteral("Customize the Header and Footer");
    QTest::newRow("picture") << QStringLiteral("Change Picture.htm") << QStringLiteral("Change Picture");
}

void TestHelp::pageIsFoundByItsNameWithBlanks()
{
    QFETCH(QString, page);
    QFETCH(QString, title);

    // Called without a discard, so this may reuse the window from an earlier test.
    ShowHelpPage(page);

    HelpWindow* window = HelpWindow::existing();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(m_dialogs.messages.isEmpty());
    // QUrl::path() returns the decoded form, so the blanks compare as blanks here.
    QCOMPARE(window->browser()->source().path(), QStringLiteral("/doc/html/") + page);
    QCOMPARE(window->browser()->documentTitle(), title);
    // The page's style sheet, beside a page name with blanks, colours the heading.
    const QTextBlock heading = window->browser()->document()->firstBlock();
    QCOMPARE(heading.text().trimmed(), title);
    // The heading colour only appears if the page's style sheet was found and applied.
    QCOMPARE(heading.charFormat().foreground().color(), QColor(QStringLiteral("#2b4a6f")));
}

void TestHelp::unknownPageSaysSo()
{
    // An unknown page gives no message box. The window shows a page titled "Page not found" that
    // quotes the requested name.
    ShowHelpPage(QStringLiteral("No Such Page.htm"));

    HelpWindow* window = HelpWindow::existing();
    QVERIFY(window);
    QVERIFY(m_dialogs.messages.isEmpty());
    QCOMPARE(window->browser()->documentTitle(), QStringLiteral("Page not found"));
    QVERIFY(window->browser()->toPlainText().contains(QStringLiteral("\"No Such Page.htm\"")));
}

void TestHelp::everyPageTheProgramNamesIsInTheFile()
{
    // These are the page names the program uses. Each worksheet type's help topic is added to them
    // below.
    QStringList pages{QLatin1String(HelpPage::GettingStarted), QLatin1String(HelpPage::MainWindow),
                      QLatin1String(HelpPage::Print),          QLatin1String(HelpPage::ClassSets),
                      QLatin1String(HelpPage::HeaderFooter),   QLatin1String(HelpPage::Picture),
                      QLatin1String(HelpPage::PageSetup),      QLatin1String(HelpPage::Preferences)};
    for (const WorksheetTypeInfo& type : WorksheetTypes::All())
        pages.append(type.helpTopic);
    ShowHelpContents();
    HelpWindow* window = HelpWindow::existing();
    QVERIFY(window);
    // The namespace is that of the first registered documentation. Page URLs are built from it.
    const QString ns = window->engine()->registeredDocumentations().value(0);
    for (const QString& page : pages) {
        // A page that is absent from the file yields no data, so the <h1> check fails and names
        // the page.
        const QByteArray html = window->engine()->fileData(HelpPageUrl(ns, HelpPagePath(page)));
        QVERIFY2(html.contains("<h1>"), qPrintable(page));
    }
}

void TestHelp::everyLinkLeadsToAPageAndPlace()
{
    // The contents and the index of the project file, and the links in
    // the pages, each name a page and perhaps a place on it.
    const QDir help(QStringLiteral(TALLYMOOR_TESTDATA "/../../help"));
    QFile project(help.filePath(QStringLiteral("tallymoor.qhp")));
    QVERIFY(project.open(QIODevice::ReadOnly));
    QStringList links;   // "from: target"
    // Every ref="html/..." in the project file is a target used by the contents or the index. The
    // capture is the part after html/.
    const QRegularExpression ref(QStringLiteral(R"re(ref="html/([^"]+)")re"));
    for (const auto& match : ref.globalMatch(QString::fromUtf8(project.readAll())))
        links.append(QStringLiteral("tallymoor.qhp: ") + match.captured(1));
    const QRegularExpression href(QStringLiteral(R"re(href="([^"]+)")re"));
    const QStringList pages =
        QDir(help.filePath(QStringLiteral("html"))).entryList({QStringLiteral("*.htm")}, QDir::Files);
    // Makes sure pages were actually found, so an empty folder cannot pass without checking
    // anything.
    QVERIFY(pages.size() >= 12);
    for (const QString& page : pages) {
        QFile file(help.filePath(QStringLiteral("html/") + page));
        QVERIFY(file.open(QIODevice::ReadOnly));
        for (const auto& match : href.globalMatch(QString::fromUtf8(file.readAll()))) {
            // Links are decoded, so "Getting%20Started.htm" matches the file name with a blank.
            const QString target = QUrl::fromPercentEncoding(match.captured(1).toUtf8());
            // Web links are skipped. A link that is only a place gets its own page in front, so
            // "#print" in Getting Started.htm becomes "Getting Started.htm#print".
            if (!target.startsWith(QLatin1String("http")))
                links.append(page + QStringLiteral(": ") + (target.startsWith(u'#') ? page + target : target));
        }
    }
    for (const QString& link : links) {
        // Example: "tallymoor.qhp: Tables.htm#x" gives the target "Tables.htm#x", which splits
        // into the file Tables.htm and the place x.
        const QString target = link.section(QStringLiteral(": "), 1);
        QFile file(help.filePath(QStringLiteral("html/") + target.section(u'#', 0, 0)));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(link));
        const QString place = target.section(u'#', 1);
        // A place counts as present only as a name="..." anchor in the target page.
        if (!place.isEmpty())
            QVERIFY2(file.readAll().contains(QStringLiteral("name=\"%1\"").arg(place).toUtf8()), qPrintable(link));
    }
}

void TestHelp::commandsOpenTheOneWindowAtTheirTab_data()
{
    QTest::addColumn<HelpCommand>("command");
    QTest::addColumn<int>("tab");
    // The expected tab is stored as an int, because the data column is declared as int.
    QTest::newRow("contents") << HelpCommand(ShowHelpContents) << int(HelpWindow::ContentsTab);
    QTest::newRow("index") << HelpCommand(ShowHelpIndex) << int(HelpWindow::IndexTab);
    QTest::newRow("search") << HelpCommand(ShowHelpSearch) << int(HelpWindow::SearchTab);
}

void TestHelp::commandsOpenTheOneWindowAtTheirTab()
{
    QFETCH(HelpCommand, command);
    QFETCH(int, tab);
    // Opening a page first makes the window exist before the command runs, so the test can check
    // that the command reuses it.
    ShowHelpPage(QStringLiteral("The Main Window.htm"));
    HelpWindow* first = HelpWindow::existing();
    QVERIFY(first);
    // The window starts on a different tab, so passing requires the command to switch. For
    // example, tab 0 first selects 1. This relies on there being three tabs.
    first->tabs()->setCurrentIndex((tab + 1) % 3);

    command();

    // The same window object comes back, so the command opened no second window.
    QCOMPARE(HelpWindow::existing(), first);
    QVERIFY(first->isVisible());
    QVERIFY(!first->isModal());
    QCOMPARE(first->windowTitle(), QStringLiteral("Tallymoor Help"));
    QCOMPARE(first->tabs()->currentIndex(), tab);
    // The page already shown stays.
    QCOMPARE(first->browser()->documentTitle(), QStringLiteral("The Main Window"));
}

void TestHelp::windowHelpShowsContentsThenThePage()
{
    // A fresh window, so the contents tree has to be built from scratch.
    HelpWindow::discard();

    ShowWindowHelp(QStringLiteral("The Main Window.htm"));

    QCOMPARE(ShownHelpPage(), QStringLiteral("The Main Window.htm"));
    HelpWindow* window = HelpWindow::existing();
    QVERIFY(window);
    QCOMPARE(window->tabs()->currentIndex(), int(HelpWindow::ContentsTab));
    QCOMPARE(window->browser()->documentTitle(), QStringLiteral("The Main Window"));
    // The contents tree follows the page once it has been built.
    QTRY_COMPARE_WITH_TIMEOUT(window->engine()->contentWidget()->currentIndex().data().toString(),
                              QStringLiteral("The Main Window"), 10000);
}

void TestHelp::helpTakesInputWhilePageSetupIsOpen()
{
    HelpWindow::discard();
    // Called before the modal dialog opens, so that help can still take input while the dialog
    // blocks other windows.
    KeepHelpUsableBesideDialogs();
    QWidget owner;
    owner.show();
    frmPageSetup dialog(nullptr, {}, &owner);
    bool clicked = false;
    // dialog.exec() blocks, so the checks run from inside its event loop via a zero-delay timer.
    QTimer::singleShot(0, &dialog, [&] {
        // The dialog closes however the checks end.
        const auto close = qScopeGuard([&] { dialog.reject(); });
        QCOMPARE(QApplication::activeModalWidget(), &dialog);
        dialog.cmdHelp->click();
        HelpWindow* help = HelpWindow::existing();
        QVERIFY(help && help->isVisible());
        QHelpContentWidget* contents = help->engine()->contentWidget();
        QModelIndex topic;
        // The contents model fills in asynchronously. The search retries until "The Main Window"
        // appears anywhere in the tree.
        QTRY_VERIFY_WITH_TIMEOUT(
            (topic = contents->model()->match(contents->model()->index(0, 0), Qt::DisplayRole,
                                               QStringLiteral("The Main Window"), 1,
                                               Qt::MatchExactly | Qt::MatchRecursive)
                         .value(0))
                .isValid(),
            10000);
        // The browser must not already show the topic, or the click would prove nothing.
        QVERIFY(help->browser()->documentTitle() != QStringLiteral("The Main Window"));
        contents->scrollTo(topic);
        // The item's centre is mapped from the viewport into help-window coordinates, because the
        // click is sent to the window itself.
        const QPoint at = contents->viewport()->mapTo(help, contents->visualRect(topic).center());
        // Through the window system, where a blocked window drops the click.
        QTest::mouseClick(help->windowHandle(), Qt::LeftButton, {}, at);
        QTRY_COMPARE(help->browser()->documentTitle(), QStringLiteral("The Main Window"));
        clicked = true;
    });
    dialog.exec();
    // A check that fails inside the lambda only leaves the lambda, so this flag makes the test
    // fail as well.
    QVERIFY(clicked);
}

void TestHelp::indexWordOpensItsTopics_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("source");  // empty: a list of topics to choose from
    QTest::addColumn<QStringList>("shown");
    // A word with one topic opens it directly at its place. A word with several topics shows a
    // list of them in the browser.
    QTest::newRow("one topic") << QStringLiteral("printing")
                               << QStringLiteral("/doc/html/Getting Started.htm#print")
                               << QStringList{QStringLiteral("Print")};
    QTest::newRow("two topics") << QStringLiteral("Worksheet Explorer") << QString()
                                << QStringList{QStringLiteral("Getting Started"), QStringLiteral("The Main Window")};
}

void TestHelp::indexWordOpensItsTopics()
{
    QFETCH(QString, word);
    QFETCH(QString, source);
    QFETCH(QStringList, shown);
    // A fresh window: the word is typed while the index is still being built.
    HelpWindow::discard();
    ShowHelpIndex();
    HelpWindow* window = HelpWindow::existing();
    QVERIFY(window);
    QLineEdit* filter = window->tabs()->widget(HelpWindow::IndexTab)->findChild<QLineEdit*>();
    QVERIFY(filter);
    // Typing into the index tab's filter line moves the selection to the matching keyword.
    QTest::keyClicks(filter, word);

    // Waits for the index to finish building and select the typed word before Return is pressed.
    QTRY_COMPARE_WITH_TIMEOUT(window->engine()->indexWidget()->currentIndex().data().toString(), word, 10000);
    QTest::keyClick(filter, Qt::Key_Return);
    const QString text = window->browser()->toPlainText();
    if (source.isEmpty()) {
        QVERIFY(text.contains(QStringLiteral("found in these topics")));
    } else {
        const QUrl url = window->browser()->source();
        // Example: "printing" must land on "/doc/html/Getting Started.htm" with the fragment
        // "print".
        QCOMPARE(url.path() + QLatin1Char('#') + url.fragment(), source);
    }
    for (const QString& expected : shown)
        QVERIFY2(text.contains(expected), qPrintable(text));
}

void TestHelp::searchFindsAWordOfAPage()
{
    // The search tab may reuse a window whose search index was built in an earlier test.
    ShowHelpSearch();
    HelpWindow* window = HelpWindow::existing();
    QVERIFY(window);
    QHelpSearchEngine* search = window->engine()->searchEngine();
    // The spy is attached before readiness is checked, so a signal sent in between is not lost.
    QSignalSpy indexed(search, &QHelpSearchEngine::indexingFinished);
    if (!window->isSearchIndexReady())
        QVERIFY(indexed.wait(30000));

    QSignalSpy searched(search, &QHelpSearchEngine::searchingFinished);
    QLineEdit* input = window->searchQuery()->findChild<QLineEdit*>();
    QVERIFY(input);
    input->setText(QStringLiteral("cascade"));
    QTest::keyClick(input, Qt::Key_Return);
    // The search may finish during keyClick itself, so the count is checked before waiting.
    QVERIFY(searched.count() || searched.wait(10000));

    // searchingFinished carries the number of hits as its first argument.
    const int hits = searched.first().first().toInt();
    QVERIFY(hits >= 1);
    QStringList pages;
    for (const QHelpSearchResult& result : search->searchResults(0, hits))
        pages << result.url().path();
    QVERIFY2(pages.contains(QStringLiteral("/doc/html/The Main Window.htm")), qPrintable(pages.join(", ")));
}

void TestHelp::collectionFollowsTheHelpFile()
{
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("Tallymoor.qch"));
    QVERIFY(QFile::copy(QStringLiteral(TALLYMOOR_HELPFILE), copy));
    // A separate collection file in a temporary folder, so the program's own collection is left
    // alone.
    QHelpEngineCore engine(dir.filePath(QStringLiteral("test.qhc")));
    QString ns;
    QString error;

    QVERIFY2(RegisterHelpFile(engine, copy, &ns, &error) == HelpRegistration::Registered, qPrintable(error));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The namespace is read from inside the help file, not from its file name.
    QCOMPARE(ns, QStringLiteral("com.pemberlane.tallymoor"));
    QCOMPARE(engine.documentationFileName(ns), copy);
    // The same file, unchanged, needs no new registration.
    QCOMPARE(RegisterHelpFile(engine, copy, &ns, &error), HelpRegistration::Current);

    // A rebuilt help file is registered again.
    QFile file(copy);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // Moving the modification time forward by 60 seconds makes the file look rebuilt.
    QVERIFY(file.setFileTime(file.fileTime(QFileDevice::FileModificationTime).addSecs(60),
                             QFileDevice::FileModificationTime));
    file.close();
    QCOMPARE(RegisterHelpFile(engine, copy, &ns, &error), HelpRegistration::Registered);
    // The old entry is replaced, so only one namespace remains registered.
    QCOMPARE(engine.registeredDocumentations(), QStringList{ns});

    // So is one that moved.
    const QString moved = dir.filePath(QStringLiteral("Moved.qch"));
    QVERIFY(QFile::rename(copy, moved));
    QCOMPARE(RegisterHelpFile(engine, moved, &ns, &error), HelpRegistration::Registered);
    // The collection now points at the new file name.
    QCOMPARE(engine.documentationFileName(ns), moved);

    // Not a help file at all.
    QFile junk(dir.filePath(QStringLiteral("junk.qch")));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("not a help file");
    junk.close();
    // An unreadable file is reported as Failed, with an error message filled in.
    QCOMPARE(RegisterHelpFile(engine, junk.fileName(), &ns, &error), HelpRegistration::Failed);
    QVERIFY(!error.isEmpty());
}

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
