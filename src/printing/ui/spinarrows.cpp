/*
 * Two stacked arrow buttons that hold a bounded integer. A click on either arrow steps the value;
 * setValue clamps any value to the minimum and maximum and emits valueChanged only on a real
 * change. resizeEvent gives the top half to the up arrow and the rest to the down arrow.
 */
#include "printing/ui/spinarrows.h"

#include <QToolButton>

SpinArrows::SpinArrows(int minimum, int maximum, int value, QWidget* parent)
    : QWidget(parent), mMinimum(minimum), mMaximum(maximum), mValue(qBound(minimum, value, maximum))
{
    mUp = new QToolButton(this);
    mUp->setArrowType(Qt::UpArrow);
    mDown = new QToolButton(this);
    mDown->setArrowType(Qt::DownArrow);
    // Only arrows on the screen: a screen reader says what they do.
    mUp->setAccessibleName(tr("One more"));
    mDown->setAccessibleName(tr("One fewer"));
    for (QToolButton* arrow : {mUp, mDown}) {
        arrow->setAutoRepeat(true);
        // NoFocus leaves keyboard focus where it is; auto-repeat keeps stepping while an arrow is
        // held.
        arrow->setFocusPolicy(Qt::NoFocus);
    }
    connect(mUp, &QToolButton::clicked, this, &SpinArrows::stepUp);
    connect(mDown, &QToolButton::clicked, this, &SpinArrows::stepDown);
}

void SpinArrows::setValue(int value)
{
    const int bounded = qBound(mMinimum, value, mMaximum);
    // A value that clamps to the current one emits nothing. For example, 120 with a maximum of 99
    // while at 99.
    if (bounded == mValue)
        return;
    mValue = bounded;
    emit valueChanged(mValue);
}

void SpinArrows::resizeEvent(QResizeEvent*)
{
    const int half = height() / 2;
    mUp->setGeometry(0, 0, width(), half);
    // An odd height gives the extra pixel to the down arrow: 25 becomes 12 and 13.
    mDown->setGeometry(0, half, width(), height() - half);
}
