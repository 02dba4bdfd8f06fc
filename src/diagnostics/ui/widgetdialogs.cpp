/*
 * Puts Qt's standard dialogs behind the dialog provider, each one parented to the window that the
 * given function returns or, without that function, to the active window. message maps the
 * request's icon and button set onto a QMessageBox, runs it modally and turns the pressed button
 * back into a MsgResult. File and colour requests go straight to QFileDialog and QColorDialog.
 */
#include "diagnostics/ui/widgetdialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>

WidgetDialogs::WidgetDialogs(QWidget* (*parentProvider)())
    : m_parentProvider(parentProvider)
{
}

QWidget* WidgetDialogs::parent() const
{
    // With no provider and no active window the parent is null, and the dialog opens without one.
    if (m_parentProvider)
        return m_parentProvider();
    return QApplication::activeWindow();
}

MsgResult WidgetDialogs::message(const MessageRequest& request)
{
    // On the heap and watched: a parent that closes itself while the box
    // is up (the Tips window does, when it loses the activation) takes
    // its children along, and the box must not be deleted twice.
    QPointer<QMessageBox> guard = new QMessageBox(parent());
    QMessageBox& box = *guard;
    // The box is deleted here rather than when it closes, so it can still be checked after exec()
    // returns.
    box.setAttribute(Qt::WA_DeleteOnClose, false);
    box.setWindowTitle(request.title);
    // Message texts use CR LF line breaks; the box wants plain new lines.
    QString text = request.text;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    box.setText(text);
    switch (request.icon) {
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    }
    switch (request.buttons) {
    case MsgButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MsgButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MsgButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    case MsgButtons::RetryCancel: box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel); break;
    case MsgButtons::SaveDiscardCancel:
        box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        // Only this set names a default button; the others leave the choice to QMessageBox.
        box.setDefaultButton(QMessageBox::Save);
        break;
    }
    const int answer = box.exec();
    // If the parent took the box with it during exec(), the answer is not used: a lone Ok button
    // gives Ok, and any other set gives Cancel.
    if (guard)
        delete guard.data();
    else
        return request.buttons == MsgButtons::Ok ? MsgResult::Ok : MsgResult::Cancel;
    switch (answer) {
    case QMessageBox::Cancel: return MsgResult::Cancel;
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
    case QMessageBox::Retry: return MsgResult::Retry;
    case QMessageBox::Ok: return MsgResult::Ok;
    case QMessageBox::Save: return MsgResult::Save;
    case QMessageBox::Discard: return MsgResult::Discard;
    // For example, a YesNo box closed with Escape gives No, since that set has no Cancel.
    default:
        // Closing the box by its close button or Escape is its cancel.
        return request.buttons == MsgButtons::Ok ? MsgResult::Ok
            : request.buttons == MsgButtons::YesNo ? MsgResult::No
                                                    : MsgResult::Cancel;
    }
}

QString WidgetDialogs::openFileName(const FileDialogRequest& request)
{
    return QFileDialog::getOpenFileName(parent(), request.caption, request.directory, request.filter);
}

QString WidgetDialogs::saveFileName(const FileDialogRequest& request)
{
    return QFileDialog::getSaveFileName(parent(), request.caption, request.directory, request.filter);
}

std::optional<QColor> WidgetDialogs::color(const QColor& initial, const QString& title)
{
    const QColor chosen = QColorDialog::getColor(initial, parent(), title);
    // A cancelled colour dialog returns an invalid colour, which becomes nullopt.
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}
