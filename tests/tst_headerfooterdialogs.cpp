// The header and footer editor and the picture dialog as the user drives
// them: clicks, typing, the size menu, Apply, OK and Cancel.

#include "headerfooter/picturechoice.h"
#include "headerfooter/previewfontsizes.h"
#include "headerfooter/ui/headerfootereditor.h"
#include "headerfooter/ui/picturedialog.h"
#include "page/ui/pagewidget.h"
#include "settings/globals.h"
#include "settings/random.h"
#include "settings/registrysettings.h"
#include "support/clickbutton.h"
#include "support/scripteddialogs.h"
#include "support/shownhelppage.h"
#include "support/tempstore.h"
#include "support/testdocument.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QStandardPaths>
#include <QLineEdit>
#include <QtTest>

namespace {

// A fixed day for the editor's clock, so the auto-date caption checked below does not depend on
// when the test runs.
const QDate Today(2026, 3, 5);
// The folder of sample picture files under the test data root; the picture tests open star.wmf,
// bmp24.bmp, empty.bmp and text-named.jpg from it.
const QString Pictures = QStringLiteral(TALLYMOOR_TESTDATA "/pictures/");

// A new test worksheet that shows all ten header and footer labels (indices 0 to 9) and keeps auto
// quotation off, so captions stay fixed; it counts layout requests so a test can show that Apply
// or OK relaid the page once.
struct Sheet : TestDocument {
    int layouts = 0;
    Sheet()
    {
        // Set before LoadNew below, which reads the look through it: first the stored registry
        // look, then these overrides win over it.
        ReadLook = [](clsWorkSheetSettings& ws, const QString& key) {
            QueryRegistryWorksheet(ws, key);
            ws.HdrFtr().General().blnAutoQuote = false;
            for (int i = 0; i <= 9; ++i)
                ws.HdrFtr().Labels(i).blnVisible = true;
        };
        LoadNew();
    }
    // Counts instead of laying out; the tests expect 1 after a single Apply or OK and no more
    // after Cancel.
    void AdjustLayout() override { ++layouts; }
    // The worksheet's own label with this index, which Apply writes to, as against
    // preview().label, which only the editor changes.
    PageElement& label(int i) { return page().label(QStringLiteral("lblHdrFtr"), i); }
};

// Returns the first descendant of type T with this object name; with index 0 or above it must also
// carry an "index" property equal to it, which picks one member of a control array such as optTabs
// or chkFields. A widget without that property reads as index 0. Returns nullptr when nothing
// matches.
template <typename T>
T* child(QWidget* parent, const char* name, int index = -1)
{
    for (T* widget : parent->findChildren<T*>(QLatin1String(name)))
        if (index < 0 || widget->property("index").toInt() == index)
            return widget;
    return nullptr;
}

struct Editor {
    Sheet sheet;
    // Declared after sheet, so the sheet is built first and both callbacks capture a live object;
    // the second callback sends layout requests to sheet.AdjustLayout, which is what `layouts`
    // counts.
    HeaderFooterEditor dialog{[this] { return &sheet; }, [this] { sheet.AdjustLayout(); }};
    // Replaces the dialog's clock with the fixed day, set right after construction and before any
    // test step reads a date.
    Editor() { dialog.Today = [] { return Today; }; }
    HeaderFooterPreview& preview() { return dialog.preview(); }
    QPushButton* button(const char* name) { return child<QPushButton>(&dialog, name); }
    // Field boxes are one chkFields array told apart by their "index" property;
    // opensOnTheWorksheet checks boxes 0 to 8.
    QCheckBox* field(int box) { return child<QCheckBox>(&dialog, "chkFields", box); }
    QPlainTextEdit* headerEditor() { return child<QPlainTextEdit>(&dialog, "txtEdit"); }
    QPlainTextEdit* footerEditor() { return child<QPlainTextEdit>(&dialog, "txtEdit2"); }
    // Switches pages by clicking the optTabs button whose index matches, the way a user does, so
    // the dialog's own page handler runs.
    void showPage(int page) { child<QPushButton>(&dialog, "optTabs", page)->click(); }
    // A left click where the label lies on the preview.
    void clickLabel(int index)
    {
        // Footer labels are drawn on picFooter and header labels on picHeader; InFooter picks the
        // widget that holds this label.
        auto* area = child<PageWidget>(&dialog, HeaderFooterPreview::InFooter(index) ? "picFooter" : "picHeader");
        const PageElement& l = preview().label(index);
        // Aims at the label's vertical middle and at most 2 units in from its left edge (half of
        // the smaller of its width and 4), so a very narrow label, such as the grey patch of an
        // emptied caption, is still hit; for a label at Left 10 and 100 wide it aims at 12, then
        // toWidget maps that to widget pixels.
        const QPointF at = area->toWidget(QPointF(l.Left + std::min(l.Width, 4.0) / 2, l.Top + l.Height / 2));
        QTest::mouseClick(area, Qt::LeftButton, {}, at.toPoint());
    }
};

}  // namespace

