#pragma once

// A worksheet document of no type in particular: an empty page that a
// test fills by hand, with generation and layout doing nothing.

#include "page/pagemodel.h"
#include "worksheets/worksheetdocument.h"

class TestDocument : public WorksheetDocument {
public:
    explicit TestDocument(const QString& key = QStringLiteral("Test"))
        : WorksheetDocument(WorksheetEnvironment())
        , m_key(key)
    {
    }
    QString typeKey() const override { return m_key; }
    void Generate() override {}
    void FinalLayout() override {}

protected:
    void LoadControls() override {}

private:
    QString m_key;
};

// A Letter page with one label, "Quick Facts", enough for a printing path
// to have something to draw.
struct OneLabelDocument : TestDocument {
    OneLabelDocument()
    {
        WS.Page().intPaperSize = 1;
        PageElement* title = page().AddElement(ElementKind::Label, QStringLiteral("lblHdrFtr"), 4);
        title->SetAutoSize(true);
        title->SetCaption(QStringLiteral("Quick Facts"));
        title->Move(100, 30);
    }
};
