#pragma once

// The three store operations every part of the program uses.
// A store path such as "Software\Pemberlane\Tallymoor\Options\Panel" names
// the organisation ("Pemberlane") and application ("Tallymoor") of a
// per-user QSettings file, and the group ("Options/Panel") inside it.

#include <QString>
#include <QVariant>

constexpr int REG_SZ = 1;
constexpr int REG_DWORD = 4;

constexpr long StoreSuccess = 0;
constexpr long StoreKeyNotFound = 2;
constexpr long StoreWriteFailed = 5;

// The store's file is read and written only while it is a regular file
// (or a link to one of the user's own) of a sane size. Otherwise every read
// gives nothing (so the defaults), nothing is written, and the user is
// told once.
inline constexpr qint64 MaxStoreFileBytes = 4 * 1024 * 1024;
// A longer stored text is read as missing.
inline constexpr int MaxStoreValueChars = 256 * 1024;

// Why the store may not use file, or empty when it may.
QString StoreFileProblem(const QString& file);

// Creates the key and its missing parents; existing values remain.
void CreateKey(const QString& path);

// Changes are kept in memory and written to the store's file together by
// FlushStore (also when the program ends): the file is rewritten whole,
// so writing it for every value made a large one cost seconds a click.
// Reads see the changes at once.
long FlushStore();

// Writes one value into an existing key. Kind REG_SZ stores the value as
// text (see valuetext.h), REG_DWORD as a number. Nothing is written when
// the key does not exist.
long SetValue(const QString& path, const QString& name, const QVariant& value, int kind = REG_SZ);

// What one read found: StoreSuccess with the stored text (possibly
// empty), or StoreKeyNotFound with no text when the key or value is
// missing or of a kind the program does not read.
struct StoreValue {
    long status = StoreKeyNotFound;
    QString text;
};

StoreValue QueryValue(const QString& path, const QString& name);

// True when the key exists (it was created or holds values).
bool KeyExists(const QString& path);
