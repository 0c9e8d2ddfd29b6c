// The windows' language follows the desktop's settings as gettext programs
// do: LANGUAGE's list first, then LC_ALL, LC_MESSAGES and LANG; the C
// locale and English ask for no translation. Each case starts a process
// with exactly that environment.

#include "tests/support/tsfile.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

// Checks the language choice from outside, through a separate probe program, since a process reads
// its locale from the environment it was started with. The data method pairs lists of NAME=value
// settings with the expected language. The test method runs once per row: it turns the list into
// the probe's whole environment, then reads back two lines, the language's name and a translated
// caption.
class LanguageTest : public QObject
{
    Q_OBJECT

private slots:
    void desktopSettingsChooseTheLanguage_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("language");
        // The QStringList parameter lets each row write its settings as a braced list, with {} for
        // an empty environment.
        const auto row = [](const char *name, QStringList environment, const char *language) {
            QTest::newRow(name) << environment << QString::fromLatin1(language);
        };
        row("nothing set", {}, "en");
        row("C", {"LANG=C"}, "en");
        row("German desktop", {"LANG=de_DE.UTF-8"}, "de");
        row("Russian desktop", {"LANG=ru_RU.UTF-8"}, "ru");
        row("Brazilian desktop", {"LANG=pt_BR.UTF-8"}, "pt_BR");
        row("Portuguese takes the Brazilian words", {"LANG=pt_PT.UTF-8"}, "pt_BR");
        row("Spanish of Mexico", {"LANG=es_MX.UTF-8"}, "es");
        row("British English", {"LANG=en_GB.UTF-8"}, "en");
        row("Italian of Switzerland", {"LANG=it_CH.UTF-8"}, "it");
        row("Dutch of Belgium", {"LANG=nl_BE.UTF-8"}, "nl");
        row("Turkish desktop", {"LANG=tr_TR.UTF-8"}, "tr");
        row("Ukrainian desktop", {"LANG=uk_UA.UTF-8"}, "uk");
        row("Arabic of Saudi Arabia", {"LANG=ar_SA.UTF-8"}, "ar");
        row("Chinese of China", {"LANG=zh_CN.UTF-8"}, "zh_CN");
        row("Chinese of Singapore, simplified too", {"LANG=zh_SG.UTF-8"}, "zh_CN");
        row("Chinese of Taiwan, in traditional characters", {"LANG=zh_TW.UTF-8"}, "en");
        row("a language the program lacks", {"LANG=ja_JP.UTF-8"}, "en");
        row("LC_MESSAGES over LANG", {"LANG=fr_FR.UTF-8", "LC_MESSAGES=pl_PL.UTF-8"}, "pl");
        // Three different languages, so the answer tells which variable won: fr would mean LANG,
        // pl LC_MESSAGES.
        row("LC_ALL over both", {"LANG=fr_FR.UTF-8", "LC_MESSAGES=pl_PL.UTF-8", "LC_ALL=es_ES.UTF-8"}, "es");
        row("LANGUAGE over LANG", {"LANG=de_DE.UTF-8", "LANGUAGE=ru:de"}, "ru");
        row("LANGUAGE's first language the program has", {"LANG=ja_JP.UTF-8", "LANGUAGE=ja:fr"}, "fr");
        // English counts as a language the program has, so the search ends at en and never reaches
        // ru.
        row("English first in LANGUAGE", {"LANG=ru_RU.UTF-8", "LANGUAGE=en:ru"}, "en");
        row("LANGUAGE under the C locale", {"LC_ALL=C.UTF-8", "LANGUAGE=de"}, "en");
        row("POSIX", {"LANG=POSIX", "LANGUAGE=fr"}, "en");
    }

    void desktopSettingsChooseTheLanguage()
    {
        QFETCH(QStringList, environment);
        QFETCH(QString, language);
        // Starts empty rather than as a copy of the system environment, so the tester's own LANG
        // or LANGUAGE cannot reach the probe.
        QProcessEnvironment settings;
        for (const QString &setting : environment)
            settings.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
        QProcess probe;
        probe.setProcessEnvironment(settings);
        probe.start(QStringLiteral(VANTOR_LANGUAGE_PROBE), {});
        // Also fails if the probe could not be started, not only after 30 seconds.
        QVERIFY(probe.waitForFinished(30000));
        QCOMPARE(probe.exitCode(), 0);
        const QStringList said = QString::fromUtf8(probe.readAllStandardOutput()).split(QLatin1Char('\n'));
        // value() gives an empty string for a missing line, so short output fails the comparison
        // instead of reading out of range.
        QCOMPARE(said.value(0), language);
        // The caption shows that the translation is really in use, not just that its name was
        // chosen. English is held to the source text itself.
        const QString caption = language == QLatin1String("en")
                                    ? QStringLiteral("&New Quiz")
                                    : TranslationFile(language).Text(QStringLiteral("TfrmMain"), QStringLiteral("&New Quiz"));
        QCOMPARE(said.value(1), caption);
    }
};

// A QCoreApplication is enough here and in the probe, so no display is needed.
QTEST_GUILESS_MAIN(LanguageTest)
#include "language_test.moc"
