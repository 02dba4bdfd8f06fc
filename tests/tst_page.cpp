/*
 * Tests the page model and its rendering: tag strings, elements built from templates and found by
 * name and index, creation order versus drawing order, change signals while the surface is hidden,
 * text measured at 72 dpi with auto-size and word wrap, natural picture sizes, division-curve
 * arcs, and output from RenderPage and PageWidget. Each test builds its own PageModel, so no state
 * passes between tests. Rendering tests paint to a QImage and find ink with BoundsOf and the
 * colour predicates. They then compare those pixel boxes with page-unit positions multiplied by
 * the scale.
 */
#include "page/divisioncurve.h"
#include "page/colors.h"
#include "page/pagemodel.h"
#include "page/pagerenderer.h"
#include "page/pagetag.h"
#include "page/textmetrics.h"
#include "page/pictures/picture.h"
#include "page/pictures/picturelimits.h"
#include "page/ui/pagewidget.h"
#include "support/hostilemetafiles.h"

#include <QPainter>
#include <QSignalSpy>
#include <QtMath>
#include <QtTest>
#include <functional>

namespace {

// Tests compare fonts with QCOMPARE, so every call with the same arguments must give an equal
// value. Only the name, size and bold are set; every other field keeps what PageFont's constructor
// gives it.
PageFont Arial(double size, bool bold = false)
{
    PageFont font;
    font.Name = QStringLiteral("Arial");
    font.Size = size;
    font.Bold = bold;
    return font;
}

// Bounding box of the pixels that pass the test; empty when none does.
QRect BoundsOf(const QImage& image, const std::function<bool(QColor)>& wanted)
{
    // A default QRect is null, and uniting a null rect with another gives the other one, so the
    // first matching pixel starts the box. For example, hits at (2,3) and (5,4) give
    // QRect(2,3,4,2).
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (wanted(image.pixelColor(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

// Mostly one primary colour: that channel high, the others clearly lower.
bool Reddish(QColor c) { return c.red() > 150 && c.green() < 110 && c.blue() < 110; }
// These limits ask for a strong green channel with very little red or blue. Edge pixels that
// antialiasing blends toward a white background gain red and blue and so fall outside.
bool Greenish(QColor c) { return c.green() > 100 && c.red() < 80 && c.blue() < 80; }
bool Bluish(QColor c) { return c.blue() > 150 && c.red() < 110 && c.green() < 110; }
// Lightness below 160 of 255 catches text ink of any hue against a white page.
bool Dark(QColor c) { return c.lightness() < 160; }

// The image has a single colour, so stretching it keeps it uniform and its ink box matches the
// element's rectangle exactly.
PagePicturePtr SolidPicture(int width, int height, Qt::GlobalColor color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return std::make_shared<ImagePagePicture>(image);
}

} // namespace

// Qt Test runs each private slot as a test case; a slot ending in _data supplies the rows for the
// test of the same name.
class TestPage : public QObject {
    Q_OBJECT

private slots:
    void tagItems_data();
    void tagItems();
    void setTagValueStoresAndReturnsTheTag();

    void copiesTakeTheTemplateButStartHidden();
    void creatingAnExistingElementFailsAndKeepsIt();
    void missingElementsAreQuietStandIns();
    void creationOrderAndBringToFront();
    void hiddenSurfaceSignalsOnceWhenShown();

    void measuringAt72Dpi();
    void autoSizeKeepsItsAlignmentEdge_data();
    void autoSizeKeepsItsAlignmentEdge();
    void wordWrapKeepsWidthAndGrowsHeight();
    void rendererDrawsTheWrappedLines_data();
    void rendererDrawsTheWrappedLines();

    void imageTakesNaturalSizeUnlessStretched();
    void widgetPaintsASlowPictureToTheEnd();

    void divisionCurve_data();
    void divisionCurve();
    void divisionCurveOnAPainter_data();
    void divisionCurveOnAPainter();

    void renderingAtTwiceTheSizeDoublesEveryPosition();
    void pictureBoxClipsItsChildrenAndKeepsFrontOrder();
    void widgetShowsThePageAtScreenDpi();
};

// In the rows, items are separated by '|' and keys are stored upper-case. A get matches keys
// without regard to case and also matches a key that starts with the given text. When several
// items match, the last one wins. A row with set false leaves value empty and checks TagValue
// instead of TagWithValue.
void TestPage::tagItems_data()
{
    QTest::addColumn<bool>("set");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");

    // An empty tag counts as one empty first item, so the new item is appended after a '|' and the
    // result starts with '|'.
    QTest::newRow("set on empty") << true << "" << "WrapText" << "True" << "|WRAPTEXT=True";
    QTest::newRow("set after plain item") << true << "1" << "Group" << "HdrFtr" << "1|GROUP=HdrFtr";
    QTest::newRow("set again unchanged")
        << true << "1|GROUP=HdrFtr" << "Group" << "HdrFtr" << "1|GROUP=HdrFtr";
    QTest::newRow("set replaces in place")
        << true << "1|GROUP=HdrFtr|PRINTWIDTH=5" << "PrintWidth" << "4"
        << "1|GROUP=HdrFtr|PRINTWIDTH=4";
    // "Print" matches "PRINTWIDTH" as a prefix, so the whole item is rewritten, key name included,
    // as PRINT=True.
    QTest::newRow("set prefix overwrites longer key")
        << true << "|PRINTWIDTH=5" << "Print" << "True" << "|PRINT=True";
    // Two items differ only in case; only the last is rewritten, and the earlier keeps its own
    // spelling and value.
    QTest::newRow("set replaces the last match")
        << true << "|ab=1|AB=2|C=3" << "ab" << "9" << "|ab=1|AB=9|C=3";
    QTest::newRow("set appends new key") << true << "|DRAW=Circle" << "radius" << "3"
                                         << "|DRAW=Circle|RADIUS=3";

    QTest::newRow("get from empty") << false << "" << "Group" << "" << "";
    QTest::newRow("get ignores case") << false << "|WRAPTEXT=True" << "wraptext" << "" << "True";
    QTest::newRow("get radius") << false << "1|DRAW=Circle|RADIUS=3" << "Radius" << "" << "3";
    QTest::newRow("get absent") << false << "1|DRAW=Circle|RADIUS=3" << "PrintWidth" << "" << "";
    QTest::newRow("get prefix finds longer key") << false << "|PRINTWIDTH=5" << "Print" << "" << "5";
    // An item with no '=' is returned whole when its text matches the key.
    QTest::newRow("get plain item whole") << false << "1|GROUP=HdrFtr" << "1" << "" << "1";
    // Only the first '=' splits key from value, so later '=' signs stay in the value.
    QTest::newRow("get after first equals") << false << "|K=a=b" << "K" << "" << "a=b";
    QTest::newRow("get last match") << false << "|K=1|k=2" << "K" << "" << "2";
}

void TestPage::tagItems()
{
    QFETCH(bool, set);
    QFETCH(QString, tag);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, expected);
    // Both functions are pure string operations; the row's set flag decides which one is checked.
    QCOMPARE(set ? TagWithValue(tag, key, value) : TagValue(tag, key), expected);
}

void TestPage::setTagValueStoresAndReturnsTheTag()
{
    PageModel page;
    PageElement* label = page.AddElement(ElementKind::Label, "lblHdrFtr", 0);
    // SetTagValue writes the new tag into the element and also returns it, so the caller can use
    // either.
    QCOMPARE(SetTagValue(*label, "WrapText", "True"), QString("|WRAPTEXT=True"));
    QCOMPARE(label->Tag, QString("|WRAPTEXT=True"));
    QCOMPARE(GetTagValue(*label, "wraptext"), QString("True"));
}

void TestPage::copiesTakeTheTemplateButStartHidden()
{
    PageModel page;
    PageElement* box = page.AddElement(ElementKind::PictureBox, "picImageContainer", 0);
    PageElement* tmpl = page.AddElement(ElementKind::Label, "lblAnswer", 1, box);
    tmpl->Tag = "1";
    tmpl->SetAutoSize(true);
    tmpl->SetAlignment(AlignRight);
    tmpl->SetFont(Arial(12, true));
    tmpl->SetForeColor(ColorRed);
    tmpl->SetCaption("42");

    // This copy is taken before the template's tag changes, and the next one after it. That shows
    // each copy takes the template's tag when it is made and does not follow later edits.
    PageElement* before = page.CreateFromTemplate("lblAnswer", 2);
    SetTagValue(*tmpl, "AnswerColor", "True");
    PageElement* after = page.CreateFromTemplate("lblAnswer", 3);
    QVERIFY(before && after);

    QCOMPARE(GetTagValue(*before, "AnswerColor"), QString());
    QCOMPARE(before->Tag, QString("1"));
    QCOMPARE(after->Tag, QString("1|ANSWERCOLOR=True"));
    // Both copies carry the template's caption, font, colour, alignment, container and rectangle,
    // but start hidden; the template itself stays visible.
    for (PageElement* copy : {before, after}) {
        QVERIFY(!copy->Visible);
        QCOMPARE(copy->Caption, QString("42"));
        QCOMPARE(copy->Font, Arial(12, true));
        QCOMPARE(copy->ForeColor, ColorRed);
        QCOMPARE(copy->Alignment, AlignRight);
        QCOMPARE(copy->Container, box);
        QCOMPARE(copy->Rect(), tmpl->Rect());
    }
    QVERIFY(tmpl->Visible);
    // The lookup name differs in case from the stored one and still finds the copy.
    QCOMPARE(&page.label("lblanswer", 3), after);
    // The template's index 1 and both copies' indexes are listed under the one name.
    QCOMPARE(page.Indexes("lblAnswer"), (std::vector<int>{1, 2, 3}));
}

void TestPage::creatingAnExistingElementFailsAndKeepsIt()
{
    PageModel page;
    page.AddElement(ElementKind::Line, "linHdrFtr", 0);
    PageElement* copy = page.CreateFromTemplate("linHdrFtr", 1);
    copy->SetLine(1, 2, 3, 4);
    copy->Show();
    SetTagValue(*copy, "PrintWidth", "4");
    // The count is taken after the copy exists, so the refused calls below can be shown to add
    // nothing.
    const size_t count = page.Elements().size();

    // A name and index already in use is refused whatever the kind asked for, and so is a template
    // name that does not exist; each refusal returns nullptr and leaves the existing line
    // untouched.
    QCOMPARE(page.CreateFromTemplate("linHdrFtr", 1), nullptr);
    QCOMPARE(page.AddElement(ElementKind::Label, "linHdrFtr", 1), nullptr);
    QCOMPARE(page.AddElement(ElementKind::Line, "linHdrFtr", 0), nullptr);
    QCOMPARE(page.CreateFromTemplate("linNoTemplate", 1), nullptr);

    QCOMPARE(page.Elements().size(), count);
    PageElement& kept = page.line("linHdrFtr", 1);
    QCOMPARE(&kept, copy);
    QVERIFY(kept.Visible);
    QCOMPARE(QLineF(kept.X1, kept.Y1, kept.X2, kept.Y2), QLineF(1, 2, 3, 4));
    QCOMPARE(kept.Tag, QString("|PRINTWIDTH=4"));
}

void TestPage::missingElementsAreQuietStandIns()
{
    PageModel page;
    page.AddElement(ElementKind::Line, "linLine", 1);
    QSignalSpy spy(&page, &PageModel::changed);

    page.label("lblMissing", 4).SetCaption("x");
    page.label("linLine", 1).SetCaption("wrong kind");
    QCOMPARE(page.Find("lblMissing", 4), nullptr);
    QCOMPARE(page.label("lblMissing", 4).Caption, QString());
    QCOMPARE(page.Find("linLine", 1)->Caption, QString());
    QCOMPARE(page.Elements().size(), size_t(1));
    QCOMPARE(spy.count(), 0);
}

void TestPage::creationOrderAndBringToFront()
{
    PageModel page;
    PageElement* box = page.AddElement(ElementKind::PictureBox, "picImageContainer", 0);
    PageElement* picture = page.AddElement(ElementKind::Image, "imgPicture", 0, box);
    PageElement* number = page.AddElement(ElementKind::Label, "lblNumber", 1);
    PageElement* mark = page.AddElement(ElementKind::Image, "imgAnswerKey2", NoIndex);
    PageElement* copy = page.CreateFromTemplate("lblNumber", 2);
    page.SetContainer(*mark, box);
    page.SetContainer(*box, mark);   // refused: a box inside its own child

    QCOMPARE(page.Elements(), (std::vector<PageElement*>{box, picture, number, mark, copy}));
    // DrawingOrder lists only the direct children of the given container, nullptr meaning the top
    // level. The picture and the mark now sit in the box, so only three elements remain at the
    // top.
    QCOMPARE(page.DrawingOrder(nullptr), (std::vector<PageElement*>{box, number, copy}));
    QCOMPARE(box->Container, nullptr);

    page.BringToFront(*picture);
    // BringToFront moves the element to the end of its container's drawing order, so the picture
    // is drawn last, over the mark.
    QCOMPARE(page.DrawingOrder(box), (std::vector<PageElement*>{mark, picture}));
    page.BringToFront(*mark);
    QCOMPARE(page.DrawingOrder(box), (std::vector<PageElement*>{picture, mark}));
    // Bringing to front changes drawing, never the creation order.
    QCOMPARE(page.Elements().front(), box);

    mark->Move(34.125, 18.75);
    box->Move(192.75, 18);
    // PagePosition adds the container's offset to the element's own: 192.75 + 34.125 = 226.875 and
    // 18 + 18.75 = 36.75.
    QCOMPARE(mark->PagePosition(), QPointF(226.875, 36.75));
}

void TestPage::hiddenSurfaceSignalsOnceWhenShown()
{
    PageModel page;
    PageElement* label = page.AddElement(ElementKind::Label, "lblNumber", 1);
    QSignalSpy spy(&page, &PageModel::changed);
    // While the surface is hidden, caption changes, moves and drawings emit no changed signal.
    page.HideSurface();
    for (int i = 0; i < 50; ++i) {
        label->SetCaption(QString::number(i));
        label->Move(i, i);
    }
    page.DrawCircle(1, 2, 3, 0);
    QCOMPARE(spy.count(), 0);
    page.ShowSurface();
    // Showing the surface emits exactly one signal covering all fifty held-back changes; after
    // that each change signals on its own.
    QCOMPARE(spy.count(), 1);
    label->Hide();
    QCOMPARE(spy.count(), 2);
}

void TestPage::measuringAt72Dpi()
{
    // Widths are in points at 72 dpi: each digit of Arial 9 is 5 units wide, so "123" is 15.
    QCOMPARE(TextWidth(Arial(9), "123"), 15.0);
    QVERIFY(qAbs(LineHeight(Arial(9)) - 10.05) < 0.01);
    // Advances are proportional to size: no hinting to whole pixels.
    QCOMPARE(TextWidth(Arial(18), "123"), 30.0);
    // The width is that of the widest line, and the height counts every line, the empty last one
    // included: 3 × LineHeight.
    QCOMPARE(MeasureLines(Arial(9), {"1", "123", ""}).width(), 15.0);
    QVERIFY(qAbs(MeasureLines(Arial(9), {"1", "123", ""}).height() - 3 * LineHeight(Arial(9))) <
            1e-9);
    // CRLF, LF and CR each end a line, and CRLF counts as a single break.
    QCOMPARE(HardLines("a\r\nb\nc\rd"), QStringList({"a", "b", "c", "d"}));
}

// Worked case: "1" is 5 wide at left 100, so the right edge is 105 and the centre 102.5. Right
// alignment keeps 105: a width of 15 gives left 90, and 30 gives 75. Centre alignment keeps 102.5:
// 15 gives 95, and 30 gives 87.5.
void TestPage::autoSizeKeepsItsAlignmentEdge_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<double>("newSize");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("width");

    // "1" is 5 wide in Arial 9 at left 100; "123" is 15 wide, 30 in Arial 18.
    QTest::newRow("left caption") << int(AlignLeft) << 9.0 << 100.0 << 15.0;
    QTest::newRow("right caption") << int(AlignRight) << 9.0 << 90.0 << 15.0;
    QTest::newRow("centre caption") << int(AlignCenter) << 9.0 << 95.0 << 15.0;
    QTest::newRow("left font") << int(AlignLeft) << 18.0 << 100.0 << 30.0;
    QTest::newRow("right font") << int(AlignRight) << 18.0 << 75.0 << 30.0;
    QTest::newRow("centre font") << int(AlignCenter) << 18.0 << 87.5 << 30.0;
}

void TestPage::autoSizeKeepsItsAlignmentEdge()
{
    QFETCH(int, alignment);
    QFETCH(double, newSize);
    QFETCH(double, left);
    QFETCH(double, width);

    PageModel page;
    PageElement& label = *page.AddElement(ElementKind::Label, "lblOperand", 1);
    label.SetFont(Arial(9));
    label.SetAlignment(int16_t(alignment));
    label.SetCaption("1");
    label.SetAutoSize(true);
    label.Move(100, 40);
    // With auto-size on, the width follows the caption, which here is 5 for "1".
    QCOMPARE(label.Width, 5.0);

    label.SetCaption("123");
    // The caption and the font size each resize the label; the expected left depends only on the
    // final width and the kept edge.
    label.SetFontSize(newSize);
    QCOMPARE(label.Left, left);
    QCOMPARE(label.Width, width);
    QCOMPARE(label.Top, 40.0);
    // Auto-size also sets the height to one line of the new font, while the top stays at 40.
    QCOMPARE(label.Height, LineHeight(Arial(newSize)));
}

void TestPage::wordWrapKeepsWidthAndGrowsHeight()
{
    PageModel page;
    PageElement& label = *page.AddElement(ElementKind::Label, "lblHdrFtr", 5);
    label.SetFont(Arial(8.25));
    label.SetAutoSize(true);
    label.SetCaption("Why did the math book look so sad? Because it had too many problems.");
    const double oneLine = LineHeight(Arial(8.25));
    QCOMPARE(label.Height, oneLine);
    QVERIFY(label.Width > 200);

    label.SetWordWrap(true);
    // Once wrapping is on, the width is fixed by SetWidth, and auto-size changes only the height,
    // one LineHeight per line.
    label.SetWidth(80);
    QCOMPARE(label.Width, 80.0);
    const QStringList lines = label.CaptionLines();
    QVERIFY(lines.size() >= 3);
    QCOMPARE(label.Height, lines.size() * oneLine);
    for (const QString& line : lines) {
        QVERIFY2(TextWidth(label.Font, line) <= 80.0, qPrintable(line));
        QVERIFY(!line.startsWith(' ') && !line.endsWith(' '));
    }
    // Joining the lines with single spaces gives back the caption, so lines break only at spaces
    // and the breaking space is dropped.
    QCOMPARE(lines.join(' '), label.Caption);

    label.SetCaption("Short");
    // The width stays at 80 even though "Short" is narrower; only the height shrinks back to one
    // line.
    QCOMPARE(label.Width, 80.0);
    QCOMPARE(label.Height, oneLine);

    // A word wider than the box is broken inside rather than spilling out.
    label.SetCaption("Supercalifragilisticexpialidocious");
    QVERIFY(label.CaptionLines().size() >= 2);
    // WrapLabelText gives the same lines as CaptionLines, joined with CRLF.
    QCOMPARE(WrapLabelText(label), label.CaptionLines().join("\r\n"));
}

void TestPage::rendererDrawsTheWrappedLines_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("alignment");
    QTest::newRow("1x left") << 1.0 << int(AlignLeft);
    QTest::newRow("2x left") << 2.0 << int(AlignLeft);
    QTest::newRow("2x centre") << 2.0 << int(AlignCenter);
}

// The wrapped label must render pixel for pixel like one auto-sized label per line, each placed at
// a line-height step, at both scales and under centre alignment.
void TestPage::rendererDrawsTheWrappedLines()
{
    QFETCH(double, scale);
    QFETCH(int, alignment);

    PageModel wrapped;
    wrapped.SetSurfaceSize(200, 120);
    PageElement& label = *wrapped.AddElement(ElementKind::Label, "lblHdrFtr", 6);
    label.SetFont(Arial(9));
    label.SetAlignment(int16_t(alignment));
    label.SetAutoSize(true);
    label.SetWordWrap(true);
    // The height passed here is 0; the auto-sized wrap sets the real height from the lines.
    label.Move(12, 8, 110, 0);
    label.SetCaption("Complete the Activity. Show your work in the space below each question.\r\n"
                     "Good luck!");
    const QStringList lines = label.CaptionLines();
    QVERIFY(lines.size() >= 4);
    // The CRLF in the caption forces "Good luck!" onto its own last line, although it would fit
    // after the text before it.
    QCOMPARE(lines.last(), QString("Good luck!"));

    // The same lines as separate one-line labels at line-height steps.
    PageModel separate;
    separate.SetSurfaceSize(200, 120);
    for (int i = 0; i < lines.size(); ++i) {
        PageElement& one = *separate.AddElement(ElementKind::Label, "lblLine", i);
        one.SetFont(label.Font);
        one.SetAlignment(int16_t(alignment));
        one.SetAutoSize(true);
        one.SetCaption(lines[i]);
        // Centred lines are placed about the centre of the wrapped box, left-aligned lines at its
        // left edge.
        const double centre = label.Left + label.Width / 2;
        one.Move(alignment == AlignCenter ? centre - one.Width / 2 : label.Left,
                 label.Top + i * LineHeight(label.Font));
    }

    const QImage expected = RenderPageImage(separate, scale);
    const QImage actual = RenderPageImage(wrapped, scale);
    QCOMPARE(actual, expected);
    const QRect ink = BoundsOf(actual, Dark);
    // Ink taller than 6 units per line, at the given scale, shows that every line was drawn. The
    // right-hand check lets the ink pass the box's right edge by one unit for antialiasing.
    QVERIFY(ink.height() > lines.size() * 6 * scale);
    QVERIFY(ink.right() <= (label.Right() + 1) * scale);
}

void TestPage::imageTakesNaturalSizeUnlessStretched()
{
    PageModel page;
    PageElement& image = *page.AddElement(ElementKind::Image, "imgPicture", 0);
    // Move with four arguments sets the left, top, width and height.
    image.Move(5, 6, 95.25, 64.5);
    image.SetStretch(true);
    image.SetPicture(SolidPicture(40, 20, Qt::black));
    QCOMPARE(image.Rect(), QRectF(5, 6, 95.25, 64.5));
    image.SetStretch(false);
    // Without stretch the element takes the picture's natural size: 40×20 pixels become 30×15 page
    // units, three quarters of the pixel count.
    QCOMPARE(image.Rect(), QRectF(5, 6, 30, 15));

    const QByteArray svg = "<svg xmlns='http://www.w3.org/2000/svg' width='36' height='36'>"
                           "<rect width='36' height='36' fill='red'/></svg>";
    auto vector = std::make_shared<SvgPagePicture>(svg);
    QVERIFY(vector->isValid());
    image.SetPicture(vector);
    // The SVG's 36×36 becomes 27×27, the same three-quarter ratio as the bitmap.
    QCOMPARE(image.Rect(), QRectF(5, 6, 27, 27));
}

void TestPage::divisionCurve_data()
{
    QTest::addColumn<float>("fontSize");
    QTest::addColumn<int>("scale");
    QTest::addColumn<float>("offset");
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("start");

    // These are 330° and 320° in radians; every row ends at π/6, that is 30°.
    const double deg330 = 5.759586531581282;
    const double deg320 = 5.585053606381849;
    // Bracket line starts at (100, 50).
    QTest::newRow("8.25 screen") << 8.25f << 1 << 0.0f << QPointF(92, 54.5) << 9.0 << deg330;
    QTest::newRow("8.25 paper") << 8.25f << 2 << 13.5f << QPointF(200 - 16 - 13.5, 109) << 18.0
                                << deg330;
    QTest::newRow("12 screen") << 12.0f << 1 << 0.0f << QPointF(90, 56) << 12.0 << deg330;
    QTest::newRow("11.25 paper") << 11.25f << 2 << 0.0f << QPointF(182, 111) << 22.0 << deg330;
    QTest::newRow("3.75 screen") << 3.75f << 1 << 0.0f << QPointF(95.5, 52.5) << 5.0 << deg330;
    // The two sizes missing from the table get the same geometry: centre (93, 54), radius 8 and a
    // 320° start on screen. On paper that doubles to (186, 108) and radius 16.
    QTest::newRow("7 not in table") << 7.0f << 1 << 0.0f << QPointF(93, 54) << 8.0 << deg320;
    QTest::newRow("12.75 not in table") << 12.75f << 2 << 0.0f << QPointF(186, 108) << 16.0
                                        << deg320;
}

void TestPage::divisionCurve()
{
    QFETCH(float, fontSize);
    QFETCH(int, scale);
    QFETCH(float, offset);
    QFETCH(QPointF, centre);
    QFETCH(double, radius);
    QFETCH(double, start);

    PageModel page;
    PageElement& line = *page.AddElement(ElementKind::Line, "linLine", 1);
    line.SetLine(100, 50, 130, 50);
    page.SetDrawWidth(2);
    // The curve is kept as one arc record in the page's drawing list, using the page's current
    // draw width of 2; nothing is drawn to pixels here.
    DrawDivisionCurve(page, line, fontSize, int16_t(scale), 0x00FF00, offset);

    QCOMPARE(page.Drawings().size(), size_t(1));
    const PageDrawing& arc = page.Drawings().front();
    QCOMPARE(arc.Kind, PageDrawing::Type::Arc);
    QCOMPARE(arc.Centre, centre);
    QCOMPARE(arc.Radius, radius);
    QCOMPARE(arc.StartAngle, start);
    QCOMPARE(arc.EndAngle, 0.5235987755982984);
    QCOMPARE(arc.Color, 0x00FF00);
    QCOMPARE(arc.PenWidth, 2);

    page.ClearDrawings();
    QVERIFY(page.Drawings().empty());
}

void TestPage::divisionCurveOnAPainter_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<float>("offset");
    QTest::newRow("screen") << 1 << 0.0f;
    QTest::newRow("paper with offset") << 2 << 18.0f;
}

