// The Match-Up options described once: the command line, presets and the
// options map all come from here.

#include "worksheets/matchup/matchupdocument.h"
#include "worksheets/optionfields.h"

#include <QCoreApplication>

namespace {

using Field = OptionField<MatchUpOptions>;

// These are indexed by operation number k, in the order used by MatchUpOperation and by the
// Counts, Ranges and BasicFacts arrays. Each word is also the name of the count option and the
// start of the range option names.
const char* const OperationNames[] = {"addition", "subtraction", "multiplication", "division"};
// Whole sentences, one an operation: the help names the questions in the reader's words.
const char* const CountHelps[] = {
    QT_TRANSLATE_NOOP("Options", "How many addition questions, 0 to %1 (default %2); at most %1 questions in all."),
    QT_TRANSLATE_NOOP("Options", "How many subtraction questions, 0 to %1 (default %2); at most %1 questions in all."),
    QT_TRANSLATE_NOOP("Options", "How many multiplication questions, 0 to %1 (default %2); at most %1 questions in all."),
    QT_TRANSLATE_NOOP("Options", "How many division questions, 0 to %1 (default %2); at most %1 questions in all.")};
// Phrases for the first operand (row 0) of each operation, in the same order as OperationNames;
// after translation they begin the range help text.
const char* const FirstNumbers[] = {QT_TRANSLATE_NOOP("Options", "The first numbers of the addition questions"), QT_TRANSLATE_NOOP("Options", "The numbers subtracted from"),
                                    QT_TRANSLATE_NOOP("Options", "The first numbers of the multiplication questions"), QT_TRANSLATE_NOOP("Options", "The numbers divided by")};
// Phrases for the second operand (row 1), in the same order.
const char* const SecondNumbers[] = {QT_TRANSLATE_NOOP("Options", "The numbers added to them"), QT_TRANSLATE_NOOP("Options", "The numbers subtracted"),
                                     QT_TRANSLATE_NOOP("Options", "The numbers they are multiplied by"), QT_TRANSLATE_NOOP("Options", "The answers of the divisions")};

// A choice's position is its enum value: MatchUpMix and MatchingStyle are cast to and from these
// indexes, and the first word of each list is the one written out.
const QList<QStringList> Mixes = {{QStringLiteral("random")}, {QStringLiteral("grouped")}};
const QList<QStringList> Styles = {{QStringLiteral("letters")}, {QStringLiteral("lines")}, {QStringLiteral("both")}};

// Any text that is not a whole number reads as 1, not only a blank one. Surrounding spaces are
// dropped first, so " 12 " reads as 12.
int BoxNumber(const QString& text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : 1;   // a blank box counts as 1 at the next generation
}

// The value is matched against each choice's first word; a word that matches none gives 0, the
// first choice.
int IndexOfWord(const QList<QStringList>& choices, const QVariant& value)
{
    for (int i = 0; i < choices.size(); ++i)
        if (choices[i].value(0) == value.toString())
            return i;
    return 0;
}

// The help fills in the upper bound and the default count of a fresh MatchUpOptions. The setter
// stores the value unclamped, and setOptions clamps it when a map is applied.
Field CountField(int k)
{
    const QString operation = QLatin1String(OperationNames[k]);
    return {NumberOption(operation, 0, MaxMatchUpQuestions,
                         QCoreApplication::translate("Options", CountHelps[k])
                             .arg(MaxMatchUpQuestions)
                             .arg(MatchUpOptions().Counts[size_t(k)])),
            [k](const MatchUpOptions& o) { return QVariant(int(o.Counts[size_t(k)])); },
            [k](MatchUpOptions& o, const QVariant& v) { o.Counts[size_t(k)] = int16_t(v.toInt()); }};
}

Field RangeField(int k, int row)
{
    // The default shown in the help is this operand's basic-facts range, not the current options.
    const OperandRange basic = row == 0 ? BasicFactsRanges(MatchUpOperation(k)).First
                                        : BasicFactsRanges(MatchUpOperation(k)).Second;
    // The parameter is generic, so one lambda returns a const range in the getter and a writable
    // one in the setter; row picks First or Second.
    const auto range = [k, row](auto& o) -> auto& {
        return row == 0 ? o.Ranges[size_t(k)].First : o.Ranges[size_t(k)].Second;
    };
    // Options are named like "addition-first" or "division-second", with bounds 0 to 999.
    return {RangeOption(QStringLiteral("%1-%2").arg(QLatin1String(OperationNames[k]),
                                                    row == 0 ? QStringLiteral("first") : QStringLiteral("second")),
                        0, 999,
                        QCoreApplication::translate("Options", "%1, from 0 to 999 (default %2-%3).")
                            .arg(QCoreApplication::translate("Options", row == 0 ? FirstNumbers[k] : SecondNumbers[k]),
                                 basic.Low, basic.High)),
            [range](const MatchUpOptions& o) {
                const OperandRange& r = range(o);
                // The boxes are read as numbers for the map, so a blank or non-numeric box shows
                // as 1.
                return QVariant(QVariantList{BoxNumber(r.Low), BoxNumber(r.High)});
            },
            [k, range](MatchUpOptions& o, const QVariant& v) {
                // Basic facts keep their own ranges, as their boxes do.
                if (o.BasicFacts[size_t(k)])
                    return;
                const QVariantList pair = v.toList();
                // The value is stored back as box text and taken as a list of two entries, low
                // then high.
                range(o) = {pair[0].toString(), pair[1].toString()};
            }};
}

Field LimitField(bool sums)
{
    // Besides a number from 0 to 9999, the option accepts the word "none".
    return {NumberOption(sums ? QStringLiteral("limit-sums") : QStringLiteral("limit-differences"), 0, 9999,
                         sums ? QCoreApplication::translate("Options", "Keep every sum at or below N, 0 to 9999, or none (default none).")
                              : QCoreApplication::translate("Options", "Keep every difference at or below N, 0 to 9999, or none (default "
                                               "none; basic subtraction facts keep theirs at 9)."),
                         {QStringLiteral("none")}),
            [sums](const MatchUpOptions& o) {
                const bool limited = sums ? o.LimitSums : o.LimitDifferences;
                return limited ? QVariant(LimitValue(sums ? o.SumLimit : o.DifferenceLimit))
                               : QVariant(QStringLiteral("none"));
            },
            [sums](MatchUpOptions& o, const QVariant& v) {
                // Only an integer value sets a limit. The word "none" arrives as another type,
                // turns the limit off and leaves the stored limit text as it was.
                const bool limited = v.typeId() == QMetaType::Int;
                if (sums) {
                    o.LimitSums = limited;
                    if (limited)
                        o.SumLimit = QString::number(v.toInt());
                } else if (!limited) {
                    o.LimitDifferences = false;
                } else if (LimitDifferencesEnabled(o)) {   // basic subtraction facts have their own
                    o.LimitDifferences = true;
                    o.DifferenceLimit = QString::number(v.toInt());
                }
            }};
}

QList<Field> AllFields()
{
    // Fields are appended in a fixed order: the four counts, two ranges per operation, the sum and
    // difference limits, basic facts, distribution and matching.
    QList<Field> fields;
    for (int k = 0; k < MatchUpOperationCount; ++k)
        fields << CountField(k);
    for (int k = 0; k < MatchUpOperationCount; ++k)
        for (int row = 0; row < 2; ++row)
            fields << RangeField(k, row);
    fields << LimitField(true) << LimitField(false);
    fields << Field{ChoiceSetOption(QStringLiteral("basic-facts"), OperationChoices(),
                                    QCoreApplication::translate("Options", "Operations kept to basic facts, separated by commas, or all: their "
                                                   "numbers are 1 to 9 (1 to 18 subtracted from), whatever ranges are "
                                                   "given (default none)."),
                                    true),
                    [](const MatchUpOptions& o) {
                        // Lists the first word of each ticked operation's choice.
                        QStringList names;
                        for (int k = 0; k < MatchUpOperationCount; ++k)
                            if (o.BasicFacts[size_t(k)])
                                names << OperationChoices()[k].first();
                        return QVariant(names);
                    },
                    [](MatchUpOptions& o, const QVariant& v) {
                        // Every operation goes through SetBasicFacts, so any operation not named
                        // in the list is unticked.
                        const QStringList names = v.toStringList();
                        for (int k = 0; k < MatchUpOperationCount; ++k)
                            SetBasicFacts(o, MatchUpOperation(k), names.contains(OperationChoices()[k].first()));
                    }};
    // Written out as "random" or "grouped"; an unknown word reads as random.
    fields << Field{ChoiceOption(QStringLiteral("distribution"), Mixes,
                                 QCoreApplication::translate("Options", "Mix the operations at random, or keep each operation's questions "
                                                "together (default random).")),
                    [](const MatchUpOptions& o) { return QVariant(Mixes[int(o.Mix)].first()); },
                    [](MatchUpOptions& o, const QVariant& v) { o.Mix = MatchUpMix(IndexOfWord(Mixes, v)); }};
    // Written out as "letters", "lines" or "both" in MatchingStyle order; an unknown word gives
    // letters.
    fields << Field{ChoiceOption(QStringLiteral("matching"), Styles,
                                 QCoreApplication::translate("Options", "Match each question to its answer by writing its letter, by drawing "
                                                "a line, or both (default both).")),
                    [](const MatchUpOptions& o) { return QVariant(Styles[int(o.Style)].first()); },
                    [](MatchUpOptions& o, const QVariant& v) { o.Style = MatchingStyle(IndexOfWord(Styles, v)); }};
    return fields;
}

}  // namespace

