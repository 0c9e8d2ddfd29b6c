#pragma once

// The messages of errors in the windows' language. The core below the
// windows knows no Qt and raises its errors with English messages; the
// windows word them anew where a message reaches the user.

#include <QString>

#include <exception>

// The user's message for an error: a refused quiz worded from its reason
// and numbers, any other message through TranslatedMessage.
QString ShownMessage(const std::exception &error);

// A message of the core ("Disk full", "I/O error 5", "Cannot open file
// "...". ...") in the windows' language: its fixed words translated, the
// parts it was filled with (paths, numbers, the system's reason) kept.
// A message the program does not know stays as it is.
QString TranslatedMessage(const QString &english);
