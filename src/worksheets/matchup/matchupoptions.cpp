/*
 * Keeps the Match-Up options as plain data and applies the panel's rules to them. It fills in the
 * basic-facts ranges, derives the enabled states that the Basic Facts ticks imply, turns blank
 * range boxes into "1" before a generation, and reads limit boxes and question counts. No state is
 * shared: each function reads or writes only the MatchUpOptions it is given.
 */
#include "worksheets/matchup/matchupoptions.h"

#include <algorithm>

OperationRanges BasicFactsRanges(MatchUpOperation operation)
{
    const QString one = QStringLiteral("1");
    const QString nine = QStringLiteral("9");
    // The minuend row runs to 18 (9 + 9), so it covers every sum of two 1-to-9 numbers.
    if (operation == MatchUpOperation::Subtraction)
        return {{one, QStringLiteral("18")}, {one, nine}};
    return {{one, nine}, {one, nine}};
}

std::array<OperationRanges, MatchUpOperationCount> DefaultRanges()
{
    std::array<OperationRanges, MatchUpOperationCount> ranges;
    for (int op = 0; op < MatchUpOperationCount; ++op)
        ranges[size_t(op)] = BasicFactsRanges(MatchUpOperation(op));
    return ranges;
}

int TotalQuestions(const MatchUpOptions& options)
{
    int total = 0;
    // Each count is clamped on its own, so a negative count cannot cancel a positive one; e.g.
    // counts {20, 35, -4, 0} give 20 + 30 + 0 + 0 = 50.
    for (int16_t count : options.Counts)
        total += std::clamp<int>(count, 0, MaxMatchUpQuestions);
    return total;
}

void SetBasicFacts(MatchUpOptions& options, MatchUpOperation operation, bool ticked)
{
    options.BasicFacts[size_t(operation)] = ticked;
    if (!ticked)
        return;
    // This overwrites whatever the boxes held, and unticking later does not bring the old texts
    // back.
    options.Ranges[size_t(operation)] = BasicFactsRanges(operation);
    // Limit Differences is cleared because LimitDifferencesEnabled reports its box disabled while
    // this is ticked.
    if (operation == MatchUpOperation::Subtraction)
        options.LimitDifferences = false;
}

bool RangeBoxesEnabled(const MatchUpOptions& options, MatchUpOperation operation)
{
    return !options.BasicFacts[size_t(operation)];
}

bool LimitDifferencesEnabled(const MatchUpOptions& options)
{
    return !options.BasicFacts[size_t(MatchUpOperation::Subtraction)];
}

void CheckRanges(MatchUpOptions& options)
{
    for (OperationRanges& ranges : options.Ranges)
        for (OperandRange* range : {&ranges.First, &ranges.Second})
            for (QString* box : {&range->Low, &range->High}) {
                const QString text = box->trimmed();
                // Low and high are fixed separately, so a blank high beside a low of "5" becomes
                // "1".
                if (text.isEmpty() || text == QLatin1String("-"))
                    *box = QStringLiteral("1");
            }
}

int LimitValue(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : DefaultMatchUpLimit;
}

QString RangeBoxName(MatchUpOperation operation, int row)
{
    // Letters follow the MatchUpOperation order; e.g. Division with row 1 gives "txtD2Range".
    static const char letters[] = {'A', 'S', 'M', 'D'};
    return QStringLiteral("txt%1%2Range").arg(QLatin1Char(letters[int(operation)])).arg(row + 1);
}
