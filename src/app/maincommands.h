#pragma once

#include "version.h"

// Messages of the main window's commands, in English; shown through
// QCoreApplication::translate("MainMessages", ...).

#include <QString>
#include <QtGlobal>

namespace MainMessages {
inline const char* const NothingToSave = QT_TRANSLATE_NOOP("MainMessages", "There is nothing to save. Please open a worksheet first.");
inline const char* const NothingToPrint =
    QT_TRANSLATE_NOOP("MainMessages", "There is nothing to print. Please open a worksheet first.");
inline const char* const HeaderNeedsWorksheet = QT_TRANSLATE_NOOP(
    "MainMessages", "A worksheet must be open before the 'Customize the Header and Footer' menu can be accessed.");
inline const char* const NothingToClose = QT_TRANSLATE_NOOP("MainMessages", "There is no worksheet open that can be closed.");
}  // namespace MainMessages

// The maker's web site, opened from Help, Internet WebSite.
inline const char* const MakerWebSite = TALLYMOOR_WEBSITE;

// Says plainly that a command belongs to a later version.
void ShowNotYetAvailable(const QString& command);
