// Times a new Quick Facts window, from the Explorer's request until its
// page has been painted, and one repaint of a 100-question page.

#include "app/mainwindow.h"
#include "app/worksheetregistry.h"
#include "benchtiming.h"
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

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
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
    for (int run = 0; run < 40; ++run) {
        times.push_back(MedianMilliseconds(1, [] {
            LoadNewWorksheet(QStringLiteral("QuickFacts"));
            QApplication::processEvents();  // shows and paints the new window
        }));
        window.mdiArea()->currentSubWindow()->close();
        QApplication::processEvents();
    }
    std::sort(times.begin(), times.end());
    const double opened = times[times.size() / 2];
    std::printf("new Quick Facts window shown and painted: median %.2f ms (target < 50 ms)\n", opened);

    LoadNewWorksheet(QStringLiteral("QuickFacts"));
    auto* form = qobject_cast<QuickFactsForm*>(window.mdiArea()->currentSubWindow()->widget());
    form->controls.txtQuestions->setText(QStringLiteral("100"));
    for (QCheckBox* operation : form->controls.chkOperations)
        operation->setChecked(true);
    form->Generate();
    form->Answers();
    QWidget* page = form->findChild<QWidget*>(QStringLiteral("picWorksheet"));
    const double repaint = MedianMilliseconds(100, [&] { page->repaint(); });
    std::printf("repaint of a 100-question page: median %.2f ms (target < 8 ms)\n", repaint);
    return (opened < 50 && repaint < 8) ? 0 : 1;
}
