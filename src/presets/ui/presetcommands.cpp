/*
 * Implements the preset commands of a worksheet window: a shared notifier that lists of presets
 * listen to, the replaceable name prompt, applying a preset, and saving the window's options as a
 * preset. SaveOptionsAsPreset asks through AskPresetName until a name is stored or the teacher
 * cancels, and emits PresetNotifier::changed only after store.save succeeds.
 */
#include "presets/ui/presetcommands.h"

#include "diagnostics/dialogs.h"
#include "presets/presetstore.h"
#include "worksheets/ui/worksheetform.h"

#include <QInputDialog>

PresetNotifier& PresetNotifier::instance()
{
    // A function-local static is created on the first call and then shared by every caller, so
    // every connection to it hears every changed() emit.
    static PresetNotifier notifier;
    return notifier;
}

PresetNameQuestion AskPresetName = [](QWidget* parent, const QString& title, const QString& label,
                                      const QString& text) -> std::optional<QString> {
    bool ok = false;
    // ok is false when the dialog is cancelled, which becomes nullopt; accepted empty text comes
    // back as an empty string.
    const QString name = QInputDialog::getText(parent, title, label, QLineEdit::Normal, text, &ok);
    if (!ok)
        return std::nullopt;
    return name;
};

bool ApplyPresetToForm(WorksheetForm& form, const Preset& preset)
{
    // SetPresetOptions returns an empty string on success and a reason otherwise; new questions
    // are made only on success.
    const QString why = SetPresetOptions(form.document(), preset);
    if (!why.isEmpty()) {
        ShowMessage(QObject::tr("The preset \"%1\" cannot be applied: %2").arg(preset.displayName(), why), MsgIcon::Warning);
        return false;
    }
    form.Generate();
    return true;
}

std::optional<Preset> SaveOptionsAsPreset(WorksheetForm& form, QWidget* parent)
{
    PresetStore store;
    // name carries the last answer back into the prompt, so after a No or a failed save the
    // teacher edits what was typed.
    QString name;
    for (;;) {
        const std::optional<QString> answer =
            AskPresetName(parent, QObject::tr("Save Options as Preset"),
                          QObject::tr("Name of the preset (its options are this worksheet's):"), name);
        if (!answer)
            return std::nullopt;
        name = answer->trimmed();
        // A saved preset of the name is replaced only when the teacher says so.
        const std::optional<Preset> existing = store.find(name);
        // Only a stored preset that is not built-in asks first; a built-in match goes straight to
        // store.save, whose result decides.
        if (existing && !existing->builtIn()) {
            const MsgResult replace =
                ShowMessage(QObject::tr("There is already a preset named \"%1\". Replace it?").arg(existing->name),
                            MsgIcon::Question, MsgButtons::YesNoCancel);
            if (replace == MsgResult::Cancel)
                return std::nullopt;
            if (replace == MsgResult::No)
                continue;
        }
        QString why;
        Preset saved;
        // On success, save fills saved with the preset as stored, and that is what the caller
        // shows.
        if (store.save(PresetOfDocument(form.document(), name), &why, &saved)) {
            emit PresetNotifier::instance().changed();
            return saved;
        }
        // The reason is shown and the loop asks again, offering the same name.
        ShowMessage(why, MsgIcon::Warning);
        // Another name, or Cancel.
    }
}
