#pragma once

// A box in which the user types a whole number. Keys other than digits
// (and "-" where allowed) are refused with a beep; a change rule may
// correct the text as it changes; the focus may select the first
// characters.

#include <QLineEdit>

#include <functional>

class NumberBox : public QLineEdit {
    Q_OBJECT
public:
    explicit NumberBox(QWidget* parent = nullptr);

    void setAllowMinus(bool allow) { m_allowMinus = allow; }
    // Characters selected from the start when the box takes the focus; 0 none.
    void setFocusSelection(int length) { m_focusSelection = length; }
    // Applied on every change of the text; returns the corrected text.
    void setChangeRule(std::function<QString(const QString&)> rule) { m_changeRule = std::move(rule); }

    // Whether the key would be accepted (digits, backspace, "-" if allowed).
    bool acceptsKey(const QKeyEvent& event) const;

    // The question count rule: below 1 or not a number "1", above 100 "100".
    static QString ClampRule(const QString& text, int low, int high, const QString& notANumber);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void applyChangeRule();

    bool m_allowMinus = false;
    int m_focusSelection = 0;
    bool m_applying = false;
    std::function<QString(const QString&)> m_changeRule;
};
