/*
 * Builds the help collection in the user's cache folder and keeps it matching one help file.
 * RegisterHelpFile reads the file's namespace, opens the collection writable, and compares what is
 * registered and a stored stamp with the file as it is now. When they match, nothing changes;
 * otherwise every old registration is dropped, and the file is registered and stamped again.
 */
#include "diagnostics/ui/helpcollection.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHelpEngineCore>
#include <QStandardPaths>

namespace {

// Remembers which file, in which state, the collection was built from.
const char* const StampKey = "TallymoorHelpFileStamp";

// Path, size and modification time in milliseconds, joined by '|', so a help file rebuilt at the
// same path gives a different stamp.
QString fileStamp(const QFileInfo& info)
{
    return info.absoluteFilePath() + QLatin1Char('|') + QString::number(info.size())
        + QLatin1Char('|') + QString::number(info.lastModified().toMSecsSinceEpoch());
}

}  // namespace

QString HelpCollectionFolder()
{
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/help");
    QDir().mkpath(folder);
    return folder;
}

QString HelpCollectionFile()
{
    return HelpCollectionFolder() + QStringLiteral("/tallymoor.qhc");
}

HelpRegistration RegisterHelpFile(QHelpEngineCore& engine, const QString& helpFile,
                                  QString* namespaceName, QString* error)
{
    const QFileInfo info(helpFile);
    const QString path = info.absoluteFilePath();
    // An empty namespace is taken to mean the path is not a help file; it is still passed back
    // through namespaceName.
    const QString ns = QHelpEngineCore::namespaceName(path);
    if (namespaceName)
        *namespaceName = ns;
    if (ns.isEmpty()) {
        if (error)
            *error = QCoreApplication::translate("HelpCollection", "%1 is not a help file.").arg(QDir::toNativeSeparators(path));
        return HelpRegistration::Failed;
    }
    // Engines open their collection read-only unless told otherwise.
    engine.setReadOnly(false);
    if (!engine.setupData()) {
        if (error)
            *error = engine.error();
        return HelpRegistration::Failed;
    }

    const QString stamp = fileStamp(info);
    const QStringList registered = engine.registeredDocumentations();
    // The result is Current only when this namespace is the sole registration and the stamp still
    // matches; an extra or stale registration forces a rebuild.
    if (registered == QStringList{ns} && engine.customValue(QLatin1String(StampKey)).toString() == stamp)
        return HelpRegistration::Current;

    for (const QString& old : registered)
        engine.unregisterDocumentation(old);
    if (!engine.registerDocumentation(path)) {
        if (error)
            *error = engine.error();
        // A failed registration leaves no stamp, so a later call cannot mistake the collection for
        // current.
        engine.removeCustomValue(QLatin1String(StampKey));
        return HelpRegistration::Failed;
    }
    engine.setCustomValue(QLatin1String(StampKey), stamp);
    return HelpRegistration::Registered;
}
