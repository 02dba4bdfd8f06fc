#include "app/fitwarning.h"

#include "diagnostics/dialogs.h"

#include <QCoreApplication>

bool GoOnThoughQuestionsDoNotFit(const QString& notice, const QString& action)
{
    if (notice.isEmpty())
        return true;
    // One whole question per verb, so that each language words it its own way.
    const QString question = action == QLatin1String("Print")
                                 ? QCoreApplication::translate("FitWarning", "Print the worksheet as it is?")
                                 : QCoreApplication::translate("FitWarning", "Export the worksheet as it is?");
    const QString text = notice + QStringLiteral("\r\n\r\n") + question;
    return ShowMessage(text, MsgIcon::Warning, MsgButtons::YesNo) == MsgResult::Yes;
}
