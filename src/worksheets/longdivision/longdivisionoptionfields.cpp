// The Long Division options described once: the command line, presets
// and the options map all come from here.

#include "worksheets/longdivision/longdivisiondocument.h"
#include "worksheets/longdivision/longdivisionquestions.h"
#include "worksheets/optionfields.h"

#include <QCoreApplication>

namespace {

using Field = OptionField<LongDivisionOptions>;

// Each list holds the words for one RemainderRule value in the enum's order (none 0, allowed 1,
// always 2), so a list's position is the rule and its first word is the one written out.
const QList<QStringList> Remainders = {{QStringLiteral("none")}, {QStringLiteral("allowed")}, {QStringLiteral("always")}};
// A choice may have several words, such as never and avoid for ZeroRule::Avoid; the getter writes
// only the first.
const QList<QStringList> Zeros = {{QStringLiteral("either")}, {QStringLiteral("never"), QStringLiteral("avoid")},
                                  {QStringLiteral("always"), QStringLiteral("require")}};

// Compares the value's text exactly with the first word of each choice and returns that choice's
// position; text matching none gives 0, the first choice.
int IndexOfWord(const QList<QStringList>& choices, const QVariant& value)
{
    for (int i = 0; i < choices.size(); ++i)
        if (choices[i].first() == value.toString())
            return i;
    return 0;
}

}  // namespace

const OptionFields<LongDivisionOptions>& LongDivisionDocument::Fields()
{
    // A function-local static, so the list is built once, on the first call, and shared by every
    // later call.
    static const OptionFields<LongDivisionOptions> fields = {
        Field{NumberOption(QStringLiteral("questions"), 1, MaxLongDivisions,
                           QCoreApplication::translate("Options", "How many questions, 1 to %1 (default 9).").arg(MaxLongDivisions)),
              [](const LongDivisionOptions& o) { return QVariant(int(o.Questions)); },
              [](LongDivisionOptions& o, const QVariant& v) { o.Questions = int16_t(v.toInt()); }},
        Field{RangeOption(QStringLiteral("dividend-digits"), MinDividendDigits, MaxDividendDigits,
                          QCoreApplication::translate("Options", "Digits of the dividends, 2 to 5: N or N-M such as 3-4 (default 3).")),
              [](const LongDivisionOptions& o) {
                  // The range goes out as a two-element list, low then high, such as [3, 4].
                  return QVariant(QVariantList{int(o.DividendDigitsLow), int(o.DividendDigitsHigh)});
              },
              [](LongDivisionOptions& o, const QVariant& v) {
                  // A missing low end falls back to 3 and a missing high end to the low end, so a
                  // single number 4 gives the range 4-4.
                  const QList<int> range = ToIntList(v);
                  o.DividendDigitsLow = int16_t(range.value(0, 3));
                  o.DividendDigitsHigh = int16_t(range.value(1, o.DividendDigitsLow));
              }},
        // Before divisor-digits: a map that names both ends in the mode
        // divisor-digits says.
        Field{NumberSetOption(QStringLiteral("divisors"), MinTickedDivisor, MaxTickedDivisor,
                              QCoreApplication::translate("Options", "The divisors, 2 to 12: numbers and ranges such as 2-9 or 3,4,7 "
                                             "(default 2-9).")),
              [](const LongDivisionOptions& o) { return IntList(TickedDivisors(o.Divisors)); },
              [](LongDivisionOptions& o, const QVariant& v) {
                  // Starts from no box ticked, so only listed numbers end up ticked; numbers
                  // outside 2 to 12 are dropped without an error.
                  o.Divisors = DivisorSet{};
                  for (int n : ToIntList(v))
                      if (n >= MinTickedDivisor && n <= MaxTickedDivisor)
                          o.Divisors[size_t(n)] = true;
                  // Giving a list switches to the ticked boxes; divisor-digits, set after this
                  // field, can switch back to digit counts.
                  o.DivisorsByDigits = false;
              }},
        Field{NumberOption(QStringLiteral("divisor-digits"), 1, 2,
                           QCoreApplication::translate("Options", "Every divisor of 1 digit (2 to 9) or 2 digits (10 to 99) in place of "
                                          "the divisors list, or none to use the list (default none)."),
                           {QStringLiteral("none")}),
              [](const LongDivisionOptions& o) {
                  // none stands for list mode; the digit count is written out only while it is in
                  // force.
                  return o.DivisorsByDigits ? QVariant(int(o.DivisorDigits)) : QVariant(QStringLiteral("none"));
              },
              [](LongDivisionOptions& o, const QVariant& v) {
                  // Only an integer selects digit mode; any other value, such as the word none,
                  // leaves the mode off and DivisorDigits as it was.
                  o.DivisorsByDigits = v.typeId() == QMetaType::Int;
                  if (o.DivisorsByDigits)
                      o.DivisorDigits = int16_t(v.toInt());
              }},
        Field{ChoiceOption(QStringLiteral("remainders"), Remainders,
                           QCoreApplication::translate("Options", "none: every division comes out even; allowed: some have a remainder; "
                                          "always: every one has (default none).")),
              [](const LongDivisionOptions& o) { return QVariant(Remainders[int(o.Remainders)].first()); },
              [](LongDivisionOptions& o, const QVariant& v) { o.Remainders = RemainderRule(IndexOfWord(Remainders, v)); }},
        Field{ChoiceOption(QStringLiteral("zero-in-quotient"), Zeros,
                           QCoreApplication::translate("Options", "Quotients with a 0 digit such as 618 / 6 = 103: either as drawn, never, "
                                          "or always (default either).")),
              [](const LongDivisionOptions& o) { return QVariant(Zeros[int(o.ZeroInQuotient)].first()); },
              [](LongDivisionOptions& o, const QVariant& v) { o.ZeroInQuotient = ZeroRule(IndexOfWord(Zeros, v)); }},
        Field{FlagOption(QStringLiteral("grid"), QCoreApplication::translate("Options", "A light digit grid to write the working in "
                                                                "(default no).")),
              [](const LongDivisionOptions& o) { return QVariant(o.Grid); },
              [](LongDivisionOptions& o, const QVariant& v) { o.Grid = v.toBool(); }},
    };
    return fields;
}

OptionsDescription LongDivisionDocument::DescribeOptions() const
{
    // The help text and limits of every option, taken from the same field list as the map and
    // presets.
    return Fields().description();
}

QVariantMap LongDivisionDocument::OptionsMap() const
{
    return Fields().toMap(mOptions);
}

QString LongDivisionDocument::SetOptionsMap(const QVariantMap& values)
{
    // Works on a copy, so a map with one bad value leaves the current options untouched: nothing
    // is applied unless every value was accepted.
    LongDivisionOptions changed = mOptions;
    const QString error = Fields().setAll(changed, values);
    if (!error.isEmpty())
        return error;
    setOptions(changed);
    // An empty string means every value was applied.
    return QString();
}

QString LongDivisionDocument::OptionsProblem() const
{
    // Empty when at least one question can be drawn; otherwise a sentence naming why none can be.
    return ImpossibleReason(mOptions);
}
