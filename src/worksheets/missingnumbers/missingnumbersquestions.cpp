/*
 * Draws the sentences of a Missing Numbers sheet at random and holds the arithmetic of one
 * sentence. DrawSentences counts the questions, then calls either DrawSingles, which spreads the
 * ticked operations evenly and draws each sentence alone, or DrawFamilies, which draws number
 * pairs and writes each pair as four related facts. Both take their blank places from ChooseBlanks
 * and their numbers from the option value sets held in Sets. They redraw a bounded number of times
 * to avoid repeats or broken rules before settling. MakeSentence computes results, and
 * LargestMissing bounds what any blank can hold.
 */
#include "worksheets/missingnumbers/missingnumbersquestions.h"

#include "settings/random.h"
#include "worksheets/operationnames.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace MissingNumbers {

namespace {

// Draws for one sentence before a repeat is accepted, and draws for a pair
// that keeps a rule (no sum over the limit) before it is forced.
constexpr int RepeatDraws = 60;
constexpr int RuleDraws = 100;

// The index of one of count items, from Rnd(). The min keeps it at most count - 1, should count *
// Rnd() reach count. count must be at least 1.
int RandomBelow(int count) { return std::min(count - 1, int(count * Rnd())); }
// values must not be empty; OrZero and WithoutZero make sure of that for the sets used here.
int RandomOf(const QList<int>& values) { return values.at(RandomBelow(int(values.size()))); }

// Fisher–Yates: each pass swaps position i with a random position from 0 to i, so every order can
// come out.
template <typename T>
void Shuffle(std::vector<T>& items)
{
    for (int i = int(items.size()) - 1; i > 0; --i)
        std::swap(items[size_t(i)], items[size_t(RandomBelow(i + 1))]);
}

// An empty value set is drawn as 0 alone, so RandomOf, min_element and max_element always have an
// element to use.
QList<int> OrZero(QList<int> values)
{
    if (values.isEmpty())
        values << 0;
    return values;
}

// Divisors, quotients and the factors of a family are never 0: nothing
// divides by it, and 0 x __ = 0 has every number as its answer.
QList<int> WithoutZero(QList<int> values)
{
    values.removeAll(0);
    // Removing the 0 empties a set that held only 0; it then becomes {1}.
    if (values.isEmpty())
        values << 1;
    return values;
}

// The value sets of a sheet after OrZero, plus the sum limit, where 0 or less means no limit.
struct Sets {
    QList<int> first;
    QList<int> second;
    int sumLimit = 0;

    // Example: limit 10 accepts 4 + 6 but not 5 + 6; limit 0 accepts every pair.
    bool SumFits(int a, int b) const { return sumLimit <= 0 || a + b <= sumLimit; }

