#pragma once

// A teacher's preset as a file: small, human-readable JSON that can be
// mailed to a colleague:
//   {"format": 1, "type": "QuickFacts", "name": "Week 3 mix",
//    "options": {"operations": "addition,subtraction", "questions": "40"}}
// A file is read whole and checked whole (its type, every option and the
// rules that join them) before anything may use it.

#include "presets/preset.h"

#include <QByteArray>
#include <QString>

#include <optional>

inline constexpr int PresetFormatVersion = 1;

QByteArray PresetFileBytes(const Preset& preset);

// The preset a file's bytes hold, checked; nothing, with the reason, when
// the bytes are damaged, of a newer format, of an unknown type, or when an
// option does not fit. The reason does not name the file.
std::optional<Preset> PresetFromBytes(const QByteArray& bytes, QString* error);

// The preset in a file, with its path in preset.file; the reason, naming
// the file, when it cannot be used.
std::optional<Preset> ReadPresetFile(const QString& path, QString* error);

// Writes the preset to path safely: the file that was there stays whole
// when the write fails.
bool WritePresetFile(const QString& path, const Preset& preset, QString* error);
