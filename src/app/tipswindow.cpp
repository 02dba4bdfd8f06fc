#include "app/tipswindow.h"

#include "ui/dialogframe.h"
#include "settings/globals.h"
#include "settings/random.h"
#include "app/tips.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

TipsWindow::TipsWindow(QWidget* owner) : QDialog(owner)
{
    SetFixedDialogFrame(this, QStringLiteral("frmTips"), tr("Tips"));
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);

    auto* box = new QFrame(this);
    box->setObjectName(QStringLiteral("picTipBox"));
    box->setFrameShape(QFrame::StyledPanel);
    box->setAutoFillBackground(true);
    // The theme's content colours, light or dark, so the tip stays readable.
    QPalette content = box->palette();
    content.setColor(QPalette::Window, content.color(QPalette::Base));
    content.setColor(QPalette::WindowText, content.color(QPalette::Text));
    box->setPalette(content);

    auto* bulb = new QLabel(box);
    bulb->setObjectName(QStringLiteral("imgBulb"));
    bulb->setPixmap(QIcon(QStringLiteral(":/icons/lightbulb.svg")).pixmap(QSize(48, 48), devicePixelRatioF()));
    bulb->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* heading = new QLabel(tr("Did You Know...?"), box);
    heading->setObjectName(QStringLiteral("lblHeading"));
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    heading->setFont(bold);

    lblTipText = new QLabel(box);
    lblTipText->setObjectName(QStringLiteral("lblTipText"));
    lblTipText->setWordWrap(true);
    lblTipText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // As tall as the longest tip needs in the language shown, so that no
    // tip is cut and the window keeps one size from tip to tip.
    int tipHeight = 104;
    for (int i = 0; i < TipCount; ++i)
        tipHeight = std::max(tipHeight, lblTipText->fontMetrics()
                                            .boundingRect(QRect(0, 0, 340, 10000), Qt::TextWordWrap, TipText(i))
                                            .height());
    lblTipText->setFixedSize(340, tipHeight);

    auto* text = new QVBoxLayout;
    text->addWidget(heading);
    text->addSpacing(6);
    text->addWidget(lblTipText);
    auto* boxLayout = new QHBoxLayout(box);
    boxLayout->setContentsMargins(12, 12, 16, 12);
    boxLayout->setSpacing(12);
    boxLayout->addWidget(bulb, 0, Qt::AlignTop);
    boxLayout->addLayout(text);

    chkLoadTipsAtStartup = new QCheckBox(tr("&Show Tips at Startup"), this);
    chkLoadTipsAtStartup->setObjectName(QStringLiteral("chkLoadTipsAtStartup"));
    chkLoadTipsAtStartup->setToolTip(tr("Show tips when porgram starts."));

    // Escape rejects the dialog, which closes it: Close answers Escape.
    QPushButton* close = NewCommandButton(tr("&Close"), QStringLiteral("cmdClose"),
                                          tr("Close this window."), this);
    QPushButton* next = NewCommandButton(tr("&Next Tip"), QStringLiteral("cmdNextTip"),
                                         tr("Shows the next tip."), this);
    next->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkLoadTipsAtStartup);
    buttons->addStretch();
    buttons->addWidget(next);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(next, &QPushButton::clicked, this, &TipsWindow::nextTip);
    connect(chkLoadTipsAtStartup, &QCheckBox::clicked, this,
            [](bool checked) { AppSettings.Options.ShowTips = checked; });

    Randomize();
    showTip(TipIndexFor(Rnd()));
    chkLoadTipsAtStartup->setChecked(AppSettings.Options.ShowTips);
}

TipsWindow* TipsWindow::showTips(QWidget* owner)
{
    static QPointer<TipsWindow> shown;
    if (shown && shown->isVisible())
        return shown;
    shown = new TipsWindow(owner);
    shown->show();
    shown->raise();
    shown->activateWindow();
    return shown;
}

void TipsWindow::showTip(int index)
{
    m_index = index;
    lblTipText->setText(TipText(index));
}

void TipsWindow::nextTip()
{
    showTip(NextTipIndex(m_index));
}

// Another window taking the activation closes the tips. Only a loss after
// the window has been active counts: it may be shown before the owner
// hands over the activation.
void TipsWindow::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    if (isActiveWindow()) {
        m_wasActive = true;
        return;
    }
    // A message shown over the tips (or over anything) is no reason to go:
    // the tips may even be its parent.
    if (QApplication::activeModalWidget())
        return;
    if (m_wasActive && isVisible())
        close();
}
