<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Arithmetic worksheets for the classroom and home.

Made by Pemberlane for teachers and parents.</source>
        <translation>Rechenarbeitsblätter für Schule und Zuhause.

Von Pemberlane für Lehrkräfte und Eltern.</translation>
    </message>
    <message>
        <source>About Tallymoor 3.0</source>
        <translation>Über Tallymoor 3.0</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Close About</source>
        <translation>Info schließen</translation>
    </message>
</context>
<context>
    <name>ColumnArithmeticControls</name>
    <message>
        <source>&amp;Questions:</source>
        <translation>&amp;Aufgaben:</translation>
    </message>
    <message>
        <source>Number of questions, 1 to 60.</source>
        <translation>Anzahl der Aufgaben, 1 bis 60.</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Stellen</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Erste</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Zweite</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>Digits of the first number.</source>
        <translation>Stellen der ersten Zahl.</translation>
    </message>
    <message>
        <source>Digits of the second number.</source>
        <translation>Stellen der zweiten Zahl.</translation>
    </message>
    <message>
        <source>Carrying and Borrowing</source>
        <translation>Übertrag</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Sometimes</source>
        <translation>Manchmal</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Immer</translation>
    </message>
    <message>
        <source>In every column</source>
        <translation>In jeder Spalte</translation>
    </message>
    <message>
        <source>Carry boxes</source>
        <translation>Übertragskästchen</translation>
    </message>
    <message>
        <source>Small boxes above the columns for carries and borrows.</source>
        <translation>Kleine Kästchen über den Spalten für den Übertrag.</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Karos</translation>
    </message>
    <message>
        <source>Light squares behind the digits.</source>
        <translation>Helle Kästchen hinter den Ziffern.</translation>
    </message>
    <message>
        <source>Questions per row:</source>
        <translation>Aufgaben pro Zeile:</translation>
    </message>
    <message>
        <source>Questions in one row, 1 to 9.</source>
        <translation>Aufgaben in einer Zeile, 1 bis 9.</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>Nummerierung</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>By Row</source>
        <translation>Zeilenweise</translation>
    </message>
    <message>
        <source>By Column</source>
        <translation>Spaltenweise</translation>
    </message>
    <message>
        <source>Distribution of Operations</source>
        <translation>Verteilung der Rechenarten</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>Questions per row</source>
        <translation>Aufgaben pro Zeile</translation>
    </message>
</context>
<context>
    <name>CustomQuotesDialog</name>
    <message>
        <source>Quotations</source>
        <translation>Zitate</translation>
    </message>
    <message>
        <source>Text Document (*.txt)</source>
        <translation>Textdokument (*.txt)</translation>
    </message>
    <message>
        <source>Custom Quotation and Riddle Editor</source>
        <translation>Eigene Zitate und Rätsel bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>Add word to list.</source>
        <translation>Text zur Liste hinzufügen.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Cancels changes and closes window.</source>
        <translation>Verwirft die Änderungen und schließt das Fenster.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>&amp;Delete Selected Rows</source>
        <translation>Markierte Zeilen &amp;löschen</translation>
    </message>
    <message>
        <source>Quotation or Riddle</source>
        <translation>Zitat oder Rätsel</translation>
    </message>
    <message>
        <source>No rows have been selected for deletion.</source>
        <translation>Es sind keine Zeilen zum Löschen markiert.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read.</source>
        <translation>Die Datei „%1“ konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>The list could not be saved to &quot;%1&quot;.

%2</source>
        <translation>Die Liste konnte nicht unter „%1“ gespeichert werden.

%2</translation>
    </message>
    <message>
        <source>Save your changes?</source>
        <translation>Änderungen speichern?</translation>
    </message>
    <message>
        <source>New quotation or riddle</source>
        <translation>Neues Zitat oder Rätsel</translation>
    </message>
</context>
<context>
    <name>DialogButtons</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Shows help for this menu.</source>
        <translation>Zeigt die Hilfe zu diesem Fenster.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Saves changes and closes window.</source>
        <translation>Speichert die Änderungen und schließt das Fenster.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Cancels changes and closes window.</source>
        <translation>Verwirft die Änderungen und schließt das Fenster.</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Prints the current worksheet.</source>
        <translation>Druckt das aktuelle Arbeitsblatt.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Closes this window.</source>
        <translation>Schließt dieses Fenster.</translation>
    </message>
</context>
<context>
    <name>ExplorerStrip</name>
    <message>
        <source>Show Worksheet Explorer</source>
        <translation>Arbeitsblatt-Explorer anzeigen</translation>
    </message>
    <message>
        <source>Worksheet Explorer</source>
        <translation>Arbeitsblatt-Explorer</translation>
    </message>
</context>
<context>
    <name>ExportCommands</name>
    <message>
        <source>PDF Document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>It is the worksheet&apos;s own file.</source>
        <translation>Es ist die Datei des Arbeitsblatts selbst.</translation>
    </message>
    <message>
        <source>Making the worksheets...</source>
        <translation>Die Arbeitsblätter werden erstellt...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Export Class Set</source>
        <translation>Klassensatz exportieren</translation>
    </message>
    <message>
        <source>Export Questions as CSV</source>
        <translation>Aufgaben als CSV exportieren</translation>
    </message>
    <message>
        <source>CSV File (*.csv)</source>
        <translation>CSV-Datei (*.csv)</translation>
    </message>
    <message>
        <source>Class Set.pdf</source>
        <translation>Klassensatz.pdf</translation>
    </message>
</context>
<context>
    <name>ExportNotice</name>
    <message>
        <source>&amp;Open PDF</source>
        <translation>PDF ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Opens the exported file in the desktop&apos;s PDF viewer.</source>
        <translation>Öffnet die exportierte Datei im PDF-Betrachter des Desktops.</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Exportiert nach %1</translation>
    </message>
</context>
<context>
    <name>FitWarning</name>
    <message>
        <source>Print the worksheet as it is?</source>
        <translation>Das Arbeitsblatt trotzdem so drucken?</translation>
    </message>
    <message>
        <source>Export the worksheet as it is?</source>
        <translation>Das Arbeitsblatt trotzdem so exportieren?</translation>
    </message>
</context>
<context>
    <name>FormattingControls</name>
    <message>
        <source>Worksheet font</source>
        <translation>Schriftart des Arbeitsblatts</translation>
    </message>
    <message>
        <source>Worksheet font size</source>
        <translation>Schriftgröße des Arbeitsblatts</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Schriftfarbe</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Linienfarbe</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>Linienstärke</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>%1 Pt</source>
        <translation>%1 pt</translation>
    </message>
