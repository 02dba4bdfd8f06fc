#pragma once

// The look of a first start, as an empty store gives it, for fixtures that
// load a document without the settings store (a document's ReadLook).
// Header-only, so the benchmarks can use it with the core library alone.

#include "settings/worksheetsettings.h"
#include "settings/worksheetstore.h"

inline void ApplyFirstStartLook(clsWorkSheetSettings& look)
{
    look.Font().strName = QStringLiteral("Arial");
    look.HdrFtr().Picture().blnVisible = true;
    look.HdrFtr().General().strFontName = QStringLiteral("Arial");
    for (int i = 0; i <= 9; ++i) {
        look.HdrFtr().Labels(i).strCaption = DefaultLabelCaption(i);
        look.HdrFtr().Labels(i).sngFontSize = DefaultLabelSize(i);
        look.HdrFtr().Labels(i).blnVisible = DefaultLabelVisible(i);
    }
}
