#pragma once

// Guards the panels against the second click of a double click, through an
// event filter: a refused press is swallowed together with the release that
// ends it, so that no control sees a click. (On one control, a picture
// button takes a double click as one click by itself.)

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
