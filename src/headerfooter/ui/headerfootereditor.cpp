/*
 * Edits a worksheet's header and footer on a HeaderFooterPreview, mPreview, which two PageWidget
 * previews draw. A left click on a label places an overlaid QPlainTextEdit over it, and the
 * editor's text goes back to mPreview through EditCaption. A right click opens the font size menu
 * for that label. The option pages on the stacked widget call mPreview's setters. IsLoading is
 * true while the constructor fills the controls from mPreview, so that their handlers do not edit
 * the preview. OK and Apply hand mPreview to ApplyHeaderFooterEdit along with the worksheet
 * returned by the mWorksheet callback.
 */
#include "headerfooter/ui/headerfootereditor.h"

#include "diagnostics/dialogs.h"
#include "diagnostics/ui/helpcommands.h"
#include "headerfooter/previewfontsizes.h"
#include "headerfooter/ui/customquoteseditor.h"
#include "headerfooter/ui/picturedialog.h"
#include "page/colors.h"
#include "page/fontlist.h"
#include "page/pagerenderer.h"
#include "page/ui/pagewidget.h"
#include "settings/globals.h"
#include "ui/dialogframe.h"
#include "ui/icons.h"
#include "worksheets/worksheetdocument.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

// The longest caption each editor keeps; editorTextChanged cuts longer text to this many
// characters.
constexpr int HeaderEditorLength = 300;
constexpr int FooterEditorLength = 60;
// Dynamic property on each caption editor holding the index of the label it edits. fitEditor,
// editorTextChanged and the context menu read it.
const char* const LabelProperty = "label";

struct FieldBox {
    const char* caption;
    const char* tip;
};
// Marked for translation in the editor's context; tr() shows them.
const FieldBox FieldBoxes[] = {
    {QT_TRANSLATE_NOOP("HeaderFooterEditor", "Field 1"), QT_TRANSLATE_NOOP("HeaderFooterEditor", "Header: field 1.")},
    {QT_TRANSLATE_NOOP("HeaderFooterEditor", "Field 2"), QT_TRANSLATE_NOOP("HeaderFooterEditor", "Header: field 2")},
    {QT_TRANSLATE_NOOP("HeaderFooterEditor", "Field 3"), QT_TRANSLATE_NOOP("HeaderFooterEditor", "Header: field 3")},
    {QT_TRANSLATE_NOOP("HeaderFooterEditor", "Field 4"), QT_TRANSLATE_NOOP("HeaderFooterEditor", "Header: field 4")},
    {QT_TRANSLATE_NOOP("HeaderFooterEditor", "Title"), QT_TRANSLATE_NOOP("HeaderFooterEditor", "Header: title")},
    {QT_TRANSLATE_NOOP("HeaderFooterEditor", "Riddle/Quotation"), QT_TRANSLATE_NOOP("HeaderFooterEditor", "Header: riddle, quotation")},
    {QT_TRANSLATE_NOOP("HeaderFooterEditor", "Instructions"), QT_TRANSLATE_NOOP("HeaderFooterEditor", "Header: instructions")},
    {QT_TRANSLATE_NOOP("HeaderFooterEditor", "Field 5"), QT_TRANSLATE_NOOP("HeaderFooterEditor", "Footer: field 5")},
    {QT_TRANSLATE_NOOP("HeaderFooterEditor", "Field 6"), QT_TRANSLATE_NOOP("HeaderFooterEditor", "Footer: field 6")},
};

struct TabButton {
    const char* caption;
    const char* tip;
};
// The names of HeaderFooterPreview::QuoteTypes(), for the list's captions.
[[maybe_unused]] const char* const QuoteTypeCaptions[] = {QT_TRANSLATE_NOOP("HeaderFooterEditor", "Quotation"),
                                                          QT_TRANSLATE_NOOP("HeaderFooterEditor", "Riddle"),
                                                          QT_TRANSLATE_NOOP("HeaderFooterEditor", "Custom")};

