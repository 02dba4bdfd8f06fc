#pragma once

// What an exported PDF holds: for Export as PDF the worksheet as it is,
// for Export Class Set... how many different versions, the pupils' names
// and where the answer keys go.

#include "printing/classset.h"

#include <QDialog>
#include <array>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

class frmExportPdf : public QDialog {
    Q_OBJECT
public:
    enum class Mode { ThisWorksheet, ClassSet };
    explicit frmExportPdf(Mode mode, QWidget* parent = nullptr);

    QSpinBox* spnVersions = nullptr;
    QPlainTextEdit* txtNames = nullptr;
    QPushButton* cmdReadNames = nullptr;
    // After each worksheet, all at the end, in a second PDF, none.
    std::array<QRadioButton*, 4> optKeys{};
    QPushButton* cmdExport = nullptr;
    QPushButton* cmdCancel = nullptr;

    AnswerKeyPlacement keys() const;
    // The versions, names and key placement chosen (no output yet).
    ClassSetRequest request() const;

private:
    void readNames();
    void namesChanged();

    Mode mMode;
    QLabel* lblNameCount = nullptr;
};
