/*
 * Builds and drives the header and footer editor's two preview pages. The constructor creates the
 * picture, grey patches, labels, lines and tip on mHeader and mFooter, and LoadEditorFromWorksheet
 * copies a worksheet's page and settings in. The Set and Edit methods each change one option and
 * then refresh the labels or re-lay out the pages. Each label has a patch with the same index,
 * which RefreshLabel keeps on the label's rectangle. Colours, line widths and the picture path are
 * kept in WS, and ApplyTo and ApplyHeaderFooterEdit carry everything back to a worksheet.
 */
#include "headerfooter/headerfooterpreview.h"

#include "headerfooter/previewfontsizes.h"
#include "headerfooter/riddles.h"
#include "page/colors.h"
#include "page/headerfooter.h"
#include "page/pictures/picturefit.h"
#include "page/textmetrics.h"
#include "settings/globals.h"
#include "worksheets/worksheetdocument.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

const QString HeaderLines = QStringLiteral("linHeader");
const QString FooterLine = QStringLiteral("linFooter");
const QString PictureBox = QStringLiteral("picImageContainer");
const QString Picture = QStringLiteral("imgPicture");
const QString Patches = QStringLiteral("shpEmpty");
const QString Tip = QStringLiteral("lblTip");

// Vertical space in points between header rows; each header line is drawn one Gap above the row
// that follows it.
constexpr double Gap = 0.75;
// Width of labels 5 and 6 until a caption is set; RefreshLabel, PlaceTextLabels and the caption
// setters then give them TextWidth.
constexpr double QuoteWidthAtBuild = 210;

// Labels 5 and 6 word-wrap, so they get TextWidth before AutoSize is turned on instead of growing
// to their caption's length.
bool IsTextLabel(int index) { return index == 5 || index == 6; }

}  // namespace

HeaderFooterPreview::HeaderFooterPreview()
{
    mHeader.SetSurfaceSize(HeaderWidth, HeaderHeight);
    mFooter.SetSurfaceSize(HeaderWidth, FooterHeight);

    // Box and image start with the same rectangle; ResizePicture later fits the image inside to
    // the picture's proportions.
    PageElement* box = mHeader.AddElement(ElementKind::PictureBox, PictureBox, 0);
    box->Move(0, 0, PictureBoxWidth, PictureBoxHeight);
    box->SetBackColor(ColorWhite);
    PageElement* image = mHeader.AddElement(ElementKind::Image, Picture, 0, box);
    image->Move(0, 0, PictureBoxWidth, PictureBoxHeight);

    // The grey patches lie under the labels they stand for.
    for (int i = 0; i < LabelCount; ++i) {
        PageModel& area = InFooter(i) ? mFooter : mHeader;
        PageElement* patch = area.AddElement(ElementKind::PictureBox, Patches, i);
        patch->SetBackColor(EmptyPatchColor);
        patch->Hide();
    }
    for (int i = 0; i < LabelCount; ++i) {
        PageModel& area = InFooter(i) ? mFooter : mHeader;
        PageElement* label = area.AddElement(ElementKind::Label, HeaderFooterLabels, i);
        label->SetAutoSize(true);
        label->SetBackColor(ColorWhite);
    }
    // One line under each of the first three header rows and one line across the top of the
    // footer, all placed by the layout methods.
    for (int i = 0; i < 3; ++i)
        mHeader.AddElement(ElementKind::Line, HeaderLines, i);
    mFooter.AddElement(ElementKind::Line, FooterLine, 0);

    PageElement& quote = label(5);
    quote.SetFontItalic(true);
    quote.SetWordWrap(true);
    quote.SetWidth(QuoteWidthAtBuild);
    label(6).SetWordWrap(true);
    label(6).SetWidth(QuoteWidthAtBuild);

    // The tip's caption is set before it is moved, because its top is HeaderHeight minus its
    // autosized height, which puts it on the header's bottom edge.
    PageElement* tip = mHeader.AddElement(ElementKind::Label, Tip);
    tip->SetAutoSize(true);
    tip->SetFontSize(7.5);
    tip->SetForeColor(TipColor);
    tip->SetCaption(QCoreApplication::translate("HeaderFooter", "Click on header or footer elements to change text."));
    tip->Move(0, HeaderHeight - tip->Height);

    // All field boxes start checked and the picture shown; RefreshLabel then sizes each
    // still-empty label and its patch.
    mFieldChecked.fill(true);
    mShowPicture = true;
    for (int i = 0; i < LabelCount; ++i)
        RefreshLabel(i);
}

