#pragma once

// Lets only the given characters be typed into a box: any other printable
// key is discarded with a beep. Editing and moving keys pass.

#include <QObject>
#include <QString>

class QLineEdit;

class CharacterFilter : public QObject {
    Q_OBJECT
public:
    CharacterFilter(const QString& allowed, QLineEdit* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString mAllowed;
};
