// Pages per second printing a full Quick Facts worksheet (100 questions
// of all four operations, with header and footer) to PDF, and the size of
// a page in a 60-page job. Run with QT_QPA_PLATFORM=offscreen; "--keep file.pdf"
// keeps the job for a look.

#include "benchtiming.h"
#include "common/memoryreuse.h"
#include "printing/printengine.h"
#include "settings/random.h"
#include "support/quickfactssheet.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    KeepFreedMemoryForReuse();  // as both programs do at their start
    QGuiApplication app(argc, argv);
    QString keep;
    for (int i = 1; i + 1 < argc; ++i)
        if (QString::fromLocal8Bit(argv[i]) == QLatin1String("--keep"))
            keep = QString::fromLocal8Bit(argv[i + 1]);

    SeedRandom(7);
    QuickFactsSheet sheet;
    sheet.options.Questions = 100;
    sheet.options.Operations = {true, true, true, true};
    sheet.generate();

    QTemporaryDir dir;
    const QString path = keep.isEmpty() ? dir.filePath(QStringLiteral("job.pdf")) : keep;
    const int pages = 60;
    bool printed = true;
    const double seconds = MedianMilliseconds(7, [&] {
        QPdfWriter writer(path);
        PagedPrintDevice device(&writer);
        printed = PrintData(&sheet.document, device, QString::number(pages), QStringLiteral("0")) == pages &&
                  printed;
    }) / 1000;
    if (!printed) {
        std::fprintf(stderr, "the job did not print %d pages\n", pages);
        return 2;
    }
    const double pagesPerSecond = pages / seconds;
    const double kilobytesPerPage = QFileInfo(path).size() / 1024.0 / pages;
    const bool fastEnough = pagesPerSecond >= 400;
    const bool smallEnough = kilobytesPerPage <= 8;
    std::printf("print to PDF: median %.1f pages/s (target >= 400) %s\n", pagesPerSecond,
                fastEnough ? "ok" : "TOO SLOW");
    std::printf("60-page job: %.1f KB a page (target <= 8 KB) %s\n", kilobytesPerPage,
                smallEnough ? "ok" : "TOO LARGE");
    return fastEnough && smallEnough ? 0 : 1;
}
