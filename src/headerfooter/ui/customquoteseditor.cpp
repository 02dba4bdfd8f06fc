/*
 * Runs the editor modally; the inner scope destroys it before OpenCustomQuotes rereads the file.
 */
#include "headerfooter/ui/customquoteseditor.h"

#include "headerfooter/riddles.h"
#include "headerfooter/ui/customquotesdialog.h"

void OpenCustomQuotationEditor(QWidget* parent)
{
    {
        CustomQuotesDialog dialog(parent);
        dialog.exec();
    }
    OpenCustomQuotes();
}
