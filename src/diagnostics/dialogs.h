#pragma once

// The one seam through which the program shows message boxes, file
// dialogs and the colour dialog. The program installs the real dialogs at
// start-up; tests install a scripted stand-in so that nothing waits on a
// modal window.

#include <QColor>
#include <QString>

#include <optional>

enum class MsgIcon { None, Information, Question, Warning, Critical };

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, SaveDiscardCancel };

enum class MsgResult { Ok, Cancel, Yes, No, Retry, Save, Discard };

struct MessageRequest {
    QString text;
    QString title;
    MsgIcon icon = MsgIcon::Information;
    MsgButtons buttons = MsgButtons::Ok;
};

struct FileDialogRequest {
    QString caption;
    QString directory;  // folder or suggested file path
    QString filter;     // Qt filter text, such as "Tallymoor Worksheet (*.tmy)"
};

class DialogProvider {
public:
    virtual ~DialogProvider() = default;
    virtual MsgResult message(const MessageRequest& request) = 0;
    // Empty when the user cancels.
    virtual QString openFileName(const FileDialogRequest& request) = 0;
    virtual QString saveFileName(const FileDialogRequest& request) = 0;
    // No value when the user cancels.
    virtual std::optional<QColor> color(const QColor& initial, const QString& title) = 0;
};

// The provider in force. Until one is installed, a stand-in answers every
// message with its first button and every file or colour dialog with a
// cancel, and logs what it was asked.
DialogProvider& Dialogs();

// What a run with nobody to ask answers a message: Yes to a question, so
// the work goes on; Cancel to a retry, so it does not loop; Discard to
// saving changes, as a run with nobody to ask has always closed; else OK.
MsgResult UnattendedAnswer(MsgButtons buttons);

// Installs a provider (not owned); nullptr restores the stand-in.
void SetDialogProvider(DialogProvider* provider);

// A message box with the program's title unless another is given.
MsgResult ShowMessage(const QString& text, MsgIcon icon = MsgIcon::Information,
                      MsgButtons buttons = MsgButtons::Ok, const QString& title = QString());
