#pragma once

// Reading the application settings from the store at start-up, the
// folders of this platform, and the operation signs.

#include <QString>
#include <cstdint>

// Default text of the footer credit line ("CR").
inline const char* const DefaultCreditLine = "Made with Tallymoor";

// Fills AppSettings.Printing and AppSettings.Options from the store.
void QueryRegistrySettings();

// Fills AppSettings.Folders.
void GetFolders();
// "MyDocs", "AppData" or anything else for the desktop; created if missing.
QString GetSpecialFolder(const QString& name);
QString GetTempFolder();

// Sets TimesSign, MinusSign and DivisionSign from the two preferences.
// A set other than 0, 1 and 2 leaves the three signs empty.
void SetOperationSigns(int16_t alternateChrs, int16_t horizDivisionStyle);
