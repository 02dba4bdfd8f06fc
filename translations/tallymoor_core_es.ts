<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: warning: %2</source>
        <translation>%1: aviso: %2</translation>
    </message>
    <message>
        <source>%1: the %2 questions do not fit at size %3; made at size %4</source>
        <translation>%1: los %2 ejercicios no caben con el tamaño %3; se ha usado el tamaño %4</translation>
    </message>
    <message>
        <source>nothing to print: no worksheet and no answer key copies</source>
        <translation>nada que imprimir: ninguna copia de la hoja de trabajo ni de la hoja de respuestas</translation>
    </message>
    <message>
        <source>no page could be printed</source>
        <translation>no se pudo imprimir ninguna página</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n page(s)</source>
        <translation>
            <numerusform>%1: %n página</numerusform>
            <numerusform>%1: %n páginas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n question(s)</source>
        <translation>
            <numerusform>%1: %n ejercicio</numerusform>
            <numerusform>%1: %n ejercicios</numerusform>
        </translation>
    </message>
    <message>
        <source>; %1: their answer keys (%2 pages)</source>
        <translation>; %1: sus hojas de respuestas (%2 páginas)</translation>
    </message>
    <message>
        <source>; worksheet files in %1</source>
        <translation>; archivos de hojas de trabajo en %1</translation>
    </message>
    <message>
        <source>; questions in %1</source>
        <translation>; ejercicios en %1</translation>
    </message>
    <message>
        <source>; seed %1</source>
        <translation>; semilla %1</translation>
    </message>
    <message>
        <source>there are no names in %1</source>
        <translation>no hay nombres en %1</translation>
    </message>
    <message>
        <source>%1 worksheets cannot be made here</source>
        <translation>aquí no se pueden crear hojas de trabajo de %1</translation>
    </message>
    <message>
        <source>the preset &quot;%1&quot; cannot be used: %2</source>
        <translation>no se puede usar la plantilla &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>%1: %2 of %3 pages</source>
        <translation>%1: %2 de %3 páginas</translation>
    </message>
    <message>
        <source>%1: interrupted; nothing was written</source>
        <translation>%1: interrumpido; no se ha escrito nada</translation>
    </message>
    <message>
        <source>  %1  (saved)</source>
        <translation>  %1  (guardada)</translation>
    </message>
    <message>
        <source>the preset &quot;%1&quot; (%2): %3</source>
        <translation>la plantilla &quot;%1&quot; (%2): %3</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Prueba &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>no command given: use %1</source>
        <translation>no se ha indicado ningún comando: usa %1</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;: use %2</source>
        <translation>comando desconocido &quot;%1&quot;: usa %2</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argumento inesperado &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown worksheet type &quot;%1&quot;; the types are %2</source>
        <translation>tipo de hoja de trabajo desconocido &quot;%1&quot;; los tipos son %2</translation>
    </message>
    <message>
        <source>preset takes save: tallymoor-cli preset save NAME TYPE [options of the type]</source>
        <translation>preset solo admite save: tallymoor-cli preset save NAME TYPE [opciones del tipo]</translation>
    </message>
    <message>
        <source>preset save needs the preset&apos;s name, then its worksheet type</source>
        <translation>preset save necesita el nombre de la plantilla y después su tipo de hoja de trabajo</translation>
    </message>
    <message>
        <source>preset save needs a worksheet type after the name: %1</source>
        <translation>preset save necesita un tipo de hoja de trabajo después del nombre: %1</translation>
    </message>
    <message>
        <source>new needs a worksheet type first, or --preset NAME: %1</source>
        <translation>new necesita primero un tipo de hoja de trabajo, o --preset NAME: %1</translation>
    </message>
    <message>
        <source>%1 worksheets cannot be made from the command line yet; the types are %2</source>
        <translation>las hojas de trabajo de %1 todavía no se pueden crear desde la línea de comandos; los tipos son %2</translation>
    </message>
    <message>
        <source>--preset: &quot;%1&quot; is a preset for %2 worksheets, not %3</source>
        <translation>--preset: &quot;%1&quot; es una plantilla para hojas de trabajo de %2, no de %3</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 no admite ningún valor</translation>
    </message>
    <message>
        <source>unknown option %1 for %2</source>
        <translation>opción desconocida %1 para %2</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>give the CSV file to write</source>
        <translation>indica el archivo CSV que se va a escribir</translation>
    </message>
    <message>
        <source>give the PDF file to write</source>
        <translation>indica el archivo PDF que se va a escribir</translation>
    </message>
    <message>
        <source>give one of the sizes %1</source>
        <translation>indica uno de los tamaños %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>give letter, legal or a4</source>
        <translation>indica letter, legal o a4</translation>
    </message>
    <message>
        <source>give a number from 0 to %1</source>
        <translation>indica un número de 0 a %1</translation>
    </message>
    <message>
        <source>give a number from 1 to %1</source>
        <translation>indica un número de 1 a %1</translation>
    </message>
    <message>
        <source>give after, end, separate or none</source>
        <translation>indica after, end, separate o none</translation>
    </message>
    <message>
        <source>print needs the worksheet file to print</source>
        <translation>print necesita el archivo de la hoja de trabajo que se va a imprimir</translation>
    </message>
    <message>
        <source>questions needs the worksheet file to read</source>
        <translation>questions necesita el archivo de la hoja de trabajo que se va a leer</translation>
    </message>
    <message>
        <source>no PDF file named: give -o OUT.pdf</source>
        <translation>no se ha indicado ningún archivo PDF: usa -o OUT.pdf</translation>
    </message>
    <message>
        <source>no PDF file named: give -o OUT.pdf, or --csv OUT.csv for the questions alone</source>
        <translation>no se ha indicado ningún archivo PDF: usa -o OUT.pdf, o --csv OUT.csv para los ejercicios solos</translation>
    </message>
    <message>
        <source>-o: the PDF would replace the worksheet file</source>
        <translation>-o: el PDF reemplazaría el archivo de la hoja de trabajo</translation>
    </message>
    <message>
        <source>-o: the CSV file would replace the worksheet file</source>
        <translation>-o: el archivo CSV reemplazaría el archivo de la hoja de trabajo</translation>
    </message>
    <message>
        <source>--keys-output goes with --keys separate</source>
        <translation>--keys-output solo se usa con --keys separate</translation>
    </message>
    <message>
        <source>%1 would replace the list of names %2</source>
        <translation>%1 reemplazaría la lista de nombres %2</translation>
    </message>
    <message>
        <source>there is no preset named &quot;%1&quot;; tallymoor-cli presets lists them</source>
        <translation>no hay ninguna plantilla llamada &quot;%1&quot;; tallymoor-cli presets las muestra</translation>
    </message>
    <message>
        <source>
Options of %1:
</source>
        <translation>
Opciones de %1:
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
Estado de salida: 0 si todo ha ido bien; 2 si un argumento es incorrecto, si
falta un archivo de hoja de trabajo o no se puede abrir, o si no se puede
escribir una salida; 130 si se interrumpe. Un comando que falla no deja ningún
archivo.

