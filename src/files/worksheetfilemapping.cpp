/*
 * Maps a worksheet document to a WorksheetFileRecord and a record back onto a document. Stored
 * settings are listed in five tables, one per value type, each pairing a value index with an
 * accessor to the member; RecordOfDocument writes through the tables and RestoreWorksheetSettings
 * reads back through the same tables, so an entry added to a table is both saved and restored.
 * Controls are saved as the panel's controls, then the page surface, then the page elements; on
 * restore each record is matched by name and index to a page element or else handed to the panel.
 * LoadDocumentFromRecord passes both restore steps to the document's LoadFromFile as callbacks.
 */
#include "files/worksheetfilemapping.h"

#include "files/roundhalfeven.h"
#include "page/fontlist.h"
#include "page/headerfooter.h"
#include "page/pagemodel.h"
#include "page/worksheetsetup.h"
#include "settings/fontsizes.h"
#include "settings/registrysettings.h"
#include "settings/worksheetsettings.h"
#include "settings/worksheetstore.h"
#include "version.h"
#include "worksheets/worksheetdocument.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace {

namespace V = FileValue;

// Each stored member of WS with its value index, by the member's type.
template <typename T>
struct Field {
    int index;
    // member takes the settings as const yet returns a writable reference; Restore assigns through
    // it.
    T& (*member)(const clsWorkSheetSettings&);
};

// Saved with FromInteger and restored with ToInteger; the other tables use the converters of their
// own type in the same way.
const Field<int16_t> IntegerFields[] = {
    {V::HdrFtrDateField, [](const clsWorkSheetSettings& ws) -> int16_t& { return ws.HdrFtr().General().intDateField; }},
    {V::HdrFtrLinePrintWidth, [](const clsWorkSheetSettings& ws) -> int16_t& { return ws.HdrFtr().General().intLinePrintWidth; }},
    {V::HdrFtrLineStyle, [](const clsWorkSheetSettings& ws) -> int16_t& { return ws.HdrFtr().General().intLineStyle; }},
    {V::LinesBorderWidth, [](const clsWorkSheetSettings& ws) -> int16_t& { return ws.Lines().intBorderWidth; }},
    {V::LinesPrintWidth, [](const clsWorkSheetSettings& ws) -> int16_t& { return ws.Lines().intPrintWidth; }},
    {V::Numbering, [](const clsWorkSheetSettings& ws) -> int16_t& { return ws.Page().intNumbering; }},
    {V::Orientation, [](const clsWorkSheetSettings& ws) -> int16_t& { return ws.Page().intOrientation; }},
    {V::PaperSize, [](const clsWorkSheetSettings& ws) -> int16_t& { return ws.Page().intPaperSize; }},
    {V::Questions, [](const clsWorkSheetSettings& ws) -> int16_t& { return ws.Page().intQuestions; }},
    {V::QuestionsPerRow, [](const clsWorkSheetSettings& ws) -> int16_t& { return ws.Page().intQuestionsPerRow; }},
    {V::RowsPerPage, [](const clsWorkSheetSettings& ws) -> int16_t& { return ws.Page().intRowsPerPage; }},
};

const Field<int32_t> LongFields[] = {
    {V::FontColor, [](const clsWorkSheetSettings& ws) -> int32_t& { return ws.Font().lngColor; }},
    {V::HdrFtrFontColor, [](const clsWorkSheetSettings& ws) -> int32_t& { return ws.HdrFtr().General().lngFontColor; }},
    {V::HdrFtrLineColor, [](const clsWorkSheetSettings& ws) -> int32_t& { return ws.HdrFtr().General().lngLineColor; }},
    {V::LinesColor, [](const clsWorkSheetSettings& ws) -> int32_t& { return ws.Lines().lngColor; }},
};

