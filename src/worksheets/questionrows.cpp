/*
 * Joins the two numbers and the sign, each trimmed, with single spaces between them.
 */
#include "worksheets/questionrows.h"

QString QuestionText(const QString& first, const QString& sign, const QString& second)
{
    return first.trimmed() + QLatin1Char(' ') + sign.trimmed() + QLatin1Char(' ') + second.trimmed();
}
