// The Column Arithmetic options panel as worksheet files list it.

#include "worksheets/columnarithmetic/columnarithmeticdocument.h"

#include <algorithm>

using namespace ColumnArithmetic;

namespace {

// Kind strings of a PanelControl, compared exactly against c.Kind in SetPanelControl.
const QString CheckBox = QStringLiteral("CheckBox");
const QString OptionButton = QStringLiteral("OptionButton");
const QString TextBox = QStringLiteral("TextBox");
const QString ComboBox = QStringLiteral("ComboBox");

}  // namespace

// Lists the panel's controls in a fixed order with their current values from mOptions;
// SetPanelControl takes each back by name and index.
QList<PanelControl> ColumnArithmeticDocument::PanelControls() const
{
    const ColumnArithmeticOptions& o = mOptions;
    QList<PanelControl> panel;
    panel << PlainControl(QStringLiteral("PictureBox"), QStringLiteral("picControlPanel"))
          << TextBoxControl(QStringLiteral("txtQuestions"), 0, QString::number(o.Questions));
    // The digit boxes list 1, 2, ... so the entry is the digits less one.
    for (int16_t i = 0; i < ColumnOperationCount; ++i)
        panel << CheckBoxControl(QStringLiteral("chkOperations"), i, o.Operations[size_t(i)])
              << ComboBoxControl(QStringLiteral("cboFirstDigits"), i, int16_t(o.FirstDigits[size_t(i)] - 1))
              << ComboBoxControl(QStringLiteral("cboSecondDigits"), i, int16_t(o.SecondDigits[size_t(i)] - 1));
    panel << PlainControl(QStringLiteral("Frame"), QStringLiteral("fraRegrouping"));
    // One option button per Regrouping value, 0 to 3, with only the one matching the setting
    // checked; numbering and question mix follow the same pattern.
    for (int16_t i = 0; i < 4; ++i)
        panel << OptionButtonControl(QStringLiteral("optRegrouping"), i, int(o.Regroup) == i);
    panel << CheckBoxControl(QStringLiteral("chkCarryBoxes"), 0, o.CarryBoxes)
          << CheckBoxControl(QStringLiteral("chkGrid"), 0, o.Grid)
          << CheckBoxControl(QStringLiteral("chkQuestionsPerRow"), 0, o.QuestionsPerRowManual)
          << TextBoxControl(QStringLiteral("txtQuestionsPerRow"), 0, QString::number(o.QuestionsPerRow),
                            o.QuestionsPerRowManual)
          << PlainControl(QStringLiteral("Frame"), QStringLiteral("fraNumbering"));
    for (int16_t i = 0; i < 3; ++i)
        panel << OptionButtonControl(QStringLiteral("optNumbering"), i, o.Numbering == i);
    panel << PlainControl(QStringLiteral("Frame"), QStringLiteral("fraQuestionMix"));
    for (int16_t i = 0; i < 2; ++i)
        panel << OptionButtonControl(QStringLiteral("optQuestionMix"), i, int(o.Mix) == i);
    return panel;
}

// Applies one control read from a worksheet file to mOptions, matching names regardless of case.
// Returns false for a control it does not know, text that is not a number, or a digit count out of
// range, and true when the value is taken.
bool ColumnArithmeticDocument::SetPanelControl(const PanelControl& c)
{
    ColumnArithmeticOptions& o = mOptions;
    const auto named = [&c](const char* name) { return c.Name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
    // Only indices 0 to 2 name an operation; the per-operation controls with any other index fall
    // through to false.
    const bool operationIndex = c.Index >= 0 && c.Index < ColumnOperationCount;
    if (c.Kind == TextBox && c.Index == 0 && (named("txtQuestions") || named("txtQuestionsPerRow"))) {
        bool ok = false;
        const int number = c.Text.trimmed().toInt(&ok);
        if (!ok)
            return false;
        // Counts out of range are clamped rather than refused: 75 questions become MaxQuestions
        // (60), 0 becomes 1, and questions per row stay within 1 to 9.
        if (named("txtQuestions"))
            o.Questions = int16_t(std::clamp(number, 1, MaxQuestions));
        else
            o.QuestionsPerRow = int16_t(std::clamp(number, 1, 9));
        return true;
    }
    if (c.Kind == ComboBox && operationIndex && (named("cboFirstDigits") || named("cboSecondDigits"))) {
        const ColumnOperation operation = ColumnOperation(c.Index);
        const bool first = named("cboFirstDigits");
        // The list index is the digits less one; multiplication's second number allows 3 digits,
        // so list index 3 (4 digits) is refused and the option keeps its value.
        const int digits = c.ListIndex + 1;
        if (digits < 1 || digits > (first ? MaxFirstDigits(operation) : MaxSecondDigits(operation)))
            return false;
        (first ? o.FirstDigits : o.SecondDigits)[size_t(c.Index)] = int16_t(digits);
        return true;
    }
    if (c.Kind == CheckBox) {
        if (named("chkOperations") && operationIndex)
            o.Operations[size_t(c.Index)] = c.Checked;
        else if (named("chkCarryBoxes") && c.Index == 0)
            o.CarryBoxes = c.Checked;
        else if (named("chkGrid") && c.Index == 0)
            o.Grid = c.Checked;
        else if (named("chkQuestionsPerRow") && c.Index == 0)
            o.QuestionsPerRowManual = c.Checked;
        else
            return false;
        return true;
    }
    if (c.Kind == OptionButton) {
        // An unchecked button changes nothing yet counts as handled, so the buttons of a group can
        // arrive in any order.
        if (!c.Checked)
            return true;   // the selected one of the group says it all
        if (named("optRegrouping") && c.Index >= 0 && c.Index <= 3)
            o.Regroup = Regrouping(c.Index);
        else if (named("optNumbering") && c.Index >= 0 && c.Index <= 2)
            o.Numbering = c.Index;
        else if (named("optQuestionMix") && (c.Index == 0 || c.Index == 1))
            o.Mix = QuestionMix(c.Index);
        else
            return false;
        return true;
    }
    // Any other kind of control is not recognised.
    return false;
}