const Field<float> SingleFields[] = {
    {V::FontSize, [](const clsWorkSheetSettings& ws) -> float& { return ws.Font().sngSize; }},
    {V::BMargin, [](const clsWorkSheetSettings& ws) -> float& { return ws.Page().sngBMargin; }},
    {V::LMargin, [](const clsWorkSheetSettings& ws) -> float& { return ws.Page().sngLMargin; }},
    {V::PaperHeight, [](const clsWorkSheetSettings& ws) -> float& { return ws.Page().sngPaperHeight; }},
    {V::PaperWidth, [](const clsWorkSheetSettings& ws) -> float& { return ws.Page().sngPaperWidth; }},
    {V::RMargin, [](const clsWorkSheetSettings& ws) -> float& { return ws.Page().sngRMargin; }},
    {V::TMargin, [](const clsWorkSheetSettings& ws) -> float& { return ws.Page().sngTMargin; }},
    {V::WrkSpcCenterH, [](const clsWorkSheetSettings& ws) -> float& { return ws.Page().sngWrkSpcCenterH; }},
    {V::WrkSpcCenterW, [](const clsWorkSheetSettings& ws) -> float& { return ws.Page().sngWrkSpcCenterW; }},
    {V::WrkSpcHeight, [](const clsWorkSheetSettings& ws) -> float& { return ws.Page().sngWrkSpcHeight; }},
    {V::WrkSpcLeft, [](const clsWorkSheetSettings& ws) -> float& { return ws.Page().sngWrkSpcLeft; }},
    {V::WrkSpcTop, [](const clsWorkSheetSettings& ws) -> float& { return ws.Page().sngWrkSpcTop; }},
    {V::WrkSpcWidth, [](const clsWorkSheetSettings& ws) -> float& { return ws.Page().sngWrkSpcWidth; }},
};

const Field<bool> BooleanFields[] = {
    {V::HdrFtrAutoDate, [](const clsWorkSheetSettings& ws) -> bool& { return ws.HdrFtr().General().blnAutoDate; }},
    {V::HdrFtrAutoQuote, [](const clsWorkSheetSettings& ws) -> bool& { return ws.HdrFtr().General().blnAutoQuote; }},
    {V::PictureLeft, [](const clsWorkSheetSettings& ws) -> bool& { return ws.HdrFtr().Picture().blnLeft; }},
    {V::PictureVisible, [](const clsWorkSheetSettings& ws) -> bool& { return ws.HdrFtr().Picture().blnVisible; }},
    {V::LargePrint, [](const clsWorkSheetSettings& ws) -> bool& { return ws.Page().blnLargePrint; }},
};

// The font names (17 and 27) are restored on their own, under the
// installed-font test.
const Field<QString> TextFields[] = {
    {V::FontName, [](const clsWorkSheetSettings& ws) -> QString& { return ws.Font().strName; }},
    {V::WSName, [](const clsWorkSheetSettings& ws) -> QString& { return ws.General().strWSName; }},
    {V::WSPath, [](const clsWorkSheetSettings& ws) -> QString& { return ws.General().strWSPath; }},
    {V::HdrFtrFontName, [](const clsWorkSheetSettings& ws) -> QString& { return ws.HdrFtr().General().strFontName; }},
    {V::HdrFtrQuoteType, [](const clsWorkSheetSettings& ws) -> QString& { return ws.HdrFtr().General().strQuoteType; }},
    {V::PicturePath, [](const clsWorkSheetSettings& ws) -> QString& { return ws.HdrFtr().Picture().strPath; }},
};

// FontName and HdrFtrFontName are the two entries of TextFields restored under the installed-font
// test.
bool IsFontName(int index) { return index == V::FontName || index == V::HdrFtrFontName; }

// An assignment that does not convert is skipped.
template <typename T, typename Convert>
void Restore(const Field<T>& field, const clsWorkSheetSettings& ws, const WorksheetFileRecord& record,
             Convert convert)
{
    bool ok = true;
    // convert reports through ok; on failure the member keeps the value it had before.
    const T value = convert(record.Values[size_t(field.index)], &ok);
    if (ok)
        field.member(ws) = value;
}

