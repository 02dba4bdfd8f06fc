/*
 * Connects the Hundred Table page functions to the number-table document. The overrides name the
 * grid size and the element arrays, and each generation lays out the grid, fills it from the
 * options and shows every number. Option changes go through setOptions, which stores the options
 * and reports the change; the text setters and FreshTable edit a copy and pass it back, so each
 * accepted change is reported. The panel lists the start and step boxes and takes back only their
 * typed text.
 */
#include "worksheets/hundredtable/hundredtabledocument.h"

#include "page/pagemodel.h"
#include "worksheets/hundredtable/hundredtablepage.h"

namespace HE = HundredTable::HundredTableElements;

HundredTableDocument::HundredTableDocument(const WorksheetEnvironment& environment)
    : NumberTableDocument(environment)
{
}

int HundredTableDocument::GridSize() const
{
    return HundredTable::Size;
}

QString HundredTableDocument::NumberArray() const
{
    return HE::Number;
}

QString HundredTableDocument::BoxArray() const
{
    return HE::Box;
}

void HundredTableDocument::LoadControls()
{
    HundredTable::LoadControls(page());
}

void HundredTableDocument::LayoutTableGrid()
{
    HundredTable::LayoutTableGrid(page(), WS);
}

void HundredTableDocument::FirstWorksheet()
{
    // The grid is laid out before the numbers are filled and shown; FinalLayout later centres each
    // number in the box the grid placed.
    LayoutTableGrid();
    HundredTable::FillTable(page(), mOptions);
    ShowAllNumbers();
}

void HundredTableDocument::setOptions(const HundredTableOptions& options)
{
    mOptions = options;
    ReportOptionsChanged();
}

void HundredTableDocument::SetStartText(const QString& text)
{
    HundredTableOptions o = mOptions;
    o.StartAt = text;
    setOptions(o);
}

void HundredTableDocument::SetStepText(const QString& text)
{
    HundredTableOptions o = mOptions;
    o.IncrementBy = text;
    setOptions(o);
}

void HundredTableDocument::FreshTable()
{
    HundredTableOptions checked = mOptions;
    // A box that holds no whole number is reset to "1". For example, a start of "5-3" becomes "1".
    // setOptions, and so the change report, runs only when a box actually changed.
    CheckStartValues(checked);
    if (checked.StartAt != mOptions.StartAt || checked.IncrementBy != mOptions.IncrementBy)
        setOptions(checked);
    // The surface stays hidden while the table is rebuilt; FinalLayout shows it again.
    page().HideSurface();
    HundredTable::HideTableElements(page());
    FirstWorksheet();
    FinalLayout();
}

void HundredTableDocument::FinalLayout()
{
    HundredTable::FinalLayout(page(), WS.Font().sngSize);
}

QList<PanelControl> HundredTableDocument::PanelControls() const
{
    const QString Label = QStringLiteral("Label");
    const QString Image = QStringLiteral("Image");
    QList<PanelControl> panel;
    panel << PlainControl(QStringLiteral("PictureBox"), QStringLiteral("picControlPanel"))
          << PlainControl(QStringLiteral("Toolbar"), QStringLiteral("tbWorksheet"))
          << PlainControl(QStringLiteral("SSTab"), QStringLiteral("tabControls"))
          << PlainControl(QStringLiteral("Frame"), QStringLiteral("fraTab"), 0)
          << PlainControl(QStringLiteral("Frame"), QStringLiteral("fraTab"), 1)
          << PlainControl(Label, QStringLiteral("lblStartAt"), 0, QStringLiteral("Start at:"))
          << TextBoxControl(QStringLiteral("txtStartAt"), 0, mOptions.StartAt)
          << PlainControl(Image, QStringLiteral("imgPosNeg"), 0)
          << PlainControl(Label, QStringLiteral("lblIncrementBy"), 0, QStringLiteral("Increment by:"))
          << TextBoxControl(QStringLiteral("txtIncrementBy"), 0, mOptions.IncrementBy)
          << PlainControl(Image, QStringLiteral("imgPosNeg"), 1);
    AppendHideButtonControls(panel);
    return panel;
}

bool HundredTableDocument::SetPanelControl(const PanelControl& c)
{
    // Only text box 0 holding up to four digits or minus signs is taken. For example, "12345" or
    // "1.5" returns false and leaves the options as they were.
    if (c.Kind != QLatin1String("TextBox") || c.Index != 0 || !IsBoxText(c.Text))
        return false;
    // Names match ignoring case. The text is stored directly, with no change report, unlike the
    // setters.
    if (c.Name.compare(QLatin1String("txtStartAt"), Qt::CaseInsensitive) == 0)
        mOptions.StartAt = c.Text;
    else if (c.Name.compare(QLatin1String("txtIncrementBy"), Qt::CaseInsensitive) == 0)
        mOptions.IncrementBy = c.Text;
    else
        return false;
    return true;
}
