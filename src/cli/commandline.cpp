/*
 * Turns the arguments that follow the program's name into a CliParse, and builds the help text and
 * the tab-separated data for shell completion. ParseCommandLine runs in a fixed order. It first
 * looks for --help, --version and --completion-data anywhere, then reads the verb. Next comes the
 * worksheet type, or the preset that supplies it, and then the options one by one. Last, it checks
 * the options against each other. The CommonOptions table is shared: parsing uses it to decide
 * which verb accepts an option, and CliCompletionData lists the same entries.
 * FindPresetForCommandLine fits the PresetFinder shape that ParseCommandLine is given.
 */
#include "cli/commandline.h"

#include "common/stagedfile.h"
#include "presets/presetfile.h"
#include "presets/presetstore.h"
#include "settings/fontsizes.h"
#include "worksheets/worksheettypes.h"
#include "common/namedmessage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <limits>

namespace {

// Compares the name with each type's key, and with its spaced key when it has one, ignoring case.
// The first match in WorksheetTypes::All() order wins, and nullptr means no match. It does not
// check createDocument; callers that make documents check that themselves.
const WorksheetTypeInfo* TypeNamed(const QString& name)
{
    for (const WorksheetTypeInfo& type : WorksheetTypes::All())
        if (name.compare(type.key, Qt::CaseInsensitive) == 0 ||
            (!type.spacedKey.isEmpty() && name.compare(type.spacedKey, Qt::CaseInsensitive) == 0))
            return &type;
    return nullptr;
}

// Used in error messages, so it lists only the types that can be made. A type with a spaced key
// appears as key ("spaced key"), and the entries are joined with ", ".
QString TypesMadeHere()
{
    QStringList names;
    for (const WorksheetTypeInfo& type : WorksheetTypes::All())
        if (type.createDocument)
            names << (type.spacedKey.isEmpty() ? type.key
                                               : QStringLiteral("%1 (\"%2\")").arg(type.key, type.spacedKey));
    return names.join(QStringLiteral(", "));
}

// The text is trimmed and lowercased before matching, so " A4 " gives the same code as "a4". Any
// other word gives nullopt, which the caller reports as a bad --paper value.
std::optional<int16_t> PaperCode(const QString& text)
{
    const QString paper = text.trimmed().toLower();
    if (paper == QLatin1String("letter"))
        return int16_t(1);
    if (paper == QLatin1String("legal"))
        return int16_t(5);
    if (paper == QLatin1String("a4"))
        return int16_t(9);
    return std::nullopt;
}

// Both bounds are inclusive. Surrounding spaces are trimmed, so " 7 " is accepted. Text that
// toLongLong cannot read whole, such as "12x", fails just like a number out of range; for example
// 0 with low 1 gives nullopt.
std::optional<qint64> WholeNumber(const QString& text, qint64 low, qint64 high)
{
    bool ok = false;
    const qint64 number = text.trimmed().toLongLong(&ok);
    if (!ok || number < low || number > high)
        return std::nullopt;
    return number;
}

// Maps the four --keys words, case-insensitively and after trimming, to where the answer keys go.
// Anything else gives nullopt.
std::optional<AnswerKeyPlacement> Placement(const QString& text)
{
    const QString placement = text.trimmed().toLower();
    if (placement == QLatin1String("after"))
        return AnswerKeyPlacement::AfterEach;
    if (placement == QLatin1String("end"))
        return AnswerKeyPlacement::AtEnd;
    if (placement == QLatin1String("separate"))
        return AnswerKeyPlacement::Separate;
    if (placement == QLatin1String("none"))
        return AnswerKeyPlacement::None;
    return std::nullopt;
}

// "  --name VALUE" and its sentence beside it, wrapped at 80 columns.
QString OptionHelp(const QString& head, const QString& help)
{
    // The help sentences start at column 27. Width tracks the current column of the line being
    // built, so width == column means no word has been placed on the line yet.
    constexpr int column = 27;
    const QString indent(column, QLatin1Char(' '));
    // A head of up to 26 characters is padded out to column 27. A longer head keeps its own line,
    // and the help starts on the next line after the indent. For example, "  --sum-limit N" (15
    // characters) gets 12 spaces of padding.
    QString text = head.size() < column ? head.leftJustified(column) : head + QLatin1Char('\n') + indent;
    int width = column;
    for (const QString& word : help.split(QLatin1Char(' '))) {
        // A line wraps only once it already holds a word, so the first word of a line is never
        // moved down. A single word wider than 53 columns therefore runs past column 80.
        if (width > column && width + 1 + word.size() > 80) {
            text += QLatin1Char('\n') + indent;
            width = column;
        }
        // Adds the space between words, but not before the first word of a line.
        if (width > column) {
            text += QLatin1Char(' ');
            ++width;
        }
        text += word;
        width += int(word.size());
    }
    return text + QLatin1Char('\n');
}

// The options print and new share or have of their own, besides the
// type's. What a value looks like is what shell completion offers.
struct CommonOption {
    // The option as typed. "-o" and "--output" each appear twice, because questions describes
    // their value differently.
    const char* name;
    // Whether print accepts the option. ParseCommandLine also reads this for completion lines and
    // for the verb check.
    bool forPrint;
    // Whether new accepts the option. Preset save accepts none of these, whatever this says.
    bool forNew;
    // Whether questions accepts the option; only the output entries set it.
    bool forQuestions;
    const char* value;  // "" for a switch; words separated by "|" are the choices
};
// Parsing treats a name as known if any entry with that name allows the current verb. Completion
// writes one line per entry and verb, so each duplicate name gets its own value hint.
constexpr CommonOption CommonOptions[] = {
    {"-o", true, true, false, "OUT.pdf"},
    {"--output", true, true, false, "OUT.pdf"},
    {"-o", false, false, true, "OUT.csv"},
    {"--output", false, false, true, "OUT.csv"},
    {"--paper", true, true, false, "letter|legal|a4"},
    {"--bw", true, true, false, ""},
    {"--font-size", true, true, false, "10|12|14|16|18|20|22|24|26"},
    {"--allow-overlap", true, true, false, ""},
    {"--large-print", true, true, false, ""},
    {"--worksheets", true, false, false, "N"},
    {"--answer-keys", true, false, false, "N"},
    {"--versions", false, true, false, "N"},
    {"--names", false, true, false, "FILE"},
    {"--keys", false, true, false, "after|end|separate|none"},
    {"--keys-output", false, true, false, "OUT.pdf"},
    {"--seed", false, true, false, "N"},
    {"--save", false, true, false, "DIR"},
    {"--csv", false, true, false, "OUT.csv"},
    {"--preset", false, true, false, "NAME"},
};

// The verbs named in the "no command" and "unknown command" errors.
const QString Commands = QStringLiteral("print, new, questions, presets or preset");

// The value of --preset among the arguments of new, if given.
std::optional<QString> PresetArgument(const QStringList& arguments)
{
    // Index 0 is the verb, so the scan starts at 1, and the first --preset found wins. A bare
    // --preset at the very end yields QStringList::value's empty string, which is then passed on
    // to the finder as a name.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--preset"))
            return arguments.value(i + 1);
        if (arguments[i].startsWith(QLatin1String("--preset=")))
            return arguments[i].mid(int(qstrlen("--preset=")));
    }
    return std::nullopt;
}

}  // namespace

