#pragma once

// What a worksheet takes from the program's preferences rather than from
// its own settings: the operation signs, the answer colour, the division
// styles and black-and-white printing. Built once from the application
// settings and handed to every worksheet document, so a worksheet made
// without the main window still shows the right signs.

#include "settings/appsettings.h"
#include "settings/registrysettings.h"

#include <QString>
#include <cstdint>

struct OperationSigns {
    QString Times;
    QString Minus;
    QString Division;
};

// The signs of the "alternate characters" preference (0, 1 or 2) and the
// horizontal division style (0 the division sign, 1 a colon); any other
// choice gives no signs at all.
OperationSigns SignsFor(int16_t alternateChrs, int16_t horizDivisionStyle);

struct WorksheetEnvironment {
    OperationSigns Signs = SignsFor(0, 0);
    int16_t AnswerColor = 0;          // 0 red, 1 black, 2 the worksheet font colour
    int16_t HorizDivisionStyle = 0;   // 0 division sign, 1 colon
    int16_t VertDivisionStyle = 0;    // 0 long division, 1 bar
    bool BWPrinting = false;
    // Paper and margins for a worksheet that does not come from a file;
    // an empty store's unless set.
    AppPrinting Printing = DefaultPrintingSettings();
};

// The environment the application settings describe.
WorksheetEnvironment EnvironmentFromSettings(const AppSettingsRecord& settings);
