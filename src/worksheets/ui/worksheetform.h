#pragma once

// The common frame of the four worksheet windows: the options panel with
// its toolbar and two tabs, the page, the function keys, the number
// editor, and loading, activation and closing. The rest of the program
// reaches a worksheet window only through ActiveWorksheetForm and this
// interface.

#include "page/pagemodel.h"
#include "settings/worksheetsettings.h"

#include <QList>
#include <QWidget>

#include <cstdint>

class NumberEditor;
class PageWidget;
class QFrame;
class QScrollArea;
class QTabWidget;
class QToolBar;

class WorksheetForm : public QWidget {
    Q_OBJECT
public:
    explicit WorksheetForm(QWidget* parent = nullptr);
    ~WorksheetForm() override;

    // The window's settings object; owned for the window's whole life.
    clsWorkSheetSettings WS;
    // Position in the type's list of windows: the number in the caption.
    int16_t mintWindowIndex = 0;

    // The type key ("QuickFacts", ...) and the help page of this window.
    virtual QString typeKey() const = 0;
    virtual QString helpTopic() const { return QString(); }

    // The window load: a new worksheet, or one restored from a file.
    void Load();
    // Only the Quick Facts window writes numbered trace lines.
    virtual bool writesTrace() const { return false; }

    virtual void Generate() {}
    virtual void Answers();
    virtual void ClearAnswers();
    virtual void FinalLayout() {}
    virtual void AdjustLayout() { FinalLayout(); }
    virtual void ReloadWorksheet();

    // Apply WS.Font and WS.Lines to the page (header and footer excepted).
    virtual void ApplyFontSettings();
    virtual void ApplyFontColors();
    virtual void ApplyLineSettings();

    void tbWorksheet_ButtonClick(const QString& key);
    // The window was activated: it becomes the active worksheet.
    void Activated();

    PageModel& page() { return m_page; }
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

signals:
    // Emitted when the window closes, after its settings were written.
    void worksheetClosed(WorksheetForm* form);

protected:
    // The type's own load steps for a new worksheet; the default runs the
    // common sequence around the hooks below.
    virtual void LoadWorksheet();
    virtual void LoadWorksheetFromFile() {}
    // Creates elements of the type's arrays on the page.
    virtual void LoadControls() {}
    // The type's steps between the header and the fonts (Quick Facts fills
    // its sum limit list here).
    virtual void PrepareWorksheet() {}
    // The first worksheet after loading: new questions or a table.
    virtual void FirstWorksheet() { Generate(); }
    // The page and window for the paper and margins.
    void SetupForm();
    // Places the question count box (only the Quick Facts window has one).
    virtual void placeQuestionCountBox() {}
    // A first or second number label on the page was clicked.
    virtual void numberLabelClicked(PageElement* label);
    // The number editor changed a number: recompute and lay out again.
    virtual void numberEdited(PageElement* label)
    {
        Q_UNUSED(label);
        FinalLayout();
    }

    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    PageWidget* m_pageWidget = nullptr;

    // A numbered trace line of this window, such as "FormLoad 1".
    void traceStep(const char* procedure, int step) const;

private:
    void buildFrame();
    void placeFrame();

    PageModel m_page;
    QWidget* m_content = nullptr;
    QScrollArea* m_scroll = nullptr;
};
