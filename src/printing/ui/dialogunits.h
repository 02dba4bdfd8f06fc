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
