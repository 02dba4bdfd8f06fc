#pragma once

// What the program's small fixed-size windows share: their frame and
// their command buttons.

#include <QString>

class QDialog;
class QPushButton;
class QWidget;

// Names and captions a dialog and gives it a fixed border with a close
// button only (no minimise, no maximise, no context help).
void SetFixedDialogFrame(QDialog* dialog, const QString& name, const QString& caption);

// A command button with its tooltip. Only the button made default
// answers Enter.
QPushButton* NewCommandButton(const QString& caption, const QString& name, const QString& tip,
                              QWidget* parent);
