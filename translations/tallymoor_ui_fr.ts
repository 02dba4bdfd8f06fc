<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Arithmetic worksheets for the classroom and home.

Made by Pemberlane for teachers and parents.</source>
        <translation>Des fiches de calcul pour la classe et la maison.

Réalisé par Pemberlane pour les enseignants et les parents.</translation>
    </message>
    <message>
        <source>About Tallymoor 3.0</source>
        <translation>À propos de Tallymoor 3.0</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Close About</source>
        <translation>Fermer «&#xa0;À propos&#xa0;»</translation>
    </message>
</context>
<context>
    <name>ColumnArithmeticControls</name>
    <message>
        <source>&amp;Questions:</source>
        <translation>&amp;Exercices&#xa0;:</translation>
    </message>
    <message>
        <source>Number of questions, 1 to 60.</source>
        <translation>Nombre d&apos;exercices, de 1 à 60.</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Chiffres</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Premier</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Second</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Moins</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Fois</translation>
    </message>
    <message>
        <source>Digits of the first number.</source>
        <translation>Chiffres du premier nombre.</translation>
    </message>
    <message>
        <source>Digits of the second number.</source>
        <translation>Chiffres du second nombre.</translation>
    </message>
    <message>
        <source>Carrying and Borrowing</source>
        <translation>Retenues</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Sometimes</source>
        <translation>Parfois</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Toujours</translation>
    </message>
    <message>
        <source>In every column</source>
        <translation>Dans chaque colonne</translation>
    </message>
    <message>
        <source>Carry boxes</source>
        <translation>Cases de retenue</translation>
    </message>
    <message>
        <source>Small boxes above the columns for carries and borrows.</source>
        <translation>Petites cases au-dessus des colonnes pour les retenues.</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Quadrillage</translation>
    </message>
    <message>
        <source>Light squares behind the digits.</source>
        <translation>Carreaux clairs derrière les chiffres.</translation>
    </message>
    <message>
        <source>Questions per row:</source>
        <translation>Exercices par ligne&#xa0;:</translation>
    </message>
    <message>
        <source>Questions in one row, 1 to 9.</source>
        <translation>Exercices sur une ligne, de 1 à 9.</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>Numérotation</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>By Row</source>
        <translation>Par ligne</translation>
    </message>
    <message>
        <source>By Column</source>
        <translation>Par colonne</translation>
    </message>
    <message>
        <source>Distribution of Operations</source>
        <translation>Répartition des opérations</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <source>Questions per row</source>
        <translation>Exercices par ligne</translation>
    </message>
</context>
<context>
    <name>CustomQuotesDialog</name>
    <message>
        <source>Quotations</source>
        <translation>Citations</translation>
    </message>
    <message>
        <source>Text Document (*.txt)</source>
        <translation>Document texte (*.txt)</translation>
    </message>
    <message>
        <source>Custom Quotation and Riddle Editor</source>
        <translation>Éditeur de citations et devinettes personnelles</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>Add word to list.</source>
        <translation>Ajouter le texte à la liste.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Fer&amp;mer</translation>
    </message>
    <message>
        <source>Cancels changes and closes window.</source>
        <translation>Annule les modifications et ferme la fenêtre.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Delete Selected Rows</source>
        <translation>&amp;Supprimer les lignes sélectionnées</translation>
    </message>
    <message>
        <source>Quotation or Riddle</source>
        <translation>Citation ou devinette</translation>
    </message>
    <message>
        <source>No rows have been selected for deletion.</source>
        <translation>Aucune ligne n&apos;est sélectionnée pour la suppression.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>The list could not be saved to &quot;%1&quot;.

%2</source>
        <translation>La liste n&apos;a pas pu être enregistrée dans «&#xa0;%1&#xa0;».

%2</translation>
    </message>
    <message>
        <source>Save your changes?</source>
        <translation>Enregistrer les modifications&#xa0;?</translation>
    </message>
    <message>
        <source>New quotation or riddle</source>
        <translation>Nouvelle citation ou devinette</translation>
    </message>
</context>
<context>
    <name>DialogButtons</name>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>Shows help for this menu.</source>
        <translation>Affiche l&apos;aide de cette fenêtre.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Saves changes and closes window.</source>
        <translation>Enregistre les modifications et ferme la fenêtre.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Cancels changes and closes window.</source>
        <translation>Annule les modifications et ferme la fenêtre.</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Prints the current worksheet.</source>
        <translation>Imprime la fiche actuelle.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Closes this window.</source>
        <translation>Ferme cette fenêtre.</translation>
    </message>
</context>
<context>
    <name>ExplorerStrip</name>
    <message>
        <source>Show Worksheet Explorer</source>
        <translation>Afficher l&apos;explorateur de fiches</translation>
    </message>
    <message>
        <source>Worksheet Explorer</source>
        <translation>Explorateur de fiches</translation>
    </message>
</context>
<context>
    <name>ExportCommands</name>
    <message>
        <source>PDF Document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>It is the worksheet&apos;s own file.</source>
        <translation>C&apos;est le fichier de la fiche elle-même.</translation>
    </message>
    <message>
        <source>Making the worksheets...</source>
        <translation>Création des fiches...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Export Class Set</source>
        <translation>Exporter une série pour la classe</translation>
    </message>
    <message>
        <source>Export Questions as CSV</source>
        <translation>Exporter les exercices en CSV</translation>
    </message>
    <message>
        <source>CSV File (*.csv)</source>
        <translation>Fichier CSV (*.csv)</translation>
    </message>
    <message>
        <source>Class Set.pdf</source>
        <translation>Série pour la classe.pdf</translation>
    </message>
</context>
<context>
    <name>ExportNotice</name>
    <message>
        <source>&amp;Open PDF</source>
        <translation>&amp;Ouvrir le PDF</translation>
    </message>
    <message>
        <source>Opens the exported file in the desktop&apos;s PDF viewer.</source>
        <translation>Ouvre le fichier exporté dans la visionneuse PDF du bureau.</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Exporté vers %1</translation>
    </message>
</context>
<context>
    <name>FitWarning</name>
    <message>
        <source>Print the worksheet as it is?</source>
        <translation>Imprimer la fiche telle quelle&#xa0;?</translation>
    </message>
    <message>
        <source>Export the worksheet as it is?</source>
        <translation>Exporter la fiche telle quelle&#xa0;?</translation>
    </message>
