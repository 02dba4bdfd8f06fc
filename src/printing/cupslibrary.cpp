/*
 * Loads the print system's library at run time and resolves each function the function list names
 * into a table of pointers. The first call builds the table, or the reason it could not be built,
 * and the program keeps that result for its whole life.
 */
#include "printing/cupslibrary.h"

#include <QCoreApplication>
#include <QLibrary>
#include <memory>

namespace {

struct Loaded {
    std::unique_ptr<CupsLibrary> functions;
    QString error;
};

Loaded Load()
{
    Loaded result;
    // Never unloaded: Qt's own printing may hold the same library.
    QLibrary library(QStringLiteral("cups"), 2);
    if (!library.load()) {
        result.error = library.errorString();
        return result;
    }
    auto functions = std::make_unique<CupsLibrary>();
    QStringList missing;
// Each symbol is cast to the exact type of its libcups declaration. Every missing name is
// collected, so the message lists all of them and not only the first.
#define TALLYMOOR_CUPS_RESOLVE(name)                                                  \
    functions->name = reinterpret_cast<decltype(&::name)>(library.resolve(#name)); \
    if (!functions->name)                                                             \
        missing << QStringLiteral(#name);
    TALLYMOOR_CUPS_FUNCTIONS(TALLYMOOR_CUPS_RESOLVE)
#undef TALLYMOOR_CUPS_RESOLVE
    if (!missing.isEmpty()) {
        result.error = QCoreApplication::translate("Printing", "The print system's library lacks %1.")
                           .arg(missing.join(QStringLiteral(", ")));
        return result;
    }
    result.functions = std::move(functions);
    return result;
}

}  // namespace

const CupsLibrary* LoadCupsLibrary(QString* error)
{
    // A static local is built once, even when threads call at the same time. A failed load is not
    // tried again, so later calls report the same reason.
    static const Loaded loaded = Load();
    if (!loaded.functions && error)
        *error = loaded.error;
    return loaded.functions.get();
}
