/*
 * Describes command-line options by kind and turns their text and stored values into checked
 * QVariants and back. ParseOptionText reads typed text; for sets and lists it builds a raw list
 * and hands it to CheckOptionValue. CheckOptionValue also checks values taken from maps such as
 * parsed JSON and puts them in one canonical form. OptionValueText writes a checked value back in
 * the form the parser reads, and the builder functions fill OptionDescription for each kind. A
 * failure returns nothing and, when the caller passes a string, a translated message saying what
 * to give.
 */
#include "worksheets/optiondescription.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// Writes reason only when error is given and always returns false, so callers can report and fail
// in one step.
bool Fail(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
    return false;
}

// "a, b or c"
QString Alternatives(const QStringList& words)
{
    // Example: {"a", "b", "c"} gives "a, b or c"; one word gives itself and none gives an empty
    // string.
    if (words.size() <= 1)
        return words.value(0);
    return QCoreApplication::translate("Options", "%1 or %2")
        .arg(QStringList(words.mid(0, words.size() - 1)).join(QStringLiteral(", ")), words.last());
}

// The first spelling of each choice is its canonical word, the one stored and shown.
QStringList FirstWords(const QList<QStringList>& choices)
{
    QStringList words;
    for (const QStringList& entry : choices)
        words << entry.value(0);
    return words;
}

// Matches the trimmed text against every spelling, ignoring case; the first choice with a match
// wins.
std::optional<int> ChoiceIndex(const QList<QStringList>& choices, const QString& text)
{
    const QString wanted = text.trimmed().toLower();
    for (int i = 0; i < choices.size(); ++i)
        for (const QString& word : choices[i])
            if (word.toLower() == wanted)
                return i;
    return std::nullopt;
}

// Both bounds are inclusive; text that is not an int, or lies outside the bounds, gives nothing.
std::optional<int> WholeNumber(const QString& text, int low, int high)
{
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    if (!ok || number < low || number > high)
        return std::nullopt;
    return number;
}

