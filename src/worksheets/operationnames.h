#pragma once

// The four operations as every worksheet type numbers them (0 addition,
// 1 subtraction, 2 multiplication, 3 division): their names in Tags and on
// the command line, and the signs written on the page.

#include "settings/worksheetenvironment.h"

#include <QString>
#include <optional>

// "Addition", "Subtraction", "Multiplication", "Division"; empty for any
// other number.
QString ArithmeticOperationName(int operation);
// The number of a name (case ignored); nothing for any other text.
std::optional<int> ArithmeticOperationFromName(const QString& name);
// "+", or the minus, times or division sign the preferences chose.
QString ArithmeticOperationSign(int operation, const OperationSigns& signs);
