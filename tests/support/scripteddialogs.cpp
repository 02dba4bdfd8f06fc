/*
 * Each request is recorded first, then answered from the front of its queue; an empty queue falls
 * back to a default answer.
 */
#include "support/scripteddialogs.h"

MsgResult ScriptedDialogs::message(const MessageRequest& request)
{
    messages.append(request);
    if (!messageAnswers.isEmpty())
        return messageAnswers.dequeue();
    // Defaults: Discard for save prompts, Yes for any yes/no prompt, Ok otherwise.
    if (request.buttons == MsgButtons::SaveDiscardCancel)
        return MsgResult::Discard;
    return (request.buttons == MsgButtons::YesNo || request.buttons == MsgButtons::YesNoCancel)
        ? MsgResult::Yes
        : MsgResult::Ok;
}

QString ScriptedDialogs::openFileName(const FileDialogRequest& request)
{
    fileRequests.append(request);
    return fileAnswers.isEmpty() ? QString() : fileAnswers.dequeue();
}

QString ScriptedDialogs::saveFileName(const FileDialogRequest& request)
{
    // Shares the open log and queue, so answers for both kinds come from fileAnswers in call
    // order.
    return openFileName(request);
}

std::optional<QColor> ScriptedDialogs::color(const QColor& initial, const QString&)
{
    colorRequests.append(initial);
    return colorAnswers.isEmpty() ? std::nullopt : colorAnswers.dequeue();
}