// An int from a map value: an int, or a double without a fraction as JSON
// gives it.
std::optional<int> IntOf(const QVariant& value)
{
    // Integers outside the int range and doubles with a fraction, infinity or NaN give nothing:
    // 3.0 gives 3, 3.5 nothing. Other types, strings included, give nothing.
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: {
        bool ok = false;
        const qlonglong n = value.toLongLong(&ok);
        if (ok && n >= INT32_MIN && n <= INT32_MAX)
            return int(n);
        return std::nullopt;
    }
    case QMetaType::Double: {
        const double d = value.toDouble();
        if (std::isfinite(d) && d == std::floor(d) && d >= INT32_MIN && d <= INT32_MAX)
            return int(d);
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

// A negative low bound gets the "whole number" wording. One choice word follows the numbers and
// several lead: "give a number from 1 to 9, or auto" against "give a, b or a number from 1 to 9".
QString NumberMessage(const OptionDescription& o)
{
    const QString numbers = (o.low < 0 ? QCoreApplication::translate("Options", "a whole number from %1 to %2")
                                       : QCoreApplication::translate("Options", "a number from %1 to %2"))
                                .arg(o.low)
                                .arg(o.high);
    const QStringList words = FirstWords(o.choices);
    if (words.isEmpty())
        return QCoreApplication::translate("Options", "give %1").arg(numbers);
    if (words.size() == 1)
        return QCoreApplication::translate("Options", "give %1, or %2").arg(numbers, words.first());
    return QCoreApplication::translate("Options", "give %1 or %2").arg(words.join(QStringLiteral(", ")), numbers);
}

QString RangeMessage(const OptionDescription& o, const QString& text)
{
    return QCoreApplication::translate("Options", "\"%1\" is not a range such as 1-9: two numbers from %2 to %3, the smaller first")
        .arg(text.trimmed())
        .arg(o.low)
        .arg(o.high);
}

QString SetItemMessage(const OptionDescription& o, const QString& item)
{
    return QCoreApplication::translate("Options", "\"%1\" is not a number or range from %2 to %3").arg(item.trimmed()).arg(o.low).arg(o.high);
}

QString ListMessage(const OptionDescription& o)
{
    return QCoreApplication::translate("Options", "give %1 numbers from %2 to %3, separated by commas").arg(o.count).arg(o.low).arg(o.high);
}

QString ChoiceItemMessage(const OptionDescription& o, const QString& item)
{
    return QCoreApplication::translate("Options", "\"%1\" is not %2").arg(item.trimmed(), Alternatives(FirstWords(o.choices)));
}

}  // namespace

// A set valueHint replaces the generated one. Example: a Number option with the choices auto and
// off gives "auto|off|N", and a NumberList of count 3 gives "N,N,N".
QString OptionDescription::hint() const
{
    if (!valueHint.isEmpty())
        return valueHint;
    const QStringList words = FirstWords(choices);
    switch (kind) {
    case OptionKind::Number:
        if (words.isEmpty())
            return QStringLiteral("N");
        if (words.size() == 1)
            return QStringLiteral("N|") + words.first();
        return words.join(QLatin1Char('|')) + QStringLiteral("|N");
    case OptionKind::Choice:
        return words.join(QLatin1Char('|'));
    case OptionKind::Flag:
        return QStringLiteral("yes|no");
    case OptionKind::NumberSet:
        return QStringLiteral("LIST");
    case OptionKind::ChoiceSet:
        return noneAllowed ? QStringLiteral("LIST|none") : QStringLiteral("LIST");
    case OptionKind::Range:
        return QStringLiteral("LOW-HIGH");
    case OptionKind::NumberList:
        return QStringList(count, QStringLiteral("N")).join(QLatin1Char(','));
    }
    return QString();
}

// Number and Choice results are the canonical first word as a string, or the int. Sets and lists
// pass through CheckOptionValue for sorting, removing repeats and checking the count.
std::optional<QVariant> ParseOptionText(const OptionDescription& o, const QString& text, QString* error)
{
    switch (o.kind) {
    case OptionKind::Number: {
        // Words are tried before numbers, so a choice spelled like a number matches as the word.
        if (const std::optional<int> word = ChoiceIndex(o.choices, text))
            return QVariant(o.choices[*word].first());
        if (const std::optional<int> n = WholeNumber(text, o.low, o.high))
            return QVariant(*n);
        Fail(error, NumberMessage(o));
        return std::nullopt;
    }
    case OptionKind::Choice: {
        if (const std::optional<int> i = ChoiceIndex(o.choices, text))
            return QVariant(o.choices[*i].first());
        Fail(error, QCoreApplication::translate("Options", "give %1").arg(Alternatives(FirstWords(o.choices))));
        return std::nullopt;
    }
    case OptionKind::Flag: {
        const std::optional<int> i =
            ChoiceIndex({{QStringLiteral("no"), QStringLiteral("off")}, {QStringLiteral("yes"), QStringLiteral("on")}},
                        text);
        if (i)
            return QVariant(*i == 1);
        Fail(error, QCoreApplication::translate("Options", "give yes or no"));
        return std::nullopt;
    }
    case OptionKind::NumberSet: {
        // Each comma part is one number, or a range a-b, of up to four digits each, negatives
        // allowed. Example: "1-3,5" gives 1, 2, 3, 5. Empty text is one empty part and fails.
        static const QRegularExpression item(QStringLiteral("^\\s*(-?\\d{1,4})\\s*(?:-\\s*(-?\\d{1,4})\\s*)?$"));
        QList<int> numbers;
        for (const QString& part : text.split(QLatin1Char(','))) {
            const QRegularExpressionMatch m = item.match(part);
            const int first = m.hasMatch() ? m.captured(1).toInt() : o.low - 1;
            const int last = m.hasMatch() && !m.captured(2).isEmpty() ? m.captured(2).toInt() : first;
            // A range given high end first, such as 5-3, is refused, as is any end outside low to
            // high.
            if (!m.hasMatch() || first < o.low || last > o.high || first > last) {
                Fail(error, SetItemMessage(o, part));
                return std::nullopt;
            }
            for (int value = first; value <= last; ++value)
                numbers << value;
        }
        return CheckOptionValue(o, IntList(numbers), error);
    }
    case OptionKind::ChoiceSet: {
        // "none" counts only as the whole text; inside a list it is an unknown item.
        if (o.noneAllowed && text.trimmed().compare(QLatin1String("none"), Qt::CaseInsensitive) == 0)
            return QVariant(QStringList());
        QStringList chosen;
        for (const QString& item : text.split(QLatin1Char(','))) {
            // "all" adds every canonical word; repeats merge when CheckOptionValue marks each
            // choice.
            if (item.trimmed().compare(QLatin1String("all"), Qt::CaseInsensitive) == 0) {
                chosen << FirstWords(o.choices);
                continue;
            }
            const std::optional<int> i = ChoiceIndex(o.choices, item);
            if (!i) {
                Fail(error, ChoiceItemMessage(o, item));
                return std::nullopt;
            }
            chosen << o.choices[*i].first();
        }
        return CheckOptionValue(o, chosen, error);
    }
    case OptionKind::Range: {
        // One number stands for a range of itself: "5" gives 5-5, and "-3" is read as the single
        // number -3.
        static const QRegularExpression range(QStringLiteral("^\\s*(-?\\d{1,7})\\s*(?:-\\s*(-?\\d{1,7})\\s*)?$"));
        const QRegularExpressionMatch m = range.match(text);
        const int low = m.hasMatch() ? m.captured(1).toInt() : 0;
        const int high = m.hasMatch() && !m.captured(2).isEmpty() ? m.captured(2).toInt() : low;
        if (!m.hasMatch() || low > high || low < o.low || high > o.high) {
            Fail(error, RangeMessage(o, text));
            return std::nullopt;
        }
        return QVariant(QVariantList{low, high});
    }
    case OptionKind::NumberList: {
        QVariantList numbers;
        for (const QString& part : text.split(QLatin1Char(','))) {
            // Every part must be a number in range; the count is checked in CheckOptionValue.
            const std::optional<int> n = WholeNumber(part, o.low, o.high);
            if (!n) {
                Fail(error, ListMessage(o));
                return std::nullopt;
            }
            numbers << *n;
        }
        return CheckOptionValue(o, numbers, error);
    }
    }
    return std::nullopt;
}

// Checks a value already held as a QVariant, as from a map, and returns it in canonical form.
// Strings for Number and Choice go back through ParseOptionText, whose Number and Choice branches
// do not call here, so the two never loop.
std::optional<QVariant> CheckOptionValue(const OptionDescription& o, const QVariant& value, QString* error)
{
    switch (o.kind) {
    case OptionKind::Number: {
        if (value.typeId() == QMetaType::QString)
            return ParseOptionText(o, value.toString(), error);
        const std::optional<int> n = IntOf(value);
        if (n && *n >= o.low && *n <= o.high)
            return QVariant(*n);
        Fail(error, NumberMessage(o));
        return std::nullopt;
    }
    case OptionKind::Choice:
        if (value.typeId() == QMetaType::QString)
            return ParseOptionText(o, value.toString(), error);
        Fail(error, QCoreApplication::translate("Options", "give %1").arg(Alternatives(FirstWords(o.choices))));
        return std::nullopt;
    case OptionKind::Flag:
        // Only a real bool passes; the words yes and no are read by ParseOptionText.
        if (value.typeId() == QMetaType::Bool)
            return value;
        Fail(error, QCoreApplication::translate("Options", "give yes or no"));
        return std::nullopt;
    case OptionKind::NumberSet: {
        QList<int> numbers;
        for (const QVariant& item : value.toList()) {
            const std::optional<int> n = IntOf(item);
            if (!n || *n < o.low || *n > o.high) {
                Fail(error, SetItemMessage(o, item.toString()));
                return std::nullopt;
            }
            numbers << *n;
        }
        // Sorted with repeats removed: {5, 1, 5} gives {1, 5}. An empty result is refused.
        std::sort(numbers.begin(), numbers.end());
        numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
        if (numbers.isEmpty()) {
            Fail(error, QCoreApplication::translate("Options", "give at least one number from %1 to %2").arg(o.low).arg(o.high));
            return std::nullopt;
        }
        return QVariant(IntList(numbers));
    }
    case OptionKind::ChoiceSet: {
        const QStringList words = FirstWords(o.choices);
        // Marks each chosen index, so the result comes out in choice order without repeats,
        // whatever order it was given in; an item that is not a string fails.
        QList<bool> chosen(words.size(), false);
        for (const QVariant& item : value.toList()) {
            const std::optional<int> i =
                item.typeId() == QMetaType::QString ? ChoiceIndex(o.choices, item.toString()) : std::nullopt;
            if (!i) {
                Fail(error, ChoiceItemMessage(o, item.toString()));
                return std::nullopt;
            }
            chosen[*i] = true;
        }
        QStringList result;
        for (int i = 0; i < words.size(); ++i)
            if (chosen[i])
                result << words[i];
        if (result.isEmpty() && !o.noneAllowed) {
            Fail(error, QCoreApplication::translate("Options", "give at least one of %1").arg(Alternatives(words)));
            return std::nullopt;
        }
        return QVariant(result);
    }
    case OptionKind::Range: {
        const QVariantList pair = value.toList();
        // Needs exactly two ints, low not above high, both inside the option's bounds.
        const std::optional<int> low = pair.size() == 2 ? IntOf(pair[0]) : std::nullopt;
        const std::optional<int> high = pair.size() == 2 ? IntOf(pair[1]) : std::nullopt;
        if (!low || !high || *low > *high || *low < o.low || *high > o.high) {
            Fail(error, RangeMessage(o, OptionValueText(o, value)));
            return std::nullopt;
        }
        return QVariant(QVariantList{*low, *high});
    }
    case OptionKind::NumberList: {
        const QVariantList items = value.toList();
        QVariantList numbers;
        for (const QVariant& item : items) {
            const std::optional<int> n = IntOf(item);
            // Stops at the first bad item; the count test below then fails, so a bad item and a
            // wrong count give the same message.
            if (!n || *n < o.low || *n > o.high)
                break;
            numbers << *n;
        }
        if (numbers.size() != o.count || items.size() != o.count) {
            Fail(error, ListMessage(o));
            return std::nullopt;
        }
        return QVariant(numbers);
    }
    }
    return std::nullopt;
}

QString OptionValueText(const OptionDescription& o, const QVariant& value)
{
    switch (o.kind) {
    case OptionKind::Number:
    case OptionKind::Choice:
        return value.toString();
    case OptionKind::Flag:
        return value.toBool() ? QStringLiteral("yes") : QStringLiteral("no");
    case OptionKind::NumberSet: {
        // Runs of numbers as ranges: "1-10,12".
        const QList<int> numbers = ToIntList(value);
        QStringList parts;
        for (int i = 0; i < numbers.size();) {
            int j = i;
            // Extends j over values that follow on by one. Example: {1, 2, 3, 5, 7, 8} gives
            // "1-3,5,7-8".
            while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1)
                ++j;
            parts << (j > i ? QStringLiteral("%1-%2").arg(numbers[i]).arg(numbers[j]) : QString::number(numbers[i]));
            i = j + 1;
        }
        return parts.join(QLatin1Char(','));
    }
    case OptionKind::ChoiceSet: {
        const QStringList words = value.toStringList();
        // An empty set is written as "none", the word ParseOptionText reads back when noneAllowed.
        return words.isEmpty() ? QStringLiteral("none") : words.join(QLatin1Char(','));
    }
    case OptionKind::NumberList: {
        QStringList parts;
        for (int n : ToIntList(value))
            parts << QString::number(n);
        return parts.join(QLatin1Char(','));
    }
    case OptionKind::Range: {
        const QVariantList pair = value.toList();
        // A value of other than two items gives an empty string.
        return pair.size() == 2 ? QStringLiteral("%1-%2").arg(pair[0].toString(), pair[1].toString())
                                : QString();
    }
    }
    return QString();
}

