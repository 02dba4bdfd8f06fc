/*
 * Encodes a worksheet record to bytes and decodes it back, with a Writer and a Reader that mirror
 * each other field by field. The Write and Read helpers walk the same fields in the same order, so
 * a field added to one must be added at the same place in the other, or every later field is read
 * from the wrong offset. Reader stops at the first failure and keeps its kind and offset, which
 * DecodeWorksheetRecord turns into the result. SmallestEncoding runs a Writer over a default
 * element so that the Reader can reject element counts the remaining bytes cannot hold before
 * anything is allocated.
 */
#include "files/worksheetfilecodec.h"

#include "common/windows1252.h"

#include <QtEndian>
#include <cstring>
#include <limits>

namespace {

// 65535, the largest length a 16-bit length field holds; Text also cuts longer texts to it on
// writing.
constexpr qsizetype MaxTextBytes = std::numeric_limits<uint16_t>::max();

// Appends each field to Bytes in little-endian order, one after another with no padding.
class Writer {
public:
    QByteArray Bytes;

    // The two's-complement bits go out unchanged, so -1 is written as FF FF.
    void Integer(int16_t value) { Put(uint16_t(value)); }
    void Long(int32_t value) { Put(uint32_t(value)); }
    // True goes out as -1 (FF FF) and false as 0.
    void Boolean(bool value) { Integer(value ? -1 : 0); }
    // The float's bits are copied whole, not converted, so NaN and infinities keep their exact
    // bits.
    void Single(float value)
    {
        uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        Put(bits);
    }
    void Double(double value)
    {
        uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        Put(bits);
    }
    void Text(const QString& text)
    {
        // Conversion comes first, so the length counts encoded bytes rather than characters.
        QByteArray bytes = ToWindows1252(text);
        // The length field has 16 bits: a longer text loses its end.
        if (bytes.size() > MaxTextBytes)
            bytes.truncate(MaxTextBytes);
        Put(uint16_t(bytes.size()));
        Bytes.append(bytes);
    }
    void Tagged(const TaggedValue& value)
    {
        // The tag is written even for Empty, which then has no data: an Empty value takes 2 bytes.
        Put(uint16_t(value.Tag));
        switch (value.Tag) {
        case ValueTag::Empty:
            break;
        case ValueTag::Integer:
            // Number is narrowed to 16 bits: a Number of 70000 under the Integer tag comes back as
            // 4464.
            Integer(int16_t(value.Number));
            break;
        case ValueTag::Long:
            Long(value.Number);
            break;
        case ValueTag::Single:
            Single(value.Single);
            break;
        case ValueTag::Text:
            Text(value.Text);
            break;
        case ValueTag::Boolean:
            // As held, so that a Boolean read from a file writes back unchanged.
            Integer(int16_t(value.Number));
            break;
        }
    }
    // An unsized array is its dimension count 0 alone (2 bytes); a sized one is 1, the count, the
    // lower bound and the elements, so an empty sized array takes 10 bytes.
    template <typename T, typename WriteElement>
    void Array(const RecordArray<T>& array, WriteElement writeElement)
    {
        if (!array.Sized) {
            Put(uint16_t(0));
            return;
        }
        Put(uint16_t(1));
        Put(uint32_t(array.Elements.size()));
        Long(array.LowerBound);
        for (const T& element : array.Elements)
            writeElement(*this, element);
    }

private:
    template <typename T>
    void Put(T value)
    {
        const T little = qToLittleEndian(value);
        Bytes.append(reinterpret_cast<const char*>(&little), qsizetype(sizeof little));
    }
};

void WriteListItem(Writer& w, const ListItemRecord& item)
{
    w.Tagged(item.Data);
    w.Boolean(item.Selected);
}

void WriteTreeNode(Writer& w, const TreeNodeRecord& node)
{
    w.Boolean(node.Checked);
    w.Boolean(node.Expanded);
}

void WriteCell(Writer& w, int16_t cell)
{
    w.Integer(cell);
}

void WriteControl(Writer& w, const ControlRecord& c)
{
    // This order is the file format: ReadControl reads the same fields in the same order.
    // ItemCount and NodeCount are written as held, apart from the sizes of the Items and Nodes
    // arrays.
    w.Text(c.TypeName);
    w.Text(c.Name);
    w.Integer(c.Index);
    w.Boolean(c.Enabled);
    w.Boolean(c.OptionValue);
    w.Integer(c.CheckValue);
    w.Text(c.Caption);
    w.Long(c.Left);
    w.Long(c.Top);
    w.Double(c.Width);
    w.Double(c.Height);
    w.Boolean(c.Visible);
    w.Text(c.Tag);
    w.Text(c.FontName);
    w.Single(c.FontSize);
    w.Boolean(c.FontBold);
    w.Boolean(c.FontItalic);
    w.Long(c.ForeColor);
    w.Text(c.Text);
    w.Long(c.X1);
    w.Long(c.X2);
    w.Long(c.Y1);
    w.Long(c.Y2);
    w.Integer(c.BorderWidth);
    w.Long(c.BorderColor);
    w.Integer(c.ItemCount);
    w.Array(c.Items, WriteListItem);
    w.Integer(c.ListIndex);
    w.Integer(c.NodeCount);
    w.Array(c.Nodes, WriteTreeNode);
    w.Array(c.Cells, WriteCell);
}

// Bytes an element takes at the least: its encoding with empty texts,
// empty tagged values and arrays that were never sized.
template <typename T, typename WriteElement>
qsizetype SmallestEncoding(WriteElement writeElement)
{
    Writer w;
    // For a ListItemRecord this is a 2-byte Empty tag and a 2-byte Boolean, 4 bytes; a
    // TreeNodeRecord also takes 4 and a cell 2.
    writeElement(w, T{});
    return w.Bytes.size();
}

// Each read returns false once the bytes do not hold what is asked for;
// the first failure is kept with the offset of the field it concerns.
class Reader {
public:
    // The Reader keeps only a pointer into the bytes, so the QByteArray must outlive it.
    explicit Reader(const QByteArray& bytes) : mData(bytes.constData()), mSize(bytes.size()) {}

