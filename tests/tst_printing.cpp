// The print engine on PDF output, read back with poppler's tools.

#include "page/pagemodel.h"
#include "page/pagetag.h"
#include "page/divisioncurve.h"
#include "printing/pdffile.h"
#include "printing/printengine.h"
#include "support/filesizelimit.h"
#include "support/recordingdevice.h"
#include "support/testdocument.h"
#include "page/pagerenderer.h"
#include "page/shapedtext.h"
#include "worksheets/quickfacts/quickfactsdocument.h"
#include "worksheets/tables/numbertabledocument.h"
#include "worksheets/worksheettypes.h"
#include "settings/globals.h"
#include "settings/worksheetsettings.h"
#include "support/scripteddialogs.h"
#include "support/needs.h"
#include "support/pdftext.h"
#include "support/tempstore.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>
#include <optional>

namespace {

// One page drawn by poppler without smoothing, so pixels can be counted.
QImage RenderPdf(const QString& path, int dpi, int page = 1)
{
    // With -singlefile pdftoppm writes exactly base plus ".png"; "-aa no" and "-aaVector no" turn
    // off smoothing, and -f and -l keep one page. If pdftoppm fails, the QImage returned is null.
    const QString base = path + QStringLiteral("-render");
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                       QStringLiteral("-aa"), QStringLiteral("no"), QStringLiteral("-aaVector"),
                       QStringLiteral("no"), QStringLiteral("-f"), QString::number(page),
                       QStringLiteral("-l"), QString::number(page), QStringLiteral("-singlefile"),
                       path, base});
    return QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// A worksheet page built by hand, with an answer that the key shows.
struct Sheet : TestDocument {
    // Bound to the document's own page before any other member, so label() and line() can be used
    // from the constructor.
    PageModel& page = WorksheetDocument::page();
    // The hidden "ANSWER" label that the answer key shows.
    PageElement* answer = nullptr;
    // Each page the key was shown ("Answers") or hidden ("ClearAnswers") on.
    mutable QStringList calls;
    // What the key shows and hides: found by name on the page it is given,
    // the document's own or a printed copy.
    QList<const PageElement*> keyElements;

    // The surface height is half the printed paper height for each code: 396 for Letter, 504 for
    // code 5 and 421.2 for code 9; the answer starts hidden and is the only key element.
    explicit Sheet(int16_t paper = 1)
    {
        WS.Page().intPaperSize = paper;
        WS.Font().sngSize = 8.25f;
        page.SetSurfaceSize(310.5, paper == 5 ? 504 : paper == 9 ? 421.2 : 396);
        answer = label(QStringLiteral("lblAnswer"), QStringLiteral("ANSWER"), 40, 100);
        answer->Hide();
        keyElements << answer;
    }

    // Records the call, then finds each key element by name and index on the page it is given, so
    // a printed copy is changed without touching the document's own page; elements not found there
    // are skipped.
    void ShowAnswerKey(PageModel& on, bool shown) const override
    {
        calls << (shown ? QStringLiteral("Answers") : QStringLiteral("ClearAnswers"));
        for (const PageElement* element : keyElements)
            if (PageElement* key = on.Find(element->Name, element->Index))
                key->SetVisible(shown);
    }
    // Changes the document's environment through a copy, since only setEnvironment writes it back.
    void setBlackAndWhite(bool on)
    {
        WorksheetEnvironment env = environment();
        env.BWPrinting = on;
        setEnvironment(env);
    }

    PageElement* label(const QString& name, const QString& caption, double left, double top,
                       double size = 8.25)
    {
        // The index is the current element count, so each label added gets a different index.
        PageElement* l = page.AddElement(ElementKind::Label, name, int(page.Elements().size()));
        PageFont font;
        font.Size = size;
        l->SetAutoSize(true);
        l->SetFont(font);
        l->SetCaption(caption);
        l->Move(left, top);
        return l;
    }

    PageElement* line(double x1, double y1, double x2, double y2, const QString& tag = QString())
    {
        // All lines share the name "linLine" and are told apart by their index.
        PageElement* l = page.AddElement(ElementKind::Line, QStringLiteral("linLine"),
                                         int(page.Elements().size()));
        l->SetLine(x1, y1, x2, y2);
        l->Tag = tag;
        return l;
    }
};

// Everything a page holds, an element a line, so that two states compare
// with the difference shown.
QStringList PageState(const PageModel& page)
{
    // One string per element and then one per drawing, so a QStringList comparison reports which
    // entries differ.
    QStringList state;
    for (const PageElement* e : page.Elements())
        state << QStringLiteral("%1(%2) %3 visible=%4 \"%5\" fore=%6 back=%7 at %8,%9 %10x%11 line %12,%13-%14,%15 "
                                "font %16 %17 %18%19 z=%20 in %21 tag \"%22\"")
                     .arg(e->Name).arg(e->Index).arg(ElementKindName(e->Kind)).arg(e->Visible).arg(e->Caption)
                     .arg(e->ForeColor).arg(e->BackColor).arg(e->Left).arg(e->Top).arg(e->Width).arg(e->Height)
                     .arg(e->X1).arg(e->Y1).arg(e->X2).arg(e->Y2).arg(e->Font.Name).arg(e->Font.Size)
                     .arg(e->Font.Bold).arg(e->Font.Italic).arg(e->ZOrder)
                     .arg(e->Container ? e->Container->Name : QStringLiteral("-")).arg(e->Tag);
    for (const PageDrawing& d : page.Drawings())
        state << QStringLiteral("drawing %1 at %2,%3 r %4").arg(int(d.Kind)).arg(d.Centre.x()).arg(d.Centre.y()).arg(d.Radius);
    return state;
}

