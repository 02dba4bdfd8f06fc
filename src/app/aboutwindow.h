#pragma once

#include <QDialog>

// The About window (frmAbout): the program's picture, its version and the
// maker's notice.
class AboutWindow : public QDialog {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget* parent = nullptr);
};
