// The Quick Facts options described once: the command line, presets and
// the options map all come from here.

#include "worksheets/optionfields.h"
#include "worksheets/quickfacts/quickfactsdocument.h"
#include "worksheets/quickfacts/quickfactspage.h"

#include <QCoreApplication>

namespace {

using Field = OptionField<QuickFactsOptions>;

QVariant SetOf(const NumberSet& set)
{
    // The ticked numbers as a list of ints.
    return IntList(TickedNumbers(set));
}

NumberSet SetFrom(const QVariant& value)
{
    // The set starts all unticked. Numbers outside its indices are dropped and repeats do nothing,
    // so [3, 3, 25] ticks only 3.
    NumberSet set{};
    for (int n : ToIntList(value))
        if (n >= 0 && n < int(set.size()))
            set[size_t(n)] = true;
    return set;
}

// The first word of the entry of `choices` at index.
QVariant Word(const QList<QStringList>& choices, int index)
{
    // An index outside the list gives an empty string rather than failing.
    return choices.value(index).value(0);
}

int IndexOfWord(const QList<QStringList>& choices, const QVariant& value)
{
    // Only the first word of each entry is compared. A value that matches none gives 0, that is
    // vertical, none or random.
    for (int i = 0; i < choices.size(); ++i)
        if (choices[i].value(0) == value.toString())
            return i;
    return 0;
}

// The index into this list is cast straight to and from QuestionOrientation, so its order must
// follow the enum: vertical at 0.
const QList<QStringList> Orientations = {{QStringLiteral("vertical")}, {QStringLiteral("horizontal")}};
// In the order the worksheet numbers them: 0 none, 1 by row, 2 by column.
const QList<QStringList> Numberings = {
    {QStringLiteral("none")},
    {QStringLiteral("rows"), QStringLiteral("row"), QStringLiteral("by-row")},
    {QStringLiteral("columns"), QStringLiteral("column"), QStringLiteral("by-column")}};
// As with Orientations, the order must follow QuestionMix: random at 0, by rows at 1.
const QList<QStringList> Distributions = {{QStringLiteral("random")},
                                          {QStringLiteral("rows"), QStringLiteral("row"), QStringLiteral("by-row")}};

}  // namespace

