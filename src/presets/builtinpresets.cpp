/*
 * Lists the presets the program ships with, one group per worksheet type. Each group builds its
 * entries with Of, which ties a display name and a map of option texts to the document type's key,
 * or with LargePrintOf, which also sets largePrint. BuiltInPresets joins the groups once and keeps
 * the result, so the order of groups and entries written here is the order callers see.
 * QT_TRANSLATE_NOOP leaves each name as written and only marks it for extraction in the Presets
 * context.
 */
#include "presets/builtinpresets.h"

#include "worksheets/columnarithmetic/columnarithmeticdocument.h"
#include "worksheets/hundredtable/hundredtabledocument.h"
#include "worksheets/longdivision/longdivisiondocument.h"
#include "worksheets/matchup/matchupdocument.h"
#include "worksheets/missingnumbers/missingnumbersdocument.h"
#include "worksheets/quickfacts/quickfactsdocument.h"
#include "worksheets/tables/tablesdocument.h"

namespace {

using Texts = QMap<QString, QString>;

// The type key comes from Document::TypeKey read as Latin-1, and the name is read as UTF-8 so that
// signs such as × come through. The last two fields are left as an empty string and an empty
// optional.
template <typename Document>
Preset Of(const char* name, const Texts& options)
{
    return Preset{QString::fromLatin1(Document::TypeKey), QString::fromUtf8(name), options, QString(), std::nullopt};
}

// A sheet for pupils with low vision: large print, and no more questions
// than fit at its size.
template <typename Document>
Preset LargePrintOf(const char* name, const Texts& options)
{
    // The same preset as Of, with only largePrint changed.
    Preset preset = Of<Document>(name, options);
    preset.largePrint = true;
    return preset;
}

// Option values are all text: a range such as 0-10, a comma list such as 2,5,10, a single number
// or a word. Entries give only the keys they need. sum-limit appears only where addition is among
// the operations, and questions only where a count is given.
QList<Preset> QuickFactsPresets()
{
    using D = QuickFactsDocument;
    // The addition word is held once and shared by the entries that use it alone.
    const QString add = QStringLiteral("addition");
    return {
        Of<D>(QT_TRANSLATE_NOOP("Presets", "Addition facts to 10"), {{"operations", add}, {"first-values", "0-10"}, {"second-values", "0-10"},
                                       {"sum-limit", "10"}}),
        Of<D>(QT_TRANSLATE_NOOP("Presets", "Addition facts to 20"), {{"operations", add}, {"first-values", "0-20"}, {"second-values", "0-20"},
                                       {"sum-limit", "20"}}),
        Of<D>(QT_TRANSLATE_NOOP("Presets", "Subtraction within 20"), {{"operations", "subtraction"}, {"first-values", "0-20"},
                                        {"second-values", "0-20"}}),
        Of<D>(QT_TRANSLATE_NOOP("Presets", "Addition and subtraction to 10"), {{"operations", "addition,subtraction"}, {"first-values", "0-10"},
                                                 {"second-values", "0-10"}, {"sum-limit", "10"}}),
        Of<D>(QT_TRANSLATE_NOOP("Presets", "×2, ×5 and ×10"), {{"operations", "multiplication"}, {"first-values", "2,5,10"},
                                 {"second-values", "1-10"}}),
        Of<D>(QT_TRANSLATE_NOOP("Presets", "The 7 times table"), {{"operations", "multiplication"}, {"first-values", "7"},
                                    {"second-values", "1-12"}}),
        Of<D>(QT_TRANSLATE_NOOP("Presets", "Times tables to 10 × 10"), {{"operations", "multiplication"}, {"first-values", "1-10"},
                                          {"second-values", "1-10"}, {"questions", "40"}}),
        Of<D>(QT_TRANSLATE_NOOP("Presets", "Division facts to 100"), {{"operations", "division"}, {"first-values", "1-10"},
                                        {"second-values", "1-10"}, {"orientation", "horizontal"}}),
        LargePrintOf<D>(QT_TRANSLATE_NOOP("Presets", "Addition facts to 10 in large print"), {{"operations", add}, {"first-values", "0-10"},
                                                {"second-values", "0-10"}, {"sum-limit", "10"}, {"questions", "20"}}),
    };
}

// Digit options come as pairs, such as 2,2 for both numbers or 2,1 in the multiplication preset.
// The regrouping words never and always serve addition and subtraction alike, and both three-digit
// sets also ask for carry boxes.
QList<Preset> ColumnArithmeticPresets()
{
    using D = ColumnArithmeticDocument;
    return {
        Of<D>(QT_TRANSLATE_NOOP("Presets", "Two-digit addition without regrouping"), {{"operations", "addition"}, {"addition-digits", "2,2"},
                                                        {"regrouping", "never"}}),
        Of<D>(QT_TRANSLATE_NOOP("Presets", "Two-digit addition with regrouping"), {{"operations", "addition"}, {"addition-digits", "2,2"},
                                                     {"regrouping", "always"}}),
        Of<D>(QT_TRANSLATE_NOOP("Presets", "Two-digit subtraction without borrowing"), {{"operations", "subtraction"},
                                                          {"subtraction-digits", "2,2"}, {"regrouping", "never"}}),
        Of<D>(QT_TRANSLATE_NOOP("Presets", "Three-digit addition with regrouping"), {{"operations", "addition"}, {"addition-digits", "3,3"},
                                                       {"regrouping", "always"}, {"carry-boxes", "yes"}}),
        Of<D>(QT_TRANSLATE_NOOP("Presets", "Three-digit subtraction with borrowing"), {{"operations", "subtraction"},
                                                         {"subtraction-digits", "3,3"}, {"regrouping", "always"},
                                                         {"carry-boxes", "yes"}}),
        Of<D>(QT_TRANSLATE_NOOP("Presets", "Two-digit by one-digit multiplication"), {{"operations", "multiplication"},
                                                        {"multiplication-digits", "2,1"}}),
        LargePrintOf<D>(QT_TRANSLATE_NOOP("Presets", "Two-digit addition in large print"), {{"operations", "addition"},
                                                {"addition-digits", "2,2"}, {"questions", "12"}}),
    };
}

QList<Preset> MatchUpPresets()
{
    using D = MatchUpDocument;
    // Every match-up preset starts from none, which sets all four operation counts to 0, so each
    // preset names all four. with copies none and inserts the given texts over it. For example,
    // with({{"addition", "15"}, {"basic-facts", "addition"}}) gives addition 15, subtraction 0,
    // multiplication 0, division 0 and basic-facts addition.
    const Texts none = {{"addition", "0"}, {"subtraction", "0"}, {"multiplication", "0"}, {"division", "0"}};
    const auto with = [&none](const Texts& more) {
        Texts texts = none;
        // QMap::insert replaces a key already present, so counts in more win over the zeros, and
        // keys absent from none, such as basic-facts, are added.
        for (auto it = more.begin(); it != more.end(); ++it)
            texts.insert(it.key(), it.value());
        return texts;
    };
    return {
        Of<D>(QT_TRANSLATE_NOOP("Presets", "Addition facts match-up"), with({{"addition", "15"}, {"basic-facts", "addition"}})),
        Of<D>(QT_TRANSLATE_NOOP("Presets", "Subtraction facts match-up"), with({{"subtraction", "15"}, {"basic-facts", "subtraction"}})),
        Of<D>(QT_TRANSLATE_NOOP("Presets", "Multiplication facts match-up"), with({{"multiplication", "15"}, {"basic-facts", "multiplication"}})),
        Of<D>(QT_TRANSLATE_NOOP("Presets", "Division facts match-up"), with({{"division", "15"}, {"basic-facts", "division"}})),
        Of<D>(QT_TRANSLATE_NOOP("Presets", "Four operations match-up"), with({{"addition", "5"}, {"subtraction", "5"}, {"multiplication", "5"},
                                                {"division", "5"}, {"basic-facts", "all"},
                                                {"distribution", "grouped"}})),
        Of<D>(QT_TRANSLATE_NOOP("Presets", "Two-digit addition match-up"), with({{"addition", "12"}, {"basic-facts", "none"},
                                                   {"addition-first", "10-99"}, {"addition-second", "10-99"}})),
        LargePrintOf<D>(QT_TRANSLATE_NOOP("Presets", "Addition facts match-up in large print"), with({{"addition", "10"}, {"basic-facts", "addition"}})),
    };
}

// The one-digit sets take divisors from a list or range under divisors; the two-digit set gives
// divisor-digits instead. Remainders take none, always or allowed, and dividend-digits is either
// one count or a range such as 2-3.
QList<Preset> LongDivisionPresets()
{
    using D = LongDivisionDocument;
    return {
        Of<D>(QT_TRANSLATE_NOOP("Presets", "Long division by one digit, no remainders"), {{"dividend-digits", "3"}, {"divisors", "2-9"},
                                                            {"remainders", "none"}}),
        Of<D>(QT_TRANSLATE_NOOP("Presets", "Long division by one digit with remainders"), {{"dividend-digits", "3"}, {"divisors", "2-9"},
                                                             {"remainders", "always"}}),
        Of<D>(QT_TRANSLATE_NOOP("Presets", "Dividing by 2, 5 and 10"), {{"dividend-digits", "2-3"}, {"divisors", "2,5,10"},
                                          {"remainders", "none"}}),
        Of<D>(QT_TRANSLATE_NOOP("Presets", "Zeros in the quotient"), {{"dividend-digits", "3-4"}, {"divisors", "2-9"}, {"remainders", "none"},
                                        {"zero-in-quotient", "always"}}),
        Of<D>(QT_TRANSLATE_NOOP("Presets", "Four-digit numbers by one digit"), {{"dividend-digits", "4"}, {"divisors", "2-9"},
                                                  {"remainders", "allowed"}}),
        Of<D>(QT_TRANSLATE_NOOP("Presets", "Long division by two digits"), {{"dividend-digits", "4"}, {"divisor-digits", "2"},
                                              {"remainders", "none"}, {"questions", "6"}}),
        LargePrintOf<D>(QT_TRANSLATE_NOOP("Presets", "Long division by one digit in large print"), {{"dividend-digits", "3"}, {"divisors", "2-9"},
                                                {"remainders", "none"}, {"questions", "4"}}),
    };
}

// blank-shares is three numbers that add up to 100, here 0,50,50. The subtraction and division
// entries set blank to mixed without giving shares. The fact families entry covers addition and
// subtraction together with 20 questions.
QList<Preset> MissingNumbersPresets()
{
    using D = MissingNumbersDocument;
    return {
        Of<D>(QT_TRANSLATE_NOOP("Presets", "Missing addends to 10"), {{"operations", "addition"}, {"first-values", "0-10"},
                                        {"second-values", "0-10"}, {"sum-limit", "10"}, {"blank", "mixed"},
                                        {"blank-shares", "0,50,50"}}),
        Of<D>(QT_TRANSLATE_NOOP("Presets", "Missing addends to 20"), {{"operations", "addition"}, {"first-values", "0-20"},
                                        {"second-values", "0-20"}, {"sum-limit", "20"}, {"blank", "mixed"},
                                        {"blank-shares", "0,50,50"}}),
        Of<D>(QT_TRANSLATE_NOOP("Presets", "Missing numbers in subtraction within 20"), {{"operations", "subtraction"}, {"first-values", "0-20"},
                                                           {"second-values", "0-20"}, {"blank", "mixed"}}),
        Of<D>(QT_TRANSLATE_NOOP("Presets", "Fact families to 20"), {{"operations", "addition,subtraction"}, {"first-values", "1-10"},
                                      {"second-values", "1-10"}, {"fact-families", "yes"}, {"questions", "20"}}),
        Of<D>(QT_TRANSLATE_NOOP("Presets", "Missing factors to 10 × 10"), {{"operations", "multiplication"}, {"first-values", "1-10"},
                                             {"second-values", "1-10"}, {"blank", "mixed"},
                                             {"blank-shares", "0,50,50"}}),
        Of<D>(QT_TRANSLATE_NOOP("Presets", "Missing numbers in division to 100"), {{"operations", "division"}, {"first-values", "1-10"},
                                                     {"second-values", "1-10"}, {"blank", "mixed"}}),
        LargePrintOf<D>(QT_TRANSLATE_NOOP("Presets", "Missing addends to 10 in large print"), {{"operations", "addition"}, {"first-values", "0-10"},
                                                {"second-values", "0-10"}, {"sum-limit", "10"}, {"blank", "mixed"},
                                                {"blank-shares", "0,50,50"}, {"questions", "20"}}),
    };
}

// A table is named by a word and a size, such as multiplication-10 or addition-10. hide takes all
// or a count, hide-rows a number of rows, and every scrambled entry uses scramble both. Neither
// this group nor the hundred table has a large print entry.
QList<Preset> TablesPresets()
{
    using D = TablesDocument;
    return {
        Of<D>(QT_TRANSLATE_NOOP("Presets", "10 × 10 times table to fill in"), {{"table", "multiplication-10"}, {"hide", "all"}}),
        Of<D>(QT_TRANSLATE_NOOP("Presets", "10 × 10 with 20 gaps"), {{"table", "multiplication-10"}, {"hide", "20"}}),
        Of<D>(QT_TRANSLATE_NOOP("Presets", "Scrambled 10 × 10 with 20 gaps"), {{"table", "multiplication-10"}, {"scramble", "both"},
                                                 {"hide", "20"}}),
        Of<D>(QT_TRANSLATE_NOOP("Presets", "Scrambled 12 × 12 with 20 gaps"), {{"table", "multiplication-12"}, {"scramble", "both"},
                                                 {"hide", "20"}}),
        Of<D>(QT_TRANSLATE_NOOP("Presets", "Three rows of 12 × 12 to fill in"), {{"table", "multiplication-12"}, {"hide-rows", "3"}}),
        Of<D>(QT_TRANSLATE_NOOP("Presets", "Addition table to fill in"), {{"table", "addition-10"}, {"hide", "all"}}),
        Of<D>(QT_TRANSLATE_NOOP("Presets", "Scrambled addition table with 20 gaps"), {{"table", "addition-10"}, {"scramble", "both"},
                                                        {"hide", "20"}}),
    };
}

// Each entry gives start and step: Count back from 100 starts at 100 with a step of -1. Gaps are a
// count under hide, or a number of rows under hide-rows.
QList<Preset> HundredTablePresets()
{
    using D = HundredTableDocument;
    return {
        Of<D>(QT_TRANSLATE_NOOP("Presets", "Hundred square with 20 gaps"), {{"start", "1"}, {"step", "1"}, {"hide", "20"}}),
        Of<D>(QT_TRANSLATE_NOOP("Presets", "Count by 2s"), {{"start", "2"}, {"step", "2"}, {"hide", "30"}}),
        Of<D>(QT_TRANSLATE_NOOP("Presets", "Count by 5s"), {{"start", "5"}, {"step", "5"}, {"hide", "30"}}),
        Of<D>(QT_TRANSLATE_NOOP("Presets", "Count by 10s"), {{"start", "10"}, {"step", "10"}, {"hide", "30"}}),
        Of<D>(QT_TRANSLATE_NOOP("Presets", "Count back from 100"), {{"start", "100"}, {"step", "-1"}, {"hide", "30"}}),
        Of<D>(QT_TRANSLATE_NOOP("Presets", "Hundred square, two rows to fill in"), {{"start", "1"}, {"step", "1"}, {"hide-rows", "2"}}),
    };
}

}  // namespace

// The function-local static is built on the first call only, and C++ runs that initialisation once
// even when first calls race. Later calls return the same list by reference. QList's + appends the
// groups in the order written, each keeping its own order.
const QList<Preset>& BuiltInPresets()
{
    static const QList<Preset> presets = QuickFactsPresets() + ColumnArithmeticPresets() + MatchUpPresets() +
                                         LongDivisionPresets() + MissingNumbersPresets() + TablesPresets() +
                                         HundredTablePresets();
    return presets;
}
