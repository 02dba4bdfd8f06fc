#pragma once

// The grid of question numbers from which the Quick Facts and Match-Up
// layouts place their questions.

#include <QString>
#include <cstdint>

class PageModel;

struct NumberGrid {
    int questions = 0;      // n
    int perRow = 0;         // q
    int16_t numbering = 1;  // 0 none (hidden, same places), 1 by row, 2 by column
    double left = 0;        // the work space
    double top = 0;
    double width = 0;
    double height = 0;
    int rows = 0;
    int32_t circleColor = 0;   // the worksheet font colour
};

// Gives the number labels 1 to n of `array` their captions, size 3.75
// bold, and their places: the first row spread over the work-space width,
// each later row HH / rows lower and centred under the number above.
// Unless numbering is 0, each number gets a drawn circle of radius 3 and
// the Tag items Draw=Circle and Radius=3 by which printing draws it again.
// Selecting the window's numbering option is the caller's part.
void LayoutQuestionNumbers(PageModel& page, const QString& array, const NumberGrid& grid);

// The numbers of a page laid out earlier (one restored from a file), left
// where they stand: size, captions, visibility, circles and their Tag
// items as LayoutQuestionNumbers gives them. The work space and row count
// of the grid are not used.
void NumberQuestions(PageModel& page, const QString& array, const NumberGrid& grid);

// The caption of number label i (1-based) for a numbering.
int QuestionNumberCaption(int i, int questions, int perRow, int16_t numbering);
