/*
 * Turns a bitmap held without its file header into a QImage. ReadDibHeader checks the core or info
 * header and its pixel bounds. DecodeDib then works out where the pixel bits begin from the header
 * and colour-table sizes, puts a 14-byte file header in front of the bytes and lets Qt's BMP
 * reader decode them. DibPixelCount uses the same header check to size a picture without decoding
 * it.
 */
#include "page/pictures/dib.h"

#include "page/pictures/picturelimits.h"

#include <QByteArray>
#include <QtEndian>

namespace {

void PutU32(QByteArray& out, uint32_t v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

struct DibHeader {
    uint32_t headerSize = 0;
    qint64 width = 0;
    qint64 height = 0;  // negative: top-down
    int bitCount = 0;
    uint32_t compression = 0;
    uint32_t colorsUsed = 0;
    // Bytes per colour-table entry: 4, or 3 for the 12-byte core header.
    int entryBytes = 4;
};

// Reads the info header (or OS/2 core header) and checks its size bounds.
bool ReadDibHeader(const uint8_t* data, int size, DibHeader* h)
{
    if (!data || size < 12)
        return false;
    h->headerSize = qFromLittleEndian<uint32_t>(data);
    if (h->headerSize == 12) {
        // The core header holds 16-bit sizes; the info header, below, holds 32-bit ones at other
        // offsets.
        h->width = qFromLittleEndian<uint16_t>(data + 4);
        h->height = qFromLittleEndian<int16_t>(data + 6);
        h->bitCount = qFromLittleEndian<uint16_t>(data + 10);
        h->entryBytes = 3;
    } else if (h->headerSize >= 40 && h->headerSize <= 124 && int(h->headerSize) <= size) {
        h->width = qFromLittleEndian<int32_t>(data + 4);
        h->height = qFromLittleEndian<int32_t>(data + 8);
        h->bitCount = qFromLittleEndian<uint16_t>(data + 14);
        h->compression = qFromLittleEndian<uint32_t>(data + 16);
        h->colorsUsed = qFromLittleEndian<uint32_t>(data + 32);
    } else {
        return false;
    }
    // Width and height are held as qint64, so negating the most negative height cannot overflow
    // and their product stays exact.
    const qint64 absHeight = h->height < 0 ? -h->height : h->height;
    return h->width > 0 && absHeight > 0 && h->width <= PictureLimits::kMaxBitmapSide
        && absHeight <= PictureLimits::kMaxBitmapSide
        && h->width * absHeight <= PictureLimits::kMaxBitmapPixels;
}

}  // namespace

qint64 DibPixelCount(const uint8_t* data, int size)
{
    DibHeader h;
    if (!ReadDibHeader(data, size, &h))
        return 0;
    return h.width * (h.height < 0 ? -h.height : h.height);
}

QImage DecodeDib(const uint8_t* data, int size)
{
    DibHeader h;
    if (!ReadDibHeader(data, size, &h))
        return QImage();
    const uint32_t headerSize = h.headerSize;
    const int bitCount = h.bitCount;
    const uint32_t compression = h.compression;
    const uint32_t colorsUsed = h.colorsUsed;
    const int entryBytes = h.entryBytes;
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24
        && bitCount != 32)
        return QImage();

    qint64 colors = colorsUsed;
    if (bitCount <= 8 && colors == 0)
        colors = qint64(1) << bitCount;
    if (colors > 256 && bitCount <= 8)
        return QImage();
    qint64 tableBytes = colors * entryBytes;
    // Bit-field masks follow a plain info header.
    if (headerSize == 40 && (compression == 3 || compression == 6))
        tableBytes += compression == 3 ? 12 : 16;
    // For 8 bits, a 40-byte header and a full table: 14 + 40 + 1024 = 1078.
    const qint64 bitsOffset = 14 + qint64(headerSize) + tableBytes;
    if (bitsOffset - 14 > size)
        return QImage();

    // Qt's BMP reader does the decoding (RLE, bit fields, colour tables);
    // it only needs the file header put back in front.
    QByteArray file;
    file.reserve(14 + size);
    file.append("BM", 2);
    PutU32(file, uint32_t(14 + size));
    // The two reserved 16-bit fields, written as one zero.
    PutU32(file, 0);
    PutU32(file, uint32_t(bitsOffset));
    file.append(reinterpret_cast<const char*>(data), size);
    QImage image;
    if (!image.loadFromData(file, "BMP"))
        return QImage();
    return image;
}
