<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>FindingsPanel</name>
    <message>
        <source>Check the path</source>
        <translation>Vérifier la trajectoire</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Constat</translation>
    </message>
    <message>
        <source>Poses</source>
        <translation>Poses</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Pire</translation>
    </message>
    <message>
        <source>Tip tolerance:</source>
        <translation>Tolérance de la pointe&#xa0;:</translation>
    </message>
    <message>
        <source>Tool axis tolerance:</source>
        <translation>Tolérance de l&apos;axe de l&apos;outil&#xa0;:</translation>
    </message>
    <message>
        <source>Near miss under:</source>
        <translation>Quasi-collision sous&#xa0;:</translation>
    </message>
</context>
<context>
    <name>JointPlot</name>
    <message>
        <source>Joints along the path</source>
        <translation>Axes le long de la trajectoire</translation>
    </message>
    <message>
        <source>Whole path</source>
        <translation>Trajectoire entière</translation>
    </message>
    <message>
        <source>Export as PNG...</source>
        <translation>Exporter en PNG...</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>Export as SVG...</source>
        <translation>Exporter en SVG...</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dessin SVG (*.svg)</translation>
    </message>
    <message>
        <source>Pose</source>
        <translation>Pose</translation>
    </message>
    <message>
        <source>lower limit %1 below</source>
        <translation>limite basse %1 en dessous</translation>
    </message>
    <message>
        <source>upper limit %1 above</source>
        <translation>limite haute %1 au-dessus</translation>
    </message>
    <message>
        <source>Export the plot</source>
        <translation>Exporter le tracé</translation>
    </message>
</context>
<context>
    <name>MireloApp</name>
    <message>
        <source>New File</source>
        <translation>Nouveau fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Creates a new document</source>
        <translation>Crée un nouveau document</translation>
    </message>
    <message>
        <source>New File

Creates a new document</source>
        <translation>Nouveau fichier

Crée un nouveau document</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Opens an existing document</source>
        <translation>Ouvre un document existant</translation>
    </message>
    <message>
        <source>Open File

Opens an existing document</source>
        <translation>Ouvrir un fichier

Ouvre un document existant</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Saves the actual document</source>
        <translation>Enregistre le document courant</translation>
    </message>
    <message>
        <source>Save File.

Saves the actual document</source>
        <translation>Enregistrer le fichier

Enregistre le document courant</translation>
    </message>
    <message>
        <source>Save File As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Saves the actual document under a new filename</source>
        <translation>Enregistre le document courant sous un nouveau nom</translation>
    </message>
    <message>
        <source>Save As

Saves the actual document under a new filename</source>
        <translation>Enregistrer sous

Enregistre le document courant sous un nouveau nom</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Quits the application</source>
        <translation>Quitte l&apos;application</translation>
    </message>
    <message>
        <source>Exit

Quits the application</source>
        <translation>Quitter

Quitte l&apos;application</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Tool&amp;bar</source>
        <translation>&amp;Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Enables/disables the toolbar</source>
        <translation>Affiche ou masque la barre d&apos;outils</translation>
    </message>
    <message>
        <source>Toolbar

Enables/disables the toolbar</source>
        <translation>Barre d&apos;outils

Affiche ou masque la barre d&apos;outils</translation>
    </message>
    <message>
        <source>Cascade Toolbar</source>
        <translation>Barre d&apos;outils Cascade</translation>
    </message>
    <message>
        <source>Enables/disables the Cascade toolbar</source>
        <translation>Affiche ou masque la barre d&apos;outils Cascade</translation>
    </message>
    <message>
        <source>Animation Toolbar</source>
        <translation>Barre d&apos;animation</translation>
    </message>
    <message>
        <source>Enables/disables the animation toolbar</source>
        <translation>Affiche ou masque la barre d&apos;animation</translation>
    </message>
    <message>
        <source>Statusbar</source>
        <translation>Barre d&apos;état</translation>
    </message>
    <message>
        <source>&amp;Statusbar</source>
        <translation>Barre d&apos;é&amp;tat</translation>
    </message>
    <message>
        <source>Enables/disables the statusbar</source>
        <translation>Affiche ou masque la barre d&apos;état</translation>
    </message>
    <message>
        <source>Statusbar

