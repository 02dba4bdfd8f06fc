// Times saving a 100-question Quick Facts worksheet to a file and opening
// it again into a document. Prints the medians and the targets.

#include "benchtiming.h"
#include "common/safefilewrite.h"
#include "files/worksheetfile.h"
#include "settings/random.h"
#include "support/quickfactssheet.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    SeedRandom(7);
    QuickFactsSheet sheet;
    sheet.options.Questions = 100;
    sheet.options.Operations = {true, true, true, true};
    sheet.generate();

    QTemporaryDir dir;
    // The file name has a space in it, so saving and opening go through a path with a space.
    const QString path = dir.filePath(QStringLiteral("week 3.tmy"));
    bool ok = true;
    const double save = MedianMilliseconds(100, [&] {
        // The write comes before the &&, so every run saves even after a failure; ok stays false
        // once any run fails.
        ok = WriteFileSafely(path, WorksheetFileBytes(sheet.document), nullptr) && ok;
    });
    const double open = MedianMilliseconds(100, [&] {
        // Each run reads the file left by the last save and builds a document from it with a new
        // WorksheetEnvironment, so both reading and building are timed.
        const std::optional<WorksheetFileRecord> record = ReadWorksheetFile(path);
        ok = record && DocumentFromRecord(*record, WorksheetEnvironment()) && ok;
    });
    if (!ok) {
        // Exit status 2 for a failed save or open keeps it apart from 1, a missed time target.
        std::fprintf(stderr, "saving or opening failed\n");
        return 2;
    }
    std::printf("file of a 100-question Quick Facts worksheet: %lld bytes\n",
                static_cast<long long>(QFileInfo(path).size()));
    std::printf("save: median %.2f ms (target < 5 ms) %s\n", save, save < 5 ? "ok" : "TOO SLOW");
    std::printf("open: median %.2f ms (target < 5 ms) %s\n", open, open < 5 ? "ok" : "TOO SLOW");
    return save < 5 && open < 5 ? 0 : 1;
}
