#pragma once

// The command line of tallymoor-cli, which makes worksheets without a
// window: "print" puts a saved worksheet into a PDF as the Print command
// would, "new" makes a class set of a worksheet type, "questions" writes
// a saved worksheet's questions as CSV, "presets" lists the presets and
// "preset save" keeps one. Parsing only: what the words ask for, or why
// they cannot be carried out.

#include "presets/preset.h"
#include "printing/classset.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <cstdint>
#include <functional>
#include <optional>

inline constexpr int CliExitOk = 0;
// A bad argument, a file that cannot be read, an output that cannot be
// written: nothing was left behind.
inline constexpr int CliExitError = 2;
// Stopped by the user (Ctrl+C); nothing was left behind.
inline constexpr int CliExitInterrupted = 130;

inline constexpr int MaxCliCopies = 99;

enum class CliAction { Help, Version, CompletionData, Print, New, Questions, Presets, PresetSave };

struct CliCommand {
    CliAction action = CliAction::Help;
    QString output;                  // -o; questions: none for standard output
    bool blackAndWhite = false;      // --bw
    std::optional<int16_t> paper;    // --paper, as a paper size code
    QString fontSize;                // --font-size, a size of the size box; empty when not given
    bool allowOverlap = false;       // --allow-overlap
    bool largePrint = false;         // --large-print

    // print, questions
    QString worksheetFile;
    std::optional<int> worksheets;   // --worksheets
    std::optional<int> answerKeys;   // --answer-keys

    // new
    QString typeKey;
    int versions = 0;                // --versions; 0 when not given
    QString namesFile;               // --names
    AnswerKeyPlacement keys = AnswerKeyPlacement::AfterEach;
    QString keysOutput;              // --keys-output
    std::optional<uint32_t> seed;    // --seed
    QString saveFolder;              // --save
    QString questionsOutput;         // --csv
    QVariantMap typeOptions;         // the type's options by name, checked
    std::optional<Preset> preset;    // --preset, found and checked; typeOptions override it

    // presets lists those of typeKey (all when empty); preset save keeps
    // typeOptions as the preset presetName of typeKey.
    QString presetName;
};

// Finds the preset --preset names: a preset file (a path ending in .json,
// or any file that exists), else a built-in or saved preset by name.
// Nothing, with the reason, when there is none or its file is refused.
using PresetFinder = std::function<std::optional<Preset>(const QString& nameOrFile, QString* error)>;
// The program's: the built-in presets and those in the data folder.
std::optional<Preset> FindPresetForCommandLine(const QString& nameOrFile, QString* error);

struct CliParse {
    std::optional<CliCommand> command;
    QString error;  // one sentence when command is empty
};

// The arguments after the program's name.
CliParse ParseCommandLine(const QStringList& arguments, const PresetFinder& findPreset = FindPresetForCommandLine);

// The --help text.
QString CliUsage();

// What shell completion offers, for the hidden --completion-data, one tab-
// separated line each: "command NAME", "type KEY NAME", and
// "option COMMAND-OR-TYPE-KEY OPTION VALUE", where VALUE is empty for a
// switch and choices are separated by "|".
QString CliCompletionData();