// The page as the screen shows it, at twice its size.
QImage ScreenImage(const PageModel& page)
{
    // Drawn at Scale 2 into an image twice the surface size, to compare the screen pixel for pixel
    // before and after printing.
    QImage image(QSize(int(page.SurfaceWidth() * 2), int(page.SurfaceHeight() * 2)), QImage::Format_RGB32);
    QPainter painter(&image);
    PageRenderOptions options;
    options.Scale = 2;
    RenderPage(painter, page, options);
    return image;
}

}  // namespace

class TestPrinting : public QObject {
    Q_OBJECT

private:
    // Lives for the whole test case, so every PDF of the run is kept in one directory and named by
    // the counter mFiles.
    QTemporaryDir mDir;
    std::unique_ptr<TempStore> mStore;
    std::unique_ptr<ScriptedDialogs> mDialogs;
    int mFiles = 0;

    // Prints the sheet to a new PDF; the printer may have unprintable margins.
    QString PrintToPdf(WorksheetDocument& sheet, const QString& worksheets, const QString& answerKeys,
                       const QMarginsF& unprintable = QMarginsF(), int* pages = nullptr)
    {
        // The counter gives each call its own file, so no PDF is overwritten while a test still
        // reads it.
        const QString path = mDir.filePath(QStringLiteral("job%1.pdf").arg(++mFiles));
        QPdfWriter writer(path);
        // The device keeps the printer's unprintable margins, which the paper layout must allow
        // for.
        PagedPrintDevice device(&writer, unprintable);
        // PrintData returns the page count; the writer and device are destroyed on return, so the
        // file is complete before the caller reads it.
        const int printed = PrintData(&sheet, device, worksheets, answerKeys);
        if (pages)
            *pages = printed;
        return path;
    }

private slots:
    void initTestCase()
    {
        // Skips every test of the case when poppler's tools are missing.
        TALLYMOOR_REQUIRE(HaveTool(QStringLiteral("pdftotext")) && HaveTool(QStringLiteral("pdftoppm")),
                          "poppler-utils (pdftotext, pdftoppm) are not installed");
    }
    void init()
    {
        mStore = std::make_unique<TempStore>();
        mDialogs = std::make_unique<ScriptedDialogs>();
    }
    void cleanup()
    {
        mDialogs.reset();
        mStore.reset();
    }

    void copiesMakeOneJob_data();
    void copiesMakeOneJob();
    void paperFollowsThePaperCode_data();
    void paperFollowsThePaperCode();
    void printedFontSizes_data();
    void printedFontSizes();
    void penWidthFromPrintWidth_data();
    void penWidthFromPrintWidth();
    void headerPictureLandsAtTwiceItsPlace_data();
    void headerPictureLandsAtTwiceItsPlace();
    void wrappedQuotationKeepsTheScreenLines();
    void textBelowThePrintableHeightIsLeftOut_data();
    void textBelowThePrintableHeightIsLeftOut();
    void circledNumberAndDivisionBracket();
    void hiddenAndScreenOnlyElementsAreNotPrinted();
    void blackAndWhitePrintsRedAsGray();
    void hugeCopyCountIsReportedAndCountsNothing();
    void quickFactsPrintsWithoutAnyWidget();
    void severalDocumentsInOneJob();
    void printingLeavesTheWindowsPageAlone_data();
    void printingLeavesTheWindowsPageAlone();
    void screenAndPaperWalksAgree();
    void aPdfThatCannotBeWrittenLeavesNoFile_data();
    void aPdfThatCannotBeWrittenLeavesNoFile();
    void shapedLinesPrintAsDrawTextDoes_data();
    void shapedLinesPrintAsDrawTextDoes();
};

namespace {

// The first page's content of a one-page PDF drawn by draw, unpacked.
QByteArray FirstPageContent(const std::function<void(QPainter&)>& draw)
{
    // Writes to memory; the inner block ends the painter and then the writer, so the PDF is
    // finished before its bytes are read.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        QPainter painter(&writer);
        draw(painter);
    }
    const QByteArray& bytes = pdf.data();
    const QByteArray opening(">>\nstream\n");
    // Searches from one past each match, so the same stream opening is never found twice.
    for (qsizetype at = bytes.indexOf(opening); at >= 0; at = bytes.indexOf(opening, at + 1)) {
        const qsizetype start = at + opening.size();
        const qsizetype end = bytes.indexOf("\nendstream", start);
        // A stream with no end mark stops the scan and the result is empty.
        if (end < 0)
            break;
        // A zlib stream: qUncompress wants the unpacked size (a bound will do) before it.
        QByteArray packed(4, '\0');
        // The four-byte big-endian prefix qUncompress expects is set to 0x00100000, a 1 MiB bound
        // on the unpacked size.
        packed[1] = 0x10;
        packed += bytes.mid(start, end - start);
        const QByteArray content = qUncompress(packed);
        // " Tf " selects a font, which only a page's content stream does here, so the first stream
        // with it is taken.
        if (content.contains(" Tf "))
            return content;
    }
    return {};
}

} // namespace

