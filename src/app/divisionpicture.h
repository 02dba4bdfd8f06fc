#pragma once

#include <QWidget>

class QPainter;

// The small pictures of the Symbols preferences: the division sign, the
// colon, and a worked example of each vertical division style. A click on
// a picture is reported so that the option beside it can be chosen.
class DivisionPicture : public QWidget {
    Q_OBJECT
public:
    enum class Kind { DivisionSign, Colon, LongDivision, BarDivision };

    explicit DivisionPicture(Kind kind, QWidget* parent = nullptr);

    Kind kind() const { return m_kind; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void paintSymbol(QPainter& painter) const;
    void paintLongDivision(QPainter& painter) const;
    void paintBarDivision(QPainter& painter) const;

    Kind m_kind;
};
