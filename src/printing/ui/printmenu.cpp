/*
 * Builds the Print dialog at fixed positions given in points. It restores the saved copy counts
 * and colour mode, lists the installed printers, and on Print passes the trimmed counts to a
 * replaceable print runner. A chosen printer is written straight into the shared current printer
 * name. The colour choice goes to AppSettings and the registry at once. The copy counts are saved
 * once from done(), however the dialog closes. IsLoading is set while settings and printers are
 * filled, and cboPrinters_Click returns early while it is set.
 */
#include "printing/ui/printmenu.h"

#include "worksheets/worksheetdocument.h"

#include "ui/dialogframe.h"
#include "diagnostics/dialogs.h"
#include "printing/ui/dialoglayout.h"
#include "printing/ui/keyfilter.h"
#include "printing/ui/printerdevice.h"
#include "printing/ui/spinarrows.h"
#include "settings/globals.h"
#include "settings/registrysettings.h"
#include "settings/store.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The colour choice and the copy settings share this registry key.
QString PrintingKey() { return RegistryRoot + QStringLiteral("\\Printing"); }

QLabel* NewLabel(const QString& text, const QString& name, QWidget* parent, double left, double top)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    // Px converts the point position. adjustSize then sizes the label to its text, since no width
    // is given.
    label->move(Px(left), Px(top));
    label->adjustSize();
    return label;
}

}  // namespace

