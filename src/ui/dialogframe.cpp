/*
 * Gives the program's small dialogs their common frame and makes their command buttons; the two
 * functions share no state.
 */
#include "ui/dialogframe.h"

#include <QDialog>
#include <QPushButton>

void SetFixedDialogFrame(QDialog* dialog, const QString& name, const QString& caption)
{
    dialog->setObjectName(name);
    dialog->setWindowTitle(caption);
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                           | Qt::MSWindowsFixedSizeDialogHint);
}

QPushButton* NewCommandButton(const QString& caption, const QString& name, const QString& tip, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setToolTip(tip);
    // Otherwise a button with focus would become the default and take Enter from the dialog's
    // chosen default button.
    button->setAutoDefault(false);
    return button;
}
