#pragma once

// The worksheet page: a white surface in page units holding element
// arrays addressed by name and index, and the figures drawn on it.

#include "page/pageelement.h"

#include <QHash>
#include <QObject>
#include <QPointF>
#include <map>
#include <memory>
#include <vector>

// A circle or an arc drawn on the surface; it stays until the next clear.
// Printed pen width of a question number's circle, in printer pixels.
inline constexpr int CirclePrintWidth = 2;

struct PageDrawing {
    enum class Type { Circle, Arc };
    Type Kind = Type::Circle;
    QPointF Centre;
    double Radius = 0;
    // Radians, counter-clockwise from positive x with "up" positive; the
    // arc runs counter-clockwise from StartAngle to EndAngle.
    double StartAngle = 0;
    double EndAngle = 0;
    int32_t Color = 0;
    int PenWidth = 1;   // screen pixels
    int PrintWidth = CirclePrintWidth;   // printer pixels
};

// The name of an element array, equal to any spelling of it in other
// case: a look-up by name costs no lower-case copy of the name.
struct ArrayName {
    QString Name;
    bool operator==(const ArrayName& other) const
    {
        return Name.compare(other.Name, Qt::CaseInsensitive) == 0;
    }
};
size_t qHash(const ArrayName& key, size_t seed = 0) noexcept;

class PageModel : public QObject {
    Q_OBJECT

public:
    explicit PageModel(QObject* parent = nullptr);
    ~PageModel() override;

    // The surface.
    double SurfaceWidth() const { return mWidth; }
    double SurfaceHeight() const { return mHeight; }
    void SetSurfaceSize(double width, double height);
    int32_t BackColor() const { return mBackColor; }
    // A hidden surface collects changes silently and redraws once shown.
    bool SurfaceVisible() const { return mVisible; }
    void SetSurfaceVisible(bool visible);
    void ShowSurface() { SetSurfaceVisible(true); }
    void HideSurface() { SetSurfaceVisible(false); }

    // Creates a design element (a template, or a single element when
    // index is NoIndex) in container, nullptr meaning the surface. The
    // first element of an array is its template. Returns nullptr, leaving
    // the page unchanged, when the element exists already.
    PageElement* AddElement(ElementKind kind, const QString& name, int index = NoIndex,
                            PageElement* container = nullptr);
    // Creates element index of an array as a copy of its template: every
    // property and the Tag, hidden. Returns nullptr, leaving the page
    // unchanged, when it exists already or the array has no template.
    PageElement* CreateFromTemplate(const QString& name, int index);

    // nullptr when absent; names compare without regard to case.
    PageElement* Find(const QString& name, int index = NoIndex) const;
    bool Exists(const QString& name, int index = NoIndex) const;
    // The element of that kind; when absent, a detached stand-in whose
    // changes go nowhere, so a failing step passes over quietly.
    PageElement& label(const QString& name, int index = NoIndex);
    PageElement& line(const QString& name, int index = NoIndex);
    PageElement& image(const QString& name, int index = NoIndex);
    PageElement& pictureBox(const QString& name, int index = NoIndex);
    PageElement& shape(const QString& name, int index = NoIndex);
    PageElement& element(const QString& name, int index = NoIndex);
    // Indexes of an array in ascending order.
    std::vector<int> Indexes(const QString& name) const;

    // Every element in creation order: design elements, then copies.
    const std::vector<PageElement*>& Elements() const { return mOrder; }
    // Children of container (nullptr: the surface) back to front.
    std::vector<PageElement*> DrawingOrder(const PageElement* container) const;
    void BringToFront(PageElement& element);
    // Moves element into box (nullptr: the surface); its coordinates stay
    // as numbers and are read relative to the new container.
    void SetContainer(PageElement& element, PageElement* box);

    // Figures drawn on the surface.
    const std::vector<PageDrawing>& Drawings() const { return mDrawings; }
    void ClearDrawings();
    int DrawWidth() const { return mDrawWidth; }
    void SetDrawWidth(int width) { mDrawWidth = width; }
    void DrawCircle(double x, double y, double radius, int32_t color);
    // printWidth: the printed pen width, in printer pixels.
    void DrawArc(double x, double y, double radius, double startAngle, double endAngle,
                 int32_t color, int printWidth = CirclePrintWidth);

    // Redraws now, or once the surface is shown again.
    void NotifyChanged();

    // What the elements and figures are now, to be put back after a trial
    // layout. Elements made after the snapshot keep what they have.
    struct Snapshot {
        std::vector<PageElement> Elements;
        std::vector<PageDrawing> Drawings;
    };
    Snapshot TakeSnapshot() const;
    void RestoreSnapshot(const Snapshot& snapshot);

    // An independent page with the same surface, elements (arrays,
    // templates, containers, drawing order) and figures, so that a printout
    // can show what the page does not, such as the answer key.
    std::unique_ptr<PageModel> Copy() const;

signals:
    void changed();

private:
    PageElement& Kinded(ElementKind kind, const QString& name, int index);
    PageElement* Adopt(std::unique_ptr<PageElement> element);
    void AddDrawing(PageDrawing::Type kind, const QPointF& centre, double radius,
                    double startAngle, double endAngle, int32_t color, int printWidth);

    std::vector<std::unique_ptr<PageElement>> mOwned;
    std::vector<PageElement*> mOrder;
    // array name -> index -> element
    QHash<ArrayName, std::map<int, PageElement*>> mArrays;
    QHash<ArrayName, PageElement*> mTemplates;
    PageElement mStandIn;
    std::vector<PageDrawing> mDrawings;
    double mWidth = 310.5;
    double mHeight = 396;
    int32_t mBackColor = 16777215;
    bool mVisible = true;
    bool mPendingChange = false;
    int mDrawWidth = 1;
    int64_t mNextZ = 0;
};
