#pragma once

// The questions of a worksheet as rows of text: each question as its page
// prints it, with the program's signs ("7 + 8", "42 ÷ 6"), and its answer
// as the answer key prints it ("15", "6 R2"). Teachers take these into
// quiz and grading tools; tests check a sheet's arithmetic with them.

#include <QList>
#include <QString>

struct QuestionRow {
    int Number = 0;     // 1, 2, ... in the order of the page
    QString Question;
    QString Answer;
    QString Match;      // the key's letter, on a sheet matched by letters
};

struct QuestionTable {
    // The rows carry the key's letter (a Match-Up sheet with letters).
    bool Matched = false;
    QList<QuestionRow> Rows;

    void Add(const QString& question, const QString& answer, const QString& match = QString())
    {
        Rows.append({int(Rows.size()) + 1, question, answer, match});
    }
};

// "7 + 8": the two numbers and the sign between them, as printed.
QString QuestionText(const QString& first, const QString& sign, const QString& second);
