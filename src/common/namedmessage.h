#pragma once

// A message about something named: "tallymoor-cli: the file is locked",
// "--questions: 0 is below 1". The colon is the language's own (French
// puts a space before it).

#include <QString>

QString NamedMessage(const QString& name, const QString& message);
