#pragma once

// Text in the Windows-1252 code page, the one-byte-per-character form of
// the custom quotations file and of the texts in worksheet files.

#include <QByteArray>
#include <QString>

// Every byte has a character: the five codes the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the C1 control
// characters of the same number, so that any file reads back unchanged.
QString FromWindows1252(const QByteArray& bytes);

// One byte per character; a character the code page cannot hold (one
// character even when it takes a surrogate pair) is written as "?".
QByteArray ToWindows1252(const QString& text);