// On success, result.command is set and error is left untouched. On failure, error is set and
// command remains unset. The order of the steps matters: the preset is looked up before the type
// is read, and the type before the options, because the type decides which type options are known.
CliParse ParseCommandLine(const QStringList& arguments, const PresetFinder& findPreset)
{
    CliParse result;
    // Returns a copy of the result with only the error filled in, so every failure path can simply
    // return fail(...).
    const auto fail = [&result](const QString& error) {
        result.error = error;
        return result;
    };
    // These three switches win wherever they appear, even after a bad verb, and they are checked
    // in the order of the arguments. "print x --help" therefore shows the help. Help is a default
    // CliCommand, the same as the "help" verb below gives.
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            result.command = CliCommand{};
            return result;
        }
        if (argument == QLatin1String("--version")) {
            result.command = CliCommand{};
            result.command->action = CliAction::Version;
            return result;
        }
        if (argument == QLatin1String("--completion-data")) {
            result.command = CliCommand{};
            result.command->action = CliAction::CompletionData;
            return result;
        }
    }
    // Only reached when none of the switches above was found.
    if (arguments.isEmpty())
        return fail(QCoreApplication::translate("CommandLine", "no command given: use %1").arg(Commands));

    CliCommand command;
    const QString verb = arguments.first();
    // The "help" verb accepts anything after it and gives a default CliCommand.
    if (verb == QLatin1String("help")) {
        result.command = command;
        return result;
    }
    if (verb == QLatin1String("print"))
        command.action = CliAction::Print;
    else if (verb == QLatin1String("new"))
        command.action = CliAction::New;
    else if (verb == QLatin1String("questions"))
        command.action = CliAction::Questions;
    else if (verb == QLatin1String("presets"))
        command.action = CliAction::Presets;
    else if (verb == QLatin1String("preset"))
        command.action = CliAction::PresetSave;
    else
        return fail(QCoreApplication::translate("CommandLine", "unknown command \"%1\": use %2").arg(verb, Commands));

    // presets takes at most one argument, a type name. Any type TypeNamed knows is accepted here,
    // even one that cannot be made.
    if (command.action == CliAction::Presets) {
        if (arguments.size() > 2)
            return fail(QCoreApplication::translate("CommandLine", "unexpected argument \"%1\"").arg(arguments[2]));
        if (arguments.size() == 2) {
            const WorksheetTypeInfo* type = TypeNamed(arguments[1]);
            if (!type)
                return fail(QCoreApplication::translate("CommandLine", "unknown worksheet type \"%1\"; the types are %2")
                                .arg(arguments[1], TypesMadeHere()));
            command.typeKey = type->key;
        }
        result.command = command;
        return result;
    }
    const bool print = command.action == CliAction::Print;
    const bool questions = command.action == CliAction::Questions;
    // Both read a saved worksheet.
    const bool fromFile = print || questions;

    // The index of the next unread argument. Preset save moves it past "save NAME"; the type step
    // below moves it past the type.
    qsizetype at = 1;
    const bool savePreset = command.action == CliAction::PresetSave;
    if (savePreset) {
        // arguments.value(1) is empty when there is no second argument, so a lone "preset" fails
        // here too.
        if (arguments.value(1) != QLatin1String("save"))
            return fail(QCoreApplication::translate("CommandLine", "preset takes save: tallymoor-cli preset save NAME TYPE [options of the type]"));
        // A name that starts with '-' is refused so that an option cannot be taken for the name. A
        // name of only spaces is refused as well.
        if (arguments.size() < 3 || arguments[2].trimmed().isEmpty() || arguments[2].startsWith(QLatin1Char('-')))
            return fail(QCoreApplication::translate("CommandLine", "preset save needs the preset's name, then its worksheet type"));
        command.presetName = arguments[2].trimmed();
        at = 3;
    }
    // new --preset NAME: the preset gives the type.
    const std::optional<QString> presetText =
        command.action == CliAction::New ? PresetArgument(arguments) : std::nullopt;
    // Without a finder, the preset counts as not found and why stays empty, so the error reads
    // just "--preset: ".
    if (presetText) {
        QString why;
        command.preset = findPreset ? findPreset(*presetText, &why) : std::nullopt;
        if (!command.preset)
            return fail(QStringLiteral("--preset: ") + why);
    }
    OptionsDescription typeOptions;
    if (!fromFile) {
        // The type is the next argument unless that argument is an option. Only new can fall back
        // to a preset's type; preset save never sets command.preset, so it always needs a type.
        const bool typeGiven = at < arguments.size() && !arguments[at].startsWith(QLatin1Char('-'));
        if (!typeGiven && command.preset) {
            command.typeKey = command.preset->typeKey;
        } else if (!typeGiven) {
            return fail(savePreset ? QCoreApplication::translate("CommandLine", "preset save needs a worksheet type after the name: %1")
                                         .arg(TypesMadeHere())
                                   : QCoreApplication::translate("CommandLine", "new needs a worksheet type first, or --preset NAME: %1")
                                         .arg(TypesMadeHere()));
        }
        // When the type came from the preset, its stored key is looked up again, so it still goes
        // through the createDocument check.
        const WorksheetTypeInfo* type = TypeNamed(typeGiven ? arguments[at] : command.typeKey);
        if (!type)
            return fail(QCoreApplication::translate("CommandLine", "unknown worksheet type \"%1\"; the types are %2")
                            .arg(arguments[at], TypesMadeHere()));
        if (!type->createDocument)
            return fail(QCoreApplication::translate("CommandLine", "%1 worksheets cannot be made from the command line yet; the types are %2")
                            .arg(type->name(), TypesMadeHere()));
        command.typeKey = type->key;
        typeOptions = WorksheetTypes::Options(type->key);
        // When an explicit type and a preset are both given, they must agree, compared by key.
        if (command.preset && command.preset->typeKey != type->key)
            return fail(QCoreApplication::translate("CommandLine", "--preset: \"%1\" is a preset for %2 worksheets, not %3")
                            .arg(command.preset->displayName(), PresetTypeName(command.preset->typeKey), type->name()));
        // The argument is consumed only if it was the type; when the type came from the preset,
        // arguments[at] is still unread.
        if (typeGiven)
            ++at;
    }

    QStringList positional;
    // Arguments that are not options are collected and only checked after the loop, so a worksheet
    // file may come before or after its options. A lone "-" also counts as positional.
    while (at < arguments.size()) {
        const QString argument = arguments[at++];
        if (!argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-")) {
            positional << argument;
            continue;
        }
        QString name = argument;
        QString value;
        bool hasValue = false;
        // "--name=value" is split at the first '='. equals > 2 needs at least one name character
        // after "--", so "--=x" is not split. Short options are never split, so "-o=x" is left
        // whole and reported as an unknown option.
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        if (argument.startsWith(QLatin1String("--")) && equals > 2) {
            name = argument.left(equals);
            value = argument.mid(equals + 1);
            hasValue = true;
        }
        // Points at the command field each switch sets. Any other name gives nullptr.
        bool* const flag = name == QLatin1String("--bw")              ? &command.blackAndWhite
                           : name == QLatin1String("--allow-overlap") ? &command.allowOverlap
                           : name == QLatin1String("--large-print")   ? &command.largePrint
                                                                      : nullptr;
        // A preset keeps large print, not the other two.
        if (flag && !questions && (!savePreset || flag == &command.largePrint)) {
            // "--bw=yes" is refused, since a switch takes no value; giving the same switch twice
            // is harmless.
            if (hasValue)
                return fail(QCoreApplication::translate("CommandLine", "%1 takes no value").arg(name));
            *flag = true;
            continue;
        }
        // Every other option takes a value.
        const std::optional<OptionDescription> typeOption =
            name.startsWith(QLatin1String("--")) ? FindOption(typeOptions, name.mid(2)) : std::nullopt;
        // Type options are always allowed. Common options count only when their table entry allows
        // this verb, and none of them count for preset save. Switches that were not handled above,
        // such as --bw for questions, end up here and are reported as unknown.
        bool known = typeOption.has_value();
        for (const CommonOption& option : CommonOptions)
            known = known || (!savePreset && name == QLatin1String(option.name) &&
                              (questions ? option.forQuestions : print ? option.forPrint : option.forNew));
        if (!known)
            return fail(QCoreApplication::translate("CommandLine", "unknown option %1 for %2").arg(name, savePreset ? QStringLiteral("preset save") : verb));
        // Without "=", the next argument becomes the value, even one that starts with '-'. For
        // example, "-o --bw" writes to a file named "--bw".
        if (!hasValue) {
            if (at >= arguments.size())
                return fail(QCoreApplication::translate("CommandLine", "%1 needs a value").arg(name));
            value = arguments[at++];
        }
        // Puts the option's name in front of the reason in the error.
        const auto bad = [&](const QString& reason) { return fail(NamedMessage(name, reason)); };

        // Type options are checked first, so a type option is parsed by its own rules even if its
        // name matches a common option.
        if (typeOption) {
            QString why;
            const std::optional<QVariant> checked = ParseOptionText(*typeOption, value, &why);
            if (!checked)
                return bad(why);
            command.typeOptions.insert(typeOption->name, *checked);
        } else if (name == QLatin1String("-o") || name == QLatin1String("--output")) {
            // Catches "--output=" and an empty next argument.
            if (value.isEmpty())
                return bad(questions ? QCoreApplication::translate("CommandLine", "give the CSV file to write")
                                     : QCoreApplication::translate("CommandLine", "give the PDF file to write"));
            command.output = value;
        } else if (name == QLatin1String("--font-size")) {
            QStringList sizes;
            // The accepted sizes are the font size box's entries, compared as text after trimming.
            // "012" is therefore refused even though "12" is allowed.
            FillComboFontSize(sizes);
            if (!sizes.contains(value.trimmed()))
                return bad(QCoreApplication::translate("CommandLine", "give one of the sizes %1").arg(sizes.join(QCoreApplication::translate("CommandLine", ", "))));
            command.fontSize = value.trimmed();
        } else if (name == QLatin1String("--paper")) {
            command.paper = PaperCode(value);
            if (!command.paper)
                return bad(QCoreApplication::translate("CommandLine", "give letter, legal or a4"));
        } else if (name == QLatin1String("--worksheets") || name == QLatin1String("--answer-keys")) {
            // Zero is allowed, so "--answer-keys 0" prints no keys at all.
            const std::optional<qint64> copies = WholeNumber(value, 0, MaxCliCopies);
            if (!copies)
                return bad(QCoreApplication::translate("CommandLine", "give a number from 0 to %1").arg(MaxCliCopies));
            (name == QLatin1String("--worksheets") ? command.worksheets : command.answerKeys) = int(*copies);
        } else if (name == QLatin1String("--versions")) {
            const std::optional<qint64> versions = WholeNumber(value, 1, MaxClassSetVersions);
            if (!versions)
                return bad(QCoreApplication::translate("CommandLine", "give a number from 1 to %1").arg(MaxClassSetVersions));
            command.versions = int(*versions);
        } else if (name == QLatin1String("--names")) {
            command.namesFile = value;
        } else if (name == QLatin1String("--keys")) {
            const std::optional<AnswerKeyPlacement> keys = Placement(value);
            if (!keys)
                return bad(QCoreApplication::translate("CommandLine", "give after, end, separate or none"));
            command.keys = *keys;
        } else if (name == QLatin1String("--keys-output")) {
            command.keysOutput = value;
        } else if (name == QLatin1String("--seed")) {
            // The range is that of uint32_t, and it fits inside qint64, so the cast below cannot
            // overflow; for example 4294967296 is refused.
            const std::optional<qint64> seed = WholeNumber(value, 0, std::numeric_limits<uint32_t>::max());
            if (!seed)
                return bad(QCoreApplication::translate("CommandLine", "give a number from 0 to %1").arg(std::numeric_limits<uint32_t>::max()));
            command.seed = uint32_t(*seed);
        } else if (name == QLatin1String("--save")) {
            command.saveFolder = value;
        } else if (name == QLatin1String("--preset")) {
            // Found before the options, since it may give the type.
        } else if (name == QLatin1String("--csv")) {
            if (value.isEmpty())
                return bad(QCoreApplication::translate("CommandLine", "give the CSV file to write"));
            command.questionsOutput = value;
        }
    }

    // The first positional argument is the worksheet file; anything left over is reported below.
    if (fromFile) {
        if (positional.isEmpty())
            return fail(print ? QCoreApplication::translate("CommandLine", "print needs the worksheet file to print")
                              : QCoreApplication::translate("CommandLine", "questions needs the worksheet file to read"));
        command.worksheetFile = positional.takeFirst();
    }
    if (!positional.isEmpty())
        return fail(QCoreApplication::translate("CommandLine", "unexpected argument \"%1\"").arg(positional.first()));
    // Preset save produces no files, so the checks on outputs below do not apply to it.
    if (savePreset) {
        result.command = command;
        return result;
    }
    // New may write the questions alone; questions writes to the standard
    // output without -o.
    if (print && command.output.isEmpty())
        return fail(QCoreApplication::translate("CommandLine", "no PDF file named: give -o OUT.pdf"));
    // new must be given -o, --csv, or both.
    if (!fromFile && command.output.isEmpty() && command.questionsOutput.isEmpty())
        return fail(QCoreApplication::translate("CommandLine", "no PDF file named: give -o OUT.pdf, or --csv OUT.csv for the questions alone"));
    // SameFile is asked about the two paths, so a link or another spelling of the worksheet's path
    // is caught too.
    if (fromFile && !command.output.isEmpty() && SameFile(command.output, command.worksheetFile))
        return fail(print ? QCoreApplication::translate("CommandLine", "-o: the PDF would replace the worksheet file")
                          : QCoreApplication::translate("CommandLine", "-o: the CSV file would replace the worksheet file"));
    // When --keys is not given, command.keys keeps its default, so --keys-output then needs an
    // explicit "--keys separate".
    if (!command.keysOutput.isEmpty() && command.keys != AnswerKeyPlacement::Separate)
        return fail(QCoreApplication::translate("CommandLine", "--keys-output goes with --keys separate"));
    // Through a link or a second name, an output may still be the list of names.
    if (!command.namesFile.isEmpty()) {
        // Empty outputs are skipped in the loop below, so unset options are never compared.
        QStringList outputs{command.output, command.questionsOutput, command.keysOutput};
        // The keys PDF goes to DefaultKeysPath(output) when no --keys-output is given, so that
        // path must be checked against the names file as well.
        if (command.keys == AnswerKeyPlacement::Separate && command.keysOutput.isEmpty() && !command.output.isEmpty())
            outputs << DefaultKeysPath(command.output);
        for (const QString& output : std::as_const(outputs))
            if (!output.isEmpty() && SameFile(output, command.namesFile))
                return fail(QCoreApplication::translate("CommandLine", "%1 would replace the list of names %2")
                                .arg(QDir::toNativeSeparators(output), QDir::toNativeSeparators(command.namesFile)));
    }
    result.command = command;
    return result;
}

