<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Lettering</name>
    <message>
        <source>Quick Quiz</source>
        <extracomment>The heading lettered on a mode tile, 18-pixel bold, about 13 letters at most.</extracomment>
        <translation>Quiz veloce</translation>
    </message>
    <message>
        <source>Medium Quiz</source>
        <extracomment>A mode tile&apos;s heading, as &quot;Quick Quiz&quot;.</extracomment>
        <translation>Quiz medio</translation>
    </message>
    <message>
        <source>Long Quiz</source>
        <extracomment>A mode tile&apos;s heading, as &quot;Quick Quiz&quot;.</extracomment>
        <translation>Quiz lungo</translation>
    </message>
    <message>
        <source>Custom Quiz</source>
        <extracomment>The heading of the tile that lets the user choose the number of questions.</extracomment>
        <translation>Quiz su misura</translation>
    </message>
    <message>
        <source>Quiz Master</source>
        <extracomment>The title picture&apos;s second line, in large letters under the program&apos;s name: the program&apos;s title in a word or two, about 11 letters at most.</extracomment>
        <translation>Asso dei quiz</translation>
    </message>
    <message>
        <source>the multiple-choice quiz</source>
        <extracomment>The About banner&apos;s line under the program&apos;s name, about 30 letters at most.</extracomment>
        <translation>il quiz a scelta multipla</translation>
    </message>
    <message numerus="yes">
        <source>%n Questions</source>
        <extracomment>The line under a tile&apos;s heading; %n is the number of questions of its quiz (25, 50 or 75).</extracomment>
        <translation>
            <numerusform>%n domanda</numerusform>
            <numerusform>%n domande</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>File not found</source>
        <translation>File non trovato</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nome di file non valido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Troppi file aperti</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accesso al file negato</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco pieno</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>%1 is the system&apos;s error number.</extracomment>
        <translation>Errore di I/O %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>A level field of the question bank; %1 is what the field holds.</extracomment>
        <translation>“%1” non è un numero intero valido</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Indice dell&apos;elenco fuori dai limiti (%1)</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <extracomment>A question&apos;s picture; %1 is its path, %2 the system&apos;s reason.</extracomment>
        <translation>Impossibile aprire il file “%1”. %2</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <extracomment>A question&apos;s picture that is no readable JPEG; %1 is the decoder&apos;s number.</extracomment>
        <translation>Errore JPEG n. %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>Line %1 of the question bank is not valid UTF-8: byte %2 at column %3</source>
        <extracomment>A question bank marked as UTF-8 holding other bytes; %1 is the line, %2 the byte (as 0xE9), %3 the column.</extracomment>
        <translation>La riga %1 dell&apos;archivio delle domande non è UTF-8 valido: byte %2 alla colonna %3</translation>
    </message>
    <message>
        <source>No questions were found in %1.</source>
        <extracomment>%1 is the question bank&apos;s path.</extracomment>
        <translation>Nessuna domanda trovata in %1.</translation>
    </message>
    <message>
        <source>A quiz needs at least one question.</source>
        <translation>Un quiz deve avere almeno una domanda.</translation>
    </message>
    <message numerus="yes">
        <source>This quiz needs %n questions</source>
        <extracomment>The first part of &quot;This quiz needs 30 questions, but only 12 are available at this difficulty.&quot;</extracomment>
        <translation>
            <numerusform>Questo quiz richiede %n domanda</numerusform>
            <numerusform>Questo quiz richiede %n domande</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, but only %n are available at this difficulty.</source>
        <extracomment>%1 is the first part (&quot;This quiz needs 30 questions&quot;); %n the questions there are at the chosen difficulty.</extracomment>
        <translation>
            <numerusform>%1, ma a questo livello di difficoltà ne è disponibile solo %n.</numerusform>
            <numerusform>%1, ma a questo livello di difficoltà ne sono disponibili solo %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This X server&apos;s screen has %n bits per pixel, too few for Qt to draw any window. Start the X server with 16 or 24 bits per pixel.</source>
        <extracomment>%n is the screen&apos;s depth, below 15; Qt draws at 15 bits and more.</extracomment>
        <translation>
            <numerusform>Lo schermo di questo server X ha %n bit per pixel, troppo poco perché Qt possa disegnare una finestra. Avvia il server X con 16 o 24 bit per pixel.</numerusform>
            <numerusform>Lo schermo di questo server X ha %n bit per pixel, troppo pochi perché Qt possa disegnare una finestra. Avvia il server X con 16 o 24 bit per pixel.</numerusform>
        </translation>
    </message>
    <message>
        <source>Memory ran out while loading the question bank</source>
        <translation>Memoria esaurita durante il caricamento dell&apos;archivio delle domande</translation>
    </message>
    <message>
        <source>Memory ran out while writing the answer review report</source>
        <extracomment>The answer review report is the text file that &quot;Show Results&quot; writes and opens.</extracomment>
        <translation>Memoria esaurita durante la scrittura della correzione</translation>
    </message>
    <message>
        <source>Memory ran out, so the last action was not completed</source>
        <extracomment>Memory ran out in a step the program does not name (a click, a key).</extracomment>
        <translation>Memoria esaurita: l&apos;ultima operazione non è stata completata</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>Informazioni su Vantor</translation>
    </message>
    <message>
        <source>web:</source>
        <extracomment>Caption of the web address, standing right before it.</extracomment>
        <translation>sito:</translation>
    </message>
    <message>
        <source>email:</source>
        <extracomment>Caption of the e-mail address, standing right before it.</extracomment>
        <translation>email:</translation>
    </message>
    <message>
        <source>&amp;ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Every question a step, every answer a leap.</source>
        <translation>Ogni domanda un passo, ogni risposta un salto.</translation>
    </message>
    <message>
        <source>Total Questions: %1</source>
        <translation>Domande in tutto: %1</translation>
    </message>
    <message>
        <source>Easy: %1, Hard: %2</source>
        <translation>Facili: %1, difficili: %2</translation>
    </message>
