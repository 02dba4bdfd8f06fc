#include "diagnostics/ui/helpbesidedialogs.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace {

class DialogModality : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The show event comes before the window is shown, while its
        // modality can still be chosen.
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow() && widget->parentWidget() &&
                widget->windowModality() == Qt::ApplicationModal) {
                widget->setWindowModality(Qt::WindowModal);
                // The native window took its modality when it was made.
                if (QWindow* window = widget->windowHandle())
                    window->setModality(Qt::WindowModal);
            }
        }
        return false;
    }
};

}  // namespace

void KeepHelpUsableBesideDialogs()
{
    static DialogModality* watch = nullptr;
    if (watch || !qApp)
        return;
    watch = new DialogModality(qApp);
    qApp->installEventFilter(watch);
}
