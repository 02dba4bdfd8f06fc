/*
 * Runs the steps shared by every worksheet type. It loads a new worksheet or restores one from a
 * file, each as a fixed order of steps. It also sets up the page and header, shows or hides the
 * answer key, applies fonts and lines, and saves settings. The fit check can search for a font
 * size that fits, and large print raises the size or drops questions. All of these work on the
 * settings object WS and the page model mPage. Large print keeps the size and question count it
 * replaced, so that turning it off can restore them.
 */
#include "worksheets/worksheetdocument.h"

#include "diagnostics/trace.h"
#include "headerfooter/riddles.h"
#include "page/applysettings.h"
#include "settings/fontsizes.h"
#include "page/headerfooter.h"
#include "page/pageelement.h"
#include "page/worksheetsetup.h"
#include "settings/random.h"

#include <QCoreApplication>

#include <algorithm>
#include <functional>

WorksheetDocument::WorksheetDocument(const WorksheetEnvironment& environment)
    : mEnvironment(environment)
{
}

WorksheetDocument::~WorksheetDocument() = default;

// Accepts no option at all, so the first key given is reported as unknown: {"questions": 20}
// returns "there is no option "questions"". An empty map returns an empty string, which means
// success.
QString WorksheetDocument::SetOptionsMap(const QVariantMap& values)
{
    if (values.isEmpty())
        return QString();
    return QCoreApplication::translate("Options", "there is no option \"%1\"").arg(values.firstKey());
}

// Gives lines such as "LoadWorksheet 3", written only while this worksheet writes a trace.
void WorksheetDocument::TraceStep(const char* procedure, int step) const
{
    if (WritesTrace())
        Trace(QStringLiteral("%1 %2").arg(QLatin1String(procedure)).arg(step));
}

// The type key is stored first, so ReadLook reads the stored look under it. The size is set to
// nominal 16 before the page is set up. The ten steps are traced as "LoadWorksheet 1" to
// "LoadWorksheet 10", and the options report is traced as 11.
void WorksheetDocument::LoadNew()
{
    WS.General().strWSName = typeKey();
    const std::function<void()> steps[] = {
        [this] { WS.Font().sngSize = DisplaySizeToPageSize(QStringLiteral("16")); },
        [this] { SetupPage(false); },
        [this] { LoadControls(); },
        [this] {
            // With no ReadLook set, the new worksheet keeps the defaults the earlier steps gave
            // it.
            if (ReadLook)
                ReadLook(WS, WS.General().strWSName);
        },
        [this] { ApplyHeaderFooter(false); },
        [this] { PrepareWorksheet(); },
        [this] { ApplyFontSettings(); },
        [this] { ApplyLineSettings(); },
        [this] { FirstWorksheet(); },
        [this] { FinalLayout(); },
    };
    int step = 0;
    for (const auto& run : steps) {
        TraceStep("LoadWorksheet", ++step);
        run();
    }
    TraceStep("LoadWorksheet", ++step);
    ReportOptionsChanged();
}

// Writes no numbered trace lines. The file's settings are restored before SetupPage(true), so the
// page is built from them. Its controls are restored after LoadControls, so what the file holds is
// what remains.
void WorksheetDocument::LoadFromFile(const FileRestore& restore)
{
    WS.General().strWSName = typeKey();
    const std::function<void()> steps[] = {
        [&] {
            if (restore.Settings)
                restore.Settings(*this);
            // The file may spell the type with a blank ("Quick Facts"); the
            // store branch is the type key's.
            WS.General().strWSName = typeKey();
        },
        [this] { SetupPage(true); },
        [this] { LoadControls(); },
        [&] {
            if (restore.Controls)
                restore.Controls(*this);
        },
        [this] { SetupWorksheetPicture(mPage, WS); },
        [this] { FinishFromFile(); },
    };
    for (const auto& run : steps)
        run();
    ReportOptionsChanged();
}

// The fromFile flag goes through to SetupFormPage. The PageSetUp hook, when set, runs after every
// page setup.
void WorksheetDocument::SetupPage(bool fromFile)
{
    Trace(QStringLiteral("SetupForm 1"));
    SetupFormPage(mPage, WS, mEnvironment.Printing, fromFile);
    if (PageSetUp)
        PageSetUp();
}

// The surface stays hidden while the page is rebuilt and is shown once at the end. The header is
// applied as a fresh load, so a new riddle may be drawn.
void WorksheetDocument::Reload()
{
    mPage.HideSurface();
    SetupPage(false);
    ApplyHeaderFooter(false);
    WorkSpaceChanged();
    FinalLayout();
    mPage.ShowSurface();
}

