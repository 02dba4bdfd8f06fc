/*
 * Draws the Match-Up questions and fills in their answers. Questions seeds the random source, and
 * ChooseOperations fixes each row's operation from the per-operation counts and the mix.
 * GenerateOperandPairs draws each operation's pairs from its range boxes under the sum and
 * difference rules, and DrawQuestions hands them out in row order, turning division pairs into
 * exact divisions. WriteQuestion puts numbers, sign and an Operation tag on a row; ProcessAnswers
 * then reads that tag and the captions back, so each answer comes from what the page shows.
 */
#include "worksheets/matchup/matchupquestions.h"
#include "worksheets/quotient.h"

#include "worksheets/operationnames.h"

#include "page/pagemodel.h"
#include "page/pagetag.h"
#include "settings/random.h"
#include "settings/worksheetenvironment.h"
#include "settings/worksheetsettings.h"
#include "worksheets/matchup/matchuplayout.h"
#include "worksheets/matchup/matchuppage.h"

#include <QLocale>
#include <QSet>
#include <algorithm>
#include <array>
#include <cmath>

namespace MatchUp {

namespace {

const QString OperationKey = QStringLiteral("Operation");

// Tries before a pair that was drawn already is taken all the same.
constexpr int PairAttempts = 30;

// Int() of the worksheet formulas: the next whole number down.
int Floor(double value) { return int(std::floor(value)); }

// A box's text as a number; no number counts 0.
double BoxValue(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    // Non-numbers, infinities and NaN all become 0; e.g. "abc" and "" both give 0.
    return ok && std::isfinite(value) ? value : 0;
}

int16_t ToInt16(double value)
{
    // The value is clamped to the int16_t range before conversion, so 40000.0 gives 32767 rather
    // than wrapping.
    return int16_t(std::clamp(value, -32768.0, 32767.0));
}

std::optional<double> CaptionValue(const QString& caption)
{
    const QString text = caption.trimmed();
    const QLocale locale;
    bool ok = false;
    // Three readings are tried in order: the system locale, then the C form, then the text with
    // group separators and commas removed.
    double value = locale.toDouble(text, &ok);
    if (!ok)
        value = text.toDouble(&ok);
    if (!ok) {
        // Grouped as this or as an English locale writes it.
        QString plain = text;
        plain.remove(locale.groupSeparator()).remove(QLatin1Char(','));
        value = plain.toDouble(&ok);
    }
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    // The value is rounded to a whole number and kept only within the 32-bit range, so AnswerText
    // computes with whole values; e.g. 2.5 gives 2 and 3.5 gives 4.
    value = std::nearbyint(value);   // halves to even
    if (value < -2147483648.0 || value > 2147483647.0)
        return std::nullopt;
    return value;
}

PairRules RulesFor(MatchUpOperation operation, const MatchUpOptions& options)
{
    PairRules rules;
    // Only addition takes the sum limit and only subtraction the difference rules; multiplication
    // and division get the rules as constructed.
    if (operation == MatchUpOperation::Addition) {
        rules.LimitSums = options.LimitSums;
        rules.SumLimit = LimitValue(options.SumLimit);
    } else if (operation == MatchUpOperation::Subtraction) {
        rules.Subtraction = true;
        rules.LimitDifferences = options.LimitDifferences;
        rules.DifferenceLimit = LimitValue(options.DifferenceLimit);
        rules.BasicFactsSubtraction = options.BasicFacts[size_t(MatchUpOperation::Subtraction)];
    }
    return rules;
}

} // namespace

QString OperationName(MatchUpOperation operation) { return ArithmeticOperationName(int(operation)); }

std::optional<MatchUpOperation> OperationFromName(const QString& name)
{
    if (const std::optional<int> op = ArithmeticOperationFromName(name))
        return MatchUpOperation(*op);
    return std::nullopt;
}


QString OperationSign(MatchUpOperation operation, const OperationSigns& signs)
{
    return ArithmeticOperationSign(int(operation), signs);
}

int Draw(const QString& low, const QString& high)
{
    const QString lo = low.trimmed();
    const QString hi = high.trimmed();
    const double l = BoxValue(lo);
    const double h = BoxValue(hi);
    // The more digits high has over low, the more powers of ten to cut by.
    const int extraDigits = int(hi.size() - lo.size());
    // For example, low "1" and high "100" give extraDigits 2. A first Rnd() of 0.7 makes cut 2 and
    // top 101 / 10 = 10.1, and a second Rnd() of 0.5 then draws floor(1 + 0.5 * 9.1) = 5. With cut
    // 1 the top stays 101, so shorter numbers come up more often than a flat draw would give.
    const int cut = Floor(extraDigits * Rnd()) + 1;
    const double top = (h + 1) / std::pow(10.0, cut - 1);
    return ToInt16(std::floor(l + Rnd() * (top - l)));
}

std::vector<OperandPair> GenerateOperandPairs(const OperationRanges& ranges, int count, const PairRules& rules)
{
    std::vector<OperandPair> pairs;
    // A count of zero or less draws nothing.
    if (count <= 0)
        return pairs;
    pairs.reserve(size_t(count));
    // The first row's low bound, used as the floor when a subtraction's second number is redrawn.
    const int low1 = int(BoxValue(ranges.First.Low.trimmed()));
    // Pairs compare by value; both numbers fit 16 bits.
    QSet<quint32> used;
    // The pair is packed into one key; e.g. (3, 5) becomes 3 << 16 | 5 = 196613.
    const auto key = [](int first, int second) { return quint32(quint16(first)) << 16 | quint16(second); };

    for (int q = 0; q < count; ++q) {
        int first = 0;
        int second = 0;
        // Up to PairAttempts draws look for an unused pair; after the last one the final draw is
        // kept even if it repeats, so narrow ranges still fill the count.
        for (int attempt = 0; attempt < PairAttempts; ++attempt) {
            first = Draw(ranges.First.Low, ranges.First.High);
            second = Draw(ranges.Second.Low, ranges.Second.High);
            if (rules.LimitSums) {
                const int limit = rules.SumLimit;
                if (limit <= 0) {
                    // Only 0 + 0 stays within a limit of 0.
                    first = 0;
                    second = 0;
                } else if (first + second > limit) {
                    // With limit 10, a draw of 14 and 3 has first over 10, so first is redrawn as
                    // floor(10 * Rnd()) + 1, say 8. Since 8 + 3 still exceeds 10, second becomes
                    // floor(Rnd() * 2).
                    if (first > limit)
                        first = Floor(limit * Rnd()) + 1;
                    if (first + second > limit)
                        second = Floor(Rnd() * (limit - first));
                }
            }
            // A subtraction needs second below first; e.g. low1 1, first 7 and second 9 redraw
            // second as 1 + floor(Rnd() * 6).
            if (rules.Subtraction && second >= first)
                second = low1 + Floor(Rnd() * (first - low1));
            // With limit 5, first 15 and second 2, the difference 13 is over 5, so second becomes
            // 15 - (floor(5 * Rnd()) + 1). A limit of 0 or less makes second equal to first.
            if (rules.LimitDifferences && first - second > rules.DifferenceLimit) {
                const int limit = rules.DifferenceLimit;
                second = limit <= 0 ? first : first - (Floor(limit * Rnd()) + 1);
            }
            // This keeps the difference at 9 or less; for first 15, second is redrawn as floor(4 *
            // Rnd()) + 6, from 6 to 9.
            if (rules.BasicFactsSubtraction && first - second > 9)
                second = Floor((10 - (first - 9)) * Rnd()) + (first - 9);
            if (!used.contains(key(first, second)))
                break;
        }
        // The pair is inserted even when it repeats, and the set simply keeps one copy.
        used.insert(key(first, second));
        pairs.push_back({ToInt16(first), ToInt16(second)});
    }
    return pairs;
}

std::vector<MatchUpOperation> ChooseOperations(const MatchUpOptions& options, int n)
{
    // Working copies of the counts, each clamped to 0 to 30, which the random mix spends.
    std::array<int, MatchUpOperationCount> left{};
    for (int op = 0; op < MatchUpOperationCount; ++op)
        left[size_t(op)] = std::clamp<int>(options.Counts[size_t(op)], 0, MaxMatchUpQuestions);
    // With n capped at the total, the random loop below always has an operation with count left.
    n = std::clamp(n, 0, TotalQuestions(options));
    std::vector<MatchUpOperation> chosen;
    chosen.reserve(size_t(n));
    // Grouped order takes all additions first, then subtractions and so on until n rows are
    // filled; e.g. counts {3, 2, 0, 0} with n 4 give A, A, A, S.
    if (options.Mix == MatchUpMix::Grouped) {
        for (int op = 0; op < MatchUpOperationCount; ++op)
            for (int k = 0; k < left[size_t(op)] && int(chosen.size()) < n; ++k)
                chosen.push_back(MatchUpOperation(op));
        return chosen;
    }
    // An operation is redrawn while its count is spent, so no operation appears more often than
    // its clamped count.
    while (int(chosen.size()) < n) {
        int op = 0;
        do
            op = Floor(MatchUpOperationCount * Rnd());
        while (left[size_t(op)] <= 0);
        --left[size_t(op)];
        chosen.push_back(MatchUpOperation(op));
    }
    return chosen;
}

std::vector<MatchUpQuestion> DrawQuestions(const MatchUpOptions& options, int n)
{
    const std::vector<MatchUpOperation> operations = ChooseOperations(options, n);
    std::array<std::vector<OperandPair>, MatchUpOperationCount> pairs;
    // Pairs are drawn for each operation's full clamped count, whatever n is.
    for (int op = 0; op < MatchUpOperationCount; ++op) {
        const MatchUpOperation operation = MatchUpOperation(op);
        pairs[size_t(op)] = GenerateOperandPairs(options.RangesOf(operation),
                                                 std::clamp<int>(options.Count(operation), 0, MaxMatchUpQuestions),
                                                 RulesFor(operation, options));
    }
    std::array<size_t, MatchUpOperationCount> taken{};
    std::vector<MatchUpQuestion> questions;
    questions.reserve(operations.size());
    for (MatchUpOperation operation : operations) {
        const std::vector<OperandPair>& drawn = pairs[size_t(operation)];
        size_t& next = taken[size_t(operation)];
        // ChooseOperations never picks an operation more often than its clamped count, which
        // equals the number of pairs drawn for it.
        const OperandPair pair = next < drawn.size() ? drawn[next] : OperandPair{};
        ++next;
        MatchUpQuestion question{operation, pair.First, pair.Second};
        if (operation == MatchUpOperation::Division) {
            // The divisor row chooses the divisor and the quotient row the
            // answer, so every division is exact and none divides by 0.
            const int divisor = pair.First == 0 ? 2 : pair.First;
            const int quotient = pair.Second == 0 ? 2 : pair.Second;
            question.First = divisor * quotient;
            question.Second = divisor;
        }
        questions.push_back(question);
    }
    return questions;
}

void WriteQuestion(PageModel& page, int i, const MatchUpQuestion& question, const OperationSigns& signs)
{
    MatchUpRow r = RowElements(page, i);
    r.first.SetCaption(FormatNumber(question.First));
    r.last.SetCaption(FormatNumber(question.Second));
    r.operand.SetCaption(OperationSign(question.Operation, signs));
    // ProcessAnswers finds the operation by this name rather than by the sign, so the sign can be
    // whatever text the settings give.
    SetTagValue(r.operand, OperationKey, OperationName(question.Operation));
}

void Questions(PageModel& page, const clsWorkSheetSettings& ws, const MatchUpOptions& options,
               const WorksheetEnvironment& env)
{
    // The question count comes from the page settings, limited to 0 to 30.
    const int n = std::clamp<int>(ws.Page().intQuestions, 0, MaxMatchUpQuestions);
    ClearAnswers(page, n);
    // Seeded once per worksheet.
    Randomize();
    const std::vector<MatchUpQuestion> questions = DrawQuestions(options, n);
    // When the counts add up to less than n, fewer questions come back and the remaining rows get
    // nothing written here.
    for (int i = 1; i <= int(questions.size()); ++i)
        WriteQuestion(page, i, questions[size_t(i - 1)], env.Signs);
    ProcessAnswers(page, n);
}

std::optional<QString> AnswerText(MatchUpOperation operation, const QString& first, const QString& second)
{
    const std::optional<double> a = CaptionValue(first);
    const std::optional<double> b = CaptionValue(second);
    if (!a || !b)
        return std::nullopt;
    // Both values are whole and within the 32-bit range, so even their product fits in 64 bits.
    const qint64 x = qint64(*a);
    const qint64 y = qint64(*b);
    switch (operation) {
    case MatchUpOperation::Addition:
        return FormatNumber(x + y);
    case MatchUpOperation::Subtraction:
        return FormatNumber(x - y);
    case MatchUpOperation::Multiplication:
        return FormatNumber(x * y);
    case MatchUpOperation::Division:
        return QuotientText(x, y, [](int64_t value) { return FormatNumber(value); });
    }
    return std::nullopt;
}

void ProcessAnswers(PageModel& page, int n)
{
    // Rows without a known Operation tag are skipped, including those cleared by
    // HideQuestionElements.
    for (int i = 1; i <= std::min(n, MaxMatchUpQuestions); ++i) {
        MatchUpRow r = RowElements(page, i);
        const std::optional<MatchUpOperation> operation = OperationFromName(GetTagValue(r.operand, OperationKey));
        if (!operation)
            continue;
        // When a caption is not a number, the row's answer keeps whatever caption it already had.
        if (const std::optional<QString> answer = AnswerText(*operation, r.first.Caption, r.last.Caption))
            r.rowAnswer.SetCaption(*answer);
    }
}

} // namespace MatchUp
