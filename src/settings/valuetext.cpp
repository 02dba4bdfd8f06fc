/*
 * Converts values to and from the store's texts. The writers give Booleans as -1/0 and floats as
 * their shortest round-trip text, with an upper-case exponent and the locale's decimal point. All
 * readers share parseNumber, which takes numeric variants directly and otherwise tries the user's
 * locale, then the C locale.
 */
#include "settings/valuetext.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <limits>

QString BoolToStoreText(bool value)
{
    return value ? QStringLiteral("-1") : QStringLiteral("0");
}

QString SingleToStoreText(float value)
{
    // Infinity and NaN have no readable text, so they are stored as zero.
    if (!std::isfinite(value))
        return QStringLiteral("0");
    char buffer[64];
    // std::to_chars with no format gives the shortest text that reads back to the same float, so
    // 0.1f becomes "0.1".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    QString text = QString::fromLatin1(buffer, int(result.ptr - buffer));
    text.replace(QLatin1Char('e'), QLatin1Char('E'));
    const QLocale locale;
    text.replace(QLatin1Char('.'), locale.decimalPoint());
    return text;
}

QString ToStoreText(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return BoolToStoreText(value.toBool());
    case QMetaType::Float:
        return SingleToStoreText(value.toFloat());
    case QMetaType::Double:
        // Doubles are narrowed so they get the same shortest single-precision text.
        return SingleToStoreText(float(value.toDouble()));
    default:
        return value.toString();
    }
}

namespace {

std::optional<double> parseNumber(const QVariant& value)
{
    if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong
        || value.typeId() == QMetaType::UInt || value.typeId() == QMetaType::Double
        || value.typeId() == QMetaType::Float)
        return value.toDouble();
    const QString text = value.toString().trimmed();
    if (text.isEmpty())
        return std::nullopt;
    bool ok = false;
    double number = QLocale().toDouble(text, &ok);
    // Falling back to the C locale lets "1.5" still read in a locale whose decimal point is a
    // comma.
    if (!ok)
        number = QLocale::c().toDouble(text, &ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

template <typename Int>
std::optional<Int> toInteger(const QVariant& value)
{
    const auto number = parseNumber(value);
    if (!number)
        return std::nullopt;
    const double rounded = std::nearbyint(*number);  // halves go to the even neighbour
    // Values outside the type's range are rejected rather than wrapped; 40000 fails for int16_t.
    if (rounded < double(std::numeric_limits<Int>::min())
        || rounded > double(std::numeric_limits<Int>::max()))
        return std::nullopt;
    return Int(rounded);
}

}  // namespace

std::optional<bool> StoreTextToBool(const QVariant& value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    const QString text = value.toString().trimmed();
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    const auto number = parseNumber(value);
    if (!number)
        return std::nullopt;
    return *number != 0.0;
}

std::optional<int16_t> StoreTextToInt16(const QVariant& value)
{
    return toInteger<int16_t>(value);
}

std::optional<int32_t> StoreTextToInt32(const QVariant& value)
{
    return toInteger<int32_t>(value);
}

std::optional<float> StoreTextToSingle(const QVariant& value)
{
    const auto number = parseNumber(value);
    // Finite numbers beyond float's range would become infinity, so they read as missing.
    if (!number || std::fabs(*number) > double(std::numeric_limits<float>::max()))
        return std::nullopt;
    return float(*number);
}
