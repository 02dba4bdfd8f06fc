/*
 * Keeps the trace log's folder in a function-local static and appends each line to tmylog.txt
 * there, opening the file again for every line; until a folder is set, writing and deleting do
 * nothing.
 */
#include "diagnostics/trace.h"

#include <QFile>

#ifdef TALLYMOOR_TRACE_ON
bool TraceOn = true;
#else
bool TraceOn = false;
#endif

namespace {
QString& traceFolder()
{
    static QString folder;
    return folder;
}
}  // namespace

void SetTraceFolder(const QString& folder)
{
    traceFolder() = folder;
}

QString TraceLogPath()
{
    return traceFolder() + QStringLiteral("/tmylog.txt");
}

void WriteTrace(const QString& text)
{
    if (traceFolder().isEmpty())
        return;
    QFile log(TraceLogPath());
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append))
        return;  // the line is lost; tracing never disturbs the program
    // Each line is "Procedure: " followed by the text and CR LF, in the local 8-bit encoding.
    log.write((QStringLiteral("Procedure: ") + text + QStringLiteral("\r\n")).toLocal8Bit());
}

void DeleteLogFiles()
{
    if (traceFolder().isEmpty())
        return;
    QFile::remove(traceFolder() + QStringLiteral("/tmylog.tmp"));
}
