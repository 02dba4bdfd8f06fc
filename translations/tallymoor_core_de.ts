<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: warning: %2</source>
        <translation>%1: Warnung: %2</translation>
    </message>
    <message>
        <source>%1: the %2 questions do not fit at size %3; made at size %4</source>
        <translation>%1: Die %2 Aufgaben passen nicht in Größe %3; in Größe %4 erstellt</translation>
    </message>
    <message>
        <source>nothing to print: no worksheet and no answer key copies</source>
        <translation>nichts zu drucken: keine Exemplare von Arbeitsblatt und Lösungsblatt</translation>
    </message>
    <message>
        <source>no page could be printed</source>
        <translation>keine Seite konnte gedruckt werden</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n page(s)</source>
        <translation>
            <numerusform>%1: %n Seite</numerusform>
            <numerusform>%1: %n Seiten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n question(s)</source>
        <translation>
            <numerusform>%1: %n Aufgabe</numerusform>
            <numerusform>%1: %n Aufgaben</numerusform>
        </translation>
    </message>
    <message>
        <source>; %1: their answer keys (%2 pages)</source>
        <translation>; %1: ihre Lösungsblätter (%2 Seiten)</translation>
    </message>
    <message>
        <source>; worksheet files in %1</source>
        <translation>; Arbeitsblattdateien in %1</translation>
    </message>
    <message>
        <source>; questions in %1</source>
        <translation>; Aufgaben in %1</translation>
    </message>
    <message>
        <source>; seed %1</source>
        <translation>; Startwert %1</translation>
    </message>
    <message>
        <source>there are no names in %1</source>
        <translation>in %1 stehen keine Namen</translation>
    </message>
    <message>
        <source>%1 worksheets cannot be made here</source>
        <translation>Arbeitsblätter der Art %1 können hier nicht erstellt werden</translation>
    </message>
    <message>
        <source>the preset &quot;%1&quot; cannot be used: %2</source>
        <translation>die Vorlage „%1“ kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <source>%1: %2 of %3 pages</source>
        <translation>%1: %2 von %3 Seiten</translation>
    </message>
    <message>
        <source>%1: interrupted; nothing was written</source>
        <translation>%1: abgebrochen; nichts wurde geschrieben</translation>
    </message>
    <message>
        <source>  %1  (saved)</source>
        <translation>  %1  (gespeichert)</translation>
    </message>
    <message>
        <source>the preset &quot;%1&quot; (%2): %3</source>
        <translation>die Vorlage „%1“ (%2): %3</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Hilfe mit „%1 --help“.</translation>
    </message>
    <message>
        <source>no command given: use %1</source>
        <translation>kein Befehl angegeben: verwenden Sie %1</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;: use %2</source>
        <translation>unbekannter Befehl „%1“: verwenden Sie %2</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>unknown worksheet type &quot;%1&quot;; the types are %2</source>
        <translation>unbekannte Arbeitsblattart „%1“; die Arten sind %2</translation>
    </message>
    <message>
        <source>preset takes save: tallymoor-cli preset save NAME TYPE [options of the type]</source>
        <translation>preset erwartet save: tallymoor-cli preset save NAME TYPE [Optionen der Art]</translation>
    </message>
    <message>
        <source>preset save needs the preset&apos;s name, then its worksheet type</source>
        <translation>preset save braucht den Namen der Vorlage und danach ihre Arbeitsblattart</translation>
    </message>
    <message>
        <source>preset save needs a worksheet type after the name: %1</source>
        <translation>preset save braucht nach dem Namen eine Arbeitsblattart: %1</translation>
    </message>
    <message>
        <source>new needs a worksheet type first, or --preset NAME: %1</source>
        <translation>new braucht zuerst eine Arbeitsblattart oder --preset NAME: %1</translation>
    </message>
    <message>
        <source>%1 worksheets cannot be made from the command line yet; the types are %2</source>
        <translation>Arbeitsblätter der Art %1 lassen sich noch nicht über die Befehlszeile erstellen; die Arten sind %2</translation>
    </message>
    <message>
        <source>--preset: &quot;%1&quot; is a preset for %2 worksheets, not %3</source>
        <translation>--preset: „%1“ ist eine Vorlage für %2, nicht für %3</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 nimmt keinen Wert</translation>
    </message>
    <message>
        <source>unknown option %1 for %2</source>
        <translation>unbekannte Option %1 für %2</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>give the CSV file to write</source>
        <translation>geben Sie die CSV-Datei an, die geschrieben werden soll</translation>
    </message>
    <message>
        <source>give the PDF file to write</source>
        <translation>geben Sie die PDF-Datei an, die geschrieben werden soll</translation>
    </message>
    <message>
        <source>give one of the sizes %1</source>
        <translation>geben Sie eine der Größen %1 an</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>give letter, legal or a4</source>
        <translation>geben Sie letter, legal oder a4 an</translation>
    </message>
    <message>
        <source>give a number from 0 to %1</source>
        <translation>geben Sie eine Zahl von 0 bis %1 an</translation>
    </message>
    <message>
        <source>give a number from 1 to %1</source>
        <translation>geben Sie eine Zahl von 1 bis %1 an</translation>
    </message>
    <message>
        <source>give after, end, separate or none</source>
        <translation>geben Sie after, end, separate oder none an</translation>
    </message>
    <message>
        <source>print needs the worksheet file to print</source>
        <translation>print braucht die Arbeitsblattdatei, die gedruckt werden soll</translation>
    </message>
    <message>
        <source>questions needs the worksheet file to read</source>
        <translation>questions braucht die Arbeitsblattdatei, die gelesen werden soll</translation>
    </message>
    <message>
        <source>no PDF file named: give -o OUT.pdf</source>
        <translation>keine PDF-Datei angegeben: geben Sie -o OUT.pdf an</translation>
    </message>
    <message>
        <source>no PDF file named: give -o OUT.pdf, or --csv OUT.csv for the questions alone</source>
        <translation>keine PDF-Datei angegeben: geben Sie -o OUT.pdf an oder --csv OUT.csv für die Aufgaben allein</translation>
    </message>
    <message>
        <source>-o: the PDF would replace the worksheet file</source>
        <translation>-o: die PDF-Datei würde die Arbeitsblattdatei ersetzen</translation>
    </message>
    <message>
        <source>-o: the CSV file would replace the worksheet file</source>
        <translation>-o: die CSV-Datei würde die Arbeitsblattdatei ersetzen</translation>
    </message>
    <message>
        <source>--keys-output goes with --keys separate</source>
        <translation>--keys-output gehört zu --keys separate</translation>
    </message>
    <message>
        <source>%1 would replace the list of names %2</source>
        <translation>%1 würde die Namensliste %2 ersetzen</translation>
    </message>
    <message>
        <source>there is no preset named &quot;%1&quot;; tallymoor-cli presets lists them</source>
        <translation>es gibt keine Vorlage namens „%1“; tallymoor-cli presets listet sie auf</translation>
    </message>
    <message>
        <source>
Options of %1:
</source>
        <translation>
Optionen für %1:
</translation>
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
        <translation>
Rückgabewert: 0 wenn erledigt; 2 bei einem falschen Argument, einer
Arbeitsblattdatei, die fehlt oder sich nicht öffnen lässt, oder einer Ausgabe,
die sich nicht schreiben lässt; 130 bei Abbruch.
Ein Befehl, der scheitert, hinterlässt keine Datei.

Beispiele:
  tallymoor-cli print &quot;Woche 3.tmy&quot; -o woche3.pdf --answer-keys 0
  tallymoor-cli new &quot;Quick Facts&quot; -o klasse.pdf --names kinder.txt --keys end
  tallymoor-cli new QuickFacts -o woche.pdf --versions 5 --keys separate \
      --operations addition,subtraction --first-values 1-10 --sum-limit 10 --seed 42
  tallymoor-cli new QuickFacts -o training.pdf --versions 30 --questions 100 \
      --operations all --orientation horizontal --numbering none --save training
  tallymoor-cli new BasicOperationsMatchUp -o zuordnen.pdf --versions 3 \
      --addition 10 --subtraction 10 --basic-facts subtraction --matching letters
  tallymoor-cli new MultiplicationTables -o tafeln.pdf --versions 25 \
      --table 12x12 --scramble both --hide 20
  tallymoor-cli new HundredTable -o dreier.pdf --start 3 --step 3 --hide-rows 1
  tallymoor-cli new --preset &quot;Subtraction within 20&quot; --questions 40 -o minus.pdf
  tallymoor-cli preset save &quot;Mix Woche 3&quot; QuickFacts --operations addition,subtraction
  tallymoor-cli new --preset &quot;Mix Woche 3&quot; --versions 5 -o woche3.pdf
  tallymoor-cli presets QuickFacts
  tallymoor-cli questions &quot;Woche 3.tmy&quot; -o woche3.csv
  tallymoor-cli new QuickFacts -o woche.pdf --versions 5 --csv woche.csv --seed 42
