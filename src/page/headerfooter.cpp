/*
 * Lays out the worksheet header and footer from the header-footer settings: ten labels (0–9), four
 * lines and the picture box. SetupHdrFtr copies the font, caption, colour and visibility of each
 * label and the style of each line, puts in the drawn quotation and the date, and then runs the
 * picture, header and footer layout in that order. The header reads the picture box's position and
 * size, so the picture must be set up first. The header layout also writes the workspace top,
 * height and centres back into the page settings. HeaderCaptionsTooWide then reports which
 * captions still run into a neighbour or past the line's end.
 */
#include "page/headerfooter.h"

#include "diagnostics/dialogs.h"
#include "diagnostics/trace.h"
#include "page/pagemodel.h"
#include "page/pagetag.h"
#include "page/pictures/filepagepicture.h"
#include "page/pictures/picturefit.h"
#include "settings/worksheetsettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>

#include <algorithm>

namespace {


// Trace lines read as the procedure name and a checkpoint, for example "SetupHdrFtr 9".
void trace(const char* procedure, int point)
{
    Trace(QStringLiteral("%1 %2").arg(QLatin1String(procedure)).arg(point));
}

// Label heights count also when a label is hidden.
double greaterHeight(PageModel& page, int a, int b)
{
    // Used to push the next row down by the taller of a row's two labels.
    return std::max(page.label(HeaderFooterLabels, a).Height, page.label(HeaderFooterLabels, b).Height);
}

bool bothHidden(PageModel& page, int a, int b)
{
    // A row's line is shown unless both labels of that row are hidden.
    return !page.label(HeaderFooterLabels, a).Visible && !page.label(HeaderFooterLabels, b).Visible;
}

}  // namespace

QString AutoDateText(const QDate& date)
{
    // Month name and day in the current locale, with no year; in an English locale, 5 March gives
    // "March 5".
    return QLocale().toString(date, QStringLiteral("MMMM d"));
}

void SetupHdrFtr(PageModel& page, clsWorkSheetSettings& ws, const std::optional<QString>& drawnQuote,
                 const QDate& today)
{
    trace("SetupHdrFtr", 1);
    clsHdrFtr& hf = ws.HdrFtr();
    const clsHeaderFooterGeneral& general = hf.General();
    // Each label takes the shared font name and colour, plus its own size, caption and visibility.
    for (int i = 0; i <= 9; ++i) {
        PageElement& label = page.label(HeaderFooterLabels, i);
        const clsHeaderFooterLabels& settings = hf.Labels(i);
        PageFont font = label.Font;
        font.Name = general.strFontName;
        font.Size = settings.sngFontSize;
        font.Italic = i == 5;  // the riddle or quotation is always italic
        label.SetFont(font);
        label.SetCaption(settings.strCaption);
        label.SetForeColor(general.lngFontColor);
        label.SetVisible(settings.blnVisible);
    }
    // All four lines share the line colour, the border style and the printed width stored in their
    // Tag.
    for (int i = 0; i <= 3; ++i) {
        PageElement& line = page.line(HeaderFooterLines, i);
        line.SetBorderColor(general.lngLineColor);
        line.SetBorderWidth(general.intLineStyle);
        SetTagValue(line, QStringLiteral("PrintWidth"), QString::number(general.intLinePrintWidth));
    }
    trace("SetupHdrFtr", 9);

    // A drawn quotation replaces the caption that label 5 was just given; without one, the caption
    // from the settings stays.
    if (drawnQuote)
        page.label(HeaderFooterLabels, 5).SetCaption(*drawnQuote);
    trace("SetupHdrFtr", 10);
    // The date field must name a label from 0 to 9; otherwise no caption changes.
    if (general.blnAutoDate && general.intDateField >= 0 && general.intDateField <= 9)
        page.label(HeaderFooterLabels, general.intDateField).SetCaption(AutoDateText(today));
    trace("SetupHdrFtr", 11);

    // The header reads the box's Left and Width, so the picture is placed before the header.
    SetupWorksheetPicture(page, ws);
    SetupWorksheetHeader(page, ws);
    SetupWorksheetFooter(page, ws);
}

