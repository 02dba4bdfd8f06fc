#include "settings/store.h"

#include "diagnostics/dialogs.h"
#include "diagnostics/trace.h"
#include "settings/valuetext.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFile>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A created key with no values of its own keeps this empty value, the
// way every registry key has a default value, so that it exists.
const QString KeyMarker = QStringLiteral("(Default)");

struct StoreLocation {
    QSettings* settings = nullptr;
    QString group;
};

// Keeps QSettings from writing its file on its own after every change.
class HeldWrites : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::UpdateRequest; }
};

// The one store file in use. Writing it rewrites the whole file, so
// changes are gathered and written by FlushStore: when a window or a
// dialog closes, and when the program ends.
struct OpenStore {
    QString file;
    std::unique_ptr<QSettings> settings;
    HeldWrites held;
    bool changed = false;
    QByteArray seen;  // the file as last read or written: another program may change it
};

QByteArray FileStamp(const QString& file)
{
    struct stat info;
    if (::stat(QFile::encodeName(file).constData(), &info) != 0)
        return QByteArray();
    return QByteArray::number(qint64(info.st_ino)) + ':' + QByteArray::number(qint64(info.st_size)) + ':'
           + QByteArray::number(qint64(info.st_mtim.tv_sec)) + '.' + QByteArray::number(qint64(info.st_mtim.tv_nsec));
}

OpenStore& Open()
{
    static OpenStore open;
    return open;
}

void Changed()
{
    static bool flushAtEnd = false;
    if (!flushAtEnd && QCoreApplication::instance()) {
        qAddPostRoutine([] { FlushStore(); });
        flushAtEnd = true;
    }
    Open().changed = true;
}

QSettings* SettingsFor(const QString& file, const QString& organisation, const QString& application)
{
    OpenStore& open = Open();
    if (open.settings && open.file == file) {
        const QByteArray stamp = FileStamp(file);
        if (stamp != open.seen) {  // written by another program: read again
            open.settings->sync();
            open.changed = false;
            open.seen = FileStamp(file);
        }
        return open.settings.get();
    }
    // Another file (a test's, or after the folders changed): the changes
    // of the last one go to it first, unless its folder is gone.
    if (open.settings && QFileInfo(QFileInfo(open.file).path()).isDir())
        FlushStore();
    open.settings.reset();
    open.changed = false;
    open.file = file;
    open.settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, organisation,
                                                application);
    open.settings->installEventFilter(&open.held);
    open.seen = FileStamp(file);
    return open.settings.get();
}

// The store's file, where the settings of organisation and application live.
QString StoreFilePath(const QString& organisation, const QString& application)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/')
           + organisation + QLatin1Char('/') + application + QStringLiteral(".conf");
}

// Says once per file why the store is not used.
void RefuseOnce(const QString& file, const QString& why)
{
    static QSet<QString> told;
    Trace(QStringLiteral("settings store %1 refused: %2").arg(file, why));
    if (told.contains(file))
        return;
    told.insert(file);
    ShowMessage(QCoreApplication::translate("Settings", "The settings file %1 %2.\n\nTallymoor uses its default settings and does not "
                               "write to that file.")
                    .arg(QDir::toNativeSeparators(file), why),
                MsgIcon::Warning);
}

StoreLocation openPath(const QString& path)
{
    QStringList parts = path.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    if (!parts.isEmpty() && parts.first().compare(QLatin1String("Software"), Qt::CaseInsensitive) == 0)
        parts.removeFirst();
    if (parts.size() < 2)
        return {};
    // Opening the store reads its file: a pipe would block for ever, and a
    // device behind a link would be replaced by the next write.
    const QString file = StoreFilePath(parts.at(0), parts.at(1));
    const QString why = StoreFileProblem(file);
    if (!why.isEmpty()) {
        RefuseOnce(file, why);
        return {};
    }
    StoreLocation location;
    location.settings = SettingsFor(file, parts.at(0), parts.at(1));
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

QString StoreFileProblem(const QString& file)
{
    const QByteArray name = QFile::encodeName(file);
    struct stat info;
    if (::lstat(name.constData(), &info) != 0)
        return QString();  // none yet: the first write makes it
    const bool link = S_ISLNK(info.st_mode);
    if (link && ::stat(name.constData(), &info) != 0)
        return QCoreApplication::translate("Settings", "is a link to nothing");
    if (!S_ISREG(info.st_mode))
        return link ? QCoreApplication::translate("Settings", "is a link to a device, a pipe, a socket or a folder, not to a file")
                    : QCoreApplication::translate("Settings", "is a device, a pipe, a socket or a folder, not a file");
    if (link && info.st_uid != ::geteuid())
        return QCoreApplication::translate("Settings", "is a link to a file of another user");
    if (info.st_size > MaxStoreFileBytes)
        return QCoreApplication::translate("Settings", "is far too large (%1 bytes) to hold settings").arg(qint64(info.st_size));
    return QString();
}

void CreateKey(const QString& path)
{
    StoreLocation location = openPath(path);
    if (!location.settings || groupExists(*location.settings, location.group))
        return;
    location.settings->beginGroup(location.group);
    location.settings->setValue(KeyMarker, QString());
    location.settings->endGroup();
    Changed();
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
    Changed();
    return StoreSuccess;
}

long FlushStore()
{
    OpenStore& open = Open();
    if (!open.settings || !open.changed)
        return StoreSuccess;
    open.changed = false;
    // Looked at again: the file may have been swapped for a pipe meanwhile.
    const QString why = StoreFileProblem(open.file);
    if (!why.isEmpty()) {
        RefuseOnce(open.file, why);
        open.settings.reset();
        return StoreWriteFailed;
    }
    open.settings->sync();
    open.seen = FileStamp(open.file);
    return open.settings->status() == QSettings::NoError ? StoreSuccess : StoreWriteFailed;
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
    if (stored.typeId() == QMetaType::QString && stored.toString().size() > MaxStoreValueChars)
        return {};  // no setting of this program is that long
    if (stored.typeId() == QMetaType::QStringList)
        text = stored.toStringList().join(QLatin1Char(','));  // a hand-edited value with commas
    else if (stored.canConvert<QString>())
        text = stored.toString();
    else
        return {};  // a kind the program does not read
    return {StoreSuccess, text};
}