</context>
<context>
    <name>FormattingControls</name>
    <message>
        <source>Worksheet font</source>
        <translation>Police de la fiche</translation>
    </message>
    <message>
        <source>Worksheet font size</source>
        <translation>Taille de police de la fiche</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Couleur des lignes</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>Épaisseur des lignes</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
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
        <translation>Personnaliser l&apos;en-tête et le pied de page</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Applies changes and closes this dialog.</source>
        <translation>Applique les modifications et ferme cette fenêtre.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Cancels changes and closes window.</source>
        <translation>Annule les modifications et ferme la fenêtre.</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>A&amp;ppliquer</translation>
    </message>
    <message>
        <source>Applies changes without closing dialog.</source>
        <translation>Applique les modifications sans fermer la fenêtre.</translation>
    </message>
    <message>
        <source>Hel&amp;p</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>Shows help for this dialog.</source>
        <translation>Affiche l&apos;aide de cette fenêtre.</translation>
    </message>
    <message>
        <source>Header preview</source>
        <translation>Aperçu de l&apos;en-tête</translation>
    </message>
    <message>
        <source>Footer preview</source>
        <translation>Aperçu du pied de page</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>Épaisseur des lignes</translation>
    </message>
    <message>
        <source>Right-click on the text fields to change the font size.</source>
        <translation>Cliquez avec le bouton droit sur les zones de texte pour changer la taille de police.</translation>
    </message>
    <message>
        <source>Show Picture</source>
        <translation>Afficher l&apos;image</translation>
    </message>
    <message>
        <source>Show picture.</source>
        <translation>Afficher l&apos;image.</translation>
    </message>
    <message>
        <source>New Picture...</source>
        <translation>Nouvelle image...</translation>
    </message>
    <message>
        <source>Select new picture.</source>
        <translation>Choisir une nouvelle image.</translation>
    </message>
    <message>
        <source>Auto Date</source>
        <translation>Date automatique</translation>
    </message>
    <message>
        <source>Automatically stamps date on worksheets in selected field.</source>
        <translation>Inscrit automatiquement la date dans le champ choisi des fiches.</translation>
    </message>
    <message>
        <source>Date Field</source>
        <translation>Champ de la date</translation>
    </message>
    <message>
        <source>Select field for date display.</source>
        <translation>Choisir le champ où s&apos;affiche la date.</translation>
    </message>
    <message>
        <source>Auto Quote / Riddle</source>
        <translation>Citation / devinette automatique</translation>
    </message>
    <message>
        <source>Automatically generates a new riddle or quotation for each worksheet.</source>
        <translation>Choisit automatiquement une nouvelle devinette ou citation pour chaque fiche.</translation>
    </message>
    <message>
        <source>Select quotation, riddle, or custom.</source>
        <translation>Choisir citation, devinette ou texte personnalisé.</translation>
    </message>
    <message>
        <source>Generate New</source>
        <translation>Nouveau tirage</translation>
    </message>
    <message>
        <source>Generates a new riddle or quotation.</source>
        <translation>Choisit une nouvelle devinette ou citation.</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Personnaliser...</translation>
    </message>
    <message>
        <source>Create a custom quotation or riddle.</source>
        <translation>Créer une citation ou une devinette personnelle.</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Right click to change font size.</source>
        <translation>Clic droit pour changer la taille de police.</translation>
    </message>
    <message>
        <source>Field 1</source>
        <translation>Champ 1</translation>
    </message>
    <message>
        <source>Header: field 1.</source>
        <translation>En-tête&#xa0;: champ 1.</translation>
    </message>
    <message>
        <source>Field 2</source>
        <translation>Champ 2</translation>
    </message>
    <message>
        <source>Header: field 2</source>
        <translation>En-tête&#xa0;: champ 2</translation>
    </message>
    <message>
        <source>Field 3</source>
        <translation>Champ 3</translation>
    </message>
    <message>
        <source>Header: field 3</source>
        <translation>En-tête&#xa0;: champ 3</translation>
    </message>
    <message>
        <source>Field 4</source>
        <translation>Champ 4</translation>
    </message>
    <message>
        <source>Header: field 4</source>
        <translation>En-tête&#xa0;: champ 4</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Header: title</source>
        <translation>En-tête&#xa0;: titre</translation>
    </message>
    <message>
        <source>Riddle/Quotation</source>
        <translation>Devinette/Citation</translation>
    </message>
    <message>
        <source>Header: riddle, quotation</source>
        <translation>En-tête&#xa0;: devinette, citation</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Consigne</translation>
    </message>
    <message>
        <source>Header: instructions</source>
        <translation>En-tête&#xa0;: consigne</translation>
    </message>
    <message>
        <source>Field 5</source>
        <translation>Champ 5</translation>
    </message>
    <message>
        <source>Footer: field 5</source>
        <translation>Pied de page&#xa0;: champ 5</translation>
    </message>
    <message>
        <source>Field 6</source>
        <translation>Champ 6</translation>
    </message>
    <message>
        <source>Footer: field 6</source>
        <translation>Pied de page&#xa0;: champ 6</translation>
    </message>
    <message>
        <source>Quotation</source>
        <translation>Citation</translation>
    </message>
    <message>
        <source>Riddle</source>
        <translation>Devinette</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Champs</translation>
    </message>
    <message>
        <source>Turn fields on or off.</source>
        <translation>Afficher ou masquer les champs.</translation>
    </message>
    <message>
        <source>Font and line options.</source>
        <translation>Police et lignes.</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Picture options.</source>
        <translation>Réglages de l&apos;image.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Date options.</source>
        <translation>Réglages de la date.</translation>
    </message>
    <message>
        <source>Riddle and quotation options.</source>
        <translation>Réglages des devinettes et citations.</translation>
    </message>
    <message>
        <source>%1 Pt</source>
        <translation>%1 pt</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Picture on left side of header.</source>
        <translation>Image à gauche de l&apos;en-tête.</translation>
    </message>
    <message>
        <source>Picture on right side of header.</source>
        <translation>Image à droite de l&apos;en-tête.</translation>
    </message>
</context>
<context>
    <name>HelpBrowser</name>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Page not found&lt;/title&gt;&lt;link rel=&quot;stylesheet&quot; type=&quot;text/css&quot; href=&quot;help.css&quot;&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;Page not found&lt;/h1&gt;&lt;p&gt;The page &quot;%1&quot; is not in this help file.&lt;/p&gt;&lt;p&gt;Choose a topic from the Contents, the Index or the Search tab.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;Page introuvable&lt;/title&gt;&lt;link rel=&quot;stylesheet&quot; type=&quot;text/css&quot; href=&quot;help.css&quot;&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;Page introuvable&lt;/h1&gt;&lt;p&gt;La page «&#xa0;%1&#xa0;» ne figure pas dans cette aide.&lt;/p&gt;&lt;p&gt;Choisissez un sujet dans l&apos;onglet Sommaire, Index ou Rechercher.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>HelpCollection</name>
    <message>
        <source>%1 is not a help file.</source>
        <translation>%1 n&apos;est pas un fichier d&apos;aide.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Tallymoor Help</source>
        <translation>Aide de Tallymoor</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <source>Type a word to look for</source>
        <translation>Tapez un mot à rechercher</translation>
    </message>
    <message>
        <source>&amp;Look for:</source>
        <translation>&amp;Chercher&#xa0;:</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;link rel=&quot;stylesheet&quot; type=&quot;text/css&quot; href=&quot;%1&quot;&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;%2&lt;/h1&gt;&lt;p&gt;This word is found in these topics:&lt;/p&gt;&lt;ul&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;link rel=&quot;stylesheet&quot; type=&quot;text/css&quot; href=&quot;%1&quot;&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;%2&lt;/h1&gt;&lt;p&gt;Ce mot figure dans ces sujets&#xa0;:&lt;/p&gt;&lt;ul&gt;</translation>
    </message>
</context>
<context>
    <name>HundredTableForm</name>
    <message>
        <source>Start at:</source>
        <translation>Commencer à&#xa0;:</translation>
    </message>
    <message>
        <source>Number to start from.</source>
        <translation>Nombre de départ.</translation>
    </message>
    <message>
        <source>Increment by:</source>
        <translation>Avancer de&#xa0;:</translation>
    </message>
    <message>
        <source>Amount to increment by.</source>
        <translation>De combien avance chaque nombre.</translation>
    </message>
</context>
<context>
    <name>LongDivisionForm</name>
    <message>
        <source>&amp;Questions:</source>
        <translation>&amp;Exercices&#xa0;:</translation>
    </message>
    <message>
        <source>Digits:</source>
        <translation>Chiffres&#xa0;:</translation>
    </message>
    <message>
        <source>Digits of the dividends.</source>
        <translation>Chiffres des dividendes.</translation>
    </message>
    <message>
        <source>Fewest digits of the dividends</source>
        <translation>Nombre minimal de chiffres des dividendes</translation>
    </message>
    <message>
        <source>Most digits of the dividends</source>
        <translation>Nombre maximal de chiffres des dividendes</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>Divisors</source>
        <translation>Diviseurs</translation>
    </message>
    <message>
        <source>These:</source>
        <translation>Ceux-ci&#xa0;:</translation>
    </message>
    <message>
        <source>All of</source>
        <translation>Tous ceux à</translation>
    </message>
    <message>
        <source>1 digit (2 to 9)</source>
        <translation>1 chiffre (2 à 9)</translation>
    </message>
    <message>
        <source>2 digits (10 to 99)</source>
        <translation>2 chiffres (10 à 99)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Permis</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Toujours</translation>
    </message>
    <message>
        <source>Either</source>
        <translation>Indifférent</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Digit grid</source>
        <translation>Quadrillage</translation>
    </message>
    <message>
        <source>No questions can be made: %1.</source>
        <translation>Aucun exercice ne peut être créé&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Remainders</source>
        <translation>Restes</translation>
    </message>
    <message>
        <source>Zero in the quotient</source>
        <translation>Zéro dans le quotient</translation>
    </message>