void TestPage::divisionCurveOnAPainter()
{
    QFETCH(int, scale);
    QFETCH(float, offset);

    // Big enough to measure: a 12-point bracket at (60, 40), drawn by the
    // page walk on the screen (scale 1) and on paper (twice the size,
    // shifted left by the printer's margin offset).
    PageModel page;
    PageElement& line = *page.AddElement(ElementKind::Line, "linLine", 1);
    line.SetLine(60, 40, 90, 40);
    // With the line hidden, the arc is the only red ink; the drawing itself is still rendered.
    line.Hide();
    // The arc is recorded at scale 1 with no offset; scale and margin are applied only by the
    // render options below.
    DrawDivisionCurve(page, line, 12.0f, 1, ColorRed, 0);
    QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PageRenderOptions options;
        options.Scale = scale;
        options.Origin = QPointF(-offset, 0);
        options.DrawSurface = false;
        options.Medium = scale == 2 ? RenderMedium::Paper : RenderMedium::Screen;
        RenderPage(painter, page, options);
    }
    // Centre ((60 - 10) s - offset, (40 + 6) s), radius 12 s; the arc runs
    // through 0 degrees from -30 to 30, a ")" right of the centre.
    const double cx = 50.0 * scale - offset;
    const double cy = 46.0 * scale;
    const double r = 12.0 * scale;
    const QRect box = BoundsOf(image, Reddish);
    QVERIFY(!box.isEmpty());
    // The arc's rightmost point, at 0°, is cx + r, and adding 0.5 moves the pixel index to its
    // centre. The ends at ±30° set the left edge at cx + r·cos 30° and the top and bottom at cy ∓
    // r/2. At scale 1 that is right 62, left about 60.4, top 40 and bottom 52.
    QVERIFY2(qAbs(box.right() + 0.5 - (cx + r)) <= 1.5, qPrintable(QString::number(box.right())));
    QVERIFY(qAbs(box.left() - (cx + r * qCos(M_PI / 6))) <= 1.5);
    QVERIFY(qAbs(box.top() - (cy - r / 2)) <= 1.5);
    QVERIFY(qAbs(box.bottom() + 0.5 - (cy + r / 2)) <= 1.5);
}

