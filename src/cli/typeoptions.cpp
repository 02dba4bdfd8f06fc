#include "cli/typeoptions.h"

#include "worksheets/quickfacts/quickfactsdocument.h"
#include "worksheets/quickfacts/quickfactspage.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// A whole number in [low, high]; nothing for anything else.
std::optional<int> WholeNumber(const QString& text, int low, int high)
{
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    if (!ok || number < low || number > high)
        return std::nullopt;
    return number;
}

// The entry of choices that text names (case ignored), by its index.
std::optional<int> Choice(const QString& text, const QList<QStringList>& choices)
{
    const QString wanted = text.trimmed().toLower();
    for (int i = 0; i < choices.size(); ++i)
        if (choices[i].contains(wanted))
            return i;
    return std::nullopt;
}

// An option that changes the Quick Facts options.
TypeOption QuickFactsOption(const QString& name, const QString& value, const QString& help,
                            std::function<std::optional<std::function<void(QuickFactsOptions&)>>(
                                const QString&, QString*)>
                                parse)
{
    TypeOption option{name, value, help, {}};
    option.parse = [parse](const QString& text, QString* error) -> std::optional<DocumentChange> {
        auto change = parse(text, error);
        if (!change)
            return std::nullopt;
        return [change = *change](WorksheetDocument& document) {
            if (auto* quickFacts = dynamic_cast<QuickFactsDocument*>(&document)) {
                QuickFactsOptions options = quickFacts->options();
                change(options);
                quickFacts->setOptions(options);
                // The layout numbers by the worksheet's own setting.
                quickFacts->WS.Page().intNumbering = options.Numbering;
            }
        };
    };
    return option;
}

using OptionsChange = std::optional<std::function<void(QuickFactsOptions&)>>;

