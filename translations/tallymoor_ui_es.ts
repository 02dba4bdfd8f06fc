<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Arithmetic worksheets for the classroom and home.

Made by Pemberlane for teachers and parents.</source>
        <translation>Hojas de trabajo de aritmética para el aula y el hogar.

Creado por Pemberlane para docentes y familias.</translation>
    </message>
    <message>
        <source>About Tallymoor 3.0</source>
        <translation>Acerca de Tallymoor 3.0</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Close About</source>
        <translation>Cerrar Acerca de</translation>
    </message>
</context>
<context>
    <name>ColumnArithmeticControls</name>
    <message>
        <source>&amp;Questions:</source>
        <translation>&amp;Ejercicios:</translation>
    </message>
    <message>
        <source>Number of questions, 1 to 60.</source>
        <translation>Número de ejercicios, de 1 a 60.</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Cifras</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Primero</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Segundo</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Menos</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Por</translation>
    </message>
    <message>
        <source>Digits of the first number.</source>
        <translation>Cifras del primer número.</translation>
    </message>
    <message>
        <source>Digits of the second number.</source>
        <translation>Cifras del segundo número.</translation>
    </message>
    <message>
        <source>Carrying and Borrowing</source>
        <translation>Llevadas</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Sometimes</source>
        <translation>A veces</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Siempre</translation>
    </message>
    <message>
        <source>In every column</source>
        <translation>En cada columna</translation>
    </message>
    <message>
        <source>Carry boxes</source>
        <translation>Casillas de llevadas</translation>
    </message>
    <message>
        <source>Small boxes above the columns for carries and borrows.</source>
        <translation>Casillas pequeñas sobre las columnas para las llevadas.</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>Light squares behind the digits.</source>
        <translation>Cuadros claros detrás de las cifras.</translation>
    </message>
    <message>
        <source>Questions per row:</source>
        <translation>Ejercicios por fila:</translation>
    </message>
    <message>
        <source>Questions in one row, 1 to 9.</source>
        <translation>Ejercicios en una fila, de 1 a 9.</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>Numeración</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>By Row</source>
        <translation>Por filas</translation>
    </message>
    <message>
        <source>By Column</source>
        <translation>Por columnas</translation>
    </message>
    <message>
        <source>Distribution of Operations</source>
        <translation>Distribución de las operaciones</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aleatoria</translation>
    </message>
    <message>
        <source>Questions per row</source>
        <translation>Ejercicios por fila</translation>
    </message>
</context>
<context>
    <name>CustomQuotesDialog</name>
    <message>
        <source>Quotations</source>
        <translation>Citas</translation>
    </message>
    <message>
        <source>Text Document (*.txt)</source>
        <translation>Documento de texto (*.txt)</translation>
    </message>
    <message>
        <source>Custom Quotation and Riddle Editor</source>
        <translation>Editor de citas y adivinanzas propias</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>A&amp;gregar</translation>
    </message>
    <message>
        <source>Add word to list.</source>
        <translation>Agregar el texto a la lista.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>Cancels changes and closes window.</source>
        <translation>Descarta los cambios y cierra la ventana.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>&amp;Delete Selected Rows</source>
        <translation>&amp;Eliminar filas seleccionadas</translation>
    </message>
    <message>
        <source>Quotation or Riddle</source>
        <translation>Cita o adivinanza</translation>
    </message>
    <message>
        <source>No rows have been selected for deletion.</source>
        <translation>No se ha seleccionado ninguna fila para eliminar.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read.</source>
        <translation>No se pudo leer el archivo &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>The list could not be saved to &quot;%1&quot;.

%2</source>
        <translation>No se pudo guardar la lista en &quot;%1&quot;.

%2</translation>
    </message>
    <message>
        <source>Save your changes?</source>
        <translation>¿Guardar los cambios?</translation>
    </message>
    <message>
        <source>New quotation or riddle</source>
        <translation>Nueva cita o adivinanza</translation>
    </message>
</context>
<context>
    <name>DialogButtons</name>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Shows help for this menu.</source>
        <translation>Muestra la ayuda de esta ventana.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Saves changes and closes window.</source>
        <translation>Guarda los cambios y cierra la ventana.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Cancels changes and closes window.</source>
        <translation>Descarta los cambios y cierra la ventana.</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Prints the current worksheet.</source>
        <translation>Imprime la hoja de trabajo actual.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>Closes this window.</source>
        <translation>Cierra esta ventana.</translation>
    </message>
</context>
<context>
    <name>ExplorerStrip</name>
    <message>
        <source>Show Worksheet Explorer</source>
        <translation>Mostrar el explorador de hojas</translation>
    </message>
    <message>
        <source>Worksheet Explorer</source>
        <translation>Explorador de hojas</translation>
    </message>
</context>
<context>
    <name>ExportCommands</name>
    <message>
        <source>PDF Document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>It is the worksheet&apos;s own file.</source>
        <translation>Es el archivo de la propia hoja de trabajo.</translation>
    </message>
    <message>
        <source>Making the worksheets...</source>
        <translation>Creando las hojas de trabajo...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Export Class Set</source>
        <translation>Exportar juego para la clase</translation>
    </message>
    <message>
        <source>Export Questions as CSV</source>
        <translation>Exportar ejercicios como CSV</translation>
    </message>
    <message>
        <source>CSV File (*.csv)</source>
        <translation>Archivo CSV (*.csv)</translation>
    </message>
    <message>
        <source>Class Set.pdf</source>
        <translation>Juego para la clase.pdf</translation>
    </message>
</context>
<context>
    <name>ExportNotice</name>
    <message>
        <source>&amp;Open PDF</source>
        <translation>&amp;Abrir PDF</translation>
    </message>
    <message>
        <source>Opens the exported file in the desktop&apos;s PDF viewer.</source>
        <translation>Abre el archivo exportado en el visor de PDF del escritorio.</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Exportado a %1</translation>
    </message>
</context>
<context>
    <name>FitWarning</name>
    <message>
        <source>Print the worksheet as it is?</source>
        <translation>¿Imprimir la hoja de trabajo tal como está?</translation>
    </message>
    <message>
        <source>Export the worksheet as it is?</source>
        <translation>¿Exportar la hoja de trabajo tal como está?</translation>
    </message>