</translation>
    </message>
    <message>
        <source>Usage:
  tallymoor-cli print FILE.tmy -o OUT.pdf [--worksheets N] [--answer-keys N] [--bw]
                [--paper letter|legal|a4] [--font-size N] [--allow-overlap]
                [--large-print]
  tallymoor-cli new TYPE -o OUT.pdf [--versions N] [--names FILE]
                [--keys after|end|separate|none] [--keys-output FILE] [--seed S]
                [--paper letter|legal|a4] [--bw] [--save DIR] [--csv OUT.csv]
                [--font-size N] [--allow-overlap] [--large-print]
                [options of the type]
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
  --large-print            larger questions, fewer of them a row (size 20 unless
                           --font-size gives another); fewer questions, with a
                           warning, where the page holds fewer at that size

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
  --large-print            larger questions, fewer of them a row (size 20 unless
                           --font-size gives another); fewer questions, with a
                           warning, where the page holds fewer at that size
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
        <translation>Aufruf:
  tallymoor-cli print FILE.tmy -o OUT.pdf [--worksheets N] [--answer-keys N] [--bw]
                [--paper letter|legal|a4] [--font-size N] [--allow-overlap]
                [--large-print]
  tallymoor-cli new TYPE -o OUT.pdf [--versions N] [--names FILE]
                [--keys after|end|separate|none] [--keys-output FILE] [--seed S]
                [--paper letter|legal|a4] [--bw] [--save DIR] [--csv OUT.csv]
                [--font-size N] [--allow-overlap] [--large-print]
                [Optionen der Art]
  tallymoor-cli new --preset NAME -o OUT.pdf [Optionen von new und der Art]
  tallymoor-cli questions FILE.tmy [-o OUT.csv]
  tallymoor-cli presets [TYPE]
  tallymoor-cli preset save NAME TYPE [Optionen der Art]
  tallymoor-cli --help | --version

Erstellt Tallymoor-Arbeitsblätter ohne Fenster und ohne Bildschirm.

print FILE.tmy  legt ein gespeichertes Arbeitsblatt genau so in eine PDF-Datei,
wie es Datei, Drucken täte:
  -o, --output OUT.pdf     die PDF-Datei, die geschrieben wird
  --worksheets N           Exemplare des Arbeitsblatts, 0 bis 99
  --answer-keys N          Exemplare des Lösungsblatts, 0 bis 99
                           (beide, wie das Druckfenster sie sich merkt, sonst 1)
  --bw                     schwarzweiß
  --paper letter|legal|a4  anderes Papier als das des Arbeitsblatts
  --font-size N            die Größe der Aufgaben, 10 bis 26 wie im Größenfeld
                           (Vorgabe: die des Arbeitsblatts oder die größte, die
                           passt)
  --allow-overlap          auch drucken, wenn die Aufgaben nicht auf ihre Seite
                           passen
  --large-print            größere Aufgaben, weniger in einer Reihe (Größe 20,
                           wenn --font-size keine andere angibt); weniger Aufgaben,
                           mit Warnung, wo die Seite in dieser Größe nicht alle fasst

new TYPE  erstellt einen Klassensatz: N verschiedene Arbeitsblätter der Art,
jedes mit eigenem Lösungsblatt, mit Kopfzeile, Schriften und Linien, wie die Art
sie sich merkt und wie ein neues Fenster sie hat. TYPE ist der Schlüssel einer
Art oder ihr englischer Name, in beliebiger Schreibung.
  -o, --output OUT.pdf     die PDF-Datei, die geschrieben wird
  --versions N             wie viele verschiedene Arbeitsblätter, 1 bis 200
                           (Vorgabe: eines für jeden Namen, sonst 1)
  --names FILE             Namen der Kinder, einer pro Zeile: jede Fassung trägt
                           den Namen ihres Kindes hinter „Name:“
  --keys PLACE             wohin die Lösungsblätter kommen: hinter jedes
                           Arbeitsblatt (after, die Vorgabe), alle ans Ende
                           (end), in eine zweite PDF-Datei (separate) oder
                           nirgendwohin (none)
  --keys-output FILE       die zweite PDF-Datei von --keys separate
                           (Vorgabe OUT-keys.pdf)
  --seed S                 0 bis 4294967295: derselbe Startwert ergibt wieder
                           denselben Satz; ohne ihn ist jeder Satz neu, und sein
                           Startwert wird angezeigt
  --paper letter|legal|a4  anderes Papier als das unter Seite einrichten
  --bw                     schwarzweiß
  --font-size N            die Größe der Aufgaben, 10 bis 26 wie im Größenfeld
                           (Vorgabe: die der Art oder die größte, die passt)
  --allow-overlap          den Satz auch erstellen, wenn die Aufgaben nicht
                           passen
  --large-print            größere Aufgaben, weniger in einer Reihe (Größe 20,
                           wenn --font-size keine andere angibt); weniger Aufgaben,
                           mit Warnung, wo die Seite in dieser Größe nicht alle fasst
  --save DIR               außerdem jede Fassung als Arbeitsblattdatei in DIR
                           speichern (OUT-01.tmy, OUT-02.tmy, ... mit dem Namen
                           des Kindes)
  --csv OUT.csv            außerdem die Aufgaben jeder Fassung als CSV schreiben
                           (Blatt 1 ist die erste Fassung); ohne -o nur diese
  --preset NAME            die Optionen einer Vorlage (siehe presets) oder einer
                           Vorlagendatei FILE.json; TYPE kann dann entfallen.
                           Zusätzlich angegebene Optionen der Art gehen denen
                           der Vorlage vor

questions FILE.tmy  schreibt die Aufgaben eines gespeicherten Arbeitsblatts als
CSV, eine Zeile pro Aufgabe: sheet,number,question,answer (und match, der
Buchstabe im Lösungsblatt, bei einem Zuordnungsblatt mit Buchstaben), die
Aufgabe mit den Zeichen des Blatts (7 + 8), die Antwort so, wie das
Lösungsblatt sie druckt (6 R2). Die Tafeln ergeben eine Zeile für jede
verdeckte Zahl (7 × 8; square 12 einer Hundertertafel, zeilenweise gezählt).
  -o, --output OUT.csv     die Datei, die geschrieben wird (Vorgabe: die
                           Standardausgabe)

presets [TYPE]  listet die Vorlagen auf, eingebaute und gespeicherte, aller
Arbeitsblattarten oder von TYPE. Eine Vorlage ist eine Zusammenstellung von
Optionen mit einem Namen, etwa „Subtraction within 20“; sie erzeugt jedes Mal
neue Aufgaben. Gespeicherte Vorlagen sind Dateien in
~/.local/share/Pemberlane/Tallymoor/presets, die auch das Fensterprogramm nutzt.

