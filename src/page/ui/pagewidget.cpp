#include "page/ui/pagewidget.h"

#include "page/pagemodel.h"
#include "page/pagerenderer.h"
#include "page/pictures/picturerepaint.h"
#include "page/ui/pageaccessible.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolTip>
#include <QtMath>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <utility>
#include <functional>

namespace {

// A kept page image is at most this many device pixels (32 MB); a page
// zoomed larger is rendered straight onto the widget at every paint.
constexpr qint64 MaxImagePixels = 8 * 1024 * 1024;

// The page widget rendering its image now, and that image: a picture that
// asks for another paint from the image means that widget.
PageWidget* renderingWidget = nullptr;
const QPaintDevice* renderingImage = nullptr;

}  // namespace

void PageWidget::requestPictureRepaint(QPaintDevice* device, const QRect& area)
{
    QWidget* widget = nullptr;
    if (device->devType() == QInternal::Widget) {
        widget = static_cast<QWidget*>(device);
    } else if (device == renderingImage && renderingWidget) {
        // The image holds an unfinished picture: the next paint renders it
        // again, and the picture goes on from where it stopped.
        renderingWidget->mPageImageStale = true;
        widget = renderingWidget;
    }
    if (!widget)
        return;
    // Once the current paint is over.
    QTimer::singleShot(0, widget, [widget, area] { widget->update(area.adjusted(-1, -1, 1, 1)); });
}