// Each slot builds its own Editor or PictureDialog; init and cleanup give every test a fresh
// settings store and fresh scripted dialogs.
class TestHeaderFooterDialogs : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // A new temporary store per test, so a remembered clipart folder or other setting never
        // carries into the next test.
        m_store = std::make_unique<TempStore>();
        QueryRegistrySettings();
        // A fixed seed keeps any quotation or riddle the dialog draws the same from run to run.
        SeedRandom(5);
        // Made after the store; it queues the answers for colour pickers and records each message
        // the code shows.
        m_dialogs = std::make_unique<ScriptedDialogs>();
    }
    void cleanup()
    {
        // Released in the reverse order of init: the scripted dialogs first, then the store.
        m_dialogs.reset();
        m_store.reset();
    }

    void opensOnTheWorksheet();
    void editingInPlace();
    void sizeMenu();
    void fieldBoxesAndTheDate();
    void applyThenCancelKeepsTheApplied();
    void coloursAndLineStyle();
    void tipHidesAfterTenSeconds();
    void pictureDialogStartsAndRemembers();
    void pictureDialogShowsPictureFiles();
    void pictureThatCannotBeLoaded();
    void pictureDialogTakesATypedPath();
    void newPictureReachesTheEditor();

private:
    std::unique_ptr<TempStore> m_store;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
};

void TestHeaderFooterDialogs::opensOnTheWorksheet()
{
    Editor e;
    QCOMPARE(e.dialog.windowTitle(), QStringLiteral("Customize the Header and Footer"));
    QCOMPARE(e.dialog.objectName(), QStringLiteral("frmHeaderFooter"));
    // The first page of the tab array starts selected.
    QVERIFY(child<QPushButton>(&e.dialog, "optTabs", 0)->isChecked());
    QCOMPARE(e.field(5)->text(), QStringLiteral("Riddle/Quotation"));
    QCOMPARE(e.field(0)->toolTip(), QStringLiteral("Header: field 1."));
    // All nine field boxes start checked because Sheet makes every label visible.
    for (int box = 0; box < 9; ++box)
        QVERIFY(e.field(box)->isChecked());
    // The preview's captions are copied from the worksheet on opening.
    QCOMPARE(e.preview().label(4).Caption, e.sheet.label(4).Caption);
    QVERIFY(e.button("cmdOK")->isDefault());
    auto* pictureBox = child<QCheckBox>(&e.dialog, "chkPicture");
    QCOMPARE(pictureBox->isChecked(), e.sheet.WS.HdrFtr().Picture().blnVisible);
    auto* load = child<QPushButton>(&e.dialog, "cmdLoadPicture");
    // isEnabledTo the parent ignores the disabled state of the pages that are not shown, so it
    // reflects only the chkPicture box; plain isEnabled is false because the button's page is not
    // the page on show.
    QCOMPARE(load->isEnabledTo(load->parentWidget()), pictureBox->isChecked());
    QVERIFY(!load->isEnabled());  // only the page shown is enabled
    QCOMPARE(child<QComboBox>(&e.dialog, "cboFonts")->currentText(), e.sheet.label(0).Font.Name);
    // The global loading flag has to be cleared again once the dialog is built.
    QVERIFY(!IsLoading);

    // Held for the rest of the test while the Help button is clicked; ShownHelpPage then names the
    // page that the button asked for.
    const BuiltHelpFile help;
    ClickButton(e.button("cmdHelp"));
    QCOMPARE(ShownHelpPage(), QStringLiteral("Customize the Header and Footer.htm"));
}

