#pragma once

// The worksheet file record (.tmy): the worksheet type, 71 tagged values
// holding the program information and the settings of the window's WS,
// and one record per control of the window. These are plain data; the
// byte layout is in worksheetfilecodec.h, the mapping to and from a
// worksheet lives with the worksheet documents.

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

// The type tag in front of every tagged value.
enum class ValueTag : uint16_t {
    Empty = 0,
    Integer = 2,   // int16_t
    Long = 3,      // int32_t
    Single = 4,    // float
    Text = 8,      // QString
    Boolean = 11,  // 16-bit, True = -1
};

// A value together with its type tag. Number holds an Integer, a Long or
// a Boolean (as read: -1 for True, though any non-zero number counts as
// True); Single and Text hold their own kinds. Only the field of the tag
// is meaningful.
struct TaggedValue {
    ValueTag Tag = ValueTag::Empty;
    int32_t Number = 0;
    float Single = 0;
    QString Text;

    static TaggedValue Empty() { return {}; }
    static TaggedValue FromInteger(int16_t value);
    static TaggedValue FromLong(int32_t value);
    static TaggedValue FromSingle(float value);
    static TaggedValue FromText(const QString& value);
    static TaggedValue FromBoolean(bool value);

    // The value converted to a member's type, the way an assignment from
    // the file converts it: Empty gives 0, False or the empty text;
    // Singles round to whole numbers halves to even; a Boolean is -1 or 0
    // as a number and "True" or "False" as text; a text is read as a
    // number with "." as decimal point (surrounding blanks allowed), or as
    // "True"/"False" for a Boolean. A conversion that cannot be made (a
    // number outside the range, a text that is not a number) sets *ok to
    // false and returns 0, False or the empty text; the caller skips the
    // assignment.
    int16_t ToInteger(bool* ok = nullptr) const;
    int32_t ToLong(bool* ok = nullptr) const;
    float ToSingle(bool* ok = nullptr) const;
    QString ToText() const;
    bool ToBoolean(bool* ok = nullptr) const;
};

// Same tag and same value of that tag.
bool operator==(const TaggedValue& a, const TaggedValue& b);
inline bool operator!=(const TaggedValue& a, const TaggedValue& b) { return !(a == b); }

// An array field of the record. One that was never sized is written as
// a dimension count of 0 and has no elements (Elements is ignored while
// Sized is false); a sized one has a lower bound (0 wherever this program
// sizes one) and its elements. Readers address elements by position.
template <typename T>
struct RecordArray {
    bool Sized = false;
    int32_t LowerBound = 0;
    std::vector<T> Elements;

    // Bounds lower to upper (upper = lower - 1 gives no elements), keeping
    // the elements already there, as the writer grows the Controls array.
    void SetBounds(int32_t lower, int32_t upper)
    {
        Sized = true;
        LowerBound = lower;
        Elements.resize(upper >= lower ? size_t(int64_t(upper) - lower + 1) : 0);
    }
    // Back to never sized.
    void Clear()
    {
        Sized = false;
        LowerBound = 0;
        Elements.clear();
    }
    // Number of elements; 0 for an array that was never sized.
    size_t Count() const { return Sized ? Elements.size() : 0; }
};

template <typename T>
bool operator==(const RecordArray<T>& a, const RecordArray<T>& b)
{
    if (a.Sized != b.Sized)
        return false;
    return !a.Sized || (a.LowerBound == b.LowerBound && a.Elements == b.Elements);
}
template <typename T>
bool operator!=(const RecordArray<T>& a, const RecordArray<T>& b) { return !(a == b); }

// An entry of a list box: a tagged value the program never sets (written
// as Empty), then the selected state.
struct ListItemRecord {
    TaggedValue Data;
    bool Selected = false;
};
bool operator==(const ListItemRecord& a, const ListItemRecord& b);

struct TreeNodeRecord {
    bool Checked = false;
    bool Expanded = false;
};
bool operator==(const TreeNodeRecord& a, const TreeNodeRecord& b);

// One control of the window. Every control carries every field, in this
// order, whether its kind (TypeName) fills it or not.
struct ControlRecord {
    QString TypeName;  // "Label", "TextBox", "Line", "OptionButton", ...
    QString Name;      // for a member of an indexed group, the group's name
    int16_t Index = 0;
    bool Enabled = false;
    bool OptionValue = false;
    int16_t CheckValue = 0;  // 0 unchecked, 1 checked, 2 greyed
    QString Caption;
    int32_t Left = 0;  // rounded halves to even
    int32_t Top = 0;
    double Width = 0;
    double Height = 0;
    bool Visible = false;
    QString Tag;
    QString FontName;
    float FontSize = 0;
    bool FontBold = false;
    bool FontItalic = false;
    int32_t ForeColor = 0;  // 0x00BBGGRR
    QString Text;
    int32_t X1 = 0;
    int32_t X2 = 0;
    int32_t Y1 = 0;
    int32_t Y2 = 0;
    int16_t BorderWidth = 0;
    int32_t BorderColor = 0;
    int16_t ItemCount = 0;              // list items or grid rows
    RecordArray<ListItemRecord> Items;  // bounds 0 to ItemCount
    int16_t ListIndex = 0;              // -1 for none
    int16_t NodeCount = 0;
    RecordArray<TreeNodeRecord> Nodes;  // bounds 0 to NodeCount, node i at i
    RecordArray<int16_t> Cells;         // bounds 0 to ItemCount
};