</context>
<context>
    <name>FormattingControls</name>
    <message>
        <source>Worksheet font</source>
        <translation>Fuente de la hoja de trabajo</translation>
    </message>
    <message>
        <source>Worksheet font size</source>
        <translation>Tamaño de fuente de la hoja de trabajo</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Color de fuente</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Color de línea</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>Estilo de línea</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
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
        <translation>Personalizar el encabezado y el pie de página</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Applies changes and closes this dialog.</source>
        <translation>Aplica los cambios y cierra la ventana.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Cancels changes and closes window.</source>
        <translation>Descarta los cambios y cierra la ventana.</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>A&amp;plicar</translation>
    </message>
    <message>
        <source>Applies changes without closing dialog.</source>
        <translation>Aplica los cambios sin cerrar la ventana.</translation>
    </message>
    <message>
        <source>Hel&amp;p</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Shows help for this dialog.</source>
        <translation>Muestra la ayuda de esta ventana.</translation>
    </message>
    <message>
        <source>Header preview</source>
        <translation>Vista previa del encabezado</translation>
    </message>
    <message>
        <source>Footer preview</source>
        <translation>Vista previa del pie de página</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>Estilo de línea</translation>
    </message>
    <message>
        <source>Right-click on the text fields to change the font size.</source>
        <translation>Clic derecho en los campos de texto para cambiar el tamaño de fuente.</translation>
    </message>
    <message>
        <source>Show Picture</source>
        <translation>Mostrar imagen</translation>
    </message>
    <message>
        <source>Show picture.</source>
        <translation>Mostrar la imagen.</translation>
    </message>
    <message>
        <source>New Picture...</source>
        <translation>Nueva imagen...</translation>
    </message>
    <message>
        <source>Select new picture.</source>
        <translation>Elegir una imagen nueva.</translation>
    </message>
    <message>
        <source>Auto Date</source>
        <translation>Fecha automática</translation>
    </message>
    <message>
        <source>Automatically stamps date on worksheets in selected field.</source>
        <translation>Pone la fecha automáticamente en el campo elegido de las hojas de trabajo.</translation>
    </message>
    <message>
        <source>Date Field</source>
        <translation>Campo de la fecha</translation>
    </message>
    <message>
        <source>Select field for date display.</source>
        <translation>Elegir el campo donde aparece la fecha.</translation>
    </message>
    <message>
        <source>Auto Quote / Riddle</source>
        <translation>Cita / adivinanza automática</translation>
    </message>
    <message>
        <source>Automatically generates a new riddle or quotation for each worksheet.</source>
        <translation>Genera automáticamente una adivinanza o cita nueva para cada hoja de trabajo.</translation>
    </message>
    <message>
        <source>Select quotation, riddle, or custom.</source>
        <translation>Elegir cita, adivinanza o texto propio.</translation>
    </message>
    <message>
        <source>Generate New</source>
        <translation>Generar otra</translation>
    </message>
    <message>
        <source>Generates a new riddle or quotation.</source>
        <translation>Genera una adivinanza o cita nueva.</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Propias...</translation>
    </message>
    <message>
        <source>Create a custom quotation or riddle.</source>
        <translation>Crear una cita o adivinanza propia.</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Right click to change font size.</source>
        <translation>Clic derecho para cambiar el tamaño de fuente.</translation>
    </message>
    <message>
        <source>Field 1</source>
        <translation>Campo 1</translation>
    </message>
    <message>
        <source>Header: field 1.</source>
        <translation>Encabezado: campo 1.</translation>
    </message>
    <message>
        <source>Field 2</source>
        <translation>Campo 2</translation>
    </message>
    <message>
        <source>Header: field 2</source>
        <translation>Encabezado: campo 2</translation>
    </message>
    <message>
        <source>Field 3</source>
        <translation>Campo 3</translation>
    </message>
    <message>
        <source>Header: field 3</source>
        <translation>Encabezado: campo 3</translation>
    </message>
    <message>
        <source>Field 4</source>
        <translation>Campo 4</translation>
    </message>
    <message>
        <source>Header: field 4</source>
        <translation>Encabezado: campo 4</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Header: title</source>
        <translation>Encabezado: título</translation>
    </message>
    <message>
        <source>Riddle/Quotation</source>
        <translation>Adivinanza/cita</translation>
    </message>
    <message>
        <source>Header: riddle, quotation</source>
        <translation>Encabezado: adivinanza, cita</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Header: instructions</source>
        <translation>Encabezado: instrucciones</translation>
    </message>
    <message>
        <source>Field 5</source>
        <translation>Campo 5</translation>
    </message>
    <message>
        <source>Footer: field 5</source>
        <translation>Pie de página: campo 5</translation>
    </message>
    <message>
        <source>Field 6</source>
        <translation>Campo 6</translation>
    </message>
    <message>
        <source>Footer: field 6</source>
        <translation>Pie de página: campo 6</translation>
    </message>
    <message>
        <source>Quotation</source>
        <translation>Cita</translation>
    </message>
    <message>
        <source>Riddle</source>
        <translation>Adivinanza</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Propias</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Campos</translation>
    </message>
    <message>
        <source>Turn fields on or off.</source>
        <translation>Activar o desactivar campos.</translation>
    </message>
    <message>
        <source>Font and line options.</source>
        <translation>Opciones de fuente y línea.</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Picture options.</source>
        <translation>Opciones de imagen.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Date options.</source>
        <translation>Opciones de fecha.</translation>
    </message>
    <message>
        <source>Riddle and quotation options.</source>
        <translation>Opciones de adivinanzas y citas.</translation>
    </message>
    <message>
        <source>%1 Pt</source>
        <translation>%1 pt</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Picture on left side of header.</source>
        <translation>Imagen a la izquierda del encabezado.</translation>
    </message>
    <message>
        <source>Picture on right side of header.</source>
        <translation>Imagen a la derecha del encabezado.</translation>
    </message>
</context>
<context>
    <name>HelpBrowser</name>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Page not found&lt;/title&gt;&lt;link rel=&quot;stylesheet&quot; type=&quot;text/css&quot; href=&quot;help.css&quot;&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;Page not found&lt;/h1&gt;&lt;p&gt;The page &quot;%1&quot; is not in this help file.&lt;/p&gt;&lt;p&gt;Choose a topic from the Contents, the Index or the Search tab.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;Página no encontrada&lt;/title&gt;&lt;link rel=&quot;stylesheet&quot; type=&quot;text/css&quot; href=&quot;help.css&quot;&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;Página no encontrada&lt;/h1&gt;&lt;p&gt;La página &quot;%1&quot; no está en este archivo de ayuda.&lt;/p&gt;&lt;p&gt;Los temas están en las pestañas Contenido, Índice y Buscar.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>HelpCollection</name>
    <message>
        <source>%1 is not a help file.</source>
        <translation>%1 no es un archivo de ayuda.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Tallymoor Help</source>
        <translation>Ayuda de Tallymoor</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>Índ&amp;ice</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Type a word to look for</source>
        <translation>Escribir una palabra para buscar</translation>
    </message>
    <message>
        <source>&amp;Look for:</source>
        <translation>&amp;Texto a buscar:</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navegación</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;link rel=&quot;stylesheet&quot; type=&quot;text/css&quot; href=&quot;%1&quot;&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;%2&lt;/h1&gt;&lt;p&gt;This word is found in these topics:&lt;/p&gt;&lt;ul&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;link rel=&quot;stylesheet&quot; type=&quot;text/css&quot; href=&quot;%1&quot;&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;%2&lt;/h1&gt;&lt;p&gt;Esta palabra aparece en estos temas:&lt;/p&gt;&lt;ul&gt;</translation>
    </message>
</context>
<context>
    <name>HundredTableForm</name>
    <message>
        <source>Start at:</source>
        <translation>Empezar en:</translation>
    </message>
    <message>
        <source>Number to start from.</source>
        <translation>Número por el que empieza la tabla.</translation>
    </message>
    <message>
        <source>Increment by:</source>
        <translation>Incremento:</translation>
    </message>
    <message>
        <source>Amount to increment by.</source>
        <translation>Cantidad que se suma cada vez.</translation>
    </message>
</context>
<context>
    <name>LongDivisionForm</name>
    <message>
        <source>&amp;Questions:</source>
        <translation>&amp;Ejercicios:</translation>
    </message>
    <message>
        <source>Digits:</source>
        <translation>Cifras:</translation>
    </message>
    <message>
        <source>Digits of the dividends.</source>
        <translation>Cifras de los dividendos.</translation>
    </message>
    <message>
        <source>Fewest digits of the dividends</source>
        <translation>Mínimo de cifras de los dividendos</translation>
    </message>
    <message>
        <source>Most digits of the dividends</source>
        <translation>Máximo de cifras de los dividendos</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Divisors</source>
        <translation>Divisores</translation>
    </message>
    <message>
        <source>These:</source>
        <translation>Estos:</translation>
    </message>
    <message>
        <source>All of</source>
        <translation>Todos los de</translation>
    </message>
    <message>
        <source>1 digit (2 to 9)</source>
        <translation>1 cifra (2 a 9)</translation>
    </message>
    <message>
        <source>2 digits (10 to 99)</source>
        <translation>2 cifras (10 a 99)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Permitido</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Siempre</translation>
    </message>
    <message>
        <source>Either</source>
        <translation>Indiferente</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Digit grid</source>
        <translation>Cuadrícula de cifras</translation>
    </message>
    <message>
        <source>No questions can be made: %1.</source>
        <translation>No se pueden crear ejercicios: %1.</translation>
    </message>
    <message>
        <source>Remainders</source>
        <translation>Restos</translation>
    </message>
    <message>
        <source>Zero in the quotient</source>
        <translation>Cero en el cociente</translation>
    </message>