</context>
<context>
    <name>HeaderFooterEditor</name>
    <message>
        <source>Customize the Header and Footer</source>
        <translation>Kopf- und Fußzeile anpassen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Applies changes and closes this dialog.</source>
        <translation>Übernimmt die Änderungen und schließt das Fenster.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Cancels changes and closes window.</source>
        <translation>Verwirft die Änderungen und schließt das Fenster.</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Ü&amp;bernehmen</translation>
    </message>
    <message>
        <source>Applies changes without closing dialog.</source>
        <translation>Übernimmt die Änderungen, ohne das Fenster zu schließen.</translation>
    </message>
    <message>
        <source>Hel&amp;p</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Shows help for this dialog.</source>
        <translation>Zeigt die Hilfe zu diesem Fenster.</translation>
    </message>
    <message>
        <source>Header preview</source>
        <translation>Vorschau der Kopfzeile</translation>
    </message>
    <message>
        <source>Footer preview</source>
        <translation>Vorschau der Fußzeile</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>Linienstärke</translation>
    </message>
    <message>
        <source>Right-click on the text fields to change the font size.</source>
        <translation>Rechtsklick auf ein Textfeld ändert die Schriftgröße.</translation>
    </message>
    <message>
        <source>Show Picture</source>
        <translation>Bild anzeigen</translation>
    </message>
    <message>
        <source>Show picture.</source>
        <translation>Bild anzeigen.</translation>
    </message>
    <message>
        <source>New Picture...</source>
        <translation>Neues Bild...</translation>
    </message>
    <message>
        <source>Select new picture.</source>
        <translation>Ein neues Bild wählen.</translation>
    </message>
    <message>
        <source>Auto Date</source>
        <translation>Datum automatisch</translation>
    </message>
    <message>
        <source>Automatically stamps date on worksheets in selected field.</source>
        <translation>Setzt das Datum automatisch in das gewählte Feld der Arbeitsblätter.</translation>
    </message>
    <message>
        <source>Date Field</source>
        <translation>Feld für das Datum</translation>
    </message>
    <message>
        <source>Select field for date display.</source>
        <translation>Feld wählen, in dem das Datum steht.</translation>
    </message>
    <message>
        <source>Auto Quote / Riddle</source>
        <translation>Zitat / Rätsel automatisch</translation>
    </message>
    <message>
        <source>Automatically generates a new riddle or quotation for each worksheet.</source>
        <translation>Wählt für jedes Arbeitsblatt automatisch ein neues Rätsel oder Zitat.</translation>
    </message>
    <message>
        <source>Select quotation, riddle, or custom.</source>
        <translation>Zitat, Rätsel oder eigene Texte wählen.</translation>
    </message>
    <message>
        <source>Generate New</source>
        <translation>Neu wählen</translation>
    </message>
    <message>
        <source>Generates a new riddle or quotation.</source>
        <translation>Wählt ein neues Rätsel oder Zitat.</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Eigene...</translation>
    </message>
    <message>
        <source>Create a custom quotation or riddle.</source>
        <translation>Ein eigenes Zitat oder Rätsel anlegen.</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Right click to change font size.</source>
        <translation>Rechtsklick ändert die Schriftgröße.</translation>
    </message>
    <message>
        <source>Field 1</source>
        <translation>Feld 1</translation>
    </message>
    <message>
        <source>Header: field 1.</source>
        <translation>Kopfzeile: Feld 1.</translation>
    </message>
    <message>
        <source>Field 2</source>
        <translation>Feld 2</translation>
    </message>
    <message>
        <source>Header: field 2</source>
        <translation>Kopfzeile: Feld 2</translation>
    </message>
    <message>
        <source>Field 3</source>
        <translation>Feld 3</translation>
    </message>
    <message>
        <source>Header: field 3</source>
        <translation>Kopfzeile: Feld 3</translation>
    </message>
    <message>
        <source>Field 4</source>
        <translation>Feld 4</translation>
    </message>
    <message>
        <source>Header: field 4</source>
        <translation>Kopfzeile: Feld 4</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Header: title</source>
        <translation>Kopfzeile: Titel</translation>
    </message>
    <message>
        <source>Riddle/Quotation</source>
        <translation>Rätsel/Zitat</translation>
    </message>
    <message>
        <source>Header: riddle, quotation</source>
        <translation>Kopfzeile: Rätsel, Zitat</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Arbeitsanweisung</translation>
    </message>
    <message>
        <source>Header: instructions</source>
        <translation>Kopfzeile: Arbeitsanweisung</translation>
    </message>
    <message>
        <source>Field 5</source>
        <translation>Feld 5</translation>
    </message>
    <message>
        <source>Footer: field 5</source>
        <translation>Fußzeile: Feld 5</translation>
    </message>
    <message>
        <source>Field 6</source>
        <translation>Feld 6</translation>
    </message>
    <message>
        <source>Footer: field 6</source>
        <translation>Fußzeile: Feld 6</translation>
    </message>
    <message>
        <source>Quotation</source>
        <translation>Zitat</translation>
    </message>
    <message>
        <source>Riddle</source>
        <translation>Rätsel</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Felder</translation>
    </message>
    <message>
        <source>Turn fields on or off.</source>
        <translation>Felder ein- oder ausblenden.</translation>
    </message>
    <message>
        <source>Font and line options.</source>
        <translation>Schrift und Linien.</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Picture options.</source>
        <translation>Bild einstellen.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Date options.</source>
        <translation>Datum einstellen.</translation>
    </message>
    <message>
        <source>Riddle and quotation options.</source>
        <translation>Rätsel und Zitate einstellen.</translation>
    </message>
    <message>
        <source>%1 Pt</source>
        <translation>%1 pt</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Picture on left side of header.</source>
        <translation>Bild links in der Kopfzeile.</translation>
    </message>
    <message>
        <source>Picture on right side of header.</source>
        <translation>Bild rechts in der Kopfzeile.</translation>
    </message>
</context>
<context>
    <name>HelpBrowser</name>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Page not found&lt;/title&gt;&lt;link rel=&quot;stylesheet&quot; type=&quot;text/css&quot; href=&quot;help.css&quot;&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;Page not found&lt;/h1&gt;&lt;p&gt;The page &quot;%1&quot; is not in this help file.&lt;/p&gt;&lt;p&gt;Choose a topic from the Contents, the Index or the Search tab.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;Seite nicht gefunden&lt;/title&gt;&lt;link rel=&quot;stylesheet&quot; type=&quot;text/css&quot; href=&quot;help.css&quot;&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;Seite nicht gefunden&lt;/h1&gt;&lt;p&gt;Die Seite „%1“ gibt es in dieser Hilfe nicht.&lt;/p&gt;&lt;p&gt;Wählen Sie ein Thema im Inhalt, im Index oder in der Suche.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>HelpCollection</name>
    <message>
        <source>%1 is not a help file.</source>
        <translation>%1 ist keine Hilfedatei.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Tallymoor Help</source>
        <translation>Tallymoor-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>In&amp;dex</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>Type a word to look for</source>
        <translation>Suchwort eingeben</translation>
    </message>
    <message>
        <source>&amp;Look for:</source>
        <translation>Suchen &amp;nach:</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;link rel=&quot;stylesheet&quot; type=&quot;text/css&quot; href=&quot;%1&quot;&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;%2&lt;/h1&gt;&lt;p&gt;This word is found in these topics:&lt;/p&gt;&lt;ul&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;link rel=&quot;stylesheet&quot; type=&quot;text/css&quot; href=&quot;%1&quot;&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;%2&lt;/h1&gt;&lt;p&gt;Dieses Wort kommt in diesen Themen vor:&lt;/p&gt;&lt;ul&gt;</translation>
    </message>
</context>
<context>
    <name>HundredTableForm</name>
    <message>
        <source>Start at:</source>
        <translation>Beginnen bei:</translation>
    </message>
    <message>
        <source>Number to start from.</source>
        <translation>Zahl, mit der die Tafel beginnt.</translation>
    </message>
    <message>
        <source>Increment by:</source>
        <translation>Schrittweite:</translation>
    </message>
    <message>
        <source>Amount to increment by.</source>
        <translation>Um wie viel jede Zahl wächst.</translation>
    </message>
</context>
<context>
    <name>LongDivisionForm</name>
    <message>
        <source>&amp;Questions:</source>
        <translation>&amp;Aufgaben:</translation>
    </message>
    <message>
        <source>Digits:</source>
        <translation>Stellen:</translation>
    </message>
    <message>
        <source>Digits of the dividends.</source>
        <translation>Stellen der Dividenden.</translation>
    </message>
    <message>
        <source>Fewest digits of the dividends</source>
        <translation>Wenigste Stellen der Dividenden</translation>
    </message>
    <message>
        <source>Most digits of the dividends</source>
        <translation>Meiste Stellen der Dividenden</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Divisors</source>
        <translation>Divisoren</translation>
    </message>
    <message>
        <source>These:</source>
        <translation>Diese:</translation>
    </message>
    <message>
        <source>All of</source>
        <translation>Alle mit</translation>
    </message>
    <message>
        <source>1 digit (2 to 9)</source>
        <translation>1 Stelle (2 bis 9)</translation>
    </message>
    <message>
        <source>2 digits (10 to 99)</source>
        <translation>2 Stellen (10 bis 99)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Erlaubt</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Immer</translation>
    </message>
    <message>
        <source>Either</source>
        <translation>Beliebig</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Digit grid</source>
        <translation>Ziffernkaros</translation>
    </message>
    <message>
        <source>No questions can be made: %1.</source>
        <translation>Es lassen sich keine Aufgaben bilden: %1.</translation>
    </message>
    <message>
        <source>Remainders</source>
        <translation>Reste</translation>
    </message>
    <message>
        <source>Zero in the quotient</source>
        <translation>Null im Ergebnis</translation>
    </message>
