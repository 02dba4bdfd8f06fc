// Stands in for the custom quotation editor until it is merged: shows
// nothing and does nothing.

#include "headerfooter/ui/customquoteseditor.h"

void OpenCustomQuotationEditor(QWidget* parent)
{
    (void)parent;
}
