#pragma once

// The options of a worksheet type on the command line: the choices of its
// options panel, named in a teacher's words ("--questions 30",
// "--operations addition,subtraction"). Every option takes one value.

#include <QList>
#include <QString>
#include <functional>
#include <optional>

class WorksheetDocument;

// A change to a freshly loaded document of the type.
using DocumentChange = std::function<void(WorksheetDocument&)>;

struct TypeOption {
    QString name;   // "questions", given as --questions
    QString value;  // what the value looks like in the help: "N", "LIST"
    QString help;   // one sentence
    // The change a value asks for; nothing, with the reason, when the value
    // does not fit the option.
    std::function<std::optional<DocumentChange>(const QString& value, QString* error)> parse;
};

// The options of the type (by its key); none for a type without them.
QList<TypeOption> TypeOptions(const QString& typeKey);

// What keeps a document of the type, with the options given, from being
// made (a Match-Up of more than 30 questions); empty when nothing does.
QString TypeOptionsProblem(const WorksheetDocument& document);

// "1-10", "0,2,5-9": the numbers low to high that a list names; nothing,
// with the reason, when an item is not a number or range in [low, high].
std::optional<QList<int>> ParseNumberList(const QString& text, int low, int high, QString* error);
