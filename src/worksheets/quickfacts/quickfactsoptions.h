#pragma once

// Everything the Quick Facts options panel holds, as plain data, and the
// rules its handlers follow so that no set of choices becomes empty.

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

// Operations are numbered in this order everywhere.
enum class QuickFactOperation : int16_t { Addition = 0, Subtraction = 1, Multiplication = 2, Division = 3 };
inline constexpr int QuickFactOperationCount = 4;

enum class QuestionMix : int16_t { Random = 0, ByRow = 1 };
enum class QuestionOrientation : int16_t { Vertical = 0, Horizontal = 1 };

// Ticked state of the number boxes "0" to "20".
using NumberSet = std::array<bool, 21>;
NumberSet NumbersFromTo(int first, int last);

struct QuickFactsOptions {
    int16_t Questions = 20;                       // txtQuestions(0)
    std::array<bool, QuickFactOperationCount> Operations{true, false, false, false};
    NumberSet FirstNum = NumbersFromTo(1, 10);    // chkFirstNum(0..20)
    NumberSet SecondNum = NumbersFromTo(1, 5);    // chkSecondNum(0..20)
    QString LimitSums = QStringLiteral("No Limit");   // selected cboLimitSums entry

    // "Options" tab.
    bool QuestionsPerRowManual = false;           // chkQuestionsPerRow(0)
    QString QuestionsPerRow = QStringLiteral("2");    // txtQuestionsPerRow(0)
    bool AnswerLine = true;                       // chkAnswerLine(0)
    // The option shown in the Numbering frame. The layout reads the
    // worksheet's own numbering (WS.Page.intNumbering) and writes it back
    // here, so the panel can show what was laid out.
    int16_t Numbering = 1;                        // optNumbering: 0 none, 1 by row, 2 by column
    QuestionOrientation Orientation = QuestionOrientation::Vertical;
    QuestionMix Mix = QuestionMix::Random;

    bool Ticked(QuickFactOperation operation) const { return Operations[size_t(operation)]; }
};

// "No Limit", then "Up to 5" to "Up to 20".
QStringList LimitSumsEntries();
// The sum limit of an entry ("Up to 7" gives 7); 0 for "No Limit" or any
// text that names no positive limit.
int SumLimit(const QString& entry);

// The ticked numbers in ascending order.
QList<int> TickedNumbers(const NumberSet& set);

// A click on box `clicked` that left no box ticked ticks it again.
void KeepOneTicked(NumberSet& set, int clicked);
void KeepOneTicked(std::array<bool, QuickFactOperationCount>& operations, int clicked);
// "1 - 10" and "11 - 20": tick the range, leaving the other boxes alone.
void TickNumberRange(NumberSet& set, int first, int last);
// "Clear": untick 1 to 20; "0" keeps its state and is ticked when nothing
// else would be.
void ClearNumbers(NumberSet& set);
