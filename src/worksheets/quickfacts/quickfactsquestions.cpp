/*
 * Generates Quick Facts questions and their answers on a page. Questions first picks an operation
 * for every question (ChooseOperations) and then draws operand pairs, avoiding repeats per
 * operation (DrawQuestions, DrawPair). It writes captions and an Operation tag value to each
 * question's elements and finally computes the answers (ProcessAnswers). RecomputeAnswer takes the
 * operation only from that tag, so a question gets an answer only once WriteQuestion has run for
 * it.
 */
#include "worksheets/quickfacts/quickfactsquestions.h"
#include "worksheets/quotient.h"

#include "worksheets/operationnames.h"

#include "diagnostics/trace.h"
#include "page/pagemodel.h"
#include "page/pagetag.h"
#include "settings/worksheetenvironment.h"
#include "settings/random.h"
#include "settings/worksheetsettings.h"
#include "worksheets/quickfacts/quickfactslayout.h"
#include "worksheets/quickfacts/quickfactspage.h"

#include <QLocale>
#include <QSet>
#include <array>
#include <cmath>

namespace QuickFacts {

namespace QF = QuickFactsElements;

namespace {

const QString OperationKey = QStringLiteral("Operation");

// How many draws DrawQuestions makes to find a pair not yet used for the operation; after the last
// one the final draw is kept even if it repeats.
constexpr int AdditionAttempts = 31;
constexpr int OtherAttempts = 21;
// Draws for an operand that must stay under a bound before it is forced.
constexpr int LimitedFirstDraws = 30;
constexpr int LimitedSecondDraws = 30;
// Draws for a subtrahend no larger than the first number.
constexpr int SubtrahendDraws = 11;

// Scales Rnd() by count and truncates toward zero.
int RandomBelow(int count) { return int(count * Rnd()); }

// values must not be empty; DrawQuestions makes sure both operand lists hold at least one number.
int RandomOf(const QList<int>& values) { return values.at(RandomBelow(int(values.size()))); }

// Draws from values up to `draws` times until accept() holds; nullopt when
// no draw did.
template <typename Accept>
std::optional<int> DrawUntil(const QList<int>& values, int draws, Accept accept)
{
    for (int draw = 0; draw < draws; ++draw) {
        const int value = RandomOf(values);
        if (accept(value))
            return value;
    }
    return std::nullopt;
}

struct OperandSets {
    QList<int> first;
    QList<int> second;
    int sumLimit = 0;
};

QuickFact DrawPair(QuickFactOperation operation, const OperandSets& sets)
{
    QuickFact fact;
    fact.Operation = operation;
    switch (operation) {
    case QuickFactOperation::Addition:
        if (sets.sumLimit > 0) {
            const int limit = sets.sumLimit;
            // The first addend must be under the limit, falling back to limit - 1. The second
            // addend must then be at most the rest, e.g. limit 10 and first 7 leave rest 3. The
            // fallback is 0..rest, so the sum never exceeds the limit.
            fact.First = DrawUntil(sets.first, LimitedFirstDraws, [&](int v) { return v < limit; })
                             .value_or(limit - 1);
            const int rest = limit - fact.First;
            fact.Second =
                DrawUntil(sets.second, LimitedSecondDraws, [&](int v) { return v <= rest; })
                    .value_or(RandomBelow(rest + 1));
            break;
        }
        // Without a sum limit, addition draws just like multiplication: one value from each set.
        [[fallthrough]];
    case QuickFactOperation::Multiplication:
        fact.First = RandomOf(sets.first);
        fact.Second = RandomOf(sets.second);
        break;
    case QuickFactOperation::Subtraction: {
        fact.First = RandomOf(sets.first);
        const int first = fact.First;
        // second ≤ first keeps the difference non-negative. The fallback draws from 0..first.
        fact.Second = DrawUntil(sets.second, SubtrahendDraws, [&](int v) { return v <= first; })
                          .value_or(RandomBelow(first + 1));
        break;
    }
    case QuickFactOperation::Division: {
        // The first values choose the divisor and the second the quotient,
        // so every division comes out exact and never divides by 0.
        int divisor = RandomOf(sets.first);
        int quotient = RandomOf(sets.second);
        // A drawn 0 becomes 2, so divisor 0 and quotient 4 give 8 ÷ 2 after AsWritten.
        if (divisor == 0)
            divisor = 2;
        if (quotient == 0)
            quotient = 2;
        fact.First = divisor;
        fact.Second = quotient;
        break;
    }
    }
    return fact;
}

// The pair "first,second" as one number; operands are at most 20.
int PairKey(const QuickFact& fact) { return fact.First * 1000 + fact.Second; }

// Turns the drawn (divisor, quotient) of a division into the written
// (dividend, divisor).
QuickFact AsWritten(QuickFact fact)
{
    if (fact.Operation == QuickFactOperation::Division)
        fact = {fact.Operation, fact.First * fact.Second, fact.First};
    return fact;
}

std::optional<double> OperandValue(const QString& caption)
{
    bool ok = false;
    // Tries the C-locale form first and then the current locale's, so "1,5" can still parse where
    // the comma is the decimal separator.
    double value = caption.trimmed().toDouble(&ok);
    if (!ok)
        value = QLocale().toDouble(caption.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    value = std::nearbyint(value);   // halves to even
    // Values outside the 32-bit int range are refused, which keeps the 64-bit products in
    // AnswerText from overflowing.
    if (value < -2147483648.0 || value > 2147483647.0)
        return std::nullopt;
    return value;
}

} // namespace

// Maps by the enum's integer value, so the order of QuickFactOperation must match the shared
// arithmetic numbering.
QString OperationName(QuickFactOperation operation) { return ArithmeticOperationName(int(operation)); }

std::optional<QuickFactOperation> OperationFromName(const QString& name)
{
    if (const std::optional<int> op = ArithmeticOperationFromName(name))
        return QuickFactOperation(*op);
    return std::nullopt;
}

std::optional<QuickFactOperation> QuestionOperation(const PageElement& firstNumber)
{
    // Reads the value that WriteQuestion stored under "Operation" on the question's first-number
    // label.
    return OperationFromName(GetTagValue(firstNumber, OperationKey));
}


QString OperationSign(QuickFactOperation operation, const OperationSigns& signs)
{
    return ArithmeticOperationSign(int(operation), signs);
}

std::vector<QuickFactOperation> ChooseOperations(const QuickFactsOptions& options, int n,
                                                 int perRow)
{
    std::vector<QuickFactOperation> chosen;
    if (n <= 0)
        return chosen;
    chosen.reserve(size_t(n));
    int ticked = 0;
    for (bool on : options.Operations)
        ticked += on ? 1 : 0;
    if (ticked == 0)   // the panel never allows it; addition is its default
        return std::vector<QuickFactOperation>(size_t(n), QuickFactOperation::Addition);

    if (options.Mix == QuestionMix::Random) {
        // cap is n / ticked rounded up: n 10 with 3 ticked gives base 3 and cap 4. cap × ticked ≥
        // n, so the loop below can finish.
        const int base = n / ticked;
        const int cap = n % ticked ? base + 1 : base;
        std::array<int, QuickFactOperationCount> given{};
        // Seeded once per worksheet: seeding before every draw from a clock
        // that has not moved on would repeat the same value.
        Randomize();
        while (int(chosen.size()) < n) {
            // Draws over all four operations and rejects unticked ones and any that already
            // reached the cap.
            const int op = RandomBelow(QuickFactOperationCount);
            if (!options.Operations[size_t(op)] || given[size_t(op)] >= cap)
                continue;
            ++given[size_t(op)];
            chosen.push_back(QuickFactOperation(op));
        }
        return chosen;
    }

    // By Row: runs of perRow in one of two orders, over and over.
    const int run = perRow > 0 ? perRow : 1;
    // The direction is drawn once, so every cycle runs the same way: Addition to Division, or
    // Division to Addition.
    const bool reverse = RandomBelow(2) == 1;
    // Unticked operations are skipped and each ticked one adds a run of perRow. With Addition and
    // Multiplication ticked, perRow 2, n 6 and forward order, the result is A A M M A A. The final
    // run is cut short at n.
    for (int step = 0; int(chosen.size()) < n; ++step) {
        const int slot = step % QuickFactOperationCount;
        const int op = reverse ? QuickFactOperationCount - 1 - slot : slot;
        if (!options.Operations[size_t(op)])
            continue;
        for (int k = 0; k < run && int(chosen.size()) < n; ++k)
            chosen.push_back(QuickFactOperation(op));
    }
    return chosen;
}

std::vector<QuickFact> DrawQuestions(const QuickFactsOptions& options, int n, int perRow)
{
    std::vector<QuickFact> facts;
    const std::vector<QuickFactOperation> operations = ChooseOperations(options, n, perRow);
    OperandSets sets{TickedNumbers(options.FirstNum), TickedNumbers(options.SecondNum),
                     SumLimit(options.LimitSums)};
    // The panel keeps both sets non-empty; "0" stands in should one be.
    if (sets.first.isEmpty())
        sets.first << 0;
    if (sets.second.isEmpty())
        sets.second << 0;

    // Pairs are tracked per operation, so the same two numbers can still appear under different
    // operations.
    std::array<QSet<int>, QuickFactOperationCount> used;
    facts.reserve(operations.size());
    for (QuickFactOperation operation : operations) {
        const int attempts =
            operation == QuickFactOperation::Addition ? AdditionAttempts : OtherAttempts;
        QSet<int>& usedPairs = used[size_t(operation)];
        QuickFact fact;
        // Stops at the first unused pair; if every attempt repeats, the last draw is used anyway.
        for (int attempt = 0; attempt < attempts; ++attempt) {
            fact = DrawPair(operation, sets);
            const int key = PairKey(fact);
            if (!usedPairs.contains(key)) {
                usedPairs.insert(key);
                break;
            }
        }
        // Converted after the key check, so only the page sees dividend and divisor.
        facts.push_back(AsWritten(fact));
    }
    return facts;
}

void WriteQuestion(PageModel& page, int i, const QuickFact& fact, const OperationSigns& signs)
{
    QuickFactElements q = QuestionElements(page, i);
    // Only the question's texts and operation go on the page here; the answer is left to
    // ProcessAnswers.
    q.operand.SetCaption(OperationSign(fact.Operation, signs));
    q.first.SetCaption(QString::number(fact.First));
    q.last.SetCaption(QString::number(fact.Second));
    SetTagValue(q.first, OperationKey, OperationName(fact.Operation));
}

void Questions(PageModel& page, clsWorkSheetSettings& ws, const QuickFactsOptions& options,
               const WorksheetEnvironment& env)
{
    Trace(QStringLiteral("Questions 1"));
    page.HideSurface();
    // The answers are cleared before new questions are written, so no old answer sits next to a
    // new question.
    ClearAnswers(page, ws);
    const int n = std::clamp<int>(ws.Page().intQuestions, 0, MaxQuickFacts);
    int perRow = ws.Page().intQuestionsPerRow;
    // Before the first layout there is no per-row count yet: take the one
    // the coming layout will use.
    if (perRow <= 0)
        perRow = GetQuestionsPerRow(options, n, ws.Page().blnLargePrint);
    Trace(QStringLiteral("Questions 2"));
    // Returns exactly n facts for n > 0, one for each question 1..n.
    const std::vector<QuickFact> facts = DrawQuestions(options, n, perRow);
    Trace(QStringLiteral("Questions 3"));
    for (int i = 1; i <= int(facts.size()); ++i)
        WriteQuestion(page, i, facts[size_t(i - 1)], env.Signs);
    Trace(QStringLiteral("Questions 4"));
    ProcessAnswers(page, n);
}

std::optional<QString> AnswerText(QuickFactOperation operation, const QString& first,
                                  const QString& second)
{
    const std::optional<double> a = OperandValue(first);
    const std::optional<double> b = OperandValue(second);
    if (!a || !b)
        return std::nullopt;
    // Both operands fit in 32 bits, so sums, differences and products in 64 bits cannot overflow.
    const int64_t x = int64_t(*a);
    const int64_t y = int64_t(*b);
    switch (operation) {
    case QuickFactOperation::Addition:
        return QString::number(x + y);
    case QuickFactOperation::Subtraction:
        return QString::number(x - y);
    case QuickFactOperation::Multiplication:
        return QString::number(x * y);
    case QuickFactOperation::Division:
        return QuotientText(x, y, [](int64_t value) { return QString::number(value); });
    }
    return std::nullopt;
}

void RecomputeAnswer(PageModel& page, int i)
{
    QuickFactElements q = QuestionElements(page, i);
    const std::optional<QuickFactOperation> operation = QuestionOperation(q.first);
    // Without a readable operation the answer label is left as it is.
    if (!operation)
        return;
    // A number that gives no answer leaves the key empty rather than wrong.
    q.answer.SetCaption(
        AnswerText(*operation, q.first.Caption, q.last.Caption).value_or(QString()));
}

void ProcessAnswers(PageModel& page, int n)
{
    Trace(QStringLiteral("ProcessAnswers 1"));
    // Capped at MaxQuickFacts; an n of zero or less recomputes nothing.
    for (int i = 1; i <= std::min(n, MaxQuickFacts); ++i)
        RecomputeAnswer(page, i);
}

} // namespace QuickFacts