Enables/disables the statusbar</source>
        <translation>Barre d&apos;état

Affiche ou masque la barre d&apos;état</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>About the application</source>
        <translation>À propos de l&apos;application</translation>
    </message>
    <message>
        <source>About

About the application</source>
        <translation>À propos

À propos de l&apos;application</translation>
    </message>
    <message>
        <source>Zoom All</source>
        <translation>Tout afficher</translation>
    </message>
    <message>
        <source>Dynamic zoom</source>
        <translation>Zoom dynamique</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Panoramique</translation>
    </message>
    <message>
        <source>Front View</source>
        <translation>Vue de face</translation>
    </message>
    <message>
        <source>Top View</source>
        <translation>Vue de dessus</translation>
    </message>
    <message>
        <source>Left View</source>
        <translation>Vue de gauche</translation>
    </message>
    <message>
        <source>Back View</source>
        <translation>Vue de derrière</translation>
    </message>
    <message>
        <source>Right View</source>
        <translation>Vue de droite</translation>
    </message>
    <message>
        <source>Bottom View</source>
        <translation>Vue de dessous</translation>
    </message>
    <message>
        <source>Rotate View</source>
        <translation>Rotation de la vue</translation>
    </message>
    <message>
        <source>Reset View</source>
        <translation>Réinitialiser la vue</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Shading</source>
        <translation>Ombré</translation>
    </message>
    <message>
        <source>Wireframe</source>
        <translation>Filaire</translation>
    </message>
    <message>
        <source>Hlr off</source>
        <translation>Lignes cachées visibles</translation>
    </message>
    <message>
        <source>Hlr on</source>
        <translation>Lignes cachées masquées</translation>
    </message>
    <message>
        <source>Vertices</source>
        <translation>Sommets</translation>
    </message>
    <message>
        <source>Edges</source>
        <translation>Arêtes</translation>
    </message>
    <message>
        <source>Faces</source>
        <translation>Faces</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>Neutre</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Compute the joint coordinate along the selected path</source>
        <translation>Calcule les coordonnées articulaires le long du trajet choisi</translation>
    </message>
    <message>
        <source>Number of iterations</source>
        <translation>Nombre d&apos;itérations</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Simulation options</source>
        <translation>Options de simulation</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Délai</translation>
    </message>
    <message>
        <source>Animation delay</source>
        <translation>Délai de l&apos;animation</translation>
    </message>
    <message>
        <source>Open a joint coordinates file</source>
        <translation>Ouvrir un fichier de coordonnées articulaires</translation>
    </message>
    <message>
        <source>Export G-code</source>
        <translation>Exporter le G-code</translation>
    </message>
    <message>
        <source>Export G-code...</source>
        <translation>Exporter le G-code...</translation>
    </message>
    <message>
        <source>Writes the joint rows as a G-code program</source>
        <translation>Écrit les lignes articulaires comme un programme G-code</translation>
    </message>
    <message>
        <source>Check the path</source>
        <translation>Vérifier la trajectoire</translation>
    </message>
    <message>
        <source>List the poses the machine cannot run as computed</source>
        <translation>Liste les poses que la machine ne peut pas exécuter telles que calculées</translation>
    </message>
    <message>
        <source>Plot the joints</source>
        <translation>Tracer les axes</translation>
    </message>
    <message>
        <source>Plot X, Y, Z, A and C along the path against their travel</source>
        <translation>Trace X, Y, Z, A et C le long de la trajectoire face à leurs courses</translation>
    </message>
    <message>
        <source>Quit...</source>
        <translation>Quitter...</translation>
    </message>
    <message>
        <source>Do your really want to quit?</source>
        <translation>Voulez-vous vraiment quitter ?</translation>
    </message>
    <message>
        <source>Save a joint coordinates file</source>
        <translation>Enregistrer un fichier de coordonnées articulaires</translation>
    </message>
    <message>
        <source>Path from the outer wire of a face</source>
        <translation>Trajet du contour extérieur d&apos;une face</translation>
    </message>
    <message>
        <source>Path from the outer wire of a face - Select a face</source>
        <translation>Trajet du contour extérieur d&apos;une face - choisissez une face</translation>
    </message>
    <message>
        <source>Custom path from one face some of its edges</source>
        <translation>Trajet personnalisé sur une face et certaines de ses arêtes</translation>
    </message>
    <message>
        <source>Custom Path - select a face, then edges that form the path</source>
        <translation>Trajet personnalisé - choisissez une face, puis les arêtes qui forment le trajet</translation>
    </message>
    <message>
        <source>Save a cartesian points (path) file</source>
        <translation>Enregistrer un fichier de points cartésiens (trajet)</translation>
    </message>
    <message>
        <source>Show path</source>
        <translation>Afficher le trajet</translation>
    </message>
    <message>
        <source>Hide path</source>
        <translation>Masquer le trajet</translation>
    </message>
    <message>
        <source>Reach first point</source>
        <translation>Aller au premier point</translation>
    </message>
    <message>
        <source>Edit first point</source>
        <translation>Modifier le premier point</translation>
    </message>
    <message>
        <source>Reach last point</source>
        <translation>Aller au dernier point</translation>
    </message>
    <message>
        <source>Edit last point</source>
        <translation>Modifier le dernier point</translation>
    </message>
    <message>
        <source>Edit the machine</source>
        <translation>Modifier la machine</translation>
    </message>
    <message>
        <source>Mean joint coordinates</source>
        <translation>Coordonnées articulaires moyennes</translation>
    </message>
    <message>
        <source>Edit the tool</source>
        <translation>Modifier l&apos;outil</translation>
    </message>
    <message>
        <source>Stops the animation</source>
        <translation>Arrête l&apos;animation</translation>
    </message>
    <message>
        <source>Play forward</source>
        <translation>Lecture avant</translation>
    </message>
    <message>
        <source>Play reverse</source>
        <translation>Lecture arrière</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>Pas en avant</translation>
    </message>
    <message>
        <source>Step reverse</source>
        <translation>Pas en arrière</translation>
    </message>
    <message>
        <source>First step</source>
        <translation>Premier pas</translation>
    </message>
    <message>
        <source>Last step</source>
        <translation>Dernier pas</translation>
    </message>
    <message>
        <source>Operation in progress</source>
        <translation>Opération en cours</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Mirelo </source>
        <translation>Mirelo </translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation>Prêt.</translation>
    </message>
    <message>
        <source>Creating new file...</source>
        <translation>Création d&apos;un nouveau fichier...</translation>
    </message>
    <message>
        <source>Opening file...</source>
        <translation>Ouverture du fichier...</translation>
    </message>
    <message>
        <source>Opening aborted</source>
        <translation>Ouverture abandonnée</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Loaded document: </source>
        <translation>Document chargé&#xa0;: </translation>
    </message>
    <message>
        <source>Saving file...</source>
        <translation>Enregistrement du fichier...</translation>
    </message>
    <message>
        <source>Saving file under new filename...</source>
        <translation>Enregistrement du fichier sous un nouveau nom...</translation>
    </message>
    <message>
        <source>Saving aborted</source>
        <translation>Enregistrement abandonné</translation>
    </message>
    <message>
        <source>Exiting application...</source>
        <translation>Fermeture de l&apos;application...</translation>
    </message>
    <message>
        <source>Toggle toolbar...</source>
        <translation>Affichage de la barre d&apos;outils...</translation>
    </message>
    <message>
        <source>Toggle statusbar...</source>
        <translation>Affichage de la barre d&apos;état...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Mirelo
