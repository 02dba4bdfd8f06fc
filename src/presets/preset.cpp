/*
 * Turns a preset's option texts into checked values, puts them on worksheet documents, and turns a
 * document back into a preset. PresetValues parses the texts against the type's option
 * description. PresetOptions lays those values and any overrides onto a scratch document of the
 * type so that the type's own rules run. SetPresetOptions and ApplyPreset copy the result onto the
 * real document only once it has passed.
 */
#include "presets/preset.h"

#include "worksheets/worksheetdocument.h"
#include "worksheets/worksheettypes.h"
#include "common/namedmessage.h"

#include <QCoreApplication>

// Every value comes out a QString, so PresetValues parses each of them as command-line text.
QVariantMap PresetTexts(const Preset& preset)
{
    QVariantMap texts;
    for (auto it = preset.options.begin(); it != preset.options.end(); ++it)
        texts.insert(it.key(), it.value());
    return texts;
}

// Stops at the first key, in key order, that the type has no option for or whose value does not
// fit; an empty map gives an empty map, not nothing.
std::optional<QVariantMap> PresetValues(const QString& typeKey, const QVariantMap& texts, QString* error)
{
    const OptionsDescription description = WorksheetTypes::Options(typeKey);
    QVariantMap values;
    for (auto it = texts.begin(); it != texts.end(); ++it) {
        const std::optional<OptionDescription> option = FindOption(description, it.key());
        if (!option) {
            if (error)
                *error = QCoreApplication::translate("Presets", "there is no option \"%1\" for %2").arg(it.key(), PresetTypeName(typeKey));
            return std::nullopt;
        }
        // Text as the command line takes it; a hand-written file may hold
        // plain JSON numbers, true and false, or lists.
        QString why;
        const std::optional<QVariant> value = it.value().typeId() == QMetaType::QString
                                                  ? ParseOptionText(*option, it.value().toString(), &why)
                                                  : CheckOptionValue(*option, it.value(), &why);
        if (!value) {
            if (error)
                *error = NamedMessage(it.key(), why);
            return std::nullopt;
        }
        values.insert(it.key(), *value);
    }
    return values;
}

std::optional<QVariantMap> PresetOptions(const Preset& preset, const QVariantMap& overrides, QString* error)
{
    const auto fail = [error](const QString& why) -> std::optional<QVariantMap> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    // Made first, so an unknown type is reported before any option, and a refused preset never
    // touches the caller's document.
    std::unique_ptr<WorksheetDocument> scratch = WorksheetTypes::CreateDocument(preset.typeKey, WorksheetEnvironment());
    if (!scratch)
        return fail(QCoreApplication::translate("Presets", "unknown worksheet type \"%1\"").arg(preset.typeKey));
    QString why;
    const std::optional<QVariantMap> values = PresetValues(preset.typeKey, PresetTexts(preset), &why);
    if (!values)
        return fail(why);
    // In two steps, so that an override of an option that sets several
    // (Column Arithmetic's digits) wins over what the preset set.
    for (const QVariantMap& step : {*values, overrides}) {
        why = scratch->SetOptionsMap(step);
        if (!why.isEmpty())
            return fail(why);
    }
    // The type's joint rules are asked once both steps are in.
    why = scratch->OptionsProblem();
    if (!why.isEmpty())
        return fail(why);
    // The scratch document's full map, so options the preset never named come back with the type's
    // defaults.
    return scratch->OptionsMap();
}

QString SetPresetOptions(WorksheetDocument& document, const Preset& preset)
{
    QString why;
    const std::optional<QVariantMap> options = PresetOptions(preset, {}, &why);
    if (!options)
        return why;
    // Checked after the options are worked out, so a broken preset reports its own fault before
    // the type mismatch.
    if (preset.typeKey != document.typeKey())
        return QCoreApplication::translate("Presets", "\"%1\" is a preset for %2 worksheets").arg(preset.name, PresetTypeName(preset.typeKey));
    why = document.SetOptionsMap(*options);
    // Large print is touched only when the options went in and the preset says something about it.
    if (why.isEmpty() && preset.largePrint)
        document.SetLargePrint(*preset.largePrint);
    return why;
}

QString ApplyPreset(WorksheetDocument& document, const Preset& preset)
{
    const QString why = SetPresetOptions(document, preset);
    if (why.isEmpty())
        document.Generate();
    return why;
}

Preset PresetOfDocument(const WorksheetDocument& document, const QString& name)
{
    Preset preset;
    preset.typeKey = document.typeKey();
    preset.name = name;
    const OptionsDescription description = document.DescribeOptions();
    const QVariantMap values = document.OptionsMap();
    // Walks the type's description rather than the values, so only described options are kept,
    // each as command-line text.
    for (const OptionDescription& option : description)
        if (values.contains(option.name))
            preset.options.insert(option.name, OptionValueText(option, values.value(option.name)));
    // Always set, so a preset made from a document fixes large print either way.
    preset.largePrint = document.LargePrint();
    return preset;
}

QString Preset::displayName() const
{
    return builtIn() ? QCoreApplication::translate("Presets", name.toUtf8().constData()) : name;
}

QString PresetTypeName(const QString& typeKey)
{
    const WorksheetTypeInfo* type = WorksheetTypes::ForKey(typeKey);
    // An unknown key is shown as it stands.
    return type ? type->name() : typeKey;
}
