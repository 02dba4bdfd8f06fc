// Times drawing and laying out a full Quick Facts page, and drawing that
// page at screen scale. Prints the median of many runs.

#include "page/pagerenderer.h"
#include "settings/random.h"
#include "support/quickfactssheet.h"
#include "benchtiming.h"

#include <QGuiApplication>
#include <QImage>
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
    sheet.document.setOptions(sheet.options);

    const double generate = MedianMilliseconds(200, [&] { sheet.document.Generate(); });
    std::printf("generate+layout 100 questions: median %.3f ms (target < 1 ms)\n", generate);

    sheet.document.Answers();
    const double render = MedianMilliseconds(50, [&] {
        const QImage image = RenderPageImage(sheet.page, 96.0 / 72.0);
        if (image.isNull())
            std::puts("render failed");
    });
    std::printf("render 100-question page at screen scale: median %.3f ms (target < 8 ms)\n",
                render);
    return 0;
}