// Captions of the ten header and footer labels are copied back into the settings first, because
// SetupPage rebuilds the page from the settings. Labels not on the page keep their stored caption.
// The header is then applied as an edit, so no new riddle is drawn.
void WorksheetDocument::SetPaper(int16_t paperSizeCode)
{
    const PaperSize paper = PaperForCode(paperSizeCode);
    clsPage& p = WS.Page();
    p.intPaperSize = paper.code;
    p.sngPaperWidth = float(paper.width);
    p.sngPaperHeight = float(paper.height);
    // The header keeps what it shows, a riddle drawn at the load included.
    for (int i = 0; i <= 9; ++i)
        if (const PageElement* label = mPage.Find(HeaderFooterLabels, i))
            WS.HdrFtr().Labels(i).strCaption = label->Caption;
    mPage.HideSurface();
    SetupPage(true);
    ApplyHeaderFooter(true);
    WorkSpaceChanged();
    FinalLayout();
    mPage.ShowSurface();
}

// Passing no quote keeps the one already shown; otherwise DrawHeaderQuote picks one from the
// header settings.
void WorksheetDocument::ApplyHeaderFooter(bool applyingEdit)
{
    // The header editor applying its changes keeps the riddle it showed.
    const std::optional<QString> quote =
        applyingEdit ? std::nullopt : DrawHeaderQuote(WS.HdrFtr().General());
    SetupHdrFtr(mPage, WS, quote, CurrentDate());
}

void WorksheetDocument::ShowAnswerKey(PageModel& page, bool shown) const
{
    ShowAnswerKeyMarker(shown, WS.HdrFtr().Picture().blnVisible, page, WS.Page().sngWrkSpcRight);
}

void WorksheetDocument::Answers()
{
    mAnswersShown = true;
    ShowAnswerKey(mPage, true);
}

void WorksheetDocument::ClearAnswers()
{
    mAnswersShown = false;
    ShowAnswerKey(mPage, false);
}

// Works on a copy, so the shown page and mAnswersShown are untouched; WorksheetPage does the same
// with the key hidden.
std::unique_ptr<PageModel> WorksheetDocument::AnswerKeyPage() const
{
    std::unique_ptr<PageModel> copy = mPage.Copy();
    ShowAnswerKey(*copy, true);
    return copy;
}

std::unique_ptr<PageModel> WorksheetDocument::WorksheetPage() const
{
    std::unique_ptr<PageModel> copy = mPage.Copy();
    ShowAnswerKey(*copy, false);
    return copy;
}

void WorksheetDocument::ApplyFontSettings()
{
    ::ApplyFontSettings(mPage, WS, mEnvironment.AnswerColor);
    FontColorsApplied();
}

void WorksheetDocument::ApplyFontColors()
{
    ::ApplyFontColors(mPage, WS, mEnvironment.AnswerColor);
    FontColorsApplied();
}

void WorksheetDocument::ApplyLineSettings()
{
    ::ApplyLineSettings(mPage, WS);
    LinesApplied();
}

// Each slot whose label is missing from the page stays default-constructed.
ShownHeaderFooter WorksheetDocument::ShownLabels() const
{
    ShownHeaderFooter shown;
    for (int i = 0; i <= 9; ++i) {
        if (const PageElement* label = mPage.Find(HeaderFooterLabels, i))
            shown[size_t(i)] = {label->Caption, float(label->Font.Size), label->Visible};
    }
    return shown;
}

void WorksheetDocument::SaveSettings() const
{
    SaveWorksheetSettings(WS, WS.General().strWSName, ShownLabels());
}

// Names are matched without regard to case. A label that is not shown on the page is never
// editable.
bool WorksheetDocument::IsEditableNumber(const PageElement& label) const
{
    // The first and second numbers of a question, where a type has them.
    return label.Kind == ElementKind::Label && label.ShownOnPage() &&
           (label.Name.compare(QLatin1String("lblFirstNum"), Qt::CaseInsensitive) == 0 ||
            label.Name.compare(QLatin1String("lblLastNum"), Qt::CaseInsensitive) == 0);
}

// The questions are checked against the work-space rectangle from the page settings.
// FitQuestionCount then adjusts the count that is reported.
QuestionFit WorksheetDocument::Fit() const
{
    const clsPage& p = WS.Page();
    QuestionFit fit = CheckQuestionFit(FitQuestions(),
                                       QRectF(p.sngWrkSpcLeft, p.sngWrkSpcTop, p.sngWrkSpcWidth, p.sngWrkSpcHeight));
    fit.Questions = FitQuestionCount(fit.Questions);
    return fit;
}

// Returns an empty string when there are no questions to fit or no size fits. Sizes are tried from
// the end of the list toward its start, and the first that fits is kept. The fixed seed exists
// only during the trials, so every later draw comes from the restored source.
QString WorksheetDocument::LargestFittingSize()
{
    if (FitQuestions().empty())
        return QString();
    QStringList sizes;
    FillComboFontSize(sizes);
    // The trials lay the page out again, which may draw at random (a
    // shuffle of answers); everything is put back as it was, the random
    // source included, and the trials leave no trace lines.
    const PageModel::Snapshot page = mPage.TakeSnapshot();
    const clsPage sheet = WS.Page();
    const clsFont font = WS.Font();
    const bool wasVisible = mPage.SurfaceVisible();
    const bool tracing = TraceOn;
    TraceOn = false;
    QString found;
    {
        const ScopedRandomSeed trials(0);
        mPage.HideSurface();
        for (auto size = sizes.crbegin(); size != sizes.crend() && found.isEmpty(); ++size) {
            WS.Font().sngSize = DisplaySizeToPageSize(*size);
            ApplyFontSettings();
            FinalLayout();
            // Keeps the surface hidden whatever the layout did to it, so no trial is seen.
            mPage.HideSurface();
            if (Fit().Fits)
                found = *size;
        }
    }
    WS.Page() = sheet;
    WS.Font() = font;
    mPage.RestoreSnapshot(page);
    mPage.SetSurfaceVisible(wasVisible);
    TraceOn = tracing;
    return found;
}

