/*
 * Runs the command-line program. It parses the arguments, answers help, version, completion data
 * and the two preset actions without loading any settings, and loads the program settings into a
 * WorksheetEnvironment only for print, questions and new. Print and Questions read a worksheet
 * file. New builds a fresh document from a type, an optional preset and options, then writes a
 * class set with progress reports and a way to interrupt. SettleFontSize is shared by Print and
 * New, and each Run function returns the process exit code, with errors going through Fail and
 * warnings through Warn to the error stream.
 */
#include "cli/clirunner.h"

#include "cli/commandline.h"
#include "files/questionscsv.h"
#include "files/worksheetfile.h"
#include "headerfooter/riddles.h"
#include "page/worksheetsetup.h"
#include "presets/presetstore.h"
#include "printing/classset.h"
#include "printing/pdffile.h"
#include "printing/cupsspooler.h"
#include "printing/printengine.h"
#include "printing/systempaper.h"
#include "settings/globals.h"
#include "settings/random.h"
#include "settings/registrysettings.h"
#include "settings/worksheetenvironment.h"
#include "version.h"
#include "worksheets/worksheettypes.h"
#include "common/namedmessage.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

namespace {

const QString Program = QStringLiteral("tallymoor-cli");

QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

// Always returns CliExitError, so that a caller can write return Fail(...).
int Fail(const CliConsole& console, const QString& message)
{
    console.err(NamedMessage(Program, message));
    return CliExitError;
}

// Made all the same: the warning goes to the error stream.
void Warn(const CliConsole& console, const QString& notice)
{
    // An empty notice prints nothing, so callers can pass a notice that may be empty without
    // checking it first.
    if (!notice.isEmpty())
        console.err(QCoreApplication::translate("CommandLine", "%1: warning: %2").arg(Program, notice));
}

// Settles the size the questions are made at: the one given with
// --font-size, else the document's when they fit at it, else the largest
// size that fits, said on stderr. A sheet whose questions overlap is made
// only with --allow-overlap; false (with the reason) when nothing may be
// written. check gives the fit of what will be printed.
bool SettleFontSize(WorksheetDocument& document, const CliCommand& command, const CliConsole& console,
                    const std::function<FitReport()>& check)
{
    // Large print asked for here, or kept in the preset the sheet is made from.
    if (command.largePrint || (command.preset && command.preset->largePrint.value_or(false))) {
        // Set before the fit check, so the check measures the sheet as it will be printed in large
        // print.
        document.SetLargePrint(true);
        const QString fewer = document.LargePrintNotice();
        if (!fewer.isEmpty())
            Warn(console, fewer);
    }
    // A given size is set before check() runs, so the report judges that size.
    if (!command.fontSize.isEmpty())
        document.SetFontSize(command.fontSize);
    // The fit is checked only after paper, large print and size are all applied.
    const FitReport report = check();
    if (report.Fit.Fits)
        return true;
    // The sheet is still made at the overlapping size; only a warning is printed.
    if (command.allowOverlap) {
        Warn(console, report.Notice());
        return true;
    }
    // Refuses when the size was fixed with --font-size or no size fits at all. For example,
    // --font-size 14 that does not fit fails even if size 12 would fit, since only an unset size
    // is changed here.
    if (!command.fontSize.isEmpty() || report.FittingSize.isEmpty()) {
        const QString message =
            report.FittingSize.isEmpty()
                ? QCoreApplication::translate("CommandLine",
                                              "%1 Give fewer questions, or more in a row. --allow-overlap makes the sheet all the same.")
                : QCoreApplication::translate("CommandLine", "%1 --allow-overlap makes the sheet all the same.");
        Fail(console, message.arg(report.Notice()));
        return false;
    }
    // Otherwise the largest fitting size replaces the document's, and both sizes are reported on
    // stderr.
    document.SetFontSize(report.FittingSize);
    console.err(QCoreApplication::translate("CommandLine", "%1: the %2 questions do not fit at size %3; made at size %4")
                    .arg(Program)
                    .arg(report.Fit.Questions)
                    .arg(report.Size, report.FittingSize));
    return true;
}

// The worksheet in path, or nothing when it cannot be opened: then the
// message names the file, and the next line says why.
std::unique_ptr<WorksheetDocument> OpenWorksheetFile(const QString& path, const WorksheetEnvironment& environment,
                                                     const CliConsole& console)
{
    QString why;
    const std::optional<WorksheetFileRecord> record = ReadWorksheetFile(path, &why);
    // The document is null both when the file cannot be read and when the record it holds does not
    // yield a document; in the second case why may be empty.
    std::unique_ptr<WorksheetDocument> document = record ? DocumentFromRecord(*record, environment) : nullptr;
    if (!document) {
        // Fail's return value is not needed here; the null document tells the caller.
        Fail(console, NamedMessage(Shown(path), QCoreApplication::translate("Messages", CannotOpenWorksheetMessage)));
        if (!why.isEmpty())
            console.err(NamedMessage(Program, why));
    }
    return document;
}

int RunPrint(const CliCommand& command, const WorksheetEnvironment& environment, const CliConsole& console)
{
    std::unique_ptr<WorksheetDocument> document = OpenWorksheetFile(command.worksheetFile, environment, console);
    if (!document)
        return CliExitError;
    // The paper is applied before the fit check, because the fit depends on the page size.
    if (command.paper)
        document->SetPaper(*command.paper);
    if (!SettleFontSize(*document, command, console, [&document] { return document->CheckFit(); }))
        return CliExitError;

    // The counts the Print window starts with, unless given.
    const PrintCopySettings saved = QueryPrintCopySettings();
    // Counts are kept as text, as the Print window keeps them; a count given on the command line
    // replaces the saved one.
    const QString worksheets = command.worksheets ? QString::number(*command.worksheets) : saved.worksheets;
    const QString answerKeys = command.answerKeys ? QString::number(*command.answerKeys) : saved.answerKeys;
    // Refused before the PDF is opened, so that no output file is started.
    if (CopyCount(worksheets) == 0 && CopyCount(answerKeys) == 0)
        return Fail(console, QCoreApplication::translate("CommandLine", "nothing to print: no worksheet and no answer key copies"));

    PdfFile pdf(command.output);
    QString why;
    if (!pdf.Open(&why))
        return Fail(console, PdfWriteErrorMessage(command.output, why));
    // PrintData returns the number of pages written; zero is treated as a failure, and Commit is
    // not reached.
    const int pages = PrintData(document.get(), pdf.Device(), worksheets, answerKeys);
    if (pages == 0)
        return Fail(console, PdfWriteErrorMessage(command.output, QCoreApplication::translate("CommandLine", "no page could be printed")));
    if (!pdf.Commit(&why))
        return Fail(console, PdfWriteErrorMessage(command.output, why));
    console.out(QCoreApplication::translate("CommandLine", "%1: %n page(s)", nullptr, pages).arg(Shown(command.output)));
    return CliExitOk;
}

int RunQuestions(const CliCommand& command, const WorksheetEnvironment& environment, const CliConsole& console)
{
    const std::unique_ptr<WorksheetDocument> document =
        OpenWorksheetFile(command.worksheetFile, environment, console);
    if (!document)
        return CliExitError;
    // One question table, for the single worksheet in the file.
    const QList<QuestionTable> sheets{document->QuestionRows()};
    // With no output path, the CSV goes to the console's data stream and no count is reported.
    if (command.output.isEmpty()) {
        console.data(QuestionsCsv(sheets));
        return CliExitOk;
    }
    QString why;
    if (!WriteQuestionsCsv(command.output, sheets, &why))
        return Fail(console, CsvWriteErrorMessage(command.output, why));
    // The count reported is the number of rows in that one table.
    console.out(QCoreApplication::translate("CommandLine", "%1: %n question(s)", nullptr, int(sheets.first().Rows.size()))
                    .arg(Shown(command.output)));
    return CliExitOk;
}

QString Summary(const ClassSetRequest& request, const ClassSetResult& result)
{
    // A set made with no PDF output only wrote the questions, so the summary names that file, the
    // worksheet count and the seed.
    if (request.output.isEmpty())
        return QCoreApplication::translate("CommandLine", "%1: the questions of %n worksheet(s); seed %2", nullptr, result.versions)
            .arg(Shown(request.questionsOutput), QString::number(result.seed));
    const QString output = Shown(request.output);
    QString summary;
    // Separate and None share the plain wording; Separate names its answer-key file below.
    switch (request.keys) {
    case AnswerKeyPlacement::AfterEach:
        summary = QCoreApplication::translate("CommandLine", "%1: %n worksheet(s), each followed by its answer key (%2 pages)", nullptr, result.versions);
        break;
    case AnswerKeyPlacement::AtEnd:
        summary = QCoreApplication::translate("CommandLine", "%1: %n worksheet(s), then their answer keys (%2 pages)", nullptr, result.versions);
        break;
    case AnswerKeyPlacement::Separate:
    case AnswerKeyPlacement::None:
        summary = QCoreApplication::translate("CommandLine", "%1: %n worksheet(s) (%2 pages)", nullptr, result.versions);
        break;
    }
    summary = summary.arg(output, QString::number(result.pages));
    // The answer-key file is the second entry of result.files; if it is missing, value() gives an
    // empty path.
    if (request.keys == AnswerKeyPlacement::Separate)
        summary += QCoreApplication::translate("CommandLine", "; %1: their answer keys (%2 pages)")
                       .arg(Shown(result.files.value(1)))
                       .arg(result.keyPages);
    if (!request.saveFolder.isEmpty())
        summary += QCoreApplication::translate("CommandLine", "; worksheet files in %1").arg(Shown(request.saveFolder));
    if (!request.questionsOutput.isEmpty())
        summary += QCoreApplication::translate("CommandLine", "; questions in %1").arg(Shown(request.questionsOutput));
    // The seed is always reported, so that the same set can be made again.
    return summary + QCoreApplication::translate("CommandLine", "; seed %1").arg(result.seed);
}

int RunNew(const CliCommand& command, WorksheetEnvironment environment, const CliConsole& console)
{
    ClassSetRequest request;
    // An unreadable names file fails with the reader's reason, and a file with no names fails too.
    if (!command.namesFile.isEmpty()) {
        QString why;
        const std::optional<QStringList> names = ReadPupilNamesFile(command.namesFile, &why);
        if (!names)
            return Fail(console, why);
        if (names->isEmpty())
            return Fail(console, QCoreApplication::translate("CommandLine", "there are no names in %1").arg(Shown(command.namesFile)));
        request.names = *names;
    }
    // A positive --versions wins. Otherwise the value is 1 without names and 0 with names; for
    // example, a names file of 25 pupils and no --versions gives 0.
    request.versions = command.versions > 0 ? command.versions : request.names.isEmpty() ? 1 : 0;
    request.keys = command.keys;
    request.keysOutput = command.keysOutput;
    request.seed = command.seed;
    request.output = command.output;
    request.saveFolder = command.saveFolder;
    request.questionsOutput = command.questionsOutput;
    // The request is checked before any document is built or any random draw is made.
    const QString invalid = CheckClassSetRequest(request);
    if (!invalid.isEmpty())
        return Fail(console, invalid);

    // A new window's worksheet, on the paper asked for.
    if (command.paper) {
        // Only the new document's environment gets the paper; the stored settings are left
        // unchanged.
        const PaperSize paper = PaperForCode(*command.paper);
        environment.Printing.PaperSize = paper.code;
        environment.Printing.PaperWidth = float(paper.width);
        environment.Printing.PaperHeight = float(paper.height);
    }
    // A seed fixes every draw from here on, the header's riddle included.
    if (command.seed)
        SeedRandom(*command.seed);
    std::unique_ptr<WorksheetDocument> model = WorksheetTypes::CreateDocument(command.typeKey, environment);
    if (!model)
        return Fail(console, QCoreApplication::translate("CommandLine", "%1 worksheets cannot be made here").arg(command.typeKey));
    model->LoadNew();
    // A preset's options on the type's defaults, the command line's over them.
    QVariantMap options = command.typeOptions;
    if (command.preset) {
        QString why;
        // PresetOptions merges the preset's options with those given on the command line; a preset
        // that cannot be used ends the run with its reason.
        const std::optional<QVariantMap> fromPreset = PresetOptions(*command.preset, command.typeOptions, &why);
        if (!fromPreset)
            return Fail(console, QCoreApplication::translate("CommandLine", "the preset \"%1\" cannot be used: %2").arg(command.preset->name, why));
        options = *fromPreset;
    }
    // SetOptionsMap returns text when it refuses an option, and that text becomes the error.
    const QString refused = model->SetOptionsMap(options);
    if (!refused.isEmpty())
        return Fail(console, refused);
    // Checked here, so that no generation has a message to show.
    const QString problem = model->OptionsProblem();
    if (!problem.isEmpty())
        return Fail(console, problem);
    // With no options at all, the document stays as LoadNew left it.
    if (!options.isEmpty())
        model->Generate();

    // The fit is measured over the whole class set, since each version's questions can differ.
    if (!SettleFontSize(*model, command, console, [&] { return ClassSetFit(*model, request); }))
        return CliExitError;
    // Names too long for the header stop the run, unless --allow-overlap turns the error into a
    // warning.
    const QStringList tooLong = NamesTooLongForHeader(*model, request);
    if (!tooLong.isEmpty()) {
        if (!command.allowOverlap)
            return Fail(console,
                        QCoreApplication::translate("CommandLine", "%1 --allow-overlap makes the set all the same.")
                            .arg(NamesTooLongMessage(tooLong)));
        Warn(console, NamesTooLongMessage(tooLong));
    }

    // Progress once a set takes longer than a second.
    QElapsedTimer clock;
    clock.start();
    qint64 shownAt = -1;
    // Returning false asks WriteClassSet to stop. Progress is printed only after the first second,
    // then at most every 500 ms, plus once at the last page. For example, reports at 1200, 1400
    // and 1750 ms show the first and the third.
    const auto progress = [&](const ClassSetProgress& at) {
        if (console.interrupted && console.interrupted())
            return false;
        const qint64 now = clock.elapsed();
        if (now >= 1000 && (shownAt < 0 || now - shownAt >= 500 || at.done == at.total)) {
            console.err(QCoreApplication::translate("CommandLine", "%1: %2 of %3 pages").arg(Program).arg(at.done).arg(at.total));
            shownAt = now;
        }
        return true;
    };
    // The console is told it may stop between steps only while the set is being written, and is
    // switched back afterwards.
    if (console.stopsBetweenSteps)
        console.stopsBetweenSteps(true);
    const ClassSetResult result = WriteClassSet(*model, request, progress);
    if (console.stopsBetweenSteps)
        console.stopsBetweenSteps(false);
    // Every outcome is handled: interruption has its own exit code and message, and a failure
    // passes on the writer's error.
    switch (result.outcome) {
    case ClassSetOutcome::Cancelled:
        console.err(QCoreApplication::translate("CommandLine", "%1: interrupted; nothing was written").arg(Program));
        return CliExitInterrupted;
    case ClassSetOutcome::Failed:
        return Fail(console, result.error);
    case ClassSetOutcome::Written:
        break;
    }
    console.out(Summary(request, result));
    return CliExitOk;
}

int RunPresets(const CliCommand& command, const CliConsole& console)
{
    PresetStore store;
    // Lists the presets read from the store, grouped under each type from the core table, in the
    // order the store returned them.
    const QList<Preset> presets = store.all(command.typeKey);
    for (const WorksheetTypeInfo& type : WorksheetTypes::All()) {
        // With a type given, only that type is listed; an empty typeKey lists every type.
        if (!command.typeKey.isEmpty() && type.key != command.typeKey)
            continue;
        console.out(QStringLiteral("%1 (%2):").arg(type.name(), type.key));
        // Built-in presets print their display name; saved ones print their stored name marked as
        // saved.
        for (const Preset& preset : presets)
            if (preset.typeKey == type.key)
                console.out(preset.builtIn() ? QStringLiteral("  ") + preset.displayName()
                                             : QCoreApplication::translate("CommandLine", "  %1  (saved)").arg(preset.name));
    }
    // Problems the store met reading presets become warnings after the list; the exit code is
    // still success.
    for (const QString& problem : store.problems())
        Warn(console, problem);
    return CliExitOk;
}

int RunPresetSave(const CliCommand& command, const CliConsole& console)
{
    // The options given, the others a new worksheet's.
    Preset given{command.typeKey, command.presetName, {}, QString(), command.largePrint};
    QString why;
    const std::optional<QVariantMap> options = PresetOptions(given, command.typeOptions, &why);
    if (!options)
        return Fail(console, why);
    const OptionsDescription description = WorksheetTypes::Options(command.typeKey);
    // Only options the type describes are kept, each stored as its text form.
    for (auto it = options->begin(); it != options->end(); ++it)
        if (const std::optional<OptionDescription> option = FindOption(description, it.key()))
            given.options.insert(it.key(), OptionValueText(*option, it.value()));
    PresetStore store;
    Preset saved;
    // The store fills saved with the name and file it actually used, and those are what get
    // reported.
    if (!store.save(given, &why, &saved))
        return Fail(console, why);
    console.out(QCoreApplication::translate("CommandLine", "the preset \"%1\" (%2): %3")
                    .arg(saved.name, PresetTypeName(saved.typeKey), Shown(saved.file)));
    return CliExitOk;
}

}  // namespace

