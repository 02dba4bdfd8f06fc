#include "page/textmetrics.h"

#include <QFontMetricsF>
#include <QImage>
#include <QRegularExpression>
#include <QTextLayout>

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

QFontMetricsF Metrics(const PageFont& font)
{
    return QFontMetricsF(MakeQFont(font, font.Size), &MeasuringDevice());
}

QString WithoutTrailingBlanks(QString line)
{
    while (!line.isEmpty() && line.back().isSpace())
        line.chop(1);
    return line;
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
    return Metrics(font).horizontalAdvance(line);
}

double LineHeight(const PageFont& font) { return Metrics(font).height(); }

double LineAscent(const PageFont& font) { return Metrics(font).ascent(); }

QStringList HardLines(const QString& text)
{
    static const QRegularExpression breaks(QStringLiteral("\r\n|\n|\r"));
    return text.split(breaks);
}

QStringList WrapText(const PageFont& font, const QString& text, double width)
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

QSizeF MeasureLines(const PageFont& font, const QStringList& lines)
{
    const QFontMetricsF metrics = Metrics(font);
    double width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    return QSizeF(width, metrics.height() * std::max<qsizetype>(1, lines.size()));
}
