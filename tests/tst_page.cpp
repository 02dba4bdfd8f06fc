#include "page/pagecolor.h"
#include "page/pagemodel.h"
#include "page/pagetag.h"
#include "page/textmetrics.h"

#include <QPainter>
#include <QSignalSpy>
#include <QtMath>
#include <QtTest>
#include <functional>

namespace {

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
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (wanted(image.pixelColor(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

// Mostly one primary colour: that channel high, the others clearly lower.
bool Reddish(QColor c) { return c.red() > 150 && c.green() < 110 && c.blue() < 110; }
bool Greenish(QColor c) { return c.green() > 100 && c.red() < 80 && c.blue() < 80; }
bool Bluish(QColor c) { return c.blue() > 150 && c.red() < 110 && c.green() < 110; }
bool Dark(QColor c) { return c.lightness() < 160; }

PagePicturePtr SolidPicture(int width, int height, Qt::GlobalColor color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return std::make_shared<ImagePagePicture>(image);
}

} // namespace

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

    void imageTakesNaturalSizeUnlessStretched();


};

void TestPage::tagItems_data()
{
    QTest::addColumn<bool>("set");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("set on empty") << true << "" << "WrapText" << "True" << "|WRAPTEXT=True";
    QTest::newRow("set after plain item") << true << "1" << "Group" << "HdrFtr" << "1|GROUP=HdrFtr";
    QTest::newRow("set again unchanged")
        << true << "1|GROUP=HdrFtr" << "Group" << "HdrFtr" << "1|GROUP=HdrFtr";
    QTest::newRow("set replaces in place")
        << true << "1|GROUP=HdrFtr|PRINTWIDTH=5" << "PrintWidth" << "4"
        << "1|GROUP=HdrFtr|PRINTWIDTH=4";
    QTest::newRow("set prefix overwrites longer key")
        << true << "|PRINTWIDTH=5" << "Print" << "True" << "|PRINT=True";
    QTest::newRow("set replaces the last match")
        << true << "|ab=1|AB=2|C=3" << "ab" << "9" << "|ab=1|AB=9|C=3";
    QTest::newRow("set appends new key") << true << "|DRAW=Circle" << "radius" << "3"
                                         << "|DRAW=Circle|RADIUS=3";

    QTest::newRow("get from empty") << false << "" << "Group" << "" << "";
    QTest::newRow("get ignores case") << false << "|WRAPTEXT=True" << "wraptext" << "" << "True";
    QTest::newRow("get radius") << false << "1|DRAW=Circle|RADIUS=3" << "Radius" << "" << "3";
    QTest::newRow("get absent") << false << "1|DRAW=Circle|RADIUS=3" << "PrintWidth" << "" << "";
    QTest::newRow("get prefix finds longer key") << false << "|PRINTWIDTH=5" << "Print" << "" << "5";
    QTest::newRow("get plain item whole") << false << "1|GROUP=HdrFtr" << "1" << "" << "1";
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
    QCOMPARE(set ? TagWithValue(tag, key, value) : TagValue(tag, key), expected);
}

void TestPage::setTagValueStoresAndReturnsTheTag()
{
    PageModel page;
    PageElement* label = page.AddElement(ElementKind::Label, "lblHdrFtr", 0);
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
    tmpl->SetForeColor(PageRed);
    tmpl->SetCaption("42");

    PageElement* before = page.CreateFromTemplate("lblAnswer", 2);
    SetTagValue(*tmpl, "AnswerColor", "True");
    PageElement* after = page.CreateFromTemplate("lblAnswer", 3);
    QVERIFY(before && after);

    QCOMPARE(GetTagValue(*before, "AnswerColor"), QString());
    QCOMPARE(before->Tag, QString("1"));
    QCOMPARE(after->Tag, QString("1|ANSWERCOLOR=True"));
    for (PageElement* copy : {before, after}) {
        QVERIFY(!copy->Visible);
        QCOMPARE(copy->Caption, QString("42"));
        QCOMPARE(copy->Font, Arial(12, true));
        QCOMPARE(copy->ForeColor, PageRed);
        QCOMPARE(copy->Alignment, AlignRight);
        QCOMPARE(copy->Container, box);
        QCOMPARE(copy->Rect(), tmpl->Rect());
    }
    QVERIFY(tmpl->Visible);
    QCOMPARE(&page.label("lblanswer", 3), after);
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
    const size_t count = page.Elements().size();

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
    QCOMPARE(page.DrawingOrder(nullptr), (std::vector<PageElement*>{box, number, copy}));
    QCOMPARE(box->Container, nullptr);

    page.BringToFront(*picture);
    QCOMPARE(page.DrawingOrder(box), (std::vector<PageElement*>{mark, picture}));
    page.BringToFront(*mark);
    QCOMPARE(page.DrawingOrder(box), (std::vector<PageElement*>{picture, mark}));
    // Bringing to front changes drawing, never the creation order.
    QCOMPARE(page.Elements().front(), box);

    mark->Move(34.125, 18.75);
    box->Move(192.75, 18);
    QCOMPARE(mark->PagePosition(), QPointF(226.875, 36.75));
}

void TestPage::hiddenSurfaceSignalsOnceWhenShown()
{
    PageModel page;
    PageElement* label = page.AddElement(ElementKind::Label, "lblNumber", 1);
    QSignalSpy spy(&page, &PageModel::changed);
    page.HideSurface();
    for (int i = 0; i < 50; ++i) {
        label->SetCaption(QString::number(i));
        label->Move(i, i);
    }
    page.DrawCircle(1, 2, 3, 0);
    QCOMPARE(spy.count(), 0);
    page.ShowSurface();
    QCOMPARE(spy.count(), 1);
    label->Hide();
    QCOMPARE(spy.count(), 2);
}

void TestPage::measuringAt72Dpi()
{
    QCOMPARE(TextWidth(Arial(9), "123"), 15.0);
    QVERIFY(qAbs(LineHeight(Arial(9)) - 10.05) < 0.01);
    // Advances are proportional to size: no hinting to whole pixels.
    QCOMPARE(TextWidth(Arial(18), "123"), 30.0);
    QCOMPARE(MeasureLines(Arial(9), {"1", "123", ""}).width(), 15.0);
    QVERIFY(qAbs(MeasureLines(Arial(9), {"1", "123", ""}).height() - 3 * LineHeight(Arial(9))) <
            1e-9);
    QCOMPARE(HardLines("a\r\nb\nc\rd"), QStringList({"a", "b", "c", "d"}));
}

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
    QCOMPARE(label.Width, 5.0);

    label.SetCaption("123");
    label.SetFontSize(newSize);
    QCOMPARE(label.Left, left);
    QCOMPARE(label.Width, width);
    QCOMPARE(label.Top, 40.0);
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
    label.SetWidth(80);
    QCOMPARE(label.Width, 80.0);
    const QStringList lines = label.CaptionLines();
    QVERIFY(lines.size() >= 3);
    QCOMPARE(label.Height, lines.size() * oneLine);
    for (const QString& line : lines) {
        QVERIFY2(TextWidth(label.Font, line) <= 80.0, qPrintable(line));
        QVERIFY(!line.startsWith(' ') && !line.endsWith(' '));
    }
    QCOMPARE(lines.join(' '), label.Caption);

    label.SetCaption("Short");
    QCOMPARE(label.Width, 80.0);
    QCOMPARE(label.Height, oneLine);

    // A word wider than the box is broken inside rather than spilling out.
    label.SetCaption("Supercalifragilisticexpialidocious");
    QVERIFY(label.CaptionLines().size() >= 2);
    QCOMPARE(WrapLabelText(label), label.CaptionLines().join("\r\n"));
}



void TestPage::imageTakesNaturalSizeUnlessStretched()
{
    PageModel page;
    PageElement& image = *page.AddElement(ElementKind::Image, "imgPicture", 0);
    image.Move(5, 6, 95.25, 64.5);
    image.SetStretch(true);
    image.SetPicture(SolidPicture(40, 20, Qt::black));
    QCOMPARE(image.Rect(), QRectF(5, 6, 95.25, 64.5));
    image.SetStretch(false);
    QCOMPARE(image.Rect(), QRectF(5, 6, 30, 15));

    const QByteArray svg = "<svg xmlns='http://www.w3.org/2000/svg' width='36' height='36'>"
                           "<rect width='36' height='36' fill='red'/></svg>";
    auto vector = std::make_shared<SvgPagePicture>(svg);
    QVERIFY(vector->isValid());
    image.SetPicture(vector);
    QCOMPARE(image.Rect(), QRectF(5, 6, 27, 27));
}








QTEST_MAIN(TestPage)
#include "tst_page.moc"
