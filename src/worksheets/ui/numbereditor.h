#pragma once

// The small box on the page in which the user changes one number of a
// question: a text box and an accept button, placed just above the label.

#include <QFrame>

class PageElement;
class PageWidget;
class QLineEdit;
class QToolButton;

class NumberEditor : public QFrame {
    Q_OBJECT
public:
    static constexpr double BoxWidth = 45;     // page units
    static constexpr double BoxHeight = 13.5;
    static constexpr double TextWidth = 33.75;

    explicit NumberEditor(PageWidget* page);

    QLineEdit* txtChange = nullptr;
    QToolButton* cmdChange = nullptr;
    PageElement* mlblSelected = nullptr;

    // Opens the box over the label with its caption selected.
    void BeginNumberEdit(PageElement* label, int maxLength = 3);
    // The box's place on the page for a label: just above it, centred.
    static QPointF PlaceFor(const PageElement& label);
    // Whether a text counts as a number (whole, decimal or signed).
    static bool IsNumeric(const QString& text);
    void close();

signals:
    // The accepted text, already written into the label's caption.
    void numberChanged(PageElement* label);

private:
    void accept();
    void place();

    PageWidget* m_page;
    QPointF m_pagePlace;
};
