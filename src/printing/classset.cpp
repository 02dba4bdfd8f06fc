/*
 * Writes a class set: a number of versions of one model worksheet. Each version has its own seed
 * and, optionally, a pupil's name in header label 0. The versions go into a sheets PDF, optionally
 * a keys PDF, a questions CSV and one worksheet file per version. VersionMaker restores a working
 * document from a record of the model and regenerates it for each version; SavedVersions stages
 * the worksheet files. WriteClassSet checks the request, opens every output before drawing
 * anything, prints version by version, then commits all staged files together through CommitAll.
 * The fit and name checks reuse VersionMaker without writing anything.
 */
#include "printing/classset.h"

#include "common/regularfile.h"
#include "common/stagedfile.h"
#include "common/windows1252.h"
#include "files/questionscsv.h"
#include "files/worksheetfile.h"
#include "files/worksheetfilecodec.h"
#include "files/worksheetfilemapping.h"
#include "page/headerfooter.h"
#include "page/pageelement.h"
#include "printing/pdffile.h"
#include "printing/printengine.h"
#include "settings/random.h"
#include "settings/worksheetstore.h"
#include "worksheets/worksheetdocument.h"
#include "worksheets/worksheettypes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include <memory>
#include <vector>

namespace {

// A list of names is a few kilobytes; anything near this is another file.
constexpr qint64 MaxNamesFileBytes = 1024 * 1024;
// Characters of a pupil's name kept in a saved version's file name; the rest is cut off before
// unsafe characters are replaced.
constexpr int MaxSavedNameLength = 60;

// The version's own seed: neighbouring versions of a set, and the same
// version of neighbouring seeds, get unrelated sequences.
uint32_t VersionSeed(uint32_t setSeed, int index)
{
    // The set seed fills the upper 32 bits and the index the lower 32, so each pair is a distinct
    // 64-bit input. The added constant and the shift-xor-multiply rounds spread every input bit
    // over the result, and the return folds it to 32 bits.
    uint64_t z = ((uint64_t(setSeed) << 32) | uint32_t(index)) + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return uint32_t(z ^ (z >> 31));
}

// The versions of a set, made one after the other on one working copy of
// the model. A pass starts from the model's record, so making the versions
// again gives the same worksheets.
class VersionMaker {
public:
    VersionMaker(const WorksheetDocument& model, const ClassSetRequest& request, uint32_t seed)
        : mEnvironment(model.environment())
        , mToday(model.Today)
        , mFonts(FileRestoreFonts::OfThisMachine())
        , mNames(request.names)
        , mSeed(seed)
    {
        // The prototype is recorded once. With a paper code, it is remade from a restored copy set
        // to that paper, so every pass starts on the requested paper; if the type has no document,
        // the unchanged record stays and Restart fails.
        mPrototype = RecordOfDocument(model);
        if (request.paper) {
            std::unique_ptr<WorksheetDocument> copy = restored();
            if (copy) {
                copy->SetPaper(*request.paper);
                mPrototype = RecordOfDocument(*copy);
            }
        }
    }

    // The start of a pass; false when the model's type has no document.
    bool Restart()
    {
        // Each pass starts from a fresh copy of the prototype, and label 0's own caption and
        // visibility are kept so that ShowName can put them back.
        mWorking = restored();
        if (!mWorking)
            return false;
        const clsHeaderFooterLabels& label = mWorking->WS.HdrFtr().Labels(0);
        mCaption = label.strCaption;
        mCaptionShown = label.blnVisible;
        return true;
    }

    // Version index: its name in the header and its questions.
    WorksheetDocument& Make(int index)
    {
        ShowName(index);
        // ScopedRandomSeed holds the version's seed while GenerateVersion runs, so version i gets
        // the same questions on every pass with the same set seed.
        const ScopedRandomSeed seeded(VersionSeed(mSeed, index));
        mWorking->GenerateVersion();
        return *mWorking;
    }