</context>
<context>
    <name>MainMessages</name>
    <message>
        <source>%1 is not available in this version of Tallymoor yet.</source>
        <translation>%1 todavía no está disponible en esta versión de Tallymoor.</translation>
    </message>
    <message>
        <source>There is nothing to save. Please open a worksheet first.</source>
        <translation>No hay nada que guardar. Primero hay que abrir una hoja de trabajo.</translation>
    </message>
    <message>
        <source>There is nothing to print. Please open a worksheet first.</source>
        <translation>No hay nada que imprimir. Primero hay que abrir una hoja de trabajo.</translation>
    </message>
    <message>
        <source>A worksheet must be open before the &apos;Customize the Header and Footer&apos; menu can be accessed.</source>
        <translation>Para acceder al menú &quot;Personalizar el encabezado y el pie de página&quot; debe haber una hoja de trabajo abierta.</translation>
    </message>
    <message>
        <source>There is no worksheet open that can be closed.</source>
        <translation>No hay ninguna hoja de trabajo abierta que se pueda cerrar.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Main Toolbar</source>
        <translation>Barra de herramientas principal</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Reopen</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>C&amp;errar</translation>
    </message>
    <message>
        <source>Clos&amp;e All</source>
        <translation>Cerrar &amp;todo</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Export C&amp;lass Set...</source>
        <translation>Exportar &amp;juego para la clase...</translation>
    </message>
    <message>
        <source>Page Set&amp;up...</source>
        <translation>Config&amp;urar página...</translation>
    </message>
    <message>
        <source>E&amp;xit Program</source>
        <translation>&amp;Salir del programa</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Show Worksheet Explorer</source>
        <translation>&amp;Mostrar explorador de hojas</translation>
    </message>
    <message>
        <source>&amp;Hide Worksheet Explorer</source>
        <translation>&amp;Ocultar explorador de hojas</translation>
    </message>
    <message>
        <source>Save Options as Preset...</source>
        <translation>Guardar opciones como plantilla...</translation>
    </message>
    <message>
        <source>Open a worksheet first: a preset keeps the options of a worksheet.</source>
        <translation>Primero hay que abrir una hoja de trabajo: una plantilla guarda las opciones de una hoja de trabajo.</translation>
    </message>
    <message>
        <source>Manage Presets...</source>
        <translation>Administrar plantillas...</translation>
    </message>
    <message>
        <source>&amp;Customize the Header and Footer...</source>
        <translation>&amp;Personalizar el encabezado y el pie de página...</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>Pr&amp;eferencias...</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Ventana</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Contenido...</translation>
    </message>
    <message>
        <source>&amp;Index...</source>
        <translation>Índ&amp;ice...</translation>
    </message>
    <message>
        <source>&amp;Search...</source>
        <translation>&amp;Buscar...</translation>
    </message>
    <message>
        <source>&amp;Tips...</source>
        <translation>C&amp;onsejos...</translation>
    </message>
    <message>
        <source>&amp;Internet WebSite</source>
        <translation>Sitio &amp;web en Internet</translation>
    </message>
    <message>
        <source>&amp;About Tallymoor</source>
        <translation>&amp;Acerca de Tallymoor</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascada</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be found.</source>
        <translation>No se encontró el archivo &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <source>Export as P&amp;DF...</source>
        <translation>Exportar como PDF...</translation>
    </message>
    <message>
        <source>Export &amp;Questions as CSV...</source>
        <translation>Exportar ejercicios como CSV...</translation>
    </message>
    <message>
        <source>Worksheet windows, up and down</source>
        <translation>Ventanas de hojas de trabajo, arriba y abajo</translation>
    </message>
    <message>
        <source>Worksheet windows, left and right</source>
        <translation>Ventanas de hojas de trabajo, izquierda y derecha</translation>
    </message>
</context>
<context>
    <name>ManagePresetsDialog</name>
    <message>
        <source>Manage Presets</source>
        <translation>Administrar plantillas</translation>
    </message>
    <message>
        <source>Built-in presets come with Tallymoor. Your own are kept in %1.</source>
        <translation>Las plantillas integradas vienen con Tallymoor. Las propias se guardan en %1.</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Plantilla</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Hoja de trabajo</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Renombrar...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xportar...</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>Integrada</translation>
    </message>
    <message>
        <source>Yours</source>
        <translation>Propia</translation>
    </message>
    <message>
        <source>Rename Preset</source>
        <translation>Renombrar plantilla</translation>
    </message>
    <message>
        <source>New name of the preset &quot;%1&quot;:</source>
        <translation>Nuevo nombre de la plantilla &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>Delete the preset &quot;%1&quot;?</source>
        <translation>¿Eliminar la plantilla &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Import Preset</source>
        <translation>Importar plantilla</translation>
    </message>
    <message>
        <source>Export Preset</source>
        <translation>Exportar plantilla</translation>
    </message>
    <message>
        <source>Tallymoor Preset (*.json)</source>
        <translation>Plantilla de Tallymoor (*.json)</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Plantillas</translation>
    </message>
</context>
<context>
    <name>MatchUpControls</name>
    <message>
        <source>Addition</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Addition Questions:</source>
        <translation>Ejercicios de suma:</translation>
    </message>
    <message>
        <source>Number of addition questions.</source>
        <translation>Número de ejercicios de suma.</translation>
    </message>
    <message>
        <source>1st Addend:</source>
        <translation>1.er sumando:</translation>
    </message>
    <message>
        <source>2nd Addend:</source>
        <translation>2.º sumando:</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Resta</translation>
    </message>
    <message>
        <source>Subtraction Questions:</source>
        <translation>Ejercicios de resta:</translation>
    </message>
    <message>
        <source>Number of subtraction questions.</source>
        <translation>Número de ejercicios de resta.</translation>
    </message>
    <message>
        <source>Minuend:</source>
        <translation>Minuendo:</translation>
    </message>
    <message>
        <source>Subtrahend:</source>
        <translation>Sustraendo:</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplicación</translation>
    </message>
    <message>
        <source>Multiplication Questions:</source>
        <translation>Ejercicios de multiplicación:</translation>
    </message>
    <message>
        <source>Number of multiplication questions.</source>
        <translation>Número de ejercicios de multiplicación.</translation>
    </message>
    <message>
        <source>1st Factor:</source>
        <translation>1.er factor:</translation>
    </message>
    <message>
        <source>2nd Factor:</source>
        <translation>2.º factor:</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>División</translation>
    </message>
    <message>
        <source>Division Questions:</source>
        <translation>Ejercicios de división:</translation>
    </message>
    <message>
        <source>Number of division questions.</source>
        <translation>Número de ejercicios de división.</translation>
    </message>
    <message>
        <source>Divisor:</source>
        <translation>Divisor:</translation>
    </message>
    <message>
        <source>Quotient:</source>
        <translation>Cociente:</translation>
    </message>
    <message>
        <source>Low number range.</source>
        <translation>Límite inferior del rango.</translation>
    </message>
    <message>
        <source>High number range.</source>
        <translation>Límite superior del rango.</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Rango</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>Basic Facts</source>
        <translation>Cálculos básicos</translation>
    </message>
    <message>
        <source>Basic facts only.</source>
        <translation>Solo cálculos básicos.</translation>
    </message>
    <message>
        <source>Limit Sums:</source>
        <translation>Limitar sumas:</translation>
    </message>
    <message>
        <source>Limit sums to selected limit.</source>
        <translation>Limitar las sumas al límite elegido.</translation>
    </message>
    <message>
        <source>Limit for sums.</source>
        <translation>Límite de las sumas.</translation>
    </message>
    <message>
        <source>Limit Differences:</source>
        <translation>Limitar diferencias:</translation>
    </message>
    <message>
        <source>Limit differences to selected limit.</source>
        <translation>Limitar las diferencias al límite elegido.</translation>
    </message>
    <message>
        <source>Limit for differences.</source>
        <translation>Límite de las diferencias.</translation>
    </message>
    <message>
        <source>Matching Options</source>
        <translation>Forma de relacionar</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Letras</translation>
    </message>
    <message>
        <source>Connecting Lines</source>
        <translation>Líneas de unión</translation>
    </message>
    <message>
        <source>Letters and Lines</source>
        <translation>Letras y líneas</translation>
    </message>
    <message>
        <source>Match letters.</source>
        <translation>Relacionar con letras.</translation>
    </message>
    <message>
        <source>Connect lines.</source>
        <translation>Unir con líneas.</translation>
    </message>
    <message>
        <source>Matching letters and connecting lines.</source>
        <translation>Relacionar con letras y unir con líneas.</translation>
    </message>
    <message>
        <source>Distribution of Operations</source>
        <translation>Distribución de las operaciones</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aleatoria</translation>
    </message>
    <message>
        <source>Grouped</source>
        <translation>Agrupada</translation>
    </message>
    <message>
        <source>Random operation distribution.</source>
        <translation>Operaciones distribuidas al azar.</translation>
    </message>
    <message>
        <source>Grouped operation distribution.</source>
        <translation>Operaciones agrupadas.</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Operaciones</translation>
    </message>