    // An addend pair within the sum limit; the smallest pair, cut to the
    // limit, when the sets hold none.
    std::pair<int, int> AddendPair() const
    {
        for (int draw = 0; draw < RuleDraws; ++draw) {
            const int a = RandomOf(first);
            const int b = RandomOf(second);
            if (SumFits(a, b))
                return {a, b};
        }
        // Reached only with a positive limit, since without one the first draw fits. Example:
        // first {5, 6}, second {7}, limit 10: a = min(5, 10) = 5 and b = min(7, 10 - 5) = 5,
        // giving 5 + 5; b may then lie outside the second set.
        const int a = std::min(*std::min_element(first.begin(), first.end()), sumLimit);
        return {a, std::min(*std::min_element(second.begin(), second.end()), sumLimit - a)};
    }
};

Sets SetsOf(const MissingNumbersOptions& options)
{
    return {OrZero(options.FirstValues), OrZero(options.SecondValues), options.SumLimit};
}

// Operations in QuickFactOperation order. With none ticked the sheet uses addition, so EvenMix
// always has at least one kind to cycle through.
std::vector<QuickFactOperation> TickedOperations(const MissingNumbersOptions& options)
{
    std::vector<QuickFactOperation> ticked;
    for (int op = 0; op < QuickFactOperationCount; ++op)
        if (options.Operations[size_t(op)])
            ticked.push_back(QuickFactOperation(op));
    if (ticked.empty())
        ticked.push_back(QuickFactOperation::Addition);
    return ticked;
}

// n of the kinds, as evenly as n allows, in random order.
template <typename T>
std::vector<T> EvenMix(const std::vector<T>& kinds, int n)
{
    std::vector<T> mix;
    std::vector<T> order = kinds;
    Shuffle(order);   // which kinds get the odd ones out
    // Example: three kinds and n = 7, order shuffled to [×, +, −]: the mix is ×, +, −, ×, +, −, ×,
    // so × gets the one left over. kinds must not be empty, which both callers ensure.
    for (int i = 0; i < n; ++i)
        mix.push_back(order[size_t(i) % order.size()]);
    Shuffle(mix);
    return mix;
}

// Subtraction and multiplication retry up to RuleDraws times for a pair that keeps their rule,
// then force one; addition relies on AddendPair and division cannot break its rule.
Sentence DrawOne(QuickFactOperation operation, const Sets& sets, BlankPlace blank)
{
    switch (operation) {
    case QuickFactOperation::Addition: {
        const auto [a, b] = sets.AddendPair();
        return MakeSentence(operation, a, b, blank);
    }
    case QuickFactOperation::Subtraction:
        // Redraws until the second number is no larger than the first, so the result is never
        // negative; 5 − 5 = 0 is allowed.
        for (int draw = 0; draw < RuleDraws; ++draw) {
            const int a = RandomOf(sets.first);
            const int b = RandomOf(sets.second);
            if (b <= a)
                return MakeSentence(operation, a, b, blank);
        }
        {
            // Never below zero: the larger number first.
            const int a = RandomOf(sets.first);
            const int b = RandomOf(sets.second);
            return MakeSentence(operation, std::max(a, b), std::min(a, b), blank);
        }
    case QuickFactOperation::Multiplication: {
        // A blank factor beside a 0 has no one answer.
        for (int draw = 0; draw < RuleDraws; ++draw) {
            const Sentence s = MakeSentence(operation, RandomOf(sets.first), RandomOf(sets.second), blank);
            // Rejects a blank first factor when the second is 0, and a blank second factor when
            // the first is 0; a blank answer takes any pair.
            if ((blank != BlankPlace::First || s.Second != 0) && (blank != BlankPlace::Second || s.First != 0))
                return s;
        }
        // After RuleDraws failures the blank moves to the answer, which has one value whatever the
        // factors are.
        return MakeSentence(operation, RandomOf(sets.first), RandomOf(sets.second), BlankPlace::Answer);
    }
    case QuickFactOperation::Division:
        // MakeSentence turns the drawn divisor and quotient into dividend ÷ divisor = quotient, so
        // the division always comes out whole; WithoutZero keeps both nonzero.
        return MakeSentence(operation, RandomOf(WithoutZero(sets.first)), RandomOf(WithoutZero(sets.second)),
                            blank);
    }
    return Sentence{};
}

using SentenceKey = std::tuple<int, int, int, int>;
// Sentences differing in operation, numbers or blank place count as different questions; the
// result follows from the rest, so it is left out.
SentenceKey KeyOf(const Sentence& s) { return {int(s.Operation), s.First, s.Second, int(s.Blank)}; }

// Each sentence is drawn up to RepeatDraws times until its key is new. If every draw repeats, the
// last one is kept, so a small value set yields repeats rather than looping on.
std::vector<Sentence> DrawSingles(const MissingNumbersOptions& options, int n)
{
    const Sets sets = SetsOf(options);
    const std::vector<QuickFactOperation> operations = EvenMix(TickedOperations(options), n);
    const std::vector<BlankPlace> blanks = ChooseBlanks(options, n);
    std::set<SentenceKey> used;
    std::vector<Sentence> sentences;
    for (int i = 0; i < n; ++i) {
        Sentence s;
        for (int draw = 0; draw < RepeatDraws; ++draw) {
            s = DrawOne(operations[size_t(i)], sets, blanks[size_t(i)]);
            if (!used.count(KeyOf(s)))
                break;
        }
        // Recorded even when the sentence is a repeat; inserting a key already present changes
        // nothing.
        used.insert(KeyOf(s));
        sentences.push_back(s);
    }
    return sentences;
}

enum class Family { Additive, Multiplicative };

// Draws n / FamilySize pairs and writes each pair as four facts, using the blank places in
// sentence order. Addition or subtraction ticked gives additive families, and multiplication or
// division gives multiplicative ones; with none of these, additive is used.
std::vector<Sentence> DrawFamilies(const MissingNumbersOptions& options, int n)
{
    using Op = QuickFactOperation;
    std::vector<Family> kinds;
    if (options.Ticked(Op::Addition) || options.Ticked(Op::Subtraction))
        kinds.push_back(Family::Additive);
    if (options.Ticked(Op::Multiplication) || options.Ticked(Op::Division))
        kinds.push_back(Family::Multiplicative);
    if (kinds.empty())
        kinds.push_back(Family::Additive);

    const Sets sets = SetsOf(options);
    // Factors never include 0, and the sum limit does not apply to multiplicative families.
    const Sets factors{WithoutZero(sets.first), WithoutZero(sets.second), 0};
    const std::vector<BlankPlace> blanks = ChooseBlanks(options, n);
    std::set<std::tuple<int, int, int>> used;
    std::vector<Sentence> sentences;
    for (Family kind : EvenMix(kinds, n / FamilySize)) {
        int a = 0;
        int b = 0;
        // A double (3 + 3) has only two facts: taken only when nothing else comes.
        for (int draw = 0; draw < RepeatDraws; ++draw) {
            std::tie(a, b) = kind == Family::Additive
                                 ? sets.AddendPair()
                                 : std::pair<int, int>{RandomOf(factors.first), RandomOf(factors.second)};
            // The used key holds the kind and the pair sorted, so (3, 5) and (5, 3) count as one
            // family. The loop ends on a new pair that is not a double, or keeps the last draw
            // after RepeatDraws.
            if (a != b && !used.count({int(kind), std::min(a, b), std::max(a, b)}))
                break;
        }
        used.insert({int(kind), std::min(a, b), std::max(a, b)});
        // Each fact takes the blank place at the index of the sentences written so far.
        const auto blank = [&] { return blanks[sentences.size()]; };
        if (kind == Family::Additive) {
            sentences.push_back(MakeSentence(Op::Addition, a, b, blank()));
            sentences.push_back(MakeSentence(Op::Addition, b, a, blank()));
            // Example a = 3, b = 5: 3 + 5 = 8, 5 + 3 = 8, 8 − 3 = 5, 8 − 5 = 3.
            sentences.push_back(MakeSentence(Op::Subtraction, a + b, a, blank()));
            sentences.push_back(MakeSentence(Op::Subtraction, a + b, b, blank()));
        } else {
            sentences.push_back(MakeSentence(Op::Multiplication, a, b, blank()));
            sentences.push_back(MakeSentence(Op::Multiplication, b, a, blank()));
            // MakeSentence writes a division from divisor and quotient, so a = 3, b = 5 give 15 ÷
            // 3 = 5 and 15 ÷ 5 = 3.
            sentences.push_back(MakeSentence(Op::Division, a, b, blank()));
            sentences.push_back(MakeSentence(Op::Division, b, a, blank()));
        }
    }
    return sentences;
}

} // namespace

