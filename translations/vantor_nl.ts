<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>Lettering</name>
    <message>
        <source>Quick Quiz</source>
        <extracomment>The heading lettered on a mode tile, 18-pixel bold, about 13 letters at most.</extracomment>
        <translation>Snelle quiz</translation>
    </message>
    <message>
        <source>Medium Quiz</source>
        <extracomment>A mode tile&apos;s heading, as &quot;Quick Quiz&quot;.</extracomment>
        <translation>Halflange quiz</translation>
    </message>
    <message>
        <source>Long Quiz</source>
        <extracomment>A mode tile&apos;s heading, as &quot;Quick Quiz&quot;.</extracomment>
        <translation>Lange quiz</translation>
    </message>
    <message>
        <source>Custom Quiz</source>
        <extracomment>The heading of the tile that lets the user choose the number of questions.</extracomment>
        <translation>Eigen quiz</translation>
    </message>
    <message>
        <source>Quiz Master</source>
        <extracomment>The title picture&apos;s second line, in large letters under the program&apos;s name: the program&apos;s title in a word or two, about 11 letters at most.</extracomment>
        <translation>Quizmaster</translation>
    </message>
    <message>
        <source>the multiple-choice quiz</source>
        <extracomment>The About banner&apos;s line under the program&apos;s name, about 30 letters at most.</extracomment>
        <translation>de meerkeuzequiz</translation>
    </message>
    <message numerus="yes">
        <source>%n Questions</source>
        <extracomment>The line under a tile&apos;s heading; %n is the number of questions of its quiz (25, 50 or 75).</extracomment>
        <translation>
            <numerusform>%n vraag</numerusform>
            <numerusform>%n vragen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>File not found</source>
        <translation>Bestand niet gevonden</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ongeldige bestandsnaam</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Te veel geopende bestanden</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Toegang tot het bestand geweigerd</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Schijf vol</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>%1 is the system&apos;s error number.</extracomment>
        <translation>I/O-fout %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>A level field of the question bank; %1 is what the field holds.</extracomment>
        <translation>‘%1’ is geen geldig geheel getal</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Lijstindex buiten bereik (%1)</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <extracomment>A question&apos;s picture; %1 is its path, %2 the system&apos;s reason.</extracomment>
        <translation>Kan het bestand ‘%1’ niet openen. %2</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <extracomment>A question&apos;s picture that is no readable JPEG; %1 is the decoder&apos;s number.</extracomment>
        <translation>JPEG-fout nr. %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Onbekende fout</translation>
    </message>
    <message>
        <source>Line %1 of the question bank is not valid UTF-8: byte %2 at column %3</source>
        <extracomment>A question bank marked as UTF-8 holding other bytes; %1 is the line, %2 the byte (as 0xE9), %3 the column.</extracomment>
        <translation>Regel %1 van de vragenbank is geen geldige UTF-8: byte %2 in kolom %3</translation>
    </message>
    <message>
        <source>No questions were found in %1.</source>
        <extracomment>%1 is the question bank&apos;s path.</extracomment>
        <translation>Er zijn geen vragen gevonden in %1.</translation>
    </message>
    <message>
        <source>A quiz needs at least one question.</source>
        <translation>Een quiz heeft minstens één vraag nodig.</translation>
    </message>
    <message numerus="yes">
        <source>This quiz needs %n questions</source>
        <extracomment>The first part of &quot;This quiz needs 30 questions, but only 12 are available at this difficulty.&quot;</extracomment>
        <translation>
            <numerusform>Deze quiz heeft %n vraag nodig</numerusform>
            <numerusform>Deze quiz heeft %n vragen nodig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, but only %n are available at this difficulty.</source>
        <extracomment>%1 is the first part (&quot;This quiz needs 30 questions&quot;); %n the questions there are at the chosen difficulty.</extracomment>
        <translation>
            <numerusform>%1, maar op dit moeilijkheidsniveau is er maar %n beschikbaar.</numerusform>
            <numerusform>%1, maar op dit moeilijkheidsniveau zijn er maar %n beschikbaar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This X server&apos;s screen has %n bits per pixel, too few for Qt to draw any window. Start the X server with 16 or 24 bits per pixel.</source>
        <extracomment>%n is the screen&apos;s depth, below 15; Qt draws at 15 bits and more.</extracomment>
        <translation>
            <numerusform>Het scherm van deze X-server heeft %n bit per pixel, te weinig voor Qt om ook maar één venster te tekenen. Start de X-server met 16 of 24 bits per pixel.</numerusform>
            <numerusform>Het scherm van deze X-server heeft %n bits per pixel, te weinig voor Qt om ook maar één venster te tekenen. Start de X-server met 16 of 24 bits per pixel.</numerusform>
        </translation>
    </message>
    <message>
        <source>Memory ran out while loading the question bank</source>
        <translation>Het geheugen raakte op bij het laden van de vragenbank</translation>
    </message>
    <message>
        <source>Memory ran out while writing the answer review report</source>
        <extracomment>The answer review report is the text file that &quot;Show Results&quot; writes and opens.</extracomment>
        <translation>Het geheugen raakte op bij het schrijven van het antwoordoverzicht</translation>
    </message>
    <message>
        <source>Memory ran out, so the last action was not completed</source>
        <extracomment>Memory ran out in a step the program does not name (a click, a key).</extracomment>
        <translation>Het geheugen raakte op, dus de laatste handeling is niet voltooid</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>Over Vantor</translation>
    </message>
    <message>
        <source>web:</source>
        <extracomment>Caption of the web address, standing right before it.</extracomment>
        <translation>website:</translation>
    </message>
    <message>
        <source>email:</source>
        <extracomment>Caption of the e-mail address, standing right before it.</extracomment>
        <translation>e-mail:</translation>
    </message>
    <message>
        <source>&amp;ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Every question a step, every answer a leap.</source>
        <translation>Elke vraag een stap, elk antwoord een sprong.</translation>
    </message>
    <message>
        <source>Total Questions: %1</source>
        <translation>Vragen in totaal: %1</translation>
    </message>
    <message>
        <source>Easy: %1, Hard: %2</source>
        <translation>Makkelijk: %1, moeilijk: %2</translation>
    </message>
