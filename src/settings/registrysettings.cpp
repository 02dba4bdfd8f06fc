#include "settings/registrysettings.h"
#include "settings/worksheetenvironment.h"

#include "diagnostics/trace.h"
#include "settings/globals.h"
#include "settings/papersizes.h"
#include "settings/store.h"
#include "settings/storeranges.h"
#include "settings/valuetext.h"
#include "settings/worksheetstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// The paper and margins an empty store gives: Letter with half-inch
// margins and three quarters of an inch at the bottom.
constexpr float DefaultLMargin = 18;
constexpr float DefaultRMargin = 18;
constexpr float DefaultTMargin = 18;
constexpr float DefaultBMargin = 27;

// Values the start-up read takes; the print dialog reads its own when it opens.
enum class ReadBy { StartUp, PrintDialog };

// One value of the table: key below the root, value name, who reads it, the
// trace number written before it (0: none of its own), and how its text
// becomes the field, with the range of values it may hold.
struct SettingRead {
    const char* key;
    const char* name;
    ReadBy reader;
    int traceNumber;
    StoreField field;
};

// The copy boxes of the print dialog take two digits: "0" to "99", kept as
// the text the box showed (" 3" and "00" included).
std::optional<QString> copiesText(const QString& text)
{
    const QString digits = text.trimmed();
    if (text.size() > 2 || digits.isEmpty())
        return std::nullopt;
    for (const QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    return text;
}

// Every value the program reads from "\Printing", "\Options" and
// "\Options\Panel", in the order of the start-up read, with the values
// each may hold. A value out of its range reads as absent (storeranges.h).
std::vector<SettingRead> settingsTable(AppSettingsRecord& settings, PrintCopySettings& copies,
                                       std::function<int16_t()> paperWhenAbsent)
{
    AppPrinting& p = settings.Printing;
    AppOptions& o = settings.Options;
    // The paper read just before gives the paper's own size and bounds the margins.
    const auto paper = [&p] { return PaperForCode(p.PaperSize); };
    const auto width = [paper] { return float(paper().width); };
    const auto height = [paper] { return float(paper().height); };
    const auto halfWidth = [&p] { return p.PaperWidth / 2; };
    const auto halfHeight = [&p] { return p.PaperHeight / 2; };
    const auto constant = [](float value) { return [value] { return value; }; };
    const ReadBy start = ReadBy::StartUp;
    const ReadBy dialog = ReadBy::PrintDialog;
    return {
        // Only the papers the page setup offers; the page surface and the
        // printer know no others.
        {"\\Printing", "PaperSize", start, 2,
         CheckedField<int16_t>(p.PaperSize, std::move(paperWhenAbsent), StoreTextToInt16,
                               OneOf({PaperLetter, PaperLegal, PaperA4}))},
        // The paper's own size for its code: the surface is sized by the
        // code, the header and footer are placed by these.
        {"\\Printing", "PaperWidth", start, 3, SingleField(p.PaperWidth, width, Near(width))},
        {"\\Printing", "PaperHeight", start, 4, SingleField(p.PaperHeight, height, Near(height))},
        // A margin from 0 to half its side of the paper; the set rule below
        // keeps room for the work space between a pair.
        {"\\Printing", "LMargin", start, 5, SingleField(p.LMargin, constant(DefaultLMargin), FromZeroTo(halfWidth))},
        {"\\Printing", "RMargin", start, 6, SingleField(p.RMargin, constant(DefaultRMargin), FromZeroTo(halfWidth))},
        {"\\Printing", "TMargin", start, 7, SingleField(p.TMargin, constant(DefaultTMargin), FromZeroTo(halfHeight))},
        {"\\Printing", "BMargin", start, 8, SingleField(p.BMargin, constant(DefaultBMargin), FromZeroTo(halfHeight))},
        {"\\Printing", "BWPrinting", start, 9, FlagField(p.BWPrinting, false)},
        // The print dialog's check box and its two copy boxes.
        {"\\Printing", "SavePrintSettings", dialog, 0, FlagField(copies.save, false)},
        {"\\Printing", "PrintWSCopies", dialog, 0, TextField(copies.worksheets, QStringLiteral("1"), copiesText)},
        {"\\Printing", "PrintAKCopies", dialog, 0, TextField(copies.answerKeys, QStringLiteral("1"), copiesText)},

        {"\\Options", "Cascade", start, 10, FlagField(o.Cascade, true)},
        // The credit line is footer label 7: at most what the footer
        // editor lets a footer label hold. Unless stored, it speaks the
        // language shown, as a new worksheet's captions do.
        {"\\Options", "CR", start, 11, TextField(o.CR, QCoreApplication::translate("Worksheet", DefaultCreditLine), CutTo(FooterCaptionMaxLength))},
        {"\\Options", "ShowTips", start, 12, FlagField(o.ShowTips, true)},
        // The sign sets 0 to 2 of SignsFor; the division styles
        // and answer colours the preferences offer.
        {"\\Options", "AlternateChrs", start, 13, Int16Field(o.AlternateChrs, 0, Between<int16_t>(0, 2))},
        {"\\Options", "HorizDivisionStyle", start, 14, Int16Field(o.HorizDivisionStyle, 0, Between<int16_t>(0, 1))},
        {"\\Options", "VertDivisionStyle", start, 15, Int16Field(o.VertDivisionStyle, 0, Between<int16_t>(0, 1))},
        {"\\Options", "AnswerColor", start, 16, Int16Field(o.AnswerColor, 0, Between<int16_t>(0, 2))},

        // The panel position and width are fixed whatever the store holds.
        {"\\Options\\Panel", "PanelPosition", start, 17, FixedField(o.PanelPosition, 2475)},
        {"\\Options\\Panel", "PanelWidth", start, 18, FixedField(o.PanelWidth, 2475)},
        {"\\Options\\Panel", "PanelVisible", start, 19, FlagField(o.PanelVisible, true)},
        {"\\Options\\Panel", "ExpandedNode1", start, 20, FlagField(o.ExpandedNode[1], false)},
        {"\\Options\\Panel", "ExpandedNode2", start, 0, FlagField(o.ExpandedNode[2], false)},

        {"\\Options", "CustomQuotesPath", start, 22, TextField(o.CustomQuotesPath, QString(), NoLongerThan(StorePathMaxLength))},
    };
}

void readAll(const std::vector<SettingRead>& table, ReadBy reader, const std::function<void(int)>& trace)
{
    for (const SettingRead& read : table) {
        if (read.reader != reader)
            continue;
        if (read.traceNumber != 0)
            trace(read.traceNumber);
        ReadStoreField(RegistryRoot + QLatin1String(read.key), QLatin1String(read.name), read.field);
    }
}

// The margins are one set: a pair that leaves less than half the paper
// between them leaves no room for a worksheet's questions, and then all
// four take their defaults. The page setup's largest margins, 2 inches on
// each side, leave more than half of every paper it offers.
void checkMarginSet(AppPrinting& p)
{
    const bool fitsAcross = p.LMargin + p.RMargin <= p.PaperWidth / 2;
    const bool fitsDown = p.TMargin + p.BMargin <= p.PaperHeight / 2;
    if (fitsAcross && fitsDown)
        return;
    p.LMargin = DefaultLMargin;
    p.RMargin = DefaultRMargin;
    p.TMargin = DefaultTMargin;
    p.BMargin = DefaultBMargin;
}

}  // namespace

