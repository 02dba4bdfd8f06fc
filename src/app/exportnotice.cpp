/*
 * Builds a hidden status-bar row with a selectable label and an Open PDF button. showFile stores
 * the path, writes it into the label with native separators and shows the row. The button opens
 * whatever path was stored last through the desktop's URL handler.
 */
#include "app/exportnotice.h"

#include <QDesktopServices>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

ExportNotice::ExportNotice(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("fraExportNotice"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 0, 4, 0);
    lblExported = new QLabel(this);
    lblExported->setObjectName(QStringLiteral("lblExported"));
    lblExported->setTextInteractionFlags(Qt::TextSelectableByMouse);
    cmdOpenExported = new QPushButton(tr("&Open PDF"), this);
    cmdOpenExported->setObjectName(QStringLiteral("cmdOpenExported"));
    cmdOpenExported->setToolTip(tr("Opens the exported file in the desktop's PDF viewer."));
    // Tab focus only, so a mouse click on the button does not take the keyboard focus from the
    // worksheet.
    cmdOpenExported->setFocusPolicy(Qt::TabFocus);
    row->addWidget(lblExported);
    row->addWidget(cmdOpenExported);
    connect(cmdOpenExported, &QPushButton::clicked, this,
            [this] { QDesktopServices::openUrl(QUrl::fromLocalFile(m_path)); });
    hide();
}

void ExportNotice::showFile(const QString& path)
{
    m_path = path;
    lblExported->setText(tr("Exported to %1").arg(QDir::toNativeSeparators(path)));
    show();
}
