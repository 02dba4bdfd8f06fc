/*
 * Runs pdftotext with -bbox so that it writes page and word tags to standard output, then pulls
 * the page sizes and word boxes out of that text with one regular expression; find then filters
 * the collected words by exact text.
 */
#pragma once

// The words of a PDF with their boxes, read back with poppler's pdftotext,
// so that tests can check what was printed where.

#include <QList>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QSizeF>
#include <QStandardPaths>
#include <QString>

struct Word {
    int page = 0;
    QString text;
    QRectF box;   // points from the paper's top-left corner
};

struct PdfText {
    QList<QSizeF> pages;
    QList<Word> words;
    QList<Word> find(const QString& text) const
    {
        QList<Word> found;
        for (const Word& w : words)
            if (w.text == text)
                found << w;
        return found;
    }
};

inline bool HaveTool(const QString& name) { return !QStandardPaths::findExecutable(name).isEmpty(); }

inline PdfText ReadPdf(const QString& path)
{
    PdfText result;
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    // Waits at most 30 seconds; whatever output arrived by then is parsed, and with none the
    // result holds no pages and no words.
    process.waitForFinished(30000);
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression tag(
        QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">|<word xMin=\"([\\d.]+)\" "
                       "yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        // Only the page alternative sets group 1, so it tells the two tag kinds apart.
        if (!m.captured(1).isEmpty()) {
            result.pages << QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
            continue;
        }
        Word word;
        // Pages count from 1, because each page tag is seen and counted before its words.
        word.page = int(result.pages.size());
        word.text = m.captured(7);
        word.box = QRectF(QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()),
                          QPointF(m.captured(5).toDouble(), m.captured(6).toDouble()));
        result.words << word;
    }
    return result;
}
