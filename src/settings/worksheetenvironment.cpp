/*
 * Maps the stored preference codes to the signs and flags a worksheet needs. SignsFor picks the
 * characters, and EnvironmentFromSettings copies the other options and the printing settings.
 */
#include "settings/worksheetenvironment.h"

OperationSigns SignsFor(int16_t alternateChrs, int16_t horizDivisionStyle)
{
    const QString colon = QStringLiteral(":");
    const QString divide = QString(QChar(0x00F7));
    switch (alternateChrs) {
    case 0:
        // Code 0 uses the multiplication sign and en dash, 1 and 2 plain ASCII; only 2 also
        // replaces the division sign with a slash.
        return {QString(QChar(0x00D7)), QString(QChar(0x2013)), horizDivisionStyle == 0 ? divide : colon};
    case 1:
        return {QStringLiteral("x"), QStringLiteral("-"), horizDivisionStyle == 0 ? divide : colon};
    case 2:
        return {QStringLiteral("x"), QStringLiteral("-"),
                horizDivisionStyle == 0 ? QStringLiteral("/") : colon};
    default:
        return {};
    }
}

WorksheetEnvironment EnvironmentFromSettings(const AppSettingsRecord& settings)
{
    WorksheetEnvironment env;
    env.Signs = SignsFor(settings.Options.AlternateChrs, settings.Options.HorizDivisionStyle);
    env.AnswerColor = settings.Options.AnswerColor;
    env.HorizDivisionStyle = settings.Options.HorizDivisionStyle;
    env.VertDivisionStyle = settings.Options.VertDivisionStyle;
    env.BWPrinting = settings.Printing.BWPrinting;
    env.Printing = settings.Printing;
    return env;
}