// The record of a page element, with the fields its kind carries.
ControlRecord ElementRecord(const PageElement& e)
{
    ControlRecord r;
    // This name is what RestoreElement compares against the window's element of the same name.
    r.TypeName = ElementKindName(e.Kind);
    r.Name = e.Name;
    // An element without an index is saved as index 0.
    r.Index = int16_t(e.Index == NoIndex ? 0 : e.Index);
    r.Visible = e.Visible;
    r.Tag = e.Tag;
    // A line returns early with its end points and border; a command button returns with its tag
    // cleared and no box; every other kind falls through to have its box saved. Positions round
    // half to even: a Left of 12.5 is saved as 12, 13.5 as 14.
    switch (e.Kind) {
    case ElementKind::Line:
        r.X1 = RoundHalfEven(e.X1);
        r.X2 = RoundHalfEven(e.X2);
        r.Y1 = RoundHalfEven(e.Y1);
        r.Y2 = RoundHalfEven(e.Y2);
        // BorderWidth is narrowed to 16 bits.
        r.BorderWidth = int16_t(e.BorderWidth);
        r.BorderColor = e.BorderColor;
        return r;
    case ElementKind::Label:
    case ElementKind::TextBox:
        r.Enabled = true;
        r.FontName = e.Font.Name;
        r.FontSize = float(e.Font.Size);
        r.FontBold = e.Font.Bold;
        r.FontItalic = e.Font.Italic;
        r.ForeColor = e.ForeColor;
        // Both come from the element's Caption: a label stores it in Caption, a text box in Text.
        if (e.Kind == ElementKind::Label)
            r.Caption = e.Caption;
        else
            r.Text = e.Caption;
        break;
    case ElementKind::Image:
        r.Enabled = true;
        break;
    case ElementKind::CommandButton:
        r.Enabled = true;
        r.Tag.clear();
        return r;
    case ElementKind::PictureBox:
    case ElementKind::Shape:
        break;
    }
    r.Left = RoundHalfEven(e.Left);
    r.Top = RoundHalfEven(e.Top);
    r.Width = e.Width;
    r.Height = e.Height;
    return r;
}

ControlRecord PanelRecord(const PanelControl& c)
{
    ControlRecord r;
    r.TypeName = c.Kind;
    r.Name = c.Name;
    r.Index = c.Index;
    // PictureBox and ComboBox are always saved not enabled, and a ComboBox always not visible.
    const bool noEnabled = c.Kind == QLatin1String("PictureBox") || c.Kind == QLatin1String("ComboBox");
    r.Enabled = noEnabled ? false : c.Enabled;
    r.Visible = c.Kind == QLatin1String("ComboBox") ? false : c.Visible;
    // Each kind stores its state in one field only: CheckValue 1 or 0 for a check box, OptionValue
    // for an option button, Text, ListIndex or Caption for the rest.
    if (c.Kind == QLatin1String("CheckBox"))
        r.CheckValue = c.Checked ? 1 : 0;
    else if (c.Kind == QLatin1String("OptionButton"))
        r.OptionValue = c.Checked;
    else if (c.Kind == QLatin1String("TextBox"))
        r.Text = c.Text;
    else if (c.Kind == QLatin1String("ComboBox"))
        r.ListIndex = c.ListIndex;
    else if (c.Kind == QLatin1String("Label"))
        r.Caption = c.Text;
    return r;
}

PanelControl PanelValue(const ControlRecord& r)
{
    PanelControl c;
    c.Kind = r.TypeName;
    c.Name = r.Name;
    c.Index = r.Index;
    // A check box counts as checked only when CheckValue is exactly 1; every other kind reads
    // OptionValue. Text and ListIndex are copied whatever the kind, and the record's Enabled and
    // Visible are not used.
    c.Checked = r.TypeName == QLatin1String("CheckBox") ? r.CheckValue == 1 : r.OptionValue;
    c.Text = r.Text;
    c.ListIndex = r.ListIndex;
    return c;
}

// Sizes a page label can be read at: a hair to two inches on the page.
constexpr double SmallestLabelSize = 1;
constexpr double LargestLabelSize = 144;

bool SaneLabelSize(double size)
{
    // Both ends count as sane; NaN and infinities fail isfinite and so fall back.
    return std::isfinite(size) && size >= SmallestLabelSize && size <= LargestLabelSize;
}

