// The Multiplication and Addition Tables options described once.

#include "worksheets/tables/tablegapfields.h"
#include "worksheets/tables/tablesdocument.h"

#include <QCoreApplication>

namespace {

using Field = OptionField<TablesOptions>;

// Each choice lists its words in TableKind order, and the first word of each is the one written
// back out.
const QList<QStringList> Kinds = {
    {QStringLiteral("multiplication-10"), QStringLiteral("multiplication"), QStringLiteral("10x10"),
     QStringLiteral("x10")},
    {QStringLiteral("multiplication-12"), QStringLiteral("12x12"), QStringLiteral("x12")},
    {QStringLiteral("addition-10"), QStringLiteral("addition"), QStringLiteral("+10")}};
const QList<QStringList> Scrambles = {{QStringLiteral("rows")}, {QStringLiteral("columns")}, {QStringLiteral("both")},
                                      {QStringLiteral("none")}};

// Only the first word of each choice is compared, and the comparison is exact and case-sensitive.
// A value that matches none gives choice 0.
int IndexOfWord(const QList<QStringList>& choices, const QVariant& value)
{
    for (int i = 0; i < choices.size(); ++i)
        if (choices[i].value(0) == value.toString())
            return i;
    return 0;
}

QList<Field> AllFields()
{
    QList<Field> fields{
        {ChoiceOption(QStringLiteral("table"), Kinds,
                      QCoreApplication::translate("Options", "Which table: multiplication 10 by 10 (the default), multiplication 12 by 12, "
                                     "or addition 10 by 10.")),
         [](const TablesOptions& o) { return QVariant(Kinds[int(o.Kind)].first()); },
         [](TablesOptions& o, const QVariant& v) { o.Kind = TableKind(IndexOfWord(Kinds, v)); }},
        {ChoiceOption(QStringLiteral("scramble"), Scrambles,
                      QCoreApplication::translate("Options", "Put the rows, the columns or both in random order (default none).")),
         [](const TablesOptions& o) {
             // Both flags give 2, "both"; rows alone give 0, columns alone 1, and neither gives 3,
             // "none".
             const int choice = o.ScrambleRows && o.ScrambleColumns ? 2 : o.ScrambleRows ? 0 : o.ScrambleColumns ? 1 : 3;
             return QVariant(Scrambles[choice].first());
         },
         [](TablesOptions& o, const QVariant& v) {
             const int choice = IndexOfWord(Scrambles, v);
             // This is the inverse of the getter: "both" (2) sets both flags, and "none" (3) or an
             // unmatched value that falls back to 0 is handled by the same tests.
             o.ScrambleRows = choice == 0 || choice == 2;
             o.ScrambleColumns = choice == 1 || choice == 2;
         }},
    };
    // The gap fields are sized for the largest table, so they fit every kind.
    return fields + TableGapFields<TablesOptions>(MaxTableSize);
}

}  // namespace

const OptionFields<TablesOptions>& TablesDocument::Fields()
{
    // The fields are built once, on first use, and shared by every document.
    static const OptionFields<TablesOptions> fields(AllFields());
    return fields;
}

OptionsDescription TablesDocument::DescribeOptions() const
{
    return Fields().description();
}

QVariantMap TablesDocument::OptionsMap() const
{
    return Fields().toMap(mOptions);
}

QString TablesDocument::SetOptionsMap(const QVariantMap& values)
{
    // The values are applied to a copy, so a map that fails leaves the options untouched and
    // reports no change.
    TablesOptions changed = mOptions;
    const QString error = Fields().setAll(changed, values);
    if (error.isEmpty())
        setOptions(changed);
    return error;
}
