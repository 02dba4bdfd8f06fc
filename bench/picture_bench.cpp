// Times a Quick Facts page whose header picture is a metafile: loading the
// file, painting the window's view of the page at 100% and 400% zoom from
// the first paint until the picture is complete (a slow metafile is played
// over several paints; the longest paint counts), painting it again (what
// every repaint of the window costs), and printing it to PDF. Pictures:
// real clip art, two hostile files built in memory (a million ellipses;
// dashed polygons of tens of thousands of points), and the worst files
// that still load (as many ellipses or polygon points as the limits
// allow). Prints the medians, and for the paints the longest.
//
// Targets: loading (or refusing) under 1 s, no paint over 100 ms, a
// repaint under 8 ms, printing the sheet under 1 s.

#include "page/headerfooter.h"
#include "page/pagerenderer.h"
#include "page/pictures/filepagepicture.h"
#include "page/pictures/picturelimits.h"
#include "page/pictures/picturerepaint.h"
#include "printing/printdevice.h"
#include "printing/printengine.h"
#include "settings/random.h"
#include "support/hostilemetafiles.h"
#include "support/quickfactssheet.h"
#include "benchtiming.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

constexpr double kScreenScale = 96.0 / 72.0;

bool Report(const char* what, double ms, double targetMs)
{
    const bool ok = ms < targetMs;
    std::printf("  %-34s median %9.3f ms (target < %g ms) %s\n", what, ms, targetMs,
                ok ? "ok" : "TOO SLOW");
    return ok;
}

// The longest of a series of paints, as the clock on the wall and as the
// processor time of this thread. The machine the benchmarks run on is
// shared: the wall clock counts the time other programs had, so the target
// is checked on the processor time (both are printed).
struct Longest {
    double wallMs = 0;
    double cpuMs = 0;
    int paints = 0;
};

double ThreadCpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

bool ReportLongest(const char* what, const Longest& longest, double targetMs)
{
    const bool ok = longest.cpuMs < targetMs;
    std::printf("  %-34s longest %8.3f ms cpu, %8.3f ms wall, of %d paints (target < %g ms) %s\n",
                what, longest.cpuMs, longest.wallMs, longest.paints, targetMs,
                ok ? "ok" : "TOO SLOW");
    return ok;
}

// Whether the last paint asked for another (a picture drawn in part).
bool g_repaintAsked = false;

// One paint of the window's view (1200 x 900 pixels) of the page at zoom,
// scrolled so that the header picture is in it, as the page widget paints.
void PaintView(const PageModel& page, double zoom)
{
    const double scale = kScreenScale * zoom;
    QPointF picture;
    if (const PageElement* box = page.Find(QStringLiteral("picImageContainer"), 0))
        picture = box->PagePosition();
    QImage view(1200, 900, QImage::Format_ARGB32_Premultiplied);
    view.fill(Qt::gray);
    QPainter painter(&view);
    PageRenderOptions options;
    options.Scale = scale;
    options.Origin = QPointF(100, 100) - picture * scale;
    RenderPage(painter, page, options);
}

// Paints until the picture asks for no more paints; the longest paint and
// how many there were.
Longest PaintUntilComplete(const PageModel& page, double zoom)
{
    Longest longest;
    do {
        g_repaintAsked = false;
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = ThreadCpuMilliseconds();
        PaintView(page, zoom);
        longest.cpuMs = std::max(longest.cpuMs, ThreadCpuMilliseconds() - cpuStart);
        const auto end = std::chrono::steady_clock::now();
        longest.wallMs =
            std::max(longest.wallMs, std::chrono::duration<double, std::milli>(end - start).count());
        ++longest.paints;
    } while (g_repaintAsked && longest.paints < 10000);
    return longest;
}

// A 100-question Quick Facts page whose header picture is the file at path,
// put there as choosing it in the header editor does.
bool Measure(const char* name, const QString& path)
{
    std::printf("%s (%.0f KB): %s\n", name, QFileInfo(path).size() / 1024.0,
                LoadPagePicture(path) ? "loaded" : "refused (could not be loaded)");
    SeedRandom(7);
    QuickFactsSheet sheet;
    sheet.options.Questions = 100;
    sheet.options.Operations = {true, true, true, true};
    sheet.generate();
    sheet.ws.HdrFtr().Picture().strPath = path;

    bool ok = Report("load", MedianMilliseconds(5, [&] { SetupWorksheetPicture(sheet.page, sheet.ws); }),
                     1000);
    // A fresh load for each zoom, so that the first paint draws the picture.
    for (const double zoom : {1.0, 4.0}) {
        SetupWorksheetPicture(sheet.page, sheet.ws);
        ok &= ReportLongest(zoom == 1.0 ? "paint at 100% until complete"
                                        : "paint at 400% until complete",
                            PaintUntilComplete(sheet.page, zoom), 100);
    }
    ok &= Report("repaint at 400%", MedianMilliseconds(20, [&] { PaintView(sheet.page, 4.0); }), 100);
    // Back to 100%: the image played at 400% serves, or a quick picture is
    // played again at its new size.
    ok &= ReportLongest("paint back at 100%", PaintUntilComplete(sheet.page, 1.0), 100);
    ok &= Report("repaint", MedianMilliseconds(50, [&] {
                     RenderPageImage(sheet.page, kScreenScale);
                 }),
                 8);
    // A fresh load, so that printing plays the picture anew.
    SetupWorksheetPicture(sheet.page, sheet.ws);
    ok &= Report("print the sheet to PDF", MedianMilliseconds(5, [&] {
                     SetupWorksheetPicture(sheet.page, sheet.ws);
                     QBuffer pdf;
                     pdf.open(QIODevice::WriteOnly);
                     QPdfWriter writer(&pdf);
                     PagedPrintDevice device(&writer);
                     PrintData(&sheet.document, device, QStringLiteral("1"), QStringLiteral("0"));
                 }),
                 1000);
    return ok;
}

QString WriteFile(const QTemporaryDir& dir, const char* name, const QByteArray& bytes)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each result as soon as it is known
    SetPictureRepaintHandler([](QPaintDevice*, const QRect&) { g_repaintAsked = true; });
    {
        // The first paint of a page in a process loads its fonts.
        QuickFactsSheet warmUp;
        warmUp.generate();
        PaintView(warmUp.page, 1.0);
    }
    QTemporaryDir dir;
    bool ok = true;
    const QString samples = QStringLiteral(TALLYMOOR_TESTDATA "/pictures/");
    ok &= Measure("clip art (star.wmf)", samples + QStringLiteral("star.wmf"));
    ok &= Measure("clip art (lo-star.wmf)", samples + QStringLiteral("lo-star.wmf"));
    ok &= Measure("a million ellipses",
                  WriteFile(dir, "ellipses.wmf", hostile::ManyEllipses(1000000 - 2)));
    ok &= Measure("two dashed polygons",
                  WriteFile(dir, "dashed.wmf", hostile::DashedPolygons(2, 16000)));
    // The most a metafile may hold and still load.
    ok &= Measure("ellipses up to the record limit",
                  WriteFile(dir, "ellipses-limit.wmf",
                            hostile::ManyEllipses(PictureLimits::kMaxRecords - 2)));
    ok &= Measure("dashed polygons up to the point limit",
                  WriteFile(dir, "dashed-limit.wmf",
                            hostile::DashedPolygons(
                                10, int(PictureLimits::kMaxPolygonPoints / 10))));
    return ok ? 0 : 1;
}
