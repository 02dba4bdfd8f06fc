/*
 * Converts page colour integers to and from QColor, and names white, black and red.
 */
#pragma once

// Colours are stored as red + 256 * green + 65536 * blue.

#include <QColor>
#include <cstdint>

inline QColor PageColor(int32_t value)
{
    // Masks out one byte per channel: 255 gives red 255, green 0, blue 0.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

inline int32_t PageColorValue(const QColor& color)
{
    return color.red() + 256 * color.green() + 65536 * color.blue();
}

inline constexpr int32_t PageWhite = 16777215;
inline constexpr int32_t PageBlack = 0;
inline constexpr int32_t PageRed = 255;
