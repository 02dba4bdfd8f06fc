// The Print dialog and the Page Setup dialog, and one job through a real
// CUPS queue.

#include "page/pagemodel.h"
#include "printing/ui/pagesetup.h"
#include "printing/ui/printerdevice.h"
#include "printing/ui/printmenu.h"
#include "printing/ui/spinarrows.h"
#include "settings/globals.h"
#include "settings/registrysettings.h"
#include "settings/worksheetsettings.h"
#include "support/scripteddialogs.h"
#include "support/needs.h"
#include "support/testdocument.h"
#include "support/tempstore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <pwd.h>
#include <unistd.h>
#include <memory>

namespace {

// Holds the worksheet and answer-key copy strings that the print menu passed to its print job, one
// entry per job, so tests can check exactly what would have gone to the printer.
struct JobCall {
    QString worksheets;
    QString answerKeys;
};

using OpenWorksheet = OneLabelDocument;

}  // namespace

// Each slot builds a new frmPrintMenu or frmPageSetup over a TempStore and ScriptedDialogs that
// init recreates, so stored settings and recorded message boxes never carry over from one test or
// data row to the next.
class TestPrintDialogs : public QObject {
    Q_OBJECT

private:
    // Replaced in every init; Stored() reads the "Printing" section through it, so it must exist
    // before any test calls Stored.
    std::unique_ptr<TempStore> mStore;
    // Records the message boxes and file requests the dialogs raise and hands out queued file
    // answers; tests read messages to prove that no box, or exactly one, was shown.
    std::unique_ptr<ScriptedDialogs> mDialogs;
    OpenWorksheet mSheet;
    // Filled by the job callback that NewPrintMenu installs and emptied in init, so its size
    // counts the jobs of the current test only.
    QList<JobCall> mJobs;

    // Builds a print menu over mSheet, or over no worksheet when worksheetOpen is false, and swaps
    // its print job for a recorder that appends the two copy strings to mJobs and returns 1, so no
    // printer is reached.
    std::unique_ptr<frmPrintMenu> NewPrintMenu(bool worksheetOpen = true)
    {
        auto menu = std::make_unique<frmPrintMenu>(worksheetOpen ? &mSheet : nullptr);
        menu->setPrintJob([this](WorksheetDocument*, const QString& w, const QString& a) {
            mJobs << JobCall{w, a};
            return 1;
        });
        return menu;
    }
    // Returns the raw stored text rather than a parsed value, which lets tests check the written
    // form, such as "-1" for true or an empty string for a key never written.
    QString Stored(const QString& name) const { return mStore->storedText(QStringLiteral("Printing"), name); }

private slots:
    // Runs before every test function and every data row, so each row starts with an empty store,
    // no recorded messages and no recorded jobs.
    void init()
    {
        mStore = std::make_unique<TempStore>();
        mDialogs = std::make_unique<ScriptedDialogs>();
        mJobs.clear();
    }
    // Tears down in the reverse order of init: the dialogs first, then the store.
    void cleanup()
    {
        mDialogs.reset();
        mStore.reset();
    }

    void printMenuLayoutAndTexts();
    void copySettingsAreReadBackOnlyWhenSaved_data();
    void copySettingsAreReadBackOnlyWhenSaved();
    void printButton_data();
    void printButton();
    void nothingToPrintKeepsTheDialogOpen();
    void copiesBoxesTakeDigitsAndArrowsKeepTheirOwnValue();
    void blackAndWhiteIsWrittenAtOnce();
    void printsThroughACupsQueue();
    void exportWritesTheJobAsPdf();

    void pageSetupStartsFromTheStoredSetup();
    void pageSetupPreviewFollowsThePaper();
    void pageSetupRefusesMargins_data();
    void pageSetupRefusesMargins();
    void pageSetupRewritesAMarginOnLeaving();
    void pageSetupOkStoresTheSetupAndReloads();
    void pageSetupInMillimetresWhereTheLocaleIsMetric();
    void pageSetupTypedPaperOverlaps();
};

