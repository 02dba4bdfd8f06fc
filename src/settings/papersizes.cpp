/*
 * Gives the Letter, Legal or A4 size; any other code, 0 included, is Letter.
 */
#include "settings/papersizes.h"

PaperSize PaperForCode(int16_t code)
{
    switch (code) {
    case PaperLegal: return {PaperLegal, 306, 504};
    case PaperA4: return {PaperA4, 291.6, 421.2};
    default: return {PaperLetter, 306, 396};
    }
}
