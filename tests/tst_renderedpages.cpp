// Every worksheet type's sheet and answer key, drawn from a fixed seed, is
// compared pixel by pixel with pictures kept in tests/data/renderedpages:
// the printed pages as poppler draws the PDF at 100 dpi, and the screen's
// page at device pixel ratio 1 (and 2 for a full Quick Facts page). Work that makes printing or painting
// faster must leave every pixel where it was.
//
// TALLYMOOR_WRITE_REFERENCES=1 writes the pictures afresh instead of
// comparing (only ever from code whose output is known to be right).

#include "page/pagerenderer.h"
#include "page/ui/pagewidget.h"
#include "printing/printengine.h"
#include "settings/random.h"
#include "support/firststartlook.h"
#include "support/needs.h"
#include "support/pdftext.h"
#include "support/tempstore.h"
#include "worksheets/quickfacts/quickfactsdocument.h"
#include "worksheets/worksheettypes.h"

#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

const QString ReferenceFolder = QStringLiteral(TALLYMOOR_TESTDATA "/renderedpages/");

bool WritingReferences() { return qEnvironmentVariableIntValue("TALLYMOOR_WRITE_REFERENCES") == 1; }

// A new worksheet of the type with the look of a first start, its random
// draws (questions, the header's riddle) from a fixed seed.
std::unique_ptr<WorksheetDocument> NewWorksheet(const QString& key, bool fullQuickFacts)
{
    std::unique_ptr<WorksheetDocument> document = WorksheetTypes::CreateDocument(key, WorksheetEnvironment());
    if (!document)
        return nullptr;
    document->ReadLook = [](clsWorkSheetSettings& look, const QString&) { ApplyFirstStartLook(look); };
    document->Today = [] { return QDate(2026, 3, 9); };
    if (fullQuickFacts) {
        // The page the print benchmark prints: 100 questions of all four kinds.
        auto* quickFacts = static_cast<QuickFactsDocument*>(document.get());
        QuickFactsOptions options;
        options.Questions = 100;
        options.Operations = {true, true, true, true};
        quickFacts->setOptions(options);
    }
    const ScopedRandomSeed seeded(20261213);
    document->LoadNew();
    return document;
}

// Page number of the PDF drawn by poppler at 100 dpi, without smoothing:
// fewer shades keep the kept pictures small, and every pixel still counts.
QImage RenderPdfPage(const QString& pdf, int page)
{
    const QString base = pdf + QStringLiteral("-page") + QString::number(page);
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"),
                       QStringLiteral("-aa"), QStringLiteral("no"), QStringLiteral("-aaVector"),
                       QStringLiteral("no"), QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                       QString::number(page), QStringLiteral("-singlefile"), pdf, base});
    return QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// The page as the page widget paints it on a 96-dpi screen.
QImage RenderScreen(const PageModel& page, int pixelRatio)
{
    const double scale = 96.0 / 72.0;
    QImage image(qCeil(page.SurfaceWidth() * scale) * pixelRatio,
                 qCeil(page.SurfaceHeight() * scale) * pixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(pixelRatio);
    image.setDotsPerMeterX(3780 * pixelRatio);
    image.setDotsPerMeterY(3780 * pixelRatio);
    image.fill(Qt::gray);
    QPainter painter(&image);
    PageRenderOptions options;
    options.Scale = scale;
    RenderPage(painter, page, options);
    painter.end();
    image.setDevicePixelRatio(1);
    return image;
}

// Where the two pictures differ: empty when they are the same.
QString Difference(const QImage& actual, const QImage& expected)
{
    if (actual.size() != expected.size())
        return QStringLiteral("size %1x%2, expected %3x%4")
            .arg(actual.width()).arg(actual.height()).arg(expected.width()).arg(expected.height());
    int differing = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < actual.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(actual.constScanLine(y));
        const auto* e = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        for (int x = 0; x < actual.width(); ++x)
            if (a[x] != e[x] && differing++ == 0)
                first = QPoint(x, y);
    }
    if (!differing)
        return QString();
    return QStringLiteral("%1 pixels differ, the first at %2,%3").arg(differing).arg(first.x()).arg(first.y());
}

}  // namespace

