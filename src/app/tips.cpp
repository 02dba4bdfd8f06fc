/*
 * Holds the fixed list of TipCount tips and the index arithmetic the Tips window uses to pick a
 * tip and step through the list. The texts are marked with QT_TRANSLATE_NOOP under the "Tips"
 * context, so translation tools collect them while the array keeps the source text. TipText
 * translates on each call, so a tip follows the language installed when it is shown. NextTipIndex
 * wraps around and TipIndexFor maps a random value to an index; both always give an index inside
 * the list.
 */
#include "app/tips.h"

#include <QCoreApplication>

#include <array>

namespace {
// Sized by TipCount from the header; more initialisers than that fail to compile.
constexpr std::array<const char*, TipCount> Tips{{
    QT_TRANSLATE_NOOP("Tips", "You can customize the questions on Quick Facts and Basic Operations Match-Up worksheets even more by "
    "changing individual numbers. Just click on any number and type in a new number."),
    QT_TRANSLATE_NOOP("Tips", "The program automatically remembers the position of the Worksheets Selection panel and the headings you "
    "have expanded. If you use certain worksheets every time you use the Tallymoor program, leave those "
    "sections expanded and the worksheets you use all of the time will only be a click away!"),
    QT_TRANSLATE_NOOP("Tips", "You can write your own comments or instructions using the Customize the Header and Footer window."),
    QT_TRANSLATE_NOOP("Tips", "Every worksheet and window has a Help button that will access help for that particular worksheet or "
    "window."),
    QT_TRANSLATE_NOOP("Tips", "You can change the worksheet to suit special occasions. Pictures, fonts, and colors can help you set the "
    "mood."),
    QT_TRANSLATE_NOOP("Tips", "Do you like to use keyboard shortcuts? Ctrl-w opens the Worksheet Selection panel. Ctrl-h opens the "
    "Customize the Header and Footer window. Ctrl-p will open the Print window."),
    QT_TRANSLATE_NOOP("Tips", "Changing the font for the worksheet can create an interesting worksheet, but be careful with your "
    "selections! Some fonts are hard to read and some do not fit well on the worksheet page."),
    QT_TRANSLATE_NOOP("Tips", "The function keys work on every worksheet: F5 draws a fresh set of questions, F6 shows the answer key, "
    "F7 hides it again and F8 opens help for the worksheet in front."),
    QT_TRANSLATE_NOOP("Tips", "If you do not need an answer sheet for the worksheet you are printing, change the Answer Key counter to 0 "
    "(zero) in the Print window before clicking on the Print button."),
    QT_TRANSLATE_NOOP("Tips", "Customize the Multiplication Table (Tables) quickly by using either the Hide Random button, or by "
    "clicking on the top of a column or the start of a row."),
    QT_TRANSLATE_NOOP("Tips", "With most worksheets, a default set of questions will appear. Use the default worksheet, or click on the "
    "Generate button on the control panel to get a fresh set of questions."),
    QT_TRANSLATE_NOOP("Tips", "When working with a worksheet, if the font is too big or too little, select a new font size from the drop "
    "down list at the top of the screen. The program will automatically remember that selection when the "
    "worksheet is closed."),
    QT_TRANSLATE_NOOP("Tips", "There are a number of Riddles or Quotations that can be used on your worksheets. Or create your own using "
    "the Custom riddles and quotes. Click on the Custom button on the Riddle/Quotation tab in the header window."),
    QT_TRANSLATE_NOOP("Tips", "You can use clip art from other programs or compilations for the math worksheets as long as they have one "
    "of the following extensions: .wmf, .gif, .jpg, .bmp."),
    QT_TRANSLATE_NOOP("Tips", "Want to add a little color to your worksheets? If you have a color printer, select different colors for "
    "the text and lines of a worksheet."),
    QT_TRANSLATE_NOOP("Tips", "Having problems figuring out how to create a worksheet? print in color? Click on Help on the menu bar to "
    "find information on these and many other topics."),
    QT_TRANSLATE_NOOP("Tips", "Saving a worksheet keeps its questions exactly as they are. Save a sheet you liked with File, Save and "
    "print it again next term without drawing new questions."),
    QT_TRANSLATE_NOOP("Tips", "Basic Operations Match-Up worksheets can be answered with letters, with connecting lines, or both. Choose "
    "the style that suits your pupils on the worksheet's control panel."),
    QT_TRANSLATE_NOOP("Tips", "To quickly open worksheets you have saved recently, select File/Reopen from the menu bar. A list of "
    "recently saved worksheets appears. Just click on the one you want to reopen."),
    QT_TRANSLATE_NOOP("Tips", "Create a more challenging multiplication or addition table for your students by scrambling the rows and "
    "columns. A scramble button is available on the Tables worksheet to make this easy."),
    QT_TRANSLATE_NOOP("Tips", "Teaching your students to count by 3's? Create a One Hundred table that has a Start At 3 and an Increment "
    "of 3."),
    QT_TRANSLATE_NOOP("Tips", "If you do not like the cascading positioning of the worksheets, go to Tools, Preferences and select 'Do "
    "Not Cascade' on the Startup Position tab. The worksheets will now all appear in the top left corner of the "
    "program screen. Use Window on the menu bar to access worksheets that may be hidden behind each other."),
    QT_TRANSLATE_NOOP("Tips", "Alternate Division (International) formats are available under Tools, Preferences on the menu bar of the "
    "program. Click on the Symbols tab to locate these options."),
    QT_TRANSLATE_NOOP("Tips", "You can back up your custom quotes in case of computer crashes or if you are upgrading your computer. "
    "Locate where you saved the quotes when you first saved them (the default is My Documents and the default "
    "file name is Custom Quotes.txt). Save that file to another drive, CD or floppy disk."),
}};
}  // namespace

QString TipText(int index)
{
    // Any index outside 0 to TipCount - 1 yields an empty string rather than reading past the
    // array.
    if (index < 0 || index >= TipCount)
        return QString();
    // The lookup context must match the "Tips" context used when marking the texts, or no
    // translation is found and the source text is returned.
    return QCoreApplication::translate("Tips", Tips[size_t(index)]);
}

int NextTipIndex(int index)
{
    // Negative indices and those at or past the last restart at 0: with 24 tips, 22 gives 23, 23
    // gives 0, -5 gives 0 and 40 gives 0.
    return index < TipCount - 1 && index >= 0 ? index + 1 : 0;
}

int TipIndexFor(double uniform)
{
    // Scaling by TipCount spreads [0, 1) evenly over the list, truncating toward zero: 0.5 gives
    // 12 and 0.999 gives 23.
    const int index = int(double(TipCount) * uniform);
    // Truncation already maps -0.01 to 0, but -0.1 gives -2, which is raised to 0 here.
    if (index < 0)
        return 0;
    // A value of 1.0 or more gives 24 or beyond, which is held to the last index, 23.
    return index >= TipCount ? TipCount - 1 : index;
}