// Any place other than First or Second, Mixed included, gives the result.
int Sentence::At(BlankPlace place) const
{
    switch (place) {
    case BlankPlace::First:
        return First;
    case BlankPlace::Second:
        return Second;
    default:
        return Result;
    }
}

int Sentence::Missing() const { return At(Blank); }

// Widens to 64 bits so a large sum or product is compared without int overflow. Division also
// requires a nonzero divisor and no remainder.
bool Sentence::True() const
{
    const int64_t a = First;
    const int64_t b = Second;
    switch (Operation) {
    case QuickFactOperation::Addition:
        return a + b == Result;
    case QuickFactOperation::Subtraction:
        return a - b == Result;
    case QuickFactOperation::Multiplication:
        return a * b == Result;
    case QuickFactOperation::Division:
        return b != 0 && a % b == 0 && a / b == Result;
    }
    return false;
}

// Example: "3 + __ = 7" with the blank on the second number. The sign comes from
// ArithmeticOperationSign, so minus, times and division follow the chosen signs.
QString Sentence::Text(const OperationSigns& signs, const QString& blank) const
{
    const auto shown = [&](BlankPlace place) {
        return place == Blank ? blank : QString::number(At(place));
    };
    return QStringLiteral("%1 %2 %3 = %4")
        .arg(shown(BlankPlace::First), ArithmeticOperationSign(int(Operation), signs), shown(BlankPlace::Second),
             shown(BlankPlace::Answer));
}

