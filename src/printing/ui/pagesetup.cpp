/*
 * Builds the Page Setup dialog and saves its choices. The constructor lays the widgets out in
 * points, fills the paper list and margin boxes from the active worksheet's page or from the
 * program's settings, and draws a scaled preview. DrawPaperPreview sizes the white paper and its
 * grey shadow, and DrawMarginPreview places the dotted printable area from the margin texts. Each
 * margin is checked when its box loses focus. OK checks all the margins and their fit on the
 * paper, writes paper and margins to AppSettings and the settings store, and reloads the active
 * worksheet when there is one.
 */
#include "printing/ui/pagesetup.h"

#include "ui/dialogframe.h"
#include "diagnostics/dialogs.h"
#include "printing/ui/dialoglayout.h"
#include "printing/ui/keyfilter.h"
#include "settings/globals.h"
#include "settings/store.h"
#include "settings/worksheetsettings.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QCoreApplication>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <optional>

// Each entry holds its caption, its paper code, its width and height in the unit DrawMarginPreview
// divides by 36 to get inches, and its preview size in points at 7.5 per inch. For example, Letter
// is 306 / 36 = 8.5 inches wide and is drawn 63.75 points wide. The combo box lists the entries in
// this order.
const std::array<PaperChoice, 3> PaperChoices = {{
    {QT_TRANSLATE_NOOP("frmPageSetup", "A4 210 x 297 mm"), 9, 291.6f, 421.2f, 61, 86.25},
    {QT_TRANSLATE_NOOP("frmPageSetup", "Legal 8 1/2 x 14 in"), 5, 306, 504, 63.75, 105},
    {QT_TRANSLATE_NOOP("frmPageSetup", "Letter 8 1/2 x 11 in"), 1, 306, 396, 63.75, 82.5},
}};

namespace {

constexpr double PreviewPointsPerInch = 7.5;
const char* const NotANumber = QT_TRANSLATE_NOOP("frmPageSetup", "Margin is not a valid number.");
const char* const Overlap = QT_TRANSLATE_NOOP(
    "frmPageSetup", "The margins overlap or they are off the paper. Please enter a different margin size.");

// The margin boxes in one unit: their caption, and the smallest and the
// largest margin (a quarter of an inch and two inches) with their messages.
struct UnitTexts {
    const char* caption;
    float low;
    float high;
    const char* tooSmall;
    const char* tooLarge;
};
constexpr UnitTexts InchTexts = {QT_TRANSLATE_NOOP("frmPageSetup", "Margins (inches)"), 0.25f, 2.0f,
                                 QT_TRANSLATE_NOOP("frmPageSetup", "Margins cannot be less than 0.25 inches."),
                                 QT_TRANSLATE_NOOP("frmPageSetup", "Margins cannot be greater than 2.0 inches.")};
constexpr UnitTexts MillimetreTexts = {QT_TRANSLATE_NOOP("frmPageSetup", "Margins (mm)"), 6.35f, 50.8f,
                                       QT_TRANSLATE_NOOP("frmPageSetup", "Margins cannot be less than 6.35 mm."),
                                       QT_TRANSLATE_NOOP("frmPageSetup", "Margins cannot be greater than 50.8 mm.")};
const UnitTexts& TextsOf(MarginUnit unit) { return unit == MarginUnit::Inch ? InchTexts : MillimetreTexts; }

// The messages are kept as their English keys and shown translated.
void Warn(const char* text) { ShowMessage(QCoreApplication::translate("frmPageSetup", text), MsgIcon::Warning); }

// The dotted rectangle of the printable area.
class MarginShape : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        // The rectangle is shrunk by one pixel so that its right and bottom edges fall inside the
        // widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

QWidget* FilledBox(QWidget* parent, const QColor& color, const QString& name)
{
    auto* box = new QWidget(parent);
    box->setObjectName(name);
    // The box paints itself in the palette's Window colour, which makes a plain coloured
    // rectangle.
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, color);
    box->setPalette(palette);
    return box;
}

}  // namespace