    // Version index's name in the header, or the label's own caption past
    // the last name.
    WorksheetDocument& ShowName(int index)
    {
        WorksheetDocument& document = *mWorking;
        // With no names, the header stays as the prototype had it. Past the last name, for example
        // index 30 with 30 names and 32 versions, the label's own caption and visibility come
        // back.
        if (!mNames.isEmpty()) {
            const bool named = index < mNames.size();
            clsHeaderFooterLabels& label = document.WS.HdrFtr().Labels(0);
            label.strCaption = named ? PupilNameCaption(mCaption, mNames[index]) : mCaption;
            label.blnVisible = named || mCaptionShown;
            // The label's data and the page element drawn from it are set separately; a page
            // without that element skips this step.
            if (PageElement* shown = document.page().Find(HeaderFooterLabels, 0)) {
                shown->SetCaption(label.strCaption);
                shown->SetVisible(label.blnVisible);
            }
            // A name label shown where there was none can open a header row.
            SetupWorksheetHeader(document.page(), document.WS);
        }
        return document;
    }

private:
    std::unique_ptr<WorksheetDocument> restored() const
    {
        std::unique_ptr<WorksheetDocument> copy =
            WorksheetTypes::CreateDocument(mPrototype.WorksheetType, mEnvironment);
        if (!copy)
            return nullptr;
        // The copy takes the model's date function before the record is loaded into it.
        copy->Today = mToday;
        LoadDocumentFromRecord(*copy, mPrototype, mFonts);
        return copy;
    }

    WorksheetEnvironment mEnvironment;
    std::function<QDate()> mToday;
    FileRestoreFonts mFonts;
    QStringList mNames;
    uint32_t mSeed;
    WorksheetFileRecord mPrototype;
    std::unique_ptr<WorksheetDocument> mWorking;
    QString mCaption;
    bool mCaptionShown = false;
};

// Worksheet files of the versions, each written beside its name and put
// in place with the set's other files only when the whole set is done.
class SavedVersions {
public:
    bool Open(const QString& folder, QString* error)
    {
        mFolder = folder;
        // mMadeFolder records whether this set created the folder, so the destructor removes only
        // a folder it made. mkpath succeeds on an existing folder, and isDir rejects a path that
        // is not a folder.
        mMadeFolder = !QFileInfo(folder).exists();
        if (!QDir().mkpath(folder) || !QFileInfo(folder).isDir()) {
            *error = QCoreApplication::translate("Printing", "The folder %1 could not be made.").arg(QDir::toNativeSeparators(folder));
            return false;
        }
        return true;
    }

    bool Save(const WorksheetDocument& document, const QString& target, QString* error)
    {
        // Each version is written to a staging file for target and kept in mStaged; nothing
        // reaches target until CommitAll. A failed or short write with no reason given is reported
        // as a full disk.
        auto file = std::make_unique<StagedFile>(target);
        const QByteArray bytes = EncodeWorksheetRecord(RecordOfDocument(document));
        QString why;
        if (!file->Begin(&why) || file->write(bytes) != bytes.size() || !file->Finish(&why)) {
            if (why.isEmpty())
                why = QCoreApplication::translate("Printing", "The disk is full.");
            *error = QCoreApplication::translate("Printing", "The worksheet file %1 could not be written (%2).")
                         .arg(QDir::toNativeSeparators(target), why);
            return false;
        }
        mStaged.push_back(std::move(file));
        return true;
    }

    QList<StagedFile*> Files() const
    {
        // The pointers stay owned by mStaged and are valid only while this object lives.
        QList<StagedFile*> files;
        for (const auto& file : mStaged)
            files << file.get();
        return files;
    }

    // Removes what this set staged, and the folder when the set made it.
    ~SavedVersions()
    {
        // The staged files go first so that the folder can be empty when rmdir runs.
        mStaged.clear();
        if (mMadeFolder && !mFolder.isEmpty())
            QDir().rmdir(mFolder);  // only when still empty
    }

    // Called after a successful commit, so a folder this set made is not removed along with the
    // placed files.
    void KeepFolder() { mMadeFolder = false; }

private:
    QString mFolder;
    bool mMadeFolder = false;
    std::vector<std::unique_ptr<StagedFile>> mStaged;
};

}  // namespace

FitReport ClassSetFit(const WorksheetDocument& model, const ClassSetRequest& request)
{
    // Only version 0 is checked, under the request's seed or 0; a type with no document gives a
    // default FitReport.
    VersionMaker maker(model, request, request.seed.value_or(0));
    if (!maker.Restart())
        return FitReport{};
    return maker.Make(0).CheckFit();
}

QString ClassSetFitNotice(const WorksheetDocument& model, const ClassSetRequest& request)
{
    return ClassSetFit(model, request).Notice();
}

QStringList NamesTooLongForHeader(const WorksheetDocument& model, const ClassSetRequest& request)
{
    QStringList tooLong;
    VersionMaker maker(model, request, 0);
    // ShowName changes only the header, so each name is tried on one document without generating
    // questions; a name is too long when label 0 is reported too wide.
    if (request.names.isEmpty() || !maker.Restart())
        return tooLong;
    for (int i = 0; i < request.names.size(); ++i)
        if (HeaderCaptionsTooWide(maker.ShowName(i).page()).contains(0))
            tooLong << request.names[i];
    return tooLong;
}

