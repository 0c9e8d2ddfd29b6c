/*
 * A hidden widget gets an event filter as its child, which holds the action until the first show
 * event; if the widget is destroyed unshown, the action goes with it, unrun.
 */
#include "ui/firstshow.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

#include <utility>

namespace {

class OnFirstShow : public QObject
{
public:
    OnFirstShow(QWidget &widget, std::function<void()> action)
        : QObject(&widget), action(std::move(action))
    {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            // Held in this frame, the action outlives the filter even if running it destroys the
            // widget that owns the filter.
            const auto run = std::move(action);
            deleteLater();
            run();
        }
        return false;
    }

private:
    std::function<void()> action;
};

} // namespace

void WhenFirstShown(QWidget &widget, std::function<void()> action)
{
    if (widget.isVisible())
        action();
    else
        new OnFirstShow(widget, std::move(action));
}