frmPrintMenu::frmPrintMenu(WorksheetDocument* document, QWidget* parent)
    : QDialog(parent)
    , mDocument(document)
    , mPrintJob([](WorksheetDocument* sheet, const QString& worksheets, const QString& answerKeys) {
        // The spooler argument is left to its default, the system spooler. setPrintJob can replace
        // the whole runner.
        return PrintToCurrentPrinter(sheet, worksheets, answerKeys);
    })
{
    SetFixedDialogFrame(this, QStringLiteral("frmPrintMenu"), tr("Print"));
    setFixedSize(Px(312), Px(181.5));

    NewLabel(tr("Printer Selection:"), QStringLiteral("lblPrinter"), this, 7.5, 14.25);
    cboPrinters = new QComboBox(this);
    cboPrinters->setObjectName(QStringLiteral("cboPrinters"));
    cboPrinters->setAccessibleName(tr("Printer"));
    cboPrinters->setGeometry(Px(7.5), Px(25.5), Px(303), cboPrinters->sizeHint().height());

    auto* fraTab3 = new QGroupBox(tr("Color"), this);
    fraTab3->setObjectName(QStringLiteral("fraTab3"));
    fraTab3->setGeometry(PxRect(7.5, 55.5, 129.75, 88.5));
    // "&&" shows a literal ampersand instead of marking a mnemonic.
    optBWPrinting[0] = new QRadioButton(tr("Black && White"), fraTab3);
    optBWPrinting[0]->setToolTip(tr("Black printing."));
    optBWPrinting[0]->move(Px(15.75), Px(26.25));
    optBWPrinting[1] = new QRadioButton(tr("Color"), fraTab3);
    optBWPrinting[1]->setToolTip(tr("Color printing."));
    optBWPrinting[1]->move(Px(15.75), Px(51.75));
    for (int i = 0; i < 2; ++i) {
        // Both buttons share one object name and are told apart by their "index" property.
        optBWPrinting[i]->setObjectName(QStringLiteral("optBWPrinting"));
        optBWPrinting[i]->setProperty("index", i);
        optBWPrinting[i]->adjustSize();
        connect(optBWPrinting[i], &QRadioButton::clicked, this, &frmPrintMenu::optBWPrinting_Click);
    }
    // Colour is the default. LoadSettings switches to black and white only when that setting is
    // on.
    optBWPrinting[1]->setChecked(true);

    auto* fraTab0 = new QGroupBox(tr("Copies"), this);
    fraTab0->setObjectName(QStringLiteral("fraTab0"));
    fraTab0->setGeometry(PxRect(150.75, 55.5, 159.75, 88.5));
    NewLabel(tr("Worksheets:"), QStringLiteral("Label2"), fraTab0, 28.5, 21);
    NewLabel(tr("Answer Keys:"), QStringLiteral("Label3"), fraTab0, 28.5, 44.25);
    const auto copiesBox = [&](const QString& name, const QString& tip, double top,
                               const QString& arrowsName, double arrowsTop, SpinArrows** arrows) {
        // Each box starts at "1", matching the arrows' starting value of 1. The arrows write their
        // value into the box, but typing in the box does not move the arrows.
        auto* box = new QLineEdit(QStringLiteral("1"), fraTab0);
        box->setObjectName(name);
        box->setToolTip(tip);
        // Two characters with the digit filter cover 0 to 99, the same range as the arrows.
        box->setMaxLength(2);
        box->setGeometry(PxRect(103.5, top, 34.5, 14.25));
        // The filter is parented to the box, so it is destroyed with it.
        new CharacterFilter(QStringLiteral("0123456789"), box);
        *arrows = new SpinArrows(0, 99, 1, fraTab0);
        (*arrows)->setObjectName(arrowsName);
        (*arrows)->setGeometry(PxRect(125.25, arrowsTop, 11.25, 12));
        (*arrows)->raise();
        connect(*arrows, &SpinArrows::valueChanged, box,
                [box](int value) { box->setText(QString::number(value)); });
        return box;
    };
    txtPrintWSCopies = copiesBox(QStringLiteral("txtPrintWSCopies"),
                                 tr("Number of worksheets to print."), 18.75,
                                 QStringLiteral("vsbPrintWSCopies"), 20.25, &vsbPrintWSCopies);
    txtPrintAKCopies = copiesBox(QStringLiteral("txtPrintAKCopies"),
                                 tr("Number of answer keys to print."), 42,
                                 QStringLiteral("vsbPrintAKCopies"), 43.5, &vsbPrintAKCopies);
    chkSaveSettings = new QCheckBox(tr("Save Copy Settings"), fraTab0);
    chkSaveSettings->setObjectName(QStringLiteral("chkSaveSettings"));
    chkSaveSettings->setToolTip(tr("Saves copy settings."));
    chkSaveSettings->move(Px(28.5), Px(65.25));
    chkSaveSettings->adjustSize();

    const CommandButtons buttons = AddCommandButtons(
        this, {QT_TRANSLATE_NOOP("DialogButtons", "&Print"), "cmdPrint",
               QT_TRANSLATE_NOOP("DialogButtons", "Prints the current worksheet.")},
        {QT_TRANSLATE_NOOP("DialogButtons", "&Close"), "cmdCancel",
         QT_TRANSLATE_NOOP("DialogButtons", "Closes this window.")},
        QStringLiteral("Print Worksheets and Answer Key.htm"),
        {QRectF(128.25, 157.5, 56.25, 17.25), QRectF(191.25, 157.5, 56.25, 17.25),
         QRectF(254.25, 157.5, 56.25, 17.25)});
    cmdPrint = buttons.accept;
    cmdCancel = buttons.cancel;
    cmdHelp = buttons.help;
    connect(cmdPrint, &QPushButton::clicked, this, &frmPrintMenu::cmdPrint_Click);

    IsLoading = true;
    LoadSettings();
    FillPrinters();
    IsLoading = false;
    // activated fires only on a user choice, and it is connected after the list is filled.
    connect(cboPrinters, qOverload<int>(&QComboBox::activated), this, &frmPrintMenu::cboPrinters_Click);
}

std::pair<QString, QString> SavedCopyCounts()
{
    // The saved strings are returned as the query gives them; the save flag is not consulted here.
    const PrintCopySettings copies = QueryPrintCopySettings();
    return {copies.worksheets, copies.answerKeys};
}

