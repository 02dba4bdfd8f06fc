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
</context>
<context>
    <name>CustomQuotesDialog</name>
    <message>
        <source>Quotations</source>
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
</context>
<context>
    <name>NumberEditor</name>
    <message>
        <source>Accept</source>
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
</context>
</TS>
