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

namespace {

// The text with the locale's decimal mark in place of the point.
QString Localised(QString text, const QLocale& locale)
{
    return text.replace(QLatin1Char('.'), locale.decimalPoint());
}

// The text in the unit, written with a point.
QString PointText(float pageUnits, MarginUnit unit)
{
    if (unit == MarginUnit::Inch)
        return ShortestSingleText(pageUnits / float(PageUnitsPerInch));
    // The fewest decimals whose value converts back to the same margin;
    // seventeen significant digits always do.
    const double millimetres = double(pageUnits) * MillimetresPerInch / PageUnitsPerInch;
    for (int decimals = 0; decimals <= 15; ++decimals) {
        const QString text = QString::number(millimetres, 'f', decimals);
        if (MarginFromText(text, unit, QLocale::c()) == pageUnits)
            return text;
    }
    return QString::number(millimetres, 'g', 17);
}

}  // namespace

QString MarginText(float pageUnits, MarginUnit unit, const QLocale& locale)
{
    return Localised(PointText(pageUnits, unit), locale);
}

std::optional<double> MarginNumber(const QString& text, const QLocale& locale)
{
    // A point always works, so "12.7" typed on a German desktop is 12.7;
    // the locale's own mark is the one it shows.
    QString number = text.trimmed();
    if (locale.decimalPoint() != QLatin1String("."))
        number.replace(locale.decimalPoint(), QLatin1String("."));
    bool ok = false;
    const double value = QLocale::c().toDouble(number, &ok);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<float> MarginFromText(const QString& text, MarginUnit unit, const QLocale& locale)
{
    const std::optional<double> number = MarginNumber(text, locale);
    if (!number)
        return std::nullopt;
    const double value = *number;
    if (unit == MarginUnit::Inch)
        return float(value) * float(PageUnitsPerInch);
    return float(value * PageUnitsPerInch / MillimetresPerInch);
}
