#pragma once

// Reads the records of a Windows Metafile (.wmf) without drawing them.
// Every size in the file is checked against the bytes that remain, so any
// byte string either parses or fails with a reason. A file holding more than
// clip art needs (PictureLimits) is refused, so that drawing any document
// that parsed is bounded work.

#include <QByteArray>
#include <QRect>
#include <QString>
#include <QVector>
#include <cstdint>

struct WmfRecord {
    uint16_t function = 0;
    int paramOffset = 0;  // into WmfDocument::data
    int paramBytes = 0;
};

class WmfDocument {
public:
    enum class Failure {
        None,
        Malformed,  // not a metafile, or damaged
        OverLimit,  // a well-formed file holding more than clip art needs
    };

    // True when the bytes start like a metafile (placeable or plain header).
    static bool looksLikeWmf(const QByteArray& data);

    // Parses data; on failure returns false, leaves a reason in error and
    // tells in failure whether the file was damaged or too big to draw.
    bool parse(const QByteArray& data, QString* error, Failure* failure = nullptr);

    bool isPlaceable() const { return m_placeable; }
    // The picture's frame in logical units: the placeable header's bounding
    // box, or for a plain metafile its window (or else its drawing's bounds).
    QRect bounds() const { return m_bounds; }
    // Logical units per inch: from the placeable header, else 96.
    int unitsPerInch() const { return m_unitsPerInch; }
    int objectCount() const { return m_objectCount; }
    // Points of all polygons and polylines together.
    qint64 pointCount() const { return m_pointCount; }
    const QVector<WmfRecord>& records() const { return m_records; }
    const QByteArray& data() const { return m_data; }

private:
    QByteArray m_data;
    QVector<WmfRecord> m_records;
    QRect m_bounds;
    int m_unitsPerInch = 96;
    int m_objectCount = 0;
    qint64 m_pointCount = 0;
    bool m_placeable = false;
};

// Little-endian reading of a record's parameters with bounds checks: any
// read past the end yields 0 and sets ok to false.
class WmfParams {
public:
    WmfParams(const QByteArray& data, const WmfRecord& record)
        : m_p(reinterpret_cast<const uint8_t*>(data.constData()) + record.paramOffset),
          m_size(record.paramBytes) {}
    int size() const { return m_size; }
    bool has(int offset, int bytes) const { return offset >= 0 && bytes >= 0 && offset <= m_size - bytes; }
    int16_t s16(int offset) const { return int16_t(u16(offset)); }
    uint16_t u16(int offset) const
    {
        if (!has(offset, 2)) { m_ok = false; return 0; }
        return uint16_t(m_p[offset] | (m_p[offset + 1] << 8));
    }
    uint32_t u32(int offset) const { return u16(offset) | (uint32_t(u16(offset + 2)) << 16); }
    // Parameters are often addressed as 16-bit words.
    int16_t word(int index) const { return s16(2 * index); }
    const uint8_t* bytes(int offset) const { return m_p + offset; }
    bool ok() const { return m_ok; }

private:
    const uint8_t* m_p;
    int m_size;
    mutable bool m_ok = true;
};
