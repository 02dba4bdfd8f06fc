#pragma once

// The presets the program brings: for every worksheet type a handful of
// classroom sheets, named as teachers name them.

#include "presets/preset.h"

#include <QList>

const QList<Preset>& BuiltInPresets();
