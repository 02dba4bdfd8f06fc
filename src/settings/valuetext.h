#pragma once

// Text formats of values in the settings store.
// Written: Booleans "-1"/"0", integers in decimal, singles as the shortest
// text that reads back to the same value, in the user's number format.
// Read: Booleans also accept "True"/"False" and any number (non-zero is
// True); numbers accept the user's format and the plain C format.

#include <QString>
#include <QVariant>
#include <cstdint>
#include <optional>

QString BoolToStoreText(bool value);
QString SingleToStoreText(float value);
// Converts any value the program writes to its stored text.
QString ToStoreText(const QVariant& value);

std::optional<bool> StoreTextToBool(const QVariant& value);
std::optional<int16_t> StoreTextToInt16(const QVariant& value);
std::optional<int32_t> StoreTextToInt32(const QVariant& value);
std::optional<float> StoreTextToSingle(const QVariant& value);
