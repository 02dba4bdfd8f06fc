#pragma once

// The file name offered when a worksheet is exported: the name of its
// file, or of its window for one never saved, never a fixed "Worksheet".

#include <QString>

// "Week 3.pdf" for "/home/ann/Week 3.tmy" (folder and ".tmy" dropped) or
// for the caption "Week 3"; fallback when neither gives a name. extension
// comes without its dot.
QString SuggestedExportName(const QString& worksheetPath, const QString& caption, const QString& extension,
                            const QString& fallback = QStringLiteral("Worksheet"));
