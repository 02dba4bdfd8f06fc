#pragma once

// Export as PDF and Export Class Set... of the active worksheet.

#include "printing/classset.h"

#include <functional>

class QWidget;
class WorksheetDocument;
class frmExportPdf;

// Shows the choices (what to include; for a class set also how many
// versions and the pupils' names), asks where, and writes. Tests answer
// the choice dialog through this hook instead of a modal window: it fills
// the dialog and returns whether it was accepted.
using ExportChoiceHook = std::function<bool(frmExportPdf& dialog)>;
void SetExportChoiceHook(ExportChoiceHook hook);

// The window's own worksheet as it is, with its answer key where chosen.
void ExportWorksheetAsPdf(WorksheetDocument* document, QWidget* parent);
// Different versions of the worksheet, the window's sheet left as it was.
void ExportClassSet(const WorksheetDocument* document, QWidget* parent);

// The set written while a progress dialog with Cancel shows; a failure is
// reported to the user. What the class-set command runs once it knows
// where to write.
ClassSetResult WriteClassSetWithProgress(const WorksheetDocument& model, const ClassSetRequest& request,
                                         QWidget* parent);
