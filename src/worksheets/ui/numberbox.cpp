#include "worksheets/ui/numberbox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

NumberBox::NumberBox(QWidget* parent)
    : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, &NumberBox::applyChangeRule);
}

bool NumberBox::acceptsKey(const QKeyEvent& event) const
{
    const QString text = event.text();
    if (event.key() == Qt::Key_Backspace)
        return true;
    if (text.isEmpty() || !text.at(0).isPrint())
        return true;  // navigation, Tab, function keys: not characters
    const QChar c = text.at(0);
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (m_allowMinus && c == QLatin1Char('-'));
}

void NumberBox::keyPressEvent(QKeyEvent* event)
{
    if (!acceptsKey(*event)) {
        QApplication::beep();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void NumberBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (m_focusSelection > 0) {
        // After the click that gave the focus has placed the cursor.
        QTimer::singleShot(0, this, [this] { setSelection(0, qMin(m_focusSelection, text().size())); });
    }
}

void NumberBox::applyChangeRule()
{
    if (!m_changeRule || m_applying)
        return;
    const QString corrected = m_changeRule(text());
    if (corrected == text())
        return;
    m_applying = true;
    setText(corrected);
    m_applying = false;
}

QString NumberBox::ClampRule(const QString& text, int low, int high, const QString& notANumber)
{
    bool ok = false;
    const long long value = text.trimmed().toLongLong(&ok);
    if (!ok)
        return notANumber;
    if (value < low)
        return QString::number(low);
    if (value > high)
        return QString::number(high);
    return text;
}