PageElement& HeaderFooterPreview::label(int index)
{
    // Label 6 comes from mHeader and label 7 from mFooter, both under the same name and told apart
    // by index.
    return (InFooter(index) ? mFooter : mHeader).label(HeaderFooterLabels, index);
}

PageElement& HeaderFooterPreview::headerLine(int index) { return mHeader.line(HeaderLines, index); }
PageElement& HeaderFooterPreview::footerLine() { return mFooter.line(FooterLine, 0); }
PageElement& HeaderFooterPreview::pictureBox() { return mHeader.pictureBox(PictureBox, 0); }
PageElement& HeaderFooterPreview::picture() { return mHeader.image(Picture, 0); }
PageElement& HeaderFooterPreview::tip() { return mHeader.label(Tip); }

QStringList HeaderFooterPreview::QuoteTypes()
{
    return {QStringLiteral("Quotation"), QStringLiteral("Riddle"), QStringLiteral("Custom")};
}

QStringList HeaderFooterPreview::DateFields()
{
    return {QStringLiteral("Field 1"), QStringLiteral("Field 2"), QStringLiteral("Field 3"),
            QStringLiteral("Field 4")};
}

int HeaderFooterPreview::LabelAt(bool footer, const QPointF& point)
{
    // Header labels 0 to 6 or footer labels 7 to 9 are searched from the highest index down, so
    // where two visible labels overlap the higher index is returned.
    const int first = footer ? CreditLabel : 0;
    const int last = footer ? LabelCount - 1 : CreditLabel - 1;
    for (int i = last; i >= first; --i) {
        const PageElement& l = label(i);
        if (l.Visible && l.Rect().contains(point))
            return i;
    }
    return -1;
}

void HeaderFooterPreview::LoadEditorFromWorksheet(PageModel& page, const clsWorkSheetSettings& ws)
{
    const clsHeaderFooterGeneral& general = ws.HdrFtr().General();
    const clsHeaderFooterPicture& pagePicture = ws.HdrFtr().Picture();

    AutoQuote = general.blnAutoQuote;
    // Quote type and date field are taken only when valid; otherwise the editor keeps what it had.
    if (QuoteTypes().contains(general.strQuoteType))
        QuoteType = general.strQuoteType;
    AutoDate = general.blnAutoDate;
    if (general.intDateField >= 0 && general.intDateField < DateFields().size())
        DateField = general.intDateField;

    // Whether the picture shows is read from the page's picture box being visible, not from the
    // settings; a page without that box hides it.
    const PageElement* box = page.Find(PictureBox, 0);
    const bool pictureShown = box && box->Visible;
    SetShowPicture(pictureShown, false);
    SetPictureLeft(pagePicture.blnLeft, false);
    if (pagePicture.blnLeft)
        tip().SetLeft(150);
    // The picture and its path come along also while the picture is
    // hidden: Apply writes the path back, and showing the picture again
    // shows the one the worksheet has.
    const PageElement* image = page.Find(Picture, 0);
    SetPicture(image ? image->Picture : nullptr, pagePicture.strPath);

    for (int i = 0; i < LabelCount; ++i) {
        const PageElement* source = page.Find(HeaderFooterLabels, i);
        if (!source)
            continue;
        PageElement& l = label(i);
        PageFont font = l.Font;
        font.Name = source->Font.Name;
        // Page font sizes are converted to the preview's scale; ApplyTo converts them back with
        // PreviewToPageSize.
        font.Size = PageToPreviewSize(float(source->Font.Size));
        l.SetFont(font);
        l.SetBackColor(ColorWhite);
        l.SetForeColor(source->ForeColor);
        // Fonts on this platform carry no character set; the editor keeps
        // the script's number with each label for its editors.
        mCharset[size_t(i)] = AppSettings.Options.Charset;
        // The credit label (7) is always shown in the editor, whatever the page says.
        l.SetVisible(i == CreditLabel || source->Visible);
        l.SetCaption(source->Caption);
        RefreshLabel(i);
    }
    WS.HdrFtr().General().lngFontColor = general.lngFontColor;
    // A field box is checked when its label came in visible; box 7 reads label 8 and box 8 label
    // 9, since label 7 has no box.
    for (int box = 0; box < FieldBoxCount; ++box)
        mFieldChecked[size_t(box)] = label(LabelOfFieldBox(box)).Visible;

    for (int i = 0; i < 4; ++i) {
        const PageElement* source = page.Find(HeaderFooterLines, i);
        if (!source)
            continue;
        PageElement& line = i < 3 ? headerLine(i) : footerLine();
        line.SetBorderWidth(source->BorderWidth);
        line.SetBorderColor(source->BorderColor);
    }
    clsHeaderFooterGeneral& own = WS.HdrFtr().General();
    own.intLinePrintWidth = general.intLinePrintWidth;
    own.intLineStyle = general.intLineStyle;
    own.lngLineColor = general.lngLineColor;
}

