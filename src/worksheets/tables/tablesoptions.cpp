/*
 * Derives the table size and the operation from the table kind.
 */
#include "worksheets/tables/tablesoptions.h"

int TableSize(TableKind kind)
{
    return kind == TableKind::Multiplication12 ? 12 : 10;
}

bool IsAddition(TableKind kind)
{
    return kind == TableKind::Addition10;
}
