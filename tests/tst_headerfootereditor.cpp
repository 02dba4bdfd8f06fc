// The header and footer editor's preview and options, and the picture
// dialog's rules, without widgets.

#include "headerfooter/headerfooterpreview.h"
#include "headerfooter/picturechoice.h"
#include "headerfooter/previewfontsizes.h"
#include "page/headerfooter.h"
#include "settings/globals.h"
#include "settings/random.h"
#include "settings/registrysettings.h"
#include "support/scripteddialogs.h"
#include "support/tempstore.h"
#include "support/testdocument.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QStandardPaths>
#include <QtTest>

namespace {

// The fixed day given to both the worksheet's clock and the editor's date calls.
const QDate Today(2026, 3, 5);

// A new worksheet with every header label shown and no picture.
struct Sheet : TestDocument {
    // Counts layout requests in place of laying out, so a test can show that one Apply asked for
    // one layout.
    int layouts = 0;
    Sheet()
    {
        // This Today is the document's own clock member, which hides the file's constant inside
        // the struct, so :: is needed to reach the constant.
        Today = [] { return ::Today; };
        ReadLook = [](clsWorkSheetSettings& ws, const QString& key) {
            QueryRegistryWorksheet(ws, key);
            ws.HdrFtr().General().blnAutoQuote = false;
            // No picture, so the preview starts with full-width texts.
            ws.HdrFtr().Picture().blnVisible = false;
            for (int i = 0; i <= 9; ++i)
                ws.HdrFtr().Labels(i).blnVisible = true;
        };
        LoadNew();
    }
    void AdjustLayout() override { ++layouts; }
    PageElement& label(int i) { return page().label(QStringLiteral("lblHdrFtr"), i); }
};

// Loading fills the preview from the page and the settings; the two layout calls then place the
// labels, lines and picture box that the tests measure.
void open(HeaderFooterPreview& editor, Sheet& sheet)
{
    editor.LoadEditorFromWorksheet(sheet.page(), sheet.WS);
    editor.LayoutHeaderPreview();
    editor.LayoutFooterPreview();
}

}  // namespace

class TestHeaderFooterEditor : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_store = std::make_unique<TempStore>();
        QueryRegistrySettings();
        // A fixed seed keeps drawn riddles the same from run to run.
        SeedRandom(3);
    }
    void cleanup() { m_store.reset(); }

    void pageToPreviewSize_data();
    void pageToPreviewSize();
    void previewToPageSize_data();
    void previewToPageSize();
    void sizeMenuChecksThePreviewSize();
    void openingTakesThePage();
    void hiddenFirstRowMovesTheSecondUp();
    void pictureDecidesTheColumns();
    void emptyCaptionIsAGreyPatch();
    void hiddenPictureKeepsItsPicture();
    void chosenSizeReachesThePageOnApply();
    void applyKeepsTheShownRiddle();
    void autoDateStampsTheChosenField();
    void fontColoursAndLines();
    void previewPictureFitting_data();
    void previewPictureFitting();
    void clipartFolder();
    void pictureFiles();

private:
    std::unique_ptr<TempStore> m_store;
    // A plain member, so the scripted dialogs live as long as the test object, across every test.
    ScriptedDialogs m_dialogs;
};

void TestHeaderFooterEditor::pageToPreviewSize_data()
{
    QTest::addColumn<float>("page");
    QTest::addColumn<float>("preview");
    QTest::addColumn<bool>("roundTrip");
    // One page size for each menu caption, in menu order; each row below pairs it with the menu's
    // preview size and must round-trip, e.g. page 11.25 with preview 16.5 for item 8.
    const float pages[] = {3.75f, 4.5f, 5.25f, 6.f, 6.75f, 8.25f, 9.f, 9.75f, 11.25f, 12.f};
    for (size_t k = 0; k < SizeMenuPreviewSizes.size(); ++k)
        QTest::addRow("menu %s", SizeMenuCaptions[k]) << pages[k] << SizeMenuPreviewSizes[k] << true;
    // Page size 4 sits on a range boundary and gets the first range's preview size, 5.25, the same
    // as page 3.75.
    QTest::newRow("bound 4 takes the first range") << 4.f << 5.25f << false;
    QTest::newRow("nominal 26") << 12.75f << 18.f << false;
    QTest::newRow("between ranges") << 5.55f << 9.f << false;
    // Sizes that fall in no range, zero among them, get the preview size 9.
    QTest::newRow("size 20 outside every range") << 20.f << 9.f << false;
    QTest::newRow("zero") << 0.f << 9.f << false;
}