</context>
<context>
    <name>MainMessages</name>
    <message>
        <source>%1 is not available in this version of Tallymoor yet.</source>
        <translation>%1 n&apos;est pas encore disponible dans cette version de Tallymoor.</translation>
    </message>
    <message>
        <source>There is nothing to save. Please open a worksheet first.</source>
        <translation>Il n&apos;y a rien à enregistrer. Ouvrez d&apos;abord une fiche.</translation>
    </message>
    <message>
        <source>There is nothing to print. Please open a worksheet first.</source>
        <translation>Il n&apos;y a rien à imprimer. Ouvrez d&apos;abord une fiche.</translation>
    </message>
    <message>
        <source>A worksheet must be open before the &apos;Customize the Header and Footer&apos; menu can be accessed.</source>
        <translation>Une fiche doit être ouverte pour accéder à «&#xa0;Personnaliser l&apos;en-tête et le pied de page&#xa0;».</translation>
    </message>
    <message>
        <source>There is no worksheet open that can be closed.</source>
        <translation>Il n&apos;y a aucune fiche ouverte à fermer.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Main Toolbar</source>
        <translation>Barre d&apos;outils principale</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Reopen</source>
        <translation>&amp;Rouvrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Clos&amp;e All</source>
        <translation>Fermer &amp;tout</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Export C&amp;lass Set...</source>
        <translation>Exporter une série pour la c&amp;lasse...</translation>
    </message>
    <message>
        <source>Page Set&amp;up...</source>
        <translation>Mise en &amp;page...</translation>
    </message>
    <message>
        <source>E&amp;xit Program</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Show Worksheet Explorer</source>
        <translation>&amp;Afficher l&apos;explorateur de fiches</translation>
    </message>
    <message>
        <source>&amp;Hide Worksheet Explorer</source>
        <translation>&amp;Masquer l&apos;explorateur de fiches</translation>
    </message>
    <message>
        <source>Save Options as Preset...</source>
        <translation>Enregistrer les options comme modèle...</translation>
    </message>
    <message>
        <source>Open a worksheet first: a preset keeps the options of a worksheet.</source>
        <translation>Ouvrez d&apos;abord une fiche&#xa0;: un modèle conserve les options d&apos;une fiche.</translation>
    </message>
    <message>
        <source>Manage Presets...</source>
        <translation>Gérer les modèles...</translation>
    </message>
    <message>
        <source>&amp;Customize the Header and Footer...</source>
        <translation>&amp;Personnaliser l&apos;en-tête et le pied de page...</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>Préfé&amp;rences...</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fe&amp;nêtre</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Sommaire...</translation>
    </message>
    <message>
        <source>&amp;Index...</source>
        <translation>&amp;Index...</translation>
    </message>
    <message>
        <source>&amp;Search...</source>
        <translation>&amp;Rechercher...</translation>
    </message>
    <message>
        <source>&amp;Tips...</source>
        <translation>As&amp;tuces...</translation>
    </message>
    <message>
        <source>&amp;Internet WebSite</source>
        <translation>Site &amp;Web</translation>
    </message>
    <message>
        <source>&amp;About Tallymoor</source>
        <translation>À &amp;propos de Tallymoor</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be found.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» est introuvable.</translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Export as P&amp;DF...</source>
        <translation>Exporter en PDF...</translation>
    </message>
    <message>
        <source>Export &amp;Questions as CSV...</source>
        <translation>Exporter les exercices en CSV...</translation>
    </message>
    <message>
        <source>Worksheet windows, up and down</source>
        <translation>Fenêtres des fiches, haut et bas</translation>
    </message>
    <message>
        <source>Worksheet windows, left and right</source>
        <translation>Fenêtres des fiches, gauche et droite</translation>
    </message>
</context>
<context>
    <name>ManagePresetsDialog</name>
    <message>
        <source>Manage Presets</source>
        <translation>Gérer les modèles</translation>
    </message>
    <message>
        <source>Built-in presets come with Tallymoor. Your own are kept in %1.</source>
        <translation>Les modèles intégrés sont fournis avec Tallymoor. Les vôtres sont conservés dans %1.</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Fiche</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Renommer...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporter...</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>Intégré</translation>
    </message>
    <message>
        <source>Yours</source>
        <translation>Personnel</translation>
    </message>
    <message>
        <source>Rename Preset</source>
        <translation>Renommer le modèle</translation>
    </message>
    <message>
        <source>New name of the preset &quot;%1&quot;:</source>
        <translation>Nouveau nom du modèle «&#xa0;%1&#xa0;»&#xa0;:</translation>
    </message>
    <message>
        <source>Delete the preset &quot;%1&quot;?</source>
        <translation>Supprimer le modèle «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Import Preset</source>
        <translation>Importer un modèle</translation>
    </message>
    <message>
        <source>Export Preset</source>
        <translation>Exporter le modèle</translation>
    </message>
    <message>
        <source>Tallymoor Preset (*.json)</source>
        <translation>Modèle Tallymoor (*.json)</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Modèles</translation>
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
        <translation>Additions&#xa0;:</translation>
    </message>
    <message>
        <source>Number of addition questions.</source>
        <translation>Nombre d&apos;additions.</translation>
    </message>
    <message>
        <source>1st Addend:</source>
        <translation>1er terme&#xa0;:</translation>
    </message>
    <message>
        <source>2nd Addend:</source>
        <translation>2e terme&#xa0;:</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Soustraction</translation>
    </message>
    <message>
        <source>Subtraction Questions:</source>
        <translation>Soustractions&#xa0;:</translation>
    </message>
    <message>
        <source>Number of subtraction questions.</source>
        <translation>Nombre de soustractions.</translation>
    </message>
    <message>
        <source>Minuend:</source>
        <translation>1er terme&#xa0;:</translation>
    </message>
    <message>
        <source>Subtrahend:</source>
        <translation>2e terme&#xa0;:</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplication</translation>
    </message>
    <message>
        <source>Multiplication Questions:</source>
        <translation>Multiplications&#xa0;:</translation>
    </message>
    <message>
        <source>Number of multiplication questions.</source>
        <translation>Nombre de multiplications.</translation>
    </message>
    <message>
        <source>1st Factor:</source>
        <translation>1er facteur&#xa0;:</translation>
    </message>
    <message>
        <source>2nd Factor:</source>
        <translation>2e facteur&#xa0;:</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Division Questions:</source>
        <translation>Divisions&#xa0;:</translation>
    </message>
    <message>
        <source>Number of division questions.</source>
        <translation>Nombre de divisions.</translation>
    </message>
    <message>
        <source>Divisor:</source>
        <translation>Diviseur&#xa0;:</translation>
    </message>
    <message>
        <source>Quotient:</source>
        <translation>Quotient&#xa0;:</translation>
    </message>
    <message>
        <source>Low number range.</source>
        <translation>Borne inférieure.</translation>
    </message>
    <message>
        <source>High number range.</source>
        <translation>Borne supérieure.</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Plage</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1&#xa0;: %2, %3</translation>
    </message>
    <message>
        <source>Basic Facts</source>
        <translation>Faits numériques</translation>
    </message>
    <message>
        <source>Basic facts only.</source>
        <translation>Faits numériques seulement.</translation>
    </message>
    <message>
        <source>Limit Sums:</source>
        <translation>Sommes jusqu&apos;à&#xa0;:</translation>
    </message>
    <message>
        <source>Limit sums to selected limit.</source>
        <translation>Limite les sommes à la valeur choisie.</translation>
    </message>
    <message>
        <source>Limit for sums.</source>
        <translation>Limite des sommes.</translation>
    </message>
    <message>
        <source>Limit Differences:</source>
        <translation>Différences jusqu&apos;à&#xa0;:</translation>
    </message>
    <message>
        <source>Limit differences to selected limit.</source>
        <translation>Limite les différences à la valeur choisie.</translation>
    </message>
    <message>
        <source>Limit for differences.</source>
        <translation>Limite des différences.</translation>
    </message>
    <message>
        <source>Matching Options</source>
        <translation>Mode d&apos;association</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Lettres</translation>
    </message>
    <message>
        <source>Connecting Lines</source>
        <translation>Traits à relier</translation>
    </message>
    <message>
        <source>Letters and Lines</source>
        <translation>Lettres et traits</translation>
    </message>
    <message>
        <source>Match letters.</source>
        <translation>Associer par des lettres.</translation>
    </message>
    <message>
        <source>Connect lines.</source>
        <translation>Relier par des traits.</translation>
    </message>
    <message>
        <source>Matching letters and connecting lines.</source>
        <translation>Associer par des lettres et relier par des traits.</translation>
    </message>
    <message>
        <source>Distribution of Operations</source>
        <translation>Répartition des opérations</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <source>Grouped</source>
        <translation>Groupée</translation>
    </message>
    <message>
        <source>Random operation distribution.</source>
        <translation>Opérations réparties au hasard.</translation>
    </message>
    <message>
        <source>Grouped operation distribution.</source>
        <translation>Opérations groupées.</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Opérations</translation>
    </message>
