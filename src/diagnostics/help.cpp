/*
 * Keeps the help file path in a file-scope string and builds qthelp URLs for its pages.
 * HelpFileForProgramIn prefers a Tallymoor.qch beside the program, then one in ../share/tallymoor.
 * HelpFileAvailable checks only the path given to SetHelpFile and shows the missing-file message
 * when it is not a file.
 */
#include "diagnostics/help.h"

#include "diagnostics/dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
// The path is empty until SetHelpFile is called. Until then HelpFileAvailable reports a missing
// file with an empty name.
QString helpFilePath;
// Pages live below the project's virtual folder in the help engine.
const char* const VirtualFolder = "doc";
}  // namespace

void SetHelpFile(const QString& path)
{
    helpFilePath = path;
}

QString HelpFile()
{
    return helpFilePath;
}

QString HelpFileBesideProgram()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Tallymoor.qch");
}

QString HelpFileForProgramIn(const QString& programFolder)
{
    const QString beside = programFolder + QStringLiteral("/Tallymoor.qch");
    if (QFileInfo(beside).isFile())
        return beside;
    const QString installed =
        QDir::cleanPath(programFolder + QStringLiteral("/../share/tallymoor/Tallymoor.qch"));
    // When neither file exists, the path beside the program is returned, so a later missing-file
    // message names that path.
    return QFileInfo(installed).isFile() ? installed : beside;
}

QString ProgramHelpFile()
{
    return HelpFileForProgramIn(QCoreApplication::applicationDirPath());
}

QString HelpPagePath(const QString& pageName)
{
    return QStringLiteral("html/") + pageName;
}

QUrl HelpPageUrl(const QString& namespaceName, const QString& pagePath)
{
    QUrl url;
    url.setScheme(QStringLiteral("qthelp"));
    url.setHost(namespaceName);
    url.setPath(QLatin1Char('/') + QLatin1String(VirtualFolder) + QLatin1Char('/') + pagePath);
    return url;
}

QString MissingHelpFileText(const QString& path)
{
    return QCoreApplication::translate("Errors", "The file %1 does not exist.\n"
                                                 "Please make sure the correct path and file name have been specified.")
        .arg(path);
}

bool HelpFileAvailable()
{
    // isFile is false for a folder as well as for a missing path, and either case shows the
    // message.
    if (!helpFilePath.isEmpty() && QFileInfo(helpFilePath).isFile())
        return true;
    ShowMessage(MissingHelpFileText(helpFilePath));
    return false;
}
