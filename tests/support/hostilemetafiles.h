#pragma once

// Metafiles that no clip art looks like, built in memory for the picture
// tests and the picture benchmark: a million ellipses, and a few dashed
// polygons with tens of thousands of points scattered over the frame.

#include <QByteArray>
#include <QtEndian>
#include <cstdint>

namespace hostile {

inline void PutWord(QByteArray& out, int value)
{
    char w[2];
    qToLittleEndian<quint16>(quint16(value), w);
    out.append(w, 2);
}

inline void PutRecordHead(QByteArray& out, quint32 words, int function)
{
    char size[4];
    qToLittleEndian<quint32>(words, size);
    out.append(size, 4);
    PutWord(out, function);
}

// A placeable metafile with a frame of side by side units at 1440 per inch
// around records, which already hold their own record heads.
inline QByteArray Metafile(const QByteArray& records, int side, int objects)
{
    QByteArray out;
    const int placeable[] = {0xCDD7, 0x9AC6, 0, 0, 0, side, side, 1440, 0, 0};
    int checksum = 0;
    for (int w : placeable) {
        PutWord(out, w);
        checksum ^= w;
    }
    PutWord(out, checksum);
    const quint32 words = quint32(9 + (records.size() + 6) / 2);
    for (int w : {1, 9, 0x300, int(words & 0xFFFF), int(words >> 16), objects, 0xFFFF, 0, 0})
        PutWord(out, w);
    out += records;
    PutRecordHead(out, 3, 0);  // end of file
    return out;
}

// A fixed-seed generator, so every run draws the same figures.
struct Lcg {
    quint32 state = 12345;
    int next(int bound)
    {
        state = state * 1664525u + 1013904223u;
        return int((state >> 8) % quint32(bound));
    }
};

// count ellipses of random size over a 10000-unit frame, filled with a
// solid brush: 14 bytes a record, so a million make a 14 MB file.
inline QByteArray ManyEllipses(int count)
{
    constexpr int side = 10000;
    QByteArray records;
    records.reserve(count * 14 + 64);
    PutRecordHead(records, 7, 0x02FC);  // CREATEBRUSHINDIRECT: solid, blue
    for (int w : {0, 0xC080, 0x0040, 0})
        PutWord(records, w);
    PutRecordHead(records, 4, 0x012D);  // SELECTOBJECT 0
    PutWord(records, 0);
    Lcg random;
    for (int i = 0; i < count; ++i) {
        const int left = random.next(side - 100);
        const int top = random.next(side - 100);
        const int width = 100 + random.next(side - left - 99);
        const int height = 100 + random.next(side - top - 99);
        PutRecordHead(records, 7, 0x0418);  // ELLIPSE: bottom, right, top, left
        for (int w : {top + height, left + width, top, left})
            PutWord(records, w);
    }
    return Metafile(records, side, 1);
}

// polygons closed figures of points each, every point anywhere in the
// frame, outlined with a one-unit dashed pen: each edge crosses much of the
// picture, so there are hundreds of thousands of dashes to draw.
inline QByteArray DashedPolygons(int polygons, int points)
{
    constexpr int side = 10000;
    QByteArray records;
    PutRecordHead(records, 8, 0x02FA);  // CREATEPENINDIRECT: PS_DASH, width 1, red
    for (int w : {1, 1, 0, 0x00FF, 0})
        PutWord(records, w);
    PutRecordHead(records, 4, 0x012D);  // SELECTOBJECT 0
    PutWord(records, 0);
    Lcg random;
    for (int p = 0; p < polygons; ++p) {
        PutRecordHead(records, quint32(4 + 2 * points), 0x0324);  // POLYGON
        PutWord(records, points);
        for (int i = 0; i < 2 * points; ++i)
            PutWord(records, random.next(side));
    }
    return Metafile(records, side, 1);
}

}  // namespace hostile
