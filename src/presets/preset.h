#pragma once

// A preset: a worksheet type, a name a teacher knows it by, and the
// options it sets, each written as the command line takes it ("1-10",
// "addition,subtraction"). A preset keeps no questions: applying it makes
// new ones every time. It sets options only; the header, fonts and page of
// a worksheet stay as they are.

#include <QMap>
#include <QString>
#include <QVariantMap>

#include <optional>

class WorksheetDocument;

struct Preset {
    QString typeKey;
    QString name;
    // Option name -> value text. A built-in preset names only what makes
    // its sheet; the others take the type's defaults.
    QMap<QString, QString> options;
    // The file a saved preset lives in; empty for a built-in one.
    QString file;
    // Large print on or off; a preset that does not say leaves the
    // worksheet's choice as it is.
    std::optional<bool> largePrint = std::nullopt;

    bool builtIn() const { return file.isEmpty(); }
    // The name as a teacher reads it: a built-in preset's in the language
    // the program speaks (its English name stays what finds it), a saved
    // one's as the teacher wrote it.
    QString displayName() const;
};

// The values a preset's texts (or a file's JSON values) give for its type,
// checked one by one: the reason, naming the option, when one does not fit.
std::optional<QVariantMap> PresetValues(const QString& typeKey, const QVariantMap& texts, QString* error);
QVariantMap PresetTexts(const Preset& preset);

// The whole options value of a sheet made from the preset: the type's
// defaults, then the preset's options, then the overrides (checked values,
// as the command line parses them). Worked out on a document of its own,
// so the rules of the type that join options (the Match-Up total, the
// Column Arithmetic digits) are checked too; nothing when a rule refuses,
// with the reason.
std::optional<QVariantMap> PresetOptions(const Preset& preset, const QVariantMap& overrides, QString* error);

// Sets the document's options to the preset's; the reason when the preset
// does not fit, and then the document is unchanged. ApplyPreset also makes
// new questions (a window runs its own Generate after SetPresetOptions).
QString SetPresetOptions(WorksheetDocument& document, const Preset& preset);
QString ApplyPreset(WorksheetDocument& document, const Preset& preset);

// A preset that keeps all of the document's options as they are now.
Preset PresetOfDocument(const WorksheetDocument& document, const QString& name);

// The name of the preset's type as a teacher reads it ("Quick Facts").
QString PresetTypeName(const QString& typeKey);