void TestHeaderFooterEditor::pageToPreviewSize()
{
    QFETCH(float, page);
    QFETCH(float, preview);
    QFETCH(bool, roundTrip);
    QCOMPARE(PageToPreviewSize(page), preview);
    // Every page size of the table comes back from its preview size.
    if (roundTrip)
        QCOMPARE(PreviewToPageSize(preview), page);
}

void TestHeaderFooterEditor::previewToPageSize_data()
{
    QTest::addColumn<float>("preview");
    QTest::addColumn<float>("page");
    // Preview 6 is still in the first range and maps to page 3.75; values between ranges, above 20
    // or below 1 fall back to 8.25; 20 maps to 12.
    QTest::newRow("6 is the top of the first range") << 6.f << 3.75f;
    QTest::newRow("6.05 falls between") << 6.05f << 8.25f;
    QTest::newRow("13 falls between") << 13.f << 8.25f;
    QTest::newRow("20") << 20.f << 12.f;
    QTest::newRow("above 20") << 24.f << 8.25f;
    QTest::newRow("below 1") << 0.5f << 8.25f;
}

void TestHeaderFooterEditor::previewToPageSize()
{
    QFETCH(float, preview);
    QFETCH(float, page);
    QCOMPARE(PreviewToPageSize(preview), page);
}

void TestHeaderFooterEditor::sizeMenuChecksThePreviewSize()
{
    // SizeMenuItemFor gives the menu index for a preview size, or -1 when the size is not in the
    // table; a line thickness of 2 to 6 previews as 1 pixel, 8 to 12 as 2, 14 and 16 as 3.
    QCOMPARE(SizeMenuCaptions[size_t(SizeMenuItemFor(12))], "16");
    QCOMPARE(SizeMenuItemFor(5.25), 0);
    QCOMPARE(SizeMenuItemFor(18), 9);
    QCOMPARE(SizeMenuItemFor(8.25), -1);
    QCOMPARE(LinePreviewThickness(2), 1);
    QCOMPARE(LinePreviewThickness(6), 1);
    QCOMPARE(LinePreviewThickness(8), 2);
    QCOMPARE(LinePreviewThickness(12), 2);
    QCOMPARE(LinePreviewThickness(14), 3);
    QCOMPARE(LinePreviewThickness(16), 3);
}

void TestHeaderFooterEditor::openingTakesThePage()
{
    Sheet sheet;
    // Page size 20 falls in no range, so the preview shows 9; 4.5 is a table size and shows 6.75.
    sheet.label(3).SetFontSize(20);
    sheet.label(4).SetFontSize(4.5);
    sheet.label(8).Hide();
    sheet.WS.HdrFtr().General().strQuoteType = QStringLiteral("Riddle");
    sheet.WS.HdrFtr().General().intDateField = 2;
    HeaderFooterPreview editor;
    open(editor, sheet);

    QCOMPARE(editor.label(0).Caption, QStringLiteral("Name:"));
    QCOMPARE(editor.label(4).Caption, sheet.label(4).Caption);
    QCOMPARE(editor.label(3).Font.Size, 9.0);
    QCOMPARE(editor.label(4).Font.Size, 6.75);
    QCOMPARE(editor.label(0).Font.Size, double(PageToPreviewSize(float(sheet.label(0).Font.Size))));
    QVERIFY(editor.label(5).Font.Italic);
    // Field box 7 controls label 8, so hiding that label on the page opens with its box unchecked
    // while label 7 stays visible.
    QVERIFY(!editor.FieldChecked(7));  // field 5 is label 8
    QVERIFY(!editor.label(8).Visible);
    QVERIFY(editor.label(7).Visible);
    QCOMPARE(editor.QuoteType, QStringLiteral("Riddle"));
    QCOMPARE(editor.DateField, 2);
    // No picture on the page: none in the preview, full-width texts.
    QVERIFY(!editor.ShowPicture());
    QVERIFY(!editor.pictureBox().Visible);
    // Without a picture, both quotation lines take the full width of 378.
    QCOMPARE(editor.label(5).Width, 378.0);
    QCOMPARE(editor.label(6).Width, 378.0);
    // The footer.
    QCOMPARE(editor.footerLine().Y1, 1.5);
    QCOMPARE(editor.label(7).Left, 2.25);
    QCOMPARE(editor.label(8).Left, 189.0);
    QCOMPARE(editor.label(9).Left, 284.0);

    // A quotation type the list does not have keeps the list's choice.
    sheet.WS.HdrFtr().General().strQuoteType = QStringLiteral("Proverb");
    sheet.WS.HdrFtr().General().intDateField = 7;
    HeaderFooterPreview other;
    other.QuoteType = QStringLiteral("Quotation");
    open(other, sheet);
    QCOMPARE(other.QuoteType, QStringLiteral("Quotation"));
    QCOMPARE(other.DateField, 0);
}

