#pragma once

// What assistive technology finds in a window, read through Qt's
// accessibility interfaces the way a screen reader walks them, and the
// change announcements the windows send.

#include "ui/accessibility.h"

#include <QAccessible>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <utility>

inline QAccessibleInterface *AccessibleOf(QObject *object)
{
    QAccessibleInterface *found = QAccessible::queryAccessibleInterface(object);
    if (!found)
        qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return found;
}

inline QString AccessibleName(QObject *object)
{
    return AccessibleOf(object)->text(QAccessible::Name);
}

inline QString RoleName(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button: return QStringLiteral("button");
    case QAccessible::RadioButton: return QStringLiteral("radio");
    case QAccessible::CheckBox: return QStringLiteral("check");
    case QAccessible::Link: return QStringLiteral("link");
    case QAccessible::Slider: return QStringLiteral("slider");
    case QAccessible::StaticText: return QStringLiteral("text");
    case QAccessible::Graphic: return QStringLiteral("picture");
    case QAccessible::EditableText: return QStringLiteral("edit");
    case QAccessible::ScrollBar: return QStringLiteral("scroll bar");
    default: return QStringLiteral("role 0x%1").arg(int(role), 0, 16);
    }
}

inline bool IsContainer(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Window:
    case QAccessible::Dialog:
    case QAccessible::Client:
    case QAccessible::Pane:
    case QAccessible::Grouping:
    case QAccessible::Border:
    case QAccessible::Separator:
        return true;
    default:
        return false;
    }
}

// Something a user acts on, so it needs a name.
inline bool IsControl(QAccessibleInterface *item)
{
    switch (item->role()) {
    case QAccessible::Button:
    case QAccessible::RadioButton:
    case QAccessible::CheckBox:
    case QAccessible::Link:
    case QAccessible::Slider:
    case QAccessible::EditableText:
        return true;
    default:
        break;
    }
    QAccessibleActionInterface *actions = item->actionInterface();
    if (!actions)
        return false;
    QStringList names = actions->actionNames();
    names.removeAll(QAccessibleActionInterface::setFocusAction());
    return !names.isEmpty();
}

// "role: name" of every item a screen reader presents below root, sorted:
// what is not invisible and is either a control (named or not) or named
// content. Containers are looked through; unnamed pictures are decoration.
inline QStringList Presented(QAccessibleInterface *root)
{
    QStringList items;
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface *item = root->child(i);
        if (!item || item->state().invisible)
            continue;
        const QString name = item->text(QAccessible::Name);
        if (IsContainer(item->role()))
            items << Presented(item);
        else if (IsControl(item) || !name.isEmpty())
            items << RoleName(item->role()) + QStringLiteral(": ") + name;
    }
    items.sort();
    return items;
}

inline QStringList Presented(QObject *window)
{
    return Presented(AccessibleOf(window));
}

// Records the windows' announcements, with what the announced control says
// at that moment, instead of passing them to Qt (which drops them unless a
// screen reader listens). Restores the previous sink when it goes.
class AnnouncementCapture
{
public:
    AnnouncementCapture()
        : previous(SetAccessibleEventSink([this](QAccessibleEvent &event) { Record(event); }))
    {
    }
    ~AnnouncementCapture() { SetAccessibleEventSink(std::move(previous)); }
    AnnouncementCapture(const AnnouncementCapture &) = delete;
    AnnouncementCapture &operator=(const AnnouncementCapture &) = delete;

    // "name iAward: Gold cup", "checked lAnswer2: yes", ... in order.
    QStringList heard;

private:
    void Record(QAccessibleEvent &event)
    {
        QAccessibleInterface *item = event.accessibleInterface();
        const QString who = event.object() ? event.object()->objectName() : QStringLiteral("?");
        if (!item) {
            heard << QStringLiteral("no interface for ") + who;
            return;
        }
        switch (event.type()) {
        case QAccessible::NameChanged:
            heard << QStringLiteral("name %1: %2").arg(who, item->text(QAccessible::Name));
            break;
        case QAccessible::StateChanged: {
            const auto &change = static_cast<QAccessibleStateChangeEvent &>(event);
            if (change.changedStates().checked)
                heard << QStringLiteral("checked %1: %2")
                             .arg(who, item->state().checked ? QStringLiteral("yes") : QStringLiteral("no"));
            else
                heard << QStringLiteral("state %1").arg(who);
            break;
        }
        default:
            heard << QStringLiteral("event 0x%1 %2").arg(int(event.type()), 0, 16).arg(who);
            break;
        }
    }

    AccessibleEventSink previous;
};