preset save  NAME TYPE [Optionen der Art] speichert die angegebenen Optionen
(die übrigen so, wie ein neues Arbeitsblatt der Art sie hat) als Vorlage NAME,
wie es Optionen als Vorlage speichern im Fenster tut; eine gespeicherte Vorlage
dieses Namens wird ersetzt.
</translation>
    </message>
    <message>
        <source>%1 Give fewer questions, or more in a row. --allow-overlap makes the sheet all the same.</source>
        <translation>%1 Geben Sie weniger Aufgaben an oder mehr in einer Reihe. Mit --allow-overlap entsteht das Blatt trotzdem.</translation>
    </message>
    <message>
        <source>%1 --allow-overlap makes the sheet all the same.</source>
        <translation>%1 Mit --allow-overlap entsteht das Blatt trotzdem.</translation>
    </message>
    <message>
        <source>%1 --allow-overlap makes the set all the same.</source>
        <translation>%1 Mit --allow-overlap entsteht der Klassensatz trotzdem.</translation>
    </message>
    <message numerus="yes">
        <source>%1: the questions of %n worksheet(s); seed %2</source>
        <translation>
            <numerusform>%1: die Aufgaben von %n Arbeitsblatt; Startwert %2</numerusform>
            <numerusform>%1: die Aufgaben von %n Arbeitsblättern; Startwert %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n worksheet(s), each followed by its answer key (%2 pages)</source>
        <translation>
            <numerusform>%1: %n Arbeitsblatt, gefolgt von seinem Lösungsblatt (%2 Seiten)</numerusform>
            <numerusform>%1: %n Arbeitsblätter, jedes gefolgt von seinem Lösungsblatt (%2 Seiten)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n worksheet(s), then their answer keys (%2 pages)</source>
        <translation>
            <numerusform>%1: %n Arbeitsblatt, danach sein Lösungsblatt (%2 Seiten)</numerusform>
            <numerusform>%1: %n Arbeitsblätter, danach ihre Lösungsblätter (%2 Seiten)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n worksheet(s) (%2 pages)</source>
        <translation>
            <numerusform>%1: %n Arbeitsblatt (%2 Seiten)</numerusform>
            <numerusform>%1: %n Arbeitsblätter (%2 Seiten)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Ungültiger Prozeduraufruf oder ungültiges Argument</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Index außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Typen unverträglich</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Dateiname oder -nummer ungültig</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Pfad nicht gefunden</translation>
    </message>
    <message>
        <source>Property cannot be set within a page</source>
        <translation>Eigenschaft kann innerhalb einer Seite nicht gesetzt werden</translation>
    </message>
    <message>
        <source>Printer error</source>
        <translation>Druckerfehler</translation>
    </message>
    <message>
        <source>Printer driver does not support specified property</source>
        <translation>Der Druckertreiber unterstützt die angegebene Eigenschaft nicht</translation>
    </message>
    <message>
        <source>Problem getting printer information from the system</source>
        <translation>Die Druckerdaten ließen sich nicht vom System abfragen</translation>
    </message>
    <message>
        <source>Disk or network error</source>
        <translation>Datenträger- oder Netzwerkfehler</translation>
    </message>
    <message>
        <source>Cancel was selected</source>
        <translation>Abbrechen wurde gewählt</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Anwendungs- oder objektdefinierter Fehler</translation>
    </message>
    <message>
        <source>An error has occurred in the application. Click OK and the           </source>
        <translation>Im Programm ist ein Fehler aufgetreten. Klicken Sie auf OK, dann       </translation>
    </message>
    <message>
        <source>application will attempt to continue. Or click Cancel to exit.</source>
        <translation>versucht das Programm fortzufahren. Oder klicken Sie auf Abbrechen, um es zu beenden.</translation>
    </message>
    <message>
        <source>Please record and report the error information below to </source>
        <translation>Bitte notieren Sie die folgenden Angaben zum Fehler und melden Sie sie an </translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>Line: %1</source>
        <translation>Zeile: %1</translation>
    </message>
    <message>
        <source>An internal disk or drive failure prevents reading from or writing to the disk.</source>
        <translation>Ein Fehler des Datenträgers oder Laufwerks verhindert das Lesen vom oder das Schreiben auf den Datenträger.</translation>
    </message>
    <message>
        <source>Possible causes: </source>
        <translation>Mögliche Ursachen: </translation>
    </message>
    <message>
        <source>You tried to use a network drive, and the network is temporarily busy, or you are no longer connected to the network.</source>
        <translation>Sie wollten ein Netzlaufwerk verwenden, und das Netzwerk ist gerade ausgelastet, oder Sie sind nicht mehr mit dem Netzwerk verbunden.</translation>
    </message>
    <message>
        <source>The disk or drive has failed.</source>
        <translation>Der Datenträger oder das Laufwerk ist ausgefallen.</translation>
    </message>
    <message>
        <source>Error: %1. %2</source>
        <translation>Fehler: %1. %2</translation>
    </message>
    <message>
        <source>The file %1 does not exist.
Please make sure the correct path and file name have been specified.</source>
        <translation>Die Datei %1 ist nicht vorhanden.
Bitte prüfen Sie, ob Pfad und Dateiname richtig angegeben sind.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>It is a device, a pipe or a socket, not a file.</source>
        <translation>Es ist ein Gerät, eine Pipe oder ein Socket, keine Datei.</translation>
    </message>
    <message>
        <source>Permission to read it was denied.</source>
        <translation>Das Lesen wurde nicht erlaubt.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>The file is too large.</source>
        <translation>Die Datei ist zu groß.</translation>
    </message>
    <message>
        <source>The file could not be written completely.</source>
        <translation>Die Datei konnte nicht vollständig geschrieben werden.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>Permission to write there was denied.</source>
        <translation>Das Schreiben dort wurde nicht erlaubt.</translation>
    </message>
    <message>
        <source>The disk may only be read.</source>
        <translation>Der Datenträger darf nur gelesen werden.</translation>
    </message>
    <message>
        <source>%1 cannot be reached (%2).</source>
        <translation>%1 ist nicht erreichbar (%2).</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Der Ordner %1 ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>%1 is a device, a pipe or a socket, not a file; it is never written over.</source>
        <translation>%1 ist ein Gerät, eine Pipe oder ein Socket, keine Datei; so etwas wird nie überschrieben.</translation>
    </message>
    <message>
        <source>Permission to write in %1 was denied.</source>
        <translation>Das Schreiben in %1 wurde nicht erlaubt.</translation>
    </message>
    <message>
        <source>The file was not opened.</source>
        <translation>Die Datei wurde nicht geöffnet.</translation>
    </message>
    <message>
        <source>The file was not written completely.</source>
        <translation>Die Datei wurde nicht vollständig geschrieben.</translation>
    </message>
    <message>
        <source>The CSV file could not be written: %1 (%2)</source>
        <translation>Die CSV-Datei konnte nicht geschrieben werden: %1 (%2)</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>The file is not a worksheet: %1 at byte %2.</source>
        <translation>Die Datei ist kein Arbeitsblatt: %1 bei Byte %2.</translation>
    </message>
    <message>
        <source>No worksheet of the type &quot;%1&quot; can be made here.</source>
        <translation>Ein Arbeitsblatt der Art „%1“ kann hier nicht erstellt werden.</translation>
    </message>
    <message>
        <source>No worksheet of that type can be made here.</source>
        <translation>Ein Arbeitsblatt dieser Art kann hier nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The file makes no sense as a worksheet: %1.</source>
        <translation>Die Datei ergibt kein sinnvolles Arbeitsblatt: %1.</translation>
    </message>
    <message>
        <source>setting %1 is %2, far beyond any page</source>
        <translation>Einstellung %1 ist %2, weit außerhalb jeder Seite</translation>
    </message>
    <message>
        <source>the work space (setting %1) is %2, off the page</source>
        <translation>der Arbeitsbereich (Einstellung %1) ist %2, außerhalb der Seite</translation>
    </message>
    <message>
        <source>setting %1 gives %2 questions, rows or questions in a row</source>
        <translation>Einstellung %1 ergibt %2 Aufgaben, Reihen oder Aufgaben in einer Reihe</translation>
    </message>
    <message>
        <source>control %1 carries a text of %2 characters</source>
        <translation>Steuerelement %1 trägt einen Text von %2 Zeichen</translation>
    </message>
    <message>
        <source>control %1 is placed or sized at %2, off the page</source>
        <translation>Steuerelement %1 hat Lage oder Größe %2, außerhalb der Seite</translation>
    </message>
    <message>
        <source>control %1 has a font size of %2</source>
        <translation>Steuerelement %1 hat die Schriftgröße %2</translation>
    </message>
    <message>
        <source>control %1 is a %2 where a %3 belongs</source>
        <translation>Steuerelement %1 ist ein %2, wo ein %3 hingehört</translation>
    </message>
    <message>
        <source>of its %1 controls, only %2 belong to a %3 worksheet</source>
        <translation>von ihren %1 Steuerelementen gehören nur %2 zu einem Arbeitsblatt der Art %3</translation>
    </message>