void TestPage::renderingAtTwiceTheSizeDoublesEveryPosition()
{
    PageModel page;
    page.SetSurfaceSize(200, 150);
    PageElement& label = *page.AddElement(ElementKind::Label, "lblFirstNum", 1);
    label.SetFont(Arial(12));
    label.SetForeColor(16711680);   // blue
    label.SetAutoSize(true);
    label.SetCaption("8888");
    label.Move(30, 20);
    PageElement& line = *page.AddElement(ElementKind::Line, "linLine", 1);
    line.SetBorderColor(ColorRed);
    line.SetBorderWidth(2);
    line.SetLine(20, 60, 120, 60);
    PageElement& image = *page.AddElement(ElementKind::Image, "imgDot1", 1);
    image.SetStretch(true);
    image.SetPicture(SolidPicture(3, 3, Qt::green));
    image.Move(140, 90, 24, 12);
    // Never drawn: a hidden label and a shape.
    PageElement& hidden = *page.AddElement(ElementKind::Label, "lblAnswer", 1);
    hidden.SetForeColor(ColorRed);
    hidden.SetCaption("99");
    hidden.Move(60, 100, 40, 20);
    hidden.Hide();
    page.AddElement(ElementKind::Shape, "Shape1", 1)->Move(0, 0, 200, 150);

    const QImage one = RenderPageImage(page, 1);
    const QImage two = RenderPageImage(page, 2);
    QCOMPARE(two.size(), QSize(400, 300));
    // The 2× image is written to the temporary directory only for inspection; the test never reads
    // it back.
    two.save(QDir::temp().filePath("tst_page_2x.png"));

    const QRect line1 = BoundsOf(one, Reddish), line2 = BoundsOf(two, Reddish);
    // A line from x 20 to 120 covers pixels 20 to 119; at 2× it covers 40 to 239, centred on y
    // 120.
    QCOMPARE(line1.left(), 20);
    QCOMPARE(line1.right(), 119);
    QVERIFY(qAbs(line1.center().y() - 60) <= 1);
    QCOMPARE(line2.left(), 40);
    QCOMPARE(line2.right(), 239);
    QVERIFY(qAbs(line2.center().y() - 120) <= 1);

    const QRect image1 = BoundsOf(one, Greenish), image2 = BoundsOf(two, Greenish);
    // The stretched 3×3 picture fills exactly its 24×12 rectangle, and twice that at scale 2.
    QCOMPARE(image1, QRect(140, 90, 24, 12));
    QCOMPARE(image2, QRect(280, 180, 48, 24));

    // Text: twice the place and twice the size (a font scaled once only).
    const QRect text1 = BoundsOf(one, Bluish), text2 = BoundsOf(two, Bluish);
    QVERIFY(!text1.isEmpty());
    QVERIFY(text1.left() >= 30 && text1.right() <= 30 + label.Width + 1);
    QVERIFY(text1.top() >= 20 && text1.bottom() <= 20 + label.Height);
    QVERIFY2(qAbs(text2.left() - 2 * text1.left()) <= 2, qPrintable(QString::number(text2.left())));
    QVERIFY(qAbs(text2.top() - 2 * text1.top()) <= 2);
    QVERIFY(qAbs(text2.width() - 2 * text1.width()) <= 2);
    QVERIFY(qAbs(text2.height() - 2 * text1.height()) <= 2);
    // Digits are about 0.72 em high: 8.6 units in a 12-point font.
    QVERIFY(qAbs(text1.height() - 8.6) <= 1.5);

    // The device's own dpi must not enlarge the font again: a 144-dpi
    // image at scale 2 shows exactly what the 72-dpi one does.
    QImage fine(two.size(), QImage::Format_ARGB32_Premultiplied);
    // 5669 dots per metre is the 144 dpi asserted below, twice the 72 dpi the page uses.
    fine.setDotsPerMeterX(5669);
    fine.setDotsPerMeterY(5669);
    fine.fill(Qt::white);
    {
        QPainter painter(&fine);
        PageRenderOptions options;
        options.Scale = 2;
        RenderPage(painter, page, options);
    }
    QCOMPARE(fine.logicalDpiY(), 144);
    QCOMPARE(BoundsOf(fine, Bluish), text2);
}

