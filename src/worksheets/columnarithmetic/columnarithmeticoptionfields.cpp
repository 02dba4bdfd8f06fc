// The Column Arithmetic options described once: the command line, presets
// and the options map all come from here.

#include "worksheets/columnarithmetic/columnarithmeticdocument.h"
#include "worksheets/columnarithmetic/columnarithmeticquestions.h"
#include "worksheets/optionfields.h"

#include <QCoreApplication>

using namespace ColumnArithmetic;

namespace {

using Field = OptionField<ColumnArithmeticOptions>;

// "3,2": every pair of digit counts up to the limits, as choices, so the
// first and second stay in their order.
QList<QStringList> DigitPairs(int maxFirst, int maxSecond)
{
    // First digits run outermost: limits 2 and 2 give 1,1 then 1,2, 2,1 and 2,2, each with its 1x1
    // form as the choice's second word.
    QList<QStringList> pairs;
    for (int first = 1; first <= maxFirst; ++first)
        for (int second = 1; second <= maxSecond; ++second)
            pairs << QStringList{QStringLiteral("%1,%2").arg(first).arg(second),
                                 QStringLiteral("%1x%2").arg(first).arg(second)};
    return pairs;
}

QVariant PairText(const ColumnArithmeticOptions& o, ColumnOperation operation)
{
    // The form given back is always the comma one, e.g. "3,2".
    return QStringLiteral("%1,%2").arg(o.First(operation)).arg(o.Second(operation));
}

void SetPair(ColumnArithmeticOptions& o, ColumnOperation operation, const QVariant& value)
{
    // With no comma, parts.value(1) is an empty string, which toInt reads as 0; e.g. "4" sets 4
    // and 0. Nothing is clamped here.
    const QStringList parts = value.toString().split(QLatin1Char(','));
    o.FirstDigits[size_t(operation)] = int16_t(parts.value(0).toInt());
    o.SecondDigits[size_t(operation)] = int16_t(parts.value(1).toInt());
}

ColumnOperation FirstTicked(const ColumnArithmeticOptions& o)
{
    // The first ticked operation in enum order; with none ticked, Addition.
    for (int i = 0; i < ColumnOperationCount; ++i)
        if (o.Operations[size_t(i)])
            return ColumnOperation(i);
    return ColumnOperation::Addition;
}

OptionDescription DigitsOption(const QString& name, int maxFirst, int maxSecond, const QString& help)
{
    OptionDescription option = ChoiceOption(name, DigitPairs(maxFirst, maxSecond), help);
    option.valueHint = QStringLiteral("FIRST,SECOND");
    return option;
}

Field OperationDigits(ColumnOperation operation, const char* name, const QString& help)
{
    // Each lambda captures its operation by value, so each field reads and writes only its own
    // entry of FirstDigits and SecondDigits.
    return Field{DigitsOption(QLatin1String(name), MaxFirstDigits(operation), MaxSecondDigits(operation), help),
                 [operation](const ColumnArithmeticOptions& o) { return PairText(o, operation); },
                 [operation](ColumnArithmeticOptions& o, const QVariant& v) { SetPair(o, operation, v); }};
}

QVariant Word(const QList<QStringList>& choices, int index)
{
    // An index out of range gives an empty list and so an empty word; e.g. Word(Regroupings, 1) is
    // "sometimes".
    return choices.value(index).value(0);
}

int IndexOfWord(const QList<QStringList>& choices, const QVariant& value)
{
    // Only the first word of each choice is compared; a value matching none gives 0, the first
    // choice.
    for (int i = 0; i < choices.size(); ++i)
        if (choices[i].value(0) == value.toString())
            return i;
    return 0;
}

// Conversion is by position, Regrouping(IndexOfWord(...)) one way and Word(..., int(o.Regroup))
// the other, so each list's order must follow the values it stands for.
const QList<QStringList> Regroupings = {{QStringLiteral("never"), QStringLiteral("no")},
                                        {QStringLiteral("sometimes")},
                                        {QStringLiteral("always")},
                                        {QStringLiteral("every-column"), QStringLiteral("every")}};
// Indexes 0 to 2 are the values held in intNumbering and Numbering.
const QList<QStringList> Numberings = {
    {QStringLiteral("none")},
    {QStringLiteral("rows"), QStringLiteral("row"), QStringLiteral("by-row")},
    {QStringLiteral("columns"), QStringLiteral("column"), QStringLiteral("by-column")}};
// Indexes 0 and 1 are cast straight to QuestionMix.
const QList<QStringList> Distributions = {{QStringLiteral("random")},
                                          {QStringLiteral("rows"), QStringLiteral("row"), QStringLiteral("by-row")}};

}  // namespace

