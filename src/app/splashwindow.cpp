/*
 * Builds the start-up splash as a frameless, always-on-top widget with a fixed light palette,
 * stacking a picture, a title, a subtitle, the version line and a notice in one centred column.
 * The constructor fills the layout first, then fixes the window's size from it and centres it on
 * the primary screen. versionLabelText is static, so the version text can be built without a
 * window.
 */
#include "app/splashwindow.h"

#include "version.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

SplashWindow::SplashWindow(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    // Closing only hides the window; the object stays alive with its creator, so close() never
    // deletes it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xfd, 0xfc, 0xf7));
    pal.setColor(QPalette::WindowText, QColor(0x35, 0x50, 0x6b));
    setPalette(pal);

    auto* picture = new QLabel(this);
    picture->setPixmap(QIcon(QStringLiteral(":/icons/tallymoor.svg")).pixmap(QSize(128, 128), devicePixelRatioF()));
    picture->setAlignment(Qt::AlignCenter);

    auto* title = new QLabel(QStringLiteral("Tallymoor"), this);
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 2.4);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);

    auto* subtitle = new QLabel(tr("Arithmetic worksheets for the classroom and home"), this);
    subtitle->setAlignment(Qt::AlignCenter);

    m_version = new QLabel(versionLabelText(TALLYMOOR_VERSION_MAJOR, TALLYMOOR_VERSION_MINOR,
                                            TALLYMOOR_VERSION_REVISION), this);
    m_version->setObjectName(QStringLiteral("lblVersion"));
    m_version->setAlignment(Qt::AlignCenter);

    auto* notice = new QLabel(tr("Made by Pemberlane for teachers and parents."), this);
    notice->setObjectName(QStringLiteral("lblNotice"));
    notice->setAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(36, 28, 36, 24);
    layout->setSpacing(10);
    layout->addWidget(picture);
    layout->addWidget(title);
    layout->addWidget(subtitle);
    layout->addSpacing(12);
    layout->addWidget(m_version);
    layout->addWidget(notice);

    // The size hint wins where the content needs more than 440 by 320. This must come after the
    // layout is filled so the hint counts every label.
    setFixedSize(sizeHint().expandedTo(QSize(440, 320)));
    // Centring subtracts the window's own centre from the screen's; with no primary screen the
    // window stays where it was placed.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

QString SplashWindow::versionLabelText(int major, int minor, int revision)
{
    // Only the revision is padded, to at least four digits with zeros: 2, 1, 7 gives "Version
    // 2.1.0007", while a revision of 12345 keeps all five digits.
    return tr("Version  %1.%2.%3").arg(major).arg(minor).arg(revision, 4, 10, QLatin1Char('0'));
}
