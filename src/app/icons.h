#pragma once

#include <QIcon>
#include <QString>

// An icon from the desktop's icon theme, or our own drawing of it where
// the theme has none. Our drawings are at ":/icons/<name>.svg".
QIcon ThemedIcon(const QString& themeName, const QString& ownName);
// Only our own drawing.
QIcon OwnIcon(const QString& ownName);
