#pragma once

// What a worksheet window does with presets: apply one, and keep the
// window's options as one. Every open list of presets follows the changes
// through PresetNotifier.

#include "presets/preset.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QWidget;
class WorksheetForm;

class PresetNotifier : public QObject {
    Q_OBJECT
public:
    static PresetNotifier& instance();
signals:
    // A preset was saved, renamed, deleted or imported.
    void changed();
};

// Asks for a preset's name, offering text; nothing when the teacher
// cancels. Tests put a scripted answer in its place.
using PresetNameQuestion = std::function<std::optional<QString>(QWidget* parent, const QString& title,
                                                                 const QString& label, const QString& text)>;
extern PresetNameQuestion AskPresetName;

// The preset's options into the window's worksheet, then new questions;
// the header, fonts and page stay. A preset that does not fit is shown in
// a message and changes nothing; false then.
bool ApplyPresetToForm(WorksheetForm& form, const Preset& preset);

// "Save Options as Preset...": asks a name and keeps the window's options
// under it, asking first before it replaces a preset of that name. The
// preset kept, or nothing when cancelled or refused (and said why).
std::optional<Preset> SaveOptionsAsPreset(WorksheetForm& form, QWidget* parent);
