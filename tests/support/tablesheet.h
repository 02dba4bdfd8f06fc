#pragma once

// A table worksheet (Multiplication and Addition Tables or Hundred Table)
// loaded as a new window loads it, without the settings store: the
// worksheet font (Arial 8.25) on every label and a Letter page.
// Header-only, so the benchmarks can use it with the core library alone.

#include "page/pagemodel.h"
#include "settings/worksheetsettings.h"
#include "settings/worksheetstore.h"
#include "support/firststartlook.h"
#include "worksheets/hundredtable/hundredtabledocument.h"
#include "worksheets/tables/tablesdocument.h"

#include <type_traits>
#include <utility>

template <typename Document>
struct TableSheet {
    Document document{WorksheetEnvironment()};
    PageModel& page = document.page();
    clsWorkSheetSettings& ws = document.WS;

    using Options = std::decay_t<decltype(std::declval<const Document&>().options())>;

    explicit TableSheet(const Options& options = Options())
    {
        document.ReadLook = [](clsWorkSheetSettings& look, const QString&) {
            ApplyFirstStartLook(look);
        };
        document.setOptions(options);
        document.LoadNew();
    }

    PageElement& label(const QString& name, int i) { return page.label(name, i); }
};

using TablesSheet = TableSheet<TablesDocument>;
using HundredSheet = TableSheet<HundredTableDocument>;
