#pragma once

class QWidget;

// The header and footer editor's "Custom..." button: the custom quotation
// and riddle editor, modal. When it closes, the custom list the header
// draws from is read again from the custom quotations file, which may be
// the one just saved or opened there.
void OpenCustomQuotationEditor(QWidget* parent);