// One entry per option page, in the same order as the pages list in buildOptions.
const TabButton TabButtons[] = {
    {QT_TRANSLATE_NOOP("HeaderFooterEditor", "Fields"), QT_TRANSLATE_NOOP("HeaderFooterEditor", "Turn fields on or off.")},
    {QT_TRANSLATE_NOOP("HeaderFooterEditor", "Font"), QT_TRANSLATE_NOOP("HeaderFooterEditor", "Font and line options.")},
    {QT_TRANSLATE_NOOP("HeaderFooterEditor", "Picture"), QT_TRANSLATE_NOOP("HeaderFooterEditor", "Picture options.")},
    {QT_TRANSLATE_NOOP("HeaderFooterEditor", "Date"), QT_TRANSLATE_NOOP("HeaderFooterEditor", "Date options.")},
    {QT_TRANSLATE_NOOP("HeaderFooterEditor", "Riddle/Quotation"), QT_TRANSLATE_NOOP("HeaderFooterEditor", "Riddle and quotation options.")},
};

// An editor refuses Enter and line feeds: captions stay one paragraph.
class LineBreakFilter : public QObject {
public:
    using QObject::QObject;
    // Consumes Return, Enter and any key whose text is a line break, so the key never reaches the
    // editor or the dialog. Pasted text is not a key press; editorTextChanged flattens it instead.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                return true;
            const QString text = static_cast<QKeyEvent*>(event)->text();
            if (text == QLatin1String("\n") || text == QLatin1String("\r"))
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Several widgets share an object name, such as "chkFields"; the "index" property tells them
// apart.
template <typename T>
T* indexed(T* widget, const char* name, int index)
{
    widget->setObjectName(QLatin1String(name));
    widget->setProperty("index", index);
    return widget;
}

}  // namespace