</context>
<context>
    <name>MissingNumbersForm</name>
    <message>
        <source>Number of Questions</source>
        <translation>Número de ejercicios</translation>
    </message>
    <message>
        <source>Share of blank answers</source>
        <translation>Proporción de resultados en blanco</translation>
    </message>
    <message>
        <source>Share of blank first numbers</source>
        <translation>Proporción de primeros números en blanco</translation>
    </message>
    <message>
        <source>Share of blank second numbers</source>
        <translation>Proporción de segundos números en blanco</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Operaciones</translation>
    </message>
    <message>
        <source>Numbers and ranges, 0 to 1000: 1-10 or 0,2,5-9 or 10-99</source>
        <translation>Números y rangos, de 0 a 1000: 1-10 o 0,2,5-9 o 10-99</translation>
    </message>
    <message>
        <source>Keep every sum at or below this number; empty for no limit</source>
        <translation>Cada suma igual o menor que este número; vacío para no limitar</translation>
    </message>
    <message>
        <source>First Numbers:</source>
        <translation>Primeros números:</translation>
    </message>
    <message>
        <source>Second Numbers:</source>
        <translation>Segundos números:</translation>
    </message>
    <message>
        <source>Limit Sums:</source>
        <translation>Limitar sumas:</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Hueco</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>First number</source>
        <translation>Primer número</translation>
    </message>
    <message>
        <source>Second number</source>
        <translation>Segundo número</translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation>Mezclado</translation>
    </message>
    <message>
        <source>Mixed shares (answer, first, second):</source>
        <translation>Proporciones al mezclar (resultado, primero, segundo):</translation>
    </message>
    <message>
        <source>Share of blank answers on a mixed sheet</source>
        <translation>Proporción de resultados en blanco en una hoja mezclada</translation>
    </message>
    <message>
        <source>Share of blank first numbers on a mixed sheet</source>
        <translation>Proporción de primeros números en blanco en una hoja mezclada</translation>
    </message>
    <message>
        <source>Share of blank second numbers on a mixed sheet</source>
        <translation>Proporción de segundos números en blanco en una hoja mezclada</translation>
    </message>
    <message>
        <source>Fact families</source>
        <translation>Familias de operaciones</translation>
    </message>
    <message>
        <source>Blank Style</source>
        <translation>Forma del hueco</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Casilla</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>Numeración</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>By Row</source>
        <translation>Por filas</translation>
    </message>
    <message>
        <source>By Column</source>
        <translation>Por columnas</translation>
    </message>
</context>
<context>
    <name>NumberEditor</name>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>NumberTableButtons</name>
    <message>
        <source>Hide Random</source>
        <translation>Ocultar al azar</translation>
    </message>
    <message>
        <source>Hide random numbers on the table.</source>
        <translation>Oculta números al azar en la tabla.</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Ocultar todos</translation>
    </message>
    <message>
        <source>Clear all the numbers on the table.</source>
        <translation>Borra todos los números de la tabla.</translation>
    </message>
    <message>
        <source>Show &amp;All</source>
        <translation>Mostrar &amp;todos</translation>
    </message>
    <message>
        <source>Fill in all the numbers on the table.</source>
        <translation>Completa todos los números de la tabla.</translation>
    </message>
    <message>
        <source>Scramble Rows</source>
        <translation>Mezclar filas</translation>
    </message>
    <message>
        <source>Scrambles the table rows.</source>
        <translation>Mezcla las filas de la tabla.</translation>
    </message>
    <message>
        <source>Scramble Columns</source>
        <translation>Mezclar columnas</translation>
    </message>
    <message>
        <source>Scrambles the table columns.</source>
        <translation>Mezcla las columnas de la tabla.</translation>
    </message>
</context>
<context>
    <name>PageView</name>
    <message>
        <source>Page, up and down</source>
        <translation>Página, arriba y abajo</translation>
    </message>
    <message>
        <source>Page, left and right</source>
        <translation>Página, izquierda y derecha</translation>
    </message>
</context>
<context>
    <name>PageWidget</name>
    <message>
        <source>Worksheet page</source>
        <translation>Página de la hoja de trabajo</translation>
    </message>
</context>
<context>
    <name>PictureDialog</name>
    <message>
        <source>Select New Picture</source>
        <translation>Elegir nueva imagen</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Type a folder or a picture&apos;s path and press Enter.</source>
        <translation>Escribir la ruta de una carpeta o imagen y pulsar Intro.</translation>
    </message>
    <message>
        <source>Folder or picture path</source>
        <translation>Ruta de carpeta o imagen</translation>
    </message>
    <message>
        <source>&amp;Remember Clipart Folder</source>
        <translation>&amp;Recordar carpeta de imágenes</translation>
    </message>
    <message>
        <source>Saves the location of the selected clipart files.</source>
        <translation>Guarda la ubicación de las imágenes elegidas.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Inserts the clipart and closes this dialog.</source>
        <translation>Inserta la imagen y cierra la ventana.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Closes this dialog.</source>
        <translation>Cierra esta ventana.</translation>
    </message>
    <message>
        <source>Hel&amp;p</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Shows help for this dialog.</source>
        <translation>Muestra la ayuda de esta ventana.</translation>
    </message>
    <message>
        <source>&amp;Look in:</source>
        <translation>&amp;Buscar en:</translation>
    </message>
    <message>
        <source>Cannot show this picture.</source>
        <translation>No se puede mostrar esta imagen.</translation>
    </message>
    <message>
        <source>There is no folder or file by that name.</source>
        <translation>No hay ninguna carpeta ni archivo con ese nombre.</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Save changes and closes this menu.</source>
        <translation>Guarda los cambios y cierra la ventana.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Cancels changes and closes this menu.</source>
        <translation>Descarta los cambios y cierra la ventana.</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Shows help for this menu.</source>
        <translation>Muestra la ayuda de esta ventana.</translation>
    </message>
    <message>
        <source>Startup Position</source>
        <translation>Posición al abrir</translation>
    </message>
    <message>
        <source>Cascade Worksheets when Opening</source>
        <translation>Abrir las hojas de trabajo en cascada</translation>
    </message>
    <message>
        <source>Do Not Cascade Worksheets when Opening</source>
        <translation>No abrir las hojas de trabajo en cascada</translation>
    </message>
    <message>
        <source>Worksheets can be opened in cascade positioning or in the top left corner. Please note that if worksheets are not opened in cascade positioning newly opened worksheets will hide previously opened worksheets. </source>
        <translation>Las hojas de trabajo pueden abrirse en cascada o en la esquina superior izquierda. Sin la disposición en cascada, cada hoja que se abre tapa a las que ya estaban abiertas. </translation>
    </message>
    <message>
        <source>Tip:  Worksheets can be repositioned by clicking on the title bar and dragging the worksheet to a new position. Worksheets may also be cascaded at any time by clicking Cascade under the Window menu.</source>
        <translation>Consejo:  Las hojas de trabajo se pueden mover arrastrando su barra de título. También se pueden poner en cascada en cualquier momento con Cascada, en el menú Ventana.</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Símbolos</translation>
    </message>
    <message>
        <source>Division (Horizontal)</source>
        <translation>División (horizontal)</translation>
    </message>
    <message>
        <source>Addition, Subtraction, Multiplication, and Division</source>
        <translation>Suma, resta, multiplicación y división</translation>
    </message>
    <message>
        <source>Division (Vertical)</source>
        <translation>División (vertical)</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Caracteres</translation>
    </message>
    <message>
        <source>Due to differences in character code sets in international versions of Windows, the characters for multiplication, subtraction, and division may not display correctly. Selecting Use Alternate Characters 1 or 2 below should correct the problem in most cases.</source>
        <translation>Como los juegos de caracteres de las fuentes son distintos, los signos de multiplicación, resta y división a veces no se muestran bien. En la mayoría de los casos se soluciona eligiendo abajo Usar caracteres alternativos 1 o 2.</translation>
    </message>
    <message>
        <source>Do Not Use Alternate Characters</source>
        <translation>No usar caracteres alternativos</translation>
    </message>
    <message>
        <source>Use Alternate Characters 1</source>
        <translation>Usar caracteres alternativos 1</translation>
    </message>
    <message>
        <source>Use Alternate Characters 2</source>
        <translation>Usar caracteres alternativos 2</translation>
    </message>
    <message>
        <source>Formats</source>
        <translation>Formatos</translation>
    </message>
    <message>
        <source>The number and currency formats can be changed in the region settings of your desktop (the Formats of Region &amp; Language in the system settings). </source>
        <translation>Los formatos de número y de moneda se cambian en la configuración regional del escritorio (Formatos, en Región e idioma de la configuración del sistema). </translation>
    </message>
    <message>
        <source>Changes that can be made include decimal symbol, digit grouping symbol, negative sign symbol, currency symbol, and a lot more. Other symbols can be typed or pasted in to provide even more flexibility.</source>
        <translation>Se pueden cambiar, entre otros, el símbolo decimal, el separador de miles, el signo negativo y el símbolo de moneda. También se pueden escribir o pegar otros símbolos para más flexibilidad.</translation>
    </message>
    <message>
        <source>To make number or currency format changes, simply open the system settings of your desktop, then Region &amp; Language. Choose the Formats you want and make the desired adjustments, then log out and in again. Worksheets will need to be regenerated for changes to take effect.</source>
        <translation>Para cambiar el formato de número o de moneda, basta con abrir la configuración del sistema del escritorio y luego Región e idioma. Después de elegir y ajustar los formatos deseados, hay que cerrar la sesión y volver a iniciarla. Las hojas de trabajo deben generarse de nuevo para que se apliquen los cambios.</translation>
    </message>
    <message>
        <source>Answer Color</source>
        <translation>Color de las respuestas</translation>
    </message>
    <message>
        <source>Red (Default)</source>
        <translation>Rojo (predeterminado)</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Same Color as Questions</source>
        <translation>Mismo color que los ejercicios</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Escritura</translation>
    </message>
    <message>
        <source>Changes the font character set.</source>
        <translation>Cambia el juego de caracteres de la fuente.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Idioma:</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Predeterminado del sistema</translation>
    </message>
    <message>
        <source>Takes effect the next time Tallymoor starts.</source>
        <translation>Se aplica la próxima vez que se inicie Tallymoor.</translation>
    </message>
