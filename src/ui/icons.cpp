#include "ui/icons.h"

#include <QAction>
#include <QCoreApplication>
#include <QHash>
#include <functional>
#include <QToolBar>

namespace {

// One icon object per name for the whole run. Qt caches the pixmaps an
// icon draws under that icon's own key, so a new icon object for every new
// window would fill the pixmap cache with copies of the same pictures.
QIcon Shared(const QString& key, const std::function<QIcon()>& make)
{
    static QHash<QString, QIcon> icons;
    auto found = icons.constFind(key);
    if (found == icons.constEnd())
        found = icons.insert(key, make());
    return found.value();
}

}  // namespace

QIcon OwnIcon(const QString& ownName)
{
    return Shared(ownName, [&] { return QIcon(QStringLiteral(":/icons/%1.svg").arg(ownName)); });
}

QIcon ThemedIcon(const QString& themeName, const QString& ownName)
{
    if (!themeName.isEmpty() && QIcon::hasThemeIcon(themeName))
        return Shared(QStringLiteral("theme:") + themeName, [&] { return QIcon::fromTheme(themeName); });
    return OwnIcon(ownName);
}

QAction* AddToolbarButton(QToolBar* toolbar, const QString& objectPrefix, const ToolbarButtonEntry& entry)
{
    const QString tip = QCoreApplication::translate("Toolbar", entry.tip);
    QAction* button = toolbar->addAction(ThemedIcon(QLatin1String(entry.theme), QLatin1String(entry.own)), tip);
    button->setObjectName(objectPrefix + QLatin1String(entry.key));
    button->setToolTip(tip);
    return button;
}
