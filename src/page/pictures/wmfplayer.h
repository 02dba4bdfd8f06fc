#pragma once

#include <QRectF>
#include <chrono>
#include <memory>

class QPainter;
class WmfDocument;

// A metafile played a part at a time, so that a slow one can be drawn over
// several paints: each call plays records until a deadline has passed.
// On an image a figure whose outline alone would take longer than a paint
// may is left out, and so is every figure once the outlines of this playing
// add up past a bound (PictureLimits); a metafile within them is drawn
// whole. The painter must stay active and untouched in between; its state
// is restored when the playback ends.
class WmfPlayback {
public:
    using Clock = std::chrono::steady_clock;

    WmfPlayback(const WmfDocument& document, QPainter* painter, const QRectF& target);
    ~WmfPlayback();
    WmfPlayback(const WmfPlayback&) = delete;
    WmfPlayback& operator=(const WmfPlayback&) = delete;

    // Plays records until all are played or deadline has passed (at least
    // one record a call); true once every record is played.
    bool playUntil(Clock::time_point deadline);
    bool finished() const;
    // Figures left out so far for their cost.
    int skippedFigures() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// Draws the metafile with painter so that its frame (WmfDocument::bounds)
// fills target, at whatever scale the painter's transform gives. The
// painter's state is left as it was found.
void PlayWmf(const WmfDocument& document, QPainter* painter, const QRectF& target);

// The bounds of everything the metafile draws, in logical units; used for
// plain metafiles that state no frame of their own.
QRectF WmfDrawingBounds(const WmfDocument& document);
