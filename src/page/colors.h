#pragma once

// Colours are kept as 32-bit values red + 256 * green + 65536 * blue.

#include <QColor>
#include <cstdint>

inline QColor ColorFromLong(int32_t value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

inline int32_t LongFromColor(const QColor& color)
{
    return int32_t(color.red()) + 256 * int32_t(color.green()) + 65536 * int32_t(color.blue());
}

constexpr int32_t ColorBlack = 0;
constexpr int32_t ColorRed = 255;
constexpr int32_t ColorWhite = 16777215;
