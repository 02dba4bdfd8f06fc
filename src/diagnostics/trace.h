#pragma once

// The trace log "tmylog.txt" in the documents folder. Callers write a line
// only when TraceOn is set (a build option, off by default).

#include <QString>

void WriteTrace(const QString& text);

// Writes the trace line when tracing is on; the one call sites use.
inline void Trace(const QString& text);

// Deletes "tmylog.tmp" in the documents folder; run once at start-up.
void DeleteLogFiles();

QString TraceLogPath();

#include "settings/globals.h"

inline void Trace(const QString& text)
{
    if (TraceOn)
        WriteTrace(text);
}
