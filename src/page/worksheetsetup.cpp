#include "page/worksheetsetup.h"

#include "diagnostics/trace.h"
#include "page/colors.h"
#include "page/headerfooter.h"
#include "page/pagemodel.h"
#include "page/pagetag.h"
#include "page/pictures/filepagepicture.h"
#include "page/pictures/picturefit.h"
#include "settings/worksheetsettings.h"

namespace {

// The marks are found by these names, so running SetupFormPage again reuses them instead of adding
// duplicates.
const QString PictureBox = QStringLiteral("picImageContainer");
const QString PictureImage = QStringLiteral("imgPicture");
const QString AnswerKey1 = QStringLiteral("imgAnswerKey1");
const QString AnswerKey2 = QStringLiteral("imgAnswerKey2");

void trace(int step)
{
    Trace(QStringLiteral("SetupForm %1").arg(step));
}

// The mark is created inside box, with the answer-key picture, only when none of this name exists;
// box matters only then. On every call the mark is stretched, sized AnswerKeyMarkSize square and
// hidden.
PageElement& placeAnswerKeyMark(PageModel& page, const QString& name, PageElement* box)
{
    PageElement* mark = page.Find(name);
    if (!mark) {
        mark = page.AddElement(ElementKind::Image, name, NoIndex, box);
        mark->SetStretch(true);
        mark->SetPicture(AnswerKeyPicture());
    }
    mark->SetStretch(true);
    mark->SetWidth(AnswerKeyMarkSize);
    mark->SetHeight(AnswerKeyMarkSize);
    mark->Hide();
    return *mark;
}

}  // namespace

// Each part is added only when its index 0 element is missing, so repeated calls add nothing; the
// header image is created only together with its box.
void CreateHeaderFooterTemplates(PageModel& page)
{
    if (!page.Exists(HeaderFooterLabels, 0)) {
        PageElement* label = page.AddElement(ElementKind::Label, HeaderFooterLabels, 0);
        label->SetAutoSize(true);
        label->SetFontName(QStringLiteral("Arial"));
        label->SetFontSize(8.25);
        label->SetForeColor(ColorBlack);
    }
    if (!page.Exists(HeaderFooterLines, 0)) {
        PageElement* line = page.AddElement(ElementKind::Line, HeaderFooterLines, 0);
        line->SetBorderColor(ColorBlack);
    }
    if (!page.Exists(PictureBox, 0)) {
        PageElement* box = page.AddElement(ElementKind::PictureBox, PictureBox, 0);
        box->Move(0, 0, kHeaderPictureBoxWidth, kHeaderPictureBoxHeight);
        PageElement* image = page.AddElement(ElementKind::Image, PictureImage, 0, box);
        image->SetPicture(BuiltInHeaderPicture());
    }
}

void SetupFormPage(PageModel& page, clsWorkSheetSettings& ws, const AppPrinting& printing, bool openingFromFile)
{
    clsPage& p = ws.Page();
    // A page opened from a file keeps the paper and margins it was saved with.
    if (!openingFromFile) {
        p.intPaperSize = printing.PaperSize;
        p.sngPaperWidth = printing.PaperWidth;
        p.sngPaperHeight = printing.PaperHeight;
        p.sngLMargin = printing.LMargin;
        p.sngRMargin = printing.RMargin;
        p.sngTMargin = printing.TMargin;
        p.sngBMargin = printing.BMargin;
    }
    trace(1);
    page.SetSurfaceSize(PageSurfaceWidth, PaperForCode(p.intPaperSize).height);
    trace(2);

    CreateHeaderFooterTemplates(page);
    // Marked on the templates so that every copy carries the mark.
    PageElement& labelTemplate = page.label(HeaderFooterLabels, 0);
    SetTagValue(labelTemplate, QStringLiteral("Group"), QStringLiteral("HdrFtr"));
    PageElement& lineTemplate = page.line(HeaderFooterLines, 0);
    SetTagValue(lineTemplate, QStringLiteral("Group"), QStringLiteral("HdrFtr"));
    trace(3);

    for (int i = 1; i <= 9; ++i)
        page.CreateFromTemplate(HeaderFooterLabels, i);
    for (int i = 1; i <= 3; ++i)
        page.CreateFromTemplate(HeaderFooterLines, i);
    page.label(HeaderFooterLabels, 5).SetWordWrap(true);
    page.label(HeaderFooterLabels, 6).SetWordWrap(true);
    page.pictureBox(PictureBox, 0).SetBackColor(ColorWhite);
    trace(4);
    trace(5);

    // For example, paper 210 wide with margins 15 and 20 gives a work space 175 wide, from 15 to
    // 190.
    p.sngWrkSpcWidth = p.sngPaperWidth - p.sngLMargin - p.sngRMargin;
    p.sngWrkSpcLeft = p.sngLMargin;
    p.sngWrkSpcRight = p.sngWrkSpcLeft + p.sngWrkSpcWidth;
    trace(6);

    PageElement& mark1 = placeAnswerKeyMark(page, AnswerKey1, nullptr);
    // With the work space ending at 190, the mark's left edge is at 190 - 27 = 163.
    mark1.Move(p.sngWrkSpcRight - AnswerKeyMarkSize, p.sngTMargin);
    PageElement* box = page.Find(PictureBox, 0);
    PageElement& mark2 = placeAnswerKeyMark(page, AnswerKey2, box);
    // For a box 100 wide, x = (100 - 27) / 2 = 36.5. Without a box the mark keeps its position.
    if (box)
        mark2.Move((box->Width - AnswerKeyMarkSize) / 2, (box->Height - AnswerKeyMarkSize) / 2);
    // Raised so that it is drawn over the header image made earlier in the same box.
    page.BringToFront(mark2);
    trace(7);
    trace(8);
}

// Showing reveals one mark and returns without hiding the other: mark2 when the picture is shown,
// otherwise mark1. In the mark1 case the lines end 6 short of the mark: 190 - 27 - 6 = 157. Hiding
// hides both, and gives the lines their full length only when no picture is shown.
void ShowAnswerKeyMarker(bool show, bool pictureShown, PageModel& page, double workSpaceRight)
{
    PageElement* mark1 = page.Find(AnswerKey1);
    PageElement* mark2 = page.Find(AnswerKey2);
    const auto endHeaderLines = [&page](double x) {
        for (int i = 0; i <= 2; ++i)
            if (PageElement* line = page.Find(HeaderFooterLines, i))
                line->SetX2(x);
    };
    if (show) {
        if (pictureShown) {
            if (mark2)
                mark2->Show();
        } else {
            if (mark1) {
                mark1->Show();
                endHeaderLines(workSpaceRight - mark1->Width - 6);
            }
        }
        return;
    }
    if (mark1)
        mark1->Hide();
    if (mark2)
        mark2->Hide();
    if (!pictureShown)
        endHeaderLines(workSpaceRight);
}