// Folders come first, then the registry root; the stored settings are read with a fallback paper
// and then the custom quotes are opened.
void LoadProgramSettings()
{
    GetFolders();
    RegistryRoot = QString::fromLatin1(DefaultRegistryRoot);
    // Until Page Setup stores a paper: the default printer's, else the locale's.
    QueryRegistrySettings([] { return SystemPaper(SystemSpooler(), PaperLocale()); });
    OpenCustomQuotes();
}

int RunCommandLine(const QStringList& arguments, const CliConsole& console)
{
    const CliParse parse = ParseCommandLine(arguments);
    // A parse error prints the parser's message and a hint to use --help.
    if (!parse.command) {
        Fail(console, parse.error);
        console.err(QCoreApplication::translate("CommandLine", "Try '%1 --help'.").arg(Program));
        return CliExitError;
    }
    const CliCommand& command = *parse.command;
    // Actions that need no stored settings return here, before LoadProgramSettings runs.
    switch (command.action) {
    case CliAction::Help:
        console.out(CliUsage().trimmed());
        return CliExitOk;
    case CliAction::Version:
        console.out(QStringLiteral("%1 %2.%3.%4")
                        .arg(Program)
                        .arg(TALLYMOOR_VERSION_MAJOR)
                        .arg(TALLYMOOR_VERSION_MINOR)
                        .arg(TALLYMOOR_VERSION_REVISION));
        return CliExitOk;
    case CliAction::CompletionData:
        console.out(CliCompletionData().trimmed());
        return CliExitOk;
    case CliAction::Presets:
        return RunPresets(command, console);
    case CliAction::PresetSave:
        return RunPresetSave(command, console);
    case CliAction::Print:
    case CliAction::New:
    case CliAction::Questions:
        break;
    }
    LoadProgramSettings();
    WorksheetEnvironment environment = EnvironmentFromSettings(AppSettings);
    // Black-and-white printing can be switched on for this run only; it is never switched off
    // here.
    if (command.blackAndWhite)
        environment.BWPrinting = true;
    switch (command.action) {
    case CliAction::Print:
        return RunPrint(command, environment, console);
    case CliAction::Questions:
        return RunQuestions(command, environment, console);
    // The only action left after the first switch is New.
    default:
        return RunNew(command, environment, console);
    }
}

// Instead of showing a dialog, writes the message to the error stream and returns the unattended
// answer for the request's buttons, so a run never waits for input.
MsgResult ConsoleDialogs::message(const MessageRequest& request)
{
    mErr(NamedMessage(Program, request.text));
    return UnattendedAnswer(request.buttons);
}
