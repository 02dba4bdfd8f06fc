// Opens and closes a Quick Facts window 150 times and prints how much
// resident memory the program kept per cycle. Target: under 1 MB in all.

#include "app/mainwindow.h"
#include "app/worksheetregistry.h"
#include "common/memoryreuse.h"
#include "settings/random.h"

#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmapCache>
#include <QTemporaryDir>
#include <QThread>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>

namespace {

double ResidentKilobytes()
{
    // Freed memory the allocator still keeps is not the program's.
    malloc_trim(0);
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / 1024.0 : 0;
}

void Cycle(MainWindow& window)
{
    LoadNewWorksheet(QStringLiteral("QuickFacts"));
    QApplication::processEvents();
    window.mdiArea()->currentSubWindow()->close();
    // Let the deferred deletes run.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    KeepFreedMemoryForReuse();  // as the program does at its start
    QApplication app(argc, argv);
    SeedRandom(7);
    RegisterWorksheetWindows();
    MainWindow window;
    window.LoadRoutines();
    window.resize(1400, 1000);
    window.show();
    QApplication::processEvents();

    // Caches (fonts, glyphs, the riddle list) fill during the first windows.
    for (int i = 0; i < 20; ++i)
        Cycle(window);
    if (qEnvironmentVariableIsSet("TALLYMOOR_BENCH_PIXMAPS"))
        QPixmapCache::setCacheLimit(256);
    const int cycles = 150;
    const double before = ResidentKilobytes();
    for (int i = 0; i < cycles; ++i)
        Cycle(window);
    const double after = ResidentKilobytes();
    if (qEnvironmentVariableIsSet("TALLYMOOR_BENCH_PIXMAPS"))
        std::printf("pixmap cache limit %d KB\n", QPixmapCache::cacheLimit());
    if (qEnvironmentVariableIsSet("TALLYMOOR_BENCH_DEBUG"))
        std::printf("widgets %d, main window objects %d\n", int(QApplication::allWidgets().size()),
                    int(window.findChildren<QObject*>().size()));
    const double grown = after - before;
    std::printf("%d open/close cycles of a Quick Facts window: resident size grew %.0f KB "
                "(%.1f KB per cycle; target < 1024 KB in all) %s\n",
                cycles, grown, grown / cycles, grown < 1024 ? "ok" : "TOO MUCH");
    return grown < 1024 ? 0 : 1;
}