</context>
<context>
    <name>MissingNumbersForm</name>
    <message>
        <source>Number of Questions</source>
        <translation>Nombre d&apos;exercices</translation>
    </message>
    <message>
        <source>Share of blank answers</source>
        <translation>Part des résultats manquants</translation>
    </message>
    <message>
        <source>Share of blank first numbers</source>
        <translation>Part des premiers nombres manquants</translation>
    </message>
    <message>
        <source>Share of blank second numbers</source>
        <translation>Part des seconds nombres manquants</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Opérations</translation>
    </message>
    <message>
        <source>Numbers and ranges, 0 to 1000: 1-10 or 0,2,5-9 or 10-99</source>
        <translation>Nombres et plages, de 0 à 1000&#xa0;: 1-10 ou 0,2,5-9 ou 10-99</translation>
    </message>
    <message>
        <source>Keep every sum at or below this number; empty for no limit</source>
        <translation>Chaque somme au plus égale à ce nombre&#xa0;; vide pour aucune limite</translation>
    </message>
    <message>
        <source>First Numbers:</source>
        <translation>Premiers nombres&#xa0;:</translation>
    </message>
    <message>
        <source>Second Numbers:</source>
        <translation>Seconds nombres&#xa0;:</translation>
    </message>
    <message>
        <source>Limit Sums:</source>
        <translation>Sommes jusqu&apos;à&#xa0;:</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Nombre manquant</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>First number</source>
        <translation>Premier nombre</translation>
    </message>
    <message>
        <source>Second number</source>
        <translation>Second nombre</translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation>Mélangé</translation>
    </message>
    <message>
        <source>Mixed shares (answer, first, second):</source>
        <translation>Parts du mélange (résultat, premier, second)&#xa0;:</translation>
    </message>
    <message>
        <source>Share of blank answers on a mixed sheet</source>
        <translation>Part des résultats manquants sur une fiche mélangée</translation>
    </message>
    <message>
        <source>Share of blank first numbers on a mixed sheet</source>
        <translation>Part des premiers nombres manquants sur une fiche mélangée</translation>
    </message>
    <message>
        <source>Share of blank second numbers on a mixed sheet</source>
        <translation>Part des seconds nombres manquants sur une fiche mélangée</translation>
    </message>
    <message>
        <source>Fact families</source>
        <translation>Familles d&apos;opérations</translation>
    </message>
    <message>
        <source>Blank Style</source>
        <translation>Espace à remplir</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Case</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>Numérotation</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>By Row</source>
        <translation>Par ligne</translation>
    </message>
    <message>
        <source>By Column</source>
        <translation>Par colonne</translation>
    </message>
</context>
<context>
    <name>NumberEditor</name>
    <message>
        <source>Accept</source>
        <translation>Valider</translation>
    </message>
</context>
<context>
    <name>NumberTableButtons</name>
    <message>
        <source>Hide Random</source>
        <translation>Masquer au hasard</translation>
    </message>
    <message>
        <source>Hide random numbers on the table.</source>
        <translation>Masque des nombres du tableau au hasard.</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Tout masquer</translation>
    </message>
    <message>
        <source>Clear all the numbers on the table.</source>
        <translation>Efface tous les nombres du tableau.</translation>
    </message>
    <message>
        <source>Show &amp;All</source>
        <translation>&amp;Tout afficher</translation>
    </message>
    <message>
        <source>Fill in all the numbers on the table.</source>
        <translation>Remplit tous les nombres du tableau.</translation>
    </message>
    <message>
        <source>Scramble Rows</source>
        <translation>Mélanger les lignes</translation>
    </message>
    <message>
        <source>Scrambles the table rows.</source>
        <translation>Mélange les lignes du tableau.</translation>
    </message>
    <message>
        <source>Scramble Columns</source>
        <translation>Mélanger les colonnes</translation>
    </message>
    <message>
        <source>Scrambles the table columns.</source>
        <translation>Mélange les colonnes du tableau.</translation>
    </message>
</context>
<context>
    <name>PageView</name>
    <message>
        <source>Page, up and down</source>
        <translation>Page, haut et bas</translation>
    </message>
    <message>
        <source>Page, left and right</source>
        <translation>Page, gauche et droite</translation>
    </message>
</context>
<context>
    <name>PageWidget</name>
    <message>
        <source>Worksheet page</source>
        <translation>Page de la fiche</translation>
    </message>
</context>
<context>
    <name>PictureDialog</name>
    <message>
        <source>Select New Picture</source>
        <translation>Choisir une nouvelle image</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Type a folder or a picture&apos;s path and press Enter.</source>
        <translation>Tapez le chemin d&apos;un dossier ou d&apos;une image et appuyez sur Entrée.</translation>
    </message>
    <message>
        <source>Folder or picture path</source>
        <translation>Chemin du dossier ou de l&apos;image</translation>
    </message>
    <message>
        <source>&amp;Remember Clipart Folder</source>
        <translation>&amp;Mémoriser le dossier d&apos;images</translation>
    </message>
    <message>
        <source>Saves the location of the selected clipart files.</source>
        <translation>Mémorise l&apos;emplacement des images choisies.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Inserts the clipart and closes this dialog.</source>
        <translation>Insère l&apos;image et ferme cette fenêtre.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Closes this dialog.</source>
        <translation>Ferme cette fenêtre.</translation>
    </message>
    <message>
        <source>Hel&amp;p</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>Shows help for this dialog.</source>
        <translation>Affiche l&apos;aide de cette fenêtre.</translation>
    </message>
    <message>
        <source>&amp;Look in:</source>
        <translation>Re&amp;garder dans&#xa0;:</translation>
    </message>
    <message>
        <source>Cannot show this picture.</source>
        <translation>Impossible d&apos;afficher cette image.</translation>
    </message>
    <message>
        <source>There is no folder or file by that name.</source>
        <translation>Aucun dossier ni fichier ne porte ce nom.</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Save changes and closes this menu.</source>
        <translation>Enregistre les modifications et ferme cette fenêtre.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Cancels changes and closes this menu.</source>
        <translation>Annule les modifications et ferme cette fenêtre.</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>Shows help for this menu.</source>
        <translation>Affiche l&apos;aide de cette fenêtre.</translation>
    </message>
    <message>
        <source>Startup Position</source>
        <translation>Position à l&apos;ouverture</translation>
    </message>
    <message>
        <source>Cascade Worksheets when Opening</source>
        <translation>Ouvrir les fiches en cascade</translation>
    </message>
    <message>
        <source>Do Not Cascade Worksheets when Opening</source>
        <translation>Ne pas ouvrir les fiches en cascade</translation>
    </message>
    <message>
        <source>Worksheets can be opened in cascade positioning or in the top left corner. Please note that if worksheets are not opened in cascade positioning newly opened worksheets will hide previously opened worksheets. </source>
        <translation>Les fiches peuvent s&apos;ouvrir en cascade ou dans le coin supérieur gauche. Attention&#xa0;: si elles ne s&apos;ouvrent pas en cascade, chaque nouvelle fiche cache celles déjà ouvertes. </translation>
    </message>
    <message>
        <source>Tip:  Worksheets can be repositioned by clicking on the title bar and dragging the worksheet to a new position. Worksheets may also be cascaded at any time by clicking Cascade under the Window menu.</source>
        <translation>Astuce&#xa0;: pour déplacer une fiche, cliquez sur sa barre de titre et faites-la glisser. Vous pouvez aussi disposer les fiches en cascade à tout moment avec Cascade dans le menu Fenêtre.</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symboles</translation>
    </message>
    <message>
        <source>Division (Horizontal)</source>
        <translation>Division (horizontale)</translation>
    </message>
    <message>
        <source>Addition, Subtraction, Multiplication, and Division</source>
        <translation>Addition, soustraction, multiplication et division</translation>
    </message>
    <message>
        <source>Division (Vertical)</source>
        <translation>Division (verticale)</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Caractères</translation>
    </message>
    <message>
        <source>Due to differences in character code sets in international versions of Windows, the characters for multiplication, subtraction, and division may not display correctly. Selecting Use Alternate Characters 1 or 2 below should correct the problem in most cases.</source>
        <translation>Les jeux de caractères des polices diffèrent&#xa0;: les signes de la multiplication, de la soustraction et de la division peuvent donc mal s&apos;afficher. Dans la plupart des cas, choisir «&#xa0;Caractères de remplacement 1&#xa0;» ou «&#xa0;Caractères de remplacement 2&#xa0;» ci-dessous règle le problème.</translation>
    </message>
    <message>
        <source>Do Not Use Alternate Characters</source>
        <translation>Ne pas utiliser de caractères de remplacement</translation>
    </message>
    <message>
        <source>Use Alternate Characters 1</source>
        <translation>Caractères de remplacement 1</translation>
    </message>
    <message>
        <source>Use Alternate Characters 2</source>
        <translation>Caractères de remplacement 2</translation>
    </message>
    <message>
        <source>Formats</source>
        <translation>Formats</translation>
    </message>
    <message>
        <source>The number and currency formats can be changed in the region settings of your desktop (the Formats of Region &amp; Language in the system settings). </source>
        <translation>Les formats des nombres et des monnaies se règlent dans les paramètres régionaux de votre bureau (Formats, sous Région et langue dans les paramètres du système). </translation>
    </message>
    <message>
        <source>Changes that can be made include decimal symbol, digit grouping symbol, negative sign symbol, currency symbol, and a lot more. Other symbols can be typed or pasted in to provide even more flexibility.</source>
        <translation>On peut notamment changer le séparateur décimal, le séparateur des milliers, le signe moins et le symbole monétaire. D&apos;autres symboles peuvent aussi être tapés ou collés.</translation>
    </message>
    <message>
        <source>To make number or currency format changes, simply open the system settings of your desktop, then Region &amp; Language. Choose the Formats you want and make the desired adjustments, then log out and in again. Worksheets will need to be regenerated for changes to take effect.</source>
        <translation>Pour changer ces formats, ouvrez les paramètres du système de votre bureau, puis Région et langue. Choisissez les formats voulus, ajustez-les, puis fermez la session et rouvrez-la. Les fiches doivent ensuite être générées à nouveau pour en tenir compte.</translation>
    </message>
    <message>
        <source>Answer Color</source>
        <translation>Couleur des réponses</translation>
    </message>
    <message>
        <source>Red (Default)</source>
        <translation>Rouge (par défaut)</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Same Color as Questions</source>
        <translation>Même couleur que les exercices</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Écritures</translation>
    </message>
    <message>
        <source>Changes the font character set.</source>
        <translation>Change le jeu de caractères de la police.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Langue&#xa0;:</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>Takes effect the next time Tallymoor starts.</source>
        <translation>Prend effet au prochain démarrage de Tallymoor.</translation>
    </message>
