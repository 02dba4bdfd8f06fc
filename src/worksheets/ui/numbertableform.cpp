/*
 * Gives the number-table windows their shared frame. The constructor puts the one label on the
 * Options tab. addButtons, called by a subclass with its Settings column, builds the three buttons
 * and sends each click to a step of the document.
 */
#include "worksheets/ui/numbertableform.h"

#include "settings/globals.h"

#include <QFrame>

#include <QPushButton>

NumberTableForm::NumberTableForm(std::unique_ptr<NumberTableDocument> document, bool buttonsWhileLoading,
                                 QWidget* parent)
    : WorksheetForm(std::move(document), parent)
    , mButtonsWhileLoading(buttonsWhileLoading)
{
    lblNoOptions = AddNoOptionsText(fraTab[1]);
}

void NumberTableForm::addButtons(QVBoxLayout* column)
{
    buttons.build(fraTab[0], column);
    // Wraps a document member step as a click handler; IsLoading is read at each click, not when
    // the connection is made.
    const auto act = [this](void (NumberTableDocument::*step)()) {
        return [this, step] {
            if (IsLoading && !mButtonsWhileLoading)
                return;
            (table().*step)();
        };
    };
    connect(buttons.cmdBlock, &QPushButton::clicked, this, act(&NumberTableDocument::HideRandom));
    connect(buttons.cmdClear, &QPushButton::clicked, this, act(&NumberTableDocument::HideAll));
    connect(buttons.cmdFillTable, &QPushButton::clicked, this, act(&NumberTableDocument::ShowAllNumbers));
}