</context>
<context>
    <name>MainMessages</name>
    <message>
        <source>%1 is not available in this version of Tallymoor yet.</source>
        <translation>%1 gibt es in dieser Version von Tallymoor noch nicht.</translation>
    </message>
    <message>
        <source>There is nothing to save. Please open a worksheet first.</source>
        <translation>Es gibt nichts zu speichern. Bitte öffnen Sie zuerst ein Arbeitsblatt.</translation>
    </message>
    <message>
        <source>There is nothing to print. Please open a worksheet first.</source>
        <translation>Es gibt nichts zu drucken. Bitte öffnen Sie zuerst ein Arbeitsblatt.</translation>
    </message>
    <message>
        <source>A worksheet must be open before the &apos;Customize the Header and Footer&apos; menu can be accessed.</source>
        <translation>Bevor Sie „Kopf- und Fußzeile anpassen“ aufrufen können, muss ein Arbeitsblatt geöffnet sein.</translation>
    </message>
    <message>
        <source>There is no worksheet open that can be closed.</source>
        <translation>Es ist kein Arbeitsblatt geöffnet, das geschlossen werden könnte.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Main Toolbar</source>
        <translation>Hauptsymbolleiste</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Reopen</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Clos&amp;e All</source>
        <translation>&amp;Alle schließen</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Export C&amp;lass Set...</source>
        <translation>&amp;Klassensatz exportieren...</translation>
    </message>
    <message>
        <source>Page Set&amp;up...</source>
        <translation>Seite ei&amp;nrichten...</translation>
    </message>
    <message>
        <source>E&amp;xit Program</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Show Worksheet Explorer</source>
        <translation>Arbeitsblatt-Explorer &amp;anzeigen</translation>
    </message>
    <message>
        <source>&amp;Hide Worksheet Explorer</source>
        <translation>Arbeitsblatt-Explorer a&amp;usblenden</translation>
    </message>
    <message>
        <source>Save Options as Preset...</source>
        <translation>Optionen als Vorlage speichern...</translation>
    </message>
    <message>
        <source>Open a worksheet first: a preset keeps the options of a worksheet.</source>
        <translation>Öffnen Sie zuerst ein Arbeitsblatt: Eine Vorlage speichert die Optionen eines Arbeitsblatts.</translation>
    </message>
    <message>
        <source>Manage Presets...</source>
        <translation>Vorlagen verwalten...</translation>
    </message>
    <message>
        <source>&amp;Customize the Header and Footer...</source>
        <translation>&amp;Kopf- und Fußzeile anpassen...</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Inhalt...</translation>
    </message>
    <message>
        <source>&amp;Index...</source>
        <translation>In&amp;dex...</translation>
    </message>
    <message>
        <source>&amp;Search...</source>
        <translation>&amp;Suchen...</translation>
    </message>
    <message>
        <source>&amp;Tips...</source>
        <translation>&amp;Tipps...</translation>
    </message>
    <message>
        <source>&amp;Internet WebSite</source>
        <translation>&amp;Website im Internet</translation>
    </message>
    <message>
        <source>&amp;About Tallymoor</source>
        <translation>Ü&amp;ber Tallymoor</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>Ü&amp;berlappend</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be found.</source>
        <translation>Die Datei „%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Export as P&amp;DF...</source>
        <translation>Als PDF exportieren...</translation>
    </message>
    <message>
        <source>Export &amp;Questions as CSV...</source>
        <translation>Aufgaben als CSV exportieren...</translation>
    </message>
    <message>
        <source>Worksheet windows, up and down</source>
        <translation>Arbeitsblattfenster, auf und ab</translation>
    </message>
    <message>
        <source>Worksheet windows, left and right</source>
        <translation>Arbeitsblattfenster, links und rechts</translation>
    </message>
</context>
<context>
    <name>ManagePresetsDialog</name>
    <message>
        <source>Manage Presets</source>
        <translation>Vorlagen verwalten</translation>
    </message>
    <message>
        <source>Built-in presets come with Tallymoor. Your own are kept in %1.</source>
        <translation>Die mitgelieferten Vorlagen gehören zu Tallymoor. Ihre eigenen liegen in %1.</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Arbeitsblatt</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Umbenennen...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>Mitgeliefert</translation>
    </message>
    <message>
        <source>Yours</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Rename Preset</source>
        <translation>Vorlage umbenennen</translation>
    </message>
    <message>
        <source>New name of the preset &quot;%1&quot;:</source>
        <translation>Neuer Name der Vorlage „%1“:</translation>
    </message>
    <message>
        <source>Delete the preset &quot;%1&quot;?</source>
        <translation>Die Vorlage „%1“ löschen?</translation>
    </message>
    <message>
        <source>Import Preset</source>
        <translation>Vorlage importieren</translation>
    </message>
    <message>
        <source>Export Preset</source>
        <translation>Vorlage exportieren</translation>
    </message>
    <message>
        <source>Tallymoor Preset (*.json)</source>
        <translation>Tallymoor-Vorlage (*.json)</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Vorlagen</translation>
    </message>
</context>
<context>
    <name>MatchUpControls</name>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Addition Questions:</source>
        <translation>Plusaufgaben:</translation>
    </message>
    <message>
        <source>Number of addition questions.</source>
        <translation>Anzahl der Plusaufgaben.</translation>
    </message>
    <message>
        <source>1st Addend:</source>
        <translation>1. Summand:</translation>
    </message>
    <message>
        <source>2nd Addend:</source>
        <translation>2. Summand:</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Subtraktion</translation>
    </message>
    <message>
        <source>Subtraction Questions:</source>
        <translation>Minusaufgaben:</translation>
    </message>
    <message>
        <source>Number of subtraction questions.</source>
        <translation>Anzahl der Minusaufgaben.</translation>
    </message>
    <message>
        <source>Minuend:</source>
        <translation>Minuend:</translation>
    </message>
    <message>
        <source>Subtrahend:</source>
        <translation>Subtrahend:</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplikation</translation>
    </message>
    <message>
        <source>Multiplication Questions:</source>
        <translation>Malaufgaben:</translation>
    </message>
    <message>
        <source>Number of multiplication questions.</source>
        <translation>Anzahl der Malaufgaben.</translation>
    </message>
    <message>
        <source>1st Factor:</source>
        <translation>1. Faktor:</translation>
    </message>
    <message>
        <source>2nd Factor:</source>
        <translation>2. Faktor:</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Division Questions:</source>
        <translation>Geteiltaufgaben:</translation>
    </message>
    <message>
        <source>Number of division questions.</source>
        <translation>Anzahl der Geteiltaufgaben.</translation>
    </message>
    <message>
        <source>Divisor:</source>
        <translation>Divisor:</translation>
    </message>
    <message>
        <source>Quotient:</source>
        <translation>Quotient:</translation>
    </message>
    <message>
        <source>Low number range.</source>
        <translation>Untere Grenze des Zahlenraums.</translation>
    </message>
    <message>
        <source>High number range.</source>
        <translation>Obere Grenze des Zahlenraums.</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Zahlenraum</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>Basic Facts</source>
        <translation>Grundaufgaben</translation>
    </message>
    <message>
        <source>Basic facts only.</source>
        <translation>Nur Grundaufgaben.</translation>
    </message>
    <message>
        <source>Limit Sums:</source>
        <translation>Summen bis:</translation>
    </message>
    <message>
        <source>Limit sums to selected limit.</source>
        <translation>Summen höchstens bis zur gewählten Grenze.</translation>
    </message>
    <message>
        <source>Limit for sums.</source>
        <translation>Grenze für die Summen.</translation>
    </message>
    <message>
        <source>Limit Differences:</source>
        <translation>Differenzen bis:</translation>
    </message>
    <message>
        <source>Limit differences to selected limit.</source>
        <translation>Differenzen höchstens bis zur gewählten Grenze.</translation>
    </message>
    <message>
        <source>Limit for differences.</source>
        <translation>Grenze für die Differenzen.</translation>
    </message>
    <message>
        <source>Matching Options</source>
        <translation>Zuordnen mit</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Buchstaben</translation>
    </message>
    <message>
        <source>Connecting Lines</source>
        <translation>Verbindungslinien</translation>
    </message>
    <message>
        <source>Letters and Lines</source>
        <translation>Buchstaben und Linien</translation>
    </message>
    <message>
        <source>Match letters.</source>
        <translation>Mit Buchstaben zuordnen.</translation>
    </message>
    <message>
        <source>Connect lines.</source>
        <translation>Mit Linien verbinden.</translation>
    </message>
    <message>
        <source>Matching letters and connecting lines.</source>
        <translation>Buchstaben zuordnen und Linien ziehen.</translation>
    </message>
    <message>
        <source>Distribution of Operations</source>
        <translation>Verteilung der Rechenarten</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>Grouped</source>
        <translation>Gruppiert</translation>
    </message>
    <message>
        <source>Random operation distribution.</source>
        <translation>Rechenarten zufällig verteilt.</translation>
    </message>
    <message>
        <source>Grouped operation distribution.</source>
        <translation>Rechenarten gruppiert.</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Rechenarten</translation>
    </message>
