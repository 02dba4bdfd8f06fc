/*
 * Writes the preferences and the panel state from AppSettings to two keys below RegistryRoot, each
 * through writeAll. The first write that fails stops the rest and becomes a step error with a
 * translated description.
 */
#include "settings/optionswriter.h"

#include "diagnostics/errornumbers.h"
#include "settings/globals.h"
#include "settings/store.h"

#include <QCoreApplication>
#include <utility>
#include <vector>

namespace {

using NamedValue = std::pair<const char*, QVariant>;

// The key is created first, then the values are written as text in list order. Values written
// before a failure stay in the store. If the key cannot be made, the first SetValue reports
// StoreKeyNotFound.
StepResult writeAll(const QString& key, const std::vector<NamedValue>& values)
{
    CreateKey(key);
    for (const auto& [name, value] : values) {
        const long status = SetValue(key, QLatin1String(name), value, REG_SZ);
        if (status != StoreSuccess) {
            const int32_t number = ErrorNumberForStoreStatus(status);
            return StepError{number, QCoreApplication::translate("Errors", ErrorDescription(number))};
        }
    }
    return std::nullopt;
}

}  // namespace

StepResult SaveOptions()
{
    const AppOptions& o = AppSettings.Options;
    // The int16_t fields are widened to int so that each QVariant holds a plain int.
    return writeAll(RegistryRoot + QStringLiteral("\\Options"),
                    {{"Cascade", o.Cascade},
                     {"ShowTips", o.ShowTips},
                     {"AlternateChrs", int(o.AlternateChrs)},
                     {"HorizDivisionStyle", int(o.HorizDivisionStyle)},
                     {"VertDivisionStyle", int(o.VertDivisionStyle)},
                     {"AnswerColor", int(o.AnswerColor)},
                     {"CustomQuotesPath", o.CustomQuotesPath}});
}

StepResult SavePanelOptions()
{
    const AppOptions& o = AppSettings.Options;
    return writeAll(RegistryRoot + QStringLiteral("\\Options\\Panel"),
                    {{"PanelPosition", o.PanelPosition},
                     {"PanelWidth", o.PanelWidth},
                     {"PanelVisible", o.PanelVisible},
                     {"ExpandedNode1", o.ExpandedNode[1]},
                     {"ExpandedNode2", o.ExpandedNode[2]}});
}
