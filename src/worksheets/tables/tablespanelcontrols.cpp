// The Tables options panel as worksheet files list it.

#include "worksheets/tables/tablesdocument.h"

namespace {

const QString Frame = QStringLiteral("Frame");
const QString CommandButton = QStringLiteral("CommandButton");

}  // namespace

QList<PanelControl> TablesDocument::PanelControls() const
{
    QList<PanelControl> panel;
    // The controls are listed in a fixed order, with the two fraTab frames as indexes 0 and 1.
    panel << PlainControl(QStringLiteral("PictureBox"), QStringLiteral("picControlPanel"))
          << PlainControl(QStringLiteral("Toolbar"), QStringLiteral("tbWorksheet"))
          << PlainControl(QStringLiteral("SSTab"), QStringLiteral("tabControls"))
          << PlainControl(Frame, QStringLiteral("fraTab"), 0) << PlainControl(Frame, QStringLiteral("fraTab"), 1)
          << PlainControl(Frame, QStringLiteral("fraTables"));
    // There is one option button per TableKind, and only the current kind is checked.
    for (int16_t i = 0; i < TableKindCount; ++i)
        panel << OptionButtonControl(QStringLiteral("optTable"), i, int(mOptions.Kind) == i);
    // The column button (index 1) is listed before the row button (index 0).
    panel << PlainControl(CommandButton, QStringLiteral("cmdScramble"), 1, QStringLiteral("Scramble Columns"))
          << PlainControl(CommandButton, QStringLiteral("cmdScramble"), 0, QStringLiteral("Scramble Rows"));
    AppendHideButtonControls(panel);
    return panel;
}

bool TablesDocument::SetPanelControl(const PanelControl& c)
{
    // Only optTable option buttons with an index from 0 to 2 are taken; every other control
    // returns false.
    if (c.Kind != QLatin1String("OptionButton") || c.Name.compare(QLatin1String("optTable"), Qt::CaseInsensitive) != 0 ||
        c.Index < 0 || c.Index >= TableKindCount)
        return false;
    // An unchecked button is accepted but changes nothing. The kind is set directly, not through
    // setOptions, so no change is reported.
    if (c.Checked)   // the selected one of the group says it all
        mOptions.Kind = TableKind(c.Index);
    return true;
}
