#pragma once

// Font sizes: the nominal sizes the user chooses (sizes of the printed
// sheet) and the page font sizes of the half-size page.

#include <QString>
#include <QStringList>
#include <optional>

// Page size for a nominal size text "8" to "26"; anything else gives 8.25.
float DisplaySizeToPageSize(const QString& text);
// Nominal size text for a page size (compared exactly); anything else "16".
QString PageSizeToDisplaySize(float size);
// Page size for a size text read from the store, which may hold the
// nominal size or the page size written without its decimal point.
float StoredSizeToPageSize(const QString& value);
// The same rule without its fallback: nothing when no size matches.
std::optional<float> MatchStoredSize(const QString& value);
// The characters "0" to "9" of text, in order.
QString DigitsOnly(const QString& text);
// Clears the list and adds the offered nominal sizes "10" to "26".
void FillComboFontSize(QStringList& list);

constexpr float DefaultPageFontSize = 8.25f;
