/*
 * Chooses, draws and checks the questions of a Column Arithmetic sheet and works out their keys.
 * Addition and subtraction are built column by column: BuildTable sorts each column's digit pairs
 * by carry-in and by whether they regroup. A plan is a bitmask of regrouping columns that the
 * Regrouping setting allows, and its weight is the number of questions that follow it, so drawing
 * a plan by weight and then one pair per column gives each qualifying question an equal chance.
 * Multiplication draws its factors from fixed ranges. DrawQuestions spreads the ticked operations
 * over the sheet, and OptionsProblem reports settings that cannot give enough different questions.
 */
#include "worksheets/columnarithmetic/columnarithmeticquestions.h"

#include "settings/random.h"
#include "worksheets/operationnames.h"

#include <QCoreApplication>
#include <QSet>
#include <optional>
#include <algorithm>
#include <array>
#include <utility>

namespace ColumnArithmetic {

namespace {

// Below this many different questions all of them are listed and dealt
// out like cards, so none repeats; above it a repeat is rare enough to
// draw again a few times.
constexpr uint64_t ListedQuestions = 4096;
// Draws per question in all, the first included; after that many, a repeat is kept.
constexpr int RepeatDraws = 40;

using Pair = std::pair<int, int>;

// Scales Rnd() to 0 .. count - 1; the min puts a result equal to count on the last value.
int RandomBelow(uint64_t count)
{
    const uint64_t pick = uint64_t(Rnd() * double(count));
    return int(std::min(pick, count - 1));
}

// The same for counts too large for an int, such as a table's total or the 90000 five-digit
// factors.
uint64_t RandomBelow64(uint64_t count)
{
    const uint64_t pick = uint64_t(Rnd() * double(count));
    return std::min(pick, count - 1);
}

int64_t Power10(int exponent)
{
    int64_t value = 1;
    while (exponent-- > 0)
        value *= 10;
    return value;
}

// The digits column i of a number of `digits` digits may hold: none but 0
// past its end, no leading 0.
std::pair<int, int> DigitRange(int digits, int column)
{
    // Column 0 is the ones. For a 3-digit number, columns 0 and 1 take 0 to 9, column 2 takes 1 to
    // 9, and columns 3 and up take only 0, which pads the shorter number of an addition with
    // zeros.
    if (column >= digits)
        return {0, 0};
    return {column == digits - 1 ? 1 : 0, 9};
}

// The columns of a request and, for each, the digit pairs that give each
// carry-in and regrouping.
struct ColumnTable {
    // Addition needs as many columns as the longer number, subtraction as many as the first.
    int columns = 0;
    // pairs[column][carryIn][regroups]
    std::vector<std::array<std::array<std::vector<Pair>, 2>, 2>> pairs;
    // A plan's bit i: column i regroups.
    std::vector<uint32_t> plans;
    // Number of questions each allowed plan gives, in the same order as plans.
    std::vector<uint64_t> weights;
    // Sum of the weights, which is the count of distinct questions; 0 when none qualifies.
    uint64_t total = 0;
};

bool Adds(const ColumnRequest& r) { return r.Operation == ColumnOperation::Addition; }

// Whether a bitmask of regrouping columns meets the Regrouping setting.
bool PlanAllowed(const ColumnRequest& r, int columns, uint32_t plan)
{
    // Subtraction never lends from past the first number's top digit.
    if (!Adds(r) && (plan >> (columns - 1)) & 1u)
        return false;
    switch (r.Regroup) {
    case Regrouping::Never:
        return plan == 0;
    case Regrouping::Sometimes:
        return true;
    case Regrouping::Always:
        return plan != 0;
    case Regrouping::EveryColumn: {
        // Every column under a digit of the second number, the subtraction's
        // top column excepted.
        int must = std::min(r.SecondDigits, Adds(r) ? columns : columns - 1);
        // A subtraction whose first number has one digit has no column to borrow in, so
        // EveryColumn allows no plan. For a 4-digit plus 2-digit addition the mask is 0b11: the
        // ones and tens must carry, and higher columns may.
        if (must <= 0)
            return false;
        const uint32_t mask = (1u << must) - 1;
        return (plan & mask) == mask;
    }
    }
    return false;
}

ColumnTable BuildTable(const ColumnRequest& r)
{
    ColumnTable t;
    t.columns = Adds(r) ? std::max(r.FirstDigits, r.SecondDigits) : r.FirstDigits;
    // A subtraction with a longer second number gets no columns' pairs or plans, leaving total 0.
    if (!Adds(r) && r.SecondDigits > r.FirstDigits)
        return t;
    t.pairs.resize(size_t(t.columns));
    for (int i = 0; i < t.columns; ++i) {
        const auto [xLow, xHigh] = DigitRange(r.FirstDigits, i);
        const auto [yLow, yHigh] = DigitRange(r.SecondDigits, i);
        for (int carry = 0; carry <= 1; ++carry)
            for (int x = xLow; x <= xHigh; ++x)
                for (int y = yLow; y <= yHigh; ++y) {
                    // Addition regroups at a column sum of 10 or more; subtraction regroups when
                    // the top digit, less any borrow, is below the bottom one.
                    const bool regroups = Adds(r) ? x + y + carry >= 10 : x - y - carry < 0;
                    t.pairs[size_t(i)][size_t(carry)][regroups ? 1 : 0].emplace_back(x, y);
                }
    }
    // A plan's weight is the product over its columns of the pairs that give that column's
    // regrouping, given the carry passed on from below. For 2-digit plus 2-digit without carrying,
    // 55 ones pairs sum below 10 and 36 tens pairs of 1 to 9 do, so 1980 questions.
    for (uint32_t plan = 0; plan < (1u << t.columns); ++plan) {
        if (!PlanAllowed(r, t.columns, plan))
            continue;
        uint64_t weight = 1;
        // The loop stops at the first column with no pairs, and plans of weight 0 are dropped.
        for (int i = 0; i < t.columns && weight; ++i) {
            const int carry = i > 0 ? int((plan >> (i - 1)) & 1u) : 0;
            weight *= t.pairs[size_t(i)][size_t(carry)][(plan >> i) & 1u].size();
        }
        if (weight) {
            t.plans.push_back(plan);
            t.weights.push_back(weight);
            t.total += weight;
        }
    }
    return t;
}

std::pair<int64_t, int64_t> MultiplicandRange(int digits)
{
    // A one-digit factor of 0 or 1 gives nothing to practise.
    return {digits == 1 ? 2 : Power10(digits - 1), Power10(digits) - 1};
}

// digits[0] holds the ones, so the loop runs from the top column down: pairs (3,4) then (2,1) give
// 23 and 14.
ColumnQuestion FromPairs(const ColumnRequest& r, const std::vector<Pair>& digits)
{
    ColumnQuestion q{r.Operation, 0, 0};
    for (int i = int(digits.size()) - 1; i >= 0; --i) {
        q.First = q.First * 10 + digits[size_t(i)].first;
        q.Second = q.Second * 10 + digits[size_t(i)].second;
    }
    return q;
}

ColumnQuestion DrawFromTable(const ColumnRequest& r, const ColumnTable& t)
{
    // Walks the weights until the pick falls inside one, so with weights 5 and 3 a pick of 6 takes
    // the second plan. The k + 1 bound keeps the last plan if pick runs past the end. Needs total
    // above 0.
    uint64_t pick = RandomBelow64(t.total);
    size_t k = 0;
    while (k + 1 < t.plans.size() && pick >= t.weights[k])
        pick -= t.weights[k++];
    const uint32_t plan = t.plans[k];
    std::vector<Pair> digits;
    for (int i = 0; i < t.columns; ++i) {
        // Each column's pair comes from the list matching the plan's bit and the carry the column
        // below gave.
        const int carry = i > 0 ? int((plan >> (i - 1)) & 1u) : 0;
        const std::vector<Pair>& pairs = t.pairs[size_t(i)][size_t(carry)][(plan >> i) & 1u];
        digits.push_back(pairs[size_t(RandomBelow(pairs.size()))]);
    }
    return FromPairs(r, digits);
}

// Adds every question of one plan by choosing one pair per column depth first, with digits as the
// stack; the recursion is as deep as the columns.
void ListFromTable(const ColumnRequest& r, const ColumnTable& t, uint32_t plan, std::vector<Pair>& digits,
                   std::vector<ColumnQuestion>& out)
{
    const int i = int(digits.size());
    if (i == t.columns) {
        out.push_back(FromPairs(r, digits));
        return;
    }
    const int carry = i > 0 ? int((plan >> (i - 1)) & 1u) : 0;
    for (const Pair& pair : t.pairs[size_t(i)][size_t(carry)][(plan >> i) & 1u]) {
        digits.push_back(pair);
        ListFromTable(r, t, plan, digits, out);
        digits.pop_back();
    }
}

// Every qualifying question; DrawQuestions calls this only when there are at most ListedQuestions
// of them, such as the 90 × 8 = 720 of a 2-digit by 1-digit multiplication.
std::vector<ColumnQuestion> AllQuestions(const ColumnRequest& r)
{
    std::vector<ColumnQuestion> all;
    if (r.Operation == ColumnOperation::Multiplication) {
        const auto [a0, a1] = MultiplicandRange(r.FirstDigits);
        const auto [b0, b1] = MultiplicandRange(r.SecondDigits);
        for (int64_t a = a0; a <= a1; ++a)
            for (int64_t b = b0; b <= b1; ++b)
                all.push_back({r.Operation, a, b});
        return all;
    }
    const ColumnTable t = BuildTable(r);
    std::vector<Pair> digits;
    for (uint32_t plan : t.plans)
        ListFromTable(r, t, plan, digits, all);
    return all;
}

QString Noun(ColumnOperation operation)
{
    switch (operation) {
    case ColumnOperation::Addition:
        return QCoreApplication::translate("Questions", "additions");
    case ColumnOperation::Subtraction:
        return QCoreApplication::translate("Questions", "subtractions");
    case ColumnOperation::Multiplication:
        return QCoreApplication::translate("Questions", "multiplications");
    }
    return QString();
}

// The phrase keeps its leading space so it can follow the digits text directly; it is empty for
// Sometimes.
QString RuleWords(const ColumnRequest& r)
{
    const bool adds = Adds(r);
    switch (r.Regroup) {
    case Regrouping::Never:
        return adds ? QCoreApplication::translate("Questions", " without carrying") : QCoreApplication::translate("Questions", " without borrowing");
    case Regrouping::Always:
        return adds ? QCoreApplication::translate("Questions", " with carrying") : QCoreApplication::translate("Questions", " with borrowing");
    case Regrouping::EveryColumn:
        return adds ? QCoreApplication::translate("Questions", " carrying in every column") : QCoreApplication::translate("Questions", " borrowing in every column");
    case Regrouping::Sometimes:
        break;
    }
    return QString();
}

} // namespace

ColumnRequest RequestFor(const ColumnArithmeticOptions& options, ColumnOperation operation)
{
    return {operation, options.First(operation), options.Second(operation), options.Regroup};
}

// Multiplication multiplies the sizes of the two factor ranges, 90000 × 900 at the 5- and 3-digit
// limits; the others take the table's total.
uint64_t DistinctQuestions(const ColumnRequest& r)
{
    if (r.Operation == ColumnOperation::Multiplication) {
        const auto [a0, a1] = MultiplicandRange(r.FirstDigits);
        const auto [b0, b1] = MultiplicandRange(r.SecondDigits);
        return uint64_t(a1 - a0 + 1) * uint64_t(b1 - b0 + 1);
    }
    return BuildTable(r).total;
}

ColumnQuestion DrawQuestion(const ColumnRequest& r)
{
    if (r.Operation == ColumnOperation::Multiplication) {
        const auto [a0, a1] = MultiplicandRange(r.FirstDigits);
        const auto [b0, b1] = MultiplicandRange(r.SecondDigits);
        return {r.Operation, a0 + int64_t(RandomBelow64(uint64_t(a1 - a0 + 1))),
                b0 + int64_t(RandomBelow64(uint64_t(b1 - b0 + 1)))};
    }
    const ColumnTable t = BuildTable(r);
    // With no qualifying question, 0 and 0 are returned.
    if (t.total == 0)
        return {r.Operation, 0, 0};
    return DrawFromTable(r, t);
}

// Returns n operations from the ticked ones, or additions if none is ticked.
std::vector<ColumnOperation> ChooseOperations(const ColumnArithmeticOptions& options, int n, int perRow)
{
    std::vector<ColumnOperation> ticked;
    for (int i = 0; i < ColumnOperationCount; ++i)
        if (options.Operations[size_t(i)])
            ticked.push_back(ColumnOperation(i));
    if (ticked.empty())
        ticked.push_back(ColumnOperation::Addition);
    std::vector<ColumnOperation> chosen;
    if (options.Mix == QuestionMix::Random) {
        // Equal shares, the odd ones to operations taken at random, then shuffled.
        for (int k = 0; k < n; ++k)
            chosen.push_back(ticked[size_t(k % int(ticked.size()))]);
        // After the round-robin, the n % ticked leftover places each get a different operation at
        // random. For 20 questions and 3 operations, places 18 and 19 take two distinct ones, and
        // then the whole list is shuffled.
        const int whole = n - n % int(ticked.size());
        std::vector<ColumnOperation> rest = ticked;
        for (int k = whole; k < n; ++k) {
            const int j = RandomBelow(rest.size());
            chosen[size_t(k)] = rest[size_t(j)];
            rest.erase(rest.begin() + j);
        }
        for (int k = n - 1; k > 0; --k)
            std::swap(chosen[size_t(k)], chosen[size_t(RandomBelow(uint64_t(k + 1)))]);
        return chosen;
    }
    // Other mixes give runs of perRow of one operation in turn: with perRow 4 and addition and
    // subtraction ticked, four additions, four subtractions, and so on.
    const int run = std::max(perRow, 1);
    for (int k = 0; int(chosen.size()) < n; ++k)
        for (int j = 0; j < run && int(chosen.size()) < n; ++j)
            chosen.push_back(ticked[size_t(k % int(ticked.size()))]);
    return chosen;
}

std::vector<ColumnQuestion> DrawQuestions(const ColumnArithmeticOptions& options, int n, int perRow)
{
    // Seeded once per worksheet (a fixed seed in tests stays).
    Randomize();
    const std::vector<ColumnOperation> operations = ChooseOperations(options, n, perRow);
    std::array<std::vector<ColumnQuestion>, ColumnOperationCount> dealt;
    // next[op] == dealt[op].size() holds at 0 to start, so the first question of each operation
    // builds its list.
    std::array<size_t, ColumnOperationCount> next{};
    std::array<QSet<QPair<qint64, qint64>>, ColumnOperationCount> used;
    std::vector<ColumnQuestion> questions;
    questions.reserve(operations.size());
    // Each operation's columns are worked out once for the whole sheet.
    std::array<std::optional<ColumnTable>, ColumnOperationCount> tables;
    for (ColumnOperation operation : operations) {
        const size_t op = size_t(operation);
        const ColumnRequest request = RequestFor(options, operation);
        const bool multiplies = operation == ColumnOperation::Multiplication;
        if (!multiplies && !tables[op])
            tables[op] = BuildTable(request);
        // Multiplication counts from its ranges; the others use the table built once above.
        const uint64_t distinct = multiplies ? DistinctQuestions(request) : tables[op]->total;
        // A request with no qualifying question writes 0 and 0 and the sheet goes on.
        if (distinct == 0) {
            questions.push_back({operation, 0, 0});
            continue;
        }
        if (distinct <= ListedQuestions) {
            // Dealt from a shuffled list: a repeat only once all are used.
            if (next[op] == dealt[op].size()) {
                dealt[op] = AllQuestions(request);
                // Fisher-Yates shuffle; the list is rebuilt and reshuffled each time it runs out.
                for (size_t k = dealt[op].size() - 1; k > 0; --k)
                    std::swap(dealt[op][k], dealt[op][size_t(RandomBelow(k + 1))]);
                next[op] = 0;
            }
            questions.push_back(dealt[op][next[op]++]);
            continue;
        }
        const auto draw = [&] { return multiplies ? DrawQuestion(request) : DrawFromTable(request, *tables[op]); };
        ColumnQuestion question = draw();
        // Large pools keep a set of the pairs drawn so far per operation and redraw a repeat up to
        // RepeatDraws - 1 times.
        for (int again = 1; again < RepeatDraws && used[op].contains({question.First, question.Second}); ++again)
            question = draw();
        used[op].insert({question.First, question.Second});
        questions.push_back(question);
    }
    return questions;
}

namespace {
// One whole sentence for each operation, so that a language can bend the
// operation's name as it needs.
QString DigitsRangeText(ColumnOperation operation)
{
    switch (operation) {
    case ColumnOperation::Addition:
        return QCoreApplication::translate("Questions", "Addition takes 1 to %1 digits in the first number and 1 to %2 in the second.");
    case ColumnOperation::Subtraction:
        return QCoreApplication::translate("Questions", "Subtraction takes 1 to %1 digits in the first number and 1 to %2 in the second.");
    case ColumnOperation::Multiplication:
        break;
    }
    return QCoreApplication::translate("Questions", "Multiplication takes 1 to %1 digits in the first number and 1 to %2 in the second.");
}
}  // namespace

QString DigitsProblem(const ColumnArithmeticOptions& options)
{
    for (int i = 0; i < ColumnOperationCount; ++i) {
        const ColumnOperation operation = ColumnOperation(i);
        const int first = options.First(operation);
        const int second = options.Second(operation);
        // Reports only the first ticked operation out of range, with that operation's own limits
        // filled in.
        if (options.Ticked(operation) && (first < 1 || second < 1 || first > MaxFirstDigits(operation) ||
                                          second > MaxSecondDigits(operation)))
            return DigitsRangeText(operation).arg(MaxFirstDigits(operation)).arg(MaxSecondDigits(operation));
    }
    return QString();
}

QString OptionsProblem(const ColumnArithmeticOptions& options)
{
    const QString digits = DigitsProblem(options);
    if (!digits.isEmpty())
        return digits;
    int ticked = 0;
    for (bool on : options.Operations)
        ticked += on ? 1 : 0;
    ticked = std::max(ticked, 1);
    // The most questions one operation gets: its share of the sheet.
    const int needed = (options.Questions + ticked - 1) / ticked;
    for (int i = 0; i < ColumnOperationCount; ++i) {
        const ColumnOperation operation = ColumnOperation(i);
        if (!options.Ticked(operation))
            continue;
        const ColumnRequest r = RequestFor(options, operation);
        const QString digits = QCoreApplication::translate("Questions", "a %1-digit and a %2-digit number").arg(r.FirstDigits).arg(r.SecondDigits);
        // Checked before counting, because BuildTable gives total 0 here, which would otherwise
        // read as no questions at all.
        if (operation == ColumnOperation::Subtraction && r.SecondDigits > r.FirstDigits)
            return QCoreApplication::translate("Questions", "A subtraction of %1 would go below zero: give the second number no more digits "
                                  "than the first.")
                .arg(digits);
        const uint64_t distinct = DistinctQuestions(r);
        if (distinct == 0)
            return QCoreApplication::translate("Questions", "There are no %1 of %2%3. Choose other digits or another regrouping.")
                .arg(Noun(operation), digits, RuleWords(r));
        // Fewer distinct questions than this share would force repeats.
        if (distinct < uint64_t(needed))
            return QCoreApplication::translate("Questions", "There are only %1 different %2 of %3%4, fewer than the %5 questions asked for.")
                .arg(distinct)
                .arg(Noun(operation), digits, RuleWords(r))
                .arg(needed);
    }
    return QString();
}

std::vector<bool> RegroupedColumns(const ColumnQuestion& q)
{
    std::vector<bool> columns;
    if (q.Operation == ColumnOperation::Multiplication)
        return columns;
    int carry = 0;
    // Ones column first, going on while either number has digits left; each column's regrouping
    // becomes the carry or borrow fed to the next.
    for (int64_t a = q.First, b = q.Second; a > 0 || b > 0; a /= 10, b /= 10) {
        const int x = int(a % 10);
        const int y = int(b % 10);
        // For 58 + 67 the ones make 15 and the tens 5 + 6 + 1 = 12, giving {true, true}.
        const bool regroups = q.Operation == ColumnOperation::Addition ? x + y + carry >= 10 : x - y - carry < 0;
        columns.push_back(regroups);
        carry = regroups ? 1 : 0;
    }
    return columns;
}

int64_t Answer(const ColumnQuestion& q)
{
    switch (q.Operation) {
    case ColumnOperation::Addition:
        return q.First + q.Second;
    case ColumnOperation::Subtraction:
        return q.First - q.Second;
    case ColumnOperation::Multiplication:
        return q.First * q.Second;
    }
    // Reached only by a value outside the enum.
    return 0;
}

std::vector<int64_t> PartialProducts(const ColumnQuestion& q)
{
    std::vector<int64_t> partials;
    // Only a multiplication by a number of two or more digits has partials, one per digit of the
    // second number, ones first, with a zero digit giving 0: 123 × 45 gives 615 and 4920.
    if (q.Operation != ColumnOperation::Multiplication || q.Second < 10)
        return partials;
    int64_t place = 1;
    for (int64_t b = q.Second; b > 0; b /= 10, place *= 10)
        partials.push_back(q.First * (b % 10) * place);
    return partials;
}

QString OperationName(ColumnOperation operation)
{
    return ArithmeticOperationName(int(operation));
}

QString QuestionText(const ColumnQuestion& q, const OperationSigns& signs)
{
    const QString sign = ArithmeticOperationSign(int(q.Operation), signs);
    // Reads as the first number, the sign and the second number, separated by single spaces.
    return QStringLiteral("%1 %2 %3").arg(q.First).arg(sign).arg(q.Second);
}

} // namespace ColumnArithmetic