Ejemplos:
  tallymoor-cli print &quot;Semana 3.tmy&quot; -o semana3.pdf --answer-keys 0
  tallymoor-cli new &quot;Quick Facts&quot; -o clase.pdf --names alumnos.txt --keys end
  tallymoor-cli new QuickFacts -o semana.pdf --versions 5 --keys separate \
      --operations addition,subtraction --first-values 1-10 --sum-limit 10 --seed 42
  tallymoor-cli new QuickFacts -o practica.pdf --versions 30 --questions 100 \
      --operations all --orientation horizontal --numbering none --save practica
  tallymoor-cli new BasicOperationsMatchUp -o relacionar.pdf --versions 3 \
      --addition 10 --subtraction 10 --basic-facts subtraction --matching letters
  tallymoor-cli new MultiplicationTables -o tablas.pdf --versions 25 \
      --table 12x12 --scramble both --hide 20
  tallymoor-cli new HundredTable -o de3en3.pdf --start 3 --step 3 --hide-rows 1
  tallymoor-cli new --preset &quot;Restas hasta 20&quot; --questions 40 -o restas.pdf
  tallymoor-cli preset save &quot;Mezcla semana 3&quot; QuickFacts --operations addition,subtraction
  tallymoor-cli new --preset &quot;Mezcla semana 3&quot; --versions 5 -o semana3.pdf
  tallymoor-cli presets QuickFacts
  tallymoor-cli questions &quot;Semana 3.tmy&quot; -o semana3.csv
  tallymoor-cli new QuickFacts -o semana.pdf --versions 5 --csv semana.csv --seed 42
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
        <translation>Uso:
  tallymoor-cli print FILE.tmy -o OUT.pdf [--worksheets N] [--answer-keys N] [--bw]
                [--paper letter|legal|a4] [--font-size N] [--allow-overlap]
                [--large-print]
  tallymoor-cli new TYPE -o OUT.pdf [--versions N] [--names FILE]
                [--keys after|end|separate|none] [--keys-output FILE] [--seed S]
                [--paper letter|legal|a4] [--bw] [--save DIR] [--csv OUT.csv]
                [--font-size N] [--allow-overlap] [--large-print]
                [opciones del tipo]
  tallymoor-cli new --preset NAME -o OUT.pdf [opciones de new y del tipo]
  tallymoor-cli questions FILE.tmy [-o OUT.csv]
  tallymoor-cli presets [TYPE]
  tallymoor-cli preset save NAME TYPE [opciones del tipo]
  tallymoor-cli --help | --version

Crea hojas de trabajo de Tallymoor sin ventana ni pantalla.

print FILE.tmy  pone una hoja de trabajo guardada en un PDF, exactamente como lo
haría Archivo, Imprimir:
  -o, --output OUT.pdf     el PDF que se escribe
  --worksheets N           copias de la hoja de trabajo, de 0 a 99
  --answer-keys N          copias de la hoja de respuestas, de 0 a 99
                           (ambas según recuerde la ventana Imprimir; si no, 1)
  --bw                     blanco y negro
  --paper letter|legal|a4  otro papel distinto del de la hoja de trabajo
  --font-size N            el tamaño de los ejercicios, de 10 a 26 como en el
                           cuadro de tamaño (predeterminado: el de la hoja de
                           trabajo, o el mayor que quepa)
  --allow-overlap          imprimir aunque los ejercicios no quepan en su página
  --large-print            ejercicios más grandes, menos por fila (tamaño 20
                           salvo que --font-size indique otro); menos ejercicios,
                           con un aviso, si la página no los admite todos a ese tamaño

new TYPE  crea un juego para la clase: N hojas de trabajo distintas del tipo,
cada una con su hoja de respuestas, con el encabezado, las fuentes y las líneas
que recuerda el tipo, como las tiene una ventana nueva. TYPE es la clave de un
tipo o su nombre en inglés, en mayúsculas o minúsculas.
  -o, --output OUT.pdf     el PDF que se escribe
  --versions N             cuántas hojas de trabajo distintas, de 1 a 200
                           (predeterminado: una por nombre; si no, 1)
  --names FILE             nombres de los alumnos, uno por línea: cada versión
                           lleva el nombre de su alumno después de &quot;Nombre:&quot;
  --keys PLACE             dónde van las hojas de respuestas: después de cada
                           hoja de trabajo (after, el predeterminado), todas al
                           final (end), en un segundo PDF (separate) o en
                           ninguna parte (none)
  --keys-output FILE       el segundo PDF de --keys separate (predeterminado:
                           OUT-keys.pdf)
  --seed S                 de 0 a 4294967295: la misma semilla vuelve a crear el
                           mismo juego; sin ella cada juego es nuevo y se
                           muestra su semilla
  --paper letter|legal|a4  otro papel distinto del de Configurar página
  --bw                     blanco y negro
  --font-size N            el tamaño de los ejercicios, de 10 a 26 como en el
                           cuadro de tamaño (predeterminado: el del tipo, o el
                           mayor que quepa)
  --allow-overlap          crear el juego aunque los ejercicios no quepan
  --large-print            ejercicios más grandes, menos por fila (tamaño 20
                           salvo que --font-size indique otro); menos ejercicios,
                           con un aviso, si la página no los admite todos a ese tamaño
  --save DIR               guardar además cada versión como archivo de hoja de
                           trabajo en DIR (OUT-01.tmy, OUT-02.tmy, ... con el
                           nombre del alumno)
  --csv OUT.csv            escribir además los ejercicios de cada versión en CSV
                           (hoja 1 es la primera versión); sin -o, solo esto
  --preset NAME            las opciones de una plantilla (ver presets) o de un
                           archivo de plantilla FILE.json; entonces se puede
                           omitir TYPE. Las opciones del tipo indicadas además
                           prevalecen sobre las de la plantilla

questions FILE.tmy  escribe en CSV los ejercicios de una hoja de trabajo
guardada, una fila por ejercicio: sheet,number,question,answer (y match, la
letra de la hoja de respuestas, en una hoja de Relacionar operaciones con
letras), el ejercicio con los signos de la hoja (7 + 8) y el resultado tal como
lo imprime la hoja de respuestas (6 R2). Las tablas dan una fila por cada número
oculto (7 × 8; la casilla 12 de una Tabla del cien, contada fila por fila).
  -o, --output OUT.csv     el archivo que se escribe (predeterminado: la salida
                           estándar)

presets [TYPE]  muestra las plantillas, incorporadas y guardadas, de todos los
tipos de hoja de trabajo o de TYPE. Una plantilla es un conjunto de opciones con
un nombre, como &quot;Restas hasta 20&quot;; crea ejercicios nuevos cada vez. Las
plantillas guardadas son archivos en
~/.local/share/Pemberlane/Tallymoor/presets, compartidos con el programa de
ventanas.

preset save  NAME TYPE [opciones del tipo] guarda las opciones indicadas (las
demás, como las tiene una hoja de trabajo nueva del tipo) como la plantilla
NAME, igual que Guardar opciones como plantilla en la ventana; si ya hay una
plantilla guardada con ese nombre, se reemplaza.
</translation>
    </message>
    <message>
        <source>%1 Give fewer questions, or more in a row. --allow-overlap makes the sheet all the same.</source>
        <translation>%1 Pon menos ejercicios, o más por fila. --allow-overlap crea la hoja de todos modos.</translation>
    </message>
    <message>
        <source>%1 --allow-overlap makes the sheet all the same.</source>
        <translation>%1 --allow-overlap crea la hoja de todos modos.</translation>
    </message>
    <message>
        <source>%1 --allow-overlap makes the set all the same.</source>
        <translation>%1 --allow-overlap crea el juego de todos modos.</translation>
    </message>
    <message numerus="yes">
        <source>%1: the questions of %n worksheet(s); seed %2</source>
        <translation>
            <numerusform>%1: los ejercicios de %n hoja de trabajo; semilla %2</numerusform>
            <numerusform>%1: los ejercicios de %n hojas de trabajo; semilla %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n worksheet(s), each followed by its answer key (%2 pages)</source>
        <translation>
            <numerusform>%1: %n hoja de trabajo seguida de su hoja de respuestas (%2 páginas)</numerusform>
            <numerusform>%1: %n hojas de trabajo, cada una seguida de su hoja de respuestas (%2 páginas)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n worksheet(s), then their answer keys (%2 pages)</source>
        <translation>
            <numerusform>%1: %n hoja de trabajo y después su hoja de respuestas (%2 páginas)</numerusform>
            <numerusform>%1: %n hojas de trabajo y después sus hojas de respuestas (%2 páginas)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n worksheet(s) (%2 pages)</source>
        <translation>
            <numerusform>%1: %n hoja de trabajo (%2 páginas)</numerusform>
            <numerusform>%1: %n hojas de trabajo (%2 páginas)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Llamada a procedimiento o argumento no válido</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Subíndice fuera del intervalo</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Los tipos no coinciden</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Nombre o número de archivo incorrecto</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>No se encontró el archivo</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>No se encontró la ruta</translation>
    </message>
    <message>
        <source>Property cannot be set within a page</source>
        <translation>La propiedad no se puede establecer dentro de una página</translation>
    </message>
    <message>
        <source>Printer error</source>
        <translation>Error de impresora</translation>
    </message>
    <message>
        <source>Printer driver does not support specified property</source>
        <translation>El controlador de la impresora no admite la propiedad indicada</translation>
    </message>
    <message>
        <source>Problem getting printer information from the system</source>
        <translation>Problema al obtener del sistema la información de la impresora</translation>
    </message>
    <message>
        <source>Disk or network error</source>
        <translation>Error de disco o de red</translation>
    </message>
    <message>
        <source>Cancel was selected</source>
        <translation>Se seleccionó Cancelar</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Error definido por la aplicación o por el objeto</translation>
    </message>
    <message>
        <source>An error has occurred in the application. Click OK and the           </source>
        <translation>Se ha producido un error en la aplicación. Haz clic en Aceptar y la           </translation>
    </message>
    <message>
        <source>application will attempt to continue. Or click Cancel to exit.</source>
        <translation>aplicación intentará continuar. O haz clic en Cancelar para salir.</translation>
    </message>
    <message>
        <source>Please record and report the error information below to </source>
        <translation>Anota la información del error que aparece abajo y envíala a </translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versión: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Line: %1</source>
        <translation>Línea: %1</translation>
    </message>
    <message>
        <source>An internal disk or drive failure prevents reading from or writing to the disk.</source>
        <translation>Un fallo interno del disco o de la unidad impide leer o escribir en el disco.</translation>
    </message>
    <message>
        <source>Possible causes: </source>
        <translation>Causas posibles: </translation>
    </message>
    <message>
        <source>You tried to use a network drive, and the network is temporarily busy, or you are no longer connected to the network.</source>
        <translation>Intentaste usar una unidad de red y la red está ocupada temporalmente, o ya no estás conectado a la red.</translation>
    </message>
    <message>
        <source>The disk or drive has failed.</source>
        <translation>El disco o la unidad ha fallado.</translation>
    </message>
    <message>
        <source>Error: %1. %2</source>
        <translation>Error: %1. %2</translation>
    </message>
    <message>
        <source>The file %1 does not exist.
