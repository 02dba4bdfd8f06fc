#pragma once

// The common frame of the four worksheet windows: the options panel with
// its toolbar and two tabs, the page, the function keys, the number
// editor, and loading, activation and closing. The rest of the program
// reaches a worksheet window only through ActiveWorksheetForm and this
// interface.

#include "page/pagemodel.h"
#include "settings/worksheetsettings.h"
#include "worksheets/questionstops.h"
#include "worksheets/worksheetdocument.h"

#include <QList>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class NumberEditor;
class QCheckBox;
class PageView;
class PageWidget;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QToolBar;
struct WorksheetFileRecord;

class WorksheetForm : public QWidget {
    Q_OBJECT
public:
    // The window shows and edits the document for its whole life.
    explicit WorksheetForm(std::unique_ptr<WorksheetDocument> document, QWidget* parent = nullptr);
    ~WorksheetForm() override;

    WorksheetDocument& document() { return *mDocument; }
    // The document's settings object.
    clsWorkSheetSettings& WS;
    // Position in the type's list of windows: the number in the caption.
    int16_t mintWindowIndex = 0;

    // The type key ("QuickFacts", ...) and the help page of this window.
    virtual QString typeKey() const { return mDocument->typeKey(); }
    virtual QString helpTopic() const;

    // The window load: a new worksheet, or one restored from the record
    // of a file when one is given.
    void Load(const WorksheetFileRecord* record = nullptr);
    bool writesTrace() const { return mDocument->WritesTrace(); }

    // Each runs the document's step with the panel's options and shows
    // the options the step left.
    virtual void Generate();
    virtual void Answers();
    virtual void ClearAnswers();
    virtual void FinalLayout();
    virtual void AdjustLayout();
    virtual void ReloadWorksheet();

    // Apply WS.Font and WS.Lines to the page (header and footer excepted).
    virtual void ApplyFontSettings();
    virtual void ApplyFontColors();
    virtual void ApplyLineSettings();

    void tbWorksheet_ButtonClick(const QString& key);
    // F5 to F8 (Generate, Answers, Clear Answers, Help); the main window
    // passes them to the active worksheet wherever its focus is. False for
    // any other key.
    bool FunctionKey(int key);
    // The window was activated: it becomes the active worksheet.
    void Activated();

    PageModel& page() { return mDocument->page(); }
    // The page surface, which takes the focus after a formatting change.
    virtual QWidget* picWorksheet();
    // Hidden while a long re-layout runs, shown again once at the end.
    virtual void setPageVisible(bool visible);

    QWidget* picControlPanel = nullptr;
    QToolBar* tbWorksheet = nullptr;
    QTabWidget* tabControls = nullptr;
    QList<QFrame*> fraTab;
    NumberEditor* picChange = nullptr;

    // Points on the page or panel to pixels of this screen.
    double pixelsPerPoint() const;

    // The page view and its zoom box; the zoom is remembered per type.
    PageView* pageView() const { return m_pageView; }
    QComboBox* cboZoom = nullptr;

    // The notice above the page when the questions do not fit, and its
    // button that applies the size that fits. Checked again after every
    // change of the page.
    QFrame* fraFitNotice = nullptr;
    QLabel* lblFitNotice = nullptr;
    QPushButton* cmdFitSize = nullptr;
    void checkFit();

    // Large print, above the page for every type.
    QCheckBox* chkLargePrint = nullptr;

    // The name the window's title shows ("Quick Facts 1", or the file's
    // path); the title adds the desktop's mark of unsaved changes.
    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);

    // Whether the worksheet differs from what was last created, opened or
    // saved: anything its file would keep (questions, options, numbers,
    // header, fonts, page).
    bool hasUnsavedChanges() const;
    // What it is now is what its file holds (after a load or a save).
    void markSaved();
    // Asks whether to save a changed worksheet before it closes: true when
    // it may close (saved, discarded or unchanged), false on Cancel or a
    // failed save. Asked once: a later close goes ahead.
    bool confirmClose();
    // How the program saves a worksheet when the teacher chooses Save in
    // that question; true when it was saved. Unset, Save keeps the window.
    static std::function<bool(WorksheetForm*)> SaveHandler;

signals:
    // Emitted when the window closes, after its settings were written.
    void worksheetClosed(WorksheetForm* form);
    // The fit notice's button: the main window applies this nominal size
    // as if chosen in the formatting toolbar's size box.
    void fontSizeRequested(const QString& nominalSize);
    // The worksheet's size changed from here (large print): the size box
    // shows it, without applying anything.
    void fontSizeShown(const QString& nominalSize);

protected:
    // A new worksheet: the panel's lists and options first, then the
    // document's load.
    virtual void LoadWorksheet();
    // A worksheet restored from a file's record.
    virtual void LoadWorksheetFromFile(const WorksheetFileRecord& record);
    // The panel's own lists, filled before the document loads.
    virtual void fillPanelLists() {}
    // The program's current preferences into the document.
    void usePreferences();
    // The panel shows the document's options; called whenever they change.
    // Handlers react to clicks and typing only, so showing them triggers
    // nothing.
    virtual void showOptions() {}
    // The window's frame for the document's paper.
    void fitToPage();
    // Places controls of the type that sit outside the tabs.
    virtual void placeTypeControls() {}
    // A click on an element of the page, as the page widget finds it: a
    // number the document lets the user edit opens the number editor; the
    // document answers the rest. False when the click meant nothing.
    virtual bool pageElementClicked(PageElement* element);
    // A number on the page the document lets the user edit was clicked.
    virtual void numberLabelClicked(PageElement* label);
    // The number editor changed a number: recompute and lay out again.
    virtual void numberEdited(PageElement* label);

    void closeEvent(QCloseEvent* event) override;

    PageWidget* m_pageWidget = nullptr;

    // A numbered trace line of this window, such as "FormLoad 1".
    void traceStep(const char* procedure, int step) const;

private:
    void buildFrame();
    // Enter in a number box applies it as F5 does.
    void connectNumberBoxes();
    // False, after a message naming it, while a box in use holds no number.
    bool numberBoxesHoldNumbers();
    QWidget* buildTopBar();
    void placeFrame();
    void pagePressed(const QPointF& pagePoint, Qt::MouseButton button);
    void focusStopActivated(int index);
    void showZoom();

    std::unique_ptr<WorksheetDocument> mDocument;
    QWidget* m_content = nullptr;
    QScrollArea* m_scroll = nullptr;
    PageView* m_pageView = nullptr;
    QTimer m_fitTimer;
    QString m_fitSize;
    QString m_caption;
    // What was last saved, as the record its file was written from; its
    // bytes are encoded only once a comparison needs them.
    std::unique_ptr<WorksheetFileRecord> m_savedRecord;
    mutable QByteArray m_savedBytes;
    // Page changes so far, and how many there had been at the last save:
    // the title's mark is looked at again only after a page change.
    quint64 m_pageChanges = 0;
    quint64 m_pageChangesAtSave = 0;
    // The page's focus stops as last given to the page widget.
    std::vector<QuestionStop> m_questionStops;
    bool m_closeConfirmed = false;
    void showUnsavedMark();
};

// What Generate says of a number box left blank.
QString BoxWithoutNumberMessage(const QString& fieldName);

// The worksheet window the main window's commands act on: the one last
// activated, set by the main window when a window is activated; null when
// none is open.
extern WorksheetForm* ActiveWorksheetForm;
