/*
 * Converts between Windows-1252 bytes and QString one unit at a time. Bytes 0x80 to 0x9F go
 * through the HighCodes table, and every other byte keeps its number as the UTF-16 unit. Decoding
 * indexes the table directly; encoding searches it in toByte.
 */
#include "common/windows1252.h"

namespace {
// Codes 0x80 to 0x9F; everything else is the same number in Unicode.
constexpr char16_t HighCodes[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Index i of HighCodes stands for byte 0x80 + i, so a unit equal to HighCodes[3] becomes byte
// 0x83. A unit found nowhere becomes '?'.
char toByte(char16_t unit)
{
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF))
        return char(unit);
    for (int i = 0; i < 32; ++i) {
        if (HighCodes[i] == unit)
            return char(0x80 + i);
    }
    return '?';
}
}  // namespace

QString FromWindows1252(const QByteArray& bytes)
{
    // Each byte gives exactly one UTF-16 unit, so the string is sized up front and the loop fills
    // every slot.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes) {
        // The uchar cast keeps bytes above 0x7F positive where char is signed. For example, 0x85
        // reads HighCodes[5], while 0x41 stays U+0041.
        const auto code = uchar(c);
        *out++ = QChar(code >= 0x80 && code < 0xA0 ? HighCodes[code - 0x80] : char16_t(code));
    }
    return text;
}

QByteArray ToWindows1252(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Only the high half of the pair reaches toByte, which gives '?'. A lone surrogate of
        // either kind is not skipped and gives its own '?'.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;  // the pair is one character, so one "?"
        bytes.append(toByte(c.unicode()));
    }
    return bytes;
}
