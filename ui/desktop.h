#pragma once

// What the windows hand over to the desktop: documents and addresses to
// open in the desktop's default program, and messages for the user to read.
// It is also where errors end: every handler runs guarded by it, so an
// error reaches the user as a message and never unwinds through Qt.
// Start-up makes the program's one; tests make their own that record.

#include <QObject>
#include <QString>

#include <concepts>
#include <exception>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "utility/utility.h"

enum class MessageKind
{
    Error,
    Information
};

using MessagePresenter = std::function<void(MessageKind kind, const QString &text)>;

// A modal message box with one OK button, titled after the executable.
void ShowMessageBox(MessageKind kind, const QString &text);

class TDesktop
{
public:
    explicit TDesktop(ShellOpener opener, MessagePresenter presenter = ShowMessageBox);

    // Hands a document path or an address to the desktop's default
    // program; the outcome is not examined.
    void ShellOpen(const std::string &target) const;
    const ShellOpener &Opener() const { return opener; }

    // The default error report: the message in the windows' language
    // (ui/messages.h), with a full stop appended when it ends above ".".
    void ReportError(const std::exception &error) const;
    void ShowInformation(const QString &text) const;

    // Runs one handler: an error that escapes it ends it and is reported,
    // and the program goes on.
    template <typename Handler, typename... Args>
    void Run(Handler &&handler, Args &&...args) const noexcept
    {
        try {
            std::invoke(std::forward<Handler>(handler), std::forward<Args>(args)...);
        } catch (const std::exception &error) {
            ReportError(error);
        } catch (...) {
            ReportUnknownError();
        }
    }

    // The handler as Run runs it, to connect to a signal. It takes as many
    // of the signal's arguments as the handler does.
    template <typename Handler>
    auto Guarded(Handler handler) const
    {
        // clang-format takes the lambda's requires-clause apart.
        // clang-format off
        return [this, handler = std::move(handler)]<typename... Args>(Args &&...args)
                   requires std::invocable<const Handler &, Args...>
        { Run(handler, std::forward<Args>(args)...); };
        // clang-format on
    }

private:
    void ReportUnknownError() const;
    void ReportShownError(const QString &message) const;

    ShellOpener opener;
    MessagePresenter presenter;
};

// Connects a signal to a window's handler, a member function or any
// callable, guarded by the desktop: the one place where a handler's errors
// are caught.
template <typename Sender, typename Signal, typename Window, typename Handler>
QMetaObject::Connection ConnectHandler(const TDesktop &desktop, Sender *sender, Signal signal, Window *window,
                                       Handler handler)
{
    if constexpr (std::is_member_function_pointer_v<Handler>)
        return QObject::connect(sender, signal, window, desktop.Guarded(std::bind_front(handler, window)));
    else
        return QObject::connect(sender, signal, window, desktop.Guarded(std::move(handler)));
}
