/*
 * Gets icons by name. OwnIcon builds one from the program's SVG resources, ThemedIcon prefers the
 * desktop theme's icon and falls back to OwnIcon, and AddToolbarButton adds a toolbar action from
 * a spec's C strings, naming it with the prefix plus the spec's key.
 */
#include "app/icons.h"

#include <QAction>
#include <QToolBar>

QIcon OwnIcon(const QString& ownName)
{
    return QIcon(QStringLiteral(":/icons/%1.svg").arg(ownName));
}

QIcon ThemedIcon(const QString& themeName, const QString& ownName)
{
    // An empty theme name skips the theme lookup and goes straight to the program's own drawing.
    if (!themeName.isEmpty() && QIcon::hasThemeIcon(themeName))
        return QIcon::fromTheme(themeName);
    return OwnIcon(ownName);
}

QAction* AddToolbarButton(QToolBar* toolbar, const QString& objectPrefix, const ToolbarButtonSpec& spec)
{
    QAction* button = toolbar->addAction(ThemedIcon(QLatin1String(spec.theme), QLatin1String(spec.own)),
                                         QLatin1String(spec.tip));
    // Callers find the action again by this name, so prefix plus key must be unique in the window.
    button->setObjectName(objectPrefix + QLatin1String(spec.key));
    button->setToolTip(QLatin1String(spec.tip));
    return button;
}