// Checks the captions, defaults and printer list of a print menu opened on an empty store.
void TestPrintDialogs::printMenuLayoutAndTexts()
{
    auto menu = NewPrintMenu();
    QCOMPARE(menu->windowTitle(), QStringLiteral("Print"));
    // The doubled ampersand makes a Qt button show one literal ampersand instead of marking a
    // shortcut key.
    QCOMPARE(menu->optBWPrinting[0]->text(), QStringLiteral("Black && White"));
    // The second option, the one that is not black and white, is the default with nothing stored.
    QVERIFY(menu->optBWPrinting[1]->isChecked());
    QCOMPARE(menu->txtPrintWSCopies->text(), QStringLiteral("1"));
    // A two-digit limit on the box matches the arrows' ceiling of 99 checked in
    // copiesBoxesTakeDigitsAndArrowsKeepTheirOwnValue.
    QCOMPARE(menu->txtPrintWSCopies->maxLength(), 2);
    QCOMPARE(menu->txtPrintAKCopies->toolTip(), QStringLiteral("Number of answer keys to print."));
    QCOMPARE(menu->cmdPrint->text(), QStringLiteral("&Print"));
    QVERIFY(menu->cmdPrint->isDefault());
    QCOMPARE(menu->cmdCancel->text(), QStringLiteral("&Close"));
    QCOMPARE(menu->chkSaveSettings->text(), QStringLiteral("Save Copy Settings"));
    QVERIFY(!menu->chkSaveSettings->isChecked());
    // The installed printers, the current one selected.
    QCOMPARE(menu->cboPrinters->count(), QPrinterInfo::availablePrinterNames().size());
    // With no printers installed there is no current item to compare, so the name is checked only
    // when the list is not empty.
    if (menu->cboPrinters->count() > 0)
        QCOMPARE(menu->cboPrinters->currentText(), CurrentPrinterName());
}

// With the box ticked the counts typed before ("3" and "2") must come back in a new menu;
// unticked, the new menu shows the default 1 in both boxes.
void TestPrintDialogs::copySettingsAreReadBackOnlyWhenSaved_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("worksheets");
    QTest::addColumn<QString>("answerKeys");
    QTest::newRow("ticked") << true << "3" << "2";
    QTest::newRow("unticked") << false << "1" << "1";
}

void TestPrintDialogs::copySettingsAreReadBackOnlyWhenSaved()
{
    QFETCH(bool, save);
    QFETCH(QString, worksheets);
    QFETCH(QString, answerKeys);
    {
        auto menu = NewPrintMenu();
        menu->chkSaveSettings->setChecked(save);
        menu->txtPrintWSCopies->setText(QStringLiteral("3"));
        menu->txtPrintAKCopies->setText(QStringLiteral("2"));
        menu->cmdPrint->click();
    }
    // The counts are stored either way.
    QCOMPARE(Stored(QStringLiteral("PrintWSCopies")), QStringLiteral("3"));
    QCOMPARE(Stored(QStringLiteral("PrintAKCopies")), QStringLiteral("2"));
    // SavePrintSettings is written as "1" or "0", unlike BWPrinting, which stores true as "-1".
    QCOMPARE(Stored(QStringLiteral("SavePrintSettings")), save ? QStringLiteral("1") : QStringLiteral("0"));
    // Even though "3" and "2" are stored in both rows, only a ticked SavePrintSettings makes the
    // new menu load them into its boxes.
    auto again = NewPrintMenu();
    QCOMPARE(again->chkSaveSettings->isChecked(), save);
    QCOMPARE(again->txtPrintWSCopies->text(), worksheets);
    QCOMPARE(again->txtPrintAKCopies->text(), answerKeys);
    // The arrow control is kept in step with the box, so its value equals the shown count as a
    // number.
    QCOMPARE(again->vsbPrintWSCopies->value(), worksheets.toInt());
}

// Each row gives the typed boxes, whether a job goes out, the worksheet string that job receives,
// and what the box shows afterwards; the box keeps the text as typed even when the job gets a
// trimmed or zero-filled string.
void TestPrintDialogs::printButton_data()
{
    QTest::addColumn<QString>("worksheets");
    QTest::addColumn<QString>("answerKeys");
    QTest::addColumn<bool>("printed");
    QTest::addColumn<QString>("sentWorksheets");
    QTest::addColumn<QString>("shownAfter");
    QTest::newRow("both 0: nothing printed") << "0" << "0" << false << "" << "0";
    // An empty worksheet box is sent as "0", and the job still goes out because the answer-key
    // count is 1.
    QTest::newRow("empty box becomes 0") << "" << "1" << true << "0" << "0";
    // "00" is expected to pass unchanged and to start a job although both counts are zero in
    // value, so the nothing-to-print case turns on the text "0" itself.
    QTest::newRow("00 is not 0") << "00" << "0" << true << "00" << "00";
    // The job gets "3" with the blank removed, while the box still shows " 3".
    QTest::newRow("blanks trimmed") << " 3" << "2" << true << "3" << " 3";
}