QList<TypeOption> QuickFactsOptionList()
{
    const auto fail = [](QString* error, const QString& reason) -> OptionsChange {
        if (error)
            *error = reason;
        return std::nullopt;
    };
    const auto numbers = [](const QString& text, QString* error, bool first) -> OptionsChange {
        const std::optional<QList<int>> list = ParseNumberList(text, 0, 20, error);
        if (!list)
            return std::nullopt;
        NumberSet set{};
        for (int value : *list)
            set[size_t(value)] = true;
        return [set, first](QuickFactsOptions& o) { (first ? o.FirstNum : o.SecondNum) = set; };
    };
    return {
        QuickFactsOption(
            QStringLiteral("questions"), QStringLiteral("N"),
            QStringLiteral("How many questions, 1 to %1 (default 20).").arg(QuickFacts::MaxQuickFacts),
            [fail](const QString& text, QString* error) -> OptionsChange {
                const std::optional<int> n = WholeNumber(text, 1, QuickFacts::MaxQuickFacts);
                if (!n)
                    return fail(error, QStringLiteral("give a number from 1 to %1").arg(QuickFacts::MaxQuickFacts));
                return [n = *n](QuickFactsOptions& o) { o.Questions = int16_t(n); };
            }),
        QuickFactsOption(
            QStringLiteral("operations"), QStringLiteral("LIST"),
            QStringLiteral("The operations to practise, separated by commas: addition, subtraction, "
                           "multiplication, division (or + - x /), or all (default addition)."),
            [fail](const QString& text, QString* error) -> OptionsChange {
                const QList<QStringList> names = {
                    {QStringLiteral("addition"), QStringLiteral("add"), QStringLiteral("+")},
                    {QStringLiteral("subtraction"), QStringLiteral("subtract"), QStringLiteral("-")},
                    {QStringLiteral("multiplication"), QStringLiteral("multiply"), QStringLiteral("x"),
                     QStringLiteral("*"), QStringLiteral("\u00d7")},
                    {QStringLiteral("division"), QStringLiteral("divide"), QStringLiteral("/"),
                     QStringLiteral("\u00f7")}};
                std::array<bool, QuickFactOperationCount> operations{};
                for (const QString& item : text.split(QLatin1Char(','))) {
                    if (item.trimmed().compare(QLatin1String("all"), Qt::CaseInsensitive) == 0) {
                        operations.fill(true);
                        continue;
                    }
                    const std::optional<int> op = Choice(item, names);
                    if (!op)
                        return fail(error, QStringLiteral("\"%1\" is not addition, subtraction, "
                                                          "multiplication or division")
                                               .arg(item.trimmed()));
                    operations[size_t(*op)] = true;
                }
                return [operations](QuickFactsOptions& o) { o.Operations = operations; };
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
                if (text.trimmed().compare(QLatin1String("none"), Qt::CaseInsensitive) == 0)
                    return [](QuickFactsOptions& o) { o.LimitSums = LimitSumsEntries().first(); };
                const std::optional<int> limit = WholeNumber(text, 5, 20);
                if (!limit)
                    return fail(error, QStringLiteral("give a number from 5 to 20, or none"));
                return [limit = *limit](QuickFactsOptions& o) {
                    o.LimitSums = QStringLiteral("Up to %1").arg(limit);
                };
            }),
        QuickFactsOption(
            QStringLiteral("orientation"), QStringLiteral("vertical|horizontal"),
            QStringLiteral("Questions written one number above the other, or on one line (default vertical)."),
            [fail](const QString& text, QString* error) -> OptionsChange {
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
                if (text.trimmed().compare(QLatin1String("auto"), Qt::CaseInsensitive) == 0)
                    return [](QuickFactsOptions& o) { o.QuestionsPerRowManual = false; };
                const std::optional<int> perRow = WholeNumber(text, 1, 9);
                if (!perRow)
                    return fail(error, QStringLiteral("give a number from 1 to 9, or auto"));
                return [perRow = *perRow](QuickFactsOptions& o) {
                    o.QuestionsPerRowManual = true;
                    o.QuestionsPerRow = QString::number(perRow);
                };
            }),
        QuickFactsOption(
            QStringLiteral("answer-lines"), QStringLiteral("yes|no"),
            QStringLiteral("A line to write each answer on (default yes)."),
            [fail](const QString& text, QString* error) -> OptionsChange {
                const std::optional<int> choice =
                    Choice(text, {{QStringLiteral("no"), QStringLiteral("off")},
                                  {QStringLiteral("yes"), QStringLiteral("on")}});
                if (!choice)
                    return fail(error, QStringLiteral("give yes or no"));
                return [shown = *choice == 1](QuickFactsOptions& o) { o.AnswerLine = shown; };
            }),
    };
}

}  // namespace

QList<TypeOption> TypeOptions(const QString& typeKey)
{
    if (typeKey == QLatin1String(QuickFactsDocument::TypeKey))
        return QuickFactsOptionList();
    return {};
}

std::optional<QList<int>> ParseNumberList(const QString& text, int low, int high, QString* error)
{
    static const QRegularExpression item(QStringLiteral("^\\s*(\\d{1,4})\\s*(?:-\\s*(\\d{1,4})\\s*)?$"));
    QList<bool> chosen(high - low + 1, false);
    for (const QString& part : text.split(QLatin1Char(','))) {
        const QRegularExpressionMatch m = item.match(part);
        const int first = m.hasMatch() ? m.captured(1).toInt() : -1;
        const int last = m.hasMatch() && !m.captured(2).isEmpty() ? m.captured(2).toInt() : first;
        if (!m.hasMatch() || first < low || last > high || first > last) {
            if (error)
                *error = QStringLiteral("\"%1\" is not a number or range from %2 to %3")
                             .arg(part.trimmed())
                             .arg(low)
                             .arg(high);
            return std::nullopt;
        }
        for (int value = first; value <= last; ++value)
            chosen[value - low] = true;
    }
    QList<int> numbers;
    for (int value = low; value <= high; ++value)
        if (chosen[value - low])
            numbers << value;
    return numbers;
}