const OptionFields<MatchUpOptions>& MatchUpDocument::Fields()
{
    // Built once, on first use, and shared by every Match-Up document.
    static const OptionFields<MatchUpOptions> fields(AllFields());
    return fields;
}

OptionsDescription MatchUpDocument::DescribeOptions() const
{
    return Fields().description();
}

QVariantMap MatchUpDocument::OptionsMap() const
{
    return Fields().toMap(mOptions);
}

QString MatchUpDocument::SetOptionsMap(const QVariantMap& values)
{
    // Values go into a copy, so the options change only when every value is accepted. On an error
    // the document keeps its options and the error is returned.
    MatchUpOptions changed = mOptions;
    const QString error = Fields().setAll(changed, values);
    if (error.isEmpty())
        setOptions(changed);
    return error;
}

QString MatchUpDocument::OptionsProblem() const
{
    const MatchUpOptions& o = mOptions;
    const int total = TotalQuestions(o);
    // Zero questions is a problem as well as more than the maximum. The message gives the total
    // and each operation's count in Counts order.
    if (total <= MaxMatchUpQuestions && total > 0)
        return QString();
    return QCoreApplication::translate("Options", "a Match-Up worksheet has 1 to %1 questions in all, and these are %2 "
                          "(addition %3, subtraction %4, multiplication %5, division %6)")
        .arg(MaxMatchUpQuestions)
        .arg(total)
        .arg(o.Counts[0])
        .arg(o.Counts[1])
        .arg(o.Counts[2])
        .arg(o.Counts[3]);
}
