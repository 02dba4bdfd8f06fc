#pragma once

// The Print dialog: printer, black and white or colour, and the number of
// worksheet and answer-key copies, printed in one job by the engine.

#include "printing/printengine.h"

#include <QDialog>
#include <array>
#include <functional>
#include <optional>
#include <utility>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class SpinArrows;

// The copy counts the Print dialog would start with: the saved ones when
// "Save Copy Settings" is on, otherwise one worksheet and one answer key.
std::pair<QString, QString> SavedCopyCounts();

class frmPrintMenu : public QDialog {
    Q_OBJECT
public:
    // Prints the copies and returns the pages printed; no value when the
    // job did not reach the printer (the runner has said why).
    using PrintRunner =
        std::function<std::optional<int>(WorksheetDocument*, const QString&, const QString&)>;

    // document is the active worksheet; null means none is open.
    explicit frmPrintMenu(WorksheetDocument* document, QWidget* parent = nullptr);

    // Where the Print button sends the job (the current printer unless set).
    void setPrintJob(PrintRunner job) { mPrintJob = std::move(job); }

    QComboBox* cboPrinters;
    std::array<QRadioButton*, 2> optBWPrinting{};   // 0 black and white, 1 colour
    QLineEdit* txtPrintWSCopies;
    QLineEdit* txtPrintAKCopies;
    SpinArrows* vsbPrintWSCopies;
    SpinArrows* vsbPrintAKCopies;
    QCheckBox* chkSaveSettings;
    QPushButton* cmdPrint;
    QPushButton* cmdCancel;
    QPushButton* cmdHelp;

    void done(int result) override;

private:
    void LoadSettings();
    void FillPrinters();
    void cboPrinters_Click();
    void optBWPrinting_Click();
    void cmdPrint_Click();
    void SaveSettings();

    WorksheetDocument* mDocument;
    PrintRunner mPrintJob;
    bool mSaved = false;
};