// The search runs only when the current size does not fit; otherwise FittingSize stays empty.
FitReport WorksheetDocument::CheckFit()
{
    FitReport report{Fit(), PageSizeToDisplaySize(WS.Font().sngSize), QString()};
    if (!report.Fit.Fits)
        report.FittingSize = LargestFittingSize();
    return report;
}

void WorksheetDocument::SetFontSize(const QString& nominalSize)
{
    WS.Font().sngSize = DisplaySizeToPageSize(nominalSize);
    ApplyFontSettings();
    FinalLayout();
}

// Turning on keeps the current size and raises it to at least LargePrintSize. Turning off restores
// the kept size, or caps the size at DefaultPageFontSize when none was kept. When the raised page
// overflows, fewer questions are tried first. After that, a size that fits is taken only if it is
// larger than the size before large print, so large print never shrinks the text.
void WorksheetDocument::SetLargePrint(bool on)
{
    if (on == LargePrint())
        return;
    WS.Page().blnLargePrint = on;
    float& size = WS.Font().sngSize;
    if (on) {
        mSizeBeforeLargePrint = size;
        size = std::max(size, DisplaySizeToPageSize(QLatin1String(LargePrintSize)));
    } else {
        size = mSizeBeforeLargePrint > 0 ? mSizeBeforeLargePrint : std::min(size, DefaultPageFontSize);
        mSizeBeforeLargePrint = 0;
    }
    ApplyFontSettings();
    FinalLayout();
    // Many questions may not fit at the large size: as many as fit there,
    // else the largest size between the two that fits, when one does.
    if (on && !Fit().Fits && !FewerQuestionsForLargePrint()) {
        const QString fitting = LargestFittingSize();
        if (!fitting.isEmpty() && DisplaySizeToPageSize(fitting) > mSizeBeforeLargePrint)
            SetFontSize(fitting);
    }
    // A count lowered by large print is restored, and a new sheet is made at that count.
    if (!on && mCountBeforeLargePrint > 0) {
        SetQuestionCount(mCountBeforeLargePrint);
        mCountBeforeLargePrint = 0;
        Generate();
    }
    ReportOptionsChanged();
}

// With 20 questions asked, it tries 19, then 18, down to 1. A count stops the search early if
// SetQuestionCount did not take it. A count is accepted only when eight new sheets in a row fit.
// The asked count is then remembered for turning large print off.
bool WorksheetDocument::FewerQuestionsForLargePrint()
{
    const int asked = QuestionCount();
    // Whether a count fits depends on the draw (a quotient of more digits
    // needs more room), so a count is taken only when several new sheets
    // of it all fit: the next New Sheet should fit as well. The last of
    // them stays.
    constexpr int DrawsThatMustFit = 8;
    const auto everyDrawFits = [this] {
        for (int draw = 0; draw < DrawsThatMustFit; ++draw) {
            Generate();
            if (!Fit().Fits)
                return false;
        }
        return true;
    };
    // A sheet made with the count it had before is the one to go back to.
    for (int n = asked - 1; n >= 1; --n) {
        SetQuestionCount(n);
        if (QuestionCount() != n)
            break;
        if (everyDrawFits()) {
            mCountBeforeLargePrint = asked;
            return true;
        }
    }
    // On failure the asked count returns with a new sheet, but only if the count was changed.
    if (QuestionCount() != asked) {
        SetQuestionCount(asked);
        Generate();
    }
    return false;
}

// Empty unless large print is on and it lowered the count. Example: 20 before and 15 now gives
// "holds 15 questions … has 15 instead of 20".
QString WorksheetDocument::LargePrintNotice() const
{
    const int count = QuestionCount();
    if (!LargePrint() || mCountBeforeLargePrint <= count)
        return QString();
    return QCoreApplication::translate("WorksheetDocument",
                                       "Large print holds %1 questions on the page: the sheet has %1 instead of %2.")
        .arg(count)
        .arg(mCountBeforeLargePrint);
}

// Returns 0 when the options have no "questions" entry.
int WorksheetDocument::QuestionCount() const
{
    return OptionsMap().value(QStringLiteral("questions")).toInt();
}

// Does nothing for a type whose options lack "questions".
void WorksheetDocument::SetQuestionCount(int n)
{
    QVariantMap values = OptionsMap();
    if (!values.contains(QStringLiteral("questions")))
        return;
    values[QStringLiteral("questions")] = n;
    SetOptionsMap(values);
}
