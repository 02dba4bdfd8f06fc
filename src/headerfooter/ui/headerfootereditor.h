#pragma once

// "Customize the Header and Footer": the worksheet's header and footer on
// a preview, edited in place, with five option pages. What it shows and
// does lives in HeaderFooterPreview; this dialog mirrors it in widgets.
// Only Apply and OK change the worksheet.

#include "headerfooter/headerfooterpreview.h"

#include <QDialog>
#include <QList>
#include <functional>

class PageWidget;
class QAbstractButton;
class QCheckBox;
class QComboBox;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTimer;
class WorksheetDocument;

class HeaderFooterEditor : public QDialog {
    Q_OBJECT

public:
    // worksheet gives the document Apply writes to, or nullptr when no
    // worksheet is open any more; adjustLayout lays its window out again.
    HeaderFooterEditor(std::function<WorksheetDocument*()> worksheet, std::function<void()> adjustLayout,
                       QWidget* parent = nullptr);
    ~HeaderFooterEditor() override;

    HeaderFooterPreview& preview() { return mPreview; }
    // The date Auto Date stamps (today unless set).
    std::function<QDate()> Today;

    // Fits the preview picture into its box (after a new picture).
    void ResizePicture() { mPreview.ResizePicture(); }
    void ApplyHeaderFooter();

    // In-place editing and the size menu, also for tests.
    void BeginEdit(int label);
    void OpenSizeMenu(int label, const QPoint& globalPos);
    int CurrentLabel = -1;
    bool SizeMenuArmed = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildPreview();
    QWidget* buildOptions();
    QWidget* fieldsPage();
    QWidget* fontPage();
    QWidget* picturePage();
    QWidget* datePage();
    QWidget* quotationPage();
    void showControls();
    void hideEditors();
    void editorTextChanged(QPlainTextEdit* editor);
    void fitEditor(QPlainTextEdit* editor);
    void sizeChosen(int item);
    void fieldClicked();
    void chooseColor(bool lines);
    void newPicture();
    QDate today() const;

    HeaderFooterPreview mPreview;
    std::function<WorksheetDocument*()> mWorksheet;
    std::function<void()> mAdjustLayout;

    PageWidget* picHeader = nullptr;
    PageWidget* picFooter = nullptr;
    QPlainTextEdit* txtEdit = nullptr;
    QPlainTextEdit* txtEdit2 = nullptr;
    QMenu* mnuFontSizeMenu = nullptr;
    QList<QAction*> mnuFontSize;
    QList<QPushButton*> optTabs;
    QStackedWidget* fraTabs = nullptr;
    QList<QCheckBox*> chkFields;
    QComboBox* cboFonts = nullptr;
    QCheckBox* chkPicture = nullptr;
    QList<QRadioButton*> optAlignPicture;
    QPushButton* cmdLoadPicture = nullptr;
    QCheckBox* chkAutoDate = nullptr;
    QComboBox* cboDate = nullptr;
    QCheckBox* chkAutoQuote = nullptr;
    QComboBox* cboQuotation = nullptr;
    QTimer* tmrTip = nullptr;
};
