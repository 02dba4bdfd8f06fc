#pragma once

// Class sets: many versions of one worksheet in one PDF, each with new
// questions and its own answer key, for a class or a week of practice.
//
// Every version is a new worksheet like the model, from its options,
// header and look (the tables keep their arrangement and their kind of
// hidden numbers): a copy of the model is restored from its file record and
// generated under the version's own seed, so the model itself (a window's
// worksheet, say) is left exactly as it was, random source included. A
// version can carry a pupil's name after "Name:" in its header.
//
// Pages are written as they are made, so a set of 200 versions holds one
// version in memory at a time; answer keys at the end are made again from
// their versions' seeds. Every file goes through a temporary file beside
// it: a failed or cancelled set leaves no file behind.

#include "worksheets/questionfit.h"
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>

class WorksheetDocument;

inline constexpr int MaxClassSetVersions = 200;

// Where the answer keys go.
enum class AnswerKeyPlacement {
    AfterEach,  // each worksheet followed by its key
    AtEnd,      // all worksheets, then all keys in the same order
    Separate,   // the keys in a second PDF, in the same order
    None,       // no keys
};

struct ClassSetRequest {
    // How many versions, 1 to MaxClassSetVersions; 0 makes one per name.
    int versions = 0;
    // Pupil names, version by version; versions beyond the names carry
    // none. More names than versions is an error.
    QStringList names;
    AnswerKeyPlacement keys = AnswerKeyPlacement::AfterEach;
    // The same seed (with the same model and names) makes the same set;
    // without one the set draws a seed and reports it.
    std::optional<uint32_t> seed;
    // Paper other than the model's: a paper size code (1 Letter, 5 Legal,
    // 9 A4). The margins stay.
    std::optional<int16_t> paper;
    // The PDF of the worksheets (and of the keys unless Separate); none
    // when only the questions are asked for.
    QString output;
    // The keys' PDF for Separate; DefaultKeysPath(output) when empty.
    QString keysOutput;
    // When set, the questions of every version go into this CSV file
    // (see questionscsv.h), sheet 1 the first version.
    QString questionsOutput;
    // When set, every version is also saved there as a worksheet file,
    // named by SavedVersionPath. The folder is made if missing.
    QString saveFolder;
};

// Progress in pages: done of total.
struct ClassSetProgress {
    int done = 0;
    int total = 0;
};
// Called once before the first page and after every version's pages.
// Returning false cancels the set: nothing is left behind.
using ClassSetProgressFn = std::function<bool(const ClassSetProgress&)>;

enum class ClassSetOutcome { Written, Cancelled, Failed };

struct ClassSetResult {
    ClassSetOutcome outcome = ClassSetOutcome::Failed;
    QString error;          // why it failed, a sentence for the user
    int versions = 0;
    int pages = 0;          // in output
    int keyPages = 0;       // in the keys' PDF (Separate)
    uint32_t seed = 0;      // the set's seed: giving it again makes the set again
    QStringList files;      // every file written, PDFs first, then the CSV
};

// The fit notice of the set's first version (see WorksheetDocument::
// FitNotice): empty when its questions fit. Drawn with the request's seed
// in a copy of the model; the program's random draws are left as they were.
QString ClassSetFitNotice(const WorksheetDocument& model, const ClassSetRequest& request);
// The same as a report: the fit, and the size at which it would fit.
FitReport ClassSetFit(const WorksheetDocument& model, const ClassSetRequest& request);

// The pupils whose names run into the next header field even in the
// smallest type the header sets a long caption in; none when all fit.
QStringList NamesTooLongForHeader(const WorksheetDocument& model, const ClassSetRequest& request);
// "These names do not fit the header ...: Ann, Bo. ..."; empty for none.
QString NamesTooLongMessage(const QStringList& names);

// The versions the request asks for: versions, or one per name.
int ClassSetVersionCount(const ClassSetRequest& request);
// Empty when the request can be carried out; otherwise why not.
QString CheckClassSetRequest(const ClassSetRequest& request);

// "week.pdf" gives "week-keys.pdf" in the same folder.
QString DefaultKeysPath(const QString& output);
// Version index (0-based) of count, for the PDF output:
// "<folder>/week-07.tmy", or "<folder>/week-07 Ann Lee.tmy" with a name.
QString SavedVersionPath(const QString& folder, const QString& output, int index, int count,
                         const QString& name);

// Names pasted or read from a file: one a line, blanks around a name and
// empty lines dropped.
QStringList PupilNames(const QString& text);
// The names in a text file (UTF-8); nothing, with the reason, when it
// cannot be read or is far too large for a list of names.
std::optional<QStringList> ReadPupilNamesFile(const QString& path, QString* error);
// The name label's caption for a pupil: the label's own caption ("Name:",
// any blank or underline to write on dropped), a blank and the name.
QString PupilNameCaption(const QString& caption, const QString& name);

// Writes the set the request asks for from the model; the model is not
// changed. Check the request first: an invalid one fails with the reason.
ClassSetResult WriteClassSet(const WorksheetDocument& model, const ClassSetRequest& request,
                             const ClassSetProgressFn& progress = {});
