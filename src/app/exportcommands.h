#pragma once

// Export as PDF, Export Class Set... and Export Questions as CSV... of the
// active worksheet.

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

// The window's own worksheet as it is, with its answer key where chosen,
// offered under the worksheet's name (its file's, else its caption's).
// Returns the path of the PDF written; empty when none was.
QString ExportWorksheetAsPdf(WorksheetDocument* document, QWidget* parent, const QString& caption = QString());
// Different versions of the worksheet, the window's sheet left as it was.
void ExportClassSet(const WorksheetDocument* document, QWidget* parent);

// The worksheet's questions and answers as a CSV file, offered beside the
// worksheet's file with its name (the caption's name for one never saved).
// Returns whether a file was written; a failure is reported to the user.
bool ExportQuestionsAsCsv(const WorksheetDocument* document, const QString& caption);

// The set written while a progress dialog with Cancel shows; a failure is
// reported to the user. What the class-set command runs once it knows
// where to write.
ClassSetResult WriteClassSetWithProgress(const WorksheetDocument& model, const ClassSetRequest& request,
                                         QWidget* parent);
