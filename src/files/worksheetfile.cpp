#include "files/worksheetfile.h"

#include "files/worksheetfilecodec.h"
#include "files/worksheetfilemapping.h"
#include "worksheets/worksheettypes.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

WorksheetFileRecord CurrentFileRecord;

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

bool WriteFileSafely(const QString& path, const QByteArray& bytes, QString* error,
                     const ByteWriter& writer)
{
    QSaveFile file(path);
    // Never fall back to writing over the old file in place.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    const bool written = writer ? writer(file, bytes) : file.write(bytes) == bytes.size();
    // The bytes may still sit in the file's buffer. Flushed here, a full
    // disk shows as a failure: commit() would flush them too, but it
    // replaces the old file even when only part of them could be written.
    if (!written || !file.flush()) {
        if (error)
            *error = file.errorString().isEmpty() || file.error() == QFileDevice::NoError
                         ? QStringLiteral("The file could not be written completely.")
                         : file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

QByteArray WorksheetFileBytes(const WorksheetDocument& document)
{
    CurrentFileRecord = RecordOfDocument(document);
    return EncodeWorksheetRecord(CurrentFileRecord);
}
