#pragma once

// The kinds of garbage a hand-edited or damaged settings store can hold,
// as rows of a Qt Test table: the text, and whether the store reads it as
// a finite number.

#include <QString>
#include <QtTest>

inline void AddStoreGarbageRows()
{
    QTest::addColumn<QString>("garbage");
    QTest::addColumn<bool>("isNumber");
    QTest::newRow("abc") << "abc" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("1e23") << "1e23" << true;
    QTest::newRow("-1e23") << "-1e23" << true;
    QTest::newRow("nan") << "nan" << false;
    QTest::newRow("inf") << "inf" << false;
    QTest::newRow("-5") << "-5" << true;
    QTest::newRow("64 KB text") << QString(64 * 1024, QLatin1Char('A')) << false;
    QTest::newRow("huge integer") << "123456789012345678901234567890" << true;
}
