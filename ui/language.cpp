#include "ui/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>

// The translations live in an object file of a static library: only a call
// brings them into the program.
static void RegisterTranslations()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(translations);
        return true;
    }();
    (void)registered;
}

namespace {

const QString TranslationFolder = QStringLiteral(":/i18n/");
const QString English = QStringLiteral("en");

bool IsCLocale(const QString &locale)
{
    // "C", "C.UTF-8", "POSIX"; an unset locale is the C locale too.
    const QString name = locale.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    return name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX");
}

QString MessagesLocale()
{
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return value;
    }
    return {};
}

} // namespace

QStringList ProgramLanguages()
{
    RegisterTranslations();
    QStringList languages{English};
    const QStringList files = QDir(TranslationFolder).entryList({QStringLiteral("vantor_*.qm")}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        const QString language = file.mid(7).chopped(3);
        if (language != English)
            languages << language;
    }
    return languages;
}

QString ChooseLanguage(const QString &messagesLocale, const QStringList &preferred,
                       const QStringList &available)
{
    if (IsCLocale(messagesLocale))
        return English;
    for (const QString &tag : preferred) {
        if (IsCLocale(tag))
            return English;
        const QLocale wanted(tag);
        if (wanted.language() == QLocale::C)
            continue; // a language Qt does not know
        if (wanted.language() == QLocale::English)
            return English;
        // "de-DE" is "de_DE"; the program's files are named by language,
        // with a country only where it tells variants apart ("pt_BR").
        for (const QString &language : available)
            if (language == wanted.name() || language == tag)
                return language;
        for (const QString &language : available)
            if (QLocale(language).language() == wanted.language())
                return language;
    }
    return English;
}

std::unique_ptr<TLanguage> TLanguage::ForDesktop()
{
    return std::make_unique<TLanguage>(
        ChooseLanguage(MessagesLocale(), QLocale::system().uiLanguages(), ProgramLanguages()));
}

TLanguage::TLanguage(const QString &name) : name(name)
{
    RegisterTranslations();
    if (program.load(TranslationFolder + QStringLiteral("vantor_") + name))
        QCoreApplication::installTranslator(&program);
    if (name != English && qt.load(TranslationFolder + QStringLiteral("qtbase_") + name))
        QCoreApplication::installTranslator(&qt);
}

TLanguage::~TLanguage()
{
    QCoreApplication::removeTranslator(&qt);
    QCoreApplication::removeTranslator(&program);
}