void TestPage::pictureBoxClipsItsChildrenAndKeepsFrontOrder()
{
    PageModel page;
    page.SetSurfaceSize(120, 100);
    PageElement& box = *page.AddElement(ElementKind::PictureBox, "picImageContainer", 0);
    box.Move(20, 10, 60, 50);
    PageElement& back = *page.AddElement(ElementKind::Image, "imgPicture", 0, &box);
    back.SetStretch(true);
    back.SetPicture(SolidPicture(2, 2, Qt::green));
    back.Move(30, 20, 60, 60);   // runs past the box's right and bottom edges
    PageElement& front = *page.AddElement(ElementKind::Image, "imgAnswerKey2", NoIndex, &box);
    front.SetStretch(true);
    front.SetPicture(SolidPicture(2, 2, Qt::red));
    front.Move(25, 15, 10, 10);   // overlaps the green image's corner

    // Created later, so drawn later: red over green where they meet.
    QImage image = RenderPageImage(page, 2);
    // Child positions are relative to the box. The green image starts at page (50, 30) and is
    // clipped at the box's edges (80, 60), leaving 30×30, which is (100, 60, 60, 60) at 2×. The
    // red one sits at (45, 25), 10×10, fully inside the box.
    QCOMPARE(BoundsOf(image, Greenish), QRect(100, 60, 60, 60));
    QCOMPARE(BoundsOf(image, Reddish), QRect(90, 50, 20, 20));
    // Pixel (105, 65) lies where the two images overlap, page (50–55, 30–35).
    QVERIFY(Reddish(image.pixelColor(105, 65)));

    page.BringToFront(back);
    image = RenderPageImage(page, 2);
    QVERIFY(Greenish(image.pixelColor(105, 65)));
    // Pixel (95, 55) is red only, so the red image is still drawn, now behind the green one.
    QVERIFY(Reddish(image.pixelColor(95, 55)));

    // Hiding the box also hides every child drawn inside it.
    box.Hide();
    image = RenderPageImage(page, 2);
    QVERIFY(BoundsOf(image, Greenish).isEmpty());
    QVERIFY(BoundsOf(image, Reddish).isEmpty());
}