// The error, when not null, explains why nothing was found; any problems the store reports are
// added on lines of their own.
std::optional<Preset> FindPresetForCommandLine(const QString& nameOrFile, QString* error)
{
    // A name ending in ".json" is always read as a file, even if no such file exists. Any other
    // name is read as a file only if one exists; otherwise it is a preset name.
    if (nameOrFile.endsWith(QLatin1String(".json"), Qt::CaseInsensitive) || QFileInfo(nameOrFile).isFile())
        return ReadPresetFile(nameOrFile, error);
    PresetStore store;
    std::optional<Preset> preset = store.find(nameOrFile);
    // error may be null, in which case the caller gets only nullopt.
    if (!preset && error) {
        *error = QCoreApplication::translate("CommandLine", "there is no preset named \"%1\"; tallymoor-cli presets lists them").arg(nameOrFile);
        // A teacher's preset whose file is refused is not found either.
        for (const QString& problem : store.problems())
            *error += QStringLiteral("\n") + problem;
    }
    return preset;
}

// The fixed text comes first, then a section for each type that has options, then exit statuses
// and examples. The type sections go through every type in WorksheetTypes::All(), not only the
// ones that can be made.
QString CliUsage()
{
    QString usage = QCoreApplication::translate("CommandLine",
        "Usage:\n"
        "  tallymoor-cli print FILE.tmy -o OUT.pdf [--worksheets N] [--answer-keys N] [--bw]\n"
        "                [--paper letter|legal|a4] [--font-size N] [--allow-overlap]\n"
        "                [--large-print]\n"
        "  tallymoor-cli new TYPE -o OUT.pdf [--versions N] [--names FILE]\n"
        "                [--keys after|end|separate|none] [--keys-output FILE] [--seed S]\n"
        "                [--paper letter|legal|a4] [--bw] [--save DIR] [--csv OUT.csv]\n"
        "                [--font-size N] [--allow-overlap] [--large-print]\n"
        "                [options of the type]\n"
        "  tallymoor-cli new --preset NAME -o OUT.pdf [options of new and of the type]\n"
        "  tallymoor-cli questions FILE.tmy [-o OUT.csv]\n"
        "  tallymoor-cli presets [TYPE]\n"
        "  tallymoor-cli preset save NAME TYPE [options of the type]\n"
        "  tallymoor-cli --help | --version\n"
        "\n"
        "Makes Tallymoor worksheets without a window or a display.\n"
        "\n"
        "print FILE.tmy  puts a saved worksheet into a PDF exactly as File, Print would:\n"
        "  -o, --output OUT.pdf     the PDF to write\n"
        "  --worksheets N           copies of the worksheet, 0 to 99\n"
        "  --answer-keys N          copies of the answer key, 0 to 99\n"
        "                           (both as the Print window remembers them, else 1)\n"
        "  --bw                     black and white\n"
        "  --paper letter|legal|a4  other paper than the worksheet's\n"
        "  --font-size N            the size of the questions, 10 to 26 as in the size box\n"
        "                           (default: the worksheet's, or the largest that fits)\n"
        "  --allow-overlap          print even when the questions do not fit their page\n"
        "  --large-print            larger questions, fewer of them a row (size 20 unless\n"
        "                           --font-size gives another); fewer questions, with a\n"
        "                           warning, where the page holds fewer at that size\n"
        "\n"
        "new TYPE  makes a class set: N different worksheets of the type, each with its\n"
        "own answer key, with the header, fonts and lines the type remembers, as a new\n"
        "window has them. TYPE is a type's key or its name, in any case.\n"
        "  -o, --output OUT.pdf     the PDF to write\n"
        "  --versions N             how many different worksheets, 1 to 200\n"
        "                           (default: one for each name, else 1)\n"
        "  --names FILE             pupils' names, one a line: each version carries its\n"
        "                           pupil's name after \"Name:\"\n"
        "  --keys PLACE             where the answer keys go: after each worksheet (after,\n"
        "                           the default), all at the end (end), in a second PDF\n"
        "                           (separate), or nowhere (none)\n"
        "  --keys-output FILE       the second PDF of --keys separate (default OUT-keys.pdf)\n"
        "  --seed S                 0 to 4294967295: the same seed makes the same set again;\n"
        "                           without it every set is new, and its seed is shown\n"
        "  --paper letter|legal|a4  other paper than Page Setup's\n"
        "  --bw                     black and white\n"
        "  --font-size N            the size of the questions, 10 to 26 as in the size box\n"
        "                           (default: the type's, or the largest that fits)\n"
        "  --allow-overlap          make the set even when the questions do not fit\n"
        "  --large-print            larger questions, fewer of them a row (size 20 unless\n"
        "                           --font-size gives another); fewer questions, with a\n"
        "                           warning, where the page holds fewer at that size\n"
        "  --save DIR               also save every version as a worksheet file in DIR\n"
        "                           (OUT-01.tmy, OUT-02.tmy, ... with the pupil's name)\n"
        "  --csv OUT.csv            also write the questions of every version as CSV\n"
        "                           (sheet 1 the first version); without -o only these\n"
        "  --preset NAME            the options of a preset (see presets), or of a preset\n"
        "                           file FILE.json; TYPE may then be left out. Options of\n"
        "                           the type given as well override the preset's\n"
        "\n"
        "questions FILE.tmy  writes the questions of a saved worksheet as CSV, one row\n"
        "a question: sheet,number,question,answer (and match, the key's letter, for a\n"
        "Match-Up sheet matched by letters), the question with the sheet's signs\n"
        "(7 + 8), the answer as the key prints it (6 R2). The tables give a row for each\n"
        "hidden number (7 × 8; square 12 of a Hundred Table, counted row by row).\n"
        "  -o, --output OUT.csv     the file to write (default: the standard output)\n"
        "\n"
        "presets [TYPE]  lists the presets, built-in and saved, of every worksheet type or\n"
        "of TYPE. A preset is a set of options with a name, such as \"Subtraction within\n"
        "20\"; it makes new questions every time. Saved presets are files in\n"
        "~/.local/share/Pemberlane/Tallymoor/presets, shared with the window program.\n"
        "\n"
        "preset save  NAME TYPE [options of the type] keeps the options given (the others\n"
        "as a new worksheet of the type has them) as the preset NAME, as the window's\n"
        "Save Options as Preset does; a saved preset of that name is replaced.\n");
    // Types without options get no section.
    for (const WorksheetTypeInfo& type : WorksheetTypes::All()) {
        const OptionsDescription options = WorksheetTypes::Options(type.key);
        if (options.isEmpty())
            continue;
        usage += QCoreApplication::translate("CommandLine", "\nOptions of %1:\n").arg(type.name());
        for (const OptionDescription& option : options)
            usage += OptionHelp(QStringLiteral("  --%1 %2").arg(option.name, option.hint()), option.help);
    }
    usage += QCoreApplication::translate("CommandLine",
        "\n"
        "Exit status: 0 when done; 2 for a bad argument, a worksheet file that is missing\n"
        "or cannot be opened, or an output that cannot be written; 130 when interrupted.\n"
        "A command that fails leaves no file behind.\n"
        "\n"
        "Examples:\n"
        "  tallymoor-cli print \"Week 3.tmy\" -o week3.pdf --answer-keys 0\n"
        "  tallymoor-cli new \"Quick Facts\" -o class.pdf --names pupils.txt --keys end\n"
        "  tallymoor-cli new QuickFacts -o week.pdf --versions 5 --keys separate \\\n"
        "      --operations addition,subtraction --first-values 1-10 --sum-limit 10 --seed 42\n"
        "  tallymoor-cli new QuickFacts -o drills.pdf --versions 30 --questions 100 \\\n"
        "      --operations all --orientation horizontal --numbering none --save drills\n"
        "  tallymoor-cli new BasicOperationsMatchUp -o match.pdf --versions 3 \\\n"
        "      --addition 10 --subtraction 10 --basic-facts subtraction --matching letters\n"
        "  tallymoor-cli new MultiplicationTables -o tables.pdf --versions 25 \\\n"
        "      --table 12x12 --scramble both --hide 20\n"
        "  tallymoor-cli new HundredTable -o threes.pdf --start 3 --step 3 --hide-rows 1\n"
        "  tallymoor-cli new --preset \"Subtraction within 20\" --questions 40 -o sub.pdf\n"
        "  tallymoor-cli preset save \"Week 3 mix\" QuickFacts --operations addition,subtraction\n"
        "  tallymoor-cli new --preset \"Week 3 mix\" --versions 5 -o week3.pdf\n"
        "  tallymoor-cli presets QuickFacts\n"
        "  tallymoor-cli questions \"Week 3.tmy\" -o week3.csv\n"
        "  tallymoor-cli new QuickFacts -o week.pdf --versions 5 --csv week.csv --seed 42\n");
    return usage;
}

