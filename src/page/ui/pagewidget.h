#pragma once

// Shows a page model at one point per page unit on the screen, times a
// zoom. Painting goes through the page renderer at the screen's logical
// dpi and the zoom, with fonts and lines sized for the device; Qt draws
// it at the device pixel ratio, so it stays sharp at every zoom. The
// rendered page is kept as an image in device pixels and drawn again
// from there until the page, the zoom, the pixel ratio or the palette
// changes; only the focus mark is drawn anew at every paint. The one
// mapping between widget and page coordinates lives here: a press on the
// page is reported in page units, and elementsAt finds what lies there.

#include "page/pagemodel.h"

#include <QImage>
#include <QPointer>
#include <QRectF>
#include <QRegion>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

// A place the keyboard focus stops at on the page: the box the focus
// mark surrounds, the line of the page's reading it is on (-1 for none),
// and what is said after that line ("number 7").
// A cell of a table is on no line: it has its own words, read as a child
// of the page after the lines, and its row and column, across which the
// arrow keys move in two directions.
struct PageFocusStop {
    QRectF Box;
    int Line = -1;
    QString Detail;
    QString Text;
    int Row = -1;
    int Column = -1;
};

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

    // The focus stops in reading order; the window that shows a worksheet
    // sets where they come from. Arrow keys, Home and End move across
    // them, Enter and Space activate the one the focus mark is on.
    void setFocusStops(std::function<std::vector<PageFocusStop>()> stops)
    {
        mStopsSource = std::move(stops);
        ++mGeneration;
    }
    const std::vector<PageFocusStop>& focusStops() const;
    // The stop the focus mark is on, -1 for none.
    int focusStop() const;
    void setFocusStop(int index);
    // The stops with words of their own, in order: the page's accessible
    // children after its lines.
    QStringList stopTexts() const;
    // The accessible child a stop is read as: its line, or its own words
    // after the lines; -1 for none.
    int accessibleChildOf(int stop) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    // A mouse button went down on the page, at this page point.
    void pagePressed(const QPointF& pagePoint, Qt::MouseButton button);
    // The zoom changed; anything placed over the page places itself again.
    void scaleChanged();
    // The focus mark moved onto this box, in widget coordinates, so that
    // the view can bring it into sight.
    void focusStopShown(const QRect& box);
    // Enter or Space on a stop.
    void focusStopActivated(int index);

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void pageChanged();
    // The grey around the page and the page itself, as the renderer draws
    // them at this widget's scale; only what reaches visible (widget
    // coordinates) needs to be right.
    void paintPage(QPainter& painter, const QRect& visible) const;
    // The kept image with at least needed (widget coordinates) rendered;
    // started again when it is stale or its pixel size, ratio or dpi no
    // longer match the widget's; null when the page is too large in pixels
    // to keep. A new window shows part of its page: the rest is rendered
    // when it comes into sight.
    const QImage& pageImage(const QRegion& needed);
    // A picture drawn in part asks for the paint that draws the next part,
    // on this widget or on the image it is rendering.
    static void requestPictureRepaint(QPaintDevice* device, const QRect& area);
    // Tells the view and assistive technology where the focus mark is.
    void announceFocusStop();
    QRect stopRect(const PageFocusStop& stop) const;
    // The stop an arrow key, Home or End leads to from a cell of a grid;
    // -1 when the key is not a move.
    int gridMove(int from, int key) const;
    int readingLineCount() const;

    QPointer<PageModel> mPage;
    double mZoom = 1.0;
    QSize mLaidOutSize;
    // The surface and zoom mLaidOutSize was worked out for.
    QSizeF mLaidOutSurface;
    double mLaidOutZoom = 0;
    std::function<QStringList()> mReading;
    quint64 mGeneration = 0;
    std::function<std::vector<PageFocusStop>()> mStopsSource;
    mutable std::vector<PageFocusStop> mStops;
    mutable quint64 mStopsGeneration = ~quint64(0);
    int mStop = -1;
    QImage mPageImage;
    // Set by every change that shows on the page; also by a picture that
    // is played over several paints, until its last part is in.
    bool mPageImageStale = true;
    // The part of mPageImage rendered since it was last started.
    QRegion mPageImageDone;
    mutable int mLineCount = 0;
    mutable quint64 mLineCountGeneration = ~quint64(0);
};
