// The worksheet file record: its bytes, reading them back, and rejecting
// files that do not follow the layout.

#include "files/roundhalfeven.h"
#include "files/worksheetfilecodec.h"

#include <QDataStream>
#include <QDir>
#include <QtTest>
#include <cmath>
#include <limits>

// Lets TaggedValue be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(TaggedValue)

namespace {

// Fills only the identity fields; every other field keeps its ControlRecord default, which the
// comparisons against hand-built expectations rely on.
ControlRecord control(const QString& typeName, const QString& name, int16_t index)
{
    ControlRecord c;
    c.TypeName = typeName;
    c.Name = name;
    c.Index = index;
    return c;
}

// A window with a control of every kind, sized and never-sized arrays,
// a non-ASCII caption and a value of every tag.
WorksheetFileRecord everyKindRecord()
{
    WorksheetFileRecord r;
    r.WorksheetType = QStringLiteral("QuickFacts");
    // Values is indexed by FileValue positions; entries not set here stay empty.
    r.Values[FileValue::ProgramMajor] = TaggedValue::FromInteger(3);
    r.Values[FileValue::ProgramRevision] = TaggedValue::FromInteger(55);
    r.Values[FileValue::ProgramTitle] = TaggedValue::FromText(QStringLiteral("Tallymoor"));
    r.Values[FileValue::FontColor] = TaggedValue::FromLong(0x00FF8000);
    r.Values[FileValue::FontSize] = TaggedValue::FromSingle(11.25f);
    r.Values[FileValue::FontName] = TaggedValue::FromText(QStringLiteral("Arial"));
    r.Values[FileValue::HdrFtrAutoDate] = TaggedValue::FromBoolean(true);
    r.Values[FileValue::PictureVisible] = TaggedValue::FromBoolean(false);

    ControlRecord label = control("Label", "lblQuestion", 7);
    label.Enabled = true;
    // A non-ASCII caption checks the code-page conversion both ways.
    label.Caption = QStringLiteral("Café – ½");
    label.Left = 12;
    // A negative Top checks that the 32-bit position is read back signed.
    label.Top = -14;
    label.Width = 40.5;
    label.Height = 10.25;
    label.Visible = true;
    label.Tag = QStringLiteral("ROW=1;COL=2");
    label.FontName = QStringLiteral("Times New Roman");
    label.FontSize = 9.75f;
    label.FontItalic = true;
    label.ForeColor = 0x0000FF;
    AddControl(r, label);

    ControlRecord textBox = control("TextBox", "txtQuestions", 0);
    textBox.Text = QStringLiteral("25");
    textBox.FontBold = true;
    textBox.Left = 300;
    AddControl(r, textBox);

    ControlRecord line = control("Line", "linHdrFtr", 2);
    line.Visible = true;
    line.X1 = 1;
    line.X2 = 2;
    line.Y1 = 3;
    line.Y2 = 4;
    line.BorderWidth = 2;
    line.BorderColor = 0x808080;
    AddControl(r, line);

    ControlRecord option = control("OptionButton", "optNumbering", 1);
    option.OptionValue = true;
    AddControl(r, option);

    ControlRecord check = control("CheckBox", "chkAnswers", 0);
    check.CheckValue = 2;
    AddControl(r, check);

    AddControl(r, control("CommandButton", "cmdGenerate", 0));
    AddControl(r, control("Image", "imgPicture", 0));
    AddControl(r, control("PictureBox", "picWorksheet", 0));

    ControlRecord combo = control("ComboBox", "cboOperation", 0);
    // -1 stands for no selected entry.
    combo.ListIndex = -1;
    AddControl(r, combo);

    ControlRecord list = control("ListBox", "lstNumbers", 0);
    list.ItemCount = 3;
    // SetBounds takes inclusive bounds, so (0, 3) gives four elements, Elements[0] to Elements[3],
    // one more than ItemCount.
    list.Items.SetBounds(0, 3);
    list.Items.Elements[2].Selected = true;
    AddControl(r, list);

    ControlRecord tree = control("TreeView", "tvwExplorer", 0);
    tree.NodeCount = 2;
    tree.Nodes.SetBounds(0, 2);
    tree.Nodes.Elements[1] = {true, false};
    tree.Nodes.Elements[2] = {false, true};
    AddControl(r, tree);

    ControlRecord grid = control("VSFlexGrid", "grdQuotes", 0);
    grid.ItemCount = 3;
    grid.Cells.SetBounds(1, 4);  // a lower bound this program never writes
    grid.Cells.Elements = {0, 1, 2, 0};
    AddControl(r, grid);

    AddControl(r, control("Shape", "shpBorder", 0));
    AddControl(r, control("SSTab", "tabControls", 0));  // no arrays at all
    return r;
}

// Compares field by field so a failure names the field; the arrays have no printable form, so they
// go through QVERIFY with ==. A failing QCOMPARE only returns from this helper, so callers check
// QTest::currentTestFailed after each call.
void compareControl(const ControlRecord& actual, const ControlRecord& expected)
{
    QCOMPARE(actual.TypeName, expected.TypeName);
    QCOMPARE(actual.Name, expected.Name);
    QCOMPARE(actual.Index, expected.Index);
    QCOMPARE(actual.Enabled, expected.Enabled);
    QCOMPARE(actual.OptionValue, expected.OptionValue);
    QCOMPARE(actual.CheckValue, expected.CheckValue);
    QCOMPARE(actual.Caption, expected.Caption);
    QCOMPARE(actual.Left, expected.Left);
    QCOMPARE(actual.Top, expected.Top);
    QCOMPARE(actual.Width, expected.Width);
    QCOMPARE(actual.Height, expected.Height);
    QCOMPARE(actual.Visible, expected.Visible);
    QCOMPARE(actual.Tag, expected.Tag);
    QCOMPARE(actual.FontName, expected.FontName);
    QCOMPARE(actual.FontSize, expected.FontSize);
    QCOMPARE(actual.FontBold, expected.FontBold);
    QCOMPARE(actual.FontItalic, expected.FontItalic);
    QCOMPARE(actual.ForeColor, expected.ForeColor);
    QCOMPARE(actual.Text, expected.Text);
    QCOMPARE(actual.X1, expected.X1);
    QCOMPARE(actual.X2, expected.X2);
    QCOMPARE(actual.Y1, expected.Y1);
    QCOMPARE(actual.Y2, expected.Y2);
    QCOMPARE(actual.BorderWidth, expected.BorderWidth);
    QCOMPARE(actual.BorderColor, expected.BorderColor);
    QCOMPARE(actual.ItemCount, expected.ItemCount);
    QVERIFY(actual.Items == expected.Items);
    QCOMPARE(actual.ListIndex, expected.ListIndex);
    QCOMPARE(actual.NodeCount, expected.NodeCount);
    QVERIFY(actual.Nodes == expected.Nodes);
    QVERIFY(actual.Cells == expected.Cells);
}

// Little-endian fields put together apart from the program's writer.
class HandBuilt {
public:
    // QDataStream writes big-endian by default, and the file's fields are little-endian. mBytes is
    // declared before mStream, so it already exists when the stream is built on it.
    HandBuilt() : mStream(&mBytes, QIODevice::WriteOnly)
    {
        mStream.setByteOrder(QDataStream::LittleEndian);
    }
    HandBuilt& integer(qint16 v) { mStream << v; return *this; }
    HandBuilt& word(quint16 v) { mStream << v; return *this; }
    HandBuilt& lng(qint32 v) { mStream << v; return *this; }
    // QDataStream writes a float as 8 bytes unless its precision is set to single, so each call
    // sets the precision it needs; dbl sets it back.
    HandBuilt& single(float v)
    {
        mStream.setFloatingPointPrecision(QDataStream::SinglePrecision);
        mStream << v;
        return *this;
    }
    HandBuilt& dbl(double v)
    {
        mStream.setFloatingPointPrecision(QDataStream::DoublePrecision);
        mStream << v;
        return *this;
    }
    // One byte per character, already in the file's code page.
    HandBuilt& text(const QByteArray& bytes)
    {
        // A 16-bit byte count, then the raw bytes with no terminator; writeRawData adds no length
        // of its own, unlike operator<< on a QByteArray.
        word(quint16(bytes.size()));
        mStream.writeRawData(bytes.constData(), int(bytes.size()));
        return *this;
    }
    // A sized array's header: the dimension count 1 as a word, then the element count and lower
    // bound as 32-bit values. A never-sized array is just word(0).
    HandBuilt& sizedArray(quint32 count, qint32 lowerBound)
    {
        word(1);
        mStream << count << lowerBound;
        return *this;
    }
    const QByteArray& bytes() const { return mBytes; }

private:
    QByteArray mBytes;
    QDataStream mStream;
};

// Turns the error code into its name, so results compare as text with the names in
// badFilesAreRejected_data.
QString errorName(const WorksheetRecordResult& result)
{
    return QString::fromLatin1(WorksheetFileErrorName(result.Error));
}

}  // namespace

