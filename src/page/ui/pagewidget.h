#pragma once

// Shows a page model at one point per page unit on the screen, times an
// optional zoom. Painting goes through the page renderer at the screen's
// logical dpi; Qt draws it at the device pixel ratio, so it stays sharp.

#include "page/pagemodel.h"

#include <QPointer>
#include <QWidget>

class PageWidget : public QWidget {
    Q_OBJECT

public:
    explicit PageWidget(PageModel* page, QWidget* parent = nullptr);

    PageModel* page() const { return mPage; }
    void setPage(PageModel* page);

    double zoom() const { return mZoom; }
    void setZoom(double zoom);

    // Painter units per page unit at the current dpi and zoom.
    double pageScale() const;
    // Widget position of a page point and the other way round.
    QPointF toWidget(const QPointF& pagePoint) const;
    QPointF toPage(const QPointF& widgetPoint) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void pageChanged();

    QPointer<PageModel> mPage;
    double mZoom = 1.0;
    QSize mLaidOutSize;
};