// Text spans 227.5 points beside a shown picture, or the full 378 when the picture is hidden.
double HeaderFooterPreview::TextWidth() const { return mShowPicture ? 227.5 : 378; }

// Stacks the header rows: labels 0 and 1, then 2 and 3, then 4, then the quotation 5, then 6. A
// hidden row takes no height but still adds a Gap, and each header line shows only with its row.
void HeaderFooterPreview::LayoutHeaderPreview()
{
    // A box with a nonzero Left sits on the right, so text columns start at 0 and 145 and lines
    // end at 227.5; a box on the left moves the columns to 147 and 292.5; with no picture they are
    // 0 and 175.5.
    double leftX = 0, rightX = 175.5, lineEnd = 378;
    if (mShowPicture && pictureBox().Left != 0) {
        rightX = 145;
        lineEnd = 227.5;
    } else if (mShowPicture) {
        leftX = 147;
        rightX = 292.5;
    }

    auto rowHeight = [this](int a, int b) { return std::max(label(a).Height, label(b).Height); };
    auto rowShown = [this](int a, int b) { return label(a).Visible || label(b).Visible; };

    const bool row1 = rowShown(0, 1);
    headerLine(0).SetVisible(row1);
    const double y2 = row1 ? rowHeight(0, 1) + Gap : Gap;
    const bool row2 = rowShown(2, 3);
    headerLine(1).SetVisible(row2);
    const double y3 = y2 + (row2 ? rowHeight(2, 3) : 0) + Gap;
    const bool row3 = label(4).Visible;
    headerLine(2).SetVisible(row3);
    const double y4 = y3 + (row3 ? label(4).Height : 0) + Gap;
    const double y5 = y4 + (label(5).Visible ? label(5).Height : 0) + Gap;

    label(0).Move(leftX, 0);
    label(1).Move(rightX, 0);
    label(2).Move(leftX, y2);
    label(3).Move(rightX, y2);
    label(4).Move(leftX, y3);
    label(5).Move(leftX, y4);
    // Label 6 sits 1.5 points further below the quotation's row.
    label(6).Move(leftX, y5 + 1.5);
    PlaceTextLabels();

    headerLine(0).SetLine(leftX, y2 - Gap, lineEnd, y2 - Gap);
    headerLine(1).SetLine(leftX, y3 - Gap, lineEnd, y3 - Gap);
    headerLine(2).SetLine(leftX, y4 - Gap, lineEnd, y4 - Gap);
    // RefreshLabel moves each header patch to its label's new place.
    for (int i = 0; i < CreditLabel; ++i)
        RefreshLabel(i);
}

void HeaderFooterPreview::PlaceTextLabels()
{
    // An empty text keeps its patch width.
    for (int i : {5, 6})
        if (!label(i).Caption.isEmpty())
            label(i).SetWidth(TextWidth());
}

void HeaderFooterPreview::LayoutFooterPreview()
{
    footerLine().SetLine(0, 1.5, 378, 1.5);
    label(7).Move(2.25, 2.25);
    label(8).Move(189, 2.25);
    label(9).Move(284, 2.25);
    // The footer patches follow labels 7 to 9 to their fixed places.
    for (int i = CreditLabel; i < LabelCount; ++i)
        RefreshLabel(i);
}

void HeaderFooterPreview::RefreshLabel(int index)
{
    // An empty caption turns AutoSize off and takes a patch-sized box one line of its font high; a
    // caption typed into such a label turns AutoSize back on, labels 5 and 6 first getting
    // TextWidth. The patch then copies the label's rectangle and shows only for a visible, empty
    // label.
    PageElement& l = label(index);
    if (l.Caption.isEmpty()) {
        l.SetAutoSize(false);
        l.Move(l.Left, l.Top, EmptyPatchWidth, LineHeight(l.Font));
    } else if (!l.AutoSize) {
        if (IsTextLabel(index))
            l.SetWidth(TextWidth());
        l.SetAutoSize(true);
    }
    PageElement& patch = (InFooter(index) ? mFooter : mHeader).pictureBox(Patches, index);
    patch.Move(l.Left, l.Top, l.Width, l.Height);
    patch.SetVisible(l.Visible && l.Caption.isEmpty());
}

void HeaderFooterPreview::ShowLabelsByFields()
{
    for (int box = 0; box < FieldBoxCount; ++box)
        label(LabelOfFieldBox(box)).SetVisible(mFieldChecked[size_t(box)]);
}