class TestWorksheetFile : public QObject {
    Q_OBJECT

private slots:
    void firstBytesOfAQuickFactsFile();
    void valueEncodings_data();
    void valueEncodings();
    void readsAHandBuiltRecord();
    void everyKindRoundTrips();
    void controlsArrayHasOneSpareElement();
    void trailingBytesAreIgnored();
    void taggedValueConversions_data();
    void taggedValueConversions();
    void roundHalfEven_data();
    void roundHalfEven();
    void badFilesAreRejected_data();
    void badFilesAreRejected();
    void everyTruncationIsRejected();
};

void TestWorksheetFile::firstBytesOfAQuickFactsFile()
{
    WorksheetFileRecord record;
    record.WorksheetType = QStringLiteral("QuickFacts");
    record.Values[FileValue::ProgramMajor] = TaggedValue::FromInteger(3);
    // Minor 0 is set as an Integer, so it is written with its tag and not as an empty value.
    record.Values[FileValue::ProgramMinor] = TaggedValue::FromInteger(0);
    record.Values[FileValue::ProgramRevision] = TaggedValue::FromInteger(55);
    record.Values[FileValue::ProgramTitle] = TaggedValue::FromText(QStringLiteral("Tallymoor"));

    const QByteArray expected = QByteArray::fromHex(
        "0A00 5175 6963 6B46 6163 7473"  // "QuickFacts"
        "0000"                           // value 0, empty
        "0200 0300 0200 0000 0200 3700"  // values 1 to 3: 3, 0, 55
        "0800 0900 5461 6C6C 796D 6F6F 72");  // value 4, the title
    // Only the start of the encoding is checked; the remaining values and the controls follow it.
    // Spaced hex makes a mismatch show its byte position.
    QCOMPARE(EncodeWorksheetRecord(record).left(expected.size()).toHex(' '), expected.toHex(' '));
}

