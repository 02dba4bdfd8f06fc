// Times drawing and laying out a full Quick Facts page, and drawing that
// page at screen scale. Prints the median of many runs.

#include "page/pagemodel.h"
#include "page/pagerenderer.h"
#include "settings/random.h"
#include "settings/registrysettings.h"
#include "settings/worksheetsettings.h"
#include "worksheets/quickfacts/quickfactslayout.h"
#include "worksheets/quickfacts/quickfactspage.h"
#include "worksheets/quickfacts/quickfactsquestions.h"
#include "support/quickfactssheet.h"
#include "benchtiming.h"

#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>



int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    SetOperationSigns(0, 0);
    SeedRandom(7);

    QuickFactsSheet sheet;
    PageModel& page = sheet.page;
    clsWorkSheetSettings& ws = sheet.ws;
    QuickFactsOptions& options = sheet.options;
    ws.Page().intQuestions = 100;
    options.Questions = 100;
    options.Operations = {true, true, true, true};

    const double generate = MedianMilliseconds(200, [&] {
        Questions(page, ws, options);
        FinalLayout(page, ws, options);
    });
    std::printf("generate+layout 100 questions: median %.3f ms (target < 1 ms)\n", generate);

    Answers(page, ws);
    const double render = MedianMilliseconds(50, [&] {
        const QImage image = RenderPageImage(page, 96.0 / 72.0);
        if (image.isNull())
            std::puts("render failed");
    });
    std::printf("render 100-question page at screen scale: median %.3f ms (target < 8 ms)\n",
                render);
    return 0;
}
