/*
 * Reads the Hundred Table boxes. IsBoxText checks only which characters a typed box may hold.
 * WholeNumber decides whether the text is an int, and when it is not, BoxValue and
 * CheckStartValues fall back to 1.
 */
#include "worksheets/hundredtable/hundredtableoptions.h"

#include <algorithm>

namespace {

bool WholeNumber(const QString& text, int* value)
{
    const QString trimmed = text.trimmed();
    // Digits with at most a leading minus; toInt alone would take "+5" too.
    const bool digits = !trimmed.isEmpty() &&
                        std::all_of(trimmed.begin() + (trimmed.startsWith(QLatin1Char('-')) ? 1 : 0), trimmed.end(),
                                    [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
    // Both tests must pass. A lone "-" passes the digit test, since nothing follows the minus, but
    // toInt rejects it, so it gives no number.
    bool ok = false;
    const int number = trimmed.toInt(&ok);
    if (!digits || !ok)
        return false;
    *value = number;
    return true;
}

}  // namespace

bool IsBoxText(const QString& text)
{
    return text.size() <= HundredTableBoxLength &&
           std::all_of(text.begin(), text.end(), [](QChar c) {
               return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-');
           });
}

int BoxValue(const QString& text)
{
    int value = 1;
    return WholeNumber(text, &value) ? value : 1;
}

void CheckStartValues(HundredTableOptions& options)
{
    for (QString* box : {&options.StartAt, &options.IncrementBy}) {
        int value = 0;
        if (!WholeNumber(*box, &value))
            *box = QStringLiteral("1");
    }
}
