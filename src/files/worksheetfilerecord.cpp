/*
 * Builds tagged values with a chosen tag, converts them to other member types the way an
 * assignment from the file converts them, compares records, and grows a record's control list.
 * Every numeric conversion first turns the value into a double through numberOf; the whole-number
 * targets then round halves to even and check their range in wholeNumberOf. A failed conversion is
 * reported only through the optional ok pointer, so callers can skip the assignment.
 * WorksheetValueTag gives the tag the writer uses for each value index, and AddControl keeps the
 * spare trailing element and LastIndex in step.
 */
#include "files/worksheetfilerecord.h"

#include "files/roundhalfeven.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace {

// Writes the flag only when a pointer was passed, and returns it so a conversion can report and
// branch in one expression.
bool setOk(bool* ok, bool value)
{
    if (ok)
        *ok = value;
    return value;
}

// The value as a number, if it is one or a text that reads as one.
bool numberOf(const TaggedValue& value, double* number)
{
    switch (value.Tag) {
    case ValueTag::Empty:
        *number = 0;
        return true;
    case ValueTag::Integer:
    case ValueTag::Long:
        *number = value.Number;
        return true;
    case ValueTag::Boolean:
        *number = value.Number != 0 ? -1 : 0;
        return true;
    case ValueTag::Single:
        *number = value.Single;
        return true;
    case ValueTag::Text: {
        bool ok = false;
        *number = QLocale::c().toDouble(value.Text.trimmed(), &ok);
        return ok;
    }
    }
    return false;
}

// The number rounded halves to even, if it lies in [min, max].
bool wholeNumberOf(const TaggedValue& value, double min, double max, int32_t* result)
{
    double number = 0;
    // Text such as "inf" or "nan" can read as a number, and rejecting non-finite values keeps the
    // range test and the int cast meaningful.
    if (!numberOf(value, &number) || !std::isfinite(number))
        return false;
    // For example, 2.5 becomes 2, 3.5 becomes 4 and -2.5 becomes -2; a Single of 32767.5 becomes
    // 32768 and so fails ToInteger's range.
    const double rounded = RoundHalfEvenToWhole(number);
    if (rounded < min || rounded > max)
        return false;
    *result = int32_t(rounded);
    return true;
}

}  // namespace

TaggedValue TaggedValue::FromInteger(int16_t value)
{
    TaggedValue v;
    v.Tag = ValueTag::Integer;
    v.Number = value;
    return v;
}

TaggedValue TaggedValue::FromLong(int32_t value)
{
    TaggedValue v;
    v.Tag = ValueTag::Long;
    v.Number = value;
    return v;
}

TaggedValue TaggedValue::FromSingle(float value)
{
    TaggedValue v;
    v.Tag = ValueTag::Single;
    v.Single = value;
    return v;
}

TaggedValue TaggedValue::FromText(const QString& value)
{
    TaggedValue v;
    v.Tag = ValueTag::Text;
    v.Text = value;
    return v;
}

TaggedValue TaggedValue::FromBoolean(bool value)
{
    TaggedValue v;
    v.Tag = ValueTag::Boolean;
    v.Number = value ? -1 : 0;
    return v;
}

int16_t TaggedValue::ToInteger(bool* ok) const
{
    int32_t result = 0;
    if (!setOk(ok, wholeNumberOf(*this, std::numeric_limits<int16_t>::min(),
                                 std::numeric_limits<int16_t>::max(), &result)))
        return 0;
    return int16_t(result);
}

int32_t TaggedValue::ToLong(bool* ok) const
{
    int32_t result = 0;
    if (!setOk(ok, wholeNumberOf(*this, std::numeric_limits<int32_t>::min(),
                                 std::numeric_limits<int32_t>::max(), &result)))
        return 0;
    return result;
}

float TaggedValue::ToSingle(bool* ok) const
{
    // A Single is returned as it is, without the range test the other tags get.
    if (Tag == ValueTag::Single) {
        setOk(ok, true);
        return Single;
    }
    double number = 0;
    if (!numberOf(*this, &number) || !std::isfinite(number)
        || std::fabs(number) > double(std::numeric_limits<float>::max())) {
        setOk(ok, false);
        return 0;
    }
    setOk(ok, true);
    return float(number);
}

