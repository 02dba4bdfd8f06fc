/*
 * Checks the header and footer layout on the page model. It covers label and rule positions for
 * each paper size and picture side, repeated setup without duplicated elements, the answer-key
 * mark, picture fitting and missing pictures, automatic date and quote, worksheet settings that
 * skip header elements, and rendering at double scale. WorksheetPage builds a Quick Facts page as
 * a new window does. init gives a fresh temporary store, reloads the settings and seeds randomness
 * with 7, so the drawn riddle repeats. On letter paper (306 by 396) the margins of 18 bound the
 * rules from 18 to 288.
 */
#include "headerfooter/riddles.h"
#include "page/applysettings.h"
#include "page/colors.h"
#include "page/headerfooter.h"
#include "page/pagemodel.h"
#include "page/pagerenderer.h"
#include "page/pagetag.h"
#include "page/worksheetsetup.h"
#include "settings/globals.h"
#include "settings/random.h"
#include "settings/registrysettings.h"
#include "settings/worksheetsettings.h"
#include "settings/worksheetstore.h"
#include "support/scripteddialogs.h"
#include "support/tempstore.h"

#include <QImage>
#include <QtTest>

namespace {

// A worksheet page as a new window builds it, on the application's paper.
struct WorksheetPage {
    PageModel page;
    clsWorkSheetSettings ws;

    // Loads the Quick Facts settings, sets the picture's visibility and side, turns the auto quote
    // off and shows labels 0 to 9. It then lays out the page on the application's paper, and the
    // header for a fixed date with no drawn quote.
    explicit WorksheetPage(bool pictureVisible = false, bool pictureLeft = false)
    {
        QueryRegistryWorksheet(ws, QStringLiteral("QuickFacts"));
        ws.HdrFtr().Picture().blnVisible = pictureVisible;
        ws.HdrFtr().Picture().blnLeft = pictureLeft;
        ws.HdrFtr().General().blnAutoQuote = false;
        for (int i = 0; i <= 9; ++i)
            ws.HdrFtr().Labels(i).blnVisible = true;
        SetupFormPage(page, ws, AppSettings.Printing, false);
        SetupHdrFtr(page, ws, std::nullopt, QDate(2026, 3, 7));
    }
    // Each accessor finds an indexed element by its control name. box is the picture container and
    // image the picture inside it.
    PageElement& label(int i) { return page.label(QStringLiteral("lblHdrFtr"), i); }
    PageElement& line(int i) { return page.line(QStringLiteral("linHdrFtr"), i); }
    PageElement& box() { return page.pictureBox(QStringLiteral("picImageContainer"), 0); }
    PageElement& image() { return page.image(QStringLiteral("imgPicture"), 0); }
};

// The application's paper from the current row of a paper table.
void useFetchedPaper()
{
    QFETCH(int, code);
    QFETCH(double, width);
    QFETCH(double, height);
    AppSettings.Printing.PaperSize = int16_t(code);
    AppSettings.Printing.PaperWidth = float(width);
    AppSettings.Printing.PaperHeight = float(height);
}

}  // namespace

class TestHeaderFooter : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_store = std::make_unique<TempStore>();
        QueryRegistrySettings();
        SeedRandom(7);
    }
    void cleanup() { m_store.reset(); }

    void letterWithoutPicture();
    void letterWithPictureAtTheRight();
    void pictureAtTheLeft();
    void hiddenFirstRowMovesTheRestUp();
    void paperSizes_data();
    void paperSizes();
    void setupRunsAgainWithoutCopies();
    void answerKeyMark();
    void pictureFitting_data();
    void pictureFitting();
    void missingPictureFile();
    void autoDateAndQuote();
    void worksheetSettingsLeaveTheHeaderAlone();
    void renderedTwiceAsLarge_data();
    void renderedTwiceAsLarge();

private:
    std::unique_ptr<TempStore> m_store;
};

