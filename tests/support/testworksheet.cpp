/*
 * Builds a test window around a TestDocument of the same key, and registers a factory making one
 * per key.
 */
#include "support/testworksheet.h"

#include "app/worksheetregistry.h"

TestWorksheet::TestWorksheet(const QString& key, QWidget* parent)
    : WorksheetForm(std::make_unique<TestDocument>(key), parent)
    , m_key(key)
{
    WS.General().strWSName = key;
}

void RegisterTestWorksheet(const QString& key)
{
    WorksheetRegistry::RegisterFactory(key, [key](int16_t) { return new TestWorksheet(key); });
}
