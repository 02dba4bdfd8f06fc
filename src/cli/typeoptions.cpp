/*
 * Builds, for each worksheet type the command line can make, the list of its options. Each
 * TypeOption checks its text at once and, when the text is good, hands back a change that is run
 * later on a document of that type. Quick Facts and Match-Up changes copy the document's options,
 * edit the copy and set it back. Table changes first read the table's drill (scrambles and hidden
 * numbers), then make the table again and replay the drill, so an option keeps what earlier ones
 * did. TypeOptions picks the list by type key, TypeOptionsProblem checks what the options set
 * together, and ParseNumberList reads the comma lists of numbers and ranges they take.
 */
#include "cli/typeoptions.h"

#include "worksheets/hundredtable/hundredtabledocument.h"
#include "worksheets/matchup/matchupdocument.h"
#include "worksheets/quickfacts/quickfactsdocument.h"
#include "worksheets/quickfacts/quickfactspage.h"
#include "worksheets/hundredtable/hundredtablepage.h"
#include "worksheets/tables/tablesdocument.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// A whole number in [low, high]; nothing for anything else.
std::optional<int> WholeNumber(const QString& text, int low, int high)
{
    bool ok = false;
    // Spaces around the number are allowed; text that toInt refuses, such as "1.5" or "ten",
    // leaves ok false.
    const int number = text.trimmed().toInt(&ok);
    // Both ends are allowed: WholeNumber("9", 1, 9) gives 9, while WholeNumber("10", 1, 9) gives
    // nothing.
    if (!ok || number < low || number > high)
        return std::nullopt;
    return number;
}

// The entry of choices that text names (case ignored), by its index.
std::optional<int> Choice(const QString& text, const QList<QStringList>& choices)
{
    // Only the input is lowered, so every word in choices must be written in lower case to be
    // found; "Rows" then matches "rows".
    const QString wanted = text.trimmed().toLower();
    // The first entry holding the word wins. Callers cast the index to an enum, so the order of
    // the entries is the order of that enum's values.
    for (int i = 0; i < choices.size(); ++i)
        if (choices[i].contains(wanted))
            return i;
    return std::nullopt;
}

// "addition,x,/" or "all": the operations a list names, in the order
// addition, subtraction, multiplication, division; nothing, with the
// reason, for a word that names none.
std::optional<std::array<bool, 4>> Operations(const QString& text, QString* error)
{
    // One entry per operation, in the order of the returned array; the symbols, including the
    // multiplication and division signs, are accepted alongside the words.
    const QList<QStringList> names = {
        {QStringLiteral("addition"), QStringLiteral("add"), QStringLiteral("+")},
        {QStringLiteral("subtraction"), QStringLiteral("subtract"), QStringLiteral("-")},
        {QStringLiteral("multiplication"), QStringLiteral("multiply"), QStringLiteral("x"), QStringLiteral("*"),
         QStringLiteral("\u00d7")},
        {QStringLiteral("division"), QStringLiteral("divide"), QStringLiteral("/"), QStringLiteral("\u00f7")}};
    // Every operation starts off, so only those named are turned on; the result follows this fixed
    // order, not the order of the text.
    std::array<bool, 4> operations{};
    // An empty text splits into one empty item, which names nothing and is refused; a repeated
    // name only sets the same flag again.
    for (const QString& item : text.split(QLatin1Char(','))) {
        // all may sit in a list with other names, as in "all,x", and still turns every operation
        // on.
        if (item.trimmed().compare(QLatin1String("all"), Qt::CaseInsensitive) == 0) {
            operations.fill(true);
            continue;
        }
        const std::optional<int> op = Choice(item, names);
        // One unknown word refuses the whole list, so no partial set of operations is returned.
        if (!op) {
            if (error)
                *error = QStringLiteral("\"%1\" is not addition, subtraction, multiplication or division")
                             .arg(item.trimmed());
            return std::nullopt;
        }
        // Example: "add,/" sets indexes 0 and 3, giving {true, false, false, true}.
        operations[size_t(*op)] = true;
    }
    return operations;
}