</context>
<context>
    <name>TfrmCheckVersion</name>
    <message>
        <source>New version check</source>
        <translation>Zoeken naar een nieuwe versie</translation>
    </message>
    <message>
        <source>Installed Version</source>
        <translation>Geïnstalleerd</translation>
    </message>
    <message>
        <source>Latest Available</source>
        <translation>Nieuwste</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>&amp;History &gt;&gt;</source>
        <translation>&amp;Historie &gt;&gt;</translation>
    </message>
    <message>
        <source>Download latest version</source>
        <translation>Nieuwste downloaden</translation>
    </message>
    <message>
        <source>Installed date:</source>
        <translation>Datum van de geïnstalleerde versie:</translation>
    </message>
    <message>
        <source>Installed version:</source>
        <translation>Geïnstalleerde versie:</translation>
    </message>
    <message>
        <source>Latest date:</source>
        <translation>Datum van de nieuwste versie:</translation>
    </message>
    <message>
        <source>Latest version:</source>
        <translation>Nieuwste versie:</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>Versiegeschiedenis</translation>
    </message>
    <message>
        <source>No new version is available!</source>
        <translation>Er is geen nieuwe versie beschikbaar!</translation>
    </message>
    <message>
        <source>A new version is available!</source>
        <translation>Er is een nieuwe versie beschikbaar!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Unable to connect to %1!</source>
        <extracomment>%1 is the update site&apos;s name.</extracomment>
        <translation>Geen verbinding met %1!</translation>
    </message>
    <message>
        <source>History &gt;&gt;</source>
        <translation>Historie &gt;&gt;</translation>
    </message>
    <message>
        <source>History &lt;&lt;</source>
        <translation>Historie &lt;&lt;</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>&amp;New Quiz</source>
        <translation>&amp;Nieuwe quiz</translation>
    </message>
    <message>
        <source>start a new quiz</source>
        <translation>een nieuwe quiz beginnen</translation>
    </message>
    <message>
        <source>&amp;about</source>
        <extracomment>Opens the About window.</extracomment>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>version information</source>
        <translation>informatie over de versie</translation>
    </message>
    <message>
        <source>check for new version</source>
        <translation>zoeken naar een nieuwe versie</translation>
    </message>
    <message>
        <source>Number of questions</source>
        <translation>Aantal vragen</translation>
    </message>
    <message>
        <source>Start Quiz</source>
        <translation>Quiz starten</translation>
    </message>
    <message>
        <source>Back &gt;&gt;&gt;</source>
        <translation>Terug &gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Questions answered correctly:</source>
        <translation>Goed beantwoorde vragen:</translation>
    </message>
    <message>
        <source>Questions answered incorrectly:</source>
        <translation>Fout beantwoorde vragen:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Show Results</source>
        <extracomment>Writes and opens the review of every answer given.</extracomment>
        <translation>Nakijken</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <extracomment>The quiz of easy questions only: the difficulty, as a plain word (the button is as wide as its text).</extracomment>
        <translation>&amp;Makkelijk</translation>
    </message>
    <message>
        <source>answer only &quot;easy&quot; questions</source>
        <translation>alleen ‘makkelijke’ vragen beantwoorden</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <extracomment>The quiz of easy and hard questions: the difficulty, as a plain word.</extracomment>
        <translation>Moei&amp;lijk</translation>
    </message>
    <message>
        <source>answer &quot;easy&quot; and &quot;hard&quot; questions</source>
        <translation>‘makkelijke’ en ‘moeilijke’ vragen beantwoorden</translation>
    </message>
    <message>
        <source>next question &gt;&gt;</source>
        <translation>Volgende &gt;&gt;</translation>
    </message>
    <message>
        <source>Score: %1 %</source>
        <extracomment>What a screen reader says for the score; %1 is the percentage.</extracomment>
        <translation>Score: %1%</translation>
    </message>
    <message numerus="yes">
        <source>Quick Quiz, %n questions</source>
        <translation>
            <numerusform>Snelle quiz, %n vraag</numerusform>
            <numerusform>Snelle quiz, %n vragen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Medium Quiz, %n questions</source>
        <translation>
            <numerusform>Halflange quiz, %n vraag</numerusform>
            <numerusform>Halflange quiz, %n vragen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Long Quiz, %n questions</source>
        <translation>
            <numerusform>Lange quiz, %n vraag</numerusform>
            <numerusform>Lange quiz, %n vragen</numerusform>
        </translation>
    </message>
    <message>
        <source>Custom Quiz</source>
        <translation>Eigen quiz</translation>
    </message>
    <message>
        <source>Check for new version</source>
        <translation>Zoeken naar een nieuwe versie</translation>
    </message>
    <message>
        <source>Next question</source>
        <translation>Volgende vraag</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Silver cup</source>
        <translation>Zilveren beker</translation>
    </message>
    <message>
        <source>Gold cup</source>
        <translation>Gouden beker</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Vraag %1 van %2</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>The score on the results panel; %1 is the percentage. Write the space before % where the language has one.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Your Answer: </source>
        <extracomment>A line of the answer review report: this label, then the answer given. Keep the space before the answer where the language writes one.</extracomment>
        <translation>Jouw antwoord: </translation>
    </message>
    <message>
        <source>Correct Answer: </source>
        <extracomment>The next line of the report: this label, then the right answer.</extracomment>
        <translation>Goed antwoord: </translation>
    </message>
    <message>
        <source>Choose a quiz</source>
        <extracomment>A screen reader&apos;s name for the panel with the four quiz tiles and the difficulty.</extracomment>
        <translation>Kies een quiz</translation>
    </message>
    <message>
        <source>Custom quiz</source>
        <extracomment>A screen reader&apos;s name for the panel where the number of questions is set.</extracomment>
        <translation>Eigen quiz</translation>
    </message>
    <message>
        <source>Quiz</source>
        <extracomment>A screen reader&apos;s name for the panel with the question and its answers.</extracomment>
        <translation>Quiz</translation>
    </message>
    <message>
        <source>Results</source>
        <extracomment>A screen reader&apos;s name for the panel with the score.</extracomment>
        <translation>Uitslag</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Where an answer stands among the question&apos;s answers, as a screen reader says it: &quot;2 of 4&quot;.</extracomment>
        <translation>%1 van %2</translation>
    </message>
</context>
</TS>