void TestHeaderFooterDialogs::editingInPlace()
{
    Editor e;
    // Shown and exposed first, so mouse clicks reach mapped widgets and isVisible on the editors
    // reports true.
    e.dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&e.dialog));
    // Clicking the title label opens the header text editor over it with the caption loaded, makes
    // it the current label, and leaves the cursor at the start.
    e.clickLabel(4);
    QPlainTextEdit* editor = e.headerEditor();
    QVERIFY(editor->isVisible());
    QCOMPARE(e.dialog.CurrentLabel, 4);
    QCOMPARE(editor->toPlainText(), e.preview().label(4).Caption);
    QCOMPARE(editor->textCursor().position(), 0);

    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Shapes"));
    // Both Return and Enter are pressed, yet the caption stays "Shapes", so neither key adds a
    // line break to the caption.
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::keyClick(editor, Qt::Key_Enter);
    QCOMPARE(e.preview().label(4).Caption, QStringLiteral("Shapes"));

    // Emptied, the title is a grey patch that still takes a click.
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Delete);
    // The emptied caption shrinks to the patch width instead of vanishing.
    QCOMPARE(e.preview().label(4).Width, HeaderFooterPreview::EmptyPatchWidth);
    // Moving to label 2 and then back to label 4 shows the patch still takes a click and reopens
    // the editor.
    e.clickLabel(2);
    QCOMPARE(e.dialog.CurrentLabel, 2);
    e.clickLabel(4);
    QCOMPARE(e.dialog.CurrentLabel, 4);
    QVERIFY(editor->isVisible());

    // At most 300 characters, pasted line breaks become blanks.
    editor->setPlainText(QString(400, QLatin1Char('x')));
    // 400 characters typed in; only the first 300 reach the caption.
    QCOMPARE(e.preview().label(4).Caption.size(), 300);
    editor->setPlainText(QStringLiteral("one\ntwo"));
    QCOMPARE(e.preview().label(4).Caption, QStringLiteral("one two"));

    // The footer editor: 60 characters; the credit line is not edited.
    e.clickLabel(9);
    // Clicking a footer label swaps editors: the footer editor shows and the header editor hides.
    QVERIFY(e.footerEditor()->isVisible());
    QVERIFY(!editor->isVisible());
    e.footerEditor()->setPlainText(QString(80, QLatin1Char('y')));
    // 80 characters typed in; only 60 reach label 9.
    QCOMPARE(e.preview().label(9).Caption.size(), 60);
    // Clicking the credit line hides the footer editor and leaves the current label at 9, so label
    // 7 never becomes current.
    e.clickLabel(7);
    QVERIFY(!e.footerEditor()->isVisible());
    QCOMPARE(e.dialog.CurrentLabel, 9);
}

void TestHeaderFooterDialogs::sizeMenu()
{
    Editor e;
    // Preview size 12 on the title is the entry captioned "16" in the size table.
    e.preview().SetPreviewSize(4, 12);
    auto* menu = child<QMenu>(&e.dialog, "mnuFontSizeMenu");
    // Opening the menu arms it for this label; exactly one item, the one matching the label's
    // preview size, is checked.
    e.dialog.OpenSizeMenu(4, QPoint(10, 10));
    QVERIFY(e.dialog.SizeMenuArmed);
    QStringList checked;
    for (QAction* item : menu->actions())
        if (item->isChecked())
            checked << item->text();
    QCOMPARE(checked, QStringList{QStringLiteral("16")});
    // Item 8 is captioned "22"; choosing it sets the title's preview size to the matching table
    // size, 16.5.
    menu->actions().at(8)->trigger();  // "22"
    // Hidden here so no popup stays open before the next step.
    menu->hide();
    QCOMPARE(e.preview().label(4).Font.Size, 16.5);
    // After a choice no item is left checked, so the next opening starts clean.
    for (QAction* item : menu->actions())
        QVERIFY(!item->isChecked());

    // A size off the menu checks nothing.
    e.preview().SetPreviewSize(3, 8.25f);
    e.dialog.OpenSizeMenu(3, QPoint(10, 10));
    for (QAction* item : menu->actions())
        QVERIFY(!item->isChecked());
    menu->hide();

    // Apply turns preview sizes back into page sizes: the 16.5 chosen above becomes 11.25, the
    // page size that pairs with it in the table.
    ClickButton(e.button("cmdApply"));
    QCOMPARE(e.sheet.label(4).Font.Size, 11.25);
}

