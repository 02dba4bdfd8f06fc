/*
 * Redirects the XDG folders and the QSettings user scope into the temporary folder for the
 * object's life, and resets the global settings record, so each test starts from an empty store;
 * the helpers read and write that store directly.
 */
#include "support/tempstore.h"

#include "settings/globals.h"

#include <QDir>
#include <QFile>
#include <QSettings>

TempStore::TempStore()
{
    qputenv("XDG_CONFIG_HOME", (m_dir.path() + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (m_dir.path() + QStringLiteral("/cache")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (m_dir.path() + QStringLiteral("/data")).toLocal8Bit());
    // The documents folder comes from the user-dirs file of the config folder.
    QDir().mkpath(m_dir.path() + QStringLiteral("/config"));
    QFile dirs(m_dir.path() + QStringLiteral("/config/user-dirs.dirs"));
    if (dirs.open(QIODevice::WriteOnly))
        dirs.write("XDG_DOCUMENTS_DIR=\"" + m_dir.path().toLocal8Bit() + "/Documents\"\n");
    dirs.close();
    // QSettings objects created after this keep their native files under the temporary config
    // folder.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path() + QStringLiteral("/config"));
    AppSettings = AppSettingsRecord();
    // Restores the registry root to its default value.
    RegistryRoot = QString::fromLatin1(DefaultRegistryRoot);
}

TempStore::~TempStore()
{
    // Leaves the global record empty again for the next test.
    AppSettings = AppSettingsRecord();
}

QString TempStore::storedText(const QString& group, const QString& name) const
{
    QSettings settings(QStringLiteral("Pemberlane"), QStringLiteral("Tallymoor"));
    settings.beginGroup(group);
    return settings.value(name).toString();
}

void TempStore::store(const QString& group, const QString& name, const QString& text) const
{
    QSettings settings(QStringLiteral("Pemberlane"), QStringLiteral("Tallymoor"));
    settings.beginGroup(group);
    settings.setValue(name, text);
}

void TempStore::storeAll(const QMap<QString, QString>& textsByPath) const
{
    QSettings settings(QStringLiteral("Pemberlane"), QStringLiteral("Tallymoor"));
    // Keys are whole paths, group and name joined, since no group is begun.
    for (auto it = textsByPath.begin(); it != textsByPath.end(); ++it)
        settings.setValue(it.key(), it.value());
}
