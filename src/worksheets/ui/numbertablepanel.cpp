#include "worksheets/ui/numbertablepanel.h"

#include "worksheets/tables/numbertabledocument.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QPushButton* TableButton(QWidget* parent, const char* caption, const char* name, const char* tip, int index)
{
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QLatin1String(name));
    if (index >= 0)
        button->setProperty("index", index);
    button->setToolTip(QString::fromLatin1(tip));
    return button;
}

void NumberTableButtons::build(QWidget* parent, QVBoxLayout* column)
{
    cmdBlock = TableButton(parent, "Hide Random", "cmdBlock", "Hide random numbers on the table.");
    cmdClear = TableButton(parent, "Hide All", "cmdClear", "Clear all the numbers on the table.");
    cmdFillTable = TableButton(parent, "Show &All", "cmdFillTable", "Fill in all the numbers on the table.");
    lblTip = new QLabel(QString::fromLatin1(NumberTableTip), parent);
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
    auto* text = new QLabel(QString::fromLatin1(NoMoreOptionsText), optionsTab);
    text->setObjectName(QStringLiteral("lblNoOptions"));
    text->setWordWrap(true);
    column->addWidget(text);
    column->addStretch();
    return text;
}
