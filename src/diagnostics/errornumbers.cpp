#include "diagnostics/errornumbers.h"

int32_t ErrorNumberForFileError(QFileDevice::FileError error)
{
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
    return ErrorNumber::BadFileName;
}

const char* ErrorDescription(int32_t number)
{
    switch (number) {
    case ErrorNumber::InvalidProcedureCall: return "Invalid procedure call or argument";
    case ErrorNumber::OutOfMemory: return "Out of memory";
    case ErrorNumber::SubscriptOutOfRange: return "Subscript out of range";
    case ErrorNumber::TypeMismatch: return "Type mismatch";
    case ErrorNumber::BadFileName: return "Bad file name or number";
    case ErrorNumber::FileNotFound: return "File not found";
    case ErrorNumber::PermissionDenied: return "Permission denied";
    case ErrorNumber::PathNotFound: return "Path not found";
    case ErrorNumber::PropertyWhilePrinting: return "Property cannot be set within a page";
    case ErrorNumber::PrinterError: return "Printer error";
    case ErrorNumber::PrinterPropertyUnsupported: return "Printer driver does not support specified property";
    case ErrorNumber::PrinterInformation: return "Problem getting printer information from the system";
    case ErrorNumber::DiskFailure: return "Disk or network error";
    case ErrorNumber::DialogCancelled: return "Cancel was selected";
    default: return "Application-defined or object-defined error";
    }
}

int32_t ErrorNumberForStoreStatus(long status)
{
    switch (status) {
    case 0:
        return 0;
    case 2:  // key not found
        return ErrorNumber::PathNotFound;
    default:
        return ErrorNumber::PermissionDenied;
    }
}
