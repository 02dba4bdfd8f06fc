#include "app/fitwarning.h"

#include "diagnostics/dialogs.h"

bool GoOnThoughQuestionsDoNotFit(const QString& notice, const QString& action)
{
    if (notice.isEmpty())
        return true;
    const QString text = notice + QStringLiteral("\r\n\r\n%1 the worksheet as it is?").arg(action);
    return ShowMessage(text, MsgIcon::Warning, MsgButtons::YesNo) == MsgResult::Yes;
}