</context>
<context>
    <name>MissingNumbersForm</name>
    <message>
        <source>Number of Questions</source>
        <translation>Anzahl der Aufgaben</translation>
    </message>
    <message>
        <source>Share of blank answers</source>
        <translation>Anteil leerer Ergebnisse</translation>
    </message>
    <message>
        <source>Share of blank first numbers</source>
        <translation>Anteil leerer erster Zahlen</translation>
    </message>
    <message>
        <source>Share of blank second numbers</source>
        <translation>Anteil leerer zweiter Zahlen</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Rechenarten</translation>
    </message>
    <message>
        <source>Numbers and ranges, 0 to 1000: 1-10 or 0,2,5-9 or 10-99</source>
        <translation>Zahlen und Bereiche, 0 bis 1000: 1-10 oder 0,2,5-9 oder 10-99</translation>
    </message>
    <message>
        <source>Keep every sum at or below this number; empty for no limit</source>
        <translation>Jede Summe höchstens bis zu dieser Zahl; leer für keine Grenze</translation>
    </message>
    <message>
        <source>First Numbers:</source>
        <translation>Erste Zahlen:</translation>
    </message>
    <message>
        <source>Second Numbers:</source>
        <translation>Zweite Zahlen:</translation>
    </message>
    <message>
        <source>Limit Sums:</source>
        <translation>Summen bis:</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Lücke</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>First number</source>
        <translation>Erste Zahl</translation>
    </message>
    <message>
        <source>Second number</source>
        <translation>Zweite Zahl</translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation>Gemischt</translation>
    </message>
    <message>
        <source>Mixed shares (answer, first, second):</source>
        <translation>Anteile beim Mischen (Ergebnis, erste, zweite):</translation>
    </message>
    <message>
        <source>Share of blank answers on a mixed sheet</source>
        <translation>Anteil leerer Ergebnisse auf einem gemischten Blatt</translation>
    </message>
    <message>
        <source>Share of blank first numbers on a mixed sheet</source>
        <translation>Anteil leerer erster Zahlen auf einem gemischten Blatt</translation>
    </message>
    <message>
        <source>Share of blank second numbers on a mixed sheet</source>
        <translation>Anteil leerer zweiter Zahlen auf einem gemischten Blatt</translation>
    </message>
    <message>
        <source>Fact families</source>
        <translation>Aufgabenfamilien</translation>
    </message>
    <message>
        <source>Blank Style</source>
        <translation>Form der Lücke</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Kästchen</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>Nummerierung</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>By Row</source>
        <translation>Zeilenweise</translation>
    </message>
    <message>
        <source>By Column</source>
        <translation>Spaltenweise</translation>
    </message>
</context>
<context>
    <name>NumberEditor</name>
    <message>
        <source>Accept</source>
        <translation>Übernehmen</translation>
    </message>
</context>
<context>
    <name>NumberTableButtons</name>
    <message>
        <source>Hide Random</source>
        <translation>Zufällig verbergen</translation>
    </message>
    <message>
        <source>Hide random numbers on the table.</source>
        <translation>Verbirgt zufällige Zahlen der Tafel.</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Alle verbergen</translation>
    </message>
    <message>
        <source>Clear all the numbers on the table.</source>
        <translation>Verbirgt alle Zahlen der Tafel.</translation>
    </message>
    <message>
        <source>Show &amp;All</source>
        <translation>&amp;Alle zeigen</translation>
    </message>
    <message>
        <source>Fill in all the numbers on the table.</source>
        <translation>Zeigt alle Zahlen der Tafel.</translation>
    </message>
    <message>
        <source>Scramble Rows</source>
        <translation>Zeilen mischen</translation>
    </message>
    <message>
        <source>Scrambles the table rows.</source>
        <translation>Mischt die Zeilen der Tafel.</translation>
    </message>
    <message>
        <source>Scramble Columns</source>
        <translation>Spalten mischen</translation>
    </message>
    <message>
        <source>Scrambles the table columns.</source>
        <translation>Mischt die Spalten der Tafel.</translation>
    </message>
</context>
<context>
    <name>PageView</name>
    <message>
        <source>Page, up and down</source>
        <translation>Seite, auf und ab</translation>
    </message>
    <message>
        <source>Page, left and right</source>
        <translation>Seite, links und rechts</translation>
    </message>
</context>
<context>
    <name>PageWidget</name>
    <message>
        <source>Worksheet page</source>
        <translation>Seite des Arbeitsblatts</translation>
    </message>
</context>
<context>
    <name>PictureDialog</name>
    <message>
        <source>Select New Picture</source>
        <translation>Neues Bild wählen</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Type a folder or a picture&apos;s path and press Enter.</source>
        <translation>Pfad eines Ordners oder Bildes eingeben und Eingabe drücken.</translation>
    </message>
    <message>
        <source>Folder or picture path</source>
        <translation>Pfad eines Ordners oder Bildes</translation>
    </message>
    <message>
        <source>&amp;Remember Clipart Folder</source>
        <translation>Bilder&amp;ordner merken</translation>
    </message>
    <message>
        <source>Saves the location of the selected clipart files.</source>
        <translation>Merkt sich den Ordner der gewählten Bilder.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Inserts the clipart and closes this dialog.</source>
        <translation>Fügt das Bild ein und schließt das Fenster.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Closes this dialog.</source>
        <translation>Schließt dieses Fenster.</translation>
    </message>
    <message>
        <source>Hel&amp;p</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Shows help for this dialog.</source>
        <translation>Zeigt die Hilfe zu diesem Fenster.</translation>
    </message>
    <message>
        <source>&amp;Look in:</source>
        <translation>Su&amp;chen in:</translation>
    </message>
    <message>
        <source>Cannot show this picture.</source>
        <translation>Dieses Bild lässt sich nicht anzeigen.</translation>
    </message>
    <message>
        <source>There is no folder or file by that name.</source>
        <translation>Einen Ordner oder eine Datei mit diesem Namen gibt es nicht.</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Save changes and closes this menu.</source>
        <translation>Speichert die Änderungen und schließt das Fenster.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Cancels changes and closes this menu.</source>
        <translation>Verwirft die Änderungen und schließt das Fenster.</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Shows help for this menu.</source>
        <translation>Zeigt die Hilfe zu diesem Fenster.</translation>
    </message>
    <message>
        <source>Startup Position</source>
        <translation>Fensterposition</translation>
    </message>
    <message>
        <source>Cascade Worksheets when Opening</source>
        <translation>Arbeitsblätter beim Öffnen überlappend anordnen</translation>
    </message>
    <message>
        <source>Do Not Cascade Worksheets when Opening</source>
        <translation>Arbeitsblätter beim Öffnen nicht überlappend anordnen</translation>
    </message>
    <message>
        <source>Worksheets can be opened in cascade positioning or in the top left corner. Please note that if worksheets are not opened in cascade positioning newly opened worksheets will hide previously opened worksheets. </source>
        <translation>Arbeitsblätter können überlappend oder in der linken oberen Ecke geöffnet werden. Bitte beachten Sie: Ohne überlappende Anordnung verdecken neu geöffnete Arbeitsblätter die zuvor geöffneten. </translation>
    </message>
    <message>
        <source>Tip:  Worksheets can be repositioned by clicking on the title bar and dragging the worksheet to a new position. Worksheets may also be cascaded at any time by clicking Cascade under the Window menu.</source>
        <translation>Tipp:  Arbeitsblätter lassen sich an der Titelleiste an eine neue Stelle ziehen. Mit „Überlappend“ im Menü „Fenster“ können sie jederzeit überlappend angeordnet werden.</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>Division (Horizontal)</source>
        <translation>Division (waagerecht)</translation>
    </message>
    <message>
        <source>Addition, Subtraction, Multiplication, and Division</source>
        <translation>Addition, Subtraktion, Multiplikation und Division</translation>
    </message>
    <message>
        <source>Division (Vertical)</source>
        <translation>Division (senkrecht)</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Schriftzeichen</translation>
    </message>
    <message>
        <source>Due to differences in character code sets in international versions of Windows, the characters for multiplication, subtraction, and division may not display correctly. Selecting Use Alternate Characters 1 or 2 below should correct the problem in most cases.</source>
        <translation>Weil sich die Zeichensätze der Schriften unterscheiden, werden die Zeichen für Multiplikation, Subtraktion und Division manchmal nicht richtig angezeigt. Mit „Ersatzzeichen 1“ oder „Ersatzzeichen 2“ unten lässt sich das in den meisten Fällen beheben.</translation>
    </message>
    <message>
        <source>Do Not Use Alternate Characters</source>
        <translation>Keine Ersatzzeichen</translation>
    </message>
    <message>
        <source>Use Alternate Characters 1</source>
        <translation>Ersatzzeichen 1</translation>
    </message>
    <message>
        <source>Use Alternate Characters 2</source>
        <translation>Ersatzzeichen 2</translation>
    </message>
    <message>
        <source>Formats</source>
        <translation>Formate</translation>
    </message>
    <message>
        <source>The number and currency formats can be changed in the region settings of your desktop (the Formats of Region &amp; Language in the system settings). </source>
        <translation>Zahlen- und Währungsformate lassen sich in den Regionseinstellungen Ihres Desktops ändern (unter „Region und Sprache“, „Formate“ in den Systemeinstellungen). </translation>
    </message>
    <message>
        <source>Changes that can be made include decimal symbol, digit grouping symbol, negative sign symbol, currency symbol, and a lot more. Other symbols can be typed or pasted in to provide even more flexibility.</source>
        <translation>Einstellen lassen sich unter anderem das Dezimalzeichen, das Tausendertrennzeichen, das Minuszeichen und das Währungssymbol. Andere Zeichen können auch eingetippt oder eingefügt werden.</translation>
    </message>
    <message>
        <source>To make number or currency format changes, simply open the system settings of your desktop, then Region &amp; Language. Choose the Formats you want and make the desired adjustments, then log out and in again. Worksheets will need to be regenerated for changes to take effect.</source>
        <translation>Öffnen Sie dazu die Systemeinstellungen Ihres Desktops und dort „Region und Sprache“. Wählen Sie die gewünschten Formate, passen Sie sie an und melden Sie sich ab und wieder an. Die Arbeitsblätter müssen danach neu erstellt werden.</translation>
    </message>
    <message>
        <source>Answer Color</source>
        <translation>Farbe der Lösungen</translation>
    </message>
    <message>
        <source>Red (Default)</source>
        <translation>Rot (Standard)</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Same Color as Questions</source>
        <translation>Wie die Aufgaben</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Schriftsystem</translation>
    </message>
    <message>
        <source>Changes the font character set.</source>
        <translation>Ändert den Zeichensatz der Schrift.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Sprache:</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>Takes effect the next time Tallymoor starts.</source>
        <translation>Gilt ab dem nächsten Start von Tallymoor.</translation>
    </message>
