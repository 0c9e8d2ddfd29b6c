#include "ui/messages.h"

#include "base/error.h"
#include "base/messagetext.h"

#include <QCoreApplication>

#include <new>

namespace {

QString Translate(const char *source)
{
    return QCoreApplication::translate("Messages", source);
}

// Each kind's message in the windows' language; untranslated, it reads as
// the core's English what().
QString Worded(const VantorError &error)
{
    const auto text = [&error](std::size_t i) {
        const std::vector<std::string> &arguments = error.Arguments();
        return i < arguments.size() ? arguments[i] : std::string();
    };
    const auto argument = [&text](std::size_t i) { return QString::fromStdString(text(i)); };
    // A file name stands isolated in its sentence, so that bidirectional
    // controls in it cannot turn the words around it.
    const auto fileName = [&text](std::size_t i) { return QString::fromStdString(IsolatedText(text(i))); };
    // Where a message has several parts, all go in at once, so that a path
    // holding "%2" stays a path.
    switch (error.Kind()) {
    case ErrorKind::FileNotFound:
        return Translate(QT_TRANSLATE_NOOP("Messages", "File not found"));
    case ErrorKind::InvalidFileName:
        return Translate(QT_TRANSLATE_NOOP("Messages", "Invalid filename"));
    case ErrorKind::TooManyOpenFiles:
        return Translate(QT_TRANSLATE_NOOP("Messages", "Too many open files"));
    case ErrorKind::FileAccessDenied:
        return Translate(QT_TRANSLATE_NOOP("Messages", "File access denied"));
    case ErrorKind::DiskFull:
        return Translate(QT_TRANSLATE_NOOP("Messages", "Disk full"));
    case ErrorKind::IoError:
        //: %1 is the system's error number.
        return Translate(QT_TRANSLATE_NOOP("Messages", "I/O error %1")).arg(argument(0));
    case ErrorKind::InvalidInteger:
        //: A level field of the question bank; %1 is what the field holds.
        return Translate(QT_TRANSLATE_NOOP("Messages", "'%1' is not a valid integer value")).arg(argument(0));
    case ErrorKind::ListIndex:
        return Translate(QT_TRANSLATE_NOOP("Messages", "List index out of bounds (%1)")).arg(argument(0));
    case ErrorKind::CannotOpenFile:
        //: A question's picture; %1 is its path, %2 the system's reason.
        return Translate(QT_TRANSLATE_NOOP("Messages", "Cannot open file \"%1\". %2")).arg(fileName(0), argument(1));
    case ErrorKind::JpegError:
        //: A question's picture that is no readable JPEG; %1 is the decoder's number.
        return Translate(QT_TRANSLATE_NOOP("Messages", "JPEG error #%1")).arg(argument(0));
    case ErrorKind::NotUtf8:
        //: A question bank marked as UTF-8 holding other bytes; %1 is the line, %2 the byte (as 0xE9), %3 the column.
        return Translate(QT_TRANSLATE_NOOP("Messages", "Line %1 of the question bank is not valid UTF-8: byte %2 at column %3"))
            .arg(argument(0), argument(1), argument(2));
    case ErrorKind::EmptyBank:
        //: %1 is the question bank's path.
        return Translate(QT_TRANSLATE_NOOP("Messages", "No questions were found in %1.")).arg(fileName(0));
    case ErrorKind::NoQuestions:
        return Translate(QT_TRANSLATE_NOOP("Messages", "A quiz needs at least one question."));
    case ErrorKind::TooFewQuestions: {
        const int needed = argument(0).toInt();
        const int available = argument(1).toInt();
        // Two numbers, each with its own plural: the sentence is made of two
        // messages.
        //: The first part of "This quiz needs 30 questions, but only 12 are available at this difficulty."
        const QString needs = QCoreApplication::translate("Messages", "This quiz needs %n questions", nullptr, needed);
        //: %1 is the first part ("This quiz needs 30 questions"); %n the questions there are at the chosen difficulty.
        return QCoreApplication::translate("Messages", "%1, but only %n are available at this difficulty.", nullptr,
                                           available)
            .arg(needs);
    }
    case ErrorKind::OutOfMemoryLoadingBank:
        return Translate(QT_TRANSLATE_NOOP("Messages", "Memory ran out while loading the question bank"));
    case ErrorKind::OutOfMemoryWritingReport:
        //: The answer review report is the text file that "Show Results" writes and opens.
        return Translate(QT_TRANSLATE_NOOP("Messages", "Memory ran out while writing the answer review report"));
    case ErrorKind::Other:
        break;
    }
    return QString::fromUtf8(error.what());
}

} // namespace

QString ShownMessage(const std::exception &error)
{
    if (const auto *own = dynamic_cast<const VantorError *>(&error))
        return Worded(*own);
    // Where the program cannot tell what it was doing (the bank and the
    // report say it themselves), the user still reads what happened.
    if (dynamic_cast<const std::bad_alloc *>(&error))
        //: Memory ran out in a step the program does not name (a click, a key).
        return Translate(QT_TRANSLATE_NOOP("Messages", "Memory ran out, so the last action was not completed"));
    return QString::fromUtf8(error.what());
}

QString UnknownErrorMessage()
{
    return Translate(QT_TRANSLATE_NOOP("Messages", "Unknown error"));
}