// An option that changes the options of one type of document; applied
// runs after the options are set (nothing for most types).
template <typename Document, typename Options>
TypeOption DocumentOption(const QString& name, const QString& value, const QString& help,
                          std::function<std::optional<std::function<void(Options&)>>(const QString&, QString*)> parse,
                          void (*applied)(Document&, const Options&) = nullptr)
{
    // The parse member is filled in below; name, value and help are kept as given.
    TypeOption option{name, value, help, {}};
    // Parsing happens when the option is read, so a bad value is reported before any document
    // exists; the change it returns runs later.
    option.parse = [parse, applied](const QString& text, QString* error) -> std::optional<DocumentChange> {
        auto change = parse(text, error);
        if (!change)
            return std::nullopt;
        // The parsed edit is captured by value, so the change can be kept and run on any number of
        // documents.
        return [change = *change, applied](WorksheetDocument& document) {
            // A document of another type is left untouched: the cast fails and the change does
            // nothing.
            if (auto* typed = dynamic_cast<Document*>(&document)) {
                // The options are read, edited in a copy and set back whole, so each change alters
                // only the fields its own edit writes.
                Options options = typed->options();
                change(options);
                typed->setOptions(options);
                // applied gets the options just set, so it can carry them into parts of the
                // document that setOptions does not touch.
                if (applied)
                    applied(*typed, options);
            }
        };
    };
    return option;
}

// An option that changes the Quick Facts options.
TypeOption QuickFactsOption(const QString& name, const QString& value, const QString& help,
                            std::function<std::optional<std::function<void(QuickFactsOptions&)>>(
                                const QString&, QString*)>
                                parse)
{
    // Every Quick Facts option, not only numbering, copies Numbering into the page after it runs,
    // so the page's numbering follows the options last set.
    return DocumentOption<QuickFactsDocument, QuickFactsOptions>(
        name, value, help, std::move(parse), [](QuickFactsDocument& document, const QuickFactsOptions& options) {
            // The layout numbers by the worksheet's own setting.
            document.WS.Page().intNumbering = options.Numbering;
        });
}

using OptionsChange = std::optional<std::function<void(QuickFactsOptions&)>>;

