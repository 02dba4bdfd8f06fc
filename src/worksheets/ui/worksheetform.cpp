#include "worksheets/ui/worksheetform.h"

#include "settings/globals.h"

#include <QCloseEvent>

WorksheetForm::WorksheetForm(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    ActiveWorksheetForm = this;
}

WorksheetForm::~WorksheetForm()
{
    if (ActiveWorksheetForm == this)
        ActiveWorksheetForm = nullptr;
}

void WorksheetForm::closeEvent(QCloseEvent* event)
{
    ActiveWorksheetForm = this;
    emit worksheetClosed(this);
    QWidget::closeEvent(event);
}

void WorksheetForm::focusInEvent(QFocusEvent* event)
{
    ActiveWorksheetForm = this;
    QWidget::focusInEvent(event);
}
