#pragma once

#include <QWidget>

class QLabel;

// The window shown while the program starts: a picture, the version and
// the maker's notice, centred, without caption buttons.
class SplashWindow : public QWidget {
    Q_OBJECT
public:
    explicit SplashWindow(QWidget* parent = nullptr);

    // "Version  3.0.0055" for version 3.0.55 (two blanks after the word).
    static QString versionLabelText(int major, int minor, int revision);

private:
    QLabel* m_version = nullptr;
};
