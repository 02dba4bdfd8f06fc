#pragma once

// Each worksheet type remembers the look of its last closed window in the
// store branch "\Worksheets\" + its type key.

#include <QString>
#include <array>

class clsWorkSheetSettings;

// The longest caption the header and footer editor lets a header label
// (0 to 6) and a footer label (7 to 9) hold.
constexpr int HeaderCaptionMaxLength = 300;
constexpr int FooterCaptionMaxLength = 60;

// What a header or footer label showed on the page when its window closed.
struct ShownLabel {
    QString caption;
    float pageFontSize = 0;
    bool visible = false;
};
using ShownHeaderFooter = std::array<ShownLabel, 10>;

// Fills ws from the type's branch; absent values, and values outside the
// range of their key, give the defaults.
void QueryRegistryWorksheet(clsWorkSheetSettings& ws, const QString& strWSName);

// Writes the type's branch from ws and from what the header and footer
// labels showed on the page.
void SaveWorksheetSettings(const clsWorkSheetSettings& ws, const QString& strWSName, const ShownHeaderFooter& labels);

// The default text, page size and visibility of header/footer label i.
QString DefaultLabelCaption(int index);
float DefaultLabelSize(int index);
bool DefaultLabelVisible(int index);