void TestPrintDialogs::printButton()
{
    QFETCH(QString, worksheets);
    QFETCH(QString, answerKeys);
    QFETCH(bool, printed);
    QFETCH(QString, sentWorksheets);
    QFETCH(QString, shownAfter);
    auto menu = NewPrintMenu();
    // Counts finished() emissions, which shows whether the click closed the dialog.
    QSignalSpy finished(menu.get(), &QDialog::finished);
    menu->txtPrintWSCopies->setText(worksheets);
    menu->txtPrintAKCopies->setText(answerKeys);
    menu->cmdPrint->click();
    // The dialog closes on every row, including the one where both counts are "0" and no job is
    // sent.
    QCOMPARE(finished.size(), 1);
    QCOMPARE(mJobs.size(), printed ? 1 : 0);
    if (printed)
        QCOMPARE(mJobs[0].worksheets, sentWorksheets);
    QCOMPARE(menu->txtPrintWSCopies->text(), shownAfter);
    // No message box appears on any row, not even when nothing was printed.
    QVERIFY(mDialogs->messages.isEmpty());
}

void TestPrintDialogs::nothingToPrintKeepsTheDialogOpen()
{
    // Without an open worksheet the print button must show an information box, keep the dialog
    // open and send no job.
    auto menu = NewPrintMenu(false);
    QSignalSpy finished(menu.get(), &QDialog::finished);
    menu->cmdPrint->click();
    QCOMPARE(mDialogs->lastText(), QStringLiteral("There is nothing to print."));
    QCOMPARE(mDialogs->messages.last().icon, MsgIcon::Information);
    QCOMPARE(finished.size(), 0);
    QVERIFY(mJobs.isEmpty());
}

void TestPrintDialogs::copiesBoxesTakeDigitsAndArrowsKeepTheirOwnValue()
{
    auto menu = NewPrintMenu();
    QLineEdit* box = menu->txtPrintWSCopies;
    box->clear();
    // Of "a7-" only the digit is kept, so the box accepts digits alone.
    QTest::keyClicks(box, QStringLiteral("a7-"));
    QCOMPARE(box->text(), QStringLiteral("7"));
    // Backspace may leave the box empty; an empty text is allowed while typing.
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->text(), QString());
    QTest::keyClicks(box, QStringLiteral("7"));
    // The arrows continue from their own value 1.
    menu->vsbPrintWSCopies->upArrow()->click();
    // After typing 7 the up arrow gives 2, not 8: the arrows step from their own value, still 1,
    // and write the result into the box.
    QCOMPARE(box->text(), QStringLiteral("2"));
    // 120 clicks go well past the top, and the box stops at 99 instead of growing to three digits
    // or wrapping.
    for (int i = 0; i < 120; ++i)
        menu->vsbPrintWSCopies->upArrow()->click();
    QCOMPARE(box->text(), QStringLiteral("99"));
    // Going down stops at 0 and never reaches a negative count.
    for (int i = 0; i < 120; ++i)
        menu->vsbPrintWSCopies->downArrow()->click();
    QCOMPARE(box->text(), QStringLiteral("0"));
}

// Either option writes the setting at once, without Print being pressed, both to AppSettings and
// to the store.
void TestPrintDialogs::blackAndWhiteIsWrittenAtOnce()
{
    auto menu = NewPrintMenu();
    menu->optBWPrinting[0]->click();
    QVERIFY(AppSettings.Printing.BWPrinting);
    // True is stored as "-1".
    QCOMPARE(Stored(QStringLiteral("BWPrinting")), QStringLiteral("-1"));
    // A second menu reads the stored choice back and checks the black-and-white option.
    auto again = NewPrintMenu();
    QVERIFY(again->optBWPrinting[0]->isChecked());
    again->optBWPrinting[1]->click();
    QVERIFY(!AppSettings.Printing.BWPrinting);
    QCOMPARE(Stored(QStringLiteral("BWPrinting")), QStringLiteral("0"));
}

