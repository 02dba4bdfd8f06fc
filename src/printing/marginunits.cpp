#include "printing/marginunits.h"

namespace {

constexpr double PageUnitsPerInch = 36;
constexpr double MillimetresPerInch = 25.4;

}  // namespace

QString ShortestSingleText(float value)
{
    for (int digits = 1; digits <= 9; ++digits) {
        const QString text = QString::number(double(value), 'g', digits);
        if (float(text.toDouble()) == value)
            return text;
    }
    return QString::number(double(value), 'g', 9);
}

MarginUnit MarginUnitFor(const QLocale& locale)
{
    return locale.measurementSystem() == QLocale::ImperialUSSystem ? MarginUnit::Inch : MarginUnit::Millimetre;
}

QString MarginText(float pageUnits, MarginUnit unit)
{
    if (unit == MarginUnit::Inch)
        return ShortestSingleText(pageUnits / float(PageUnitsPerInch));
    // The fewest decimals whose value converts back to the same margin;
    // seventeen significant digits always do.
    const double millimetres = double(pageUnits) * MillimetresPerInch / PageUnitsPerInch;
    for (int decimals = 0; decimals <= 15; ++decimals) {
        const QString text = QString::number(millimetres, 'f', decimals);
        if (MarginFromText(text, unit) == pageUnits)
            return text;
    }
    return QString::number(millimetres, 'g', 17);
}

std::optional<float> MarginFromText(const QString& text, MarginUnit unit)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok)
        return std::nullopt;
    if (unit == MarginUnit::Inch)
        return float(value) * float(PageUnitsPerInch);
    return float(value * PageUnitsPerInch / MillimetresPerInch);
}
