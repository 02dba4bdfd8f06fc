/*
 * Picks the export file name from the worksheet's path, then from its window caption, then from
 * the fallback, taking the first one that gives a non-empty bare name.
 */
#include "files/exportname.h"

#include <QFileInfo>

namespace {

// The name without folder and without a worksheet file's ".tmy".
QString BareName(const QString& pathOrCaption)
{
    QString name = QFileInfo(pathOrCaption.trimmed()).fileName().trimmed();
    // The match ignores case, so "Week 3.TMY" also gives "Week 3".
    if (name.endsWith(QLatin1String(".tmy"), Qt::CaseInsensitive))
        name.chop(4);
    return name.trimmed();
}

}  // namespace

QString SuggestedExportName(const QString& worksheetPath, const QString& caption, const QString& extension,
                            const QString& fallback)
{
    QString name = BareName(worksheetPath);
    if (name.isEmpty())
        name = BareName(caption);
    if (name.isEmpty())
        name = fallback;
    return name + QLatin1Char('.') + extension;
}
