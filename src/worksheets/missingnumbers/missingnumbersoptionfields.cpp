// The Missing Numbers options described once: the command line, presets
// and the options map all come from here.

#include "worksheets/missingnumbers/missingnumbersdocument.h"
#include "worksheets/optionfields.h"

#include <QCoreApplication>

using namespace MissingNumbers;

namespace {

using Field = OptionField<MissingNumbersOptions>;

// Listed in BlankPlace order, so a list's index is the enum value; the first word of each list is
// the one written out and compared.
const QList<QStringList> Blanks = {{QStringLiteral("answer")},
                                   {QStringLiteral("first")},
                                   {QStringLiteral("second")},
                                   {QStringLiteral("mixed")}};
// Listed in BlankStyle order: Box is 0 and Line is 1.
const QList<QStringList> Styles = {{QStringLiteral("box")}, {QStringLiteral("line")}};
// The index is the Numbering value: 0 none, 1 by row, 2 by column.
const QList<QStringList> Numberings = {
    {QStringLiteral("none")},
    {QStringLiteral("rows"), QStringLiteral("row"), QStringLiteral("by-row")},
    {QStringLiteral("columns"), QStringLiteral("column"), QStringLiteral("by-column")}};

// Returns the index of the list whose first word equals the value's text. Only first words are
// compared, and no match gives 0. Example with Styles: "line" gives 1, and "dots" gives 0, Box.
int IndexOfWord(const QList<QStringList>& choices, const QVariant& value)
{
    for (int i = 0; i < choices.size(); ++i)
        if (choices[i].value(0) == value.toString())
            return i;
    return 0;
}

// Builds the field for either value list through a member pointer, so first and second values
// share one reader and one writer, bounded 0..MaxValue.
Field ValuesField(const char* name, QList<int> MissingNumbersOptions::*values, const QString& help)
{
    return Field{NumberSetOption(QLatin1String(name), 0, MaxValue, help),
                 [values](const MissingNumbersOptions& o) { return QVariant(IntList(o.*values)); },
                 [values](MissingNumbersOptions& o, const QVariant& v) { o.*values = ToIntList(v); }};
}

}  // namespace

