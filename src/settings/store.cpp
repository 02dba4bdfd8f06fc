#include "settings/store.h"

#include "settings/valuetext.h"

#include <QSettings>
#include <QStringList>

#include <memory>

namespace {

// A created key with no values of its own keeps this empty value, the
// way every registry key has a default value, so that it exists.
const QString KeyMarker = QStringLiteral("(Default)");

struct StoreLocation {
    std::unique_ptr<QSettings> settings;
    QString group;
};

StoreLocation openPath(const QString& path)
{
    QStringList parts = path.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    if (!parts.isEmpty() && parts.first().compare(QLatin1String("Software"), Qt::CaseInsensitive) == 0)
        parts.removeFirst();
    if (parts.size() < 2)
        return {};
    StoreLocation location;
    location.settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                                    parts.at(0), parts.at(1));
    location.group = parts.mid(2).join(QLatin1Char('/'));
    return location;
}

bool groupExists(QSettings& settings, const QString& group)
{
    if (group.isEmpty())
        return true;
    settings.beginGroup(group);
    const bool exists = !settings.childKeys().isEmpty() || !settings.childGroups().isEmpty();
    settings.endGroup();
    return exists;
}

}  // namespace

void CreateKey(const QString& path)
{
    StoreLocation location = openPath(path);
    if (!location.settings || groupExists(*location.settings, location.group))
        return;
    location.settings->beginGroup(location.group);
    location.settings->setValue(KeyMarker, QString());
    location.settings->endGroup();
    location.settings->sync();
}

bool KeyExists(const QString& path)
{
    StoreLocation location = openPath(path);
    return location.settings && groupExists(*location.settings, location.group);
}

long SetValue(const QString& path, const QString& name, const QVariant& value, int kind)
{
    StoreLocation location = openPath(path);
    if (!location.settings || name.isEmpty() || !groupExists(*location.settings, location.group))
        return StoreKeyNotFound;
    QSettings& settings = *location.settings;
    settings.beginGroup(location.group);
    if (kind == REG_DWORD)
        settings.setValue(name, value.toInt());
    else
        settings.setValue(name, ToStoreText(value));
    settings.remove(KeyMarker);
    settings.endGroup();
    settings.sync();
    return settings.status() == QSettings::NoError ? StoreSuccess : StoreWriteFailed;
}

StoreValue QueryValue(const QString& path, const QString& name)
{
    StoreLocation location = openPath(path);
    if (!location.settings)
        return {};
    QSettings& settings = *location.settings;
    settings.beginGroup(location.group);
    const QVariant stored = settings.value(name);
    settings.endGroup();
    if (!stored.isValid())
        return {};

    QString text;
    if (stored.typeId() == QMetaType::QStringList)
        text = stored.toStringList().join(QLatin1Char(','));  // a hand-edited value with commas
    else if (stored.canConvert<QString>())
        text = stored.toString();
    else
        return {};  // a kind the program does not read
    return {StoreSuccess, text};
}