void TestWorksheetFile::valueEncodings_data()
{
    QTest::addColumn<TaggedValue>("value");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("empty") << TaggedValue::Empty() << QByteArray::fromHex("0000");
    // Each value is a 16-bit tag followed by its payload, little-endian: in the colour row,
    // 0x00336699 comes out as 99 66 33 00 after the tag.
    QTest::newRow("Integer -1") << TaggedValue::FromInteger(-1) << QByteArray::fromHex("0200FFFF");
    QTest::newRow("Long") << TaggedValue::FromLong(-2) << QByteArray::fromHex("0300FEFFFFFF");
    QTest::newRow("Long colour") << TaggedValue::FromLong(0x00336699)
                                 << QByteArray::fromHex("030099663300");
    QTest::newRow("Single") << TaggedValue::FromSingle(1.5f) << QByteArray::fromHex("04000000C03F");
    // True is stored as the 16-bit value -1, which is also what it converts to as an Integer.
    QTest::newRow("True") << TaggedValue::FromBoolean(true) << QByteArray::fromHex("0B00FFFF");
    QTest::newRow("False") << TaggedValue::FromBoolean(false) << QByteArray::fromHex("0B000000");
    // Empty text is a text tag with length zero, not the empty tag.
    QTest::newRow("empty text") << TaggedValue::FromText(QString())
                                << QByteArray::fromHex("08000000");
    QTest::newRow("Windows-1252 text") << TaggedValue::FromText(QStringLiteral("Café – ½ €"))
                                       << QByteArray::fromHex("08000A00436166E9209620BD2080");
    // The length counts the converted bytes: four characters give 4, the one beyond 16 bits
    // counting once though QString holds it as two units.
    QTest::newRow("outside the code page")
        << TaggedValue::FromText(QStringLiteral("x\u4E2D\U0001F600y"))
        << QByteArray::fromHex("08000400783F3F79");
    // Longer text is cut to the 65535 bytes a 16-bit length can count, not rejected.
    QTest::newRow("text cut at 65535 bytes")
        << TaggedValue::FromText(QString(70000, QLatin1Char('a')))
        << QByteArray::fromHex("0800FFFF") + QByteArray(65535, 'a');
}