// worksheet may be empty or may return null; the preview is then not loaded from any worksheet,
// and Apply does nothing.
HeaderFooterEditor::HeaderFooterEditor(std::function<WorksheetDocument*()> worksheet,
                                       std::function<void()> adjustLayout, QWidget* parent)
    : QDialog(parent)
    , mWorksheet(std::move(worksheet))
    , mAdjustLayout(std::move(adjustLayout))
{
    SetFixedDialogFrame(this, QStringLiteral("frmHeaderFooter"), tr("Customize the Header and Footer"));
    // Set until the end of the constructor: handlers that check it ignore the signals raised while
    // the controls are filled.
    IsLoading = true;

    buildPreview();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picHeader, 0, Qt::AlignHCenter);
    layout->addWidget(picFooter, 0, Qt::AlignHCenter);
    // Built after the previews because the option pages' handlers refer to the caption editors
    // created in buildPreview.
    layout->addWidget(buildOptions());

    auto* buttons = new QHBoxLayout;
    QPushButton* ok = NewCommandButton(tr("&OK"), QStringLiteral("cmdOK"), tr("Applies changes and closes this dialog."), this);
    QPushButton* cancel = NewCommandButton(tr("&Cancel"), QStringLiteral("cmdCancel"), tr("Cancels changes and closes window."), this);
    QPushButton* apply = NewCommandButton(tr("&Apply"), QStringLiteral("cmdApply"), tr("Applies changes without closing dialog."), this);
    QPushButton* help = NewCommandButton(tr("Hel&p"), QStringLiteral("cmdHelp"), tr("Shows help for this dialog."), this);
    // LineBreakFilter consumes Enter in the caption editors, so Enter typed there does not press
    // this default button.
    ok->setDefault(true);
    buttons->addStretch();
    for (QPushButton* b : {ok, cancel, apply, help})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    // OK applies, then closes. Apply keeps the dialog open. Cancel closes without applying,
    // leaving the worksheet as it was before the last Apply.
    connect(ok, &QPushButton::clicked, this, [this] {
        ApplyHeaderFooter();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(apply, &QPushButton::clicked, this, &HeaderFooterEditor::ApplyHeaderFooter);
    connect(help, &QPushButton::clicked, this, [] { ShowWindowHelp(QStringLiteral("Customize the Header and Footer.htm")); });

    // The callback is asked for the document here and again on each Apply, so it may return a
    // different one each time.
    if (WorksheetDocument* document = mWorksheet ? mWorksheet() : nullptr)
        mPreview.LoadEditorFromWorksheet(document->page(), document->WS);
    // Both previews are laid out before showControls reads mPreview's state into the controls.
    mPreview.LayoutHeaderPreview();
    mPreview.LayoutFooterPreview();
    showControls();

    tmrTip = new QTimer(this);
    tmrTip->setObjectName(QStringLiteral("tmrTip"));
    tmrTip->setInterval(10000);
    // Ten seconds after the dialog opens, the preview's tip is hidden once and the timer stops for
    // good.
    connect(tmrTip, &QTimer::timeout, this, [this] {
        mPreview.tip().Hide();
        tmrTip->stop();
    });
    tmrTip->start();
    IsLoading = false;
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

HeaderFooterEditor::~HeaderFooterEditor() = default;

// Today, when set, supplies the date used for the date field; otherwise the system date is used.
QDate HeaderFooterEditor::today() const { return Today ? Today() : QDate::currentDate(); }

void HeaderFooterEditor::buildPreview()
{
    // Each preview draws a part owned by mPreview, so it shows whatever mPreview currently holds.
    picHeader = new PageWidget(&mPreview.header(), this);
    picHeader->setObjectName(QStringLiteral("picHeader"));
    picFooter = new PageWidget(&mPreview.footer(), this);
    picFooter->setObjectName(QStringLiteral("picFooter"));
    picHeader->setAccessibleName(tr("Header preview"));
    picFooter->setAccessibleName(tr("Footer preview"));
    // A screen reader reads each preview's fields, as on the sheet.
    const auto fields = [this](int first, int last) {
        QStringList lines;
        for (int i = first; i <= last; ++i)
            if (mPreview.label(i).Visible && !mPreview.label(i).Caption.trimmed().isEmpty())
                lines << mPreview.label(i).Caption.simplified();
        return lines;
    };
    // Header labels are 0 to CreditLabel - 1; the footer is CreditLabel to LabelCount - 1.
    picHeader->setReading([fields] { return fields(0, HeaderFooterPreview::CreditLabel - 1); });
    picFooter->setReading([fields] { return fields(HeaderFooterPreview::CreditLabel, HeaderFooterPreview::LabelCount - 1); });

    // One filter object serves both editors.
    auto* filter = new LineBreakFilter(this);
    auto makeEditor = [this, filter](PageWidget* area, const char* name, int length) {
        auto* editor = new QPlainTextEdit(area);
        editor->setObjectName(QLatin1String(name));
        // Read back by editorTextChanged as the length limit.
        editor->setProperty("maxLength", length);
        editor->setFrameShape(QFrame::NoFrame);
        editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // With no margin, the text starts at the edge of the rectangle fitEditor gives, which is
        // the label's own rectangle.
        editor->document()->setDocumentMargin(0);
        editor->setStyleSheet(QStringLiteral("QPlainTextEdit { background: rgb(224, 224, 224); color: black; }"));
        // A right click in an editor opens the size menu of the label it edits, in place of the
        // standard edit menu.
        editor->setContextMenuPolicy(Qt::CustomContextMenu);
        editor->installEventFilter(filter);
        // The dialog's filter hides the editor when it loses focus. Qt calls the filter installed
        // last first, so it runs before LineBreakFilter; it returns false, so LineBreakFilter
        // still sees each key.
        editor->installEventFilter(this);
        // Hidden until BeginEdit places the editor over a label.
        editor->hide();
        connect(editor, &QPlainTextEdit::textChanged, this, [this, editor] { editorTextChanged(editor); });
        connect(editor, &QWidget::customContextMenuRequested, this, [this, editor](const QPoint& at) {
            OpenSizeMenu(editor->property(LabelProperty).toInt(), editor->mapToGlobal(at));
        });
        return editor;
    };
    txtEdit = makeEditor(picHeader, "txtEdit", HeaderEditorLength);
    txtEdit2 = makeEditor(picFooter, "txtEdit2", FooterEditorLength);
    // Mouse presses and tooltips on the previews are handled in eventFilter.
    picHeader->installEventFilter(this);
    picFooter->installEventFilter(this);

    mnuFontSizeMenu = new QMenu(this);
    mnuFontSizeMenu->setObjectName(QStringLiteral("mnuFontSizeMenu"));
    // Item k stands for SizeMenuPreviewSizes[k]; sizeChosen receives that index.
    for (int k = 0; k < int(SizeMenuCaptions.size()); ++k) {
        QAction* item = mnuFontSizeMenu->addAction(QLatin1String(SizeMenuCaptions[size_t(k)]));
        indexed(item, "mnuFontSize", k)->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, k] { sizeChosen(k); });
        mnuFontSize << item;
    }
}

