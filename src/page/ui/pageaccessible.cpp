/*
 * Gives assistive technology a document for each page widget, whose children are read-only text
 * interfaces, one for each sheet line and each focus stop with words of its own. The factory that
 * Install sets up once builds a PageAccessible for every PageWidget. Its child queries first call
 * refresh, which deletes the old child interfaces and registers new ones, but only after the
 * page's generation has moved on. A child's place in the list is the number that the page's
 * accessibleChildOf gives its focus stops, so a child finds out whether it has focus by comparing
 * that number with its own.
 */
#include "page/ui/pageaccessible.h"

#include "page/ui/pagewidget.h"

#include <QPointer>
#include <QWidget>

namespace {

// One line of the sheet: read-only text over the page.
class PageLineAccessible : public QAccessibleInterface {
public:
    PageLineAccessible(PageWidget* page, const QString& text, int line) : mPage(page), mText(text), mLine(line) {}

    // The QPointer turns null once the widget is destroyed, and from then on every query answers
    // empty.
    bool isValid() const override { return !mPage.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return mPage ? mPage->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(mPage.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return mText;
        // The part of the line the focus mark is on, such as one number.
        const PageFocusStop* stop = focusedStop();
        // Only the line that holds the focus mark has a description; every other text but the name
        // is empty.
        return t == QAccessible::Description && stop ? stop->Detail : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        // Each line reports the whole page's rectangle in screen coordinates, since a line has no
        // box of its own.
        return mPage ? QRect(mPage->mapToGlobal(QPoint(0, 0)), mPage->size()) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        state.focusable = true;
        state.focused = focusedStop() != nullptr;
        return state;
    }

private:
    // The stop the page's focus mark is on when it is on this line.
    const PageFocusStop* focusedStop() const
    {
        if (!mPage || !mPage->hasFocus() || mPage->focusStop() < 0)
            return nullptr;
        const int stop = mPage->focusStop();
        // The child number the page gives the stop is compared with the index this line was given
        // in refresh.
        return mPage->accessibleChildOf(stop) == mLine ? &mPage->focusStops()[size_t(stop)] : nullptr;
    }

    QPointer<PageWidget> mPage;
    QString mText;
    int mLine;
};

QAccessibleInterface* PageFactory(const QString& className, QObject* object)
{
    // Anything else gets nullptr, so this factory answers only for page widgets.
    if (className == QLatin1String("PageWidget") && object && object->isWidgetType())
        return new PageAccessible(static_cast<PageWidget*>(object));
    return nullptr;
}

}  // namespace

PageAccessible::PageAccessible(PageWidget* page) : QAccessibleWidget(page, QAccessible::Document) {}

PageAccessible::~PageAccessible() { dropChildren(); }

void PageAccessible::Install()
{
    // The static's initializer runs once, so the factory is installed a single time however many
    // widgets are built.
    static const bool installed = [] {
        QAccessible::installFactory(PageFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

PageWidget* PageAccessible::page() const { return static_cast<PageWidget*>(widget()); }

void PageAccessible::dropChildren() const
{
    // The children are registered with QAccessible, so they are deleted through their ids, which
    // also drops the registration.
    for (QAccessibleInterface* child : std::as_const(mChildren))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(child));
    mChildren.clear();
}

void PageAccessible::refresh() const
{
    // A screen reader walking the children asks once a child: read the
    // sheet again only after the page has changed.
    if (page()->generation() == mGeneration)
        return;
    dropChildren();
    // mGeneration starts at the largest quint64, so the first query reads the sheet.
    mGeneration = page()->generation();
    // The lines of the sheet, then the cells of a table, each in its own
    // words.
    const QStringList lines = page()->readingLines() + page()->stopTexts();
    for (const QString& line : lines) {
        // The index is the child's place in the list. accessibleChildOf counts the same way,
        // reading lines first and then worded stops in order: with three reading lines, the second
        // worded stop is child 4.
        QAccessibleInterface* child = new PageLineAccessible(page(), line, int(mChildren.size()));
        QAccessible::registerAccessibleInterface(child);
        mChildren << child;
    }
}

int PageAccessible::childCount() const
{
    refresh();
    return int(mChildren.size());
}

QAccessibleInterface* PageAccessible::child(int index) const
{
    refresh();
    return index >= 0 && index < mChildren.size() ? mChildren[index] : nullptr;
}

int PageAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    refresh();
    // An interface that is not among the current children, such as one from before the last
    // refresh, gives -1.
    return int(mChildren.indexOf(const_cast<QAccessibleInterface*>(child)));
}

QAccessibleInterface* PageAccessible::childAt(int, int) const { return nullptr; }

QAccessibleInterface* PageAccessible::focusChild() const
{
    const int stop = page()->hasFocus() ? page()->focusStop() : -1;
    if (stop < 0)
        return nullptr;
    // For a stop with no line and no words, accessibleChildOf gives -1, which child turns into
    // nullptr.
    return child(page()->accessibleChildOf(stop));
}