</context>
<context>
    <name>PresetBar</name>
    <message>
        <source>Preset:</source>
        <translation>Plantilla:</translation>
    </message>
    <message>
        <source>A ready sheet: choose a preset to set the options and make new questions</source>
        <translation>Una hoja lista: al elegir una plantilla se ajustan las opciones y se crean ejercicios nuevos</translation>
    </message>
    <message>
        <source>Choose a preset</source>
        <translation>Elegir una plantilla</translation>
    </message>
    <message>
        <source>Your own preset</source>
        <translation>Plantilla propia</translation>
    </message>
    <message>
        <source>Save Options as Preset...</source>
        <translation>Guardar opciones como plantilla...</translation>
    </message>
    <message>
        <source>Manage Presets...</source>
        <translation>Administrar plantillas...</translation>
    </message>
</context>
<context>
    <name>PrinterDevice</name>
    <message>
        <source>The printer is not in the list of installed printers.</source>
        <translation>La impresora no está en la lista de impresoras instaladas.</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Exportar como PDF</translation>
    </message>
    <message>
        <source>Worksheet.pdf</source>
        <translation>Hoja de trabajo.pdf</translation>
    </message>
    <message>
        <source>PDF Document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>It is the worksheet&apos;s own file.</source>
        <translation>Es el archivo de la propia hoja de trabajo.</translation>
    </message>
    <message>
        <source>The PDF file could not be written:
%1

%2</source>
        <translation>No se pudo escribir el archivo PDF:
%1

%2</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Vista previa de impresión</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The preset &quot;%1&quot; is not there any more.</source>
        <translation>La plantilla &quot;%1&quot; ya no existe.</translation>
    </message>
    <message>
        <source>The preset &quot;%1&quot; cannot be applied: %2</source>
        <translation>No se puede aplicar la plantilla &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Save Options as Preset</source>
        <translation>Guardar opciones como plantilla</translation>
    </message>
    <message>
        <source>Name of the preset (its options are this worksheet&apos;s):</source>
        <translation>Nombre de la plantilla (se guardan las opciones de esta hoja de trabajo):</translation>
    </message>
    <message>
        <source>There is already a preset named &quot;%1&quot;. Replace it?</source>
        <translation>Ya existe una plantilla llamada &quot;%1&quot;. ¿Reemplazarla?</translation>
    </message>
</context>
<context>
    <name>QuickFactsControls</name>
    <message>
        <source>Number of Questions</source>
        <translation>Número de ejercicios</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Resta</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplicación</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>División</translation>
    </message>
    <message>
        <source>Sets the first value in each question.</source>
        <translation>Fija el primer valor de cada ejercicio.</translation>
    </message>
    <message>
        <source>First Value</source>
        <translation>Primer valor</translation>
    </message>
    <message>
        <source>Clears all number selections for first value.</source>
        <translation>Quita la selección de números del primer valor.</translation>
    </message>
    <message>
        <source>Sets the second value in each question.</source>
        <translation>Fija el segundo valor de cada ejercicio.</translation>
    </message>
    <message>
        <source>Second Value</source>
        <translation>Segundo valor</translation>
    </message>
    <message>
        <source>Clears all number selections for second value.</source>
        <translation>Quita la selección de números del segundo valor.</translation>
    </message>
    <message>
        <source>Limit Sums:</source>
        <translation>Limitar sumas:</translation>
    </message>
    <message>
        <source>Limit sums.</source>
        <translation>Limitar las sumas.</translation>
    </message>
    <message>
        <source>Questions Per Row:</source>
        <translation>Ejercicios por fila:</translation>
    </message>
    <message>
        <source>Uses manual setting for number of questions per row.</source>
        <translation>Fija a mano el número de ejercicios por fila.</translation>
    </message>
    <message>
        <source>Manual setting for number of questions per row.</source>
        <translation>Número de ejercicios por fila, fijado a mano.</translation>
    </message>
    <message>
        <source>Questions Per Row</source>
        <translation>Ejercicios por fila</translation>
    </message>
    <message>
        <source>Answer Line</source>
        <translation>Línea de respuesta</translation>
    </message>
    <message>
        <source>Draws an answer line for each question.</source>
        <translation>Dibuja una línea de respuesta en cada ejercicio.</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>Numeración</translation>
    </message>
    <message>
        <source>No Numbering</source>
        <translation>Sin numeración</translation>
    </message>
    <message>
        <source>By Row</source>
        <translation>Por filas</translation>
    </message>
    <message>
        <source>By Column</source>
        <translation>Por columnas</translation>
    </message>
    <message>
        <source>Question numbering format.</source>
        <translation>Formato de numeración de los ejercicios.</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <source>&amp;Vertical</source>
        <translation>&amp;Vertical</translation>
    </message>
    <message>
        <source>Hori&amp;zontal</source>
        <translation>Hori&amp;zontal</translation>
    </message>
    <message>
        <source>Vertical question format.</source>
        <translation>Ejercicios en formato vertical.</translation>
    </message>
    <message>
        <source>Horizontal question format.</source>
        <translation>Ejercicios en formato horizontal.</translation>
    </message>
    <message>
        <source>Distribution of Operations</source>
        <translation>Distribución de las operaciones</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aleatoria</translation>
    </message>
    <message>
        <source>Random operation distribution.</source>
        <translation>Operaciones distribuidas al azar.</translation>
    </message>
    <message>
        <source>Operations grouped by row.</source>
        <translation>Operaciones agrupadas por fila.</translation>
    </message>
    <message>
        <source>Up to %1</source>
        <translation>Hasta %1</translation>
    </message>
    <message>
        <source>No Limit</source>
        <translation>Sin límite</translation>
    </message>
