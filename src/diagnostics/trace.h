#pragma once

// The trace log "tmylog.txt" in the documents folder. Callers write a line
// only when TraceOn is set (a build option, off by default).

#include <QString>

// Whether Trace writes at all.
extern bool TraceOn;

// The folder the log is kept in: the documents folder, given when the
// program's folders are found. Without one nothing is written.
void SetTraceFolder(const QString& folder);

void WriteTrace(const QString& text);

// Writes the trace line when tracing is on; the one call sites use.
inline void Trace(const QString& text)
{
    if (TraceOn)
        WriteTrace(text);
}

// Deletes "tmylog.tmp" in the documents folder; run once at start-up.
void DeleteLogFiles();

QString TraceLogPath();
