#pragma once

// A worksheet without any window: its settings (WS), its page and the
// options of its type, and the whole life of a worksheet: loading as new
// or from a file's data, generating, laying out, showing and hiding the
// answer key, and applying font, colour, line, header and page changes.
// The window, the printer, worksheet files and the command-line tool all
// drive a document; one subclass per worksheet type.

#include "page/pagemodel.h"
#include "worksheets/optiondescription.h"
#include "worksheets/questionfit.h"
#include "worksheets/questionrows.h"
#include "worksheets/panelcontrols.h"
#include "settings/worksheetenvironment.h"
#include "settings/worksheetsettings.h"
#include "settings/worksheetstore.h"

#include <QDate>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <vector>

struct QuestionStop;

class WorksheetDocument {
public:
    explicit WorksheetDocument(const WorksheetEnvironment& environment);
    virtual ~WorksheetDocument();
    WorksheetDocument(const WorksheetDocument&) = delete;
    WorksheetDocument& operator=(const WorksheetDocument&) = delete;

    // The type key ("QuickFacts", ...), also written into WS.General.
    virtual QString typeKey() const = 0;

    clsWorkSheetSettings WS;
    PageModel& page() { return mPage; }
    const PageModel& page() const { return mPage; }

    const WorksheetEnvironment& environment() const { return mEnvironment; }
    // New preferences; the page keeps what it shows until the next change.
    void setEnvironment(const WorksheetEnvironment& environment) { mEnvironment = environment; }

    // Called after every page setup, so a window can fit itself to the
    // new paper before anything is laid out on it.
    std::function<void()> PageSetUp;
    // The date the automatic date field shows (today unless set).
    std::function<QDate()> Today;
    // Where a new worksheet finds the look its type remembers: the store's
    // branch of the type unless set.
    std::function<void(clsWorkSheetSettings&, const QString& typeKey)> ReadLook = QueryRegistryWorksheet;

    // A new worksheet with the look its type remembers in the store:
    // page setup, elements, the type's branch, header and footer, fonts,
    // lines, the first questions and their layout.
    void LoadNew();

    // A worksheet restored from a file: the two passes are the file
    // reader's; between them the page is set up for the file's paper and
    // the type's elements are created, and after them the header picture
    // is placed and the type finishes (no new questions are drawn).
    struct FileRestore {
        std::function<void(WorksheetDocument&)> Settings;   // fills WS
        std::function<void(WorksheetDocument&)> Controls;   // panel and page
    };
    void LoadFromFile(const FileRestore& restore);

    // The options panel as worksheet files list it, from the options; and
    // one control's value from a file. False when the type has no such
    // control or the value does not fit it.
    virtual QList<PanelControl> PanelControls() const { return {}; }
    virtual bool SetPanelControl(const PanelControl& control)
    {
        Q_UNUSED(control);
        return false;
    }

    // The type's options as data (see optiondescription.h): what they
    // are, their values, and new values, all or none. The reason when a
    // value does not fit; then nothing changed.
    virtual OptionsDescription DescribeOptions() const { return {}; }
    virtual QVariantMap OptionsMap() const { return {}; }
    virtual QString SetOptionsMap(const QVariantMap& values);
    // What keeps a worksheet with these options from being made (a
    // Match-Up of more than 30 questions); empty when nothing does.
    virtual QString OptionsProblem() const { return QString(); }
    // Called after the options changed, by a setter, a map or a layout
    // that writes back what it laid out.
    std::function<void()> OptionsChanged;

    virtual void Generate() = 0;
    // Another worksheet like this one, for a class set: a new generation
    // for most types; the tables keep their arrangement and their kind of
    // hidden numbers at new places.
    virtual void GenerateVersion() { Generate(); }
    virtual void FinalLayout() = 0;
    // After a header or footer edit; the types re-lay out by default.
    virtual void AdjustLayout() { FinalLayout(); }
    // The paper or margins changed: page setup, header and footer, layout.
    void Reload();
    // The same worksheet on other paper (a paper size code): its margins,
    // header and questions stay; the page is set up and laid out again.
    void SetPaper(int16_t paperSizeCode);

    // The answer key on the page, and its mark.
    void Answers();
    void ClearAnswers();
    bool AnswersShown() const { return mAnswersShown; }
    // Copies of the page with the answer key shown, or hidden, for the
    // printer: what a window shows is never changed by a printout.
    std::unique_ptr<PageModel> AnswerKeyPage() const;
    std::unique_ptr<PageModel> WorksheetPage() const;

    void ApplyFontSettings();
    void ApplyFontColors();
    void ApplyLineSettings();
    // Rebuilds the header and footer from WS.HdrFtr; applyingEdit keeps the
    // riddle and date the editor showed.
    void ApplyHeaderFooter(bool applyingEdit);
    // Page setup for the paper in WS.Page (from the program's printing
    // settings unless the page comes from a file).
    void SetupPage(bool fromFile);