QString NamesTooLongMessage(const QStringList& names)
{
    if (names.isEmpty())
        return QString();
    return QCoreApplication::translate("Printing", "These names do not fit the header even in the smallest type: %1. Shorten them in the "
                          "list of names.")
        .arg(names.join(QStringLiteral(", ")));
}

int ClassSetVersionCount(const ClassSetRequest& request)
{
    // A positive version count wins; otherwise there is one version per name, so 0 versions and 28
    // names give 28.
    return request.versions > 0 ? request.versions : int(request.names.size());
}

QString CheckClassSetRequest(const ClassSetRequest& request)
{
    const int count = ClassSetVersionCount(request);
    // Checks run in order and the first failure is returned; an empty string means the request can
    // be written.
    if (count < 1 || count > MaxClassSetVersions)
        return QCoreApplication::translate("Printing", "A class set has 1 to %1 versions; %2 were asked for.")
            .arg(MaxClassSetVersions)
            .arg(count);
    if (request.names.size() > count)
        return QCoreApplication::translate("Printing", "There are %1 names but only %2 versions: every pupil needs a version.")
            .arg(request.names.size())
            .arg(count);
    if (request.output.isEmpty() && request.questionsOutput.isEmpty())
        return QCoreApplication::translate("Printing", "No PDF file was named for the class set.");
    if (request.paper && *request.paper != 1 && *request.paper != 5 && *request.paper != 9)
        return QCoreApplication::translate("Printing", "Paper code %1 is not Letter (1), Legal (5) or A4 (9).").arg(*request.paper);
    QStringList pdfs;
    if (!request.output.isEmpty())
        pdfs << request.output;
    // The keys PDF, given or defaulted, must differ from the sheets PDF, and it joins the list
    // that the CSV must not match.
    if (!pdfs.isEmpty() && request.keys == AnswerKeyPlacement::Separate) {
        const QString keys = request.keysOutput.isEmpty() ? DefaultKeysPath(request.output) : request.keysOutput;
        if (SameFile(keys, request.output))
            return QCoreApplication::translate("Printing", "The answer keys need a PDF file of their own.");
        pdfs << keys;
    }
    for (const QString& pdf : std::as_const(pdfs))
        if (!request.questionsOutput.isEmpty() && SameFile(pdf, request.questionsOutput))
            return QCoreApplication::translate("Printing", "The questions need a CSV file of their own.");
    return QString();
}

QString DefaultKeysPath(const QString& output)
{
    // For example, /a/class.pdf gives /a/class-keys.pdf, /a/class gives /a/class-keys.pdf, and
    // /a/x.v2.pdf gives /a/x.v2-keys.pdf, because completeBaseName keeps inner dots.
    const QFileInfo info(output);
    const QString suffix = info.suffix().isEmpty() ? QStringLiteral("pdf") : info.suffix();
    return info.dir().filePath(info.completeBaseName() + QStringLiteral("-keys.") + suffix);
}

QString SavedVersionPath(const QString& folder, const QString& output, int index, int count,
                         const QString& name)
{
    QString base = QFileInfo(output).completeBaseName();
    if (base.isEmpty())
        base = QStringLiteral("worksheet");
    // The number is zero-padded to the digits of count, at least 2: output class.pdf, index 4,
    // count 120 and name Ann give class-005 Ann.tmy, and count 9 gives class-05. Control
    // characters and /\:*?"<>| become underscores; a name that is empty after trimming adds no
    // space.
    const int width = std::max(2, int(QString::number(count).size()));
    QString file = QStringLiteral("%1-%2").arg(base).arg(index + 1, width, 10, QLatin1Char('0'));
    QString safe;
    for (const QChar c : name.left(MaxSavedNameLength))
        safe += (c.category() == QChar::Other_Control || QStringLiteral("/\\:*?\"<>|").contains(c))
                    ? QLatin1Char('_')
                    : c;
    safe = safe.trimmed();
    if (!safe.isEmpty())
        file += QLatin1Char(' ') + safe;
    return QDir(folder).filePath(file + QStringLiteral(".tmy"));
}