frmPageSetup::frmPageSetup(const clsPage* activePage, std::function<void()> reloadWorksheet,
                           QWidget* parent)
    : QDialog(parent), mUnit(MarginUnitFor(QLocale())), mHasWorksheet(activePage != nullptr),
      mReloadWorksheet(std::move(reloadWorksheet))
{
    SetFixedDialogFrame(this, QStringLiteral("frmPageSetup"), tr("Page Setup"));
    // A fixed size of 268 x 176 points, which Px turns into 357 x 235 pixels.
    setFixedSize(Px(268), Px(176));

    // The grey box is made before the white one, so the white paper lies above it and the grey
    // shows as a shadow offset to the lower right.
    shpPaperSize = FilledBox(this, QColor(128, 128, 128), QStringLiteral("shpPaperSize"));
    picPaperSize = FilledBox(this, Qt::white, QStringLiteral("picPaperSize"));
    shpMargins = new MarginShape(picPaperSize);
    shpMargins->setObjectName(QStringLiteral("shpMargins"));

    auto* paper = new QGroupBox(tr("Paper"), this);
    // Below the preview, wide enough for the whole paper names.
    paper->setGeometry(PxRect(6, 128, 190, 42));
    auto* sizeLabel = new QLabel(tr("Size:"), paper);
    sizeLabel->move(Px(8), Px(20));
    cboSize = new QComboBox(paper);
    cboSize->setObjectName(QStringLiteral("cboSize"));
    cboSize->setToolTip(tr("Paper size."));
    cboSize->setEditable(true);
    cboSize->setInsertPolicy(QComboBox::NoInsert);
    cboSize->setGeometry(Px(48), Px(16), Px(134), cboSize->sizeHint().height());
    for (const PaperChoice& choice : PaperChoices)
        cboSize->addItem(tr(choice.text));  // found again by its place in the list

    auto* margins = new QGroupBox(tr(TextsOf(mUnit).caption), this);
    const std::array<const char*, 4> captions = {QT_TR_NOOP("Left:"), QT_TR_NOOP("Top:"), QT_TR_NOOP("Right:"),
                                                 QT_TR_NOOP("Bottom:")};
    const std::array<const char*, 4> tips = {QT_TR_NOOP("Left margin width."), QT_TR_NOOP("Top margin height."),
                                             QT_TR_NOOP("Right margin width."), QT_TR_NOOP("Bottom margin height.")};
    int widestLabel = 0;
    for (int i = 0; i < 4; ++i) {
        auto* label = new QLabel(tr(captions[i]), margins);
        label->move(Px(6), Px(19 + 17 * i));
        widestLabel = std::max(widestLabel, label->sizeHint().width());
    }
    // When the widest translated label plus a 2-pixel gap reaches past the boxes' column at 43
    // points, the boxes, the group box and the preview all move right by the excess. With Px(6) =
    // 8, Px(43) = 57 and a label 50 pixels wide, the shift is 3.
    mLabelShift = std::max(0, widestLabel + Px(6) + 2 - Px(43));
    margins->setGeometry(PxRect(6, 6, 80, 90).adjusted(0, 0, mLabelShift, 0));
    for (int i = 0; i < 4; ++i) {
        // The text is replaced below with the starting margin in the dialog's unit.
        QLineEdit* box = new QLineEdit(QStringLiteral("0.75"), margins);
        box->setObjectName(QStringLiteral("txtMargins"));
        box->setProperty("index", i);
        box->setToolTip(tr(tips[i]));
        box->setGeometry(PxRect(43, 16 + 17 * i, 32, 14.25).translated(mLabelShift, 0));
        // Only digits and a point can be typed; the filter belongs to the box.
        new CharacterFilter(QStringLiteral("0123456789."), box);
        // The dialog's own filter selects the text on focus and checks it when focus leaves.
        box->installEventFilter(this);
        // Each edit redraws the margin preview at once.
        connect(box, &QLineEdit::textChanged, this, &frmPageSetup::DrawMarginPreview);
        txtMargins[size_t(i)] = box;
    }

    const CommandButtons buttons = AddCommandButtons(
        this, {QT_TRANSLATE_NOOP("DialogButtons", "&OK"), "cmdOK",
               QT_TRANSLATE_NOOP("DialogButtons", "Saves changes and closes window.")},
        {QT_TRANSLATE_NOOP("DialogButtons", "&Cancel"), "cmdCancel",
         QT_TRANSLATE_NOOP("DialogButtons", "Cancels changes and closes window.")},
        QStringLiteral("Page Setup.htm"),
        {QRectF(205, 6, 56.25, 17.25), QRectF(205, 27, 56.25, 17.25), QRectF(205, 48, 56.25, 17.25)});
    cmdOK = buttons.accept;
    cmdCancel = buttons.cancel;
    cmdHelp = buttons.help;
    // OK runs its checks before accepting, because AddCommandButtons leaves its click unconnected.
    connect(cmdOK, &QPushButton::clicked, this, &frmPageSetup::cmdOK_Click);

    // The initial page: the active worksheet's, else the program's.
    int16_t code = AppSettings.Printing.PaperSize;
    std::array<float, 4> inUnits = {AppSettings.Printing.LMargin, AppSettings.Printing.TMargin,
                                    AppSettings.Printing.RMargin, AppSettings.Printing.BMargin};
    if (activePage) {
        code = activePage->intPaperSize;
        inUnits = {activePage->sngLMargin, activePage->sngTMargin, activePage->sngRMargin,
                   activePage->sngBMargin};
    }
    // Paper code 9 selects the first choice (A4), 5 selects the second (Legal), and any other code
    // selects Letter.
    cboSize->setCurrentIndex(code == 9 ? 0 : code == 5 ? 1 : 2);
    for (size_t i = 0; i < 4; ++i)
        txtMargins[i]->setText(MarginText(inUnits[i], mUnit));
    // The margin boxes already redrew on setText. This call sizes the paper preview for the chosen
    // paper and then redraws the margins against it. The combo box is connected only afterwards,
    // so setting its first index triggers no extra draw.
    DrawPaperPreview();
    connect(cboSize, qOverload<int>(&QComboBox::currentIndexChanged), this, &frmPageSetup::DrawPaperPreview);
    connect(cboSize, &QComboBox::currentTextChanged, this, &frmPageSetup::DrawPaperPreview);
}