QList<TypeOption> QuickFactsOptionList()
{
    // Puts the reason where the caller asked for it, if it asked, and refuses the value.
    const auto fail = [](QString* error, const QString& reason) -> OptionsChange {
        if (error)
            *error = reason;
        return std::nullopt;
    };
    // first picks the first numbers, otherwise the second; both lists use the bounds 0 to 20,
    // which are also the indexes of the NumberSet.
    const auto numbers = [](const QString& text, QString* error, bool first) -> OptionsChange {
        const std::optional<QList<int>> list = ParseNumberList(text, 0, 20, error);
        if (!list)
            return std::nullopt;
        // The set is built from scratch, so the list replaces the earlier numbers rather than
        // adding to them.
        NumberSet set{};
        // Example: "0,2,5-9" marks indexes 0, 2, 5, 6, 7, 8 and 9 and leaves all the others false.
        for (int value : *list)
            set[size_t(value)] = true;
        return [set, first](QuickFactsOptions& o) { (first ? o.FirstNum : o.SecondNum) = set; };
    };
    return {
        QuickFactsOption(
            QStringLiteral("questions"), QStringLiteral("N"),
            QStringLiteral("How many questions, 1 to %1 (default 20).").arg(QuickFacts::MaxQuickFacts),
            [fail](const QString& text, QString* error) -> OptionsChange {
                // The upper bound is the same MaxQuickFacts that the help text shows.
                const std::optional<int> n = WholeNumber(text, 1, QuickFacts::MaxQuickFacts);
                if (!n)
                    return fail(error, QStringLiteral("give a number from 1 to %1").arg(QuickFacts::MaxQuickFacts));
                return [n = *n](QuickFactsOptions& o) { o.Questions = int16_t(n); };
            }),
        QuickFactsOption(
            QStringLiteral("operations"), QStringLiteral("LIST"),
            QStringLiteral("The operations to practise, separated by commas: addition, subtraction, "
                           "multiplication, division (or + - x /), or all (default addition)."),
            [](const QString& text, QString* error) -> OptionsChange {
                // Operations fills in error itself, naming the word it could not read.
                const std::optional<std::array<bool, 4>> operations = Operations(text, error);
                if (!operations)
                    return std::nullopt;
                // All four flags are replaced, so operations left out of the list are turned off.
                return [operations = *operations](QuickFactsOptions& o) { o.Operations = operations; };
            }),
        QuickFactsOption(QStringLiteral("first-values"), QStringLiteral("LIST"),
                         QStringLiteral("The first numbers of the questions (the divisors of a division), "
                                        "0 to 20: numbers and ranges such as 1-10 or 0,2,5-9 (default 1-10)."),
                         [numbers](const QString& text, QString* error) { return numbers(text, error, true); }),
        QuickFactsOption(QStringLiteral("second-values"), QStringLiteral("LIST"),
                         QStringLiteral("The second numbers (the answers of a division), 0 to 20, written "
                                        "like the first values (default 1-5)."),
                         [numbers](const QString& text, QString* error) { return numbers(text, error, false); }),
        QuickFactsOption(
            QStringLiteral("sum-limit"), QStringLiteral("N|none"),
            QStringLiteral("Keep every sum at or below N, 5 to 20, or none (default none)."),
            [fail](const QString& text, QString* error) -> OptionsChange {
                // none selects the first entry of LimitSumsEntries().
                if (text.trimmed().compare(QLatin1String("none"), Qt::CaseInsensitive) == 0)
                    return [](QuickFactsOptions& o) { o.LimitSums = LimitSumsEntries().first(); };
                const std::optional<int> limit = WholeNumber(text, 5, 20);
                if (!limit)
                    return fail(error, QStringLiteral("give a number from 5 to 20, or none"));
                // The limit is kept as the text of a list entry: 12 becomes "Up to 12".
                return [limit = *limit](QuickFactsOptions& o) {
                    o.LimitSums = QStringLiteral("Up to %1").arg(limit);
                };
            }),
        QuickFactsOption(
            QStringLiteral("orientation"), QStringLiteral("vertical|horizontal"),
            QStringLiteral("Questions written one number above the other, or on one line (default vertical)."),
            [fail](const QString& text, QString* error) -> OptionsChange {
                // The index is cast straight to QuestionOrientation: vertical is 0, horizontal is
                // 1.
                const std::optional<int> choice =
                    Choice(text, {{QStringLiteral("vertical")}, {QStringLiteral("horizontal")}});
                if (!choice)
                    return fail(error, QStringLiteral("give vertical or horizontal"));
                return [choice = *choice](QuickFactsOptions& o) { o.Orientation = QuestionOrientation(choice); };
            }),
        QuickFactsOption(
            QStringLiteral("numbering"), QStringLiteral("rows|columns|none"),
            QStringLiteral("Number the questions row by row, column by column, or not at all "
                           "(default: as the last Quick Facts worksheet)."),
            [fail](const QString& text, QString* error) -> OptionsChange {
                // The index becomes the Numbering code: none 0, rows 1, columns 2. The page's
                // numbering is then set from it by the applied step.
                const std::optional<int> choice =
                    Choice(text, {{QStringLiteral("none")},
                                  {QStringLiteral("rows"), QStringLiteral("row"), QStringLiteral("by-row")},
                                  {QStringLiteral("columns"), QStringLiteral("column"), QStringLiteral("by-column")}});
                if (!choice)
                    return fail(error, QStringLiteral("give rows, columns or none"));
                return [choice = *choice](QuickFactsOptions& o) { o.Numbering = int16_t(choice); };
            }),
        QuickFactsOption(
            QStringLiteral("distribution"), QStringLiteral("random|rows"),
            QStringLiteral("Mix the operations at random, or give each operation whole rows (default random)."),
            [fail](const QString& text, QString* error) -> OptionsChange {
                // random is 0 and rows is 1 as QuestionMix values.
                const std::optional<int> choice =
                    Choice(text, {{QStringLiteral("random")},
                                  {QStringLiteral("rows"), QStringLiteral("row"), QStringLiteral("by-row")}});
                if (!choice)
                    return fail(error, QStringLiteral("give random or rows"));
                return [choice = *choice](QuickFactsOptions& o) { o.Mix = QuestionMix(choice); };
            }),
        QuickFactsOption(
            QStringLiteral("per-row"), QStringLiteral("N|auto"),
            QStringLiteral("Questions in one row, 1 to 9, or auto to fit them to the page (default auto)."),
            [fail](const QString& text, QString* error) -> OptionsChange {
                // auto only clears the manual flag and leaves QuestionsPerRow as it was.
                if (text.trimmed().compare(QLatin1String("auto"), Qt::CaseInsensitive) == 0)
                    return [](QuickFactsOptions& o) { o.QuestionsPerRowManual = false; };
                const std::optional<int> perRow = WholeNumber(text, 1, 9);
                if (!perRow)
                    return fail(error, QStringLiteral("give a number from 1 to 9, or auto"));
                // The count is stored as text, and a number also turns manual counting on.
                return [perRow = *perRow](QuickFactsOptions& o) {
                    o.QuestionsPerRowManual = true;
                    o.QuestionsPerRow = QString::number(perRow);
                };
            }),
        QuickFactsOption(
            QStringLiteral("answer-lines"), QStringLiteral("yes|no"),
            QStringLiteral("A line to write each answer on (default yes)."),
            [fail](const QString& text, QString* error) -> OptionsChange {
                // Index 0 is no or off, index 1 is yes or on; the flag is true only when index 1
                // was chosen.
                const std::optional<int> choice =
                    Choice(text, {{QStringLiteral("no"), QStringLiteral("off")},
                                  {QStringLiteral("yes"), QStringLiteral("on")}});
                if (!choice)
                    return fail(error, QStringLiteral("give yes or no"));
                return [shown = *choice == 1](QuickFactsOptions& o) { o.AnswerLine = shown; };
            }),
    };
}

