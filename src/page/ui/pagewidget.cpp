#include "page/ui/pagewidget.h"

#include "page/pagemodel.h"
#include "page/pagerenderer.h"

#include <QPainter>
#include <QtMath>

PageWidget::PageWidget(PageModel* page, QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setPage(page);
}

void PageWidget::setPage(PageModel* page)
{
    if (mPage)
        disconnect(mPage, nullptr, this, nullptr);
    mPage = page;
    if (mPage)
        connect(mPage, &PageModel::changed, this, &PageWidget::pageChanged);
    pageChanged();
}

void PageWidget::setZoom(double zoom)
{
    if (zoom <= 0 || zoom == mZoom)
        return;
    mZoom = zoom;
    pageChanged();
}

double PageWidget::pageScale() const { return logicalDpiX() / 72.0 * mZoom; }

QPointF PageWidget::toWidget(const QPointF& pagePoint) const { return pagePoint * pageScale(); }

QPointF PageWidget::toPage(const QPointF& widgetPoint) const { return widgetPoint / pageScale(); }

QSize PageWidget::sizeHint() const
{
    if (!mPage)
        return QSize(0, 0);
    return QSize(qCeil(mPage->SurfaceWidth() * pageScale()),
                 qCeil(mPage->SurfaceHeight() * pageScale()));
}

void PageWidget::pageChanged()
{
    // Most changes move elements; only a new surface size needs a relayout.
    const QSize size = sizeHint();
    if (size != mLaidOutSize) {
        mLaidOutSize = size;
        updateGeometry();
    }
    update();
}

void PageWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (!mPage || !mPage->SurfaceVisible())
        return;
    PageRenderOptions options;
    options.Scale = pageScale();
    RenderPage(painter, *mPage, options);
}
