#include "headerfooter/riddles.h"

#include "diagnostics/trace.h"
#include "common/safefilewrite.h"
#include "common/windows1252.h"
#include "headerfooter/riddledata.h"
#include "settings/globals.h"
#include "settings/random.h"
#include "settings/worksheetsettings.h"
#include "common/regularfile.h"

#include <QFile>
#include <QFileInfo>

std::optional<QStringList> CustomQuotes;

namespace {
// Index in [0, count) from a fresh seed.
int drawIndex(int count)
{
    Randomize();
    return int(double(count) * Rnd());
}

// Lines end with CR LF; a lone LF or CR (a file edited on another system)
// ends a line too, rather than landing inside an entry. At most maxLines
// lines; cut tells whether more followed.
QStringList splitLines(const QString& text, int maxLines, bool& cut)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    cut = false;
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        if (lines.size() == maxLines) {
            cut = true;
            return lines;
        }
        // A quotation is a sentence or two; the rest of a longer line is dropped.
        lines.append(text.mid(start, std::min<qsizetype>(i - start, CustomQuotesMaxLineChars)));
        if (c == u'\r' && i + 1 < size && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < size) {
        if (lines.size() == maxLines)
            cut = true;
        else
            lines.append(text.mid(start, CustomQuotesMaxLineChars));
    }
    return lines;
}
}  // namespace

QString RandomRiddle()
{
    return QString::fromUtf8(RiddleTexts[drawIndex(RiddleCount)]);
}

QString RandomQuotation()
{
    return QString::fromUtf8(QuotationTexts[drawIndex(QuotationCount)]);
}

QString RandomCustomQuote()
{
    // The upper bound is the number of lines; the empty last element is
    // never drawn.
    const int n = CustomQuotes ? int(CustomQuotes->size()) - 1 : 0;
    if (n <= 0)
        return QString();
    return CustomQuotes->at(drawIndex(n));
}

std::optional<QString> DrawHeaderQuote(const clsHeaderFooterGeneral& general)
{
    if (!general.blnAutoQuote)
        return std::nullopt;
    const QString& type = general.strQuoteType;
    if (type == QLatin1String("Riddle"))
        return RandomRiddle();
    if (type == QLatin1String("Quotation"))
        return RandomQuotation();
    if (type == QLatin1String("Custom"))
        return RandomCustomQuote();
    return std::nullopt;
}

void OpenCustomQuotes()
{
    Trace(QStringLiteral("OpenCustomQuotes"));
    const QString path = AppSettings.Options.CustomQuotesPath;
    if (path.trimmed().isEmpty())
        return;
    if (!QFileInfo(path).isFile()) {
        AppSettings.Options.CustomQuotesPath.clear();
        return;
    }
    QStringList entries = ReadCustomQuotesFile(path);
    entries.append(QString());
    CustomQuotes = entries;
}

QStringList ReadCustomQuotesFile(const QString& path, bool* readable)
{
    if (readable)
        *readable = false;
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) {
        // Not found: start an empty file under that name and read that.
        // NewOnly so that a file appearing meanwhile is never emptied.
        QFile(path).open(QIODevice::WriteOnly | QIODevice::NewOnly);
    }
    // A pipe or a device by that name is never opened for reading.
    const FileReadResult read = ReadRegularFile(path, CustomQuotesMaxBytes);
    if (!read.ok()) {
        Trace(QStringLiteral("ReadCustomQuotesFile: %1 is not read: %2").arg(path, read.reason));
        return {};
    }
    const QByteArray& bytes = read.bytes;
    if (readable)
        *readable = true;
    bool cut = false;
    const QStringList lines = splitLines(FromWindows1252(bytes), CustomQuotesMaxLines, cut);
    if (cut)
        Trace(QStringLiteral("ReadCustomQuotesFile: %1 has more than %2 lines; only those are read")
                  .arg(path)
                  .arg(CustomQuotesMaxLines));
    return lines;
}

bool WriteCustomQuotesFile(const QString& path, const QStringList& entries, QString* error)
{
    QString text;
    for (QString entry : entries) {
        entry.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        entry.replace(u'\r', u' ');
        entry.replace(u'\n', u' ');
        text += entry + QStringLiteral("\r\n");
    }
    return WriteFileSafely(path, ToWindows1252(text), error);
}
