#include "settings/registrysettings.h"
#include "settings/worksheetenvironment.h"

#include "diagnostics/trace.h"
#include "settings/globals.h"
#include "settings/store.h"
#include "settings/valuetext.h"

#include <QDir>
#include <QStandardPaths>

#include <functional>

namespace {

// One read of the table: key below the root, value name, default text,
// the trace number written before it, and how the text is stored.
struct SettingRead {
    const char* key;
    const char* name;
    int traceNumber;
    std::function<void()> applyDefault;
    std::function<void(const QVariant&)> apply;
};

template <typename T, typename Convert>
std::function<void(const QVariant&)> into(T& field, Convert convert)
{
    return [&field, convert](const QVariant& text) {
        if (const auto value = convert(text))
            field = *value;  // a text that does not convert keeps the field
    };
}

std::function<void()> defaultTo(float& field, float value) { return [&field, value] { field = value; }; }
std::function<void()> defaultTo(int16_t& field, int16_t value) { return [&field, value] { field = value; }; }
std::function<void()> defaultTo(bool& field, bool value) { return [&field, value] { field = value; }; }
std::function<void()> defaultTo(QString& field, QString value) { return [&field, value] { field = value; }; }

void readOne(const SettingRead& read)
{
    QueryValue(RegistryRoot + QLatin1String(read.key), QLatin1String(read.name));
    if (LastRegistryValue.toString().isEmpty())
        read.applyDefault();
    else
        read.apply(LastRegistryValue);
}

const auto asSingle = [](const QVariant& v) { return StoreTextToSingle(v); };
const auto asInt16 = [](const QVariant& v) { return StoreTextToInt16(v); };
const auto asBool = [](const QVariant& v) { return StoreTextToBool(v); };
const auto asText = [](const QVariant& v) { return std::optional<QString>(v.toString()); };

}  // namespace

void QueryRegistrySettings()
{
    auto& printing = AppSettings.Printing;
    auto& options = AppSettings.Options;
    const auto trace = [](int number) { Trace(QStringLiteral("QueryRegistrySettings %1").arg(number)); };
    trace(1);

    const SettingRead reads[] = {
        {"\\Printing", "PaperSize", 2, defaultTo(printing.PaperSize, 1), into(printing.PaperSize, asInt16)},
        {"\\Printing", "PaperWidth", 3, defaultTo(printing.PaperWidth, 306), into(printing.PaperWidth, asSingle)},
        {"\\Printing", "PaperHeight", 4, defaultTo(printing.PaperHeight, 396), into(printing.PaperHeight, asSingle)},
        {"\\Printing", "LMargin", 5, defaultTo(printing.LMargin, 18), into(printing.LMargin, asSingle)},
        {"\\Printing", "RMargin", 6, defaultTo(printing.RMargin, 18), into(printing.RMargin, asSingle)},
        {"\\Printing", "TMargin", 7, defaultTo(printing.TMargin, 18), into(printing.TMargin, asSingle)},
        {"\\Printing", "BMargin", 8, defaultTo(printing.BMargin, 27), into(printing.BMargin, asSingle)},
        {"\\Printing", "BWPrinting", 9, defaultTo(printing.BWPrinting, false), into(printing.BWPrinting, asBool)},
        {"\\Options", "Cascade", 10, defaultTo(options.Cascade, true), into(options.Cascade, asBool)},
        {"\\Options", "CR", 11, defaultTo(options.CR, QString::fromLatin1(DefaultCreditLine)), into(options.CR, asText)},
        {"\\Options", "ShowTips", 12, defaultTo(options.ShowTips, true), into(options.ShowTips, asBool)},
        {"\\Options", "AlternateChrs", 13, defaultTo(options.AlternateChrs, 0), into(options.AlternateChrs, asInt16)},
        {"\\Options", "HorizDivisionStyle", 14, defaultTo(options.HorizDivisionStyle, 0), into(options.HorizDivisionStyle, asInt16)},
        {"\\Options", "VertDivisionStyle", 15, defaultTo(options.VertDivisionStyle, 0), into(options.VertDivisionStyle, asInt16)},
        {"\\Options", "AnswerColor", 16, defaultTo(options.AnswerColor, 0), into(options.AnswerColor, asInt16)},
    };
    for (const SettingRead& read : reads) {
        trace(read.traceNumber);
        readOne(read);
    }

    // The panel position and width are fixed whatever the store holds.
    trace(17);
    QueryValue(RegistryRoot + QStringLiteral("\\Options\\Panel"), QStringLiteral("PanelPosition"));
    options.PanelPosition = 2475;
    trace(18);
    QueryValue(RegistryRoot + QStringLiteral("\\Options\\Panel"), QStringLiteral("PanelWidth"));
    options.PanelWidth = 2475;

    trace(19);
    readOne({"\\Options\\Panel", "PanelVisible", 19, defaultTo(options.PanelVisible, true),
             into(options.PanelVisible, asBool)});

    trace(20);
    for (int node = 1; node <= 2; ++node) {
        QueryValue(RegistryRoot + QStringLiteral("\\Options\\Panel"), QStringLiteral("ExpandedNode%1").arg(node));
        // An absent value converts to False; a text that does not convert keeps the field.
        if (LastRegistryValue.toString().isEmpty())
            options.ExpandedNode[size_t(node)] = false;
        else if (const auto expanded = StoreTextToBool(LastRegistryValue))
            options.ExpandedNode[size_t(node)] = *expanded;
    }

    trace(22);
    readOne({"\\Options", "CustomQuotesPath", 22, defaultTo(options.CustomQuotesPath, QString()),
             into(options.CustomQuotesPath, asText)});
}

QString GetSpecialFolder(const QString& name)
{
    QStandardPaths::StandardLocation location = QStandardPaths::DesktopLocation;
    if (name == QLatin1String("MyDocs"))
        location = QStandardPaths::DocumentsLocation;
    else if (name == QLatin1String("AppData"))
        location = QStandardPaths::AppDataLocation;
    const QString folder = QStandardPaths::writableLocation(location);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return QString();
    return QDir::cleanPath(folder);
}

QString GetTempFolder()
{
    const QString folder = QDir::tempPath();
    if (folder.isEmpty())
        return QString();
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

void GetFolders()
{
    AppSettings.Folders.MyDocs = GetSpecialFolder(QStringLiteral("MyDocs"));
    AppSettings.Folders.Temp = GetTempFolder();
}

void SetOperationSigns(int16_t alternateChrs, int16_t horizDivisionStyle)
{
    const OperationSigns signs = SignsFor(alternateChrs, horizDivisionStyle);
    TimesSign = signs.Times;
    MinusSign = signs.Minus;
    DivisionSign = signs.Division;
}
