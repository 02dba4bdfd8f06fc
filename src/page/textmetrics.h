#pragma once

// Text measurement at 72 dpi: one point of font equals one page unit.
// Auto-size labels, wrapped labels, the renderer and the print engine all
// measure here, so screen and paper break lines in the same places.

#include <QFont>
#include <QSizeF>
#include <QString>
#include <QStringList>

struct PageFont {
    QString Name = QStringLiteral("Arial");
    double Size = 8.25;   // page font size in points
    bool Bold = false;
    bool Italic = false;

    bool operator==(const PageFont& other) const
    {
        return Name == other.Name && Size == other.Size && Bold == other.Bold &&
               Italic == other.Italic;
    }
    bool operator!=(const PageFont& other) const { return !(*this == other); }
};

// The font at the given point size (already scaled by the caller).
QFont MakeQFont(const PageFont& font, double pointSize);

// Width of one line of text, in page units.
double TextWidth(const PageFont& font, const QString& line);
// Height of one text line; lines of a caption are this far apart.
double LineHeight(const PageFont& font);
// Distance from a line's top to its baseline.
double LineAscent(const PageFont& font);

// The caption's own lines (CR LF, LF or CR end a line).
QStringList HardLines(const QString& text);

// The lines of text broken to fit width: at word boundaries, inside a
// word only when the word alone is wider than the box. Hard breaks stay.
QStringList WrapText(const PageFont& font, const QString& text, double width);

// Width of the widest line and height of all lines.
QSizeF MeasureLines(const PageFont& font, const QStringList& lines);