</context>
<context>
    <name>QuickFactsForm</name>
    <message>
        <source>Number of Questions</source>
        <translation>Número de ejercicios</translation>
    </message>
</context>
<context>
    <name>RuntimeFolder</name>
    <message>
        <source>%1 is a symbolic link.</source>
        <translation>%1 es un enlace simbólico.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 no es una carpeta.</translation>
    </message>
    <message>
        <source>%1 belongs to another user.</source>
        <translation>%1 pertenece a otro usuario.</translation>
    </message>
    <message>
        <source>%1 is open to other users (mode %2).</source>
        <translation>%1 es accesible para otros usuarios (modo %2).</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not an absolute path.</source>
        <translation>XDG_RUNTIME_DIR no es una ruta absoluta.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>The socket path %1 is too long.</source>
        <translation>La ruta del socket %1 es demasiado larga.</translation>
    </message>
    <message>
        <source>The running Tallymoor did not answer in time.</source>
        <translation>El Tallymoor en ejecución no respondió a tiempo.</translation>
    </message>
    <message>
        <source>%1 is held by another user&apos;s program.</source>
        <translation>%1 está ocupado por un programa de otro usuario.</translation>
    </message>
    <message>
        <source>The path is too long to hand over.</source>
        <translation>La ruta es demasiado larga para transmitirla.</translation>
    </message>
    <message>
        <source>The running Tallymoor refused the path.</source>
        <translation>El Tallymoor en ejecución rechazó la ruta.</translation>
    </message>
    <message>
        <source>Another Tallymoor is already listening.</source>
        <translation>Ya hay otro Tallymoor a la escucha.</translation>
    </message>
    <message>
        <source>Another Tallymoor is listening but does not answer.</source>
        <translation>Hay otro Tallymoor a la escucha, pero no responde.</translation>
    </message>
</context>
<context>
    <name>SpinArrows</name>
    <message>
        <source>One more</source>
        <translation>Uno más</translation>
    </message>
    <message>
        <source>One fewer</source>
        <translation>Uno menos</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Arithmetic worksheets for the classroom and home</source>
        <translation>Hojas de trabajo de aritmética para el aula y el hogar</translation>
    </message>
    <message>
        <source>Made by Pemberlane for teachers and parents.</source>
        <translation>Creado por Pemberlane para docentes y familias.</translation>
    </message>
    <message>
        <source>Version  %1.%2.%3</source>
        <translation>Versión  %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>The worksheet &quot;%1&quot; could not be handed to the running Tallymoor and was not opened.

%2

Please try again in a moment.</source>
        <translation>La hoja de trabajo &quot;%1&quot; no se pudo pasar al Tallymoor en ejecución y no se abrió.

%2

Se puede volver a intentar dentro de un momento.</translation>
    </message>
</context>
<context>
    <name>TablesForm</name>
    <message>
        <source>Multiplication 10 x 10</source>
        <translation>Multiplicación 10 x 10</translation>
    </message>
    <message>
        <source>Generates a 10 x 10 multiplication table.</source>
        <translation>Genera una tabla de multiplicar de 10 x 10.</translation>
    </message>
    <message>
        <source>Multiplication 12 x 12</source>
        <translation>Multiplicación 12 x 12</translation>
    </message>
    <message>
        <source>Generates a 12 x 12 multiplication table.</source>
        <translation>Genera una tabla de multiplicar de 12 x 12.</translation>
    </message>
    <message>
        <source>Addition 10 x 10</source>
        <translation>Suma 10 x 10</translation>
    </message>
    <message>
        <source>Generates a 10 x 10 addition table.</source>
        <translation>Genera una tabla de sumar de 10 x 10.</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tablas</translation>
    </message>