void TestHeaderFooterEditor::hiddenFirstRowMovesTheSecondUp()
{
    Sheet sheet;
    HeaderFooterPreview editor;
    open(editor, sheet);
    QVERIFY(editor.headerLine(0).Visible);
    const double rowHeight = std::max(editor.label(0).Height, editor.label(1).Height);
    QCOMPARE(editor.label(2).Top, rowHeight + 0.75);
    QCOMPARE(editor.headerLine(0).Y1, rowHeight);

    editor.SetFieldChecked(0, false);
    QVERIFY(editor.headerLine(0).Visible);  // field 2 still shows
    editor.SetFieldChecked(1, false);
    QVERIFY(!editor.label(0).Visible);
    QVERIFY(!editor.label(1).Visible);
    QVERIFY(!editor.headerLine(0).Visible);
    QCOMPARE(editor.label(2).Top, 0.75);
    QCOMPARE(editor.label(3).Top, 0.75);
    QCOMPARE(editor.headerLine(1).Y1, 0.75 + std::max(editor.label(2).Height, editor.label(3).Height));

    // Title off too: line 2 hides and the riddle follows the rows.
    editor.SetFieldChecked(4, false);
    QVERIFY(!editor.headerLine(2).Visible);
    QCOMPARE(editor.label(5).Top, editor.headerLine(1).Y1 + 0.75 + 0.75);
    QCOMPARE(editor.label(6).Top, editor.label(5).Top + editor.label(5).Height + 0.75 + 1.5);

    // A footer field box hides its footer label.
    editor.SetFieldChecked(8, false);
    QVERIFY(!editor.label(9).Visible);
}

void TestHeaderFooterEditor::pictureDecidesTheColumns()
{
    Sheet sheet;
    HeaderFooterPreview editor;
    open(editor, sheet);
    QCOMPARE(editor.label(1).Left, 175.5);
    QCOMPARE(editor.headerLine(0).X2, 378.0);

    // SetShowPicture and SetPictureLeft with true lay the header out again at once.
    editor.SetShowPicture(true, true);
    editor.SetPictureLeft(false, true);
    // The picture on the right sits at 235.5, so texts narrow to 227.5 and label 1 moves in from
    // 175.5 to 145.
    QCOMPARE(editor.pictureBox().Left, 235.5);
    QCOMPARE(editor.label(0).Left, 0.0);
    QCOMPARE(editor.label(1).Left, 145.0);
    QCOMPARE(editor.headerLine(1).X2, 227.5);
    QCOMPARE(editor.label(5).Width, 227.5);
    QCOMPARE(editor.tip().Left, 0.0);

    editor.SetPictureLeft(true, true);
    QCOMPARE(editor.pictureBox().Left, 0.0);
    QCOMPARE(editor.label(0).Left, 147.0);
    QCOMPARE(editor.label(3).Left, 292.5);
    QCOMPARE(editor.headerLine(2).X1, 147.0);
    QCOMPARE(editor.headerLine(2).X2, 378.0);
    QCOMPARE(editor.label(6).Width, 227.5);
    QCOMPARE(editor.tip().Left, 148.0);
    QVERIFY(editor.WS.HdrFtr().Picture().blnLeft);

    // Loading does not lay out; the side still counts for Apply.
    editor.SetPictureLeft(false, false);
    QCOMPARE(editor.label(0).Left, 147.0);
    QVERIFY(!editor.PictureLeft());
}

