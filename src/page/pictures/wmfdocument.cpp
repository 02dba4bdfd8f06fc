/*
 * Parses a Windows metafile into a list of record positions, checking its headers and record sizes
 * and refusing any file whose totals pass PictureLimits. An optional placeable header gives the
 * picture frame and units per inch. Otherwise the frame comes from the first window origin and
 * extent records, or from WmfDrawingBounds when no usable extent is found. LoadOf counts each
 * record's points, text characters and bitmap pixels as it is read, so an over-limit file fails at
 * the first record that crosses a bound. On any failure the document is reset to empty and the
 * reason and failure kind are reported.
 */
#include "page/pictures/wmfdocument.h"

#include "page/pictures/dib.h"
#include "page/pictures/picturelimits.h"
#include "page/pictures/wmfplayer.h"
#include "page/pictures/wmfrecords.h"

#include <QCoreApplication>

namespace {

constexpr uint32_t kPlaceableKey = 0x9AC6CDD7u;
constexpr int kPlaceableHeaderBytes = 22;
constexpr int kHeaderBytes = 18;

// Little-endian read; the caller must ensure both bytes lie inside d.
uint16_t ReadU16(const QByteArray& d, int at)
{
    return uint16_t(uint8_t(d[at]) | (uint8_t(d[at + 1]) << 8));
}

uint32_t ReadU32(const QByteArray& d, int at)
{
    return ReadU16(d, at) | (uint32_t(ReadU16(d, at + 2)) << 16);
}

// Checks the 18-byte standard header at offset at (type 1 or 2, 9 header words, version 0x0100 or
// 0x0300), and is false when fewer bytes remain.
bool PlainHeaderAt(const QByteArray& d, int at)
{
    if (d.size() < at + kHeaderBytes)
        return false;
    const uint16_t type = ReadU16(d, at);
    const uint16_t headerWords = ReadU16(d, at + 2);
    const uint16_t version = ReadU16(d, at + 4);
    return (type == 1 || type == 2) && headerWords == 9 && (version == 0x0100 || version == 0x0300);
}

// What one record adds to the totals that PictureLimits bounds. Counts are
// taken as far as the record holds them, which is what the player reads.
struct RecordLoad {
    qint64 points = 0;
    qint64 characters = 0;
    qint64 bitmapPixels = 0;
};

// Reads only inside the record's parameters and caps each count by what its size could hold: a
// polygon claiming 1000 points in 42 bytes counts (42 - 2) / 4 = 10.
RecordLoad LoadOf(const QByteArray& data, const WmfRecord& r)
{
    RecordLoad load;
    const WmfParams q(data, r);
    const int words = q.size() / 2;
    switch (r.function) {
    case WMF_POLYGON:
    case WMF_POLYLINE:
        if (words >= 1)
            load.points = qMin<qint64>(q.u16(0), (q.size() - 2) / 4);
        break;
    case WMF_POLYPOLYGON:
        if (words >= 1) {
            const int polygons = q.u16(0);
            for (int i = 0; i < polygons && q.has(2 + 2 * i, 2); ++i)
                load.points += q.u16(2 + 2 * i);
            // Each point takes 4 bytes, so the summed counts cannot exceed the parameter bytes
            // divided by 4.
            load.points = qMin<qint64>(load.points, q.size() / 4);
        }
        break;
    case WMF_TEXTOUT:
        if (words >= 1)
            load.characters = qBound(0, int(q.word(0)), q.size());
        break;
    case WMF_EXTTEXTOUT:
        if (words >= 3)
            load.characters = qBound(0, int(q.word(2)), q.size());
        break;
    case WMF_DIBCREATEPATTERNBRUSH:
        if (q.size() > 4)
            load.bitmapPixels = DibPixelCount(q.bytes(4), q.size() - 4);
        break;
    case WMF_DIBBITBLT:  // a bitmap unless the record is the 9-word fill form
        if (words > 9 && q.size() > 16)
            load.bitmapPixels = DibPixelCount(q.bytes(16), q.size() - 16);
        break;
    case WMF_DIBSTRETCHBLT:
        if (words > 11 && q.size() > 20)
            load.bitmapPixels = DibPixelCount(q.bytes(20), q.size() - 20);
        break;
    case WMF_STRETCHDIB:
        if (q.size() > 22)
            load.bitmapPixels = DibPixelCount(q.bytes(22), q.size() - 22);
        break;
    default:
        break;
    }
    return load;
}

}  // namespace

// A cheap check of the first bytes only; parse can still reject the file.
bool WmfDocument::looksLikeWmf(const QByteArray& data)
{
    if (data.size() >= 4 && ReadU32(data, 0) == kPlaceableKey)
        return true;
    return PlainHeaderAt(data, 0);
}