</context>
<context>
    <name>PresetBar</name>
    <message>
        <source>Preset:</source>
        <translation>Vorlage:</translation>
    </message>
    <message>
        <source>A ready sheet: choose a preset to set the options and make new questions</source>
        <translation>Ein fertiges Blatt: Eine Vorlage stellt die Optionen ein und erzeugt neue Aufgaben</translation>
    </message>
    <message>
        <source>Choose a preset</source>
        <translation>Vorlage wählen</translation>
    </message>
    <message>
        <source>Your own preset</source>
        <translation>Eigene Vorlage</translation>
    </message>
    <message>
        <source>Save Options as Preset...</source>
        <translation>Optionen als Vorlage speichern...</translation>
    </message>
    <message>
        <source>Manage Presets...</source>
        <translation>Vorlagen verwalten...</translation>
    </message>
</context>
<context>
    <name>PrinterDevice</name>
    <message>
        <source>The printer is not in the list of installed printers.</source>
        <translation>Der Drucker ist nicht in der Liste der eingerichteten Drucker.</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>Worksheet.pdf</source>
        <translation>Arbeitsblatt.pdf</translation>
    </message>
    <message>
        <source>PDF Document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>It is the worksheet&apos;s own file.</source>
        <translation>Es ist die Datei des Arbeitsblatts selbst.</translation>
    </message>
    <message>
        <source>The PDF file could not be written:
%1

%2</source>
        <translation>Die PDF-Datei konnte nicht geschrieben werden:
%1

%2</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The preset &quot;%1&quot; is not there any more.</source>
        <translation>Die Vorlage „%1“ gibt es nicht mehr.</translation>
    </message>
    <message>
        <source>The preset &quot;%1&quot; cannot be applied: %2</source>
        <translation>Die Vorlage „%1“ lässt sich nicht anwenden: %2</translation>
    </message>
    <message>
        <source>Save Options as Preset</source>
        <translation>Optionen als Vorlage speichern</translation>
    </message>
    <message>
        <source>Name of the preset (its options are this worksheet&apos;s):</source>
        <translation>Name der Vorlage (sie übernimmt die Optionen dieses Arbeitsblatts):</translation>
    </message>
    <message>
        <source>There is already a preset named &quot;%1&quot;. Replace it?</source>
        <translation>Es gibt schon eine Vorlage namens „%1“. Ersetzen?</translation>
    </message>
</context>
<context>
    <name>QuickFactsControls</name>
    <message>
        <source>Number of Questions</source>
        <translation>Anzahl der Aufgaben</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Subtraktion</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplikation</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Sets the first value in each question.</source>
        <translation>Legt die erste Zahl jeder Aufgabe fest.</translation>
    </message>
    <message>
        <source>First Value</source>
        <translation>Erste Zahl</translation>
    </message>
    <message>
        <source>Clears all number selections for first value.</source>
        <translation>Hebt die Auswahl für die erste Zahl auf.</translation>
    </message>
    <message>
        <source>Sets the second value in each question.</source>
        <translation>Legt die zweite Zahl jeder Aufgabe fest.</translation>
    </message>
    <message>
        <source>Second Value</source>
        <translation>Zweite Zahl</translation>
    </message>
    <message>
        <source>Clears all number selections for second value.</source>
        <translation>Hebt die Auswahl für die zweite Zahl auf.</translation>
    </message>
    <message>
        <source>Limit Sums:</source>
        <translation>Summen bis:</translation>
    </message>
    <message>
        <source>Limit sums.</source>
        <translation>Summen begrenzen.</translation>
    </message>
    <message>
        <source>Questions Per Row:</source>
        <translation>Aufgaben pro Zeile:</translation>
    </message>
    <message>
        <source>Uses manual setting for number of questions per row.</source>
        <translation>Legt die Anzahl der Aufgaben pro Zeile selbst fest.</translation>
    </message>
    <message>
        <source>Manual setting for number of questions per row.</source>
        <translation>Anzahl der Aufgaben pro Zeile.</translation>
    </message>
    <message>
        <source>Questions Per Row</source>
        <translation>Aufgaben pro Zeile</translation>
    </message>
    <message>
        <source>Answer Line</source>
        <translation>Antwortlinie</translation>
    </message>
    <message>
        <source>Draws an answer line for each question.</source>
        <translation>Zeichnet unter jede Aufgabe eine Antwortlinie.</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>Nummerierung</translation>
    </message>
    <message>
        <source>No Numbering</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>By Row</source>
        <translation>Zeilenweise</translation>
    </message>
    <message>
        <source>By Column</source>
        <translation>Spaltenweise</translation>
    </message>
    <message>
        <source>Question numbering format.</source>
        <translation>Wie die Aufgaben nummeriert werden.</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>&amp;Vertical</source>
        <translation>&amp;Senkrecht</translation>
    </message>
    <message>
        <source>Hori&amp;zontal</source>
        <translation>&amp;Waagerecht</translation>
    </message>
    <message>
        <source>Vertical question format.</source>
        <translation>Aufgaben untereinander geschrieben.</translation>
    </message>
    <message>
        <source>Horizontal question format.</source>
        <translation>Aufgaben nebeneinander geschrieben.</translation>
    </message>
    <message>
        <source>Distribution of Operations</source>
        <translation>Verteilung der Rechenarten</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>Random operation distribution.</source>
        <translation>Rechenarten zufällig verteilt.</translation>
    </message>
    <message>
        <source>Operations grouped by row.</source>
        <translation>Rechenarten zeilenweise gruppiert.</translation>
    </message>
    <message>
        <source>Up to %1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>No Limit</source>
        <translation>beliebig</translation>
    </message>
