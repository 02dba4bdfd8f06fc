#include "worksheets/longdivision/longdivisionquestions.h"

#include "settings/random.h"
#include "worksheets/longdivision/longdivisionworking.h"

#include <QCoreApplication>
#include <algorithm>
#include <optional>

namespace {

int64_t PowerOfTen(int exponent)
{
    int64_t value = 1;
    while (exponent-- > 0)
        value *= 10;
    return value;
}

int64_t Between(int64_t low, int64_t high)
{
    const int64_t pick = low + int64_t(Rnd() * double(high - low + 1));
    return std::min(pick, high);
}

// The dividends of one digit count that are at least the divisor.
struct DividendRange {
    int64_t Low = 0;
    int64_t High = -1;
};

DividendRange DividendsFor(int digits, int64_t divisor)
{
    return {std::max(PowerOfTen(digits - 1), divisor), PowerOfTen(digits) - 1};
}

// Smallest remainder and largest the rule gives for this divisor.
int64_t LeastRemainder(RemainderRule rule) { return rule == RemainderRule::Always ? 1 : 0; }
int64_t GreatestRemainder(RemainderRule rule, int64_t divisor) { return rule == RemainderRule::None ? 0 : divisor - 1; }

// The quotients that some remainder of the rule turns into a dividend of
// the range: q with q * d + r inside for an r of the rule.
struct QuotientRange {
    int64_t Low = 1;
    int64_t High = 0;
};

QuotientRange QuotientsFor(const DividendRange& dividends, int64_t divisor, RemainderRule rule)
{
    const int64_t rLow = LeastRemainder(rule);
    const int64_t rHigh = GreatestRemainder(rule, divisor);
    // q * d + rHigh >= Low and q * d + rLow <= High.
    const int64_t low = std::max<int64_t>(1, (dividends.Low - rHigh + divisor - 1) / divisor);
    const int64_t high = dividends.High - rLow < 0 ? 0 : (dividends.High - rLow) / divisor;
    return {low, high};
}

// The smallest number at or above n without a 0 digit.
int64_t NextWithoutZero(int64_t n)
{
    QString digits = QString::number(std::max<int64_t>(n, 1));
    const int zero = int(digits.indexOf(QLatin1Char('0')));
    if (zero < 0)
        return digits.toLongLong();
    for (int k = zero; k < digits.size(); ++k)
        digits[k] = QLatin1Char('1');
    return digits.toLongLong();
}

// The smallest number at or above n with a 0 digit.
int64_t NextWithZero(int64_t n)
{
    n = std::max<int64_t>(n, 10);
    return HasZeroDigit(n) ? n : (n + 9) / 10 * 10;
}

bool ZeroRuleMet(int64_t quotient, ZeroRule rule)
{
    switch (rule) {
    case ZeroRule::Avoid: return !HasZeroDigit(quotient);
    case ZeroRule::Require: return HasZeroDigit(quotient);
    case ZeroRule::Either: break;
    }
    return true;
}

// The first quotient of the range at or after `from` that keeps the zero
// rule, wrapping round once; nothing when none does.
std::optional<int64_t> QuotientFrom(const QuotientRange& range, int64_t from, ZeroRule rule)
{
    const auto firstFrom = [rule](int64_t n) {
        return rule == ZeroRule::Avoid ? NextWithoutZero(n) : rule == ZeroRule::Require ? NextWithZero(n) : n;
    };
    for (int64_t start : {from, range.Low}) {
        const int64_t q = firstFrom(start);
        if (q >= range.Low && q <= range.High)
            return q;
    }
    return std::nullopt;
}

// A question of this digit count and divisor, or nothing when the rules
// leave none.
std::optional<LongDivisionQuestion> DrawFor(int digits, int64_t divisor, const LongDivisionOptions& options)
{
    const DividendRange dividends = DividendsFor(digits, divisor);
    if (dividends.Low > dividends.High)
        return std::nullopt;
    const QuotientRange quotients = QuotientsFor(dividends, divisor, options.Remainders);
    if (quotients.Low > quotients.High)
        return std::nullopt;
    std::optional<int64_t> quotient;
    // A few plain draws keep the quotients spread evenly; the search only
    // serves rules that few quotients keep.
    for (int attempt = 0; attempt < 8 && !quotient; ++attempt) {
        const int64_t q = Between(quotients.Low, quotients.High);
        if (ZeroRuleMet(q, options.ZeroInQuotient))
            quotient = q;
    }
    if (!quotient)
        quotient = QuotientFrom(quotients, Between(quotients.Low, quotients.High), options.ZeroInQuotient);
    if (!quotient)
        return std::nullopt;
    const int64_t base = *quotient * divisor;
    const int64_t rLow = std::max(LeastRemainder(options.Remainders), dividends.Low - base);
    const int64_t rHigh = std::min(GreatestRemainder(options.Remainders, divisor), dividends.High - base);
    if (rLow > rHigh)
        return std::nullopt;
    return LongDivisionQuestion{base + Between(rLow, rHigh), divisor};
}

}  // namespace