void SetupWorksheetPicture(PageModel& page, clsWorkSheetSettings& ws)
{
    trace("SetupWorksheetPicture", 1);
    const clsHeaderFooterPicture& picture = ws.HdrFtr().Picture();
    const clsPage& p = ws.Page();
    PageElement* box = page.Find(QStringLiteral("picImageContainer"), 0);
    PageElement* image = page.Find(QStringLiteral("imgPicture"), 0);
    // Without both elements nothing changes, not even the widths of labels 5 and 6.
    if (!box || !image)
        return;

    if (!picture.strPath.isEmpty()) {
        PictureError error = PictureError::None;
        if (PagePicturePtr loaded = LoadPagePicture(picture.strPath, &error)) {
            image->SetStretch(false);
            image->SetPicture(std::move(loaded));
        } else if (error == PictureError::FileNotFound) {
            // The box keeps showing the picture it had, fitted as always.
            ShowMessage(QStringLiteral("%1\n\n%2").arg(QDir::toNativeSeparators(picture.strPath),
                                                     QCoreApplication::translate("Messages", MissingHeaderPictureMessage)));
        }
        // Any other failure keeps the picture the image has.
    }
    trace("SetupWorksheetPicture", 2);

    // The image stays hidden while it is resized and moved, and is shown again once it fits the
    // box.
    image->Hide();
    image->SetStretch(false);  // back to the picture's own size
    // With no picture, the image's current width and height are fitted; an empty size fills the
    // whole box.
    const QSizeF natural = image->Picture ? image->Picture->naturalSize() : QSizeF(image->Width, image->Height);
    trace("SetupWorksheetPicture", 3);
    const QRectF fitted = natural.isEmpty()
        ? QRectF(0, 0, kHeaderPictureBoxWidth, kHeaderPictureBoxHeight)
        : FitPictureInBox(natural, QSizeF(kHeaderPictureBoxWidth, kHeaderPictureBoxHeight));
    image->SetStretch(true);
    image->Move(fitted.left(), fitted.top(), fitted.width(), fitted.height());
    image->Show();
    trace("SetupWorksheetPicture", 7);

    if (picture.blnVisible) {
        // A right-hand box ends at the right margin, for example at paper width − right margin −
        // kHeaderPictureBoxWidth; a left-hand box starts at the left margin.
        const double left = picture.blnLeft ? p.sngLMargin : p.sngPaperWidth - p.sngRMargin - kHeaderPictureBoxWidth;
        box->Move(left, p.sngTMargin);
        box->Show();
    } else {
        box->Hide();
    }
    trace("SetupWorksheetPicture", 8);
    // A visible picture leaves the quotation and text labels 150 wide instead of 270.
    const double textWidth = picture.blnVisible ? 150 : 270;
    page.label(HeaderFooterLabels, 5).SetWidth(textWidth);
    page.label(HeaderFooterLabels, 6).SetWidth(textWidth);
    trace("SetupWorksheetPicture", 9);
}

