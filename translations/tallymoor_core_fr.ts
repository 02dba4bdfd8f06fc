<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: warning: %2</source>
        <translation>%1&#xa0;: avertissement&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: the %2 questions do not fit at size %3; made at size %4</source>
        <translation>%1&#xa0;: les %2 exercices ne tiennent pas en taille %3&#xa0;; créés en taille %4</translation>
    </message>
    <message>
        <source>nothing to print: no worksheet and no answer key copies</source>
        <translation>rien à imprimer&#xa0;: aucun exemplaire de fiche ni de corrigé</translation>
    </message>
    <message>
        <source>no page could be printed</source>
        <translation>aucune page n&apos;a pu être imprimée</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n page(s)</source>
        <translation>
            <numerusform>%1&#xa0;: %n page</numerusform>
            <numerusform>%1&#xa0;: %n pages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n question(s)</source>
        <translation>
            <numerusform>%1&#xa0;: %n exercice</numerusform>
            <numerusform>%1&#xa0;: %n exercices</numerusform>
        </translation>
    </message>
    <message>
        <source>; %1: their answer keys (%2 pages)</source>
        <translation>&#xa0;; %1&#xa0;: leurs corrigés (%2 pages)</translation>
    </message>
    <message>
        <source>; worksheet files in %1</source>
        <translation>&#xa0;; fichiers des fiches dans %1</translation>
    </message>
    <message>
        <source>; questions in %1</source>
        <translation>&#xa0;; exercices dans %1</translation>
    </message>
    <message>
        <source>; seed %1</source>
        <translation>&#xa0;; graine %1</translation>
    </message>
    <message>
        <source>there are no names in %1</source>
        <translation>il n&apos;y a aucun nom dans %1</translation>
    </message>
    <message>
        <source>%1 worksheets cannot be made here</source>
        <translation>les fiches %1 ne peuvent pas être créées ici</translation>
    </message>
    <message>
        <source>the preset &quot;%1&quot; cannot be used: %2</source>
        <translation>le modèle «&#xa0;%1&#xa0;» ne peut pas être utilisé&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: %2 of %3 pages</source>
        <translation>%1&#xa0;: %2 pages sur %3</translation>
    </message>
    <message>
        <source>%1: interrupted; nothing was written</source>
        <translation>%1&#xa0;: interrompu&#xa0;; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>  %1  (saved)</source>
        <translation>  %1  (enregistré)</translation>
    </message>
    <message>
        <source>the preset &quot;%1&quot; (%2): %3</source>
        <translation>le modèle «&#xa0;%1&#xa0;» (%2)&#xa0;: %3</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Essayez «&#xa0;%1 --help&#xa0;».</translation>
    </message>
    <message>
        <source>no command given: use %1</source>
        <translation>aucune commande indiquée&#xa0;: utilisez %1</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;: use %2</source>
        <translation>commande «&#xa0;%1&#xa0;» inconnue&#xa0;: utilisez %2</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>unknown worksheet type &quot;%1&quot;; the types are %2</source>
        <translation>type de fiche «&#xa0;%1&#xa0;» inconnu&#xa0;; les types sont %2</translation>
    </message>
    <message>
        <source>preset takes save: tallymoor-cli preset save NAME TYPE [options of the type]</source>
        <translation>preset attend save&#xa0;: tallymoor-cli preset save NAME TYPE [options du type]</translation>
    </message>
    <message>
        <source>preset save needs the preset&apos;s name, then its worksheet type</source>
        <translation>preset save attend le nom du modèle, puis son type de fiche</translation>
    </message>
    <message>
        <source>preset save needs a worksheet type after the name: %1</source>
        <translation>preset save attend un type de fiche après le nom&#xa0;: %1</translation>
    </message>
    <message>
        <source>new needs a worksheet type first, or --preset NAME: %1</source>
        <translation>new attend d&apos;abord un type de fiche, ou --preset NAME&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 worksheets cannot be made from the command line yet; the types are %2</source>
        <translation>les fiches %1 ne peuvent pas encore être créées en ligne de commande&#xa0;; les types sont %2</translation>
    </message>
    <message>
        <source>--preset: &quot;%1&quot; is a preset for %2 worksheets, not %3</source>
        <translation>--preset&#xa0;: «&#xa0;%1&#xa0;» est un modèle pour les fiches %2, pas %3</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 ne prend pas de valeur</translation>
    </message>
    <message>
        <source>unknown option %1 for %2</source>
        <translation>option %1 inconnue pour %2</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 attend une valeur</translation>
    </message>
    <message>
        <source>give the CSV file to write</source>
        <translation>indiquez le fichier CSV à écrire</translation>
    </message>
    <message>
        <source>give the PDF file to write</source>
        <translation>indiquez le fichier PDF à écrire</translation>
    </message>
    <message>
        <source>give one of the sizes %1</source>
        <translation>indiquez l&apos;une des tailles %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>give letter, legal or a4</source>
        <translation>indiquez letter, legal ou a4</translation>
    </message>
    <message>
        <source>give a number from 0 to %1</source>
        <translation>indiquez un nombre de 0 à %1</translation>
    </message>
    <message>
        <source>give a number from 1 to %1</source>
        <translation>indiquez un nombre de 1 à %1</translation>
    </message>
    <message>
        <source>give after, end, separate or none</source>
        <translation>indiquez after, end, separate ou none</translation>
    </message>
    <message>
        <source>print needs the worksheet file to print</source>
        <translation>print attend le fichier de la fiche à imprimer</translation>
    </message>
    <message>
        <source>questions needs the worksheet file to read</source>
        <translation>questions attend le fichier de la fiche à lire</translation>
    </message>
    <message>
        <source>no PDF file named: give -o OUT.pdf</source>
        <translation>aucun fichier PDF indiqué&#xa0;: donnez -o OUT.pdf</translation>
    </message>
    <message>
        <source>no PDF file named: give -o OUT.pdf, or --csv OUT.csv for the questions alone</source>
        <translation>aucun fichier PDF indiqué&#xa0;: donnez -o OUT.pdf, ou --csv OUT.csv pour les exercices seuls</translation>
    </message>
    <message>
        <source>-o: the PDF would replace the worksheet file</source>
        <translation>-o&#xa0;: le PDF remplacerait le fichier de la fiche</translation>
    </message>
    <message>
        <source>-o: the CSV file would replace the worksheet file</source>
        <translation>-o&#xa0;: le fichier CSV remplacerait le fichier de la fiche</translation>
    </message>
    <message>
        <source>--keys-output goes with --keys separate</source>
        <translation>--keys-output va avec --keys separate</translation>
    </message>
    <message>
        <source>%1 would replace the list of names %2</source>
        <translation>%1 remplacerait la liste de noms %2</translation>
    </message>
    <message>
        <source>there is no preset named &quot;%1&quot;; tallymoor-cli presets lists them</source>
        <translation>il n&apos;y a aucun modèle nommé «&#xa0;%1&#xa0;»&#xa0;; tallymoor-cli presets en donne la liste</translation>
    </message>
    <message>
        <source>
Options of %1:
</source>
        <translation>
Options des fiches %1&#xa0;:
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
Code de retour&#xa0;: 0 en cas de réussite&#xa0;; 2 pour un argument incorrect, un fichier
de fiche absent ou impossible à ouvrir, ou une sortie impossible à écrire&#xa0;; 130
en cas d&apos;interruption.
Une commande qui échoue ne laisse aucun fichier derrière elle.

Exemples&#xa0;:
  tallymoor-cli print &quot;Semaine 3.tmy&quot; -o semaine3.pdf --answer-keys 0
  tallymoor-cli new &quot;Quick Facts&quot; -o classe.pdf --names eleves.txt --keys end
  tallymoor-cli new QuickFacts -o semaine.pdf --versions 5 --keys separate \
      --operations addition,subtraction --first-values 1-10 --sum-limit 10 --seed 42
  tallymoor-cli new QuickFacts -o calcul.pdf --versions 30 --questions 100 \
      --operations all --orientation horizontal --numbering none --save calcul
  tallymoor-cli new BasicOperationsMatchUp -o associer.pdf --versions 3 \
      --addition 10 --subtraction 10 --basic-facts subtraction --matching letters
  tallymoor-cli new MultiplicationTables -o tables.pdf --versions 25 \
      --table 12x12 --scramble both --hide 20
  tallymoor-cli new HundredTable -o trois.pdf --start 3 --step 3 --hide-rows 1
  tallymoor-cli new --preset &quot;Soustractions jusqu&apos;à 20&quot; --questions 40 -o moins.pdf
  tallymoor-cli preset save &quot;Semaine 3&quot; QuickFacts --operations addition,subtraction
  tallymoor-cli new --preset &quot;Semaine 3&quot; --versions 5 -o semaine3.pdf
  tallymoor-cli presets QuickFacts
  tallymoor-cli questions &quot;Semaine 3.tmy&quot; -o semaine3.csv
  tallymoor-cli new QuickFacts -o semaine.pdf --versions 5 --csv semaine.csv --seed 42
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
        <translation>Utilisation&#xa0;:
  tallymoor-cli print FILE.tmy -o OUT.pdf [--worksheets N] [--answer-keys N] [--bw]
                [--paper letter|legal|a4] [--font-size N] [--allow-overlap]
                [--large-print]
  tallymoor-cli new TYPE -o OUT.pdf [--versions N] [--names FILE]
                [--keys after|end|separate|none] [--keys-output FILE] [--seed S]
                [--paper letter|legal|a4] [--bw] [--save DIR] [--csv OUT.csv]
                [--font-size N] [--allow-overlap] [--large-print]
                [options du type]
  tallymoor-cli new --preset NAME -o OUT.pdf [options de new et du type]
  tallymoor-cli questions FILE.tmy [-o OUT.csv]
  tallymoor-cli presets [TYPE]
  tallymoor-cli preset save NAME TYPE [options du type]
  tallymoor-cli --help | --version