PageWidget::PageWidget(PageModel* page, QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    PageAccessible::Install();
    static const bool repaintInstalled = [] {
        SetPictureRepaintHandler(&PageWidget::requestPictureRepaint);
        return true;
    }();
    Q_UNUSED(repaintInstalled);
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

const std::vector<PageFocusStop>& PageWidget::focusStops() const
{
    if (mStopsGeneration != mGeneration) {
        mStopsGeneration = mGeneration;
        mStops = mStopsSource ? mStopsSource() : std::vector<PageFocusStop>();
    }
    return mStops;
}

int PageWidget::focusStop() const
{
    // A new sheet may have fewer stops: the mark stays on the last one.
    const int count = int(focusStops().size());
    return count == 0 || mStop < 0 ? -1 : std::min(mStop, count - 1);
}

void PageWidget::setFocusStop(int index)
{
    const int count = int(focusStops().size());
    if (count == 0)
        return;
    mStop = std::clamp(index, 0, count - 1);
    update();
    announceFocusStop();
}

QStringList PageWidget::stopTexts() const
{
    QStringList texts;
    for (const PageFocusStop& stop : focusStops())
        if (stop.Line < 0 && !stop.Text.isEmpty())
            texts << stop.Text;
    return texts;
}

int PageWidget::readingLineCount() const
{
    if (mLineCountGeneration != mGeneration) {
        mLineCountGeneration = mGeneration;
        mLineCount = int(readingLines().size());
    }
    return mLineCount;
}

int PageWidget::accessibleChildOf(int index) const
{
    const std::vector<PageFocusStop>& stops = focusStops();
    if (index < 0 || size_t(index) >= stops.size())
        return -1;
    if (stops[size_t(index)].Line >= 0)
        return stops[size_t(index)].Line;
    if (stops[size_t(index)].Text.isEmpty())
        return -1;
    int before = 0;
    for (int i = 0; i < index; ++i)
        if (stops[size_t(i)].Line < 0 && !stops[size_t(i)].Text.isEmpty())
            ++before;
    return readingLineCount() + before;
}

int PageWidget::gridMove(int from, int key) const
{
    const std::vector<PageFocusStop>& stops = focusStops();
    const PageFocusStop& here = stops[size_t(from)];
    int best = from;
    std::pair<int, int> bestScore(INT_MAX, INT_MAX);
    for (int i = 0; i < int(stops.size()); ++i) {
        const PageFocusStop& s = stops[size_t(i)];
        if (s.Row < 0)
            continue;
        const int rows = s.Row - here.Row, columns = s.Column - here.Column;
        // The nearest along the key's way, then the nearest across it:
        // Left and Right stay in the row, Up and Down keep the column as
        // near as the grid allows, Home and End go to the row's ends.
        std::pair<int, int> score;
        switch (key) {
        case Qt::Key_Right: score = {rows == 0 && columns > 0 ? columns : INT_MAX, 0}; break;
        case Qt::Key_Left: score = {rows == 0 && columns < 0 ? -columns : INT_MAX, 0}; break;
        case Qt::Key_Down: score = {rows > 0 ? rows : INT_MAX, std::abs(columns)}; break;
        case Qt::Key_Up: score = {rows < 0 ? -rows : INT_MAX, std::abs(columns)}; break;
        case Qt::Key_Home: score = {rows == 0 ? s.Column : INT_MAX, 0}; break;
        case Qt::Key_End: score = {rows == 0 ? -s.Column : INT_MAX, 0}; break;
        default: return -1;
        }
        if (score.first != INT_MAX && score < bestScore) {
            bestScore = score;
            best = i;
        }
    }
    return best;
}

QRect PageWidget::stopRect(const PageFocusStop& stop) const
{
    const QRectF box(toWidget(stop.Box.topLeft()), toWidget(stop.Box.bottomRight()));
    return box.toAlignedRect().adjusted(-3, -3, 3, 3);
}

void PageWidget::announceFocusStop()
{
    const int index = focusStop();
    if (index < 0 || !hasFocus())
        return;
    const PageFocusStop& stop = focusStops()[size_t(index)];
    emit focusStopShown(stopRect(stop));
    const int child = accessibleChildOf(index);
    if (child < 0)
        return;
    // The line (or the cell) the mark is on gets the focus; its
    // description says which part of it, so a reader says both.
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(child);
    QAccessible::updateAccessibility(&focus);
    QAccessibleEvent detail(this, QAccessible::DescriptionChanged);
    detail.setChild(child);
    QAccessible::updateAccessibility(&detail);
}

void PageWidget::keyPressEvent(QKeyEvent* event)
{
    const int count = int(focusStops().size());
    const int index = focusStop();
    // Keys a box over the page let pass (Enter in the number editor) are
    // not the page's.
    if (!hasFocus() || count == 0 || event->modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    // On a table the arrows move across its rows and columns.
    if (index >= 0 && focusStops()[size_t(index)].Row >= 0) {
        const int to = gridMove(index, event->key());
        if (to >= 0) {
            setFocusStop(to);
            event->accept();
            return;
        }
    }
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        setFocusStop(index + 1);
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        setFocusStop(std::max(index - 1, 0));
        break;
    case Qt::Key_Home:
        setFocusStop(0);
        break;
    case Qt::Key_End:
        setFocusStop(count - 1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (index >= 0) {
            emit focusStopActivated(index);
            // What the stop says may have changed (a cell now blank); a
            // number editor that took the focus speaks for itself.
            announceFocusStop();
        }
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void PageWidget::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    if (focusStop() < 0 && !focusStops().empty())
        mStop = 0;
    update();
    announceFocusStop();
}

void PageWidget::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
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
    mPageImageStale = true;
    // Most changes move elements; only a new surface size needs a relayout.
    const QSizeF surface = mPage ? QSizeF(mPage->SurfaceWidth(), mPage->SurfaceHeight()) : QSizeF();
    if (surface != mLaidOutSurface || mZoom != mLaidOutZoom) {
        mLaidOutSurface = surface;
        mLaidOutZoom = mZoom;
        const QSize size = sizeHint();
        if (size != mLaidOutSize) {
            mLaidOutSize = size;
            updateGeometry();
        }
    }
    update();
}

void PageWidget::changeEvent(QEvent* event)
{
    // The grey around the page is the palette's.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        mPageImageStale = true;
    QWidget::changeEvent(event);
}

void PageWidget::paintPage(QPainter& painter, const QRect& visible) const
{
    painter.fillRect(visible, palette().window());
    if (!mPage || !mPage->SurfaceVisible())
        return;
    PageRenderOptions options;
    options.Scale = pageScale();
    options.Visible = visible;
    RenderPage(painter, *mPage, options);
}

const QImage& PageWidget::pageImage(const QRegion& needed)
{
    const qreal ratio = devicePixelRatioF();
    const QSize pixels(qCeil(width() * ratio), qCeil(height() * ratio));
    if (qint64(pixels.width()) * pixels.height() > MaxImagePixels) {
        mPageImage = QImage();
        return mPageImage;
    }
    // Fonts are sized for the device's dpi: the image takes the widget's.
    const int dotsPerMeterX = qRound(logicalDpiX() / 0.0254);
    const int dotsPerMeterY = qRound(logicalDpiY() / 0.0254);
    if (mPageImageStale || mPageImage.size() != pixels || mPageImage.devicePixelRatio() != ratio ||
        mPageImage.dotsPerMeterX() != dotsPerMeterX || mPageImage.dotsPerMeterY() != dotsPerMeterY) {
        if (mPageImage.size() != pixels)
            mPageImage = QImage(pixels, QImage::Format_RGB32);
        if (mPageImage.isNull())
            return mPageImage;
        mPageImage.setDevicePixelRatio(ratio);
        mPageImage.setDotsPerMeterX(dotsPerMeterX);
        mPageImage.setDotsPerMeterY(dotsPerMeterY);
        mPageImageStale = false;
        mPageImageDone = QRegion();
    }
    // Bands the page's whole width: a picture cut at a side of a piece
    // could differ by a shade where the pieces meet.
    QRegion wanted;
    for (const QRect& area : needed)
        wanted += QRect(0, area.top(), width(), area.height());
    const QRegion missing = wanted.intersected(rect()) - mPageImageDone;
    if (missing.isEmpty())
        return mPageImage;
    mPageImageDone += missing;
    QPainter painter(&mPageImage);
    painter.setClipRegion(missing);
    renderingWidget = this;
    renderingImage = &mPageImage;
    paintPage(painter, missing.boundingRect());
    renderingWidget = nullptr;
    renderingImage = nullptr;
    return mPageImage;
}

void PageWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // A hidden surface says nothing when it hides: what is kept stays for
    // when it is shown again, which is reported as a change.
    if (!mPage || !mPage->SurfaceVisible()) {
        painter.fillRect(rect(), palette().window());
        return;
    }
    const QImage& image = pageImage(event->region());
    if (image.isNull()) {
        paintPage(painter, event->rect());
    } else {
        // Whole image pixels over the area to paint, one to one on the
        // device; the paint's clip keeps the rest as it is.
        const qreal ratio = image.devicePixelRatio();
        const QRect pixels = QRectF(QRectF(event->rect()).topLeft() * ratio, QSizeF(event->rect().size()) * ratio)
                                 .toAlignedRect()
                                 .intersected(image.rect());
        painter.drawImage(QRectF(QPointF(pixels.topLeft()) / ratio, QSizeF(pixels.size()) / ratio), image,
                          QRectF(pixels));
    }
    // The focus mark is the screen's alone: printing draws the model, not
    // this widget.
    const int stop = hasFocus() ? focusStop() : -1;
    if (stop >= 0) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRect(stopRect(focusStops()[size_t(stop)]));
    }
}