QWidget* HeaderFooterEditor::buildOptions()
{
    auto* area = new QWidget(this);
    auto* row = new QHBoxLayout(area);
    row->setContentsMargins(0, 0, 0, 0);
    auto* column = new QVBoxLayout;
    fraTabs = new QStackedWidget(area);
    fraTabs->setObjectName(QStringLiteral("fraTabsStack"));
    const QList<QWidget*> pages = {fieldsPage(), fontPage(), picturePage(), datePage(), quotationPage()};
    // Button k shows page k. Only the page shown is enabled, so controls on hidden pages are
    // disabled.
    for (int k = 0; k < 5; ++k) {
        auto* button = indexed(new QPushButton(tr(TabButtons[k].caption), area), "optTabs", k);
        button->setToolTip(tr(TabButtons[k].tip));
        button->setCheckable(true);
        // Only one button stays checked; the button newly checked emits toggled(true) and brings
        // up its page.
        button->setAutoExclusive(true);
        button->setAutoDefault(false);
        column->addWidget(button);
        optTabs << button;
        indexed(pages[k], "fraTabs", k);
        fraTabs->addWidget(pages[k]);
        connect(button, &QPushButton::toggled, this, [this, k](bool on) {
            if (on) {
                fraTabs->setCurrentIndex(k);
                for (int i = 0; i < fraTabs->count(); ++i)
                    fraTabs->widget(i)->setEnabled(i == k);
            }
        });
    }
    column->addStretch();
    row->addLayout(column);
    row->addWidget(fraTabs, 1);
    // The toggled handler is already connected, so this shows the Fields page and enables only
    // that page.
    optTabs[0]->setChecked(true);
    fraTabs->setMinimumSize(400, 200);
    return area;
}

QWidget* HeaderFooterEditor::fieldsPage()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    for (int box = 0; box < HeaderFooterPreview::FieldBoxCount; ++box) {
        auto* check = indexed(new QCheckBox(tr(FieldBoxes[box].caption), page), "chkFields", box);
        check->setToolTip(tr(FieldBoxes[box].tip));
        // Five rows per column: boxes 0 to 4 go in the first column and 5 to 8 in the second. For
        // example, box 7 goes to row 2, column 1.
        grid->addWidget(check, box % 5, box / 5);
        chkFields << check;
        // clicked is emitted only for the user's clicks, not for setChecked in showControls.
        connect(check, &QCheckBox::clicked, this, &HeaderFooterEditor::fieldClicked);
    }
    return page;
}

QWidget* HeaderFooterEditor::fontPage()
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    cboFonts = new QComboBox(page);
    cboFonts->setObjectName(QStringLiteral("cboFonts"));
    cboFonts->setToolTip(tr("Font"));
    QStringList fonts;
    GetEnumeratedFonts(fonts);
    fonts.sort(Qt::CaseInsensitive);
    cboFonts->addItems(fonts);
    // activated comes only from the user's choice, not from setCurrentIndex in showControls.
    connect(cboFonts, qOverload<int>(&QComboBox::activated), this, [this] {
        if (IsLoading)
            return;
        mPreview.ChooseFont(cboFonts->currentText(), AppSettings.Options.Charset);
    });

    auto* toolbar = new QToolBar(page);
    toolbar->setObjectName(QStringLiteral("tbHeaderFont"));
    const ToolbarButtonEntry entries[] = {
        {"FontColor", QT_TRANSLATE_NOOP("Toolbar", "Font Color"), "format-text-color", "font-color"},
        {"LineColor", QT_TRANSLATE_NOOP("Toolbar", "Line Color"), "format-stroke-color", "line-color"},
    };
    for (const ToolbarButtonEntry& entry : entries) {
        QAction* action = AddToolbarButton(toolbar, QStringLiteral("tbHeaderFont_"), entry);
        // Picks which of the two colors chooseColor edits, from the entry's key.
        const bool lines = QLatin1String(entry.key) == QLatin1String("LineColor");
        connect(action, &QAction::triggered, this, [this, lines] { chooseColor(lines); });
    }
    auto* lineStyle = new QToolButton(toolbar);
    lineStyle->setObjectName(QStringLiteral("tbHeaderFont_LineStyle"));
    lineStyle->setToolTip(tr("Line Style"));
    lineStyle->setIcon(OwnIcon(QStringLiteral("line-style")));
    lineStyle->setPopupMode(QToolButton::InstantPopup);
    auto* styles = new QMenu(lineStyle);
    styles->setObjectName(QStringLiteral("LineStyleMenu"));
    // Eight widths: 2, 4, up to 16 points. LinePreviewThickness maps each one to the preview's
    // pen.
    for (int width = 2; width <= 16; width += 2) {
        QAction* item = styles->addAction(tr("%1 Pt").arg(width));
        item->setData(QString::number(width));
        connect(item, &QAction::triggered, this, [this, width] { mPreview.SetLineStyle(width); });
    }
    lineStyle->setMenu(styles);
    toolbar->addWidget(lineStyle);

    column->addWidget(cboFonts);
    column->addWidget(toolbar);
    auto* note = new QLabel(tr("Right-click on the text fields to change the font size."), page);
    note->setWordWrap(true);
    column->addWidget(note);
    column->addStretch();
    return page;
}

