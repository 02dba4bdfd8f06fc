#pragma once

// The option controls of the Match-Up window: on the Settings tab one
// inner tab per operation with its count, its two ranges, "Basic Facts"
// and the sum or difference limit; on the Options tab the matching style
// and the distribution of operations.

#include "worksheets/matchup/matchupoptions.h"

#include <QList>
#include <array>

class NumberBox;
class QCheckBox;
class QFrame;
class QLabel;
class QRadioButton;
class QTabWidget;

struct MatchUpControls {
    QTabWidget* SSTab1 = nullptr;             // + - × ÷
    QList<QFrame*> frTab;                     // one page per operation
    QList<QLabel*> lblOperations;
    QList<NumberBox*> txtNumQuestions;
    // txtA1Range ... txtD2Range: [operation][row][0 low, 1 high].
    std::array<std::array<std::array<NumberBox*, 2>, 2>, MatchUpOperationCount> range{};
    QList<QCheckBox*> chkBasicFacts;
    QCheckBox* chkLimitSums = nullptr;
    NumberBox* txtSumLimit = nullptr;
    QCheckBox* chkLimitDifferences = nullptr;
    NumberBox* txtDiffLimit = nullptr;
    QList<QRadioButton*> optAnswers;          // letters, lines, both
    QList<QRadioButton*> optQuestionMix;      // random, grouped

    // Builds the controls with their captions, tooltips and defaults.
    void build(QFrame* settingsTab, QFrame* optionsTab);

    // The inner tab captions: the sign with a blank before and after, two
    // after the minus and division signs.
    static QString TabCaption(const QString& sign, bool wide);
};
