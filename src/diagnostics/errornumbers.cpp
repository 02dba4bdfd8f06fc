/*
 * Maps Qt file errors and store status codes onto the program's error numbers, and gives each
 * known number its report text. The descriptions are returned untranslated. They are marked with
 * QT_TRANSLATE_NOOP in the "Errors" context, so a caller passes them to
 * QCoreApplication::translate with that context, as guardedsteps.cpp does.
 */
#include "diagnostics/errornumbers.h"

int32_t ErrorNumberForFileError(QFileDevice::FileError error)
{
    // OpenError counts as a missing file. Failures of reading, writing, resizing or resources
    // count as DiskFailure, which ErrorReport turns into the disk failure message. The rest become
    // BadFileName, which ErrorReport shows nothing for.
    switch (error) {
    case QFileDevice::NoError:
        return 0;
    case QFileDevice::OpenError:
        return ErrorNumber::FileNotFound;
    case QFileDevice::PermissionsError:
        return ErrorNumber::PermissionDenied;
    case QFileDevice::ReadError:
    case QFileDevice::WriteError:
    case QFileDevice::ResizeError:
    case QFileDevice::FatalError:
    case QFileDevice::ResourceError:
        return ErrorNumber::DiskFailure;
    case QFileDevice::AbortError:
    case QFileDevice::TimeOutError:
    case QFileDevice::UnspecifiedError:
    case QFileDevice::RemoveError:
    case QFileDevice::RenameError:
    case QFileDevice::PositionError:
    case QFileDevice::CopyError:
        return ErrorNumber::BadFileName;
    }
    // This is reached only for a value outside the listed enumerators, such as one cast from an
    // int; it stays silent like the other BadFileName cases.
    return ErrorNumber::BadFileName;
}

const char* ErrorDescription(int32_t number)
{
    // Zero and any number not listed, such as 11, get the generic application-defined text.
    switch (number) {
    case ErrorNumber::InvalidProcedureCall: return QT_TRANSLATE_NOOP("Errors", "Invalid procedure call or argument");
    case ErrorNumber::OutOfMemory: return QT_TRANSLATE_NOOP("Errors", "Out of memory");
    case ErrorNumber::SubscriptOutOfRange: return QT_TRANSLATE_NOOP("Errors", "Subscript out of range");
    case ErrorNumber::TypeMismatch: return QT_TRANSLATE_NOOP("Errors", "Type mismatch");
    case ErrorNumber::BadFileName: return QT_TRANSLATE_NOOP("Errors", "Bad file name or number");
    case ErrorNumber::FileNotFound: return QT_TRANSLATE_NOOP("Errors", "File not found");
    case ErrorNumber::PermissionDenied: return QT_TRANSLATE_NOOP("Errors", "Permission denied");
    case ErrorNumber::PathNotFound: return QT_TRANSLATE_NOOP("Errors", "Path not found");
    case ErrorNumber::PropertyWhilePrinting: return QT_TRANSLATE_NOOP("Errors", "Property cannot be set within a page");
    case ErrorNumber::PrinterError: return QT_TRANSLATE_NOOP("Errors", "Printer error");
    case ErrorNumber::PrinterPropertyUnsupported: return QT_TRANSLATE_NOOP("Errors", "Printer driver does not support specified property");
    case ErrorNumber::PrinterInformation: return QT_TRANSLATE_NOOP("Errors", "Problem getting printer information from the system");
    case ErrorNumber::DiskFailure: return QT_TRANSLATE_NOOP("Errors", "Disk or network error");
    case ErrorNumber::DialogCancelled: return QT_TRANSLATE_NOOP("Errors", "Cancel was selected");
    default: return QT_TRANSLATE_NOOP("Errors", "Application-defined or object-defined error");
    }
}

int32_t ErrorNumberForStoreStatus(long status)
{
    // Status 0 is success and maps to 0, and status 2 maps to PathNotFound. Any other status, such
    // as 5, maps to PermissionDenied.
    switch (status) {
    case 0:
        return 0;
    case 2:  // key not found
        return ErrorNumber::PathNotFound;
    default:
        return ErrorNumber::PermissionDenied;
    }
}