namespace {

// A caption wider than its field is set smaller, down to this size (page
// units: 7 points on paper), rather than run into the next field.
constexpr double SmallestFieldFontSize = 3.5;
constexpr double FieldGap = 6;
// Room left after "Date:" (and the like) for the pupil to write in.
constexpr double WritingRoom = 45;

// The label's own size, made smaller until the caption fits width.
void FitCaption(PageElement& label, double settingsSize, double width)
{
    // A settings size of zero or less keeps the label's current size.
    double size = settingsSize > 0 ? settingsSize : label.Font.Size;
    label.SetFontSize(size);
    if (!label.Visible || label.Caption.isEmpty())
        return;
    // Steps down by 0.25 (9, 8.75, 8.5 …) and stops at 3.5 even if the caption is still wider than
    // the field.
    while (label.Width > width && size > SmallestFieldFontSize) {
        size = std::max(SmallestFieldFontSize, size - 0.25);
        label.SetFontSize(size);
    }
}

// Where the right column starts once the left captions have the room they
// need at their own size, never closer to the line's end than the right
// captions and WritingRoom.
double WidenLeftColumn(PageModel& page, const clsHdrFtr& hf, double labelLeft, double rightColumnLeft, double lineEnd)
{
    // Labels 0 and 2 form the left column and 1 and 3 the right; each column needs the width of
    // its widest visible caption that is not empty.
    double leftNeeds = 0;
    double rightNeeds = 0;
    for (int i : {0, 1, 2, 3}) {
        PageElement& label = page.label(HeaderFooterLabels, i);
        // The settings size is applied before measuring, so the widths are those at the size that
        // was set.
        if (hf.Labels(i).sngFontSize > 0)
            label.SetFontSize(hf.Labels(i).sngFontSize);
        if (!label.Visible || label.Caption.isEmpty())
            continue;
        double& needs = i % 2 == 0 ? leftNeeds : rightNeeds;
        needs = std::max(needs, label.Width);
    }
    const double wanted = labelLeft + leftNeeds + FieldGap;
    const double furthest = lineEnd - rightNeeds - WritingRoom;
    // For example, labelLeft 36 with leftNeeds 150 wants 192, and lineEnd 576 with rightNeeds 100
    // allows 431, so a column at 156 moves to 192; the column never moves left of its start.
    return std::max(rightColumnLeft, std::min(wanted, furthest));
}

}  // namespace