void TestPrinting::copiesMakeOneJob_data()
{
    QTest::addColumn<QString>("worksheets");
    QTest::addColumn<QString>("answerKeys");
    QTest::addColumn<QList<int>>("answerPages");   // 1-based
    QTest::addColumn<int>("pages");
    QTest::addColumn<QStringList>("calls");

    // The calls column shows the key is hidden once and shown once per job, however many copies,
    // and worksheets always come before keys.
    const QString clear = QStringLiteral("ClearAnswers");
    const QString show = QStringLiteral("Answers");
    // One copy of the page for the worksheets, one for the keys.
    QTest::newRow("2 worksheets, 1 key") << "2" << "1" << QList<int>{3} << 3
                                          << QStringList{clear, show};
    QTest::newRow("no worksheets, 2 keys") << "0" << "2" << QList<int>{1, 2} << 2
                                            << QStringList{show};
    // Letters and negative numbers count as no worksheets, so only the key page prints.
    QTest::newRow("letters count 0") << "abc" << "1" << QList<int>{1} << 1
                                      << QStringList{show};
    QTest::newRow("blanks around a number") << " 2 " << "" << QList<int>{} << 2
                                             << QStringList{clear};
    QTest::newRow("negative counts nothing") << "-1" << "1" << QList<int>{1} << 1
                                              << QStringList{show};
    // Both counts zero leaves an empty job, with no ShowAnswerKey call at all.
    QTest::newRow("00 and 0: empty job") << "00" << "0" << QList<int>{} << 0
                                          << QStringList{};
}

void TestPrinting::copiesMakeOneJob()
{
    QFETCH(QString, worksheets);
    QFETCH(QString, answerKeys);
    QFETCH(QList<int>, answerPages);
    QFETCH(int, pages);
    QFETCH(QStringList, calls);

    Sheet sheet;
    sheet.label(QStringLiteral("lblTitle"), QStringLiteral("Title"), 18, 20);
    // The answer is shown before printing, so the check below proves printing puts back what the
    // window showed.
    sheet.answer->Show();   // whatever the window showed before
    int printed = -1;
    const QString pdf = PrintToPdf(sheet, worksheets, answerKeys, QMarginsF(), &printed);

    QCOMPARE(printed, pages);
    QCOMPARE(sheet.calls, calls);
    QVERIFY2(sheet.answer->Visible, "the page must stay as the window showed it");
    const PdfText text = ReadPdf(pdf);
    if (pages == 0) {
        // Nothing was sent: no page, not even a blank one.
        QVERIFY(text.pages.isEmpty());
        return;
    }
    QCOMPARE(text.pages.size(), pages);
    // The title is printed on every page, worksheet or key.
    QCOMPARE(text.find(QStringLiteral("Title")).size(), pages);
    QList<int> shown;
    for (const Word& w : text.find(QStringLiteral("ANSWER")))
        shown << w.page;
    QCOMPARE(shown, answerPages);
}

void TestPrinting::paperFollowsThePaperCode_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QSizeF>("points");
    QTest::newRow("Letter") << 1 << QSizeF(612, 792);
    QTest::newRow("Legal") << 5 << QSizeF(612, 1008);
    // A4 is 595 x 842 points, compared within 1 point.
    QTest::newRow("A4") << 9 << QSizeF(595, 842);
}

void TestPrinting::paperFollowsThePaperCode()
{
    QFETCH(int, code);
    QFETCH(QSizeF, points);
    Sheet sheet{int16_t(code)};
    sheet.label(QStringLiteral("lblTitle"), QStringLiteral("Title"), 18, 20);
    const PdfText text = ReadPdf(PrintToPdf(sheet, QStringLiteral("1"), QStringLiteral("0")));
    QCOMPARE(text.pages.size(), 1);
    QVERIFY2(qAbs(text.pages[0].width() - points.width()) < 1 &&
                 qAbs(text.pages[0].height() - points.height()) < 1,
             qPrintable(QStringLiteral("paper %1 x %2").arg(text.pages[0].width()).arg(text.pages[0].height())));
}

// Sizes double on paper except 6, which prints at 11.25 rather than 12; a circled 6 still doubles
// to 12.
void TestPrinting::printedFontSizes_data()
{
    QTest::addColumn<double>("pageSize");
    QTest::addColumn<bool>("circled");
    QTest::addColumn<double>("printedSize");
    QTest::newRow("6 prints at 11.25") << 6.0 << false << 11.25;
    QTest::newRow("8.25 doubles") << 8.25 << false << 16.5;
    QTest::newRow("12.75 doubles") << 12.75 << false << 25.5;
    QTest::newRow("circled 6 doubles") << 6.0 << true << 12.0;
}

void TestPrinting::printedFontSizes()
{
    QFETCH(double, pageSize);
    QFETCH(bool, circled);
    QFETCH(double, printedSize);

    // A reference label at 9 (printed at 18) measures the font's own
    // ascent and descent; word heights scale with the size.
    Sheet sheet;
    sheet.label(QStringLiteral("lblRef"), QStringLiteral("Reference"), 18, 20, 9);
    PageElement* probe = sheet.label(QStringLiteral("lblProbe"), QStringLiteral("Probe"), 30, 60, pageSize);
    if (circled) {
        SetTagValue(*probe, QStringLiteral("Draw"), QStringLiteral("Circle"));
        SetTagValue(*probe, QStringLiteral("Radius"), QStringLiteral("3"));
    }
    const PdfText text = ReadPdf(PrintToPdf(sheet, QStringLiteral("1"), QStringLiteral("0")));
    const QList<Word> ref = text.find(QStringLiteral("Reference"));
    const QList<Word> words = text.find(QStringLiteral("Probe"));
    QCOMPARE(ref.size(), 1);
    QCOMPARE(words.size(), 1);
    // The reference prints at 18, so the probe's size is 18 times the ratio of word heights: for
    // 8.25 the ratio is 16.5 / 18.
    const double size = 18.0 * words[0].box.height() / ref[0].box.height();
    QVERIFY2(qAbs(size - printedSize) < 0.05, qPrintable(QString::number(size)));
    // And the reference itself is 18 points, not scaled twice.
    QVERIFY2(ref[0].box.height() > 18 && ref[0].box.height() < 18 * 1.3,
             qPrintable(QString::number(ref[0].box.height())));
    // The text starts at twice the label's place.
    QVERIFY2(qAbs(words[0].box.left() - 60) < 1.5, qPrintable(QString::number(words[0].box.left())));
}