</context>
<context>
    <name>TfrmCheckVersion</name>
    <message>
        <source>New version check</source>
        <translation>Ricerca di una nuova versione</translation>
    </message>
    <message>
        <source>Installed Version</source>
        <translation>Installata</translation>
    </message>
    <message>
        <source>Latest Available</source>
        <translation>Più recente</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>&amp;History &gt;&gt;</source>
        <translation>&amp;Storico &gt;&gt;</translation>
    </message>
    <message>
        <source>Download latest version</source>
        <translation>Scarica l&apos;ultima versione</translation>
    </message>
    <message>
        <source>Installed date:</source>
        <translation>Data della versione installata:</translation>
    </message>
    <message>
        <source>Installed version:</source>
        <translation>Versione installata:</translation>
    </message>
    <message>
        <source>Latest date:</source>
        <translation>Data della versione più recente:</translation>
    </message>
    <message>
        <source>Latest version:</source>
        <translation>Versione più recente:</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>Storico delle versioni</translation>
    </message>
    <message>
        <source>No new version is available!</source>
        <translation>Nessuna nuova versione disponibile!</translation>
    </message>
    <message>
        <source>A new version is available!</source>
        <translation>È disponibile una nuova versione!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Unable to connect to %1!</source>
        <extracomment>%1 is the update site&apos;s name.</extracomment>
        <translation>Impossibile collegarsi a %1!</translation>
    </message>
    <message>
        <source>History &gt;&gt;</source>
        <translation>Storico &gt;&gt;</translation>
    </message>
    <message>
        <source>History &lt;&lt;</source>
        <translation>Storico &lt;&lt;</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>&amp;New Quiz</source>
        <translation>&amp;Nuovo quiz</translation>
    </message>
    <message>
        <source>start a new quiz</source>
        <translation>inizia un nuovo quiz</translation>
    </message>
    <message>
        <source>&amp;about</source>
        <extracomment>Opens the About window.</extracomment>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>version information</source>
        <translation>informazioni sulla versione</translation>
    </message>
    <message>
        <source>check for new version</source>
        <translation>cerca una nuova versione</translation>
    </message>
    <message>
        <source>Number of questions</source>
        <translation>Numero di domande</translation>
    </message>
    <message>
        <source>Start Quiz</source>
        <translation>Inizia il quiz</translation>
    </message>
    <message>
        <source>Back &gt;&gt;&gt;</source>
        <translation>Indietro &gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Questions answered correctly:</source>
        <translation>Risposte corrette:</translation>
    </message>
    <message>
        <source>Questions answered incorrectly:</source>
        <translation>Risposte sbagliate:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Show Results</source>
        <extracomment>Writes and opens the review of every answer given.</extracomment>
        <translation>Correzione</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <extracomment>The quiz of easy questions only: the difficulty, as a plain word (the button is as wide as its text).</extracomment>
        <translation>&amp;Facile</translation>
    </message>
    <message>
        <source>answer only &quot;easy&quot; questions</source>
        <translation>rispondi solo alle domande “facili”</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <extracomment>The quiz of easy and hard questions: the difficulty, as a plain word.</extracomment>
        <translation>&amp;Difficile</translation>
    </message>
    <message>
        <source>answer &quot;easy&quot; and &quot;hard&quot; questions</source>
        <translation>rispondi alle domande “facili” e “difficili”</translation>
    </message>
    <message>
        <source>next question &gt;&gt;</source>
        <translation>Avanti &gt;&gt;</translation>
    </message>
    <message>
        <source>Score: %1 %</source>
        <extracomment>What a screen reader says for the score; %1 is the percentage.</extracomment>
        <translation>Punteggio: %1%</translation>
    </message>
    <message numerus="yes">
        <source>Quick Quiz, %n questions</source>
        <translation>
            <numerusform>Quiz veloce, %n domanda</numerusform>
            <numerusform>Quiz veloce, %n domande</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Medium Quiz, %n questions</source>
        <translation>
            <numerusform>Quiz medio, %n domanda</numerusform>
            <numerusform>Quiz medio, %n domande</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Long Quiz, %n questions</source>
        <translation>
            <numerusform>Quiz lungo, %n domanda</numerusform>
            <numerusform>Quiz lungo, %n domande</numerusform>
        </translation>
    </message>
    <message>
        <source>Custom Quiz</source>
        <translation>Quiz su misura</translation>
    </message>
    <message>
        <source>Check for new version</source>
        <translation>Cerca una nuova versione</translation>
    </message>
    <message>
        <source>Next question</source>
        <translation>Domanda successiva</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Silver cup</source>
        <translation>Coppa d&apos;argento</translation>
    </message>
    <message>
        <source>Gold cup</source>
        <translation>Coppa d&apos;oro</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Domanda %1 di %2</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>The score on the results panel; %1 is the percentage. Write the space before % where the language has one.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Your Answer: </source>
        <extracomment>A line of the answer review report: this label, then the answer given. Keep the space before the answer where the language writes one.</extracomment>
        <translation>La tua risposta: </translation>
    </message>
    <message>
        <source>Correct Answer: </source>
        <extracomment>The next line of the report: this label, then the right answer.</extracomment>
        <translation>Risposta corretta: </translation>
    </message>
    <message>
        <source>Choose a quiz</source>
        <extracomment>A screen reader&apos;s name for the panel with the four quiz tiles and the difficulty.</extracomment>
        <translation>Scegli un quiz</translation>
    </message>
    <message>
        <source>Custom quiz</source>
        <extracomment>A screen reader&apos;s name for the panel where the number of questions is set.</extracomment>
        <translation>Quiz personalizzato</translation>
    </message>
    <message>
        <source>Quiz</source>
        <extracomment>A screen reader&apos;s name for the panel with the question and its answers.</extracomment>
        <translation>Quiz</translation>
    </message>
    <message>
        <source>Results</source>
        <extracomment>A screen reader&apos;s name for the panel with the score.</extracomment>
        <translation>Risultati</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Where an answer stands among the question&apos;s answers, as a screen reader says it: &quot;2 of 4&quot;.</extracomment>
        <translation>%1 di %2</translation>
    </message>
</context>
</TS>
