#include "headerfooter/picturechoice.h"

#include "page/pictures/filepagepicture.h"
#include "page/pictures/picturefit.h"
#include "settings/globals.h"
#include "settings/store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QString OptionsKey() { return RegistryRoot + QStringLiteral("\\Options"); }
const QString ClipartValue = QStringLiteral("Clipart");

}  // namespace

QRectF FitPreviewPicture(const QSizeF& naturalTwips)
{
    const QSizeF size = FitPictureSize(naturalTwips, QSizeF(PreviewFitWidthTwips, PreviewFitHeightTwips));
    return QRectF((PreviewBoxWidthTwips - size.width()) / 2, (PreviewBoxHeightTwips - size.height()) / 2,
                  size.width(), size.height());
}

QString StoredClipartFolder()
{
    return QueryValue(OptionsKey(), ClipartValue).text;
}

void RememberClipartFolder(const QString& folder)
{
    CreateKey(OptionsKey());
    SetValue(OptionsKey(), ClipartValue, folder, REG_SZ);
}

QString StartingClipartFolder(bool* available)
{
    QString folder = StoredClipartFolder();
    if (folder.isEmpty())
        folder = QCoreApplication::applicationDirPath();
    const QFileInfo info(folder);
    if (available)
        *available = info.isDir() && info.isReadable();
    return folder;
}

QString PicturePathIn(const QString& folder, const QString& fileName)
{
    if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QDir::separator()))
        return folder + fileName;
    return folder + QLatin1Char('/') + fileName;
}

PagePicturePtr LoadChosenPicture(const QString& path)
{
    return LoadPagePicture(path);
}
