/*
 * Keeps the page's elements: mOwned owns them, mOrder lists them in creation order, mArrays finds
 * them by name (in any case) and index, and mTemplates holds the first element made under each
 * name. Each change goes through NotifyChanged, which emits changed only while the surface is
 * visible and otherwise marks a change as pending. One counter hands out ZOrder values, so an
 * element that is added, raised or moved to another box is drawn in front of the others. Snapshots
 * pair elements with their positions in mOrder, which the shown code only ever appends to.
 */
#include "page/pagemodel.h"

#include <algorithm>

namespace {

ArrayName ArrayKey(const QString& name) { return ArrayName{name}; }

} // namespace

size_t qHash(const ArrayName& key, size_t seed) noexcept
{
    // Folded as the comparison folds, so equal names hash alike.
    size_t hash = seed;
    // ASCII letters are lowered by setting bit 0x20 ('A' 0x41 becomes 'a' 0x61), and other
    // characters take full case folding, so "lblHdrFtr" and "LBLHDRFTR" hash alike.
    for (const QChar c : key.Name) {
        const char16_t folded = c.unicode() < 0x80 ? (c >= u'A' && c <= u'Z' ? char16_t(c.unicode() | 0x20)
                                                                               : c.unicode())
                                                   : c.toCaseFolded().unicode();
        hash = hash * 31 + folded;
    }
    return hash ^ (hash >> 17);
}

PageModel::PageModel(QObject* parent) : QObject(parent) {}

PageModel::~PageModel() = default;

void PageModel::SetSurfaceSize(double width, double height)
{
    mWidth = width;
    mHeight = height;
    NotifyChanged();
}

void PageModel::SetSurfaceVisible(bool visible)
{
    mVisible = visible;
    // Hiding only records the state. Showing marks a change as pending and notifies, so the page
    // redraws once even if nothing changed while it was hidden.
    if (visible) {
        mPendingChange = true;
        NotifyChanged();
    }
}

void PageModel::NotifyChanged()
{
    // While hidden, only the pending flag is set; the first notify once visible clears it and
    // emits a single changed.
    if (!mVisible) {
        mPendingChange = true;
        return;
    }
    mPendingChange = false;
    emit changed();
}

PageElement* PageModel::Adopt(std::unique_ptr<PageElement> element)
{
    // Takes ownership and gives the element the next Z, in front of everything made before it. It
    // is registered under its name and index, and an entry already there would be overwritten, so
    // callers check Exists first.
    element->mPage = this;
    element->ZOrder = ++mNextZ;
    PageElement* raw = element.get();
    mOwned.push_back(std::move(element));
    mOrder.push_back(raw);
    mArrays[ArrayKey(raw->Name)][raw->Index] = raw;
    NotifyChanged();
    return raw;
}

PageElement* PageModel::AddElement(ElementKind kind, const QString& name, int index,
                                   PageElement* container)
{
    if (Exists(name, index))
        return nullptr;
    auto element = std::make_unique<PageElement>();
    element->Kind = kind;
    element->Name = name;
    element->Index = index;
    element->Container = container;
    PageElement* added = Adopt(std::move(element));
    // Only the first element made under a name becomes its template, whatever its index; later
    // calls for other indexes leave the template alone.
    if (!mTemplates.contains(ArrayKey(name)))
        mTemplates.insert(ArrayKey(name), added);
    return added;
}

PageElement* PageModel::CreateFromTemplate(const QString& name, int index)
{
    const PageElement* source = mTemplates.value(ArrayKey(name));
    if (!source || Exists(name, index))
        return nullptr;
    // Copies every field of the template, Container and Caption included; Adopt then sets its page
    // and gives it a Z in front of the template.
    auto copy = std::make_unique<PageElement>(*source);
    copy->Index = index;
    // Stays hidden until the caller shows it.
    copy->Visible = false;
    return Adopt(std::move(copy));
}

PageElement* PageModel::Find(const QString& name, int index) const
{
    const auto array = mArrays.constFind(ArrayKey(name));
    if (array == mArrays.constEnd())
        return nullptr;
    const auto found = array->find(index);
    return found == array->end() ? nullptr : found->second;
}

bool PageModel::Exists(const QString& name, int index) const { return Find(name, index); }

PageElement& PageModel::Kinded(ElementKind kind, const QString& name, int index)
{
    PageElement* found = Find(name, index);
    if (found && found->Kind == kind)
        return *found;
    mStandIn = PageElement();
    mStandIn.Kind = kind;
    mStandIn.Name = name;
    mStandIn.Index = index;
    return mStandIn;
}

PageElement& PageModel::label(const QString& name, int index)
{
    return Kinded(ElementKind::Label, name, index);
}

PageElement& PageModel::line(const QString& name, int index)
{
    return Kinded(ElementKind::Line, name, index);
}

PageElement& PageModel::image(const QString& name, int index)
{
    return Kinded(ElementKind::Image, name, index);
}

PageElement& PageModel::pictureBox(const QString& name, int index)
{
    return Kinded(ElementKind::PictureBox, name, index);
}

PageElement& PageModel::shape(const QString& name, int index)
{
    return Kinded(ElementKind::Shape, name, index);
}