void TestPage::widgetShowsThePageAtScreenDpi()
{
    PageModel page;
    page.SetSurfaceSize(100, 80);
    PageElement& line = *page.AddElement(ElementKind::Line, "linHdrFtr", 0);
    line.SetBorderColor(ColorRed);
    line.SetBorderWidth(2);
    line.SetLine(18, 40, 90, 40);

    PageWidget widget(&page);
    // The widget shows one page unit per 1/72 inch of its logical dpi.
    const double scale = widget.logicalDpiX() / 72.0;
    QCOMPARE(widget.pageScale(), scale);
    // The size hint rounds the scaled surface size up to whole pixels.
    QCOMPARE(widget.sizeHint(), QSize(qCeil(100 * scale), qCeil(80 * scale)));
    widget.resize(widget.sizeHint());

    QImage shot = widget.grab().toImage();
    QRect red = BoundsOf(shot, Reddish);
    QVERIFY(qAbs(red.left() - 18 * scale) <= 1);
    QVERIFY(qAbs(red.right() + 1 - 90 * scale) <= 1);

    widget.setZoom(2);
    QCOMPARE(widget.sizeHint(), QSize(qCeil(200 * scale), qCeil(160 * scale)));
    widget.resize(widget.sizeHint());
    // The line moves after the resize, and the next grab repaints from the model, so its left end
    // should be at 50 × zoom 2 × scale.
    line.SetX1(50);
    shot = widget.grab().toImage();
    red = BoundsOf(shot, Reddish);
    QVERIFY(qAbs(red.left() - 100 * scale) <= 1);
    // toWidget and toPage invert each other under zoom.
    QCOMPARE(widget.toPage(widget.toWidget(QPointF(12.5, 7))), QPointF(12.5, 7));

    page.HideSurface();
    // With the surface hidden, the widget paints no page content.
    QVERIFY(BoundsOf(widget.grab().toImage(), Reddish).isEmpty());
}

