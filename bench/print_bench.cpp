// Pages per second printing a full worksheet page to PDF, and the size of
// a 60-page job. Run with QT_QPA_PLATFORM=offscreen; "--keep file.pdf"
// keeps the job for a look.

#include "page/pagemodel.h"
#include "page/pagetag.h"
#include "printing/printengine.h"
#include "settings/worksheetsettings.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

namespace {

// 100 question labels and 100 answer lines, ten rows of ten, with the
// header title, a circled number and a long-division bracket.
void BuildPage(PageModel& page)
{
    PageElement* title = page.AddElement(ElementKind::Label, QStringLiteral("lblHdrFtr"), 4);
    PageFont titleFont;
    titleFont.Size = 12.75;
    titleFont.Bold = true;
    title->SetAutoSize(true);
    title->SetFont(titleFont);
    title->SetCaption(QStringLiteral("Multiplication Facts"));
    title->Move(90, 24);
    for (int i = 0; i < 100; ++i) {
        const double left = 24 + (i % 10) * 27;
        const double top = 80 + (i / 10) * 30;
        PageElement* label = page.AddElement(ElementKind::Label, QStringLiteral("lblFirstNum"), i + 1);
        PageFont font;
        font.Size = 9;
        label->SetAutoSize(true);
        label->SetFont(font);
        label->SetCaption(QStringLiteral("%1 x %2").arg(i % 12).arg((i * 7) % 13));
        label->Move(left, top);
        PageElement* line = page.AddElement(ElementKind::Line, QStringLiteral("linLine"), i + 1);
        line->SetLine(left, top + 14, left + 22, top + 14);
        line->Tag = QStringLiteral("1|PRINTWIDTH=4");
    }
    PageElement* number = page.AddElement(ElementKind::Label, QStringLiteral("lblNumber"), 1);
    number->SetAutoSize(true);
    number->SetCaption(QStringLiteral("1"));
    number->Move(12, 80);
    number->Tag = QStringLiteral("1|DRAW=Circle|RADIUS=5");
    PageElement* bracket = page.AddElement(ElementKind::Line, QStringLiteral("linDivision"), 1);
    bracket->SetLine(200, 390, 260, 390);
    bracket->Tag = QStringLiteral("1|GRAPHICSPRINT=True|DIVISIONCURVE=True|PRINTWIDTH=4");
    PageElement* box = page.AddElement(ElementKind::PictureBox, QStringLiteral("picImageContainer"), 0);
    box->Move(192.75, 18, 95.25, 64.5);
    PageElement* picture = page.AddElement(ElementKind::Image, QStringLiteral("imgPicture"), 0, box);
    QImage image(127, 86, QImage::Format_RGB32);
    image.fill(QColor(70, 130, 180));
    picture->SetStretch(true);
    picture->SetPicture(std::make_shared<ImagePagePicture>(image));
    picture->Move(0, 0, 95.25, 64.5);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QString keep;
    for (int i = 1; i + 1 < argc; ++i)
        if (QString::fromLocal8Bit(argv[i]) == QLatin1String("--keep"))
            keep = QString::fromLocal8Bit(argv[i + 1]);

    PageModel page;
    clsWorkSheetSettings WS;
    WS.Page().intPaperSize = 1;
    WS.Font().sngSize = 9;
    BuildPage(page);
    PrintSource source;
    source.Page = &page;
    source.WS = &WS;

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
            if (PrintData(source, device, QString::number(pages), QStringLiteral("0")) != pages) {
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
