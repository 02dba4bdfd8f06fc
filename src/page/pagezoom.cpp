/*
 * Converts a page zoom to and from the untranslated text kept for each worksheet type under its
 * View key. It also gives translated text for display and picks the next listed zoom step up or
 * down from the percentage now shown.
 */
#include "page/pagezoom.h"

#include "settings/globals.h"
#include "settings/store.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// QT_TRANSLATE_NOOP only marks these for translation; the stored texts keep the source wording, so
// a saved zoom reads back in any language.
const char FitPageSource[] = QT_TRANSLATE_NOOP("PageZoom", "Fit Page");
const char FitWidthSource[] = QT_TRANSLATE_NOOP("PageZoom", "Fit Width");
const QString FitPageText = QString::fromLatin1(FitPageSource);
const QString FitWidthText = QString::fromLatin1(FitWidthSource);

QString ViewKey(const QString& typeKey)
{
    return RegistryRoot + QStringLiteral("\\Worksheets\\") + typeKey + QStringLiteral("\\View");
}

// A step counts as reached within half a percent, so a fitted 99.7 %
// zooms in to 125 %, not to 100 %.
constexpr double Near = 0.5;

}  // namespace

PageZoom PageZoom::At(int percent)
{
    return {Mode::Percent, std::clamp(percent, MinPercent, MaxPercent)};
}

QString PageZoom::Text() const
{
    switch (ZoomMode) {
    case Mode::FitPage:
        return FitPageText;
    case Mode::FitWidth:
        return FitWidthText;
    case Mode::Percent:
        break;
    }
    return QStringLiteral("%1 %").arg(Percent);
}

QString PageZoom::DisplayText() const
{
    switch (ZoomMode) {
    case Mode::FitPage:
        return QCoreApplication::translate("PageZoom", FitPageSource);
    case Mode::FitWidth:
        return QCoreApplication::translate("PageZoom", FitWidthSource);
    case Mode::Percent:
        break;
    }
    return Text();
}

PageZoom PageZoom::FromText(const QString& text)
{
    const QString trimmed = text.trimmed();
    // Only "Fit Width" is matched by name; "Fit Page" and any unreadable text fall through to the
    // final FitPage.
    if (trimmed.compare(FitWidthText, Qt::CaseInsensitive) == 0)
        return FitWidth();
    QString digits = trimmed;
    digits.remove(QLatin1Char('%'));
    bool ok = false;
    const int percent = digits.trimmed().toInt(&ok);
    // An out-of-range percentage such as 500 gives Fit Page rather than a clamped 400 %.
    if (ok && percent >= MinPercent && percent <= MaxPercent)
        return At(percent);
    return FitPage();
}

PageZoom ZoomedIn(double shownPercent)
{
    // From 99.7 % the first step past 100.2 is 125; from 400 no step qualifies, and the maximum is
    // returned.
    for (int step : ZoomSteps)
        if (step > shownPercent + Near)
            return PageZoom::At(step);
    return PageZoom::At(PageZoom::MaxPercent);
}

PageZoom ZoomedOut(double shownPercent)
{
    for (auto step = std::rbegin(ZoomSteps); step != std::rend(ZoomSteps); ++step)
        if (*step < shownPercent - Near)
            return PageZoom::At(*step);
    return PageZoom::At(PageZoom::MinPercent);
}

PageZoom ReadPageZoom(const QString& typeKey)
{
    return PageZoom::FromText(QueryValue(ViewKey(typeKey), QStringLiteral("Zoom")).text);
}

void SavePageZoom(const QString& typeKey, const PageZoom& zoom)
{
    const QString key = ViewKey(typeKey);
    // The key is created before the value is written to it.
    CreateKey(key);
    SetValue(key, QStringLiteral("Zoom"), zoom.Text());
}