void TestPrintDialogs::printsThroughACupsQueue()
{
    // TALLYMOOR_REQUIRE skips the test when no queue named "PDF" is installed.
    TALLYMOOR_REQUIRE(QPrinterInfo::availablePrinterNames().contains(QStringLiteral("PDF")),
                      "No CUPS queue \"PDF\": run scripts/ci-printer.sh to add the cups-pdf queue");
    // cups-pdf writes into the account's home from the password database,
    // whatever HOME says.
    const passwd* account = getpwuid(getuid());
    // getpwuid can return null, so the account and its home directory are checked before use.
    QVERIFY(account && account->pw_dir);
    const QDir out(QFile::decodeName(account->pw_dir) + QStringLiteral("/PDF"));
    // Starting the window one second early lets a file stamped in the same second as the print
    // still pass the time test below.
    const QDateTime started = QDateTime::currentDateTime().addSecs(-1);
    // Making "PDF" the current printer is what the new menu selects, as the next check confirms.
    SetCurrentPrinterName(QStringLiteral("PDF"));
    {
        // Built directly instead of through NewPrintMenu, the menu keeps its own print job, so
        // this click spools a real job.
        frmPrintMenu menu(&mSheet);   // the real printer, no stand-in
        QCOMPARE(menu.cboPrinters->currentText(), QStringLiteral("PDF"));
        menu.txtPrintWSCopies->setText(QStringLiteral("2"));
        menu.txtPrintAKCopies->setText(QStringLiteral("1"));
        // Two worksheets and one answer key: the job must come out as three pages.
        menu.cmdPrint->click();
    }
    QVERIFY(mDialogs->messages.isEmpty());
    QString job;
    // Polls for up to 30 seconds for a non-empty "Tallymoor*.pdf" modified since started;
    // QDir::Time lists the newest first, so the latest job is taken.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (const QFileInfo& f : out.entryInfoList({QStringLiteral("Tallymoor*.pdf")}, QDir::Files, QDir::Time))
                if (f.lastModified() >= started && f.size() > 0) {
                    job = f.filePath();
                    return true;
                }
            return false;
        }(),
        30000);
    // The spooler may still be writing: wait until the file reads whole.
    QString text;
    // Reruns pdfinfo on every poll and keeps its output in text, so a failure prints what pdfinfo
    // last said.
    const auto pages = [&] {
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {job});
        info.waitForFinished(10000);
        text = QString::fromUtf8(info.readAllStandardOutput());
        return text.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n")));
    };
    QTRY_VERIFY2_WITH_TIMEOUT(pages(), qPrintable(text), 10000);
    // 612 x 792 points is Letter, the paper of the default page setup.
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Page size:\\s+612 x 792 pts"))), qPrintable(text));
}

// ExportWorksheetPdf returns the number of pages written, and 0 when the file request is
// cancelled, when there is nothing to print or when the file cannot be written.
void TestPrintDialogs::exportWritesTheJobAsPdf()
{
    QTemporaryDir dir;
    // Cancelled: nothing is written and the page is left alone.
    QCOMPARE(ExportWorksheetPdf(&mSheet, QStringLiteral("1"), QStringLiteral("1")), 0);
    QCOMPARE(mDialogs->fileRequests.size(), 1);
    QCOMPARE(mDialogs->fileRequests[0].filter, QStringLiteral("PDF Document (*.pdf)"));

    // A name without an extension gets ".pdf".
    mDialogs->fileAnswers.enqueue(dir.filePath(QStringLiteral("sheet")));
    // "sheet" is chosen; two worksheets and one key give 3 pages in "sheet.pdf".
    QCOMPARE(ExportWorksheetPdf(&mSheet, QStringLiteral("2"), QStringLiteral("1")), 3);
    const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
    QVERIFY(QFileInfo::exists(path));
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    // Skips when pdfinfo cannot run, rather than failing on its empty output.
    TALLYMOOR_REQUIRE(info.waitForFinished(10000) && info.exitCode() == 0, "pdfinfo is not available");
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))), qPrintable(text));
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Page size:\\s+612 x 792 pts"))), qPrintable(text));

    // No copies: no file.
    mDialogs->fileAnswers.enqueue(dir.filePath(QStringLiteral("empty.pdf")));
    // Both counts "0": the file is chosen but nothing is written and the result is 0.
    QCOMPARE(ExportWorksheetPdf(&mSheet, QStringLiteral("0"), QStringLiteral("0")), 0);
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("empty.pdf"))));

    // A folder that cannot be written is reported, not passed over.
    mDialogs->fileAnswers.enqueue(QStringLiteral("/nonexistent-folder/sheet.pdf"));
    QCOMPARE(ExportWorksheetPdf(&mSheet, QStringLiteral("1"), QStringLiteral("0")), 0);
    // One message for the whole test shows that the cancelled and empty cases raised none.
    QCOMPARE(mDialogs->messages.size(), 1);
    QVERIFY(mDialogs->lastText().startsWith(QLatin1String("The PDF file could not be written")));
}

