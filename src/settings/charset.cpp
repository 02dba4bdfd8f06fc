#include "settings/charset.h"

#include <array>

namespace {
struct ScriptCharset {
    const char* name;
    int32_t charset;
};

constexpr std::array<ScriptCharset, 8> Scripts{{
    {"Western", 0},
    {"Hebrew", 177},
    {"Arabic", 178},
    {"Greek", 161},
    {"Turkish", 162},
    {"Baltic", 186},
    {"Central European", 238},
    {"Cyrillic", 204},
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