    qsizetype Position() const { return mPos; }
    WorksheetFileError Error() const { return mError; }
    qsizetype ErrorOffset() const { return mErrorOffset; }

    // Returning false lets each read end with return Fail(...); later failures still return false
    // but leave the recorded error and offset as they were.
    bool Fail(WorksheetFileError error, qsizetype offset)
    {
        if (mError == WorksheetFileError::None) {
            mError = error;
            mErrorOffset = offset;
        }
        return false;
    }

    bool Integer(int16_t& value)
    {
        uint16_t raw = 0;
        if (!Get(raw))
            return false;
        // The raw bits are reinterpreted, so FF FF reads as -1.
        value = int16_t(raw);
        return true;
    }
    bool Long(int32_t& value)
    {
        uint32_t raw = 0;
        if (!Get(raw))
            return false;
        value = int32_t(raw);
        return true;
    }
    bool Boolean(bool& value)
    {
        int16_t raw = 0;
        if (!Integer(raw))
            return false;
        // Any nonzero value reads as true, not only FF FF.
        value = raw != 0;
        return true;
    }
    bool Single(float& value)
    {
        uint32_t bits = 0;
        if (!Get(bits))
            return false;
        std::memcpy(&value, &bits, sizeof value);
        return true;
    }
    bool Double(double& value)
    {
        uint64_t bits = 0;
        if (!Get(bits))
            return false;
        std::memcpy(&value, &bits, sizeof value);
        return true;
    }
    bool Text(QString& text)
    {
        // The Truncated error for a text names the offset of its length field, not of its bytes.
        const qsizetype start = mPos;
        uint16_t length = 0;
        if (!Get(length))
            return false;
        if (length > Remaining())
            return Fail(WorksheetFileError::Truncated, start);
        // fromRawData wraps the bytes in place without copying; FromWindows1252 builds the QString
        // from them.
        text = FromWindows1252(QByteArray::fromRawData(mData + mPos, length));
        mPos += length;
        return true;
    }
    bool Tagged(TaggedValue& value)
    {
        const qsizetype start = mPos;
        uint16_t tag = 0;
        if (!Get(tag))
            return false;
        // The value is reset first, so an Empty tag or a failure part way leaves nothing from
        // before.
        value = TaggedValue();
        switch (tag) {
        case uint16_t(ValueTag::Empty):
            return true;
        case uint16_t(ValueTag::Integer):
        // Integer and Boolean share a 2-byte body; the tag kept tells them apart, and the number
        // is kept as read.
        case uint16_t(ValueTag::Boolean): {
            value.Tag = ValueTag(tag);
            int16_t number = 0;
            if (!Integer(number))
                return false;
            value.Number = number;
            return true;
        }
        case uint16_t(ValueTag::Long):
            value.Tag = ValueTag::Long;
            return Long(value.Number);
        case uint16_t(ValueTag::Single):
            value.Tag = ValueTag::Single;
            return Single(value.Single);
        case uint16_t(ValueTag::Text):
            value.Tag = ValueTag::Text;
            return Text(value.Text);
        default:
            // A tag outside these has no known length, so nothing after it can be read.
            return Fail(WorksheetFileError::BadTag, start);
        }
    }
    // The element count is checked against what the remaining bytes can
    // hold at minElementBytes each before any element is made.
    template <typename T, typename ReadElement>
    bool Array(RecordArray<T>& array, qsizetype minElementBytes, ReadElement readElement)
    {
        const qsizetype start = mPos;
        uint16_t dimensions = 0;
        if (!Get(dimensions))
            return false;
        // Cleared before the dimension test, so dimension 0 leaves an unsized, empty array
        // whatever it held.
        array.Clear();
        if (dimensions == 0)
            return true;
        if (dimensions != 1)
            return Fail(WorksheetFileError::BadDimensions, start);
        uint32_t count = 0;
        int32_t lowerBound = 0;
        if (!Get(count) || !Long(lowerBound))
            return false;
        // Dividing instead of multiplying count by minElementBytes cannot overflow: with 100 bytes
        // left and 4-byte elements, 25 elements pass and 26 fail as TooLarge.
        if (count > Remaining() / minElementBytes)
            return Fail(WorksheetFileError::TooLarge, start);
        array.Sized = true;
        array.LowerBound = lowerBound;
        // Elements are made only now, at most as many as the remaining bytes could hold.
        array.Elements.resize(count);
        for (T& element : array.Elements) {
            if (!readElement(*this, element))
                return false;
        }
        return true;
    }

private:
    qsizetype Remaining() const { return mSize - mPos; }

