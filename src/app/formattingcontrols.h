#pragma once

// The formatting controls of the main toolbar: the font-name and
// font-size boxes and the small toolbar with Font Color, Line Color and
// Line Style. They act on the active worksheet window and are shown only
// while a worksheet window exists.

#include <QColor>
#include <QObject>
#include <QTimer>

class QAction;
class QComboBox;
class QMenu;
class QToolBar;
class QToolButton;
class QWidget;

class FormattingControls : public QObject {
    Q_OBJECT
public:
    // Adds the controls to the toolbar, hidden.
    explicit FormattingControls(QToolBar* toolbar);

    QComboBox* cboFonts = nullptr;
    QComboBox* cboFontSize = nullptr;
    QWidget* picToolbar = nullptr;
    QToolButton* fontColorButton = nullptr;
    QToolButton* lineColorButton = nullptr;
    QToolButton* lineStyleButton = nullptr;
    QMenu* lineStyleMenu = nullptr;
    QTimer tmrHideToolbar;

    // Fills the two boxes and chooses the default font and size "14".
    void LoadFonts();
    void setControlsVisible(bool visible);
    bool controlsVisible() const;

    // The colour the shared colour dialog starts from.
    QColor dialogColor() const { return m_dialogColor; }

    // The screen width that goes with a printed line width.
    static int BorderWidthForPrintWidth(int printWidth, int current);

    // Shows the font name and nominal size of a window being activated,
    // without laying anything out.
    void showWorksheetFont(const QString& name, const QString& nominalSize);
    // The size alone, after the worksheet changed it.
    void showWorksheetSize(const QString& nominalSize);

    // Chooses a nominal size in the size box as the user would, laying
    // the active worksheet out at it.
    void chooseSize(const QString& nominalSize);

    // Font Color or Line Color: the shared colour dialog, then the page.
    void colorClicked(bool lines);
    void lineStyleClicked();
    void lineStyleChosen(int printWidth);

private:
    void fontNameChosen(int index);
    void fontSizeChosen(int index);
    void relayoutActive();
    QColor chooseColor();

    QAction* m_fontsAction = nullptr;
    QAction* m_sizeAction = nullptr;
    QAction* m_secondaryAction = nullptr;
    QColor m_dialogColor = Qt::black;
};
