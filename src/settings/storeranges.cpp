/*
 * Builds StoreField readers for each value kind by pairing a converter from valuetext.h with a
 * fixed or computed fallback and a range check. ReadStoreField then queries one stored text and
 * hands it to absent, take or invalid. Each field holds a reference, so its variable must outlive
 * the StoreField.
 */
#include "settings/storeranges.h"

#include "settings/fontsizes.h"
#include "settings/store.h"
#include "settings/valuetext.h"

namespace {

template <typename T>
std::function<T()> constant(T value)
{
    // The value is captured by copy, so every call of the fallback gives the same default.
    return [value] { return value; };
}

}  // namespace

StoreField Int16Field(int16_t& field, int16_t fallback, StoreCheck<int16_t> check)
{
    return CheckedField(field, constant(fallback), StoreTextToInt16, std::move(check));
}

StoreField Int32Field(int32_t& field, int32_t fallback, StoreCheck<int32_t> check)
{
    return CheckedField(field, constant(fallback), StoreTextToInt32, std::move(check));
}

StoreField SingleField(float& field, std::function<float()> fallback, StoreCheck<float> check)
{
    return CheckedField(field, std::move(fallback), StoreTextToSingle, std::move(check));
}

StoreField FlagField(bool& field, bool fallback)
{
    return CheckedField(field, constant(fallback), StoreTextToBool, Any<bool>());
}

StoreField TextField(QString& field, const QString& fallback, StoreCheck<QString> check)
{
    // Every variant converts to text, so only the check can reject it.
    const auto asText = [](const QVariant& value) { return std::optional<QString>(value.toString()); };
    return CheckedField(field, constant(fallback), asText, std::move(check));
}

StoreField SizeField(float& field, float fallback)
{
    const auto asSize = [](const QVariant& value) { return MatchStoredSize(value.toString()); };
    return CheckedField(field, constant(fallback), asSize, Any<float>());
}

StoreField FixedField(float& field, float value)
{
    StoreField result;
    // Absent, invalid and any stored text all set value, so the stored text is never looked at.
    result.absent = [&field, value] { field = value; };
    result.invalid = result.absent;
    result.take = [&field, value](const QVariant&) {
        field = value;
        return true;
    };
    return result;
}

void ReadStoreField(const QString& key, const QString& name, const StoreField& field)
{
    // An empty stored text counts as absent, the same as a missing key or value.
    const QString text = QueryValue(key, name).text;
    if (text.isEmpty())
        field.absent();
    else if (!field.take(text))
        field.invalid();
}