void TestHeaderFooterEditor::emptyCaptionIsAGreyPatch()
{
    Sheet sheet;
    HeaderFooterPreview editor;
    open(editor, sheet);
    PageElement& title = editor.label(4);
    // LabelAt with false searches the header; the title's centre hits label 4.
    const QPointF inTitle = title.Rect().center();
    QCOMPARE(editor.LabelAt(false, inTitle), 4);

    // An empty caption takes the patch width but keeps a height, and a shpEmpty shape with the
    // same index shows in the patch colour over exactly the label's rectangle.
    editor.EditCaption(4, QString());
    QCOMPARE(title.Width, HeaderFooterPreview::EmptyPatchWidth);
    QVERIFY(title.Height > 0);
    const PageElement* patch = editor.header().Find(QStringLiteral("shpEmpty"), 4);
    QVERIFY(patch && patch->Visible);
    QCOMPARE(patch->BackColor, HeaderFooterPreview::EmptyPatchColor);
    QCOMPARE(patch->Rect(), title.Rect());
    // The patch can still be clicked to edit the title again.
    QCOMPARE(editor.LabelAt(false, QPointF(title.Left + 3, title.Top + 1)), 4);

    // Text back hides the patch and the label widens to fit its text.
    editor.EditCaption(4, QStringLiteral("Fractions Week"));
    QVERIFY(!patch->Visible);
    QVERIFY(title.Width > HeaderFooterPreview::EmptyPatchWidth);

    // An emptied riddle keeps its patch width through a layout and takes
    // its full width back with its text.
    editor.EditCaption(5, QString());
    editor.LayoutHeaderPreview();
    QCOMPARE(editor.label(5).Width, HeaderFooterPreview::EmptyPatchWidth);
    editor.EditCaption(5, QStringLiteral("Why was six afraid of seven?"));
    QCOMPARE(editor.label(5).Width, 378.0);
    QCOMPARE(editor.label(6).Top, editor.label(5).Top + editor.label(5).Height + 2.25);

    // The credit line is not edited here.
    const QString credit = editor.label(7).Caption;
    // Edits to the credit line are ignored; LabelAt with true searches the footer and finds label
    // 9.
    editor.EditCaption(7, QStringLiteral("x"));
    QCOMPARE(editor.label(7).Caption, credit);
    QCOMPARE(editor.LabelAt(true, editor.label(9).Rect().center()), 9);
}

void TestHeaderFooterEditor::hiddenPictureKeepsItsPicture()
{
    const QString star = QStringLiteral(TALLYMOOR_TESTDATA "/pictures/star.wmf");
    Sheet sheet;
    // The path is set while Sheet keeps the picture hidden, so applying leaves the page's picture
    // box hidden.
    sheet.WS.HdrFtr().Picture().strPath = star;
    sheet.ApplyHeaderFooter(false);
    QVERIFY(!sheet.page().pictureBox(QStringLiteral("picImageContainer"), 0).Visible);

    HeaderFooterPreview editor;
    open(editor, sheet);
    QVERIFY(!editor.pictureBox().Visible);
    // The preview takes the page's loaded image even though the picture is hidden.
    QCOMPARE(editor.picture().Picture, sheet.page().image(QStringLiteral("imgPicture"), 0).Picture);
    // Applying with the picture hidden keeps the stored path.
    ApplyHeaderFooterEdit(editor, sheet, {});
    QCOMPARE(sheet.WS.HdrFtr().Picture().strPath, star);

    // Shown again, the preview has the worksheet's picture.
    editor.SetShowPicture(true, true);
    QVERIFY(editor.picture().Picture);
    ApplyHeaderFooterEdit(editor, sheet, {});
    QVERIFY(sheet.page().pictureBox(QStringLiteral("picImageContainer"), 0).Visible);
    QCOMPARE(sheet.WS.HdrFtr().Picture().strPath, star);
}

