<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: warning: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Give fewer questions, or more in a row.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> --allow-overlap makes the sheet all the same.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the %2 questions do not fit at size %3; made at size %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing to print: no worksheet and no answer key copies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no page could be printed</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1: %n page(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n question(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the questions of %2 worksheet(s); seed %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 worksheet(s), each followed by its answer key (%3 pages)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 worksheet(s), then their answer keys (%3 pages)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 worksheet(s) (%3 pages)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; %1: their answer keys (%2 pages)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; worksheet files in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; questions in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; seed %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there are no names in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 worksheets cannot be made here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the preset &quot;%1&quot; cannot be used: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> --allow-overlap makes the set all the same.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 of %3 pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: interrupted; nothing was written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  %1  (saved)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the preset &quot;%1&quot; (%2): %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no command given: use %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;: use %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown worksheet type &quot;%1&quot;; the types are %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>preset takes save: tallymoor-cli preset save NAME TYPE [options of the type]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>preset save needs the preset&apos;s name, then its worksheet type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>preset save needs a worksheet type after the name: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>new needs a worksheet type first, or --preset NAME: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 worksheets cannot be made from the command line yet; the types are %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--preset: &quot;%1&quot; is a preset for %2 worksheets, not %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option %1 for %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give the CSV file to write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give the PDF file to write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give one of the sizes %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give letter, legal or a4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give a number from 0 to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give a number from 1 to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give after, end, separate or none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>print needs the worksheet file to print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>questions needs the worksheet file to read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no PDF file named: give -o OUT.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no PDF file named: give -o OUT.pdf, or --csv OUT.csv for the questions alone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-o: the PDF would replace the worksheet file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-o: the CSV file would replace the worksheet file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--keys-output goes with --keys separate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 would replace the list of names %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no preset named &quot;%1&quot;; tallymoor-cli presets lists them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage:
  tallymoor-cli print FILE.tmy -o OUT.pdf [--worksheets N] [--answer-keys N] [--bw]
                [--paper letter|legal|a4] [--font-size N] [--allow-overlap]
  tallymoor-cli new TYPE -o OUT.pdf [--versions N] [--names FILE]
                [--keys after|end|separate|none] [--keys-output FILE] [--seed S]
                [--paper letter|legal|a4] [--bw] [--save DIR] [--csv OUT.csv]
                [--font-size N] [--allow-overlap] [options of the type]
  tallymoor-cli new --preset NAME -o OUT.pdf [options of new and of the type]
  tallymoor-cli questions FILE.tmy [-o OUT.csv]
  tallymoor-cli presets [TYPE]
  tallymoor-cli preset save NAME TYPE [options of the type]
  tallymoor-cli --help | --version

Makes Tallymoor worksheets without a window or a display.

print FILE.tmy  puts a saved worksheet into a PDF exactly as File, Print would:
  -o, --output OUT.pdf     the PDF to write
  --worksheets N           copies of the worksheet, 0 to 99
  --answer-keys N          copies of the answer key, 0 to 99
                           (both as the Print window remembers them, else 1)
  --bw                     black and white
  --paper letter|legal|a4  other paper than the worksheet&apos;s
  --font-size N            the size of the questions, 10 to 26 as in the size box
                           (default: the worksheet&apos;s, or the largest that fits)
  --allow-overlap          print even when the questions do not fit their page

new TYPE  makes a class set: N different worksheets of the type, each with its
own answer key, with the header, fonts and lines the type remembers, as a new
window has them. TYPE is a type&apos;s key or its name, in any case.
  -o, --output OUT.pdf     the PDF to write
  --versions N             how many different worksheets, 1 to 200
                           (default: one for each name, else 1)
  --names FILE             pupils&apos; names, one a line: each version carries its
                           pupil&apos;s name after &quot;Name:&quot;
  --keys PLACE             where the answer keys go: after each worksheet (after,
                           the default), all at the end (end), in a second PDF
                           (separate), or nowhere (none)
  --keys-output FILE       the second PDF of --keys separate (default OUT-keys.pdf)
  --seed S                 0 to 4294967295: the same seed makes the same set again;
                           without it every set is new, and its seed is shown
  --paper letter|legal|a4  other paper than Page Setup&apos;s
  --bw                     black and white
  --font-size N            the size of the questions, 10 to 26 as in the size box
                           (default: the type&apos;s, or the largest that fits)
  --allow-overlap          make the set even when the questions do not fit
  --save DIR               also save every version as a worksheet file in DIR
                           (OUT-01.tmy, OUT-02.tmy, ... with the pupil&apos;s name)
  --csv OUT.csv            also write the questions of every version as CSV
                           (sheet 1 the first version); without -o only these
  --preset NAME            the options of a preset (see presets), or of a preset
                           file FILE.json; TYPE may then be left out. Options of
                           the type given as well override the preset&apos;s

questions FILE.tmy  writes the questions of a saved worksheet as CSV, one row
a question: sheet,number,question,answer (and match, the key&apos;s letter, for a
Match-Up sheet matched by letters), the question with the sheet&apos;s signs
(7 + 8), the answer as the key prints it (6 R2). The tables give a row for each
hidden number (7 × 8; square 12 of a Hundred Table, counted row by row).
  -o, --output OUT.csv     the file to write (default: the standard output)

presets [TYPE]  lists the presets, built-in and saved, of every worksheet type or
of TYPE. A preset is a set of options with a name, such as &quot;Subtraction within
20&quot;; it makes new questions every time. Saved presets are files in
~/.local/share/Pemberlane/Tallymoor/presets, shared with the window program.

preset save  NAME TYPE [options of the type] keeps the options given (the others
as a new worksheet of the type has them) as the preset NAME, as the window&apos;s
Save Options as Preset does; a saved preset of that name is replaced.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Options of %1:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Exit status: 0 when done; 2 for a bad argument, a worksheet file that is missing
or cannot be opened, or an output that cannot be written; 130 when interrupted.
A command that fails leaves no file behind.

Examples:
  tallymoor-cli print &quot;Week 3.tmy&quot; -o week3.pdf --answer-keys 0
  tallymoor-cli new &quot;Quick Facts&quot; -o class.pdf --names pupils.txt --keys end
  tallymoor-cli new QuickFacts -o week.pdf --versions 5 --keys separate \
      --operations addition,subtraction --first-values 1-10 --sum-limit 10 --seed 42
  tallymoor-cli new QuickFacts -o drills.pdf --versions 30 --questions 100 \
      --operations all --orientation horizontal --numbering none --save drills
  tallymoor-cli new BasicOperationsMatchUp -o match.pdf --versions 3 \
      --addition 10 --subtraction 10 --basic-facts subtraction --matching letters
  tallymoor-cli new MultiplicationTables -o tables.pdf --versions 25 \
      --table 12x12 --scramble both --hide 20
  tallymoor-cli new HundredTable -o threes.pdf --start 3 --step 3 --hide-rows 1
  tallymoor-cli new --preset &quot;Subtraction within 20&quot; --questions 40 -o sub.pdf
  tallymoor-cli preset save &quot;Week 3 mix&quot; QuickFacts --operations addition,subtraction
  tallymoor-cli new --preset &quot;Week 3 mix&quot; --versions 5 -o week3.pdf
  tallymoor-cli presets QuickFacts
  tallymoor-cli questions &quot;Week 3.tmy&quot; -o week3.csv
  tallymoor-cli new QuickFacts -o week.pdf --versions 5 --csv week.csv --seed 42
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Property cannot be set within a page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer driver does not support specified property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem getting printer information from the system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk or network error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel was selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error has occurred in the application. Click OK and the           </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>application will attempt to continue. Or click Cancel to exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please record and report the error information below to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An internal disk or drive failure prevents reading from or writing to the disk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Possible causes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You tried to use a network drive, and the network is temporarily busy, or you are no longer connected to the network.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk or drive has failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: %1. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 does not exist.
Please make sure the correct path and file name have been specified.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>It is a folder, not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a device, a pipe or a socket, not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission to read it was denied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is too large.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be written completely.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission to write there was denied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk may only be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be reached (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a device, a pipe or a socket, not a file; it is never written over.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission to write in %1 was denied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file was not opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file was not written completely.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The CSV file could not be written: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not a worksheet: %1 at byte %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No worksheet of the type &quot;%1&quot; can be made here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No worksheet of that type can be made here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file makes no sense as a worksheet: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>setting %1 is %2, far beyond any page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the work space (setting %1) is %2, off the page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>setting %1 gives %2 questions, rows or questions in a row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>control %1 carries a text of %2 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>control %1 is placed or sized at %2, off the page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>control %1 has a font size of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>control %1 is a %2 where a %3 belongs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of its %1 controls, only %2 belong to a %3 worksheet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HeaderFooter</name>
    <message>
        <source>Click on header or footer elements to change text.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>The file cannot be opened. It may be corrupt or not in the correct format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The most recently saved clipart location is not available or cannot be found. If the clipart location was on a floppy disk, ensure that the disk is inserted in the drive. If it was on a network drive, ensure that the network drive is available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The drive is not ready. Is there a disk in the drive?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected picture could not be loaded. It may be corrupt or in the wrong format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The previously saved picture file could not be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total number of questions cannot exceed 30. Please adjust the question configuration and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip: To manually hide and show numbers, click on numbers to hide and squares to show. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are currently no additional options available for this worksheet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to clear column.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to clear row.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to clear number.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>How many questions, 1 to %1 (default 20).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The operations, separated by commas: addition, subtraction, multiplication (or + - x), or all (default addition).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digits of the first and second number of every chosen operation, such as 3,2 (addition and subtraction 1 to 6 each, multiplication 5 and 3 at most).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digits of the numbers of an addition, 1 to 6 each (default 3,3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digits of the numbers of a subtraction, 1 to 6 each, the second no more than the first (default 3,3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digits of the numbers of a multiplication, the first 1 to 5, the second 1 to 3 (default 2,1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How often additions carry and subtractions borrow: never, sometimes, always (at least one column) or every-column (default sometimes).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small boxes above the columns for carries and borrows (default no).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light squares behind the digits to keep the columns straight (default no).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number the questions row by row, column by column, or not at all (default: as the last Column Arithmetic worksheet).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mix the operations at random, or give each operation whole rows (default random).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions in one row, 1 to 9, or auto to fit them to the page (default auto).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first number, -999 to 9999 (default 1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What each number adds to the one before, -999 to 9999 (default 1; 0 repeats the start, below 0 counts down).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many questions, 1 to %1 (default 9).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digits of the dividends, 2 to 5: N or N-M such as 3-4 (default 3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The divisors, 2 to 12: numbers and ranges such as 2-9 or 3,4,7 (default 2-9).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every divisor of 1 digit (2 to 9) or 2 digits (10 to 99) in place of the divisors list, or none to use the list (default none).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none: every division comes out even; allowed: some have a remainder; always: every one has (default none).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quotients with a 0 digit such as 618 / 6 = 103: either as drawn, never, or always (default either).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A light digit grid to write the working in (default no).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first numbers of the addition questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The numbers subtracted from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first numbers of the multiplication questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The numbers divided by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The numbers added to them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The numbers subtracted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The numbers they are multiplied by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answers of the divisions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many %1 questions, 0 to %2 (default %3); at most %2 questions in all.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, from 0 to 999 (default %2-%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep every sum at or below N, 0 to 9999, or none (default none).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep every difference at or below N, 0 to 9999, or none (default none; basic subtraction facts keep theirs at 9).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operations kept to basic facts, separated by commas, or all: their numbers are 1 to 9 (1 to 18 subtracted from), whatever ranges are given (default none).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mix the operations at random, or keep each operation&apos;s questions together (default random).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match each question to its answer by writing its letter, by drawing a line, or both (default both).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a Match-Up worksheet has 1 to %1 questions in all, and these are %2 (addition %3, subtraction %4, multiplication %5, division %6)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many questions, 1 to %1; with fact families a multiple of 4 (default 20).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The operations, separated by commas: addition, subtraction, multiplication, division (or + - x /), or all (default addition, subtraction).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first numbers (the divisors of a division), 0 to %1: numbers and ranges such as 1-10 or 10-99 (default 1-10).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The second numbers (the quotients of a division), 0 to %1, written like the first values (default 1-10).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep every sum at or below N, or none (default none).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which number is missing: the answer, the first or the second number, or mixed in the blank shares (default mixed).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On a mixed sheet, the shares in percent of blank answers, first and second numbers, as A,F,S (default 20,40,40).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions in groups of the four related facts of one triple (default no).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The blank drawn as a box or a line (default box).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number the questions row by row, column by column, or not at all (default rows).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a number from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give %1, or %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give %1 or %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a range such as 1-9: two numbers from %2 to %3, the smaller first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number or range from %2 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give %1 numbers from %2 to %3, separated by commas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give yes or no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give at least one number from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give at least one of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no option &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The operations to practise, separated by commas: addition, subtraction, multiplication, division (or + - x /), or all (default addition).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first numbers of the questions (the divisors of a division), 0 to 20: numbers and ranges such as 1-10 or 0,2,5-9 (default 1-10).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The second numbers (the answers of a division), 0 to 20, written like the first values (default 1-5).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep every sum at or below N, 5 to 20, or none (default none).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions written one number above the other, or on one line (default vertical).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number the questions row by row, column by column, or not at all (default: as the last Quick Facts worksheet).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A line to write each answer on (default yes).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The numbers the pupils fill in: random (as Hide Random: twenty draws, so up to 20 numbers), all, none (the default), or N numbers at random, 1 to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole rows to fill in, picked at random, 0 to %1 (default 0).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which table: multiplication 10 by 10 (the default), multiplication 12 by 12, or addition 10 by 10.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the rows, the columns or both in random order (default none).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>The file is no longer there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be read (no permission?).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture is too large to use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not a picture (BMP, GIF, JPEG, PNG or WMF).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The path is a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is too large.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The drawing could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not a picture in a known format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture is too large.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture has no size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The previously saved picture file could not be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected picture could not be loaded. It may be corrupt or in the wrong format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The metafile is too large.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The metafile header is incomplete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The metafile has an empty picture frame.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not a Windows metafile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The metafile has too many objects.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The metafile is truncated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The metafile has a record of invalid size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The metafile has too many records.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The metafile has too many polygon points.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The metafile has too much text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The metafile&apos;s bitmaps are too large.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The metafile contains no drawing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The metafile draws nothing.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Presets</name>
    <message>
        <source>Addition facts to 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addition facts to 20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtraction within 20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addition and subtraction to 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>×2, ×5 and ×10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The 7 times table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Times tables to 10 × 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Division facts to 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two-digit addition without regrouping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two-digit addition with regrouping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two-digit subtraction without borrowing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three-digit addition with regrouping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three-digit subtraction with borrowing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two-digit by one-digit multiplication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addition facts match-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtraction facts match-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiplication facts match-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Division facts match-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four operations match-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two-digit addition match-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long division by one digit, no remainders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long division by one digit with remainders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dividing by 2, 5 and 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeros in the quotient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four-digit numbers by one digit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long division by two digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing addends to 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing addends to 20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing numbers in subtraction within 20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fact families to 20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing factors to 10 × 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing numbers in division to 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 × 10 times table to fill in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 × 10 with 20 gaps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrambled 10 × 10 with 20 gaps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrambled 12 × 12 with 20 gaps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three rows of 12 × 12 to fill in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addition table to fill in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrambled addition table with 20 gaps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hundred square with 20 gaps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count by 2s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count by 5s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count by 10s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count back from 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hundred square, two rows to fill in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no option &quot;%1&quot; for %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown worksheet type &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a preset for %2 worksheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is damaged (%1 at byte %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is damaged: it holds no preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is damaged: it has no format version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>was made by a newer Tallymoor (preset format %1; this one reads format %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is for an unknown worksheet type &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is damaged: the preset has no name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is damaged: its options are not a list of names and values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has an option that does not fit: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has options that do not fit together: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preset file %1 cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preset file %1 is too large to be a preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preset file %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preset file %1 cannot be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preset file %1 has the name of another preset, &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A preset needs a name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the name of a built-in preset; give yours another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is already a preset named &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preset &quot;%1&quot; cannot be kept: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Built-in presets keep their names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Built-in presets cannot be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preset file %1 cannot be deleted</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The worksheet file %1 could not be written (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These names do not fit the header even in the smallest type: %1. Shorten them in the list of names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A class set has 1 to %1 versions; %2 were asked for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are %1 names but only %2 versions: every pupil needs a version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No PDF file was named for the class set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper code %1 is not Letter (1), Legal (5) or A4 (9).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answer keys need a PDF file of their own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The questions need a CSV file of their own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is too large to be a list of names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list of names %1 cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This kind of worksheet cannot be made into a class set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file was not opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF file could not be written: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The print spooler (CUPS) is not running or does not answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was printed on the printer &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The print spooler has no printer of that name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer is not accepting jobs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The job did not reach the print spooler.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The print spooler refused the job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The print spooler gave up the job</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>additions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>subtractions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>multiplications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> without carrying</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> without borrowing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> with carrying</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> with borrowing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> carrying in every column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> borrowing in every column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes 1 to %2 digits in the first number and 1 to %3 in the second.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a %1-digit and a %2-digit number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A subtraction of %1 would go below zero: give the second number no more digits than the first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no %1 of %2%3. Choose other digits or another regrouping.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are only %1 different %2 of %3%4, fewer than the %5 questions asked for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no divisor is chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the dividends have no digit count between %1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>without a remainder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>with a remainder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>with or without a remainder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and a zero in the quotient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and no zero in the quotient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no dividend of %1 digits divides by the chosen divisors %2%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These %1 questions do not fit at size %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> No size makes them fit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Use size %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>Question %1: %2, answer %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The settings file %1 %2.

Tallymoor uses its default settings and does not write to that file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is a link to nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is a link to a device, a pipe, a socket or a folder, not to a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is a device, a pipe, a socket or a folder, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is a link to a file of another user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is far too large (%1 bytes) to hold settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Class:</source>
        <translation>Clase:</translation>
    </message>
    <message>
        <source>Teacher:</source>
        <translation>Docente:</translation>
    </message>
    <message>
        <source>Math Challenge</source>
        <translation>Reto matemático</translation>
    </message>
    <message>
        <source>Why didn&apos;t the ocean say hello? Because it waves.</source>
        <translation>¿Qué le dijo el mar a la playa? Nada, solo la saludó con una ola.</translation>
    </message>
    <message>
        <source>Complete the Activity.</source>
        <translation>Completa la actividad.</translation>
    </message>
    <message>
        <source>WS#:</source>
        <translation>Hoja n.º:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Puntuación:</translation>
    </message>
</context>
<context>
    <name>WorksheetTypes</name>
    <message>
        <source>Number Operations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Facts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column Arithmetic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic Operations Match-Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long Division</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiplication and Addition Tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hundred Table</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