void TestHeaderFooterDialogs::fieldBoxesAndTheDate()
{
    Editor e;
    e.dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&e.dialog));
    ClickButton(e.field(0));
    ClickButton(e.field(1));
    QVERIFY(!e.preview().headerLine(0).Visible);
    QCOMPARE(e.preview().label(2).Top, 0.75);

    // The date controls are on page 3.
    e.showPage(3);
    auto* dateField = child<QComboBox>(&e.dialog, "cboDate");
    dateField->setCurrentIndex(1);
    // setCurrentIndex alone does not emit activated, which Qt sends only for a user's choice, so
    // the test emits it to run the dialog's handler.
    emit dateField->activated(1);
    // Turning Auto Date on stamps the chosen field, label 1, with the fixed day; turning it off
    // brings back the plain "Date:" caption.
    ClickButton(child<QCheckBox>(&e.dialog, "chkAutoDate"));
    QCOMPARE(e.preview().label(1).Caption, QStringLiteral("March 5"));
    ClickButton(child<QCheckBox>(&e.dialog, "chkAutoDate"));
    QCOMPARE(e.preview().label(1).Caption, QStringLiteral("Date:"));

    // OK applies and accepts: the hidden labels, the date field choice and a single layout all
    // reach the worksheet.
    ClickButton(e.button("cmdOK"));
    QCOMPARE(e.dialog.result(), int(QDialog::Accepted));
    QVERIFY(!e.sheet.label(0).Visible);
    QVERIFY(!e.sheet.label(1).Visible);
    QCOMPARE(e.sheet.WS.HdrFtr().General().intDateField, int16_t(1));
    QCOMPARE(e.sheet.layouts, 1);
}

void TestHeaderFooterDialogs::applyThenCancelKeepsTheApplied()
{
    Editor e;
    e.dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&e.dialog));
    // The quotation controls are on page 4.
    e.showPage(4);
    // Auto quotation starts off because Sheet turns it off, so this click turns it on.
    ClickButton(child<QCheckBox>(&e.dialog, "chkAutoQuote"));
    auto* types = child<QComboBox>(&e.dialog, "cboQuotation");
    // activated is emitted by hand, as with the date list; choosing "Riddle" draws a riddle into
    // label 5 at once.
    types->setCurrentIndex(types->findText(QStringLiteral("Riddle")));
    emit types->activated(types->currentIndex());
    const QString riddle = e.preview().label(5).Caption;
    QVERIFY(!riddle.isEmpty());
    e.clickLabel(4);
    e.headerEditor()->selectAll();
    QTest::keyClicks(e.headerEditor(), QStringLiteral("Times Tables"));

    // Apply writes the riddle shown in the preview instead of drawing a new one, along with the
    // typed title and the auto quotation flag.
    ClickButton(e.button("cmdApply"));
    QCOMPARE(e.sheet.label(5).Caption, riddle);
    QCOMPARE(e.sheet.label(4).Caption, QStringLiteral("Times Tables"));
    QVERIFY(e.sheet.WS.HdrFtr().General().blnAutoQuote);

    // Edits after Apply are dropped by Cancel: the page label and the stored settings both keep
    // the applied title, and the layout count stays at the single Apply's 1.
    e.clickLabel(4);
    e.headerEditor()->selectAll();
    QTest::keyClicks(e.headerEditor(), QStringLiteral("Not applied"));
    ClickButton(e.button("cmdCancel"));
    QCOMPARE(e.dialog.result(), int(QDialog::Rejected));
    QCOMPARE(e.sheet.label(4).Caption, QStringLiteral("Times Tables"));
    QCOMPARE(e.sheet.WS.HdrFtr().Labels(4).strCaption, QStringLiteral("Times Tables"));
    QCOMPARE(e.sheet.label(5).Caption, riddle);
    QCOMPARE(e.sheet.layouts, 1);
}

