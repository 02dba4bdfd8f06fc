#pragma once

// The custom quotation editor, opened modally from the header and footer
// editor's "Custom..." button. It reads the custom quotations again when
// it closes.

class QWidget;

void OpenCustomQuotationEditor(QWidget* parent);