// One record per line, with fields separated by tabs. A "command" record holds a verb. An "option"
// record holds a verb or type key, the option, and its value hint (empty for a switch, choices
// separated by "|"). A "type" record holds a key and its spaced key, which may be empty.
QString CliCompletionData()
{
    QString data =
        QStringLiteral("command\tprint\ncommand\tnew\ncommand\tquestions\ncommand\tpresets\ncommand\tpreset\n");
    for (const CommonOption& option : CommonOptions) {
        // Expands one table entry into a line for each verb that takes it; for example, --paper
        // gives lines for print and new.
        const std::pair<const char*, bool> verbs[] = {
            {"print", option.forPrint}, {"new", option.forNew}, {"questions", option.forQuestions}};
        for (const auto& [verb, takes] : verbs)
            if (takes)
                data += QStringLiteral("option\t%1\t%2\t%3\n")
                            .arg(QLatin1String(verb), QLatin1String(option.name), QLatin1String(option.value));
    }
    for (const WorksheetTypeInfo& type : WorksheetTypes::All()) {
        // As in TypesMadeHere, only types that can be made are offered for completion.
        if (!type.createDocument)
            continue;
        data += QStringLiteral("type\t%1\t%2\n").arg(type.key, type.spacedKey);
        // Type options are listed under the type's key instead of a verb, and their names get the
        // "--" prefix added here.
        for (const OptionDescription& option : WorksheetTypes::Options(type.key))
            data += QStringLiteral("option\t%1\t--%2\t%3\n").arg(type.key, option.name, option.hint());
    }
    return data;
}