// The last value of an otherwise empty record: the value's bytes follow
// the empty type (2 bytes) and 70 empty values; then come the never-sized
// Controls array (00 00) and LastIndex -1.
void TestWorksheetFile::valueEncodings()
{
    QFETCH(TaggedValue, value);
    QFETCH(QByteArray, bytes);
    WorksheetFileRecord record;
    // 70 is the last of the 71 values.
    record.Values[70] = value;
    const QByteArray encoded = EncodeWorksheetRecord(record);
    // 142 = 2 bytes of empty type + 70 empty values of 2 bytes each.
    QCOMPARE(encoded.left(142), QByteArray(142, '\0'));
    QCOMPARE(encoded.mid(142).toHex(' '), (bytes + QByteArray::fromHex("0000FFFF")).toHex(' '));

    const WorksheetRecordResult result = DecodeWorksheetRecord(encoded);
    QVERIFY(result.Ok());
    // Only the tag is compared here; re-encoding to the same bytes checks the payload, including
    // the text cut to 65535 bytes.
    QCOMPARE(result.Record.Values[70].Tag, value.Tag);
    QCOMPARE(EncodeWorksheetRecord(result.Record).toHex(' '), encoded.toHex(' '));
}

// The bytes of a record put together by hand from the layout, with every
// field of a control distinct, so that two fields swapped in both the
// writer and the reader would show.
void TestWorksheetFile::readsAHandBuiltRecord()
{
    HandBuilt b;
    b.text("QuickFacts");
    // Value 0 is empty; values 1 to 3 follow as Integers.
    b.word(0);
    b.word(2).integer(3).word(2).integer(0).word(2).integer(55);
    b.word(8).text("Tallymoor");
    // Values 5 to 14 are empty.
    for (int i = 5; i <= 14; ++i)
        b.word(0);
    b.word(3).lng(0x00FF8000);  // 15
    b.word(4).single(12.0f);    // 16
    b.word(11).integer(-1);     // 17, a Boolean where a text belongs: data all the same
    // Values 18 to 70 are empty, for 71 in all.
    for (int i = 18; i <= 70; ++i)
        b.word(0);

    // Three elements from 0: two controls and the spare one.
    b.sizedArray(3, 0);
    // 0: a label
    b.text("Label").text("lblAnswer").integer(7).integer(0).integer(-1).integer(2);
    // Caption in code-page bytes, Left and Top as Longs, Width and Height as Doubles, then
    // Visible.
    b.text("Caf\xE9 \x96 \xBD").lng(12).lng(-14).dbl(40.5).dbl(10.25).integer(-1);
    // Tag, FontName, FontSize as a Single, FontBold, FontItalic, ForeColor.
    b.text("KEY=1").text("Arial").single(9.75f).integer(0).integer(-1).lng(0x112233);
    // Text, X1, X2, Y1, Y2, BorderWidth, BorderColor.
    b.text("txt").lng(101).lng(102).lng(103).lng(104).integer(3).lng(0x445566);
    // ItemCount, an unsized Items, ListIndex, NodeCount, an unsized Nodes and an unsized Cells;
    // the counts are stored apart from the arrays, so the 5 and 4 here come with no elements.
    b.integer(5).word(0).integer(-1).integer(4).word(0).word(0);
    // 1: a list box, then a tree view's and a grid's arrays on the same record
    b.text("ListBox").text("lstWork").integer(0).integer(-1).integer(0).integer(0);
    b.text("").lng(0).lng(0).dbl(0).dbl(0).integer(0).text("").text("").single(0);
    b.integer(0).integer(0).lng(0).text("").lng(0).lng(0).lng(0).lng(0).integer(0).lng(0);
    // Items has three elements from 0, each a zero word then an Integer flag; the -1 in element 1
    // becomes Items.Elements[1].Selected.
    b.integer(2).sizedArray(3, 0).word(0).integer(0).word(0).integer(-1).word(0).integer(0);
    // ListIndex -1 and NodeCount 1, then two node elements of two Integers each, the -1 landing in
    // Nodes.Elements[1].Checked.
    b.integer(-1).integer(1).sizedArray(2, 0).integer(0).integer(0).integer(-1).integer(0);
    // Cells from lower bound 3: two Integers for indexes 3 and 4, held in Elements[0] and
    // Elements[1].
    b.sizedArray(2, 3).integer(1).integer(2);
    // 2: the spare element
    b.text("").text("").integer(0).integer(0).integer(0).integer(0).text("").lng(0).lng(0);
    b.dbl(0).dbl(0).integer(0).text("").text("").single(0).integer(0).integer(0).lng(0);
    b.text("").lng(0).lng(0).lng(0).lng(0).integer(0).lng(0).integer(0).word(0).integer(0);
    b.integer(0).word(0).word(0);
    // The index of the last used control; the spare at 2 lies beyond it.
    b.integer(1);  // LastIndex
    const QByteArray record = b.bytes();
    // Bytes after LastIndex are not part of the record.
    const QByteArray file = record + "an older file's tail";

    const WorksheetRecordResult result = DecodeWorksheetRecord(file);
    QVERIFY2(result.Ok(), WorksheetFileErrorName(result.Error));
    // Offset stops where the record ends, not at the end of the input.
    QCOMPARE(result.Offset, record.size());
    const WorksheetFileRecord& r = result.Record;
    QCOMPARE(r.WorksheetType, QStringLiteral("QuickFacts"));
    QCOMPARE(r.Values[0].Tag, ValueTag::Empty);
    QCOMPARE(r.Values[3].ToInteger(), int16_t(55));
    QCOMPARE(r.Values[4].ToText(), QStringLiteral("Tallymoor"));
    QCOMPARE(r.Values[15].Tag, ValueTag::Long);
    QCOMPARE(r.Values[15].ToLong(), 0x00FF8000);
    QCOMPARE(r.Values[16].ToSingle(), 12.0f);
    QCOMPARE(r.Values[17].Tag, ValueTag::Boolean);
    QCOMPARE(r.Values[17].ToBoolean(), true);
    QCOMPARE(r.Values[70].Tag, ValueTag::Empty);
    QCOMPARE(r.LastIndex, int16_t(1));
    QCOMPARE(r.Controls.Count(), size_t(3));

    ControlRecord label = control("Label", "lblAnswer", 7);
    label.OptionValue = true;
    label.CheckValue = 2;
    label.Caption = QStringLiteral("Café – ½");
    label.Left = 12;
    label.Top = -14;
    label.Width = 40.5;
    label.Height = 10.25;
    label.Visible = true;
    label.Tag = QStringLiteral("KEY=1");
    label.FontName = QStringLiteral("Arial");
    label.FontSize = 9.75f;
    label.FontItalic = true;
    label.ForeColor = 0x112233;
    label.Text = QStringLiteral("txt");
    label.X1 = 101;
    label.X2 = 102;
    label.Y1 = 103;
    label.Y2 = 104;
    label.BorderWidth = 3;
    label.BorderColor = 0x445566;
    label.ItemCount = 5;
    label.ListIndex = -1;
    label.NodeCount = 4;
    compareControl(r.Controls.Elements[0], label);
    // A failure inside compareControl only returns from the helper, so the test stops here.
    if (QTest::currentTestFailed())
        return;

    ControlRecord list = control("ListBox", "lstWork", 0);
    list.Enabled = true;
    list.ItemCount = 2;
    list.Items.SetBounds(0, 2);
    list.Items.Elements[1].Selected = true;
    list.ListIndex = -1;
    list.NodeCount = 1;
    list.Nodes.SetBounds(0, 1);
    list.Nodes.Elements[1].Checked = true;
    list.Cells.SetBounds(3, 4);
    list.Cells.Elements = {1, 2};
    compareControl(r.Controls.Elements[1], list);
    if (QTest::currentTestFailed())
        return;
    compareControl(r.Controls.Elements[2], ControlRecord());
    if (QTest::currentTestFailed())
        return;

    // And the writer puts the same record into the same bytes.
    QCOMPARE(EncodeWorksheetRecord(r).toHex(' '), record.toHex(' '));
}

