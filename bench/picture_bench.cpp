// Times a Quick Facts page whose header picture is a metafile: loading the
// file and painting the page the first time, painting it again (what every
// repaint of the window costs), and printing it to PDF. Pictures: real clip
// art, two hostile files built in memory (a million ellipses; dashed
// polygons of tens of thousands of points), and the worst files that still
// load (as many ellipses or polygon points as the limits allow). Prints the
// medians.
//
// Targets: loading (or refusing) and the first paint under 1 s each, a
// repaint under 8 ms.

#include "page/headerfooter.h"
#include "page/pagerenderer.h"
#include "page/pictures/filepagepicture.h"
#include "page/pictures/picturelimits.h"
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
#include <QPdfWriter>
#include <QTemporaryDir>
#include <cstdio>

namespace {

constexpr double kScreenScale = 96.0 / 72.0;

bool Report(const char* what, double ms, double targetMs)
{
    const bool ok = ms < targetMs;
    std::printf("  %-34s median %9.3f ms (target < %g ms) %s\n", what, ms, targetMs,
                ok ? "ok" : "TOO SLOW");
    return ok;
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

    // A fresh load each run, so that the first paint draws the picture anew.
    bool ok = Report("load + first paint", MedianMilliseconds(5, [&] {
                         SetupWorksheetPicture(sheet.page, sheet.ws);
                         RenderPageImage(sheet.page, kScreenScale);
                     }),
                     1000);
    ok &= Report("repaint", MedianMilliseconds(50, [&] {
                     RenderPageImage(sheet.page, kScreenScale);
                 }),
                 8);
    ok &= Report("print the page to PDF", MedianMilliseconds(5, [&] {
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