void TestHeaderFooterEditor::chosenSizeReachesThePageOnApply()
{
    // This option text becomes the credit line caption, label 7, on Apply.
    AppSettings.Options.CR = QStringLiteral("Made with Tallymoor");
    Sheet sheet;
    HeaderFooterPreview editor;
    open(editor, sheet);
    // Preview size 12 is the menu's "16" entry.
    editor.label(4).SetFontSize(12);
    QCOMPARE(SizeMenuCaptions[size_t(SizeMenuItemFor(editor.label(4).Font.Size))], "16");
    const double rowTop = editor.label(4).Top;
    // Item 8, captioned "22", gives preview size 16.5; the title keeps its top and label 5 follows
    // 0.75 under the new height.
    editor.SetPreviewSize(4, SizeMenuPreviewSizes[8]);  // "22"
    QCOMPARE(editor.label(4).Font.Size, 16.5);
    QCOMPARE(editor.label(4).Top, rowTop);
    QCOMPARE(editor.label(5).Top, rowTop + editor.label(4).Height + 0.75);

    editor.EditCaption(2, QStringLiteral("Class: 4B"));
    editor.SetFieldChecked(3, false);
    // Apply turns 16.5 back into page size 11.25 in both the settings and the page label, carries
    // the caption and the hidden field, asks for one layout and leaves the page surface visible.
    ApplyHeaderFooterEdit(editor, sheet, {});
    QCOMPARE(sheet.WS.HdrFtr().Labels(4).sngFontSize, 11.25f);
    QCOMPARE(sheet.label(4).Font.Size, 11.25);
    QCOMPARE(sheet.label(2).Caption, QStringLiteral("Class: 4B"));
    QVERIFY(!sheet.label(3).Visible);
    QVERIFY(!sheet.WS.HdrFtr().Labels(3).blnVisible);
    QCOMPARE(sheet.label(7).Caption, QStringLiteral("Made with Tallymoor"));
    QCOMPARE(sheet.layouts, 1);
    QVERIFY(sheet.page().SurfaceVisible());
}

void TestHeaderFooterEditor::applyKeepsTheShownRiddle()
{
    Sheet sheet;
    HeaderFooterPreview editor;
    open(editor, sheet);
    editor.AutoQuote = true;
    editor.QuoteType = QStringLiteral("Riddle");
    // With auto quotation on and the type "Riddle", this draws a riddle into label 5 and moves
    // label 6 under it.
    editor.GenerateQuotation();
    const QString riddle = editor.label(5).Caption;
    QVERIFY(!riddle.isEmpty());
    QCOMPARE(editor.label(6).Top, editor.label(5).Top + editor.label(5).Height + 1.5);

    // Five Applies each keep the riddle on show; Apply does not draw again.
    for (int run = 0; run < 5; ++run) {
        ApplyHeaderFooterEdit(editor, sheet, {});
        QCOMPARE(sheet.label(5).Caption, riddle);
    }
    QVERIFY(sheet.WS.HdrFtr().General().blnAutoQuote);
    QCOMPARE(sheet.WS.HdrFtr().General().strQuoteType, QStringLiteral("Riddle"));
    // Outside the editor the header draws a new one.
    QStringList drawn;
    // ApplyHeaderFooter on the worksheet draws anew each time; with seed 3, at least one of five
    // draws differs from the kept riddle.
    for (int run = 0; run < 5; ++run) {
        sheet.ApplyHeaderFooter(false);
        drawn << sheet.label(5).Caption;
    }
    QVERIFY(drawn.count(riddle) < drawn.size());

    // An unknown type draws nothing.
    editor.QuoteType = QStringLiteral("Proverb");
    // An unknown type draws nothing, so the caption stays.
    editor.GenerateQuotation();
    QCOMPARE(editor.label(5).Caption, riddle);
}

