#pragma once

// A type's options described once and tied to its options struct: each
// described option with how to read it from the struct and write a checked
// value into it. The document uses it for its options map; the command line
// and presets reach the struct only through it.

#include "worksheets/optiondescription.h"
#include "common/namedmessage.h"

#include <QCoreApplication>
#include <QVariantMap>
#include <functional>

template <typename Options>
struct OptionField {
    OptionDescription description;
    std::function<QVariant(const Options&)> get;
    // Takes a value CheckOptionValue has made canonical.
    std::function<void(Options&, const QVariant&)> set;
};

template <typename Options>
class OptionFields {
public:
    OptionFields(std::initializer_list<OptionField<Options>> fields) : mFields(fields) {}
    OptionFields(QList<OptionField<Options>> fields) : mFields(std::move(fields)) {}

    OptionsDescription description() const
    {
        OptionsDescription list;
        for (const OptionField<Options>& field : mFields)
            list << field.description;
        return list;
    }

    QVariantMap toMap(const Options& options) const
    {
        QVariantMap map;
        for (const OptionField<Options>& field : mFields)
            map.insert(field.description.name, field.get(options));
        return map;
    }

    // One value into the options; the reason when it does not fit, and
    // then the options are as they were.
    QString set(Options& options, const QString& name, const QVariant& value) const
    {
        for (const OptionField<Options>& field : mFields) {
            if (field.description.name != name)
                continue;
            QString error;
            const std::optional<QVariant> checked = CheckOptionValue(field.description, value, &error);
            if (!checked)
                return NamedMessage(name, error);
            field.set(options, *checked);
            return QString();
        }
        return QCoreApplication::translate("Options", "there is no option \"%1\"").arg(name);
    }

    // Every value of the map, in the description's order, all or none.
    QString setAll(Options& options, const QVariantMap& values) const
    {
        Options changed = options;
        for (auto it = values.begin(); it != values.end(); ++it)
            if (!FindOption(description(), it.key()))
                return QCoreApplication::translate("Options", "there is no option \"%1\"").arg(it.key());
        for (const OptionField<Options>& field : mFields) {
            const auto it = values.find(field.description.name);
            if (it == values.end())
                continue;
            const QString error = set(changed, field.description.name, it.value());
            if (!error.isEmpty())
                return error;
        }
        options = changed;
        return QString();
    }

private:
    QList<OptionField<Options>> mFields;
};