void TestPrinting::penWidthFromPrintWidth_data()
{
    // The pen is 5 pixels thick at 300 dpi unless the tag sets PRINTWIDTH, which gives the
    // thickness directly.
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("pixels");   // at 300 dpi
    QTest::newRow("no PrintWidth: 5") << "1" << 5;
    QTest::newRow("PrintWidth 16") << "1|PRINTWIDTH=16" << 16;
    QTest::newRow("PrintWidth 2") << "|GROUP=HdrFtr|PRINTWIDTH=2" << 2;
}

void TestPrinting::penWidthFromPrintWidth()
{
    QFETCH(QString, tag);
    QFETCH(int, pixels);
    Sheet sheet;
    sheet.line(50, 100, 250, 100, tag);
    const QString pdf = PrintToPdf(sheet, QStringLiteral("1"), QStringLiteral("0"));
    const QImage image = RenderPdf(pdf, 300);
    QVERIFY(!image.isNull());
    // Line at page y 100: 200 points, 833 pixels down; count its dark rows.
    const int x = 300 * 300 / 72;
    int dark = 0;
    for (int y = 780; y < 890; ++y)
        dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    // One row of tolerance for where the pen's edge falls.
    QVERIFY2(qAbs(dark - pixels) <= 1, qPrintable(QStringLiteral("%1 rows").arg(dark)));
}

void TestPrinting::headerPictureLandsAtTwiceItsPlace_data()
{
    QTest::addColumn<double>("unprintable");
    QTest::newRow("PDF file, no margins") << 0.0;
    QTest::newRow("printer with 18 pt margins") << 18.0;
}

