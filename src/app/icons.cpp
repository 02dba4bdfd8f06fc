#include "app/icons.h"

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
