#pragma once

#include <QImage>
#include <cstdint>

// Decodes a device-independent bitmap as embedded in a metafile record (an
// info header, its colour table and the bits, without a file header).
// Returns a null image for anything malformed or unreasonably large.
QImage DecodeDib(const uint8_t* data, int size);

// The pixels DecodeDib would make of these bytes, read from the header
// alone; 0 when the header is malformed or past the size bounds.
qint64 DibPixelCount(const uint8_t* data, int size);
