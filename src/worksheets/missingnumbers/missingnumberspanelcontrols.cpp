// The Missing Numbers options panel as worksheet files list it.

#include "worksheets/missingnumbers/missingnumbersdocument.h"

#include <algorithm>

using namespace MissingNumbers;

namespace {

// Values of PanelControl::Kind compared in SetPanelControl, one for each kind of control.
const QString CheckBox = QStringLiteral("CheckBox");
const QString OptionButton = QStringLiteral("OptionButton");
const QString TextBox = QStringLiteral("TextBox");

// A value list as the command line writes it ("1-10,12"), and back.
QString ValuesText(const QList<int>& values)
{
    // Both value lists go through the first-values description, so the second list is written and
    // checked with that option's format and range.
    return OptionValueText(*FindOption(MissingNumbersDocument::Fields().description(), QStringLiteral("first-values")),
                           IntList(values));
}

// Returns false and leaves *values as it was when the text does not parse; a parsed list comes
// back sorted and without repeats.
bool ValuesFrom(const QString& text, QList<int>* values)
{
    const std::optional<QVariant> parsed = ParseOptionText(
        *FindOption(MissingNumbersDocument::Fields().description(), QStringLiteral("first-values")), text, nullptr);
    if (parsed)
        *values = ToIntList(*parsed);
    return parsed.has_value();
}

// *value is written even on failure, as 0 from QString::toInt.
bool WholeNumber(const QString& text, int* value)
{
    bool ok = false;
    *value = text.trimmed().toInt(&ok);
    return ok;
}

}  // namespace

// Give other code the same list format the panel uses.
QString MissingNumbersValuesText(const QList<int>& values) { return ValuesText(values); }
bool MissingNumbersValuesFrom(const QString& text, QList<int>* values) { return ValuesFrom(text, values); }

// The panel in a fixed order. Each group of boxes or buttons shares one name and is told apart by
// Index, which SetPanelControl reads back.
QList<PanelControl> MissingNumbersDocument::PanelControls() const
{
    const MissingNumbersOptions& o = mOptions;
    QList<PanelControl> panel;
    panel << TextBoxControl(QStringLiteral("txtQuestions"), 0, QString::number(o.Questions));
    for (int i = 0; i < QuickFactOperationCount; ++i)
        panel << CheckBoxControl(QStringLiteral("chkOperations"), int16_t(i), o.Operations[size_t(i)]);
    panel << TextBoxControl(QStringLiteral("txtFirstValues"), 0, ValuesText(o.FirstValues))
          << TextBoxControl(QStringLiteral("txtSecondValues"), 0, ValuesText(o.SecondValues))
          << TextBoxControl(QStringLiteral("txtSumLimit"), 0, o.SumLimit > 0 ? QString::number(o.SumLimit) : QString());
    for (int16_t i = 0; i < 4; ++i)
        panel << OptionButtonControl(QStringLiteral("optBlank"), i, int(o.Blank) == i);
    for (int16_t i = 0; i < 3; ++i)
        panel << TextBoxControl(QStringLiteral("txtShare"), i, QString::number(o.Shares[size_t(i)]));
    panel << CheckBoxControl(QStringLiteral("chkFactFamilies"), 0, o.FactFamilies);
    for (int16_t i = 0; i < 2; ++i)
        panel << OptionButtonControl(QStringLiteral("optBlankStyle"), i, int(o.Style) == i);
    for (int16_t i = 0; i < 3; ++i)
        panel << OptionButtonControl(QStringLiteral("optNumbering"), i, o.Numbering == i);
    return panel;
}

// Applies one control to the options. True when the name, index and value were taken, or for an
// unchecked option button. False for an unknown control or text that does not parse, except that
// unreadable sum-limit text clears the limit and still returns true.
bool MissingNumbersDocument::SetPanelControl(const PanelControl& c)
{
    MissingNumbersOptions& o = mOptions;
    const auto named = [&c](const char* name) { return c.Name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
    int number = 0;
    if (c.Kind == TextBox) {
        // Out-of-range counts are clamped into 1 to MaxQuestions, so "0" becomes 1; text that is
        // not a number falls through every branch to false.
        if (named("txtQuestions") && c.Index == 0 && WholeNumber(c.Text, &number))
            o.Questions = int16_t(std::clamp(number, 1, MaxQuestions));
        else if (named("txtFirstValues") && c.Index == 0)
            return ValuesFrom(c.Text, &o.FirstValues);
        else if (named("txtSecondValues") && c.Index == 0)
            return ValuesFrom(c.Text, &o.SecondValues);
        else if (named("txtSumLimit") && c.Index == 0)
            o.SumLimit = WholeNumber(c.Text, &number) ? std::clamp(number, 0, 2 * MaxValue) : 0;
        else if (named("txtShare") && c.Index >= 0 && c.Index < 3 && WholeNumber(c.Text, &number))
            o.Shares[size_t(c.Index)] = std::clamp(number, 0, 100);
        else
            return false;
        return true;
    }
    if (c.Kind == CheckBox) {
        if (named("chkOperations") && c.Index >= 0 && c.Index < QuickFactOperationCount)
            o.Operations[size_t(c.Index)] = c.Checked;
        else if (named("chkFactFamilies") && c.Index == 0)
            o.FactFamilies = c.Checked;
        else
            return false;
        return true;
    }
    if (c.Kind == OptionButton) {
        if (!c.Checked)
            return true;   // the selected one of the group says it all
        if (named("optBlank") && c.Index >= 0 && c.Index < 4)
            o.Blank = BlankPlace(c.Index);
        else if (named("optBlankStyle") && (c.Index == 0 || c.Index == 1))
            o.Style = BlankStyle(c.Index);
        else if (named("optNumbering") && c.Index >= 0 && c.Index <= 2) {
            o.Numbering = c.Index;
            // The numbering is also written to the page settings at once.
            WS.Page().intNumbering = c.Index;
        } else
            return false;
        return true;
    }
    return false;
}