</context>
<context>
    <name>QuickFactsForm</name>
    <message>
        <source>Number of Questions</source>
        <translation>Anzahl der Aufgaben</translation>
    </message>
</context>
<context>
    <name>RuntimeFolder</name>
    <message>
        <source>%1 is a symbolic link.</source>
        <translation>%1 ist eine symbolische Verknüpfung.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 ist kein Ordner.</translation>
    </message>
    <message>
        <source>%1 belongs to another user.</source>
        <translation>%1 gehört einem anderen Benutzer.</translation>
    </message>
    <message>
        <source>%1 is open to other users (mode %2).</source>
        <translation>%1 ist für andere Benutzer offen (Modus %2).</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not an absolute path.</source>
        <translation>XDG_RUNTIME_DIR ist kein absoluter Pfad.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>The socket path %1 is too long.</source>
        <translation>Der Socket-Pfad %1 ist zu lang.</translation>
    </message>
    <message>
        <source>The running Tallymoor did not answer in time.</source>
        <translation>Das laufende Tallymoor hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>%1 is held by another user&apos;s program.</source>
        <translation>%1 wird vom Programm eines anderen Benutzers belegt.</translation>
    </message>
    <message>
        <source>The path is too long to hand over.</source>
        <translation>Der Pfad ist zu lang für die Übergabe.</translation>
    </message>
    <message>
        <source>The running Tallymoor refused the path.</source>
        <translation>Das laufende Tallymoor hat den Pfad abgelehnt.</translation>
    </message>
    <message>
        <source>Another Tallymoor is already listening.</source>
        <translation>Ein anderes Tallymoor wartet bereits auf Aufträge.</translation>
    </message>
    <message>
        <source>Another Tallymoor is listening but does not answer.</source>
        <translation>Ein anderes Tallymoor wartet auf Aufträge, antwortet aber nicht.</translation>
    </message>
</context>
<context>
    <name>SpinArrows</name>
    <message>
        <source>One more</source>
        <translation>Eins mehr</translation>
    </message>
    <message>
        <source>One fewer</source>
        <translation>Eins weniger</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Arithmetic worksheets for the classroom and home</source>
        <translation>Rechenarbeitsblätter für Schule und Zuhause</translation>
    </message>
    <message>
        <source>Made by Pemberlane for teachers and parents.</source>
        <translation>Von Pemberlane für Lehrkräfte und Eltern.</translation>
    </message>
    <message>
        <source>Version  %1.%2.%3</source>
        <translation>Version  %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>The worksheet &quot;%1&quot; could not be handed to the running Tallymoor and was not opened.

%2

Please try again in a moment.</source>
        <translation>Das Arbeitsblatt „%1“ konnte nicht an das laufende Tallymoor übergeben werden und wurde nicht geöffnet.

%2

Bitte versuchen Sie es gleich noch einmal.</translation>
    </message>
</context>
<context>
    <name>TablesForm</name>
    <message>
        <source>Multiplication 10 x 10</source>
        <translation>Einmaleins 10 x 10</translation>
    </message>
    <message>
        <source>Generates a 10 x 10 multiplication table.</source>
        <translation>Erstellt eine Einmaleinstafel 10 x 10.</translation>
    </message>
    <message>
        <source>Multiplication 12 x 12</source>
        <translation>Einmaleins 12 x 12</translation>
    </message>
    <message>
        <source>Generates a 12 x 12 multiplication table.</source>
        <translation>Erstellt eine Einmaleinstafel 12 x 12.</translation>
    </message>
    <message>
        <source>Addition 10 x 10</source>
        <translation>Additionstafel 10 x 10</translation>
    </message>
    <message>
        <source>Generates a 10 x 10 addition table.</source>
        <translation>Erstellt eine Additionstafel 10 x 10.</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tafeln</translation>
    </message>
