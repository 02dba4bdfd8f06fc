#pragma once

// Page Setup's margins in the unit of the user's locale. They are kept in
// page units (1/36 inch) whatever the unit shown, so a margin shown in
// millimetres and stored again is the same value to the last bit.

#include <QLocale>
#include <QString>
#include <optional>

enum class MarginUnit { Inch, Millimetre };

// The shortest decimal text that reads back as the same single value.
QString ShortestSingleText(float value);

// Inches where the locale measures in United States units, millimetres
// everywhere else (British paper is measured in millimetres, too).
MarginUnit MarginUnitFor(const QLocale& locale);

// The shortest text of a margin in the unit that reads back as the same
// margin, with the locale's decimal mark ("12,7" in German).
QString MarginText(float pageUnits, MarginUnit unit, const QLocale& locale = QLocale());

// The number a margin box holds, in its unit: written with a point or with
// the locale's decimal mark; none when it is not a number.
std::optional<double> MarginNumber(const QString& text, const QLocale& locale = QLocale());

// The margin a text in the unit gives; none when it is not a number.
std::optional<float> MarginFromText(const QString& text, MarginUnit unit, const QLocale& locale = QLocale());
