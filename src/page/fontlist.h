#pragma once

// The installed scalable font families offered in the font boxes.

#include <QString>
#include <QStringList>

// Adds the installed scalable families, each once, in the order found.
// "Arial" and "Times New Roman" are offered too when fontconfig gives them
// a family with the same metrics, so that settings and worksheet files
// made elsewhere keep their fonts.
void GetEnumeratedFonts(QStringList& list);

// The font a worksheet falls back to: "Arial" when the list offers it,
// else "Times New Roman" when it offers that, else empty.
QString DefaultFontNameOf(const QStringList& installed);

// The family a font name is drawn with on this machine.
QString ResolvedFontFamily(const QString& name);

// Forgets the gathered names so that the next call looks again.
void ReleaseEnumeratedFonts();