</context>
<context>
    <name>PresetBar</name>
    <message>
        <source>Preset:</source>
        <translation>Modèle&#xa0;:</translation>
    </message>
    <message>
        <source>A ready sheet: choose a preset to set the options and make new questions</source>
        <translation>Une fiche toute prête&#xa0;: choisissez un modèle pour régler les options et générer de nouveaux exercices</translation>
    </message>
    <message>
        <source>Choose a preset</source>
        <translation>Choisir un modèle</translation>
    </message>
    <message>
        <source>Your own preset</source>
        <translation>Votre modèle</translation>
    </message>
    <message>
        <source>Save Options as Preset...</source>
        <translation>Enregistrer les options comme modèle...</translation>
    </message>
    <message>
        <source>Manage Presets...</source>
        <translation>Gérer les modèles...</translation>
    </message>
</context>
<context>
    <name>PrinterDevice</name>
    <message>
        <source>The printer is not in the list of installed printers.</source>
        <translation>Cette imprimante ne figure pas dans la liste des imprimantes installées.</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>Worksheet.pdf</source>
        <translation>Fiche.pdf</translation>
    </message>
    <message>
        <source>PDF Document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>It is the worksheet&apos;s own file.</source>
        <translation>C&apos;est le fichier de la fiche elle-même.</translation>
    </message>
    <message>
        <source>The PDF file could not be written:
%1

%2</source>
        <translation>Le fichier PDF n&apos;a pas pu être écrit&#xa0;:
%1

%2</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The preset &quot;%1&quot; is not there any more.</source>
        <translation>Le modèle «&#xa0;%1&#xa0;» n&apos;existe plus.</translation>
    </message>
    <message>
        <source>The preset &quot;%1&quot; cannot be applied: %2</source>
        <translation>Le modèle «&#xa0;%1&#xa0;» ne peut pas être appliqué&#xa0;: %2</translation>
    </message>
    <message>
        <source>Save Options as Preset</source>
        <translation>Enregistrer les options comme modèle</translation>
    </message>
    <message>
        <source>Name of the preset (its options are this worksheet&apos;s):</source>
        <translation>Nom du modèle (il reprend les options de cette fiche)&#xa0;:</translation>
    </message>
    <message>
        <source>There is already a preset named &quot;%1&quot;. Replace it?</source>
        <translation>Un modèle nommé «&#xa0;%1&#xa0;» existe déjà. Le remplacer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>QuickFactsControls</name>
    <message>
        <source>Number of Questions</source>
        <translation>Nombre d&apos;exercices</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Soustraction</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplication</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Sets the first value in each question.</source>
        <translation>Fixe le premier nombre de chaque exercice.</translation>
    </message>
    <message>
        <source>First Value</source>
        <translation>Premier nombre</translation>
    </message>
    <message>
        <source>Clears all number selections for first value.</source>
        <translation>Efface toute la sélection du premier nombre.</translation>
    </message>
    <message>
        <source>Sets the second value in each question.</source>
        <translation>Fixe le second nombre de chaque exercice.</translation>
    </message>
    <message>
        <source>Second Value</source>
        <translation>Second nombre</translation>
    </message>
    <message>
        <source>Clears all number selections for second value.</source>
        <translation>Efface toute la sélection du second nombre.</translation>
    </message>
    <message>
        <source>Limit Sums:</source>
        <translation>Sommes&#xa0;:</translation>
    </message>
    <message>
        <source>Limit sums.</source>
        <translation>Limiter les sommes.</translation>
    </message>
    <message>
        <source>Questions Per Row:</source>
        <translation>Exercices par ligne&#xa0;:</translation>
    </message>
    <message>
        <source>Uses manual setting for number of questions per row.</source>
        <translation>Choisir soi-même le nombre d&apos;exercices par ligne.</translation>
    </message>
    <message>
        <source>Manual setting for number of questions per row.</source>
        <translation>Nombre d&apos;exercices par ligne.</translation>
    </message>
    <message>
        <source>Questions Per Row</source>
        <translation>Exercices par ligne</translation>
    </message>
    <message>
        <source>Answer Line</source>
        <translation>Ligne de réponse</translation>
    </message>
    <message>
        <source>Draws an answer line for each question.</source>
        <translation>Trace une ligne de réponse pour chaque exercice.</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>Numérotation</translation>
    </message>
    <message>
        <source>No Numbering</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>By Row</source>
        <translation>Par ligne</translation>
    </message>
    <message>
        <source>By Column</source>
        <translation>Par colonne</translation>
    </message>
    <message>
        <source>Question numbering format.</source>
        <translation>Numérotation des exercices.</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>&amp;Vertical</source>
        <translation>&amp;Verticale</translation>
    </message>
    <message>
        <source>Hori&amp;zontal</source>
        <translation>Hori&amp;zontale</translation>
    </message>
    <message>
        <source>Vertical question format.</source>
        <translation>Exercices écrits en colonne.</translation>
    </message>
    <message>
        <source>Horizontal question format.</source>
        <translation>Exercices écrits en ligne.</translation>
    </message>
    <message>
        <source>Distribution of Operations</source>
        <translation>Répartition des opérations</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <source>Random operation distribution.</source>
        <translation>Opérations réparties au hasard.</translation>
    </message>
    <message>
        <source>Operations grouped by row.</source>
        <translation>Opérations groupées par ligne.</translation>
    </message>
    <message>
        <source>Up to %1</source>
        <translation>jusqu&apos;à %1</translation>
    </message>
    <message>
        <source>No Limit</source>
        <translation>sans limite</translation>
    </message>
