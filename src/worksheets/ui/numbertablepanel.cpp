/*
 * Builds the widgets the number-table windows share. TableButton makes one named push button with
 * translated caption and tip. build makes the three hide and show buttons plus a wrapping tip
 * label and stacks them in the given column. AddNoOptionsText gives an options frame a layout
 * holding only a wrapping text label. Captions are marked with QT_TRANSLATE_NOOP and translated at
 * creation under the NumberTableButtons context, so the marking and the translate call must name
 * the same context.
 */
#include "worksheets/ui/numbertablepanel.h"

#include "worksheets/tables/numbertabledocument.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QPushButton* TableButton(QWidget* parent, const char* caption, const char* name, const char* tip, int index)
{
    auto* button = new QPushButton(QCoreApplication::translate("NumberTableButtons", caption), parent);
    button->setObjectName(QLatin1String(name));
    // A negative index, the default, leaves the button without an index property; TablesForm gives
    // its two scramble buttons one name and the indexes 0 and 1.
    if (index >= 0)
        button->setProperty("index", index);
    button->setToolTip(QCoreApplication::translate("NumberTableButtons", tip));
    return button;
}

void NumberTableButtons::build(QWidget* parent, QVBoxLayout* column)
{
    cmdBlock = TableButton(parent, QT_TRANSLATE_NOOP("NumberTableButtons", "Hide Random"), "cmdBlock",
                           QT_TRANSLATE_NOOP("NumberTableButtons", "Hide random numbers on the table."));
    cmdClear = TableButton(parent, QT_TRANSLATE_NOOP("NumberTableButtons", "Hide All"), "cmdClear",
                           QT_TRANSLATE_NOOP("NumberTableButtons", "Clear all the numbers on the table."));
    cmdFillTable = TableButton(parent, QT_TRANSLATE_NOOP("NumberTableButtons", "Show &All"), "cmdFillTable",
                               QT_TRANSLATE_NOOP("NumberTableButtons", "Fill in all the numbers on the table."));
    lblTip = new QLabel(QCoreApplication::translate("Messages", NumberTableTip), parent);
    lblTip->setObjectName(QStringLiteral("lblTip"));
    lblTip->setWordWrap(true);
    column->addWidget(cmdBlock);
    column->addWidget(cmdClear);
    column->addWidget(cmdFillTable);
    column->addSpacing(6);
    column->addWidget(lblTip);
}

QLabel* AddNoOptionsText(QFrame* optionsTab)
{
    auto* column = new QVBoxLayout(optionsTab);
    column->setContentsMargins(6, 8, 6, 6);
    auto* text = new QLabel(QCoreApplication::translate("Messages", NoMoreOptionsText), optionsTab);
    text->setObjectName(QStringLiteral("lblNoOptions"));
    text->setWordWrap(true);
    column->addWidget(text);
    // The stretch after the label keeps the text at the top of the tab however tall the tab is.
    column->addStretch();
    return text;
}
