/*
 * Keeps, for each worksheet type, a window counter, a list of its windows and a factory, in a map
 * that lives in a function-local static. Entries are keyed by the key that WorksheetTypes::ForKey
 * returns, so every key ForKey accepts for a type reaches the same entry. RegisterWorksheetWindows
 * installs the factories. LoadNewWorksheet then numbers, builds and records a window, adds it to
 * the MDI area given to SetHost, and passes each window's worksheetClosed to the one handler set
 * with SetClosedHandler. Counters only rise until Reset.
 */
#include "app/worksheetregistry.h"

#include "diagnostics/trace.h"
#include "worksheets/ui/columnarithmeticform.h"
#include "worksheets/ui/hundredtableform.h"
#include "worksheets/ui/longdivisionform.h"
#include "worksheets/ui/matchupform.h"
#include "worksheets/ui/missingnumbersform.h"
#include "worksheets/ui/quickfactsform.h"
#include "worksheets/ui/tablesform.h"
#include "worksheets/ui/worksheetform.h"
#include "worksheets/worksheettypes.h"

#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// counter is the number given to the newest window of the type. windows holds guarded pointers,
// which turn null when a window is deleted.
struct TypeState {
    int16_t counter = 0;
    QList<QPointer<WorksheetForm>> windows;
    WorksheetFactory factory;
};

QMap<QString, TypeState>& states()
{
    // Built on first use, so registering before any other static is ready is not a problem.
    static QMap<QString, TypeState> map;
    return map;
}

std::function<void()>& closedHandler()
{
    static std::function<void()> handler;
    return handler;
}

QPointer<QMdiArea>& host()
{
    static QPointer<QMdiArea> area;
    return area;
}

}  // namespace

void WorksheetRegistry::RegisterFactory(const QString& key, WorksheetFactory factory)
{
    // A key ForKey does not know is ignored without notice; a key it does know replaces any
    // factory registered before.
    if (const WorksheetTypeInfo* type = WorksheetTypes::ForKey(key))
        states()[type->key].factory = std::move(factory);
}

bool WorksheetRegistry::HasFactory(const QString& key)
{
    const WorksheetTypeInfo* type = WorksheetTypes::ForKey(key);
    // value() gives a default TypeState for a type with no entry, and its empty function compares
    // equal to nullptr.
    return type && states().value(type->key).factory != nullptr;
}

int16_t WorksheetRegistry::Counter(const QString& key)
{
    const WorksheetTypeInfo* type = WorksheetTypes::ForKey(key);
    // An unknown key, or a known type with no window yet, reads as 0.
    return type ? states().value(type->key).counter : 0;
}

QList<QPointer<WorksheetForm>> WorksheetRegistry::Windows(const QString& key)
{
    const WorksheetTypeInfo* type = WorksheetTypes::ForKey(key);
    return type ? states().value(type->key).windows : QList<QPointer<WorksheetForm>>();
}

// A type whose name is "Quick Facts" and a number of 3 give "Quick Facts 3".
QString WorksheetRegistry::Caption(const QString& key, int16_t number)
{
    const WorksheetTypeInfo* type = WorksheetTypes::ForKey(key);
    if (!type)
        return QString();
    // The type's name in the language shown: "Blitzrechnen 1" in German.
    return type->name() + QLatin1Char(' ') + QString::number(number);
}

void WorksheetRegistry::SetHost(QMdiArea* area)
{
    host() = area;
}

QMdiArea* WorksheetRegistry::Host()
{
    return host();
}

void WorksheetRegistry::SetClosedHandler(std::function<void()> handler)
{
    closedHandler() = std::move(handler);
}

void WorksheetRegistry::Reset()
{
    // Factories stay registered; only the numbering and the window lists start again.
    for (TypeState& state : states()) {
        state.counter = 0;
        state.windows.clear();
    }
}

namespace {
// The window of a type, registered under its document's key.
template <typename Form, typename Document>
void Register()
{
    // The factory ignores the index it is given; the form receives its number later, in
    // LoadNewWorksheet.
    WorksheetRegistry::RegisterFactory(QString::fromLatin1(Document::TypeKey), [](int16_t) { return new Form; });
}
}  // namespace

void RegisterWorksheetWindows()
{
    // One line a worksheet type.
    Register<QuickFactsForm, QuickFactsDocument>();
    Register<ColumnArithmeticForm, ColumnArithmeticDocument>();
    Register<MatchUpForm, MatchUpDocument>();
    Register<LongDivisionForm, LongDivisionDocument>();
    Register<TablesForm, TablesDocument>();
    Register<HundredTableForm, HundredTableDocument>();
    Register<MissingNumbersForm, MissingNumbersDocument>();
}

WorksheetForm* LoadNewWorksheet(const QString& key, const WorksheetFileRecord* record)
{
    Trace(QStringLiteral("LoadNewWorksheet 1"));
    const WorksheetTypeInfo* type = WorksheetTypes::ForKey(key);
    if (!type)
        return nullptr;
    // operator[] creates an entry for a known type even when it has no factory.
    TypeState& state = states()[type->key];
    if (!state.factory || !host())
        return nullptr;  // this type's window is not part of the program yet
    // The counter is an int16_t, so after window 32767 of a type no more are made.
    if (state.counter == INT16_MAX)
        return nullptr;
    // The number is taken before the factory runs, so a factory that returns null still uses it
    // up.
    ++state.counter;
    WorksheetForm* form = state.factory(state.counter);
    if (!form)
        return nullptr;
    if (form->writesTrace())
        Trace(QStringLiteral("LoadNewWorksheet 2"));
    form->mintWindowIndex = state.counter;
    state.windows.append(form);
    QMdiSubWindow* window = host()->addSubWindow(form);
    // Closing the sub-window deletes the form, and its pointer in windows then reads null.
    window->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(form, &WorksheetForm::worksheetClosed, [] {
        if (closedHandler())
            closedHandler()();
    });
    // The worksheet is loaded before the caption is set. The caption is always "name number" here;
    // OpenWorksheet sets the file path as the caption afterwards.
    form->Load(record);
    form->setCaption(WorksheetRegistry::Caption(type->key, state.counter));
    if (form->writesTrace())
        Trace(QStringLiteral("LoadNewWorksheet 3"));
    window->show();
    host()->setActiveSubWindow(window);
    // A new or just-loaded window starts out as unmodified.
    form->markSaved();
    return form;
}

// Also false before SetHost is called, or once the host area has been deleted.
bool IsWorksheetOpen()
{
    return host() && host()->currentSubWindow() != nullptr;
}
