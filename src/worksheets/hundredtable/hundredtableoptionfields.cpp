// The Hundred Table options described once.

#include "worksheets/hundredtable/hundredtabledocument.h"
#include "worksheets/hundredtable/hundredtablepage.h"
#include "worksheets/tables/tablegapfields.h"

#include <QCoreApplication>

namespace {

using Field = OptionField<HundredTableOptions>;

// What a box takes: four characters, digits and a minus.
Field BoxField(const char* name, const char* help, QString HundredTableOptions::*box)
{
    // Reads the box as its whole number, or 1 when it holds none. Writes the number back as plain
    // text, so 42 becomes "42". The bounds -999 and 9999 both fit in four characters.
    return {NumberOption(QLatin1String(name), -999, 9999, QCoreApplication::translate("Options", help)),
            [box](const HundredTableOptions& o) { return QVariant(BoxValue(o.*box)); },
            [box](HundredTableOptions& o, const QVariant& v) { o.*box = QString::number(v.toInt()); }};
}

QList<Field> AllFields()
{
    // The start and step boxes come first, then the gap fields for a table of HundredTable::Size
    // squares each way.
    return QList<Field>{BoxField("start", QT_TRANSLATE_NOOP("Options", "The first number, -999 to 9999 (default 1)."), &HundredTableOptions::StartAt),
                        BoxField("step",
                                 QT_TRANSLATE_NOOP("Options", "What each number adds to the one before, -999 to 9999 (default 1; 0 repeats the "
                                 "start, below 0 counts down)."),
                                 &HundredTableOptions::IncrementBy)} +
           TableGapFields<HundredTableOptions>(HundredTable::Size);
}

}  // namespace

const OptionFields<HundredTableOptions>& HundredTableDocument::Fields()
{
    // Built on the first call and shared by every later one.
    static const OptionFields<HundredTableOptions> fields(AllFields());
    return fields;
}

OptionsDescription HundredTableDocument::DescribeOptions() const
{
    return Fields().description();
}

QVariantMap HundredTableDocument::OptionsMap() const
{
    return Fields().toMap(mOptions);
}

QString HundredTableDocument::SetOptionsMap(const QVariantMap& values)
{
    // Applied to a copy: an error leaves the options untouched and skips setOptions and its change
    // report.
    HundredTableOptions changed = mOptions;
    const QString error = Fields().setAll(changed, values);
    if (error.isEmpty())
        setOptions(changed);
    return error;
}
