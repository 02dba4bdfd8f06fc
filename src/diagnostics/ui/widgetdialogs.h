#pragma once

// The real dialogs behind the dialog seam.

#include "diagnostics/dialogs.h"

class QWidget;

class WidgetDialogs final : public DialogProvider {
public:
    // Dialogs are centred on the window that parentProvider returns.
    explicit WidgetDialogs(QWidget* (*parentProvider)() = nullptr);

    MsgResult message(const MessageRequest& request) override;
    QString openFileName(const FileDialogRequest& request) override;
    QString saveFileName(const FileDialogRequest& request) override;
    std::optional<QColor> color(const QColor& initial, const QString& title) override;

private:
    QWidget* parent() const;
    QWidget* (*m_parentProvider)();
};
