// The Quick Facts options panel as worksheet files list it.

#include "worksheets/quickfacts/quickfactsdocument.h"
#include "worksheets/quickfacts/quickfactspage.h"

#include <algorithm>

namespace {

const QString CheckBox = QStringLiteral("CheckBox");
const QString OptionButton = QStringLiteral("OptionButton");
const QString TextBox = QStringLiteral("TextBox");
const QString ComboBox = QStringLiteral("ComboBox");
const QString Frame = QStringLiteral("Frame");
const QString CommandButton = QStringLiteral("CommandButton");

// Appends a frame, one check box for each of the 21 numbers (indices 0 to 20, ticked as in set),
// and then the three range buttons with their captions.
void AddNumberFrame(QList<PanelControl>& panel, const QString& frame, const QString& boxes,
                    const NumberSet& set, const char* low, const char* high, const char* clear)
{
    panel << PlainControl(Frame, frame);
    for (int v = 0; v < int(set.size()); ++v)
        panel << CheckBoxControl(boxes, int16_t(v), set[size_t(v)]);
    panel << PlainControl(CommandButton, QLatin1String(low), 0, QStringLiteral("1 - 10"))
          << PlainControl(CommandButton, QLatin1String(high), 0, QStringLiteral("11 - 20"))
          << PlainControl(CommandButton, QLatin1String(clear), 0, QStringLiteral("Clear"));
}

// A whole number text, as the number boxes hold it.
bool WholeNumber(const QString& text, int* value)
{
    // Trims first, so " 12 " reads as 12; "12.5" or an empty text fails. On failure *value is
    // still written (0).
    bool ok = false;
    *value = text.trimmed().toInt(&ok);
    return ok;
}

}  // namespace

// Lists every panel control in a fixed order with its current state from mOptions. SetPanelControl
// reads such controls back.
QList<PanelControl> QuickFactsDocument::PanelControls() const
{
    const QuickFactsOptions& o = mOptions;
    QList<PanelControl> panel;
    panel << PlainControl(QStringLiteral("PictureBox"), QStringLiteral("picControlPanel"))
          << TextBoxControl(QStringLiteral("txtQuestions"), 0, QString::number(o.Questions))
          << PlainControl(QStringLiteral("Toolbar"), QStringLiteral("tbWorksheet"))
          << PlainControl(QStringLiteral("SSTab"), QStringLiteral("tabControls"))
          << PlainControl(Frame, QStringLiteral("fraTab"), 0) << PlainControl(Frame, QStringLiteral("fraTab"), 1);
    // One check box for each operation, with its index equal to the QuickFactOperation value.
    for (int i = 0; i < QuickFactOperationCount; ++i)
        panel << CheckBoxControl(QStringLiteral("chkOperations"), int16_t(i), o.Operations[size_t(i)]);
    AddNumberFrame(panel, QStringLiteral("fraFirstNum"), QStringLiteral("chkFirstNum"), o.FirstNum,
                   "cmdAllTopNum", "cmdAllTopNumC", "cmdNoneTopNum");
    AddNumberFrame(panel, QStringLiteral("fraSecondNum"), QStringLiteral("chkSecondNum"), o.SecondNum,
                   "cmdAllBottomNum", "cmdAllBottomNumC", "cmdNoneBottomNum");
    // indexOf gives -1 when LimitSums is not one of the entries.
    panel << PlainControl(QStringLiteral("Label"), QStringLiteral("lblLimitSums"), 0, QStringLiteral("Limit Sums:"))
          << ComboBoxControl(QStringLiteral("cboLimitSums"), 0, int16_t(LimitSumsEntries().indexOf(o.LimitSums)))
          << CheckBoxControl(QStringLiteral("chkQuestionsPerRow"), 0, o.QuestionsPerRowManual)
          << TextBoxControl(QStringLiteral("txtQuestionsPerRow"), 0, o.QuestionsPerRow, o.QuestionsPerRowManual)
          << CheckBoxControl(QStringLiteral("chkAnswerLine"), 0, o.AnswerLine)
          << PlainControl(Frame, QStringLiteral("fraNumbering"));
    // Exactly the option button whose index equals the stored value is shown selected; indices 0
    // to 2 cover Numbering.
    for (int16_t i = 0; i < 3; ++i)
        panel << OptionButtonControl(QStringLiteral("optNumbering"), i, o.Numbering == i);
    panel << PlainControl(Frame, QStringLiteral("fraOrientation"));
    for (int16_t i = 0; i < 2; ++i)
        panel << OptionButtonControl(QStringLiteral("optOrientation"), i, int(o.Orientation) == i);
    panel << PlainControl(Frame, QStringLiteral("fraQuestionMix"));
    for (int16_t i = 0; i < 2; ++i)
        panel << OptionButtonControl(QStringLiteral("optQuestionMix"), i, int(o.Mix) == i);
    return panel;
}

