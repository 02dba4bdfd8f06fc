#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;

// The Tips window (frmTips): one tip at a time, not modal, closed as soon
// as another window becomes active. Its check box is the ShowTips
// preference.
class TipsWindow : public QDialog {
    Q_OBJECT
public:
    explicit TipsWindow(QWidget* owner = nullptr);

    // Shows the Tips window owned by `owner`, or nothing when one is
    // already shown. Returns the window that is shown.
    static TipsWindow* showTips(QWidget* owner);

    int tipIndex() const { return m_index; }
    void showTip(int index);

protected:
    void changeEvent(QEvent* event) override;

private:
    void nextTip();

    QLabel* lblTipText = nullptr;
    QCheckBox* chkLoadTipsAtStartup = nullptr;
    int m_index = 0;
    bool m_wasActive = false;
};
