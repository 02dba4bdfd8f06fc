#include "diagnostics/trace.h"

#include "settings/globals.h"

#include <QFile>

QString TraceLogPath()
{
    return AppSettings.Folders.MyDocs + QStringLiteral("/tmylog.txt");
}

void WriteTrace(const QString& text)
{
    if (AppSettings.Folders.MyDocs.isEmpty())
        return;
    QFile log(TraceLogPath());
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append))
        return;  // the line is lost; tracing never disturbs the program
    log.write((QStringLiteral("Procedure: ") + text + QStringLiteral("\r\n")).toLocal8Bit());
}

void DeleteLogFiles()
{
    if (AppSettings.Folders.MyDocs.isEmpty())
        return;
    QFile::remove(AppSettings.Folders.MyDocs + QStringLiteral("/tmylog.tmp"));
}
