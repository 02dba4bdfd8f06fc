#include "page/ui/pagewidget.h"

#include "page/pagemodel.h"
#include "page/pagerenderer.h"
#include "page/pictures/picturerepaint.h"
#include "page/ui/pageaccessible.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolTip>
#include <QtMath>

#include <algorithm>
#include <functional>

namespace {

// A picture played over several paints asks its window for the next one,
// once the current paint is over.
void InstallPictureRepaint()
{
    static const bool installed = [] {
        SetPictureRepaintHandler([](QPaintDevice* device, const QRect& area) {
            if (device->devType() != QInternal::Widget)
                return;
            QWidget* widget = static_cast<QWidget*>(device);
            QTimer::singleShot(0, widget, [widget, area] { widget->update(area.adjusted(-1, -1, 1, 1)); });
        });
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace

PageWidget::PageWidget(PageModel* page, QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    PageAccessible::Install();
    InstallPictureRepaint();
    setAccessibleName(tr("Worksheet page"));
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
    emit scaleChanged();
}

double PageWidget::pageScale() const { return logicalDpiX() / 72.0 * mZoom; }

QPointF PageWidget::toWidget(const QPointF& pagePoint) const { return pagePoint * pageScale(); }

QPointF PageWidget::toPage(const QPointF& widgetPoint) const { return widgetPoint / pageScale(); }

std::vector<PageElement*> PageWidget::elementsAt(const QPointF& pagePoint) const
{
    std::vector<PageElement*> found;
    if (!mPage)
        return found;
    // Back to front per container, so the last found is the front one.
    const std::function<void(const PageElement*)> walk = [&](const PageElement* container) {
        for (PageElement* element : mPage->DrawingOrder(container)) {
            if (!element->ShownOnPage())
                continue;
            if (QRectF(element->PagePosition(), element->Rect().size()).contains(pagePoint))
                found.push_back(element);
            if (element->Kind == ElementKind::PictureBox)
                walk(element);
        }
    };
    walk(nullptr);
    std::reverse(found.begin(), found.end());
    return found;
}

bool PageWidget::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    // The front element under the mouse that has something to say.
    auto* help = static_cast<QHelpEvent*>(event);
    for (const PageElement* element : elementsAt(toPage(help->pos()))) {
        if (!element->ToolTip.isEmpty()) {
            QToolTip::showText(help->globalPos(), element->ToolTip, this);
            return true;
        }
    }
    QToolTip::hideText();
    event->ignore();
    return true;
}

void PageWidget::mousePressEvent(QMouseEvent* event)
{
    emit pagePressed(toPage(event->position()), event->button());
    event->accept();
}

QSize PageWidget::sizeHint() const
{
    if (!mPage)
        return QSize(0, 0);
    return QSize(qCeil(mPage->SurfaceWidth() * pageScale()),
                 qCeil(mPage->SurfaceHeight() * pageScale()));
}

void PageWidget::pageChanged()
{
    ++mGeneration;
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
