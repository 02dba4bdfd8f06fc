#pragma once

#include <QImage>
#include <cstdint>

// Decodes a device-independent bitmap as embedded in a metafile record (an
// info header, its colour table and the bits, without a file header).
// Returns a null image for anything malformed or unreasonably large.
QImage DecodeDib(const uint8_t* data, int size);