void HeaderFooterPreview::SetFieldChecked(int box, bool checked)
{
    // Out-of-range boxes are ignored; otherwise every field label is shown or hidden from all nine
    // boxes before both pages re-lay out, since a hidden label removes its row's height.
    if (box < 0 || box >= FieldBoxCount)
        return;
    mFieldChecked[size_t(box)] = checked;
    ShowLabelsByFields();
    LayoutHeaderPreview();
    LayoutFooterPreview();
}

void HeaderFooterPreview::MoveInstructionsBelowQuote(double gap)
{
    // Called after label 5 changes, so that label 6 follows below it; RefreshLabel brings label
    // 6's patch along.
    label(6).SetTop(label(5).Top + label(5).Height + gap);
    RefreshLabel(6);
}

void HeaderFooterPreview::EditCaption(int index, const QString& text)
{
    // Label 7 is refused here; ApplyTo writes the credit argument into it.
    if (index < 0 || index >= LabelCount || index == CreditLabel)
        return;
    PageElement& l = label(index);
    l.SetCaption(text);
    if (IsTextLabel(index) && !text.isEmpty())
        l.SetWidth(TextWidth());
    RefreshLabel(index);
    // A typed caption leaves 2.25 points before label 6; SetQuotation and SetShowPicture leave
    // 1.5.
    if (index == 5)
        MoveInstructionsBelowQuote(2.25);
}

void HeaderFooterPreview::SetPreviewSize(int index, float previewSize)
{
    if (index < 0 || index >= LabelCount)
        return;
    label(index).SetFontSize(previewSize);
    RefreshLabel(index);
    LayoutHeaderPreview();
}

void HeaderFooterPreview::ChooseFont(const QString& name, int32_t charset)
{
    for (int i = 0; i < LabelCount; ++i) {
        label(i).SetFontName(name);
        // The charset is kept per label, though this call gives every label the same one.
        mCharset[size_t(i)] = charset;
        RefreshLabel(i);
    }
    LayoutHeaderPreview();
    LayoutFooterPreview();
}

void HeaderFooterPreview::SetFontColor(int32_t color)
{
    // Kept in WS so that ApplyTo writes the colour back.
    WS.HdrFtr().General().lngFontColor = color;
    for (int i = 0; i < LabelCount; ++i)
        label(i).SetForeColor(color);
}

void HeaderFooterPreview::SetLineColor(int32_t color)
{
    WS.HdrFtr().General().lngLineColor = color;
    for (int i = 0; i < 3; ++i)
        headerLine(i).SetBorderColor(color);
    footerLine().SetBorderColor(color);
}

void HeaderFooterPreview::SetLineStyle(int printWidth)
{
    // The printed width is stored as given and its preview thickness as intLineStyle, both
    // narrowed to 16 bits.
    const int thickness = LinePreviewThickness(printWidth);
    clsHeaderFooterGeneral& general = WS.HdrFtr().General();
    general.intLinePrintWidth = int16_t(printWidth);
    general.intLineStyle = int16_t(thickness);
    for (int i = 0; i < 3; ++i)
        headerLine(i).SetBorderWidth(thickness);
    footerLine().SetBorderWidth(thickness);
    LayoutHeaderPreview();
    LayoutFooterPreview();
}

void HeaderFooterPreview::SetAutoDate(bool on, const QDate& today)
{
    AutoDate = on;
    StampDateField(today);
}

void HeaderFooterPreview::SetDateField(int field, const QDate& today)
{
    if (field < 0 || field >= DateFields().size())
        return;
    DateField = field;
    // With Auto Date off the list only remembers the field; the field's
    // own text stays.
    if (AutoDate)
        StampDateField(today);
}

void HeaderFooterPreview::StampDateField(const QDate& today)
{
    // DateField doubles as a label index, so Field 1 to Field 4 write into labels 0 to 3; with
    // Auto Date off the label gets the translated "Date:" back.
    EditCaption(DateField, AutoDate ? AutoDateText(today) : QCoreApplication::translate("Worksheet", "Date:"));
    LayoutHeaderPreview();
}

void HeaderFooterPreview::GenerateQuotation()
{
    if (QuoteType == QLatin1String("Quotation"))
        SetQuotation(RandomQuotation());
    else if (QuoteType == QLatin1String("Riddle"))
        SetQuotation(RandomRiddle());
    else if (QuoteType == QLatin1String("Custom"))
        SetQuotation(RandomCustomQuote());
}

