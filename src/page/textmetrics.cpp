#include "page/textmetrics.h"

#include "page/boundedcache.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QRegularExpression>
#include <QTextLayout>
#include <memory>
#include <vector>

namespace {

// A 72-dpi device: 2835 dots per metre.
const QImage& MeasuringDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        image.setDotsPerMeterX(2835);
        image.setDotsPerMeterY(2835);
        return image;
    }();
    return device;
}

struct CachedMetrics {
    CachedMetrics(const PageFont& pageFont, const QFontMetricsF& fontMetrics)
        : font(pageFont), metrics(fontMetrics)
    {
    }
    PageFont font;
    QFontMetricsF metrics;
    // Asked for every label drawn or measured; the metrics look the font
    // engine up again on each call.
    qreal height = metrics.height();
    qreal ascent = metrics.ascent();
    QHash<QString, qreal> widths;   // one line of text -> its advance
    // A caption wrapped at a width -> its lines: a page is drawn again and
    // again with the same captions.
    QHash<QPair<QString, qreal>, QStringList> wrapped;
};

// Making a font and its metrics costs more than the measuring, and shaping
// a caption costs more than remembering it: a layout measures hundreds of
// short captions in a handful of fonts. Left alive at exit, as the metrics
// must not outlive the font system.
CachedMetrics& Cached(const PageFont& font)
{
    static auto* cache = new std::vector<std::unique_ptr<CachedMetrics>>;
    return FoundOrAdded(
        *cache, 16, [&font](const CachedMetrics& cached) { return cached.font == font; },
        [&font] {
            return std::make_unique<CachedMetrics>(font, QFontMetricsF(MakeQFont(font, font.Size), &MeasuringDevice()));
        });
}

qreal LineWidth(CachedMetrics& cached, const QString& line)
{
    return Remembered(cached.widths, line, 4096, [&] { return cached.metrics.horizontalAdvance(line); });
}

QString WithoutTrailingBlanks(QString line)
{
    while (!line.isEmpty() && line.back().isSpace())
        line.chop(1);
    return line;
}

// The caption's lines broken to fit width, measured afresh.
QStringList WrappedLines(const PageFont& font, const QString& text, double width)
{
    const QFont qfont = MakeQFont(font, font.Size);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QStringList lines;
    for (const QString& paragraph : HardLines(text)) {
        if (paragraph.isEmpty()) {
            lines << QString();
            continue;
        }
        QTextLayout layout(paragraph, qfont, &MeasuringDevice());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines << WithoutTrailingBlanks(paragraph.mid(line.textStart(), line.textLength()));
        }
        layout.endLayout();
    }
    return lines;
}

} // namespace

QFont MakeQFont(const PageFont& font, double pointSize)
{
    QFont result(font.Name);
    result.setPointSizeF(pointSize > 0 ? pointSize : 1.0);
    result.setBold(font.Bold);
    result.setItalic(font.Italic);
    // Unhinted outlines keep advances proportional to size, so a line
    // measured at 72 dpi has the same breaks on screen and on paper.
    result.setHintingPreference(QFont::PreferNoHinting);
    return result;
}

double TextWidth(const PageFont& font, const QString& line)
{
    return LineWidth(Cached(font), line);
}

double LineHeight(const PageFont& font) { return Cached(font).height; }

double LineAscent(const PageFont& font) { return Cached(font).ascent; }

QStringList HardLines(const QString& text)
{
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return {text};
    static const QRegularExpression breaks(QStringLiteral("\r\n|\n|\r"));
    return text.split(breaks);
}

QStringList WrapText(const PageFont& font, const QString& text, double width)
{
    return Remembered(Cached(font).wrapped, QPair<QString, qreal>(text, width), 1024,
                      [&] { return WrappedLines(font, text, width); });
}

QSizeF MeasureLines(const PageFont& font, const QStringList& lines)
{
    CachedMetrics& cached = Cached(font);
    double width = 0;
    for (const QString& line : lines)
        width = std::max(width, LineWidth(cached, line));
    return QSizeF(width, cached.height * std::max<qsizetype>(1, lines.size()));
}