// An option that changes the Match-Up options.
using MatchUpChange = std::optional<std::function<void(MatchUpOptions&)>>;

// No applied step is passed: after a Match-Up option only setOptions runs.
TypeOption MatchUpOption(const QString& name, const QString& value, const QString& help,
                         std::function<MatchUpChange(const QString&, QString*)> parse)
{
    return DocumentOption<MatchUpDocument, MatchUpOptions>(name, value, help, std::move(parse));
}

QList<TypeOption> MatchUpOptionList()
{
    // Puts the reason where the caller asked for it, if it asked, and refuses the value.
    const auto fail = [](QString* error, const QString& reason) -> MatchUpChange {
        if (error)
            *error = reason;
        return std::nullopt;
    };
    // The three name tables are indexed by operation k, in the MatchUpOperation order, so their
    // entries keep the order addition, subtraction, multiplication, division.
    const char* const operationNames[] = {"addition", "subtraction", "multiplication", "division"};
    const char* const firstNumbers[] = {"The first numbers of the addition questions",
                                        "The numbers subtracted from",
                                        "The first numbers of the multiplication questions",
                                        "The numbers divided by"};
    const char* const secondNumbers[] = {"The numbers added to them", "The numbers subtracted",
                                         "The numbers they are multiplied by", "The answers of the divisions"};
    QList<TypeOption> options;
    // One count option per operation, named after it; the default shown in its help is read from a
    // default-built MatchUpOptions.
    for (int k = 0; k < MatchUpOperationCount; ++k) {
        const QString operation = QLatin1String(operationNames[k]);
        options << MatchUpOption(
            operation, QStringLiteral("N"),
            QStringLiteral("How many %1 questions, 0 to %2 (default %3); at most %2 questions in all.")
                .arg(operation)
                .arg(MaxMatchUpQuestions)
                .arg(MatchUpOptions().Counts[size_t(k)]),
            [fail, k](const QString& text, QString* error) -> MatchUpChange {
                // Each count alone may reach the maximum; the total over all operations is checked
                // by TypeOptionsProblem.
                const std::optional<int> n = WholeNumber(text, 0, MaxMatchUpQuestions);
                if (!n)
                    return fail(error, QStringLiteral("give a number from 0 to %1").arg(MaxMatchUpQuestions));
                // k is captured by value, so each option keeps its own operation after the loop
                // moves on.
                return [k, n = *n](MatchUpOptions& o) { o.Counts[size_t(k)] = int16_t(n); };
            });
    }
    // Two range options per operation, such as addition-first and division-second: eight in all.
    for (int k = 0; k < MatchUpOperationCount; ++k)
        for (int row = 0; row < 2; ++row) {
            // The default shown in the help comes from the operation's basic-facts ranges.
            const OperandRange basic = row == 0 ? BasicFactsRanges(MatchUpOperation(k)).First
                                                : BasicFactsRanges(MatchUpOperation(k)).Second;
            options << MatchUpOption(
                QStringLiteral("%1-%2").arg(QLatin1String(operationNames[k]),
                                            row == 0 ? QStringLiteral("first") : QStringLiteral("second")),
                QStringLiteral("LOW-HIGH"),
                QStringLiteral("%1, from 0 to 999 (default %2-%3).")
                    .arg(QLatin1String(row == 0 ? firstNumbers[k] : secondNumbers[k]), basic.Low, basic.High),
                [fail, k, row](const QString& text, QString* error) -> MatchUpChange {
                    // What the two boxes of the row hold: up to three digits each.
                    static const QRegularExpression range(
                        QStringLiteral("^\\s*(\\d{1,3})\\s*(?:-\\s*(\\d{1,3})\\s*)?$"));
                    const QRegularExpressionMatch m = range.match(text);
                    // A single number gives a range of one: "7" makes both low and high 7.
                    const int low = m.hasMatch() ? m.captured(1).toInt() : -1;
                    const int high = m.hasMatch() && !m.captured(2).isEmpty() ? m.captured(2).toInt() : low;
                    // Minus signs never match the pattern, so only the order is left to check:
                    // "9-1" is refused.
                    if (!m.hasMatch() || low > high)
                        return fail(error, QStringLiteral("\"%1\" is not a range such as 1-9: two numbers from "
                                                          "0 to 999, the smaller first")
                                               .arg(text.trimmed()));
                    // The range is kept as text, in the same form as the two boxes.
                    return [k, row, low, high](MatchUpOptions& o) {
                        // Basic facts keep their own ranges, as their boxes do.
                        if (o.BasicFacts[size_t(k)])
                            return;
                        // row 0 changes the first operand's range, row 1 the second's.
                        OperandRange& r = row == 0 ? o.Ranges[size_t(k)].First : o.Ranges[size_t(k)].Second;
                        r = {QString::number(low), QString::number(high)};
                    };
                });
        }
    // Shared by limit-sums and limit-differences; sums picks which of the two limits is changed.
    const auto limit = [fail](const QString& text, QString* error, bool sums) -> MatchUpChange {
        // none clears only the flag, leaving the limit text as it was.
        if (text.trimmed().compare(QLatin1String("none"), Qt::CaseInsensitive) == 0)
            return [sums](MatchUpOptions& o) { (sums ? o.LimitSums : o.LimitDifferences) = false; };
        const std::optional<int> n = WholeNumber(text, 0, 9999);
        if (!n)
            return fail(error, QStringLiteral("give a number from 0 to 9999, or none"));
        return [sums, n = *n](MatchUpOptions& o) {
            if (sums) {
                o.LimitSums = true;
                o.SumLimit = QString::number(n);
            } else if (LimitDifferencesEnabled(o)) {   // basic subtraction facts have their own
                o.LimitDifferences = true;
                o.DifferenceLimit = QString::number(n);
            }
        };
    };
    options << MatchUpOption(QStringLiteral("limit-sums"), QStringLiteral("N|none"),
                             QStringLiteral("Keep every sum at or below N, 0 to 9999, or none (default none)."),
                             [limit](const QString& text, QString* error) { return limit(text, error, true); })
            << MatchUpOption(QStringLiteral("limit-differences"), QStringLiteral("N|none"),
                             QStringLiteral("Keep every difference at or below N, 0 to 9999, or none (default "
                                            "none; basic subtraction facts keep theirs at 9)."),
                             [limit](const QString& text, QString* error) { return limit(text, error, false); })
            << MatchUpOption(
                   QStringLiteral("basic-facts"), QStringLiteral("LIST|none"),
                   QStringLiteral("Operations kept to basic facts, separated by commas, or all: their numbers are "
                                  "1 to 9 (1 to 18 subtracted from), whatever ranges are given (default none)."),
                   [](const QString& text, QString* error) -> MatchUpChange {
                       // Starts with every operation off, so none, or any operation left out of
                       // the list, turns basic facts off for that operation.
                       std::array<bool, 4> chosen{};
                       if (text.trimmed().compare(QLatin1String("none"), Qt::CaseInsensitive) != 0) {
                           const std::optional<std::array<bool, 4>> operations = Operations(text, error);
                           if (!operations)
                               return std::nullopt;
                           chosen = *operations;
                       }
                       // SetBasicFacts is called for all four operations, on or off, not only for
                       // those named; "x,/" turns multiplication and division on and the other two
                       // off.
                       return [chosen](MatchUpOptions& o) {
                           for (int k = 0; k < MatchUpOperationCount; ++k)
                               SetBasicFacts(o, MatchUpOperation(k), chosen[size_t(k)]);
                       };
                   })
            << MatchUpOption(
                   QStringLiteral("distribution"), QStringLiteral("random|grouped"),
                   QStringLiteral("Mix the operations at random, or keep each operation's questions together "
                                  "(default random)."),
                   [fail](const QString& text, QString* error) -> MatchUpChange {
                       // random is 0 and grouped is 1, cast to MatchUpMix.
                       const std::optional<int> choice =
                           Choice(text, {{QStringLiteral("random")}, {QStringLiteral("grouped")}});
                       if (!choice)
                           return fail(error, QStringLiteral("give random or grouped"));
                       return [choice = *choice](MatchUpOptions& o) { o.Mix = MatchUpMix(choice); };
                   })
            << MatchUpOption(
                   QStringLiteral("matching"), QStringLiteral("letters|lines|both"),
                   QStringLiteral("Match each question to its answer by writing its letter, by drawing a line, "
                                  "or both (default both)."),
                   [fail](const QString& text, QString* error) -> MatchUpChange {
                       const std::optional<int> choice = Choice(
                           text, {{QStringLiteral("letters")}, {QStringLiteral("lines")}, {QStringLiteral("both")}});
                       if (!choice)
                           return fail(error, QStringLiteral("give letters, lines or both"));
                       return [choice = *choice](MatchUpOptions& o) { o.Style = MatchingStyle(choice); };
                   });
    return options;
}

