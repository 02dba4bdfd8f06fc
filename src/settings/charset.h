#pragma once

// Character-set numbers for the script names offered in the preferences.

#include <QString>
#include <QStringList>
#include <cstdint>

// The script names in the order the preferences list them.
QStringList ScriptNames();

// The character-set number of a script name; exact, case-sensitive match.
// Anything else, including an empty name, gives 0 (Western).
int32_t SetCharSet(const QString& script);