void TestPrinting::headerPictureLandsAtTwiceItsPlace()
{
    QFETCH(double, unprintable);
    Sheet sheet;
    // The header picture box at the right of a Letter page, default margins.
    PageElement* box = sheet.page.AddElement(ElementKind::PictureBox, QStringLiteral("picImageContainer"), 0);
    // Box at 192.75, 18, size 95.25 x 64.5; the stretched blue picture fills it whatever its 127 x
    // 86 source size.
    box->Move(192.75, 18, 95.25, 64.5);
    PageElement* picture = sheet.page.AddElement(ElementKind::Image, QStringLiteral("imgPicture"), 0, box);
    QImage blue(127, 86, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    picture->SetStretch(true);
    picture->SetPicture(std::make_shared<ImagePagePicture>(blue));
    picture->Move(0, 0, 95.25, 64.5);
    PageElement* mark = sheet.page.AddElement(ElementKind::Image, QStringLiteral("imgAnswerKey2"), NoIndex, box);
    QImage red(36, 36, QImage::Format_RGB32);
    red.fill(Qt::red);
    mark->SetStretch(true);
    mark->SetPicture(std::make_shared<ImagePagePicture>(red));
    // The red mark sits at 60, 30 inside the box, 27 square, and starts hidden.
    mark->Move(60, 30, 27, 27);
    mark->Hide();
    // Replacing the key elements makes ShowAnswerKey toggle the mark instead of the sheet's
    // default answer.
    sheet.keyElements = {mark};

    const QString path = mDir.filePath(QStringLiteral("picture%1.pdf").arg(++mFiles));
    {
        QPdfWriter writer(path);
        PagedPrintDevice device(&writer, QMarginsF(unprintable, unprintable, unprintable, unprintable));
        // One worksheet and one key: two pages.
        QCOMPARE(PrintData(&sheet, device, QStringLiteral("1"), QStringLiteral("1")), 2);
    }
    // Unites the one-pixel rectangles of every matching pixel into their bounding box.
    const auto bounds = [](const QImage& image, auto wanted) {
        QRect r;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (wanted(QColor(image.pixel(x, y))))
                    r |= QRect(x, y, 1, 1);
        return r;
    };
    const auto isBlue = [](QColor c) { return c.blue() > 200 && c.red() < 60; };
    const auto isRed = [](QColor c) { return c.red() > 200 && c.blue() < 60 && c.green() < 60; };
    // At 144 dpi one pixel is half a point: 385.5 points is pixel 771.
    const QImage worksheet = RenderPdf(path, 144, 1);
    const QRect pictureBox = bounds(worksheet, isBlue);
    // 192.75 doubled is 385.5 points, pixel 771; the right edge (192.75 + 95.25) * 2 = 576 points
    // is pixel 1152; neither moves with the unprintable margin.
    QVERIFY2(qAbs(pictureBox.left() - 771) <= 1, qPrintable(QString::number(pictureBox.left())));
    QVERIFY2(qAbs(pictureBox.right() + 1 - 1152) <= 1, qPrintable(QString::number(pictureBox.right())));
    // The top is 18 * 2 = 36 points, pixel 72, and moves down by the unprintable margin, doubled
    // into pixels.
    QVERIFY2(qAbs(pictureBox.top() - (72 + 2 * unprintable)) <= 1, qPrintable(QString::number(pictureBox.top())));
    QVERIFY2(bounds(worksheet, isRed).isEmpty(), "the mark belongs to the answer key only");
    const QRect markBox = bounds(RenderPdf(path, 144, 2), isRed);
    // The mark's 60 inside the box doubles to 120 points past 385.5; at two pixels a point that is
    // pixel 1011, and its 27 units print 108 pixels wide.
    QVERIFY2(qAbs(markBox.left() - 2 * (385.5 + 120)) <= 1, qPrintable(QString::number(markBox.left())));
    QVERIFY2(qAbs(markBox.width() - 108) <= 2, qPrintable(QString::number(markBox.width())));
}

void TestPrinting::wrappedQuotationKeepsTheScreenLines()
{
    Sheet sheet;
    PageElement* quote = sheet.label(QStringLiteral("lblHdrFtr"), QString(), 24, 60);
    quote->SetWordWrap(true);
    quote->SetWidth(150);
    quote->SetCaption(QStringLiteral(
        "Quincy asked why the seven walruses wore mittens; nobody knew, so everybody "
        "counted mittens instead of sleeping through arithmetic."));
    SetTagValue(*quote, QStringLiteral("WrapText"), QStringLiteral("True"));
    // The lines the label wraps into on screen, which printing must keep word for word.
    const QStringList screenLines = quote->CaptionLines();
    QVERIFY(screenLines.size() >= 3);

    const QString pdf = PrintToPdf(sheet, QStringLiteral("1"), QStringLiteral("0"),
                                   QMarginsF(12, 12, 12, 12));
    // Words grouped by their printed line, top to bottom.
    QMap<int, QList<Word>> rows;
    // Rows are keyed by rounded top, and QMap orders keys, so lines come out top to bottom.
    for (const Word& w : ReadPdf(pdf).words)
        rows[qRound(w.box.top())] << w;
    QStringList printedLines;
    for (const QList<Word>& row : rows) {
        QStringList words;
        for (const Word& w : row)
            words << w.text;
        printedLines << words.join(QLatin1Char(' '));
        // Every line starts at the label's left: 48 points from the paper.
        QVERIFY2(qAbs(row.first().box.left() - 48) < 1.5, qPrintable(QString::number(row.first().box.left())));
    }
    QStringList expected;
    for (const QString& line : screenLines)
        expected << line.simplified();
    QCOMPARE(printedLines, expected);
}

void TestPrinting::textBelowThePrintableHeightIsLeftOut_data()
{
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("unprintable");
    QTest::addColumn<bool>("printed");
    // Letter paper is 792 points high; the caption is about 18.4 high.
    QTest::newRow("fits") << 380.0 << 0.0 << true;
    QTest::newRow("would start on the last line") << 388.0 << 0.0 << false;
    // With 12-point margins the printable height is 768, which 778.4 exceeds.
    QTest::newRow("off a printer with margins") << 380.0 << 12.0 << false;
}

void TestPrinting::textBelowThePrintableHeightIsLeftOut()
{
    QFETCH(double, top);
    QFETCH(double, unprintable);
    QFETCH(bool, printed);
    Sheet sheet;
    sheet.label(QStringLiteral("lblHdrFtr"), QStringLiteral("Footer"), 18, top);
    PageElement* wrapped = sheet.label(QStringLiteral("lblWrapped"), QStringLiteral("Wrapped"), 150, top);
    SetTagValue(*wrapped, QStringLiteral("WrapText"), QStringLiteral("True"));
    const PdfText text = ReadPdf(PrintToPdf(sheet, QStringLiteral("1"), QStringLiteral("0"),
                                            QMarginsF(unprintable, unprintable, unprintable, unprintable)));
    QCOMPARE(text.find(QStringLiteral("Footer")).size(), printed ? 1 : 0);
    QCOMPARE(text.find(QStringLiteral("Wrapped")).size(), printed ? 1 : 0);
    // Text left out is dropped silently, without a message.
    QCOMPARE(mDialogs->messages.size(), 0);
}

void TestPrinting::circledNumberAndDivisionBracket()
{
    Sheet sheet;
    // Colours are blue-green-red, so 0xFF0000 is blue and 0x00FF00 green.
    sheet.WS.Font().lngColor = 0xFF0000;   // blue circles
    sheet.WS.Lines().lngColor = 0x00FF00;  // green curve
    PageElement* number = sheet.label(QStringLiteral("lblNumber"), QStringLiteral("7"), 100, 100);
    SetTagValue(*number, QStringLiteral("Draw"), QStringLiteral("Circle"));
    SetTagValue(*number, QStringLiteral("Radius"), QStringLiteral("8"));
    // The layout's marks: the circle, and the curve of a bracket; a second
    // bracket is marked without a curve.
    sheet.page.DrawCircle(number->Left + number->Width / 2, number->Top + number->Height / 2, 8,
                          sheet.WS.Font().lngColor);
    PageElement* bracket =
        sheet.line(150, 150, 200, 150, QStringLiteral("1|GRAPHICSPRINT=True|DIVISIONCURVE=True|PRINTWIDTH=4"));
    DrawDivisionCurve(sheet.page, *bracket, sheet.WS.Font().sngSize, 1, sheet.WS.Lines().lngColor, 0);
    // This bracket's y of 250 prints at 500 points, pixel 500 at 72 dpi, the band the black count
    // watches.
    sheet.line(150, 250, 200, 250, QStringLiteral("1|GRAPHICSPRINT=True"));
    const QString pdf = PrintToPdf(sheet, QStringLiteral("1"), QStringLiteral("0"));
    const QImage image = RenderPdf(pdf, 72);
    int blue = 0, green = 0, black = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c(image.pixel(x, y));
            blue += c.blue() > 200 && c.red() < 60 && c.green() < 60;
            green += c.green() > 200 && c.red() < 60 && c.blue() < 60;
            black += (y > 480 && y < 520 && c.lightness() < 100);
        }
    QVERIFY2(blue > 40, "the circle around the number");
    QVERIFY2(green > 5, "the division curve");
    QCOMPARE(black, 0);   // the bracket without its curve stays off paper
    // The circled number itself still prints once as text.
    QCOMPARE(ReadPdf(pdf).find(QStringLiteral("7")).size(), 1);
}

