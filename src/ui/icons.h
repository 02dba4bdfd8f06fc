#pragma once

#include <QIcon>
#include <QString>

// An icon from the desktop's icon theme, or our own drawing of it where
// the theme has none. Our drawings are at ":/icons/<name>.svg".
QIcon ThemedIcon(const QString& themeName, const QString& ownName);
// Only our own drawing.
QIcon OwnIcon(const QString& ownName);

class QAction;
class QToolBar;

// A toolbar button from a table: its key, tooltip (marked with
// QT_TRANSLATE_NOOP("Toolbar", ...)), theme icon and our own.
struct ToolbarButtonEntry {
    const char* key;
    const char* tip;
    const char* theme;
    const char* own;
};

// Adds the button; its action is named objectPrefix + key.
QAction* AddToolbarButton(QToolBar* toolbar, const QString& objectPrefix, const ToolbarButtonEntry& entry);
