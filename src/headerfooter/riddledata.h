#pragma once

// The built-in texts of header label 5: riddles (question and answer on one
// line, knock-knock jokes, tongue twisters) and quotations ("saying - Author
// (years)"). Constant for the life of the program.

constexpr int RiddleCount = 158;
constexpr int QuotationCount = 102;

extern const char* const RiddleTexts[RiddleCount];
extern const char* const QuotationTexts[QuotationCount];