</context>
<context>
    <name>HeaderFooter</name>
    <message>
        <source>Click on header or footer elements to change text.</source>
        <translation>Klicken Sie auf Teile der Kopf- oder Fußzeile, um den Text zu ändern.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>The file cannot be opened. It may be corrupt or not in the correct format.</source>
        <translation>Die Datei kann nicht geöffnet werden. Sie ist vielleicht beschädigt oder hat nicht das richtige Format.</translation>
    </message>
    <message>
        <source>The most recently saved clipart location is not available or cannot be found. If the clipart location was on a floppy disk, ensure that the disk is inserted in the drive. If it was on a network drive, ensure that the network drive is available.</source>
        <translation>Der zuletzt gespeicherte Ort der Clipart-Bilder ist nicht verfügbar oder nicht zu finden. Lag er auf einer Diskette, legen Sie die Diskette ins Laufwerk ein. Lag er auf einem Netzlaufwerk, sorgen Sie dafür, dass das Netzlaufwerk verfügbar ist.</translation>
    </message>
    <message>
        <source>The drive is not ready. Is there a disk in the drive?</source>
        <translation>Das Laufwerk ist nicht bereit. Liegt ein Datenträger im Laufwerk?</translation>
    </message>
    <message>
        <source>The selected picture could not be loaded. It may be corrupt or in the wrong format.</source>
        <translation>Das gewählte Bild konnte nicht geladen werden. Es ist vielleicht beschädigt oder hat das falsche Format.</translation>
    </message>
    <message>
        <source>The previously saved picture file could not be found.</source>
        <translation>Die zuvor gespeicherte Bilddatei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Total number of questions cannot exceed 30. Please adjust the question configuration and try again.</source>
        <translation>Es dürfen insgesamt höchstens 30 Aufgaben sein. Bitte ändern Sie die Aufgabenauswahl und versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>Tip: To manually hide and show numbers, click on numbers to hide and squares to show. </source>
        <translation>Tipp: Zahlen selbst verdecken und zeigen: Klicken Sie auf eine Zahl, um sie zu verdecken, und auf ein Kästchen, um sie zu zeigen. </translation>
    </message>
    <message>
        <source>There are currently no additional options available for this worksheet.</source>
        <translation>Für dieses Arbeitsblatt gibt es zurzeit keine weiteren Optionen.</translation>
    </message>
    <message>
        <source>Click here to clear column.</source>
        <translation>Hier klicken, um die Spalte zu leeren.</translation>
    </message>
    <message>
        <source>Click here to clear row.</source>
        <translation>Hier klicken, um die Zeile zu leeren.</translation>
    </message>
    <message>
        <source>Click here to clear number.</source>
        <translation>Hier klicken, um die Zahl zu leeren.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A program&apos;s, file&apos;s or option&apos;s name, then what is said about it.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>How many questions, 1 to %1 (default 20).</source>
        <translation>Wie viele Aufgaben, 1 bis %1 (Vorgabe 20).</translation>
    </message>
    <message>
        <source>The operations, separated by commas: addition, subtraction, multiplication (or + - x), or all (default addition).</source>
        <translation>Die Rechenarten, durch Kommas getrennt: addition, subtraction, multiplication (oder + - x) oder all (Vorgabe addition).</translation>
    </message>
    <message>
        <source>Digits of the first and second number of every chosen operation, such as 3,2 (addition and subtraction 1 to 6 each, multiplication 5 and 3 at most).</source>
        <translation>Stellen der ersten und zweiten Zahl jeder gewählten Rechenart, etwa 3,2 (Addition und Subtraktion je 1 bis 6, Multiplikation höchstens 5 und 3).</translation>
    </message>
    <message>
        <source>Digits of the numbers of an addition, 1 to 6 each (default 3,3).</source>
        <translation>Stellen der Zahlen einer Addition, je 1 bis 6 (Vorgabe 3,3).</translation>
    </message>
    <message>
        <source>Digits of the numbers of a subtraction, 1 to 6 each, the second no more than the first (default 3,3).</source>
        <translation>Stellen der Zahlen einer Subtraktion, je 1 bis 6, die zweite nicht mehr als die erste (Vorgabe 3,3).</translation>
    </message>
    <message>
        <source>Digits of the numbers of a multiplication, the first 1 to 5, the second 1 to 3 (default 2,1).</source>
        <translation>Stellen der Zahlen einer Multiplikation, die erste 1 bis 5, die zweite 1 bis 3 (Vorgabe 2,1).</translation>
    </message>
    <message>
        <source>How often additions carry and subtractions borrow: never, sometimes, always (at least one column) or every-column (default sometimes).</source>
        <translation>Wie oft Additionen und Subtraktionen einen Übertrag haben: never, sometimes, always (mindestens eine Spalte) oder every-column (Vorgabe sometimes).</translation>
    </message>
    <message>
        <source>Small boxes above the columns for carries and borrows (default no).</source>
        <translation>Kleine Kästchen über den Spalten für den Übertrag (Vorgabe no).</translation>
    </message>
    <message>
        <source>Light squares behind the digits to keep the columns straight (default no).</source>
        <translation>Helle Kästchen hinter den Ziffern, damit die Spalten gerade bleiben (Vorgabe no).</translation>
    </message>
    <message>
        <source>Number the questions row by row, column by column, or not at all (default: as the last Column Arithmetic worksheet).</source>
        <translation>Die Aufgaben zeilenweise, spaltenweise oder gar nicht nummerieren (Vorgabe: wie das letzte Arbeitsblatt Schriftliches Rechnen).</translation>
    </message>
    <message>
        <source>Mix the operations at random, or give each operation whole rows (default random).</source>
        <translation>Die Rechenarten zufällig mischen oder jeder Rechenart ganze Reihen geben (Vorgabe random).</translation>
    </message>
    <message>
        <source>Questions in one row, 1 to 9, or auto to fit them to the page (default auto).</source>
        <translation>Aufgaben in einer Reihe, 1 bis 9, oder auto, um sie der Seite anzupassen (Vorgabe auto).</translation>
    </message>
    <message>
        <source>The first number, -999 to 9999 (default 1).</source>
        <translation>Die erste Zahl, -999 bis 9999 (Vorgabe 1).</translation>
    </message>
    <message>
        <source>What each number adds to the one before, -999 to 9999 (default 1; 0 repeats the start, below 0 counts down).</source>
        <translation>Was jede Zahl zur vorigen addiert, -999 bis 9999 (Vorgabe 1; 0 wiederholt den Anfang, unter 0 wird rückwärts gezählt).</translation>
    </message>
    <message>
        <source>How many questions, 1 to %1 (default 9).</source>
        <translation>Wie viele Aufgaben, 1 bis %1 (Vorgabe 9).</translation>
    </message>
    <message>
        <source>Digits of the dividends, 2 to 5: N or N-M such as 3-4 (default 3).</source>
        <translation>Stellen der Dividenden, 2 bis 5: N oder N-M, etwa 3-4 (Vorgabe 3).</translation>
    </message>
    <message>
        <source>The divisors, 2 to 12: numbers and ranges such as 2-9 or 3,4,7 (default 2-9).</source>
        <translation>Die Divisoren, 2 bis 12: Zahlen und Bereiche wie 2-9 oder 3,4,7 (Vorgabe 2-9).</translation>
    </message>
    <message>
        <source>Every divisor of 1 digit (2 to 9) or 2 digits (10 to 99) in place of the divisors list, or none to use the list (default none).</source>
        <translation>Alle einstelligen (2 bis 9) oder zweistelligen (10 bis 99) Divisoren statt der Divisorenliste, oder none für die Liste (Vorgabe none).</translation>
    </message>
    <message>
        <source>none: every division comes out even; allowed: some have a remainder; always: every one has (default none).</source>
        <translation>none: jede Division geht auf; allowed: manche haben einen Rest; always: jede hat einen (Vorgabe none).</translation>
    </message>
    <message>
        <source>Quotients with a 0 digit such as 618 / 6 = 103: either as drawn, never, or always (default either).</source>
        <translation>Quotienten mit einer Ziffer 0 wie 618 / 6 = 103: either wie gezogen, never oder always (Vorgabe either).</translation>
    </message>
    <message>
        <source>A light digit grid to write the working in (default no).</source>
        <translation>Ein helles Ziffernraster für den Rechenweg (Vorgabe no).</translation>
    </message>
    <message>
        <source>The first numbers of the addition questions</source>
        <translation>Die ersten Zahlen der Additionsaufgaben</translation>
    </message>
    <message>
        <source>The numbers subtracted from</source>
        <translation>Die Zahlen, von denen subtrahiert wird</translation>
    </message>
    <message>
        <source>The first numbers of the multiplication questions</source>
        <translation>Die ersten Zahlen der Multiplikationsaufgaben</translation>
    </message>
    <message>
        <source>The numbers divided by</source>
        <translation>Die Zahlen, durch die dividiert wird</translation>
    </message>
    <message>
        <source>The numbers added to them</source>
        <translation>Die Zahlen, die addiert werden</translation>
    </message>
    <message>
        <source>The numbers subtracted</source>
        <translation>Die Zahlen, die subtrahiert werden</translation>
    </message>
    <message>
        <source>The numbers they are multiplied by</source>
        <translation>Die Zahlen, mit denen multipliziert wird</translation>
    </message>
    <message>
        <source>The answers of the divisions</source>
        <translation>Die Ergebnisse der Divisionen</translation>
    </message>
    <message>
        <source>%1, from 0 to 999 (default %2-%3).</source>
        <translation>%1, von 0 bis 999 (Vorgabe %2-%3).</translation>
    </message>
    <message>
        <source>Keep every sum at or below N, 0 to 9999, or none (default none).</source>
        <translation>Jede Summe höchstens N, 0 bis 9999, oder none (Vorgabe none).</translation>
    </message>
    <message>
        <source>Keep every difference at or below N, 0 to 9999, or none (default none; basic subtraction facts keep theirs at 9).</source>
        <translation>Jede Differenz höchstens N, 0 bis 9999, oder none (Vorgabe none; beim kleinen Minus bleibt sie bei 9).</translation>
    </message>
    <message>
        <source>Operations kept to basic facts, separated by commas, or all: their numbers are 1 to 9 (1 to 18 subtracted from), whatever ranges are given (default none).</source>
        <translation>Rechenarten, die beim kleinen Einmaleins bzw. Einspluseins bleiben, durch Kommas getrennt, oder all: ihre Zahlen sind 1 bis 9 (1 bis 18 als Minuend), welche Bereiche auch angegeben sind (Vorgabe none).</translation>
    </message>
    <message>
        <source>Mix the operations at random, or keep each operation&apos;s questions together (default random).</source>
        <translation>Die Rechenarten zufällig mischen oder die Aufgaben jeder Rechenart beisammenlassen (Vorgabe random).</translation>
    </message>
    <message>
        <source>Match each question to its answer by writing its letter, by drawing a line, or both (default both).</source>
        <translation>Jede Aufgabe ihrem Ergebnis zuordnen, indem man den Buchstaben schreibt, eine Linie zieht oder beides (Vorgabe both).</translation>
    </message>
    <message>
        <source>a Match-Up worksheet has 1 to %1 questions in all, and these are %2 (addition %3, subtraction %4, multiplication %5, division %6)</source>
        <translation>ein Zuordnungsblatt hat insgesamt 1 bis %1 Aufgaben, und diese sind %2 (Addition %3, Subtraktion %4, Multiplikation %5, Division %6)</translation>
    </message>
    <message>
        <source>How many questions, 1 to %1; with fact families a multiple of 4 (default 20).</source>
        <translation>Wie viele Aufgaben, 1 bis %1; mit Aufgabenfamilien ein Vielfaches von 4 (Vorgabe 20).</translation>
    </message>
    <message>
        <source>The operations, separated by commas: addition, subtraction, multiplication, division (or + - x /), or all (default addition, subtraction).</source>
        <translation>Die Rechenarten, durch Kommas getrennt: addition, subtraction, multiplication, division (oder + - x /) oder all (Vorgabe addition, subtraction).</translation>
    </message>
    <message>
        <source>The first numbers (the divisors of a division), 0 to %1: numbers and ranges such as 1-10 or 10-99 (default 1-10).</source>
        <translation>Die ersten Zahlen (bei einer Division die Divisoren), 0 bis %1: Zahlen und Bereiche wie 1-10 oder 10-99 (Vorgabe 1-10).</translation>
    </message>
    <message>
        <source>The second numbers (the quotients of a division), 0 to %1, written like the first values (default 1-10).</source>
        <translation>Die zweiten Zahlen (bei einer Division die Quotienten), 0 bis %1, geschrieben wie die ersten (Vorgabe 1-10).</translation>
    </message>
    <message>
        <source>Keep every sum at or below N, or none (default none).</source>
        <translation>Jede Summe höchstens N, oder none (Vorgabe none).</translation>
    </message>
    <message>
        <source>Which number is missing: the answer, the first or the second number, or mixed in the blank shares (default mixed).</source>
        <translation>Welche Zahl fehlt: das Ergebnis, die erste oder die zweite Zahl, oder gemischt nach den Anteilen (Vorgabe mixed).</translation>
    </message>
    <message>
        <source>On a mixed sheet, the shares in percent of blank answers, first and second numbers, as A,F,S (default 20,40,40).</source>
        <translation>Auf einem gemischten Blatt die Anteile in Prozent von fehlenden Ergebnissen, ersten und zweiten Zahlen, als A,F,S (Vorgabe 20,40,40).</translation>
    </message>
    <message>
        <source>Questions in groups of the four related facts of one triple (default no).</source>
        <translation>Aufgaben in Gruppen der vier zusammengehörenden Aufgaben eines Zahlentripels (Vorgabe no).</translation>
    </message>
    <message>
        <source>The blank drawn as a box or a line (default box).</source>
        <translation>Die Lücke als Kästchen oder als Linie (Vorgabe box).</translation>
    </message>
    <message>
        <source>Number the questions row by row, column by column, or not at all (default rows).</source>
        <translation>Die Aufgaben zeilenweise, spaltenweise oder gar nicht nummerieren (Vorgabe rows).</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>eine ganze Zahl von %1 bis %2</translation>
    </message>
    <message>
        <source>a number from %1 to %2</source>
        <translation>eine Zahl von %1 bis %2</translation>
    </message>
    <message>
        <source>give %1</source>
        <translation>geben Sie %1 an</translation>
    </message>
    <message>
        <source>give %1, or %2</source>
        <translation>geben Sie %1 an oder %2</translation>
    </message>
    <message>
        <source>give %1 or %2</source>
        <translation>geben Sie %1 oder %2 an</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a range such as 1-9: two numbers from %2 to %3, the smaller first</source>
        <translation>„%1“ ist kein Bereich wie 1-9: zwei Zahlen von %2 bis %3, die kleinere zuerst</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number or range from %2 to %3</source>
        <translation>„%1“ ist keine Zahl und kein Bereich von %2 bis %3</translation>
    </message>
    <message>
        <source>give %1 numbers from %2 to %3, separated by commas</source>
        <translation>geben Sie %1 Zahlen von %2 bis %3 an, durch Kommas getrennt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not %2</source>
        <translation>„%1“ ist nicht %2</translation>
    </message>
    <message>
        <source>give yes or no</source>
        <translation>geben Sie yes oder no an</translation>
    </message>
    <message>
        <source>give at least one number from %1 to %2</source>
        <translation>geben Sie mindestens eine Zahl von %1 bis %2 an</translation>
    </message>
    <message>
        <source>give at least one of %1</source>
        <translation>geben Sie mindestens eines von %1 an</translation>
    </message>
    <message>
        <source>there is no option &quot;%1&quot;</source>
        <translation>es gibt keine Option „%1“</translation>
    </message>
    <message>
        <source>The operations to practise, separated by commas: addition, subtraction, multiplication, division (or + - x /), or all (default addition).</source>
        <translation>Die zu übenden Rechenarten, durch Kommas getrennt: addition, subtraction, multiplication, division (oder + - x /) oder all (Vorgabe addition).</translation>
    </message>
    <message>
        <source>The first numbers of the questions (the divisors of a division), 0 to 20: numbers and ranges such as 1-10 or 0,2,5-9 (default 1-10).</source>
        <translation>Die ersten Zahlen der Aufgaben (bei einer Division die Divisoren), 0 bis 20: Zahlen und Bereiche wie 1-10 oder 0,2,5-9 (Vorgabe 1-10).</translation>
    </message>
    <message>
        <source>The second numbers (the answers of a division), 0 to 20, written like the first values (default 1-5).</source>
        <translation>Die zweiten Zahlen (bei einer Division die Ergebnisse), 0 bis 20, geschrieben wie die ersten (Vorgabe 1-5).</translation>
    </message>
    <message>
        <source>Keep every sum at or below N, 5 to 20, or none (default none).</source>
        <translation>Jede Summe höchstens N, 5 bis 20, oder none (Vorgabe none).</translation>
    </message>
    <message>
        <source>Questions written one number above the other, or on one line (default vertical).</source>
        <translation>Aufgaben untereinander geschrieben oder in einer Zeile (Vorgabe vertical).</translation>
    </message>
    <message>
        <source>Number the questions row by row, column by column, or not at all (default: as the last Quick Facts worksheet).</source>
        <translation>Die Aufgaben zeilenweise, spaltenweise oder gar nicht nummerieren (Vorgabe: wie das letzte Arbeitsblatt Blitzrechnen).</translation>
    </message>
    <message>
        <source>A line to write each answer on (default yes).</source>
        <translation>Eine Linie für jedes Ergebnis (Vorgabe yes).</translation>
    </message>
    <message>
        <source>The numbers the pupils fill in: random (as Hide Random: twenty draws, so up to 20 numbers), all, none (the default), or N numbers at random, 1 to %1.</source>
        <translation>Die Zahlen, die die Kinder eintragen: random (wie Zufällig verdecken: zwanzig Züge, also bis zu 20 Zahlen), all, none (die Vorgabe) oder N zufällige Zahlen, 1 bis %1.</translation>
    </message>
    <message>
        <source>Whole rows to fill in, picked at random, 0 to %1 (default 0).</source>
        <translation>Ganze Zeilen zum Ausfüllen, zufällig gewählt, 0 bis %1 (Vorgabe 0).</translation>
    </message>
    <message>
        <source>Which table: multiplication 10 by 10 (the default), multiplication 12 by 12, or addition 10 by 10.</source>
        <translation>Welche Tafel: Einmaleins 10 mal 10 (die Vorgabe), Einmaleins 12 mal 12 oder Additionstafel 10 mal 10.</translation>
    </message>
    <message>
        <source>Put the rows, the columns or both in random order (default none).</source>
        <translation>Die Zeilen, die Spalten oder beides in zufällige Reihenfolge bringen (Vorgabe none).</translation>
    </message>
    <message>
        <source>How many addition questions, 0 to %1 (default %2); at most %1 questions in all.</source>
        <translation>Wie viele Plusaufgaben, 0 bis %1 (Vorgabe %2); insgesamt höchstens %1 Aufgaben.</translation>
    </message>
    <message>
        <source>How many subtraction questions, 0 to %1 (default %2); at most %1 questions in all.</source>
        <translation>Wie viele Minusaufgaben, 0 bis %1 (Vorgabe %2); insgesamt höchstens %1 Aufgaben.</translation>
    </message>
    <message>
        <source>How many multiplication questions, 0 to %1 (default %2); at most %1 questions in all.</source>
        <translation>Wie viele Malaufgaben, 0 bis %1 (Vorgabe %2); insgesamt höchstens %1 Aufgaben.</translation>
    </message>
    <message>
        <source>How many division questions, 0 to %1 (default %2); at most %1 questions in all.</source>
        <translation>Wie viele Geteiltaufgaben, 0 bis %1 (Vorgabe %2); insgesamt höchstens %1 Aufgaben.</translation>
    </message>