const OptionFields<MissingNumbersOptions>& MissingNumbersDocument::Fields()
{
    // Built once on the first call and shared by every document afterwards.
    static const OptionFields<MissingNumbersOptions> fields = {
        Field{NumberOption(QStringLiteral("questions"), 1, MaxQuestions,
                           QCoreApplication::translate("Options", "How many questions, 1 to %1; with fact families a multiple of 4 "
                                          "(default 20).")
                               .arg(MaxQuestions)),
              [](const MissingNumbersOptions& o) { return QVariant(int(o.Questions)); },
              [](MissingNumbersOptions& o, const QVariant& v) { o.Questions = int16_t(v.toInt()); }},
        Field{ChoiceSetOption(QStringLiteral("operations"), OperationChoices(),
                              QCoreApplication::translate("Options", "The operations, separated by commas: addition, subtraction, "
                                             "multiplication, division (or + - x /), or all (default addition, "
                                             "subtraction).")),
              [](const MissingNumbersOptions& o) {
                  // Lists the first choice name of each ticked operation in operation order; the
                  // defaults give the addition and subtraction names.
                  QStringList names;
                  for (int i = 0; i < QuickFactOperationCount; ++i)
                      if (o.Operations[size_t(i)])
                          names << OperationChoices()[i].first();
                  return QVariant(names);
              },
              [](MissingNumbersOptions& o, const QVariant& v) {
                  // Each operation is ticked exactly when its first choice name is listed, so an
                  // empty list unticks all of them; setOptions then ticks the first.
                  const QStringList names = v.toStringList();
                  for (int i = 0; i < QuickFactOperationCount; ++i)
                      o.Operations[size_t(i)] = names.contains(OperationChoices()[i].first());
              }},
        ValuesField("first-values", &MissingNumbersOptions::FirstValues,
                    QCoreApplication::translate("Options", "The first numbers (the divisors of a division), 0 to %1: numbers and "
                                   "ranges such as 1-10 or 10-99 (default 1-10).")
                        .arg(MaxValue)),
        ValuesField("second-values", &MissingNumbersOptions::SecondValues,
                    QCoreApplication::translate("Options", "The second numbers (the quotients of a division), 0 to %1, written like "
                                   "the first values (default 1-10).")
                        .arg(MaxValue)),
        Field{NumberOption(QStringLiteral("sum-limit"), 1, 2 * MaxValue,
                           QCoreApplication::translate("Options", "Keep every sum at or below N, or none (default none)."),
                           {QStringLiteral("none")}),
              [](const MissingNumbersOptions& o) {
                  // A limit of 0 is written as "none", so reading the map back keeps the sheet
                  // without a limit.
                  return o.SumLimit > 0 ? QVariant(o.SumLimit) : QVariant(QStringLiteral("none"));
              },
              [](MissingNumbersOptions& o, const QVariant& v) {
                  // Only an Int variant becomes the limit. "none", or a value of any other type,
                  // gives 0, no limit.
                  o.SumLimit = v.typeId() == QMetaType::Int ? v.toInt() : 0;
              }},
        Field{ChoiceOption(QStringLiteral("blank"), Blanks,
                           QCoreApplication::translate("Options", "Which number is missing: the answer, the first or the second number, "
                                          "or mixed in the blank shares (default mixed).")),
              [](const MissingNumbersOptions& o) { return Blanks.value(int(o.Blank)).value(0); },
              [](MissingNumbersOptions& o, const QVariant& v) { o.Blank = BlankPlace(IndexOfWord(Blanks, v)); }},
        Field{NumberListOption(QStringLiteral("blank-shares"), 3, 0, 100,
                               QCoreApplication::translate("Options", "On a mixed sheet, the shares in percent of blank answers, first "
                                              "and second numbers, as A,F,S (default 20,40,40).")),
              [](const MissingNumbersOptions& o) { return QVariant(IntList({o.Shares[0], o.Shares[1], o.Shares[2]})); },
              [](MissingNumbersOptions& o, const QVariant& v) {
                  // A missing share reads as 0 and entries past the third are ignored: "50,50"
                  // gives 50, 50, 0.
                  const QList<int> shares = ToIntList(v);
                  for (size_t k = 0; k < o.Shares.size(); ++k)
                      o.Shares[k] = shares.value(int(k));
              }},
        Field{FlagOption(QStringLiteral("fact-families"),
                         QCoreApplication::translate("Options", "Questions in groups of the four related facts of one triple "
                                        "(default no).")),
              [](const MissingNumbersOptions& o) { return QVariant(o.FactFamilies); },
              [](MissingNumbersOptions& o, const QVariant& v) { o.FactFamilies = v.toBool(); }},
        Field{ChoiceOption(QStringLiteral("blank-style"), Styles,
                           QCoreApplication::translate("Options", "The blank drawn as a box or a line (default box).")),
              [](const MissingNumbersOptions& o) { return Styles.value(int(o.Style)).value(0); },
              [](MissingNumbersOptions& o, const QVariant& v) { o.Style = BlankStyle(IndexOfWord(Styles, v)); }},
        Field{ChoiceOption(QStringLiteral("numbering"), Numberings,
                           QCoreApplication::translate("Options", "Number the questions row by row, column by column, or not at all "
                                          "(default rows).")),
              [](const MissingNumbersOptions& o) { return Numberings.value(o.Numbering).value(0); },
              [](MissingNumbersOptions& o, const QVariant& v) { o.Numbering = int16_t(IndexOfWord(Numberings, v)); }},
    };
    return fields;
}

OptionsDescription MissingNumbersDocument::DescribeOptions() const
{
    return Fields().description();
}

QVariantMap MissingNumbersDocument::OptionsMap() const
{
    return Fields().toMap(mOptions);
}

QString MissingNumbersDocument::SetOptionsMap(const QVariantMap& values)
{
    MissingNumbersOptions changed = mOptions;
    // The values go into a copy, so an error returns before anything on the document changes.
    const QString error = Fields().setAll(changed, values);
    if (!error.isEmpty())
        return error;
    // The page's numbering changes only when the map names it, because FinalLayout copies the
    // page's numbering back into the options.
    if (values.contains(QStringLiteral("numbering")))
        WS.Page().intNumbering = changed.Numbering;
    // setOptions bounds the changed copy, stores it and reports it.
    setOptions(changed);
    return QString();
}
