#pragma once

// How large the page view shows a worksheet: the whole page in the
// window, the page's width in the window, or a percentage of the printed
// paper (50 % to 400 %). Each worksheet type remembers its own zoom.

#include <QString>

struct PageZoom {
    enum class Mode { FitPage, FitWidth, Percent };
    Mode ZoomMode = Mode::FitPage;
    int Percent = 100;

    static constexpr int MinPercent = 50;
    static constexpr int MaxPercent = 400;

    static PageZoom FitPage() { return {}; }
    static PageZoom FitWidth() { return {Mode::FitWidth, 100}; }
    // Clamped to 50 % to 400 %.
    static PageZoom At(int percent);

    // "Fit Page", "Fit Width" or "150 %", as the zoom box lists it.
    QString Text() const;
    // The same in the language shown ("Ganze Seite"); Text() stays what
    // is stored.
    QString DisplayText() const;
    // The stored or listed text; anything else gives Fit Page.
    static PageZoom FromText(const QString& text);

    bool operator==(const PageZoom& other) const
    {
        return ZoomMode == other.ZoomMode && (ZoomMode != Mode::Percent || Percent == other.Percent);
    }
    bool operator!=(const PageZoom& other) const { return !(*this == other); }
};

// The steps of Ctrl+plus and Ctrl+minus, from whatever percentage shows
// now (a fitted page included): the next listed step up or down.
inline constexpr int ZoomSteps[] = {50, 67, 75, 100, 125, 150, 200, 250, 300, 400};
PageZoom ZoomedIn(double shownPercent);
PageZoom ZoomedOut(double shownPercent);

// The zoom a worksheet type remembers; Fit Page when none is stored.
PageZoom ReadPageZoom(const QString& typeKey);
void SavePageZoom(const QString& typeKey, const PageZoom& zoom);
