#include "common/translations.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

QString installedLanguage = QStringLiteral("en");

// "de-AT", "de_AT.UTF-8" and "de" all name German.
QString languageOf(const QString& name)
{
    return QLocale(name).name().section(QLatin1Char('_'), 0, 0);
}

bool installFrom(const QString& file, const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(file, folder) && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

}  // namespace

QStringList TranslatedLanguages()
{
    return {QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr")};
}

QStringList ChoosableLanguages()
{
    QStringList languages = TranslatedLanguages() << QStringLiteral("en");
    languages.sort();
    return languages;
}

QString LanguageOwnName(const QString& code)
{
    static const QHash<QString, QString> names = {
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("es"), QStringLiteral("Espa\u00f1ol")},
        {QStringLiteral("fr"), QStringLiteral("Fran\u00e7ais")},
    };
    return names.value(code, code);
}

QString ResolveLanguage(const QString& choice, const QStringList& desktopLanguages)
{
    const QStringList known = TranslatedLanguages();
    // English chosen outright wins over a translated desktop language too.
    if (!choice.isEmpty() && (known.contains(languageOf(choice)) || languageOf(choice) == QLatin1String("en")))
        return languageOf(choice);
    // An English desktop language ahead of a translated one wins: the
    // first language the teacher asked for that the program has.
    for (const QString& wanted : desktopLanguages) {
        const QString language = languageOf(wanted);
        if (language == QLatin1String("en") || known.contains(language))
            return language;
    }
    return QStringLiteral("en");
}

QString InstallTranslations(const QString& choice)
{
    if (!QCoreApplication::instance())
        return installedLanguage;
    const QString language = ResolveLanguage(choice, QLocale::system().uiLanguages());
    if (language == QLatin1String("en"))
        return installedLanguage = language;
    // Qt's own texts (standard buttons, file dialogs) when Debian has them.
    installFrom(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // The window program carries both of ours, the command line the core's.
    installFrom(QStringLiteral("tallymoor_core_") + language, QStringLiteral(":/i18n"));
    installFrom(QStringLiteral("tallymoor_ui_") + language, QStringLiteral(":/i18n"));
    return installedLanguage = language;
}

QString CurrentLanguage()
{
    return installedLanguage;
}
