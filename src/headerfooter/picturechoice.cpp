/*
 * Implements the picture dialog's helpers: fitting a picture into the preview box, storing and
 * choosing the clipart folder through the settings store under the Options key, joining a folder
 * and file name, and loading a picture with a sentence that tells why loading failed.
 */
#include "headerfooter/picturechoice.h"

#include "page/pictures/filepagepicture.h"
#include "page/pictures/picturefit.h"
#include "settings/globals.h"
#include "settings/store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString OptionsKey() { return RegistryRoot + QStringLiteral("\\Options"); }
const QString ClipartValue = QStringLiteral("Clipart");

}  // namespace

QRectF FitPreviewPicture(const QSizeF& naturalTwips)
{
    const QSizeF size = FitPictureSize(naturalTwips, QSizeF(PreviewFitWidthTwips, PreviewFitHeightTwips));
    // Example: a fitted size of 1905 by 1000 twips is placed at left (1935 - 1905) / 2 = 15 and
    // top (1305 - 1000) / 2 = 152.5.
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
    // A stored folder is returned even when it cannot be shown, with available false; without one,
    // available is true and the Pictures folder is used, or the home folder when Pictures is empty
    // or no folder.
    const QString stored = StoredClipartFolder();
    if (!stored.isEmpty()) {
        const QFileInfo info(stored);
        if (available)
            *available = info.isDir() && info.isReadable();
        return stored;
    }
    if (available)
        *available = true;
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty() && QFileInfo(pictures).isDir())
        return pictures;
    return QDir::homePath();
}

QString PicturePathIn(const QString& folder, const QString& fileName)
{
    // Example: "/art" and "a.png" give "/art/a.png"; "/art/" gives the same, with no doubled
    // separator.
    if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QDir::separator()))
        return folder + fileName;
    return folder + QLatin1Char('/') + fileName;
}

PagePicturePtr LoadChosenPicture(const QString& path, QString* reason)
{
    PictureError error = PictureError::None;
    PagePicturePtr picture = LoadPagePicture(path, &error);
    if (!picture && reason)
        *reason = PictureProblemText(error);
    return picture;
}

QString PictureProblemText(PictureError error)
{
    switch (error) {
    case PictureError::None:
        return QString();
    case PictureError::FileNotFound:
    // A missing file and a missing folder share one sentence.
    case PictureError::PathNotFound:
        return QCoreApplication::translate("Pictures", "The file is no longer there.");
    case PictureError::CannotRead:
        return QCoreApplication::translate("Pictures", "The file cannot be read (no permission?).");
    case PictureError::Empty:
        return QCoreApplication::translate("Pictures", "The file is empty.");
    case PictureError::TooLarge:
        return QCoreApplication::translate("Pictures", "The picture is too large to use.");
    case PictureError::NotAPicture:
        return QCoreApplication::translate("Pictures", "The file is not a picture (BMP, GIF, JPEG, PNG or WMF).");
    case PictureError::Corrupt:
        return QCoreApplication::translate("Pictures", "The picture is damaged.");
    }
    // Reached only for a value outside the listed errors.
    return QString();
}