QWidget* HeaderFooterEditor::picturePage()
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    chkPicture = new QCheckBox(tr("Show Picture"), page);
    chkPicture->setObjectName(QStringLiteral("chkPicture"));
    chkPicture->setToolTip(tr("Show picture."));
    column->addWidget(chkPicture);
    const char* captions[] = {QT_TRANSLATE_NOOP("HeaderFooterEditor", "Left"), QT_TRANSLATE_NOOP("HeaderFooterEditor", "Right")};
    const char* tips[] = {QT_TRANSLATE_NOOP("HeaderFooterEditor", "Picture on left side of header."), QT_TRANSLATE_NOOP("HeaderFooterEditor", "Picture on right side of header.")};
    // Button 0 puts the picture on the left and button 1 on the right.
    for (int k = 0; k < 2; ++k) {
        auto* option = indexed(new QRadioButton(tr(captions[k]), page), "optAlignPicture", k);
        option->setToolTip(tr(tips[k]));
        column->addWidget(option);
        optAlignPicture << option;
        connect(option, &QRadioButton::clicked, this, [this, k] {
            hideEditors();
            mPreview.SetPictureLeft(k == 0, !IsLoading);
        });
    }
    cmdLoadPicture = NewCommandButton(tr("New Picture..."), QStringLiteral("cmdLoadPicture"), tr("Select new picture."), page);
    column->addWidget(cmdLoadPicture, 0, Qt::AlignLeft);
    column->addStretch();
    // Only the header's editor is hidden, because the picture is in the header.
    connect(chkPicture, &QCheckBox::clicked, this, [this](bool on) {
        txtEdit->hide();
        for (QAbstractButton* b : {static_cast<QAbstractButton*>(optAlignPicture[0]),
                                   static_cast<QAbstractButton*>(optAlignPicture[1]),
                                   static_cast<QAbstractButton*>(cmdLoadPicture)})
            b->setEnabled(on);
        mPreview.SetShowPicture(on, !IsLoading);
    });
    connect(cmdLoadPicture, &QPushButton::clicked, this, &HeaderFooterEditor::newPicture);
    return page;
}

QWidget* HeaderFooterEditor::datePage()
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    chkAutoDate = new QCheckBox(tr("Auto Date"), page);
    chkAutoDate->setObjectName(QStringLiteral("chkAutoDate"));
    chkAutoDate->setToolTip(tr("Automatically stamps date on worksheets in selected field."));
    column->addWidget(chkAutoDate);
    column->addWidget(new QLabel(tr("Date Field"), page));
    cboDate = new QComboBox(page);
    cboDate->setObjectName(QStringLiteral("cboDate"));
    cboDate->setToolTip(tr("Select field for date display."));
    // The field names are translated for display only; the index chosen goes to SetDateField.
    for (const QString& field : HeaderFooterPreview::DateFields())
        cboDate->addItem(tr(field.toUtf8().constData()));
    column->addWidget(cboDate);
    column->addStretch();
    connect(chkAutoDate, &QCheckBox::clicked, this, [this](bool on) {
        if (IsLoading)
            return;
        hideEditors();
        mPreview.SetAutoDate(on, today());
    });
    connect(cboDate, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        if (IsLoading)
            return;
        hideEditors();
        mPreview.SetDateField(index, today());
    });
    return page;
}

