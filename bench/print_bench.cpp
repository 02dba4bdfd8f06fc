// Pages per second printing a full Quick Facts worksheet (100 questions
// of all four operations, with header and footer) to PDF, and the size of
// a 60-page job. Run with QT_QPA_PLATFORM=offscreen; "--keep file.pdf"
// keeps the job for a look.

#include "printing/printengine.h"
#include "settings/random.h"
#include "support/quickfactssheet.h"

#include <QElapsedTimer>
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
    QElapsedTimer timer;
    double best = 1e9;
    for (int run = 0; run < 3; ++run) {
        timer.start();
        {
            QPdfWriter writer(path);
            PagedPrintDevice device(&writer);
            if (PrintData(&sheet.document, device, QString::number(pages), QStringLiteral("0")) != pages) {
                std::fprintf(stderr, "the job did not print %d pages\n", pages);
                return 2;
            }
        }
        best = qMin(best, timer.nsecsElapsed() / 1e9);
    }
    const double pagesPerSecond = pages / best;
    const double megabytes = QFileInfo(path).size() / (1024.0 * 1024.0);
    const bool fastEnough = pagesPerSecond >= 100;
    const bool smallEnough = megabytes < 2;
    std::printf("print to PDF: %.1f pages/s (target >= 100) %s\n", pagesPerSecond,
                fastEnough ? "ok" : "TOO SLOW");
    std::printf("60-page job: %.3f MB (target < 2 MB) %s\n", megabytes,
                smallEnough ? "ok" : "TOO LARGE");
    return fastEnough && smallEnough ? 0 : 1;
}