</context>
<context>
    <name>Tips</name>
    <message>
        <source>You can customize the questions on Quick Facts and Basic Operations Match-Up worksheets even more by changing individual numbers. Just click on any number and type in a new number.</source>
        <translation>Los ejercicios de las hojas Cálculo rápido y Relacionar operaciones se pueden ajustar aún más cambiando números sueltos: basta con hacer clic en un número y escribir otro.</translation>
    </message>
    <message>
        <source>The program automatically remembers the position of the Worksheets Selection panel and the headings you have expanded. If you use certain worksheets every time you use the Tallymoor program, leave those sections expanded and the worksheets you use all of the time will only be a click away!</source>
        <translation>El programa recuerda la posición del explorador de hojas y los apartados desplegados. Si siempre se usan ciertas hojas de trabajo en Tallymoor, basta con dejar desplegados esos apartados: ¡las hojas de siempre estarán a un solo clic!</translation>
    </message>
    <message>
        <source>You can write your own comments or instructions using the Customize the Header and Footer window.</source>
        <translation>En la ventana Personalizar el encabezado y el pie de página se pueden escribir comentarios o instrucciones propios.</translation>
    </message>
    <message>
        <source>Every worksheet and window has a Help button that will access help for that particular worksheet or window.</source>
        <translation>Cada hoja de trabajo y cada ventana tiene un botón Ayuda que abre la ayuda de esa hoja o ventana.</translation>
    </message>
    <message>
        <source>You can change the worksheet to suit special occasions. Pictures, fonts, and colors can help you set the mood.</source>
        <translation>La hoja de trabajo se puede adaptar a ocasiones especiales: las imágenes, las fuentes y los colores ayudan a crear ambiente.</translation>
    </message>
    <message>
        <source>Do you like to use keyboard shortcuts? Ctrl-w opens the Worksheet Selection panel. Ctrl-h opens the Customize the Header and Footer window. Ctrl-p will open the Print window.</source>
        <translation>¿Atajos de teclado? Ctrl+W abre el explorador de hojas, Ctrl+H abre la ventana Personalizar el encabezado y el pie de página, y Ctrl+P abre la ventana Imprimir.</translation>
    </message>
    <message>
        <source>Changing the font for the worksheet can create an interesting worksheet, but be careful with your selections! Some fonts are hard to read and some do not fit well on the worksheet page.</source>
        <translation>Cambiar la fuente puede hacer más interesante una hoja de trabajo, pero ¡cuidado con la elección! Algunas fuentes son difíciles de leer y otras no caben bien en la página.</translation>
    </message>
    <message>
        <source>The function keys work on every worksheet: F5 draws a fresh set of questions, F6 shows the answer key, F7 hides it again and F8 opens help for the worksheet in front.</source>
        <translation>Las teclas de función sirven en todas las hojas de trabajo: F5 genera ejercicios nuevos, F6 muestra las respuestas, F7 las vuelve a ocultar y F8 abre la ayuda de la hoja que está delante.</translation>
    </message>
    <message>
        <source>If you do not need an answer sheet for the worksheet you are printing, change the Answer Key counter to 0 (zero) in the Print window before clicking on the Print button.</source>
        <translation>Si no hace falta una hoja de respuestas para la hoja de trabajo que se va a imprimir, basta con poner a 0 (cero) el contador de hojas de respuestas en la ventana Imprimir antes de hacer clic en el botón Imprimir.</translation>
    </message>
    <message>
        <source>Customize the Multiplication Table (Tables) quickly by using either the Hide Random button, or by clicking on the top of a column or the start of a row.</source>
        <translation>La tabla de multiplicar (Tablas) se personaliza rápidamente con el botón Ocultar al azar o haciendo clic en la cabecera de una columna o al principio de una fila.</translation>
    </message>
    <message>
        <source>With most worksheets, a default set of questions will appear. Use the default worksheet, or click on the Generate button on the control panel to get a fresh set of questions.</source>
        <translation>La mayoría de las hojas de trabajo aparecen con un conjunto de ejercicios ya hecho. Se puede usar tal cual o hacer clic en el botón Generar del panel de control para obtener ejercicios nuevos.</translation>
    </message>
    <message>
        <source>When working with a worksheet, if the font is too big or too little, select a new font size from the drop down list at the top of the screen. The program will automatically remember that selection when the worksheet is closed.</source>
        <translation>Si la fuente de una hoja de trabajo es demasiado grande o pequeña, se puede elegir otro tamaño en la lista desplegable de la parte superior de la pantalla. El programa recuerda esa elección al cerrar la hoja.</translation>
    </message>
    <message>
        <source>There are a number of Riddles or Quotations that can be used on your worksheets. Or create your own using the Custom riddles and quotes. Click on the Custom button on the Riddle/Quotation tab in the header window.</source>
        <translation>Hay muchas adivinanzas y citas para las hojas de trabajo. También se pueden crear propias: basta con hacer clic en el botón Propias... de la pestaña Adivinanza/cita de la ventana del encabezado.</translation>
    </message>
    <message>
        <source>You can use clip art from other programs or compilations for the math worksheets as long as they have one of the following extensions: .wmf, .gif, .jpg, .bmp.</source>
        <translation>En las hojas de trabajo de matemáticas se pueden usar imágenes de otros programas o colecciones, siempre que tengan una de estas extensiones: .wmf, .gif, .jpg, .bmp.</translation>
    </message>
    <message>
        <source>Want to add a little color to your worksheets? If you have a color printer, select different colors for the text and lines of a worksheet.</source>
        <translation>¿Un poco de color en las hojas de trabajo? Con una impresora a color se pueden elegir colores distintos para el texto y las líneas de una hoja.</translation>
    </message>
    <message>
        <source>Having problems figuring out how to create a worksheet? print in color? Click on Help on the menu bar to find information on these and many other topics.</source>
        <translation>¿Cómo se crea una hoja de trabajo? ¿Cómo se imprime en color? En Ayuda, en la barra de menús, hay información sobre estos y muchos otros temas.</translation>
    </message>
    <message>
        <source>Saving a worksheet keeps its questions exactly as they are. Save a sheet you liked with File, Save and print it again next term without drawing new questions.</source>
        <translation>Al guardar una hoja de trabajo, sus ejercicios se conservan tal como están. Una hoja que haya gustado se puede guardar con Archivo, Guardar e imprimir de nuevo el próximo trimestre sin generar ejercicios nuevos.</translation>
    </message>
    <message>
        <source>Basic Operations Match-Up worksheets can be answered with letters, with connecting lines, or both. Choose the style that suits your pupils on the worksheet&apos;s control panel.</source>
        <translation>Las hojas de Relacionar operaciones se pueden resolver con letras, con líneas de unión o con ambas. El estilo que mejor convenga a los alumnos se elige en el panel de control de la hoja.</translation>
    </message>
    <message>
        <source>To quickly open worksheets you have saved recently, select File/Reopen from the menu bar. A list of recently saved worksheets appears. Just click on the one you want to reopen.</source>
        <translation>Para abrir rápidamente las hojas de trabajo guardadas hace poco, basta con elegir Archivo/Abrir reciente en la barra de menús. Aparece una lista de las últimas hojas guardadas: un clic en la deseada la vuelve a abrir.</translation>
    </message>
    <message>
        <source>Create a more challenging multiplication or addition table for your students by scrambling the rows and columns. A scramble button is available on the Tables worksheet to make this easy.</source>
        <translation>Una tabla de multiplicar o de sumar es más difícil para los alumnos si se mezclan las filas y las columnas. La hoja Tablas tiene botones para mezclarlas fácilmente.</translation>
    </message>
    <message>
        <source>Teaching your students to count by 3&apos;s? Create a One Hundred table that has a Start At 3 and an Increment of 3.</source>
        <translation>¿Los alumnos aprenden a contar de 3 en 3? Basta con crear una Tabla del cien que empiece en 3 con un incremento de 3.</translation>
    </message>
    <message>
        <source>If you do not like the cascading positioning of the worksheets, go to Tools, Preferences and select &apos;Do Not Cascade&apos; on the Startup Position tab. The worksheets will now all appear in the top left corner of the program screen. Use Window on the menu bar to access worksheets that may be hidden behind each other.</source>
        <translation>Si no gusta la disposición en cascada de las hojas de trabajo, en Herramientas, Preferencias, pestaña Posición al abrir, se puede elegir &apos;No abrir las hojas de trabajo en cascada&apos;. Las hojas aparecerán todas en la esquina superior izquierda de la ventana del programa. Con Ventana, en la barra de menús, se llega a las hojas que queden tapadas por otras.</translation>
    </message>
    <message>
        <source>Alternate Division (International) formats are available under Tools, Preferences on the menu bar of the program. Click on the Symbols tab to locate these options.</source>
        <translation>En Herramientas, Preferencias, en la barra de menús del programa, hay otros formatos de división (internacionales). Estas opciones están en la pestaña Símbolos.</translation>
    </message>
    <message>
        <source>You can back up your custom quotes in case of computer crashes or if you are upgrading your computer. Locate where you saved the quotes when you first saved them (the default is My Documents and the default file name is Custom Quotes.txt). Save that file to another drive, CD or floppy disk.</source>
        <translation>Las citas propias se pueden copiar por si el equipo falla o se cambia por otro. Hay que buscar dónde se guardaron la primera vez (por defecto en Mis documentos, con el nombre Custom Quotes.txt) y copiar ese archivo en otra unidad, un CD o una memoria USB.</translation>
    </message>
</context>
<context>
    <name>TipsWindow</name>
    <message>
        <source>Tips</source>
        <translation>Consejos</translation>
    </message>
    <message>
        <source>Did You Know...?</source>
        <translation>¿Sabía que...?</translation>
    </message>
    <message>
        <source>&amp;Show Tips at Startup</source>
        <translation>&amp;Mostrar consejos al iniciar</translation>
    </message>
    <message>
        <source>Show tips when porgram starts.</source>
        <translation>Muestra consejos al iniciar el programa.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>Close this window.</source>
        <translation>Cierra esta ventana.</translation>
    </message>
    <message>
        <source>&amp;Next Tip</source>
        <translation>&amp;Siguiente consejo</translation>
    </message>
    <message>
        <source>Shows the next tip.</source>
        <translation>Muestra el siguiente consejo.</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Customize Header</source>
        <translation>Personalizar encabezado</translation>
    </message>
    <message>
        <source>Worksheets</source>
        <translation>Hojas de trabajo</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Guardar texto</translation>
    </message>
    <message>
        <source>Cut Text</source>
        <translation>Cortar texto</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Copiar texto</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>Pegar texto</translation>
    </message>
    <message>
        <source>Provides help for this dialog.</source>
        <translation>Muestra la ayuda de esta ventana.</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Color de fuente</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Color de línea</translation>
    </message>
    <message>
        <source>Generate  F5</source>
        <translation>Generar  F5</translation>
    </message>
    <message>
        <source>Answers  F6</source>
        <translation>Respuestas  F6</translation>
    </message>
    <message>
        <source>Clear Answers  F7</source>
        <translation>Ocultar respuestas  F7</translation>
    </message>
    <message>
        <source>Help for this Worksheet  F8</source>
        <translation>Ayuda de esta hoja de trabajo  F8</translation>
    </message>
</context>
<context>
    <name>WorksheetExplorer</name>
    <message>
        <source>Worksheet Explorer</source>
        <translation>Explorador de hojas</translation>
    </message>
    <message>
        <source>Hide Worksheet Explorer</source>
        <translation>Ocultar explorador de hojas</translation>
    </message>
    <message>
        <source>%1: a %2 sheet ready to print</source>
        <translation>%1: hoja de %2 lista para imprimir</translation>
    </message>
    <message>
        <source>%1: your own %2 preset</source>
        <translation>%1: plantilla propia de %2</translation>
    </message>
</context>
<context>
    <name>WorksheetFileCommands</name>
    <message>
        <source>Tallymoor Worksheet (*.tmy)</source>
        <translation>Hoja de trabajo de Tallymoor (*.tmy)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>The worksheet could not be saved to &quot;%1&quot;.