// How a table worksheet is drilled after its generation: rows and columns
// scrambled (the multiplication and addition tables) and the numbers the
// pupils fill in. The page itself keeps it from one option to the next.
struct TableDrill {
    // The scramble flags are acted on only for a TablesDocument; Drill skips them for other
    // tables.
    bool scrambleRows = false;
    bool scrambleColumns = false;
    // Which numbers are hidden: every one (all), a count drawn at random (singles) and whole rows
    // (rows).
    Tables::HiddenPattern gaps;
    bool hideRandom = false;   // a press of "Hide Random" besides the gaps
};

// Reads the drill a table has now, so that a change can alter part of it and keep the rest.
TableDrill DrillOf(const NumberTableDocument& document)
{
    // hideRandom stays false here, as nothing reads it from the document; only a change can set
    // it.
    TableDrill drill;
    drill.gaps = document.HiddenPatternNow();
    // Only a TablesDocument is asked about scrambling; for other tables both flags stay false.
    if (const auto* tables = dynamic_cast<const TablesDocument*>(&document)) {
        drill.scrambleRows = tables->RowsScrambled();
        drill.scrambleColumns = tables->ColumnsScrambled();
    }
    return drill;
}

// Makes the table again and replays the drill on it, in this order: generate, then scramble, then
// hide, so the hiding comes after any scramble.
void Drill(NumberTableDocument& document, const TableDrill& drill)
{
    document.Generate();
    if (auto* tables = dynamic_cast<TablesDocument*>(&document)) {
        if (drill.scrambleRows)
            tables->ScrambleRows();
        if (drill.scrambleColumns)
            tables->ScrambleColumns();
    }
    // The pattern is drawn on a square grid of GridSize by GridSize, so the counts of hidden
    // numbers and rows are taken against that size.
    document.HideNumbers(Tables::DrawHidden(drill.gaps, document.GridSize(), document.GridSize()));
    // Hide Random runs on top of the gaps already drawn, so both kinds of hiding can be on the
    // page together.
    if (drill.hideRandom)
        document.HideRandom();
}

