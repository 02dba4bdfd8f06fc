#include "common/translations.h"

#include <QtTest>

// Which language the program shows for a preference and the desktop's
// languages.
class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void resolvesTheLanguage_data();
    void resolvesTheLanguage();
};

void TestTranslations::resolvesTheLanguage_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QStringList>("desktop");
    QTest::addColumn<QString>("shown");
    QTest::newRow("desktop German") << "" << QStringList{"de-DE", "en"} << "de";
    QTest::newRow("desktop Austrian German") << "" << QStringList{"de-AT"} << "de";
    QTest::newRow("desktop Mexican Spanish") << "" << QStringList{"es-MX", "es"} << "es";
    QTest::newRow("English ahead of French") << "" << QStringList{"en-GB", "fr"} << "en";
    QTest::newRow("untranslated, then French") << "" << QStringList{"nl", "fr-CA"} << "fr";
    QTest::newRow("nothing translated") << "" << QStringList{"nl", "pt-BR"} << "en";
    QTest::newRow("no desktop language") << "" << QStringList{} << "en";
    QTest::newRow("preference over desktop") << "fr" << QStringList{"de"} << "fr";
    QTest::newRow("preference with region") << "es_ES" << QStringList{"en"} << "es";
    QTest::newRow("untranslated preference") << "nl" << QStringList{"de"} << "de";
    QTest::newRow("English chosen on a German desktop") << "en" << QStringList{"de-DE", "de"} << "en";
    QTest::newRow("British English chosen over French") << "en_GB" << QStringList{"fr"} << "en";
}

void TestTranslations::resolvesTheLanguage()
{
    QFETCH(QString, choice);
    QFETCH(QStringList, desktop);
    QFETCH(QString, shown);
    QCOMPARE(ResolveLanguage(choice, desktop), shown);
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
