#pragma once

// A pair of small up and down arrows holding a whole number of their
// own; the upward arrow increases it. They do not follow the box they
// sit on: changing the value tells the owner, which writes it there.

#include <QWidget>

class QToolButton;

class SpinArrows : public QWidget {
    Q_OBJECT
public:
    SpinArrows(int minimum, int maximum, int value, QWidget* parent = nullptr);
    int value() const { return mValue; }
    void setValue(int value);
    void stepUp() { setValue(mValue + 1); }
    void stepDown() { setValue(mValue - 1); }
    QToolButton* upArrow() const { return mUp; }
    QToolButton* downArrow() const { return mDown; }

signals:
    void valueChanged(int value);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int mMinimum;
    int mMaximum;
    int mValue;
    QToolButton* mUp;
    QToolButton* mDown;
};