// Left labels stand at 18 and right ones at 138. Rules run from 18 to 288. The footer rule is at
// 357 = 396 - 27 - 12, the same formula checked in paperSizes. Label 9 ends 36 short of the right
// margin: 306 - 18 - width - 36.
void TestHeaderFooter::letterWithoutPicture()
{
    WorksheetPage w;
    for (int i : {0, 2, 4, 5, 6})
        QCOMPARE(w.label(i).Left, 18.0);
    QCOMPARE(w.label(1).Left, 138.0);
    QCOMPARE(w.label(3).Left, 138.0);
    for (int i = 0; i <= 2; ++i) {
        QCOMPARE(w.line(i).X1, 18.0);
        QCOMPARE(w.line(i).X2, 288.0);
    }
    QCOMPARE(w.label(5).Width, 240.0);
    QCOMPARE(w.label(6).Width, 240.0);
    QCOMPARE(w.line(3).Y1, 357.0);
    QCOMPARE(w.line(3).X1, 18.0);
    QCOMPARE(w.line(3).X2, 288.0);
    for (int i : {7, 8, 9})
        QCOMPARE(w.label(i).Top, 357.75);
    QCOMPARE(w.label(8).Left, 153.0);
    QCOMPARE(w.label(9).Left, 306.0 - 18 - w.label(9).Width - 36);

    // Rows follow the measured label heights.
    const double row2 = 18 + std::max(w.label(0).Height, w.label(1).Height) + 1.5;
    QCOMPARE(w.label(2).Top, row2);
    QCOMPARE(w.line(0).Y1, row2 - 1.5);
    QVERIFY(w.label(6).Top > w.label(5).Top + w.label(5).Height);
    QCOMPARE(GetTagValue(w.label(5), QStringLiteral("WrapText")), QStringLiteral("True"));
    QVERIFY(w.label(5).Font.Italic);
    const clsPage& p = w.ws.Page();
    // Work space height is the paper height less the work space top, 27 and 24. Its centre is 18 +
    // 270/2 = 153.
    QCOMPARE(p.sngWrkSpcHeight, p.sngPaperHeight - p.sngWrkSpcTop - 27 - 24);
    QCOMPARE(p.sngWrkSpcCenterW, 18.0f + 135.0f);
}

void TestHeaderFooter::letterWithPictureAtTheRight()
{
    // The picture box is 95.25 wide, so at the right it starts at 306 - 18 - 95.25 = 192.75. Rules
    // stop 6 before it at 186.75, and labels 5 and 6 shrink from 240 to 159.75. The work space
    // starts below the picture at 94.5, and 396 - 94.5 - 27 - 24 = 250.5.
    WorksheetPage w(true, false);
    QCOMPARE(w.box().Left, 192.75);
    QCOMPARE(w.box().Top, 18.0);
    QVERIFY(w.box().Visible);
    for (int i = 0; i <= 2; ++i) {
        QCOMPARE(w.line(i).X1, 18.0);
        QCOMPARE(w.line(i).X2, 186.75);
    }
    QCOMPARE(w.label(5).Width, 159.75);
    QCOMPARE(w.label(6).Width, 159.75);
    QCOMPARE(w.label(1).Left, 18 + (270 - 95.25) / 2);
    QCOMPARE(w.ws.Page().sngWrkSpcTop, 94.5f);
    QCOMPARE(w.ws.Page().sngWrkSpcHeight, 250.5f);
}

void TestHeaderFooter::pictureAtTheLeft()
{
    // A left margin of 36 moves the box to 36. Text starts at 36 + 95.25 + 6 = 137.25, and rules
    // still end at 288. Label 1 is centred between 137.25 and the right margin.
    AppSettings.Printing.LMargin = 36;
    WorksheetPage w(true, true);
    QCOMPARE(w.box().Left, 36.0);
    QCOMPARE(w.label(0).Left, 137.25);
    QCOMPARE(w.line(0).X1, 137.25);
    QCOMPARE(w.line(0).X2, 288.0);
    QCOMPARE(w.label(1).Left, 137.25 + (306 - 137.25 - 18) / 2);
}

