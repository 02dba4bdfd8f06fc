// Times a new Quick Facts window, from the Explorer's request until its
// page has been painted, and one repaint of a 100-question page, at device
// pixel ratio 1 and 2 (each in a process of its own, as QT_SCALE_FACTOR
// sets it for the whole program). Also counts the page faults a new window
// takes: on the 2-core virtual machine measured, each cost about 10 us.

#include "app/mainwindow.h"
#include "app/worksheetregistry.h"
#include "benchtiming.h"
#include "common/memoryreuse.h"
#include "diagnostics/dialogs.h"
#include "settings/random.h"
#include "worksheets/ui/numberbox.h"
#include "worksheets/ui/quickfactsform.h"

#include <QApplication>
#include <QCheckBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <string>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

namespace {

// This program again at the ratio; its exit status.
int RunAtRatio(const char* program, int ratio)
{
    qputenv("QT_SCALE_FACTOR", QByteArray::number(ratio));
    const std::string ratioText = std::to_string(ratio);
    char* argv[] = {const_cast<char*>(program), const_cast<char*>("--ratio"),
                    const_cast<char*>(ratioText.c_str()), nullptr};
    pid_t pid = 0;
    int status = 0;
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0 ||
        waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return 2;
    return WEXITSTATUS(status);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3 || std::strcmp(argv[1], "--ratio") != 0) {
        const int one = RunAtRatio(argv[0], 1);
        const int two = RunAtRatio(argv[0], 2);
        return std::max(one, two);
    }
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

    // Each run opens a window and lets it paint; the close before the next
    // run is not timed.
    std::vector<double> times;
    long faults = 0;
    for (int run = 0; run < 40; ++run) {
        rusage before{};
        rusage after{};
        getrusage(RUSAGE_SELF, &before);
        times.push_back(MedianMilliseconds(1, [] {
            LoadNewWorksheet(QStringLiteral("QuickFacts"));
            QApplication::processEvents();  // shows and paints the new window
        }));
        getrusage(RUSAGE_SELF, &after);
        faults += after.ru_minflt - before.ru_minflt + after.ru_majflt - before.ru_majflt;
        window.mdiArea()->currentSubWindow()->close();
        QApplication::processEvents();
    }
    std::sort(times.begin(), times.end());
    const double opened = times[times.size() / 2];
    const int ratio = qRound(window.devicePixelRatioF());
    std::printf("device pixel ratio %d: new Quick Facts window shown and painted: median %.2f ms "
                "(target < 10 ms) %s\n",
                ratio, opened, opened < 10 ? "ok" : "TOO SLOW");
    std::printf("device pixel ratio %d: page faults per new window: %.0f\n", ratio, double(faults) / double(times.size()));

    LoadNewWorksheet(QStringLiteral("QuickFacts"));
    auto* form = qobject_cast<QuickFactsForm*>(window.mdiArea()->currentSubWindow()->widget());
    form->controls.txtQuestions->setText(QStringLiteral("100"));
    for (QCheckBox* operation : form->controls.chkOperations)
        operation->setChecked(true);
    form->Generate();
    form->Answers();
    QWidget* page = form->findChild<QWidget*>(QStringLiteral("picWorksheet"));
    const double repaint = MedianMilliseconds(100, [&] { page->repaint(); });
    std::printf("device pixel ratio %d: repaint of a 100-question page: median %.2f ms (target < 2 ms) %s\n",
                ratio, repaint, repaint < 2 ? "ok" : "TOO SLOW");
    std::fflush(stdout);
    return (opened < 10 && repaint < 2) ? 0 : 1;
}
