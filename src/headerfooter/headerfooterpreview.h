#pragma once

// What the header and footer editor shows and edits, without any widget:
// its two preview pages (header and footer, in points), the state of its
// option controls, and the steps its controls take. The editor dialog
// only mirrors this state in widgets and forwards the user's clicks.

#include "page/pagemodel.h"
#include "settings/worksheetsettings.h"

#include <QDate>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

class WorksheetDocument;

class HeaderFooterPreview {
public:
    static constexpr int LabelCount = 10;
    static constexpr int FieldBoxCount = 9;
    static constexpr int CreditLabel = 7;
    static constexpr double HeaderWidth = 378.75;
    static constexpr double HeaderHeight = 105.75;
    static constexpr double FooterHeight = 17.25;
    static constexpr double PictureBoxWidth = 142.5;
    static constexpr double PictureBoxHeight = 96.75;
    static constexpr double PictureRightLeft = 235.5;
    // An empty caption shows as a light grey patch of this width, so that
    // it can still be found and clicked.
    static constexpr double EmptyPatchWidth = 6;
    static constexpr int32_t EmptyPatchColor = 224 + 224 * 256 + 224 * 65536;
    static constexpr int32_t TipColor = 255 * 65536;  // blue

    HeaderFooterPreview();
    HeaderFooterPreview(const HeaderFooterPreview&) = delete;
    HeaderFooterPreview& operator=(const HeaderFooterPreview&) = delete;

    PageModel& header() { return mHeader; }
    PageModel& footer() { return mFooter; }
    // Labels 0 to 6 are on the header, 7 to 9 on the footer.
    PageElement& label(int index);
    static bool InFooter(int index) { return index >= CreditLabel; }
    PageElement& headerLine(int index);
    PageElement& footerLine();
    PageElement& pictureBox();
    PageElement& picture();
    PageElement& tip();
    // The visible label under a point of the header or the footer; -1 for none.
    int LabelAt(bool footer, const QPointF& point);

    // The colours, line widths, picture path and side chosen so far.
    clsWorkSheetSettings WS;

    // The option controls. Field check box k shows label LabelOfFieldBox(k).
    static int LabelOfFieldBox(int box) { return box < CreditLabel ? box : box + 1; }
    bool FieldChecked(int box) const { return mFieldChecked.at(size_t(box)); }
    bool AutoQuote = false;
    QString QuoteType;  // "Quotation", "Riddle" or "Custom"
    bool AutoDate = false;
    int DateField = 0;  // "Field 1" to "Field 4"
    bool ShowPicture() const { return mShowPicture; }
    bool PictureLeft() const { return mPictureLeft; }
    int32_t Charset(int index) const { return mCharset.at(size_t(index)); }
    static QStringList QuoteTypes();
    static QStringList DateFields();

    // Fills the preview and the options from a worksheet's page and settings.
    // Steps that find nothing to read are passed over.
    void LoadEditorFromWorksheet(PageModel& page, const clsWorkSheetSettings& ws);
    void LayoutHeaderPreview();
    void LayoutFooterPreview();

    // A field check box: the labels follow all boxes, both previews re-lay out.
    void SetFieldChecked(int box, bool checked);
    // A caption typed in place (never label 7).
    void EditCaption(int index, const QString& text);
    // A size chosen from the size menu; the header re-lays out.
    void SetPreviewSize(int index, float previewSize);
    // A font for every label, with the character set of the chosen script.
    void ChooseFont(const QString& name, int32_t charset);
    void SetFontColor(int32_t color);
    void SetLineColor(int32_t color);
    // A printed width of 2 to 16 and its preview thickness.
    void SetLineStyle(int printWidth);

    // Auto Date and the date field: the date goes into the chosen field, or
    // "Date:" back into it when Auto Date is off.
    void SetAutoDate(bool on, const QDate& today);
    void SetDateField(int field, const QDate& today);
    void StampDateField(const QDate& today);

    // Label 5 from the list named by QuoteType; another type draws nothing.
    void GenerateQuotation();
    void SetQuotation(const QString& text);

    // relayout is false while the editor loads.
    void SetShowPicture(bool shown, bool relayout);
    void SetPictureLeft(bool left, bool relayout);
    // A picture chosen in the picture dialog (null for none) and its path.
    void SetPicture(PagePicturePtr picture, const QString& path);
    // Fits the picture, keeping its proportions, centred in its box.
    void ResizePicture();

    // What Apply writes into a worksheet's header and footer settings.
    void ApplyTo(clsWorkSheetSettings& ws, const QString& credit) const;

private:
    void ShowLabelsByFields();
    void RefreshLabel(int index);
    void PlaceTextLabels();
    double TextWidth() const;
    void MoveInstructionsBelowQuote(double gap);

    PageModel mHeader;
    PageModel mFooter;
    std::array<bool, FieldBoxCount> mFieldChecked{};
    std::array<int32_t, LabelCount> mCharset{};
    bool mShowPicture = false;
    bool mPictureLeft = false;
};

// Apply: writes the editor's header and footer into the document's
// settings and rebuilds its header and footer, keeping the riddle and the
// captions shown in the editor; then adjustLayout re-lays the page out.
// The page stays hidden meanwhile, so it is drawn once.
void ApplyHeaderFooterEdit(const HeaderFooterPreview& editor, WorksheetDocument& document,
                           const std::function<void()>& adjustLayout);