Please make sure the correct path and file name have been specified.</source>
        <translation>El archivo %1 no existe.
Comprueba que la ruta y el nombre del archivo sean correctos.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>It is a device, a pipe or a socket, not a file.</source>
        <translation>Es un dispositivo, una tubería o un socket, no un archivo.</translation>
    </message>
    <message>
        <source>Permission to read it was denied.</source>
        <translation>Se denegó el permiso para leerlo.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>The file is too large.</source>
        <translation>El archivo es demasiado grande.</translation>
    </message>
    <message>
        <source>The file could not be written completely.</source>
        <translation>No se pudo escribir el archivo completo.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>El disco está lleno.</translation>
    </message>
    <message>
        <source>Permission to write there was denied.</source>
        <translation>Se denegó el permiso para escribir ahí.</translation>
    </message>
    <message>
        <source>The disk may only be read.</source>
        <translation>El disco es de solo lectura.</translation>
    </message>
    <message>
        <source>%1 cannot be reached (%2).</source>
        <translation>No se puede acceder a %1 (%2).</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>La carpeta %1 no existe.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>%1 is a device, a pipe or a socket, not a file; it is never written over.</source>
        <translation>%1 es un dispositivo, una tubería o un socket, no un archivo; nunca se sobrescribe.</translation>
    </message>
    <message>
        <source>Permission to write in %1 was denied.</source>
        <translation>Se denegó el permiso para escribir en %1.</translation>
    </message>
    <message>
        <source>The file was not opened.</source>
        <translation>No se abrió el archivo.</translation>
    </message>
    <message>
        <source>The file was not written completely.</source>
        <translation>El archivo no se escribió completo.</translation>
    </message>
    <message>
        <source>The CSV file could not be written: %1 (%2)</source>
        <translation>No se pudo escribir el archivo CSV: %1 (%2)</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Ejercicios</translation>
    </message>
    <message>
        <source>The file is not a worksheet: %1 at byte %2.</source>
        <translation>El archivo no es una hoja de trabajo: %1 en el byte %2.</translation>
    </message>
    <message>
        <source>No worksheet of the type &quot;%1&quot; can be made here.</source>
        <translation>Aquí no se puede crear ninguna hoja de trabajo del tipo &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>No worksheet of that type can be made here.</source>
        <translation>Aquí no se puede crear ninguna hoja de trabajo de ese tipo.</translation>
    </message>
    <message>
        <source>The file makes no sense as a worksheet: %1.</source>
        <translation>El archivo no tiene sentido como hoja de trabajo: %1.</translation>
    </message>
    <message>
        <source>setting %1 is %2, far beyond any page</source>
        <translation>el ajuste %1 vale %2, muy fuera de cualquier página</translation>
    </message>
    <message>
        <source>the work space (setting %1) is %2, off the page</source>
        <translation>el espacio de trabajo (ajuste %1) vale %2, fuera de la página</translation>
    </message>
    <message>
        <source>setting %1 gives %2 questions, rows or questions in a row</source>
        <translation>el ajuste %1 da %2 ejercicios, filas o ejercicios por fila</translation>
    </message>
    <message>
        <source>control %1 carries a text of %2 characters</source>
        <translation>el control %1 lleva un texto de %2 caracteres</translation>
    </message>
    <message>
        <source>control %1 is placed or sized at %2, off the page</source>
        <translation>el control %1 tiene posición o tamaño %2, fuera de la página</translation>
    </message>
    <message>
        <source>control %1 has a font size of %2</source>
        <translation>el control %1 tiene un tamaño de letra de %2</translation>
    </message>
    <message>
        <source>control %1 is a %2 where a %3 belongs</source>
        <translation>el control %1 es un %2 donde corresponde un %3</translation>
    </message>
    <message>
        <source>of its %1 controls, only %2 belong to a %3 worksheet</source>
        <translation>de sus %1 controles, solo %2 pertenecen a una hoja de trabajo de %3</translation>
    </message>