    template <typename T>
    bool Get(T& value)
    {
        // The offset given is where the field that does not fit starts.
        if (Remaining() < qsizetype(sizeof value))
            return Fail(WorksheetFileError::Truncated, mPos);
        // qFromLittleEndian reads through an unaligned pointer, so fields need no alignment.
        value = qFromLittleEndian<T>(mData + mPos);
        mPos += qsizetype(sizeof value);
        return true;
    }

    const char* mData;
    qsizetype mSize;
    qsizetype mPos = 0;
    WorksheetFileError mError = WorksheetFileError::None;
    qsizetype mErrorOffset = 0;
};

bool ReadListItem(Reader& r, ListItemRecord& item)
{
    return r.Tagged(item.Data) && r.Boolean(item.Selected);
}

bool ReadTreeNode(Reader& r, TreeNodeRecord& node)
{
    return r.Boolean(node.Checked) && r.Boolean(node.Expanded);
}

bool ReadCell(Reader& r, int16_t& cell)
{
    return r.Integer(cell);
}

bool ReadControl(Reader& r, ControlRecord& c)
{
    // Computed once, on the first call, from the writers themselves, so the minimums follow any
    // change to the Write functions.
    static const qsizetype minListItem = SmallestEncoding<ListItemRecord>(WriteListItem);
    static const qsizetype minTreeNode = SmallestEncoding<TreeNodeRecord>(WriteTreeNode);
    static const qsizetype minCell = SmallestEncoding<int16_t>(WriteCell);
    // The && chain stops at the first failed read; the Reader has already recorded why.
    return r.Text(c.TypeName) && r.Text(c.Name) && r.Integer(c.Index) && r.Boolean(c.Enabled)
        && r.Boolean(c.OptionValue) && r.Integer(c.CheckValue) && r.Text(c.Caption)
        && r.Long(c.Left) && r.Long(c.Top) && r.Double(c.Width) && r.Double(c.Height)
        && r.Boolean(c.Visible) && r.Text(c.Tag) && r.Text(c.FontName) && r.Single(c.FontSize)
        && r.Boolean(c.FontBold) && r.Boolean(c.FontItalic) && r.Long(c.ForeColor)
        && r.Text(c.Text) && r.Long(c.X1) && r.Long(c.X2) && r.Long(c.Y1) && r.Long(c.Y2)
        && r.Integer(c.BorderWidth) && r.Long(c.BorderColor) && r.Integer(c.ItemCount)
        && r.Array(c.Items, minListItem, ReadListItem) && r.Integer(c.ListIndex)
        && r.Integer(c.NodeCount) && r.Array(c.Nodes, minTreeNode, ReadTreeNode)
        && r.Array(c.Cells, minCell, ReadCell);
}

}  // namespace