// Setup runs again on the same page. With row 0 hidden, rule 0 hides too and label 2 moves up to
// 18 + 1.5 = 19.5, the row-2 formula with zero height.
void TestHeaderFooter::hiddenFirstRowMovesTheRestUp()
{
    WorksheetPage w;
    w.ws.HdrFtr().Labels(0).blnVisible = false;
    w.ws.HdrFtr().Labels(1).blnVisible = false;
    SetupHdrFtr(w.page, w.ws, std::nullopt, QDate(2026, 3, 7));
    QVERIFY(!w.line(0).Visible);
    QCOMPARE(w.label(2).Top, 19.5);
    QVERIFY(w.line(1).Visible);
}

void TestHeaderFooter::paperSizes_data()
{
    // Codes 1, 5 and 9 are the application's paper numbers, given here with width and height in
    // page units.
    QTest::addColumn<int>("code");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::newRow("Letter") << 1 << 306.0 << 396.0;
    QTest::newRow("Legal") << 5 << 306.0 << 504.0;
    QTest::newRow("A4") << 9 << 291.6 << 421.2;
}

void TestHeaderFooter::paperSizes()
{
    QFETCH(double, width);
    QFETCH(double, height);
    useFetchedPaper();
    WorksheetPage w(true);
    // Surface width is 310.5 for all three papers, while height follows the paper. The box is at
    // width - 18 - 95.25, the footer rule at height - 39, label 8 centred at width / 2, and the
    // work space is width - 36.
    QCOMPARE(w.page.SurfaceWidth(), 310.5);
    QCOMPARE(w.page.SurfaceHeight(), height);
    QVERIFY(qAbs(w.box().Left - (width - 18 - 95.25)) < 0.01);
    QVERIFY(qAbs(w.line(3).Y1 - (height - 27 - 12)) < 0.01);
    QVERIFY(qAbs(w.label(8).Left - width / 2) < 0.01);
    QCOMPARE(w.ws.Page().sngWrkSpcWidth, float(width) - 36.0f);
}

// Setup must reuse the page's elements, never add them. With false it takes the application's
// paper, here 504 high. With true it keeps the worksheet's own 421.2 even though the application
// paper is still 504.
void TestHeaderFooter::setupRunsAgainWithoutCopies()
{
    WorksheetPage w;
    const size_t elements = w.page.Elements().size();
    AppSettings.Printing.PaperSize = 5;
    AppSettings.Printing.PaperHeight = 504;
    SetupFormPage(w.page, w.ws, AppSettings.Printing, false);
    QCOMPARE(w.page.Elements().size(), elements);
    QCOMPARE(w.page.SurfaceHeight(), 504.0);

    // A page from a file keeps its own paper.
    w.ws.Page().intPaperSize = 9;
    w.ws.Page().sngPaperHeight = 421.2f;
    SetupFormPage(w.page, w.ws, AppSettings.Printing, true);
    QCOMPARE(w.page.SurfaceHeight(), 421.2);
    QCOMPARE(w.page.Elements().size(), elements);
    // Copies carry the template's group mark.
    QCOMPARE(GetTagValue(w.label(9), QStringLiteral("Group")), QStringLiteral("HdrFtr"));
    QCOMPARE(GetTagValue(w.line(3), QStringLiteral("Group")), QStringLiteral("HdrFtr"));
}

// Mark 1 sits at the top right, at 261; mark 2 sits inside the picture box. Showing mark 1
// shortens rules 0 to 2 to 255, 6 before it, and leaves the footer rule alone; hiding it restores
// the 288 passed in. With the picture flag, mark 2 shows instead, the rules stay, and mark 2 is
// drawn last in its box.
void TestHeaderFooter::answerKeyMark()
{
    WorksheetPage w;
    PageElement& mark1 = w.page.image(QStringLiteral("imgAnswerKey1"));
    PageElement& mark2 = w.page.image(QStringLiteral("imgAnswerKey2"));
    QCOMPARE(mark1.Left, 261.0);
    QCOMPARE(mark1.Top, 18.0);
    QCOMPARE(mark2.Left, 34.125);
    QCOMPARE(mark2.Top, 18.75);
    QCOMPARE(mark2.Container, &w.box());
    QVERIFY(!mark1.Visible && !mark2.Visible);

    ShowAnswerKeyMarker(true, false, w.page, 288);
    QVERIFY(mark1.Visible);
    for (int i = 0; i <= 2; ++i)
        QCOMPARE(w.line(i).X2, 255.0);
    QCOMPARE(w.line(3).X2, 288.0);
    ShowAnswerKeyMarker(false, false, w.page, 288);
    QVERIFY(!mark1.Visible);
    QCOMPARE(w.line(0).X2, 288.0);

    ShowAnswerKeyMarker(true, true, w.page, 288);
    QVERIFY(mark2.Visible);
    QVERIFY(!mark1.Visible);
    QCOMPARE(w.line(0).X2, 288.0);
    QCOMPARE(w.page.DrawingOrder(&w.box()).back(), &mark2);
}

