#pragma once

// Before worksheets whose questions do not fit are printed or exported:
// the fit notice and whether to go on all the same.

#include <QString>

// True when the notice is empty or the user chose to go on. action is
// the verb of the question: "Print", "Export".
bool GoOnThoughQuestionsDoNotFit(const QString& notice, const QString& action);
