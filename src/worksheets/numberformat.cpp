#include "worksheets/numberformat.h"

#include <QLocale>

QString FormatNumber(qint64 value)
{
    QLocale locale;
    // The C locale leaves grouping out unless asked.
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return locale.toString(value);
}