void TestPrintDialogs::pageSetupStartsFromTheStoredSetup()
{
    // Loads the settings from the new, empty store, so the dialog opens on the program's defaults.
    QueryRegistrySettings();   // an empty store: the program's defaults
    frmPageSetup setup(nullptr, {});
    QCOMPARE(setup.windowTitle(), QStringLiteral("Page Setup"));
    QCOMPARE(setup.cboSize->currentText(), QStringLiteral("Letter 8 1/2 x 11 in"));
    QStringList margins;
    for (QLineEdit* box : setup.txtMargins)
        margins << box->text();
    // The boxes run left, top, right, bottom, in inches; the bottom default is 0.75.
    QCOMPARE(margins, (QStringList{"0.5", "0.5", "0.5", "0.75"}));

    // An open worksheet's own page wins.
    clsPage page;
    // Page margins are in units of 36 per inch: 27 shows as 0.75, 9 as 0.25 and 72 as 2.
    page.intPaperSize = 9;
    page.sngLMargin = 27;
    page.sngTMargin = 36;
    page.sngRMargin = 9;
    page.sngBMargin = 72;
    frmPageSetup fromSheet(&page, {});
    QCOMPARE(fromSheet.cboSize->currentText(), QStringLiteral("A4 210 x 297 mm"));
    QCOMPARE(fromSheet.txtMargins[0]->text(), QStringLiteral("0.75"));
    QCOMPARE(fromSheet.txtMargins[2]->text(), QStringLiteral("0.25"));
    // The shown value drops trailing zeros: 2 rather than 2.0.
    QCOMPARE(fromSheet.txtMargins[3]->text(), QStringLiteral("2"));
}

void TestPrintDialogs::pageSetupPreviewFollowsThePaper()
{
    QueryRegistrySettings();
    frmPageSetup setup(nullptr, {});
    // Index 1 previews as 63.75 x 105 and index 0 as 61 x 86.25; the preview changes as soon as
    // the selection does.
    setup.cboSize->setCurrentIndex(1);
    QCOMPARE(setup.PaperPreviewSize(), QSizeF(63.75, 105));
    setup.cboSize->setCurrentIndex(0);
    // Preview margins are 7.5 per inch: 0.5 inch gives 3.75 and the 0.75-inch bottom gives 5.625;
    // each inner side is further reduced by 1.5.
    QCOMPARE(setup.PaperPreviewSize(), QSizeF(61, 86.25));
    // Margins of 0.5 inch are 3.75 points of preview.
    QCOMPARE(setup.MarginPreview(), QRectF(3.75, 3.75, 61 - 3.75 - 3.75 - 1.5, 86.25 - 3.75 - 5.625 - 1.5));
    // A box without a number leaves its side alone.
    setup.txtMargins[0]->setText(QStringLiteral("."));
    // "." is not a number, so the left side keeps its last preview value of 3.75.
    QCOMPARE(setup.MarginPreview().left(), 3.75);
    setup.cboSize->setEditText(QStringLiteral("Tabloid"));
    // A typed paper name outside the list leaves the preview on the paper selected before, index
    // 0.
    QCOMPARE(setup.PaperPreviewSize(), QSizeF(61, 86.25));
}

void TestPrintDialogs::pageSetupRefusesMargins_data()
{
    // Each row names the box to spoil, the text put in it and the warning expected; the limits are
    // 0.25 and 2.0 inches, and an empty box or two decimal points are not numbers.
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("0.24") << 0 << "0.24" << "Margins cannot be less than 0.25 inches.";
    QTest::newRow("2.01") << 3 << "2.01" << "Margins cannot be greater than 2.0 inches.";
    QTest::newRow("empty") << 1 << "" << "Margin is not a valid number.";
    QTest::newRow("two points") << 2 << "1.2.3" << "Margin is not a valid number.";
}