namespace {

// A header picture as the page holds one loaded from a file.
class PictureOnPage : public PagePicture {
public:
    // Adapts Picture to the PagePicture interface, passing natural size and drawing straight to
    // the held picture.
    explicit PictureOnPage(Picture picture) : m_picture(std::move(picture)) {}
    QSizeF naturalSize() const override { return m_picture.naturalSize(); }
    void draw(QPainter& painter, const QRectF& target) const override { m_picture.draw(&painter, target); }

private:
    Picture m_picture;
};

}  // namespace

void TestPage::widgetPaintsASlowPictureToTheEnd()
{
    // A metafile too slow for one paint is played a part a paint; the
    // window asks itself for the next paint until the picture is complete,
    // with nothing else happening.
    const Picture picture =
        Picture::fromData(hostile::ManyEllipses(PictureLimits::kMaxRecords - 2));
    QVERIFY(!picture.isNull());
    PageModel page;
    page.SetSurfaceSize(400, 300);
    PageElement& image = *page.AddElement(ElementKind::Image, "imgPicture", 0);
    image.SetPicture(std::make_shared<PictureOnPage>(picture));
    image.SetStretch(true);
    image.Move(10, 10, 380, 280);
    PageWidget widget(&page);
    widget.resize(widget.sizeHint());
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // The picture must finish from the widget's own repeated paints within 120 seconds.
    // renderCount 1 then shows it was played through once, not restarted on each paint.
    QTRY_VERIFY_WITH_TIMEOUT(picture.screenImageComplete(), 120000);
    QCOMPARE(picture.renderCount(), 1);
}

// QTEST_MAIN supplies main for TestPage; the moc include is needed because Q_OBJECT is declared in
// this .cpp file.
QTEST_MAIN(TestPage)
#include "tst_page.moc"
