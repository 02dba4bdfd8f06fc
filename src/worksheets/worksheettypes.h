#pragma once

// The worksheet types the program knows, in Worksheet Explorer order:
// their keys, captions and help pages, and how a document of each is
// made. A type whose document is not built yet has no factory.

#include "worksheets/worksheetdocument.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

using DocumentFactory = std::function<std::unique_ptr<WorksheetDocument>(const WorksheetEnvironment&)>;

struct WorksheetTypeInfo {
    QString key;            // "QuickFacts", ...
    QString spacedKey;      // "Quick Facts", or empty
    QString captionPrefix;  // "Quick Facts", "Hundred Table " ...
    QString helpTopic;      // its page in the help
    DocumentFactory createDocument;
};

namespace WorksheetTypes {
const QList<WorksheetTypeInfo>& All();
// The type for a key or its spaced form (exact, case included); null if none.
const WorksheetTypeInfo* ForKey(const QString& key);
// A new, not yet loaded document of the type; null when the type has none.
std::unique_ptr<WorksheetDocument> CreateDocument(const QString& key,
                                                  const WorksheetEnvironment& environment);
}  // namespace WorksheetTypes
