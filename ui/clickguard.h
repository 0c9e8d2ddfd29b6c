#pragma once

// Guards against the second click of a double click. Each guard watches the
// controls it is given through an event filter and swallows the mouse
// presses it refuses, together with the release that ends them, so that the
// control never sees a click.

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

#include <map>

class QWidget;

// A panel that has just been shown takes no clicks for a double-click
// interval: the second click of a double click on the control that showed
// it would otherwise land on whatever now lies under the pointer. The
// keyboard is not affected.
class TRevealGuard : public QObject
{
public:
    explicit TRevealGuard(QObject *parent) : QObject(parent) {}

    // Watches panel and every control on it.
    void Watch(QWidget &panel);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool JustShown(const QObject *control) const;

    std::map<const QObject *, QElapsedTimer> shownSince;
    QPointer<QObject> refusedPress;
};

// A control that acts on a click acts once for a double click: the second
// click of a double click is swallowed.
class TSecondClickGuard : public QObject
{
public:
    explicit TSecondClickGuard(QObject *parent) : QObject(parent) {}

    void Watch(QWidget &control);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QObject> secondClick;
};
