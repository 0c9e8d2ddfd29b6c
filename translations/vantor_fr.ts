<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Lettering</name>
    <message>
        <source>Quick Quiz</source>
        <extracomment>The heading lettered on a mode tile, 18-pixel bold, about 13 letters at most.</extracomment>
        <translation>Quiz rapide</translation>
    </message>
    <message>
        <source>Medium Quiz</source>
        <extracomment>A mode tile&apos;s heading, as &quot;Quick Quiz&quot;.</extracomment>
        <translation>Quiz moyen</translation>
    </message>
    <message>
        <source>Long Quiz</source>
        <extracomment>A mode tile&apos;s heading, as &quot;Quick Quiz&quot;.</extracomment>
        <translation>Quiz long</translation>
    </message>
    <message>
        <source>Custom Quiz</source>
        <extracomment>The heading of the tile that lets the user choose the number of questions.</extracomment>
        <translation>Quiz sur mesure</translation>
    </message>
    <message>
        <source>Quiz Master</source>
        <extracomment>The title picture&apos;s second line, in large letters under the program&apos;s name: the program&apos;s title in a word or two, about 11 letters at most.</extracomment>
        <translation>As du quiz</translation>
    </message>
    <message>
        <source>the multiple-choice quiz</source>
        <extracomment>The About banner&apos;s line under the program&apos;s name, about 30 letters at most.</extracomment>
        <translation>le quiz à choix multiples</translation>
    </message>
    <message numerus="yes">
        <source>%n Questions</source>
        <extracomment>The line under a tile&apos;s heading; %n is the number of questions of its quiz (25, 50 or 75).</extracomment>
        <translation>
            <numerusform>%n question</numerusform>
            <numerusform>%n questions</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nom de fichier incorrect</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accès au fichier refusé</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>%1 is the system&apos;s error number.</extracomment>
        <translation>Erreur d&apos;E/S %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>A level field of the question bank; %1 is what the field holds.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Indice de liste hors limites (%1)</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <extracomment>A question&apos;s picture; %1 is its path, %2 the system&apos;s reason.</extracomment>
        <translation>Impossible d&apos;ouvrir le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <extracomment>A question&apos;s picture that is no readable JPEG; %1 is the decoder&apos;s number.</extracomment>
        <translation>Erreur JPEG n°&#xa0;%1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>No questions were found in %1.</source>
        <extracomment>%1 is the question bank&apos;s path.</extracomment>
        <translation>Aucune question trouvée dans %1.</translation>
    </message>
    <message>
        <source>A quiz needs at least one question.</source>
        <translation>Un quiz demande au moins une question.</translation>
    </message>
    <message numerus="yes">
        <source>This quiz needs %n questions</source>
        <extracomment>The first part of &quot;This quiz needs 30 questions, but only 12 are available at this difficulty.&quot;</extracomment>
        <translation>
            <numerusform>Ce quiz demande %n question</numerusform>
            <numerusform>Ce quiz demande %n questions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, but only %n are available at this difficulty.</source>
        <extracomment>%1 is the first part (&quot;This quiz needs 30 questions&quot;); %n the questions there are at the chosen difficulty.</extracomment>
        <translation>
            <numerusform>%1, mais il n&apos;y en a que %n à ce niveau de difficulté.</numerusform>
            <numerusform>%1, mais il n&apos;y en a que %n à ce niveau de difficulté.</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1 of the question bank is not valid UTF-8: byte %2 at column %3</source>
        <extracomment>A question bank marked as UTF-8 holding other bytes; %1 is the line, %2 the byte (as 0xE9), %3 the column.</extracomment>
        <translation>La ligne %1 de la banque de questions n&apos;est pas en UTF-8 valide&#xa0;: octet %2 à la colonne %3</translation>
    </message>
    <message numerus="yes">
        <source>This X server&apos;s screen has %n bits per pixel, too few for Qt to draw any window. Start the X server with 16 or 24 bits per pixel.</source>
        <extracomment>%n is the screen&apos;s depth, below 15; Qt draws at 15 bits and more.</extracomment>
        <translation>
            <numerusform>L&apos;écran de ce serveur X n&apos;a que %n bit par pixel, trop peu pour que Qt puisse y dessiner une fenêtre. Démarrez le serveur X en 16 ou 24 bits par pixel.</numerusform>
            <numerusform>L&apos;écran de ce serveur X n&apos;a que %n bits par pixel, trop peu pour que Qt puisse y dessiner une fenêtre. Démarrez le serveur X en 16 ou 24 bits par pixel.</numerusform>
        </translation>
    </message>
    <message>
        <source>Memory ran out while loading the question bank</source>
        <translation>Mémoire insuffisante pendant le chargement de la banque de questions</translation>
    </message>
    <message>
        <source>Memory ran out while writing the answer review report</source>
        <extracomment>The answer review report is the text file that &quot;Show Results&quot; writes and opens.</extracomment>
        <translation>Mémoire insuffisante pendant l&apos;écriture du corrigé</translation>
    </message>
    <message>
        <source>Memory ran out, so the last action was not completed</source>
        <extracomment>Memory ran out in a step the program does not name (a click, a key).</extracomment>
        <translation>Mémoire insuffisante&#xa0;: la dernière action n&apos;a pas pu être menée à bien</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>À propos de Vantor</translation>
    </message>
    <message>
        <source>web:</source>
        <extracomment>Caption of the web address, standing right before it.</extracomment>
        <translation>site&#xa0;:</translation>
    </message>
    <message>
        <source>email:</source>
        <extracomment>Caption of the e-mail address, standing right before it.</extracomment>
        <translation>mél&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Every question a step, every answer a leap.</source>
        <translation>Chaque question, un pas&#xa0;; chaque réponse, un bond.</translation>
    </message>
    <message>
        <source>Total Questions: %1</source>
        <translation>Questions au total&#xa0;: %1</translation>
    </message>
    <message>
        <source>Easy: %1, Hard: %2</source>
        <translation>Faciles&#xa0;: %1, difficiles&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>TfrmCheckVersion</name>
    <message>
        <source>New version check</source>
        <translation>Recherche d&apos;une nouvelle version</translation>
    </message>
    <message>
        <source>Installed Version</source>
        <translation>Installée</translation>
    </message>
    <message>
        <source>Latest Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;History &gt;&gt;</source>
        <translation>&amp;Journal &gt;&gt;</translation>
    </message>
    <message>
        <source>Download latest version</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Installed date:</source>
        <translation>Date de la version installée&#xa0;:</translation>
    </message>
    <message>
        <source>Installed version:</source>
        <translation>Version installée&#xa0;:</translation>
    </message>
    <message>
        <source>Latest date:</source>
        <translation>Date de la dernière version&#xa0;:</translation>
    </message>
    <message>
        <source>Latest version:</source>
        <translation>Dernière version&#xa0;:</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>Historique des versions</translation>
    </message>
    <message>
        <source>No new version is available!</source>
        <translation>Aucune nouvelle version disponible&#xa0;!</translation>
    </message>
    <message>
        <source>A new version is available!</source>
        <translation>Une nouvelle version est disponible&#xa0;!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Unable to connect to %1!</source>
        <extracomment>%1 is the update site&apos;s name.</extracomment>
        <translation>Connexion à %1 impossible&#xa0;!</translation>
    </message>
    <message>
        <source>History &gt;&gt;</source>
        <translation>Journal &gt;&gt;</translation>
    </message>
    <message>
        <source>History &lt;&lt;</source>
        <translation>Journal &lt;&lt;</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>&amp;New Quiz</source>
        <translation>&amp;Nouveau quiz</translation>
    </message>
    <message>
        <source>start a new quiz</source>
        <translation>commencer un nouveau quiz</translation>
    </message>
    <message>
        <source>&amp;about</source>
        <extracomment>Opens the About window.</extracomment>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>version information</source>
        <translation>informations sur la version</translation>
    </message>
    <message>
        <source>check for new version</source>
        <translation>rechercher une nouvelle version</translation>
    </message>
    <message>
        <source>Number of questions</source>
        <translation>Nombre de questions</translation>
    </message>
    <message>
        <source>Start Quiz</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Back &gt;&gt;&gt;</source>
        <translation>Retour &gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Questions answered correctly:</source>
        <translation>Réponses justes&#xa0;:</translation>
    </message>
    <message>
        <source>Questions answered incorrectly:</source>
        <translation>Réponses fausses&#xa0;:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Show Results</source>
        <extracomment>Writes and opens the review of every answer given.</extracomment>
        <translation>Corrigé</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <extracomment>The quiz of easy questions only: the difficulty, as a plain word (the button is as wide as its text).</extracomment>
        <translation>&amp;Facile</translation>
    </message>
    <message>
        <source>answer only &quot;easy&quot; questions</source>
        <translation>répondre seulement aux questions «&#xa0;faciles&#xa0;»</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <extracomment>The quiz of easy and hard questions: the difficulty, as a plain word.</extracomment>
        <translation>&amp;Difficile</translation>
    </message>
    <message>
        <source>answer &quot;easy&quot; and &quot;hard&quot; questions</source>
        <translation>répondre aux questions «&#xa0;faciles&#xa0;» et «&#xa0;difficiles&#xa0;»</translation>
    </message>
    <message>
        <source>next question &gt;&gt;</source>
        <translation>Suivante &gt;&gt;</translation>
    </message>
    <message>
        <source>Score: %1 %</source>
        <extracomment>What a screen reader says for the score; %1 is the percentage.</extracomment>
        <translation>Score&#xa0;: %1&#xa0;%</translation>
    </message>
    <message numerus="yes">
        <source>Quick Quiz, %n questions</source>
        <translation>
            <numerusform>Quiz rapide, %n question</numerusform>
            <numerusform>Quiz rapide, %n questions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Medium Quiz, %n questions</source>
        <translation>
            <numerusform>Quiz moyen, %n question</numerusform>
            <numerusform>Quiz moyen, %n questions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Long Quiz, %n questions</source>
        <translation>
            <numerusform>Quiz long, %n question</numerusform>
            <numerusform>Quiz long, %n questions</numerusform>
        </translation>
    </message>
    <message>
        <source>Custom Quiz</source>
        <translation>Quiz sur mesure</translation>
    </message>
    <message>
        <source>Check for new version</source>
        <translation>Rechercher une nouvelle version</translation>
    </message>
    <message>
        <source>Next question</source>
        <translation>Question suivante</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Silver cup</source>
        <translation>Coupe d&apos;argent</translation>
    </message>
    <message>
        <source>Gold cup</source>
        <translation>Coupe d&apos;or</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Question %1 sur %2</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>The score on the results panel; %1 is the percentage. Write the space before % where the language has one.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Your Answer: </source>
        <extracomment>A line of the answer review report: this label, then the answer given. Keep the space before the answer where the language writes one.</extracomment>
        <translation>Votre réponse&#xa0;: </translation>
    </message>
    <message>
        <source>Correct Answer: </source>
        <extracomment>The next line of the report: this label, then the right answer.</extracomment>
        <translation>Bonne réponse&#xa0;: </translation>
    </message>
    <message>
        <source>Choose a quiz</source>
        <extracomment>A screen reader&apos;s name for the panel with the four quiz tiles and the difficulty.</extracomment>
        <translation>Choisir un quiz</translation>
    </message>
    <message>
        <source>Custom quiz</source>
        <extracomment>A screen reader&apos;s name for the panel where the number of questions is set.</extracomment>
        <translation>Quiz personnalisé</translation>
    </message>
    <message>
        <source>Quiz</source>
        <extracomment>A screen reader&apos;s name for the panel with the question and its answers.</extracomment>
        <translation>Quiz</translation>
    </message>
    <message>
        <source>Results</source>
        <extracomment>A screen reader&apos;s name for the panel with the score.</extracomment>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Where an answer stands among the question&apos;s answers, as a screen reader says it: &quot;2 of 4&quot;.</extracomment>
        <translation>%1 sur %2</translation>
    </message>
</context>
</TS>
