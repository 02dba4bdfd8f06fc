// The Long Division options panel as worksheet files list it.

#include "worksheets/longdivision/longdivisiondocument.h"

namespace {

// Control kinds as worksheet files name them, compared with PanelControl::Kind.
const QString CheckBox = QStringLiteral("CheckBox");
const QString OptionButton = QStringLiteral("OptionButton");
const QString TextBox = QStringLiteral("TextBox");
const QString ComboBox = QStringLiteral("ComboBox");

// A box's whole number within low..high.
bool NumberIn(const QString& text, int low, int high, int* value)
{
    // Blank or non-numeric text fails the parse and gives false; value then holds 0, which callers
    // use only on true.
    bool ok = false;
    *value = text.trimmed().toInt(&ok);
    return ok && *value >= low && *value <= high;
}

}  // namespace

// Lists every control of the panel in a fixed order, each carrying the current option value.
QList<PanelControl> LongDivisionDocument::PanelControls() const
{
    const LongDivisionOptions& o = mOptions;
    QList<PanelControl> panel;
    panel << PlainControl(QStringLiteral("PictureBox"), QStringLiteral("picControlPanel"))
          << PlainControl(QStringLiteral("Toolbar"), QStringLiteral("tbWorksheet"))
          << TextBoxControl(QStringLiteral("txtQuestions"), 0, QString::number(o.Questions))
          << TextBoxControl(QStringLiteral("txtDividendDigits"), 0, QString::number(o.DividendDigitsLow))
          << TextBoxControl(QStringLiteral("txtDividendDigits"), 1, QString::number(o.DividendDigitsHigh))
          << OptionButtonControl(QStringLiteral("optDivisors"), 0, !o.DivisorsByDigits)
          << OptionButtonControl(QStringLiteral("optDivisors"), 1, o.DivisorsByDigits);
    // One check box per divisor 2 to 12, indexed by the divisor itself; the last argument is true
    // only in ticked-box mode.
    for (int n = MinTickedDivisor; n <= MaxTickedDivisor; ++n)
        panel << CheckBoxControl(QStringLiteral("chkDivisor"), int16_t(n), o.Divisors[size_t(n)], !o.DivisorsByDigits);
    // The combo's list index is the digit count minus one: 1 digit is item 0, 2 digits item 1.
    panel << ComboBoxControl(QStringLiteral("cboDivisorDigits"), 0, int16_t(o.DivisorDigits - 1));
    // The group's indices match the enum values, so only the button whose index equals the rule is
    // checked.
    for (int16_t i = 0; i < 3; ++i)
        panel << OptionButtonControl(QStringLiteral("optRemainders"), i, int(o.Remainders) == i);
    for (int16_t i = 0; i < 3; ++i)
        panel << OptionButtonControl(QStringLiteral("optZero"), i, int(o.ZeroInQuotient) == i);
    panel << CheckBoxControl(QStringLiteral("chkGrid"), 0, o.Grid);
    return panel;
}

// Applies one control read back from a file. True means the control was recognised, even when an
// unchecked option button changed nothing; an unknown control, or a number or index out of range,
// returns false and leaves the options as they were.
bool LongDivisionDocument::SetPanelControl(const PanelControl& c)
{
    LongDivisionOptions& o = mOptions;
    int value = 0;
    if (c.Is(TextBox, QStringLiteral("txtQuestions"), 0) && NumberIn(c.Text, 1, MaxLongDivisions, &value)) {
        o.Questions = int16_t(value);
        return true;
    }
    // Index 0 sets the low end and 1 the high end; a low end above the high one is not refused
    // here, and ImpossibleReason reports it.
    if (c.Kind == TextBox && c.Name.compare(QStringLiteral("txtDividendDigits"), Qt::CaseInsensitive) == 0 &&
        (c.Index == 0 || c.Index == 1) && NumberIn(c.Text, MinDividendDigits, MaxDividendDigits, &value)) {
        (c.Index == 0 ? o.DividendDigitsLow : o.DividendDigitsHigh) = int16_t(value);
        return true;
    }
    if (c.Is(OptionButton, QStringLiteral("optDivisors"), c.Index) && (c.Index == 0 || c.Index == 1)) {
        // Only the checked button of a group sets a value; an unchecked one is still consumed and
        // returns true.
        if (c.Checked)
            o.DivisorsByDigits = c.Index == 1;
        return true;
    }
    if (c.Is(CheckBox, QStringLiteral("chkDivisor"), c.Index) && c.Index >= MinTickedDivisor &&
        c.Index <= MaxTickedDivisor) {
        o.Divisors[size_t(c.Index)] = c.Checked;
        return true;
    }
    // List items 0 and 1 give 1 and 2 digits; any other item is refused.
    if (c.Is(ComboBox, QStringLiteral("cboDivisorDigits"), 0) && (c.ListIndex == 0 || c.ListIndex == 1)) {
        o.DivisorDigits = int16_t(c.ListIndex + 1);
        return true;
    }
    if (c.Is(OptionButton, QStringLiteral("optRemainders"), c.Index) && c.Index >= 0 && c.Index < 3) {
        if (c.Checked)
            o.Remainders = RemainderRule(c.Index);
        return true;
    }
    if (c.Is(OptionButton, QStringLiteral("optZero"), c.Index) && c.Index >= 0 && c.Index < 3) {
        if (c.Checked)
            o.ZeroInQuotient = ZeroRule(c.Index);
        return true;
    }
    if (c.Is(CheckBox, QStringLiteral("chkGrid"), 0)) {
        o.Grid = c.Checked;
        return true;
    }
    return false;
}
