#pragma once

// The help collection the viewer reads from. A .qch beside the program is
// read-only and the search index is written next to the collection, so
// the collection lives in the user's cache folder and is built there at
// run time.

#include <QString>

class QHelpEngineCore;

// The cache folder's "help" subfolder, created when missing.
QString HelpCollectionFolder();
// The collection file in that folder.
QString HelpCollectionFile();

enum class HelpRegistration {
    Failed,      // error() of the engine or the reason is in *error
    Registered,  // newly registered, or again because the file changed
    Current      // already registered as the file is now
};

// Opens the engine's collection and makes sure the help file is the one
// documentation registered in it, as the file is now: a rebuilt or moved
// help file is registered again, anything else registered is removed.
HelpRegistration RegisterHelpFile(QHelpEngineCore& engine, const QString& helpFile,
                                  QString* namespaceName, QString* error);