PageElement& PageModel::element(const QString& name, int index)
{
    if (PageElement* found = Find(name, index))
        return *found;
    return Kinded(ElementKind::Label, name, index);
}

std::vector<int> PageModel::Indexes(const QString& name) const
{
    std::vector<int> indexes;
    const auto array = mArrays.constFind(ArrayKey(name));
    // std::map keeps its keys sorted, so the indexes come out ascending with no sort.
    if (array != mArrays.constEnd())
        for (const auto& entry : *array)
            indexes.push_back(entry.first);
    return indexes;
}

std::vector<PageElement*> PageModel::DrawingOrder(const PageElement* container) const
{
    std::vector<PageElement*> children;
    for (PageElement* element : mOrder)
        if (element->Container == container)
            children.push_back(element);
    // Stable, so elements with equal Z keep creation order.
    std::stable_sort(children.begin(), children.end(),
                     [](const PageElement* a, const PageElement* b) { return a->ZOrder < b->ZOrder; });
    return children;
}

void PageModel::BringToFront(PageElement& element)
{
    if (element.mPage != this)
        return;
    element.ZOrder = ++mNextZ;
    NotifyChanged();
}

void PageModel::SetContainer(PageElement& element, PageElement* box)
{
    if (element.mPage != this)
        return;
    // A box may not end up inside itself.
    for (const PageElement* b = box; b; b = b->Container)
        if (b == &element)
            return;
    element.Container = box;
    // A new Z puts it in front of its new siblings.
    element.ZOrder = ++mNextZ;
    NotifyChanged();
}

PageModel::Snapshot PageModel::TakeSnapshot() const
{
    Snapshot snapshot;
    snapshot.Elements.reserve(mOrder.size());
    // Copied by value in mOrder order, which is the order RestoreSnapshot writes them back in.
    for (const PageElement* element : mOrder)
        snapshot.Elements.push_back(*element);
    snapshot.Drawings = mDrawings;
    return snapshot;
}

void PageModel::RestoreSnapshot(const Snapshot& snapshot)
{
    // Pairs elements by position, so elements added after the snapshot lie past its end and keep
    // their state. Whole elements are assigned, so Container, ZOrder and Picture come back as they
    // were.
    for (size_t i = 0; i < snapshot.Elements.size() && i < mOrder.size(); ++i)
        *mOrder[i] = snapshot.Elements[i];
    mDrawings = snapshot.Drawings;
    NotifyChanged();
}

std::unique_ptr<PageModel> PageModel::Copy() const
{
    auto copy = std::make_unique<PageModel>();
    copy->mWidth = mWidth;
    copy->mHeight = mHeight;
    copy->mBackColor = mBackColor;
    copy->mVisible = mVisible;
    copy->mDrawWidth = mDrawWidth;
    copy->mNextZ = mNextZ;
    copy->mDrawings = mDrawings;
    // Maps each old element to its twin, for the Container and template fix-ups below.
    QHash<const PageElement*, PageElement*> copied;
    copied.reserve(qsizetype(mOrder.size()));
    for (const PageElement* element : mOrder) {
        auto twin = std::make_unique<PageElement>(*element);
        // A twin is copied with the source page pointer, so it is pointed at the new page before
        // anything can change it.
        twin->mPage = copy.get();
        PageElement* raw = twin.get();
        copied.insert(element, raw);
        copy->mOwned.push_back(std::move(twin));
        copy->mOrder.push_back(raw);
        copy->mArrays[ArrayKey(raw->Name)][raw->Index] = raw;
    }
    // Containers are created before what they hold, but a later move may
    // put an element into a box made after it: map them once all exist.
    for (PageElement* element : copy->mOrder)
        element->Container = copied.value(element->Container, nullptr);
    // Templates point at the twins, so CreateFromTemplate on the copy clones the copy's own
    // elements.
    for (auto it = mTemplates.constBegin(); it != mTemplates.constEnd(); ++it)
        copy->mTemplates.insert(it.key(), copied.value(it.value(), nullptr));
    return copy;
}

void PageModel::ClearDrawings()
{
    mDrawings.clear();
    NotifyChanged();
}

void PageModel::AddDrawing(PageDrawing::Type kind, const QPointF& centre, double radius,
                           double startAngle, double endAngle, int32_t color, int printWidth)
{
    PageDrawing figure;
    figure.Kind = kind;
    figure.Centre = centre;
    figure.Radius = radius;
    figure.StartAngle = startAngle;
    figure.EndAngle = endAngle;
    figure.Color = color;
    // Takes the DrawWidth in force now; changing DrawWidth later leaves figures already added as
    // they are.
    figure.PenWidth = mDrawWidth;
    figure.PrintWidth = printWidth;
    mDrawings.push_back(figure);
    NotifyChanged();
}

void PageModel::DrawCircle(double x, double y, double radius, int32_t color)
{
    // A circle needs no angles, and it prints at CirclePrintWidth.
    AddDrawing(PageDrawing::Type::Circle, QPointF(x, y), radius, 0, 0, color, CirclePrintWidth);
}

void PageModel::DrawArc(double x, double y, double radius, double startAngle, double endAngle,
                        int32_t color, int printWidth)
{
    AddDrawing(PageDrawing::Type::Arc, QPointF(x, y), radius, startAngle, endAngle, color, printWidth);
}
