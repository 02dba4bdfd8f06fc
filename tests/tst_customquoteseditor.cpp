// The custom quotation and riddle editor as a teacher uses it: typing
// entries, deleting rows, the clipboard, and the file it keeps.

#include "diagnostics/help.h"
#include "headerfooter/riddles.h"
#include "headerfooter/ui/customquotesdialog.h"
#include "headerfooter/ui/customquoteseditor.h"
#include "headerfooter/ui/quoteinputbox.h"
#include "settings/globals.h"
#include "support/clickbutton.h"
#include "support/scripteddialogs.h"
#include "support/shownhelppage.h"
#include "support/tempstore.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QImage>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {
// Returns a marker text instead of an empty array when the file cannot be opened, so a failed read
// shows up plainly in a QCOMPARE and never matches an expected empty file.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// QVERIFY and QCOMPARE in a helper record the failure but return only from the helper, so the
// calling test goes on after a failed write.
void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// findChild searches all descendants by object name and gives null when no child has that name.
QuoteInputBox* Input(QWidget* dialog)
{
    return dialog->findChild<QuoteInputBox*>(QStringLiteral("txtInput"));
}

QTableWidget* Grid(QWidget* dialog)
{
    return dialog->findChild<QTableWidget*>(QStringLiteral("FlexGrid"));
}

// QVERIFY2 passes the action's object name as the failure text, so a missing action is reported by
// name; trigger() then runs the action as a menu choice or toolbar click would.
void Trigger(QWidget* dialog, const char* name)
{
    QAction* action = dialog->findChild<QAction*>(QLatin1String(name));
    QVERIFY2(action, name);
    action->trigger();
}

// What the list shows: each row's number and entry.
QStringList Shown(QWidget* dialog)
{
    // Joins each row's vertical header label to its cell text with one space, e.g. header "2" and
    // cell "Second" give "2 Second", so the tests check the numbering and the entries together.
    QTableWidget* grid = Grid(dialog);
    QStringList rows;
    for (int row = 0; row < grid->rowCount(); ++row)
        rows.append(grid->model()->headerData(row, Qt::Vertical).toString() + QLatin1Char(' ')
                    + grid->item(row, 0)->text());
    return rows;
}

void TypeEntry(QWidget* dialog, const QString& text)
{
    // keyClicks sends a press and release for each character, so the box's own key handling, such
    // as its length limit, applies to every character typed.
    QuoteInputBox* input = Input(dialog);
    input->setFocus();
    QTest::keyClicks(input, text);
}
}  // namespace

// Each test slot gets a new temporary store and scripted dialogs from init, and most build their
// dialog through openOn, which names a file in that store as the custom file.
class TestCustomQuotesEditor : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this before every test function; clearing the custom path, the cached
    // CustomQuotes and the clipboard stops one test's file or paste data from reaching the next.
    void init();
    // QtTest calls this after every test function, including ones that failed.
    void cleanup();

    void opensTheCustomFileWithoutBlankLines();
    // A _data slot supplies rows, and QtTest runs the test of the same name once per row.
    void addsTrimmedEntries_data();
    void addsTrimmedEntries();
    void enterAddsInsteadOfBreakingTheLine();
    void inputHoldsThreeHundredCharacters();
    void deletesSelectedRows();
    void deleteWithNothingSelectedSays();
    void editInTheListIsAChange();
    void clipboardWorksOnTheInputBox();
    void pasteTakesOnlyText();
    void closingAsksToSave_data();
    void closingAsksToSave();
    void cancelKeepsTheWindowOpen();
    void saveWithoutAFileAsksForOne();
    void saveThatFailsSaysSoAndKeepsTheChanges();
    void openMakesTheFileTheCustomFile();
    void openOfAnUnreadableFileChangesNothing();
    void helpShowsTheHeaderAndFooterPage();

