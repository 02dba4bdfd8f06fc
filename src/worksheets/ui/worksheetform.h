#pragma once

// The common frame of the four worksheet windows. The rest of the program
// reaches a worksheet window only through ActiveWorksheetForm and this
// interface.

#include "settings/worksheetsettings.h"

#include <QWidget>

#include <cstdint>

class WorksheetForm : public QWidget {
    Q_OBJECT
public:
    explicit WorksheetForm(QWidget* parent = nullptr);
    ~WorksheetForm() override;

    // The window's settings object; owned for the window's whole life.
    clsWorkSheetSettings WS;
    // Position in the type's list of windows: the number in the caption.
    int16_t mintWindowIndex = 0;

    // The type key ("QuickFacts", ...) this window was created for.
    virtual QString typeKey() const = 0;

    virtual void Generate() {}
    virtual void Answers() {}
    virtual void ClearAnswers() {}
    virtual void FinalLayout() {}
    virtual void AdjustLayout() {}
    virtual void ReloadWorksheet() {}

    // Apply WS.Font and WS.Lines to the page (header and footer excepted).
    virtual void ApplyFontSettings() {}
    virtual void ApplyFontColors() {}
    virtual void ApplyLineSettings() {}

    // The page surface, which takes the focus after a formatting change.
    virtual QWidget* picWorksheet() { return this; }
    // Hidden while a long re-layout runs, shown again once at the end.
    virtual void setPageVisible(bool visible) { picWorksheet()->setUpdatesEnabled(visible); }

signals:
    // Emitted when the window closes, after its settings were written.
    void worksheetClosed(WorksheetForm* form);

protected:
    void closeEvent(QCloseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
};