void TestHeaderFooterEditor::autoDateStampsTheChosenField()
{
    Sheet sheet;
    HeaderFooterPreview editor;
    open(editor, sheet);
    // With Auto Date off, choosing field 1 leaves its "Date:" caption.
    editor.SetDateField(1, Today);
    QCOMPARE(editor.label(1).Caption, QStringLiteral("Date:"));
    // Turning Auto Date on stamps the fixed day into the chosen field.
    editor.SetAutoDate(true, Today);
    QCOMPARE(editor.label(1).Caption, QStringLiteral("March 5"));

    // Another field takes the date; the old one keeps its text.
    editor.SetDateField(2, Today);
    QCOMPARE(editor.label(2).Caption, QStringLiteral("March 5"));
    QCOMPARE(editor.label(1).Caption, QStringLiteral("March 5"));

    // Turning Auto Date off brings back the plain caption of the current date field only.
    editor.SetAutoDate(false, Today);
    QCOMPARE(editor.label(2).Caption, QStringLiteral("Date:"));
    // With Auto Date off, choosing a field leaves its text alone.
    editor.SetDateField(3, Today);
    QCOMPARE(editor.label(3).Caption, QStringLiteral("Teacher:"));

    // On again with field 3: Apply stores the field, the flag and the stamped caption.
    editor.SetAutoDate(true, Today);
    ApplyHeaderFooterEdit(editor, sheet, {});
    QCOMPARE(sheet.WS.HdrFtr().General().intDateField, int16_t(3));
    QVERIFY(sheet.WS.HdrFtr().General().blnAutoDate);
    QCOMPARE(sheet.label(3).Caption, QStringLiteral("March 5"));
}

void TestHeaderFooterEditor::fontColoursAndLines()
{
    // The program's character set option; the reopened preview below reads 161 back, not the 204
    // chosen in the editor.
    AppSettings.Options.Charset = 161;
    Sheet sheet;
    HeaderFooterPreview editor;
    open(editor, sheet);
    // One font, colour and line style call each changes all labels and lines of the preview.
    editor.ChooseFont(QStringLiteral("Times New Roman"), 204);
    editor.SetFontColor(0x0000C0);
    editor.SetLineColor(0xC00000);
    // Line style 10 previews 2 pixels thick; Apply stores a print width of 10 and a line style of
    // 2.
    editor.SetLineStyle(10);
    for (int i = 0; i < HeaderFooterPreview::LabelCount; ++i) {
        QCOMPARE(editor.label(i).Font.Name, QStringLiteral("Times New Roman"));
        QCOMPARE(editor.label(i).ForeColor, 0x0000C0);
        QCOMPARE(editor.Charset(i), 204);
    }
    QCOMPARE(editor.headerLine(1).BorderWidth, 2);
    QCOMPARE(editor.footerLine().BorderColor, 0xC00000);

    ApplyHeaderFooterEdit(editor, sheet, {});
    const clsHeaderFooterGeneral& general = sheet.WS.HdrFtr().General();
    QCOMPARE(general.strFontName, QStringLiteral("Times New Roman"));
    QCOMPARE(general.lngFontColor, 0x0000C0);
    QCOMPARE(general.lngLineColor, 0xC00000);
    QCOMPARE(general.intLinePrintWidth, int16_t(10));
    QCOMPARE(general.intLineStyle, int16_t(2));
    QCOMPARE(sheet.label(4).Font.Name, QStringLiteral("Times New Roman"));
    // The line colour reaches the page's line with index 3 as well as the settings.
    QCOMPARE(sheet.page().line(QStringLiteral("linHdrFtr"), 3).BorderColor, 0xC00000);

    // Opening again reads all of it back.
    HeaderFooterPreview again;
    open(again, sheet);
    QCOMPARE(again.label(9).ForeColor, 0x0000C0);
    QCOMPARE(again.headerLine(0).BorderWidth, 2);
    QCOMPARE(again.WS.HdrFtr().General().intLinePrintWidth, int16_t(10));
    QCOMPARE(again.Charset(0), 161);
}