// Applies one control to mOptions. It returns true when the control was recognised and applied (or
// was an unselected option button), and false for an unknown name, index or kind, or invalid
// content. Names match case-insensitively.
bool QuickFactsDocument::SetPanelControl(const PanelControl& c)
{
    QuickFactsOptions& o = mOptions;
    const auto named = [&c](const char* name) { return c.Name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
    int number = 0;
    if (c.Kind == TextBox && named("txtQuestions") && c.Index == 0) {
        if (!WholeNumber(c.Text, &number))
            return false;
        // Clamped to 1..MaxQuickFacts: "250" becomes 100 and "0" becomes 1.
        o.Questions = int16_t(std::clamp(number, 1, QuickFacts::MaxQuickFacts));
        return true;
    }
    if (c.Kind == TextBox && named("txtQuestionsPerRow") && c.Index == 0) {
        // Kept as text, unvalidated, cut to three characters: "1234" becomes "123".
        o.QuestionsPerRow = c.Text.left(3);   // the layout reads at most 9
        return true;
    }
    if (c.Kind == ComboBox && named("cboLimitSums") && c.Index == 0) {
        const QStringList entries = LimitSumsEntries();
        // Out-of-range list indices, including -1, are refused. ListIndex 3, for example, stores
        // "Up to 7".
        if (c.ListIndex < 0 || c.ListIndex >= entries.size())
            return false;
        o.LimitSums = entries[c.ListIndex];
        return true;
    }
    if (c.Kind == CheckBox) {
        // Index must lie in 0..size-1 for the array being set.
        const auto inRange = [&c](int size) { return c.Index >= 0 && c.Index < size; };
        if (named("chkOperations") && inRange(QuickFactOperationCount))
            o.Operations[size_t(c.Index)] = c.Checked;
        else if (named("chkFirstNum") && inRange(int(o.FirstNum.size())))
            o.FirstNum[size_t(c.Index)] = c.Checked;
        else if (named("chkSecondNum") && inRange(int(o.SecondNum.size())))
            o.SecondNum[size_t(c.Index)] = c.Checked;
        else if (named("chkQuestionsPerRow") && c.Index == 0)
            o.QuestionsPerRowManual = c.Checked;
        else if (named("chkAnswerLine") && c.Index == 0)
            o.AnswerLine = c.Checked;
        else
            return false;
        return true;
    }
    if (c.Kind == OptionButton) {
        if (!c.Checked)
            return true;   // the selected one of the group says it all
        // Numbering keeps the index itself (0 to 2). Orientation and Mix convert 0 or 1 to their
        // enums.
        if (named("optNumbering") && c.Index >= 0 && c.Index <= 2)
            o.Numbering = c.Index;
        else if (named("optOrientation") && (c.Index == 0 || c.Index == 1))
            o.Orientation = QuestionOrientation(c.Index);
        else if (named("optQuestionMix") && (c.Index == 0 || c.Index == 1))
            o.Mix = QuestionMix(c.Index);
        else
            return false;
        return true;
    }
    // Any other control kind is not part of this panel.
    return false;
}