// The size a label takes when its file gives none that can be read: a
// header label the header's own size for it, any other the size the new
// page gave it.
double FallbackLabelSize(const PageElement& e)
{
    // A header-footer label takes DefaultLabelSize for its index, whatever size it has now.
    if (e.Name == HeaderFooterLabels)
        return DefaultLabelSize(e.Index);
    return SaneLabelSize(e.Font.Size) ? e.Font.Size : DefaultPageFontSize;
}

void RestoreFont(PageElement& e, const ControlRecord& r)
{
    e.Font.Name = r.FontName;
    // A size out of range falls back, so a title keeps its words at a
    // size that can be read.
    e.Font.Size = SaneLabelSize(r.FontSize) ? double(r.FontSize) : FallbackLabelSize(e);
    // Bold and italic are not touched here; RestoreElement sets them for labels only.
    e.ForeColor = r.ForeColor;
}

bool Finite(double value) { return std::isfinite(value); }

// Geometry that cannot be drawn keeps the element where the page put it.
void RestoreBox(PageElement& e, const ControlRecord& r)
{
    // Both sizes must be finite; Left and Top are already whole numbers. Nothing checks that a
    // size is positive.
    if (!Finite(r.Width) || !Finite(r.Height))
        return;
    e.Left = r.Left;
    e.Top = r.Top;
    e.Width = r.Width;
    e.Height = r.Height;
}

void RestoreElement(PageElement& e, const ControlRecord& r)
{
    const QString& kind = r.TypeName;
    if (kind != ElementKindName(e.Kind))
        return;   // the window has another kind of control by that name
    // A label takes back all it saved. A command button, or a kind matching no branch, is left as
    // it was.
    if (kind == QLatin1String("Label")) {
        e.Caption = r.Caption;
        RestoreBox(e, r);
        e.Visible = r.Visible;
        e.Tag = r.Tag;
        RestoreFont(e, r);
        e.Font.Bold = r.FontBold;
        e.Font.Italic = r.FontItalic;
    } else if (kind == QLatin1String("TextBox")) {
        // Its visibility, bold and italic stay as the window set them.
        RestoreBox(e, r);
        e.Tag = r.Tag;
        RestoreFont(e, r);
        e.Caption = r.Text;
    } else if (kind == QLatin1String("Line")) {
        e.Visible = r.Visible;
        e.Tag = r.Tag;
        e.X1 = r.X1;
        e.X2 = r.X2;
        e.Y1 = r.Y1;
        e.Y2 = r.Y2;
        e.BorderWidth = r.BorderWidth;
        e.BorderColor = r.BorderColor;
    } else if (kind == QLatin1String("Image") || kind == QLatin1String("PictureBox") ||
               kind == QLatin1String("Shape")) {
        // These three take back their box, visibility and tag only.
        RestoreBox(e, r);
        e.Visible = r.Visible;
        e.Tag = r.Tag;
    }
}

// A file is outside input: paper, margins and the font size it gives are
// kept only when a page can be laid out with them.
void KeepPageSane(clsWorkSheetSettings& ws)
{
    clsPage& page = ws.Page();
    const AppPrinting defaults = DefaultPrintingSettings();
    const int16_t code = page.intPaperSize;
    // Only Letter, Legal and A4 are accepted; any other code becomes the default paper size.
    if (code != PaperLetter && code != PaperLegal && code != PaperA4)
        page.intPaperSize = defaults.PaperSize;
    // Width and height always come from the paper code, whatever the file stored for them.
    const PaperSize paper = PaperForCode(page.intPaperSize);
    page.sngPaperWidth = float(paper.width);
    page.sngPaperHeight = float(paper.height);
    // within rejects NaN, infinities and negatives.
    const auto within = [](float value, double high) { return std::isfinite(value) && value >= 0 && value <= high; };
    // Each margin must lie between 0 and half the paper's side, and each opposite pair together at
    // most half of it: on paper 8.5 wide, a left of 3 and a right of 2 pass alone but 5 exceeds
    // 4.25, and all four margins go back to the defaults together.
    const bool marginsFit = within(page.sngLMargin, paper.width / 2) && within(page.sngRMargin, paper.width / 2) &&
                            within(page.sngTMargin, paper.height / 2) && within(page.sngBMargin, paper.height / 2) &&
                            page.sngLMargin + page.sngRMargin <= paper.width / 2 &&
                            page.sngTMargin + page.sngBMargin <= paper.height / 2;
    if (!marginsFit) {
        page.sngLMargin = defaults.LMargin;
        page.sngRMargin = defaults.RMargin;
        page.sngTMargin = defaults.TMargin;
        page.sngBMargin = defaults.BMargin;
    }
    const float size = ws.Font().sngSize;
    // A size stays only when converting to a display size and back gives it exactly; any other,
    // NaN included, becomes DefaultPageFontSize.
    if (DisplaySizeToPageSize(PageSizeToDisplaySize(size)) != size)
        ws.Font().sngSize = DefaultPageFontSize;
}

}  // namespace