    // What the header and footer labels show now, as the store keeps it.
    ShownHeaderFooter ShownLabels() const;
    // Writes WS and the shown labels into the type's store branch.
    void SaveSettings() const;

    // A label of the page the number editor may change.
    virtual bool IsEditableNumber(const PageElement& label) const;
    // The number editor changed the label's number: recompute what depends
    // on it. The caller lays the page out again.
    virtual void NumberChanged(PageElement& label) { Q_UNUSED(label); }
    // A click on an element of the page that the type answers itself (the
    // tables hide and show numbers); false when it means nothing here.
    virtual bool ElementClicked(PageElement& element)
    {
        Q_UNUSED(element);
        return false;
    }
    // Where the keyboard focus stops on the page, in reading order: the
    // questions and their numbers; the tables' cells instead.
    virtual std::vector<QuestionStop> FocusStops();

    // Whether the questions of the page as laid out now fit (see
    // questionfit.h). Types opt in by listing their questions' parts; a
    // type that does not always fits.
    QuestionFit Fit() const;
    // Where each question stands on the page, in the order of QuestionRows
    // (a type may add more after them); nothing for a type that does not say.
    std::vector<QuestionParts> QuestionPlaces() const { return FitQuestions(); }
    // The largest size of the size box at which the questions fit, tried
    // by laying them out at each size and back; empty when none does or
    // the type does not check. The page ends as it was.
    QString LargestFittingSize();
    // The fit at the present size, with the size to use when it does not
    // fit; and the notice saying so, empty when they fit.
    FitReport CheckFit();
    QString FitNotice() { return CheckFit().Notice(); }
    // Lays the questions out at a nominal size of the size box ("12").
    void SetFontSize(const QString& nominalSize);

    // Large print for pupils with low vision: the questions at
    // LargePrintSize (or the size before, when larger), fewer of them a row
    // where the type chooses how many, so each has wider room for its
    // answer. When they do not fit at that size, the largest size that
    // fits and is still larger than before. Off again, the size from
    // before comes back. Kept in the worksheet's file.
    // When even the large size holds fewer questions than asked for (a
    // Match-Up of 30 rows, Long Division at its most), the sheet keeps the
    // large size and has as many as fit, with a notice saying so; off
    // again, the count from before comes back.
    static constexpr const char* LargePrintSize = "20";
    bool LargePrint() const { return WS.Page().blnLargePrint; }
    void SetLargePrint(bool on);
    // Said above the page while large print holds fewer questions than
    // were asked for; empty otherwise.
    QString LargePrintNotice() const;

    // How many questions the options ask for; 0 for a type without a count.
    virtual int QuestionCount() const;
    // Asks for n questions; a type with several counts shares n out among
    // them as they stand.
    virtual void SetQuestionCount(int n);

    // The questions on the page and their answers, in the page's order;
    // none for a type without questions.
    virtual QuestionTable QuestionRows() const { return {}; }

    // Numbered trace lines ("LoadWorksheet 3") for this type.
    virtual bool WritesTrace() const { return false; }

protected:
    // Shows or hides the answer key and its mark on page, the document's
    // own or a copy of it. Types show their answers, then call this.
    virtual void ShowAnswerKey(PageModel& page, bool shown) const;

    // The parts of each question on the page, for the fit check; nothing
    // for a type that is not checked.
    virtual std::vector<QuestionParts> FitQuestions() const { return {}; }
    // How many questions a teacher counts on the page, for the fit notice:
    // one a part of FitQuestions unless a question has several.
    virtual int FitQuestionCount(int parts) const { return parts; }

    // The type's steps of the load, in this order after page setup.
    virtual void LoadControls() = 0;
    // Between the header and the fonts.
    virtual void PrepareWorksheet() {}
    // The first worksheet after loading; FinalLayout follows.
    virtual void FirstWorksheet() { Generate(); }
    // The last step of a load from a file.
    virtual void FinishFromFile() { ClearAnswers(); }
    // The work space moved (new paper or margins): what the type keeps in
    // place outside its layout follows it, before the layout runs.
    virtual void WorkSpaceChanged() {}
    // The font colours were just given to the page's text.
    virtual void FontColorsApplied() {}
    // The line colour and widths were just given to every line.
    virtual void LinesApplied() {}

    void ReportOptionsChanged()
    {
        if (OptionsChanged)
            OptionsChanged();
    }
    void TraceStep(const char* procedure, int step) const;
    QDate CurrentDate() const { return Today ? Today() : QDate::currentDate(); }

private:
    WorksheetEnvironment mEnvironment;
    PageModel mPage;
    bool mAnswersShown = false;
    float mSizeBeforeLargePrint = 0;  // 0: not known (large print came from a file)
    int mCountBeforeLargePrint = 0;   // 0: large print kept the count
    // At the large size, as many of the questions as fit; false when not
    // even one fewer helps.
    bool FewerQuestionsForLargePrint();
};