void SetupWorksheetHeader(PageModel& page, clsWorkSheetSettings& ws)
{
    trace("SetupWorksheetHeader", 1);
    clsPage& p = ws.Page();
    const clsHeaderFooterPicture& picture = ws.HdrFtr().Picture();
    const PageElement& box = page.pictureBox(QStringLiteral("picImageContainer"), 0);
    const double BL = box.Left;
    const double BW = box.Width;

    double labelLeft, rightColumnLeft, lineStart, lineEnd, textWidth;
    // Three layouts: picture on the right, picture on the left, or no picture.
    if (picture.blnVisible && !picture.blnLeft) {
        labelLeft = p.sngWrkSpcLeft;
        // With the picture on the right, the right column starts halfway across the room left of
        // the picture, and the lines stop 6 short of the box.
        rightColumnLeft = p.sngWrkSpcLeft + (p.sngWrkSpcWidth - BW) / 2;
        lineStart = p.sngWrkSpcLeft;
        lineEnd = BL - 6;
        textWidth = p.sngWrkSpcWidth - BW - 15;
    } else if (picture.blnVisible) {
        labelLeft = BL + BW + 6;
        rightColumnLeft = labelLeft + (p.sngPaperWidth - labelLeft - p.sngRMargin) / 2;
        lineStart = labelLeft;
        lineEnd = p.sngPaperWidth - p.sngRMargin;
        textWidth = p.sngWrkSpcWidth - BW - 15;
    } else {
        labelLeft = p.sngLMargin;
        // Without a picture, the right column starts a fixed 120 in from the left margin.
        rightColumnLeft = p.sngLMargin + 120;
        lineStart = p.sngLMargin;
        lineEnd = p.sngPaperWidth - p.sngRMargin;
        textWidth = p.sngWrkSpcWidth - 30;
    }
    trace("SetupWorksheetHeader", 2);

    // Each caption within its field before the rows are measured: a long
    // name must not run into "Date:". The right column ("Date:") moves right
    // first, as far as its own captions and room to write after them allow;
    // only then is a caption set smaller.
    const clsHdrFtr& hf = ws.HdrFtr();
    // The column moves first, so captions shrink only for width that the move cannot give them.
    rightColumnLeft = WidenLeftColumn(page, hf, labelLeft, rightColumnLeft, lineEnd);
    // Left captions must end one FieldGap before the right column; right captions and label 4 may
    // run up to the line's end.
    for (int i : {0, 2})
        FitCaption(page.label(HeaderFooterLabels, i), hf.Labels(i).sngFontSize,
            rightColumnLeft - labelLeft - FieldGap);
    for (int i : {1, 3})
        FitCaption(page.label(HeaderFooterLabels, i), hf.Labels(i).sngFontSize, lineEnd - rightColumnLeft);
    FitCaption(page.label(HeaderFooterLabels, 4), hf.Labels(4).sngFontSize, lineEnd - labelLeft);

    PageElement& line0 = page.line(HeaderFooterLines, 0);
    PageElement& line1 = page.line(HeaderFooterLines, 1);
    PageElement& line2 = page.line(HeaderFooterLines, 2);
    PageElement& quote = page.label(HeaderFooterLabels, 5);
    PageElement& text = page.label(HeaderFooterLabels, 6);

    const double row1Top = p.sngTMargin;
    // Each row starts RowSpacing below the one before, plus the taller label's height when that
    // row's line is shown; a row whose labels are both hidden adds only RowSpacing.
    double row2Top = row1Top + RowSpacing;
    line0.SetVisible(!bothHidden(page, 0, 1));
    if (line0.Visible)
        row2Top += greaterHeight(page, 0, 1);
    double row3Top = row2Top + RowSpacing;
    line1.SetVisible(!bothHidden(page, 2, 3));
    if (line1.Visible)
        row3Top += greaterHeight(page, 2, 3);
    double quoteTop = row3Top + RowSpacing;
    line2.SetVisible(page.label(HeaderFooterLabels, 4).Visible);
    if (line2.Visible)
        quoteTop += page.label(HeaderFooterLabels, 4).Height;
    const double afterQuote = quoteTop + RowSpacing + (quote.Visible ? quote.Height : 0);
    const double afterText = afterQuote + RowSpacing + (text.Visible ? text.Height : 0);
    trace("SetupWorksheetHeader", 7);

    page.label(HeaderFooterLabels, 0).Move(labelLeft, row1Top);
    page.label(HeaderFooterLabels, 1).Move(rightColumnLeft, row1Top);
    // Each line lies RowSpacing above the row that follows it.
    line0.SetLine(lineStart, row2Top - RowSpacing, lineEnd, row2Top - RowSpacing);
    page.label(HeaderFooterLabels, 2).Move(labelLeft, row2Top);
    page.label(HeaderFooterLabels, 3).Move(rightColumnLeft, row2Top);
    line1.SetLine(lineStart, row3Top - RowSpacing, lineEnd, row3Top - RowSpacing);
    page.label(HeaderFooterLabels, 4).Move(labelLeft, row3Top);
    line2.SetLine(lineStart, quoteTop - RowSpacing, lineEnd, quoteTop - RowSpacing);
    quote.Move(labelLeft, quoteTop);
    // Only the text's left is set here; its top depends on the quotation below.
    text.SetLeft(labelLeft);

    quote.SetWidth(textWidth);
    text.SetWidth(textWidth);
    trace("SetupWorksheetHeader", 8);
    // The text sits 5.25 below a visible quotation, or RowSpacing below where the quotation would
    // start.
    text.SetTop(quote.Visible ? quote.Top + quote.Height + 5.25 : quoteTop + RowSpacing);
    trace("SetupWorksheetHeader", 9);

    // With a picture, the workspace begins 12 below the picture box, however tall the text above
    // is; otherwise it begins 12 below the text.
    p.sngWrkSpcTop = picture.blnVisible ? box.Top + kHeaderPictureBoxHeight + 12 : afterText + 12;
    trace("SetupWorksheetHeader", 10);
    // The height leaves room for the bottom margin and FooterHeight, and both centres follow from
    // the new top, height, left and width.
    p.sngWrkSpcHeight = p.sngPaperHeight - p.sngWrkSpcTop - p.sngBMargin - FooterHeight;
    p.sngWrkSpcCenterH = p.sngWrkSpcTop + p.sngWrkSpcHeight / 2;
    p.sngWrkSpcCenterW = p.sngWrkSpcLeft + p.sngWrkSpcWidth / 2;
    trace("SetupWorksheetHeader", 11);

    SetTagValue(quote, QStringLiteral("WrapText"), QStringLiteral("True"));
    SetTagValue(text, QStringLiteral("WrapText"), QStringLiteral("True"));
    trace("SetupWorksheetHeader", 12);
}

