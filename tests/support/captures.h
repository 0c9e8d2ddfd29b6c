#pragma once

// Window tests read message boxes and desktop requests instead of letting
// them block or start a viewer. Each capture restores what it replaced.

#include "utility/utility.h"
#include "ui/common.h"

#include <QString>
#include <QStringList>

#include <string>
#include <utility>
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

// Records message boxes instead of showing them.
class MessageCapture
{
public:
    MessageCapture()
        : previous(SetMessagePresenter(
              [this](MessageKind kind, const QString &text) { messages.push_back({kind, text}); }))
    {
    }
    ~MessageCapture() { SetMessagePresenter(std::move(previous)); }
    MessageCapture(const MessageCapture &) = delete;
    MessageCapture &operator=(const MessageCapture &) = delete;

    QStringList Errors() const
    {
        QStringList texts;
        for (const Message &message : messages)
            if (message.kind == MessageKind::Error)
                texts << message.text;
        return texts;
    }

    std::vector<Message> messages;

private:
    MessagePresenter previous;
};

// Records what would be handed to the desktop.
class ShellCapture
{
public:
    ShellCapture()
        : previous(SetShellOpener([this](const std::string &target) { opened.push_back(target); }))
    {
    }
    ~ShellCapture() { SetShellOpener(std::move(previous)); }
    ShellCapture(const ShellCapture &) = delete;
    ShellCapture &operator=(const ShellCapture &) = delete;

    std::vector<std::string> opened;

private:
    ShellOpener previous;
};
