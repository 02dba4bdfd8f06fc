/*
 * Maps label font sizes between the page and the header and footer editor's preview through two
 * tables of inclusive ranges, each read by FirstMatch from first to last. A size that no range
 * holds gets a fixed fallback. SizeMenuItemFor finds the size menu item whose preview size equals
 * a label's size exactly, and LinePreviewThickness turns a printed line width into the preview's
 * pen thickness.
 */
#include "headerfooter/previewfontsizes.h"

namespace {

struct SizeRange {
    float low;
    float high;
    float result;
};

// Ranges are inclusive and tried in order; the first that holds wins.
template <size_t N>
float FirstMatch(const SizeRange (&ranges)[N], float size, float otherwise)
{
    // A size on the boundary of two ranges takes the earlier one. For example, 4 lies in both {1,
    // 4} and {4, 5}, so it maps to 5.25 and not 6.75.
    for (const SizeRange& r : ranges)
        if (size >= r.low && size <= r.high)
            return r.result;
    return otherwise;
}

}  // namespace

float PageToPreviewSize(float pageSize)
{
    static const SizeRange ranges[] = {
        {1.f, 4.f, 5.25f},    {4.f, 5.f, 6.75f},    {5.f, 5.5f, 7.5f},    {5.6f, 6.5f, 9.f},
        {6.6f, 7.5f, 9.75f},  {7.6f, 8.5f, 12.f},   {8.6f, 9.5f, 13.5f},  {9.6f, 10.5f, 14.25f},
        {10.6f, 11.5f, 16.5f}, {11.6f, 13.f, 18.f},
    };
    // Example: page size 8.25 falls in {7.6, 8.5} and gives 12, and PreviewToPageSize(12) falls in
    // {11.6, 12.9} and gives 8.25 back.
    return FirstMatch(ranges, pageSize, 9.f);
}

float PreviewToPageSize(float previewSize)
{
    static const SizeRange ranges[] = {
        {1.f, 6.f, 3.75f},    {6.1f, 7.f, 4.5f},    {7.1f, 8.5f, 5.25f},  {8.6f, 9.5f, 6.f},
        {9.6f, 11.5f, 6.75f}, {11.6f, 12.9f, 8.25f}, {13.1f, 13.9f, 9.f}, {14.f, 15.9f, 9.75f},
        {16.f, 17.5f, 11.25f}, {17.6f, 20.f, 12.f},
    };
    return FirstMatch(ranges, previewSize, 8.25f);
}

int SizeMenuItemFor(double previewSize)
{
    // The comparison is exact in float, so only a size equal to a menu entry finds it. For
    // example, 9.0 gives item 3 (caption "12"), and 9.1 gives -1.
    for (size_t k = 0; k < SizeMenuPreviewSizes.size(); ++k)
        if (float(previewSize) == SizeMenuPreviewSizes[k])
            return int(k);
    return -1;
}

int LinePreviewThickness(int printWidth)
{
    // For the menu widths 2 to 16: 14 and 16 give 3; 8, 10 and 12 give 2; 2 to 6 give 1.
    if (printWidth >= 14)
        return 3;
    if (printWidth >= 8)
        return 2;
    return 1;
}
