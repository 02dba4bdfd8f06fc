/*
 * Converts between the nominal sizes the user picks and page font sizes through one table. A
 * stored text is matched after every non-digit is dropped, so "8.25" and "825" both give 8.25.
 * Unknown input gives 8.25 as a page size and "16" as a nominal size.
 */
#include "settings/fontsizes.h"

#include "diagnostics/trace.h"

namespace {

struct SizeRow {
    const char* nominal;
    const char* storedPageSize;  // the page size without its decimal point
    float pageSize;
};

// In the order a stored text is tried: nominal sizes come first in each row,
// so a stored "9" is nominal 9 and a stored "12" nominal 12.
constexpr SizeRow SizeTable[] = {
    {"8", "375", 3.75f},  {"9", "45", 4.5f},     {"10", "525", 5.25f}, {"12", "6", 6.0f},
    {"14", "675", 6.75f}, {"16", "825", 8.25f},  {"18", nullptr, 9.0f}, {"20", "975", 9.75f},
    {"22", "1125", 11.25f}, {"24", nullptr, 12.0f}, {"26", "1275", 12.75f},
};

}  // namespace

// Only an exact match counts, so " 10" with a space gives the default.
float DisplaySizeToPageSize(const QString& text)
{
    for (const SizeRow& row : SizeTable)
        if (text == QLatin1String(row.nominal))
            return row.pageSize;
    return DefaultPageFontSize;
}

// Float equality holds for sizes taken from this table; 8.25 gives "16", the same as the fallback.
QString PageSizeToDisplaySize(float size)
{
    for (const SizeRow& row : SizeTable)
        if (size == row.pageSize)
            return QString::fromLatin1(row.nominal);
    return QStringLiteral("16");
}

float StoredSizeToPageSize(const QString& value)
{
    return MatchStoredSize(value).value_or(DefaultPageFontSize);
}

// Example: "4.5" becomes "45", which no nominal matches, so the second row's stored text gives
// 4.5. Rows with no stored text match only on their nominal size.
std::optional<float> MatchStoredSize(const QString& value)
{
    const QString digits = DigitsOnly(value);
    for (const SizeRow& row : SizeTable) {
        if (digits == QLatin1String(row.nominal)
            || (row.storedPageSize && digits == QLatin1String(row.storedPageSize)))
            return row.pageSize;
    }
    return std::nullopt;
}

QString DigitsOnly(const QString& text)
{
    QString digits;
    for (const QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits.append(c);
    return digits;
}

void FillComboFontSize(QStringList& list)
{
    Trace(QStringLiteral("FillComboFontSize"));
    list = {QStringLiteral("10"), QStringLiteral("12"), QStringLiteral("14"), QStringLiteral("16"),
            QStringLiteral("18"), QStringLiteral("20"), QStringLiteral("22"), QStringLiteral("24"),
            QStringLiteral("26")};
}
