#pragma once

// Process-wide state shared by the whole program, in one place.

#include "settings/appsettings.h"

#include <QString>
#include <QVariant>

extern AppSettingsRecord AppSettings;

// Store root below the current user; set by start-up.
extern QString RegistryRoot;
inline const char* const DefaultRegistryRoot = "Software\\Pemberlane\\Tallymoor";

// Single-instance hand-off and opening a path given from outside.
extern QString HandOffPath;
extern bool OpenFromCommandLine;
extern QString CommandLinePath;
extern bool OpenFromRecent;
extern QString RecentPath;

// Worksheet window state.
extern bool IsLoading;
extern bool IsUpdatingControls;

// Application title used in messages.
inline const char* const AppTitle = "Tallymoor";
