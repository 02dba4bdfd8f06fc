#include "page/pictures/dib.h"

#include <QByteArray>
#include <QtEndian>

namespace {

constexpr int kMaxDimension = 16384;
constexpr qint64 kMaxPixels = 64LL * 1024 * 1024;

void PutU32(QByteArray& out, uint32_t v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

}  // namespace

QImage DecodeDib(const uint8_t* data, int size)
{
    if (!data || size < 12)
        return QImage();
    const uint32_t headerSize = qFromLittleEndian<uint32_t>(data);
    qint64 width = 0;
    qint64 height = 0;
    int bitCount = 0;
    uint32_t compression = 0;
    uint32_t colorsUsed = 0;
    int entryBytes = 4;
    if (headerSize == 12) {
        width = qFromLittleEndian<uint16_t>(data + 4);
        height = qFromLittleEndian<int16_t>(data + 6);
        bitCount = qFromLittleEndian<uint16_t>(data + 10);
        entryBytes = 3;
    } else if (headerSize >= 40 && headerSize <= 124 && int(headerSize) <= size) {
        width = qFromLittleEndian<int32_t>(data + 4);
        height = qFromLittleEndian<int32_t>(data + 8);
        bitCount = qFromLittleEndian<uint16_t>(data + 14);
        compression = qFromLittleEndian<uint32_t>(data + 16);
        colorsUsed = qFromLittleEndian<uint32_t>(data + 32);
    } else {
        return QImage();
    }
    const qint64 absHeight = height < 0 ? -height : height;
    if (width <= 0 || absHeight == 0 || width > kMaxDimension || absHeight > kMaxDimension
        || width * absHeight > kMaxPixels)
        return QImage();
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
    const qint64 bitsOffset = 14 + qint64(headerSize) + tableBytes;
    if (bitsOffset - 14 > size)
        return QImage();

    // Qt's BMP reader does the decoding (RLE, bit fields, colour tables);
    // it only needs the file header put back in front.
    QByteArray file;
    file.reserve(14 + size);
    file.append("BM", 2);
    PutU32(file, uint32_t(14 + size));
    PutU32(file, 0);
    PutU32(file, uint32_t(bitsOffset));
    file.append(reinterpret_cast<const char*>(data), size);
    QImage image;
    if (!image.loadFromData(file, "BMP"))
        return QImage();
    return image;
}