void frmPageSetup::DrawPaperPreview()
{
    // The typed or chosen text must match a list entry exactly; text that matches no entry leaves
    // the paper preview at its last size.
    const int index = cboSize->findText(cboSize->currentText(), Qt::MatchExactly);
    if (index >= 0) {
        const PaperChoice& choice = PaperChoices[size_t(index)];
        mPaperPreview = QSizeF(choice.previewWidth, choice.previewHeight);
        // The preview starts at 1815 by 90 twips (121 by 6 pixels), moved right along with the
        // margin boxes; the shadow sits 150 twips (10 pixels) lower and further right.
        const QPoint origin(PxFromTwips(1815) + mLabelShift, PxFromTwips(90));
        const QSize size(Px(choice.previewWidth), Px(choice.previewHeight));
        picPaperSize->setGeometry(QRect(origin, size));
        shpPaperSize->setGeometry(QRect(origin + QPoint(PxFromTwips(150), PxFromTwips(150)), size));
    }
    DrawMarginPreview();
}

void frmPageSetup::DrawMarginPreview()
{
    // A box that holds no number leaves its side as it was.
    const auto inches = [this](int i) -> std::optional<double> {
        if (const std::optional<float> margin = MarginFromText(txtMargins[size_t(i)]->text(), mUnit))
            return *margin / 36.0;
        return std::nullopt;
    };
    // Starts from the last rectangle; left and top are moved first because width and height are
    // measured from them.
    QRectF r = mMarginPreview;
    if (const auto left = inches(0))
        r.moveLeft(*left * PreviewPointsPerInch);
    if (const auto top = inches(1))
        r.moveTop(*top * PreviewPointsPerInch);
    // For example, on Letter (63.75 wide) with 0.75-inch margins, left is 5.625 and the width is
    // 63.75 - 5.625 - 5.625 - 1.5 = 51 points, or 68 pixels.
    if (const auto right = inches(2))
        r.setWidth(mPaperPreview.width() - r.left() - *right * PreviewPointsPerInch - 1.5);
    if (const auto bottom = inches(3))
        r.setHeight(mPaperPreview.height() - r.top() - *bottom * PreviewPointsPerInch - 1.5);
    mMarginPreview = r;
    // Margins wider than the paper give a negative size, which is drawn as empty.
    shpMargins->setGeometry(PxRect(r.left(), r.top(), qMax(0.0, r.width()), qMax(0.0, r.height())));
}

