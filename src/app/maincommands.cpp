#include "app/maincommands.h"

#include "diagnostics/dialogs.h"

void ShowNotYetAvailable(const QString& command)
{
    ShowMessage(QStringLiteral("%1 is not available in this version of Tallymoor yet.").arg(command));
}