void TestWorksheetFile::everyKindRoundTrips()
{
    const WorksheetFileRecord original = everyKindRecord();
    const QByteArray bytes = EncodeWorksheetRecord(original);
    const WorksheetRecordResult result = DecodeWorksheetRecord(bytes);
    QVERIFY2(result.Ok(), WorksheetFileErrorName(result.Error));
    // The decoder consumed every byte the encoder wrote.
    QCOMPARE(result.Offset, bytes.size());

    const WorksheetFileRecord& r = result.Record;
    QCOMPARE(r.WorksheetType, original.WorksheetType);
    for (int i = 0; i < WorksheetFileRecord::ValueCount; ++i)
        QVERIFY2(r.Values[size_t(i)] == original.Values[size_t(i)], qPrintable(QString::number(i)));
    QCOMPARE(r.LastIndex, original.LastIndex);
    // AddControl leaves the array sized.
    QVERIFY(r.Controls.Sized);
    QCOMPARE(r.Controls.Count(), original.Controls.Count());
    for (size_t i = 0; i < r.Controls.Count(); ++i) {
        compareControl(r.Controls.Elements[i], original.Controls.Elements[i]);
        // A failure inside compareControl is turned into one that names the control.
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("control %1").arg(i)));
    }
    QCOMPARE(r.Controls.Elements[0].Caption, QStringLiteral("Café – ½"));
    QCOMPARE(EncodeWorksheetRecord(r), bytes);
}

