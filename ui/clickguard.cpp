/*
 * Starts a timer when a watched panel is shown and swallows mouse presses on it until the
 * double-click interval is over.
 */
#include "ui/clickguard.h"

#include <QEvent>
#include <QGuiApplication>
#include <QStyleHints>
#include <QWidget>

namespace {

bool IsPress(const QEvent &event)
{
    // Qt delivers a double click's second press as MouseButtonDblClick.
    return event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonDblClick;
}

} // namespace

void TRevealGuard::Watch(QWidget &panel)
{
    panel.installEventFilter(this);
    for (QWidget *control : panel.findChildren<QWidget *>())
        control->installEventFilter(this);
    // Invalid until the first show event: a panel already visible refuses nothing.
    shownSince[&panel] = {};
}

bool TRevealGuard::JustShown(const QObject *control) const
{
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    // The nearest watched panel decides, even inside another one just shown.
    for (const QObject *at = control; at; at = at->parent()) {
        const auto panel = shownSince.find(at);
        if (panel != shownSince.end())
            return panel->second.isValid() && panel->second.elapsed() < interval;
    }
    return false;
}

bool TRevealGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        if (const auto panel = shownSince.find(watched); panel != shownSince.end())
            panel->second.start();
        return false;
    }
    if (IsPress(*event) && JustShown(watched)) {
        refusedPress = watched;
        return true;
    }
    // Matched by control, not by time: the release may come after the interval.
    if (event->type() == QEvent::MouseButtonRelease && refusedPress == watched) {
        refusedPress = nullptr;
        return true;
    }
    return false;
}
