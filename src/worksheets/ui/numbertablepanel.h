#pragma once

// What the panels of the two table windows share: the "Hide Random",
// "Hide All" and "Show All" buttons with the tip under them, and the text
// of the "Options" tab.

class QFrame;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

struct NumberTableButtons {
    QPushButton* cmdBlock = nullptr;       // "Hide Random"
    QPushButton* cmdClear = nullptr;       // "Hide All"
    QPushButton* cmdFillTable = nullptr;   // "Show &All"
    QLabel* lblTip = nullptr;

    // Adds the buttons and the tip to the column.
    void build(QWidget* parent, QVBoxLayout* column);
};

// A panel button with its caption, name and tooltip.
// caption and tip are marked with QT_TRANSLATE_NOOP("NumberTableButtons", ...).
QPushButton* TableButton(QWidget* parent, const char* caption, const char* name, const char* tip, int index = -1);

// The "Options" tab's only content.
QLabel* AddNoOptionsText(QFrame* optionsTab);
