#pragma once

// The paper a new user starts with, until a paper is chosen in Page Setup:
// the default printer's when it is one of the papers offered, else the
// paper of the user's locale.

#include <QLocale>
#include <QSizeF>
#include <cstdint>
#include <optional>

class Spooler;

// Letter in the United States and Canada, A4 everywhere else.
int16_t LocalePaper(const QLocale& locale);

// The locale the C library takes the paper from: LC_ALL, else LC_PAPER,
// else LANG ("C" when none is set).
QLocale PaperLocale();

// The paper code (Letter, Legal or A4) of a size in millimetres, give or
// take a millimetre, upright or across; none for any other size.
std::optional<int16_t> PaperOfSize(const QSizeF& millimetres);

// The default printer's paper when the program offers it, else the locale's.
int16_t SystemPaper(Spooler& spooler, const QLocale& locale);