bool MeetsOptions(const LongDivisionQuestion& question, const LongDivisionOptions& options)
{
    const int digits = DigitCount(question.Dividend);
    const int64_t remainder = question.Dividend % question.Divisor;
    const bool remainderOk = options.Remainders == RemainderRule::Allowed ||
                             (options.Remainders == RemainderRule::None) == (remainder == 0);
    return digits >= options.DividendDigitsLow && digits <= options.DividendDigitsHigh &&
           AllowedDivisors(options).contains(int(question.Divisor)) && question.Dividend >= question.Divisor &&
           remainderOk && ZeroRuleMet(question.Dividend / question.Divisor, options.ZeroInQuotient);
}

QString ImpossibleReason(const LongDivisionOptions& options)
{
    const QList<int> divisors = AllowedDivisors(options);
    if (divisors.isEmpty())
        return QCoreApplication::translate("Questions", "no divisor is chosen");
    if (options.DividendDigitsLow > options.DividendDigitsHigh)
        return QCoreApplication::translate("Questions", "the dividends have no digit count between %1 and %2")
            .arg(options.DividendDigitsLow)
            .arg(options.DividendDigitsHigh);
    for (int digits = options.DividendDigitsLow; digits <= options.DividendDigitsHigh; ++digits)
        for (int divisor : divisors) {
            const DividendRange dividends = DividendsFor(digits, divisor);
            if (dividends.Low > dividends.High)
                continue;
            const QuotientRange quotients = QuotientsFor(dividends, divisor, options.Remainders);
            if (quotients.Low > quotients.High)
                continue;
            // Every quotient of the range has its remainders: the range is
            // made so.
            if (QuotientFrom(quotients, quotients.Low, options.ZeroInQuotient))
                return QString();
        }
    QString remainders;
    switch (options.Remainders) {
    case RemainderRule::None: remainders = QCoreApplication::translate("Questions", "without a remainder"); break;
    case RemainderRule::Always: remainders = QCoreApplication::translate("Questions", "with a remainder"); break;
    case RemainderRule::Allowed: remainders = QCoreApplication::translate("Questions", "with or without a remainder"); break;
    }
    QString zero;
    if (options.ZeroInQuotient == ZeroRule::Require)
        zero = QCoreApplication::translate("Questions", " and a zero in the quotient");
    else if (options.ZeroInQuotient == ZeroRule::Avoid)
        zero = QCoreApplication::translate("Questions", " and no zero in the quotient");
    const QString dividendDigits = options.DividendDigitsLow == options.DividendDigitsHigh
                                       ? QString::number(options.DividendDigitsLow)
                                       : QCoreApplication::translate("Questions", "%1 to %2").arg(options.DividendDigitsLow).arg(options.DividendDigitsHigh);
    return QCoreApplication::translate("Questions", "no dividend of %1 digits divides by the chosen divisors %2%3")
        .arg(dividendDigits, remainders, zero);
}

std::vector<LongDivisionQuestion> DrawQuestions(const LongDivisionOptions& options)
{
    std::vector<LongDivisionQuestion> questions;
    if (!ImpossibleReason(options).isEmpty())
        return questions;
    const QList<int> divisors = AllowedDivisors(options);
    const int count = std::clamp<int>(options.Questions, 1, MaxLongDivisions);
    while (int(questions.size()) < count) {
        std::optional<LongDivisionQuestion> chosen;
        // A repeat is taken only when many draws found nothing new.
        for (int attempt = 0; attempt < 200; ++attempt) {
            const int digits = int(Between(options.DividendDigitsLow, options.DividendDigitsHigh));
            const int divisor = divisors[int(Between(0, divisors.size() - 1))];
            const std::optional<LongDivisionQuestion> drawn = DrawFor(digits, divisor, options);
            if (!drawn)
                continue;
            if (!chosen)
                chosen = drawn;
            if (std::find(questions.begin(), questions.end(), *drawn) == questions.end()) {
                chosen = drawn;
                break;
            }
        }
        if (!chosen) {
            // Rare draws of digit counts and divisors that allow nothing:
            // the first pair that allows a question.
            for (int digits = options.DividendDigitsLow; digits <= options.DividendDigitsHigh && !chosen; ++digits)
                for (int divisor : divisors)
                    if ((chosen = DrawFor(digits, divisor, options)))
                        break;
        }
        if (!chosen)
            break;
        questions.push_back(*chosen);
    }
    return questions;
}
