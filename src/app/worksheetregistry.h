#pragma once

// The worksheet window registry: for each worksheet type of the core's
// table its counter, its list of windows in creation order, its caption,
// and the factory that makes a window of it. A type whose window is not
// built yet has no factory, and its key opens nothing.

#include <QList>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>

class QMdiArea;
class WorksheetForm;
struct WorksheetFileRecord;

using WorksheetFactory = std::function<WorksheetForm*(int16_t windowIndex)>;

namespace WorksheetRegistry {
void RegisterFactory(const QString& key, WorksheetFactory factory);
bool HasFactory(const QString& key);

int16_t Counter(const QString& key);
// Every window of the type created since start-up; closed ones are null.
QList<QPointer<WorksheetForm>> Windows(const QString& key);
QString Caption(const QString& key, int16_t number);

// The parent area new windows are placed in.
void SetHost(QMdiArea* area);
QMdiArea* Host();

// Called after any worksheet window closed and wrote its settings.
void SetClosedHandler(std::function<void()> handler);

// Counters and lists back to empty (tests).
void Reset();
}  // namespace WorksheetRegistry

// Registers the window of every worksheet type that has one.
void RegisterWorksheetWindows();

// Creates, numbers, registers and shows a new window of the type named by
// key and returns it; any other key does nothing and gives nullptr. The
// window restores the worksheet of record when one is given.
WorksheetForm* LoadNewWorksheet(const QString& key, const WorksheetFileRecord* record = nullptr);

// True when the main window has an active worksheet window.
bool IsWorksheetOpen();
