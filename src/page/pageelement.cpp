/*
 * Implements the element kind names and the PageElement setters. Each setter writes its fields,
 * re-measures an auto-size label when the caption, font, auto-size or wrap setting changes, and
 * then calls Changed so the owning page redraws. Position and visibility are found by walking the
 * Container chain up to the surface. How a caption wraps decides both the size a label measures to
 * and the lines WrapLabelText joins.
 */
#include "page/pageelement.h"

#include "page/pagemodel.h"

#include <array>
#include <utility>

namespace {

// Both name look-ups read this one table, and the cached QStrings below are built from it entry
// for entry.
const std::array<std::pair<ElementKind, const char*>, 7> KindNames{{
    {ElementKind::Label, "Label"},
    {ElementKind::Line, "Line"},
    {ElementKind::Image, "Image"},
    {ElementKind::PictureBox, "PictureBox"},
    {ElementKind::Shape, "Shape"},
    {ElementKind::TextBox, "TextBox"},
    {ElementKind::CommandButton, "CommandButton"},
}};

} // namespace

QString ElementKindName(ElementKind kind)
{
    // Made once: every saved state names the kind of each of its elements.
    static const std::array<QString, KindNames.size()> names = [] {
        std::array<QString, KindNames.size()> made;
        for (size_t i = 0; i < KindNames.size(); ++i)
            made[i] = QString::fromLatin1(KindNames[i].second);
        return made;
    }();
    for (size_t i = 0; i < KindNames.size(); ++i)
        if (KindNames[i].first == kind)
            return names[i];
    // Reached only for a kind outside the table, which gets an empty name.
    return QString();
}

bool ElementKindFromName(const QString& name, ElementKind* kind)
{
    for (const auto& [k, n] : KindNames) {
        // The match is exact and case-sensitive; kind is left untouched when nothing matches.
        if (name == QLatin1String(n)) {
            *kind = k;
            return true;
        }
    }
    return false;
}

QPointF PageElement::PagePosition() const
{
    // Adds the offset of every enclosing box: a label at (10, 5) in a box at (100, 40) on the
    // surface lies at (110, 45).
    QPointF position(Left, Top);
    for (const PageElement* box = Container; box; box = box->Container)
        position += QPointF(box->Left, box->Top);
    return position;
}

bool PageElement::ShownOnPage() const
{
    for (const PageElement* e = this; e; e = e->Container)
        if (!e->Visible)
            return false;
    return true;
}

void PageElement::Changed()
{
    // An element that no page owns only keeps the new value.
    if (mPage)
        mPage->NotifyChanged();
}

template <typename T>
void PageElement::Assign(T& field, const T& value, bool refit)
{
    field = value;
    if (refit)
        FitToCaption();
    Changed();
}

QStringList PageElement::CaptionLines() const
{
    // A label that sizes its width to the caption breaks only at the caption's own line breaks.
    if (AutoSize && !WordWrap)
        return HardLines(Caption);
    return WrapText(Font, Caption, Width);
}

void PageElement::FitToCaption()
{
    // For any other element, or a label without AutoSize, nothing is measured.
    if (Kind != ElementKind::Label || !AutoSize)
        return;
    // Width stays as it is, and only the height follows the wrapped lines.
    if (WordWrap) {
        Height = MeasureLines(Font, CaptionLines()).height();
        return;
    }
    const QSizeF size = MeasureLines(Font, HardLines(Caption));
    // Keeps the aligned edge in place: a right-aligned label at Left 100, Width 50 that measures
    // 30 wide moves to Left 120, so its right edge stays at 150; centred, it moves to Left 110.
    if (Alignment == AlignRight)
        Left = Right() - size.width();
    else if (Alignment == AlignCenter)
        Left = Left + Width / 2 - size.width() / 2;
    Width = size.width();
    Height = size.height();
}

void PageElement::SetCaption(const QString& caption) { Assign(Caption, caption, true); }

void PageElement::SetFont(const PageFont& font) { Assign(Font, font, true); }

template <typename T>
void PageElement::SetFontField(T PageFont::*field, T value)
{
    // Changes one member of a copy and goes through SetFont, so that any font change also
    // re-measures the label.
    PageFont font = Font;
    font.*field = std::move(value);
    SetFont(font);
}

void PageElement::SetFontName(const QString& name) { SetFontField(&PageFont::Name, name); }

void PageElement::SetFontSize(double size) { SetFontField(&PageFont::Size, size); }

void PageElement::SetFontBold(bool bold) { SetFontField(&PageFont::Bold, bold); }

void PageElement::SetFontItalic(bool italic) { SetFontField(&PageFont::Italic, italic); }

// Alignment alone does not re-measure; Left and Width stay until the next fit.
void PageElement::SetAlignment(int16_t alignment) { Assign(Alignment, alignment); }

void PageElement::SetAutoSize(bool on) { Assign(AutoSize, on, true); }

void PageElement::SetWordWrap(bool on) { Assign(WordWrap, on, true); }

void PageElement::SetForeColor(int32_t color) { Assign(ForeColor, color); }

void PageElement::SetBackColor(int32_t color) { Assign(BackColor, color); }

void PageElement::SetLeft(double left) { Move(left, Top); }

void PageElement::SetTop(double top) { Move(Left, top); }

void PageElement::SetWidth(double width) { Move(Left, Top, width, Height); }

void PageElement::SetHeight(double height) { Move(Left, Top, Width, height); }

void PageElement::Move(double left, double top) { Move(left, top, Width, Height); }

void PageElement::Move(double left, double top, double width, double height)
{
    Left = left;
    Top = top;
    // Compared before the assignment, so a move that keeps the same width does not re-measure.
    const bool widthChanged = width != Width;
    Width = width;
    Height = height;
    // A wrapped label keeps the width it is given; its height follows.
    if (widthChanged && AutoSize && WordWrap)
        FitToCaption();
    Changed();
}

void PageElement::SetX1(double x) { SetLine(x, Y1, X2, Y2); }

void PageElement::SetY1(double y) { SetLine(X1, y, X2, Y2); }

void PageElement::SetX2(double x) { SetLine(X1, Y1, x, Y2); }

void PageElement::SetY2(double y) { SetLine(X1, Y1, X2, y); }

void PageElement::SetLine(double x1, double y1, double x2, double y2)
{
    // End points are stored as given, with no fitting.
    X1 = x1;
    Y1 = y1;
    X2 = x2;
    Y2 = y2;
    Changed();
}

void PageElement::SetBorderColor(int32_t color) { Assign(BorderColor, color); }

void PageElement::SetBorderWidth(int width) { Assign(BorderWidth, width); }

void PageElement::SetPicture(PagePicturePtr picture)
{
    Picture = std::move(picture);
    // With Stretch the element keeps its own Width and Height and the picture is drawn into them;
    // a null picture leaves the size alone.
    if (!Stretch && Picture) {
        const QSizeF natural = Picture->naturalSize();
        Width = natural.width();
        Height = natural.height();
    }
    Changed();
}

void PageElement::SetStretch(bool on)
{
    Stretch = on;
    // Assigns the same picture again, so that turning Stretch off takes the natural size at once.
    SetPicture(Picture);
}

void PageElement::SetVisible(bool visible) { Assign(Visible, visible); }

QString WrapLabelText(const PageElement& label)
{
    return label.CaptionLines().join(QStringLiteral("\r\n"));
}