void TestWorksheetFile::controlsArrayHasOneSpareElement()
{
    WorksheetFileRecord record;
    // Each AddControl keeps one empty element after the last control, so 120 calls give 121
    // elements and LastIndex 119.
    for (int i = 0; i < 120; ++i)
        AddControl(record, control("Label", "lblAnswer", int16_t(i)));
    QCOMPARE(record.Controls.Count(), size_t(121));
    QCOMPARE(record.LastIndex, int16_t(119));
    QCOMPARE(record.Controls.Elements[119].Index, int16_t(119));
    QCOMPARE(record.Controls.Elements[120].TypeName, QString());

    QByteArray bytes = EncodeWorksheetRecord(record);
    // After the empty type and the 71 empty values: one dimension,
    // 121 elements from 0.
    QCOMPARE(bytes.mid(144, 10).toHex(' '), QByteArray("01 00 79 00 00 00 00 00 00 00"));
    // The record ends with LastIndex, 119 in little-endian.
    QCOMPARE(bytes.right(2).toHex(' '), QByteArray("77 00"));

    WorksheetRecordResult result = DecodeWorksheetRecord(bytes);
    QVERIFY(result.Ok());
    // ControlCount is LastIndex + 1, not the array length.
    QCOMPARE(result.Record.ControlCount(), 120);
    QCOMPARE(result.Record.Controls.Count(), size_t(121));

    // A LastIndex short of the array leaves the rest to be ignored.
    record.LastIndex = 5;
    result = DecodeWorksheetRecord(EncodeWorksheetRecord(record));
    QVERIFY(result.Ok());
    QCOMPARE(result.Record.ControlCount(), 6);

    // A window without controls: a sized array of the spare element alone.
    WorksheetFileRecord empty;
    // LastIndex keeps its default -1, written as FFFF in valueEncodings, so ControlCount is 0.
    empty.Controls.SetBounds(0, 0);
    result = DecodeWorksheetRecord(EncodeWorksheetRecord(empty));
    QVERIFY(result.Ok());
    QCOMPARE(result.Record.ControlCount(), 0);
}

void TestWorksheetFile::trailingBytesAreIgnored()
{
    const QByteArray bytes = EncodeWorksheetRecord(everyKindRecord());
    // 500 filler bytes after a complete record.
    const QByteArray longer = EncodeWorksheetRecord(everyKindRecord()) + QByteArray(500, '\xA5');
    const WorksheetRecordResult result = DecodeWorksheetRecord(longer);
    QVERIFY(result.Ok());
    // Offset equals the record's own length.
    QCOMPARE(result.Offset, bytes.size());
    QCOMPARE(EncodeWorksheetRecord(result.Record), bytes);
}