bool Sentence::operator==(const Sentence& other) const
{
    return Operation == other.Operation && First == other.First && Second == other.Second &&
           Result == other.Result && Blank == other.Blank;
}

// Addition, subtraction and multiplication keep first and second and compute the result. Division
// takes the pair as divisor and quotient: (3, 4) gives 12 ÷ 3 = 4.
Sentence MakeSentence(QuickFactOperation operation, int first, int second, BlankPlace blank)
{
    Sentence s{operation, first, second, 0, blank};
    switch (operation) {
    case QuickFactOperation::Addition:
        s.Result = first + second;
        break;
    case QuickFactOperation::Subtraction:
        s.Result = first - second;
        break;
    case QuickFactOperation::Multiplication:
        s.Result = first * second;
        break;
    case QuickFactOperation::Division:
        s = {operation, first * second, first, second, blank};
        break;
    }
    return s;
}

std::vector<BlankPlace> ChooseBlanks(const MissingNumbersOptions& options, int n)
{
    if (options.Blank != BlankPlace::Mixed)
        return std::vector<BlankPlace>(size_t(std::max(n, 0)), options.Blank);
    // Negative shares count as 0; if all three are 0, the places share equally.
    std::array<int, 3> shares = options.Shares;
    int total = 0;
    for (int& share : shares)
        total += (share = std::max(share, 0));
    if (total == 0) {
        shares = {1, 1, 1};
        total = 3;
    }
    // Whole shares first; the questions left over go one each, drawn by
    // what the shares still ask for, so that many sheets meet them.
    std::vector<BlankPlace> blanks;
    std::array<double, 3> rest{};
    for (int place = 0; place < 3; ++place) {
        // Example: n = 7 and shares {1, 1, 1}: exact is 2.33 for each place, giving two of each (6
        // in all) and a rest of 0.33 each. The one question left goes to the loop below.
        const double exact = double(n) * shares[size_t(place)] / total;
        const int whole = int(exact);
        rest[size_t(place)] = exact - whole;
        blanks.insert(blanks.end(), size_t(whole), BlankPlace(place));
    }
    // Each extra question picks a place with odds in proportion to its unused rest, then zeroes
    // that rest so no place gets two extras. If every rest is 0, a place is drawn evenly.
    while (int(blanks.size()) < n) {
        const double sum = rest[0] + rest[1] + rest[2];
        double pick = Rnd() * sum;
        int place = 0;
        // Subtracts each rest from pick in turn; the place where pick goes negative is chosen, and
        // the last place takes whatever is left.
        while (place < 2 && (pick -= rest[size_t(place)]) >= 0)
            ++place;
        if (sum <= 0)
            place = RandomBelow(3);
        rest[size_t(place)] = 0;
        blanks.push_back(BlankPlace(place));
    }
    // The whole shares were appended place by place; shuffling spreads them over the sheet.
    Shuffle(blanks);
    return blanks;
}

// Starts from the largest drawn value, since any blank may be a first or second number. Example:
// largest values 10 and 12, addition ticked, no sum limit: 10 + 12 = 22.
int LargestMissing(const MissingNumbersOptions& options)
{
    const Sets sets = SetsOf(options);
    const int first = *std::max_element(sets.first.begin(), sets.first.end());
    const int second = *std::max_element(sets.second.begin(), sets.second.end());
    int largest = std::max(first, second);
    using Op = QuickFactOperation;
    const bool families = options.FactFamilies;
    // Additive families write subtractions from a + b, so with families on, subtraction alone can
    // reach the sum too. A single subtraction never exceeds its first number.
    if (options.Ticked(Op::Addition) || (families && options.Ticked(Op::Subtraction)))
        largest = std::max(largest, sets.sumLimit > 0 ? sets.sumLimit : first + second);
    // A product is a multiplication result and also a division dividend.
    if (options.Ticked(Op::Multiplication) || options.Ticked(Op::Division))
        largest = std::max(largest, first * second);
    return largest;
}

std::vector<Sentence> DrawSentences(const MissingNumbersOptions& options)
{
    const int n = QuestionsOnSheet(options);
    return options.FactFamilies ? DrawFamilies(options, n) : DrawSingles(options, n);
}

} // namespace MissingNumbers
