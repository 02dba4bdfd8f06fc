/*
 * Maps the four operation numbers to names and signs. Bounds checks make any other number give an
 * empty string or nothing.
 */
#include "worksheets/operationnames.h"

namespace {
const char* const Names[] = {"Addition", "Subtraction", "Multiplication", "Division"};
constexpr int Count = 4;
}  // namespace

QString ArithmeticOperationName(int operation)
{
    return operation >= 0 && operation < Count ? QLatin1String(Names[operation]) : QString();
}

std::optional<int> ArithmeticOperationFromName(const QString& name)
{
    for (int op = 0; op < Count; ++op)
        if (name.compare(QLatin1String(Names[op]), Qt::CaseInsensitive) == 0)
            return op;
    return std::nullopt;
}

QString ArithmeticOperationSign(int operation, const OperationSigns& signs)
{
    switch (operation) {
    // Only the plus sign is fixed; the other three come from signs.
    case 0: return QStringLiteral("+");
    case 1: return signs.Minus;
    case 2: return signs.Times;
    case 3: return signs.Division;
    default: return QString();
    }
}
