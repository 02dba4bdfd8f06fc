#include "worksheets/ui/numbereditor.h"

#include "page/pageelement.h"
#include "page/pagemodel.h"
#include "page/ui/pagewidget.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QToolButton>

#include <algorithm>

NumberEditor::NumberEditor(PageWidget* page)
    : QFrame(page)
    , m_page(page)
{
    setObjectName(QStringLiteral("picChange"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Base));  // the theme's field colour
    setPalette(pal);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    txtChange = new QLineEdit(this);
    txtChange->setObjectName(QStringLiteral("txtChange"));
    txtChange->setMaxLength(9);
    cmdChange = new QToolButton(this);
    cmdChange->setObjectName(QStringLiteral("cmdChange"));
    cmdChange->setText(QString(QChar(0x2714)));
    cmdChange->setToolTip(tr("Accept"));
    row->addWidget(txtChange, 3);
    row->addWidget(cmdChange, 1);
    connect(cmdChange, &QToolButton::clicked, this, &NumberEditor::accept);
    txtChange->installEventFilter(this);
    // A click elsewhere takes the focus from the box: it closes unchanged.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (isVisible() && now && now != this && !isAncestorOf(now))
            hide();
    });
    // A new zoom moves and sizes the box with its label.
    connect(page, &PageWidget::scaleChanged, this, [this] {
        if (isVisible())
            place();
    });
    hide();
}

namespace {

// What an element covers on the page; a line as a thin band.
QRectF Covered(const PageElement& e)
{
    if (e.Kind == ElementKind::Line)
        return QRectF(QPointF(e.X1, e.Y1), QPointF(e.X2, e.Y2)).normalized().adjusted(-0.75, -0.75, 0.75, 0.75);
    return QRectF(e.PagePosition(), e.Rect().size());
}

}  // namespace

QPointF NumberEditor::PlaceFor(const PageElement& label, const PageModel& page)
{
    constexpr double Gap = 1.5;
    const QRectF number = Covered(label);
    // Beside the number first, then below and above it.
    const QPointF candidates[] = {
        {number.right() + Gap, number.center().y() - BoxHeight / 2},
        {number.left() - Gap - BoxWidth, number.center().y() - BoxHeight / 2},
        {number.center().x() - BoxWidth / 2, number.bottom() + 0.75},
        {number.center().x() - BoxWidth / 2, number.top() - BoxHeight - 0.75},
    };
    // The first place that covers no other question; where every place
    // does, the one that covers least of them.
    QPointF best = candidates[0];
    double bestCost = -1;
    for (QPointF place : candidates) {
        place.setX(std::clamp(place.x(), 0.0, std::max(0.0, page.SurfaceWidth() - BoxWidth)));
        place.setY(std::clamp(place.y(), 0.0, std::max(0.0, page.SurfaceHeight() - BoxHeight)));
        const QRectF box(place, QSizeF(BoxWidth, BoxHeight));
        double cost = 0;
        for (const PageElement* e : page.Elements()) {
            // The label's own question may be covered a little: its sign
            // or its number in the margin.
            // (A place pushed back inside the page must not cover the
            // number itself either.)
            const bool ownQuestion =
                e != &label && e->Index == label.Index && !e->Name.contains(QLatin1String("HdrFtr"));
            if (ownQuestion || !e->ShownOnPage() || e->Kind == ElementKind::PictureBox)
                continue;
            const QRectF overlap = box.intersected(Covered(*e));
            if (!overlap.isEmpty())
                cost += overlap.width() * overlap.height();
        }
        if (cost == 0)
            return place;
        if (bestCost < 0 || cost < bestCost) {
            best = place;
            bestCost = cost;
        }
    }
    return best;
}

bool NumberEditor::IsNumeric(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    bool ok = false;
    QLocale().toDouble(trimmed, &ok);
    if (!ok)
        QLocale::c().toDouble(trimmed, &ok);
    return ok;
}

void NumberEditor::BeginNumberEdit(PageElement* label, int maxLength)
{
    if (!label)
        return;
    mlblSelected = label;
    m_pagePlace = m_page->page() ? PlaceFor(*label, *m_page->page()) : QPointF(label->Left, label->Top);
    place();
    txtChange->setMaxLength(maxLength);
    txtChange->setText(label->Caption);
    show();
    raise();
    txtChange->setFocus();
    txtChange->setSelection(0, qMin(9, int(txtChange->text().size())));
}

void NumberEditor::place()
{
    const double scale = m_page->pageScale();
    const QPointF topLeft = m_page->toWidget(m_pagePlace);
    setGeometry(QRectF(topLeft, QSizeF(BoxWidth * scale, BoxHeight * scale)).toRect());
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25 * m_page->zoom());
    txtChange->setFont(font);
}

void NumberEditor::accept()
{
    PageElement* label = mlblSelected;
    const QString text = txtChange->text().trimmed();
    // A keyboard user goes on from the page where the number stands.
    const bool typing = txtChange->hasFocus();
    hide();
    if (typing)
        m_page->setFocus();
    if (label && IsNumeric(text)) {
        label->SetCaption(text);
        emit numberChanged(label);
    }
}

void NumberEditor::close()
{
    hide();
}

bool NumberEditor::eventFilter(QObject* watched, QEvent* event)
{
    const int key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : 0;
    if (watched == txtChange && key == Qt::Key_Escape) {
        hide();
        m_page->setFocus();
        return true;
    }
    // Enter ends here: the line edit would pass it on to the page under
    // the box, where it would open the box again.
    if (watched == txtChange && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        accept();
        return true;
    }
    return QFrame::eventFilter(watched, event);
}
