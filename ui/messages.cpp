#include "ui/messages.h"

#include "quiz/quiz.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <vector>

namespace {

// Every message the core raises that reaches a window, as its English
// source with %1 and %2 where it was filled in.
const char *const CoreMessages[] = {
    QT_TRANSLATE_NOOP("Messages", "File not found"),
    QT_TRANSLATE_NOOP("Messages", "Invalid filename"),
    QT_TRANSLATE_NOOP("Messages", "Too many open files"),
    QT_TRANSLATE_NOOP("Messages", "File access denied"),
    QT_TRANSLATE_NOOP("Messages", "Disk full"),
    //: %1 is the system's error number.
    QT_TRANSLATE_NOOP("Messages", "I/O error %1"),
    //: A level field of the question bank; %1 is what the field holds.
    QT_TRANSLATE_NOOP("Messages", "'%1' is not a valid integer value"),
    QT_TRANSLATE_NOOP("Messages", "List index out of bounds (%1)"),
    //: A question's picture; %1 is its path, %2 the system's reason.
    QT_TRANSLATE_NOOP("Messages", "Cannot open file \"%1\". %2"),
    //: A question's picture that is no readable JPEG; %1 is the decoder's number.
    QT_TRANSLATE_NOOP("Messages", "JPEG error #%1"),
    QT_TRANSLATE_NOOP("Messages", "Unknown error"),
    //: A question bank marked as UTF-8 holding other bytes; %1 is the line, %2 the byte (as 0xE9), %3 the column.
    QT_TRANSLATE_NOOP("Messages", "Line %1 of the question bank is not valid UTF-8: byte %2 at column %3"),
};

struct CoreMessage
{
    const char *source;
    QRegularExpression shape; // the whole message, each placeholder a group
};

// A placeholder matches as much as it can: a path may hold anything, and
// the system's reason after it never holds the quote and full stop that
// end the path.
QRegularExpression ShapeOf(const QString &source)
{
    QString pattern = QRegularExpression::escape(source);
    for (const char *placeholder : {"%1", "%2", "%3"})
        pattern.replace(QRegularExpression::escape(QLatin1String(placeholder)), QStringLiteral("(.*)"));
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                              QRegularExpression::DotMatchesEverythingOption);
}

const std::vector<CoreMessage> &KnownMessages()
{
    static const std::vector<CoreMessage> known = [] {
        std::vector<CoreMessage> messages;
        for (const char *source : CoreMessages)
            messages.push_back({source, ShapeOf(QString::fromUtf8(source))});
        return messages;
    }();
    return known;
}

QString Translate(const char *source, int n = -1)
{
    return QCoreApplication::translate("Messages", source, nullptr, n);
}

QString RefusalMessage(const QuizRefused &refusal)
{
    switch (refusal.Why()) {
    case QuizRefused::Reason::EmptyBank:
        //: %1 is the question bank's path.
        return Translate(QT_TRANSLATE_NOOP("Messages", "No questions were found in %1."))
            .arg(QString::fromStdString(refusal.BankPath()));
    case QuizRefused::Reason::NoQuestions:
        return Translate(QT_TRANSLATE_NOOP("Messages", "A quiz needs at least one question."));
    case QuizRefused::Reason::TooFewEligible:
        break;
    }
    // Two numbers, each with its own plural: the sentence is made of two
    // messages.
    //: The first part of "This quiz needs 30 questions, but only 12 are available at this difficulty."
    const QString needs = QCoreApplication::translate("Messages", "This quiz needs %n questions", nullptr,
                                                      refusal.Needed());
    //: %1 is the first part ("This quiz needs 30 questions"); %n the questions there are at the chosen difficulty.
    return QCoreApplication::translate("Messages", "%1, but only %n are available at this difficulty.",
                                       nullptr, int(refusal.Available()))
        .arg(needs);
}

} // namespace

QString TranslatedMessage(const QString &english)
{
    for (const CoreMessage &known : KnownMessages()) {
        const QRegularExpressionMatch match = known.shape.match(english);
        if (!match.hasMatch())
            continue;
        const QString translated = Translate(known.source);
        if (translated == QString::fromUtf8(known.source))
            return english;
        // All parts at once, so that a path holding "%2" stays a path.
        switch (match.lastCapturedIndex()) {
        case 0: return translated;
        case 1: return translated.arg(match.captured(1));
        case 2: return translated.arg(match.captured(1), match.captured(2));
        default: return translated.arg(match.captured(1), match.captured(2), match.captured(3));
        }
    }
    return english;
}

QString ShownMessage(const std::exception &error)
{
    if (const auto *refusal = dynamic_cast<const QuizRefused *>(&error))
        return RefusalMessage(*refusal);
    return TranslatedMessage(QString::fromUtf8(error.what()));
}