Version VERSION 
(c) 2026 the Mirelo developers. All rights reserved.</source>
        <translation>Mirelo
Version VERSION 
(c) 2026 les développeurs de Mirelo. Tous droits réservés.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>A&amp;ffichage</translation>
    </message>
    <message>
        <source>&amp;Simulation</source>
        <translation>&amp;Simulation</translation>
    </message>
    <message>
        <source>&amp;Path</source>
        <translation>&amp;Trajet</translation>
    </message>
    <message>
        <source>&amp;Machine</source>
        <translation>&amp;Machine</translation>
    </message>
    <message>
        <source>&amp;Tool</source>
        <translation>&amp;Outil</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>file operations</source>
        <translation>Opérations sur les fichiers</translation>
    </message>
    <message>
        <source>Cas view operations</source>
        <translation>Opérations de la vue Cascade</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>Discard the unsaved changes?</source>
        <translation>Abandonner les modifications non enregistrées&#xa0;?</translation>
    </message>
    <message>
        <source>Frame %1 / %2</source>
        <translation>Image %1 / %2</translation>
    </message>
    <message>
        <source>outside the travel limits</source>
        <translation>hors des limites de course</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Place the part</source>
        <translation>Placer la pièce</translation>
    </message>
    <message>
        <source>Place the part...</source>
        <translation>Placer la pièce...</translation>
    </message>
    <message>
        <source>Places the part on the C table</source>
        <translation>Place la pièce sur la table C</translation>
    </message>
    <message>
        <source>Open G-code</source>
        <translation>Ouvrir un G-code</translation>
    </message>
    <message>
        <source>Open G-code...</source>
        <translation>Ouvrir un G-code...</translation>
    </message>
    <message>
        <source>Reads an RS274/NGC program and plays its moves on the machine</source>
        <translation>Lit un programme RS274/NGC et joue ses mouvements sur la machine</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>line %1, N%2</source>
        <translation>ligne %1, N%2</translation>
    </message>
