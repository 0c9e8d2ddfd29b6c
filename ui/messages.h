#pragma once

// The messages of errors in the windows' language. The core below the
// windows knows no Qt: its errors carry their kind and what they were filled
// with, and the windows word each kind here.

#include <QString>

#include <exception>

// The user's message for an error: one of the program's worded from its
// kind, what it was filled with (paths, numbers, the system's reason) kept
// as it is; memory running out in a sentence; any other error's message as
// it stands.
QString ShownMessage(const std::exception &error);

// The message for something thrown that is no std::exception.
QString UnknownErrorMessage();