class TestRenderedPages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TALLYMOOR_REQUIRE(HaveTool(QStringLiteral("pdftoppm")), "poppler-utils (pdftoppm) is not installed");
    }
    void init() { mStore = std::make_unique<TempStore>(); }
    void cleanup() { mStore.reset(); }

    void pagesLookAsBefore_data();
    void pagesLookAsBefore();
    void widgetPaintsTheKeptScreenPage();

private:
    void compare(const QImage& actual, const QString& name);
    std::unique_ptr<TempStore> mStore;
};

void TestRenderedPages::pagesLookAsBefore_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("fullQuickFacts");
    for (const WorksheetTypeInfo& type : WorksheetTypes::All())
        QTest::newRow(qPrintable(type.key)) << type.key << false;
    QTest::newRow("QuickFacts100") << QStringLiteral("QuickFacts") << true;
}

void TestRenderedPages::compare(const QImage& actual, const QString& name)
{
    const QString path = ReferenceFolder + name + QStringLiteral(".png");
    QVERIFY2(!actual.isNull(), qPrintable(name));
    if (WritingReferences()) {
        QVERIFY(QDir().mkpath(ReferenceFolder));
        QVERIFY(actual.save(path, "png", 0));
        return;
    }
    const QImage expected = QImage(path).convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!expected.isNull(), qPrintable(QStringLiteral("no reference %1").arg(path)));
    const QString difference = Difference(actual, expected);
    if (!difference.isEmpty()) {
        const QString kept = QDir::temp().filePath(name + QStringLiteral("-actual.png"));
        actual.save(kept);
        QFAIL(qPrintable(QStringLiteral("%1: %2 (this run's picture: %3)").arg(name, difference, kept)));
    }
}

void TestRenderedPages::pagesLookAsBefore()
{
    QFETCH(QString, type);
    QFETCH(bool, fullQuickFacts);
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    const std::unique_ptr<WorksheetDocument> document = NewWorksheet(type, fullQuickFacts);
    QVERIFY(document);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("pages.pdf"));
    {
        QPdfWriter writer(pdf);
        PagedPrintDevice device(&writer);
        PrintJob job(device);
        QVERIFY(job.Print(*document, PrintPart::Worksheet, 1));
        QVERIFY(job.Print(*document, PrintPart::AnswerKey, 1));
        QCOMPARE(job.End(), 2);
    }
    compare(RenderPdfPage(pdf, 1), name + QStringLiteral("-sheet"));
    compare(RenderPdfPage(pdf, 2), name + QStringLiteral("-key"));

    const std::unique_ptr<PageModel> key = document->AnswerKeyPage();
    compare(RenderScreen(*key, 1), name + QStringLiteral("-screen"));
    // Twice the pixels, once: the page the window benchmark paints.
    if (fullQuickFacts)
        compare(RenderScreen(*key, 2), name + QStringLiteral("-screen@2x"));
}

void TestRenderedPages::widgetPaintsTheKeptScreenPage()
{
    // The window paints its page from an image it keeps between paints;
    // that image must be the renderer's page, pixel for pixel, at the
    // screen's ratio (the suite runs again with the screen scaled by two).
    const std::unique_ptr<WorksheetDocument> document = NewWorksheet(QStringLiteral("QuickFacts"), true);
    QVERIFY(document);
    const std::unique_ptr<PageModel> key = document->AnswerKeyPage();
    PageWidget widget(key.get());
    QCOMPARE(widget.logicalDpiX(), 96);
    QPalette grey = widget.palette();
    grey.setColor(QPalette::Window, Qt::gray);
    widget.setPalette(grey);
    widget.resize(widget.sizeHint());
    const QImage first = widget.grab().toImage();
    const QImage kept = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(first.convertToFormat(QImage::Format_RGB32), kept);
    const int ratio = qRound(widget.devicePixelRatioF());
    QVERIFY(ratio == 1 || ratio == 2);
    QImage pixels = kept;
    pixels.setDevicePixelRatio(1);
    compare(pixels, ratio == 1 ? QStringLiteral("QuickFacts100-screen") : QStringLiteral("QuickFacts100-screen@2x"));
}

QTEST_MAIN(TestRenderedPages)
#include "tst_renderedpages.moc"
