#pragma once

// The paper sizes worksheets are printed on, by the codes the store and
// worksheet files keep, in page units.

#include <cstdint>

struct PaperSize {
    int16_t code;
    double width;
    double height;
};
constexpr int16_t PaperLetter = 1;
constexpr int16_t PaperLegal = 5;
constexpr int16_t PaperA4 = 9;
// The size of a paper code; any other code is Letter.
PaperSize PaperForCode(int16_t code);