QWidget* HeaderFooterEditor::quotationPage()
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    chkAutoQuote = new QCheckBox(tr("Auto Quote / Riddle"), page);
    chkAutoQuote->setObjectName(QStringLiteral("chkAutoQuote"));
    chkAutoQuote->setToolTip(tr("Automatically generates a new riddle or quotation for each worksheet."));
    column->addWidget(chkAutoQuote);
    cboQuotation = new QComboBox(page);
    cboQuotation->setObjectName(QStringLiteral("cboQuotation"));
    cboQuotation->setToolTip(tr("Select quotation, riddle, or custom."));
    // The type is kept by its English name; the list shows it translated.
    for (const QString& type : HeaderFooterPreview::QuoteTypes())
        cboQuotation->addItem(tr(type.toUtf8().constData()), type);
    column->addWidget(cboQuotation);
    auto* buttons = new QHBoxLayout;
    QPushButton* generate = NewCommandButton(tr("Generate New"), QStringLiteral("cmdGenerate"),
                                             tr("Generates a new riddle or quotation."), page);
    QPushButton* custom = NewCommandButton(tr("Custom..."), QStringLiteral("cmdCustom"),
                                           tr("Create a custom quotation or riddle."), page);
    buttons->addWidget(generate);
    buttons->addWidget(custom);
    buttons->addStretch();
    column->addLayout(buttons);
    column->addStretch();
    // Connected to toggled, so it also runs when showControls sets the box, which writes back the
    // value it already had.
    connect(chkAutoQuote, &QCheckBox::toggled, this, [this](bool on) { mPreview.AutoQuote = on; });
    connect(cboQuotation, qOverload<int>(&QComboBox::activated), this, [this] {
        // The type is stored even while loading; only the new draw is skipped then.
        mPreview.QuoteType = cboQuotation->currentData().toString();
        if (IsLoading)
            return;
        hideEditors();
        mPreview.GenerateQuotation();
    });
    // Generate New stores the type and draws again whatever IsLoading says.
    connect(generate, &QPushButton::clicked, this, [this] {
        mPreview.QuoteType = cboQuotation->currentData().toString();
        mPreview.GenerateQuotation();
    });
    connect(custom, &QPushButton::clicked, this, [this] {
        hideEditors();
        // The editor rereads the custom file when it closes; the label's current text is not drawn
        // again here.
        OpenCustomQuotationEditor(this);
    });
    return page;
}

void HeaderFooterEditor::showControls()
{
    chkAutoQuote->setChecked(mPreview.AutoQuote);
    // When the stored type is not in the list, the first item stays current, and the next line
    // then makes its type the preview's type. So QuoteType always names an entry of the list.
    const int quote = cboQuotation->findData(mPreview.QuoteType);
    if (quote >= 0)
        cboQuotation->setCurrentIndex(quote);
    mPreview.QuoteType = cboQuotation->currentData().toString();
    chkAutoDate->setChecked(mPreview.AutoDate);
    cboDate->setCurrentIndex(mPreview.DateField);
    chkPicture->setChecked(mPreview.ShowPicture());
    // One of the two alignment buttons is always checked, even while the picture is off.
    optAlignPicture[mPreview.PictureLeft() ? 0 : 1]->setChecked(true);
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(optAlignPicture[0]),
                               static_cast<QAbstractButton*>(optAlignPicture[1]),
                               static_cast<QAbstractButton*>(cmdLoadPicture)})
        b->setEnabled(mPreview.ShowPicture());
    for (int box = 0; box < chkFields.size(); ++box)
        chkFields[box]->setChecked(mPreview.FieldChecked(box));
    // Label 0's font stands for all of them in the font box.
    const int font = cboFonts->findText(mPreview.label(0).Font.Name);
    if (font >= 0)
        cboFonts->setCurrentIndex(font);
    else
        cboFonts->setEditText(mPreview.label(0).Font.Name);
}

