#include "worksheets/worksheettypes.h"

#include "worksheets/hundredtable/hundredtabledocument.h"
#include "worksheets/matchup/matchupdocument.h"
#include "worksheets/quickfacts/quickfactsdocument.h"
#include "worksheets/tables/tablesdocument.h"

namespace {

template <typename Document>
DocumentFactory factoryOf()
{
    return [](const WorksheetEnvironment& environment) -> std::unique_ptr<WorksheetDocument> {
        return std::make_unique<Document>(environment);
    };
}

}  // namespace

const QList<WorksheetTypeInfo>& WorksheetTypes::All()
{
    static const QList<WorksheetTypeInfo> types = {
        {QStringLiteral("QuickFacts"), QStringLiteral("Quick Facts"), QStringLiteral("Quick Facts"),
         QStringLiteral("Quick Facts.htm"), factoryOf<QuickFactsDocument>()},
        {QStringLiteral("BasicOperationsMatchUp"), QStringLiteral("Basic Operations Match-Up"),
         QStringLiteral("Basic Operations Match-Up"), QStringLiteral("Basic Operations Match-Up.htm"),
         factoryOf<MatchUpDocument>()},
        {QStringLiteral("MultiplicationTables"), QString(), QStringLiteral("Multiplication and Addition Tables"),
         QStringLiteral("Tables.htm"), factoryOf<TablesDocument>()},
        {QStringLiteral("HundredTable"), QString(), QStringLiteral("Hundred Table "),
         QStringLiteral("Hundred Table.htm"), factoryOf<HundredTableDocument>()},
    };
    return types;
}

const WorksheetTypeInfo* WorksheetTypes::ForKey(const QString& key)
{
    if (key.isEmpty())
        return nullptr;
    for (const WorksheetTypeInfo& type : All())
        if (key == type.key || key == type.spacedKey)
            return &type;
    return nullptr;
}

std::unique_ptr<WorksheetDocument> WorksheetTypes::CreateDocument(const QString& key,
                                                                  const WorksheetEnvironment& environment)
{
    const WorksheetTypeInfo* type = ForKey(key);
    if (!type || !type->createDocument)
        return nullptr;
    return type->createDocument(environment);
}
