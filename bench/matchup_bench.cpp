// Times drawing and laying out a full Match-Up page of 30 mixed questions,
// the shuffle of its answer column included. Prints the median of many runs.

#include "settings/random.h"
#include "support/matchupsheet.h"
#include "benchtiming.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    SeedRandom(7);

    MatchUpOptions options;
    options.Counts = {8, 8, 7, 7};
    MatchUpSheet sheet(options);

    const double generate = MedianMilliseconds(200, [&] { sheet.document.Generate(); });
    std::printf("generate+layout 30 mixed questions: median %.3f ms (target < 1 ms)\n", generate);
    const double layout = MedianMilliseconds(200, [&] { sheet.document.FinalLayout(); });
    std::printf("layout again with a new shuffle: median %.3f ms\n", layout);
    return 0;
}