</context>
<context>
    <name>MireloDoc</name>
    <message>
        <source>Number of iterations</source>
        <translation>Nombre d&apos;itérations</translation>
    </message>
    <message>
        <source>No iterations were made: &quot;Inverse kinematics&quot; solves each pose at once, and no iterative method has run on this path.</source>
        <translation>Aucune itération&#xa0;: «&#xa0;Cinématique inverse&#xa0;» résout chaque pose d&apos;un coup, et aucune méthode itérative n&apos;a été calculée sur ce trajet.</translation>
    </message>
    <message>
        <source>Minimum number of iterations : %1
Maximum number of iterations : %2</source>
        <translation>Nombre minimal d&apos;itérations&#xa0;: %1
Nombre maximal d&apos;itérations&#xa0;: %2</translation>
    </message>
    <message>
        <source>Nothing computed: %1</source>
        <translation>Rien n&apos;a été calculé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Computation cancelled after %1 of %2 poses</source>
        <translation>Calcul annulé à la pose %1 sur %2</translation>
    </message>
    <message>
        <source>Inverse kinematics</source>
        <translation>Cinématique inverse</translation>
    </message>
    <message>
        <source>Resolve motion rate</source>
        <translation>Vitesses résolues</translation>
    </message>
    <message>
        <source>Resolve motion rate with criteria</source>
        <translation>Vitesses résolues avec critères</translation>
    </message>
    <message>
        <source>Computed %1 poses by &quot;%2&quot; in %3 s</source>
        <translation>Poses calculées&#xa0;: %1, par «&#xa0;%2&#xa0;» en %3&#xa0;s</translation>
    </message>
    <message>
        <source>; %1 stopped at the iteration limit (%2)</source>
        <translation>&#xa0;; poses arrêtées à la limite d&apos;itérations (%2)&#xa0;: %1</translation>
    </message>
    <message>
        <source>There is no part to place !
Choose one with File &gt; New first.</source>
        <translation>Il n&apos;y a pas de pièce à placer&#xa0;!
Choisissez-en une d&apos;abord par Fichier &gt; Nouveau.</translation>
    </message>
    <message>
        <source>The part is left where it was.</source>
        <translation>La pièce reste où elle était.</translation>
    </message>
    <message>
        <source>Cannot open %1: its part placement is out of range.
%2 !</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: le placement de sa pièce est hors limites.
%2&#xa0;!</translation>
    </message>
    <message>
        <source>Part at X %1  Y %2  Z %3 mm, C %4</source>
        <translation>Pièce en X %1  Y %2  Z %3 mm, C %4</translation>
    </message>
    <message>
        <source>The part cannot be placed there: the geometry kernel failed (%1) !</source>
        <translation>La pièce ne peut pas être placée là&#xa0;: le noyau géométrique a échoué (%1)&#xa0;!</translation>
    </message>
    <message>
        <source>The part does not stand on the C table: its lowest point is at Z %1 mm, the table&apos;s top at Z 0, and the centre of its bounding box at X %2  Y %3 mm, %4 mm off the C axis, on a table of radius %5 mm.
