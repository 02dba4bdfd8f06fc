#pragma once

// The scrolling view of a worksheet page: the page widget centred in it,
// scaled to fit the page or its width into the view, or at a percentage
// of the printed paper. Ctrl+wheel zooms about the point under the
// cursor; Ctrl+plus, Ctrl+minus and Ctrl+0 (fit page) are the window's.

#include "page/pagezoom.h"

#include <QScrollArea>

class PageModel;
class PageWidget;

class PageView : public QScrollArea {
    Q_OBJECT

public:
    explicit PageView(PageModel* page, QWidget* parent = nullptr);

    PageWidget* pageWidget() const { return mPageWidget; }

    PageZoom zoom() const { return mZoom; }
    void setZoom(const PageZoom& zoom);
    void zoomIn();
    void zoomOut();
    // The percentage of the printed paper shown now, fitted or not.
    double shownPercent() const;

    // Zooms so that the page point under the view point stays there.
    void zoomAbout(const PageZoom& zoom, const QPoint& viewportPoint);

signals:
    // The user or the window chose another zoom.
    void zoomChanged(const PageZoom& zoom);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // The page widget's zoom for the chosen zoom and the view's size.
    double widgetZoom() const;
    void applyZoom();
    // Only new paper needs the zoom again: most page changes move
    // elements and leave the surface as it was.
    void pageChanged();

    QSizeF mZoomedSurface;

    PageWidget* mPageWidget = nullptr;
    PageZoom mZoom;
};
