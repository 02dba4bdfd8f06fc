#pragma once

// Where presets come from: the ones the program brings, and the teacher's
// own, one file a preset in the program's data folder
// (~/.local/share/Pemberlane/Tallymoor/presets). Names are the way a
// teacher and the command line find a preset, so a name is used once,
// whatever the type (letter case aside).

#include "presets/preset.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class PresetStore {
public:
    // The teacher's presets in folder; the data folder's when empty.
    explicit PresetStore(const QString& folder = QString());
    static QString DefaultFolder();
    QString folder() const { return mFolder; }

    // The teacher's presets as their files hold them now, by name; files
    // that cannot be used are left out, and problems() says why.
    QList<Preset> saved();
    QStringList problems() const { return mProblems; }

    // Built-in presets first, then the teacher's; of one type when typeKey
    // is given.
    QList<Preset> all(const QString& typeKey = QString());
    // A preset by its name, in any letter case.
    std::optional<Preset> find(const QString& name);

    // Keeps the preset as a file of its own; a saved preset of the same
    // name is replaced. False, with the reason, when the name is empty or
    // a built-in preset's, or the file cannot be written.
    bool save(Preset preset, QString* error, Preset* savedAs = nullptr);
    bool rename(const Preset& preset, const QString& newName, QString* error);
    bool remove(const Preset& preset, QString* error);
    // A preset file from elsewhere, checked, copied in among the teacher's.
    std::optional<Preset> importFile(const QString& path, QString* error);
    // A copy of a preset (built-in or saved) in a file of the teacher's choice.
    bool exportFile(const Preset& preset, const QString& path, QString* error);

    // Why a name cannot be used for a new preset; empty when it can.
    // `except` is a saved preset being renamed.
    QString nameProblem(const QString& name, const QString& exceptFile = QString());

private:
    QString fileFor(const QString& name) const;

    QString mFolder;
    QStringList mProblems;
};
