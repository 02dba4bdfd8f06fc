#include "page/ui/pageview.h"

#include "page/pagemodel.h"
#include "page/ui/pagewidget.h"

#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>

namespace {

// Grey around the page, in pixels.
constexpr int Margin = 8;
// The page widget shows page units at zoom 1 as points, half the printed
// size: 100 % of the paper is zoom 2.
constexpr double PercentPerZoom = 50.0;
// A fitted page never shrinks to nothing in a tiny window.
constexpr double MinFittedZoom = 0.1;

}  // namespace

PageView::PageView(PageModel* page, QWidget* parent)
    : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setAlignment(Qt::AlignCenter);
    setWidgetResizable(false);
    setBackgroundRole(QPalette::Dark);
    // Tab goes straight to the page, which shows where its focus is; keys
    // the page does not use (Page Up, Page Down) still scroll the view.
    setFocusPolicy(Qt::NoFocus);
    mPageWidget = new PageWidget(page);
    setWidget(mPageWidget);
    // A screen reader says what a scroll bar moves.
    verticalScrollBar()->setAccessibleName(tr("Page, up and down"));
    horizontalScrollBar()->setAccessibleName(tr("Page, left and right"));
    // The keyboard's focus mark stays in sight.
    connect(mPageWidget, &PageWidget::focusStopShown, this, [this](const QRect& box) {
        ensureVisible(box.center().x(), box.center().y(), box.width() / 2 + Margin, box.height() / 2 + Margin);
    });
    // New paper changes the page's size on screen and what fits.
    connect(page, &PageModel::changed, this, &PageView::pageChanged);
}

void PageView::pageChanged()
{
    const PageModel* page = mPageWidget->page();
    if (page && QSizeF(page->SurfaceWidth(), page->SurfaceHeight()) == mZoomedSurface)
        return;
    applyZoom();
}

double PageView::widgetZoom() const
{
    const PageModel* page = mPageWidget->page();
    if (mZoom.ZoomMode == PageZoom::Mode::Percent || !page || page->SurfaceWidth() <= 0 ||
        page->SurfaceHeight() <= 0)
        return mZoom.Percent / PercentPerZoom;
    const double pixelsPerUnit = mPageWidget->logicalDpiX() / 72.0;
    const QSize room = viewport()->size() - QSize(2 * Margin, 2 * Margin);
    const double byWidth = room.width() / (page->SurfaceWidth() * pixelsPerUnit);
    double zoom = byWidth;
    if (mZoom.ZoomMode == PageZoom::Mode::FitPage) {
        zoom = std::min(byWidth, room.height() / (page->SurfaceHeight() * pixelsPerUnit));
    } else if (page->SurfaceHeight() * pixelsPerUnit * byWidth > room.height()) {
        // The page is taller than the view: leave room for the scroll bar.
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        zoom = (room.width() - bar) / (page->SurfaceWidth() * pixelsPerUnit);
    }
    return std::max(zoom, MinFittedZoom);
}

void PageView::applyZoom()
{
    if (const PageModel* page = mPageWidget->page())
        mZoomedSurface = QSizeF(page->SurfaceWidth(), page->SurfaceHeight());
    mPageWidget->setZoom(widgetZoom());
    mPageWidget->resize(mPageWidget->sizeHint());
}

void PageView::setZoom(const PageZoom& zoom)
{
    zoomAbout(zoom, viewport()->rect().center());
}

void PageView::zoomAbout(const PageZoom& zoom, const QPoint& viewportPoint)
{
    const QPointF pagePoint = mPageWidget->toPage(mPageWidget->mapFrom(viewport(), viewportPoint));
    const bool changed = zoom != mZoom;
    mZoom = zoom;
    applyZoom();
    // The page point goes back under the view point, as far as the
    // scroll bars reach.
    const QPointF widgetPoint = mPageWidget->toWidget(pagePoint);
    horizontalScrollBar()->setValue(int(std::lround(widgetPoint.x() - viewportPoint.x())));
    verticalScrollBar()->setValue(int(std::lround(widgetPoint.y() - viewportPoint.y())));
    if (changed)
        emit zoomChanged(mZoom);
}

double PageView::shownPercent() const
{
    return mPageWidget->zoom() * PercentPerZoom;
}

void PageView::zoomIn()
{
    setZoom(ZoomedIn(shownPercent()));
}

void PageView::zoomOut()
{
    setZoom(ZoomedOut(shownPercent()));
}

void PageView::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    if (mZoom.ZoomMode != PageZoom::Mode::Percent)
        applyZoom();
}

void PageView::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QScrollArea::wheelEvent(event);
        return;
    }
    const int delta = event->angleDelta().y();
    if (delta != 0) {
        const PageZoom next = delta > 0 ? ZoomedIn(shownPercent()) : ZoomedOut(shownPercent());
        zoomAbout(next, event->position().toPoint());
    }
    event->accept();
}
