#include "ui/language.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QRegularExpression>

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
    // The build's list (VANTOR_LANGUAGES): looking into the resources
    // would cost a millisecond of every start.
    QStringList languages{English};
    languages << QStringLiteral(VANTOR_LANGUAGES).split(QLatin1Char(','), Qt::SkipEmptyParts);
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
        // In the same script: Chinese of Taiwan is not read in simplified
        // characters.
        for (const QString &language : available)
            if (const QLocale spoken(language);
                spoken.language() == wanted.language() && spoken.script() == wanted.script())
                return language;
    }
    return English;
}

std::unique_ptr<TLanguage> TLanguage::ForDesktop()
{
    // The C locale asks for English whatever else is set, and English starts
    // quickest: Qt's system locale is not even looked at.
    const QString messagesLocale = MessagesLocale();
    if (IsCLocale(messagesLocale))
        return std::make_unique<TLanguage>(English);
    return std::make_unique<TLanguage>(
        ChooseLanguage(messagesLocale, QLocale::system().uiLanguages(), ProgramLanguages()));
}

TLanguage::TLanguage(const QString &name) : name(name)
{
    QLocale::setDefault(QLocale(name));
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
    QLocale::setDefault(previousLocale);
}

namespace {

// "October 6th 2007"; an invalid date where the text is of another form.
QDate EnglishDate(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^([A-Z][a-z]+) ([1-9][0-9]?)(?:st|nd|rd|th) ([0-9]{4})$"));
    const QRegularExpressionMatch parts = form.match(text);
    if (!parts.hasMatch())
        return {};
    for (int month = 1; month <= 12; ++month)
        if (QLocale::c().monthName(month) == parts.captured(1))
            return QDate(parts.captured(3).toInt(), month, parts.captured(2).toInt());
    return {};
}

// The locale's numeric date with the whole year ("06.10.2007", "6/10/2007",
// "2007/10/6"): it fits the version check's narrow cells in every language,
// where the long forms with the month's name do not.
QString NumericDateFormat(const QLocale &locale)
{
    static const QRegularExpression shortYear(QStringLiteral("(?<!y)yy(?!y)"));
    return locale.dateFormat(QLocale::ShortFormat).replace(shortYear, QStringLiteral("yyyy"));
}

// The windows write every number in Western digits, as QString::number
// does; the date too, where the language's locale has other digits
// (Arabic-Indic in Arabic).
QString WesternDigits(QString text)
{
    for (QChar &c : text)
        if (c.isDigit())
            c = QChar(u'0' + c.digitValue());
    return text;
}

} // namespace

QString ShownDate(const QString &date)
{
    const QLocale locale;
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return date;
    const QDate parsed = EnglishDate(date);
    return parsed.isValid() ? WesternDigits(locale.toString(parsed, NumericDateFormat(locale))) : date;
}