QList<int> HeaderCaptionsTooWide(const PageModel& page)
{
    // Where SetupWorksheetHeader and SetupWorksheetFooter left them: the
    // next field's left edge, or the line's end, bounds each caption.
    QList<int> tooWide;
    // A label that cannot be found reads as a default-constructed element.
    const PageElement none;
    const auto label = [&page, &none](int i) -> const PageElement& {
        const PageElement* found = page.Find(HeaderFooterLabels, i);
        return found ? *found : none;
    };
    // Two labels clash only when both are visible with captions, the first's right edge passes the
    // second's left, and their vertical spans overlap.
    const auto overlaps = [](const PageElement& a, const PageElement& b) {
        return a.Visible && b.Visible && !a.Caption.isEmpty() && !b.Caption.isEmpty() && a.Right() > b.Left &&
               a.Top < b.Top + b.Height && b.Top < a.Top + a.Height;
    };
    const PageElement* line = page.Find(HeaderFooterLines, 0);
    const double end = line ? std::max(line->X1, line->X2) : 0;
    for (int i : {0, 2})
        if (overlaps(label(i), label(i + 1)))
            tooWide << i;
    for (int i : {1, 3, 4})
        if (label(i).Visible && !label(i).Caption.isEmpty() && label(i).Right() > end + 0.5)
            tooWide << i;
    // Footer pairs: 7 against 8, and 8 against 9.
    for (int i : {7, 8})
        if (overlaps(label(i), label(i + 1)))
            tooWide << i;
    return tooWide;
}

void SetupWorksheetFooter(PageModel& page, clsWorkSheetSettings& ws)
{
    trace("SetupWorksheetFooter", 1);
    const clsPage& p = ws.Page();
    // The footer line lies 12 above the bottom margin, and the labels sit 0.75 below it.
    const double footerY = p.sngPaperHeight - p.sngBMargin - 12;
    PageElement& line = page.line(HeaderFooterLines, 3);
    line.SetLine(p.sngLMargin, footerY, p.sngPaperWidth - p.sngRMargin, footerY);
    line.Show();
    const double labelTop = footerY + 0.75;
    const double centre = p.sngPaperWidth / 2;
    // The score label ends 36 short of the right margin.
    const double scoreEnd = p.sngPaperWidth - p.sngRMargin - 36;
    const clsHdrFtr& hf = ws.HdrFtr();
    PageElement& score = page.label(HeaderFooterLabels, 9);
    // The score is fitted first, because label 8's room depends on the score's width.
    FitCaption(score, hf.Labels(9).sngFontSize, scoreEnd - centre - FieldGap);
    FitCaption(page.label(HeaderFooterLabels, 7), hf.Labels(7).sngFontSize, centre - p.sngLMargin - FieldGap);
    // With the score hidden, label 8 may run up to the right margin.
    FitCaption(page.label(HeaderFooterLabels, 8), hf.Labels(8).sngFontSize,
               (score.Visible ? scoreEnd - score.Width : p.sngPaperWidth - p.sngRMargin) - centre - FieldGap);
    page.label(HeaderFooterLabels, 7).Move(p.sngLMargin, labelTop);
    page.label(HeaderFooterLabels, 8).Move(centre, labelTop);
    score.Move(scoreEnd - score.Width, labelTop);
    trace("SetupWorksheetFooter", 2);
}
