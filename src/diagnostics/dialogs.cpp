/*
 * Sends every dialog through one process-wide provider pointer. When no provider is set, a
 * built-in unattended provider logs each message, answers it according to its button set, and
 * cancels every file and colour dialog. SetDialogProvider swaps the pointer, and ShowMessage fills
 * in the program title before going through Dialogs().
 */
#include "diagnostics/dialogs.h"

#include "settings/globals.h"

#include <QDebug>

MsgResult UnattendedAnswer(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::YesNo:
    case MsgButtons::YesNoCancel:
        return MsgResult::Yes;
    case MsgButtons::RetryCancel:
        return MsgResult::Cancel;
    case MsgButtons::SaveDiscardCancel:
        return MsgResult::Discard;
    default:
        return MsgResult::Ok;
    }
}

namespace {

class UnattendedDialogs final : public DialogProvider {
public:
    MsgResult message(const MessageRequest& request) override
    {
        qWarning().noquote() << "Unattended message:" << request.title << "-" << request.text;
        return UnattendedAnswer(request.buttons);
    }
    QString openFileName(const FileDialogRequest&) override { return {}; }
    QString saveFileName(const FileDialogRequest&) override { return {}; }
    std::optional<QColor> color(const QColor&, const QString&) override { return std::nullopt; }
};

UnattendedDialogs unattended;
DialogProvider* current = nullptr;

}  // namespace

DialogProvider& Dialogs()
{
    // The pointer is not owned, so a caller that destroys its provider must first pass nullptr to
    // SetDialogProvider.
    return current ? *current : unattended;
}

void SetDialogProvider(DialogProvider* provider)
{
    current = provider;
}

MsgResult ShowMessage(const QString& text, MsgIcon icon, MsgButtons buttons, const QString& title)
{
    // An empty title, including the default argument, becomes AppTitle.
    return Dialogs().message({text, title.isEmpty() ? QString::fromLatin1(AppTitle) : title, icon, buttons});
}