</context>
<context>
    <name>Tips</name>
    <message>
        <source>You can customize the questions on Quick Facts and Basic Operations Match-Up worksheets even more by changing individual numbers. Just click on any number and type in a new number.</source>
        <translation>Die Aufgaben auf den Blättern „Blitzrechnen“ und „Rechenarten zuordnen“ lassen sich noch genauer anpassen: Klicken Sie einfach auf eine Zahl und tippen Sie eine neue ein.</translation>
    </message>
    <message>
        <source>The program automatically remembers the position of the Worksheets Selection panel and the headings you have expanded. If you use certain worksheets every time you use the Tallymoor program, leave those sections expanded and the worksheets you use all of the time will only be a click away!</source>
        <translation>Tallymoor merkt sich die Lage des Arbeitsblatt-Explorers und die aufgeklappten Überschriften. Lassen Sie die Bereiche aufgeklappt, die Sie immer wieder brauchen – dann sind Ihre Lieblingsblätter nur einen Klick entfernt!</translation>
    </message>
    <message>
        <source>You can write your own comments or instructions using the Customize the Header and Footer window.</source>
        <translation>Eigene Hinweise oder Arbeitsanweisungen schreiben Sie im Fenster „Kopf- und Fußzeile anpassen“.</translation>
    </message>
    <message>
        <source>Every worksheet and window has a Help button that will access help for that particular worksheet or window.</source>
        <translation>Jedes Arbeitsblatt und jedes Fenster hat eine Hilfe-Schaltfläche, die genau dazu die Hilfe öffnet.</translation>
    </message>
    <message>
        <source>You can change the worksheet to suit special occasions. Pictures, fonts, and colors can help you set the mood.</source>
        <translation>Passen Sie das Arbeitsblatt zu besonderen Anlässen an: Bilder, Schriften und Farben sorgen für die passende Stimmung.</translation>
    </message>
    <message>
        <source>Do you like to use keyboard shortcuts? Ctrl-w opens the Worksheet Selection panel. Ctrl-h opens the Customize the Header and Footer window. Ctrl-p will open the Print window.</source>
        <translation>Sie arbeiten gern mit Tastenkürzeln? Strg+W öffnet den Arbeitsblatt-Explorer, Strg+H das Fenster „Kopf- und Fußzeile anpassen“ und Strg+P das Fenster „Drucken“.</translation>
    </message>
    <message>
        <source>Changing the font for the worksheet can create an interesting worksheet, but be careful with your selections! Some fonts are hard to read and some do not fit well on the worksheet page.</source>
        <translation>Eine andere Schrift macht ein Arbeitsblatt interessanter – aber wählen Sie mit Bedacht! Manche Schriften sind schwer zu lesen, andere passen schlecht auf die Seite.</translation>
    </message>
    <message>
        <source>The function keys work on every worksheet: F5 draws a fresh set of questions, F6 shows the answer key, F7 hides it again and F8 opens help for the worksheet in front.</source>
        <translation>Die Funktionstasten gelten auf jedem Arbeitsblatt: F5 erstellt neue Aufgaben, F6 zeigt die Lösungen, F7 blendet sie wieder aus und F8 öffnet die Hilfe zum vorderen Arbeitsblatt.</translation>
    </message>
    <message>
        <source>If you do not need an answer sheet for the worksheet you are printing, change the Answer Key counter to 0 (zero) in the Print window before clicking on the Print button.</source>
        <translation>Brauchen Sie kein Lösungsblatt, setzen Sie im Fenster „Drucken“ die Anzahl der Lösungsblätter auf 0 (null), bevor Sie auf „Drucken“ klicken.</translation>
    </message>
    <message>
        <source>Customize the Multiplication Table (Tables) quickly by using either the Hide Random button, or by clicking on the top of a column or the start of a row.</source>
        <translation>Die Einmaleinstafel passen Sie schnell an: mit „Zufällig verbergen“ oder mit einem Klick auf den Kopf einer Spalte oder den Anfang einer Zeile.</translation>
    </message>
    <message>
        <source>With most worksheets, a default set of questions will appear. Use the default worksheet, or click on the Generate button on the control panel to get a fresh set of questions.</source>
        <translation>Die meisten Arbeitsblätter zeigen gleich fertige Aufgaben. Nehmen Sie diese, oder klicken Sie im Bedienfeld auf „Neu erstellen“ für neue Aufgaben.</translation>
    </message>
    <message>
        <source>When working with a worksheet, if the font is too big or too little, select a new font size from the drop down list at the top of the screen. The program will automatically remember that selection when the worksheet is closed.</source>
        <translation>Ist die Schrift zu groß oder zu klein, wählen Sie oben in der Liste eine andere Schriftgröße. Tallymoor merkt sich die Wahl, wenn das Arbeitsblatt geschlossen wird.</translation>
    </message>
    <message>
        <source>There are a number of Riddles or Quotations that can be used on your worksheets. Or create your own using the Custom riddles and quotes. Click on the Custom button on the Riddle/Quotation tab in the header window.</source>
        <translation>Für Ihre Arbeitsblätter gibt es viele Rätsel und Zitate – oder Sie schreiben eigene: Klicken Sie im Kopfzeilen-Fenster auf der Seite „Rätsel/Zitat“ auf „Eigene...“.</translation>
    </message>
    <message>
        <source>You can use clip art from other programs or compilations for the math worksheets as long as they have one of the following extensions: .wmf, .gif, .jpg, .bmp.</source>
        <translation>Sie können Bilder aus anderen Programmen oder Sammlungen verwenden, wenn sie eine dieser Endungen haben: .wmf, .gif, .jpg, .bmp.</translation>
    </message>
    <message>
        <source>Want to add a little color to your worksheets? If you have a color printer, select different colors for the text and lines of a worksheet.</source>
        <translation>Etwas Farbe gefällig? Mit einem Farbdrucker können Sie Text und Linien eines Arbeitsblatts in verschiedenen Farben drucken.</translation>
    </message>
    <message>
        <source>Having problems figuring out how to create a worksheet? print in color? Click on Help on the menu bar to find information on these and many other topics.</source>
        <translation>Wie erstelle ich ein Arbeitsblatt? Wie drucke ich in Farbe? Unter „Hilfe“ in der Menüleiste finden Sie Antworten auf diese und viele andere Fragen.</translation>
    </message>
    <message>
        <source>Saving a worksheet keeps its questions exactly as they are. Save a sheet you liked with File, Save and print it again next term without drawing new questions.</source>
        <translation>Ein gespeichertes Arbeitsblatt behält seine Aufgaben genau so, wie sie sind. Speichern Sie ein gelungenes Blatt mit Datei, Speichern und drucken Sie es im nächsten Halbjahr wieder.</translation>
    </message>
    <message>
        <source>Basic Operations Match-Up worksheets can be answered with letters, with connecting lines, or both. Choose the style that suits your pupils on the worksheet&apos;s control panel.</source>
        <translation>Blätter zum Zuordnen der Rechenarten lassen sich mit Buchstaben, mit Verbindungslinien oder mit beidem lösen. Wählen Sie im Bedienfeld, was zu Ihrer Klasse passt.</translation>
    </message>
    <message>
        <source>To quickly open worksheets you have saved recently, select File/Reopen from the menu bar. A list of recently saved worksheets appears. Just click on the one you want to reopen.</source>
        <translation>Zuletzt gespeicherte Arbeitsblätter öffnen Sie schnell über Datei, Zuletzt geöffnet. Klicken Sie in der Liste einfach auf das gewünschte Blatt.</translation>
    </message>
    <message>
        <source>Create a more challenging multiplication or addition table for your students by scrambling the rows and columns. A scramble button is available on the Tables worksheet to make this easy.</source>
        <translation>Schwieriger wird eine Einmaleins- oder Additionstafel, wenn Zeilen und Spalten gemischt sind. Auf dem Blatt „Tafeln“ gibt es dafür eigene Schaltflächen.</translation>
    </message>
    <message>
        <source>Teaching your students to count by 3&apos;s? Create a One Hundred table that has a Start At 3 and an Increment of 3.</source>
        <translation>Üben Sie gerade die Dreierreihe? Erstellen Sie eine Hundertertafel, die bei 3 beginnt und die Schrittweite 3 hat.</translation>
    </message>
    <message>
        <source>If you do not like the cascading positioning of the worksheets, go to Tools, Preferences and select &apos;Do Not Cascade&apos; on the Startup Position tab. The worksheets will now all appear in the top left corner of the program screen. Use Window on the menu bar to access worksheets that may be hidden behind each other.</source>
        <translation>Mögen Sie die überlappende Anordnung nicht, wählen Sie unter Extras, Einstellungen auf der Seite „Fensterposition“ die Anordnung ohne Überlappung. Die Arbeitsblätter erscheinen dann alle links oben; verdeckte Blätter erreichen Sie über das Menü „Fenster“.</translation>
    </message>
    <message>
        <source>Alternate Division (International) formats are available under Tools, Preferences on the menu bar of the program. Click on the Symbols tab to locate these options.</source>
        <translation>Andere Schreibweisen der Division finden Sie unter Extras, Einstellungen auf der Seite „Zeichen“.</translation>
    </message>
    <message>
        <source>You can back up your custom quotes in case of computer crashes or if you are upgrading your computer. Locate where you saved the quotes when you first saved them (the default is My Documents and the default file name is Custom Quotes.txt). Save that file to another drive, CD or floppy disk.</source>
        <translation>Sichern Sie Ihre eigenen Zitate für den Fall eines Computerabsturzes oder eines neuen Rechners: Suchen Sie die Datei, unter der Sie sie gespeichert haben (vorgeschlagen werden der Ordner Dokumente und der Name Custom Quotes.txt), und kopieren Sie sie auf ein anderes Laufwerk oder einen USB-Stick.</translation>
    </message>
</context>
<context>
    <name>TipsWindow</name>
    <message>
        <source>Tips</source>
        <translation>Tipps</translation>
    </message>
    <message>
        <source>Did You Know...?</source>
        <translation>Schon gewusst?</translation>
    </message>
    <message>
        <source>&amp;Show Tips at Startup</source>
        <translation>&amp;Tipps beim Start zeigen</translation>
    </message>
    <message>
        <source>Show tips when porgram starts.</source>
        <translation>Zeigt beim Programmstart einen Tipp.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Close this window.</source>
        <translation>Schließt dieses Fenster.</translation>
    </message>
    <message>
        <source>&amp;Next Tip</source>
        <translation>&amp;Nächster Tipp</translation>
    </message>
    <message>
        <source>Shows the next tip.</source>
        <translation>Zeigt den nächsten Tipp.</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Customize Header</source>
        <translation>Kopfzeile anpassen</translation>
    </message>
    <message>
        <source>Worksheets</source>
        <translation>Arbeitsblätter</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Text speichern</translation>
    </message>
    <message>
        <source>Cut Text</source>
        <translation>Text ausschneiden</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Text kopieren</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>Text einfügen</translation>
    </message>
    <message>
        <source>Provides help for this dialog.</source>
        <translation>Zeigt die Hilfe zu diesem Fenster.</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Schriftfarbe</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Linienfarbe</translation>
    </message>
    <message>
        <source>Generate  F5</source>
        <translation>Neu erstellen  F5</translation>
    </message>
    <message>
        <source>Answers  F6</source>
        <translation>Lösungen  F6</translation>
    </message>
    <message>
        <source>Clear Answers  F7</source>
        <translation>Lösungen ausblenden  F7</translation>
    </message>
    <message>
        <source>Help for this Worksheet  F8</source>
        <translation>Hilfe zu diesem Arbeitsblatt  F8</translation>
    </message>
</context>
<context>
    <name>WorksheetExplorer</name>
    <message>
        <source>Worksheet Explorer</source>
        <translation>Arbeitsblatt-Explorer</translation>
    </message>
    <message>
        <source>Hide Worksheet Explorer</source>
        <translation>Arbeitsblatt-Explorer ausblenden</translation>
    </message>
    <message>
        <source>%1: a %2 sheet ready to print</source>
        <translation>%1: ein druckfertiges Blatt „%2“</translation>
    </message>
    <message>
        <source>%1: your own %2 preset</source>
        <translation>%1: Ihre eigene Vorlage „%2“</translation>
    </message>