// The name is compared exactly, case included, and the first match is returned.
std::optional<OptionDescription> FindOption(const OptionsDescription& description, const QString& name)
{
    for (const OptionDescription& option : description)
        if (option.name == name)
            return option;
    return std::nullopt;
}

// Each extra word becomes a choice of one spelling, accepted in place of a number.
OptionDescription NumberOption(const QString& name, int low, int high, const QString& help, const QStringList& words)
{
    OptionDescription o{name, OptionKind::Number, help, low, high, {}, false, {}};
    for (const QString& word : words)
        o.choices << QStringList{word};
    return o;
}

OptionDescription ChoiceOption(const QString& name, const QList<QStringList>& choices, const QString& help)
{
    return {name, OptionKind::Choice, help, 0, 0, choices, false, {}};
}

OptionDescription FlagOption(const QString& name, const QString& help)
{
    return {name, OptionKind::Flag, help, 0, 1, {}, false, {}};
}

OptionDescription NumberSetOption(const QString& name, int low, int high, const QString& help)
{
    return {name, OptionKind::NumberSet, help, low, high, {}, false, {}};
}

OptionDescription ChoiceSetOption(const QString& name, const QList<QStringList>& choices, const QString& help,
                                  bool noneAllowed)
{
    return {name, OptionKind::ChoiceSet, help, 0, 0, choices, noneAllowed, {}};
}