bool frmPageSetup::eventFilter(QObject* watched, QEvent* event)
{
    // This filter is installed only on the margin boxes, so any line edit seen here is one of
    // them.
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && event->type() == QEvent::FocusIn) {
        // After the click that gave the focus has placed the cursor.
        QTimer::singleShot(0, box, [box] { box->setSelection(0, qMin(12, int(box->text().size()))); });
    } else if (box && event->type() == QEvent::FocusOut) {
        // A bad margin is only warned about on leaving the box; the focus still moves on.
        CheckMargin(box);
    }
    // The event always goes on to the base filter, which lets it through.
    return QDialog::eventFilter(watched, event);
}

// The message a margin text deserves, or none.
const char* frmPageSetup::MarginProblem(const QString& text) const
{
    // Checks in this order: not a number, then below the unit's smallest, then above its largest;
    // null means the margin is fine. The limits are in the dialog's unit, 0.25 to 2 inches or 6.35
    // to 50.8 mm.
    const std::optional<double> number = MarginNumber(text);
    if (!number)
        return NotANumber;
    const float value = float(*number);
    const UnitTexts& texts = TextsOf(mUnit);
    if (value < texts.low)
        return texts.tooSmall;
    if (value > texts.high)
        return texts.tooLarge;
    return nullptr;
}

void frmPageSetup::CheckMargin(QLineEdit* box)
{
    if (const char* problem = MarginProblem(box->text())) {
        Warn(problem);
        return;
    }
    // Reached only when the text is a number within the limits; it is then rewritten in
    // MarginText's form for the unit.
    box->setText(MarginText(*MarginFromText(box->text(), mUnit), mUnit));
}

void frmPageSetup::cmdOK_Click()
{
    // Problems take priority by kind: any box that is not a number is reported before any box that
    // is too small, and those before any that is too large, so only one warning shows.
    for (const char* problem : {NotANumber, TextsOf(mUnit).tooSmall, TextsOf(mUnit).tooLarge}) {
        for (QLineEdit* box : txtMargins) {
            if (MarginProblem(box->text()) == problem) {
                Warn(problem);
                return;
            }
        }
    }
    // All four texts passed MarginProblem above; the values are compared directly with the paper
    // sizes from PaperChoices.
    const float L = *MarginFromText(txtMargins[0]->text(), mUnit);
    const float T = *MarginFromText(txtMargins[1]->text(), mUnit);
    const float R = *MarginFromText(txtMargins[2]->text(), mUnit);
    const float B = *MarginFromText(txtMargins[3]->text(), mUnit);
    const int index = cboSize->findText(cboSize->currentText(), Qt::MatchExactly);
    int16_t code = 0;
    float W = 0;
    float H = 0;
    // A typed paper name that matches no entry leaves code, width and height at 0, so the overlap
    // check below refuses it.
    if (index >= 0) {
        code = PaperChoices[size_t(index)].code;
        W = PaperChoices[size_t(index)].width;
        H = PaperChoices[size_t(index)].height;
    }
    // For example, Letter is 306 by 396; with 27 on each side (0.75 inch), 27 + 27 = 54 stays
    // below both sides, so it passes.
    if (L > W - R || R > W - L || T > H - B || B > H - T || W <= L + R || H <= T + B) {
        Warn(Overlap);
        return;
    }
    // The settings in memory are set first, then each value is written under the Printing key
    // below RegistryRoot, which is created if needed.
    AppPrinting& printing = AppSettings.Printing;
    printing.PaperSize = code;
    printing.PaperWidth = W;
    printing.PaperHeight = H;
    printing.LMargin = L;
    printing.RMargin = R;
    printing.TMargin = T;
    printing.BMargin = B;
    const QString key = RegistryRoot + QStringLiteral("\\Printing");
    CreateKey(key);
    SetValue(key, QStringLiteral("PaperSize"), code);
    SetValue(key, QStringLiteral("PaperWidth"), W);
    SetValue(key, QStringLiteral("PaperHeight"), H);
    SetValue(key, QStringLiteral("LMargin"), L);
    SetValue(key, QStringLiteral("RMargin"), R);
    SetValue(key, QStringLiteral("TMargin"), T);
    SetValue(key, QStringLiteral("BMargin"), B);
    // With a worksheet open, the dialog is hidden before the reload callback runs, and it is only
    // accepted after the callback returns.
    if (mHasWorksheet && mReloadWorksheet) {
        hide();
        mReloadWorksheet();
    }
    accept();
}