Crée des fiches Tallymoor sans fenêtre ni écran.

print FILE.tmy  met une fiche enregistrée dans un PDF, exactement comme le
ferait Fichier, Imprimer&#xa0;:
  -o, --output OUT.pdf     le PDF à écrire
  --worksheets N           exemplaires de la fiche, de 0 à 99
  --answer-keys N          exemplaires du corrigé, de 0 à 99
                           (tous deux comme la fenêtre Imprimer les a retenus,
                           sinon 1)
  --bw                     noir et blanc
  --paper letter|legal|a4  un autre papier que celui de la fiche
  --font-size N            la taille des exercices, de 10 à 26 comme dans la
                           liste des tailles (par défaut&#xa0;: celle de la fiche, ou
                           la plus grande qui convient)
  --allow-overlap          imprimer même si les exercices ne tiennent pas sur
                           leur page
  --large-print            exercices plus grands, moins par rangée (taille 20
                           sauf si --font-size en donne une autre)&#xa0;; moins
                           d&apos;exercices, avec un avertissement, si la page n&apos;en
                           tient pas autant à cette taille

new TYPE  crée une série pour la classe&#xa0;: N fiches différentes du type, chacune
avec son corrigé, avec l&apos;en-tête, les polices et les lignes que le type a
retenus, comme dans une nouvelle fenêtre. TYPE est la clé d&apos;un type ou son nom
anglais, en majuscules ou en minuscules.
  -o, --output OUT.pdf     le PDF à écrire
  --versions N             combien de fiches différentes, de 1 à 200
                           (par défaut&#xa0;: une par nom, sinon 1)
  --names FILE             noms des élèves, un par ligne&#xa0;: chaque version porte
                           le nom de son élève après «&#xa0;Nom&#xa0;:&#xa0;»
  --keys PLACE             où vont les corrigés&#xa0;: après chaque fiche (after, par
                           défaut), tous à la fin (end), dans un second PDF
                           (separate) ou nulle part (none)
  --keys-output FILE       le second PDF de --keys separate (par défaut
                           OUT-keys.pdf)
  --seed S                 de 0 à 4294967295&#xa0;: la même graine redonne la même
                           série&#xa0;; sans elle, chaque série est nouvelle et sa
                           graine est affichée
  --paper letter|legal|a4  un autre papier que celui de la mise en page
  --bw                     noir et blanc
  --font-size N            la taille des exercices, de 10 à 26 comme dans la
                           liste des tailles (par défaut&#xa0;: celle du type, ou la
                           plus grande qui convient)
  --allow-overlap          créer la série même si les exercices ne tiennent pas
  --large-print            exercices plus grands, moins par rangée (taille 20
                           sauf si --font-size en donne une autre)&#xa0;; moins
                           d&apos;exercices, avec un avertissement, si la page n&apos;en
                           tient pas autant à cette taille
  --save DIR               enregistrer aussi chaque version comme fichier de
                           fiche dans DIR (OUT-01.tmy, OUT-02.tmy, ... avec le
                           nom de l&apos;élève)
  --csv OUT.csv            écrire aussi les exercices de chaque version en CSV
                           (sheet 1 pour la première version)&#xa0;; sans -o,
                           seulement ceux-ci
  --preset NAME            les options d&apos;un modèle (voir presets), ou d&apos;un
                           fichier de modèle FILE.json&#xa0;; TYPE peut alors être
                           omis. Les options du type données en plus
                           l&apos;emportent sur celles du modèle

