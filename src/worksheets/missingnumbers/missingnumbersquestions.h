#pragma once

// Drawing Missing Numbers sentences at random: "3 + __ = 7".

#include "worksheets/missingnumbers/missingnumbersoptions.h"

#include <QString>
#include <vector>

struct OperationSigns;

namespace MissingNumbers {

// first op second = result, with one of the three left blank (never
// BlankPlace::Mixed). A division is written dividend ÷ divisor = quotient.
struct Sentence {
    QuickFactOperation Operation = QuickFactOperation::Addition;
    int First = 0;
    int Second = 0;
    int Result = 0;
    BlankPlace Blank = BlankPlace::Answer;

    int Missing() const;
    // The number at a place (Answer is the result).
    int At(BlankPlace place) const;
    // Whether first op second equals result exactly, in whole numbers.
    bool True() const;
    // "3 + __ = 7": the blank written as `blank`.
    QString Text(const OperationSigns& signs, const QString& blank = QStringLiteral("__")) const;
    bool operator==(const Sentence& other) const;
};

// The sentence of an operation on two drawn numbers; a division's numbers
// are divisor and quotient.
Sentence MakeSentence(QuickFactOperation operation, int first, int second, BlankPlace blank);

// The blank places of n questions: all at the one place, or on a mixed
// sheet in the shares (as near as n allows), in random order.
std::vector<BlankPlace> ChooseBlanks(const MissingNumbersOptions& options, int n);

// The largest number a blank may have to hold on a sheet of these options.
int LargestMissing(const MissingNumbersOptions& options);

// The sentences of a sheet, QuestionsOnSheet(options) of them, drawn with Rnd().
std::vector<Sentence> DrawSentences(const MissingNumbersOptions& options);

} // namespace MissingNumbers