void HeaderFooterPreview::SetQuotation(const QString& text)
{
    PageElement& quote = label(5);
    quote.SetCaption(text);
    if (!text.isEmpty())
        quote.SetWidth(TextWidth());
    RefreshLabel(5);
    MoveInstructionsBelowQuote(1.5);
}

void HeaderFooterPreview::SetShowPicture(bool shown, bool relayout)
{
    mShowPicture = shown;
    // Label 6 is placed below the quotation again whether or not the header re-lays out.
    pictureBox().SetVisible(shown);
    if (relayout)
        LayoutHeaderPreview();
    MoveInstructionsBelowQuote(1.5);
}

void HeaderFooterPreview::SetPictureLeft(bool left, bool relayout)
{
    mPictureLeft = left;
    // The side also goes into WS, and the tip moves to x 148 beside a left picture, or back to 0.
    WS.HdrFtr().Picture().blnLeft = left;
    pictureBox().SetLeft(left ? 0 : PictureRightLeft);
    tip().SetLeft(left ? 148 : 0);
    if (relayout)
        LayoutHeaderPreview();
}

void HeaderFooterPreview::SetPicture(PagePicturePtr picture, const QString& path)
{
    // The path is stored even for a null picture, so ApplyTo writes it.
    WS.HdrFtr().Picture().strPath = path;
    PageElement& image = this->picture();
    image.SetStretch(false);
    image.SetPicture(std::move(picture));
    ResizePicture();
}

void HeaderFooterPreview::ResizePicture()
{
    PageElement& image = picture();
    // The image is hidden while refitted; stretching is turned on so the picture fills the
    // rectangle FitPictureInBox gives for its natural size in the 142.5 by 96.75 box.
    image.Hide();
    image.SetStretch(false);
    const QSizeF natural = image.Picture ? image.Picture->naturalSize() : QSizeF();
    const QRectF fitted = FitPictureInBox(natural, QSizeF(PictureBoxWidth, PictureBoxHeight));
    image.SetStretch(true);
    image.Move(fitted.left(), fitted.top(), fitted.width(), fitted.height());
    image.Show();
}

void HeaderFooterPreview::ApplyTo(clsWorkSheetSettings& ws, const QString& credit) const
{
    clsHdrFtr& hf = ws.HdrFtr();
    clsHeaderFooterGeneral& general = hf.General();
    const clsHeaderFooterGeneral& own = WS.HdrFtr().General();
    // Each of labels 0 to 9 is found, since the constructor adds them all to their page.
    auto labelAt = [this](int i) { return (InFooter(i) ? mFooter : mHeader).Find(HeaderFooterLabels, i); };
    // The font name is taken from label 0 alone, as ChooseFont gives every label the same name.
    general.strFontName = labelAt(0)->Font.Name;
    general.blnAutoQuote = AutoQuote;
    general.strQuoteType = QuoteType;
    general.blnAutoDate = AutoDate;
    general.intDateField = int16_t(DateField);
    general.lngLineColor = own.lngLineColor;
    general.intLineStyle = own.intLineStyle;
    general.intLinePrintWidth = own.intLinePrintWidth;
    general.lngFontColor = own.lngFontColor;
    hf.Picture().strPath = WS.HdrFtr().Picture().strPath;
    hf.Picture().blnLeft = mPictureLeft;
    hf.Picture().blnVisible = mShowPicture;
    for (int i = 0; i < LabelCount; ++i) {
        const PageElement& l = *labelAt(i);
        clsHeaderFooterLabels& settings = hf.Labels(i);
        settings.strCaption = l.Caption;
        settings.blnVisible = l.Visible;
        settings.sngFontSize = PreviewToPageSize(float(l.Font.Size));
    }
    // The loop writes label 7's caption too; it is then replaced by credit.
    hf.Labels(CreditLabel).strCaption = credit;
}

void ApplyHeaderFooterEdit(const HeaderFooterPreview& editor, WorksheetDocument& document,
                           const std::function<void()>& adjustLayout)
{
    // The credit caption comes from AppSettings.Options.CR, not from what the editor showed.
    editor.ApplyTo(document.WS, AppSettings.Options.CR);
    PageModel& page = document.page();
    page.HideSurface();
    // Restore's destructor shows the surface again when the function returns or ApplyHeaderFooter
    // or adjustLayout throws, so the page does not stay hidden.
    struct Restore {
        PageModel& page;
        ~Restore() { page.ShowSurface(); }
    } restore{page};
    // The riddle and date the editor showed stay.
    document.ApplyHeaderFooter(true);
    // An empty adjustLayout falls back to the document's own AdjustLayout.
    if (adjustLayout)
        adjustLayout();
    else
        document.AdjustLayout();
}
