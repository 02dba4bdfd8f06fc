#pragma once

// The small box on the page in which the user changes one number of a
// question: a text box and an accept button, placed beside the label where
// it covers no other question. Enter or the button accepts; Esc, or a
// click anywhere outside the box, leaves the number as it was.

#include <QFrame>

class PageElement;
class PageModel;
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
    // The box's place on the page for a label, inside the page: to its
    // right, else to its left, below or above, the first that covers no
    // other question (its own sign or question number it may); where all
    // do, the one that covers least.
    static QPointF PlaceFor(const PageElement& label, const PageModel& page);
    // Whether a text counts as a number (whole, decimal or signed).
    static bool IsNumeric(const QString& text);
    void close();

signals:
    // The accepted text, already written into the label's caption.
    void numberChanged(PageElement* label);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void accept();
    void place();

    PageWidget* m_page;
    QPointF m_pagePlace;
};
