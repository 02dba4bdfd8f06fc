#include "worksheets/ui/numbertoggle.h"

#include <QStyleOptionButton>
#include <QStylePainter>

NumberToggle::NumberToggle(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent)
{
    setCheckable(true);
}

QPalette NumberToggle::TickedPalette(const QPalette& inherited)
{
    // The cached faces are keyed by the palette's identity: a copy of
    // one kept palette keeps it; a palette made anew for each button
    // would not.
    static qint64 inheritedKey = 0;
    static QPalette ticked;
    if (inheritedKey != inherited.cacheKey() || inheritedKey == 0) {
        ticked = inherited;
        ticked.setColor(QPalette::Button, QColor(0x2f, 0x6f, 0x9f));
        ticked.setColor(QPalette::ButtonText, Qt::white);
        inheritedKey = inherited.cacheKey();
    }
    return ticked;
}

void NumberToggle::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    if (isChecked())
        option.palette = TickedPalette(option.palette);
    painter.drawControl(QStyle::CE_PushButton, option);
}
