#include "settings/worksheetstore.h"

#include "diagnostics/trace.h"
#include "settings/fontsizes.h"
#include "settings/globals.h"
#include "settings/store.h"
#include "settings/storeranges.h"
#include "settings/worksheetsettings.h"

#include <QCoreApplication>
#include <vector>

namespace {

QString branch(const QString& strWSName, const char* subkey)
{
    return RegistryRoot + QStringLiteral("\\Worksheets\\") + strWSName + QLatin1String(subkey);
}

// One value of a worksheet branch: subkey, value name, the trace points
// written before it, and how its text becomes a member of WS, with the
// range of values it may hold.
struct WorksheetRead {
    const char* subkey;
    QString name;
    std::vector<int> tracePoints;
    StoreField field;
};

// The question numberings 0 none, 1 by row, 2 by column.
const auto NumberingRange = Between<int16_t>(0, 2);
// On-screen line widths 1 to 3 pixels and printed widths 2 to 16 in steps
// of 2: the choices of the line-style menus.
const auto ScreenWidthRange = Between<int16_t>(1, 3);
const auto PrintWidthRange = EvenBetween(2, 16);
const auto ColorRange = Between<int32_t>(0, StoreColorMax);
const auto FontNameRange = NoLongerThan(StoreFontNameMaxLength);
const auto PathRange = NoLongerThan(StorePathMaxLength);
// The date goes into one of the four header fields, labels 0 to 3.
const auto DateFieldRange = Between<int16_t>(0, 3);

// Every value the program reads from a worksheet branch, in the order of
// the read, with the values each may hold. A value out of its range reads
// as absent and gives the default (storeranges.h).
std::vector<WorksheetRead> worksheetTable(clsWorkSheetSettings& ws)
{
    clsHdrFtr& hf = ws.HdrFtr();
    clsHeaderFooterGeneral& g = hf.General();
    const QString arial = QStringLiteral("Arial");
    std::vector<WorksheetRead> table = {
        {"\\Font", QStringLiteral("Name"), {1}, TextField(ws.Font().strName, arial, FontNameRange)},
        // Absent, the size the window set stays; a text of no size of the
        // table gives the window's size.
        {"\\Font", QStringLiteral("Size"), {2}, KeptWhenAbsent(SizeField(ws.Font().sngSize, DefaultPageFontSize))},
        {"\\Font", QStringLiteral("Color"), {3}, Int32Field(ws.Font().lngColor, ws.Font().lngColor, ColorRange)},
        {"\\Page", QStringLiteral("Numbering"), {4}, Int16Field(ws.Page().intNumbering, 1, NumberingRange)},
        {"\\Lines", QStringLiteral("BorderWidth"), {5}, Int16Field(ws.Lines().intBorderWidth, 1, ScreenWidthRange)},
        {"\\Lines", QStringLiteral("PrintWidth"), {6}, Int16Field(ws.Lines().intPrintWidth, 4, PrintWidthRange)},
        {"\\Lines", QStringLiteral("Color"), {7}, Int32Field(ws.Lines().lngColor, 0, ColorRange)},
        {"\\HdrFtr\\Picture", QStringLiteral("Visible"), {8}, FlagField(hf.Picture().blnVisible, true)},
        {"\\HdrFtr\\Picture", QStringLiteral("Left"), {9}, FlagField(hf.Picture().blnLeft, false)},
        {"\\HdrFtr\\Picture", QStringLiteral("Path"), {10}, TextField(hf.Picture().strPath, QString(), PathRange)},
        {"\\HdrFtr\\General", QStringLiteral("Font"), {11}, TextField(g.strFontName, arial, FontNameRange)},
        {"\\HdrFtr\\General", QStringLiteral("FontColor"), {12}, Int32Field(g.lngFontColor, 0, ColorRange)},
        {"\\HdrFtr\\General", QStringLiteral("LineColor"), {13}, Int32Field(g.lngLineColor, 0, ColorRange)},
        {"\\HdrFtr\\General", QStringLiteral("LineStyle"), {14}, Int16Field(g.intLineStyle, 1, ScreenWidthRange)},
        {"\\HdrFtr\\General", QStringLiteral("LinePrintWidth"), {15}, Int16Field(g.intLinePrintWidth, 4, PrintWidthRange)},
    };
    // The trace points of a group of ten are written before its first value.
    const auto group = [](int i, std::vector<int> points) { return i == 0 ? points : std::vector<int>{}; };
    // Captions are cut to what the header and footer editor lets a label
    // hold. Label 7, the credit line, is a preference: its stored caption
    // is never used.
    for (int i = 0; i <= 9; ++i) {
        if (i == 7)
            continue;
        const int maxLength = i <= 6 ? HeaderCaptionMaxLength : FooterCaptionMaxLength;
        table.push_back({"\\HdrFtr\\Labels", QStringLiteral("Caption%1").arg(i), group(i, {16, 17}),
                         TextField(hf.Labels(i).strCaption, DefaultLabelCaption(i), CutTo(maxLength))});
    }
    for (int i = 0; i <= 9; ++i)
        table.push_back({"\\HdrFtr\\Labels", QStringLiteral("Visible%1").arg(i), group(i, {18}),
                         FlagField(hf.Labels(i).blnVisible, DefaultLabelVisible(i))});
    // Label sizes are sizes of the table; another text gives the label's own.
    for (int i = 0; i <= 9; ++i)
        table.push_back({"\\HdrFtr\\Labels", QStringLiteral("FontSize%1").arg(i), group(i, {19, 20}),
                         SizeField(hf.Labels(i).sngFontSize, DefaultLabelSize(i))});
    const std::vector<WorksheetRead> last = {
        {"\\HdrFtr\\General", QStringLiteral("AutoDate"), {21}, FlagField(g.blnAutoDate, false)},
        {"\\HdrFtr\\General", QStringLiteral("AutoQuote"), {}, FlagField(g.blnAutoQuote, true)},
        // The lists label 5 draws from, as the editor's list names them.
        {"\\HdrFtr\\General", QStringLiteral("QuoteType"), {23},
         TextField(g.strQuoteType, QStringLiteral("Riddle"),
                   OneOfTexts({QStringLiteral("Riddle"), QStringLiteral("Quotation"), QStringLiteral("Custom")}))},
        {"\\HdrFtr\\General", QStringLiteral("DateField"), {24}, Int16Field(g.intDateField, 1, DateFieldRange)},
    };
    table.insert(table.end(), last.begin(), last.end());
    return table;
}

}  // namespace

