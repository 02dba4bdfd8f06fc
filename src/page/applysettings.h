#pragma once

// Applies a worksheet's font, text colours and line settings to the
// elements on its page. Header and footer elements keep their own.

#include <cstdint>

class PageModel;
class clsWorkSheetSettings;

// Font name and size (bold and italic off) to labels and text boxes, then
// the colours.
// answerColorChoice is the preference GetAnswerColor takes.
void ApplyFontSettings(PageModel& page, const clsWorkSheetSettings& ws, int16_t answerColorChoice);
// Text colours: answers take the answer colour, the rest the font colour.
void ApplyFontColors(PageModel& page, const clsWorkSheetSettings& ws, int16_t answerColorChoice);
// Line colour, screen width and the printed width in each line's Tag.
void ApplyLineSettings(PageModel& page, const clsWorkSheetSettings& ws);

// The answer colour for the preference: 0 red, 1 black, 2 the worksheet
// font colour; anything else black.
int32_t GetAnswerColor(int16_t choice, int32_t worksheetFontColor);
