#pragma once

// The Page Setup dialog: Letter, Legal or A4 and four margins in inches,
// or in millimetres where the locale is metric, stored as the program's
// page setup; the active worksheet is then laid out again for it.

#include "printing/marginunits.h"

#include <QDialog>
#include <QRectF>
#include <array>
#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;
struct clsPage;

// The paper box's entries in list order.
struct PaperChoice {
    const char* text;
    int16_t code;
    float width;    // page units
    float height;
    double previewWidth;    // dialog points
    double previewHeight;
};
extern const std::array<PaperChoice, 3> PaperChoices;

class frmPageSetup : public QDialog {
    Q_OBJECT
public:
    // activePage is the active worksheet's page setup (nullptr when no
    // worksheet is open); reloadWorksheet lays it out again after OK.
    frmPageSetup(const clsPage* activePage, std::function<void()> reloadWorksheet,
                 QWidget* parent = nullptr);

    QComboBox* cboSize;
    std::array<QLineEdit*, 4> txtMargins{};   // left, top, right, bottom
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    QPushButton* cmdHelp;

    // The preview in dialog points: the white paper and the margins in it.
    QSizeF PaperPreviewSize() const { return mPaperPreview; }
    QRectF MarginPreview() const { return mMarginPreview; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void DrawPaperPreview();
    void DrawMarginPreview();
    void CheckMargin(QLineEdit* box);
    void cmdOK_Click();
    const char* MarginProblem(const QString& text) const;

    QWidget* picPaperSize;
    QWidget* shpPaperSize;
    QWidget* shpMargins;
    QSizeF mPaperPreview;
    // How far the margin boxes and the preview moved right for labels
    // wider than the room left for them ("Izquierdo:").
    int mLabelShift = 0;
    QRectF mMarginPreview;
    MarginUnit mUnit;
    bool mHasWorksheet;
    std::function<void()> mReloadWorksheet;
};