Put it on the table, centred on the C axis?</source>
        <translation>La pièce ne repose pas sur la table C&#xa0;: son point le plus bas est en Z %1 mm, le dessus de la table en Z 0, et le centre de sa boîte englobante en X %2  Y %3 mm, à %4 mm de l&apos;axe C, sur une table de rayon %5 mm.
La poser sur la table, centrée sur l&apos;axe C&#xa0;?</translation>
    </message>
    <message>
        <source>On the table</source>
        <translation>Sur la table</translation>
    </message>
    <message>
        <source>Open G-code</source>
        <translation>Ouvrir un G-code</translation>
    </message>
    <message>
        <source>Step between the rows of a feed move (mm; 0: the programmed end points alone):</source>
        <translation>Pas entre les lignes d&apos;un mouvement d&apos;avance (mm&#xa0;; 0&#xa0;: les seuls points programmés)&#xa0;:</translation>
    </message>
    <message>
        <source>; estimated run time %1</source>
        <translation>&#xa0;; durée estimée %1</translation>
    </message>
    <message>
        <source>Feed per minute (G94)</source>
        <translation>Avance par minute (G94)</translation>
    </message>
    <message>
        <source>Inverse time (G93)</source>
        <translation>Temps inverse (G93)</translation>
    </message>
    <message>
        <source>Export G-code</source>
        <translation>Exporter le G-code</translation>
    </message>
    <message>
        <source>Feed</source>
        <translation>Avance</translation>
    </message>
    <message>
        <source>G-code written to %1: estimated run time %2</source>
        <translation>G-code écrit dans %1&#xa0;: durée estimée %2</translation>
    </message>
    <message>
        <source>%1 move</source>
        <translation>%1 mouvement</translation>
    </message>
    <message>
        <source>%1 moves</source>
        <translation>%1 mouvements</translation>
    </message>
    <message>
        <source>%1 row</source>
        <translation>%1 ligne</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 lignes</translation>
    </message>
    <message>
        <source>Read %1: %2, %3 at a step of %4 mm</source>
        <translation>Lu %1&#xa0;: %2, %3 au pas de %4 mm</translation>
    </message>
    <message>
        <source>Read %1: %2, %3 at the programmed end points</source>
        <translation>Lu %1&#xa0;: %2, %3 aux points programmés</translation>
    </message>
</context>
<context>
    <name>PoseCheck</name>
    <message>
        <source>tip</source>
        <translation>pointe</translation>
    </message>
    <message>
        <source>tool axis</source>
        <translation>axe de l&apos;outil</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>linéaire</translation>
    </message>
    <message>
        <source>%1 pose</source>
        <translation>%1 pose</translation>
    </message>
    <message>
        <source>%1 poses</source>
        <translation>%1 poses</translation>
    </message>
    <message>
        <source>%1 row</source>
        <translation>%1 ligne</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 lignes</translation>
    </message>
    <message>
        <source>%1 holding a value that is not a number, first at pose %2</source>
        <translation>%1 contenant une valeur qui n&apos;est pas un nombre, la première à la pose %2</translation>
    </message>
    <message>
        <source>%1 at %2, worst %3 at pose %4</source>
        <translation>%1 sur %2, au pire %3 à la pose %4</translation>
    </message>
    <message>
        <source>%1 at %2, worst %3</source>
        <translation>%1 sur %2, au pire %3</translation>
    </message>
    <message>
        <source>%1 stopped at the iteration limit</source>
        <translation>limite d&apos;itérations atteinte sur %1</translation>
    </message>
    <message>
        <source>%1 without a joint row</source>
        <translation>%1 sans ligne de coordonnées articulaires</translation>
    </message>
    <message>
        <source>%1 beyond the last pose</source>
        <translation>%1 au-delà de la dernière pose</translation>
    </message>
    <message>
        <source>%1 near A = 0 where C is undefined</source>
        <translation>%1 près de A = 0, où C est indéfini</translation>
    </message>
    <message>
        <source>values that are not numbers</source>
        <translation>valeurs qui ne sont pas des nombres</translation>
    </message>
    <message>
        <source>%1 outside its limits</source>
        <translation>%1 hors de ses limites</translation>
    </message>
    <message>
        <source>tip off the path</source>
        <translation>pointe hors du trajet</translation>
    </message>
    <message>
        <source>tool axis off the normal</source>
        <translation>axe de l&apos;outil écarté de la normale</translation>
    </message>
    <message>
        <source>linear jump</source>
        <translation>saut linéaire</translation>
    </message>
    <message>
        <source>%1 swing</source>
        <translation>bascule de %1</translation>
    </message>
    <message>
        <source>stopped at the iteration limit</source>
        <translation>arrêt à la limite d&apos;itérations</translation>
    </message>
    <message>
        <source>poses without a joint row</source>
        <translation>poses sans ligne de coordonnées articulaires</translation>
    </message>
    <message>
        <source>rows beyond the last pose</source>
        <translation>lignes au-delà de la dernière pose</translation>
    </message>
    <message>
        <source>near A = 0, C undefined</source>
        <translation>près de A = 0, C indéfini</translation>
    </message>
    <message>
        <source>pose %1</source>
        <translation>pose %1</translation>
    </message>
    <message>
        <source>%1, %2 to %3</source>
        <translation>%1, de %2 à %3</translation>
    </message>
    <message>
        <source>%1 (%2 past its limit) at pose %3</source>
        <translation>%1 (%2 au-delà de sa limite) à la pose %3</translation>
    </message>
    <message>
        <source>%1 at pose %2</source>
        <translation>%1 à la pose %2</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <translation>%1 pour %2</translation>
    </message>
    <message>
        <source>%1: nothing to check</source>
        <translation>%1&#xa0;: rien à vérifier</translation>
    </message>
    <message>
        <source>%1: the machine can run every pose</source>
        <translation>%1&#xa0;: la machine peut exécuter chaque pose</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>; </source>
        <translation>&#xa0;; </translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>line %1, N%2</source>
        <translation>ligne %1, N%2</translation>
    </message>
    <message>
        <source>%1: the machine can run every row</source>
        <translation>%1&#xa0;: la machine peut exécuter chaque ligne</translation>
    </message>
    <message>
        <source>frame</source>
        <translation>le bâti</translation>
    </message>
    <message>
        <source>X/Y table</source>
        <translation>la table X/Y</translation>
    </message>
    <message>
        <source>A trunnion</source>
        <translation>le berceau A</translation>
    </message>
    <message>
        <source>C table</source>
        <translation>le plateau C</translation>
    </message>
    <message>
        <source>head</source>
        <translation>la tête</translation>
    </message>
    <message>
        <source>tool</source>
        <translation>l&apos;outil</translation>
    </message>
    <message>
        <source>part</source>
        <translation>la pièce</translation>
    </message>
    <message>
        <source>the frame</source>
        <translation>le bâti</translation>
    </message>
    <message>
        <source>the X/Y table</source>
        <translation>la table X/Y</translation>
    </message>
    <message>
        <source>the A trunnion</source>
        <translation>le berceau A</translation>
    </message>
    <message>
        <source>the C table</source>
        <translation>le plateau C</translation>
    </message>
    <message>
        <source>the head</source>
        <translation>la tête</translation>
    </message>
    <message>
        <source>the tool</source>
        <translation>l&apos;outil</translation>
    </message>
    <message>
        <source>the part</source>
        <translation>la pièce</translation>
    </message>
    <message>
        <source>tool gouges the part</source>
        <translation>l&apos;outil entaille la pièce</translation>
    </message>
    <message>
        <source>%1 touches %2</source>
        <translation>%1 touche %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>nothing nearer than %1 mm to the head or the tool</source>
        <translation>rien à moins de %1 mm de la tête ou de l&apos;outil</translation>
    </message>
    <message>
        <source>nearest approach %1 mm at pose %2</source>
        <translation>approche la plus proche %1 mm à la pose %2</translation>
    </message>
    <message>
        <source>%1 not checked for collisions (a joint is not a number)</source>
        <translation>%1 non vérifiées pour les collisions (un axe n&apos;est pas un nombre)</translation>
    </message>
    <message>
        <source>%1 nearer than %2 mm</source>
        <translation>%1 à moins de %2 mm</translation>
    </message>
    <message>
        <source>collision check not run: %1</source>
        <translation>vérification des collisions non faite&#xa0;: %1</translation>
    </message>
    <message>
        <source>collision check cancelled</source>
        <translation>vérification des collisions annulée</translation>
    </message>
    <message>
        <source>%1 at %2, first on the way to pose %3</source>
        <translation>%1 à %2, d&apos;abord en allant à la pose %3</translation>
    </message>
    <message>
        <source>%1 at %2, first at pose %3</source>
        <translation>%1 à %2, d&apos;abord à la pose %3</translation>
    </message>
    <message>
        <source>no collision</source>
        <translation>aucune collision</translation>
    </message>
    <message>
        <source>on the way to pose %1</source>
        <translation>en allant à la pose %1</translation>
    </message>
    <message>
        <source>%1 mm deep at pose %2</source>
        <translation>%1 mm de profondeur à la pose %2</translation>
    </message>
    <message>
        <source>near miss (nearer than %1 mm)</source>
        <translation>quasi-collision (à moins de %1 mm)</translation>
    </message>
    <message>
        <source>%1 mm at pose %2 (%3)</source>
        <translation>%1 mm à la pose %2 (%3)</translation>
    </message>
    <message>
        <source>no part: the workpiece is left out of the collision check</source>
        <translation>pas de pièce&#xa0;: la pièce usinée est laissée hors de la vérification des collisions</translation>
    </message>
    <message>
        <source>the tool: a diameter of %1 mm and a length of %2 mm make no ball-end mill, it is not checked</source>
        <translation>l&apos;outil&#xa0;: un diamètre de %1 mm et une longueur de %2 mm ne font pas une fraise à bout sphérique, il n&apos;est pas vérifié</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>la forme est vide</translation>
    </message>
    <message>
        <source>it has no faces</source>
        <translation>la forme n&apos;a aucune face</translation>
    </message>
    <message>
        <source>%1 of its %2 faces could not be meshed</source>
        <translation>%1 de ses %2 faces n&apos;ont pas pu être maillées</translation>
    </message>
    <message>
        <source>it has no triangle with an area (a degenerate solid)</source>
        <translation>la forme n&apos;a aucun triangle d&apos;aire non nulle (un solide dégénéré)</translation>
    </message>
    <message>
        <source>the geometry kernel failed on it: %1</source>
        <translation>le noyau géométrique a échoué sur la forme&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1: %2, the rest of it is checked</source>
        <translation>%1&#xa0;: %2, le reste est vérifié</translation>
    </message>
    <message>
        <source>%1: %2, it is not checked</source>
        <translation>%1&#xa0;: %2, hors de la vérification</translation>
    </message>
</context>
<context>
    <name>machineDlg</name>
    <message>
        <source>&lt;= C &lt;= [deg]</source>
        <translation>&lt;= C &lt;= [°]</translation>
    </message>
    <message>
        <source>&lt;= A &lt;= [deg]</source>
        <translation>&lt;= A &lt;= [°]</translation>
    </message>
    <message>
        <source>&lt;= X &lt;= [mm]</source>
        <translation>&lt;= X &lt;= [mm]</translation>
    </message>
    <message>
        <source>&lt;= Y &lt;= [mm]</source>
        <translation>&lt;= Y &lt;= [mm]</translation>
    </message>
    <message>
        <source>&lt;= Z &lt;= [mm]</source>
        <translation>&lt;= Z &lt;= [mm]</translation>
    </message>
    <message>
        <source>Machine edit</source>
        <translation>Édition de la machine</translation>
    </message>
    <message>
        <source>Schema</source>
        <translation>Schéma</translation>
    </message>
    <message>
        <source>Extreme joint coordinates</source>
        <translation>Coordonnées articulaires extrêmes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Distance d=%1 [mm]</source>
        <translation>Distance d=%1 [mm]</translation>
    </message>
    <message>
        <source>Rapid rates</source>
        <translation>Vitesses rapides</translation>
    </message>
    <message>
        <source>X, Y, Z [mm/min]</source>
        <translation>X, Y, Z [mm/min]</translation>
    </message>
    <message>
        <source>A, C [deg/min]</source>
        <translation>A, C [deg/min]</translation>
    </message>
</context>
<context>
    <name>mirelo::QTreeView</name>
    <message>
        <source>Place the part...</source>
        <translation>Placer la pièce...</translation>
    </message>
    <message>
        <source>0-Part</source>
        <translation>0-Pièce</translation>
    </message>
</context>
<context>
    <name>optionDlg</name>
    <message>
        <source>Form1</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Méthode</translation>
    </message>
    <message>
        <source>Inverse kinematics</source>
        <translation>Cinématique inverse</translation>
    </message>
    <message>
        <source>Resolve motion rate</source>
        <translation>Vitesses résolues</translation>
    </message>
    <message>
        <source>Resolve motion rate with criteria</source>
        <translation>Vitesses résolues avec critères</translation>
    </message>
    <message>
        <source>Discretisation</source>
        <translation>Discrétisation</translation>
    </message>
    <message>
        <source>Resolve motion rate specifications</source>
        <translation>Réglages des vitesses résolues</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>Maximum iterations</source>
        <translation>Itérations maximales</translation>
    </message>
    <message>
        <source>Criteria specifications</source>
        <translation>Réglages des critères</translation>
    </message>
    <message>
        <source>Criteria 1</source>
        <translation>Critère 1</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Criteria 2</source>
        <translation>Critère 2</translation>
    </message>
    <message>
        <source>Maximum angular deviation [deg]</source>
        <translation>Écart angulaire maximal [°]</translation>
    </message>
    <message>
        <source>Weight factors for optimisation process:
tool orientation vs joint displacements</source>
        <translation>Pondérations de l&apos;optimisation&#xa0;:
orientation de l&apos;outil / déplacements</translation>
    </message>
    <message>
        <source>WF tool orientation [%]</source>
        <translation>Poids de l&apos;orientation [%]</translation>
    </message>
    <message>
        <source>WF joint displacements [%]</source>
        <translation>Poids des déplacements [%]</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Criteria 1 help</source>
        <translation>Aide du critère 1</translation>
    </message>
    <message>
        <source>This criteria tries to reach the mean articular positions of the machine (i.e. in the global axis)</source>
        <translation>Ce critère cherche à atteindre les positions articulaires moyennes de la machine (c.-à-d. dans le repère global)</translation>
    </message>
    <message>
        <source>Criteria 2 help</source>
        <translation>Aide du critère 2</translation>
    </message>
    <message>
        <source>This criteria tries to reach the mean articular positions of the machine in the context of the millingof this part (i.e. in the part axis)</source>
        <translation>Ce critère cherche à atteindre les positions articulaires moyennes de la machine dans le contexte de l&apos;usinage de cette pièce (c.-à-d. dans le repère de la pièce)</translation>
    </message>
    <message>
        <source>Exact angle steps</source>
        <translation>Pas angulaires exacts</translation>
    </message>
    <message>
        <source>Continuous rotary axes</source>
        <translation>Axes rotatifs continus</translation>
    </message>
    <message>
        <source>Normals out of the material</source>
        <translation>Normales hors de la matière</translation>
    </message>
</context>
<context>
    <name>placementDlg</name>
    <message>
        <source>Part placement</source>
        <translation>Placement de la pièce</translation>
    </message>
    <message>
        <source>X [mm]</source>
        <translation>X [mm]</translation>
    </message>
    <message>
        <source>Y [mm]</source>
        <translation>Y [mm]</translation>
    </message>
    <message>
        <source>Z [mm]</source>
        <translation>Z [mm]</translation>
    </message>
    <message>
        <source>C [deg]</source>
        <translation>C [°]</translation>
    </message>
    <message>
        <source>On the table</source>
        <translation>Sur la table</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>pointDlg</name>
    <message>
        <source>Point edit</source>
        <translation>Édition du point</translation>
    </message>
    <message>
        <source>pX</source>
        <translation>pX</translation>
    </message>
    <message>
        <source>pY</source>
        <translation>pY</translation>
    </message>
    <message>
        <source>pZ</source>
        <translation>pZ</translation>
    </message>
    <message>
        <source>oX</source>
        <translation>oX</translation>
    </message>
    <message>
        <source>oY</source>
        <translation>oY</translation>
    </message>
    <message>
        <source>oZ</source>
        <translation>oZ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>toolDlg</name>
    <message>
        <source>Tool edit</source>
        <translation>Édition de l&apos;outil</translation>
    </message>
    <message>
        <source>Diameter [mm]</source>
        <translation>Diamètre [mm]</translation>
    </message>
    <message>
        <source>Length [mm]</source>
        <translation>Longueur [mm]</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
