/*
 * Writes presets as indented JSON and reads them back, checking everything before a preset is
 * handed out. PresetFromBytes checks in a fixed order: JSON syntax, an object at the root, the
 * format version, a known type that can make documents, a name, the shape of the options and of
 * large print, each option value, and last the whole set on a scratch document through
 * PresetOptions. Its reasons are phrases such as "is damaged: ..." that ReadPresetFile puts after
 * "The preset file" and the path.
 */
#include "presets/presetfile.h"

#include "common/safefilewrite.h"
#include "worksheets/worksheettypes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Worksheet-sized presets are a few hundred bytes; anything far larger is
// no preset.
constexpr qint64 MaxPresetFileSize = 256 * 1024;

// Beside the options, as large print is no option of a type: true or
// false, or absent in presets that leave it as it is.
const QString LargePrintKey = QStringLiteral("largePrint");

// Stores the reason when the caller asked for one and gives nothing, so each check is a single
// return.
std::optional<Preset> Refuse(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return std::nullopt;
}

}  // namespace

// Every option is written as a JSON string; large print only when the preset says, so a file that
// leaves it alone has no such key.
QByteArray PresetFileBytes(const Preset& preset)
{
    QJsonObject options;
    for (auto it = preset.options.begin(); it != preset.options.end(); ++it)
        options.insert(it.key(), it.value());
    QJsonObject root;
    root.insert(QStringLiteral("format"), PresetFormatVersion);
    root.insert(QStringLiteral("type"), preset.typeKey);
    root.insert(QStringLiteral("name"), preset.name);
    root.insert(QStringLiteral("options"), options);
    if (preset.largePrint)
        root.insert(LargePrintKey, *preset.largePrint);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::optional<Preset> PresetFromBytes(const QByteArray& bytes, QString* error)
{
    QJsonParseError parse;
    const QJsonDocument json = QJsonDocument::fromJson(bytes, &parse);
    if (parse.error != QJsonParseError::NoError)
        return Refuse(error, QCoreApplication::translate("Presets", "is damaged (%1 at byte %2)").arg(parse.errorString()).arg(parse.offset));
    if (!json.isObject())
        return Refuse(error, QCoreApplication::translate("Presets", "is damaged: it holds no preset"));
    const QJsonObject root = json.object();

    const QJsonValue format = root.value(QStringLiteral("format"));
    // The version must be a whole number of at least 1: for 1.5 toInt gives 0, which differs from
    // 1.5; the text "1" is no number; and 0 fails the last test.
    if (!format.isDouble() || format.toDouble() != double(format.toInt()) || format.toInt() < 1)
        return Refuse(error, QCoreApplication::translate("Presets", "is damaged: it has no format version"));
    if (format.toInt() > PresetFormatVersion)
        return Refuse(error, QCoreApplication::translate("Presets", "was made by a newer Tallymoor (preset format %1; this one reads format %2)")
                                 .arg(format.toInt())
                                 .arg(PresetFormatVersion));

    Preset preset;
    const QString type = root.value(QStringLiteral("type")).toString();
    const WorksheetTypeInfo* info = WorksheetTypes::ForKey(type);
    if (!info || !info->createDocument)
        return Refuse(error, QCoreApplication::translate("Presets", "is for an unknown worksheet type \"%1\"").arg(type));
    // The key the type itself holds, not the text read from the file.
    preset.typeKey = info->key;
    // A missing or non-text name reads as empty and is refused; spaces around it are dropped.
    preset.name = root.value(QStringLiteral("name")).toString().trimmed();
    if (preset.name.isEmpty())
        return Refuse(error, QCoreApplication::translate("Presets", "is damaged: the preset has no name"));
    const QJsonValue options = root.value(QStringLiteral("options"));
    // Options may be missing: the preset then takes all the type's defaults.
    if (!options.isObject() && !options.isUndefined())
        return Refuse(error, QCoreApplication::translate("Presets", "is damaged: its options are not a list of names and values"));

    const QJsonValue largePrint = root.value(LargePrintKey);
    if (!largePrint.isBool() && !largePrint.isUndefined())
        return Refuse(error, QCoreApplication::translate("Presets", "is damaged: its large print is neither true nor false"));
    if (largePrint.isBool())
        preset.largePrint = largePrint.toBool();

    // Every value checked, and the whole set tried on a sheet of its own,
    // before the preset is handed out.
    const QVariantMap raw = options.toObject().toVariantMap();
    QString why;
    const std::optional<QVariantMap> values = PresetValues(preset.typeKey, raw, &why);
    if (!values)
        return Refuse(error, QCoreApplication::translate("Presets", "has an option that does not fit: %1").arg(why));
    // Every key is known here, as PresetValues refused any that is not; each value goes back to
    // command-line text, so a JSON number 40 is kept as the text OptionValueText gives it.
    const OptionsDescription description = WorksheetTypes::Options(preset.typeKey);
    for (auto it = values->begin(); it != values->end(); ++it)
        preset.options.insert(it.key(), OptionValueText(*FindOption(description, it.key()), it.value()));
    if (!PresetOptions(preset, {}, &why))
        return Refuse(error, QCoreApplication::translate("Presets", "has options that do not fit together: %1").arg(why));
    return preset;
}

std::optional<Preset> ReadPresetFile(const QString& path, QString* error)
{
    const QString shown = QDir::toNativeSeparators(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Refuse(error, QCoreApplication::translate("Presets", "The preset file %1 cannot be read: %2").arg(shown, file.errorString()));
    // The size is checked before reading, so an oversized file is never read into memory.
    if (file.size() > MaxPresetFileSize)
        return Refuse(error, QCoreApplication::translate("Presets", "The preset file %1 is too large to be a preset").arg(shown));
    QString why;
    std::optional<Preset> preset = PresetFromBytes(file.readAll(), &why);
    if (!preset)
        return Refuse(error, QCoreApplication::translate("Presets", "The preset file %1 %2").arg(shown, why));
    // Absolute, so a later rename or delete reaches this file whatever the working folder.
    preset->file = QFileInfo(path).absoluteFilePath();
    return preset;
}

bool WritePresetFile(const QString& path, const Preset& preset, QString* error)
{
    QString why;
    if (WriteFileSafely(path, PresetFileBytes(preset), &why))
        return true;
    if (error)
        *error = QCoreApplication::translate("Presets", "The preset file %1 cannot be written: %2").arg(QDir::toNativeSeparators(path), why);
    return false;
}
