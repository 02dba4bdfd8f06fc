#pragma once

// The tips of the Tips window, in their fixed order.

#include <QString>

constexpr int TipCount = 24;

// The tip at an index; empty outside 0 to TipCount - 1.
QString TipText(int index);

// The index shown after `index`: the next one, and 0 after the last.
int NextTipIndex(int index);

// A tip index from a uniform value in [0, 1); values outside that range
// are pulled back into the list.
int TipIndexFor(double uniform);