</context>
<context>
    <name>HeaderFooter</name>
    <message>
        <source>Click on header or footer elements to change text.</source>
        <translation>Haz clic en los elementos del encabezado o del pie de página para cambiar el texto.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>The file cannot be opened. It may be corrupt or not in the correct format.</source>
        <translation>No se puede abrir el archivo. Puede estar dañado o no tener el formato correcto.</translation>
    </message>
    <message>
        <source>The most recently saved clipart location is not available or cannot be found. If the clipart location was on a floppy disk, ensure that the disk is inserted in the drive. If it was on a network drive, ensure that the network drive is available.</source>
        <translation>La última ubicación guardada de las imágenes prediseñadas no está disponible o no se encuentra. Si estaba en un disquete, comprueba que el disco esté en la unidad. Si estaba en una unidad de red, comprueba que la unidad de red esté disponible.</translation>
    </message>
    <message>
        <source>The drive is not ready. Is there a disk in the drive?</source>
        <translation>La unidad no está preparada. ¿Hay un disco en la unidad?</translation>
    </message>
    <message>
        <source>The selected picture could not be loaded. It may be corrupt or in the wrong format.</source>
        <translation>No se pudo cargar la imagen seleccionada. Puede estar dañada o tener un formato incorrecto.</translation>
    </message>
    <message>
        <source>The previously saved picture file could not be found.</source>
        <translation>No se encontró el archivo de imagen guardado anteriormente.</translation>
    </message>
    <message>
        <source>Total number of questions cannot exceed 30. Please adjust the question configuration and try again.</source>
        <translation>El número total de ejercicios no puede ser mayor que 30. Ajusta la configuración de los ejercicios e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Tip: To manually hide and show numbers, click on numbers to hide and squares to show. </source>
        <translation>Consejo: para ocultar y mostrar números a mano, haz clic en los números para ocultarlos y en las casillas para mostrarlos. </translation>
    </message>
    <message>
        <source>There are currently no additional options available for this worksheet.</source>
        <translation>De momento no hay más opciones disponibles para esta hoja de trabajo.</translation>
    </message>
    <message>
        <source>Click here to clear column.</source>
        <translation>Haz clic aquí para vaciar la columna.</translation>
    </message>
    <message>
        <source>Click here to clear row.</source>
        <translation>Haz clic aquí para vaciar la fila.</translation>
    </message>
    <message>
        <source>Click here to clear number.</source>
        <translation>Haz clic aquí para borrar el número.</translation>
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
        <translation>Cuántos ejercicios, de 1 a %1 (predeterminado: 20).</translation>
    </message>
    <message>
        <source>The operations, separated by commas: addition, subtraction, multiplication (or + - x), or all (default addition).</source>
        <translation>Las operaciones, separadas por comas: addition, subtraction, multiplication (o + - x), o all (predeterminado: addition).</translation>
    </message>
    <message>
        <source>Digits of the first and second number of every chosen operation, such as 3,2 (addition and subtraction 1 to 6 each, multiplication 5 and 3 at most).</source>
        <translation>Cifras del primer y del segundo número de cada operación elegida, por ejemplo 3,2 (suma y resta: de 1 a 6 cada uno; multiplicación: 5 y 3 como máximo).</translation>
    </message>
    <message>
        <source>Digits of the numbers of an addition, 1 to 6 each (default 3,3).</source>
        <translation>Cifras de los números de una suma, de 1 a 6 cada uno (predeterminado: 3,3).</translation>
    </message>
    <message>
        <source>Digits of the numbers of a subtraction, 1 to 6 each, the second no more than the first (default 3,3).</source>
        <translation>Cifras de los números de una resta, de 1 a 6 cada uno, el segundo no más que el primero (predeterminado: 3,3).</translation>
    </message>
    <message>
        <source>Digits of the numbers of a multiplication, the first 1 to 5, the second 1 to 3 (default 2,1).</source>
        <translation>Cifras de los números de una multiplicación, el primero de 1 a 5, el segundo de 1 a 3 (predeterminado: 2,1).</translation>
    </message>
    <message>
        <source>How often additions carry and subtractions borrow: never, sometimes, always (at least one column) or every-column (default sometimes).</source>
        <translation>Con qué frecuencia hay llevada en las sumas y las restas: never, sometimes, always (al menos en una columna) o every-column (predeterminado: sometimes).</translation>
    </message>
    <message>
        <source>Small boxes above the columns for carries and borrows (default no).</source>
        <translation>Casillas pequeñas sobre las columnas para las llevadas (predeterminado: no).</translation>
    </message>
    <message>
        <source>Light squares behind the digits to keep the columns straight (default no).</source>
        <translation>Cuadrícula clara detrás de las cifras para mantener rectas las columnas (predeterminado: no).</translation>
    </message>
    <message>
        <source>Number the questions row by row, column by column, or not at all (default: as the last Column Arithmetic worksheet).</source>
        <translation>Numerar los ejercicios por filas, por columnas o no numerarlos (predeterminado: como la última hoja de Operaciones en columna).</translation>
    </message>
    <message>
        <source>Mix the operations at random, or give each operation whole rows (default random).</source>
        <translation>Mezclar las operaciones al azar, o dar a cada operación filas enteras (predeterminado: random).</translation>
    </message>
    <message>
        <source>Questions in one row, 1 to 9, or auto to fit them to the page (default auto).</source>
        <translation>Ejercicios por fila, de 1 a 9, o auto para ajustarlos a la página (predeterminado: auto).</translation>
    </message>
    <message>
        <source>The first number, -999 to 9999 (default 1).</source>
        <translation>El primer número, de -999 a 9999 (predeterminado: 1).</translation>
    </message>
    <message>
        <source>What each number adds to the one before, -999 to 9999 (default 1; 0 repeats the start, below 0 counts down).</source>
        <translation>Lo que cada número suma al anterior, de -999 a 9999 (predeterminado: 1; 0 repite el inicio, menos de 0 cuenta hacia atrás).</translation>
    </message>
    <message>
        <source>How many questions, 1 to %1 (default 9).</source>
        <translation>Cuántos ejercicios, de 1 a %1 (predeterminado: 9).</translation>
    </message>
    <message>
        <source>Digits of the dividends, 2 to 5: N or N-M such as 3-4 (default 3).</source>
        <translation>Cifras de los dividendos, de 2 a 5: N o N-M, por ejemplo 3-4 (predeterminado: 3).</translation>
    </message>
    <message>
        <source>The divisors, 2 to 12: numbers and ranges such as 2-9 or 3,4,7 (default 2-9).</source>
        <translation>Los divisores, de 2 a 12: números e intervalos como 2-9 o 3,4,7 (predeterminado: 2-9).</translation>
    </message>
    <message>
        <source>Every divisor of 1 digit (2 to 9) or 2 digits (10 to 99) in place of the divisors list, or none to use the list (default none).</source>
        <translation>Todos los divisores de 1 cifra (2 a 9) o de 2 cifras (10 a 99) en lugar de la lista de divisores, o none para usar la lista (predeterminado: none).</translation>
    </message>
    <message>
        <source>none: every division comes out even; allowed: some have a remainder; always: every one has (default none).</source>
        <translation>none: todas las divisiones son exactas; allowed: algunas tienen resto; always: todas tienen resto (predeterminado: none).</translation>
    </message>
    <message>
        <source>Quotients with a 0 digit such as 618 / 6 = 103: either as drawn, never, or always (default either).</source>
        <translation>Cocientes con una cifra 0, como 618 / 6 = 103: either (según salgan), never o always (predeterminado: either).</translation>
    </message>
    <message>
        <source>A light digit grid to write the working in (default no).</source>
        <translation>Una cuadrícula clara para escribir los cálculos (predeterminado: no).</translation>
    </message>
    <message>
        <source>The first numbers of the addition questions</source>
        <translation>Los primeros números de las sumas</translation>
    </message>
    <message>
        <source>The numbers subtracted from</source>
        <translation>Los minuendos</translation>
    </message>
    <message>
        <source>The first numbers of the multiplication questions</source>
        <translation>Los primeros números de las multiplicaciones</translation>
    </message>
    <message>
        <source>The numbers divided by</source>
        <translation>Los divisores</translation>
    </message>
    <message>
        <source>The numbers added to them</source>
        <translation>Los números que se les suman</translation>
    </message>
    <message>
        <source>The numbers subtracted</source>
        <translation>Los sustraendos</translation>
    </message>
    <message>
        <source>The numbers they are multiplied by</source>
        <translation>Los números por los que se multiplican</translation>
    </message>
    <message>
        <source>The answers of the divisions</source>
        <translation>Los resultados de las divisiones</translation>
    </message>
    <message>
        <source>%1, from 0 to 999 (default %2-%3).</source>
        <translation>%1, de 0 a 999 (predeterminado: %2-%3).</translation>
    </message>
    <message>
        <source>Keep every sum at or below N, 0 to 9999, or none (default none).</source>
        <translation>Mantener cada suma en N o menos, de 0 a 9999, o none (predeterminado: none).</translation>
    </message>
    <message>
        <source>Keep every difference at or below N, 0 to 9999, or none (default none; basic subtraction facts keep theirs at 9).</source>
        <translation>Mantener cada diferencia en N o menos, de 0 a 9999, o none (predeterminado: none; las restas básicas la mantienen en 9 o menos).</translation>
    </message>
    <message>
        <source>Operations kept to basic facts, separated by commas, or all: their numbers are 1 to 9 (1 to 18 subtracted from), whatever ranges are given (default none).</source>
        <translation>Operaciones limitadas a las operaciones básicas, separadas por comas, o all: sus números van de 1 a 9 (minuendos de 1 a 18), sean cuales sean los intervalos indicados (predeterminado: none).</translation>
    </message>
    <message>
        <source>Mix the operations at random, or keep each operation&apos;s questions together (default random).</source>
        <translation>Mezclar las operaciones al azar, o mantener juntos los ejercicios de cada operación (predeterminado: random).</translation>
    </message>
    <message>
        <source>Match each question to its answer by writing its letter, by drawing a line, or both (default both).</source>
        <translation>Relacionar cada ejercicio con su resultado escribiendo su letra, trazando una línea o ambas cosas (predeterminado: both).</translation>
    </message>
    <message>
        <source>a Match-Up worksheet has 1 to %1 questions in all, and these are %2 (addition %3, subtraction %4, multiplication %5, division %6)</source>
        <translation>una hoja de Relacionar operaciones tiene de 1 a %1 ejercicios en total, y estos son %2 (suma %3, resta %4, multiplicación %5, división %6)</translation>
    </message>
    <message>
        <source>How many questions, 1 to %1; with fact families a multiple of 4 (default 20).</source>
        <translation>Cuántos ejercicios, de 1 a %1; con familias de operaciones, un múltiplo de 4 (predeterminado: 20).</translation>
    </message>
    <message>
        <source>The operations, separated by commas: addition, subtraction, multiplication, division (or + - x /), or all (default addition, subtraction).</source>
        <translation>Las operaciones, separadas por comas: addition, subtraction, multiplication, division (o + - x /), o all (predeterminado: addition, subtraction).</translation>
    </message>
    <message>
        <source>The first numbers (the divisors of a division), 0 to %1: numbers and ranges such as 1-10 or 10-99 (default 1-10).</source>
        <translation>Los primeros números (los divisores de una división), de 0 a %1: números e intervalos como 1-10 o 10-99 (predeterminado: 1-10).</translation>
    </message>
    <message>
        <source>The second numbers (the quotients of a division), 0 to %1, written like the first values (default 1-10).</source>
        <translation>Los segundos números (los cocientes de una división), de 0 a %1, escritos como los primeros (predeterminado: 1-10).</translation>
    </message>
    <message>
        <source>Keep every sum at or below N, or none (default none).</source>
        <translation>Mantener cada suma en N o menos, o none (predeterminado: none).</translation>
    </message>
    <message>
        <source>Which number is missing: the answer, the first or the second number, or mixed in the blank shares (default mixed).</source>
        <translation>Qué número falta: answer (el resultado), first o second (el primer o el segundo número), o mixed, según los porcentajes de blank-shares (predeterminado: mixed).</translation>
    </message>
    <message>
        <source>On a mixed sheet, the shares in percent of blank answers, first and second numbers, as A,F,S (default 20,40,40).</source>
        <translation>En una hoja mixta, el porcentaje de huecos en el resultado, en el primer y en el segundo número, como A,F,S (predeterminado: 20,40,40).</translation>
    </message>
    <message>
        <source>Questions in groups of the four related facts of one triple (default no).</source>
        <translation>Ejercicios en grupos de las cuatro operaciones relacionadas de un mismo trío de números (predeterminado: no).</translation>
    </message>
    <message>
        <source>The blank drawn as a box or a line (default box).</source>
        <translation>El hueco dibujado como casilla (box) o como línea (line) (predeterminado: box).</translation>
    </message>
    <message>
        <source>Number the questions row by row, column by column, or not at all (default rows).</source>
        <translation>Numerar los ejercicios por filas, por columnas o no numerarlos (predeterminado: rows).</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>un número entero de %1 a %2</translation>
    </message>
    <message>
        <source>a number from %1 to %2</source>
        <translation>un número de %1 a %2</translation>
    </message>
    <message>
        <source>give %1</source>
        <translation>indica %1</translation>
    </message>
    <message>
        <source>give %1, or %2</source>
        <translation>indica %1, o %2</translation>
    </message>
    <message>
        <source>give %1 or %2</source>
        <translation>indica %1 o %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a range such as 1-9: two numbers from %2 to %3, the smaller first</source>
        <translation>&quot;%1&quot; no es un intervalo como 1-9: dos números de %2 a %3, el menor primero</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number or range from %2 to %3</source>
        <translation>&quot;%1&quot; no es un número ni un intervalo de %2 a %3</translation>
    </message>
    <message>
        <source>give %1 numbers from %2 to %3, separated by commas</source>
        <translation>indica %1 números de %2 a %3, separados por comas</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not %2</source>
        <translation>&quot;%1&quot; no es %2</translation>
    </message>
    <message>
        <source>give yes or no</source>
        <translation>indica yes o no</translation>
    </message>
    <message>
        <source>give at least one number from %1 to %2</source>
        <translation>indica al menos un número de %1 a %2</translation>
    </message>
    <message>
        <source>give at least one of %1</source>
        <translation>indica al menos uno de estos: %1</translation>
    </message>
    <message>
        <source>there is no option &quot;%1&quot;</source>
        <translation>no existe la opción &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The operations to practise, separated by commas: addition, subtraction, multiplication, division (or + - x /), or all (default addition).</source>
        <translation>Las operaciones que se practican, separadas por comas: addition, subtraction, multiplication, division (o + - x /), o all (predeterminado: addition).</translation>
    </message>
    <message>
        <source>The first numbers of the questions (the divisors of a division), 0 to 20: numbers and ranges such as 1-10 or 0,2,5-9 (default 1-10).</source>
        <translation>Los primeros números de los ejercicios (los divisores de una división), de 0 a 20: números e intervalos como 1-10 o 0,2,5-9 (predeterminado: 1-10).</translation>
    </message>
    <message>
        <source>The second numbers (the answers of a division), 0 to 20, written like the first values (default 1-5).</source>
        <translation>Los segundos números (los resultados de una división), de 0 a 20, escritos como los primeros (predeterminado: 1-5).</translation>
    </message>
    <message>
        <source>Keep every sum at or below N, 5 to 20, or none (default none).</source>
        <translation>Mantener cada suma en N o menos, de 5 a 20, o none (predeterminado: none).</translation>
    </message>
    <message>
        <source>Questions written one number above the other, or on one line (default vertical).</source>
        <translation>Ejercicios escritos con un número encima del otro, o en una línea (predeterminado: vertical).</translation>
    </message>
    <message>
        <source>Number the questions row by row, column by column, or not at all (default: as the last Quick Facts worksheet).</source>
        <translation>Numerar los ejercicios por filas, por columnas o no numerarlos (predeterminado: como la última hoja de Cálculo rápido).</translation>
    </message>
    <message>
        <source>A line to write each answer on (default yes).</source>
        <translation>Una línea para escribir cada resultado (predeterminado: yes).</translation>
    </message>
    <message>
        <source>The numbers the pupils fill in: random (as Hide Random: twenty draws, so up to 20 numbers), all, none (the default), or N numbers at random, 1 to %1.</source>
        <translation>Los números que completan los alumnos: random (como Ocultar al azar: veinte sorteos, es decir, hasta 20 números), all, none (el predeterminado), o N números al azar, de 1 a %1.</translation>
    </message>
    <message>
        <source>Whole rows to fill in, picked at random, 0 to %1 (default 0).</source>
        <translation>Filas enteras para completar, elegidas al azar, de 0 a %1 (predeterminado: 0).</translation>
    </message>
    <message>
        <source>Which table: multiplication 10 by 10 (the default), multiplication 12 by 12, or addition 10 by 10.</source>
        <translation>Qué tabla: de multiplicar de 10 por 10 (la predeterminada), de multiplicar de 12 por 12, o de sumar de 10 por 10.</translation>
    </message>
    <message>
        <source>Put the rows, the columns or both in random order (default none).</source>
        <translation>Poner en orden aleatorio las filas, las columnas o ambas (predeterminado: none).</translation>
    </message>
    <message>
        <source>How many addition questions, 0 to %1 (default %2); at most %1 questions in all.</source>
        <translation>Cuántos ejercicios de suma, de 0 a %1 (predeterminado: %2); como máximo %1 ejercicios en total.</translation>
    </message>
    <message>
        <source>How many subtraction questions, 0 to %1 (default %2); at most %1 questions in all.</source>
        <translation>Cuántos ejercicios de resta, de 0 a %1 (predeterminado: %2); como máximo %1 ejercicios en total.</translation>
    </message>
    <message>
        <source>How many multiplication questions, 0 to %1 (default %2); at most %1 questions in all.</source>
        <translation>Cuántos ejercicios de multiplicación, de 0 a %1 (predeterminado: %2); como máximo %1 ejercicios en total.</translation>
    </message>
    <message>
        <source>How many division questions, 0 to %1 (default %2); at most %1 questions in all.</source>
        <translation>Cuántos ejercicios de división, de 0 a %1 (predeterminado: %2); como máximo %1 ejercicios en total.</translation>
    </message>
