#pragma once

// Runs the steps of a procedure one after another. A step that fails is
// reported under the procedure's module and name (with the step's number
// as the line) and the next step runs, the way every procedure of the
// program traps its errors instead of passing them to its caller.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

struct StepError {
    int32_t number = 0;
    QString description;
};

using StepResult = std::optional<StepError>;
using Step = std::function<StepResult()>;

// A step that cannot fail.
inline Step Always(std::function<void()> action)
{
    return [action = std::move(action)]() -> StepResult {
        action();
        return std::nullopt;
    };
}

struct GuardedProcedure {
    QString moduleName;
    QString procedureName;
    std::vector<int32_t> unreportedNumbers;  // failures passed over in silence
};

// Runs every step; returns the number of steps that failed.
int RunGuardedSteps(const GuardedProcedure& procedure, const std::vector<Step>& steps);

// Runs the steps until one fails; that one is shown as "Error: N. text"
// under the procedure's name and the rest are skipped. True when all ran.
bool RunStepsUntilFailure(const QString& procedureName, const std::vector<Step>& steps);
