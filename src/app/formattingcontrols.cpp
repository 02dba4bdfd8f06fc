/*
 * Creates the toolbar's font-name and font-size boxes and a row of three tool buttons. Their use
 * becomes changes to the active WorksheetForm's WS settings, followed by a relayout. The boxes and
 * the row go in as toolbar widget actions, so the three can be shown or hidden together, and a 100
 * ms single-shot timer hides them again once no worksheet is open. While IsUpdatingControls is
 * set, the chosen handlers still store the value but skip the relayout.
 */
#include "app/formattingcontrols.h"

#include "ui/icons.h"
#include "app/worksheetregistry.h"
#include "diagnostics/dialogs.h"
#include "diagnostics/trace.h"
#include "page/colors.h"
#include "page/fontlist.h"
#include "settings/fontsizes.h"
#include "settings/globals.h"
#include "worksheets/ui/worksheetform.h"

#include <QAction>
#include <algorithm>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace {

// Hourglass over the work, and the page drawn once at the end.
class BusyRelayout {
public:
    // Hides the page and sets the wait cursor for the object's lifetime. The destructor undoes
    // both in reverse order and gives the focus back to the page, even if the relayout between
    // them throws.
    explicit BusyRelayout(WorksheetForm* form)
        : m_form(form)
    {
        m_form->setPageVisible(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~BusyRelayout()
    {
        QApplication::restoreOverrideCursor();
        m_form->setPageVisible(true);
        m_form->picWorksheet()->setFocus();
    }

private:
    WorksheetForm* m_form;
};

QToolButton* secondaryButton(const QString& key, const QString& tip, const QString& icon, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(key);
    button->setToolTip(tip);
    button->setAccessibleName(tip);  // the icon alone says nothing to a screen reader
    button->setIcon(OwnIcon(icon));
    button->setAutoRaise(true);
    return button;
}

}  // namespace

FormattingControls::FormattingControls(QToolBar* toolbar)
    : QObject(toolbar)
{
    cboFonts = new QComboBox(toolbar);
    cboFonts->setObjectName(QStringLiteral("cboFonts"));
    // The box stays wide enough for 18 characters whatever font names it holds.
    cboFonts->setMinimumContentsLength(18);
    cboFonts->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboFonts->setToolTip(tr("Worksheet font"));
    cboFontSize = new QComboBox(toolbar);
    cboFontSize->setObjectName(QStringLiteral("cboFontSize"));
    cboFontSize->setMinimumContentsLength(3);
    cboFontSize->setToolTip(tr("Worksheet font size"));

    picToolbar = new QWidget(toolbar);
    picToolbar->setObjectName(QStringLiteral("picToolbar"));
    auto* row = new QHBoxLayout(picToolbar);
    row->setContentsMargins(4, 0, 0, 0);
    row->setSpacing(2);
    fontColorButton = secondaryButton(QStringLiteral("FontColor"), tr("Font Color"), QStringLiteral("font-color"), picToolbar);
    lineColorButton = secondaryButton(QStringLiteral("LineColor"), tr("Line Color"), QStringLiteral("line-color"), picToolbar);
    lineStyleButton = secondaryButton(QStringLiteral("LineStyle"), tr("Line Style"), QStringLiteral("line-style"), picToolbar);
    lineStyleButton->setPopupMode(QToolButton::MenuButtonPopup);
    lineStyleMenu = new QMenu(lineStyleButton);
    lineStyleMenu->setObjectName(QStringLiteral("LineStyleMenu"));
    // Eight widths: 2, 4, and so on up to 16 pt. Each action keeps its width in its data and,
    // through the captured width, calls lineStyleChosen with it.
    for (int width = 2; width <= 16; width += 2) {
        QAction* item = lineStyleMenu->addAction(tr("%1 Pt").arg(width));
        item->setData(width);
        connect(item, &QAction::triggered, this, [this, width] { lineStyleChosen(width); });
    }
    lineStyleButton->setMenu(lineStyleMenu);
    row->addWidget(fontColorButton);
    row->addWidget(lineColorButton);
    row->addWidget(lineStyleButton);

    // setControlsVisible toggles the QActions that addWidget returns; a toolbar widget is shown
    // and hidden through its action.
    toolbar->addSeparator();
    m_fontsAction = toolbar->addWidget(cboFonts);
    m_sizeAction = toolbar->addWidget(cboFontSize);
    m_secondaryAction = toolbar->addWidget(picToolbar);
    setControlsVisible(false);

    // activated is emitted only for a user's choice, not for setCurrentIndex, so showing a
    // window's font here does not trigger a relayout.
    connect(cboFonts, qOverload<int>(&QComboBox::activated), this, &FormattingControls::fontNameChosen);
    connect(cboFontSize, qOverload<int>(&QComboBox::activated), this, &FormattingControls::fontSizeChosen);
    connect(fontColorButton, &QToolButton::clicked, this, [this] { colorClicked(false); });
    connect(lineColorButton, &QToolButton::clicked, this, [this] { colorClicked(true); });
    connect(lineStyleButton, &QToolButton::clicked, this, &FormattingControls::lineStyleClicked);

    tmrHideToolbar.setObjectName(QStringLiteral("tmrHideToolbar"));
    // The timer is started when a worksheet closes. It hides the controls 100 ms later, and only
    // if no worksheet remains open by then.
    tmrHideToolbar.setInterval(100);
    tmrHideToolbar.setSingleShot(true);
    connect(&tmrHideToolbar, &QTimer::timeout, this, [this] {
        if (!IsWorksheetOpen())
            setControlsVisible(false);
    });
}

void FormattingControls::setControlsVisible(bool visible)
{
    m_fontsAction->setVisible(visible);
    m_sizeAction->setVisible(visible);
    m_secondaryAction->setVisible(visible);
}

bool FormattingControls::controlsVisible() const
{
    // The font action alone is read, because setControlsVisible always sets all three actions
    // together.
    return m_fontsAction->isVisible();
}

void FormattingControls::LoadFonts()
{
    Trace(QStringLiteral("LoadFonts"));
    QStringList names;
    GetEnumeratedFonts(names);
    // Sorting first keeps the list in case-insensitive order; removeDuplicates then drops exact
    // repeats only.
    names.sort(Qt::CaseInsensitive);
    names.removeDuplicates();
    // No signals reach the handlers while the box is emptied and filled again.
    const QSignalBlocker blockFonts(cboFonts);
    cboFonts->clear();
    cboFonts->addItems(names);
    // findText returns -1 when the default font is missing, and std::max turns that into the first
    // font in the list.
    cboFonts->setCurrentIndex(std::max(0, cboFonts->findText(DefaultFontNameOf(names), Qt::MatchExactly)));

    QStringList sizes;
    FillComboFontSize(sizes);
    const QSignalBlocker blockSizes(cboFontSize);
    cboFontSize->clear();
    cboFontSize->addItems(sizes);
    // If the list has no "14", the index is -1 and no size is shown as chosen.
    cboFontSize->setCurrentIndex(cboFontSize->findText(QStringLiteral("14")));
}

void FormattingControls::showWorksheetFont(const QString& name, const QString& nominalSize)
{
    IsUpdatingControls = true;
    const int fontIndex = cboFonts->findText(name, Qt::MatchExactly);
    if (fontIndex >= 0)
        cboFonts->setCurrentIndex(fontIndex);  // a font not in the list leaves the box as it was
    IsUpdatingControls = false;
    // The size is shown after the font, and it sets and clears the flag itself.
    showWorksheetSize(nominalSize);
}

void FormattingControls::showWorksheetSize(const QString& nominalSize)
{
    IsUpdatingControls = true;
    const int sizeIndex = cboFontSize->findText(nominalSize, Qt::MatchExactly);
    if (sizeIndex >= 0)
        cboFontSize->setCurrentIndex(sizeIndex);
    IsUpdatingControls = false;
}

void FormattingControls::relayoutActive()
{
    // The form must not be null; both callers check ActiveWorksheetForm before they get here.
    WorksheetForm* form = ActiveWorksheetForm;
    BusyRelayout busy(form);
    form->ApplyFontSettings();
    form->FinalLayout();
}

void FormattingControls::fontNameChosen(int index)
{
    // Nothing changes with no worksheet open, while loading, without an active form, or with no
    // item chosen (index -1).
    if (!IsWorksheetOpen() || IsLoading || !ActiveWorksheetForm || index < 0)
        return;
    // The name is stored even while IsUpdatingControls is set, so the worksheet follows the box
    // either way; only the relayout is skipped.
    ActiveWorksheetForm->WS.Font().strName = cboFonts->itemText(index);
    if (IsUpdatingControls)
        return;
    relayoutActive();
}

void FormattingControls::fontSizeChosen(int index)
{
    if (!IsWorksheetOpen() || IsLoading || !ActiveWorksheetForm || index < 0)
        return;
    // The box shows nominal sizes, and DisplaySizeToPageSize converts the text into the size the
    // page uses.
    ActiveWorksheetForm->WS.Font().sngSize = DisplaySizeToPageSize(cboFontSize->itemText(index));
    if (IsUpdatingControls)
        return;
    relayoutActive();
}

void FormattingControls::chooseSize(const QString& nominalSize)
{
    const int index = cboFontSize->findText(nominalSize, Qt::MatchExactly);
    if (index < 0)
        return;
    // setCurrentIndex does not emit activated, so the handler is called here directly and does the
    // same work a user's choice would.
    cboFontSize->setCurrentIndex(index);
    fontSizeChosen(index);
}

QColor FormattingControls::chooseColor()
{
    // One dialog for both buttons: it starts from the colour last chosen,
    // and a cancel leaves that colour as the result.
    if (const auto chosen = Dialogs().color(m_dialogColor, tr("Color")))
        m_dialogColor = *chosen;
    return m_dialogColor;
}

void FormattingControls::colorClicked(bool lines)
{
    if (!IsWorksheetOpen() || !ActiveWorksheetForm)
        return;
    WorksheetForm* form = ActiveWorksheetForm;
    // The colour is applied even after a cancel, in which case it is the last colour chosen, or
    // black before any choice.
    const int32_t color = LongFromColor(chooseColor());
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (lines) {
        form->WS.Lines().lngColor = color;
        form->ApplyLineSettings();
    } else {
        form->WS.Font().lngColor = color;
        form->ApplyFontColors();
    }
    // The cursor is restored before FinalLayout, so only the setting change runs under the
    // hourglass.
    QApplication::restoreOverrideCursor();
    form->FinalLayout();
    form->picWorksheet()->setFocus();
}

void FormattingControls::lineStyleClicked()
{
    if (!IsWorksheetOpen() || !ActiveWorksheetForm)
        return;
    // A click on the button part, not its menu, changes no setting; it only lays the page out
    // again.
    ActiveWorksheetForm->FinalLayout();
    ActiveWorksheetForm->picWorksheet()->setFocus();
}

int FormattingControls::BorderWidthForPrintWidth(int printWidth, int current)
{
    // For example, 10 pt gives a screen width of 2 and 16 gives 3. A value outside the menu's
    // widths, such as 5, keeps the current width.
    switch (printWidth) {
    case 2: case 4: case 6: return 1;
    case 8: case 10: case 12: return 2;
    case 14: case 16: return 3;
    default: return current;
    }
}

void FormattingControls::lineStyleChosen(int printWidth)
{
    if (!IsWorksheetOpen() || !ActiveWorksheetForm)
        return;
    clsLines& lines = ActiveWorksheetForm->WS.Lines();
    // Both values fit in int16_t because the menu offers only 2 to 16.
    lines.intPrintWidth = int16_t(printWidth);
    lines.intBorderWidth = int16_t(BorderWidthForPrintWidth(printWidth, lines.intBorderWidth));
    ActiveWorksheetForm->ApplyLineSettings();
    ActiveWorksheetForm->FinalLayout();
    ActiveWorksheetForm->picWorksheet()->setFocus();
}
