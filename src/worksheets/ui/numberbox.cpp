/*
 * Implements the whole-number box and its validator. The validator judges the whole text each time
 * it would change; refused input leaves the text as it was and raises inputRejected, which beeps.
 * After an accepted change the change rule may rewrite the text, with m_applying keeping the
 * setText inside it from running the rule again. holdsNumber reuses the validator to tell a
 * finished number from a blank or lone minus, and FirstBoxWithoutNumber walks a window's boxes
 * with it.
 */
#include "worksheets/ui/numberbox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

QValidator::State WholeNumberValidator::validate(QString& input, int& pos) const
{
    Q_UNUSED(pos);
    // A minus counts only as the first character and only where allowed: "-12" is Acceptable, "-"
    // Intermediate, "1-2" and "--1" Invalid.
    const bool sign = m_allowMinus && input.startsWith(QLatin1Char('-'));
    for (qsizetype i = sign ? 1 : 0; i < input.size(); ++i) {
        const QChar c = input.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return Invalid;
    }
    return input.size() > (sign ? 1 : 0) ? Acceptable : Intermediate;
}

NumberBox::NumberBox(QWidget* parent)
    : QLineEdit(parent)
    , m_validator(new WholeNumberValidator(this))
{
    setValidator(m_validator);
    connect(this, &QLineEdit::textChanged, this, &NumberBox::applyChangeRule);
    // A refused key, paste or drop: the text stays as it was.
    connect(this, &QLineEdit::inputRejected, this, [] { QApplication::beep(); });
}

void NumberBox::setAllowMinus(bool allow)
{
    m_validator->setAllowMinus(allow);
}

QString NumberBox::fieldName() const
{
    if (!m_fieldName.isEmpty())
        return m_fieldName;
    // A tooltip "Number of Questions." gives "Number of Questions"; with no tooltip the object
    // name is used.
    QString name = toolTip().trimmed();
    if (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    return name.isEmpty() ? objectName() : name;
}

bool NumberBox::holdsNumber() const
{
    QString content = text();
    // An empty box counts only where blank is allowed; a lone "-" never counts.
    if (content.isEmpty() && m_blankAllowed)
        return true;
    int pos = 0;
    return m_validator->validate(content, pos) == QValidator::Acceptable;
}

void NumberBox::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The line edit handles the key first; accept then marks Enter as handled before the window is
    // asked to apply the box.
    QLineEdit::keyPressEvent(event);
    if (enter) {
        event->accept();
        emit enterPressed();
    }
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
    // setText below emits textChanged again; m_applying stops that second call from applying the
    // rule once more.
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
    // Parsing as long long lets a long digit string such as "99999999999" clamp to high instead of
    // failing; with low 1 and high 100, "0" gives "1", "250" gives "100" and "abc" gives
    // notANumber.
    const long long value = text.trimmed().toLongLong(&ok);
    if (!ok)
        return notANumber;
    if (value < low)
        return QString::number(low);
    if (value > high)
        return QString::number(high);
    return text;
}

NumberBox* FirstBoxWithoutNumber(const QWidget* parent)
{
    for (NumberBox* box : parent->findChildren<NumberBox*>()) {
        // Disabled by its own option (an unticked limit), not by a hidden tab.
        if (box->testAttribute(Qt::WA_ForceDisabled))
            continue;
        if (!box->holdsNumber())
            return box;
    }
    return nullptr;
}