%2</source>
        <translation>No se pudo guardar la hoja de trabajo en &quot;%1&quot;.

%2</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>There is not enough disk space to save the file to the current drive or the drive is not available. Please free up some space or save to another drive.</source>
        <translation>No hay espacio suficiente en la unidad actual para guardar el archivo, o la unidad no está disponible. Hay que liberar espacio o guardar en otra unidad.</translation>
    </message>
</context>
<context>
    <name>WorksheetForm</name>
    <message>
        <source>Worksheet page</source>
        <translation>Página de la hoja de trabajo</translation>
    </message>
    <message>
        <source>Zoom (Ctrl+wheel, Ctrl+plus, Ctrl+minus, Ctrl+0)</source>
        <translation>Zoom (Ctrl+rueda, Ctrl+más, Ctrl+menos, Ctrl+0)</translation>
    </message>
    <message>
        <source>Use size %1</source>
        <translation>Usar tamaño %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>The box &quot;%1&quot; holds no number. Type a number in it, then try again.</source>
        <translation>La casilla &quot;%1&quot; no contiene ningún número. Hay que escribir un número y volver a intentarlo.</translation>
    </message>
    <message>
        <source>Save changes to &quot;%1&quot; before closing?</source>
        <translation>¿Guardar los cambios de &quot;%1&quot; antes de cerrar?</translation>
    </message>
    <message>
        <source>Large print</source>
        <translation>Letra grande</translation>
    </message>
    <message>
        <source>Larger questions, fewer of them a row, with wider room for the answers</source>
        <translation>Ejercicios más grandes, menos por fila, con más espacio para las respuestas</translation>
    </message>
    <message>
        <source>Options panel</source>
        <translation>Panel de opciones</translation>
    </message>
    <message>
        <source>Settings and options</source>
        <translation>Ajustes y opciones</translation>
    </message>
    <message>
        <source>Options panel, up and down</source>
        <translation>Panel de opciones, arriba y abajo</translation>
    </message>
</context>
<context>
    <name>frmExportPdf</name>
    <message>
        <source>Export Class Set</source>
        <translation>Exportar juego para la clase</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Exportar como PDF</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Versiones</translation>
    </message>
    <message>
        <source>How many different worksheets to make.</source>
        <translation>Cuántas hojas de trabajo distintas se crean.</translation>
    </message>
    <message>
        <source>&amp;Different worksheets:</source>
        <translation>Hojas &amp;distintas:</translation>
    </message>
    <message>
        <source>One pupil&apos;s name a line (optional)</source>
        <translation>Un nombre de alumno por línea (opcional)</translation>
    </message>
    <message>
        <source>Each worksheet then carries its pupil&apos;s name after &quot;Name:&quot;.</source>
        <translation>Cada hoja de trabajo lleva entonces el nombre de su alumno después de &quot;Nombre:&quot;.</translation>
    </message>
    <message>
        <source>Pupils&apos; &amp;names:</source>
        <translation>&amp;Nombres de los alumnos:</translation>
    </message>
    <message>
        <source>&amp;Read Names from File...</source>
        <translation>&amp;Leer nombres de un archivo...</translation>
    </message>
    <message>
        <source>Answer Keys</source>
        <translation>Hojas de respuestas</translation>
    </message>
    <message>
        <source>&amp;After each worksheet</source>
        <translation>&amp;Tras cada hoja de trabajo</translation>
    </message>
    <message>
        <source>&amp;After the worksheet</source>
        <translation>&amp;Tras la hoja de trabajo</translation>
    </message>
    <message>
        <source>All at the &amp;end</source>
        <translation>Todas al &amp;final</translation>
    </message>
    <message>
        <source>In a &amp;second PDF</source>
        <translation>En un &amp;segundo PDF</translation>
    </message>
    <message>
        <source>N&amp;o answer keys</source>
        <translation>Sin &amp;hojas de respuestas</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportar...</translation>
    </message>
    <message>
        <source>1 name</source>
        <translation>1 nombre</translation>
    </message>
    <message numerus="yes">
        <source>%n names</source>
        <translation>
            <numerusform>%n nombre</numerusform>
            <numerusform>%n nombres</numerusform>
        </translation>
    </message>
    <message>
        <source>Read Names from File</source>
        <translation>Leer nombres de un archivo</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation>Archivos de texto (*.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The names could not be read from &quot;%1&quot;.

%2</source>
        <translation>No se pudieron leer los nombres de &quot;%1&quot;.

%2</translation>
    </message>
</context>
<context>
    <name>frmPageSetup</name>
    <message>
        <source>Margin is not a valid number.</source>
        <translation>El margen no es un número válido.</translation>
    </message>
    <message>
        <source>The margins overlap or they are off the paper. Please enter a different margin size.</source>
        <translation>Los márgenes se superponen o quedan fuera del papel. Hay que introducir otro tamaño de margen.</translation>
    </message>
    <message>
        <source>Margins (inches)</source>
        <translation>Márgenes (pulgadas)</translation>
    </message>
    <message>
        <source>Margins cannot be less than 0.25 inches.</source>
        <translation>Los márgenes no pueden ser menores de 0.25 pulgadas.</translation>
    </message>
    <message>
        <source>Margins cannot be greater than 2.0 inches.</source>
        <translation>Los márgenes no pueden ser mayores de 2.0 pulgadas.</translation>
    </message>
    <message>
        <source>Margins (mm)</source>
        <translation>Márgenes (mm)</translation>
    </message>
    <message>
        <source>Margins cannot be less than 6.35 mm.</source>
        <translation>Los márgenes no pueden ser menores de 6.35 mm.</translation>
    </message>
    <message>
        <source>Margins cannot be greater than 50.8 mm.</source>
        <translation>Los márgenes no pueden ser mayores de 50.8 mm.</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Configurar página</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papel</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Paper size.</source>
        <translation>Tamaño del papel.</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Izquierdo:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Superior:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Derecho:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Inferior:</translation>
    </message>
    <message>
        <source>Left margin width.</source>
        <translation>Ancho del margen izquierdo.</translation>
    </message>
    <message>
        <source>Top margin height.</source>
        <translation>Alto del margen superior.</translation>
    </message>
    <message>
        <source>Right margin width.</source>
        <translation>Ancho del margen derecho.</translation>
    </message>
    <message>
        <source>Bottom margin height.</source>
        <translation>Alto del margen inferior.</translation>
    </message>
    <message>
        <source>A4 210 x 297 mm</source>
        <translation>A4 210 x 297 mm</translation>
    </message>
    <message>
        <source>Legal 8 1/2 x 14 in</source>
        <translation>Oficio 8 1/2 x 14 pulg.</translation>
    </message>
    <message>
        <source>Letter 8 1/2 x 11 in</source>
        <translation>Carta 8 1/2 x 11 pulg.</translation>
    </message>
</context>
<context>
    <name>frmPrintMenu</name>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Printer Selection:</source>
        <translation>Impresora:</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Black &amp;&amp; White</source>
        <translation>Blanco y negro</translation>
    </message>
    <message>
        <source>Black printing.</source>
        <translation>Impresión en negro.</translation>
    </message>
    <message>
        <source>Color printing.</source>
        <translation>Impresión en color.</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Copias</translation>
    </message>
    <message>
        <source>Worksheets:</source>
        <translation>Hojas de trabajo:</translation>
    </message>
    <message>
        <source>Answer Keys:</source>
        <translation>Hojas de respuestas:</translation>
    </message>
    <message>
        <source>Number of worksheets to print.</source>
        <translation>Número de hojas de trabajo que se imprimirán.</translation>
    </message>
    <message>
        <source>Number of answer keys to print.</source>
        <translation>Número de hojas de respuestas que se imprimirán.</translation>
    </message>
    <message>
        <source>Save Copy Settings</source>
        <translation>Recordar número de copias</translation>
    </message>
    <message>
        <source>Saves copy settings.</source>
        <translation>Guarda el número de copias.</translation>
    </message>
    <message>
        <source>There is nothing to print.</source>
        <translation>No hay nada que imprimir.</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
</context>
</TS>
