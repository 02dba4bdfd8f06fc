#pragma once

// A Multiplication and Addition Tables worksheet: a multiplication table
// 10 by 10 or 12 by 12, or an addition table 10 by 10, whose rows and
// columns can be scrambled and whose numbers the teacher hides.

#include "worksheets/optionfields.h"
#include "worksheets/tables/numbertabledocument.h"
#include "worksheets/tables/tablesoptions.h"

class TablesDocument : public NumberTableDocument {
public:
    static inline const char* const TypeKey = "MultiplicationTables";

    explicit TablesDocument(const WorksheetEnvironment& environment);

    QString typeKey() const override { return QString::fromLatin1(TypeKey); }

    const TablesOptions& options() const { return mOptions; }
    void setOptions(const TablesOptions& options);
    void SetKind(TableKind kind);

    static const OptionFields<TablesOptions>& Fields();
    OptionsDescription DescribeOptions() const override;
    QVariantMap OptionsMap() const override;
    QString SetOptionsMap(const QVariantMap& values) override;

    void FinalLayout() override;

    // Rows (or columns) in random order; the numbers follow their new
    // factors and all show again. Nothing moves on the page.
    void ScrambleRows();
    void ScrambleColumns();
    bool RowsScrambled() const;
    bool ColumnsScrambled() const;
    // The numbers of row r (or column c) at that position, whatever its
    // factor.
    void HideRow(int r);
    void HideColumn(int c);

    // The sign in the corner: the times sign, or "+" for addition.
    QString CornerSign() const;

    int GridSize() const override { return TableSize(mOptions.Kind); }

    // A row for every hidden number: "7 × 8" from its row's and column's
    // factors and the corner's sign.
    QuestionTable QuestionRows() const override;

    // Also: a row factor hides its row, a column factor its column.
    bool ElementClicked(PageElement& element) override;
    // Also the factors: the column factors as row 0, the row factors as
    // column 0.
    std::vector<QuestionStop> FocusStops() override;

    QList<PanelControl> PanelControls() const override;
    bool SetPanelControl(const PanelControl& control) override;

protected:
    QString NumberArray() const override;
    QString BoxArray() const override;
    void LayoutTableGrid() override;
    void NewArrangement() override;
    // A fresh table of the chosen kind: factors 1 to N in order, every
    // number shown. The answer-key mark stays as it was.
    void FreshTable() override;
    const TableGaps& Gaps() const override { return mOptions.Gaps; }
    void Scramble() override;
    void LoadControls() override;
    void FirstWorksheet() override;
    QString CellPlace(int row, int column) const override;

private:
    // FillTable, then every number shown.
    void RefreshTable();

    TablesOptions mOptions;
};
