#include "worksheets/ui/numbereditor.h"

#include "page/pageelement.h"
#include "page/ui/pagewidget.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QToolButton>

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
    connect(txtChange, &QLineEdit::returnPressed, this, &NumberEditor::accept);
    // A new zoom moves and sizes the box with its label.
    connect(page, &PageWidget::scaleChanged, this, [this] {
        if (isVisible())
            place();
    });
    hide();
}

QPointF NumberEditor::PlaceFor(const PageElement& label)
{
    return QPointF(label.Left + label.Width / 2 - BoxWidth / 2, label.Top - BoxHeight - 0.75);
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
    m_pagePlace = PlaceFor(*label);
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
    hide();
    if (label && IsNumeric(text)) {
        label->SetCaption(text);
        emit numberChanged(label);
    }
}

void NumberEditor::close()
{
    hide();
}
