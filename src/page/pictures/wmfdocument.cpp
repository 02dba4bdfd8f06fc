#include "page/pictures/wmfdocument.h"

#include "page/pictures/wmfplayer.h"
#include "page/pictures/wmfrecords.h"

namespace {

constexpr uint32_t kPlaceableKey = 0x9AC6CDD7u;
constexpr int kPlaceableHeaderBytes = 22;
constexpr int kHeaderBytes = 18;

uint16_t ReadU16(const QByteArray& d, int at)
{
    return uint16_t(uint8_t(d[at]) | (uint8_t(d[at + 1]) << 8));
}

uint32_t ReadU32(const QByteArray& d, int at)
{
    return ReadU16(d, at) | (uint32_t(ReadU16(d, at + 2)) << 16);
}

bool PlainHeaderAt(const QByteArray& d, int at)
{
    if (d.size() < at + kHeaderBytes)
        return false;
    const uint16_t type = ReadU16(d, at);
    const uint16_t headerWords = ReadU16(d, at + 2);
    const uint16_t version = ReadU16(d, at + 4);
    return (type == 1 || type == 2) && headerWords == 9 && (version == 0x0100 || version == 0x0300);
}

}  // namespace

bool WmfDocument::looksLikeWmf(const QByteArray& data)
{
    if (data.size() >= 4 && ReadU32(data, 0) == kPlaceableKey)
        return true;
    return PlainHeaderAt(data, 0);
}

bool WmfDocument::parse(const QByteArray& data, QString* error)
{
    auto fail = [&](const QString& reason) {
        *this = WmfDocument();
        if (error)
            *error = reason;
        return false;
    };
    *this = WmfDocument();
    if (data.isEmpty())
        return fail(QStringLiteral("The file is empty."));
    if (data.size() > kMaxFileBytes)
        return fail(QStringLiteral("The metafile is too large."));

    int at = 0;
    if (data.size() >= 4 && ReadU32(data, 0) == kPlaceableKey) {
        if (data.size() < kPlaceableHeaderBytes)
            return fail(QStringLiteral("The metafile header is incomplete."));
        const int left = int16_t(ReadU16(data, 6));
        const int top = int16_t(ReadU16(data, 8));
        const int right = int16_t(ReadU16(data, 10));
        const int bottom = int16_t(ReadU16(data, 12));
        const int inch = ReadU16(data, 14);
        if (right == left || bottom == top || inch == 0)
            return fail(QStringLiteral("The metafile has an empty picture frame."));
        m_bounds = QRect(QPoint(qMin(left, right), qMin(top, bottom)),
                         QSize(qAbs(right - left), qAbs(bottom - top)));
        m_unitsPerInch = inch;
        m_placeable = true;
        at = kPlaceableHeaderBytes;
    }
    if (!PlainHeaderAt(data, at))
        return fail(QStringLiteral("The file is not a Windows metafile."));
    m_objectCount = qMin<int>(ReadU16(data, at + 10), kMaxObjects);
    at += kHeaderBytes;

    QRect window;
    bool haveWindowOrg = false;
    bool haveWindowExt = false;
    while (at < data.size()) {
        if (data.size() - at < 6)
            return fail(QStringLiteral("The metafile is truncated."));
        const uint32_t words = ReadU32(data, at);
        const uint16_t function = ReadU16(data, at + 4);
        if (words < 3)
            return fail(QStringLiteral("The metafile has a record of invalid size."));
        if (words > uint32_t(data.size() - at) / 2)
            return fail(QStringLiteral("The metafile is truncated."));
        if (function == WMF_EOF)
            break;
        if (m_records.size() >= kMaxRecords)
            return fail(QStringLiteral("The metafile has too many records."));
        WmfRecord record;
        record.function = function;
        record.paramOffset = at + 6;
        record.paramBytes = int(words) * 2 - 6;
        m_records.append(record);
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
        at += int(words) * 2;
    }
    if (m_records.isEmpty())
        return fail(QStringLiteral("The metafile contains no drawing."));

    m_data = data;
    if (!m_placeable) {
        if (haveWindowExt && window.width() != 0 && window.height() != 0)
            m_bounds = window.normalized();
        else
            m_bounds = WmfDrawingBounds(*this).toAlignedRect();
        if (m_bounds.isEmpty())
            return fail(QStringLiteral("The metafile draws nothing."));
    }
    return true;
}