void TestHeaderFooterEditor::previewPictureFitting_data()
{
    QTest::addColumn<QSizeF>("natural");
    QTest::addColumn<QRectF>("placed");
    // A picture fits a box at left 15 and top 7.5, 1905 by 1290, keeping its proportions and
    // centred: 100 by 400 scales by 1290 / 400 = 3.225 to 322.5 by 1290 and is centred across
    // 1935; 4000 by 1000 scales by 1905 / 4000 to 1905 by 476.25 and is centred down 1305.
    QTest::newRow("tall, enlarged") << QSizeF(100, 400) << QRectF((1935 - 322.5) / 2, 7.5, 322.5, 1290);
    QTest::newRow("wide, reduced") << QSizeF(4000, 1000)
                                   << QRectF(15, (1305 - 476.25) / 2, 1905, 476.25);
    QTest::newRow("exact") << QSizeF(1905, 1290) << QRectF(15, 7.5, 1905, 1290);
    // An empty size fills the whole box.
    QTest::newRow("nothing") << QSizeF() << QRectF(15, 7.5, 1905, 1290);
}

void TestHeaderFooterEditor::previewPictureFitting()
{
    QFETCH(QSizeF, natural);
    QFETCH(QRectF, placed);
    QCOMPARE(FitPreviewPicture(natural), placed);
}

void TestHeaderFooterEditor::clipartFolder()
{
    bool available = false;
    // Nothing remembered: the user's Pictures folder, else home.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // With nothing remembered the start is the Pictures folder when it exists, else home, and it
    // counts as available.
    QCOMPARE(StartingClipartFolder(&available), QFileInfo(pictures).isDir() ? pictures : QDir::homePath());
    QVERIFY(available);

    QTemporaryDir folder;
    RememberClipartFolder(folder.path());
    // The folder is stored as text under Options / Clipart in the temporary store.
    QCOMPARE(m_store->storedText(QStringLiteral("Options"), QStringLiteral("Clipart")), folder.path());
    QCOMPARE(StartingClipartFolder(&available), folder.path());
    QVERIFY(available);

    // A remembered folder that does not exist is still returned, but flagged as not available.
    RememberClipartFolder(folder.path() + QStringLiteral("/gone"));
    QCOMPARE(StartingClipartFolder(&available), folder.path() + QStringLiteral("/gone"));
    QVERIFY(!available);

    // Joining to the root adds no second slash.
    QCOMPARE(PicturePathIn(QStringLiteral("/"), QStringLiteral("a.bmp")), QStringLiteral("/a.bmp"));
    QCOMPARE(PicturePathIn(QStringLiteral("/art"), QStringLiteral("a.bmp")), QStringLiteral("/art/a.bmp"));
}

void TestHeaderFooterEditor::pictureFiles()
{
    const QString pictures = QStringLiteral(TALLYMOOR_TESTDATA "/pictures/");
    // A text file named .jpg and a missing file both give a null picture.
    QVERIFY(!LoadChosenPicture(pictures + QStringLiteral("text-named.jpg")));
    QVERIFY(!LoadChosenPicture(pictures + QStringLiteral("absent.bmp")));
    PagePicturePtr star = LoadChosenPicture(pictures + QStringLiteral("star.wmf"));
    QVERIFY(star);

    // A chosen picture fills its preview box, centred, with its proportions.
    HeaderFooterPreview editor;
    // SetPicture fits the picture into a 142.5 by 96.75 box, centred, keeping its proportions so
    // one side fills the box, stretched to fit, and records the path in the preview's settings.
    editor.SetPicture(star, pictures + QStringLiteral("star.wmf"));
    const QSizeF natural = star->naturalSize();
    const PageElement& image = editor.picture();
    QVERIFY(image.Visible && image.Stretch);
    QVERIFY(qAbs(image.Width / image.Height - natural.width() / natural.height()) < 1e-9);
    QVERIFY(qFuzzyCompare(image.Width, 142.5) || qFuzzyCompare(image.Height, 96.75));
    QCOMPARE(image.Left, (142.5 - image.Width) / 2);
    QCOMPARE(image.Top, (96.75 - image.Height) / 2);
    QCOMPARE(editor.WS.HdrFtr().Picture().strPath, pictures + QStringLiteral("star.wmf"));
}

QTEST_MAIN(TestHeaderFooterEditor)
#include "tst_headerfootereditor.moc"
