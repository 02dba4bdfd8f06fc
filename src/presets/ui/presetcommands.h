#pragma once

// What the window does with presets: apply one to a worksheet window, keep
// a window's options as a preset, and open a preset from the Worksheet
// Explorer. Every open list of presets follows the changes through
// PresetNotifier.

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

// A preset chosen in the Worksheet Explorer: applied to the active window
// when that is of the preset's type and still as it was made (so a type
// and then one of its presets make one sheet in two clicks), else to a
// new window of the type. The window, or null.
WorksheetForm* OpenPreset(const QString& typeKey, const QString& name);