const OptionFields<ColumnArithmeticOptions>& ColumnArithmeticDocument::Fields()
{
    // Built on the first call and shared for the rest of the run; the help texts are translated
    // then, in the language loaded at that moment.
    static const OptionFields<ColumnArithmeticOptions> fields = {
        Field{NumberOption(QStringLiteral("questions"), 1, MaxQuestions,
                           QCoreApplication::translate("Options", "How many questions, 1 to %1 (default 20).").arg(MaxQuestions)),
              [](const ColumnArithmeticOptions& o) { return QVariant(int(o.Questions)); },
              [](ColumnArithmeticOptions& o, const QVariant& v) { o.Questions = int16_t(v.toInt()); }},
        Field{ChoiceSetOption(QStringLiteral("operations"), OperationChoices().mid(0, ColumnOperationCount),
                              QCoreApplication::translate("Options", "The operations, separated by commas: addition, subtraction, "
                                             "multiplication (or + - x), or all (default addition).")),
              [](const ColumnArithmeticOptions& o) {
                  // The first word of each ticked operation's choice, in enum order.
                  QStringList names;
                  for (int i = 0; i < ColumnOperationCount; ++i)
                      if (o.Operations[size_t(i)])
                          names << OperationChoices()[i].first();
                  return QVariant(names);
              },
              [](ColumnArithmeticOptions& o, const QVariant& v) {
                  // Each operation is ticked exactly when its first word is in the list; an empty
                  // list unticks all, which setOptions answers by ticking index 0.
                  const QStringList names = v.toStringList();
                  for (int i = 0; i < ColumnOperationCount; ++i)
                      o.Operations[size_t(i)] = names.contains(OperationChoices()[i].first());
              }},
        // Before the per-operation digits, which may then set one operation apart.
        Field{DigitsOption(QStringLiteral("digits"), 6, 6,
                           QCoreApplication::translate("Options", "Digits of the first and second number of every chosen operation, "
                                          "such as 3,2 (addition and subtraction 1 to 6 each, multiplication "
                                          "5 and 3 at most).")),
              [](const ColumnArithmeticOptions& o) { return PairText(o, FirstTicked(o)); },
              [](ColumnArithmeticOptions& o, const QVariant& v) {
                  // Reads Operations as they stand, so the pair reaches only the operations ticked
                  // at this point; the getter shows the first ticked one's pair.
                  for (int i = 0; i < ColumnOperationCount; ++i)
                      if (o.Operations[size_t(i)])
                          SetPair(o, ColumnOperation(i), v);
              }},
        OperationDigits(ColumnOperation::Addition, "addition-digits",
                        QCoreApplication::translate("Options", "Digits of the numbers of an addition, 1 to 6 each (default 3,3).")),
        OperationDigits(ColumnOperation::Subtraction, "subtraction-digits",
                        QCoreApplication::translate("Options", "Digits of the numbers of a subtraction, 1 to 6 each, the second no "
                                       "more than the first (default 3,3).")),
        OperationDigits(ColumnOperation::Multiplication, "multiplication-digits",
                        QCoreApplication::translate("Options", "Digits of the numbers of a multiplication, the first 1 to 5, the "
                                       "second 1 to 3 (default 2,1).")),
        Field{ChoiceOption(QStringLiteral("regrouping"), Regroupings,
                           QCoreApplication::translate("Options", "How often additions carry and subtractions borrow: never, sometimes, "
                                          "always (at least one column) or every-column (default sometimes).")),
              [](const ColumnArithmeticOptions& o) { return Word(Regroupings, int(o.Regroup)); },
              [](ColumnArithmeticOptions& o, const QVariant& v) { o.Regroup = Regrouping(IndexOfWord(Regroupings, v)); }},
        Field{FlagOption(QStringLiteral("carry-boxes"),
                         QCoreApplication::translate("Options", "Small boxes above the columns for carries and borrows (default no).")),
              [](const ColumnArithmeticOptions& o) { return QVariant(o.CarryBoxes); },
              [](ColumnArithmeticOptions& o, const QVariant& v) { o.CarryBoxes = v.toBool(); }},
        Field{FlagOption(QStringLiteral("grid"),
                         QCoreApplication::translate("Options", "Light squares behind the digits to keep the columns straight "
                                        "(default no).")),
              [](const ColumnArithmeticOptions& o) { return QVariant(o.Grid); },
              [](ColumnArithmeticOptions& o, const QVariant& v) { o.Grid = v.toBool(); }},
        Field{ChoiceOption(QStringLiteral("numbering"), Numberings,
                           QCoreApplication::translate("Options", "Number the questions row by row, column by column, or not at all "
                                          "(default: as the last Column Arithmetic worksheet).")),
              [](const ColumnArithmeticOptions& o) { return Word(Numberings, o.Numbering); },
              [](ColumnArithmeticOptions& o, const QVariant& v) { o.Numbering = int16_t(IndexOfWord(Numberings, v)); }},
        Field{ChoiceOption(QStringLiteral("distribution"), Distributions,
                           QCoreApplication::translate("Options", "Mix the operations at random, or give each operation whole rows "
                                          "(default random).")),
              [](const ColumnArithmeticOptions& o) { return Word(Distributions, int(o.Mix)); },
              [](ColumnArithmeticOptions& o, const QVariant& v) { o.Mix = QuestionMix(IndexOfWord(Distributions, v)); }},
        Field{NumberOption(QStringLiteral("per-row"), 1, 9,
                           QCoreApplication::translate("Options", "Questions in one row, 1 to 9, or auto to fit them to the page "
                                          "(default auto)."),
                           {QStringLiteral("auto")}),
              [](const ColumnArithmeticOptions& o) {
                  // Automatic reads back as the word "auto", a manual count as its number.
                  return o.QuestionsPerRowManual ? QVariant(int(o.QuestionsPerRow)) : QVariant(QStringLiteral("auto"));
              },
              [](ColumnArithmeticOptions& o, const QVariant& v) {
                  // Only a value holding an int makes the count manual; anything else, such as
                  // "auto", makes it automatic and keeps the stored count.
                  o.QuestionsPerRowManual = v.typeId() == QMetaType::Int;
                  if (o.QuestionsPerRowManual)
                      o.QuestionsPerRow = int16_t(v.toInt());
              }},
    };
    return fields;
}

OptionsDescription ColumnArithmeticDocument::DescribeOptions() const
{
    return Fields().description();
}

QVariantMap ColumnArithmeticDocument::OptionsMap() const
{
    // Every field's current value by its name, e.g. "per-row" as "auto" or a number.
    return Fields().toMap(mOptions);
}

QString ColumnArithmeticDocument::SetOptionsMap(const QVariantMap& values)
{
    // Changes go into a copy, so a refused map leaves mOptions as it was.
    ColumnArithmeticOptions changed = mOptions;
    const QString error = Fields().setAll(changed, values);
    if (!error.isEmpty())
        return error;
    // Digits one of the chosen operations cannot take are refused, not cut down.
    const QString digits = DigitsProblem(changed);
    if (!digits.isEmpty())
        return QStringLiteral("digits: ") + digits;
    // Only when the map names it: FinalLayout copies the page's numbering into the options, so
    // without this the next layout would undo the change.
    if (values.contains(QStringLiteral("numbering")))
        WS.Page().intNumbering = changed.Numbering;
    // setOptions then clamps the rest and reports the change.
    setOptions(changed);
    return QString();
}
