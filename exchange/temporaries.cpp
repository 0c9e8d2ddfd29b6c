/*
 * Keeps a fixed table of temporary paths and unlinks the used ones when a terminating signal
 * arrives. Guard fills a slot and Release frees it; the handlers are installed with the first slot
 * taken and removed with the last one freed. Each index from Guard must be released once, or the
 * count in inUse goes wrong.
 */
#include "exchange/temporaries.h"

#include <array>
#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>

#include <unistd.h>

namespace temporaries {
namespace {

constexpr std::array Signals = {SIGHUP, SIGINT, SIGQUIT, SIGTERM};

struct Slot
{
    std::atomic<bool> Used{false};
    char Path[PATH_MAX]{};
};

std::array<Slot, 8> slots;
std::array<struct sigaction, Signals.size()> previous{};
std::array<bool, Signals.size()> installed{};
int inUse = 0;

extern "C" void RemoveAndEnd(int signal)
{
    for (Slot &slot : slots) {
        if (slot.Used.load())
            ::unlink(slot.Path);
    }
    // The signal is blocked while its handler runs, so the raise below takes effect on return,
    // when the restored default action ends the process.
    for (std::size_t i = 0; i < Signals.size(); ++i) {
        if (Signals[i] == signal)
            ::sigaction(signal, &previous[i], nullptr);
    }
    ::raise(signal);
}

// Handles only the signals that would end the run by default: one that is
// ignored (nohup) or handled by someone else stays as it is.
void Install()
{
    for (std::size_t i = 0; i < Signals.size(); ++i) {
        struct sigaction current {};
        ::sigaction(Signals[i], nullptr, &current);
        installed[i] = current.sa_handler == SIG_DFL && !(current.sa_flags & SA_SIGINFO);
        if (!installed[i])
            continue;
        // Saved before the handler goes in, because the handler itself reads it.
        previous[i] = current;
        struct sigaction action {};
        action.sa_handler = RemoveAndEnd;
        sigemptyset(&action.sa_mask);
        for (const int blocked : Signals)
            sigaddset(&action.sa_mask, blocked);
        ::sigaction(Signals[i], &action, nullptr);
    }
}

void Uninstall()
{
    for (std::size_t i = 0; i < Signals.size(); ++i) {
        if (installed[i])
            ::sigaction(Signals[i], &previous[i], nullptr);
        installed[i] = false;
    }
}

} // namespace

int Guard(const std::string &path)
{
    if (path.size() >= PATH_MAX)
        return -1;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        Slot &slot = slots[i];
        if (slot.Used.load())
            continue;
        std::memcpy(slot.Path, path.c_str(), path.size() + 1);
        if (inUse++ == 0)
            Install();
        // Set last, after the path is complete and the handlers are in place, so the handler does
        // not unlink a half-copied name.
        slot.Used.store(true);
        return static_cast<int>(i);
    }
    return -1;
}

void Release(int index)
{
    if (index < 0)
        return;
    slots[static_cast<std::size_t>(index)].Used.store(false);
    if (--inUse == 0)
        Uninstall();
}

} // namespace temporaries
