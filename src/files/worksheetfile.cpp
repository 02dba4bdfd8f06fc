/*
 * Reads a worksheet file into a record, builds a document from a record, and turns a document into
 * file bytes, on top of the codec and the mapping. Reading runs in a fixed order: the bytes of a
 * regular file up to MaxWorksheetFileBytes, the decoded record, the record's type looked up, then
 * the record checked against a newly made document of that type. The first step that fails sets
 * reason and ends with nothing. DocumentFromRecord and WorksheetFileBytes are the two directions
 * of the same mapping.
 */
#include "files/worksheetfile.h"

#include "common/regularfile.h"
#include "files/worksheetfilecodec.h"
#include "files/worksheetfilemapping.h"
#include "files/worksheetfilesense.h"
#include "settings/random.h"
#include "settings/worksheetenvironment.h"
#include "worksheets/worksheetdocument.h"
#include "worksheets/worksheettypes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

QString CannotOpenWorksheetText(const QString& path)
{
    // The path in the platform's separators, a blank line, then the translated message held in
    // CannotOpenWorksheetMessage.
    return QStringLiteral("%1\n\n%2").arg(QDir::toNativeSeparators(path), QCoreApplication::translate("Messages", CannotOpenWorksheetMessage));
}

std::optional<WorksheetFileRecord> ReadWorksheetFile(const QString& path, QString* reason)
{
    // Every failure goes through fail, so reason is written only when the caller passed one, and
    // it is left untouched on success.
    const auto fail = [reason](const QString& why) {
        if (reason)
            *reason = why;
        return std::nullopt;
    };
    // A pipe or a device is never opened for reading: it could block for ever.
    const FileReadResult read = ReadRegularFile(path, MaxWorksheetFileBytes);
    if (!read.ok())
        return fail(read.reason);
    const WorksheetRecordResult result = DecodeWorksheetRecord(read.bytes);
    // The offset in the message is the byte where the failing field starts, as
    // DecodeWorksheetRecord reports it.
    if (!result.Ok())
        return fail(QCoreApplication::translate("Files", "The file is not a worksheet: %1 at byte %2.")
                        .arg(QString::fromLatin1(WorksheetFileErrorName(result.Error)))
                        .arg(result.Offset));
    // The type name stored in the file picks the document type; an unknown key, or a type with no
    // createDocument, ends reading here. The name comes from the file, so only its first 80
    // characters go into the message.
    const WorksheetTypeInfo* type = WorksheetTypes::ForKey(result.Record.WorksheetType);
    if (!type || !type->createDocument)
        return fail(QCoreApplication::translate("Files", "No worksheet of the type \"%1\" can be made here.")
                        .arg(result.Record.WorksheetType.left(80)));
    // Measured against a new worksheet of the type, made without touching
    // the program's random draws.
    std::unique_ptr<WorksheetDocument> fresh = WorksheetTypes::CreateDocument(type->key, WorksheetEnvironment());
    if (!fresh)
        return fail(QCoreApplication::translate("Files", "No worksheet of that type can be made here."));
    {
        // The fixed seed is held only within this block, around LoadNew alone, so the comparison
        // document is built from seed 1.
        const ScopedRandomSeed keepDraws(1);
        fresh->LoadNew();
    }
    // An empty text means the record fits the fresh document; any other text is the reason given
    // to the user.
    const QString problem = WorksheetRecordProblem(result.Record, *fresh);
    if (!problem.isEmpty())
        return fail(QCoreApplication::translate("Files", "The file makes no sense as a worksheet: %1.").arg(problem));
    return result.Record;
}

std::unique_ptr<WorksheetDocument> DocumentFromRecord(const WorksheetFileRecord& record,
                                                      const WorksheetEnvironment& environment)
{
    std::unique_ptr<WorksheetDocument> document =
        WorksheetTypes::CreateDocument(record.WorksheetType, environment);
    // CreateDocument can give null for a type it does not know; the record is then not loaded and
    // the null goes back to the caller.
    if (document)
        LoadDocumentFromRecord(*document, record);
    return document;
}

QByteArray WorksheetFileBytes(const WorksheetDocument& document)
{
    return EncodeWorksheetRecord(RecordOfDocument(document));
}
