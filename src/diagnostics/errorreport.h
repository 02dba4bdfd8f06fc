#pragma once

// The standard error dialog, the disk failure message, the short message
// of the self-reporting functions, and ending the process at once.

#include <QString>
#include <cstdint>
#include <functional>

// Where users send the error details; shown in the error dialog.
inline const char* const SupportEmailAddress = "support@pemberlane.example";

// Shows the error dialog for the number (or nothing, or the disk failure
// message). Cancel ends the process at once; OK returns to the caller.
void ErrorReport(const QString& moduleName, const QString& procedureName, int32_t number,
                 const QString& description, int16_t lineNumber);

// The full text of the error dialog.
QString ErrorReportText(const QString& moduleName, const QString& procedureName, int32_t number,
                        const QString& description, int16_t lineNumber);

void DiskFailureMessage();
QString DiskFailureText();

// "Error: N. description" under the function's own name as title.
void SelfReportError(const QString& functionName, int32_t number, const QString& description);

// "Version: 3.0.0055" style text of this build: major.minor.rrrr
QString VersionText();

// Ends the process at once: no window closes, nothing more is written.
[[noreturn]] void EndProcessNow();
// Tests replace the ending; the hook must not return normally (throw).
void SetProcessEnder(std::function<void()> ender);