ProgramInfo ProgramInfo::Current()
{
    ProgramInfo info;
    info.Major = TALLYMOOR_VERSION_MAJOR;
    info.Minor = TALLYMOOR_VERSION_MINOR;
    info.Revision = TALLYMOOR_VERSION_REVISION;
    info.Title = QStringLiteral("Tallymoor");
    info.ExeName = QStringLiteral("tallymoor");
    info.ProductName = QStringLiteral("Tallymoor");
    // Folder stays empty when no QCoreApplication exists.
    if (QCoreApplication::instance())
        info.Folder = QCoreApplication::applicationDirPath();
    info.Comments = QStringLiteral(TALLYMOOR_WEBSITE);
    return info;
}

WorksheetFileRecord RecordOfDocument(const WorksheetDocument& document, const ProgramInfo& program)
{
    const clsWorkSheetSettings& ws = document.WS;
    WorksheetFileRecord record;
    // The worksheet's strWSName is the type key that ReadWorksheetFile later looks up.
    record.WorksheetType = ws.General().strWSName;
    auto& values = record.Values;
    values[V::ProgramMajor] = TaggedValue::FromInteger(program.Major);
    values[V::ProgramMinor] = TaggedValue::FromInteger(program.Minor);
    values[V::ProgramRevision] = TaggedValue::FromInteger(program.Revision);
    values[V::ProgramTitle] = TaggedValue::FromText(program.Title);
    values[V::ProgramExeName] = TaggedValue::FromText(program.ExeName);
    values[V::ProgramProductName] = TaggedValue::FromText(program.ProductName);
    values[V::ProgramPath] = TaggedValue::FromText(program.Folder);
    values[V::ProgramComments] = TaggedValue::FromText(program.Comments);
    // Each table fills its own indices; values in no table and not among the program values stay
    // as the record was made.
    for (const auto& f : IntegerFields)
        values[size_t(f.index)] = TaggedValue::FromInteger(f.member(ws));
    for (const auto& f : LongFields)
        values[size_t(f.index)] = TaggedValue::FromLong(f.member(ws));
    for (const auto& f : SingleFields)
        values[size_t(f.index)] = TaggedValue::FromSingle(f.member(ws));
    for (const auto& f : BooleanFields)
        values[size_t(f.index)] = TaggedValue::FromBoolean(f.member(ws));
    for (const auto& f : TextFields)
        values[size_t(f.index)] = TaggedValue::FromText(f.member(ws));

    const QList<PanelControl> panel = document.PanelControls();
    const std::vector<PageElement*>& elements = document.page().Elements();
    // Room for every record at once (the list keeps one spare at its end),
    // rather than the records moved each time the list outgrows itself.
    record.Controls.Elements.reserve(size_t(panel.size()) + elements.size() + 2);
    for (const PanelControl& control : panel)
        AddControl(record, PanelRecord(control));
    // The page surface, then its elements; those inside a picture box
    // follow it in creation order.
    AddControl(record, PanelRecord(PlainControl(QStringLiteral("PictureBox"), QStringLiteral("picWorksheet"))));
    for (const PageElement* element : elements)
        AddControl(record, ElementRecord(*element));
    return record;
}