void TestPrinting::hiddenAndScreenOnlyElementsAreNotPrinted()
{
    Sheet sheet;
    // A hidden label, a blank caption, a label inside picChange and a Shape: none of them may
    // leave a word on paper.
    sheet.label(QStringLiteral("lblHidden"), QStringLiteral("Hidden"), 18, 30)->Hide();
    sheet.label(QStringLiteral("lblBlank"), QStringLiteral("   "), 18, 50);
    PageElement* editor = sheet.page.AddElement(ElementKind::PictureBox, QStringLiteral("picChange"));
    editor->Move(100, 100, 80, 40);
    PageElement* inside = sheet.page.AddElement(ElementKind::Label, QStringLiteral("lblInside"), NoIndex, editor);
    inside->SetAutoSize(true);
    inside->SetCaption(QStringLiteral("Inside"));
    sheet.page.AddElement(ElementKind::Shape, QStringLiteral("Shape1"), 1)->Move(10, 10, 100, 100);
    sheet.label(QStringLiteral("lblShown"), QStringLiteral("Shown"), 18, 70);
    const PdfText text = ReadPdf(PrintToPdf(sheet, QStringLiteral("1"), QStringLiteral("0")));
    // "Shown" is the only word in the whole PDF.
    QCOMPARE(text.words.size(), 1);
    QCOMPARE(text.words[0].text, QStringLiteral("Shown"));
}

void TestPrinting::blackAndWhitePrintsRedAsGray()
{
    Sheet sheet;
    PageElement* answer = sheet.label(QStringLiteral("lblRed"), QStringLiteral("█████"), 40, 40, 12.75);
    // 255 is pure red in blue-green-red order.
    answer->SetForeColor(255);
    sheet.setBlackAndWhite(true);
    const QImage image = RenderPdf(PrintToPdf(sheet, QStringLiteral("1"), QStringLiteral("0")), 72);
    int inked = 0, coloured = 0;
    // The label at 40, 40 prints from 80, 80 points, pixels at 72 dpi, inside the scanned area.
    for (int y = 60; y < 140; ++y)
        for (int x = 60; x < 260; ++x) {
            const QColor c(image.pixel(x, y));
            if (c.lightness() < 250) {
                ++inked;
                // In black and white every inked pixel is gray, with red and green within 10 of
                // each other.
                coloured += qAbs(c.red() - c.green()) > 10;
            }
        }
    QVERIFY(inked > 100);
    QCOMPARE(coloured, 0);
}

void TestPrinting::hugeCopyCountIsReportedAndCountsNothing()
{
    Sheet sheet;
    sheet.label(QStringLiteral("lblTitle"), QStringLiteral("Title"), 18, 20);
    int pages = -1;
    // 40000 worksheets are refused with a message naming PrintData and counted as none, so only
    // the one key page prints.
    PrintToPdf(sheet, QStringLiteral("40000"), QStringLiteral("1"), QMarginsF(), &pages);
    QCOMPARE(pages, 1);
    QCOMPARE(mDialogs->messages.size(), 1);
    QVERIFY(mDialogs->lastText().contains(QLatin1String("PrintData")));
}

void TestPrinting::quickFactsPrintsWithoutAnyWidget()
{
    // No main window has set any preference: the document's own
    // environment gives the signs.
    QuickFactsDocument document{WorksheetEnvironment()};
    QuickFactsOptions options;
    options.Questions = 20;
    options.Operations = {true, true, true, true};
    options.Orientation = QuestionOrientation::Horizontal;
    document.setOptions(options);
    document.LoadNew();
    int pages = 0;
    const PdfText text = ReadPdf(PrintToPdf(document, QStringLiteral("1"), QStringLiteral("1"), {}, &pages));
    QCOMPARE(pages, 2);
    QString sheet;
    for (const Word& w : text.words)
        if (w.page == 1)
            sheet += w.text + QLatin1Char(' ');
    // Five of each operation, each with its sign.
    for (const QChar sign : {QChar(u'+'), QChar(0x2013), QChar(0x00D7), QChar(0x00F7)})
        QVERIFY2(sheet.count(sign) == 5, qPrintable(sheet));
    // The answer key shows every answer, the worksheet none.
    for (int i = 1; i <= 20; ++i) {
        // The answer captions are filled in on the document's page even though the key is not
        // shown.
        const QString answer = document.page().label(QStringLiteral("lblAnswer"), i).Caption;
        QVERIFY(!answer.isEmpty());
        const auto onPage = [&](int page) {
            int n = 0;
            for (const Word& w : text.words)
                n += w.page == page && w.text == answer;
            return n;
        };
        // More copies on the key page than on the sheet allows an answer's number also to appear
        // in a question.
        QVERIFY2(onPage(2) > onPage(1), qPrintable(answer));
    }
    // Printing the key leaves the document with answers hidden, as before.
    QVERIFY(!document.AnswersShown());
}

void TestPrinting::printingLeavesTheWindowsPageAlone_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("keyShown");   // what the window shows while it prints
    // Two rows per type that can create a document: one with the key hidden in the window, one
    // with it shown.
    for (const WorksheetTypeInfo& type : WorksheetTypes::All()) {
        if (!type.createDocument)
            continue;
        QTest::newRow(qPrintable(type.key + QStringLiteral(", worksheet shown"))) << type.key << false;
        QTest::newRow(qPrintable(type.key + QStringLiteral(", key shown"))) << type.key << true;
    }
}