bool WmfDocument::parse(const QByteArray& data, QString* error, Failure* failure)
{
    // Resetting *this means no partially parsed state survives a failure.
    auto failAs = [&](Failure kind, const QString& reason) {
        *this = WmfDocument();
        if (error)
            *error = reason;
        if (failure)
            *failure = kind;
        return false;
    };
    auto fail = [&](const QString& reason) { return failAs(Failure::Malformed, reason); };
    auto tooMuch = [&](const QString& reason) { return failAs(Failure::OverLimit, reason); };
    *this = WmfDocument();
    if (failure)
        *failure = Failure::None;
    if (data.isEmpty())
        return fail(QCoreApplication::translate("Pictures", "The file is empty."));
    if (data.size() > PictureLimits::kMaxFileBytes)
        return tooMuch(QCoreApplication::translate("Pictures", "The metafile is too large."));

    int at = 0;
    if (data.size() >= 4 && ReadU32(data, 0) == kPlaceableKey) {
        if (data.size() < kPlaceableHeaderBytes)
            return fail(QCoreApplication::translate("Pictures", "The metafile header is incomplete."));
        // Frame coordinates are signed 16-bit; the units per inch are unsigned.
        const int left = int16_t(ReadU16(data, 6));
        const int top = int16_t(ReadU16(data, 8));
        const int right = int16_t(ReadU16(data, 10));
        const int bottom = int16_t(ReadU16(data, 12));
        const int inch = ReadU16(data, 14);
        if (right == left || bottom == top || inch == 0)
            return fail(QCoreApplication::translate("Pictures", "The metafile has an empty picture frame."));
        // Normalised whatever the corner order: left 100 and right 0 give x 0 and width 100.
        m_bounds = QRect(QPoint(qMin(left, right), qMin(top, bottom)),
                         QSize(qAbs(right - left), qAbs(bottom - top)));
        m_unitsPerInch = inch;
        m_placeable = true;
        at = kPlaceableHeaderBytes;
    }
    if (!PlainHeaderAt(data, at))
        return fail(QCoreApplication::translate("Pictures", "The file is not a Windows metafile."));
    // The object table size sits 10 bytes into the standard header.
    m_objectCount = ReadU16(data, at + 10);
    if (m_objectCount > PictureLimits::kMaxObjects)
        return tooMuch(QCoreApplication::translate("Pictures", "The metafile has too many objects."));
    at += kHeaderBytes;

    RecordLoad total;

    QRect window;
    bool haveWindowOrg = false;
    bool haveWindowExt = false;
    while (at < data.size()) {
        // Fewer than 6 bytes cannot hold a record's size word and function.
        if (data.size() - at < 6)
            return fail(QCoreApplication::translate("Pictures", "The metafile is truncated."));
        const uint32_t words = ReadU32(data, at);
        const uint16_t function = ReadU16(data, at + 4);
        // A record is at least its own 3-word prefix, so a smaller size would not advance the scan
        // correctly.
        if (words < 3)
            return fail(QCoreApplication::translate("Pictures", "The metafile has a record of invalid size."));
        // Dividing the remaining bytes instead of multiplying words avoids overflow on a huge
        // declared size.
        if (words > uint32_t(data.size() - at) / 2)
            return fail(QCoreApplication::translate("Pictures", "The metafile is truncated."));
        // The end record stops the scan; any bytes after it are ignored and it is not stored.
        if (function == WMF_EOF)
            break;
        // Checked before appending, so at most kMaxRecords records are kept.
        if (m_records.size() >= PictureLimits::kMaxRecords)
            return tooMuch(QCoreApplication::translate("Pictures", "The metafile has too many records."));
        WmfRecord record;
        record.function = function;
        record.paramOffset = at + 6;
        record.paramBytes = int(words) * 2 - 6;
        m_records.append(record);
        const RecordLoad load = LoadOf(data, record);
        total.points += load.points;
        total.characters += load.characters;
        total.bitmapPixels += load.bitmapPixels;
        // Totals are checked after every record, so parsing stops at the first one past a bound.
        if (total.points > PictureLimits::kMaxPolygonPoints)
            return tooMuch(QCoreApplication::translate("Pictures", "The metafile has too many polygon points."));
        if (total.characters > PictureLimits::kMaxTextCharacters)
            return tooMuch(QCoreApplication::translate("Pictures", "The metafile has too much text."));
        if (total.bitmapPixels > PictureLimits::kMaxBitmapPixels)
            return tooMuch(QCoreApplication::translate("Pictures", "The metafile's bitmaps are too large."));
        // Only without a placeable frame; the parameters store y before x, and only the first
        // origin and the first extent are kept.
        if (!m_placeable && (function == WMF_SETWINDOWORG || function == WMF_SETWINDOWEXT)
            && record.paramBytes >= 4) {
            const int y = int16_t(ReadU16(data, record.paramOffset));
            const int x = int16_t(ReadU16(data, record.paramOffset + 2));
            if (function == WMF_SETWINDOWORG && !haveWindowOrg) {
                window.moveTopLeft(QPoint(x, y));
                haveWindowOrg = true;
            } else if (function == WMF_SETWINDOWEXT && !haveWindowExt) {
                window.setSize(QSize(x, y));
                haveWindowExt = true;
            }
        }
        // words was checked above to fit in the remaining data, so the scan never steps past the
        // end.
        at += int(words) * 2;
    }
    if (m_records.isEmpty())
        return fail(QCoreApplication::translate("Pictures", "The metafile contains no drawing."));

    m_data = data;
    m_pointCount = total.points;
    // An extent with a zero side is unusable, so the drawing's own bounds are measured instead.
    if (!m_placeable) {
        if (haveWindowExt && window.width() != 0 && window.height() != 0)
            m_bounds = window.normalized();
        else
            m_bounds = WmfDrawingBounds(*this).toAlignedRect();
        if (m_bounds.isEmpty())
            return fail(QCoreApplication::translate("Pictures", "The metafile draws nothing."));
    }
    return true;
}
