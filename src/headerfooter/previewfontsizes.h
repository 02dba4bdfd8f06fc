#pragma once

// The header and footer editor shows each label at a preview size; the
// page keeps its own size. Its size menu offers the nominal sizes 8 to 24.

#include <QString>
#include <array>

// The size menu's captions and the preview size each item sets.
inline constexpr std::array<const char*, 10> SizeMenuCaptions{"8", "9", "10", "12", "14",
                                                              "16", "18", "20", "22", "24"};
inline constexpr std::array<float, 10> SizeMenuPreviewSizes{5.25f, 6.75f, 7.5f, 9.f, 9.75f,
                                                            12.f, 13.5f, 14.25f, 16.5f, 18.f};

// A page label's size in the preview (when the editor opens); 9 for a size
// no range holds.
float PageToPreviewSize(float pageSize);
// The page size a preview size is applied at; 8.25 outside every range.
float PreviewToPageSize(float previewSize);

// The menu item to check for a label of this preview size; -1 for none.
int SizeMenuItemFor(double previewSize);

// The preview thickness of the header lines for a printed width 2 to 16.
int LinePreviewThickness(int printWidth);
