#pragma once

// A preset chosen in the Worksheet Explorer.

#include <QString>

class WorksheetForm;

// Applied to the active window when that is of the preset's type and
// still as it was made (so a type, or its heading, and then one of its
// presets make one sheet in two clicks), else to a new window of the type.
// The window, or null.
WorksheetForm* OpenPreset(const QString& typeKey, const QString& name);