QByteArray EncodeWorksheetRecord(const WorksheetFileRecord& record)
{
    Writer w;
    w.Text(record.WorksheetType);
    // The values go out in index order with no count in front; the reader reads exactly as many as
    // the record holds.
    for (const TaggedValue& value : record.Values)
        w.Tagged(value);
    w.Array(record.Controls, WriteControl);
    w.Integer(record.LastIndex);
    return w.Bytes;
}

WorksheetRecordResult DecodeWorksheetRecord(const QByteArray& bytes)
{
    // A control's minimum counts the length fields of its texts, its fixed fields and three
    // unsized arrays.
    static const qsizetype minControl = SmallestEncoding<ControlRecord>(WriteControl);

    WorksheetRecordResult result;
    WorksheetFileRecord& record = result.Record;
    Reader r(bytes);
    // ok carries through every step, so after one failure no further read is tried.
    bool ok = r.Text(record.WorksheetType);
    for (TaggedValue& value : record.Values)
        ok = ok && r.Tagged(value);
    ok = ok && r.Array(record.Controls, minControl, ReadControl);
    // Taken before the read, so BadLastIndex points at the LastIndex field itself.
    const qsizetype lastIndexOffset = r.Position();
    ok = ok && r.Integer(record.LastIndex);
    // LastIndex must be -1 or name an element: with 3 controls, -1 to 2 pass and 3 fails since 3 +
    // 1 > 3. Below -1 is tested first, so the size_t cast only sees LastIndex + 1 of 0 or more.
    if (ok && (record.LastIndex < -1 || size_t(record.LastIndex + 1) > record.Controls.Count()))
        ok = r.Fail(WorksheetFileError::BadLastIndex, lastIndexOffset);

    if (!ok) {
        result.Error = r.Error();
        result.Offset = r.ErrorOffset();
        // The partial record is dropped, so a caller that skips Ok() still gets no half-read data.
        result.Record = WorksheetFileRecord();
    } else {
        // On success Offset is the count of bytes used; bytes after it are never read.
        result.Offset = r.Position();
    }
    return result;
}

const char* WorksheetFileErrorName(WorksheetFileError error)
{
    switch (error) {
    case WorksheetFileError::None:
        return "None";
    case WorksheetFileError::Truncated:
        return "Truncated";
    case WorksheetFileError::BadTag:
        return "BadTag";
    case WorksheetFileError::BadDimensions:
        return "BadDimensions";
    case WorksheetFileError::TooLarge:
        return "TooLarge";
    case WorksheetFileError::BadLastIndex:
        return "BadLastIndex";
    }
    // Reached only for a value that is none of the enumerators.
    return "Unknown";
}
