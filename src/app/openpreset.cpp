/*
 * Looks a preset up by name in a new PresetStore and rejects it when it is gone or belongs to
 * another worksheet type. Otherwise it applies the preset to the active worksheet or to a newly
 * loaded one, and then marks that worksheet as saved.
 */
#include "app/openpreset.h"

#include "app/worksheetregistry.h"
#include "diagnostics/dialogs.h"
#include "presets/presetstore.h"
#include "presets/ui/presetbar.h"
#include "presets/ui/presetcommands.h"
#include "worksheets/ui/worksheetform.h"

#include <QApplication>

WorksheetForm* OpenPreset(const QString& typeKey, const QString& name)
{
    PresetStore store;
    const std::optional<Preset> preset = store.find(name);
    // A missing preset counts as gone, and so does one stored under another type. The teacher is
    // warned and PresetNotifier's changed signal is emitted.
    if (!preset || preset->typeKey != typeKey) {
        ShowMessage(QObject::tr("The preset \"%1\" is not there any more.").arg(name), MsgIcon::Warning);
        emit PresetNotifier::instance().changed();
        return nullptr;
    }
    WorksheetForm* form = ActiveWorksheetForm;
    // The active form is reused only when it is of this type and has no unsaved changes. Otherwise
    // a new worksheet is loaded, and if that fails the function returns null.
    if (!form || form->typeKey() != typeKey || form->hasUnsavedChanges())
        form = LoadNewWorksheet(typeKey);
    if (!form)
        return nullptr;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool applied = ApplyPresetToForm(*form, *preset);
    QApplication::restoreOverrideCursor();
    // A sheet as the preset made it is a new sheet: closing it asks nothing.
    if (applied) {
        form->markSaved();
        if (PresetBar* bar = form->findChild<PresetBar*>())
            bar->showPreset(preset->name);
    }
    return form;
}
