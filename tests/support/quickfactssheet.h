#pragma once

// A Quick Facts page as its window has it after loading: elements created,
// the worksheet font (Arial 8.25) on every question label and a work space
// like Letter's. Header-only, so the benchmarks can use it with the core
// library alone.

#include "page/pagemodel.h"
#include "settings/worksheetsettings.h"
#include "worksheets/quickfacts/quickfactslayout.h"
#include "worksheets/quickfacts/quickfactspage.h"

struct QuickFactsSheet {
    PageModel page;
    clsWorkSheetSettings ws;
    QuickFactsOptions options;

    QuickFactsSheet()
    {
        LoadControls(page);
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
        namespace QF = QuickFactsElements;
        for (const QString* name : {&QF::Number, &QF::FirstNum, &QF::Operand, &QF::LastNum,
                                    &QF::EqualSign, &QF::Answer})
            for (int i = 1; i <= MaxQuickFacts; ++i) {
                PageElement& label = page.label(*name, i);
                label.SetFontName(ws.Font().strName);
                label.SetFontSize(ws.Font().sngSize);
            }
    }

    void generate() { Generate(page, ws, options); }
    void layout() { FinalLayout(page, ws, options); }
    PageElement& label(const QString& name, int i) { return page.label(name, i); }
    PageElement& line(const QString& name, int i) { return page.line(name, i); }
};