</context>
<context>
    <name>PageZoom</name>
    <message>
        <source>Fit Page</source>
        <translation>Ganze Seite</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>Seitenbreite</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>The file is no longer there.</source>
        <translation>Die Datei ist nicht mehr da.</translation>
    </message>
    <message>
        <source>The file cannot be read (no permission?).</source>
        <translation>Die Datei kann nicht gelesen werden (keine Berechtigung?).</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>The picture is too large to use.</source>
        <translation>Das Bild ist zu groß, um es zu verwenden.</translation>
    </message>
    <message>
        <source>The file is not a picture (BMP, GIF, JPEG, PNG or WMF).</source>
        <translation>Die Datei ist kein Bild (BMP, GIF, JPEG, PNG oder WMF).</translation>
    </message>
    <message>
        <source>The picture is damaged.</source>
        <translation>Das Bild ist beschädigt.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>Der Ordner ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>The path is a folder.</source>
        <translation>Der Pfad ist ein Ordner.</translation>
    </message>
    <message>
        <source>The file is too large.</source>
        <translation>Die Datei ist zu groß.</translation>
    </message>
    <message>
        <source>The drawing could not be read.</source>
        <translation>Die Zeichnung konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file is not a picture in a known format.</source>
        <translation>Die Datei ist kein Bild in einem bekannten Format.</translation>
    </message>
    <message>
        <source>The picture is too large.</source>
        <translation>Das Bild ist zu groß.</translation>
    </message>
    <message>
        <source>The picture has no size.</source>
        <translation>Das Bild hat keine Größe.</translation>
    </message>
    <message>
        <source>The previously saved picture file could not be found.</source>
        <translation>Die zuvor gespeicherte Bilddatei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The selected picture could not be loaded. It may be corrupt or in the wrong format.</source>
        <translation>Das gewählte Bild konnte nicht geladen werden. Es ist vielleicht beschädigt oder hat das falsche Format.</translation>
    </message>
    <message>
        <source>The metafile is too large.</source>
        <translation>Die Metadatei ist zu groß.</translation>
    </message>
    <message>
        <source>The metafile header is incomplete.</source>
        <translation>Der Kopf der Metadatei ist unvollständig.</translation>
    </message>
    <message>
        <source>The metafile has an empty picture frame.</source>
        <translation>Die Metadatei hat einen leeren Bildrahmen.</translation>
    </message>
    <message>
        <source>The file is not a Windows metafile.</source>
        <translation>Die Datei ist keine Windows-Metadatei.</translation>
    </message>
    <message>
        <source>The metafile has too many objects.</source>
        <translation>Die Metadatei hat zu viele Objekte.</translation>
    </message>
    <message>
        <source>The metafile is truncated.</source>
        <translation>Die Metadatei ist abgeschnitten.</translation>
    </message>
    <message>
        <source>The metafile has a record of invalid size.</source>
        <translation>Die Metadatei hat einen Datensatz mit ungültiger Größe.</translation>
    </message>
    <message>
        <source>The metafile has too many records.</source>
        <translation>Die Metadatei hat zu viele Datensätze.</translation>
    </message>
    <message>
        <source>The metafile has too many polygon points.</source>
        <translation>Die Metadatei hat zu viele Polygonpunkte.</translation>
    </message>
    <message>
        <source>The metafile has too much text.</source>
        <translation>Die Metadatei hat zu viel Text.</translation>
    </message>
    <message>
        <source>The metafile&apos;s bitmaps are too large.</source>
        <translation>Die Bitmaps der Metadatei sind zu groß.</translation>
    </message>
    <message>
        <source>The metafile contains no drawing.</source>
        <translation>Die Metadatei enthält keine Zeichnung.</translation>
    </message>
    <message>
        <source>The metafile draws nothing.</source>
        <translation>Die Metadatei zeichnet nichts.</translation>
    </message>
