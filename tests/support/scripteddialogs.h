#pragma once

// A dialog provider for tests: records every request and answers from a
// script, so that no test waits on a modal window.

#include "diagnostics/dialogs.h"

#include <QList>
#include <QQueue>

class ScriptedDialogs final : public DialogProvider {
public:
    ScriptedDialogs() { SetDialogProvider(this); }
    ~ScriptedDialogs() override { SetDialogProvider(nullptr); }

    QList<MessageRequest> messages;
    QList<FileDialogRequest> fileRequests;
    QList<QColor> colorRequests;

    QQueue<MsgResult> messageAnswers;      // default: Ok (or Yes, or Discard)
    QQueue<QString> fileAnswers;           // default: cancelled
    QQueue<std::optional<QColor>> colorAnswers;  // default: cancelled

    MsgResult message(const MessageRequest& request) override;
    QString openFileName(const FileDialogRequest& request) override;
    QString saveFileName(const FileDialogRequest& request) override;
    std::optional<QColor> color(const QColor& initial, const QString& title) override;

    QString lastText() const { return messages.isEmpty() ? QString() : messages.last().text; }
};