void HeaderFooterEditor::hideEditors()
{
    txtEdit->hide();
    txtEdit2->hide();
}

void HeaderFooterEditor::fieldClicked()
{
    if (IsLoading)
        return;
    hideEditors();
    // Every box's state is written, not just the one clicked.
    for (int k = 0; k < chkFields.size(); ++k)
        mPreview.SetFieldChecked(k, chkFields[k]->isChecked());
}

void HeaderFooterEditor::BeginEdit(int label)
{
    // Indexes outside the labels, and the credit label, open no editor.
    if (label < 0 || label >= HeaderFooterPreview::LabelCount || label == HeaderFooterPreview::CreditLabel)
        return;
    QPlainTextEdit* editor = HeaderFooterPreview::InFooter(label) ? txtEdit2 : txtEdit;
    CurrentLabel = label;
    const PageElement& l = mPreview.label(label);
    editor->setProperty(LabelProperty, label);
    // Named after the field it edits, as its check box's tip names it.
    const int box = label < HeaderFooterPreview::CreditLabel ? label : label - 1;
    editor->setAccessibleName(tr(FieldBoxes[box].tip));
    // The font is scaled by the preview's page scale, so the edited text appears at the size the
    // label is drawn.
    editor->setFont(DeviceFont(l.Font, (HeaderFooterPreview::InFooter(label) ? picFooter : picHeader)->pageScale(), editor));
    // Keeps setPlainText from running editorTextChanged, which would send the same caption back
    // through EditCaption.
    const QSignalBlocker quiet(editor);
    editor->setPlainText(l.Caption);
    // Sizes the editor before showing it, so that it appears over the label's rectangle.
    fitEditor(editor);
    editor->show();
    editor->raise();
    editor->setFocus();
    editor->moveCursor(QTextCursor::Start);
}

void HeaderFooterEditor::fitEditor(QPlainTextEdit* editor)
{
    const int label = editor->property(LabelProperty).toInt();
    const PageElement& l = mPreview.label(label);
    PageWidget* area = HeaderFooterPreview::InFooter(label) ? picFooter : picHeader;
    // Labels up to 4 and footer labels get an editor 9 page units wider than the label; the others
    // get the label's width exactly.
    const double extra = (label <= 4 || HeaderFooterPreview::InFooter(label)) ? 9 : 0;
    // toWidget converts the label's page coordinates to pixels in the preview widget.
    const QPointF topLeft = area->toWidget(QPointF(l.Left, l.Top));
    const QPointF bottomRight = area->toWidget(QPointF(l.Left + l.Width + extra, l.Top + l.Height));
    editor->setGeometry(QRectF(topLeft, bottomRight).toAlignedRect());
}

void HeaderFooterEditor::editorTextChanged(QPlainTextEdit* editor)
{
    QString text = editor->toPlainText();
    // Pasted line breaks are flattened: CR is dropped and LF becomes a space, then the text is cut
    // to maxLength. For example, "a\r\nb" becomes "a b", and 305 header characters keep the first
    // 300.
    QString kept = text;
    kept.remove(QLatin1Char('\r'));
    kept.replace(QLatin1Char('\n'), QLatin1Char(' '));
    kept.truncate(editor->property("maxLength").toInt());
    if (kept != text) {
        // Blocks the signal so that rewriting the text does not run this method again.
        const QSignalBlocker quiet(editor);
        QTextCursor cursor = editor->textCursor();
        // The cursor is put back at its old position, or at the end if the text got shorter.
        const int at = std::min<int>(cursor.position(), kept.size());
        editor->setPlainText(kept);
        cursor = editor->textCursor();
        cursor.setPosition(at);
        editor->setTextCursor(cursor);
    }
    // The flattened text is what reaches the preview. The editor is then fitted again, as the
    // label may have grown.
    mPreview.EditCaption(editor->property(LabelProperty).toInt(), kept);
    fitEditor(editor);
}

