#pragma once

// Reading store values into fields, each checked against the values its
// key may hold. The store outlives the program and can be edited by hand,
// so a stored text is trusted only once it converts to the field's kind and
// lies in its key's range; anything else reads like an absent value and the
// field takes its default. The readers keep their ranges in one table per
// store branch: registrysettings.cpp, worksheetstore.cpp, recentfiles.cpp.

#include <QString>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

// Longest path the system opens (PATH_MAX); a longer text names no file.
constexpr int StorePathMaxLength = 4096;
// Font family names are a few dozen characters; a longer text is no font.
constexpr int StoreFontNameMaxLength = 128;
// Colours are red + 256 × green + 65536 × blue.
constexpr int32_t StoreColorMax = 0xFFFFFF;

// What a value in range becomes (itself, or a text cut to length), or
// nothing when it lies outside the range.
template <typename T>
using StoreCheck = std::function<std::optional<T>(const T&)>;

// Numbers from low to high, both included.
template <typename T>
StoreCheck<T> Between(T low, T high)
{
    return [low, high](const T& value) -> std::optional<T> {
        if (value >= low && value <= high)
            return value;
        return std::nullopt;
    };
}

// Numbers from 0 to a bound known only when the value is read (a margin
// and the paper read before it).
inline StoreCheck<float> FromZeroTo(std::function<float()> high)
{
    return [high = std::move(high)](const float& value) -> std::optional<float> {
        if (value >= 0 && value <= high())
            return value;
        return std::nullopt;
    };
}

// One of a few codes.
inline StoreCheck<int16_t> OneOf(std::initializer_list<int16_t> codes)
{
    return [list = std::vector<int16_t>(codes)](const int16_t& value) -> std::optional<int16_t> {
        if (std::find(list.begin(), list.end(), value) != list.end())
            return value;
        return std::nullopt;
    };
}

// Even numbers from low to high.
inline StoreCheck<int16_t> EvenBetween(int16_t low, int16_t high)
{
    return [low, high](const int16_t& value) -> std::optional<int16_t> {
        if (value >= low && value <= high && value % 2 == 0)
            return value;
        return std::nullopt;
    };
}

// A number within a hundredth of one known only when the value is read.
inline StoreCheck<float> Near(std::function<double()> expected)
{
    return [expected = std::move(expected)](const float& value) -> std::optional<float> {
        if (std::fabs(double(value) - expected()) <= 0.01)
            return value;
        return std::nullopt;
    };
}

// Every value of the kind is in range (a Boolean).
template <typename T>
StoreCheck<T> Any()
{
    return [](const T& value) -> std::optional<T> { return value; };
}

// A text kept up to its first maxLength characters.
inline StoreCheck<QString> CutTo(int maxLength)
{
    return [maxLength](const QString& text) -> std::optional<QString> { return text.left(maxLength); };
}

// A text of at most maxLength characters; a longer one is out of range.
inline StoreCheck<QString> NoLongerThan(int maxLength)
{
    return [maxLength](const QString& text) -> std::optional<QString> {
        if (text.size() <= maxLength)
            return text;
        return std::nullopt;
    };
}

// One of a few texts, spelled exactly.
inline StoreCheck<QString> OneOfTexts(const QStringList& texts)
{
    return [texts](const QString& text) -> std::optional<QString> {
        if (texts.contains(text))
            return text;
        return std::nullopt;
    };
}

// How one field is filled from its stored text.
struct StoreField {
    std::function<void()> absent;                // nothing stored: the default
    std::function<bool(const QVariant&)> take;   // false when the text is out of range
    std::function<void()> invalid;               // what an out-of-range text gives
};

// A field whose stored text is converted by convert and checked by check;
// an absent value and one out of range both give fallback().
template <typename T, typename Convert>
StoreField CheckedField(T& field, std::function<T()> fallback, Convert convert, StoreCheck<T> check)
{
    StoreField result;
    result.absent = [&field, fallback] { field = fallback(); };
    result.invalid = result.absent;
    result.take = [&field, convert, check](const QVariant& text) {
        const std::optional<T> value = convert(text);
        if (!value)
            return false;
        const std::optional<T> kept = check(*value);
        if (!kept)
            return false;
        field = *kept;
        return true;
    };
    return result;
}

// The same field, left as it is when nothing is stored.
inline StoreField KeptWhenAbsent(StoreField field)
{
    field.absent = [] {};
    return field;
}

// Fields of the store's value kinds (formats: valuetext.h).
StoreField Int16Field(int16_t& field, int16_t fallback, StoreCheck<int16_t> check);
StoreField Int32Field(int32_t& field, int32_t fallback, StoreCheck<int32_t> check);
StoreField SingleField(float& field, std::function<float()> fallback, StoreCheck<float> check);
StoreField FlagField(bool& field, bool fallback);
StoreField TextField(QString& field, const QString& fallback, StoreCheck<QString> check);
// A font size text (the size rule of fontsizes.h); only sizes of the table.
StoreField SizeField(float& field, float fallback);
// A value read only to be passed over: the field always takes value.
StoreField FixedField(float& field, float value);

// Reads the value name of key into the field.
void ReadStoreField(const QString& key, const QString& name, const StoreField& field);