</context>
<context>
    <name>PageZoom</name>
    <message>
        <source>Fit Page</source>
        <translation>Página completa</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>Ancho de página</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>The file is no longer there.</source>
        <translation>El archivo ya no está.</translation>
    </message>
    <message>
        <source>The file cannot be read (no permission?).</source>
        <translation>No se puede leer el archivo (¿falta permiso?).</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>The picture is too large to use.</source>
        <translation>La imagen es demasiado grande para usarla.</translation>
    </message>
    <message>
        <source>The file is not a picture (BMP, GIF, JPEG, PNG or WMF).</source>
        <translation>El archivo no es una imagen (BMP, GIF, JPEG, PNG o WMF).</translation>
    </message>
    <message>
        <source>The picture is damaged.</source>
        <translation>La imagen está dañada.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>La carpeta no existe.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>The path is a folder.</source>
        <translation>La ruta es una carpeta.</translation>
    </message>
    <message>
        <source>The file is too large.</source>
        <translation>El archivo es demasiado grande.</translation>
    </message>
    <message>
        <source>The drawing could not be read.</source>
        <translation>No se pudo leer el dibujo.</translation>
    </message>
    <message>
        <source>The file is not a picture in a known format.</source>
        <translation>El archivo no es una imagen en un formato conocido.</translation>
    </message>
    <message>
        <source>The picture is too large.</source>
        <translation>La imagen es demasiado grande.</translation>
    </message>
    <message>
        <source>The picture has no size.</source>
        <translation>La imagen no tiene tamaño.</translation>
    </message>
    <message>
        <source>The previously saved picture file could not be found.</source>
        <translation>No se encontró el archivo de imagen guardado anteriormente.</translation>
    </message>
    <message>
        <source>The selected picture could not be loaded. It may be corrupt or in the wrong format.</source>
        <translation>No se pudo cargar la imagen seleccionada. Puede estar dañada o tener un formato incorrecto.</translation>
    </message>
    <message>
        <source>The metafile is too large.</source>
        <translation>El metarchivo es demasiado grande.</translation>
    </message>
    <message>
        <source>The metafile header is incomplete.</source>
        <translation>El encabezado del metarchivo está incompleto.</translation>
    </message>
    <message>
        <source>The metafile has an empty picture frame.</source>
        <translation>El metarchivo tiene un marco de imagen vacío.</translation>
    </message>
    <message>
        <source>The file is not a Windows metafile.</source>
        <translation>El archivo no es un metarchivo de Windows.</translation>
    </message>
    <message>
        <source>The metafile has too many objects.</source>
        <translation>El metarchivo tiene demasiados objetos.</translation>
    </message>
    <message>
        <source>The metafile is truncated.</source>
        <translation>El metarchivo está truncado.</translation>
    </message>
    <message>
        <source>The metafile has a record of invalid size.</source>
        <translation>El metarchivo tiene un registro de tamaño no válido.</translation>
    </message>
    <message>
        <source>The metafile has too many records.</source>
        <translation>El metarchivo tiene demasiados registros.</translation>
    </message>
    <message>
        <source>The metafile has too many polygon points.</source>
        <translation>El metarchivo tiene demasiados puntos de polígono.</translation>
    </message>
    <message>
        <source>The metafile has too much text.</source>
        <translation>El metarchivo tiene demasiado texto.</translation>
    </message>
    <message>
        <source>The metafile&apos;s bitmaps are too large.</source>
        <translation>Los mapas de bits del metarchivo son demasiado grandes.</translation>
    </message>
    <message>
        <source>The metafile contains no drawing.</source>
        <translation>El metarchivo no contiene ningún dibujo.</translation>
    </message>
    <message>
        <source>The metafile draws nothing.</source>
        <translation>El metarchivo no dibuja nada.</translation>
    </message>
