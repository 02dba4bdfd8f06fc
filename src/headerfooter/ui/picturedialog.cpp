/*
 * Lets the user browse folders for a picture, preview it in a fixed-size box and confirm it with
 * OK. Two file-system models drive the views: one lists folders in the tree, the other lists the
 * current folder's picture files. setFolder keeps mFolder, the path box, the tree selection and
 * the list root in step. Every way of choosing a file (a click, the arrow keys or a typed path)
 * ends in fileClicked, which loads the file into mPicture and then either draws it with
 * showPreview or shows the reason it failed. okClicked will not accept while a chosen path has no
 * loaded picture.
 */
#include "headerfooter/ui/picturedialog.h"

#include "diagnostics/dialogs.h"
#include "diagnostics/ui/helpcommands.h"
#include "headerfooter/picturechoice.h"
#include "ui/dialogframe.h"

#include <QCoreApplication>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Twips to this screen's pixels.
double PixelsPerTwip(const QWidget* widget) { return widget->logicalDpiX() / 72.0 / TwipsPerPoint; }

}  // namespace

// Builds and wires the widgets, then opens the starting clipart folder, falling back to the home
// folder with a message.
PictureDialog::PictureDialog(QWidget* parent)
    : QDialog(parent)
{
    SetFixedDialogFrame(this, QStringLiteral("frmLoadPicture"), tr("Select New Picture"));

    // Both models list hidden entries and never list "." or "..".
    const QDir::Filters hidden = QDir::Hidden | QDir::NoDotAndDotDot;
    mFolders = new QFileSystemModel(this);
    mFolders->setFilter(QDir::AllDirs | QDir::Drives | hidden);
    mFolders->setRootPath(QDir::rootPath());
    dirNewPicture = new QTreeView(this);
    dirNewPicture->setObjectName(QStringLiteral("dirNewPicture"));
    dirNewPicture->setAccessibleName(tr("Folders"));
    dirNewPicture->setModel(mFolders);
    // Leaves only the name column, hiding size, type and date.
    for (int column = 1; column < mFolders->columnCount(); ++column)
        dirNewPicture->hideColumn(column);
    dirNewPicture->header()->hide();
    dirNewPicture->setMinimumSize(220, 260);

    mFiles = new QFileSystemModel(this);
    mFiles->setFilter(QDir::Files | hidden);
    // PictureFileFilter holds semicolon-separated patterns; with disabling turned off, files that
    // do not match are hidden rather than greyed out.
    mFiles->setNameFilters(QString::fromLatin1(PictureFileFilter).split(QLatin1Char(';')));
    mFiles->setNameFilterDisables(false);
    filNewPicture = new QListView(this);
    filNewPicture->setObjectName(QStringLiteral("filNewPicture"));
    filNewPicture->setAccessibleName(tr("Pictures"));
    filNewPicture->setModel(mFiles);
    filNewPicture->setMinimumSize(180, 260);

    mPreviewBox = new QFrame(this);
    mPreviewBox->setObjectName(QStringLiteral("picPreview"));
    mPreviewBox->setFrameShape(QFrame::Box);
    // The box size is fixed in twips and converted to pixels; if TwipsPerPoint is 20, a logical
    // DPI of 96 gives 96/72/20 = 1/15 pixel per twip, so 1440 twips become 96 pixels.
    const double scale = PixelsPerTwip(this);
    mPreviewBox->setFixedSize(qRound(PreviewBoxWidthTwips * scale), qRound(PreviewBoxHeightTwips * scale));
    imgPicture = new QLabel(mPreviewBox);
    imgPicture->setObjectName(QStringLiteral("imgPicture"));
    imgPicture->setScaledContents(true);
    imgPicture->hide();
    lblPreviewMessage = new QLabel(mPreviewBox);
    lblPreviewMessage->setObjectName(QStringLiteral("lblPreviewMessage"));
    lblPreviewMessage->setWordWrap(true);
    lblPreviewMessage->setAlignment(Qt::AlignCenter);
    // Insets the message 3 pixels left and right and 2 pixels top and bottom, inside the frame;
    // this is set once because the box never resizes.
    lblPreviewMessage->setGeometry(mPreviewBox->rect().adjusted(3, 2, -3, -2));
    // A few short lines must fit the small box.
    QFont small = lblPreviewMessage->font();
    // Uses 85% of the label's own font size.
    small.setPointSizeF(small.pointSizeF() * 0.85);
    lblPreviewMessage->setFont(small);
    lblPreviewMessage->hide();

    txtPath = new QLineEdit(this);
    txtPath->setObjectName(QStringLiteral("txtPath"));
    txtPath->setToolTip(tr("Type a folder or a picture's path and press Enter."));
    txtPath->setPlaceholderText(tr("Folder or picture path"));

    QPushButton* remember = NewCommandButton(tr("&Remember Clipart Folder"), QStringLiteral("cmdClipartLocate"),
                                             tr("Saves the location of the selected clipart files."), this);
    QPushButton* ok = NewCommandButton(tr("&OK"), QStringLiteral("cmdOK"),
                                       tr("Inserts the clipart and closes this dialog."), this);
    QPushButton* close = NewCommandButton(tr("&Close"), QStringLiteral("cmdClose"), tr("Closes this dialog."), this);
    QPushButton* help = NewCommandButton(tr("Hel&p"), QStringLiteral("cmdHelp"), tr("Shows help for this dialog."), this);
    ok->setDefault(true);

    auto* outer = new QVBoxLayout(this);
    auto* pathRow = new QHBoxLayout;
    auto* pathLabel = new QLabel(tr("&Look in:"), this);
    pathLabel->setBuddy(txtPath);
    pathRow->addWidget(pathLabel);
    pathRow->addWidget(txtPath, 1);
    outer->addLayout(pathRow);
    auto* layout = new QHBoxLayout;
    outer->addLayout(layout);
    layout->addWidget(dirNewPicture);
    layout->addWidget(filNewPicture);
    auto* side = new QVBoxLayout;
    side->addWidget(mPreviewBox);
    side->addWidget(remember);
    side->addStretch();
    side->addWidget(ok);
    side->addWidget(close);
    side->addWidget(help);
    layout->addLayout(side);
    // The dialog takes its layout's size hint and cannot be resized.
    outer->setSizeConstraint(QLayout::SetFixedSize);

    // The keyboard browses as the mouse does.
    connect(dirNewPicture->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& index) {
                // setFolder's own setCurrentIndex emits this signal again; the comparison with
                // mFolder stops that from reloading the folder a second time.
                if (index.isValid() && mFolders->filePath(index) != mFolder)
                    setFolder(mFolders->filePath(index));
            });
    // This makes arrow keys in the list load each picture as it becomes current.
    connect(filNewPicture->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& index) {
                // The model keeps the folders above a folder shown before; they are not pictures.
                if (index.isValid() && !mFiles->isDir(index))
                    fileClicked(mFiles->fileName(index));
            });
    connect(filNewPicture, &QListView::clicked, this, [this](const QModelIndex& index) {
        // A click on a new item first fires currentChanged, which loads it; the path comparison
        // skips a second load. Clicking a file that is already current but no longer selected, for
        // example after a typed path, still reloads it.
        if (!mFiles->isDir(index) && PicturePathIn(mFolder, mFiles->fileName(index)) != SelectedPicturePath)
            fileClicked(mFiles->fileName(index));
    });
    // The folder tree fills in the background: show the folder once it is there.
    connect(mFolders, &QFileSystemModel::directoryLoaded, this, [this](const QString& path) {
        // directoryLoaded reports each folder as it finishes loading; when that folder lies on the
        // way to mFolder, scrolling again reaches the node that now exists.
        if (mFolder.startsWith(path))
            dirNewPicture->scrollTo(mFolders->index(mFolder));
    });
    connect(remember, &QPushButton::clicked, this, &PictureDialog::rememberClipartFolder);
    connect(ok, &QPushButton::clicked, this, &PictureDialog::okClicked);
    connect(txtPath, &QLineEdit::returnPressed, this, [this] { goToTypedPath(txtPath->text()); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [] { ShowWindowHelp(QStringLiteral("Change Picture.htm")); });

    bool available = false;
    // Reports through the flag whether the saved clipart folder is there at all.
    ClipartFolder = StartingClipartFolder(&available);
    // At this point mFolder is still empty, so a failing setFolder stays silent and only the
    // clipart message appears.
    if (!available || !setFolder(ClipartFolder)) {
        ShowMessage(QCoreApplication::translate("Messages", ClipartLocationMissingMessage), MsgIcon::Information);
        setFolder(QDir::homePath());
    }
}

