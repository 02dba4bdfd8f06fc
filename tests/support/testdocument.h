#pragma once

// A worksheet document of no type in particular: an empty page that a
// test fills by hand, with generation and layout doing nothing.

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