</context>
<context>
    <name>Presets</name>
    <message>
        <source>Addition facts to 10</source>
        <translation>Plusaufgaben bis 10</translation>
    </message>
    <message>
        <source>Addition facts to 20</source>
        <translation>Plusaufgaben bis 20</translation>
    </message>
    <message>
        <source>Subtraction within 20</source>
        <translation>Minus im Zahlenraum bis 20</translation>
    </message>
    <message>
        <source>Addition and subtraction to 10</source>
        <translation>Plus und Minus bis 10</translation>
    </message>
    <message>
        <source>×2, ×5 and ×10</source>
        <translation>×2, ×5 und ×10</translation>
    </message>
    <message>
        <source>The 7 times table</source>
        <translation>Die Siebenerreihe</translation>
    </message>
    <message>
        <source>Times tables to 10 × 10</source>
        <translation>Einmaleins bis 10 × 10</translation>
    </message>
    <message>
        <source>Division facts to 100</source>
        <translation>Geteiltaufgaben bis 100</translation>
    </message>
    <message>
        <source>Two-digit addition without regrouping</source>
        <translation>Zweistellig plus ohne Übertrag</translation>
    </message>
    <message>
        <source>Two-digit addition with regrouping</source>
        <translation>Zweistellig plus mit Übertrag</translation>
    </message>
    <message>
        <source>Two-digit subtraction without borrowing</source>
        <translation>Zweistellig minus ohne Übertrag</translation>
    </message>
    <message>
        <source>Three-digit addition with regrouping</source>
        <translation>Dreistellig plus mit Übertrag</translation>
    </message>
    <message>
        <source>Three-digit subtraction with borrowing</source>
        <translation>Dreistellig minus mit Übertrag</translation>
    </message>
    <message>
        <source>Two-digit by one-digit multiplication</source>
        <translation>Zweistellig mal einstellig</translation>
    </message>
    <message>
        <source>Addition facts match-up</source>
        <translation>Plusaufgaben zuordnen</translation>
    </message>
    <message>
        <source>Subtraction facts match-up</source>
        <translation>Minusaufgaben zuordnen</translation>
    </message>
    <message>
        <source>Multiplication facts match-up</source>
        <translation>Malaufgaben zuordnen</translation>
    </message>
    <message>
        <source>Division facts match-up</source>
        <translation>Geteiltaufgaben zuordnen</translation>
    </message>
    <message>
        <source>Four operations match-up</source>
        <translation>Alle vier Rechenarten zuordnen</translation>
    </message>
    <message>
        <source>Two-digit addition match-up</source>
        <translation>Zweistellig plus zuordnen</translation>
    </message>
    <message>
        <source>Long division by one digit, no remainders</source>
        <translation>Schriftlich teilen durch einstellige Zahlen, ohne Rest</translation>
    </message>
    <message>
        <source>Long division by one digit with remainders</source>
        <translation>Schriftlich teilen durch einstellige Zahlen, mit Rest</translation>
    </message>
    <message>
        <source>Dividing by 2, 5 and 10</source>
        <translation>Teilen durch 2, 5 und 10</translation>
    </message>
    <message>
        <source>Zeros in the quotient</source>
        <translation>Nullen im Ergebnis</translation>
    </message>
    <message>
        <source>Four-digit numbers by one digit</source>
        <translation>Vierstellige Zahlen durch einstellige</translation>
    </message>
    <message>
        <source>Long division by two digits</source>
        <translation>Schriftlich teilen durch zweistellige Zahlen</translation>
    </message>
    <message>
        <source>Missing addends to 10</source>
        <translation>Ergänzen bis 10</translation>
    </message>
    <message>
        <source>Missing addends to 20</source>
        <translation>Ergänzen bis 20</translation>
    </message>
    <message>
        <source>Missing numbers in subtraction within 20</source>
        <translation>Fehlende Zahlen beim Minus bis 20</translation>
    </message>
    <message>
        <source>Fact families to 20</source>
        <translation>Aufgabenfamilien bis 20</translation>
    </message>
    <message>
        <source>Missing factors to 10 × 10</source>
        <translation>Fehlende Faktoren bis 10 × 10</translation>
    </message>
    <message>
        <source>Missing numbers in division to 100</source>
        <translation>Fehlende Zahlen beim Teilen bis 100</translation>
    </message>
    <message>
        <source>10 × 10 times table to fill in</source>
        <translation>Einmaleins 10 × 10 zum Ausfüllen</translation>
    </message>
    <message>
        <source>10 × 10 with 20 gaps</source>
        <translation>10 × 10 mit 20 Lücken</translation>
    </message>
    <message>
        <source>Scrambled 10 × 10 with 20 gaps</source>
        <translation>10 × 10 durcheinander mit 20 Lücken</translation>
    </message>
    <message>
        <source>Scrambled 12 × 12 with 20 gaps</source>
        <translation>12 × 12 durcheinander mit 20 Lücken</translation>
    </message>
    <message>
        <source>Three rows of 12 × 12 to fill in</source>
        <translation>Drei Zeilen von 12 × 12 zum Ausfüllen</translation>
    </message>
    <message>
        <source>Addition table to fill in</source>
        <translation>Additionstafel zum Ausfüllen</translation>
    </message>
    <message>
        <source>Scrambled addition table with 20 gaps</source>
        <translation>Additionstafel durcheinander mit 20 Lücken</translation>
    </message>
    <message>
        <source>Hundred square with 20 gaps</source>
        <translation>Hundertertafel mit 20 Lücken</translation>
    </message>
    <message>
        <source>Count by 2s</source>
        <translation>In Zweierschritten zählen</translation>
    </message>
    <message>
        <source>Count by 5s</source>
        <translation>In Fünferschritten zählen</translation>
    </message>
    <message>
        <source>Count by 10s</source>
        <translation>In Zehnerschritten zählen</translation>
    </message>
    <message>
        <source>Count back from 100</source>
        <translation>Von 100 rückwärts zählen</translation>
    </message>
    <message>
        <source>Hundred square, two rows to fill in</source>
        <translation>Hundertertafel, zwei Zeilen zum Ausfüllen</translation>
    </message>
    <message>
        <source>there is no option &quot;%1&quot; for %2</source>
        <translation>es gibt keine Option „%1“ für %2</translation>
    </message>
    <message>
        <source>unknown worksheet type &quot;%1&quot;</source>
        <translation>unbekannte Arbeitsblattart „%1“</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a preset for %2 worksheets</source>
        <translation>„%1“ ist eine Vorlage für %2</translation>
    </message>
    <message>
        <source>is damaged (%1 at byte %2)</source>
        <translation>ist beschädigt (%1 bei Byte %2)</translation>
    </message>
    <message>
        <source>is damaged: it holds no preset</source>
        <translation>ist beschädigt: sie enthält keine Vorlage</translation>
    </message>
    <message>
        <source>is damaged: it has no format version</source>
        <translation>ist beschädigt: sie hat keine Formatversion</translation>
    </message>
    <message>
        <source>was made by a newer Tallymoor (preset format %1; this one reads format %2)</source>
        <translation>stammt von einem neueren Tallymoor (Vorlagenformat %1; dieses liest Format %2)</translation>
    </message>
    <message>
        <source>is for an unknown worksheet type &quot;%1&quot;</source>
        <translation>ist für eine unbekannte Arbeitsblattart „%1“</translation>
    </message>
    <message>
        <source>is damaged: the preset has no name</source>
        <translation>ist beschädigt: die Vorlage hat keinen Namen</translation>
    </message>
    <message>
        <source>is damaged: its options are not a list of names and values</source>
        <translation>ist beschädigt: ihre Optionen sind keine Liste von Namen und Werten</translation>
    </message>
    <message>
        <source>has an option that does not fit: %1</source>
        <translation>hat eine Option, die nicht passt: %1</translation>
    </message>
    <message>
        <source>has options that do not fit together: %1</source>
        <translation>hat Optionen, die nicht zusammenpassen: %1</translation>
    </message>
    <message>
        <source>The preset file %1 cannot be read: %2</source>
        <translation>Die Vorlagendatei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The preset file %1 is too large to be a preset</source>
        <translation>Die Vorlagendatei %1 ist zu groß für eine Vorlage</translation>
    </message>
    <message>
        <source>The preset file %1 %2</source>
        <translation>Die Vorlagendatei %1 %2</translation>
    </message>
    <message>
        <source>The preset file %1 cannot be written: %2</source>
        <translation>Die Vorlagendatei %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The preset file %1 has the name of another preset, &quot;%2&quot;</source>
        <translation>Die Vorlagendatei %1 hat den Namen einer anderen Vorlage, „%2“</translation>
    </message>
    <message>
        <source>A preset needs a name.</source>
        <translation>Eine Vorlage braucht einen Namen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the name of a built-in preset; give yours another name.</source>
        <translation>„%1“ ist der Name einer eingebauten Vorlage; geben Sie Ihrer einen anderen Namen.</translation>
    </message>
    <message>
        <source>There is already a preset named &quot;%1&quot;.</source>
        <translation>Es gibt schon eine Vorlage namens „%1“.</translation>
    </message>
    <message>
        <source>The preset &quot;%1&quot; cannot be kept: %2</source>
        <translation>Die Vorlage „%1“ kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made</source>
        <translation>Der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Built-in presets keep their names.</source>
        <translation>Eingebaute Vorlagen behalten ihre Namen.</translation>
    </message>
    <message>
        <source>Built-in presets cannot be deleted.</source>
        <translation>Eingebaute Vorlagen können nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>The preset file %1 cannot be deleted</source>
        <translation>Die Vorlagendatei %1 kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Addition facts to 10 in large print</source>
        <translation>Plusaufgaben bis 10 im Großdruck</translation>
    </message>
    <message>
        <source>Two-digit addition in large print</source>
        <translation>Zweistellig plus im Großdruck</translation>
    </message>
    <message>
        <source>Addition facts match-up in large print</source>
        <translation>Plusaufgaben zuordnen im Großdruck</translation>
    </message>
    <message>
        <source>Long division by one digit in large print</source>
        <translation>Schriftlich teilen durch einstellige Zahlen im Großdruck</translation>
    </message>
    <message>
        <source>Missing addends to 10 in large print</source>
        <translation>Ergänzen bis 10 im Großdruck</translation>
    </message>
    <message>
        <source>is damaged: its large print is neither true nor false</source>
        <translation>ist beschädigt: ihr Großdruck ist weder true noch false</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>The worksheet file %1 could not be written (%2).</source>
        <translation>Die Arbeitsblattdatei %1 konnte nicht geschrieben werden (%2).</translation>
    </message>
    <message>
        <source>These names do not fit the header even in the smallest type: %1. Shorten them in the list of names.</source>
        <translation>Diese Namen passen selbst in der kleinsten Schrift nicht in die Kopfzeile: %1. Kürzen Sie sie in der Namensliste.</translation>
    </message>
    <message>
        <source>A class set has 1 to %1 versions; %2 were asked for.</source>
        <translation>Ein Klassensatz hat 1 bis %1 Fassungen; verlangt waren %2.</translation>
    </message>
    <message>
        <source>There are %1 names but only %2 versions: every pupil needs a version.</source>
        <translation>Es gibt %1 Namen, aber nur %2 Fassungen: jedes Kind braucht eine Fassung.</translation>
    </message>
    <message>
        <source>No PDF file was named for the class set.</source>
        <translation>Für den Klassensatz wurde keine PDF-Datei angegeben.</translation>
    </message>
    <message>
        <source>Paper code %1 is not Letter (1), Legal (5) or A4 (9).</source>
        <translation>Papiercode %1 ist weder Letter (1) noch Legal (5) noch A4 (9).</translation>
    </message>
    <message>
        <source>The answer keys need a PDF file of their own.</source>
        <translation>Die Lösungsblätter brauchen eine eigene PDF-Datei.</translation>
    </message>
    <message>
        <source>The questions need a CSV file of their own.</source>
        <translation>Die Aufgaben brauchen eine eigene CSV-Datei.</translation>
    </message>
    <message>
        <source>%1 is too large to be a list of names.</source>
        <translation>%1 ist zu groß für eine Namensliste.</translation>
    </message>
    <message>
        <source>The list of names %1 cannot be read.</source>
        <translation>Die Namensliste %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>This kind of worksheet cannot be made into a class set.</source>
        <translation>Aus dieser Art Arbeitsblatt lässt sich kein Klassensatz erstellen.</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <translation>die Seiten konnten nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>The file was not opened.</source>
        <translation>Die Datei wurde nicht geöffnet.</translation>
    </message>
    <message>
        <source>The PDF file could not be written: %1 (%2)</source>
        <translation>Die PDF-Datei konnte nicht geschrieben werden: %1 (%2)</translation>
    </message>
    <message>
        <source>The print spooler (CUPS) is not running or does not answer</source>
        <translation>Die Druckwarteschlange (CUPS) läuft nicht oder antwortet nicht</translation>
    </message>
    <message>
        <source>Nothing was printed.</source>
        <translation>Es wurde nichts gedruckt.</translation>
    </message>
    <message>
        <source>Nothing was printed on the printer &quot;%1&quot;.</source>
        <translation>Auf dem Drucker „%1“ wurde nichts gedruckt.</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>Es ist kein Drucker eingerichtet.</translation>
    </message>
    <message>
        <source>The print spooler has no printer of that name.</source>
        <translation>Die Druckwarteschlange kennt keinen Drucker dieses Namens.</translation>
    </message>
    <message>
        <source>The printer is not accepting jobs</source>
        <translation>Der Drucker nimmt keine Aufträge an</translation>
    </message>
    <message>
        <source>The job did not reach the print spooler.</source>
        <translation>Der Auftrag hat die Druckwarteschlange nicht erreicht.</translation>
    </message>
    <message>
        <source>The print spooler refused the job</source>
        <translation>Die Druckwarteschlange hat den Auftrag abgelehnt</translation>
    </message>
    <message>
        <source>The print spooler gave up the job</source>
        <translation>Die Druckwarteschlange hat den Auftrag aufgegeben</translation>
    </message>
    <message>
        <source>The print system&apos;s library lacks %1.</source>
        <translation>Der Bibliothek des Drucksystems fehlt %1.</translation>
    </message>
