/*
 * Turns the question tables of several sheets into CSV text, one row per question, and writes it
 * through WriteFileSafely. CanWriteQuestionsCsv only begins a StagedFile at the path, to learn in
 * advance whether writing can work. SuggestedQuestionsPath offers a CSV name beside the worksheet,
 * or in the given folder for a worksheet never saved.
 */
#include "files/questionscsv.h"

#include "common/safefilewrite.h"
#include "common/stagedfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString CsvField(const QString& text)
{
    // A field holding a comma, quote, CR or LF is quoted and its quotes doubled, so a"b,c becomes
    // "a""b,c"; other fields are written as they are.
    static const QString needsQuotes = QStringLiteral(",\"\r\n");
    bool quote = false;
    for (const QChar c : text)
        quote = quote || needsQuotes.contains(c);
    if (!quote)
        return text;
    QString doubled = text;
    doubled.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

QByteArray QuestionsCsv(const QList<QuestionTable>& sheets)
{
    bool matched = false;
    for (const QuestionTable& sheet : sheets)
        matched = matched || sheet.Matched;
    const QString end = QStringLiteral("\r\n");
    QString text = QStringLiteral("sheet,number,question,answer");
    // If any one sheet is matched, every row gets the match column, so all rows keep the same
    // number of fields.
    if (matched)
        text += QStringLiteral(",match");
    text += end;
    for (qsizetype s = 0; s < sheets.size(); ++s)
        for (const QuestionRow& row : sheets[s].Rows) {
            // Sheets are numbered from 1 by their place in the list.
            QStringList fields{QString::number(s + 1), QString::number(row.Number), CsvField(row.Question),
                               CsvField(row.Answer)};
            if (matched)
                fields << CsvField(row.Match);
            text += fields.join(QLatin1Char(',')) + end;
        }
    return text.toUtf8();
}

bool WriteQuestionsCsv(const QString& path, const QList<QuestionTable>& sheets, QString* error)
{
    return WriteFileSafely(path, QuestionsCsv(sheets), error);
}

bool CanWriteQuestionsCsv(const QString& path, QString* error)
{
    StagedFile probe(path);
    return probe.Begin(error);  // the probe's temporary file goes with it
}

QString CsvWriteErrorMessage(const QString& path, const QString& reason)
{
    return QCoreApplication::translate("Files", "The CSV file could not be written: %1 (%2)").arg(QDir::toNativeSeparators(path), reason);
}

QString SuggestedQuestionsPath(const QString& worksheetPath, const QString& caption, const QString& folder)
{
    if (!worksheetPath.isEmpty()) {
        const QFileInfo worksheet(worksheetPath);
        // completeBaseName drops only the last suffix: "/a/Week 3.tmy" gives "/a/Week 3.csv".
        return worksheet.dir().filePath(worksheet.completeBaseName() + QStringLiteral(".csv"));
    }
    // Any folder part of the caption is dropped; an empty caption gives the translated name
    // "Questions".
    QString name = QFileInfo(caption).fileName().trimmed();
    if (name.isEmpty())
        name = QCoreApplication::translate("Files", "Questions");
    return QDir(folder).filePath(name + QStringLiteral(".csv"));
}