void frmPrintMenu::LoadSettings()
{
    const PrintCopySettings copies = QueryPrintCopySettings();
    chkSaveSettings->setChecked(copies.save);
    // When saving is off, the boxes keep the "1" from the constructor.
    if (copies.save) {
        const auto restore = [](const QString& text, QLineEdit* box, SpinArrows* arrows) {
            box->setText(text);
            // The blocker stops valueChanged from rewriting the restored text. For example, saved
            // " 05" stays " 05" while the arrows hold 5. Text that is not a number gives toInt 0.
            const QSignalBlocker quiet(arrows);
            arrows->setValue(text.trimmed().toInt());
        };
        restore(copies.worksheets, txtPrintWSCopies, vsbPrintWSCopies);
        restore(copies.answerKeys, txtPrintAKCopies, vsbPrintAKCopies);
    }
    if (AppSettings.Printing.BWPrinting)
        optBWPrinting[0]->setChecked(true);
}

void frmPrintMenu::FillPrinters()
{
    cboPrinters->clear();
    cboPrinters->addItems(QPrinterInfo::availablePrinterNames());
    // findText gives -1 when the current printer is not listed or no printer is installed. The
    // combo then shows nothing and the name is left unchanged.
    const int current = cboPrinters->findText(CurrentPrinterName());
    cboPrinters->setCurrentIndex(current);
    if (current >= 0)
        SetCurrentPrinterName(cboPrinters->itemText(current));
}

void frmPrintMenu::cboPrinters_Click()
{
    if (IsLoading || cboPrinters->currentIndex() < 0)
        return;
    SetCurrentPrinterName(cboPrinters->currentText());
}

void frmPrintMenu::optBWPrinting_Click()
{
    // This is stored on every click rather than on close, so Close keeps the colour choice too.
    AppSettings.Printing.BWPrinting = optBWPrinting[0]->isChecked();
    CreateKey(PrintingKey());
    SetValue(PrintingKey(), QStringLiteral("BWPrinting"), AppSettings.Printing.BWPrinting);
}

void frmPrintMenu::cmdPrint_Click()
{
    if (!mDocument) {
        ShowMessage(tr("There is nothing to print."));
        return;
    }
    for (QLineEdit* box : {txtPrintWSCopies, txtPrintAKCopies}) {
        // Blank boxes become "0" before the zero test and the runner.
        if (box->text().trimmed().isEmpty())
            box->setText(QStringLiteral("0"));
    }
    // The dialog closes without printing only when both boxes hold exactly "0".
    if (txtPrintWSCopies->text() == QLatin1String("0") &&
        txtPrintAKCopies->text() == QLatin1String("0")) {
        accept();
        return;
    }
    setCursor(Qt::WaitCursor);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (mDocument) {
        // The job prints in the colour mode chosen here.
        WorksheetEnvironment environment = mDocument->environment();
        environment.BWPrinting = AppSettings.Printing.BWPrinting;
        mDocument->setEnvironment(environment);
    }
    bool printed = true;
    if (mPrintJob)
        printed = mPrintJob(mDocument, txtPrintWSCopies->text().trimmed(),
                            txtPrintAKCopies->text().trimmed())
                      .has_value();
    QApplication::restoreOverrideCursor();
    unsetCursor();
    // A job that did not reach the printer leaves the dialog open, so that
    // another printer can be chosen.
    if (printed)
        accept();
}

void frmPrintMenu::SaveSettings()
{
    CreateKey(PrintingKey());
    SetValue(PrintingKey(), QStringLiteral("PrintWSCopies"), txtPrintWSCopies->text());
    SetValue(PrintingKey(), QStringLiteral("PrintAKCopies"), txtPrintAKCopies->text());
    // The counts are written even when the box is unchecked. The check state is stored as text,
    // "1" or "0".
    SetValue(PrintingKey(), QStringLiteral("SavePrintSettings"),
             chkSaveSettings->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void frmPrintMenu::done(int result)
{
    // Print, Close and the close box all end here: the counts are kept.
    if (!mSaved) {
        // mSaved keeps a second done() call from saving again.
        mSaved = true;
        SaveSettings();
    }
    QDialog::done(result);
}
