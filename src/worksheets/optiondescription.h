#pragma once

// A worksheet type's options described as data: each option's name, kind,
// range or choices, default and one line of help. The command line's
// options and help, the options map that presets and files keep, and the
// check of a value before it reaches a document all come from this one
// description, so no type lists its options twice.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

enum class OptionKind {
    Number,     // a whole number low..high, or one of `words` ("none", "auto")
    Choice,     // one of `choices`
    Flag,       // yes or no
    NumberSet,  // some of the numbers low..high ("1-10", "0,2,5-9")
    ChoiceSet,  // some of `choices` ("addition,subtraction", "all", or "none" when allowed)
    Range,      // LOW-HIGH within low..high
    NumberList, // exactly `count` numbers low..high, in their order ("20,40,40")
};

struct OptionDescription {
    QString name;   // "questions": --questions on the command line, the key in the map
    OptionKind kind = OptionKind::Number;
    QString help;   // one sentence, ending with the default
    int low = 0;
    int high = 0;
    // Choice and ChoiceSet: each entry's first word is the value, the
    // others are words that mean the same. Number: its words besides numbers.
    QList<QStringList> choices;
    // ChoiceSet: "none" chooses no entry at all.
    bool noneAllowed = false;
    // What a value looks like in the help ("N", "LIST"); made from the kind
    // when empty.
    QString valueHint;
    // NumberList: how many numbers.
    int count = 0;

    QString hint() const;
};

using OptionsDescription = QList<OptionDescription>;

// Values in an options map:
//   Number    int, or the QString of one of its words
//   Choice    QString, the first word of the entry
//   Flag      bool
//   NumberSet QVariantList of int, ascending, none twice
//   ChoiceSet QStringList of first words, in the description's order
//   Range     QVariantList of two int, low first
//   NumberList QVariantList of `count` int, in the given order

// The value a command-line text gives; nothing, with the reason ("give a
// number from 1 to 100"), when it does not fit the option.
std::optional<QVariant> ParseOptionText(const OptionDescription& option, const QString& text, QString* error);

// The value itself, made canonical (an int from a JSON double, a sorted
// set); nothing, with the reason, when it does not fit the option.
std::optional<QVariant> CheckOptionValue(const OptionDescription& option, const QVariant& value, QString* error);

// A value written as the command line takes it ("1-10,12", "yes").
QString OptionValueText(const OptionDescription& option, const QVariant& value);

std::optional<OptionDescription> FindOption(const OptionsDescription& description, const QString& name);

// Small builders for the common kinds.
OptionDescription NumberOption(const QString& name, int low, int high, const QString& help,
                               const QStringList& words = {});
OptionDescription ChoiceOption(const QString& name, const QList<QStringList>& choices, const QString& help);
OptionDescription FlagOption(const QString& name, const QString& help);
OptionDescription NumberSetOption(const QString& name, int low, int high, const QString& help);
OptionDescription ChoiceSetOption(const QString& name, const QList<QStringList>& choices, const QString& help,
                                  bool noneAllowed = false);
OptionDescription RangeOption(const QString& name, int low, int high, const QString& help);
OptionDescription NumberListOption(const QString& name, int count, int low, int high, const QString& help);

// "addition", "subtraction", ... with their signs: the choices of every
// operations list.
QList<QStringList> OperationChoices();

// Helpers for options structs.
QVariantList IntList(const QList<int>& numbers);
QList<int> ToIntList(const QVariant& value);