</context>
<context>
    <name>Presets</name>
    <message>
        <source>Addition facts to 10</source>
        <translation>Sumas hasta 10</translation>
    </message>
    <message>
        <source>Addition facts to 20</source>
        <translation>Sumas hasta 20</translation>
    </message>
    <message>
        <source>Subtraction within 20</source>
        <translation>Restas hasta 20</translation>
    </message>
    <message>
        <source>Addition and subtraction to 10</source>
        <translation>Sumas y restas hasta 10</translation>
    </message>
    <message>
        <source>×2, ×5 and ×10</source>
        <translation>×2, ×5 y ×10</translation>
    </message>
    <message>
        <source>The 7 times table</source>
        <translation>La tabla del 7</translation>
    </message>
    <message>
        <source>Times tables to 10 × 10</source>
        <translation>Tablas de multiplicar hasta 10 × 10</translation>
    </message>
    <message>
        <source>Division facts to 100</source>
        <translation>Divisiones hasta 100</translation>
    </message>
    <message>
        <source>Two-digit addition without regrouping</source>
        <translation>Sumas de dos cifras sin llevada</translation>
    </message>
    <message>
        <source>Two-digit addition with regrouping</source>
        <translation>Sumas de dos cifras con llevada</translation>
    </message>
    <message>
        <source>Two-digit subtraction without borrowing</source>
        <translation>Restas de dos cifras sin llevada</translation>
    </message>
    <message>
        <source>Three-digit addition with regrouping</source>
        <translation>Sumas de tres cifras con llevada</translation>
    </message>
    <message>
        <source>Three-digit subtraction with borrowing</source>
        <translation>Restas de tres cifras con llevada</translation>
    </message>
    <message>
        <source>Two-digit by one-digit multiplication</source>
        <translation>Multiplicaciones de dos cifras por una</translation>
    </message>
    <message>
        <source>Addition facts match-up</source>
        <translation>Relacionar sumas</translation>
    </message>
    <message>
        <source>Subtraction facts match-up</source>
        <translation>Relacionar restas</translation>
    </message>
    <message>
        <source>Multiplication facts match-up</source>
        <translation>Relacionar multiplicaciones</translation>
    </message>
    <message>
        <source>Division facts match-up</source>
        <translation>Relacionar divisiones</translation>
    </message>
    <message>
        <source>Four operations match-up</source>
        <translation>Relacionar las cuatro operaciones</translation>
    </message>
    <message>
        <source>Two-digit addition match-up</source>
        <translation>Relacionar sumas de dos cifras</translation>
    </message>
    <message>
        <source>Long division by one digit, no remainders</source>
        <translation>División larga entre una cifra, sin resto</translation>
    </message>
    <message>
        <source>Long division by one digit with remainders</source>
        <translation>División larga entre una cifra, con resto</translation>
    </message>
    <message>
        <source>Dividing by 2, 5 and 10</source>
        <translation>Dividir entre 2, 5 y 10</translation>
    </message>
    <message>
        <source>Zeros in the quotient</source>
        <translation>Ceros en el cociente</translation>
    </message>
    <message>
        <source>Four-digit numbers by one digit</source>
        <translation>Números de cuatro cifras entre una cifra</translation>
    </message>
    <message>
        <source>Long division by two digits</source>
        <translation>División larga entre dos cifras</translation>
    </message>
    <message>
        <source>Missing addends to 10</source>
        <translation>Sumandos que faltan hasta 10</translation>
    </message>
    <message>
        <source>Missing addends to 20</source>
        <translation>Sumandos que faltan hasta 20</translation>
    </message>
    <message>
        <source>Missing numbers in subtraction within 20</source>
        <translation>Números que faltan en restas hasta 20</translation>
    </message>
    <message>
        <source>Fact families to 20</source>
        <translation>Familias de operaciones hasta 20</translation>
    </message>
    <message>
        <source>Missing factors to 10 × 10</source>
        <translation>Factores que faltan hasta 10 × 10</translation>
    </message>
    <message>
        <source>Missing numbers in division to 100</source>
        <translation>Números que faltan en divisiones hasta 100</translation>
    </message>
    <message>
        <source>10 × 10 times table to fill in</source>
        <translation>Tabla de multiplicar de 10 × 10 para completar</translation>
    </message>
    <message>
        <source>10 × 10 with 20 gaps</source>
        <translation>10 × 10 con 20 huecos</translation>
    </message>
    <message>
        <source>Scrambled 10 × 10 with 20 gaps</source>
        <translation>10 × 10 desordenada con 20 huecos</translation>
    </message>
    <message>
        <source>Scrambled 12 × 12 with 20 gaps</source>
        <translation>12 × 12 desordenada con 20 huecos</translation>
    </message>
    <message>
        <source>Three rows of 12 × 12 to fill in</source>
        <translation>Tres filas de 12 × 12 para completar</translation>
    </message>
    <message>
        <source>Addition table to fill in</source>
        <translation>Tabla de sumar para completar</translation>
    </message>
    <message>
        <source>Scrambled addition table with 20 gaps</source>
        <translation>Tabla de sumar desordenada con 20 huecos</translation>
    </message>
    <message>
        <source>Hundred square with 20 gaps</source>
        <translation>Tabla del cien con 20 huecos</translation>
    </message>
    <message>
        <source>Count by 2s</source>
        <translation>Contar de 2 en 2</translation>
    </message>
    <message>
        <source>Count by 5s</source>
        <translation>Contar de 5 en 5</translation>
    </message>
    <message>
        <source>Count by 10s</source>
        <translation>Contar de 10 en 10</translation>
    </message>
    <message>
        <source>Count back from 100</source>
        <translation>Contar hacia atrás desde 100</translation>
    </message>
    <message>
        <source>Hundred square, two rows to fill in</source>
        <translation>Tabla del cien, dos filas para completar</translation>
    </message>
    <message>
        <source>there is no option &quot;%1&quot; for %2</source>
        <translation>no existe la opción &quot;%1&quot; para %2</translation>
    </message>
    <message>
        <source>unknown worksheet type &quot;%1&quot;</source>
        <translation>tipo de hoja de trabajo desconocido &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a preset for %2 worksheets</source>
        <translation>&quot;%1&quot; es una plantilla para hojas de trabajo de %2</translation>
    </message>
    <message>
        <source>is damaged (%1 at byte %2)</source>
        <translation>está dañado (%1 en el byte %2)</translation>
    </message>
    <message>
        <source>is damaged: it holds no preset</source>
        <translation>está dañado: no contiene ninguna plantilla</translation>
    </message>
    <message>
        <source>is damaged: it has no format version</source>
        <translation>está dañado: no tiene versión de formato</translation>
    </message>
    <message>
        <source>was made by a newer Tallymoor (preset format %1; this one reads format %2)</source>
        <translation>se creó con un Tallymoor más reciente (formato de plantilla %1; este lee el formato %2)</translation>
    </message>
    <message>
        <source>is for an unknown worksheet type &quot;%1&quot;</source>
        <translation>es para un tipo de hoja de trabajo desconocido &quot;%1&quot;</translation>
    </message>
    <message>
        <source>is damaged: the preset has no name</source>
        <translation>está dañado: la plantilla no tiene nombre</translation>
    </message>
    <message>
        <source>is damaged: its options are not a list of names and values</source>
        <translation>está dañado: sus opciones no son una lista de nombres y valores</translation>
    </message>
    <message>
        <source>has an option that does not fit: %1</source>
        <translation>tiene una opción que no encaja: %1</translation>
    </message>
    <message>
        <source>has options that do not fit together: %1</source>
        <translation>tiene opciones que no encajan entre sí: %1</translation>
    </message>
    <message>
        <source>The preset file %1 cannot be read: %2</source>
        <translation>No se puede leer el archivo de plantilla %1: %2</translation>
    </message>
    <message>
        <source>The preset file %1 is too large to be a preset</source>
        <translation>El archivo de plantilla %1 es demasiado grande para ser una plantilla</translation>
    </message>
    <message>
        <source>The preset file %1 %2</source>
        <translation>El archivo de plantilla %1 %2</translation>
    </message>
    <message>
        <source>The preset file %1 cannot be written: %2</source>
        <translation>No se puede escribir el archivo de plantilla %1: %2</translation>
    </message>
    <message>
        <source>The preset file %1 has the name of another preset, &quot;%2&quot;</source>
        <translation>El archivo de plantilla %1 tiene el nombre de otra plantilla, &quot;%2&quot;</translation>
    </message>
    <message>
        <source>A preset needs a name.</source>
        <translation>Una plantilla necesita un nombre.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the name of a built-in preset; give yours another name.</source>
        <translation>&quot;%1&quot; es el nombre de una plantilla incorporada; ponle otro nombre a la tuya.</translation>
    </message>
    <message>
        <source>There is already a preset named &quot;%1&quot;.</source>
        <translation>Ya existe una plantilla llamada &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The preset &quot;%1&quot; cannot be kept: %2</source>
        <translation>No se puede guardar la plantilla &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made</source>
        <translation>No se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>Built-in presets keep their names.</source>
        <translation>Las plantillas incorporadas no se pueden renombrar.</translation>
    </message>
    <message>
        <source>Built-in presets cannot be deleted.</source>
        <translation>Las plantillas incorporadas no se pueden eliminar.</translation>
    </message>
    <message>
        <source>The preset file %1 cannot be deleted</source>
        <translation>No se puede eliminar el archivo de plantilla %1</translation>
    </message>
    <message>
        <source>Addition facts to 10 in large print</source>
        <translation>Sumas hasta 10 en letra grande</translation>
    </message>
    <message>
        <source>Two-digit addition in large print</source>
        <translation>Sumas de dos cifras en letra grande</translation>
    </message>
    <message>
        <source>Addition facts match-up in large print</source>
        <translation>Relacionar sumas en letra grande</translation>
    </message>
    <message>
        <source>Long division by one digit in large print</source>
        <translation>División larga entre una cifra en letra grande</translation>
    </message>
    <message>
        <source>Missing addends to 10 in large print</source>
        <translation>Sumandos que faltan hasta 10 en letra grande</translation>
    </message>
    <message>
        <source>is damaged: its large print is neither true nor false</source>
        <translation>está dañado: su letra grande no es ni true ni false</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>No se pudo crear la carpeta %1.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>El disco está lleno.</translation>
    </message>
    <message>
        <source>The worksheet file %1 could not be written (%2).</source>
        <translation>No se pudo escribir el archivo de hoja de trabajo %1 (%2).</translation>
    </message>
    <message>
        <source>These names do not fit the header even in the smallest type: %1. Shorten them in the list of names.</source>
        <translation>Estos nombres no caben en el encabezado ni con la letra más pequeña: %1. Acórtalos en la lista de nombres.</translation>
    </message>
    <message>
        <source>A class set has 1 to %1 versions; %2 were asked for.</source>
        <translation>Un juego para la clase tiene de 1 a %1 versiones; se han pedido %2.</translation>
    </message>
    <message>
        <source>There are %1 names but only %2 versions: every pupil needs a version.</source>
        <translation>Hay %1 nombres pero solo %2 versiones: cada alumno necesita una versión.</translation>
    </message>
    <message>
        <source>No PDF file was named for the class set.</source>
        <translation>No se ha indicado ningún archivo PDF para el juego de la clase.</translation>
    </message>
    <message>
        <source>Paper code %1 is not Letter (1), Legal (5) or A4 (9).</source>
        <translation>El código de papel %1 no es Carta (1), Legal (5) ni A4 (9).</translation>
    </message>
    <message>
        <source>The answer keys need a PDF file of their own.</source>
        <translation>Las hojas de respuestas necesitan un archivo PDF propio.</translation>
    </message>
    <message>
        <source>The questions need a CSV file of their own.</source>
        <translation>Los ejercicios necesitan un archivo CSV propio.</translation>
    </message>
    <message>
        <source>%1 is too large to be a list of names.</source>
        <translation>%1 es demasiado grande para ser una lista de nombres.</translation>
    </message>
    <message>
        <source>The list of names %1 cannot be read.</source>
        <translation>No se puede leer la lista de nombres %1.</translation>
    </message>
    <message>
        <source>This kind of worksheet cannot be made into a class set.</source>
        <translation>Con este tipo de hoja de trabajo no se puede crear un juego para la clase.</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <translation>no se pudieron dibujar las páginas</translation>
    </message>
    <message>
        <source>The file was not opened.</source>
        <translation>No se abrió el archivo.</translation>
    </message>
    <message>
        <source>The PDF file could not be written: %1 (%2)</source>
        <translation>No se pudo escribir el archivo PDF: %1 (%2)</translation>
    </message>
    <message>
        <source>The print spooler (CUPS) is not running or does not answer</source>
        <translation>La cola de impresión (CUPS) no está en marcha o no responde</translation>
    </message>
    <message>
        <source>Nothing was printed.</source>
        <translation>No se imprimió nada.</translation>
    </message>
    <message>
        <source>Nothing was printed on the printer &quot;%1&quot;.</source>
        <translation>No se imprimió nada en la impresora &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>No hay ninguna impresora instalada.</translation>
    </message>
    <message>
        <source>The print spooler has no printer of that name.</source>
        <translation>La cola de impresión no tiene ninguna impresora con ese nombre.</translation>
    </message>
    <message>
        <source>The printer is not accepting jobs</source>
        <translation>La impresora no acepta trabajos</translation>
    </message>
    <message>
        <source>The job did not reach the print spooler.</source>
        <translation>El trabajo no llegó a la cola de impresión.</translation>
    </message>
    <message>
        <source>The print spooler refused the job</source>
        <translation>La cola de impresión rechazó el trabajo</translation>
    </message>
    <message>
        <source>The print spooler gave up the job</source>
        <translation>La cola de impresión abandonó el trabajo</translation>
    </message>
    <message>
        <source>The print system&apos;s library lacks %1.</source>
        <translation>A la biblioteca del sistema de impresión le falta %1.</translation>
    </message>
