// The Match-Up options panel as worksheet files list it.

#include "worksheets/matchup/matchupdocument.h"

#include <algorithm>

namespace {

// Kind names as PanelControl.Kind carries them; SetPanelControl compares kinds exactly, unlike
// names.
const QString CheckBox = QStringLiteral("CheckBox");
const QString OptionButton = QStringLiteral("OptionButton");
const QString TextBox = QStringLiteral("TextBox");
const QString Frame = QStringLiteral("Frame");

// One caption per operation, in MatchUpOperation order.
const char* const OperationCaptions[] = {"Addition Questions:", "Subtraction Questions:",
                                         "Multiplication Questions:", "Division Questions:"};

// What a number box of at most maxLength digits can hold; blank included.
bool BoxText(const QString& text, int maxLength)
{
    // Only ASCII digits pass, so signs, spaces and decimal points are refused, while the empty
    // text passes; e.g. BoxText("", 3) is true and BoxText("1000", 3) false.
    return text.size() <= maxLength &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

}  // namespace

QList<PanelControl> MatchUpDocument::PanelControls() const
{
    const MatchUpOptions& o = mOptions;
    QList<PanelControl> panel;
    // The container controls come first and carry no value, only a name and an index.
    panel << PlainControl(QStringLiteral("PictureBox"), QStringLiteral("picControlPanel"))
          << PlainControl(QStringLiteral("Toolbar"), QStringLiteral("tbWorksheet"))
          << PlainControl(QStringLiteral("SSTab"), QStringLiteral("tabControls"))
          << PlainControl(Frame, QStringLiteral("fraTab"), 0) << PlainControl(Frame, QStringLiteral("fraTab"), 1)
          << PlainControl(QStringLiteral("SSTab"), QStringLiteral("SSTab1"));
    for (int k = 0; k < MatchUpOperationCount; ++k) {
        const MatchUpOperation operation = MatchUpOperation(k);
        // The operation number doubles as the control index of frTab, lblOperations,
        // txtNumQuestions, fraRange and chkBasicFacts.
        const int16_t index = int16_t(k);
        const bool rangesEnabled = RangeBoxesEnabled(o, operation);
        const OperationRanges& ranges = o.RangesOf(operation);
        panel << PlainControl(Frame, QStringLiteral("frTab"), index)
              << PlainControl(QStringLiteral("Label"), QStringLiteral("lblOperations"), index,
                              QLatin1String(OperationCaptions[k]))
              << TextBoxControl(QStringLiteral("txtNumQuestions"), index, QString::number(o.Counts[size_t(k)]))
              << PlainControl(Frame, QStringLiteral("fraRange"), index);
        for (int row = 0; row < 2; ++row) {
            const OperandRange& range = row == 0 ? ranges.First : ranges.Second;
            // Each range box is its own two-element array, with index 0 the low bound and 1 the
            // high. Both are disabled while that operation's Basic Facts is ticked.
            panel << TextBoxControl(RangeBoxName(operation, row), 0, range.Low, rangesEnabled)
                  << TextBoxControl(RangeBoxName(operation, row), 1, range.High, rangesEnabled);
        }
        panel << CheckBoxControl(QStringLiteral("chkBasicFacts"), index, o.BasicFacts[size_t(k)]);
    }
    // Each limit box is enabled only while its check box is ticked; Limit Differences itself is
    // disabled while subtraction's Basic Facts is ticked.
    panel << CheckBoxControl(QStringLiteral("chkLimitSums"), 0, o.LimitSums)
          << TextBoxControl(QStringLiteral("txtSumLimit"), 0, o.SumLimit, o.LimitSums)
          << CheckBoxControl(QStringLiteral("chkLimitDifferences"), 0, o.LimitDifferences, LimitDifferencesEnabled(o))
          << TextBoxControl(QStringLiteral("txtDiffLimit"), 0, o.DifferenceLimit, o.LimitDifferences)
          << PlainControl(Frame, QStringLiteral("fraMatching"));
    // One button per MatchingStyle; only the button whose index equals the style is checked.
    for (int16_t i = 0; i < 3; ++i)
        panel << OptionButtonControl(QStringLiteral("optAnswers"), i, int(o.Style) == i);
    panel << PlainControl(Frame, QStringLiteral("fraQuestionMix"));
    for (int16_t i = 0; i < 2; ++i)
        panel << OptionButtonControl(QStringLiteral("optQuestionMix"), i, int(o.Mix) == i);
    return panel;
}

bool MatchUpDocument::SetPanelControl(const PanelControl& c)
{
    MatchUpOptions& o = mOptions;
    // Names match without regard to case; an index outside 0 to 3 rules out the per-operation
    // arrays.
    const auto named = [&c](const QString& name) { return c.Name.compare(name, Qt::CaseInsensitive) == 0; };
    const auto operationIndex = [&c] { return c.Index >= 0 && c.Index < MatchUpOperationCount; };

    if (c.Kind == TextBox) {
        if (named(QStringLiteral("txtNumQuestions")) && operationIndex()) {
            const QString text = c.Text.trimmed();
            // Up to three digits are accepted and then capped at 30, so "045" gives 30 and "7"
            // gives 7. Any text with a non-digit is refused, and the old count stays.
            if (!BoxText(text, 3))
                return false;
            o.Counts[size_t(c.Index)] = int16_t(std::min(text.toInt(), MaxMatchUpQuestions));   // blank: 0
            return true;
        }
        // Limit boxes keep their raw text of up to four digits, and LimitValue reads it when rules
        // are built. A text that fails the check falls through and ends as unrecognised.
        if (named(QStringLiteral("txtSumLimit")) && c.Index == 0 && BoxText(c.Text, 4)) {
            o.SumLimit = c.Text;
            return true;
        }
        if (named(QStringLiteral("txtDiffLimit")) && c.Index == 0 && BoxText(c.Text, 4)) {
            o.DifferenceLimit = c.Text;
            return true;
        }
        // The name is matched against all eight range-box names; index 0 writes the low bound and
        // 1 the high.
        for (int k = 0; k < MatchUpOperationCount; ++k)
            for (int row = 0; row < 2; ++row) {
                if (!named(RangeBoxName(MatchUpOperation(k), row)) || (c.Index != 0 && c.Index != 1))
                    continue;
                // The untrimmed text is checked, so text with a space is refused and the bound
                // keeps its old text.
                if (!BoxText(c.Text, 3))
                    return false;
                OperandRange& range = row == 0 ? o.Ranges[size_t(k)].First : o.Ranges[size_t(k)].Second;
                (c.Index == 0 ? range.Low : range.High) = c.Text;
                return true;
            }
        return false;
    }
    if (c.Kind == CheckBox) {
        // This is set directly rather than through SetBasicFacts, so loading a file neither
        // rewrites the ranges nor unticks Limit Differences.
        if (named(QStringLiteral("chkBasicFacts")) && operationIndex())
            o.BasicFacts[size_t(c.Index)] = c.Checked;   // the file holds the ranges it wrote
        else if (named(QStringLiteral("chkLimitSums")) && c.Index == 0)
            o.LimitSums = c.Checked;
        else if (named(QStringLiteral("chkLimitDifferences")) && c.Index == 0)
            o.LimitDifferences = c.Checked;
        else
            return false;
        return true;
    }
    if (c.Kind == OptionButton) {
        if (!c.Checked)
            return true;   // the selected one of the group says it all
        // Indices 0 to 2 map straight onto MatchingStyle, and 0 or 1 onto MatchUpMix.
        if (named(QStringLiteral("optAnswers")) && c.Index >= 0 && c.Index <= 2)
            o.Style = MatchingStyle(c.Index);
        else if (named(QStringLiteral("optQuestionMix")) && (c.Index == 0 || c.Index == 1))
            o.Mix = MatchUpMix(c.Index);
        else
            return false;
        return true;
    }
    // Any other kind, such as a frame, label or tab, is not settled here and reports false.
    return false;
}