void TestPrinting::printingLeavesTheWindowsPageAlone()
{
    QFETCH(QString, type);
    QFETCH(bool, keyShown);
    std::unique_ptr<WorksheetDocument> document = WorksheetTypes::CreateDocument(type, WorksheetEnvironment());
    QVERIFY(document);
    document->LoadNew();
    // The tables' key fills in numbers hidden on the sheet.
    if (auto* table = dynamic_cast<NumberTableDocument*>(document.get()))
        table->HideRandom();
    if (keyShown)
        document->Answers();
    const QStringList before = PageState(document->page());
    const QImage shown = ScreenImage(document->page());

    int pages = 0;
    const PdfText text = ReadPdf(PrintToPdf(*document, QStringLiteral("1"), QStringLiteral("1"), {}, &pages));
    QCOMPARE(pages, 2);
    // After printing, the page's elements and its image must be exactly as before.
    QCOMPARE(PageState(document->page()), before);
    QVERIFY(ScreenImage(document->page()) == shown);
    QCOMPARE(document->AnswersShown(), keyShown);

    // The sheet printed without its answers and the key with them, whatever
    // the window showed.
    QStringList sheet;
    QStringList key;
    for (const Word& w : text.words)
        (w.page == 1 ? sheet : key) << w.text;
    // Each sheet word is removed from the key once; any missing fails, and more than two left over
    // shows the key carried answers.
    for (const QString& word : std::as_const(sheet))
        QVERIFY2(key.removeOne(word), qPrintable(word));
    QVERIFY2(key.size() > 2, qPrintable(key.join(QLatin1Char(' '))));
}

void TestPrinting::severalDocumentsInOneJob()
{
    Sheet first;
    first.label(QStringLiteral("lblTitle"), QStringLiteral("First"), 18, 20);
    Sheet second{int16_t(9)};
    second.label(QStringLiteral("lblTitle"), QStringLiteral("Second"), 18, 20);
    const QString path = mDir.filePath(QStringLiteral("set%1.pdf").arg(++mFiles));
    {
        QPdfWriter writer(path);
        PagedPrintDevice device(&writer);
        // One PrintJob gathers several documents into one device; End returns the total of 1 + 2 +
        // 1 pages.
        PrintJob job(device);
        QVERIFY(job.Print(first, PrintPart::Worksheet, 1));
        QVERIFY(job.Print(second, PrintPart::Worksheet, 2));
        QVERIFY(job.Print(first, PrintPart::AnswerKey, 1));
        QCOMPARE(job.End(), 4);
    }
    const PdfText text = ReadPdf(path);
    // Each page on its document's paper, in the order printed.
    QCOMPARE(text.pages, (QList<QSizeF>{{612, 792}, {595, 842}, {595, 842}, {612, 792}}));
    const auto pagesOf = [&](const QString& word) {
        QList<int> pages;
        for (const Word& w : text.find(word))
            pages << w.page;
        return pages;
    };
    QCOMPARE(pagesOf(QStringLiteral("First")), (QList<int>{1, 4}));
    QCOMPARE(pagesOf(QStringLiteral("Second")), (QList<int>{2, 3}));
    // ANSWER is hidden on every worksheet page, so it shows only on the first document's key page.
    QCOMPARE(pagesOf(QStringLiteral("ANSWER")), (QList<int>{4}));
}

void TestPrinting::screenAndPaperWalksAgree()
{
    QuickFactsDocument document{WorksheetEnvironment()};
    QuickFactsOptions options;
    options.Questions = 30;
    options.Operations = {true, true, true, true};
    document.setOptions(options);
    document.LoadNew();
    document.Answers();

    RecordingDevice screen;
    RecordingDevice paper;
    {
        QPainter painter(&screen);
        PageRenderOptions onScreen;
        // Without the surface only the page's content is recorded, so both walks hold the same
        // shapes.
        onScreen.DrawSurface = false;
        RenderPage(painter, document.page(), onScreen);
    }
    {
        QPainter painter(&paper);
        PageRenderOptions onPaper;
        onPaper.Medium = RenderMedium::Paper;
        onPaper.Scale = 2;
        onPaper.DrawSurface = false;
        RenderPage(painter, document.page(), onPaper);
    }
    // Every caption, figure and line at twice its screen place; a caption
    // may move by the difference of the printed font (6 prints at 11.25,
    // not 12).
    QVERIFY(screen.shapes.size() > 150);
    // Equal counts in the same order let index i compare the same item on screen and on paper.
    QCOMPARE(paper.shapes.size(), screen.shapes.size());
    for (int i = 0; i < screen.shapes.size(); ++i) {
        const QPointF twice = screen.shapes[i].topLeft() * 2;
        QVERIFY2((paper.shapes[i].topLeft() - twice).manhattanLength() < 2.0,
                 qPrintable(QStringLiteral("%1: %2,%3 on screen").arg(i).arg(twice.x()).arg(twice.y())));
    }
    QVERIFY(screen.lines.size() > 30);
    QCOMPARE(paper.lines.size(), screen.lines.size());
    for (int i = 0; i < screen.lines.size(); ++i) {
        // Lines must double exactly, with no tolerance.
        QCOMPARE(paper.lines[i].p1(), screen.lines[i].p1() * 2);
        QCOMPARE(paper.lines[i].p2(), screen.lines[i].p2() * 2);
    }
}

