#pragma once

// A mouse click where a user would click a button. A check box or an
// option button takes clicks only on its box and its caption, and its
// widget may be wider than both (a layout stretches it), so its centre
// is not a safe place: the centre of its click area is.

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

inline void ClickButton(QAbstractButton* button)
{
    QPoint at = button->rect().center();
    QStyle::SubElement clickArea = QStyle::SE_PushButtonContents;
    if (qobject_cast<QRadioButton*>(button))
        clickArea = QStyle::SE_RadioButtonClickRect;
    else if (qobject_cast<QCheckBox*>(button))
        clickArea = QStyle::SE_CheckBoxClickRect;
    if (clickArea != QStyle::SE_PushButtonContents) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        at = button->style()->subElementRect(clickArea, &option, button).center();
    }
    QTest::mouseClick(button, Qt::LeftButton, {}, at);
}