// Returns false and changes nothing unless the path is a readable directory.
bool PictureDialog::setFolder(const QString& folder)
{
    const QFileInfo info(folder);
    if (!info.isDir() || !info.isReadable() || !QDir(folder).isReadable()) {
        // mFolder is empty only before the first successful call, so only later failures show this
        // message.
        if (!mFolder.isEmpty())
            ShowMessage(QCoreApplication::translate("Messages", DriveNotReadyMessage), MsgIcon::Information);
        return false;
    }
    // Storing the absolute path keeps comparisons with the model's file paths and with
    // PicturePathIn consistent.
    mFolder = info.absoluteFilePath();
    txtPath->setText(QDir::toNativeSeparators(mFolder));
    const QModelIndex folderIndex = mFolders->index(mFolder);
    dirNewPicture->setCurrentIndex(folderIndex);
    dirNewPicture->scrollTo(folderIndex);
    // Setting the root path starts loading that folder and returns the index to use as the list's
    // root.
    filNewPicture->setRootIndex(mFiles->setRootPath(mFolder));
    return true;
}

void PictureDialog::fileClicked(const QString& fileName)
{
    SelectedPicturePath = PicturePathIn(mFolder, fileName);
    txtPath->setText(QDir::toNativeSeparators(SelectedPicturePath));
    // Clears the old picture first, so a failed load leaves mPicture empty and OK refuses it.
    mPicture.reset();
    imgPicture->clear();
    imgPicture->hide();
    lblPreviewMessage->hide();
    // Lets the cleared box repaint before a load that may be slow, while keeping clicks and keys
    // from running here again.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QString reason;
    mPicture = LoadChosenPicture(SelectedPicturePath, &reason);
    // While browsing the reason shows in place of the picture; only OK
    // stops to say it.
    if (!mPicture) {
        showPreviewMessage(tr("Cannot show this picture.") + QLatin1Char('\n') + reason);
        return;
    }
    showPreview();
}

