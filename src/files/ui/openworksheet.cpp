#include "files/ui/openworksheet.h"

#include "diagnostics/dialogs.h"
#include "settings/globals.h"

#include <QFileInfo>

void OpenWorksheet()
{
    QString path;
    if (OpenFromCommandLine) {
        path = CommandLinePath;
        OpenFromCommandLine = false;
    } else if (OpenFromRecent) {
        path = RecentPath;
        OpenFromRecent = false;
    }
    if (path.isEmpty())
        return;
    // Reading worksheet files is not in this version yet: say so plainly
    // rather than pretend the file was opened.
    const QString name = QFileInfo(path).fileName();
    if (!QFileInfo::exists(path))
        ShowMessage(QStringLiteral("The worksheet file \"%1\" could not be found.").arg(path));
    else
        ShowMessage(QStringLiteral("This version of Tallymoor cannot open worksheet files yet, so "
                                   "\"%1\" was not opened.").arg(name));
}