private:
    QString filePath(const QString& name) const { return m_store->path() + QLatin1Char('/') + name; }
    // A dialog on the custom file holding these bytes.
    std::unique_ptr<CustomQuotesDialog> openOn(const QByteArray& bytes);

    // Every file a test writes lives under this store and is reached through filePath.
    std::unique_ptr<TempStore> m_store;
    // Tests queue answers in messageAnswers and fileAnswers before the action that asks, and read
    // back what was shown from messages and fileRequests; a file request with no queued answer
    // acts as cancelled.
    std::unique_ptr<ScriptedDialogs> m_dialogs;
};

void TestCustomQuotesEditor::init()
{
    m_store = std::make_unique<TempStore>();
    m_dialogs = std::make_unique<ScriptedDialogs>();
    AppSettings.Options.CustomQuotesPath.clear();
    CustomQuotes.reset();
    QGuiApplication::clipboard()->clear();
}

void TestCustomQuotesEditor::cleanup()
{
    m_dialogs.reset();
    m_store.reset();
}

// The file is written and the setting pointed at it before the dialog is built, because the dialog
// reads the custom file when it is constructed.
std::unique_ptr<CustomQuotesDialog> TestCustomQuotesEditor::openOn(const QByteArray& bytes)
{
    const QString path = filePath(QStringLiteral("Custom Quotes.txt"));
    WriteAll(path, bytes);
    AppSettings.Options.CustomQuotesPath = path;
    auto dialog = std::make_unique<CustomQuotesDialog>();
    dialog->show();
    // Focus checks need an active window, so a window that never activates gives null, and every
    // caller verifies the pointer first.
    if (!QTest::qWaitForWindowActive(dialog.get()))
        return nullptr;
    return dialog;
}

void TestCustomQuotesEditor::opensTheCustomFileWithoutBlankLines()
{
    // The lines are "", "First", "", "", "   ", "Second" and a tab; only First and Second stay, so
    // empty lines and lines of blanks alike are dropped.
    auto dialog = openOn("\r\nFirst\r\n\r\n\r\n   \r\nSecond\r\n\t\r\n");
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Custom Quotation and Riddle Editor"));
    QCOMPARE(Grid(dialog.get())->horizontalHeaderItem(0)->text(), QStringLiteral("Quotation or Riddle"));
    QCOMPARE(Shown(dialog.get()), (QStringList{"1 First", "2 Second"}));
    QVERIFY(!dialog->listChanged());
    QCOMPARE(QApplication::focusWidget(), Input(dialog.get()));
}

void TestCustomQuotesEditor::addsTrimmedEntries_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("shown");
    // Blanks on both sides are trimmed before the entry is added; a row of blanks alone adds
    // nothing and leaves the list unchanged.
    QTest::newRow("blanks around") << QStringLiteral("   Why is six afraid of seven?   ")
                                   << QStringList{"1 First", "2 Why is six afraid of seven?"};
    QTest::newRow("only blanks") << QStringLiteral("     ") << QStringList{"1 First"};
}

void TestCustomQuotesEditor::addsTrimmedEntries()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, shown);
    auto dialog = openOn("First\r\n");
    QVERIFY(dialog);
    TypeEntry(dialog.get(), typed);
    ClickButton(dialog->findChild<QPushButton*>(QStringLiteral("cmdAddNew")));

    QCOMPARE(Shown(dialog.get()), shown);
    // One shown row is only the loaded "First", so "blanks around" with two rows expects a change
    // and "only blanks" with one expects none.
    const bool added = shown.size() > 1;
    QCOMPARE(dialog->listChanged(), added);
    if (added) {
        // Ready for the next one.
        QCOMPARE(Input(dialog.get())->toPlainText(), QString());
        QCOMPARE(QApplication::focusWidget(), Input(dialog.get()));
    }
}

