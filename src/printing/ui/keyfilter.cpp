/*
 * Filters key presses on a line edit, turning away any whose text has a printable character
 * outside the allowed set. As a child of the box, it is deleted with the box.
 */
#include "printing/ui/keyfilter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

CharacterFilter::CharacterFilter(const QString& allowed, QLineEdit* box)
    : QObject(box), mAllowed(allowed)
{
    box->installEventFilter(this);
}

bool CharacterFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    // Shortcuts with Ctrl or Alt are not typing.
    if (text.isEmpty() || key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    // One disallowed character rejects the whole key event; returning true keeps the event from
    // the box.
    for (const QChar c : text) {
        if (c.isPrint() && !mAllowed.contains(c)) {
            QApplication::beep();
            return true;
        }
    }
    return false;
}
