/*
 * Counts the questions a sheet gets and builds the whole-number runs used as default values.
 */
#include "worksheets/missingnumbers/missingnumbersoptions.h"

#include <algorithm>

int QuestionsOnSheet(const MissingNumbersOptions& options)
{
    using namespace MissingNumbers;
    const int n = std::clamp<int>(options.Questions, 1, MaxQuestions);
    if (!options.FactFamilies)
        return n;
    // Rounds down to whole families of 4, at least one: 22 gives 20, 3 gives 4.
    return std::max(FamilySize, n / FamilySize * FamilySize);
}

QList<int> ValuesFromTo(int first, int last)
{
    QList<int> values;
    for (int v = first; v <= last; ++v)
        values << v;
    return values;
}