void TestCustomQuotesEditor::enterAddsInsteadOfBreakingTheLine()
{
    auto dialog = openOn("First\r\n");
    QVERIFY(dialog);
    QuoteInputBox* input = Input(dialog.get());
    TypeEntry(dialog.get(), QStringLiteral("Knock knock."));
    // Shift+Enter and Ctrl+Enter would break the line: they do nothing.
    QTest::keyClick(input, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClick(input, Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(input->toPlainText(), QStringLiteral("Knock knock."));
    QCOMPARE(Shown(dialog.get()), QStringList{"1 First"});

    // Return adds the entry and empties the box, so the next keyClicks start a new entry; keypad
    // Enter needs KeypadModifier to arrive as the keypad key.
    QTest::keyClick(input, Qt::Key_Return);
    QTest::keyClicks(input, QStringLiteral("Who is there?"));
    QTest::keyClick(input, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(Shown(dialog.get()), (QStringList{"1 First", "2 Knock knock.", "3 Who is there?"}));
    QCOMPARE(input->toPlainText(), QString());
    QVERIFY(dialog->listChanged());
}

void TestCustomQuotesEditor::inputHoldsThreeHundredCharacters()
{
    auto dialog = openOn(QByteArray());
    QVERIFY(dialog);
    QuoteInputBox* input = Input(dialog.get());
    // 299 characters plus "bcd": only "b" fits at 300, and "c" and "d" are dropped.
    TypeEntry(dialog.get(), QString(299, u'a'));
    QTest::keyClicks(input, QStringLiteral("bcd"));
    QCOMPARE(input->toPlainText(), QString(299, u'a') + u'b');
    // A selection makes room for what replaces it.
    QTest::keyClick(input, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClicks(input, QStringLiteral("z"));
    QCOMPARE(input->toPlainText(), QString(299, u'a') + u'z');
    // Four hundred characters over a selection of the whole text: the selection goes and only 300
    // of the new characters are kept.
    input->selectAll();
    input->insertText(QString(400, u'x'));
    QCOMPARE(input->toPlainText(), QString(300, u'x'));
}

void TestCustomQuotesEditor::deletesSelectedRows()
{
    auto dialog = openOn("one\r\ntwo\r\nthree\r\nfour\r\nfive\r\n");
    QVERIFY(dialog);
    QTableWidget* grid = Grid(dialog.get());
    // Rows 2 and 4: a click, then a Ctrl+click.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(1, 0)).center());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      grid->visualItemRect(grid->item(3, 0)).center());
    Trigger(dialog.get(), "mnuDelete");

    // Rows two and four go, and the three left are numbered 1 to 3 again.
    QCOMPARE(Shown(dialog.get()), (QStringList{"1 one", "2 three", "3 five"}));
    QVERIFY(dialog->listChanged());
    QVERIFY(m_dialogs->messages.isEmpty());
}

void TestCustomQuotesEditor::deleteWithNothingSelectedSays()
{
    // Opening selects no row, so Delete has nothing to act on and reports it with an information
    // message.
    auto dialog = openOn("one\r\ntwo\r\n");
    QVERIFY(dialog);
    Trigger(dialog.get(), "mnuDelete");
    QCOMPARE(m_dialogs->messages.size(), 1);
    QCOMPARE(m_dialogs->lastText(), QStringLiteral("No rows have been selected for deletion."));
    QCOMPARE(m_dialogs->messages.last().icon, MsgIcon::Information);
    QCOMPARE(Shown(dialog.get()), (QStringList{"1 one", "2 two"}));
    QVERIFY(!dialog->listChanged());
}

void TestCustomQuotesEditor::editInTheListIsAChange()
{
    auto dialog = openOn("one\r\ntwo\r\n");
    QVERIFY(dialog);
    // Editing a cell in place counts as a change, and entries() returns the edited text.
    Grid(dialog.get())->item(1, 0)->setText(QStringLiteral("deux"));
    QCOMPARE(dialog->entries(), (QStringList{"one", "deux"}));
    QVERIFY(dialog->listChanged());
}

void TestCustomQuotesEditor::clipboardWorksOnTheInputBox()
{
    auto dialog = openOn("one\r\n");
    QVERIFY(dialog);
    QuoteInputBox* input = Input(dialog.get());
    QClipboard* clipboard = QGuiApplication::clipboard();
    TypeEntry(dialog.get(), QStringLiteral("Eight apes ate eight apples."));
    input->selectAll();
    // A whole selected row in the list does not take the copy away from the input box.
    Grid(dialog.get())->selectRow(0);   // the list is never copied

    Trigger(dialog.get(), "Toolbar1_Copy");
    QCOMPARE(clipboard->text(), QStringLiteral("Eight apes ate eight apples."));
    QCOMPARE(input->toPlainText(), QStringLiteral("Eight apes ate eight apples."));

    QTextCursor cursor = input->textCursor();
    cursor.setPosition(0);
    // Positions 0 to 11 cover "Eight apes " with its trailing space, leaving "ate eight apples.".
    cursor.setPosition(11, QTextCursor::KeepAnchor);
    input->setTextCursor(cursor);
    Trigger(dialog.get(), "mnuCut");
    QCOMPARE(clipboard->text(), QStringLiteral("Eight apes "));
    QCOMPARE(input->toPlainText(), QStringLiteral("ate eight apples."));

    // Paste replaces the selection.
    cursor = input->textCursor();
    cursor.setPosition(0);
    // The selection 0 to 3 is "ate"; the pasted CRLF becomes a single space, giving "Nine bees
    // bake" before " eight apples.".
    cursor.setPosition(3, QTextCursor::KeepAnchor);
    input->setTextCursor(cursor);
    clipboard->setText(QStringLiteral("Nine bees\r\nbake"));
    Trigger(dialog.get(), "Toolbar1_Paste");
    QCOMPARE(input->toPlainText(), QStringLiteral("Nine bees bake eight apples."));
    QCOMPARE(Shown(dialog.get()), QStringList{"1 one"});
    QVERIFY(!dialog->listChanged());
}

void TestCustomQuotesEditor::pasteTakesOnlyText()
{
    auto dialog = openOn("one\r\n");
    QVERIFY(dialog);
    QuoteInputBox* input = Input(dialog.get());
    TypeEntry(dialog.get(), QStringLiteral("kept"));
    QImage picture(8, 8, QImage::Format_RGB32);
    // With only an image on the clipboard there is no text, so paste leaves the box as it was.
    picture.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(picture);
    Trigger(dialog.get(), "mnuPaste");
    QCOMPARE(input->toPlainText(), QStringLiteral("kept"));
    // The box's own Ctrl+V goes the same way.
    QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(input->toPlainText(), QStringLiteral("kept"));
    // setMimeData takes ownership of the QMimeData, so it is not deleted here.
    auto* lines = new QMimeData;
    // Each of the three line breaks becomes one space, including the first and the last, which
    // gives "kept line one line two ".
    lines->setText(QStringLiteral("\nline one\nline two\n"));
    QGuiApplication::clipboard()->setMimeData(lines);
    QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(input->toPlainText(), QStringLiteral("kept line one line two "));
}

void TestCustomQuotesEditor::closingAsksToSave_data()
{
    QTest::addColumn<MsgResult>("answer");
    QTest::addColumn<QByteArray>("file");
    // On No the file keeps its bytes, blank line included; on Yes the blank line is gone and the
    // typed em dash and euro sign are written as the single bytes \x97 and \x80, not as UTF-8.
    QTest::newRow("No") << MsgResult::No << QByteArray("Caf\xe9 first\r\n\r\nsecond\r\n");
    QTest::newRow("Yes")
        << MsgResult::Yes << QByteArray("Caf\xe9 first\r\nsecond\r\nA new one \x97 unsaved \x80\r\n");
}

void TestCustomQuotesEditor::closingAsksToSave()
{
    QFETCH(MsgResult, answer);
    QFETCH(QByteArray, file);
    const QString path = filePath(QStringLiteral("Custom Quotes.txt"));
    // The file is written with the same bytes for both rows; only the queued answer differs.
    WriteAll(path, "Caf\xe9 first\r\n\r\nsecond\r\n");
    AppSettings.Options.CustomQuotesPath = path;
    m_dialogs->messageAnswers.enqueue(answer);
    bool seen = false;
    // OpenCustomQuotationEditor does not return until the dialog closes, so the typing and closing
    // run from a zero-delay timer that fires inside the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<CustomQuotesDialog*>(QApplication::activeModalWidget());
        // A failed QVERIFY here returns only from the lambda, which is why the test checks seen
        // afterwards.
        QVERIFY(dialog);
        seen = true;
        // Typed through an input method: keys do not carry these characters.
        Input(dialog)->insertText(QStringLiteral(u"A new one \u2014 unsaved \u20ac"));
        QTest::keyClick(Input(dialog), Qt::Key_Return);
        dialog->close();   // the close box
    });
    OpenCustomQuotationEditor(nullptr);

    QVERIFY(seen);
    QCOMPARE(m_dialogs->messages.size(), 1);
    QCOMPARE(m_dialogs->lastText(), QStringLiteral("Save your changes?"));
    QCOMPARE(m_dialogs->messages.last().icon, MsgIcon::Question);
    QCOMPARE(m_dialogs->messages.last().buttons, MsgButtons::YesNoCancel);
    QCOMPARE(ReadAll(path), file);
    // The header draws from the file as it now is.
    QVERIFY(CustomQuotes.has_value());
    // The cached list is what the file now reads back as, plus one trailing empty string; after No
    // that is the file as it was.
    QCOMPARE(*CustomQuotes, ReadCustomQuotesFile(path) + QStringList{QString()});
}

void TestCustomQuotesEditor::cancelKeepsTheWindowOpen()
{
    auto dialog = openOn("one\r\n");
    QVERIFY(dialog);
    TypeEntry(dialog.get(), QStringLiteral("two"));
    QTest::keyClick(Input(dialog.get()), Qt::Key_Return);
    m_dialogs->messageAnswers.enqueue(MsgResult::Cancel);
    m_dialogs->messageAnswers.enqueue(MsgResult::No);
    // Escape goes through the close question; the first queued answer, Cancel, keeps the window
    // open.
    QTest::keyClick(Grid(dialog.get()), Qt::Key_Escape);
    QVERIFY(dialog->isVisible());
    // The second answer, No, closes without saving, so the file still holds only "one".
    ClickButton(dialog->findChild<QPushButton*>(QStringLiteral("cmdCancel")));
    QVERIFY(!dialog->isVisible());
    QCOMPARE(m_dialogs->messages.size(), 2);
    QCOMPARE(ReadAll(AppSettings.Options.CustomQuotesPath), QByteArray("one\r\n"));

    // Nothing changed: nothing to ask.
    auto unchanged = openOn("one\r\n");
    QVERIFY(unchanged);
    Trigger(unchanged.get(), "mnuClose");
    QVERIFY(!unchanged->isVisible());
    QCOMPARE(m_dialogs->messages.size(), 2);
}

void TestCustomQuotesEditor::saveWithoutAFileAsksForOne()
{
    CustomQuotesDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(Shown(&dialog), QStringList());
    TypeEntry(&dialog, QStringLiteral("Be kind."));
    QTest::keyClick(Input(&dialog), Qt::Key_Return);

    // No file answer is queued, so the file request is cancelled, nothing is written and the list
    // stays changed.
    Trigger(&dialog, "Toolbar1_Save");   // cancelled
    QCOMPARE(m_dialogs->fileRequests.size(), 1);
    const FileDialogRequest request = m_dialogs->fileRequests.last();
    // The request's directory carries the suggested file name.
    QCOMPARE(QFileInfo(request.directory).fileName(), QStringLiteral("Custom Quotes.txt"));
    QCOMPARE(request.filter, QStringLiteral("Text Document (*.txt)"));
    QVERIFY(dialog.listChanged());
    QVERIFY(AppSettings.Options.CustomQuotesPath.isEmpty());

    m_dialogs->fileAnswers.enqueue(filePath(QStringLiteral("mine")));
    Trigger(&dialog, "mnuSave");
    // The answer "mine" has no extension, and the file is saved as "mine.txt".
    const QString saved = filePath(QStringLiteral("mine.txt"));
    QCOMPARE(AppSettings.Options.CustomQuotesPath, saved);
    // Each entry is written followed by CRLF.
    QCOMPARE(ReadAll(saved), QByteArray("Be kind.\r\n"));
    QVERIFY(!dialog.listChanged());

    // From now on Save writes there without asking.
    TypeEntry(&dialog, QStringLiteral("Be brave."));
    QTest::keyClick(Input(&dialog), Qt::Key_Return);
    Trigger(&dialog, "mnuSave");
    // The count is still two, the cancelled request and the answered one, so this Save did not
    // ask.
    QCOMPARE(m_dialogs->fileRequests.size(), 2);
    QCOMPARE(ReadAll(saved), QByteArray("Be kind.\r\nBe brave.\r\n"));
    QVERIFY(!dialog.listChanged());
}

void TestCustomQuotesEditor::saveThatFailsSaysSoAndKeepsTheChanges()
{
    auto dialog = openOn("one\r\n");
    QVERIFY(dialog);
    const QString path = AppSettings.Options.CustomQuotesPath;
    TypeEntry(dialog.get(), QStringLiteral("two"));
    QTest::keyClick(Input(dialog.get()), Qt::Key_Return);

    // The folder does not exist, so the write fails, and the warning names the path.
    const QString nowhere = filePath(QStringLiteral("no folder/list.txt"));
    m_dialogs->fileAnswers.enqueue(nowhere);
    Trigger(dialog.get(), "mnuSaveAs");
    QCOMPARE(m_dialogs->messages.size(), 1);
    QCOMPARE(m_dialogs->messages.last().icon, MsgIcon::Warning);
    QVERIFY(m_dialogs->lastText().contains(QStringLiteral("no folder")));
    QVERIFY(dialog->listChanged());
    QCOMPARE(AppSettings.Options.CustomQuotesPath, path);
    QVERIFY(!QFile::exists(nowhere));

    // Yes to saving on close, and the save fails: the window stays.
    m_dialogs->messageAnswers.enqueue(MsgResult::Yes);
    QVERIFY(QFile::remove(path));
    // A folder put in the file's place makes the save on close fail.
    QVERIFY(QDir().mkpath(path));   // a folder in the file's place
    dialog->close();
    QVERIFY(dialog->isVisible());
    // Three messages: the first warning, the question on close, and the warning from the failed
    // save.
    QCOMPARE(m_dialogs->messages.size(), 3);
    QCOMPARE(m_dialogs->messages.last().icon, MsgIcon::Warning);
    QVERIFY(dialog->listChanged());
}

void TestCustomQuotesEditor::openMakesTheFileTheCustomFile()
{
    auto dialog = openOn("one\r\n");
    QVERIFY(dialog);
    TypeEntry(dialog.get(), QStringLiteral("typed"));
    QTest::keyClick(Input(dialog.get()), Qt::Key_Return);
    const QString other = filePath(QStringLiteral("other.txt"));
    // The blank lines are dropped and the last line, though it has no CRLF, is kept.
    WriteAll(other, "\r\nalpha\r\n\r\nbeta");

    Trigger(dialog.get(), "mnuOpen");   // cancelled
    QCOMPARE(m_dialogs->fileRequests.last().filter, QStringLiteral("Text Document (*.txt)"));
    QCOMPARE(Shown(dialog.get()), (QStringList{"1 one", "2 typed"}));

    m_dialogs->fileAnswers.enqueue(other);
    Trigger(dialog.get(), "mnuOpen");
    QCOMPARE(AppSettings.Options.CustomQuotesPath, other);
    QCOMPARE(Shown(dialog.get()), (QStringList{"1 alpha", "2 beta"}));
    // The typed entry is gone without a question, and still counts as a
    // change: Save writes the list shown to the file just opened.
    QVERIFY(dialog->listChanged());
    QVERIFY(m_dialogs->messages.isEmpty());
    Trigger(dialog.get(), "mnuSave");
    // The saved file holds every entry followed by CRLF and no blank lines.
    QCOMPARE(ReadAll(other), QByteArray("alpha\r\nbeta\r\n"));
}

void TestCustomQuotesEditor::openOfAnUnreadableFileChangesNothing()
{
    auto dialog = openOn("one\r\n");
    QVERIFY(dialog);
    const QString path = AppSettings.Options.CustomQuotesPath;
    const QString large = filePath(QStringLiteral("large.txt"));
    WriteAll(large, "x\r\n");
    // resize pads the file with zero bytes up to one byte past CustomQuotesMaxBytes.
    QVERIFY(QFile(large).resize(CustomQuotesMaxBytes + 1));

    m_dialogs->fileAnswers.enqueue(large);
    Trigger(dialog.get(), "mnuOpen");
    QCOMPARE(m_dialogs->messages.size(), 1);
    QCOMPARE(m_dialogs->messages.last().icon, MsgIcon::Warning);
    QCOMPARE(AppSettings.Options.CustomQuotesPath, path);
    QCOMPARE(Shown(dialog.get()), QStringList{"1 one"});

    // Named as the custom file already, it opens as an empty list; Save
    // then asks where to write instead of putting that list in its place.
    dialog.reset();
    AppSettings.Options.CustomQuotesPath = large;
    // The dialog reads the file when it is constructed, so it is checked without being shown.
    CustomQuotesDialog onLarge;
    QCOMPARE(Shown(&onLarge), QStringList());
    Input(&onLarge)->insertText(QStringLiteral("new"));
    QTest::keyClick(Input(&onLarge), Qt::Key_Return);
    // The count is taken first, so only the request made by this Save is counted.
    const qsizetype asked = m_dialogs->fileRequests.size();
    Trigger(&onLarge, "mnuSave");
    QCOMPARE(m_dialogs->fileRequests.size(), asked + 1);
    // The oversized file is left as it was.
    QCOMPARE(QFileInfo(large).size(), CustomQuotesMaxBytes + 1);
}

void TestCustomQuotesEditor::helpShowsTheHeaderAndFooterPage()
{
    CustomQuotesDialog dialog;
    {
        // The built help file exists only inside this block.
        const BuiltHelpFile help;
        Trigger(&dialog, "Toolbar1_Help");
        QCOMPARE(ShownHelpPage(), QStringLiteral("Customize the Header and Footer.htm"));
    }
    QVERIFY(m_dialogs->messages.isEmpty());

    // Without the help file there is its message, and no help window.
    const QString helpFile = HelpFile();
    SetHelpFile(filePath(QStringLiteral("no help here.qch")));
    Trigger(&dialog, "Toolbar1_Help");
    // The help file is restored before the checks, so a failing QVERIFY still leaves later tests
    // the usual help file.
    SetHelpFile(helpFile);
    QVERIFY(!HelpWindow::existing());
    QCOMPARE(m_dialogs->messages.size(), 1);
    QVERIFY(m_dialogs->lastText().contains(QStringLiteral("no help here.qch")));
}

// QTEST_MAIN creates the application object and runs the private slots; the moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestCustomQuotesEditor)
#include "tst_customquoteseditor.moc"
