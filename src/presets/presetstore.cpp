/*
 * Keeps the teacher's presets as one JSON file each in a folder and puts them beside the built-in
 * ones. Nothing is cached: every query, save and name check rereads the folder through saved(),
 * which drops unusable files and second presets of one name and records why in mProblems. Names
 * are compared by SameName, trimmed and in any letter case; a file's own name plays no part in
 * finding a preset, only the name inside it.
 */
#include "presets/presetstore.h"

#include "presets/builtinpresets.h"
#include "presets/presetfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>

namespace {

// " Week 3 " and "week 3" are the same name.
bool SameName(const QString& a, const QString& b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

}  // namespace

PresetStore::PresetStore(const QString& folder)
    : mFolder(folder.isEmpty() ? DefaultFolder() : folder)
{
}

QString PresetStore::DefaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/presets");
}

QList<Preset> PresetStore::saved()
{
    // Reset on each read, so problems() speaks of the latest call that read the folder, which all,
    // find, nameProblem and save each make.
    mProblems.clear();
    QList<Preset> presets;
    // Files come in file-name order, so of two files holding one preset name the first is kept and
    // the other reported; files the program may not read are left out by the filter and not
    // reported.
    const QFileInfoList files =
        QDir(mFolder).entryInfoList({QStringLiteral("*.json")}, QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo& file : files) {
        QString why;
        std::optional<Preset> preset = ReadPresetFile(file.absoluteFilePath(), &why);
        if (!preset)
            mProblems << why;
        else if (std::any_of(presets.begin(), presets.end(), [&](const Preset& p) { return SameName(p.name, preset->name); }))
            mProblems << QCoreApplication::translate("Presets", "The preset file %1 has the name of another preset, \"%2\"")
                             .arg(QDir::toNativeSeparators(file.absoluteFilePath()), preset->name);
        else
            presets << *preset;
    }
    // Sorted by preset name, not file name.
    std::sort(presets.begin(), presets.end(), [](const Preset& a, const Preset& b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    return presets;
}

QList<Preset> PresetStore::all(const QString& typeKey)
{
    QList<Preset> presets;
    for (const Preset& preset : BuiltInPresets() + saved())
        if (typeKey.isEmpty() || preset.typeKey == typeKey)
            presets << preset;
    return presets;
}

std::optional<Preset> PresetStore::find(const QString& name)
{
    // Stored names of every preset come first, so a saved preset whose name matches a built-in's
    // translated name is found before that built-in.
    const QList<Preset> presets = all();
    for (const Preset& preset : presets)
        if (SameName(preset.name, name))
            return preset;
    // A built-in preset is found by the name shown in the teacher's language too.
    for (const Preset& preset : presets)
        if (preset.builtIn() && SameName(preset.displayName(), name))
            return preset;
    return std::nullopt;
}

QString PresetStore::nameProblem(const QString& name, const QString& exceptFile)
{
    if (name.trimmed().isEmpty())
        return QCoreApplication::translate("Presets", "A preset needs a name.");
    // Built-in names are checked in their stored form only; exceptFile lets a saved preset keep
    // its own name.
    for (const Preset& preset : BuiltInPresets())
        if (SameName(preset.name, name))
            return QCoreApplication::translate("Presets", "\"%1\" is the name of a built-in preset; give yours another name.")
                .arg(preset.name);
    for (const Preset& preset : saved())
        if (SameName(preset.name, name) && preset.file != exceptFile)
            return QCoreApplication::translate("Presets", "There is already a preset named \"%1\".").arg(preset.name);
    return QString();
}

QString PresetStore::fileFor(const QString& name) const
{
    // The name as a file name: letters, digits, spaces, dashes and
    // underscores kept, anything else (slashes, dots) made an underscore.
    static const QRegularExpression unsafe(QStringLiteral("[^\\w \\-]"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    // For example "Week 3/4 mix" becomes "Week 3_4 mix.json", or "Week 3_4 mix (2).json" and so on
    // when that exists; \w with Unicode properties keeps letters of any script, and the base is
    // cut to 80 characters.
    QString base = name.trimmed();
    base.replace(unsafe, QStringLiteral("_"));
    base = base.left(80);
    QString path = QDir(mFolder).filePath(base + QStringLiteral(".json"));
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = QDir(mFolder).filePath(QStringLiteral("%1 (%2).json").arg(base).arg(n));
    return path;
}

bool PresetStore::save(Preset preset, QString* error, Preset* savedAs)
{
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    preset.name = preset.name.trimmed();
    // A saved preset of this name is replaced, in its own file.
    QString target;
    // saved() keeps at most one preset of a name, so target is that one file or empty; passing it
    // to nameProblem keeps the preset from clashing with itself.
    for (const Preset& old : saved())
        if (SameName(old.name, preset.name))
            target = old.file;
    const QString problem = nameProblem(preset.name, target);
    if (!problem.isEmpty())
        return fail(problem);
    QString why;
    // Options are tried before anything is written, so a preset that does not fit never reaches
    // the folder.
    if (!PresetOptions(preset, {}, &why))
        return fail(QCoreApplication::translate("Presets", "The preset \"%1\" cannot be kept: %2").arg(preset.name, why));
    if (!QDir().mkpath(mFolder))
        return fail(QCoreApplication::translate("Presets", "The folder %1 cannot be made").arg(QDir::toNativeSeparators(mFolder)));
    if (target.isEmpty())
        target = fileFor(preset.name);
    if (!WritePresetFile(target, preset, error))
        return false;
    preset.file = QFileInfo(target).absoluteFilePath();
    if (savedAs)
        *savedAs = preset;
    return true;
}

bool PresetStore::rename(const Preset& preset, const QString& newName, QString* error)
{
    if (preset.builtIn()) {
        if (error)
            *error = QCoreApplication::translate("Presets", "Built-in presets keep their names.");
        return false;
    }
    // A new name that differs only in letter case or surrounding spaces, such as "week 3" to "Week
    // 3", skips nameProblem.
    const QString problem = SameName(preset.name, newName) ? QString() : nameProblem(newName, preset.file);
    if (!problem.isEmpty() || newName.trimmed().isEmpty()) {
        if (error)
            *error = problem.isEmpty() ? QCoreApplication::translate("Presets", "A preset needs a name.") : problem;
        return false;
    }
    Preset renamed = preset;
    renamed.name = newName.trimmed();
    // Written in place: the file keeps its first name, the preset takes
    // the new one.
    return WritePresetFile(preset.file, renamed, error);
}

bool PresetStore::remove(const Preset& preset, QString* error)
{
    // A built-in preset stops here before QFile::remove is reached, as it has no file.
    if (preset.builtIn() || !QFile::remove(preset.file)) {
        if (error)
            *error = preset.builtIn() ? QCoreApplication::translate("Presets", "Built-in presets cannot be deleted.")
                                      : QCoreApplication::translate("Presets", "The preset file %1 cannot be deleted")
                                            .arg(QDir::toNativeSeparators(preset.file));
        return false;
    }
    return true;
}

std::optional<Preset> PresetStore::importFile(const QString& path, QString* error)
{
    std::optional<Preset> preset = ReadPresetFile(path, error);
    if (!preset)
        return std::nullopt;
    // The outside path is dropped; save writes a copy in the folder, replacing a saved preset of
    // the same name, and stored carries the copy's path.
    preset->file.clear();
    Preset stored;
    if (!save(*preset, error, &stored))
        return std::nullopt;
    return stored;
}

bool PresetStore::exportFile(const Preset& preset, const QString& path, QString* error)
{
    // Writes the same bytes a saved preset's file holds; the path is not among them.
    return WritePresetFile(path, preset, error);
}