void HeaderFooterEditor::OpenSizeMenu(int label, const QPoint& globalPos)
{
    if (label < 0 || label >= HeaderFooterPreview::LabelCount || label == HeaderFooterPreview::CreditLabel)
        return;
    // When the footer editor is open for a footer label, only that editor is hidden; otherwise
    // both are.
    if (HeaderFooterPreview::InFooter(label) && txtEdit2->isVisible())
        txtEdit2->hide();
    else
        hideEditors();
    SizeMenuArmed = true;
    CurrentLabel = label;
    // Every item is cleared first, so at most one stays checked. None is checked when the label's
    // size matches no menu entry exactly.
    for (QAction* item : mnuFontSize)
        item->setChecked(false);
    const int checked = SizeMenuItemFor(mPreview.label(label).Font.Size);
    if (checked >= 0)
        mnuFontSize[checked]->setChecked(true);
    mnuFontSizeMenu->popup(globalPos);
}

void HeaderFooterEditor::sizeChosen(int item)
{
    // Applies only after OpenSizeMenu has armed the menu and chosen a label. The check marks are
    // cleared afterwards in either case.
    if (SizeMenuArmed && CurrentLabel >= 0)
        mPreview.SetPreviewSize(CurrentLabel, SizeMenuPreviewSizes[size_t(item)]);
    for (QAction* action : mnuFontSize)
        action->setChecked(false);
}

void HeaderFooterEditor::chooseColor(bool lines)
{
    // The color dialog opens on the current color stored in the preview's worksheet settings.
    const clsHeaderFooterGeneral& general = mPreview.WS.HdrFtr().General();
    const QColor start = ColorFromLong(lines ? general.lngLineColor : general.lngFontColor);
    const auto chosen = Dialogs().color(start, tr("Color"));
    // Cancelling the color dialog leaves both colors unchanged.
    if (!chosen)
        return;
    if (lines)
        mPreview.SetLineColor(LongFromColor(*chosen));
    else
        mPreview.SetFontColor(LongFromColor(*chosen));
}

void HeaderFooterEditor::newPicture()
{
    hideEditors();
    PictureDialog dialog(this);
    // Only a picture that loaded replaces the one shown: a path to a file
    // that is not a picture would be written into the worksheet on Apply,
    // and an empty preview would not be what Apply leaves on the page.
    if (dialog.exec() == QDialog::Accepted && dialog.picture())
        mPreview.SetPicture(dialog.picture(), dialog.selectedPicturePath());
}

void HeaderFooterEditor::ApplyHeaderFooter()
{
    WorksheetDocument* document = mWorksheet ? mWorksheet() : nullptr;
    // With no worksheet, Apply changes nothing, and OK still closes the dialog.
    if (!document)
        return;
    ApplyHeaderFooterEdit(mPreview, *document, mAdjustLayout);
}

bool HeaderFooterEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtEdit || watched == txtEdit2) {
        // An editor hides when it loses focus, except when the focus goes to a popup.
        if (event->type() == QEvent::FocusOut
            && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            static_cast<QWidget*>(watched)->hide();
        // Returns the base result so that the editor still receives the event.
        return QDialog::eventFilter(watched, event);
    }
    if (watched != picHeader && watched != picFooter)
        return QDialog::eventFilter(watched, event);
    auto* area = static_cast<PageWidget*>(watched);
    const bool footer = area == picFooter;
    if (event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // LabelAt works in page coordinates, so the press position is mapped from the widget
        // first; it returns a negative index when no label is under the point.
        const int label = mPreview.LabelAt(footer, area->toPage(mouse->position()));
        if (mouse->button() == Qt::LeftButton) {
            // A left press always closes the open editor; on empty space, BeginEdit then does
            // nothing, so the click only ends the edit.
            hideEditors();
            BeginEdit(label);
            return true;
        }
        if (mouse->button() == Qt::RightButton) {
            // A right press on empty space opens no menu, because OpenSizeMenu rejects a negative
            // label.
            OpenSizeMenu(label, mouse->globalPosition().toPoint());
            return true;
        }
    } else if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        if (mPreview.LabelAt(footer, area->toPage(help->pos())) >= 0)
            QToolTip::showText(help->globalPos(), tr("Right click to change font size."), area);
        else
            QToolTip::hideText();
        // The event is consumed in both cases, so the widget never shows a tooltip of its own.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
