#pragma once

// What the two table worksheets share: a grid of numbers, row by row, that
// the teacher hides for the pupil to fill in (at random, all, or one by
// one with a click) and shows again, and an answer key that shows the
// hidden ones in the answer colour.

#include "worksheets/tables/tablecells.h"
#include "worksheets/tables/tablegaps.h"
#include "worksheets/worksheetdocument.h"

#include <QList>

// The tip under the buttons of both table panels, and the text of their
// "Options" tab.
inline const char* const NumberTableTip =
    QT_TRANSLATE_NOOP("Messages", "Tip: To manually hide and show numbers, click on numbers to hide and squares to show. ");
inline const char* const NoMoreOptionsText =
    QT_TRANSLATE_NOOP("Messages", "There are currently no additional options available for this worksheet.");

class NumberTableDocument : public WorksheetDocument {
public:
    // The numbers now on the page, 1 to WS.Page.intQuestions, row by row
    // in a square grid of GridSize() rows.
    int NumberCount() const;
    // Rows (and columns) of numbers for the current options.
    virtual int GridSize() const = 0;
    PageElement& Number(int k);
    bool IsHidden(int k) const;
    // The hidden numbers, ascending.
    QList<int> HiddenNumbers() const;

    // "Hide Random": twenty draws, a number may come up twice.
    void HideRandom();
    // "Hide All" and "Show All".
    void HideAll();
    void ShowAllNumbers();
    // Hides the numbers of the hidden entries (index 0 for number 1).
    void HideNumbers(const std::vector<bool>& hidden);

    // A number, or the square it stands in, shows when hidden and hides
    // when shown.
    bool ElementClicked(PageElement& element) override;
    // Every number of the grid, row by row, in its square; Enter on one
    // does what a click on it does.
    std::vector<QuestionStop> FocusStops() override;

    // A fresh table, then the gaps (and for the tables the scramble) the
    // options ask for.
    void Generate() override;
    // A header or footer edit starts the table afresh.
    void AdjustLayout() override { Generate(); }
    // The same arrangement, and gaps of the same kind at new places.
    void GenerateVersion() override;

    Tables::HiddenPattern HiddenPatternNow() const;

protected:
    using WorksheetDocument::WorksheetDocument;

    // The names of the numbers' array and of their squares' boxes.
    virtual QString NumberArray() const = 0;
    virtual QString BoxArray() const = 0;
    // The grid lines and boxes over the work space.
    virtual void LayoutTableGrid() = 0;
    // A fresh table: every number shown in order.
    virtual void FreshTable() = 0;
    // What the options ask of a new table after it is made.
    virtual const TableGaps& Gaps() const = 0;
    virtual void Scramble() {}
    // A fresh table in the arrangement the page has now (its order of
    // rows and columns).
    virtual void NewArrangement() { FreshTable(); }
    // How a number's place is said: "row 2, column 3", or a table's
    // factors.
    virtual QString CellPlace(int row, int column) const;
    // The grid's numbers as stops, their rows and columns shifted by the
    // header a table has.
    void AppendNumberStops(std::vector<QuestionStop>& stops, int firstRow, int firstColumn);

    // The hidden numbers in the answer colour, or white again.
    void ShowAnswerKey(PageModel& page, bool shown) const override;
    void WorkSpaceChanged() override { LayoutTableGrid(); }
    // The panel's last rows, the same on both tables: the three hide and
    // show buttons, the tip and the empty "Options" tab's text.
    static void AppendHideButtonControls(QList<PanelControl>& panel);
    // A new font colour leaves the hidden numbers hidden (or in the
    // answer colour while the key shows).
    void FontColorsApplied() override;
};