QStringList PupilNames(const QString& text)
{
    QStringList names;
    // Any line ending splits the text; byte order marks are removed, inner spaces are collapsed
    // and blank lines are dropped, so "  Ann  Lee \r\n\r\nBo" gives Ann Lee and Bo.
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
        QString name = line;
        name.remove(QChar(0xFEFF));  // a byte order mark from an editor
        name = name.simplified();
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

std::optional<QStringList> ReadPupilNamesFile(const QString& path, QString* error)
{
    // error may be null, and then the reason is dropped.
    const QString shown = QDir::toNativeSeparators(path);
    const FileReadResult read = ReadRegularFile(path, MaxNamesFileBytes);
    if (read.status == FileReadStatus::TooLarge) {
        if (error)
            *error = QCoreApplication::translate("Printing", "%1 is too large to be a list of names.").arg(shown);
        return std::nullopt;
    }
    if (!read.ok()) {
        if (error)
            *error = QCoreApplication::translate("Printing", "The list of names %1 cannot be read.").arg(shown);
        return std::nullopt;
    }
    const QByteArray& bytes = read.bytes;
    // Lists typed on Windows are often in its code page rather than UTF-8.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    // Any UTF-8 decoding error makes the whole file be read as Windows-1252 instead.
    if (utf8.hasError())
        text = FromWindows1252(bytes);
    return PupilNames(text);
}

QString PupilNameCaption(const QString& caption, const QString& name)
{
    QString label = caption;
    // Trailing spaces and underscores of a fill-in caption are dropped, so "Name: ____" and Ann
    // give "Name: Ann"; an empty result falls back to label 0's default caption, and the whole
    // caption is cut to HeaderCaptionMaxLength.
    while (!label.isEmpty() && (label.back().isSpace() || label.back() == QLatin1Char('_')))
        label.chop(1);
    if (label.isEmpty())
        label = DefaultLabelCaption(0);
    return (label + QLatin1Char(' ') + name.simplified()).left(HeaderCaptionMaxLength);
}

ClassSetResult WriteClassSet(const WorksheetDocument& model, const ClassSetRequest& request,
                             const ClassSetProgressFn& progress)
{
    ClassSetResult result;
    result.error = CheckClassSetRequest(request);
    if (!result.error.isEmpty())
        return result;
    const int count = ClassSetVersionCount(request);
    // The seed used is returned in the result, so the same set can be made again from it.
    result.seed = request.seed.value_or(FreshSeed());
    const bool pdf = !request.output.isEmpty();
    // Without a PDF there are no keys to place.
    const AnswerKeyPlacement keys = pdf ? request.keys : AnswerKeyPlacement::None;
    const bool separate = keys == AnswerKeyPlacement::Separate;
    const bool questions = !request.questionsOutput.isEmpty();

    // Files first: an output that cannot be written fails before any work.
    std::unique_ptr<PdfFile> sheets;
    if (pdf)
        sheets = std::make_unique<PdfFile>(request.output);
    std::unique_ptr<PdfFile> keyFile;
    if (separate)
        keyFile = std::make_unique<PdfFile>(request.keysOutput.isEmpty() ? DefaultKeysPath(request.output)
                                                                         : request.keysOutput);
    // Both PDFs are opened before any version is made, so an output that cannot be written fails
    // before any drawing.
    for (PdfFile* file : {sheets.get(), keyFile.get()}) {
        QString why;
        if (file && !file->Open(&why)) {
            result.error = PdfWriteErrorMessage(file->path(), why);
            return result;
        }
    }
    std::unique_ptr<StagedFile> csv;
    if (questions) {
        csv = std::make_unique<StagedFile>(request.questionsOutput);
        QString why;
        if (!csv->Begin(&why)) {
            result.error = CsvWriteErrorMessage(request.questionsOutput, why);
            return result;
        }
    }
    QList<QuestionTable> sheetQuestions;
    std::unique_ptr<SavedVersions> saved;
    if (!request.saveFolder.isEmpty()) {
        saved = std::make_unique<SavedVersions>();
        if (!saved->Open(request.saveFolder, &result.error))
            return result;
    }

    VersionMaker maker(model, request, result.seed);
    if (!maker.Restart()) {
        result.error = QCoreApplication::translate("Printing", "This kind of worksheet cannot be made into a class set.");
        return result;
    }

    // With keys, each version counts as two steps, its sheet and its key: 30 versions with keys
    // come to 60.
    ClassSetProgress at{0, count * (keys == AnswerKeyPlacement::None ? 1 : 2)};
    // With no progress callback, the run is never cancelled.
    const auto goOn = [&] { return !progress || progress(at); };
    bool cancelled = !goOn();
    bool failed = false;
    {
        std::unique_ptr<PrintJob> sheetJob;
        if (sheets)
            sheetJob = std::make_unique<PrintJob>(sheets->Device());
        std::unique_ptr<PrintJob> keyJob;
        if (keyFile)
            keyJob = std::make_unique<PrintJob>(keyFile->Device());

        for (int i = 0; i < count && !cancelled && !failed; ++i) {
            WorksheetDocument& version = maker.Make(i);
            if (saved) {
                // Versions past the last name get a file name without a name; file names follow
                // the PDF, or the CSV when there is no PDF.
                const QString name = i < request.names.size() ? request.names[i] : QString();
                const QString named = pdf ? request.output : request.questionsOutput;
                if (!saved->Save(version, SavedVersionPath(request.saveFolder, named, i, count, name),
                                 &result.error)) {
                    failed = true;
                    break;
                }
            }
            if (questions)
                sheetQuestions << version.QuestionRows();
            // A missing sheets job counts as printed; with AfterEach, the key follows its sheet in
            // the same PDF.
            bool printed = !sheetJob || sheetJob->Print(version, PrintPart::Worksheet, 1);
            if (keys == AnswerKeyPlacement::AfterEach)
                printed = printed && sheetJob->Print(version, PrintPart::AnswerKey, 1);
            if (keyJob)
                printed = printed && keyJob->Print(version, PrintPart::AnswerKey, 1);
            failed = !printed;
            at.done += keys == AnswerKeyPlacement::AfterEach || separate ? 2 : 1;
            // Cancellation is asked only after a step that did not fail.
            cancelled = !failed && !goOn();
        }
        // The keys at the end are made again, version by version.
        if (keys == AnswerKeyPlacement::AtEnd && !cancelled && !failed && maker.Restart()) {
            for (int i = 0; i < count && !cancelled && !failed; ++i) {
                failed = !sheetJob->Print(maker.Make(i), PrintPart::AnswerKey, 1);
                ++at.done;
                cancelled = !failed && !goOn();
            }
        }
        if (sheetJob)
            result.pages = sheetJob->End();
        if (keyJob)
            result.keyPages = keyJob->End();
    }
    // CommitAll is not reached, so no staged file is put in place.
    if (cancelled) {
        result.outcome = ClassSetOutcome::Cancelled;
        return result;
    }
    if (failed) {
        // A print failure carries no reason of its own, so a general one naming the sheets PDF is
        // used.
        if (result.error.isEmpty())
            result.error = PdfWriteErrorMessage(request.output, QCoreApplication::translate("Printing", "the pages could not be drawn"));
        return result;
    }

    // Every file is written out before any is put in place: a full disk
    // anywhere leaves every older file as it was.
    QList<StagedFile*> parts;
    if (csv) {
        const QByteArray bytes = QuestionsCsv(sheetQuestions);
        QString why;
        // A short write with no reason given is reported as a full disk.
        if (csv->write(bytes) != bytes.size() || !csv->Finish(&why)) {
            result.error = CsvWriteErrorMessage(request.questionsOutput,
                                                why.isEmpty() ? QCoreApplication::translate("Printing", "The disk is full.") : why);
            return result;
        }
    }
    for (PdfFile* file : {sheets.get(), keyFile.get()}) {
        QString why;
        if (file && !file->Finish(&why)) {
            result.error = PdfWriteErrorMessage(file->path(), why);
            return result;
        }
        // Each finished PDF contributes its staged file to the single commit below.
        if (file)
            parts << &file->Staged();
    }
    if (csv)
        parts << csv.get();
    if (saved)
        parts << saved->Files();
    QString why;
    QString notPlaced;
    if (!CommitAll(parts, &why, &notPlaced)) {
        // CommitAll names the target it could not place. A .tmy target while saving versions gets
        // the worksheet file message, the CSV target gets the CSV message, and anything else gets
        // the PDF message.
        result.error = notPlaced.endsWith(QStringLiteral(".tmy"), Qt::CaseInsensitive) && saved
                           ? QCoreApplication::translate("Printing", "The worksheet file %1 could not be written (%2).")
                                 .arg(QDir::toNativeSeparators(notPlaced), why)
                       : csv && notPlaced == csv->target() ? CsvWriteErrorMessage(notPlaced, why)
                                                           : PdfWriteErrorMessage(notPlaced, why);
        return result;
    }
    for (const StagedFile* part : std::as_const(parts))
        result.files << part->target();
    if (saved)
        saved->KeepFolder();
    result.versions = count;
    result.outcome = ClassSetOutcome::Written;
    return result;
}
