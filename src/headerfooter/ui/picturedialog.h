#pragma once

// "Select New Picture": a folder and file browser for the header picture
// with a preview box and a box for typing a folder or file path. A file
// that is no picture says why in the preview box; OK on it says so in a
// message and the dialog stays. OK hands the picture last clicked and its
// path to the header and footer editor; "Remember Clipart Folder" stores
// the folder shown as the next opening's start.

#include "page/pagepicture.h"

#include <QDialog>

class QFileSystemModel;
class QFrame;
class QLabel;
class QLineEdit;
class QListView;
class QModelIndex;
class QTreeView;

class PictureDialog : public QDialog {
    Q_OBJECT

public:
    explicit PictureDialog(QWidget* parent = nullptr);

    // The folder the dialog started in and the one "Remember" stores.
    QString ClipartFolder;
    // The full path of the file last clicked; empty until one is.
    QString SelectedPicturePath;

    // The picture shown in the preview (nullptr when none could be loaded).
    PagePicturePtr picture() const { return mPicture; }
    QString selectedPicturePath() const { return SelectedPicturePath; }
    QString currentFolder() const { return mFolder; }

    // The browser's steps, also for tests.
    bool setFolder(const QString& folder);
    void fileClicked(const QString& fileName);
    void rememberClipartFolder();
    // A folder or picture file typed into the path box (Enter).
    void goToTypedPath(const QString& typed);
    // OK: a picture that could not be loaded is said, and the dialog stays.
    void okClicked();
    // What the preview box says instead of a picture; empty when it shows one.
    QString previewMessage() const;
    // Where the preview picture lies in the preview box, in pixels.
    QRect previewGeometry() const;

private:
    void showPreview();

    QString mFolder;
    PagePicturePtr mPicture;
    QFileSystemModel* mFolders = nullptr;
    QFileSystemModel* mFiles = nullptr;
    QTreeView* dirNewPicture = nullptr;
    QListView* filNewPicture = nullptr;
    QFrame* mPreviewBox = nullptr;
    QLabel* imgPicture = nullptr;
    QLabel* lblPreviewMessage = nullptr;
    QLineEdit* txtPath = nullptr;

    void showPreviewMessage(const QString& text);
};
