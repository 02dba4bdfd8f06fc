// Times drawing and laying out a full Column Arithmetic page of mixed
// questions. Prints the median of many runs.

#include "settings/random.h"
#include "support/columnarithmeticsheet.h"
#include "benchtiming.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    SeedRandom(7);

    ColumnArithmeticSheet sheet;
    ColumnArithmeticOptions options;
    options.Questions = 60;
    options.Operations = {true, true, true};
    options.FirstDigits = {6, 6, 5};
    options.SecondDigits = {6, 4, 3};
    options.Regroup = Regrouping::Always;
    options.CarryBoxes = true;
    options.Grid = true;
    sheet.document.setOptions(options);

    const double generate = MedianMilliseconds(200, [&] { sheet.document.Generate(); });
    std::printf("generate+layout 60 mixed questions: median %.3f ms (target < 1 ms)\n", generate);
    return 0;
}