const OptionFields<QuickFactsOptions>& QuickFactsDocument::Fields()
{
    // Built once, on the first call, and shared by the description, the map and every setter.
    static const OptionFields<QuickFactsOptions> fields = {
        Field{NumberOption(QStringLiteral("questions"), 1, QuickFacts::MaxQuickFacts,
                           QCoreApplication::translate("Options", "How many questions, 1 to %1 (default 20).").arg(QuickFacts::MaxQuickFacts)),
              [](const QuickFactsOptions& o) { return QVariant(int(o.Questions)); },
              [](QuickFactsOptions& o, const QVariant& v) { o.Questions = int16_t(v.toInt()); }},
        Field{ChoiceSetOption(QStringLiteral("operations"), OperationChoices(),
                              QCoreApplication::translate("Options", "The operations to practise, separated by commas: addition, subtraction, "
                                             "multiplication, division (or + - x /), or all (default addition).")),
              [](const QuickFactsOptions& o) {
                  // The names come out in OperationChoices order, using each entry's first word.
                  QStringList names;
                  for (int i = 0; i < QuickFactOperationCount; ++i)
                      if (o.Operations[size_t(i)])
                          names << OperationChoices()[i].first();
                  return QVariant(names);
              },
              [](QuickFactsOptions& o, const QVariant& v) {
                  // Every operation is set from the list, so an operation not named is unticked.
                  // If none is named, setOptions later ticks index 0.
                  const QStringList names = v.toStringList();
                  for (int i = 0; i < QuickFactOperationCount; ++i)
                      o.Operations[size_t(i)] = names.contains(OperationChoices()[i].first());
              }},
        Field{NumberSetOption(QStringLiteral("first-values"), 0, 20,
                              QCoreApplication::translate("Options", "The first numbers of the questions (the divisors of a division), "
                                             "0 to 20: numbers and ranges such as 1-10 or 0,2,5-9 (default 1-10).")),
              [](const QuickFactsOptions& o) { return SetOf(o.FirstNum); },
              [](QuickFactsOptions& o, const QVariant& v) { o.FirstNum = SetFrom(v); }},
        Field{NumberSetOption(QStringLiteral("second-values"), 0, 20,
                              QCoreApplication::translate("Options", "The second numbers (the answers of a division), 0 to 20, written "
                                             "like the first values (default 1-5).")),
              [](const QuickFactsOptions& o) { return SetOf(o.SecondNum); },
              [](QuickFactsOptions& o, const QVariant& v) { o.SecondNum = SetFrom(v); }},
        Field{NumberOption(QStringLiteral("sum-limit"), 5, 20,
                           QCoreApplication::translate("Options", "Keep every sum at or below N, 5 to 20, or none (default none)."),
                           {QStringLiteral("none")}),
              [](const QuickFactsOptions& o) {
                  // A SumLimit of 0 or less is written as "none".
                  const int limit = SumLimit(o.LimitSums);
                  return limit > 0 ? QVariant(limit) : QVariant(QStringLiteral("none"));
              },
              [](QuickFactsOptions& o, const QVariant& v) {
                  // A number, such as 12, becomes the entry "Up to 12"; the word "none" becomes
                  // the first entry of LimitSumsEntries.
                  o.LimitSums = v.typeId() == QMetaType::Int ? QStringLiteral("Up to %1").arg(v.toInt())
                                                              : LimitSumsEntries().first();
              }},
        Field{ChoiceOption(QStringLiteral("orientation"), Orientations,
                           QCoreApplication::translate("Options", "Questions written one number above the other, or on one line "
                                          "(default vertical).")),
              [](const QuickFactsOptions& o) { return Word(Orientations, int(o.Orientation)); },
              [](QuickFactsOptions& o, const QVariant& v) {
                  o.Orientation = QuestionOrientation(IndexOfWord(Orientations, v));
              }},
        Field{ChoiceOption(QStringLiteral("numbering"), Numberings,
                           QCoreApplication::translate("Options", "Number the questions row by row, column by column, or not at all "
                                          "(default: as the last Quick Facts worksheet).")),
              [](const QuickFactsOptions& o) { return Word(Numberings, o.Numbering); },
              [](QuickFactsOptions& o, const QVariant& v) { o.Numbering = int16_t(IndexOfWord(Numberings, v)); }},
        Field{ChoiceOption(QStringLiteral("distribution"), Distributions,
                           QCoreApplication::translate("Options", "Mix the operations at random, or give each operation whole rows "
                                          "(default random).")),
              [](const QuickFactsOptions& o) { return Word(Distributions, int(o.Mix)); },
              [](QuickFactsOptions& o, const QVariant& v) { o.Mix = QuestionMix(IndexOfWord(Distributions, v)); }},
        Field{NumberOption(QStringLiteral("per-row"), 1, 9,
                           QCoreApplication::translate("Options", "Questions in one row, 1 to 9, or auto to fit them to the page "
                                          "(default auto)."),
                           {QStringLiteral("auto")}),
              [](const QuickFactsOptions& o) {
                  // Text that is not a number reads as 0, so it comes out as "auto", just as
                  // GetQuestionsPerRow treats it as automatic.
                  const int perRow = o.QuestionsPerRow.toInt();
                  return o.QuestionsPerRowManual && perRow >= 1 && perRow <= 9 ? QVariant(perRow)
                                                                              : QVariant(QStringLiteral("auto"));
              },
              [](QuickFactsOptions& o, const QVariant& v) {
                  // "auto" arrives as a string and turns the manual setting off. The old per-row
                  // text is kept for when it is ticked again.
                  o.QuestionsPerRowManual = v.typeId() == QMetaType::Int;
                  if (o.QuestionsPerRowManual)
                      o.QuestionsPerRow = QString::number(v.toInt());
              }},
        Field{FlagOption(QStringLiteral("answer-lines"), QCoreApplication::translate("Options", "A line to write each answer on (default yes).")),
              [](const QuickFactsOptions& o) { return QVariant(o.AnswerLine); },
              [](QuickFactsOptions& o, const QVariant& v) { o.AnswerLine = v.toBool(); }},
    };
    return fields;
}

OptionsDescription QuickFactsDocument::DescribeOptions() const
{
    return Fields().description();
}

QVariantMap QuickFactsDocument::OptionsMap() const
{
    return Fields().toMap(mOptions);
}

QString QuickFactsDocument::SetOptionsMap(const QVariantMap& values)
{
    // The changes go into a copy, so a failed value leaves the options as they were.
    QuickFactsOptions changed = mOptions;
    const QString error = Fields().setAll(changed, values);
    // The first error is returned, and nothing is applied.
    if (!error.isEmpty())
        return error;
    // The layout numbers by the worksheet's own setting.
    if (values.contains(QStringLiteral("numbering")))
        WS.Page().intNumbering = changed.Numbering;
    // setOptions then clamps the count, keeps one operation and one number of each set ticked, and
    // reports the change.
    setOptions(changed);
    return QString();
}
