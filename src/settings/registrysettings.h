#pragma once

// Reading the application settings from the store at start-up, the
// folders of this platform, and the operation signs.

#include "settings/appsettings.h"

#include <QString>
#include <cstdint>
#include <functional>

// Default text of the footer credit line ("CR").
inline const char* const DefaultCreditLine = QT_TRANSLATE_NOOP("Worksheet", "Made with Tallymoor");

// Fills AppSettings.Printing and AppSettings.Options from the store.
// Every value is checked against the range of its key; one out of range
// reads like an absent value and gives the default. The paper, when none
// is stored, is the one systemPaper gives (asked only then), else Letter.
void QueryRegistrySettings(const std::function<int16_t()>& systemPaper = {});

// The paper and margins an empty store gives.
AppPrinting DefaultPrintingSettings();

// The print dialog's copy settings in "\Printing".
struct PrintCopySettings {
    bool save = false;  // "Save Copy Settings" was ticked
    // The texts of the worksheet and answer-key copy boxes; "1" unless saved.
    QString worksheets = QStringLiteral("1");
    QString answerKeys = QStringLiteral("1");
};
// Reads the check box, and the two counts only when it was ticked.
PrintCopySettings QueryPrintCopySettings();

// Fills AppSettings.Folders; the trace log goes to the documents folder.
void GetFolders();
// "MyDocs", "AppData" or anything else for the desktop; created if missing.
QString GetSpecialFolder(const QString& name);
QString GetTempFolder();
