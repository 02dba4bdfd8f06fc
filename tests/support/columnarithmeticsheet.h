#pragma once

// A Column Arithmetic document loaded as a new window loads it, without
// the settings store. Header-only, so the benchmarks can use it with the
// core library alone.

#include "page/pagemodel.h"
#include "support/firststartlook.h"
#include "worksheets/columnarithmetic/columnarithmeticdocument.h"
#include "worksheets/columnarithmetic/columnarithmeticpage.h"

#include <vector>

struct ColumnArithmeticSheet {
    ColumnArithmeticDocument document{WorksheetEnvironment()};
    PageModel& page = document.page();

    ColumnArithmeticSheet()
    {
        document.ReadLook = [](clsWorkSheetSettings& look, const QString&) {
            ApplyFirstStartLook(look);
            look.Page().intNumbering = 1;
        };
        document.LoadNew();
    }
    void generate(const ColumnArithmeticOptions& options)
    {
        document.setOptions(options);
        document.Generate();
    }
    int questions() const { return document.WS.Page().intQuestions; }
    std::vector<ColumnArithmetic::ColumnQuestion> written() const
    {
        std::vector<ColumnArithmetic::ColumnQuestion> all;
        for (int i = 1; i <= questions(); ++i)
            all.push_back(ColumnArithmetic::ReadQuestion(page, i).value_or(ColumnArithmetic::ColumnQuestion{}));
        return all;
    }
};