// A table change may edit the options, the drill, or both.
template <typename Options>
using TableChange = std::optional<std::function<void(Options&, TableDrill&)>>;

// An option of a table worksheet: the change to its options and drill, the
// table made again with them.
template <typename Document, typename Options>
TypeOption TableOption(const QString& name, const QString& value, const QString& help,
                       std::function<TableChange<Options>(const QString&, QString*)> parse)
{
    TypeOption option{name, value, help, {}};
    option.parse = [parse](const QString& text, QString* error) -> std::optional<DocumentChange> {
        TableChange<Options> change = parse(text, error);
        if (!change)
            return std::nullopt;
        return [change = *change](WorksheetDocument& document) {
            if (auto* typed = dynamic_cast<Document*>(&document)) {
                Options options = typed->options();
                // The drill is read before setOptions, so the scrambles and gaps set by earlier
                // options come back after the table is made again.
                TableDrill drill = DrillOf(*typed);
                change(options, drill);
                typed->setOptions(options);
                // Every table option makes the table again, even one that changed only the drill.
                Drill(*typed, drill);
            }
        };
    };
    return option;
}

// Called with Options written out, as in Fail<TablesOptions>(...), because its arguments give the
// compiler nothing to deduce Options from.
template <typename Options>
TableChange<Options> Fail(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
    return std::nullopt;
}