</context>
<context>
    <name>QuestionStops</name>
    <message>
        <source>number %1, Enter changes it</source>
        <translation>número %1, Intro para cambiarlo</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>additions</source>
        <translation>sumas</translation>
    </message>
    <message>
        <source>subtractions</source>
        <translation>restas</translation>
    </message>
    <message>
        <source>multiplications</source>
        <translation>multiplicaciones</translation>
    </message>
    <message>
        <source> without carrying</source>
        <translation> sin llevada</translation>
    </message>
    <message>
        <source> without borrowing</source>
        <translation> sin llevada</translation>
    </message>
    <message>
        <source> with carrying</source>
        <translation> con llevada</translation>
    </message>
    <message>
        <source> with borrowing</source>
        <translation> con llevada</translation>
    </message>
    <message>
        <source> carrying in every column</source>
        <translation> con llevada en todas las columnas</translation>
    </message>
    <message>
        <source> borrowing in every column</source>
        <translation> con llevada en todas las columnas</translation>
    </message>
    <message>
        <source>a %1-digit and a %2-digit number</source>
        <translation>un número de %1 cifras y otro de %2 cifras</translation>
    </message>
    <message>
        <source>A subtraction of %1 would go below zero: give the second number no more digits than the first.</source>
        <translation>Una resta de %1 daría menos de cero: el segundo número no puede tener más cifras que el primero.</translation>
    </message>
    <message>
        <source>There are no %1 of %2%3. Choose other digits or another regrouping.</source>
        <translation>No hay %1 de %2%3. Elige otras cifras u otro tipo de llevada.</translation>
    </message>
    <message>
        <source>There are only %1 different %2 of %3%4, fewer than the %5 questions asked for.</source>
        <translation>Solo hay %1 %2 distintas de %3%4, menos que los %5 ejercicios pedidos.</translation>
    </message>
    <message>
        <source>no divisor is chosen</source>
        <translation>no se ha elegido ningún divisor</translation>
    </message>
    <message>
        <source>the dividends have no digit count between %1 and %2</source>
        <translation>los dividendos no tienen un número de cifras entre %1 y %2</translation>
    </message>
    <message>
        <source>without a remainder</source>
        <translation>sin resto</translation>
    </message>
    <message>
        <source>with a remainder</source>
        <translation>con resto</translation>
    </message>
    <message>
        <source>with or without a remainder</source>
        <translation>con o sin resto</translation>
    </message>
    <message>
        <source> and a zero in the quotient</source>
        <translation> y con un cero en el cociente</translation>
    </message>
    <message>
        <source> and no zero in the quotient</source>
        <translation> y sin ningún cero en el cociente</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>no dividend of %1 digits divides by the chosen divisors %2%3</source>
        <translation>ningún dividendo de %1 cifras se puede dividir entre los divisores elegidos %2%3</translation>
    </message>
    <message>
        <source>Addition takes 1 to %1 digits in the first number and 1 to %2 in the second.</source>
        <translation>La suma admite de 1 a %1 cifras en el primer número y de 1 a %2 en el segundo.</translation>
    </message>
    <message>
        <source>Subtraction takes 1 to %1 digits in the first number and 1 to %2 in the second.</source>
        <translation>La resta admite de 1 a %1 cifras en el primer número y de 1 a %2 en el segundo.</translation>
    </message>
    <message>
        <source>Multiplication takes 1 to %1 digits in the first number and 1 to %2 in the second.</source>
        <translation>La multiplicación admite de 1 a %1 cifras en el primer número y de 1 a %2 en el segundo.</translation>
    </message>
    <message>
        <source>These %1 questions do not fit at size %2. No size makes them fit.</source>
        <translation>Estos %1 ejercicios no caben con el tamaño %2. No caben con ningún tamaño.</translation>
    </message>
    <message>
        <source>These %1 questions do not fit at size %2. Use size %3.</source>
        <translation>Estos %1 ejercicios no caben con el tamaño %2. Usa el tamaño %3.</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>Question %1: %2, answer %3</source>
        <translation>Ejercicio %1: %2, resultado %3</translation>
    </message>
    <message>
        <source>Question %1: %2</source>
        <translation>Ejercicio %1: %2</translation>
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
        <translation>Hebreo</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Árabe</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Griego</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Báltico</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Centroeuropeo</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Cirílico</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The settings file %1 %2.

