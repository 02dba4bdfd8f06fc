/*
 * Shows a message, translated in the MainMessages context, saying that the named command is not
 * yet available.
 */
#include "app/maincommands.h"

#include "diagnostics/dialogs.h"

#include <QCoreApplication>

void ShowNotYetAvailable(const QString& command)
{
    ShowMessage(QCoreApplication::translate("MainMessages", "%1 is not available in this version of Tallymoor yet.").arg(command));
}
