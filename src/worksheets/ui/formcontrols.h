#pragma once

// Small steps that every worksheet type's panel and form take alike.

#include <QLineEdit>
#include <QList>
#include <QRadioButton>
#include <QString>

// Names a control as the worksheet files and tests know it; a control of a
// numbered group also carries its index.
template <typename T>
T* named(T* widget, const QString& name, int index = -1)
{
    widget->setObjectName(name);
    if (index >= 0)
        widget->setProperty("index", index);
    return widget;
}

// A box's text changed only when it differs, so typing keeps its cursor.
inline void showText(QLineEdit* box, const QString& text)
{
    if (box->text() != text)
        box->setText(text);
}

// Checks the option at index; an index out of range leaves them as they are.
inline void checkOne(const QList<QRadioButton*>& options, int index)
{
    if (index >= 0 && index < options.size())
        options[index]->setChecked(true);
}
