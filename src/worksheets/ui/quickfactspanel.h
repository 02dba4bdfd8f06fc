#pragma once

// The option controls of the Quick Facts window: operations, the first
// and second values, the sum limit and, on the Options tab, the layout.

#include <QList>
#include <QObject>
#include <QString>

class NumberBox;
class QAbstractButton;
class QCheckBox;
class QComboBox;
class QFrame;
class QPushButton;
class QRadioButton;
class QWidget;

struct QuickFactsControls {
    NumberBox* txtQuestions = nullptr;
    QList<QCheckBox*> chkOperations;      // + - × ÷
    QList<QPushButton*> chkFirstNum;      // 0..20
    QList<QPushButton*> chkSecondNum;     // 0..20
    QPushButton* cmdAllTopNum = nullptr;
    QPushButton* cmdAllTopNumC = nullptr;
    QPushButton* cmdNoneTopNum = nullptr;
    QPushButton* cmdAllBottomNum = nullptr;
    QPushButton* cmdAllBottomNumC = nullptr;
    QPushButton* cmdNoneBottomNum = nullptr;
    QComboBox* cboLimitSums = nullptr;
    QCheckBox* chkQuestionsPerRow = nullptr;
    NumberBox* txtQuestionsPerRow = nullptr;
    QCheckBox* chkAnswerLine = nullptr;
    QList<QRadioButton*> optNumbering;    // none, by row, by column
    QList<QRadioButton*> optOrientation;  // vertical, horizontal
    QList<QRadioButton*> optQuestionMix;  // random, by row

    // Builds the controls with their captions, tooltips and defaults.
    void build(QWidget* panel, QFrame* settingsTab, QFrame* optionsTab);

    // The ticked values of a set, ascending.
    static QList<int> ticked(const QList<QPushButton*>& set);
};

// Fills the sum limit list: "No Limit", "Up to 5" ... "Up to 20", each shown
// translated with its stored entry as data; selects "No Limit".
void LoadLimitSums(QComboBox* box);