Tallymoor uses its default settings and does not write to that file.</source>
        <translation>El archivo de configuración %1 %2.

Tallymoor usa su configuración predeterminada y no escribe en ese archivo.</translation>
    </message>
    <message>
        <source>is a link to nothing</source>
        <translation>es un enlace que no apunta a nada</translation>
    </message>
    <message>
        <source>is a link to a device, a pipe, a socket or a folder, not to a file</source>
        <translation>es un enlace a un dispositivo, una tubería, un socket o una carpeta, no a un archivo</translation>
    </message>
    <message>
        <source>is a device, a pipe, a socket or a folder, not a file</source>
        <translation>es un dispositivo, una tubería, un socket o una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>is a link to a file of another user</source>
        <translation>es un enlace a un archivo de otro usuario</translation>
    </message>
    <message>
        <source>is far too large (%1 bytes) to hold settings</source>
        <translation>es demasiado grande (%1 bytes) para contener una configuración</translation>
    </message>
</context>
<context>
    <name>TableStops</name>
    <message>
        <source>row %1, column %2</source>
        <translation>fila %1, columna %2</translation>
    </message>
    <message>
        <source>blank, answer %1</source>
        <translation>en blanco, respuesta %1</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>en blanco</translation>
    </message>
    <message>
        <source>Enter shows it</source>
        <translation>Intro para mostrarlo</translation>
    </message>
    <message>
        <source>Enter hides it</source>
        <translation>Intro para ocultarlo</translation>
    </message>
    <message>
        <source>column factor, Enter hides its column</source>
        <translation>factor de columna, Intro para ocultar su columna</translation>
    </message>
    <message>
        <source>row factor, Enter hides its row</source>
        <translation>factor de fila, Intro para ocultar su fila</translation>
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
    <message>
        <source>Made with Tallymoor</source>
        <translation>Hecho con Tallymoor</translation>
    </message>
</context>
<context>
    <name>WorksheetDocument</name>
    <message>
        <source>Large print holds %1 questions on the page: the sheet has %1 instead of %2.</source>
        <translation>En letra grande caben %1 ejercicios en la página: la hoja de trabajo tiene %1 en lugar de %2.</translation>
    </message>
</context>
<context>
    <name>WorksheetTypes</name>
    <message>
        <source>Number Operations</source>
        <translation>Operaciones con números</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tablas</translation>
    </message>
    <message>
        <source>Quick Facts</source>
        <translation>Cálculo rápido</translation>
    </message>
    <message>
        <source>Column Arithmetic</source>
        <translation>Operaciones en columna</translation>
    </message>
    <message>
        <source>Basic Operations Match-Up</source>
        <translation>Relacionar operaciones</translation>
    </message>
    <message>
        <source>Long Division</source>
        <translation>División larga</translation>
    </message>
    <message>
        <source>Missing Numbers</source>
        <translation>Números que faltan</translation>
    </message>
    <message>
        <source>Multiplication and Addition Tables</source>
        <translation>Tablas de multiplicar y de sumar</translation>
    </message>
    <message>
        <source>Hundred Table</source>
        <translation>Tabla del cien</translation>
    </message>
</context>
</TS>