void TestHeaderFooterDialogs::coloursAndLineStyle()
{
    Editor e;
    // The answers are used in order: green for the font colour action, then nullopt, which the
    // scripted picker treats as the user cancelling the line colour.
    m_dialogs->colorAnswers.enqueue(QColor(0, 128, 0));
    m_dialogs->colorAnswers.enqueue(std::nullopt);
    auto* toolbar = e.dialog.findChild<QWidget*>(QStringLiteral("tbHeaderFont"));
    QVERIFY(toolbar);
    e.dialog.findChild<QAction*>(QStringLiteral("tbHeaderFont_FontColor"))->trigger();
    // Green 128 lands in the second byte of the stored colour, hence 128 * 256.
    QCOMPARE(e.preview().label(6).ForeColor, 128 * 256);
    e.dialog.findChild<QAction*>(QStringLiteral("tbHeaderFont_LineColor"))->trigger();  // cancelled
    // The cancelled line colour picker leaves the preview's line colour equal to the worksheet's.
    QCOMPARE(e.preview().WS.HdrFtr().General().lngLineColor, e.sheet.WS.HdrFtr().General().lngLineColor);
    auto* styles = e.dialog.findChild<QMenu*>(QStringLiteral("LineStyleMenu"));
    // Eight line styles; the last one is captioned "16 Pt".
    QCOMPARE(styles->actions().size(), 8);
    QCOMPARE(styles->actions().at(7)->text(), QStringLiteral("16 Pt"));
    styles->actions().at(7)->trigger();
    // A 16 point line shows 3 pixels thick in the preview, the thickness LinePreviewThickness
    // gives for 16.
    QCOMPARE(e.preview().footerLine().BorderWidth, 3);

    ClickButton(e.button("cmdApply"));
    QCOMPARE(e.sheet.label(0).ForeColor, 128 * 256);
    // Apply stores the print width of 16, not the preview's thickness, and the font colour reaches
    // label 0 as well as label 6.
    QCOMPARE(e.sheet.WS.HdrFtr().General().intLinePrintWidth, int16_t(16));
}

void TestHeaderFooterDialogs::tipHidesAfterTenSeconds()
{
    Editor e;
    auto* timer = e.dialog.findChild<QTimer*>(QStringLiteral("tmrTip"));
    // The tip timer runs from the moment the dialog is built, set to ten seconds.
    QVERIFY(timer && timer->isActive());
    QCOMPARE(timer->interval(), 10000);
    QVERIFY(e.preview().tip().Visible);
    QCOMPARE(e.preview().tip().Caption, QStringLiteral("Click on header or footer elements to change text."));
    // Cutting the interval to 1 ms lets QTRY_VERIFY see the timeout without waiting ten seconds;
    // it polls the event loop until the tip hides.
    timer->setInterval(1);
    QTRY_VERIFY(!e.preview().tip().Visible);
    // The timer fires once and stops.
    QVERIFY(!timer->isActive());
}

void TestHeaderFooterDialogs::pictureDialogStartsAndRemembers()
{
    {
        // The dialog and the temporary folder both end with this block, which removes the folder
        // from disk before the second dialog is made.
        PictureDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Select New Picture"));
        // Nothing remembered: the user's Pictures folder, else home.
        const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        QCOMPARE(dialog.currentFolder(),
                 QFileInfo(QFileInfo(pictures).isDir() ? pictures : QDir::homePath()).absoluteFilePath());
        // Starting in the default folder shows no message.
        QVERIFY(m_dialogs->messages.isEmpty());
        QTemporaryDir art;
        // setFolder reports success for an existing folder.
        QVERIFY(dialog.setFolder(art.path()));
        // Locate stores the current folder as the clipart folder; StoredClipartFolder reads it
        // back as an absolute path.
        ClickButton(child<QPushButton>(&dialog, "cmdClipartLocate"));
        ClickButton(child<QPushButton>(&dialog, "cmdClose"));
        QCOMPARE(StoredClipartFolder(), QFileInfo(art.path()).absoluteFilePath());
    }
    // The stored folder has gone with its temporary folder.
    PictureDialog again;
    // The next dialog finds the stored folder missing, says so with an information message, and
    // still starts in some folder.
    QCOMPARE(m_dialogs->lastText(), QString::fromLatin1(ClipartLocationMissingMessage));
    QCOMPARE(m_dialogs->messages.last().icon, MsgIcon::Information);
    QVERIFY(!again.currentFolder().isEmpty());
}

