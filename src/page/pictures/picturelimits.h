#pragma once

// Every bound on loading and drawing a header picture, in one place.
//
// A header picture is clip art: the metafiles that Inkscape and LibreOffice
// write for a drawing hold 26 to 80 records, 5 to 16 object slots, under 400
// polygon points and a few words of text; large commercial clip art runs to
// some thousands of records and tens of thousands of points. A file past
// these bounds is no clip art a teacher would put in a header, and drawing it
// could freeze the window (a million ellipses take over a minute a paint), so
// it is refused like any picture that cannot be loaded. Each bound leaves
// ten times or more of room above the largest clip art.

#include <QtGlobal>

namespace PictureLimits {

// A picture file of any kind; a photo from a camera is well below.
inline constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;

// --- Metafiles: what a file may hold ---------------------------------------

// Records of a metafile, all kinds counted. Large clip art has a few
// thousand; at 30,000 a replay (to the screen or to PDF) stays under a
// second.
inline constexpr int kMaxRecords = 30000;
// Slots of the metafile's object table (pens, brushes, fonts alive at one
// time), as its header declares. Writers use a few dozen; even one that
// never deletes an object stays far below with clip art.
inline constexpr int kMaxObjects = 4096;
// Points of all polygons and polylines together (4 bytes each, so 800 KB of
// outline). Detailed clip art has tens of thousands.
inline constexpr qint64 kMaxPolygonPoints = 200000;
// Characters of all text records together: clip art carries a caption or a
// few labels, not a book.
inline constexpr qint64 kMaxTextCharacters = 20000;
// Pixels of all bitmaps embedded in a metafile together, and of any one of
// them: a 4096 x 4096 photo (64 MB decoded).
inline constexpr qint64 kMaxBitmapPixels = 4096LL * 4096;
// Width or height of an embedded bitmap.
inline constexpr int kMaxBitmapSide = 16384;

// --- Metafiles: drawing ------------------------------------------------------

// Nested saved drawing states (SAVEDC); writers nest a handful.
inline constexpr int kMaxSavedStates = 256;
// Outline length, in device pixels, that a replay fills and strokes with
// antialiasing. Antialiased filling costs 0.2 to 2.5 us per pixel of outline
// (more for long edges crossing the whole picture), so this keeps it under
// about a second at any zoom; clip art in the header box uses a few thousand
// pixels. Figures past the budget are drawn without antialiasing, which
// costs a tenth.
inline constexpr double kAntialiasedOutlinePixels = 500000;

// --- Drawing from a cache ----------------------------------------------------

// Pixels of the image a vector picture is cached in for the screen (64 MB).
// The header box at 400% zoom on a double-density screen needs under one
// million; past the bound the cache is made smaller and drawn enlarged.
inline constexpr qint64 kMaxCachedPixels = 4096LL * 4096;

// --- Raster pictures ---------------------------------------------------------

// A raster picture is decoded to fit in this many pixels on each side. The
// header box is at most 2.7 by 1.8 inches on paper (printed at twice the
// page size), so 2048 pixels give over 750 dpi on the paper however the
// picture is shaped, and as much on screen at 400% zoom on a double-density
// display; JPEG files decode straight to that size without the full image.
inline constexpr int kMaxRasterSide = 2048;
// The most memory one image decode may take, in megabytes: a 64-megapixel
// picture in formats that cannot decode to a smaller size (PNG, BMP, GIF).
inline constexpr int kRasterAllocationMegabytes = 256;

}  // namespace PictureLimits
