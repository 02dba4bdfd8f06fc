/*
 * Helpers behind the Quick Facts options panel, working on fixed arrays of tick boxes: building
 * and clearing number sets, listing and reading the sum-limit entries, and turning ticks into
 * number lists. KeepOneTicked lets the panel's click handlers stop the operation set or a number
 * set from becoming empty.
 */
#include "worksheets/quickfacts/quickfactsoptions.h"

#include <algorithm>

NumberSet NumbersFromTo(int first, int last)
{
    // Value-initialised, so every box starts unticked; then only the range is ticked, e.g. (1, 5)
    // ticks boxes 1 to 5.
    NumberSet set{};
    TickNumberRange(set, first, last);
    return set;
}

QStringList LimitSumsEntries()
{
    // Seventeen entries: index 0 is "No Limit" and index k gives "Up to k+4". SetPanelControl maps
    // a combo ListIndex into this list.
    QStringList entries{QStringLiteral("No Limit")};
    for (int limit = 5; limit <= 20; ++limit)
        entries << QStringLiteral("Up to %1").arg(limit);
    return entries;
}

int SumLimit(const QString& entry)
{
    // The number starts at the seventh character, after "Up to ".
    if (!entry.startsWith(QStringLiteral("Up to ")))
        return 0;
    bool ok = false;
    // "Up to 7" gives "7" and so 7; "Up to -3" parses but is not positive, so it gives 0.
    const int limit = entry.mid(6).trimmed().toInt(&ok);
    return ok && limit > 0 ? limit : 0;
}

QList<int> TickedNumbers(const NumberSet& set)
{
    QList<int> numbers;
    // Walks indices 0 to 20, so a set with 3, 1 and 5 ticked gives 1, 3, 5.
    for (int value = 0; value < int(set.size()); ++value)
        if (set[size_t(value)])
            numbers << value;
    return numbers;
}

namespace {
template <size_t N>
void KeepOne(std::array<bool, N>& boxes, int clicked)
{
    // An index outside the array is ignored, so the boxes stay as they are.
    if (clicked < 0 || clicked >= int(N))
        return;
    // Acts only when every box is off: unticking the last ticked operation, say Addition (0),
    // ticks it again.
    if (std::none_of(boxes.begin(), boxes.end(), [](bool ticked) { return ticked; }))
        boxes[size_t(clicked)] = true;
}
} // namespace

void KeepOneTicked(NumberSet& set, int clicked) { KeepOne(set, clicked); }

void KeepOneTicked(std::array<bool, QuickFactOperationCount>& operations, int clicked)
{
    KeepOne(operations, clicked);
}

void TickNumberRange(NumberSet& set, int first, int last)
{
    // Clamps the range to 0..20: (-5, 3) ticks 0 to 3, and first > last ticks nothing.
    for (int value = std::max(first, 0); value <= std::min(last, int(set.size()) - 1); ++value)
        set[size_t(value)] = true;
}

void ClearNumbers(NumberSet& set)
{
    // Box 0 is not touched here; the line below ticks it.
    for (int value = 1; value <= 20; ++value)
        set[size_t(value)] = false;
    // "0" is the only box left, so it must be ticked.
    set[0] = true;
}
