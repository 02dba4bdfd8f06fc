#pragma once

// The picture dialog's rules, without widgets: where it starts, the
// folder it remembers, the path of a chosen file, how a picture is fitted
// into its preview box, and loading the picture for the header.

#include "page/pagepicture.h"
#include "page/pictures/picture.h"

#include <QRectF>
#include <QSizeF>
#include <QString>

// The preview box and the area a picture is fitted into, in twips.
inline constexpr double PreviewBoxWidthTwips = 1935;
inline constexpr double PreviewBoxHeightTwips = 1305;
inline constexpr double PreviewFitWidthTwips = 1905;
inline constexpr double PreviewFitHeightTwips = 1290;
inline constexpr double TwipsPerPoint = 20;

// The file kinds offered (the ones the header can show).
inline const char* const PictureFileFilter = "*.bmp;*.wmf;*.gif;*.jpg;*.png";

inline const char* const ClipartLocationMissingMessage =
    QT_TRANSLATE_NOOP("Messages", "The most recently saved clipart location is not available or cannot be found. If the "
    "clipart location was on a floppy disk, ensure that the disk is inserted in the drive. If it "
    "was on a network drive, ensure that the network drive is available.");
inline const char* const DriveNotReadyMessage = QT_TRANSLATE_NOOP("Messages", "The drive is not ready. Is there a disk in the drive?");
inline const char* const PictureNotLoadedText =
    QT_TRANSLATE_NOOP("Messages", "The selected picture could not be loaded. It may be corrupt or in the wrong format.");

// The largest size with the picture's proportions that fits the preview
// (small pictures are enlarged), centred in the preview box; in twips.
QRectF FitPreviewPicture(const QSizeF& naturalTwips);

// The folder stored by "Remember Clipart Folder"; empty when none is.
QString StoredClipartFolder();
// Writes the folder into the store at once.
void RememberClipartFolder(const QString& folder);
// Where the dialog opens: the stored folder, or the user's Pictures folder
// when none is stored (the home folder when there is no Pictures folder).
// available is false when a stored folder cannot be shown.
QString StartingClipartFolder(bool* available);

// The full path of a file shown in a folder, with one separator.
QString PicturePathIn(const QString& folder, const QString& fileName);

// The picture in the file, or nullptr when it cannot be loaded (why, in
// words for the preview box, goes to reason).
PagePicturePtr LoadChosenPicture(const QString& path, QString* reason = nullptr);
// Why a picture could not be loaded, in a sentence; empty for None.
QString PictureProblemText(PictureError error);
