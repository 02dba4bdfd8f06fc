#pragma once

// Error numbers with a meaning of their own to the error report, and the
// one place where failures of this platform are turned into them.

#include <QFileDevice>
#include <cstdint>

namespace ErrorNumber {
constexpr int32_t BadFileName = 52;        // bad file name or number: never shown
constexpr int32_t FileNotFound = 53;
constexpr int32_t PropertyWhilePrinting = 396;
constexpr int32_t PrinterError = 482;
constexpr int32_t PrinterPropertyUnsupported = 483;
constexpr int32_t PrinterInformation = 484;
constexpr int32_t PermissionDenied = 70;
constexpr int32_t PathNotFound = 76;
constexpr int32_t DiskFailure = 3043;      // disk or network error
constexpr int32_t DialogCancelled = 32755; // a file dialog was cancelled
constexpr int32_t InvalidProcedureCall = 5;
constexpr int32_t TypeMismatch = 13;
constexpr int32_t SubscriptOutOfRange = 9;
constexpr int32_t OutOfMemory = 7;
}  // namespace ErrorNumber

// The error number for a failed file operation.
int32_t ErrorNumberForFileError(QFileDevice::FileError error);

// The standard description of an error number, as the report shows it.
const char* ErrorDescription(int32_t number);

// The error number for a failed store write (see settings/store.h).
int32_t ErrorNumberForStoreStatus(long status);
