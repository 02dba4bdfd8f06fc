#pragma once

// A suite that cannot find a tool or a printer it needs skips the case on
// a developer's machine, but fails under CI (CI=true), where everything
// the README's test command installs must be there.

#include <QtTest>

#define TALLYMOOR_REQUIRE(condition, what)                                                   \
    do {                                                                                    \
        if (!(condition)) {                                                                 \
            if (qEnvironmentVariable("CI") == QLatin1String("true"))                        \
                QFAIL(what);                                                                \
            QSKIP(what);                                                                    \
        }                                                                                   \
    } while (false)
