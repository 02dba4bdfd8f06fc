#include "files/worksheetfile.h"

#include "files/worksheetfilecodec.h"
#include "files/worksheetfilemapping.h"
#include "worksheets/worksheettypes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString CannotOpenWorksheetText(const QString& path)
{
    return QStringLiteral("%1\n\n%2").arg(QDir::toNativeSeparators(path), QString::fromLatin1(CannotOpenWorksheetMessage));
}

std::optional<WorksheetFileRecord> ReadWorksheetFile(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || file.size() > MaxWorksheetFileBytes ||
        !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.read(MaxWorksheetFileBytes);
    const WorksheetRecordResult result = DecodeWorksheetRecord(bytes);
    if (!result.Ok())
        return std::nullopt;
    const WorksheetTypeInfo* type = WorksheetTypes::ForKey(result.Record.WorksheetType);
    if (!type || !type->createDocument)
        return std::nullopt;
    return result.Record;
}

std::unique_ptr<WorksheetDocument> DocumentFromRecord(const WorksheetFileRecord& record,
                                                      const WorksheetEnvironment& environment)
{
    std::unique_ptr<WorksheetDocument> document =
        WorksheetTypes::CreateDocument(record.WorksheetType, environment);
    if (document)
        LoadDocumentFromRecord(*document, record);
    return document;
}

QByteArray WorksheetFileBytes(const WorksheetDocument& document)
{
    return EncodeWorksheetRecord(RecordOfDocument(document));
}