</context>
<context>
    <name>QuestionStops</name>
    <message>
        <source>number %1, Enter changes it</source>
        <translation>Zahl %1, Eingabetaste ändert sie</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>additions</source>
        <translation>Additionen</translation>
    </message>
    <message>
        <source>subtractions</source>
        <translation>Subtraktionen</translation>
    </message>
    <message>
        <source>multiplications</source>
        <translation>Multiplikationen</translation>
    </message>
    <message>
        <source> without carrying</source>
        <translation> ohne Übertrag</translation>
    </message>
    <message>
        <source> without borrowing</source>
        <translation> ohne Übertrag</translation>
    </message>
    <message>
        <source> with carrying</source>
        <translation> mit Übertrag</translation>
    </message>
    <message>
        <source> with borrowing</source>
        <translation> mit Übertrag</translation>
    </message>
    <message>
        <source> carrying in every column</source>
        <translation> mit Übertrag in jeder Spalte</translation>
    </message>
    <message>
        <source> borrowing in every column</source>
        <translation> mit Übertrag in jeder Spalte</translation>
    </message>
    <message>
        <source>a %1-digit and a %2-digit number</source>
        <translation>einer %1-stelligen und einer %2-stelligen Zahl</translation>
    </message>
    <message>
        <source>A subtraction of %1 would go below zero: give the second number no more digits than the first.</source>
        <translation>Eine Subtraktion %1 würde unter null fallen: geben Sie der zweiten Zahl nicht mehr Stellen als der ersten.</translation>
    </message>
    <message>
        <source>There are no %1 of %2%3. Choose other digits or another regrouping.</source>
        <translation>Es gibt keine %1 %2%3. Wählen Sie andere Stellen oder einen anderen Übertrag.</translation>
    </message>
    <message>
        <source>There are only %1 different %2 of %3%4, fewer than the %5 questions asked for.</source>
        <translation>Es gibt nur %1 verschiedene %2 %3%4, weniger als die verlangten %5 Aufgaben.</translation>
    </message>
    <message>
        <source>no divisor is chosen</source>
        <translation>kein Divisor ist gewählt</translation>
    </message>
    <message>
        <source>the dividends have no digit count between %1 and %2</source>
        <translation>die Dividenden haben keine Stellenzahl zwischen %1 und %2</translation>
    </message>
    <message>
        <source>without a remainder</source>
        <translation>ohne Rest</translation>
    </message>
    <message>
        <source>with a remainder</source>
        <translation>mit Rest</translation>
    </message>
    <message>
        <source>with or without a remainder</source>
        <translation>mit oder ohne Rest</translation>
    </message>
    <message>
        <source> and a zero in the quotient</source>
        <translation> und mit einer Null im Ergebnis</translation>
    </message>
    <message>
        <source> and no zero in the quotient</source>
        <translation> und ohne Null im Ergebnis</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>no dividend of %1 digits divides by the chosen divisors %2%3</source>
        <translation>kein Dividend mit %1 Stellen lässt sich durch die gewählten Divisoren teilen, %2%3</translation>
    </message>
    <message>
        <source>Addition takes 1 to %1 digits in the first number and 1 to %2 in the second.</source>
        <translation>Die Addition erlaubt 1 bis %1 Stellen in der ersten Zahl und 1 bis %2 in der zweiten.</translation>
    </message>
    <message>
        <source>Subtraction takes 1 to %1 digits in the first number and 1 to %2 in the second.</source>
        <translation>Die Subtraktion erlaubt 1 bis %1 Stellen in der ersten Zahl und 1 bis %2 in der zweiten.</translation>
    </message>
    <message>
        <source>Multiplication takes 1 to %1 digits in the first number and 1 to %2 in the second.</source>
        <translation>Die Multiplikation erlaubt 1 bis %1 Stellen in der ersten Zahl und 1 bis %2 in der zweiten.</translation>
    </message>
    <message>
        <source>These %1 questions do not fit at size %2. No size makes them fit.</source>
        <translation>Diese %1 Aufgaben passen in Größe %2 nicht. In keiner Größe passen sie.</translation>
    </message>
    <message>
        <source>These %1 questions do not fit at size %2. Use size %3.</source>
        <translation>Diese %1 Aufgaben passen in Größe %2 nicht. Nehmen Sie Größe %3.</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>Question %1: %2, answer %3</source>
        <translation>Aufgabe %1: %2, Ergebnis %3</translation>
    </message>
    <message>
        <source>Question %1: %2</source>
        <translation>Aufgabe %1: %2</translation>
    </message>
