#pragma once

// A small checkable number button of an options panel: ticked, it shows
// blue with white digits. Every such button draws from one palette per
// look (the inherited one, or the ticked one made from it), so the
// style's cached button faces serve all of them, in every window, in
// place of one face drawn and cached for each button.

#include <QPushButton>

class NumberToggle : public QPushButton {
public:
    explicit NumberToggle(const QString& caption, QWidget* parent = nullptr);

    // The palette a ticked button draws with, made from the one it
    // inherits; the same object while that one is unchanged.
    static QPalette TickedPalette(const QPalette& inherited);

protected:
    void paintEvent(QPaintEvent* event) override;
};