void PictureDialog::showPreviewMessage(const QString& text)
{
    lblPreviewMessage->setText(text);
    lblPreviewMessage->setToolTip(text);
    lblPreviewMessage->show();
}

QString PictureDialog::previewMessage() const
{
    // Returns an empty string while no message is showing.
    return lblPreviewMessage->isHidden() ? QString() : lblPreviewMessage->text();
}

void PictureDialog::goToTypedPath(const QString& typed)
{
    QString path = QDir::fromNativeSeparators(typed.trimmed());
    // Expands a leading tilde: "~/pics" becomes the home path followed by "/pics".
    if (path.startsWith(QLatin1String("~/")) || path == QLatin1String("~"))
        path = QDir::homePath() + path.mid(1);
    const QFileInfo info(path);
    if (info.isDir()) {
        setFolder(info.absoluteFilePath());
        return;
    }
    if (info.isFile() && setFolder(info.absolutePath())) {
        // Selecting it in the list loads it as a click would.
        filNewPicture->setCurrentIndex(mFiles->index(info.absoluteFilePath()));
        // Loads the file directly only if selecting it did not already load it.
        if (SelectedPicturePath != PicturePathIn(mFolder, info.fileName()))
            fileClicked(info.fileName());
        return;
    }
    // The previous choice stays in SelectedPicturePath and mPicture; only the box changes.
    imgPicture->hide();
    showPreviewMessage(tr("There is no folder or file by that name."));
}

void PictureDialog::okClicked()
{
    // With nothing chosen OK simply accepts; a chosen file that failed to load keeps the dialog
    // open.
    if (!SelectedPicturePath.isEmpty() && !mPicture) {
        ShowMessage(QCoreApplication::translate("Messages", PictureNotLoadedText), MsgIcon::Information);
        return;
    }
    accept();
}

QRect PictureDialog::previewGeometry() const
{
    if (!mPicture)
        return {};
    // naturalSize is in points, so multiplying by TwipsPerPoint gives twips for FitPreviewPicture;
    // the result is scaled to pixels and rounded outward to whole pixels.
    const QRectF twips = FitPreviewPicture(mPicture->naturalSize() * TwipsPerPoint);
    const double scale = PixelsPerTwip(this);
    return QRectF(twips.topLeft() * scale, twips.size() * scale).toAlignedRect();
}

void PictureDialog::showPreview()
{
    const QRect area = previewGeometry();
    const qreal ratio = devicePixelRatioF();
    // fileClicked calls this only after a successful load. The image is sized in device pixels so
    // it stays sharp at high DPI, and the device-pixel ratio lets the painter work in logical
    // units.
    QImage image((area.size() * ratio), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    // A white fill shows behind any transparent parts of the picture.
    image.fill(Qt::white);
    {
        // The painter must finish before the image becomes a pixmap, which is why it lives in its
        // own scope.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        mPicture->draw(painter, QRectF(QPointF(0, 0), QSizeF(area.size())));
    }
    imgPicture->setPixmap(QPixmap::fromImage(image));
    imgPicture->setGeometry(area);
    lblPreviewMessage->hide();
    imgPicture->show();
}

void PictureDialog::rememberClipartFolder()
{
    // Stores the folder currently shown, not the chosen file's path.
    ClipartFolder = mFolder;
    RememberClipartFolder(ClipartFolder);
}