</context>
<context>
    <name>QuickFactsForm</name>
    <message>
        <source>Number of Questions</source>
        <translation>Nombre d&apos;exercices</translation>
    </message>
</context>
<context>
    <name>RuntimeFolder</name>
    <message>
        <source>%1 is a symbolic link.</source>
        <translation>%1 est un lien symbolique.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>%1 belongs to another user.</source>
        <translation>%1 appartient à un autre utilisateur.</translation>
    </message>
    <message>
        <source>%1 is open to other users (mode %2).</source>
        <translation>%1 est ouvert aux autres utilisateurs (mode %2).</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not an absolute path.</source>
        <translation>XDG_RUNTIME_DIR n&apos;est pas un chemin absolu.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>The socket path %1 is too long.</source>
        <translation>Le chemin de socket %1 est trop long.</translation>
    </message>
    <message>
        <source>The running Tallymoor did not answer in time.</source>
        <translation>Le Tallymoor déjà lancé n&apos;a pas répondu à temps.</translation>
    </message>
    <message>
        <source>%1 is held by another user&apos;s program.</source>
        <translation>%1 est occupé par le programme d&apos;un autre utilisateur.</translation>
    </message>
    <message>
        <source>The path is too long to hand over.</source>
        <translation>Le chemin est trop long pour être transmis.</translation>
    </message>
    <message>
        <source>The running Tallymoor refused the path.</source>
        <translation>Le Tallymoor déjà lancé a refusé le chemin.</translation>
    </message>
    <message>
        <source>Another Tallymoor is already listening.</source>
        <translation>Un autre Tallymoor est déjà à l&apos;écoute.</translation>
    </message>
    <message>
        <source>Another Tallymoor is listening but does not answer.</source>
        <translation>Un autre Tallymoor est à l&apos;écoute mais ne répond pas.</translation>
    </message>
</context>
<context>
    <name>SpinArrows</name>
    <message>
        <source>One more</source>
        <translation>Un de plus</translation>
    </message>
    <message>
        <source>One fewer</source>
        <translation>Un de moins</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Arithmetic worksheets for the classroom and home</source>
        <translation>Des fiches de calcul pour la classe et la maison</translation>
    </message>
    <message>
        <source>Made by Pemberlane for teachers and parents.</source>
        <translation>Réalisé par Pemberlane pour les enseignants et les parents.</translation>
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
        <translation>La fiche «&#xa0;%1&#xa0;» n&apos;a pas pu être transmise au Tallymoor déjà lancé et n&apos;a pas été ouverte.

%2

Réessayez dans un instant.</translation>
    </message>
</context>
<context>
    <name>TablesForm</name>
    <message>
        <source>Multiplication 10 x 10</source>
        <translation>Multiplication 10 x 10</translation>
    </message>
    <message>
        <source>Generates a 10 x 10 multiplication table.</source>
        <translation>Crée une table de multiplication 10 x 10.</translation>
    </message>
    <message>
        <source>Multiplication 12 x 12</source>
        <translation>Multiplication 12 x 12</translation>
    </message>
    <message>
        <source>Generates a 12 x 12 multiplication table.</source>
        <translation>Crée une table de multiplication 12 x 12.</translation>
    </message>
    <message>
        <source>Addition 10 x 10</source>
        <translation>Addition 10 x 10</translation>
    </message>
    <message>
        <source>Generates a 10 x 10 addition table.</source>
        <translation>Crée une table d&apos;addition 10 x 10.</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tables</translation>
    </message>