void TestPrintDialogs::pageSetupRefusesMargins()
{
    QFETCH(int, box);
    QFETCH(QString, text);
    QFETCH(QString, message);
    QueryRegistrySettings();
    bool reloaded = false;
    clsPage page;
    page.intPaperSize = 1;
    // 18 units is 0.5 inch on every side, a valid start before one box is spoiled.
    page.sngLMargin = page.sngTMargin = page.sngRMargin = page.sngBMargin = 18;
    // The callback records whether the dialog asked the worksheet to reload.
    frmPageSetup setup(&page, [&] { reloaded = true; });
    QSignalSpy finished(&setup, &QDialog::finished);
    setup.txtMargins[size_t(box)]->setText(text);
    setup.cmdOK->click();
    QCOMPARE(mDialogs->messages.size(), 1);
    QCOMPARE(mDialogs->lastText(), message);
    QCOMPARE(mDialogs->messages.last().icon, MsgIcon::Warning);
    // A refused OK keeps the dialog open, reloads nothing and leaves PaperSize unwritten in the
    // store.
    QCOMPARE(finished.size(), 0);
    QVERIFY(!reloaded);
    QCOMPARE(Stored(QStringLiteral("PaperSize")), QString());

    // Leaving the box says the same and keeps the text as typed.
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(setup.txtMargins[size_t(box)], &out);
    QCOMPARE(mDialogs->messages.size(), 2);
    QCOMPARE(mDialogs->lastText(), message);
    QCOMPARE(setup.txtMargins[size_t(box)]->text(), text);
}

void TestPrintDialogs::pageSetupRewritesAMarginOnLeaving()
{
    QueryRegistrySettings();
    frmPageSetup setup(nullptr, {});
    // Each valid value is rewritten on leaving in its shortest form: trailing zeros dropped and a
    // leading zero added.
    for (const auto& [typed, shown] : {std::pair{"0.50", "0.5"}, std::pair{".75", "0.75"}, std::pair{"2.0", "2"}}) {
        setup.txtMargins[0]->setText(QString::fromLatin1(typed));
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(setup.txtMargins[0], &out);
        QCOMPARE(setup.txtMargins[0]->text(), QString::fromLatin1(shown));
    }
    // Typed after the default "0.5", only the 1 of "x1," is taken, giving "0.51"; the x and the
    // comma are not accepted here.
    QTest::keyClicks(setup.txtMargins[1], QStringLiteral("x1,"));
    QCOMPARE(setup.txtMargins[1]->text(), QStringLiteral("0.51"));
    // Neither rewriting nor typing raised any message.
    QVERIFY(mDialogs->messages.isEmpty());
}

void TestPrintDialogs::pageSetupOkStoresTheSetupAndReloads()
{
    QueryRegistrySettings();
    int reloads = 0;
    clsPage page;
    page.intPaperSize = 1;
    page.sngLMargin = page.sngTMargin = page.sngRMargin = page.sngBMargin = 18;
    frmPageSetup setup(&page, [&] { ++reloads; });
    // Index 0 is stored as paper code 9, with width 291.6 and height 421.2.
    setup.cboSize->setCurrentIndex(0);
    // One inch is stored as 36 units; the right margin keeps the page's 18.
    setup.txtMargins[0]->setText(QStringLiteral("1"));
    setup.cmdOK->click();
    QVERIFY(mDialogs->messages.isEmpty());
    QCOMPARE(setup.result(), int(QDialog::Accepted));
    // One reload, because the dialog was opened with a page.
    QCOMPARE(reloads, 1);
    QCOMPARE(Stored(QStringLiteral("PaperSize")), QStringLiteral("9"));
    QCOMPARE(Stored(QStringLiteral("PaperWidth")), QStringLiteral("291.6"));
    QCOMPARE(Stored(QStringLiteral("PaperHeight")), QStringLiteral("421.2"));
    QCOMPARE(Stored(QStringLiteral("LMargin")), QStringLiteral("36"));
    QCOMPARE(Stored(QStringLiteral("RMargin")), QStringLiteral("18"));
    QCOMPARE(AppSettings.Printing.PaperSize, int16_t(9));
    QCOMPARE(AppSettings.Printing.LMargin, 36.0f);

    // Without a worksheet nothing is reloaded.
    frmPageSetup none(nullptr, [&] { ++reloads; });
    none.cmdOK->click();
    QCOMPARE(none.result(), int(QDialog::Accepted));
    QCOMPARE(reloads, 1);
}

