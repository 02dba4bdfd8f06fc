#pragma once

// A box in which the user types a whole number. A validator holds the text
// to digits (and a leading "-" where allowed) however it comes in: typed,
// pasted or dropped; what it refuses beeps. A change rule may correct the
// text as it changes; the focus may select the first characters; Enter
// asks the window to apply the box.

#include <QLineEdit>
#include <QValidator>

#include <functional>

// Digits, with at most one "-" in front where allowed. An empty text and a
// lone "-" are on their way to a number; anything else is refused whole.
class WholeNumberValidator : public QValidator {
    Q_OBJECT
public:
    explicit WholeNumberValidator(QObject* parent = nullptr)
        : QValidator(parent)
    {
    }
    void setAllowMinus(bool allow) { m_allowMinus = allow; }
    State validate(QString& input, int& pos) const override;

private:
    bool m_allowMinus = false;
};

class NumberBox : public QLineEdit {
    Q_OBJECT
public:
    explicit NumberBox(QWidget* parent = nullptr);

    void setAllowMinus(bool allow);
    // Characters selected from the start when the box takes the focus; 0 none.
    void setFocusSelection(int length) { m_focusSelection = length; }
    // Applied on every change of the text; returns the corrected text.
    void setChangeRule(std::function<QString(const QString&)> rule) { m_changeRule = std::move(rule); }

    // The name a message gives the box ("Start at"); the tooltip without
    // its full stop when none is set.
    void setFieldName(const QString& name) { m_fieldName = name; }
    QString fieldName() const;
    // A box whose blank means something ("no limit") never lacks a number.
    void setBlankAllowed(bool allowed) { m_blankAllowed = allowed; }
    // Whether the box holds a number its window can use: an enabled box
    // that is blank (or only "-") does not.
    bool holdsNumber() const;

    // The question count rule: below 1 or not a number "1", above 100 "100".
    static QString ClampRule(const QString& text, int low, int high, const QString& notANumber);

signals:
    // Enter or Return in the box, whatever it holds.
    void enterPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void applyChangeRule();

    WholeNumberValidator* m_validator = nullptr;
    int m_focusSelection = 0;
    bool m_applying = false;
    bool m_blankAllowed = false;
    QString m_fieldName;
    std::function<QString(const QString&)> m_changeRule;
};

// The first enabled box under parent that holds no number, in the order
// the boxes were made; nullptr when every one does.
NumberBox* FirstBoxWithoutNumber(const QWidget* parent);
