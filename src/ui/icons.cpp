#include "ui/icons.h"

#include <QAction>
#include <QToolBar>

QIcon OwnIcon(const QString& ownName)
{
    return QIcon(QStringLiteral(":/icons/%1.svg").arg(ownName));
}

QIcon ThemedIcon(const QString& themeName, const QString& ownName)
{
    if (!themeName.isEmpty() && QIcon::hasThemeIcon(themeName))
        return QIcon::fromTheme(themeName);
    return OwnIcon(ownName);
}

QAction* AddToolbarButton(QToolBar* toolbar, const QString& objectPrefix, const ToolbarButtonEntry& entry)
{
    QAction* button = toolbar->addAction(ThemedIcon(QLatin1String(entry.theme), QLatin1String(entry.own)),
                                         QLatin1String(entry.tip));
    button->setObjectName(objectPrefix + QLatin1String(entry.key));
    button->setToolTip(QLatin1String(entry.tip));
    return button;
}