void TestPrintDialogs::pageSetupInMillimetresWhereTheLocaleIsMetric()
{
    const QLocale before;
    // A German locale is metric and writes a decimal comma.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The guard restores the old default locale even when a failed check returns early from the
    // test.
    const auto restore = qScopeGuard([before] { QLocale::setDefault(before); });
    QueryRegistrySettings();
    clsPage page;
    page.intPaperSize = 9;
    page.sngLMargin = 18;
    page.sngTMargin = 27;
    // 100/3 units is no round number of millimetres, which tests that an unchanged value survives
    // OK exactly.
    page.sngRMargin = 100.0f / 3;  // no round number of millimetres
    page.sngBMargin = 72;
    frmPageSetup setup(&page, {});
    QStringList captions;
    for (const QGroupBox* group : setup.findChildren<QGroupBox*>())
        captions << group->title();
    QVERIFY2(captions.contains(QStringLiteral("Margins (mm)")), qPrintable(captions.join(QLatin1Char(','))));
    // With the German decimal comma.
    QCOMPARE(setup.txtMargins[0]->text(), QStringLiteral("12,7"));
    QCOMPARE(setup.txtMargins[1]->text(), QStringLiteral("19,05"));
    QCOMPARE(setup.txtMargins[3]->text(), QStringLiteral("50,8"));
    // The preview is drawn from the same margins: 12.7 mm is half an inch.
    QCOMPARE(setup.MarginPreview().left(), 3.75);

    // OK without a change stores the margins as they were, to the last bit.
    setup.cmdOK->click();
    QVERIFY(mDialogs->messages.isEmpty());
    QCOMPARE(AppSettings.Printing.LMargin, 18.0f);
    QCOMPARE(AppSettings.Printing.TMargin, 27.0f);
    QCOMPARE(AppSettings.Printing.RMargin, 100.0f / 3);
    QCOMPARE(AppSettings.Printing.BMargin, 72.0f);

    // Typed millimetres are stored in page units and shown again as typed.
    frmPageSetup typed(nullptr, {});
    // Typed with a point under the German locale, "10.00" is shown as "10" after leaving.
    typed.txtMargins[0]->setText(QStringLiteral("10.00"));
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(typed.txtMargins[0], &out);
    QCOMPARE(typed.txtMargins[0]->text(), QStringLiteral("10"));
    // 6,35 mm is a quarter inch, stored as 9 units.
    typed.txtMargins[2]->setText(QStringLiteral("6,35"));
    QApplication::sendEvent(typed.txtMargins[2], &out);
    QCOMPARE(typed.txtMargins[2]->text(), QStringLiteral("6,35"));
    typed.cmdOK->click();
    QCOMPARE(AppSettings.Printing.RMargin, 9.0f);
    // 10 mm is stored as 10 * 36 / 25.4, about 14.17 units, compared after conversion to float.
    QCOMPARE(AppSettings.Printing.LMargin, float(10 * 36 / 25.4));
    // A new dialog reads the stored units back and shows "10" again, not a value altered by the
    // trip through units.
    frmPageSetup again(nullptr, {});
    QCOMPARE(again.txtMargins[0]->text(), QStringLiteral("10"));

    // The limits are a quarter of an inch and two inches, said in millimetres.
    for (const auto& [text, message] : {std::pair{"6.34", "Margins cannot be less than 6.35 mm."},
                                        std::pair{"50.81", "Margins cannot be greater than 50.8 mm."}}) {
        // Clearing the messages makes lastText refer to this round only.
        mDialogs->messages.clear();
        again.txtMargins[1]->setText(QString::fromLatin1(text));
        again.cmdOK->click();
        QCOMPARE(mDialogs->lastText(), QString::fromLatin1(message));
    }
}

// A typed paper name not in the list is refused at OK with the overlap message, and nothing is
// stored.
void TestPrintDialogs::pageSetupTypedPaperOverlaps()
{
    QueryRegistrySettings();
    frmPageSetup setup(nullptr, {});
    setup.cboSize->setEditText(QStringLiteral("Tabloid"));
    setup.cmdOK->click();
    QCOMPARE(mDialogs->lastText(),
             QStringLiteral("The margins overlap or they are off the paper. Please enter a different margin size."));
    QCOMPARE(Stored(QStringLiteral("PaperSize")), QString());
}

// Because the Q_OBJECT class is declared in this .cpp, the generated .moc must be included here.
QTEST_MAIN(TestPrintDialogs)
#include "tst_printdialogs.moc"
