/*
 * Defines the shared globals declared in globals.h; each starts empty, false or default.
 */
#include "settings/globals.h"

AppSettingsRecord AppSettings;
QString RegistryRoot;

QString HandOffPath;
bool OpenFromCommandLine = false;
QString CommandLinePath;
bool OpenFromRecent = false;
QString RecentPath;

bool IsLoading = false;
bool IsUpdatingControls = false;
