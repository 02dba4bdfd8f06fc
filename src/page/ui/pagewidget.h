#pragma once

// Shows a page model at one point per page unit on the screen, times a
// zoom. Painting goes through the page renderer at the screen's logical
// dpi and the zoom, with fonts and lines sized for the device; Qt draws
// it at the device pixel ratio, so it stays sharp at every zoom. The one
// mapping between widget and page coordinates lives here: a press on the
// page is reported in page units, and elementsAt finds what lies there.

#include "page/pagemodel.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

class PageWidget : public QWidget {
    Q_OBJECT

public:
    explicit PageWidget(PageModel* page, QWidget* parent = nullptr);

    PageModel* page() const { return mPage; }
    void setPage(PageModel* page);

    // Page units to points: 1 shows the page at half the printed size.
    double zoom() const { return mZoom; }
    void setZoom(double zoom);

    // Painter units per page unit at the current dpi and zoom.
    double pageScale() const;
    // Widget position of a page point and the other way round.
    QPointF toWidget(const QPointF& pagePoint) const;
    QPointF toPage(const QPointF& widgetPoint) const;
    // The elements shown at a page point, the front one first.
    std::vector<PageElement*> elementsAt(const QPointF& pagePoint) const;

    // The sheet's text in reading order, for assistive technology; the
    // window that shows a worksheet sets where it comes from.
    void setReading(std::function<QStringList()> reading)
    {
        mReading = std::move(reading);
        ++mGeneration;
    }
    QStringList readingLines() const { return mReading ? mReading() : QStringList(); }
    // Counts the page's changes, so that readers ask for the lines again
    // only when the page has changed since.
    quint64 generation() const { return mGeneration; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    // A mouse button went down on the page, at this page point.
    void pagePressed(const QPointF& pagePoint, Qt::MouseButton button);
    // The zoom changed; anything placed over the page places itself again.
    void scaleChanged();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void pageChanged();

    QPointer<PageModel> mPage;
    double mZoom = 1.0;
    QSize mLaidOutSize;
    std::function<QStringList()> mReading;
    quint64 mGeneration = 0;
};
