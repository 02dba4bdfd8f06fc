#pragma once

// One element of a worksheet page: a label, line, image, picture box,
// shape, text box or command button, in page units (1/36 inch of paper).
// Fields are plain and may be read freely; write through the setters so
// that auto-sizing happens and the page is redrawn. A file reader that
// restores saved sizes may write the fields and call PageModel::NotifyChanged.

#include "page/pagepicture.h"
#include "page/textmetrics.h"

#include <QPointF>
#include <QRectF>
#include <QString>
#include <cstdint>

class PageModel;

enum class ElementKind { Label, Line, Image, PictureBox, Shape, TextBox, CommandButton };

// "Label", "Line", "Image", "PictureBox", "Shape", "TextBox", "CommandButton".
QString ElementKindName(ElementKind kind);
// False when the name is none of the above.
bool ElementKindFromName(const QString& name, ElementKind* kind);

// Label alignment values.
inline constexpr int16_t AlignLeft = 0;
inline constexpr int16_t AlignRight = 1;
inline constexpr int16_t AlignCenter = 2;

// An element that is not part of an array has this index.
inline constexpr int NoIndex = -1;

struct PageElement {
    QString Name;
    int Index = NoIndex;
    ElementKind Kind = ElementKind::Label;
    // The picture box holding this element; nullptr for the page surface.
    PageElement* Container = nullptr;

    // Labels, images, picture boxes, shapes, text boxes, buttons.
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
    // Lines.
    double X1 = 0;
    double Y1 = 0;
    double X2 = 0;
    double Y2 = 0;

    QString Caption;
    PageFont Font;
    int32_t ForeColor = 0;
    int32_t BackColor = 16777215;
    int32_t BorderColor = 0;
    int BorderWidth = 1;   // screen pixels
    bool Visible = true;
    int16_t Alignment = AlignLeft;
    bool AutoSize = false;
    bool WordWrap = false;
    bool Stretch = false;
    PagePicturePtr Picture;
    QString Tag;
    // Shown when the mouse rests on the element on screen; never printed
    // or saved.
    QString ToolTip;

    // Drawing order inside the container: higher is in front.
    int64_t ZOrder = 0;

    double Right() const { return Left + Width; }
    double Bottom() const { return Top + Height; }
    QRectF Rect() const { return QRectF(Left, Top, Width, Height); }
    // Top-left corner on the page surface, through the containers.
    QPointF PagePosition() const;
    bool OnSurface() const { return Container == nullptr; }
    // Visible, and so are all of its containers.
    bool ShownOnPage() const;

    void SetCaption(const QString& caption);
    void SetFont(const PageFont& font);
    void SetFontName(const QString& name);
    void SetFontSize(double size);
    void SetFontBold(bool bold);
    void SetFontItalic(bool italic);
    void SetAlignment(int16_t alignment);
    void SetAutoSize(bool on);
    void SetWordWrap(bool on);
    void SetForeColor(int32_t color);
    void SetBackColor(int32_t color);

    void SetLeft(double left);
    void SetTop(double top);
    void SetWidth(double width);
    void SetHeight(double height);
    void Move(double left, double top);
    void Move(double left, double top, double width, double height);

    void SetX1(double x);
    void SetY1(double y);
    void SetX2(double x);
    void SetY2(double y);
    void SetLine(double x1, double y1, double x2, double y2);
    void SetBorderColor(int32_t color);
    void SetBorderWidth(int width);

    // Without Stretch the element takes the picture's natural size.
    void SetPicture(PagePicturePtr picture);
    void SetStretch(bool on);

    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }

    // The lines a label shows: wrapped at its width unless it sizes its
    // width to the caption. The renderer draws exactly these lines.
    QStringList CaptionLines() const;
    // Re-measures an auto-size label about its alignment.
    void FitToCaption();

private:
    friend class PageModel;
    void Changed();
    // Sets a property, re-measures an auto-size label when asked, redraws.
    template <typename T>
    void Assign(T& field, const T& value, bool refit = false);
    template <typename T>
    void SetFontField(T PageFont::*field, T value);
    PageModel* mPage = nullptr;
};

// The label's caption with CR LF at every place where it wraps on the page.
QString WrapLabelText(const PageElement& label);
