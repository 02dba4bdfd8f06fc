<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Arithmetic worksheets for the classroom and home.

Made by Pemberlane for teachers and parents.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Tallymoor 3.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close About</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColumnArithmeticControls</name>
    <message>
        <source>&amp;Questions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of questions, 1 to 60.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digits of the first number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digits of the second number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carrying and Borrowing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sometimes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In every column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carry boxes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small boxes above the columns for carries and borrows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light squares behind the digits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions per row:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions in one row, 1 to 9.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distribution of Operations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomQuotesDialog</name>
    <message>
        <source>Quotations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Document (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Quotation and Riddle Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add word to list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancels changes and closes window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Selected Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quotation or Riddle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No rows have been selected for deletion.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list could not be saved to &quot;%1&quot;.

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save your changes?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogButtons</name>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows help for this menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves changes and closes window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancels changes and closes window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the current worksheet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closes this window.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExplorerStrip</name>
    <message>
        <source>Show Worksheet Explorer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worksheet Explorer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportCommands</name>
    <message>
        <source>PDF Document (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is the worksheet&apos;s own file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Making the worksheets...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Class Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Questions as CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV File (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class Set.pdf</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportNotice</name>
    <message>
        <source>&amp;Open PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the exported file in the desktop&apos;s PDF viewer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FitWarning</name>
    <message>
        <source>Print the worksheet as it is?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the worksheet as it is?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormattingControls</name>
    <message>
        <source>Worksheet font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worksheet font size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Pt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HeaderFooterEditor</name>
    <message>
        <source>Customize the Header and Footer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applies changes and closes this dialog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancels changes and closes window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applies changes without closing dialog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hel&amp;p</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows help for this dialog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Footer preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right-click on the text fields to change the font size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Picture...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select new picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically stamps date on worksheets in selected field.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select field for date display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Quote / Riddle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically generates a new riddle or quotation for each worksheet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select quotation, riddle, or custom.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generates a new riddle or quotation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a custom quotation or riddle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right click to change font size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header: field 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header: field 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header: field 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header: field 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header: title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Riddle/Quotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header: riddle, quotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header: instructions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Footer: field 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Footer: field 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Riddle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn fields on or off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font and line options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Riddle and quotation options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Pt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture on left side of header.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture on right side of header.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpBrowser</name>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Page not found&lt;/title&gt;&lt;link rel=&quot;stylesheet&quot; type=&quot;text/css&quot; href=&quot;help.css&quot;&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;Page not found&lt;/h1&gt;&lt;p&gt;The page &quot;%1&quot; is not in this help file.&lt;/p&gt;&lt;p&gt;Choose a topic from the Contents, the Index or the Search tab.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpCollection</name>
    <message>
        <source>%1 is not a help file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Tallymoor Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a word to look for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Look for:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;link rel=&quot;stylesheet&quot; type=&quot;text/css&quot; href=&quot;%1&quot;&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;%2&lt;/h1&gt;&lt;p&gt;This word is found in these topics:&lt;/p&gt;&lt;ul&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HundredTableForm</name>
    <message>
        <source>Start at:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number to start from.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increment by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount to increment by.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LongDivisionForm</name>
    <message>
        <source>&amp;Questions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digits:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digits of the dividends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fewest digits of the dividends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most digits of the dividends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divisors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 digit (2 to 9)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 digits (10 to 99)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Either</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digit grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No questions can be made: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainMessages</name>
    <message>
        <source>%1 is not available in this version of Tallymoor yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is nothing to save. Please open a worksheet first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is nothing to print. Please open a worksheet first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A worksheet must be open before the &apos;Customize the Header and Footer&apos; menu can be accessed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no worksheet open that can be closed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Main Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reopen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clos&amp;e All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export C&amp;lass Set...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Questions as CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Set&amp;up...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show Worksheet Explorer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hide Worksheet Explorer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Options as Preset...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a worksheet first: a preset keeps the options of a worksheet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage Presets...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Customize the Header and Footer...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Index...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tips...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Internet WebSite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Tallymoor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ManagePresetsDialog</name>
    <message>
        <source>Manage Presets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Built-in presets come with Tallymoor. Your own are kept in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New name of the preset &quot;%1&quot;:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the preset &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tallymoor Preset (*.json)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MatchUpControls</name>
    <message>
        <source>Addition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addition Questions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of addition questions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1st Addend:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2nd Addend:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtraction Questions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of subtraction questions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minuend:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtrahend:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiplication Questions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of multiplication questions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1st Factor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2nd Factor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Division</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Division Questions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of division questions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divisor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quotient:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low number range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High number range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic Facts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic facts only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit Sums:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit sums to selected limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit for sums.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit Differences:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit differences to selected limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit for differences.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matching Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letters and Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match letters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect lines.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matching letters and connecting lines.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distribution of Operations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grouped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random operation distribution.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grouped operation distribution.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MissingNumbersForm</name>
    <message>
        <source>Number of Questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share of blank answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share of blank first numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share of blank second numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbers and ranges, 0 to 1000: 1-10 or 0,2,5-9 or 10-99</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep every sum at or below this number; empty for no limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Numbers:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second Numbers:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit Sums:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixed shares (answer, first, second):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share of blank answers on a mixed sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share of blank first numbers on a mixed sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share of blank second numbers on a mixed sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fact families</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blank Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Column</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NumberEditor</name>
    <message>
        <source>Accept</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NumberTableButtons</name>
    <message>
        <source>Hide Random</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide random numbers on the table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all the numbers on the table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill in all the numbers on the table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scramble Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrambles the table rows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scramble Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrambles the table columns.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageWidget</name>
    <message>
        <source>Worksheet page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureDialog</name>
    <message>
        <source>Select New Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a folder or a picture&apos;s path and press Enter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder or picture path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remember Clipart Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves the location of the selected clipart files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserts the clipart and closes this dialog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closes this dialog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hel&amp;p</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows help for this dialog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Look in:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot show this picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no folder or file by that name.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes and closes this menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancels changes and closes this menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows help for this menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startup Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cascade Worksheets when Opening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do Not Cascade Worksheets when Opening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worksheets can be opened in cascade positioning or in the top left corner. Please note that if worksheets are not opened in cascade positioning newly opened worksheets will hide previously opened worksheets. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip:  Worksheets can be repositioned by clicking on the title bar and dragging the worksheet to a new position. Worksheets may also be cascaded at any time by clicking Cascade under the Window menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Division (Horizontal)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addition, Subtraction, Multiplication, and Division</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Division (Vertical)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due to differences in character code sets in international versions of Windows, the characters for multiplication, subtraction, and division may not display correctly. Selecting Use Alternate Characters 1 or 2 below should correct the problem in most cases.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do Not Use Alternate Characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Alternate Characters 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Alternate Characters 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number and currency formats can be changed in the region settings of your desktop (the Formats of Region &amp; Language in the system settings). </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes that can be made include decimal symbol, digit grouping symbol, negative sign symbol, currency symbol, and a lot more. Other symbols can be typed or pasted in to provide even more flexibility.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To make number or currency format changes, simply open the system settings of your desktop, then Region &amp; Language. Choose the Formats you want and make the desired adjustments, then log out and in again. Worksheets will need to be regenerated for changes to take effect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red (Default)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same Color as Questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes the font character set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Takes effect the next time Tallymoor starts.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PresetBar</name>
    <message>
        <source>Preset:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A ready sheet: choose a preset to set the options and make new questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your own preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Options as Preset...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage Presets...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrinterDevice</name>
    <message>
        <source>The printer is not in the list of installed printers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worksheet.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF Document (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is the worksheet&apos;s own file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF file could not be written:
%1

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The preset &quot;%1&quot; is not there any more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preset &quot;%1&quot; cannot be applied: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Options as Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of the preset (its options are this worksheet&apos;s):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is already a preset named &quot;%1&quot;. Replace it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuickFactsControls</name>
    <message>
        <source>Number of Questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Division</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the first value in each question.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clears all number selections for first value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the second value in each question.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clears all number selections for second value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit Sums:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit sums.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions Per Row:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uses manual setting for number of questions per row.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual setting for number of questions per row.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions Per Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draws an answer line for each question.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Numbering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question numbering format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hori&amp;zontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical question format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal question format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distribution of Operations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random operation distribution.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operations grouped by row.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuickFactsForm</name>
    <message>
        <source>Number of Questions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RuntimeFolder</name>
    <message>
        <source>%1 is a symbolic link.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 belongs to another user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is open to other users (mode %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not an absolute path.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>The socket path %1 is too long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The running Tallymoor did not answer in time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is held by another user&apos;s program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The path is too long to hand over.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The running Tallymoor refused the path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another Tallymoor is already listening.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another Tallymoor is listening but does not answer.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Arithmetic worksheets for the classroom and home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Made by Pemberlane for teachers and parents.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version  %1.%2.%3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>The worksheet &quot;%1&quot; could not be handed to the running Tallymoor and was not opened.

%2

Please try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TablesForm</name>
    <message>
        <source>Multiplication 10 x 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generates a 10 x 10 multiplication table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiplication 12 x 12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generates a 12 x 12 multiplication table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addition 10 x 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generates a 10 x 10 addition table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tables</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tips</name>
    <message>
        <source>You can customize the questions on Quick Facts and Basic Operations Match-Up worksheets even more by changing individual numbers. Just click on any number and type in a new number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program automatically remembers the position of the Worksheets Selection panel and the headings you have expanded. If you use certain worksheets every time you use the Tallymoor program, leave those sections expanded and the worksheets you use all of the time will only be a click away!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can write your own comments or instructions using the Customize the Header and Footer window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every worksheet and window has a Help button that will access help for that particular worksheet or window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can change the worksheet to suit special occasions. Pictures, fonts, and colors can help you set the mood.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you like to use keyboard shortcuts? Ctrl-w opens the Worksheet Selection panel. Ctrl-h opens the Customize the Header and Footer window. Ctrl-p will open the Print window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changing the font for the worksheet can create an interesting worksheet, but be careful with your selections! Some fonts are hard to read and some do not fit well on the worksheet page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The function keys work on every worksheet: F5 draws a fresh set of questions, F6 shows the answer key, F7 hides it again and F8 opens help for the worksheet in front.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you do not need an answer sheet for the worksheet you are printing, change the Answer Key counter to 0 (zero) in the Print window before clicking on the Print button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customize the Multiplication Table (Tables) quickly by using either the Hide Random button, or by clicking on the top of a column or the start of a row.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With most worksheets, a default set of questions will appear. Use the default worksheet, or click on the Generate button on the control panel to get a fresh set of questions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When working with a worksheet, if the font is too big or too little, select a new font size from the drop down list at the top of the screen. The program will automatically remember that selection when the worksheet is closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are a number of Riddles or Quotations that can be used on your worksheets. Or create your own using the Custom riddles and quotes. Click on the Custom button on the Riddle/Quotation tab in the header window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can use clip art from other programs or compilations for the math worksheets as long as they have one of the following extensions: .wmf, .gif, .jpg, .bmp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Want to add a little color to your worksheets? If you have a color printer, select different colors for the text and lines of a worksheet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Having problems figuring out how to create a worksheet? print in color? Click on Help on the menu bar to find information on these and many other topics.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving a worksheet keeps its questions exactly as they are. Save a sheet you liked with File, Save and print it again next term without drawing new questions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic Operations Match-Up worksheets can be answered with letters, with connecting lines, or both. Choose the style that suits your pupils on the worksheet&apos;s control panel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To quickly open worksheets you have saved recently, select File/Reopen from the menu bar. A list of recently saved worksheets appears. Just click on the one you want to reopen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a more challenging multiplication or addition table for your students by scrambling the rows and columns. A scramble button is available on the Tables worksheet to make this easy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teaching your students to count by 3&apos;s? Create a One Hundred table that has a Start At 3 and an Increment of 3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you do not like the cascading positioning of the worksheets, go to Tools, Preferences and select &apos;Do Not Cascade&apos; on the Startup Position tab. The worksheets will now all appear in the top left corner of the program screen. Use Window on the menu bar to access worksheets that may be hidden behind each other.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternate Division (International) formats are available under Tools, Preferences on the menu bar of the program. Click on the Symbols tab to locate these options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can back up your custom quotes in case of computer crashes or if you are upgrading your computer. Locate where you saved the quotes when you first saved them (the default is My Documents and the default file name is Custom Quotes.txt). Save that file to another drive, CD or floppy disk.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TipsWindow</name>
    <message>
        <source>Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Did You Know...?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show Tips at Startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show tips when porgram starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close this window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next Tip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the next tip.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customize Header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worksheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provides help for this dialog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate  F5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answers  F6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Answers  F7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help for this Worksheet  F8</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorksheetExplorer</name>
    <message>
        <source>Worksheet Explorer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Worksheet Explorer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: a %2 sheet ready to print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: your own %2 preset</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorksheetFileCommands</name>
    <message>
        <source>Tallymoor Worksheet (*.tmy)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The worksheet could not be saved to &quot;%1&quot;.

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough disk space to save the file to the current drive or the drive is not available. Please free up some space or save to another drive.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorksheetForm</name>
    <message>
        <source>Worksheet page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom (Ctrl+wheel, Ctrl+plus, Ctrl+minus, Ctrl+0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use size %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The box &quot;%1&quot; holds no number. Type a number in it, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes to &quot;%1&quot; before closing?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmExportPdf</name>
    <message>
        <source>Export Class Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Versions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many different worksheets to make.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Different worksheets:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One pupil&apos;s name a line (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each worksheet then carries its pupil&apos;s name after &quot;Name:&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pupils&apos; &amp;names:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Read Names from File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;After each worksheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;After the worksheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All at the &amp;end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In a &amp;second PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N&amp;o answer keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 name</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n names</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Read Names from File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The names could not be read from &quot;%1&quot;.

%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmPageSetup</name>
    <message>
        <source>Margin is not a valid number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The margins overlap or they are off the paper. Please enter a different margin size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Margins (inches)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Margins cannot be less than 0.25 inches.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Margins cannot be greater than 2.0 inches.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Margins (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Margins cannot be less than 6.35 mm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Margins cannot be greater than 50.8 mm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left margin width.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top margin height.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right margin width.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom margin height.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmPrintMenu</name>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer Selection:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black &amp;&amp; White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black printing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color printing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worksheets:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer Keys:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of worksheets to print.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of answer keys to print.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Copy Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves copy settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is nothing to print.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