// --hide and --hide-rows, the same for both tables.
template <typename Document, typename Options>
QList<TypeOption> HideOptions(int size)
{
    // size is the side of the grid: up to size*size numbers or size rows may be hidden, so 100
    // numbers and 10 rows for a side of 10.
    return {
        TableOption<Document, Options>(
            QStringLiteral("hide"), QStringLiteral("random|all|none|N"),
            QStringLiteral("The numbers the pupils fill in: random (as Hide Random: twenty draws, so up to 20 "
                           "numbers), all, none (the default), or N numbers at random, 1 to %1.")
                .arg(size * size),
            [size](const QString& text, QString* error) -> TableChange<Options> {
                // none is 0, random 1 and all 2, as the checks below expect.
                const std::optional<int> choice =
                    Choice(text, {{QStringLiteral("none")}, {QStringLiteral("random")}, {QStringLiteral("all")}});
                // A word resets the single-number hiding: none clears it, all hides everything and
                // random only sets hideRandom. Hidden rows are left as they were.
                if (choice)
                    return [choice = *choice](Options&, TableDrill& d) {
                        d.gaps.all = choice == 2;
                        d.gaps.singles = 0;
                        d.hideRandom = choice == 1;
                    };
                // Otherwise the text must be a count; 15, for example, hides fifteen numbers drawn
                // at random.
                const std::optional<int> n = WholeNumber(text, 1, size * size);
                if (!n)
                    return Fail<Options>(error, QStringLiteral("give random, all, none or a number from 1 to %1")
                                                    .arg(size * size));
                // A count turns all off and leaves hideRandom unchanged.
                return [n = *n](Options&, TableDrill& d) {
                    d.gaps.all = false;
                    d.gaps.singles = n;
                };
            }),
        TableOption<Document, Options>(
            QStringLiteral("hide-rows"), QStringLiteral("N"),
            QStringLiteral("Whole rows to fill in, picked at random, 0 to %1 (default 0).").arg(size),
            [size](const QString& text, QString* error) -> TableChange<Options> {
                // 0 is allowed here and hides no rows.
                const std::optional<int> n = WholeNumber(text, 0, size);
                if (!n)
                    return Fail<Options>(error, QStringLiteral("give a number from 0 to %1").arg(size));
                // Only rows changes, so hide and hide-rows can be given together.
                return [n = *n](Options&, TableDrill& d) { d.gaps.rows = n; };
            }),
    };
}

QList<TypeOption> TablesOptionList()
{
    using Option = TableChange<TablesOptions>;
    QList<TypeOption> options{
        TableOption<TablesDocument, TablesOptions>(
            QStringLiteral("table"), QStringLiteral("multiplication-10|multiplication-12|addition-10"),
            QStringLiteral("Which table: multiplication 10 by 10 (the default), multiplication 12 by 12, or "
                           "addition 10 by 10."),
            [](const QString& text, QString* error) -> Option {
                // Several spellings per table; the index is cast to TableKind, so the entries keep
                // that enum's order.
                const std::optional<int> choice = Choice(
                    text, {{QStringLiteral("multiplication-10"), QStringLiteral("multiplication"),
                            QStringLiteral("10x10"), QStringLiteral("x10")},
                           {QStringLiteral("multiplication-12"), QStringLiteral("12x12"), QStringLiteral("x12")},
                           {QStringLiteral("addition-10"), QStringLiteral("addition"), QStringLiteral("+10")}});
                if (!choice)
                    return Fail<TablesOptions>(error,
                                               QStringLiteral("give multiplication-10, multiplication-12 or addition-10"));
                // Only the kind changes here; TableOption replays the drill on the new table.
                return [choice = *choice](TablesOptions& o, TableDrill&) { o.Kind = TableKind(choice); };
            }),
        TableOption<TablesDocument, TablesOptions>(
            QStringLiteral("scramble"), QStringLiteral("rows|columns|both|none"),
            QStringLiteral("Put the rows, the columns or both in random order (default none)."),
            [](const QString& text, QString* error) -> Option {
                // none is 0, rows 1, columns 2 and both 3; both (3) sets the row and column flags
                // together.
                const std::optional<int> choice =
                    Choice(text, {{QStringLiteral("none")}, {QStringLiteral("rows")}, {QStringLiteral("columns")},
                                  {QStringLiteral("both")}});
                if (!choice)
                    return Fail<TablesOptions>(error, QStringLiteral("give rows, columns, both or none"));
                return [choice = *choice](TablesOptions&, TableDrill& d) {
                    d.scrambleRows = choice == 1 || choice == 3;
                    d.scrambleColumns = choice == 2 || choice == 3;
                };
            }),
    };
    // hide and hide-rows follow, sized by MaxTableSize for every kind of table.
    return options + HideOptions<TablesDocument, TablesOptions>(MaxTableSize);
}

