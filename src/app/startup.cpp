#include "app/startup.h"

#include <QApplication>
#include <cstdio>

QString NormaliseCommandLine(const QString& commandLine)
{
    if (!commandLine.startsWith(QLatin1Char('"')))
        return commandLine;
    QString path = commandLine;
    path.chop(1);
    path.remove(0, 1);
    return path;
}

QString CommandLineText(const QStringList& arguments)
{
    return arguments.mid(1).join(QLatin1Char(' '));
}

bool DisplayAvailable(QString* reason)
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return true;
    if (reason)
        *reason = QStringLiteral("Tallymoor needs a graphical desktop, but no display was found "
                                 "(neither DISPLAY nor WAYLAND_DISPLAY is set).");
    return false;
}

int RunTallymoor(int argc, char* argv[])
{
    QString reason;
    if (!DisplayAvailable(&reason)) {
        std::fprintf(stderr, "%s\n", qPrintable(reason));
        return 2;
    }
    QApplication app(argc, argv);
    return 0;
}