</context>
<context>
    <name>Tips</name>
    <message>
        <source>You can customize the questions on Quick Facts and Basic Operations Match-Up worksheets even more by changing individual numbers. Just click on any number and type in a new number.</source>
        <translation>Vous pouvez adapter encore davantage les exercices des fiches Calcul rapide et Associer les opérations en changeant des nombres un à un. Cliquez simplement sur un nombre et tapez-en un nouveau.</translation>
    </message>
    <message>
        <source>The program automatically remembers the position of the Worksheets Selection panel and the headings you have expanded. If you use certain worksheets every time you use the Tallymoor program, leave those sections expanded and the worksheets you use all of the time will only be a click away!</source>
        <translation>Le programme retient la position de l&apos;explorateur de fiches et les rubriques que vous avez dépliées. Si vous utilisez toujours les mêmes fiches, laissez leurs rubriques dépliées&#xa0;: elles resteront à portée de clic&#xa0;!</translation>
    </message>
    <message>
        <source>You can write your own comments or instructions using the Customize the Header and Footer window.</source>
        <translation>Vous pouvez écrire vos propres remarques ou consignes dans la fenêtre Personnaliser l&apos;en-tête et le pied de page.</translation>
    </message>
    <message>
        <source>Every worksheet and window has a Help button that will access help for that particular worksheet or window.</source>
        <translation>Chaque fiche et chaque fenêtre a un bouton Aide qui ouvre l&apos;aide de cette fiche ou de cette fenêtre.</translation>
    </message>
    <message>
        <source>You can change the worksheet to suit special occasions. Pictures, fonts, and colors can help you set the mood.</source>
        <translation>Vous pouvez adapter la fiche à une occasion particulière. Images, polices et couleurs aident à créer l&apos;ambiance.</translation>
    </message>
    <message>
        <source>Do you like to use keyboard shortcuts? Ctrl-w opens the Worksheet Selection panel. Ctrl-h opens the Customize the Header and Footer window. Ctrl-p will open the Print window.</source>
        <translation>Vous aimez les raccourcis clavier&#xa0;? Ctrl+W ouvre l&apos;explorateur de fiches, Ctrl+H la fenêtre Personnaliser l&apos;en-tête et le pied de page, et Ctrl+P la fenêtre Imprimer.</translation>
    </message>
    <message>
        <source>Changing the font for the worksheet can create an interesting worksheet, but be careful with your selections! Some fonts are hard to read and some do not fit well on the worksheet page.</source>
        <translation>Changer la police d&apos;une fiche peut la rendre plus attrayante, mais choisissez bien&#xa0;! Certaines polices sont difficiles à lire et d&apos;autres tiennent mal sur la page.</translation>
    </message>
    <message>
        <source>The function keys work on every worksheet: F5 draws a fresh set of questions, F6 shows the answer key, F7 hides it again and F8 opens help for the worksheet in front.</source>
        <translation>Les touches de fonction marchent sur toutes les fiches&#xa0;: F5 génère de nouveaux exercices, F6 affiche les réponses, F7 les masque à nouveau et F8 ouvre l&apos;aide de la fiche au premier plan.</translation>
    </message>
    <message>
        <source>If you do not need an answer sheet for the worksheet you are printing, change the Answer Key counter to 0 (zero) in the Print window before clicking on the Print button.</source>
        <translation>Si vous n&apos;avez pas besoin de corrigé pour la fiche à imprimer, mettez le compteur Corrigés à 0 (zéro) dans la fenêtre Imprimer avant de cliquer sur le bouton Imprimer.</translation>
    </message>
    <message>
        <source>Customize the Multiplication Table (Tables) quickly by using either the Hide Random button, or by clicking on the top of a column or the start of a row.</source>
        <translation>Adaptez vite la table de multiplication (Tables) avec le bouton Masquer au hasard, ou en cliquant en haut d&apos;une colonne ou au début d&apos;une ligne.</translation>
    </message>
    <message>
        <source>With most worksheets, a default set of questions will appear. Use the default worksheet, or click on the Generate button on the control panel to get a fresh set of questions.</source>
        <translation>La plupart des fiches s&apos;affichent avec une série d&apos;exercices toute prête. Gardez-la, ou cliquez sur le bouton Générer du panneau de réglages pour obtenir de nouveaux exercices.</translation>
    </message>
    <message>
        <source>When working with a worksheet, if the font is too big or too little, select a new font size from the drop down list at the top of the screen. The program will automatically remember that selection when the worksheet is closed.</source>
        <translation>Si la police d&apos;une fiche est trop grande ou trop petite, choisissez une autre taille dans la liste déroulante en haut de l&apos;écran. Le programme retient ce choix à la fermeture de la fiche.</translation>
    </message>
    <message>
        <source>There are a number of Riddles or Quotations that can be used on your worksheets. Or create your own using the Custom riddles and quotes. Click on the Custom button on the Riddle/Quotation tab in the header window.</source>
        <translation>De nombreuses devinettes et citations peuvent figurer sur vos fiches. Vous pouvez aussi créer les vôtres&#xa0;: cliquez sur le bouton Personnaliser... de l&apos;onglet Devinette/Citation, dans la fenêtre de l&apos;en-tête.</translation>
    </message>
    <message>
        <source>You can use clip art from other programs or compilations for the math worksheets as long as they have one of the following extensions: .wmf, .gif, .jpg, .bmp.</source>
        <translation>Vous pouvez utiliser sur vos fiches des images venant d&apos;autres programmes ou de collections, pourvu qu&apos;elles aient l&apos;une de ces extensions&#xa0;: .wmf, .gif, .jpg, .bmp.</translation>
    </message>
    <message>
        <source>Want to add a little color to your worksheets? If you have a color printer, select different colors for the text and lines of a worksheet.</source>
        <translation>Envie d&apos;un peu de couleur sur vos fiches&#xa0;? Avec une imprimante couleur, choisissez des couleurs différentes pour le texte et les lignes d&apos;une fiche.</translation>
    </message>
    <message>
        <source>Having problems figuring out how to create a worksheet? print in color? Click on Help on the menu bar to find information on these and many other topics.</source>
        <translation>Comment créer une fiche&#xa0;? Comment imprimer en couleur&#xa0;? Cliquez sur Aide dans la barre de menus pour trouver la réponse à ces questions et à bien d&apos;autres.</translation>
    </message>
    <message>
        <source>Saving a worksheet keeps its questions exactly as they are. Save a sheet you liked with File, Save and print it again next term without drawing new questions.</source>
        <translation>Une fiche enregistrée garde ses exercices tels quels. Enregistrez une fiche réussie avec Fichier, Enregistrer et réimprimez-la au trimestre suivant sans tirer de nouveaux exercices.</translation>
    </message>
    <message>
        <source>Basic Operations Match-Up worksheets can be answered with letters, with connecting lines, or both. Choose the style that suits your pupils on the worksheet&apos;s control panel.</source>
        <translation>Les fiches Associer les opérations se résolvent avec des lettres, avec des traits à relier, ou les deux. Choisissez la forme qui convient à vos élèves dans le panneau de réglages de la fiche.</translation>
    </message>
    <message>
        <source>To quickly open worksheets you have saved recently, select File/Reopen from the menu bar. A list of recently saved worksheets appears. Just click on the one you want to reopen.</source>
        <translation>Pour ouvrir vite une fiche enregistrée récemment, choisissez Fichier, Rouvrir dans la barre de menus. La liste des fiches enregistrées récemment s&apos;affiche&#xa0;: cliquez simplement sur celle que vous voulez rouvrir.</translation>
    </message>
    <message>
        <source>Create a more challenging multiplication or addition table for your students by scrambling the rows and columns. A scramble button is available on the Tables worksheet to make this easy.</source>
        <translation>Rendez une table de multiplication ou d&apos;addition plus difficile pour vos élèves en mélangeant les lignes et les colonnes. La fiche Tables a des boutons de mélange pour cela.</translation>
    </message>
    <message>
        <source>Teaching your students to count by 3&apos;s? Create a One Hundred table that has a Start At 3 and an Increment of 3.</source>
        <translation>Vos élèves apprennent à compter de 3 en 3&#xa0;? Créez un tableau de cent qui commence à 3 et avance de 3.</translation>
    </message>
    <message>
        <source>If you do not like the cascading positioning of the worksheets, go to Tools, Preferences and select &apos;Do Not Cascade&apos; on the Startup Position tab. The worksheets will now all appear in the top left corner of the program screen. Use Window on the menu bar to access worksheets that may be hidden behind each other.</source>
        <translation>Si vous n&apos;aimez pas l&apos;ouverture des fiches en cascade, allez dans Outils, Préférences et choisissez «&#xa0;Ne pas ouvrir les fiches en cascade&#xa0;» dans l&apos;onglet Position à l&apos;ouverture. Toutes les fiches s&apos;afficheront alors dans le coin supérieur gauche de la fenêtre du programme. Le menu Fenêtre permet d&apos;atteindre les fiches cachées les unes derrière les autres.</translation>
    </message>
    <message>
        <source>Alternate Division (International) formats are available under Tools, Preferences on the menu bar of the program. Click on the Symbols tab to locate these options.</source>
        <translation>D&apos;autres écritures de la division (internationales) sont proposées dans Outils, Préférences, dans la barre de menus du programme. Cliquez sur l&apos;onglet Symboles pour les trouver.</translation>
    </message>
    <message>
        <source>You can back up your custom quotes in case of computer crashes or if you are upgrading your computer. Locate where you saved the quotes when you first saved them (the default is My Documents and the default file name is Custom Quotes.txt). Save that file to another drive, CD or floppy disk.</source>
        <translation>Vous pouvez sauvegarder vos citations personnelles en cas de panne ou de changement d&apos;ordinateur. Retrouvez l&apos;endroit où vous les avez enregistrées la première fois (par défaut le dossier Documents et le nom de fichier Custom Quotes.txt), puis copiez ce fichier sur un autre disque ou une clé USB.</translation>
    </message>
</context>
<context>
    <name>TipsWindow</name>
    <message>
        <source>Tips</source>
        <translation>Astuces</translation>
    </message>
    <message>
        <source>Did You Know...?</source>
        <translation>Le saviez-vous&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Show Tips at Startup</source>
        <translation>&amp;Afficher les astuces au démarrage</translation>
    </message>
    <message>
        <source>Show tips when porgram starts.</source>
        <translation>Affiche les astuces au démarrage du programme.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Close this window.</source>
        <translation>Fermer cette fenêtre.</translation>
    </message>
    <message>
        <source>&amp;Next Tip</source>
        <translation>Astuce &amp;suivante</translation>
    </message>
    <message>
        <source>Shows the next tip.</source>
        <translation>Affiche l&apos;astuce suivante.</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Customize Header</source>
        <translation>Personnaliser l&apos;en-tête</translation>
    </message>
    <message>
        <source>Worksheets</source>
        <translation>Fiches</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Enregistrer le texte</translation>
    </message>
    <message>
        <source>Cut Text</source>
        <translation>Couper le texte</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Copier le texte</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>Coller le texte</translation>
    </message>
    <message>
        <source>Provides help for this dialog.</source>
        <translation>Affiche l&apos;aide de cette fenêtre.</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Couleur des lignes</translation>
    </message>
    <message>
        <source>Generate  F5</source>
        <translation>Générer  F5</translation>
    </message>
    <message>
        <source>Answers  F6</source>
        <translation>Réponses  F6</translation>
    </message>
    <message>
        <source>Clear Answers  F7</source>
        <translation>Masquer les réponses  F7</translation>
    </message>
    <message>
        <source>Help for this Worksheet  F8</source>
        <translation>Aide sur cette fiche  F8</translation>
    </message>
</context>
<context>
    <name>WorksheetExplorer</name>
    <message>
        <source>Worksheet Explorer</source>
        <translation>Explorateur de fiches</translation>
    </message>
    <message>
        <source>Hide Worksheet Explorer</source>
        <translation>Masquer l&apos;explorateur de fiches</translation>
    </message>
    <message>
        <source>%1: a %2 sheet ready to print</source>
        <translation>%1&#xa0;: une fiche «&#xa0;%2&#xa0;» prête à imprimer</translation>
    </message>
    <message>
        <source>%1: your own %2 preset</source>
        <translation>%1&#xa0;: votre modèle de fiche «&#xa0;%2&#xa0;»</translation>
    </message>
</context>
<context>
    <name>WorksheetFileCommands</name>
    <message>
        <source>Tallymoor Worksheet (*.tmy)</source>
        <translation>Fiche Tallymoor (*.tmy)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>The worksheet could not be saved to &quot;%1&quot;.

