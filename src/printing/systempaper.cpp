/*
 * Picks the paper a new user starts with. The spooler's default paper size is matched to Letter,
 * Legal or A4 within a millimetre in either orientation; failing that, the locale's territory
 * chooses Letter or A4. PaperLocale finds that locale in the environment variables, in the C
 * library's order.
 */
#include "printing/systempaper.h"

#include "page/worksheetsetup.h"
#include "printing/spooler.h"

#include <QtGlobal>
#include <cmath>

int16_t LocalePaper(const QLocale& locale)
{
    const QLocale::Territory territory = locale.territory();
    return territory == QLocale::UnitedStates || territory == QLocale::Canada ? PaperLetter : PaperA4;
}

QLocale PaperLocale()
{
    for (const char* variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
        // "de_DE.UTF-8@euro": the language and territory are enough.
        const QString name =
            qEnvironmentVariable(variable).section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
        // An unset or empty variable falls through to the next one.
        if (!name.isEmpty())
            return QLocale(name);
    }
    return QLocale::c();
}

std::optional<int16_t> PaperOfSize(const QSizeF& millimetres)
{
    struct Known {
        int16_t code;
        double width;
        double height;
    };
    static constexpr Known papers[] = {
        {PaperLetter, 215.9, 279.4}, {PaperLegal, 215.9, 355.6}, {PaperA4, 210, 297}};
    // Comparing shorter side with shorter side makes orientation irrelevant: 297 x 210 gives
    // shorter 210 and longer 297, which is A4.
    const double shorter = std::min(millimetres.width(), millimetres.height());
    const double longer = std::max(millimetres.width(), millimetres.height());
    for (const Known& paper : papers)
        if (std::abs(shorter - paper.width) <= 1 && std::abs(longer - paper.height) <= 1)
            return paper.code;
    return std::nullopt;
}

int16_t SystemPaper(Spooler& spooler, const QLocale& locale)
{
    if (const std::optional<QSizeF> size = spooler.DefaultPaperSize())
        if (const std::optional<int16_t> code = PaperOfSize(*size))
            return *code;
    return LocalePaper(locale);
}