</context>
<context>
    <name>Scripts</name>
    <message>
        <source>Western</source>
        <translation>Westeuropäisch</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebräisch</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Griechisch</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Türkisch</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Baltisch</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Mitteleuropäisch</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Kyrillisch</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The settings file %1 %2.

Tallymoor uses its default settings and does not write to that file.</source>
        <translation>Die Einstellungsdatei %1 %2.

Tallymoor verwendet seine Standardeinstellungen und schreibt nicht in diese Datei.</translation>
    </message>
    <message>
        <source>is a link to nothing</source>
        <translation>ist eine Verknüpfung ins Leere</translation>
    </message>
    <message>
        <source>is a link to a device, a pipe, a socket or a folder, not to a file</source>
        <translation>ist eine Verknüpfung auf ein Gerät, eine Pipe, einen Socket oder einen Ordner, nicht auf eine Datei</translation>
    </message>
    <message>
        <source>is a device, a pipe, a socket or a folder, not a file</source>
        <translation>ist ein Gerät, eine Pipe, ein Socket oder ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>is a link to a file of another user</source>
        <translation>ist eine Verknüpfung auf die Datei eines anderen Benutzers</translation>
    </message>
    <message>
        <source>is far too large (%1 bytes) to hold settings</source>
        <translation>ist viel zu groß (%1 Byte) für Einstellungen</translation>
    </message>
</context>
<context>
    <name>TableStops</name>
    <message>
        <source>row %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>blank, answer %1</source>
        <translation>leer, Lösung %1</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Enter shows it</source>
        <translation>Eingabetaste zeigt sie</translation>
    </message>
    <message>
        <source>Enter hides it</source>
        <translation>Eingabetaste verbirgt sie</translation>
    </message>
    <message>
        <source>column factor, Enter hides its column</source>
        <translation>Spaltenfaktor, Eingabetaste verbirgt die Spalte</translation>
    </message>
    <message>
        <source>row factor, Enter hides its row</source>
        <translation>Zeilenfaktor, Eingabetaste verbirgt die Zeile</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Class:</source>
        <translation>Klasse:</translation>
    </message>
    <message>
        <source>Teacher:</source>
        <translation>Lehrkraft:</translation>
    </message>
    <message>
        <source>Math Challenge</source>
        <translation>Mathe-Herausforderung</translation>
    </message>
    <message>
        <source>Why didn&apos;t the ocean say hello? Because it waves.</source>
        <translation>Was macht ein Clown im Büro? Faxen!</translation>
    </message>
    <message>
        <source>Complete the Activity.</source>
        <translation>Bearbeite die Aufgaben.</translation>
    </message>
    <message>
        <source>WS#:</source>
        <translation>Blatt Nr.:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Punkte:</translation>
    </message>
    <message>
        <source>Made with Tallymoor</source>
        <translation>Erstellt mit Tallymoor</translation>
    </message>
</context>
<context>
    <name>WorksheetDocument</name>
    <message>
        <source>Large print holds %1 questions on the page: the sheet has %1 instead of %2.</source>
        <translation>Im Großdruck passen %1 Aufgaben auf die Seite: Das Arbeitsblatt hat %1 statt %2.</translation>
    </message>
</context>
<context>
    <name>WorksheetTypes</name>
    <message>
        <source>Number Operations</source>
        <translation>Rechnen mit Zahlen</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tafeln</translation>
    </message>
    <message>
        <source>Quick Facts</source>
        <translation>Blitzrechnen</translation>
    </message>
    <message>
        <source>Column Arithmetic</source>
        <translation>Schriftliches Rechnen</translation>
    </message>
    <message>
        <source>Basic Operations Match-Up</source>
        <translation>Rechenarten zuordnen</translation>
    </message>
    <message>
        <source>Long Division</source>
        <translation>Schriftliche Division</translation>
    </message>
    <message>
        <source>Missing Numbers</source>
        <translation>Fehlende Zahlen</translation>
    </message>
    <message>
        <source>Multiplication and Addition Tables</source>
        <translation>Einmaleins- und Additionstafeln</translation>
    </message>
    <message>
        <source>Hundred Table</source>
        <translation>Hundertertafel</translation>
    </message>
</context>
</TS>
