/*
 * Runs lists of Step callables, each returning an optional StepError. runOne turns both returned
 * errors and escaping exceptions into a single failing step. RunGuardedSteps keeps going and
 * reports each failure through ErrorReport, which may end the process on Cancel.
 * RunStepsUntilFailure stops at the first failure and shows it with SelfReportError.
 */
#include "diagnostics/guardedsteps.h"

#include "diagnostics/errornumbers.h"
#include "diagnostics/errorreport.h"

#include <QCoreApplication>
#include <algorithm>
#include <exception>
#include <new>

namespace {

// An exception escaping a step is still one failing step.
StepResult runOne(const Step& step)
{
    try {
        return step();
    } catch (const std::bad_alloc&) {
        return StepError{ErrorNumber::OutOfMemory, QCoreApplication::translate("Errors", ErrorDescription(ErrorNumber::OutOfMemory))};
    } catch (const std::exception& e) {
        return StepError{ErrorNumber::InvalidProcedureCall, QString::fromLocal8Bit(e.what())};
    } catch (...) {
        return StepError{ErrorNumber::InvalidProcedureCall,
                         QCoreApplication::translate("Errors", ErrorDescription(ErrorNumber::InvalidProcedureCall))};
    }
}

}  // namespace

int RunGuardedSteps(const GuardedProcedure& procedure, const std::vector<Step>& steps)
{
    int failures = 0;
    for (size_t i = 0; i < steps.size(); ++i) {
        const StepResult error = runOne(steps[i]);
        // An empty optional means the step succeeded.
        if (!error)
            continue;
        ++failures;
        const auto& silent = procedure.unreportedNumbers;
        // Numbers in unreportedNumbers are still counted in the returned total; they only skip the
        // dialog.
        if (std::find(silent.begin(), silent.end(), error->number) != silent.end())
            continue;
        ErrorReport(procedure.moduleName, procedure.procedureName, error->number, error->description,
                    int16_t(i + 1));
    }
    return failures;
}

bool RunStepsUntilFailure(const QString& procedureName, const std::vector<Step>& steps)
{
    for (const Step& step : steps) {
        if (const StepResult error = runOne(step)) {
            SelfReportError(procedureName, error->number, error->description);
            return false;
        }
    }
    return true;
}