QList<TypeOption> HundredTableOptionList()
{
    // start picks StartAt, otherwise IncrementBy; the two options differ only in that and in their
    // name and help.
    const auto boxOption = [](const char* name, const char* help, bool start) {
        return TableOption<HundredTableDocument, HundredTableOptions>(
            QLatin1String(name), QStringLiteral("N"), QLatin1String(help),
            [start](const QString& text, QString* error) -> TableChange<HundredTableOptions> {
                // What the box takes: four characters, digits and a minus.
                const std::optional<int> n = WholeNumber(text, -999, 9999);
                if (!n)
                    return Fail<HundredTableOptions>(error, QStringLiteral("give a whole number from -999 to 9999"));
                // Stored as text, as the box holds it: -5 becomes "-5".
                return [start, n = *n](HundredTableOptions& o, TableDrill&) {
                    (start ? o.StartAt : o.IncrementBy) = QString::number(n);
                };
            });
    };
    // hide and hide-rows use the hundred table's fixed side, HundredTable::Size.
    return QList<TypeOption>{boxOption("start", "The first number, -999 to 9999 (default 1).", true),
                             boxOption("step", "What each number adds to the one before, -999 to 9999 "
                                               "(default 1; 0 repeats the start, below 0 counts down).",
                                       false)} +
           HideOptions<HundredTableDocument, HundredTableOptions>(HundredTable::Size);
}

}  // namespace

// The type key must match exactly; a key not listed here has no type options and gets an empty
// list.
QList<TypeOption> TypeOptions(const QString& typeKey)
{
    if (typeKey == QLatin1String(QuickFactsDocument::TypeKey))
        return QuickFactsOptionList();
    if (typeKey == QLatin1String(MatchUpDocument::TypeKey))
        return MatchUpOptionList();
    if (typeKey == QLatin1String(TablesDocument::TypeKey))
        return TablesOptionList();
    if (typeKey == QLatin1String(HundredTableDocument::TypeKey))
        return HundredTableOptionList();
    return {};
}

// Checks what the options allow together rather than one by one; an empty string means there is no
// problem.
QString TypeOptionsProblem(const WorksheetDocument& document)
{
    // Only a Match-Up worksheet has such a check; any other document passes.
    if (const auto* matchUp = dynamic_cast<const MatchUpDocument*>(&document)) {
        const MatchUpOptions& o = matchUp->options();
        const int total = TotalQuestions(o);
        // Each count is in range on its own, but the sum can go past the maximum or be 0, as when
        // every count is set to 0.
        if (total > MaxMatchUpQuestions || total == 0)
            return QStringLiteral("a Match-Up worksheet has 1 to %1 questions in all, and these are %2 "
                                  "(addition %3, subtraction %4, multiplication %5, division %6)")
                .arg(MaxMatchUpQuestions)
                .arg(total)
                .arg(o.Counts[0])
                .arg(o.Counts[1])
                .arg(o.Counts[2])
                .arg(o.Counts[3]);
    }
    return QString();
}

// Reads a comma list of numbers and ranges within [low, high] and gives the numbers chosen in
// ascending order, each once.
std::optional<QList<int>> ParseNumberList(const QString& text, int low, int high, QString* error)
{
    // Up to four digits each and no sign, so a negative number never matches.
    static const QRegularExpression item(QStringLiteral("^\\s*(\\d{1,4})\\s*(?:-\\s*(\\d{1,4})\\s*)?$"));
    // One flag per value from low to high, indexed by the value minus low.
    QList<bool> chosen(high - low + 1, false);
    // An empty text, or an empty part as in "1,,2", fails to match and refuses the whole list.
    for (const QString& part : text.split(QLatin1Char(','))) {
        const QRegularExpressionMatch m = item.match(part);
        const int first = m.hasMatch() ? m.captured(1).toInt() : -1;
        const int last = m.hasMatch() && !m.captured(2).isEmpty() ? m.captured(2).toInt() : first;
        // A range must lie wholly inside the bounds and run upwards: with 0 to 20, both "21" and
        // "5-3" are refused.
        if (!m.hasMatch() || first < low || last > high || first > last) {
            if (error)
                *error = QStringLiteral("\"%1\" is not a number or range from %2 to %3")
                             .arg(part.trimmed())
                             .arg(low)
                             .arg(high);
            return std::nullopt;
        }
        // Overlapping ranges and repeated numbers only set a flag again.
        for (int value = first; value <= last; ++value)
            chosen[value - low] = true;
    }
    // Reading the flags back in order sorts the numbers and drops duplicates: "5-7,2,6" gives 2,
    // 5, 6, 7.
    QList<int> numbers;
    for (int value = low; value <= high; ++value)
        if (chosen[value - low])
            numbers << value;
    return numbers;
}