questions FILE.tmy  écrit en CSV les exercices d&apos;une fiche enregistrée, une
ligne par exercice&#xa0;: sheet,number,question,answer (et match, la lettre du
corrigé, pour une fiche Associer les opérations à lettres), l&apos;exercice avec les
signes de la fiche (7 + 8), la réponse telle que le corrigé l&apos;imprime (6 R2).
Les tables et le tableau de cent donnent une ligne par nombre masqué (7 × 8&#xa0;;
square 12 d&apos;un tableau de cent, compté ligne par ligne).
  -o, --output OUT.csv     le fichier à écrire (par défaut&#xa0;: la sortie standard)

presets [TYPE]  liste les modèles, intégrés et enregistrés, de tous les types de
fiche ou du type TYPE. Un modèle est un ensemble d&apos;options qui porte un nom,
comme «&#xa0;Soustractions jusqu&apos;à 20&#xa0;»&#xa0;; il génère de nouveaux exercices à chaque
fois. Les modèles enregistrés sont des fichiers dans
~/.local/share/Pemberlane/Tallymoor/presets, partagés avec le programme
graphique.

preset save  NAME TYPE [options du type] enregistre les options données (les
autres telles qu&apos;une nouvelle fiche du type les a) comme modèle NAME, comme le
fait «&#xa0;Enregistrer les options comme modèle&#xa0;» dans la fenêtre&#xa0;; un modèle
enregistré du même nom est remplacé.
</translation>
    </message>
    <message>
        <source>%1 Give fewer questions, or more in a row. --allow-overlap makes the sheet all the same.</source>
        <translation>%1 Demandez moins d&apos;exercices, ou davantage par ligne. Avec --allow-overlap, la fiche est créée quand même.</translation>
    </message>
    <message>
        <source>%1 --allow-overlap makes the sheet all the same.</source>
        <translation>%1 Avec --allow-overlap, la fiche est créée quand même.</translation>
    </message>
    <message>
        <source>%1 --allow-overlap makes the set all the same.</source>
        <translation>%1 Avec --allow-overlap, la série est créée quand même.</translation>
    </message>
    <message numerus="yes">
        <source>%1: the questions of %n worksheet(s); seed %2</source>
        <translation>
            <numerusform>%1&#xa0;: les exercices de %n fiche&#xa0;; graine %2</numerusform>
            <numerusform>%1&#xa0;: les exercices de %n fiches&#xa0;; graine %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n worksheet(s), each followed by its answer key (%2 pages)</source>
        <translation>
            <numerusform>%1&#xa0;: %n fiche suivie de son corrigé (%2 pages)</numerusform>
            <numerusform>%1&#xa0;: %n fiches, chacune suivie de son corrigé (%2 pages)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n worksheet(s), then their answer keys (%2 pages)</source>
        <translation>
            <numerusform>%1&#xa0;: %n fiche, puis son corrigé (%2 pages)</numerusform>
            <numerusform>%1&#xa0;: %n fiches, puis leurs corrigés (%2 pages)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n worksheet(s) (%2 pages)</source>
        <translation>
            <numerusform>%1&#xa0;: %n fiche (%2 pages)</numerusform>
            <numerusform>%1&#xa0;: %n fiches (%2 pages)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Appel de procédure ou argument incorrect</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Indice en dehors de la plage</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Types incompatibles</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Nom ou numéro de fichier incorrect</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Chemin introuvable</translation>
    </message>
    <message>
        <source>Property cannot be set within a page</source>
        <translation>Impossible de définir la propriété à l&apos;intérieur d&apos;une page</translation>
    </message>
    <message>
        <source>Printer error</source>
        <translation>Erreur d&apos;imprimante</translation>
    </message>
    <message>
        <source>Printer driver does not support specified property</source>
        <translation>Le pilote d&apos;imprimante ne prend pas en charge la propriété indiquée</translation>
    </message>
    <message>
        <source>Problem getting printer information from the system</source>
        <translation>Impossible d&apos;obtenir du système les informations sur l&apos;imprimante</translation>
    </message>
    <message>
        <source>Disk or network error</source>
        <translation>Erreur de disque ou de réseau</translation>
    </message>
    <message>
        <source>Cancel was selected</source>
        <translation>Annuler a été choisi</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Erreur définie par l&apos;application ou par l&apos;objet</translation>
    </message>
    <message>
        <source>An error has occurred in the application. Click OK and the           </source>
        <translation>Une erreur s&apos;est produite dans le programme. Cliquez sur OK et le           </translation>
    </message>
    <message>
        <source>application will attempt to continue. Or click Cancel to exit.</source>
        <translation>programme essaiera de continuer. Ou cliquez sur Annuler pour quitter.</translation>
    </message>
    <message>
        <source>Please record and report the error information below to </source>
        <translation>Notez les informations ci-dessous sur l&apos;erreur et signalez-les à </translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version&#xa0;: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Line: %1</source>
        <translation>Ligne&#xa0;: %1</translation>
    </message>
    <message>
        <source>An internal disk or drive failure prevents reading from or writing to the disk.</source>
        <translation>Une panne interne du disque ou du lecteur empêche de lire ou d&apos;écrire sur le disque.</translation>
    </message>
    <message>
        <source>Possible causes: </source>
        <translation>Causes possibles&#xa0;: </translation>
    </message>
    <message>
        <source>You tried to use a network drive, and the network is temporarily busy, or you are no longer connected to the network.</source>
        <translation>Vous avez voulu utiliser un lecteur réseau alors que le réseau est momentanément occupé, ou vous n&apos;êtes plus connecté au réseau.</translation>
    </message>
    <message>
        <source>The disk or drive has failed.</source>
        <translation>Le disque ou le lecteur est en panne.</translation>
    </message>
    <message>
        <source>Error: %1. %2</source>
        <translation>Erreur&#xa0;: %1. %2</translation>
    </message>
    <message>
        <source>The file %1 does not exist.
Please make sure the correct path and file name have been specified.</source>
        <translation>Le fichier %1 n&apos;existe pas.
Vérifiez que le chemin et le nom de fichier indiqués sont corrects.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>C&apos;est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>It is a device, a pipe or a socket, not a file.</source>
        <translation>C&apos;est un périphérique, un tube ou un socket, pas un fichier.</translation>
    </message>
    <message>
        <source>Permission to read it was denied.</source>
        <translation>L&apos;autorisation de le lire a été refusée.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The file is too large.</source>
        <translation>Le fichier est trop volumineux.</translation>
    </message>
    <message>
        <source>The file could not be written completely.</source>
        <translation>Le fichier n&apos;a pas pu être écrit en entier.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Le disque est plein.</translation>
    </message>
    <message>
        <source>Permission to write there was denied.</source>
        <translation>L&apos;autorisation d&apos;y écrire a été refusée.</translation>
    </message>
    <message>
        <source>The disk may only be read.</source>
        <translation>Le disque est en lecture seule.</translation>
    </message>
    <message>
        <source>%1 cannot be reached (%2).</source>
        <translation>%1 est inaccessible (%2).</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Le dossier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>%1 is a device, a pipe or a socket, not a file; it is never written over.</source>
        <translation>%1 est un périphérique, un tube ou un socket, pas un fichier&#xa0;; il n&apos;est jamais écrasé.</translation>
    </message>
    <message>
        <source>Permission to write in %1 was denied.</source>
        <translation>L&apos;autorisation d&apos;écrire dans %1 a été refusée.</translation>
    </message>
    <message>
        <source>The file was not opened.</source>
        <translation>Le fichier n&apos;a pas été ouvert.</translation>
    </message>
    <message>
        <source>The file was not written completely.</source>
        <translation>Le fichier n&apos;a pas été écrit en entier.</translation>
    </message>
    <message>
        <source>The CSV file could not be written: %1 (%2)</source>
        <translation>Le fichier CSV n&apos;a pas pu être écrit&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Exercices</translation>
    </message>
    <message>
        <source>The file is not a worksheet: %1 at byte %2.</source>
        <translation>Ce fichier n&apos;est pas une fiche&#xa0;: %1 à l&apos;octet %2.</translation>
    </message>
    <message>
        <source>No worksheet of the type &quot;%1&quot; can be made here.</source>
        <translation>Aucune fiche du type «&#xa0;%1&#xa0;» ne peut être créée ici.</translation>
    </message>
    <message>
        <source>No worksheet of that type can be made here.</source>
        <translation>Aucune fiche de ce type ne peut être créée ici.</translation>
    </message>
    <message>
        <source>The file makes no sense as a worksheet: %1.</source>
        <translation>Le contenu du fichier n&apos;est pas celui d&apos;une fiche valable&#xa0;: %1.</translation>
    </message>
    <message>
        <source>setting %1 is %2, far beyond any page</source>
        <translation>le réglage %1 vaut %2, bien au-delà de toute page</translation>
    </message>
    <message>
        <source>the work space (setting %1) is %2, off the page</source>
        <translation>la zone de travail (réglage %1) vaut %2, hors de la page</translation>
    </message>
    <message>
        <source>setting %1 gives %2 questions, rows or questions in a row</source>
        <translation>le réglage %1 donne %2 exercices, lignes ou exercices par ligne</translation>
    </message>
    <message>
        <source>control %1 carries a text of %2 characters</source>
        <translation>l&apos;élément %1 porte un texte de %2 caractères</translation>
    </message>
    <message>
        <source>control %1 is placed or sized at %2, off the page</source>
        <translation>l&apos;élément %1 a une position ou une taille de %2, hors de la page</translation>
    </message>
    <message>
        <source>control %1 has a font size of %2</source>
        <translation>l&apos;élément %1 a une taille de police de %2</translation>
    </message>
    <message>
        <source>control %1 is a %2 where a %3 belongs</source>
        <translation>l&apos;élément %1 est un %2 là où il faut un %3</translation>
    </message>
    <message>
        <source>of its %1 controls, only %2 belong to a %3 worksheet</source>
        <translation>sur ses %1 éléments, seuls %2 appartiennent à une fiche %3</translation>
    </message>
</context>
<context>
    <name>HeaderFooter</name>
    <message>
        <source>Click on header or footer elements to change text.</source>
        <translation>Cliquez sur les éléments de l&apos;en-tête ou du pied de page pour modifier le texte.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>The file cannot be opened. It may be corrupt or not in the correct format.</source>
        <translation>Le fichier ne peut pas être ouvert. Il est peut-être endommagé ou n&apos;a pas le bon format.</translation>
    </message>
    <message>
        <source>The most recently saved clipart location is not available or cannot be found. If the clipart location was on a floppy disk, ensure that the disk is inserted in the drive. If it was on a network drive, ensure that the network drive is available.</source>
        <translation>Le dernier emplacement d&apos;images enregistré n&apos;est pas disponible ou est introuvable. S&apos;il se trouvait sur une disquette, vérifiez que la disquette est dans le lecteur. S&apos;il se trouvait sur un lecteur réseau, vérifiez que ce lecteur est disponible.</translation>
    </message>
    <message>
        <source>The drive is not ready. Is there a disk in the drive?</source>
        <translation>Le lecteur n&apos;est pas prêt. Y a-t-il un disque dans le lecteur&#xa0;?</translation>
    </message>
    <message>
        <source>The selected picture could not be loaded. It may be corrupt or in the wrong format.</source>
        <translation>L&apos;image choisie n&apos;a pas pu être chargée. Elle est peut-être endommagée ou dans un format incorrect.</translation>
    </message>
    <message>
        <source>The previously saved picture file could not be found.</source>
        <translation>Le fichier image enregistré précédemment est introuvable.</translation>
    </message>
    <message>
        <source>Total number of questions cannot exceed 30. Please adjust the question configuration and try again.</source>
        <translation>Le nombre total d&apos;exercices ne peut pas dépasser 30. Modifiez la répartition des exercices et réessayez.</translation>
    </message>
    <message>
        <source>Tip: To manually hide and show numbers, click on numbers to hide and squares to show. </source>
        <translation>Astuce&#xa0;: pour masquer ou afficher des nombres vous-même, cliquez sur un nombre pour le masquer et sur une case vide pour l&apos;afficher. </translation>
    </message>
    <message>
        <source>There are currently no additional options available for this worksheet.</source>
        <translation>Cette fiche n&apos;a pour l&apos;instant aucune autre option.</translation>
    </message>
    <message>
        <source>Click here to clear column.</source>
        <translation>Cliquez ici pour effacer la colonne.</translation>
    </message>
    <message>
        <source>Click here to clear row.</source>
        <translation>Cliquez ici pour effacer la ligne.</translation>
    </message>
    <message>
        <source>Click here to clear number.</source>
        <translation>Cliquez ici pour effacer le nombre.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A program&apos;s, file&apos;s or option&apos;s name, then what is said about it.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>How many questions, 1 to %1 (default 20).</source>
        <translation>Nombre d&apos;exercices, de 1 à %1 (par défaut 20).</translation>
    </message>
    <message>
        <source>The operations, separated by commas: addition, subtraction, multiplication (or + - x), or all (default addition).</source>
        <translation>Les opérations, séparées par des virgules&#xa0;: addition, subtraction, multiplication (ou + - x), ou all (par défaut addition).</translation>
    </message>
    <message>
        <source>Digits of the first and second number of every chosen operation, such as 3,2 (addition and subtraction 1 to 6 each, multiplication 5 and 3 at most).</source>
        <translation>Nombre de chiffres du premier et du second nombre de chaque opération choisie, par exemple 3,2 (addition et soustraction&#xa0;: de 1 à 6 chacun&#xa0;; multiplication&#xa0;: 5 et 3 au plus).</translation>
    </message>
    <message>
        <source>Digits of the numbers of an addition, 1 to 6 each (default 3,3).</source>
        <translation>Nombre de chiffres des nombres d&apos;une addition, de 1 à 6 chacun (par défaut 3,3).</translation>
    </message>
    <message>
        <source>Digits of the numbers of a subtraction, 1 to 6 each, the second no more than the first (default 3,3).</source>
        <translation>Nombre de chiffres des nombres d&apos;une soustraction, de 1 à 6 chacun, le second pas plus que le premier (par défaut 3,3).</translation>
    </message>
    <message>
        <source>Digits of the numbers of a multiplication, the first 1 to 5, the second 1 to 3 (default 2,1).</source>
        <translation>Nombre de chiffres des nombres d&apos;une multiplication, de 1 à 5 pour le premier, de 1 à 3 pour le second (par défaut 2,1).</translation>
    </message>
    <message>
        <source>How often additions carry and subtractions borrow: never, sometimes, always (at least one column) or every-column (default sometimes).</source>
        <translation>Fréquence des retenues dans les additions et les soustractions&#xa0;: never, sometimes, always (au moins une colonne) ou every-column (par défaut sometimes).</translation>
    </message>
    <message>
        <source>Small boxes above the columns for carries and borrows (default no).</source>
        <translation>Petites cases au-dessus des colonnes pour les retenues (par défaut no).</translation>
    </message>
    <message>
        <source>Light squares behind the digits to keep the columns straight (default no).</source>
        <translation>Carreaux clairs derrière les chiffres pour garder les colonnes bien alignées (par défaut no).</translation>
    </message>
    <message>
        <source>Number the questions row by row, column by column, or not at all (default: as the last Column Arithmetic worksheet).</source>
        <translation>Numéroter les exercices ligne par ligne, colonne par colonne, ou pas du tout (par défaut&#xa0;: comme la dernière fiche Opérations posées).</translation>
    </message>
    <message>
        <source>Mix the operations at random, or give each operation whole rows (default random).</source>
        <translation>Mélanger les opérations au hasard, ou donner à chaque opération des lignes entières (par défaut random).</translation>
    </message>
    <message>
        <source>Questions in one row, 1 to 9, or auto to fit them to the page (default auto).</source>
        <translation>Exercices par ligne, de 1 à 9, ou auto pour les adapter à la page (par défaut auto).</translation>
    </message>
    <message>
        <source>The first number, -999 to 9999 (default 1).</source>
        <translation>Le premier nombre, de -999 à 9999 (par défaut 1).</translation>
    </message>
    <message>
        <source>What each number adds to the one before, -999 to 9999 (default 1; 0 repeats the start, below 0 counts down).</source>
        <translation>Ce que chaque nombre ajoute au précédent, de -999 à 9999 (par défaut 1&#xa0;; 0 répète le départ, en dessous de 0 on compte à rebours).</translation>
    </message>
    <message>
        <source>How many questions, 1 to %1 (default 9).</source>
        <translation>Nombre d&apos;exercices, de 1 à %1 (par défaut 9).</translation>
    </message>
    <message>
        <source>Digits of the dividends, 2 to 5: N or N-M such as 3-4 (default 3).</source>
        <translation>Nombre de chiffres des dividendes, de 2 à 5&#xa0;: N ou N-M, par exemple 3-4 (par défaut 3).</translation>
    </message>
    <message>
        <source>The divisors, 2 to 12: numbers and ranges such as 2-9 or 3,4,7 (default 2-9).</source>
        <translation>Les diviseurs, de 2 à 12&#xa0;: nombres et plages comme 2-9 ou 3,4,7 (par défaut 2-9).</translation>
    </message>
    <message>
        <source>Every divisor of 1 digit (2 to 9) or 2 digits (10 to 99) in place of the divisors list, or none to use the list (default none).</source>
        <translation>Tous les diviseurs à 1 chiffre (2 à 9) ou à 2 chiffres (10 à 99) au lieu de la liste des diviseurs, ou none pour utiliser la liste (par défaut none).</translation>
    </message>
    <message>
        <source>none: every division comes out even; allowed: some have a remainder; always: every one has (default none).</source>
        <translation>none&#xa0;: chaque division tombe juste&#xa0;; allowed&#xa0;: certaines ont un reste&#xa0;; always&#xa0;: toutes en ont un (par défaut none).</translation>
    </message>
    <message>
        <source>Quotients with a 0 digit such as 618 / 6 = 103: either as drawn, never, or always (default either).</source>
        <translation>Quotients contenant un chiffre 0, comme 618 / 6 = 103&#xa0;: either selon le tirage, never ou always (par défaut either).</translation>
    </message>
    <message>
        <source>A light digit grid to write the working in (default no).</source>
        <translation>Un quadrillage clair pour poser le calcul (par défaut no).</translation>
    </message>
    <message>
        <source>The first numbers of the addition questions</source>
        <translation>Les premiers nombres des additions</translation>
    </message>
    <message>
        <source>The numbers subtracted from</source>
        <translation>Les premiers nombres des soustractions</translation>
    </message>
    <message>
        <source>The first numbers of the multiplication questions</source>
        <translation>Les premiers nombres des multiplications</translation>
    </message>
    <message>
        <source>The numbers divided by</source>
        <translation>Les diviseurs</translation>
    </message>
    <message>
        <source>The numbers added to them</source>
        <translation>Les nombres qu&apos;on leur ajoute</translation>
    </message>
    <message>
        <source>The numbers subtracted</source>
        <translation>Les nombres qu&apos;on soustrait</translation>
    </message>
    <message>
        <source>The numbers they are multiplied by</source>
        <translation>Les nombres par lesquels on les multiplie</translation>
    </message>
    <message>
        <source>The answers of the divisions</source>
        <translation>Les résultats des divisions</translation>
    </message>
    <message>
        <source>%1, from 0 to 999 (default %2-%3).</source>
        <translation>%1, de 0 à 999 (par défaut %2-%3).</translation>
    </message>
    <message>
        <source>Keep every sum at or below N, 0 to 9999, or none (default none).</source>
        <translation>Chaque somme au plus égale à N, de 0 à 9999, ou none (par défaut none).</translation>
    </message>
    <message>
        <source>Keep every difference at or below N, 0 to 9999, or none (default none; basic subtraction facts keep theirs at 9).</source>
        <translation>Chaque différence au plus égale à N, de 0 à 9999, ou none (par défaut none&#xa0;; dans les soustractions des tables de base, elle reste à 9 au plus).</translation>
    </message>
    <message>
        <source>Operations kept to basic facts, separated by commas, or all: their numbers are 1 to 9 (1 to 18 subtracted from), whatever ranges are given (default none).</source>
        <translation>Opérations limitées aux tables de base, séparées par des virgules, ou all&#xa0;: leurs nombres vont de 1 à 9 (de 1 à 18 pour le premier nombre d&apos;une soustraction), quelles que soient les plages données (par défaut none).</translation>
    </message>
    <message>
        <source>Mix the operations at random, or keep each operation&apos;s questions together (default random).</source>
        <translation>Mélanger les opérations au hasard, ou regrouper les exercices de chaque opération (par défaut random).</translation>
    </message>
    <message>
        <source>Match each question to its answer by writing its letter, by drawing a line, or both (default both).</source>
        <translation>Associer chaque exercice à sa réponse en écrivant sa lettre, en traçant un trait, ou les deux (par défaut both).</translation>
    </message>
    <message>
        <source>a Match-Up worksheet has 1 to %1 questions in all, and these are %2 (addition %3, subtraction %4, multiplication %5, division %6)</source>
        <translation>une fiche Associer les opérations compte de 1 à %1 exercices en tout&#xa0;; ici, il y en a %2 (addition %3, subtraction %4, multiplication %5, division %6)</translation>
    </message>
    <message>
        <source>How many questions, 1 to %1; with fact families a multiple of 4 (default 20).</source>
        <translation>Nombre d&apos;exercices, de 1 à %1&#xa0;; avec les familles d&apos;opérations, un multiple de 4 (par défaut 20).</translation>
    </message>
    <message>
        <source>The operations, separated by commas: addition, subtraction, multiplication, division (or + - x /), or all (default addition, subtraction).</source>
        <translation>Les opérations, séparées par des virgules&#xa0;: addition, subtraction, multiplication, division (ou + - x /), ou all (par défaut addition, subtraction).</translation>
    </message>
    <message>
        <source>The first numbers (the divisors of a division), 0 to %1: numbers and ranges such as 1-10 or 10-99 (default 1-10).</source>
        <translation>Les premiers nombres (les diviseurs pour une division), de 0 à %1&#xa0;: nombres et plages comme 1-10 ou 10-99 (par défaut 1-10).</translation>
    </message>
    <message>
        <source>The second numbers (the quotients of a division), 0 to %1, written like the first values (default 1-10).</source>
        <translation>Les seconds nombres (les quotients pour une division), de 0 à %1, écrits comme les premiers (par défaut 1-10).</translation>
    </message>
    <message>
        <source>Keep every sum at or below N, or none (default none).</source>
        <translation>Chaque somme au plus égale à N, ou none (par défaut none).</translation>
    </message>
    <message>
        <source>Which number is missing: the answer, the first or the second number, or mixed in the blank shares (default mixed).</source>
        <translation>Le nombre qui manque&#xa0;: le résultat, le premier ou le second nombre, ou un mélange selon les parts des nombres manquants (par défaut mixed).</translation>
    </message>
    <message>
        <source>On a mixed sheet, the shares in percent of blank answers, first and second numbers, as A,F,S (default 20,40,40).</source>
        <translation>Sur une fiche mélangée, les parts en pourcentage des résultats, des premiers et des seconds nombres manquants, sous la forme A,F,S (par défaut 20,40,40).</translation>
    </message>
    <message>
        <source>Questions in groups of the four related facts of one triple (default no).</source>
        <translation>Exercices groupés par familles&#xa0;: les quatre opérations liées d&apos;un même trio de nombres (par défaut no).</translation>
    </message>
    <message>
        <source>The blank drawn as a box or a line (default box).</source>
        <translation>L&apos;espace à remplir dessiné comme une case ou une ligne (par défaut box).</translation>
    </message>
    <message>
        <source>Number the questions row by row, column by column, or not at all (default rows).</source>
        <translation>Numéroter les exercices ligne par ligne, colonne par colonne, ou pas du tout (par défaut rows).</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>un nombre entier de %1 à %2</translation>
    </message>
    <message>
        <source>a number from %1 to %2</source>
        <translation>un nombre de %1 à %2</translation>
    </message>
    <message>
        <source>give %1</source>
        <translation>indiquez %1</translation>
    </message>
    <message>
        <source>give %1, or %2</source>
        <translation>indiquez %1, ou %2</translation>
    </message>
    <message>
        <source>give %1 or %2</source>
        <translation>indiquez %1 ou %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a range such as 1-9: two numbers from %2 to %3, the smaller first</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une plage comme 1-9&#xa0;: deux nombres de %2 à %3, le plus petit d&apos;abord</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number or range from %2 to %3</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est ni un nombre ni une plage de %2 à %3</translation>
    </message>
    <message>
        <source>give %1 numbers from %2 to %3, separated by commas</source>
        <translation>indiquez %1 nombres de %2 à %3, séparés par des virgules</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not %2</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas %2</translation>
    </message>
    <message>
        <source>give yes or no</source>
        <translation>indiquez yes ou no</translation>
    </message>
    <message>
        <source>give at least one number from %1 to %2</source>
        <translation>indiquez au moins un nombre de %1 à %2</translation>
    </message>
    <message>
        <source>give at least one of %1</source>
        <translation>indiquez au moins une valeur parmi %1</translation>
    </message>
    <message>
        <source>there is no option &quot;%1&quot;</source>
        <translation>il n&apos;y a pas d&apos;option «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>The operations to practise, separated by commas: addition, subtraction, multiplication, division (or + - x /), or all (default addition).</source>
        <translation>Les opérations à travailler, séparées par des virgules&#xa0;: addition, subtraction, multiplication, division (ou + - x /), ou all (par défaut addition).</translation>
    </message>
    <message>
        <source>The first numbers of the questions (the divisors of a division), 0 to 20: numbers and ranges such as 1-10 or 0,2,5-9 (default 1-10).</source>
        <translation>Les premiers nombres des exercices (les diviseurs pour une division), de 0 à 20&#xa0;: nombres et plages comme 1-10 ou 0,2,5-9 (par défaut 1-10).</translation>
    </message>
    <message>
        <source>The second numbers (the answers of a division), 0 to 20, written like the first values (default 1-5).</source>
        <translation>Les seconds nombres (les résultats pour une division), de 0 à 20, écrits comme les premiers (par défaut 1-5).</translation>
    </message>
    <message>
        <source>Keep every sum at or below N, 5 to 20, or none (default none).</source>
        <translation>Chaque somme au plus égale à N, de 5 à 20, ou none (par défaut none).</translation>
    </message>
    <message>
        <source>Questions written one number above the other, or on one line (default vertical).</source>
        <translation>Exercices écrits en colonne, un nombre sous l&apos;autre, ou sur une ligne (par défaut vertical).</translation>
    </message>
    <message>
        <source>Number the questions row by row, column by column, or not at all (default: as the last Quick Facts worksheet).</source>
        <translation>Numéroter les exercices ligne par ligne, colonne par colonne, ou pas du tout (par défaut&#xa0;: comme la dernière fiche Calcul rapide).</translation>
    </message>
    <message>
        <source>A line to write each answer on (default yes).</source>
        <translation>Une ligne pour écrire chaque réponse (par défaut yes).</translation>
    </message>
    <message>
        <source>The numbers the pupils fill in: random (as Hide Random: twenty draws, so up to 20 numbers), all, none (the default), or N numbers at random, 1 to %1.</source>
        <translation>Les nombres que les élèves complètent&#xa0;: random (comme Masquer au hasard&#xa0;: vingt tirages, donc jusqu&apos;à 20 nombres), all, none (par défaut) ou N nombres au hasard, de 1 à %1.</translation>
    </message>
    <message>
        <source>Whole rows to fill in, picked at random, 0 to %1 (default 0).</source>
        <translation>Lignes entières à compléter, choisies au hasard, de 0 à %1 (par défaut 0).</translation>
    </message>
    <message>
        <source>Which table: multiplication 10 by 10 (the default), multiplication 12 by 12, or addition 10 by 10.</source>
        <translation>La table&#xa0;: multiplication 10 par 10 (par défaut), multiplication 12 par 12 ou addition 10 par 10.</translation>
    </message>
    <message>
        <source>Put the rows, the columns or both in random order (default none).</source>
        <translation>Mettre les lignes, les colonnes ou les deux dans un ordre aléatoire (par défaut none).</translation>
    </message>
    <message>
        <source>How many addition questions, 0 to %1 (default %2); at most %1 questions in all.</source>
        <translation>Nombre d&apos;additions, de 0 à %1 (par défaut %2)&#xa0;; %1 exercices au plus en tout.</translation>
    </message>
    <message>
        <source>How many subtraction questions, 0 to %1 (default %2); at most %1 questions in all.</source>
        <translation>Nombre de soustractions, de 0 à %1 (par défaut %2)&#xa0;; %1 exercices au plus en tout.</translation>
    </message>
    <message>
        <source>How many multiplication questions, 0 to %1 (default %2); at most %1 questions in all.</source>
        <translation>Nombre de multiplications, de 0 à %1 (par défaut %2)&#xa0;; %1 exercices au plus en tout.</translation>
    </message>
    <message>
        <source>How many division questions, 0 to %1 (default %2); at most %1 questions in all.</source>
        <translation>Nombre de divisions, de 0 à %1 (par défaut %2)&#xa0;; %1 exercices au plus en tout.</translation>
    </message>
</context>
<context>
    <name>PageZoom</name>
    <message>
        <source>Fit Page</source>
        <translation>Page entière</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>Pleine largeur</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>The file is no longer there.</source>
        <translation>Le fichier n&apos;est plus là.</translation>
    </message>
    <message>
        <source>The file cannot be read (no permission?).</source>
        <translation>Le fichier ne peut pas être lu (autorisation manquante&#xa0;?).</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>The picture is too large to use.</source>
        <translation>L&apos;image est trop grande pour être utilisée.</translation>
    </message>
    <message>
        <source>The file is not a picture (BMP, GIF, JPEG, PNG or WMF).</source>
        <translation>Le fichier n&apos;est pas une image (BMP, GIF, JPEG, PNG ou WMF).</translation>
    </message>
    <message>
        <source>The picture is damaged.</source>
        <translation>L&apos;image est endommagée.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>Le dossier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The path is a folder.</source>
        <translation>Le chemin désigne un dossier.</translation>
    </message>
    <message>
        <source>The file is too large.</source>
        <translation>Le fichier est trop volumineux.</translation>
    </message>
    <message>
        <source>The drawing could not be read.</source>
        <translation>Le dessin n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>The file is not a picture in a known format.</source>
        <translation>Le fichier n&apos;est pas une image dans un format connu.</translation>
    </message>
    <message>
        <source>The picture is too large.</source>
        <translation>L&apos;image est trop grande.</translation>
    </message>
    <message>
        <source>The picture has no size.</source>
        <translation>L&apos;image n&apos;a pas de dimensions.</translation>
    </message>
    <message>
        <source>The previously saved picture file could not be found.</source>
        <translation>Le fichier image enregistré précédemment est introuvable.</translation>
    </message>
    <message>
        <source>The selected picture could not be loaded. It may be corrupt or in the wrong format.</source>
        <translation>L&apos;image choisie n&apos;a pas pu être chargée. Elle est peut-être endommagée ou dans un format incorrect.</translation>
    </message>
    <message>
        <source>The metafile is too large.</source>
        <translation>Le métafichier est trop volumineux.</translation>
    </message>
    <message>
        <source>The metafile header is incomplete.</source>
        <translation>L&apos;en-tête du métafichier est incomplet.</translation>
    </message>
    <message>
        <source>The metafile has an empty picture frame.</source>
        <translation>Le métafichier a un cadre d&apos;image vide.</translation>
    </message>
    <message>
        <source>The file is not a Windows metafile.</source>
        <translation>Le fichier n&apos;est pas un métafichier Windows.</translation>
    </message>
    <message>
        <source>The metafile has too many objects.</source>
        <translation>Le métafichier contient trop d&apos;objets.</translation>
    </message>
    <message>
        <source>The metafile is truncated.</source>
        <translation>Le métafichier est tronqué.</translation>
    </message>
    <message>
        <source>The metafile has a record of invalid size.</source>
        <translation>Le métafichier contient un enregistrement de taille incorrecte.</translation>
    </message>
    <message>
        <source>The metafile has too many records.</source>
        <translation>Le métafichier contient trop d&apos;enregistrements.</translation>
    </message>
    <message>
        <source>The metafile has too many polygon points.</source>
        <translation>Le métafichier contient trop de points de polygone.</translation>
    </message>
    <message>
        <source>The metafile has too much text.</source>
        <translation>Le métafichier contient trop de texte.</translation>
    </message>
    <message>
        <source>The metafile&apos;s bitmaps are too large.</source>
        <translation>Les images bitmap du métafichier sont trop grandes.</translation>
    </message>
    <message>
        <source>The metafile contains no drawing.</source>
        <translation>Le métafichier ne contient aucun dessin.</translation>
    </message>
    <message>
        <source>The metafile draws nothing.</source>
        <translation>Le métafichier ne dessine rien.</translation>
    </message>
</context>
<context>
    <name>Presets</name>
    <message>
        <source>Addition facts to 10</source>
        <translation>Additions jusqu&apos;à 10</translation>
    </message>
    <message>
        <source>Addition facts to 20</source>
        <translation>Additions jusqu&apos;à 20</translation>
    </message>
    <message>
        <source>Subtraction within 20</source>
        <translation>Soustractions jusqu&apos;à 20</translation>
    </message>
    <message>
        <source>Addition and subtraction to 10</source>
        <translation>Additions et soustractions jusqu&apos;à 10</translation>
    </message>
    <message>
        <source>×2, ×5 and ×10</source>
        <translation>×2, ×5 et ×10</translation>
    </message>
    <message>
        <source>The 7 times table</source>
        <translation>La table de 7</translation>
    </message>
    <message>
        <source>Times tables to 10 × 10</source>
        <translation>Tables de multiplication jusqu&apos;à 10 × 10</translation>
    </message>
    <message>
        <source>Division facts to 100</source>
        <translation>Divisions jusqu&apos;à 100</translation>
    </message>
    <message>
        <source>Two-digit addition without regrouping</source>
        <translation>Additions à deux chiffres sans retenue</translation>
    </message>
    <message>
        <source>Two-digit addition with regrouping</source>
        <translation>Additions à deux chiffres avec retenue</translation>
    </message>
    <message>
        <source>Two-digit subtraction without borrowing</source>
        <translation>Soustractions à deux chiffres sans retenue</translation>
    </message>
    <message>
        <source>Three-digit addition with regrouping</source>
        <translation>Additions à trois chiffres avec retenue</translation>
    </message>
    <message>
        <source>Three-digit subtraction with borrowing</source>
        <translation>Soustractions à trois chiffres avec retenue</translation>
    </message>
    <message>
        <source>Two-digit by one-digit multiplication</source>
        <translation>Multiplications d&apos;un nombre à deux chiffres par un chiffre</translation>
    </message>
    <message>
        <source>Addition facts match-up</source>
        <translation>Associer des additions simples</translation>
    </message>
    <message>
        <source>Subtraction facts match-up</source>
        <translation>Associer des soustractions simples</translation>
    </message>
    <message>
        <source>Multiplication facts match-up</source>
        <translation>Associer des multiplications simples</translation>
    </message>
    <message>
        <source>Division facts match-up</source>
        <translation>Associer des divisions simples</translation>
    </message>
    <message>
        <source>Four operations match-up</source>
        <translation>Associer les quatre opérations</translation>
    </message>
    <message>
        <source>Two-digit addition match-up</source>
        <translation>Associer des additions à deux chiffres</translation>
    </message>
    <message>
        <source>Long division by one digit, no remainders</source>
        <translation>Divisions posées par un chiffre, sans reste</translation>
    </message>
    <message>
        <source>Long division by one digit with remainders</source>
        <translation>Divisions posées par un chiffre, avec reste</translation>
    </message>
    <message>
        <source>Dividing by 2, 5 and 10</source>
        <translation>Diviser par 2, 5 et 10</translation>
    </message>
    <message>
        <source>Zeros in the quotient</source>
        <translation>Des zéros au quotient</translation>
    </message>
    <message>
        <source>Four-digit numbers by one digit</source>
        <translation>Nombres à quatre chiffres divisés par un chiffre</translation>
    </message>
    <message>
        <source>Long division by two digits</source>
        <translation>Divisions posées par deux chiffres</translation>
    </message>
    <message>
        <source>Missing addends to 10</source>
        <translation>Additions à trous jusqu&apos;à 10</translation>
    </message>
    <message>
        <source>Missing addends to 20</source>
        <translation>Additions à trous jusqu&apos;à 20</translation>
    </message>
    <message>
        <source>Missing numbers in subtraction within 20</source>
        <translation>Soustractions à trous jusqu&apos;à 20</translation>
    </message>
    <message>
        <source>Fact families to 20</source>
        <translation>Familles d&apos;opérations jusqu&apos;à 20</translation>
    </message>
    <message>
        <source>Missing factors to 10 × 10</source>
        <translation>Multiplications à trous jusqu&apos;à 10 × 10</translation>
    </message>
    <message>
        <source>Missing numbers in division to 100</source>
        <translation>Divisions à trous jusqu&apos;à 100</translation>
    </message>
    <message>
        <source>10 × 10 times table to fill in</source>
        <translation>Table de multiplication 10 × 10 à compléter</translation>
    </message>
    <message>
        <source>10 × 10 with 20 gaps</source>
        <translation>Table 10 × 10 avec 20 cases vides</translation>
    </message>
    <message>
        <source>Scrambled 10 × 10 with 20 gaps</source>
        <translation>Table 10 × 10 mélangée avec 20 cases vides</translation>
    </message>
    <message>
        <source>Scrambled 12 × 12 with 20 gaps</source>
        <translation>Table 12 × 12 mélangée avec 20 cases vides</translation>
    </message>
    <message>
        <source>Three rows of 12 × 12 to fill in</source>
        <translation>Table 12 × 12, trois lignes à compléter</translation>
    </message>
    <message>
        <source>Addition table to fill in</source>
        <translation>Table d&apos;addition à compléter</translation>
    </message>
    <message>
        <source>Scrambled addition table with 20 gaps</source>
        <translation>Table d&apos;addition mélangée avec 20 cases vides</translation>
    </message>
    <message>
        <source>Hundred square with 20 gaps</source>
        <translation>Tableau de cent avec 20 cases vides</translation>
    </message>
    <message>
        <source>Count by 2s</source>
        <translation>Compter de 2 en 2</translation>
    </message>
    <message>
        <source>Count by 5s</source>
        <translation>Compter de 5 en 5</translation>
    </message>
    <message>
        <source>Count by 10s</source>
        <translation>Compter de 10 en 10</translation>
    </message>
    <message>
        <source>Count back from 100</source>
        <translation>Compter à rebours depuis 100</translation>
    </message>
    <message>
        <source>Hundred square, two rows to fill in</source>
        <translation>Tableau de cent, deux lignes à compléter</translation>
    </message>
    <message>
        <source>there is no option &quot;%1&quot; for %2</source>
        <translation>il n&apos;y a pas d&apos;option «&#xa0;%1&#xa0;» pour les fiches %2</translation>
    </message>
    <message>
        <source>unknown worksheet type &quot;%1&quot;</source>
        <translation>type de fiche «&#xa0;%1&#xa0;» inconnu</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a preset for %2 worksheets</source>
        <translation>«&#xa0;%1&#xa0;» est un modèle pour les fiches %2</translation>
    </message>
    <message>
        <source>is damaged (%1 at byte %2)</source>
        <translation>est endommagé (%1 à l&apos;octet %2)</translation>
    </message>
    <message>
        <source>is damaged: it holds no preset</source>
        <translation>est endommagé&#xa0;: il ne contient aucun modèle</translation>
    </message>
    <message>
        <source>is damaged: it has no format version</source>
        <translation>est endommagé&#xa0;: il n&apos;a pas de version de format</translation>
    </message>
    <message>
        <source>was made by a newer Tallymoor (preset format %1; this one reads format %2)</source>
        <translation>a été créé par un Tallymoor plus récent (format de modèle %1&#xa0;; celui-ci lit le format %2)</translation>
    </message>
    <message>
        <source>is for an unknown worksheet type &quot;%1&quot;</source>
        <translation>est prévu pour un type de fiche inconnu, «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>is damaged: the preset has no name</source>
        <translation>est endommagé&#xa0;: le modèle n&apos;a pas de nom</translation>
    </message>
    <message>
        <source>is damaged: its options are not a list of names and values</source>
        <translation>est endommagé&#xa0;: ses options ne sont pas une liste de noms et de valeurs</translation>
    </message>
    <message>
        <source>has an option that does not fit: %1</source>
        <translation>contient une option qui ne convient pas&#xa0;: %1</translation>
    </message>
    <message>
        <source>has options that do not fit together: %1</source>
        <translation>contient des options incompatibles entre elles&#xa0;: %1</translation>
    </message>
    <message>
        <source>The preset file %1 cannot be read: %2</source>
        <translation>Le fichier de modèle %1 ne peut pas être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>The preset file %1 is too large to be a preset</source>
        <translation>Le fichier de modèle %1 est trop volumineux pour être un modèle</translation>
    </message>
    <message>
        <source>The preset file %1 %2</source>
        <translation>Le fichier de modèle %1 %2</translation>
    </message>
    <message>
        <source>The preset file %1 cannot be written: %2</source>
        <translation>Le fichier de modèle %1 ne peut pas être écrit&#xa0;: %2</translation>
    </message>
    <message>
        <source>The preset file %1 has the name of another preset, &quot;%2&quot;</source>
        <translation>Le fichier de modèle %1 porte le nom d&apos;un autre modèle, «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>A preset needs a name.</source>
        <translation>Un modèle doit avoir un nom.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the name of a built-in preset; give yours another name.</source>
        <translation>«&#xa0;%1&#xa0;» est le nom d&apos;un modèle intégré&#xa0;; donnez un autre nom au vôtre.</translation>
    </message>
    <message>
        <source>There is already a preset named &quot;%1&quot;.</source>
        <translation>Un modèle nommé «&#xa0;%1&#xa0;» existe déjà.</translation>
    </message>
    <message>
        <source>The preset &quot;%1&quot; cannot be kept: %2</source>
        <translation>Le modèle «&#xa0;%1&#xa0;» ne peut pas être enregistré&#xa0;: %2</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made</source>
        <translation>Le dossier %1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>Built-in presets keep their names.</source>
        <translation>Les modèles intégrés gardent leur nom.</translation>
    </message>
    <message>
        <source>Built-in presets cannot be deleted.</source>
        <translation>Les modèles intégrés ne peuvent pas être supprimés.</translation>
    </message>
    <message>
        <source>The preset file %1 cannot be deleted</source>
        <translation>Le fichier de modèle %1 ne peut pas être supprimé</translation>
    </message>
    <message>
        <source>Addition facts to 10 in large print</source>
        <translation>Additions jusqu&apos;à 10 en gros caractères</translation>
    </message>
    <message>
        <source>Two-digit addition in large print</source>
        <translation>Additions à deux chiffres en gros caractères</translation>
    </message>
    <message>
        <source>Addition facts match-up in large print</source>
        <translation>Associer des additions simples en gros caractères</translation>
    </message>
    <message>
        <source>Long division by one digit in large print</source>
        <translation>Divisions posées par un chiffre en gros caractères</translation>
    </message>
    <message>
        <source>Missing addends to 10 in large print</source>
        <translation>Additions à trous jusqu&apos;à 10 en gros caractères</translation>
    </message>
    <message>
        <source>is damaged: its large print is neither true nor false</source>
        <translation>est endommagé&#xa0;: ses gros caractères ne valent ni true ni false</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Le dossier %1 n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Le disque est plein.</translation>
    </message>
    <message>
        <source>The worksheet file %1 could not be written (%2).</source>
        <translation>Le fichier de fiche %1 n&apos;a pas pu être écrit (%2).</translation>
    </message>
    <message>
        <source>These names do not fit the header even in the smallest type: %1. Shorten them in the list of names.</source>
        <translation>Ces noms ne tiennent pas dans l&apos;en-tête, même dans la plus petite taille&#xa0;: %1. Raccourcissez-les dans la liste de noms.</translation>
    </message>
    <message>
        <source>A class set has 1 to %1 versions; %2 were asked for.</source>
        <translation>Une série pour la classe compte de 1 à %1 versions&#xa0;; %2 ont été demandées.</translation>
    </message>
    <message>
        <source>There are %1 names but only %2 versions: every pupil needs a version.</source>
        <translation>Il y a %1 noms mais seulement %2 versions&#xa0;: chaque élève a besoin d&apos;une version.</translation>
    </message>
    <message>
        <source>No PDF file was named for the class set.</source>
        <translation>Aucun fichier PDF n&apos;a été indiqué pour la série pour la classe.</translation>
    </message>
    <message>
        <source>Paper code %1 is not Letter (1), Legal (5) or A4 (9).</source>
        <translation>Le code de papier %1 n&apos;est ni Letter (1), ni Legal (5), ni A4 (9).</translation>
    </message>
    <message>
        <source>The answer keys need a PDF file of their own.</source>
        <translation>Les corrigés ont besoin de leur propre fichier PDF.</translation>
    </message>
    <message>
        <source>The questions need a CSV file of their own.</source>
        <translation>Les exercices ont besoin de leur propre fichier CSV.</translation>
    </message>
    <message>
        <source>%1 is too large to be a list of names.</source>
        <translation>%1 est trop volumineux pour être une liste de noms.</translation>
    </message>
    <message>
        <source>The list of names %1 cannot be read.</source>
        <translation>La liste de noms %1 ne peut pas être lue.</translation>
    </message>
    <message>
        <source>This kind of worksheet cannot be made into a class set.</source>
        <translation>Ce type de fiche ne peut pas donner de série pour la classe.</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <translation>les pages n&apos;ont pas pu être dessinées</translation>
    </message>
    <message>
        <source>The file was not opened.</source>
        <translation>Le fichier n&apos;a pas été ouvert.</translation>
    </message>
    <message>
        <source>The PDF file could not be written: %1 (%2)</source>
        <translation>Le fichier PDF n&apos;a pas pu être écrit&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <source>The print spooler (CUPS) is not running or does not answer</source>
        <translation>Le service d&apos;impression (CUPS) n&apos;est pas lancé ou ne répond pas</translation>
    </message>
    <message>
        <source>Nothing was printed.</source>
        <translation>Rien n&apos;a été imprimé.</translation>
    </message>
    <message>
        <source>Nothing was printed on the printer &quot;%1&quot;.</source>
        <translation>Rien n&apos;a été imprimé sur l&apos;imprimante «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>Aucune imprimante n&apos;est installée.</translation>
    </message>
    <message>
        <source>The print spooler has no printer of that name.</source>
        <translation>Le service d&apos;impression ne connaît aucune imprimante de ce nom.</translation>
    </message>
    <message>
        <source>The printer is not accepting jobs</source>
        <translation>L&apos;imprimante n&apos;accepte pas de travaux d&apos;impression</translation>
    </message>
    <message>
        <source>The job did not reach the print spooler.</source>
        <translation>Le travail n&apos;est pas parvenu au service d&apos;impression.</translation>
    </message>
    <message>
        <source>The print spooler refused the job</source>
        <translation>Le service d&apos;impression a refusé le travail</translation>
    </message>
    <message>
        <source>The print spooler gave up the job</source>
        <translation>Le service d&apos;impression a abandonné le travail</translation>
    </message>
    <message>
        <source>The print system&apos;s library lacks %1.</source>
        <translation>Il manque %1 à la bibliothèque du système d’impression.</translation>
    </message>
</context>
<context>
    <name>QuestionStops</name>
    <message>
        <source>number %1, Enter changes it</source>
        <translation>nombre %1, Entrée pour le modifier</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>additions</source>
        <translation>additions</translation>
    </message>
    <message>
        <source>subtractions</source>
        <translation>soustractions</translation>
    </message>
    <message>
        <source>multiplications</source>
        <translation>multiplications</translation>
    </message>
    <message>
        <source> without carrying</source>
        <translation> sans retenue</translation>
    </message>
    <message>
        <source> without borrowing</source>
        <translation> sans retenue</translation>
    </message>
    <message>
        <source> with carrying</source>
        <translation> avec retenue</translation>
    </message>
    <message>
        <source> with borrowing</source>
        <translation> avec retenue</translation>
    </message>
    <message>
        <source> carrying in every column</source>
        <translation> avec une retenue dans chaque colonne</translation>
    </message>
    <message>
        <source> borrowing in every column</source>
        <translation> avec une retenue dans chaque colonne</translation>
    </message>
    <message>
        <source>a %1-digit and a %2-digit number</source>
        <translation>un nombre à %1 chiffre(s) et un nombre à %2 chiffre(s)</translation>
    </message>
    <message>
        <source>A subtraction of %1 would go below zero: give the second number no more digits than the first.</source>
        <translation>Une soustraction entre %1 passerait sous zéro&#xa0;: donnez au second nombre au plus autant de chiffres qu&apos;au premier.</translation>
    </message>
    <message>
        <source>There are no %1 of %2%3. Choose other digits or another regrouping.</source>
        <translation>Il est impossible de trouver des %1 entre %2%3. Choisissez d&apos;autres nombres de chiffres ou une autre règle de retenue.</translation>
    </message>
    <message>
        <source>There are only %1 different %2 of %3%4, fewer than the %5 questions asked for.</source>
        <translation>Il n&apos;existe que %1 %2 différentes entre %3%4, moins que les %5 exercices demandés.</translation>
    </message>
    <message>
        <source>no divisor is chosen</source>
        <translation>aucun diviseur n&apos;est choisi</translation>
    </message>
    <message>
        <source>the dividends have no digit count between %1 and %2</source>
        <translation>aucun nombre de chiffres des dividendes n&apos;est compris entre %1 et %2</translation>
    </message>
    <message>
        <source>without a remainder</source>
        <translation>sans reste</translation>
    </message>
    <message>
        <source>with a remainder</source>
        <translation>avec un reste</translation>
    </message>
    <message>
        <source>with or without a remainder</source>
        <translation>avec ou sans reste</translation>
    </message>
    <message>
        <source> and a zero in the quotient</source>
        <translation> et avec un zéro au quotient</translation>
    </message>
    <message>
        <source> and no zero in the quotient</source>
        <translation> et sans zéro au quotient</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>no dividend of %1 digits divides by the chosen divisors %2%3</source>
        <translation>aucun dividende de %1 chiffres ne se divise par les diviseurs choisis %2%3</translation>
    </message>
    <message>
        <source>Addition takes 1 to %1 digits in the first number and 1 to %2 in the second.</source>
        <translation>L&apos;addition admet de 1 à %1 chiffres dans le premier nombre et de 1 à %2 dans le second.</translation>
    </message>
    <message>
        <source>Subtraction takes 1 to %1 digits in the first number and 1 to %2 in the second.</source>
        <translation>La soustraction admet de 1 à %1 chiffres dans le premier nombre et de 1 à %2 dans le second.</translation>
    </message>
    <message>
        <source>Multiplication takes 1 to %1 digits in the first number and 1 to %2 in the second.</source>
        <translation>La multiplication admet de 1 à %1 chiffres dans le premier nombre et de 1 à %2 dans le second.</translation>
    </message>
    <message>
        <source>These %1 questions do not fit at size %2. No size makes them fit.</source>
        <translation>Ces %1 exercices ne tiennent pas en taille %2. Aucune taille ne leur permet de tenir.</translation>
    </message>
    <message>
        <source>These %1 questions do not fit at size %2. Use size %3.</source>
        <translation>Ces %1 exercices ne tiennent pas en taille %2. Utilisez la taille %3.</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>Question %1: %2, answer %3</source>
        <translation>Exercice %1&#xa0;: %2, réponse %3</translation>
    </message>
    <message>
        <source>Question %1: %2</source>
        <translation>Exercice %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Scripts</name>
    <message>
        <source>Western</source>
        <translation>Occidental</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hébreu</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabe</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grec</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turc</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Balte</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Europe centrale</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Cyrillique</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The settings file %1 %2.

Tallymoor uses its default settings and does not write to that file.</source>
        <translation>Le fichier de réglages %1 %2.

Tallymoor utilise ses réglages par défaut et n&apos;écrit pas dans ce fichier.</translation>
    </message>
    <message>
        <source>is a link to nothing</source>
        <translation>est un lien qui ne mène nulle part</translation>
    </message>
    <message>
        <source>is a link to a device, a pipe, a socket or a folder, not to a file</source>
        <translation>est un lien vers un périphérique, un tube, un socket ou un dossier, pas vers un fichier</translation>
    </message>
    <message>
        <source>is a device, a pipe, a socket or a folder, not a file</source>
        <translation>est un périphérique, un tube, un socket ou un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>is a link to a file of another user</source>
        <translation>est un lien vers un fichier d&apos;un autre utilisateur</translation>
    </message>
    <message>
        <source>is far too large (%1 bytes) to hold settings</source>
        <translation>est bien trop volumineux (%1 octets) pour contenir des réglages</translation>
    </message>
</context>
<context>
    <name>TableStops</name>
    <message>
        <source>row %1, column %2</source>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>blank, answer %1</source>
        <translation>vide, réponse %1</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>Enter shows it</source>
        <translation>Entrée pour l&apos;afficher</translation>
    </message>
    <message>
        <source>Enter hides it</source>
        <translation>Entrée pour le masquer</translation>
    </message>
    <message>
        <source>column factor, Enter hides its column</source>
        <translation>facteur de colonne, Entrée pour masquer sa colonne</translation>
    </message>
    <message>
        <source>row factor, Enter hides its row</source>
        <translation>facteur de ligne, Entrée pour masquer sa ligne</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Date:</source>
        <translation>Date&#xa0;:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Class:</source>
        <translation>Classe&#xa0;:</translation>
    </message>
    <message>
        <source>Teacher:</source>
        <translation>Enseignant&#xa0;:</translation>
    </message>
    <message>
        <source>Math Challenge</source>
        <translation>Défi maths</translation>
    </message>
    <message>
        <source>Why didn&apos;t the ocean say hello? Because it waves.</source>
        <translation>Que dit le 0 au 8&#xa0;? Jolie ceinture&#xa0;!</translation>
    </message>
    <message>
        <source>Complete the Activity.</source>
        <translation>Fais les exercices.</translation>
    </message>
    <message>
        <source>WS#:</source>
        <translation>Fiche n°&#xa0;:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Score&#xa0;:</translation>
    </message>
    <message>
        <source>Made with Tallymoor</source>
        <translation>Réalisé avec Tallymoor</translation>
    </message>
</context>
<context>
    <name>WorksheetDocument</name>
    <message>
        <source>Large print holds %1 questions on the page: the sheet has %1 instead of %2.</source>
        <translation>En gros caractères, la page contient %1 exercices&#xa0;: la fiche en a %1 au lieu de %2.</translation>
    </message>
</context>
<context>
    <name>WorksheetTypes</name>
    <message>
        <source>Number Operations</source>
        <translation>Opérations</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tableaux</translation>
    </message>
    <message>
        <source>Quick Facts</source>
        <translation>Calcul rapide</translation>
    </message>
    <message>
        <source>Column Arithmetic</source>
        <translation>Opérations posées</translation>
    </message>
    <message>
        <source>Basic Operations Match-Up</source>
        <translation>Associer les opérations</translation>
    </message>
    <message>
        <source>Long Division</source>
        <translation>Division posée</translation>
    </message>
    <message>
        <source>Missing Numbers</source>
        <translation>Nombres manquants</translation>
    </message>
    <message>
        <source>Multiplication and Addition Tables</source>
        <translation>Tables de multiplication et d&apos;addition</translation>
    </message>
    <message>
        <source>Hundred Table</source>
        <translation>Tableau de cent</translation>
    </message>
</context>
</TS>