void TestWorksheetFile::taggedValueConversions_data()
{
    QTest::addColumn<TaggedValue>("value");
    QTest::addColumn<QString>("as");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<bool>("ok");

    // The empty value converts to zero, false or empty text and reports success.
    const TaggedValue empty;
    QTest::newRow("empty as Integer") << empty << "Integer" << QVariant(0) << true;
    QTest::newRow("empty as Single") << empty << "Single" << QVariant(0.0f) << true;
    QTest::newRow("empty as Text") << empty << "Text" << QVariant(QString()) << true;
    QTest::newRow("empty as Boolean") << empty << "Boolean" << QVariant(false) << true;
    QTest::newRow("Long in range as Integer")
        << TaggedValue::FromLong(-300) << "Integer" << QVariant(-300) << true;
    // 40000 is beyond a 16-bit Integer, so the result is 0 and the flag false.
    QTest::newRow("Long out of range as Integer")
        << TaggedValue::FromLong(40000) << "Integer" << QVariant(0) << false;
    // Halves round to even: 2.5 gives 2, and 3.5 gives 4.
    QTest::newRow("Single 2.5 as Integer")
        << TaggedValue::FromSingle(2.5f) << "Integer" << QVariant(2) << true;
    QTest::newRow("Single 3.5 as Long")
        << TaggedValue::FromSingle(3.5f) << "Long" << QVariant(4) << true;
    // 3e9 exceeds the 32-bit Long range.
    QTest::newRow("Single too large as Long")
        << TaggedValue::FromSingle(3e9f) << "Long" << QVariant(0) << false;
    QTest::newRow("Single as Text")
        << TaggedValue::FromSingle(1.5f) << "Text" << QVariant(QStringLiteral("1.5")) << true;
    QTest::newRow("Integer as Single")
        << TaggedValue::FromInteger(-7) << "Single" << QVariant(-7.0f) << true;
    QTest::newRow("Integer as Text")
        << TaggedValue::FromInteger(-7) << "Text" << QVariant(QStringLiteral("-7")) << true;
    // Surrounding spaces are accepted.
    QTest::newRow("number text as Integer")
        << TaggedValue::FromText(" 12 ") << "Integer" << QVariant(12) << true;
    QTest::newRow("decimal text as Single")
        << TaggedValue::FromText("1.25") << "Single" << QVariant(1.25f) << true;
    QTest::newRow("word as Integer")
        << TaggedValue::FromText("Arial") << "Integer" << QVariant(0) << false;
    // Empty text, unlike the empty value, is not a number.
    QTest::newRow("empty text as Long")
        << TaggedValue::FromText("") << "Long" << QVariant(0) << false;
    // True converts to -1.
    QTest::newRow("True as Integer")
        << TaggedValue::FromBoolean(true) << "Integer" << QVariant(-1) << true;
    QTest::newRow("True as Text")
        << TaggedValue::FromBoolean(true) << "Text" << QVariant(QStringLiteral("True")) << true;
    QTest::newRow("zero as Boolean")
        << TaggedValue::FromInteger(0) << "Boolean" << QVariant(false) << true;
    QTest::newRow("Long 7 as Boolean")
        << TaggedValue::FromLong(7) << "Boolean" << QVariant(true) << true;
    QTest::newRow("text false as Boolean")
        << TaggedValue::FromText("false") << "Boolean" << QVariant(false) << true;
    // Only true and false texts are accepted; yes fails and gives false.
    QTest::newRow("text yes as Boolean")
        << TaggedValue::FromText("yes") << "Boolean" << QVariant(false) << false;
}

void TestWorksheetFile::taggedValueConversions()
{
    QFETCH(TaggedValue, value);
    QFETCH(QString, as);
    QFETCH(QVariant, expected);
    QFETCH(bool, ok);

    // Starts at the opposite of the expected flag, so a conversion that never sets it fails the
    // last compare.
    bool converted = !ok;
    if (as == QLatin1String("Integer")) {
        QCOMPARE(int(value.ToInteger(&converted)), expected.toInt());
    } else if (as == QLatin1String("Long")) {
        QCOMPARE(value.ToLong(&converted), expected.toInt());
    } else if (as == QLatin1String("Single")) {
        QCOMPARE(value.ToSingle(&converted), expected.toFloat());
    } else if (as == QLatin1String("Boolean")) {
        QCOMPARE(value.ToBoolean(&converted), expected.toBool());
    } else {
        QCOMPARE(value.ToText(), expected.toString());
        // ToText reports no flag, so the flag is taken as expected.
        converted = ok;
    }
    QCOMPARE(converted, ok);
}

