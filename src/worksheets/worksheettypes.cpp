/*
 * Builds the program's table of worksheet types and answers lookups on it. Headings() and All()
 * each build a function-local static list on their first call and return it by reference, so each
 * list is made once and kept for the program's life. Each entry of All() comes from the Row
 * template, which takes the key, the document factory and the options description from the
 * document class itself. ForKey scans All() for a key, and CreateDocument and Options both go
 * through ForKey. The English captions are marked with QT_TRANSLATE_NOOP and translated only when
 * they are read.
 */
#include "worksheets/worksheettypes.h"

#include "worksheets/columnarithmetic/columnarithmeticdocument.h"
#include "worksheets/hundredtable/hundredtabledocument.h"
#include "worksheets/longdivision/longdivisiondocument.h"
#include "worksheets/matchup/matchupdocument.h"
#include "worksheets/missingnumbers/missingnumbersdocument.h"
#include "worksheets/quickfacts/quickfactsdocument.h"
#include "worksheets/tables/tablesdocument.h"

#include <QCoreApplication>

namespace {

// These heading keys appear both in Headings() and in each row's headingKey, which is how a type
// is placed under its Explorer heading.
const QString NumberOperations = QStringLiteral("NumberOperations");
const QString TablesDrills = QStringLiteral("TablesDrills");

// A row of the table for a document type: its key, factory and options
// come from the type itself.
template <typename Document>
WorksheetTypeInfo Row(const QString& spacedKey, const QString& captionPrefix, const QString& explorerCaption,
                      const QString& heading, const QString& helpTopic)
{
    WorksheetTypeInfo type;
    type.key = QString::fromLatin1(Document::TypeKey);
    type.spacedKey = spacedKey;
    type.captionPrefix = captionPrefix;
    type.explorerCaption = explorerCaption;
    type.headingKey = heading;
    type.helpTopic = helpTopic;
    // The lambda captures nothing, so each call makes a fresh, not yet loaded Document from the
    // environment it is given.
    type.createDocument = [](const WorksheetEnvironment& environment) -> std::unique_ptr<WorksheetDocument> {
        return std::make_unique<Document>(environment);
    };
    // Document::Fields() is called again on every request; the row keeps no copy of the
    // description.
    type.describeOptions = [] { return Document::Fields().description(); };
    return type;
}

}  // namespace

QString ExplorerHeading::displayCaption() const
{
    // The context "WorksheetTypes" matches the one the captions were marked with, so the English
    // caption is the source text; with no translation, the English comes back.
    return QCoreApplication::translate("WorksheetTypes", caption.toUtf8().constData());
}

QString WorksheetTypeInfo::name() const
{
    return QCoreApplication::translate("WorksheetTypes", explorerCaption.toUtf8().constData());
}

const QList<ExplorerHeading>& WorksheetTypes::Headings()
{
    // The list is built on the first call only, so the reference returned stays valid.
    static const QList<ExplorerHeading> headings = {
        {NumberOperations, QStringLiteral(QT_TRANSLATE_NOOP("WorksheetTypes", "Number Operations"))},
        {TablesDrills, QStringLiteral(QT_TRANSLATE_NOOP("WorksheetTypes", "Tables"))},
    };
    return headings;
}

const QList<WorksheetTypeInfo>& WorksheetTypes::All()
{
    // The order of this list is the Explorer order. The two table types leave spacedKey empty, so
    // ForKey finds them only by key.
    static const QList<WorksheetTypeInfo> types = {
        Row<QuickFactsDocument>(QStringLiteral("Quick Facts"), QStringLiteral("Quick Facts"),
                                QStringLiteral(QT_TRANSLATE_NOOP("WorksheetTypes", "Quick Facts")), NumberOperations, QStringLiteral("Quick Facts.htm")),
        Row<ColumnArithmeticDocument>(QStringLiteral("Column Arithmetic"), QStringLiteral("Column Arithmetic"),
                                      QStringLiteral(QT_TRANSLATE_NOOP("WorksheetTypes", "Column Arithmetic")), NumberOperations,
                                      QStringLiteral("Column Arithmetic.htm")),
        Row<MatchUpDocument>(QStringLiteral("Basic Operations Match-Up"), QStringLiteral("Basic Operations Match-Up"),
                             QStringLiteral(QT_TRANSLATE_NOOP("WorksheetTypes", "Basic Operations Match-Up")), NumberOperations,
                             QStringLiteral("Basic Operations Match-Up.htm")),
        Row<LongDivisionDocument>(QStringLiteral("Long Division"), QStringLiteral("Long Division"),
                                  QStringLiteral(QT_TRANSLATE_NOOP("WorksheetTypes", "Long Division")), NumberOperations, QStringLiteral("Long Division.htm")),
        Row<MissingNumbersDocument>(QStringLiteral("Missing Numbers"), QStringLiteral("Missing Numbers"),
                                    QStringLiteral(QT_TRANSLATE_NOOP("WorksheetTypes", "Missing Numbers")), NumberOperations,
                                    QStringLiteral("Missing Numbers.htm")),
        Row<TablesDocument>(QString(), QStringLiteral("Multiplication and Addition Tables"),
                            QStringLiteral(QT_TRANSLATE_NOOP("WorksheetTypes", "Multiplication and Addition Tables")), TablesDrills,
                            QStringLiteral("Tables.htm")),
        Row<HundredTableDocument>(QString(), QStringLiteral("Hundred Table "), QStringLiteral(QT_TRANSLATE_NOOP("WorksheetTypes", "Hundred Table")),
                                  TablesDrills, QStringLiteral("Hundred Table.htm")),
    };
    return types;
}

const WorksheetTypeInfo* WorksheetTypes::ForKey(const QString& key)
{
    // This early return is needed because without it an empty key would equal the empty spacedKey
    // of the Tables and Hundred Table rows.
    if (key.isEmpty())
        return nullptr;
    // The scan is linear and the first match wins. The comparison is exact, so "quickfacts" finds
    // nothing.
    for (const WorksheetTypeInfo& type : All())
        if (key == type.key || key == type.spacedKey)
            return &type;
    return nullptr;
}

std::unique_ptr<WorksheetDocument> WorksheetTypes::CreateDocument(const QString& key,
                                                                  const WorksheetEnvironment& environment)
{
    const WorksheetTypeInfo* type = ForKey(key);
    // This returns null for an unknown key; rows made by Row always have a factory.
    if (!type || !type->createDocument)
        return nullptr;
    return type->createDocument(environment);
}

OptionsDescription WorksheetTypes::Options(const QString& key)
{
    const WorksheetTypeInfo* type = ForKey(key);
    // An unknown key gives an empty OptionsDescription rather than null.
    return type && type->describeOptions ? type->describeOptions() : OptionsDescription();
}
