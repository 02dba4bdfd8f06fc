#pragma once

// The languages the program speaks besides English, its source language,
// and the translators that make it speak them.

#include <QString>
#include <QStringList>

// Where the "Language" preference is kept; "" (or nothing stored) means the
// desktop's language.
inline constexpr char LanguageStorePath[] = "Software\\Pemberlane\\Tallymoor\\Options";
inline constexpr char LanguageStoreName[] = "Language";

// The translated languages, as two-letter codes: "de", "es", "fr".
QStringList TranslatedLanguages();

// The languages a teacher can choose, as two-letter codes in alphabetical
// order: English and the translated ones.
QStringList ChoosableLanguages();

// A language's name in that language ("Deutsch" for "de"), as a choice of
// language is shown whatever language the program speaks.
QString LanguageOwnName(const QString& code);

// The language the program shows for `choice`: the choice itself when it
// is English or translated, else the first of the desktop's languages
// (LANGUAGE, LANG) that is English or translated. "en" when nothing matches.
QString ResolveLanguage(const QString& choice, const QStringList& desktopLanguages);

// Installs Qt's own translations and the program's for `choice` ("" for
// the desktop's language) into the running application, once, before the
// first window. Returns the language now shown ("en" for the source texts).
QString InstallTranslations(const QString& choice = QString());

// The language installed by InstallTranslations ("en" before).
QString CurrentLanguage();
