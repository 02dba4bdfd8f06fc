#pragma once

// A Match-Up document loaded as a new window loads it, without the
// settings store: elements created, the worksheet font (Arial 8.25) on
// every label and a work space like Letter's. Header-only, so the
// benchmarks can use it with the core library alone.

#include "page/pagemodel.h"
#include "settings/worksheetsettings.h"
#include "settings/worksheetstore.h"
#include "support/firststartlook.h"
#include "worksheets/matchup/matchupdocument.h"
#include "worksheets/matchup/matchuppage.h"

struct MatchUpSheet {
    MatchUpDocument document{WorksheetEnvironment()};
    PageModel& page = document.page();
    clsWorkSheetSettings& ws = document.WS;

    explicit MatchUpSheet(const MatchUpOptions& options = MatchUpOptions())
    {
        // The look of a first start, as an empty store gives it.
        document.ReadLook = [](clsWorkSheetSettings& look, const QString&) {
            ApplyFirstStartLook(look);
            look.Page().intNumbering = 1;
        };
        document.setOptions(options);
        document.LoadNew();
    }

    void generate(const MatchUpOptions& options)
    {
        document.setOptions(options);
        document.Generate();
    }
    PageElement& label(const QString& name, int i) { return page.label(name, i); }
    PageElement& line(const QString& name, int i) { return page.line(name, i); }
    PageElement& image(const QString& name, int i) { return page.image(name, i); }
    int questions() const { return document.WS.Page().intQuestions; }
};
