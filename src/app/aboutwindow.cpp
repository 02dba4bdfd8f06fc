/*
 * Builds the modal About dialog, with the logo on the left, the title, version text and a wrapping
 * notice on the right, and an OK button below that accepts the dialog. The frame and the OK button
 * come from shared dialog helpers. The layout holds the dialog at its natural size, and the dialog
 * is then centred on the primary screen.
 */
#include "app/aboutwindow.h"

#include "ui/dialogframe.h"
#include "app/splashwindow.h"
#include "version.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

AboutWindow::AboutWindow(QWidget* parent) : QDialog(parent)
{
    SetFixedDialogFrame(this, QStringLiteral("frmAbout"), tr("About Tallymoor 3.0"));
    setModal(true);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("imgLogo"));
    // The icon is drawn at the dialog's device pixel ratio, so the 96 by 96 logo stays sharp on
    // high-density screens.
    picture->setPixmap(QIcon(QStringLiteral(":/icons/tallymoor.svg")).pixmap(QSize(96, 96), devicePixelRatioF()));
    picture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* title = new QLabel(QStringLiteral("Tallymoor"), this);
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.8);
    titleFont.setBold(true);
    title->setFont(titleFont);

    // The version text is built by the splash window's function from the three version numbers.
    auto* version = new QLabel(SplashWindow::versionLabelText(TALLYMOOR_VERSION_MAJOR, TALLYMOOR_VERSION_MINOR,
                                                              TALLYMOOR_VERSION_REVISION),
                               this);
    version->setObjectName(QStringLiteral("lblVersion"));

    auto* notice = new QLabel(
        tr("Arithmetic worksheets for the classroom and home.\n\nMade by Pemberlane for teachers and parents."),
        this);
    notice->setObjectName(QStringLiteral("lblNotice"));
    notice->setWordWrap(true);
    // With word wrap on, the fixed width of 280 makes a long notice wrap instead of widening the
    // dialog.
    notice->setFixedWidth(280);

    // OK is the default and also answers Escape (reject closes too).
    QPushButton* ok = NewCommandButton(tr("&OK"), QStringLiteral("cmdOK"), tr("Close About"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* text = new QVBoxLayout;
    text->addWidget(title);
    text->addWidget(version);
    text->addSpacing(10);
    text->addWidget(notice);
    text->addStretch();

    auto* top = new QHBoxLayout;
    top->setSpacing(18);
    top->addWidget(picture, 0, Qt::AlignTop);
    top->addLayout(text);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 14);
    layout->addLayout(top);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    // SetFixedSize holds the dialog at its layout's size hint, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // adjustSize settles the size first, so rect() is final when the dialog is centred on the
    // primary screen's available area; with no primary screen the dialog is not moved.
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}
