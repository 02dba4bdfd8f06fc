#include "settings/worksheetstore.h"

#include "diagnostics/trace.h"
#include "settings/fontsizes.h"
#include "settings/globals.h"
#include "settings/store.h"
#include "settings/valuetext.h"
#include "settings/worksheetsettings.h"

#include <optional>

namespace {

QString branch(const QString& strWSName, const char* subkey)
{
    return RegistryRoot + QStringLiteral("\\Worksheets\\") + strWSName + QLatin1String(subkey);
}

// The stored text, or nothing when the value is absent.
std::optional<QString> stored(const QString& key, const QString& name)
{
    QueryValue(key, name);
    const QString text = LastRegistryValue.toString();
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

// A stored value that does not convert gives the default, so the window
// still opens.
template <typename T, typename Convert>
T read(const QString& key, const QString& name, T fallback, Convert convert)
{
    if (const auto text = stored(key, name))
        if (const auto value = convert(QVariant(*text)))
            return *value;
    return fallback;
}

int16_t readInt16(const QString& key, const char* name, int16_t fallback)
{
    return read(key, QLatin1String(name), fallback, StoreTextToInt16);
}
int32_t readInt32(const QString& key, const char* name, int32_t fallback)
{
    return read(key, QLatin1String(name), fallback, StoreTextToInt32);
}
bool readBool(const QString& key, const char* name, bool fallback)
{
    return read(key, QLatin1String(name), fallback, StoreTextToBool);
}
QString readText(const QString& key, const char* name, const QString& fallback)
{
    return stored(key, QLatin1String(name)).value_or(fallback);
}

void trace(int point)
{
    Trace(QStringLiteral("QueryRegistryWorksheet %1").arg(point));
}

}  // namespace

QString DefaultLabelCaption(int index)
{
    switch (index) {
    case 0: return QStringLiteral("Name:");
    case 1: return QStringLiteral("Date:");
    case 2: return QStringLiteral("Class:");
    case 3: return QStringLiteral("Teacher:");
    case 4: return QStringLiteral("Math Challenge");
    case 5: return QStringLiteral("Why didn't the ocean say hello? Because it waves.");
    case 6: return QStringLiteral("Complete the Activity.");
    case 7: return AppSettings.Options.CR;
    case 8: return QStringLiteral("WS#:");
    case 9: return QStringLiteral("Score:");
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
    const QString font = branch(strWSName, "\\Font");
    const QString page = branch(strWSName, "\\Page");
    const QString lines = branch(strWSName, "\\Lines");
    const QString picture = branch(strWSName, "\\HdrFtr\\Picture");
    const QString general = branch(strWSName, "\\HdrFtr\\General");
    const QString labels = branch(strWSName, "\\HdrFtr\\Labels");

    trace(1);
    ws.Font().strName = readText(font, "Name", QStringLiteral("Arial"));
    trace(2);
    if (const auto size = stored(font, QStringLiteral("Size")))
        ws.Font().sngSize = StoredSizeToPageSize(*size);
    trace(3);
    ws.Font().lngColor = readInt32(font, "Color", ws.Font().lngColor);
    trace(4);
    ws.Page().intNumbering = readInt16(page, "Numbering", 1);
    trace(5);
    ws.Lines().intBorderWidth = readInt16(lines, "BorderWidth", 1);
    trace(6);
    ws.Lines().intPrintWidth = readInt16(lines, "PrintWidth", 4);
    trace(7);
    ws.Lines().lngColor = readInt32(lines, "Color", 0);

    clsHdrFtr& hf = ws.HdrFtr();
    trace(8);
    hf.Picture().blnVisible = readBool(picture, "Visible", true);
    trace(9);
    hf.Picture().blnLeft = readBool(picture, "Left", false);
    trace(10);
    hf.Picture().strPath = readText(picture, "Path", QString());

    clsHeaderFooterGeneral& g = hf.General();
    trace(11);
    g.strFontName = readText(general, "Font", QStringLiteral("Arial"));
    trace(12);
    g.lngFontColor = readInt32(general, "FontColor", 0);
    trace(13);
    g.lngLineColor = readInt32(general, "LineColor", 0);
    trace(14);
    g.intLineStyle = readInt16(general, "LineStyle", 1);
    trace(15);
    g.intLinePrintWidth = readInt16(general, "LinePrintWidth", 4);

    trace(16);
    for (int i = 0; i <= 9; ++i)
        hf.Labels(i).strCaption = DefaultLabelCaption(i);
    trace(17);
    for (int i = 0; i <= 9; ++i)
        if (const auto caption = stored(labels, QStringLiteral("Caption%1").arg(i)))
            hf.Labels(i).strCaption = *caption;
    trace(18);
    hf.Labels(7).strCaption = AppSettings.Options.CR;  // the credit line is a preference
    for (int i = 0; i <= 9; ++i)
        hf.Labels(i).blnVisible = read(labels, QStringLiteral("Visible%1").arg(i), DefaultLabelVisible(i), StoreTextToBool);
    trace(19);
    for (int i = 0; i <= 9; ++i)
        hf.Labels(i).sngFontSize = DefaultLabelSize(i);
    trace(20);
    for (int i = 0; i <= 9; ++i)
        if (const auto size = stored(labels, QStringLiteral("FontSize%1").arg(i)))
            hf.Labels(i).sngFontSize = StoredSizeToPageSize(*size);
    trace(21);
    g.blnAutoDate = readBool(general, "AutoDate", false);
    g.blnAutoQuote = readBool(general, "AutoQuote", true);
    trace(23);
    g.strQuoteType = readText(general, "QuoteType", QStringLiteral("Riddle"));
    trace(24);
    g.intDateField = readInt16(general, "DateField", 1);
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
