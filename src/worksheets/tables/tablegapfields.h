/*
 * Builds the two command-line option fields that read and write the Gaps member of an Options
 * type, for a grid of size by size numbers. Each field pairs a NumberOption spec, with its range
 * and help text, with a getter that reports the value and a setter that stores it.
 */
#pragma once

// The options of both table worksheets that say which numbers a new table
// hides: --hide and --hide-rows.

#include "worksheets/optionfields.h"
#include "worksheets/tables/tablegaps.h"

template <typename Options>
QList<OptionField<Options>> TableGapFields(int size)
{
    const int cells = size * size;
    return {
        {NumberOption(QStringLiteral("hide"), 1, cells,
                      QCoreApplication::translate("Options", "The numbers the pupils fill in: random (as Hide Random: twenty draws, so up to "
                                     "20 numbers), all, none (the default), or N numbers at random, 1 to %1.")
                          .arg(cells),
                      {QStringLiteral("random"), QStringLiteral("all"), QStringLiteral("none")}),
         [](const Options& o) {
             // Reported in this precedence: all, then random, then a positive count of singles,
             // else none; whole rows belong to the other field.
             const TableGaps& g = o.Gaps;
             return g.all      ? QVariant(QStringLiteral("all"))
                    : g.random ? QVariant(QStringLiteral("random"))
                    : g.singles > 0 ? QVariant(g.singles)
                                    : QVariant(QStringLiteral("none"));
         },
         [](Options& o, const QVariant& v) {
             TableGaps& g = o.Gaps;
             // An integer is a count of single numbers; a word other than all or random clears all
             // three, as none does, and a word always zeroes singles.
             const bool number = v.typeId() == QMetaType::Int;
             g.all = !number && v.toString() == QLatin1String("all");
             g.random = !number && v.toString() == QLatin1String("random");
             g.singles = number ? v.toInt() : 0;
         }},
        {NumberOption(QStringLiteral("hide-rows"), 0, size,
                      QCoreApplication::translate("Options", "Whole rows to fill in, picked at random, 0 to %1 (default 0).").arg(size)),
         [](const Options& o) { return QVariant(o.Gaps.rows); },
         [](Options& o, const QVariant& v) { o.Gaps.rows = v.toInt(); }},
    };
}
