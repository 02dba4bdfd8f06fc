/*
 * Adds a dialog's three command buttons, translated, placed from point rectangles and wired up.
 * The accept button becomes the default, Cancel rejects the dialog and Help opens the given help
 * page.
 */
#include "printing/ui/dialoglayout.h"

#include "ui/dialogframe.h"
#include "diagnostics/ui/helpcommands.h"

#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>

CommandButtons AddCommandButtons(QDialog* dialog, const ButtonText& accept, const ButtonText& cancel,
                                 const QString& helpPage, const std::array<QRectF, 3>& places)
{
    const auto make = [dialog](const ButtonText& text) {
        return NewCommandButton(QCoreApplication::translate("DialogButtons", text.caption),
                                QString::fromLatin1(text.name),
                                QCoreApplication::translate("DialogButtons", text.tip), dialog);
    };
    CommandButtons buttons{make(accept), make(cancel),
                           make({QT_TRANSLATE_NOOP("DialogButtons", "&Help"), "cmdHelp",
                                 QT_TRANSLATE_NOOP("DialogButtons", "Shows help for this menu.")})};
    // places are taken in this order: accept, cancel, help.
    const std::array<QPushButton*, 3> all = {buttons.accept, buttons.cancel, buttons.help};
    for (size_t i = 0; i < all.size(); ++i)
        all[i]->setGeometry(PxRect(places[i].x(), places[i].y(), places[i].width(), places[i].height()));
    // Only the accept button's click is left unconnected; the caller decides what it does.
    buttons.accept->setDefault(true);
    QObject::connect(buttons.cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    QObject::connect(buttons.help, &QPushButton::clicked, dialog, [helpPage] { ShowWindowHelp(helpPage); });
    return buttons;
}
