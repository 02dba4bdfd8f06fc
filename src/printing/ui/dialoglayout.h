#pragma once

// The printing dialogs are laid out in points and twips, as designed; a
// screen pixel is 0.75 points (15 twips) at the usual 96 dpi.

#include <QRect>
#include <QtMath>

inline int Px(double points) { return qRound(points / 0.75); }
inline int PxFromTwips(double twips) { return qRound(twips / 15.0); }
inline QRect PxRect(double left, double top, double width, double height)
{
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

#include <QRectF>
#include <QString>
#include <array>

class QDialog;
class QPushButton;

// Caption and tip marked with QT_TRANSLATE_NOOP("DialogButtons", ...).
struct ButtonText {
    const char* caption;
    const char* name;
    const char* tip;
};

struct CommandButtons {
    QPushButton* accept;
    QPushButton* cancel;
    QPushButton* help;
};

// The dialog's default button, its cancel button (closes it) and a Help
// button that shows helpPage, at the given places in points.
CommandButtons AddCommandButtons(QDialog* dialog, const ButtonText& accept, const ButtonText& cancel,
                                 const QString& helpPage, const std::array<QRectF, 3>& places);