void TestHeaderFooterDialogs::pictureDialogShowsPictureFiles()
{
    QTemporaryDir folder;
    // Seven empty files; five count as pictures: .bmp, .PNG in upper case, the hidden .gif, .wmf
    // and .jpg, while notes.txt and e.tiff are left out.
    for (const char* name : {"a.bmp", "b.PNG", ".hidden.gif", "c.wmf", "d.jpg", "notes.txt", "e.tiff"}) {
        QFile file(folder.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // Remembered before the dialog is built, so it opens in this folder.
    RememberClipartFolder(folder.path());
    PictureDialog dialog;
    auto* list = child<QListView>(&dialog, "filNewPicture");
    auto* model = static_cast<QFileSystemModel*>(list->model());
    QCOMPARE(model->filePath(list->rootIndex()), QFileInfo(folder.path()).absoluteFilePath());
    // QFileSystemModel fills in rows in the background, so QTRY_COMPARE waits until all five show.
    QTRY_COMPARE(model->rowCount(list->rootIndex()), 5);
    QStringList shown;
    for (int row = 0; row < 5; ++row)
        shown << model->fileName(model->index(row, 0, list->rootIndex()));
    // Sorted first, because the test does not depend on the model's row order.
    shown.sort();
    QCOMPARE(shown, (QStringList{QStringLiteral(".hidden.gif"), QStringLiteral("a.bmp"), QStringLiteral("b.PNG"),
                                 QStringLiteral("c.wmf"), QStringLiteral("d.jpg")}));
}

void TestHeaderFooterDialogs::pictureThatCannotBeLoaded()
{
    PictureDialog dialog;
    QVERIFY(dialog.setFolder(Pictures));
    // Browsing: the reason shows in the preview box, no message stops it.
    for (const char* name : {"text-named.jpg", "empty.bmp"}) {
        // fileClicked acts as a click on a file in the list; a file that cannot be loaded gives no
        // message box, only a reason in the preview box, and no picture.
        dialog.fileClicked(QLatin1String(name));
        QVERIFY(m_dialogs->messages.isEmpty());
        QVERIFY(dialog.previewMessage().startsWith(QStringLiteral("Cannot show this picture.\n")));
        QVERIFY(!dialog.picture());
    }
    // After the loop the preview box holds the reason for the last file, empty.bmp.
    QVERIFY(dialog.previewMessage().endsWith(QStringLiteral("The file is empty.")));
    // The file is still the selection even though it could not be loaded.
    QCOMPARE(dialog.selectedPicturePath(), QDir(Pictures).absoluteFilePath(QStringLiteral("empty.bmp")));

    // OK on it says so, and the dialog stays for another choice.
    dialog.open();
    ClickButton(child<QPushButton>(&dialog, "cmdOK"));
    // OK on the unloadable file shows one message, and the dialog stays open for another choice.
    QCOMPARE(m_dialogs->lastText(),
             QStringLiteral("The selected picture could not be loaded. It may be corrupt or in the wrong format."));
    QVERIFY(dialog.isVisible());

    dialog.fileClicked(QStringLiteral("bmp24.bmp"));
    QVERIFY(dialog.picture());
    QVERIFY(dialog.previewMessage().isEmpty());
    const QRect placed = dialog.previewGeometry();
    const QSizeF natural = dialog.picture()->naturalSize();
    // The preview keeps the picture's proportions to within 0.05 of the width-to-height ratio.
    QVERIFY(qAbs(double(placed.width()) / placed.height() - natural.width() / natural.height()) < 0.05);
    ClickButton(child<QPushButton>(&dialog, "cmdOK"));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The loaded picture is accepted without a second message, so the count stays at one.
    QCOMPARE(m_dialogs->messages.size(), 1);
}

void TestHeaderFooterDialogs::pictureDialogTakesATypedPath()
{
    PictureDialog dialog;
    auto* path = child<QLineEdit>(&dialog, "txtPath");
    // A folder.
    path->setText(Pictures);
    // Return in the path box takes a typed folder and opens it.
    QTest::keyClick(path, Qt::Key_Return);
    QCOMPARE(dialog.currentFolder(), QDir(Pictures).absolutePath());
    // A picture: its folder, and the picture in the preview.
    const QString star = QDir(Pictures).absoluteFilePath(QStringLiteral("star.wmf"));
    // Typed with native separators, the path still ends up as the selected picture in the form
    // QDir gives.
    path->setText(QDir::toNativeSeparators(star));
    QTest::keyClick(path, Qt::Key_Return);
    QCOMPARE(dialog.selectedPicturePath(), star);
    QVERIFY(dialog.picture());
    // Nothing by that name: said in the preview box; the folder stays.
    path->setText(QDir(Pictures).absoluteFilePath(QStringLiteral("no such/thing.bmp")));
    QTest::keyClick(path, Qt::Key_Return);
    // A path that names nothing gives a reason in the preview box, keeps the current folder and
    // shows no message box.
    QCOMPARE(dialog.previewMessage(), QStringLiteral("There is no folder or file by that name."));
    QCOMPARE(dialog.currentFolder(), QDir(Pictures).absolutePath());
    QVERIFY(m_dialogs->messages.isEmpty());
}

void TestHeaderFooterDialogs::newPictureReachesTheEditor()
{
    Editor e;
    e.dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&e.dialog));
    // The picture controls are on page 2.
    e.showPage(2);
    auto* show = child<QCheckBox>(&e.dialog, "chkPicture");
    // The picture box may start checked or not, depending on the stored look, so it is turned on
    // only when needed.
    if (!show->isChecked())
        ClickButton(show);
    // Alignment option 0 puts the picture box at the left edge of the preview.
    ClickButton(child<QRadioButton>(&e.dialog, "optAlignPicture", 0));
    QCOMPARE(e.preview().pictureBox().Left, 0.0);

    bool driven = false;
    // ClickButton on cmdLoadPicture below returns only once the picture dialog closes, so this
    // zero-delay timer fires inside the dialog's modal loop and drives it as the active modal
    // widget.
    QTimer::singleShot(0, this, [&] {
        auto* picture = qobject_cast<PictureDialog*>(QApplication::activeModalWidget());
        QVERIFY(picture);
        QVERIFY(picture->setFolder(Pictures));
        picture->fileClicked(QStringLiteral("star.wmf"));
        // Set before OK, so the check after the click shows the timer really ran.
        driven = true;
        ClickButton(child<QPushButton>(picture, "cmdOK"));
    });
    ClickButton(child<QPushButton>(&e.dialog, "cmdLoadPicture"));
    QVERIFY(driven);
    const QString path = QDir(Pictures).absoluteFilePath(QStringLiteral("star.wmf"));
    // The chosen path and the loaded picture both reach the preview, not yet the worksheet.
    QCOMPARE(e.preview().WS.HdrFtr().Picture().strPath, path);
    QVERIFY(e.preview().picture().Picture);

    // A file that is not a picture (OK says so; the dialog is closed), or
    // OK after no file, keeps it.
    for (const QString& name : {QStringLiteral("text-named.jpg"), QString()}) {
        QTimer::singleShot(0, this, [&] {
            auto* picture = qobject_cast<PictureDialog*>(QApplication::activeModalWidget());
            QVERIFY(picture);
            QVERIFY(picture->setFolder(Pictures));
            if (!name.isEmpty())
                picture->fileClicked(name);
            ClickButton(child<QPushButton>(picture, "cmdOK"));
            // When OK left the dialog open after its message, Close ends it so the ClickButton
            // below can return.
            if (picture->isVisible())
                ClickButton(child<QPushButton>(picture, "cmdClose"));
        });
        ClickButton(child<QPushButton>(&e.dialog, "cmdLoadPicture"));
        QCOMPARE(e.preview().WS.HdrFtr().Picture().strPath, path);
        QVERIFY(e.preview().picture().Picture);
    }

    // Apply carries the path and the left side to the worksheet and shows the page's picture box
    // at the left margin.
    ClickButton(e.button("cmdApply"));
    QCOMPARE(e.sheet.WS.HdrFtr().Picture().strPath, path);
    QVERIFY(e.sheet.WS.HdrFtr().Picture().blnLeft);
    QVERIFY(e.sheet.page().pictureBox(QStringLiteral("picImageContainer"), 0).Visible);
    QCOMPARE(e.sheet.page().pictureBox(QStringLiteral("picImageContainer"), 0).Left,
             double(e.sheet.WS.Page().sngLMargin));
    // Label 0 on the page moves right of the picture, 95.25 + 6 past the left margin.
    QCOMPARE(e.sheet.label(0).Left, double(e.sheet.WS.Page().sngLMargin) + 95.25 + 6);
}

QTEST_MAIN(TestHeaderFooterDialogs)
#include "tst_headerfooterdialogs.moc"
