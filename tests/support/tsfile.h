#pragma once

// The translators' files (translations/vantor_LANGUAGE.ts) read as they
// are, so that tests check what the windows show against what the
// translators wrote rather than against a copy of it.

#include <QFile>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <map>
#include <utility>
#include <vector>

struct TsMessage
{
    QString context;
    QString source;
    QString comment;      // the translator's note (//:)
    QString type;         // "" when finished, "unfinished", "vanished", "obsolete"
    bool numerus = false;
    QStringList forms;    // the translation, or its plural forms
};

class TsFile
{
public:
    explicit TsFile(const QString &path) : path(path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(path));
        QXmlStreamReader xml(&file);
        QString context;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("TS"))
                language = xml.attributes().value(QLatin1String("language")).toString();
            else if (xml.name() == QLatin1String("name"))
                context = xml.readElementText();
            else if (xml.name() == QLatin1String("message"))
                messages.push_back(ReadMessage(xml, context));
        }
        if (xml.hasError())
            qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    }

    // The translation of source in context; the source itself (as Qt shows
    // it) where the file has none.
    QString Text(const QString &context, const QString &source) const
    {
        const TsMessage *message = Find(context, source);
        return message && !message->numerus && !message->forms.value(0).isEmpty() ? message->forms[0] : source;
    }

    // A plural message for n, %n filled in, by the language's plural rule.
    QString Plural(const QString &context, const QString &source, int n) const
    {
        const TsMessage *message = Find(context, source);
        QString form = source;
        if (message && message->numerus)
            form = message->forms.value(PluralForm(n), source);
        return form.replace(QLatin1String("%n"), QString::number(n));
    }

    const TsMessage *Find(const QString &context, const QString &source) const
    {
        for (const TsMessage &message : messages)
            if (message.context == context && message.source == source)
                return &message;
        return nullptr;
    }

    // How many plural forms the language has, by Qt's rules.
    int PluralForms() const
    {
        const QString code = language.left(2);
        if (code == QLatin1String("ar"))
            return 6;
        if (IsSlavic(code))
            return 3;
        if (code == QLatin1String("tr") || code == QLatin1String("zh"))
            return 1;
        return 2;
    }

    // Qt's plural forms for the languages here: Slavic languages tell one,
    // a few and many apart; Arabic none, one, two, a few (3 to 10), many
    // (11 to 99) and the hundreds; French counts 0 with 1; Turkish and
    // Chinese have one form.
    int PluralForm(int n) const
    {
        const QString code = language.left(2);
        if (code == QLatin1String("ar")) {
            const int hundred = n % 100;
            return n == 0 ? 0 : n == 1 ? 1 : n == 2 ? 2 : hundred >= 3 && hundred <= 10 ? 3 : hundred >= 11 ? 4 : 5;
        }
        if (IsSlavic(code)) {
            const bool few = n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 10 || n % 100 >= 20);
            if (code == QLatin1String("pl"))
                return n == 1 ? 0 : few ? 1 : 2;
            return n % 10 == 1 && n % 100 != 11 ? 0 : few ? 1 : 2;
        }
        if (PluralForms() == 1)
            return 0;
        if (code == QLatin1String("fr"))
            return n < 2 ? 0 : 1;
        return n == 1 ? 0 : 1;
    }

    QString path;
    QString language;
    std::vector<TsMessage> messages;

private:
    static bool IsSlavic(const QString &code)
    {
        return code == QLatin1String("ru") || code == QLatin1String("uk") || code == QLatin1String("pl");
    }

    static TsMessage ReadMessage(QXmlStreamReader &xml, const QString &context)
    {
        TsMessage message;
        message.context = context;
        message.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("source")) {
                message.source = xml.readElementText();
            } else if (xml.name() == QLatin1String("extracomment")) {
                message.comment = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                message.type = xml.attributes().value(QLatin1String("type")).toString();
                if (message.numerus) {
                    while (xml.readNextStartElement())
                        message.forms << xml.readElementText();
                } else {
                    message.forms << xml.readElementText();
                }
            } else {
                xml.skipCurrentElement();
            }
        }
        return message;
    }
};

// translations/vantor_LANGUAGE.ts of the source tree.
inline TsFile TranslationFile(const QString &language)
{
    return TsFile(QStringLiteral(VANTOR_TRANSLATIONS_DIR "/vantor_%1.ts").arg(language));
}