QString TaggedValue::ToText() const
{
    switch (Tag) {
    case ValueTag::Empty:
        return QString();
    case ValueTag::Integer:
    case ValueTag::Long:
        return QString::number(Number);
    case ValueTag::Single:
        // Seven significant digits, as a single-precision number prints.
        return QString::number(double(Single), 'g', 7);
    case ValueTag::Text:
        return Text;
    case ValueTag::Boolean:
        return Number != 0 ? QStringLiteral("True") : QStringLiteral("False");
    }
    return QString();
}

bool TaggedValue::ToBoolean(bool* ok) const
{
    // "True" and "False" are matched case-insensitively before any numeric read, so "true" gives
    // true, while "yes" fails numberOf and sets ok to false.
    if (Tag == ValueTag::Text) {
        const QString text = Text.trimmed();
        if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return setOk(ok, true);
        if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) {
            setOk(ok, true);
            return false;
        }
    }
    double number = 0;
    // NaN counts as neither true nor false; infinity is non-zero and so gives true.
    if (!numberOf(*this, &number) || std::isnan(number)) {
        setOk(ok, false);
        return false;
    }
    setOk(ok, true);
    return number != 0;
}

bool operator==(const TaggedValue& a, const TaggedValue& b)
{
    // The tags must match, so Integer 5 and Long 5 are unequal. Only the field of the tag is
    // compared, so leftover values in other fields are ignored.
    if (a.Tag != b.Tag)
        return false;
    switch (a.Tag) {
    case ValueTag::Empty:
        return true;
    case ValueTag::Integer:
    case ValueTag::Long:
    case ValueTag::Boolean:
        return a.Number == b.Number;
    case ValueTag::Single:
        return a.Single == b.Single;
    case ValueTag::Text:
        return a.Text == b.Text;
    }
    return false;
}

bool operator==(const ListItemRecord& a, const ListItemRecord& b)
{
    return a.Data == b.Data && a.Selected == b.Selected;
}

bool operator==(const TreeNodeRecord& a, const TreeNodeRecord& b)
{
    return a.Checked == b.Checked && a.Expanded == b.Expanded;
}

ValueTag WorksheetValueTag(int index)
{
    using namespace FileValue;
    // The program information ranges are tested first, then the individually listed settings, and
    // then the page ranges 35 to 40 and 41 to 52.
    if (index >= ProgramMajor && index <= ProgramRevision)
        return ValueTag::Integer;
    if (index >= ProgramTitle && index <= ProgramComments)
        return ValueTag::Text;
    switch (index) {
    case FontColor:
    case HdrFtrFontColor:
    case HdrFtrLineColor:
    case LinesColor:
        return ValueTag::Long;
    case FontSize:
        return ValueTag::Single;
    case FontName:
    case WSName:
    case WSPath:
    case HdrFtrFontName:
    case HdrFtrQuoteType:
    case PicturePath:
        return ValueTag::Text;
    case HdrFtrAutoDate:
    case HdrFtrAutoQuote:
    case PictureLeft:
    case PictureVisible:
    case LargePrint:
        return ValueTag::Boolean;
    case HdrFtrDateField:
    case HdrFtrLinePrintWidth:
    case HdrFtrLineStyle:
    case LinesBorderWidth:
    case LinesPrintWidth:
        return ValueTag::Integer;
    default:
        break;
    }
    if (index >= Numbering && index <= RowsPerPage)
        return ValueTag::Integer;
    if (index >= BMargin && index <= WrkSpcWidth)
        return ValueTag::Single;
    // The unused indexes and any index out of range, negatives included, end here.
    return ValueTag::Empty;
}

void AddControl(WorksheetFileRecord& record, const ControlRecord& control)
{
    // A LastIndex below -1 counts as no controls.
    const int n = record.ControlCount() < 0 ? 0 : record.ControlCount();
    if (n > std::numeric_limits<int16_t>::max())
        return;  // LastIndex cannot name it
    // For example, with LastIndex -1, n is 0: the bounds become 0 to 1, element 0 holds the
    // control, element 1 is the spare, and LastIndex becomes 0.
    record.Controls.SetBounds(0, n + 1);
    record.Controls.Elements[size_t(n)] = control;
    record.LastIndex = int16_t(n);
}
