/*
 * Maps the script names offered in the preferences to character-set numbers through one fixed
 * table. The table order is the order ScriptNames lists them in, and SetCharSet looks names up in
 * the same table.
 */
#include "settings/charset.h"

#include <array>

namespace {
struct ScriptCharset {
    const char* name;
    int32_t charset;
};

// The names stay the untranslated source texts, and SetCharSet compares against these, so it
// matches only an untranslated name.
constexpr std::array<ScriptCharset, 8> Scripts{{
    {QT_TRANSLATE_NOOP("Scripts", "Western"), 0},
    {QT_TRANSLATE_NOOP("Scripts", "Hebrew"), 177},
    {QT_TRANSLATE_NOOP("Scripts", "Arabic"), 178},
    {QT_TRANSLATE_NOOP("Scripts", "Greek"), 161},
    {QT_TRANSLATE_NOOP("Scripts", "Turkish"), 162},
    {QT_TRANSLATE_NOOP("Scripts", "Baltic"), 186},
    {QT_TRANSLATE_NOOP("Scripts", "Central European"), 238},
    {QT_TRANSLATE_NOOP("Scripts", "Cyrillic"), 204},
}};
}  // namespace

QStringList ScriptNames()
{
    QStringList names;
    for (const ScriptCharset& script : Scripts)
        names << QString::fromLatin1(script.name);
    return names;
}

int32_t SetCharSet(const QString& script)
{
    for (const ScriptCharset& entry : Scripts) {
        if (script == QLatin1String(entry.name))
            return entry.charset;
    }
    return 0;
}