void QueryRegistrySettings(const std::function<int16_t()>& systemPaper)
{
    const auto trace = [](int number) { Trace(QStringLiteral("QueryRegistrySettings %1").arg(number)); };
    trace(1);
    PrintCopySettings unused;
    const std::function<int16_t()> paper = systemPaper ? systemPaper : [] { return PaperLetter; };
    readAll(settingsTable(AppSettings, unused, paper), ReadBy::StartUp, trace);
    checkMarginSet(AppSettings.Printing);
}

PrintCopySettings QueryPrintCopySettings()
{
    PrintCopySettings copies;
    AppSettingsRecord unused;
    const std::vector<SettingRead> table = settingsTable(unused, copies, [] { return PaperLetter; });
    const auto row = [&table](const char* name) {
        return std::find_if(table.begin(), table.end(),
                            [name](const SettingRead& read) { return qstrcmp(read.name, name) == 0; });
    };
    const auto readRow = [](const SettingRead& read) {
        ReadStoreField(RegistryRoot + QLatin1String(read.key), QLatin1String(read.name), read.field);
    };
    readRow(*row("SavePrintSettings"));
    // The counts are read back only when the box was ticked.
    if (copies.save) {
        readRow(*row("PrintWSCopies"));
        readRow(*row("PrintAKCopies"));
    }
    return copies;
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
    SetTraceFolder(AppSettings.Folders.MyDocs);
}

AppPrinting DefaultPrintingSettings()
{
    AppPrinting printing;
    printing.PaperSize = 1;
    printing.PaperWidth = 306;
    printing.PaperHeight = 396;
    printing.LMargin = DefaultLMargin;
    printing.RMargin = DefaultRMargin;
    printing.TMargin = DefaultTMargin;
    printing.BMargin = DefaultBMargin;
    return printing;
}