</context>
<context>
    <name>WorksheetFileCommands</name>
    <message>
        <source>Tallymoor Worksheet (*.tmy)</source>
        <translation>Tallymoor-Arbeitsblatt (*.tmy)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>The worksheet could not be saved to &quot;%1&quot;.

%2</source>
        <translation>Das Arbeitsblatt konnte nicht unter „%1“ gespeichert werden.

%2</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>There is not enough disk space to save the file to the current drive or the drive is not available. Please free up some space or save to another drive.</source>
        <translation>Auf dem Laufwerk ist nicht genug Platz für die Datei, oder das Laufwerk ist nicht verfügbar. Bitte schaffen Sie Platz oder speichern Sie auf einem anderen Laufwerk.</translation>
    </message>
</context>
<context>
    <name>WorksheetForm</name>
    <message>
        <source>Worksheet page</source>
        <translation>Seite des Arbeitsblatts</translation>
    </message>
    <message>
        <source>Zoom (Ctrl+wheel, Ctrl+plus, Ctrl+minus, Ctrl+0)</source>
        <translation>Zoom (Strg+Mausrad, Strg+Plus, Strg+Minus, Strg+0)</translation>
    </message>
    <message>
        <source>Use size %1</source>
        <translation>Größe %1 nehmen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>The box &quot;%1&quot; holds no number. Type a number in it, then try again.</source>
        <translation>Im Feld „%1“ steht keine Zahl. Geben Sie eine Zahl ein und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Save changes to &quot;%1&quot; before closing?</source>
        <translation>Änderungen an „%1“ vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>Large print</source>
        <translation>Großdruck</translation>
    </message>
    <message>
        <source>Larger questions, fewer of them a row, with wider room for the answers</source>
        <translation>Größere Aufgaben, weniger in einer Reihe, mit mehr Platz für die Antworten</translation>
    </message>
    <message>
        <source>Options panel</source>
        <translation>Optionsbereich</translation>
    </message>
    <message>
        <source>Settings and options</source>
        <translation>Einstellungen und Optionen</translation>
    </message>
    <message>
        <source>Options panel, up and down</source>
        <translation>Optionsbereich, auf und ab</translation>
    </message>
</context>
<context>
    <name>frmExportPdf</name>
    <message>
        <source>Export Class Set</source>
        <translation>Klassensatz exportieren</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Fassungen</translation>
    </message>
    <message>
        <source>How many different worksheets to make.</source>
        <translation>Wie viele verschiedene Arbeitsblätter entstehen.</translation>
    </message>
    <message>
        <source>&amp;Different worksheets:</source>
        <translation>&amp;Verschiedene Blätter:</translation>
    </message>
    <message>
        <source>One pupil&apos;s name a line (optional)</source>
        <translation>Ein Schülername pro Zeile (freiwillig)</translation>
    </message>
    <message>
        <source>Each worksheet then carries its pupil&apos;s name after &quot;Name:&quot;.</source>
        <translation>Jedes Arbeitsblatt trägt dann den Namen seines Schülers hinter „Name:“.</translation>
    </message>
    <message>
        <source>Pupils&apos; &amp;names:</source>
        <translation>Namen der &amp;Schüler:</translation>
    </message>
    <message>
        <source>&amp;Read Names from File...</source>
        <translation>Namen aus Datei &amp;lesen...</translation>
    </message>
    <message>
        <source>Answer Keys</source>
        <translation>Lösungsblätter</translation>
    </message>
    <message>
        <source>&amp;After each worksheet</source>
        <translation>&amp;Nach jedem Arbeitsblatt</translation>
    </message>
    <message>
        <source>&amp;After the worksheet</source>
        <translation>&amp;Nach dem Arbeitsblatt</translation>
    </message>
    <message>
        <source>All at the &amp;end</source>
        <translation>Alle am &amp;Ende</translation>
    </message>
    <message>
        <source>In a &amp;second PDF</source>
        <translation>In einer &amp;zweiten PDF-Datei</translation>
    </message>
    <message>
        <source>N&amp;o answer keys</source>
        <translation>&amp;Keine Lösungsblätter</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportieren...</translation>
    </message>
    <message>
        <source>1 name</source>
        <translation>1 Name</translation>
    </message>
    <message numerus="yes">
        <source>%n names</source>
        <translation>
            <numerusform>%n Name</numerusform>
            <numerusform>%n Namen</numerusform>
        </translation>
    </message>
    <message>
        <source>Read Names from File</source>
        <translation>Namen aus Datei lesen</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation>Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The names could not be read from &quot;%1&quot;.

%2</source>
        <translation>Die Namen konnten nicht aus „%1“ gelesen werden.

%2</translation>
    </message>
</context>
<context>
    <name>frmPageSetup</name>
    <message>
        <source>Margin is not a valid number.</source>
        <translation>Der Rand ist keine gültige Zahl.</translation>
    </message>
    <message>
        <source>The margins overlap or they are off the paper. Please enter a different margin size.</source>
        <translation>Die Ränder überschneiden sich oder liegen außerhalb des Papiers. Bitte geben Sie andere Ränder ein.</translation>
    </message>
    <message>
        <source>Margins (inches)</source>
        <translation>Ränder (Zoll)</translation>
    </message>
    <message>
        <source>Margins cannot be less than 0.25 inches.</source>
        <translation>Die Ränder müssen mindestens 0.25 Zoll betragen.</translation>
    </message>
    <message>
        <source>Margins cannot be greater than 2.0 inches.</source>
        <translation>Die Ränder dürfen höchstens 2.0 Zoll betragen.</translation>
    </message>
    <message>
        <source>Margins (mm)</source>
        <translation>Ränder (mm)</translation>
    </message>
    <message>
        <source>Margins cannot be less than 6.35 mm.</source>
        <translation>Die Ränder müssen mindestens 6.35 mm betragen.</translation>
    </message>
    <message>
        <source>Margins cannot be greater than 50.8 mm.</source>
        <translation>Die Ränder dürfen höchstens 50.8 mm betragen.</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Seite einrichten</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Paper size.</source>
        <translation>Papierformat.</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Links:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Oben:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Rechts:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Unten:</translation>
    </message>
    <message>
        <source>Left margin width.</source>
        <translation>Breite des linken Rands.</translation>
    </message>
    <message>
        <source>Top margin height.</source>
        <translation>Höhe des oberen Rands.</translation>
    </message>
    <message>
        <source>Right margin width.</source>
        <translation>Breite des rechten Rands.</translation>
    </message>
    <message>
        <source>Bottom margin height.</source>
        <translation>Höhe des unteren Rands.</translation>
    </message>
    <message>
        <source>A4 210 x 297 mm</source>
        <translation>A4 210 x 297 mm</translation>
    </message>
    <message>
        <source>Legal 8 1/2 x 14 in</source>
        <translation>Legal 8 1/2 x 14 Zoll</translation>
    </message>
    <message>
        <source>Letter 8 1/2 x 11 in</source>
        <translation>Letter 8 1/2 x 11 Zoll</translation>
    </message>
</context>
<context>
    <name>frmPrintMenu</name>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Printer Selection:</source>
        <translation>Drucker:</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Black &amp;&amp; White</source>
        <translation>Schwarzweiß</translation>
    </message>
    <message>
        <source>Black printing.</source>
        <translation>Schwarzweiß drucken.</translation>
    </message>
    <message>
        <source>Color printing.</source>
        <translation>In Farbe drucken.</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Exemplare</translation>
    </message>
    <message>
        <source>Worksheets:</source>
        <translation>Arbeitsblätter:</translation>
    </message>
    <message>
        <source>Answer Keys:</source>
        <translation>Lösungsblätter:</translation>
    </message>
    <message>
        <source>Number of worksheets to print.</source>
        <translation>Wie viele Arbeitsblätter gedruckt werden.</translation>
    </message>
    <message>
        <source>Number of answer keys to print.</source>
        <translation>Wie viele Lösungsblätter gedruckt werden.</translation>
    </message>
    <message>
        <source>Save Copy Settings</source>
        <translation>Anzahl merken</translation>
    </message>
    <message>
        <source>Saves copy settings.</source>
        <translation>Merkt sich die Anzahl der Exemplare.</translation>
    </message>
    <message>
        <source>There is nothing to print.</source>
        <translation>Es gibt nichts zu drucken.</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
</context>
</TS>