%2</source>
        <translation>La fiche n&apos;a pas pu être enregistrée dans «&#xa0;%1&#xa0;».

%2</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>There is not enough disk space to save the file to the current drive or the drive is not available. Please free up some space or save to another drive.</source>
        <translation>Il n&apos;y a pas assez de place sur le disque pour enregistrer le fichier, ou le disque n&apos;est pas disponible. Libérez de la place ou enregistrez sur un autre disque.</translation>
    </message>
</context>
<context>
    <name>WorksheetForm</name>
    <message>
        <source>Worksheet page</source>
        <translation>Page de la fiche</translation>
    </message>
    <message>
        <source>Zoom (Ctrl+wheel, Ctrl+plus, Ctrl+minus, Ctrl+0)</source>
        <translation>Zoom (Ctrl+molette, Ctrl+plus, Ctrl+moins, Ctrl+0)</translation>
    </message>
    <message>
        <source>Use size %1</source>
        <translation>Utiliser la taille %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>The box &quot;%1&quot; holds no number. Type a number in it, then try again.</source>
        <translation>La case «&#xa0;%1&#xa0;» ne contient pas de nombre. Tapez-y un nombre, puis réessayez.</translation>
    </message>
    <message>
        <source>Save changes to &quot;%1&quot; before closing?</source>
        <translation>Enregistrer les modifications de «&#xa0;%1&#xa0;» avant de fermer&#xa0;?</translation>
    </message>
    <message>
        <source>Large print</source>
        <translation>Gros caractères</translation>
    </message>
    <message>
        <source>Larger questions, fewer of them a row, with wider room for the answers</source>
        <translation>Exercices plus grands, moins par rangée, avec plus de place pour les réponses</translation>
    </message>
    <message>
        <source>Options panel</source>
        <translation>Panneau des options</translation>
    </message>
    <message>
        <source>Settings and options</source>
        <translation>Réglages et options</translation>
    </message>
    <message>
        <source>Options panel, up and down</source>
        <translation>Panneau des options, haut et bas</translation>
    </message>
</context>
<context>
    <name>frmExportPdf</name>
    <message>
        <source>Export Class Set</source>
        <translation>Exporter une série pour la classe</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Versions</translation>
    </message>
    <message>
        <source>How many different worksheets to make.</source>
        <translation>Nombre de fiches différentes à créer.</translation>
    </message>
    <message>
        <source>&amp;Different worksheets:</source>
        <translation>Fiches &amp;différentes&#xa0;:</translation>
    </message>
    <message>
        <source>One pupil&apos;s name a line (optional)</source>
        <translation>Un nom d&apos;élève par ligne (facultatif)</translation>
    </message>
    <message>
        <source>Each worksheet then carries its pupil&apos;s name after &quot;Name:&quot;.</source>
        <translation>Chaque fiche porte alors le nom de son élève après «&#xa0;Nom&#xa0;:&#xa0;».</translation>
    </message>
    <message>
        <source>Pupils&apos; &amp;names:</source>
        <translation>&amp;Noms des élèves&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Read Names from File...</source>
        <translation>&amp;Lire les noms dans un fichier...</translation>
    </message>
    <message>
        <source>Answer Keys</source>
        <translation>Corrigés</translation>
    </message>
    <message>
        <source>&amp;After each worksheet</source>
        <translation>&amp;Après chaque fiche</translation>
    </message>
    <message>
        <source>&amp;After the worksheet</source>
        <translation>&amp;Après la fiche</translation>
    </message>
    <message>
        <source>All at the &amp;end</source>
        <translation>Tous à la &amp;fin</translation>
    </message>
    <message>
        <source>In a &amp;second PDF</source>
        <translation>Dans un &amp;second PDF</translation>
    </message>
    <message>
        <source>N&amp;o answer keys</source>
        <translation>Aucun &amp;corrigé</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xporter...</translation>
    </message>
    <message>
        <source>1 name</source>
        <translation>1 nom</translation>
    </message>
    <message numerus="yes">
        <source>%n names</source>
        <translation>
            <numerusform>%n nom</numerusform>
            <numerusform>%n noms</numerusform>
        </translation>
    </message>
    <message>
        <source>Read Names from File</source>
        <translation>Lire les noms dans un fichier</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation>Fichiers texte (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The names could not be read from &quot;%1&quot;.

%2</source>
        <translation>Les noms n&apos;ont pas pu être lus dans «&#xa0;%1&#xa0;».

%2</translation>
    </message>
</context>
<context>
    <name>frmPageSetup</name>
    <message>
        <source>Margin is not a valid number.</source>
        <translation>La marge n&apos;est pas un nombre valide.</translation>
    </message>
    <message>
        <source>The margins overlap or they are off the paper. Please enter a different margin size.</source>
        <translation>Les marges se chevauchent ou dépassent du papier. Saisissez d&apos;autres marges.</translation>
    </message>
    <message>
        <source>Margins (inches)</source>
        <translation>Marges (pouces)</translation>
    </message>
    <message>
        <source>Margins cannot be less than 0.25 inches.</source>
        <translation>Les marges ne peuvent pas être inférieures à 0,25 pouce.</translation>
    </message>
    <message>
        <source>Margins cannot be greater than 2.0 inches.</source>
        <translation>Les marges ne peuvent pas dépasser 2,0 pouces.</translation>
    </message>
    <message>
        <source>Margins (mm)</source>
        <translation>Marges (mm)</translation>
    </message>
    <message>
        <source>Margins cannot be less than 6.35 mm.</source>
        <translation>Les marges ne peuvent pas être inférieures à 6,35 mm.</translation>
    </message>
    <message>
        <source>Margins cannot be greater than 50.8 mm.</source>
        <translation>Les marges ne peuvent pas dépasser 50,8 mm.</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Format&#xa0;:</translation>
    </message>
    <message>
        <source>Paper size.</source>
        <translation>Format du papier.</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Gauche&#xa0;:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Haut&#xa0;:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Droite&#xa0;:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Bas&#xa0;:</translation>
    </message>
    <message>
        <source>Left margin width.</source>
        <translation>Largeur de la marge gauche.</translation>
    </message>
    <message>
        <source>Top margin height.</source>
        <translation>Hauteur de la marge du haut.</translation>
    </message>
    <message>
        <source>Right margin width.</source>
        <translation>Largeur de la marge droite.</translation>
    </message>
    <message>
        <source>Bottom margin height.</source>
        <translation>Hauteur de la marge du bas.</translation>
    </message>
    <message>
        <source>A4 210 x 297 mm</source>
        <translation>A4 210 x 297 mm</translation>
    </message>
    <message>
        <source>Legal 8 1/2 x 14 in</source>
        <translation>Légal US 8 1/2 x 14 po</translation>
    </message>
    <message>
        <source>Letter 8 1/2 x 11 in</source>
        <translation>Lettre US 8 1/2 x 11 po</translation>
    </message>
</context>
<context>
    <name>frmPrintMenu</name>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Printer Selection:</source>
        <translation>Imprimante&#xa0;:</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Black &amp;&amp; White</source>
        <translation>Noir &amp;&amp; blanc</translation>
    </message>
    <message>
        <source>Black printing.</source>
        <translation>Impression en noir.</translation>
    </message>
    <message>
        <source>Color printing.</source>
        <translation>Impression en couleur.</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Exemplaires</translation>
    </message>
    <message>
        <source>Worksheets:</source>
        <translation>Fiches&#xa0;:</translation>
    </message>
    <message>
        <source>Answer Keys:</source>
        <translation>Corrigés&#xa0;:</translation>
    </message>
    <message>
        <source>Number of worksheets to print.</source>
        <translation>Nombre de fiches à imprimer.</translation>
    </message>
    <message>
        <source>Number of answer keys to print.</source>
        <translation>Nombre de corrigés à imprimer.</translation>
    </message>
    <message>
        <source>Save Copy Settings</source>
        <translation>Mémoriser les exemplaires</translation>
    </message>
    <message>
        <source>Saves copy settings.</source>
        <translation>Mémorise le nombre d&apos;exemplaires.</translation>
    </message>
    <message>
        <source>There is nothing to print.</source>
        <translation>Il n&apos;y a rien à imprimer.</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
</context>
</TS>
