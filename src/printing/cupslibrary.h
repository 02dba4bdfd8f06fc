#pragma once

// libcups, loaded the first time the spooler is asked something. Linked
// in, it and the libraries it brings (TLS, Kerberos, service discovery)
// were a third of what every start of the command line loaded, though
// most commands never ask the spooler anything.

#include <QString>

#include <cups/cups.h>
#include <cups/pwg.h>

#define TALLYMOOR_CUPS_FUNCTIONS(F)                                                                     \
    F(cupsDoRequest) F(cupsEncryption) F(cupsFreeDests) F(cupsGetNamedDest) F(cupsGetOption)            \
    F(cupsLastError) F(cupsLastErrorString) F(cupsServer) F(cupsUser) F(httpAssembleURIf) F(httpClose)  \
    F(httpConnect2) F(ippAddBoolean) F(ippAddString) F(ippAddStrings) F(ippDelete) F(ippFindAttribute)  \
    F(ippFirstAttribute) F(ippGetBoolean) F(ippGetGroupTag) F(ippGetInteger) F(ippGetName)              \
    F(ippGetString) F(ippGetValueTag) F(ippNew) F(ippNewRequest) F(ippNextAttribute) F(ippPort)         \
    F(ippValidateAttribute) F(pwgMediaForLegacy) F(pwgMediaForPWG)

// The functions the program calls, by their libcups names.
struct CupsLibrary {
#define TALLYMOOR_CUPS_POINTER(name) decltype(&::name) name = nullptr;
    TALLYMOOR_CUPS_FUNCTIONS(TALLYMOOR_CUPS_POINTER)
#undef TALLYMOOR_CUPS_POINTER
};

// The library with every function found; nullptr, and why in *error, when
// it cannot be loaded. Loaded once for the whole program.
const CupsLibrary* LoadCupsLibrary(QString* error = nullptr);
