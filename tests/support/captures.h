#pragma once

// Window tests read message boxes and desktop requests instead of letting
// them block or start a viewer: the windows are given a desktop that
// records.

#include "ui/desktop.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

struct Message
{
    MessageKind kind;
    QString text;
};

// A file name as a message box's sentence holds it: between U+2068 FIRST
// STRONG ISOLATE and U+2069 POP DIRECTIONAL ISOLATE.
inline QString IsolatedName(const std::string &name)
{
    return QChar(0x2068) + QString::fromStdString(name) + QChar(0x2069);
}

class TestDesktop : public TDesktop
{
public:
    TestDesktop()
        : TDesktop([this](const std::string &target) { opened.push_back(target); },
                   [this](MessageKind kind, const QString &text) {
                       if (onMessage)
                           onMessage();
                       messages.push_back({kind, text});
                   })
    {
    }
    TestDesktop(const TestDesktop &) = delete;
    TestDesktop &operator=(const TestDesktop &) = delete;

    QStringList Errors() const
    {
        QStringList texts;
        for (const Message &message : messages)
            if (message.kind == MessageKind::Error)
                texts << message.text;
        return texts;
    }

    // Message boxes, in order.
    std::vector<Message> messages;
    // What would have been handed to the desktop, in order.
    std::vector<std::string> opened;
    // Runs as a message comes, for a test that looks at the windows then.
    std::function<void()> onMessage;
};
