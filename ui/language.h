#pragma once

// The windows' language. Every text the user sees goes through Qt's
// translation system; at start-up the program installs the translations of
// the desktop's language: its own texts and Qt's (the standard buttons, the
// history box's menu). English is the program's own language and needs
// only its plural forms ("1 question", "2 questions").

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <memory>

class TLanguage
{
public:
    // The language the desktop asks for: the first of its preferred
    // languages (QLocale::system(), from LANGUAGE, LC_ALL, LC_MESSAGES and
    // LANG) that the program speaks; English under the C locale.
    static std::unique_ptr<TLanguage> ForDesktop();

    // Installs the translations of name ("en", "de", "pt_BR", ...) for as
    // long as this lives, and makes the language's locale the default one
    // (QLocale()). Windows made before it keep their texts.
    explicit TLanguage(const QString &name);
    ~TLanguage();
    TLanguage(const TLanguage &) = delete;
    TLanguage &operator=(const TLanguage &) = delete;

    const QString &Name() const { return name; }

private:
    QString name;
    QLocale previousLocale; // the default locale before this language's
    QTranslator program;
    QTranslator qt;
};

// The languages the program speaks, "en" first.
QStringList ProgramLanguages();

// The language for a desktop whose messages locale (LC_ALL, else
// LC_MESSAGES, else LANG) is messagesLocale and whose preferred languages
// are preferred, in order ("de-DE", "fr", ...): the first preferred one the
// program speaks, matched by language and script where no variant matches
// ("pt-PT" gets "pt_BR", "zh-TW" not "zh_CN"), stopping at English; English
// for the C and POSIX locales,
// which ask for no translation whatever LANGUAGE says, and where nothing
// matches.
QString ChooseLanguage(const QString &messagesLocale, const QStringList &preferred,
                       const QStringList &available);

// A release date as the program and the update site's version file write
// it ("October 6th 2007"), in the numeric date form of the default locale's
// language ("06.10.2007", "2007/10/6") and in Western digits, as every
// number of the windows, for display only: the version check compares the
// texts as they are. English, and a text of any other form, is shown as it
// is.
QString ShownDate(const QString &date);