QString DefaultLabelCaption(int index)
{
    switch (index) {
    case 0: return QCoreApplication::translate("Worksheet", "Name:");
    case 1: return QCoreApplication::translate("Worksheet", "Date:");
    case 2: return QCoreApplication::translate("Worksheet", "Class:");
    case 3: return QCoreApplication::translate("Worksheet", "Teacher:");
    case 4: return QCoreApplication::translate("Worksheet", "Math Challenge");
    case 5: return QCoreApplication::translate("Worksheet", "Why didn't the ocean say hello? Because it waves.");
    case 6: return QCoreApplication::translate("Worksheet", "Complete the Activity.");
    case 7: return AppSettings.Options.CR;
    case 8: return QCoreApplication::translate("Worksheet", "WS#:");
    case 9: return QCoreApplication::translate("Worksheet", "Score:");
    default: return QString();
    }
}

float DefaultLabelSize(int index)
{
    constexpr float sizes[] = {6, 6, 6, 6, 9.75f, 4.5f, 5.25f, 4.5f, 6, 6};
    return index >= 0 && index <= 9 ? sizes[index] : 6;
}

bool DefaultLabelVisible(int index)
{
    return index != 2 && index != 3 && index != 8;
}

void QueryRegistryWorksheet(clsWorkSheetSettings& ws, const QString& strWSName)
{
    for (const WorksheetRead& read : worksheetTable(ws)) {
        for (const int point : read.tracePoints)
            Trace(QStringLiteral("QueryRegistryWorksheet %1").arg(point));
        ReadStoreField(branch(strWSName, read.subkey), read.name, read.field);
    }
    ws.HdrFtr().Labels(7).strCaption = AppSettings.Options.CR;  // the credit line is a preference
}

void SaveWorksheetSettings(const clsWorkSheetSettings& ws, const QString& strWSName, const ShownHeaderFooter& labels)
{
    const auto writeKey = [&strWSName](const char* subkey, std::initializer_list<std::pair<QString, QVariant>> values) {
        const QString key = branch(strWSName, subkey);
        CreateKey(key);
        for (const auto& [name, value] : values)
            SetValue(key, name, value);
    };
    const clsFont& font = ws.Font();
    writeKey("\\Font", {{QStringLiteral("Name"), font.strName},
                        {QStringLiteral("Size"), PageSizeToDisplaySize(font.sngSize)},
                        {QStringLiteral("Color"), font.lngColor}});
    const clsLines& lines = ws.Lines();
    writeKey("\\Lines", {{QStringLiteral("BorderWidth"), int(lines.intBorderWidth)},
                         {QStringLiteral("PrintWidth"), int(lines.intPrintWidth)},
                         {QStringLiteral("Color"), lines.lngColor}});
    writeKey("\\Page", {{QStringLiteral("Numbering"), int(ws.Page().intNumbering)}});
    const clsHeaderFooterGeneral& g = ws.HdrFtr().General();
    writeKey("\\HdrFtr\\General", {{QStringLiteral("Font"), g.strFontName},
                                   {QStringLiteral("AutoDate"), g.blnAutoDate},
                                   {QStringLiteral("AutoQuote"), g.blnAutoQuote},
                                   {QStringLiteral("QuoteType"), g.strQuoteType},
                                   {QStringLiteral("DateField"), int(g.intDateField)},
                                   {QStringLiteral("FontColor"), g.lngFontColor},
                                   {QStringLiteral("LineColor"), g.lngLineColor},
                                   {QStringLiteral("LineStyle"), int(g.intLineStyle)},
                                   {QStringLiteral("LinePrintWidth"), int(g.intLinePrintWidth)}});
    const clsHeaderFooterPicture& picture = ws.HdrFtr().Picture();
    writeKey("\\HdrFtr\\Picture", {{QStringLiteral("Left"), picture.blnLeft},
                                   {QStringLiteral("Visible"), picture.blnVisible},
                                   {QStringLiteral("Path"), picture.strPath}});
    const QString labelKey = branch(strWSName, "\\HdrFtr\\Labels");
    CreateKey(labelKey);
    for (int i = 0; i <= 9; ++i)
        SetValue(labelKey, QStringLiteral("FontSize%1").arg(i), PageSizeToDisplaySize(labels[size_t(i)].pageFontSize));
    for (int i = 0; i <= 9; ++i)
        SetValue(labelKey, QStringLiteral("Caption%1").arg(i), labels[size_t(i)].caption);
    for (int i = 0; i <= 9; ++i)
        SetValue(labelKey, QStringLiteral("Visible%1").arg(i), labels[size_t(i)].visible);
}