// Indexes of WorksheetFileRecord::Values. The unused indexes 0, 9 to 14
// and 54 to 70 hold Empty.
namespace FileValue {
enum : int {
    ProgramMajor = 1,  // Integer
    ProgramMinor = 2,
    ProgramRevision = 3,
    ProgramTitle = 4,  // Text
    ProgramExeName = 5,
    ProgramProductName = 6,
    ProgramPath = 7,
    ProgramComments = 8,

    FontColor = 15,             // WS.Font.lngColor
    FontSize = 16,              // WS.Font.sngSize
    FontName = 17,              // WS.Font.strName
    WSName = 18,                // WS.General.strWSName
    WSPath = 19,                // WS.General.strWSPath
    HdrFtrAutoDate = 20,        // WS.HdrFtr.General.blnAutoDate
    HdrFtrAutoQuote = 21,       // WS.HdrFtr.General.blnAutoQuote
    HdrFtrDateField = 22,       // WS.HdrFtr.General.intDateField
    HdrFtrLinePrintWidth = 23,  // WS.HdrFtr.General.intLinePrintWidth
    HdrFtrLineStyle = 24,       // WS.HdrFtr.General.intLineStyle
    HdrFtrFontColor = 25,       // WS.HdrFtr.General.lngFontColor
    HdrFtrLineColor = 26,       // WS.HdrFtr.General.lngLineColor
    HdrFtrFontName = 27,        // WS.HdrFtr.General.strFontName
    HdrFtrQuoteType = 28,       // WS.HdrFtr.General.strQuoteType
    PictureLeft = 29,           // WS.HdrFtr.Picture.blnLeft
    PictureVisible = 30,        // WS.HdrFtr.Picture.blnVisible
    PicturePath = 31,           // WS.HdrFtr.Picture.strPath
    LinesBorderWidth = 32,      // WS.Lines.intBorderWidth
    LinesPrintWidth = 33,       // WS.Lines.intPrintWidth
    LinesColor = 34,            // WS.Lines.lngColor
    Numbering = 35,             // WS.Page.intNumbering
    Orientation = 36,           // WS.Page.intOrientation
    PaperSize = 37,             // WS.Page.intPaperSize
    Questions = 38,             // WS.Page.intQuestions
    QuestionsPerRow = 39,       // WS.Page.intQuestionsPerRow
    RowsPerPage = 40,           // WS.Page.intRowsPerPage
    BMargin = 41,               // WS.Page.sngBMargin
    LMargin = 42,               // WS.Page.sngLMargin
    PaperHeight = 43,           // WS.Page.sngPaperHeight
    PaperWidth = 44,            // WS.Page.sngPaperWidth
    RMargin = 45,               // WS.Page.sngRMargin
    TMargin = 46,               // WS.Page.sngTMargin
    WrkSpcCenterH = 47,         // WS.Page.sngWrkSpcCenterH
    WrkSpcCenterW = 48,         // WS.Page.sngWrkSpcCenterW
    WrkSpcHeight = 49,          // WS.Page.sngWrkSpcHeight
    WrkSpcLeft = 50,            // WS.Page.sngWrkSpcLeft
    WrkSpcTop = 51,             // WS.Page.sngWrkSpcTop
    WrkSpcWidth = 52,           // WS.Page.sngWrkSpcWidth
    LargePrint = 53,            // WS.Page.blnLargePrint; Empty in older files: off
};
}  // namespace FileValue

// The tag the writer gives value index (by the member's type prefix);
// Empty for the unused indexes and for indexes out of range.
ValueTag WorksheetValueTag(int index);

struct WorksheetFileRecord {
    static constexpr int ValueCount = 71;

    QString WorksheetType;  // the type key, WS.General.strWSName
    std::array<TaggedValue, ValueCount> Values;
    // One element per control plus one spare element at the end.
    RecordArray<ControlRecord> Controls;
    // The last element of Controls that describes a control; -1 for none.
    int16_t LastIndex = -1;

    // The controls that readers look at: elements 0 to LastIndex.
    int ControlCount() const { return LastIndex + 1; }
};

// The writer's step for one more control: Controls grows to bounds 0 to
// n + 1 (the spare element after it), element n := control, LastIndex := n,
// where n is ControlCount() before the call.
void AddControl(WorksheetFileRecord& record, const ControlRecord& control);