// The box is 95.25 by 64.5. A 10 by 10 picture grows to 64.5 square, centred across. A 4:1 picture
// shrinks to the full width, 95.25 by 23.8125, centred down at (64.5 - 23.8125) / 2 = 20.34375.
void TestHeaderFooter::pictureFitting_data()
{
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<QRectF>("placed");
    QTest::newRow("small square grows") << QSize(10, 10) << QRectF((95.25 - 64.5) / 2, 0, 64.5, 64.5);
    QTest::newRow("wide shrinks") << QSize(400, 100) << QRectF(0, 20.34375, 95.25, 23.8125);
}

void TestHeaderFooter::pictureFitting()
{
    QFETCH(QSize, pixels);
    QFETCH(QRectF, placed);
    QImage picture(pixels, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    const QString path = m_store->path() + QStringLiteral("/picture.png");
    QVERIFY(picture.save(path));
    WorksheetPage w(true);
    w.ws.HdrFtr().Picture().strPath = path;
    SetupWorksheetPicture(w.page, w.ws);
    QCOMPARE(w.image().Rect(), placed);
    QVERIFY(w.image().Stretch);
}

// A missing file in an existing folder shows the path, a blank line and the fixed message, and the
// image keeps its earlier place.
void TestHeaderFooter::missingPictureFile()
{
    ScriptedDialogs dialogs;
    WorksheetPage w(true);
    const QRectF before = w.image().Rect();
    w.ws.HdrFtr().Picture().strPath = m_store->path() + QStringLiteral("/gone.bmp");
    SetupWorksheetPicture(w.page, w.ws);
    // Named, since a worksheet from elsewhere may bring a path of another machine.
    QCOMPARE(dialogs.lastText(), w.ws.HdrFtr().Picture().strPath + QStringLiteral("\n\n")
                                     + QString::fromLatin1(MissingHeaderPictureMessage));
    QCOMPARE(w.image().Rect(), before);  // the picture it had, fitted as before

    // A missing folder or a file that is no picture passes in silence.
    dialogs.messages.clear();
    w.ws.HdrFtr().Picture().strPath = m_store->path() + QStringLiteral("/nowhere/x.bmp");
    SetupWorksheetPicture(w.page, w.ws);
    QFile junk(m_store->path() + QStringLiteral("/junk.jpg"));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();
    w.ws.HdrFtr().Picture().strPath = junk.fileName();
    SetupWorksheetPicture(w.page, w.ws);
    QVERIFY(dialogs.messages.isEmpty());
}

void TestHeaderFooter::autoDateAndQuote()
{
    // The C locale makes the month name in the date caption predictable.
    QLocale::setDefault(QLocale::c());
    WorksheetPage w;
    w.ws.HdrFtr().General().blnAutoDate = true;
    w.ws.HdrFtr().General().intDateField = 1;
    w.ws.HdrFtr().General().blnAutoQuote = true;
    w.ws.HdrFtr().General().strQuoteType = QStringLiteral("Riddle");
    w.ws.HdrFtr().Labels(5).strCaption = QStringLiteral("Typed in the editor");
    const std::optional<QString> riddle = DrawHeaderQuote(w.ws.HdrFtr().General());
    QVERIFY(riddle && !riddle->isEmpty());
    // A drawn riddle replaces label 5's typed caption. The date field 1 setting puts the month
    // name and day into label 1.
    SetupHdrFtr(w.page, w.ws, riddle, QDate(2026, 3, 7));
    QCOMPARE(w.label(1).Caption, QStringLiteral("March 7"));
    QCOMPARE(w.label(5).Caption, *riddle);

    SetupHdrFtr(w.page, w.ws, std::nullopt, QDate(2026, 3, 7));  // nothing drawn: the settings' text
    QCOMPARE(w.label(5).Caption, QStringLiteral("Typed in the editor"));
}

// Font, colour and line width settings reach worksheet elements only. Header label 0 keeps Arial
// and black, and header rule 0 keeps border width 1, although it does get the PrintWidth tag.
// Answer colour option 2 gives answers the font colour and option 0 gives red.
void TestHeaderFooter::worksheetSettingsLeaveTheHeaderAlone()
{
    WorksheetPage w;
    PageElement* question = w.page.AddElement(ElementKind::Label, QStringLiteral("lblFirstNum"), 1);
    PageElement* answer = w.page.AddElement(ElementKind::Label, QStringLiteral("lblAnswer"), 1);
    SetTagValue(*answer, QStringLiteral("AnswerColor"), QStringLiteral("True"));
    PageElement* rule = w.page.AddElement(ElementKind::Line, QStringLiteral("ALine"), 1);
    w.ws.Font().strName = QStringLiteral("Times New Roman");
    w.ws.Font().sngSize = 12;
    w.ws.Font().lngColor = 16711680;  // blue
    w.ws.Lines().intPrintWidth = 4;
    w.ws.Lines().intBorderWidth = 2;
    AppSettings.Options.AnswerColor = 2;
    ApplyFontSettings(w.page, w.ws, AppSettings.Options.AnswerColor);
    ApplyLineSettings(w.page, w.ws);
    QCOMPARE(question->Font.Name, QStringLiteral("Times New Roman"));
    QCOMPARE(question->Font.Size, 12.0);
    QCOMPARE(answer->ForeColor, 16711680);
    QCOMPARE(GetTagValue(*rule, QStringLiteral("PrintWidth")), QStringLiteral("4"));
    QCOMPARE(rule->BorderWidth, 2);
    QCOMPARE(w.label(0).Font.Name, QStringLiteral("Arial"));
    QCOMPARE(w.label(0).ForeColor, ColorBlack);
    QCOMPARE(GetTagValue(w.line(0), QStringLiteral("PrintWidth")), QStringLiteral("4"));
    QCOMPARE(w.line(0).BorderWidth, 1);

    AppSettings.Options.AnswerColor = 0;
    ApplyFontColors(w.page, w.ws, AppSettings.Options.AnswerColor);
    QCOMPARE(answer->ForeColor, ColorRed);
    QCOMPARE(GetAnswerColor(7, 123), ColorBlack);
}

void TestHeaderFooter::renderedTwiceAsLarge_data()
{
    // Reuses the paper table so each paper size is rendered too.
    paperSizes_data();
}

void TestHeaderFooter::renderedTwiceAsLarge()
{
    useFetchedPaper();
    WorksheetPage w(true);
    // The footer line is the only line across the whole work space.
    const auto footerRow = [](const QImage& image) {
        const int across = int(image.width() * 250 / 310.5);
        for (int y = image.height() - 1; y >= 0; --y) {
            int dark = 0;
            for (int x = 0; x < image.width(); ++x)
                dark += qGray(image.pixel(x, y)) < 200;
            if (dark > across)
                return y;
        }
        return -1;
    };
    const QImage once = RenderPageImage(w.page, 1.0);
    const QImage twice = RenderPageImage(w.page, 2.0);
    // Doubling the scale must double the height within one pixel. The footer row must sit at its
    // model position within 1 pixel at scale 1, and within 2 pixels at scale 2.
    QVERIFY(qAbs(twice.height() - 2 * once.height()) <= 1);
    const int y1 = footerRow(once);
    const int y2 = footerRow(twice);
    QVERIFY(qAbs(y1 - w.line(3).Y1) <= 1);
    QVERIFY(qAbs(y2 - 2 * w.line(3).Y1) <= 2);
}

QTEST_MAIN(TestHeaderFooter)
#include "tst_headerfooter.moc"
