// Times the two table worksheets: a scrambled 12 by 12 multiplication
// table with 20 numbers hidden, and a hundred table, each generated and
// laid out; then a click on a cell of the 12 by 12 table in its window,
// until the page has been painted again.

#include "app/mainwindow.h"
#include "app/worksheetregistry.h"
#include "benchtiming.h"
#include "page/ui/pagewidget.h"
#include "settings/random.h"
#include "support/tablesheet.h"
#include "worksheets/tables/tablespage.h"
#include "worksheets/ui/tablesform.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A temporary settings directory, so the main window opened below neither reads nor writes the
    // user's own settings.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    SeedRandom(7);

    TablesSheet tables(TablesOptions{TableKind::Multiplication12});
    Tables::HiddenPattern twenty;
    twenty.singles = 20;
    // Generate comes first in each run, so the scrambling and hiding act on a newly generated
    // table each time.
    const double table = MedianMilliseconds(200, [&] {
        tables.document.Generate();
        tables.document.ScrambleRows();
        tables.document.ScrambleColumns();
        tables.document.HideNumbers(Tables::DrawHidden(twenty, 12, 12));
    });
    std::printf("12 by 12 table, rows and columns scrambled, 20 hidden: median %.3f ms (target < 1 ms)\n", table);

    HundredSheet hundred;
    const double counting = MedianMilliseconds(200, [&] { hundred.document.Generate(); });
    std::printf("hundred table generated and laid out: median %.3f ms (target < 1 ms)\n", counting);

    RegisterWorksheetWindows();
    MainWindow window;
    window.LoadRoutines();
    window.resize(1400, 1000);
    window.show();
    LoadNewWorksheet(QStringLiteral("MultiplicationTables"));
    auto* form = qobject_cast<TablesForm*>(window.mdiArea()->currentSubWindow()->widget());
    // The form's second table option is chosen before generating, and the scrambling and hidden
    // numbers then repeat the steps timed above on the window's own table.
    form->optTable[1]->setChecked(true);
    form->Generate();
    form->tables().ScrambleRows();
    form->tables().ScrambleColumns();
    form->tables().HideNumbers(Tables::DrawHidden(twenty, 12, 12));
    // Lets the window show and paint once, so the first timed click does not also pay for the
    // first paint.
    QApplication::processEvents();
    auto* view = qobject_cast<PageWidget*>(form->picWorksheet());
    // The click point is the centre of the Multiple label at index 77, converted from page
    // coordinates to the widget's coordinates.
    const QPointF at = view->toWidget(form->page().label(Tables::TablesElements::Multiple, 77).Rect().center());
    const double click = MedianMilliseconds(100, [&] {
        QMouseEvent press(QEvent::MouseButtonPress, at, view->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(view, &press);
        // Only the press is sent, and repaint paints at once rather than scheduling a paint, so
        // the time covers both the click's handling and the new paint.
        view->repaint();
    });
    std::printf("click on a cell until the page is painted again: median %.2f ms (target < 8 ms)\n", click);
    // Exits 1 when any of the three targets is missed.
    return (table < 1 && counting < 1 && click < 8) ? 0 : 1;
}