void TestWorksheetFile::roundHalfEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");
    // Results outside the 32-bit range saturate to these limits.
    constexpr int max = std::numeric_limits<int32_t>::max();
    constexpr int min = std::numeric_limits<int32_t>::min();
    QTest::newRow("12.5") << 12.5 << 12;
    QTest::newRow("13.5") << 13.5 << 14;
    QTest::newRow("-2.5") << -2.5 << -2;
    QTest::newRow("-3.5") << -3.5 << -4;
    // -0.5 rounds to the even 0.
    QTest::newRow("-0.5") << -0.5 << 0;
    QTest::newRow("12.4999") << 12.4999 << 12;
    QTest::newRow("12.5001") << 12.5001 << 13;
    QTest::newRow("-12.6") << -12.6 << -13;
    // 2147483646.5 lies halfway and rounds down to the even 2147483646, still inside the range.
    QTest::newRow("near the top") << 2147483646.5 << 2147483646;
    QTest::newRow("above the range") << 1e12 << max;
    QTest::newRow("below the range") << -1e12 << min;
    // Infinity saturates to the maximum; NaN gives 0.
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << max;
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 0;
}

void TestWorksheetFile::roundHalfEven()
{
    QFETCH(double, value);
    QFETCH(int, expected);
    QCOMPARE(RoundHalfEven(value), expected);
}

void TestWorksheetFile::badFilesAreRejected_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("error");  // empty: any error will do

    const QHash<QString, QString> expected = {
        {"empty.tmy", "Truncated"},
        {"truncated-text.tmy", "Truncated"},
        {"truncated-in-controls.tmy", "Truncated"},
        {"huge-text-length.tmy", "Truncated"},
        {"huge-control-count.tmy", "TooLarge"},
        {"huge-item-count.tmy", "TooLarge"},
        {"dimensions-2.tmy", "BadDimensions"},
        {"header-then-garbage.tmy", "BadDimensions"},
        {"unknown-tag.tmy", "BadTag"},
        {"item-unknown-tag.tmy", "BadTag"},
        {"lastindex-beyond.tmy", "BadLastIndex"},
        {"lastindex-negative.tmy", "BadLastIndex"},
        {"lastindex-unsized.tmy", "BadLastIndex"},
    };
    // The folder comes from the test-data path macro.
    const QDir folder(QStringLiteral(TALLYMOOR_TESTDATA "/badfiles"));
    const QStringList files = folder.entryList({QStringLiteral("*.tmy")}, QDir::Files, QDir::Name);
    // There must be at least as many files as table entries; a file not in the table gets an empty
    // error and passes with any error.
    QVERIFY2(files.size() >= expected.size(), qPrintable(folder.path()));
    for (const QString& name : files)
        QTest::newRow(qPrintable(name)) << folder.filePath(name) << expected.value(name);
}

void TestWorksheetFile::badFilesAreRejected()
{
    QFETCH(QString, path);
    QFETCH(QString, error);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const WorksheetRecordResult result = DecodeWorksheetRecord(file.readAll());
    QVERIFY(!result.Ok());
    // The error name is checked only when the table gives one.
    if (!error.isEmpty())
        QCOMPARE(errorName(result), error);
}

void TestWorksheetFile::everyTruncationIsRejected()
{
    const QByteArray bytes = EncodeWorksheetRecord(everyKindRecord());
    // Every proper prefix, from 0 bytes up to one byte short of the record.
    for (qsizetype size = 0; size < bytes.size(); ++size) {
        const WorksheetRecordResult result = DecodeWorksheetRecord(bytes.left(size));
        // Each prefix must fail as Truncated or TooLarge, never with another error or with
        // success.
        QVERIFY2(result.Error == WorksheetFileError::Truncated
                     || result.Error == WorksheetFileError::TooLarge,
                 qPrintable(QStringLiteral("%1 bytes: %2").arg(size).arg(errorName(result))));
        // Offset never points past the input given.
        QVERIFY(result.Offset <= size);
    }
}

// No widgets are used here, so the GUI-less Qt Test main is enough.
QTEST_GUILESS_MAIN(TestWorksheetFile)
#include "tst_worksheetfile.moc"
