#pragma once

// A Quick Facts document loaded as a new window loads it, without the
// settings store: elements created, the worksheet font (Arial 8.25) on
// every question label and a work space like Letter's. Header-only, so
// the benchmarks can use it with the core library alone.

#include "page/pagemodel.h"
#include "settings/worksheetsettings.h"
#include "settings/worksheetstore.h"
#include "support/firststartlook.h"
#include "worksheets/quickfacts/quickfactsdocument.h"
#include "worksheets/quickfacts/quickfactslayout.h"
#include "worksheets/quickfacts/quickfactspage.h"

struct QuickFactsSheet {
    QuickFactsDocument document{WorksheetEnvironment()};
    PageModel& page = document.page();
    clsWorkSheetSettings& ws = document.WS;
    // The options of the next generate() or layout(), which write the
    // numbering laid out back into them.
    QuickFactsOptions options;

    QuickFactsSheet()
    {
        // The look of a first start, as an empty store gives it.
        document.ReadLook = [](clsWorkSheetSettings& look, const QString&) {
            ApplyFirstStartLook(look);
            look.Page().intNumbering = 1;
        };
        document.LoadNew();
        ws.Font().strName = QStringLiteral("Arial");
        ws.Font().sngSize = 8.25f;
        ws.Font().lngColor = 0;
        ws.Lines().lngColor = 0;
        clsPage& p = ws.Page();
        p.sngWrkSpcLeft = 18;
        p.sngWrkSpcTop = 94.5;
        p.sngWrkSpcWidth = 270;
        p.sngWrkSpcHeight = 250.5;
        p.intNumbering = 1;
        document.ApplyFontSettings();
    }

    const WorksheetEnvironment& env() const { return document.environment(); }
    void setVerticalDivisionStyle(int style)
    {
        WorksheetEnvironment changed = env();
        changed.VertDivisionStyle = int16_t(style);
        document.setEnvironment(changed);
    }
    void generate()
    {
        document.setOptions(options);
        document.Generate();
        options = document.options();
    }
    void layout()
    {
        document.setOptions(options);
        document.FinalLayout();
        options = document.options();
    }
    PageElement& label(const QString& name, int i) { return page.label(name, i); }
    PageElement& line(const QString& name, int i) { return page.line(name, i); }
};
