#pragma once

// The one table of the worksheet types the program knows, in Worksheet
// Explorer order: their keys, names and captions, their Explorer heading,
// help pages, how a document of each is made and the description of its
// options. The Explorer, the window registry, the command line, help and
// the file reader all read it; nothing else lists the types.

#include "worksheets/optiondescription.h"
#include "worksheets/worksheetdocument.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

using DocumentFactory = std::function<std::unique_ptr<WorksheetDocument>(const WorksheetEnvironment&)>;

// A heading of the Worksheet Explorer; its index + 1 numbers its
// "ExpandedNode" setting.
struct ExplorerHeading {
    QString key;      // "NumberOperations"
    QString caption;  // "Number Operations", English
    // The caption in the language the program speaks.
    QString displayCaption() const;
};

struct WorksheetTypeInfo {
    QString key;            // "QuickFacts", ...
    QString spacedKey;      // "Quick Facts", or empty
    QString captionPrefix;  // window captions: "Quick Facts 1", "Hundred Table 1"
    QString explorerCaption;  // its node in the Worksheet Explorer, English (see name())
    QString headingKey;     // the Explorer heading it stands under
    QString helpTopic;      // its page in the help
    DocumentFactory createDocument;
    std::function<OptionsDescription()> describeOptions;

    // The name a person reads, in the language the program speaks:
    // "Quick Facts", "Hundred Table".
    QString name() const;
};

namespace WorksheetTypes {
const QList<WorksheetTypeInfo>& All();
const QList<ExplorerHeading>& Headings();
// The type for a key or its spaced form (exact, case included); null if none.
const WorksheetTypeInfo* ForKey(const QString& key);
// A new, not yet loaded document of the type; null when the type has none.
std::unique_ptr<WorksheetDocument> CreateDocument(const QString& key,
                                                  const WorksheetEnvironment& environment);
// The type's options; none for an unknown key.
OptionsDescription Options(const QString& key);
}  // namespace WorksheetTypes
