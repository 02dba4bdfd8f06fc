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

// A picture file of any kind; a photo from a camera is well below. With a
// decode (kRasterAllocationMegabytes) and the images kept for drawing, a
// picture stays under 100 MB of memory.
inline constexpr qint64 kMaxFileBytes = 32 * 1024 * 1024;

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
// them: an 8-megapixel photo (32 MB decoded).
inline constexpr qint64 kMaxBitmapPixels = 8LL * 1024 * 1024;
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
// One figure is antialiased only up to this outline (about 50 ms at the
// worst); clip art's largest, a frame around the whole picture, is under
// 4,000 pixels at 400% zoom.
inline constexpr double kMaxAntialiasedFigurePixels = 20000;

// Plain filling and stroking cost about 0.1 us per pixel of outline (a
// polygon of thousands of points scattered over the picture runs to
// millions). On a screen or an image a figure whose outline, counted once
// for its fill and once or twice for its pen, passes this is left out: it
// alone would take longer than a paint may.
inline constexpr double kMaxFigureOutlinePixels = 250000;
// Once the figures of one playing have used this much outline (some
// seconds of work), the rest are left out: the playing always ends.
inline constexpr double kMaxOutlinePixelsPerPlaying = 50e6;

// --- Time budgets ------------------------------------------------------------

// Time one paint may spend playing a metafile into the screen image; the
// rest of the page and copying the image fit in the 100 ms a paint may
// take. A metafile that needs longer is played on over the next paints,
// the part played so far shown meanwhile.
inline constexpr int kPaintBudgetMs = 30;
// Once a metafile has needed more than one paint, its image is kept for
// every size up to this factor larger (scaled to fit); only a larger size
// plays it again.
inline constexpr double kReplayGrowthFactor = 1.5;
// A metafile is printed as vectors while its records plus a tenth of its
// polygon points stay within this (PDF output costs about 50 us a record
// and 5 us a point, so 0.3 s at most); a larger one is printed as an image.
inline constexpr qint64 kMaxVectorPrintWork = 6000;
// Resolution of the image a large metafile is printed as, and the time its
// playing may take: what is not played by then is left out.
inline constexpr double kPrintImageDpi = 300;
inline constexpr int kPrintBudgetMs = 500;

// --- Drawing from a cache ----------------------------------------------------

// Pixels of the image a picture is cached in for the screen (16 MB). The
// header box at 400% zoom on a double-density screen needs under one
// million; past the bound the cache is made smaller and drawn enlarged.
inline constexpr qint64 kMaxCachedPixels = 2048LL * 2048;

// --- Raster pictures ---------------------------------------------------------

// A raster picture is decoded at most at the size it has in the header box
// printed at this resolution (the box is 2.65 by 1.79 inches on paper,
// printed at twice the page size, so at most 1588 x 1075 pixels); finer
// detail does not show on paper, and the screen at 400% zoom on a
// double-density display needs less. JPEG and PNG files decode straight to
// that size without the full image.
inline constexpr double kRasterPrintDpi = 600;
// The most memory one image decode may take, in megabytes, checked from
// the file's header before anything is decoded: an 8-megapixel picture (a
// 3840 x 2160 screenshot) in formats that decode whole (BMP, GIF,
// interlaced PNG).
inline constexpr int kRasterAllocationMegabytes = 32;

}  // namespace PictureLimits