void TestPrinting::aPdfThatCannotBeWrittenLeavesNoFile_data()
{
    QTest::addColumn<QString>("name");
    // diskSpace is the budget passed to WritePdfFile; a real process limit through FileSizeLimit
    // is needed for the row where the full disk shows only at the final flush.
    QTest::addColumn<qint64>("diskSpace");   // bytes the disk takes before it is full; -1 plenty
    QTest::addColumn<QString>("reason");
    QTest::addColumn<int>("fileSizeLimit");  // a real limit on the file the process writes; 0 none
    QTest::newRow("disk full at once") << "sheet.pdf" << qint64(0) << "The disk is full." << 0;
    QTest::newRow("disk full part-way") << "sheet.pdf" << qint64(3000) << "The disk is full." << 0;
    // The writer's last bytes wait in a buffer: only writing them out finds the disk full.
    QTest::newRow("real disk full part-way") << "sheet.pdf" << qint64(-1) << "The disk is full." << 3000;
    QTest::newRow("folder gone") << "gone/sheet.pdf" << qint64(-1) << "does not exist" << 0;
}

void TestPrinting::aPdfThatCannotBeWrittenLeavesNoFile()
{
    QFETCH(QString, name);
    QFETCH(qint64, diskSpace);
    QFETCH(QString, reason);
    QFETCH(int, fileSizeLimit);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    // Last week's sheet stands where this one goes.
    if (QFileInfo(path).absoluteDir().exists()) {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("last week's sheet");
    }
    Sheet sheet;
    sheet.label(QStringLiteral("lblTitle"), QStringLiteral("Title"), 18, 20);
    // Held in an optional so reset() lifts the limit before the checks and the retry write.
    std::optional<FileSizeLimit> limit;
    if (fileSizeLimit > 0) {
        limit.emplace(rlim_t(fileSizeLimit));
        QVERIFY(limit->isSet());
    }
    const PdfFileResult result = WritePdfFile(path, QStringLiteral("Worksheet"), [&](PrintDevice& device) {
        return PrintData(&sheet, device, QStringLiteral("3"), QStringLiteral("1"));
    }, diskSpace);
    limit.reset();
    QVERIFY2(result.Error.contains(reason), qPrintable(result.Error));
    QVERIFY(!result.Written());
    if (QFileInfo(path).absoluteDir().exists()) {
        QFile old(path);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("last week's sheet"));
        // Only the old file remains, with no partial file left beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("sheet.pdf")});
    } else {
        QVERIFY(!QFileInfo::exists(path));
    }
    // With room on the disk the same job replaces the old file.
    if (diskSpace >= 0 || fileSizeLimit > 0) {
        const PdfFileResult written = WritePdfFile(path, QStringLiteral("Worksheet"), [&](PrintDevice& device) {
            return PrintData(&sheet, device, QStringLiteral("3"), QStringLiteral("1"));
        });
        QVERIFY(written.Written());
        QCOMPARE(ReadPdf(path).pages.size(), 4);
    }
}


void TestPrinting::shapedLinesPrintAsDrawTextDoes_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("size");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QPointF>("origin");
    // Starts off Qt's 1/64 grid, kerned pairs, signs, accents, a bold and
    // an italic face, and a character the font lacks (another font fills in).
    QTest::newRow("sum") << "Arial" << 22.5 << false << false << "12 + 7 = 19" << QPointF(1234.567, 890.123);
    QTest::newRow("signs") << "Arial" << 16.5 << false << false << QString::fromUtf8("8 \u00f7 2 \u00d7 3 \u2212 1")
                           << QPointF(600, 765.875);
    QTest::newRow("kerning") << "Times New Roman" << 18.0 << false << false << "AVATAR Today, WAVE"
                             << QPointF(10.015625, 33.3333);
    QTest::newRow("bold name") << "Arial" << 24.0 << true << false << QString::fromUtf8("Name: J\u00fcrgen")
                               << QPointF(99.999, 100.001);
    QTest::newRow("italic riddle") << "Arial" << 12.0 << false << true << "Why didn't the ocean say hello?"
                                   << QPointF(5191.140625, 4105.828125);
    QTest::newRow("fallback") << "Arial" << 20.0 << false << false << QString::fromUtf8("a \u2605 b \u6570 c")
                              << QPointF(700.7, 6564.479);
}

// The PDF gets the very same glyphs, numbers and text objects from a line
// shaped once as from drawText.
void TestPrinting::shapedLinesPrintAsDrawTextDoes()
{
    QFETCH(QString, family);
    QFETCH(double, size);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(QString, line);
    QFETCH(QPointF, origin);
    const PageFont font{family, size, bold, italic};
    // Draws the line twice, 400 points apart, through DrawShapedLine or drawText, with the font
    // scaled to twice its size in device pixels.
    const auto drawn = [&](bool shaped) {
        return FirstPageContent([&](QPainter& painter) {
            painter.setFont(DeviceFont(font, 2 * painter.device()->logicalDpiY() / 72.0, painter.device()));
            painter.setPen(Qt::black);
            // Twice: the second time the line comes from what was shaped.
            for (int i = 0; i < 2; ++i) {
                const QPointF at = origin + QPointF(0, 400 * i);
                if (shaped)
                    DrawShapedLine(painter, painter.font(), at, line);
                else
                    painter.drawText(at, line);
            }
        });
    };
    const QByteArray expected = drawn(false);
    // " Tj" shows the text is written as text objects, not outlines.
    QVERIFY(expected.contains(" Tj"));
    // The shaped line's content must match drawText byte for byte.
    QCOMPARE(drawn(true), expected);
}

// The .moc include is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
