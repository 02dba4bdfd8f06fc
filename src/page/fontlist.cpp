/*
 * Gathers the font families offered in the font boxes. EnumerateFonts fills a function-local cache
 * from the Qt font database, merging names that differ only by a bracketed suffix. It then adds
 * the two Windows names when this machine resolves them to a family with the same metrics.
 * GetEnumeratedFonts copies the cache out and releases it straight away, so every call enumerates
 * again.
 */
#include "page/fontlist.h"

#include "diagnostics/trace.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QRegularExpression>
#include <QSet>

#include <optional>

namespace {

std::optional<QStringList>& enumeratedFontNames()
{
    // An empty optional means the names are not gathered yet; that is not the same as an empty
    // gathered list.
    static std::optional<QStringList> names;
    return names;
}

// Families that share their metrics with the classic Windows fonts.
struct MetricTwin {
    const char* name;
    const char* twins[3];
};
constexpr MetricTwin MetricTwins[] = {
    {"Arial", {"Arial", "Liberation Sans", "Arimo"}},
    {"Times New Roman", {"Times New Roman", "Liberation Serif", "Tinos"}},
};

// "Nimbus Sans [urw]" and "Nimbus Sans [UKWN]" are one family to the user.
QString withoutFoundry(const QString& family)
{
    // Removes a trailing bracketed part and the spaces before it, for example "Nimbus Sans [urw]"
    // becomes "Nimbus Sans"; brackets anywhere else in the name stay.
    static const QRegularExpression foundry(QStringLiteral("\\s*\\[[^\\]]*\\]$"));
    return QString(family).remove(foundry);
}

void EnumerateFonts()
{
    auto& names = enumeratedFontNames();
    if (names)
        return;
    names.emplace();
    QSet<QString> seen;
    for (const QString& family : QFontDatabase::families(QFontDatabase::Latin)) {
        // Families that do not scale smoothly, and private ones, are not offered.
        if (!QFontDatabase::isSmoothlyScalable(family) || QFontDatabase::isPrivateFamily(family))
            continue;
        const QString name = withoutFoundry(family);
        if (seen.contains(name))
            continue;
        seen.insert(name);
        names->append(name);
    }
    for (const MetricTwin& twin : MetricTwins) {
        const QString name = QString::fromLatin1(twin.name);
        // A name that the database already listed is not added a second time.
        if (seen.contains(name))
            continue;
        // Added only when the family the system would draw with is one of the twins, compared
        // without regard to case; for example, "Arial" resolving to "Liberation Sans" is offered
        // as "Arial".
        const QString resolved = ResolvedFontFamily(name);
        for (const char* candidate : twin.twins) {
            if (resolved.compare(QLatin1String(candidate), Qt::CaseInsensitive) == 0) {
                seen.insert(name);
                names->append(name);
                break;
            }
        }
    }
}

}  // namespace

QString ResolvedFontFamily(const QString& name)
{
    QFont font(name);
    return withoutFoundry(QFontInfo(font).family());
}

void GetEnumeratedFonts(QStringList& list)
{
    Trace(QStringLiteral("GetEnumeratedFonts"));
    EnumerateFonts();
    list.append(*enumeratedFontNames());
    ReleaseEnumeratedFonts();
}

void ReleaseEnumeratedFonts()
{
    enumeratedFontNames().reset();
}

QString DefaultFontNameOf(const QStringList& installed)
{
    // Arial is preferred; Times New Roman is used only when Arial is absent.
    for (const char* name : {"Arial", "Times New Roman"})
        if (installed.contains(QLatin1String(name)))
            return QLatin1String(name);
    return QString();
}