OptionDescription RangeOption(const QString& name, int low, int high, const QString& help)
{
    return {name, OptionKind::Range, help, low, high, {}, false, {}};
}

// count is the exact number of items the option needs.
OptionDescription NumberListOption(const QString& name, int count, int low, int high, const QString& help)
{
    OptionDescription o{name, OptionKind::NumberList, help, low, high, {}, false, {}};
    o.count = count;
    return o;
}

// Listed in the order of the operation numbers, 0 addition to 3 division. The first spelling of
// each is its canonical name, and the rest include the typed signs, ASCII and Unicode.
QList<QStringList> OperationChoices()
{
    return {{QStringLiteral("addition"), QStringLiteral("add"), QStringLiteral("+")},
            {QStringLiteral("subtraction"), QStringLiteral("subtract"), QStringLiteral("-"), QStringLiteral("\u2212")},
            {QStringLiteral("multiplication"), QStringLiteral("multiply"), QStringLiteral("x"), QStringLiteral("*"),
             QStringLiteral("\u00d7")},
            {QStringLiteral("division"), QStringLiteral("divide"), QStringLiteral("/"), QStringLiteral("\u00f7")}};
}

QVariantList IntList(const QList<int>& numbers)
{
    QVariantList list;
    for (int n : numbers)
        list << n;
    return list;
}

// Items that are not numbers become 0 through QVariant::toInt.
QList<int> ToIntList(const QVariant& value)
{
    QList<int> numbers;
    for (const QVariant& item : value.toList())
        numbers << item.toInt();
    return numbers;
}