void RestoreWorksheetSettings(clsWorkSheetSettings& ws, const WorksheetFileRecord& record,
                              const QStringList& installedFonts, const QString& defaultFontName)
{
    // The same five tables as RecordOfDocument, so each saved setting comes back into the member
    // it came from.
    for (const auto& f : IntegerFields)
        Restore(f, ws, record, [](const TaggedValue& v, bool* ok) { return v.ToInteger(ok); });
    for (const auto& f : LongFields)
        Restore(f, ws, record, [](const TaggedValue& v, bool* ok) { return v.ToLong(ok); });
    for (const auto& f : SingleFields)
        Restore(f, ws, record, [](const TaggedValue& v, bool* ok) { return v.ToSingle(ok); });
    for (const auto& f : BooleanFields)
        Restore(f, ws, record, [](const TaggedValue& v, bool* ok) { return v.ToBoolean(ok); });
    for (const auto& f : TextFields) {
        // Texts are taken as ToText gives them, with no conversion check.
        const QString text = record.Values[size_t(f.index)].ToText();
        if (IsFontName(f.index))
            f.member(ws) = installedFonts.contains(text) ? text : defaultFontName;
        else
            f.member(ws) = text;
    }
    // Runs last, so it checks paper, margins and font size after every value has been restored.
    KeepPageSane(ws);
}

void RestoreWorksheetControls(WorksheetDocument& document, const WorksheetFileRecord& record)
{
    PageModel& page = document.page();
    const auto& controls = record.Controls.Elements;
    // Only controls within both ControlCount and the elements actually read are visited.
    const int count = std::min<int>(record.ControlCount(), int(controls.size()));
    // The panel first, then the page, as two passes over the controls.
    for (int j = 0; j < count; ++j) {
        const ControlRecord& r = controls[size_t(j)];
        const PageElement* element = page.Find(r.Name, r.Index);
        // A record whose name and index match no page element, or one off the surface, goes to the
        // panel.
        if (!element || !element->OnSurface())
            document.SetPanelControl(PanelValue(r));
    }
    // The second pass changes page elements only after all panel values are in place.
    for (int j = 0; j < count; ++j) {
        const ControlRecord& r = controls[size_t(j)];
        PageElement* element = page.Find(r.Name, r.Index);
        if (element && element->OnSurface())
            RestoreElement(*element, r);
    }
    // One change notice after all elements, not one per element.
    page.NotifyChanged();
    clsHdrFtr& hf = document.WS.HdrFtr();
    // Header-footer labels 0 to 9 are copied from the page back into the settings, so the settings
    // agree with what the page now shows.
    for (int i = 0; i <= 9; ++i) {
        if (const PageElement* label = page.Find(HeaderFooterLabels, i)) {
            hf.Labels(i).blnVisible = label->Visible;
            hf.Labels(i).sngFontSize = float(label->Font.Size);
            hf.Labels(i).strCaption = label->Caption;
        }
    }
    // Cleared last, so no answer from before the load remains.
    document.ClearAnswers();
}

FileRestoreFonts FileRestoreFonts::OfThisMachine()
{
    FileRestoreFonts fonts;
    // Installed fonts are enumerated once, and the fallback is chosen from that same list.
    GetEnumeratedFonts(fonts.installed);
    fonts.fallback = DefaultFontNameOf(fonts.installed);
    return fonts;
}

void LoadDocumentFromRecord(WorksheetDocument& document, const WorksheetFileRecord& record,
                            const FileRestoreFonts& fonts)
{
    WorksheetDocument::FileRestore restore;
    // The callbacks capture record and fonts by reference, so they are valid only while this call
    // runs.
    restore.Settings = [&](WorksheetDocument& d) {
        RestoreWorksheetSettings(d.WS, record, fonts.installed, fonts.fallback);
    };
    restore.Controls = [&](WorksheetDocument& d) { RestoreWorksheetControls(d, record); };
    document.LoadFromFile(restore);
}
