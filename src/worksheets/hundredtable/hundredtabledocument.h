#pragma once

// A Hundred Table worksheet: a hundred numbers in ten rows, counting from
// a start value by a step (either may be negative), whose numbers the
// teacher hides.

#include "worksheets/hundredtable/hundredtableoptions.h"
#include "worksheets/optionfields.h"
#include "worksheets/tables/numbertabledocument.h"

class HundredTableDocument : public NumberTableDocument {
public:
    static inline const char* const TypeKey = "HundredTable";

    explicit HundredTableDocument(const WorksheetEnvironment& environment);

    QString typeKey() const override { return QString::fromLatin1(TypeKey); }

    // The options the next generation uses. A generation writes "1" into
    // a box that holds no whole number.
    const HundredTableOptions& options() const { return mOptions; }
    void setOptions(const HundredTableOptions& options);
    // The boxes' texts as typed (digits and "-").
    void SetStartText(const QString& text);
    void SetStepText(const QString& text);

    static const OptionFields<HundredTableOptions>& Fields();
    OptionsDescription DescribeOptions() const override;
    QVariantMap OptionsMap() const override;
    QString SetOptionsMap(const QVariantMap& values) override;

    void FinalLayout() override;

    int GridSize() const override;

    // A row for every hidden number: "square 12", counted row by row.
    QuestionTable QuestionRows() const override;

    QList<PanelControl> PanelControls() const override;
    bool SetPanelControl(const PanelControl& control) override;

protected:
    QString NumberArray() const override;
    QString BoxArray() const override;
    void LayoutTableGrid() override;
    void LoadControls() override;
    void FirstWorksheet() override;
    // A fresh table from the start value by the step, every number shown.
    // The answer-key mark stays as it was.
    void FreshTable() override;
    const TableGaps& Gaps() const override { return mOptions.Gaps; }

private:
    HundredTableOptions mOptions;
};
