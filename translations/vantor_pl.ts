<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Lettering</name>
    <message>
        <source>Quick Quiz</source>
        <extracomment>The heading lettered on a mode tile, 18-pixel bold, about 13 letters at most.</extracomment>
        <translation>Szybki quiz</translation>
    </message>
    <message>
        <source>Medium Quiz</source>
        <extracomment>A mode tile&apos;s heading, as &quot;Quick Quiz&quot;.</extracomment>
        <translation>Średni quiz</translation>
    </message>
    <message>
        <source>Long Quiz</source>
        <extracomment>A mode tile&apos;s heading, as &quot;Quick Quiz&quot;.</extracomment>
        <translation>Długi quiz</translation>
    </message>
    <message>
        <source>Custom Quiz</source>
        <extracomment>The heading of the tile that lets the user choose the number of questions.</extracomment>
        <translation>Własny quiz</translation>
    </message>
    <message>
        <source>Quiz Master</source>
        <extracomment>The title picture&apos;s second line, in large letters under the program&apos;s name: the program&apos;s title in a word or two, about 11 letters at most.</extracomment>
        <translation>Mistrz quizu</translation>
    </message>
    <message>
        <source>the multiple-choice quiz</source>
        <extracomment>The About banner&apos;s line under the program&apos;s name, about 30 letters at most.</extracomment>
        <translation>quiz wielokrotnego wyboru</translation>
    </message>
    <message numerus="yes">
        <source>%n Questions</source>
        <extracomment>The line under a tile&apos;s heading; %n is the number of questions of its quiz (25, 50 or 75).</extracomment>
        <translation>
            <numerusform>%n pytanie</numerusform>
            <numerusform>%n pytania</numerusform>
            <numerusform>%n pytań</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>File not found</source>
        <translation>Nie znaleziono pliku</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nieprawidłowa nazwa pliku</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zbyt wiele otwartych plików</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Odmowa dostępu do pliku</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Dysk jest pełny</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>%1 is the system&apos;s error number.</extracomment>
        <translation>Błąd wejścia/wyjścia %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>A level field of the question bank; %1 is what the field holds.</extracomment>
        <translation>„%1” nie jest prawidłową liczbą całkowitą</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Indeks listy poza zakresem (%1)</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <extracomment>A question&apos;s picture; %1 is its path, %2 the system&apos;s reason.</extracomment>
        <translation>Nie można otworzyć pliku „%1”. %2</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <extracomment>A question&apos;s picture that is no readable JPEG; %1 is the decoder&apos;s number.</extracomment>
        <translation>Błąd JPEG nr %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source>No questions were found in %1.</source>
        <extracomment>%1 is the question bank&apos;s path.</extracomment>
        <translation>W pliku %1 nie znaleziono pytań.</translation>
    </message>
    <message>
        <source>A quiz needs at least one question.</source>
        <translation>Quiz musi mieć co najmniej jedno pytanie.</translation>
    </message>
    <message numerus="yes">
        <source>This quiz needs %n questions</source>
        <extracomment>The first part of &quot;This quiz needs 30 questions, but only 12 are available at this difficulty.&quot;</extracomment>
        <translation>
            <numerusform>Ten quiz wymaga %n pytania</numerusform>
            <numerusform>Ten quiz wymaga %n pytań</numerusform>
            <numerusform>Ten quiz wymaga %n pytań</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, but only %n are available at this difficulty.</source>
        <extracomment>%1 is the first part (&quot;This quiz needs 30 questions&quot;); %n the questions there are at the chosen difficulty.</extracomment>
        <translation>
            <numerusform>%1, a na tym poziomie dostępne jest tylko %n.</numerusform>
            <numerusform>%1, a na tym poziomie dostępne są tylko %n.</numerusform>
            <numerusform>%1, a na tym poziomie dostępnych jest tylko %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1 of the question bank is not valid UTF-8: byte %2 at column %3</source>
        <extracomment>A question bank marked as UTF-8 holding other bytes; %1 is the line, %2 the byte (as 0xE9), %3 the column.</extracomment>
        <translation>Wiersz %1 banku pytań nie jest poprawnym UTF-8: bajt %2 w kolumnie %3</translation>
    </message>
    <message numerus="yes">
        <source>This X server&apos;s screen has %n bits per pixel, too few for Qt to draw any window. Start the X server with 16 or 24 bits per pixel.</source>
        <extracomment>%n is the screen&apos;s depth, below 15; Qt draws at 15 bits and more.</extracomment>
        <translation>
            <numerusform>Ekran tego serwera X ma %n bit na piksel, za mało, by Qt mogło narysować jakiekolwiek okno. Uruchom serwer X z 16 lub 24 bitami na piksel.</numerusform>
            <numerusform>Ekran tego serwera X ma %n bity na piksel, za mało, by Qt mogło narysować jakiekolwiek okno. Uruchom serwer X z 16 lub 24 bitami na piksel.</numerusform>
            <numerusform>Ekran tego serwera X ma %n bitów na piksel, za mało, by Qt mogło narysować jakiekolwiek okno. Uruchom serwer X z 16 lub 24 bitami na piksel.</numerusform>
        </translation>
    </message>
    <message>
        <source>Memory ran out while loading the question bank</source>
        <translation>Zabrakło pamięci podczas wczytywania banku pytań</translation>
    </message>
    <message>
        <source>Memory ran out while writing the answer review report</source>
        <extracomment>The answer review report is the text file that &quot;Show Results&quot; writes and opens.</extracomment>
        <translation>Zabrakło pamięci podczas zapisywania zestawienia odpowiedzi</translation>
    </message>
    <message>
        <source>Memory ran out, so the last action was not completed</source>
        <extracomment>Memory ran out in a step the program does not name (a click, a key).</extracomment>
        <translation>Zabrakło pamięci, więc ostatnia czynność nie została dokończona</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>O programie Vantor</translation>
    </message>
    <message>
        <source>web:</source>
        <extracomment>Caption of the web address, standing right before it.</extracomment>
        <translation>web:</translation>
    </message>
    <message>
        <source>email:</source>
        <extracomment>Caption of the e-mail address, standing right before it.</extracomment>
        <translation>mail:</translation>
    </message>
    <message>
        <source>&amp;ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Every question a step, every answer a leap.</source>
        <translation>Każde pytanie to krok, każda odpowiedź to skok.</translation>
    </message>
    <message>
        <source>Total Questions: %1</source>
        <translation>Wszystkich pytań: %1</translation>
    </message>
    <message>
        <source>Easy: %1, Hard: %2</source>
        <translation>Łatwych: %1, trudnych: %2</translation>
    </message>
</context>
<context>
    <name>TfrmCheckVersion</name>
    <message>
        <source>New version check</source>
        <translation>Sprawdzanie dostępności nowej wersji</translation>
    </message>
    <message>
        <source>Installed Version</source>
        <translation>Zainstalowana</translation>
    </message>
    <message>
        <source>Latest Available</source>
        <translation>Dostępna</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>&amp;History &gt;&gt;</source>
        <translation>&amp;Historia &gt;&gt;</translation>
    </message>
    <message>
        <source>Download latest version</source>
        <translation>Pobierz najnowszą</translation>
    </message>
    <message>
        <source>Installed date:</source>
        <translation>Data zainstalowanej wersji:</translation>
    </message>
    <message>
        <source>Installed version:</source>
        <translation>Zainstalowana wersja:</translation>
    </message>
    <message>
        <source>Latest date:</source>
        <translation>Data najnowszej wersji:</translation>
    </message>
    <message>
        <source>Latest version:</source>
        <translation>Najnowsza wersja:</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>Historia wersji</translation>
    </message>
    <message>
        <source>No new version is available!</source>
        <translation>Brak nowej wersji!</translation>
    </message>
    <message>
        <source>A new version is available!</source>
        <translation>Dostępna jest nowa wersja!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Unable to connect to %1!</source>
        <extracomment>%1 is the update site&apos;s name.</extracomment>
        <translation>Brak połączenia z %1!</translation>
    </message>
    <message>
        <source>History &gt;&gt;</source>
        <translation>Historia &gt;&gt;</translation>
    </message>
    <message>
        <source>History &lt;&lt;</source>
        <translation>Historia &lt;&lt;</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>&amp;New Quiz</source>
        <translation>&amp;Nowy quiz</translation>
    </message>
    <message>
        <source>start a new quiz</source>
        <translation>rozpocznij nowy quiz</translation>
    </message>
    <message>
        <source>&amp;about</source>
        <extracomment>Opens the About window.</extracomment>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>version information</source>
        <translation>informacje o wersji</translation>
    </message>
    <message>
        <source>check for new version</source>
        <translation>sprawdź, czy jest nowa wersja</translation>
    </message>
    <message>
        <source>Number of questions</source>
        <translation>Liczba pytań</translation>
    </message>
    <message>
        <source>Start Quiz</source>
        <translation>Rozpocznij quiz</translation>
    </message>
    <message>
        <source>Back &gt;&gt;&gt;</source>
        <translation>Wstecz &gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Questions answered correctly:</source>
        <translation>Poprawne odpowiedzi:</translation>
    </message>
    <message>
        <source>Questions answered incorrectly:</source>
        <translation>Błędne odpowiedzi:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Show Results</source>
        <extracomment>Writes and opens the review of every answer given.</extracomment>
        <translation>Odpowiedzi</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <extracomment>The quiz of easy questions only: the difficulty, as a plain word (the button is as wide as its text).</extracomment>
        <translation>Ł&amp;atwy</translation>
    </message>
    <message>
        <source>answer only &quot;easy&quot; questions</source>
        <translation>odpowiadaj tylko na „łatwe” pytania</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <extracomment>The quiz of easy and hard questions: the difficulty, as a plain word.</extracomment>
        <translation>&amp;Trudny</translation>
    </message>
    <message>
        <source>answer &quot;easy&quot; and &quot;hard&quot; questions</source>
        <translation>odpowiadaj na „łatwe” i „trudne” pytania</translation>
    </message>
    <message>
        <source>next question &gt;&gt;</source>
        <translation>Dalej &gt;&gt;</translation>
    </message>
    <message>
        <source>Score: %1 %</source>
        <extracomment>What a screen reader says for the score; %1 is the percentage.</extracomment>
        <translation>Wynik: %1 %</translation>
    </message>
    <message numerus="yes">
        <source>Quick Quiz, %n questions</source>
        <translation>
            <numerusform>Szybki quiz, %n pytanie</numerusform>
            <numerusform>Szybki quiz, %n pytania</numerusform>
            <numerusform>Szybki quiz, %n pytań</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Medium Quiz, %n questions</source>
        <translation>
            <numerusform>Średni quiz, %n pytanie</numerusform>
            <numerusform>Średni quiz, %n pytania</numerusform>
            <numerusform>Średni quiz, %n pytań</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Long Quiz, %n questions</source>
        <translation>
            <numerusform>Długi quiz, %n pytanie</numerusform>
            <numerusform>Długi quiz, %n pytania</numerusform>
            <numerusform>Długi quiz, %n pytań</numerusform>
        </translation>
    </message>
    <message>
        <source>Custom Quiz</source>
        <translation>Własny quiz</translation>
    </message>
    <message>
        <source>Check for new version</source>
        <translation>Sprawdź, czy jest nowa wersja</translation>
    </message>
    <message>
        <source>Next question</source>
        <translation>Następne pytanie</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Silver cup</source>
        <translation>Srebrny puchar</translation>
    </message>
    <message>
        <source>Gold cup</source>
        <translation>Złoty puchar</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Pytanie %1 z %2</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>The score on the results panel; %1 is the percentage. Write the space before % where the language has one.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Your Answer: </source>
        <extracomment>A line of the answer review report: this label, then the answer given. Keep the space before the answer where the language writes one.</extracomment>
        <translation>Twoja odpowiedź: </translation>
    </message>
    <message>
        <source>Correct Answer: </source>
        <extracomment>The next line of the report: this label, then the right answer.</extracomment>
        <translation>Poprawna odpowiedź: </translation>
    </message>
    <message>
        <source>Choose a quiz</source>
        <extracomment>A screen reader&apos;s name for the panel with the four quiz tiles and the difficulty.</extracomment>
        <translation>Wybór quizu</translation>
    </message>
    <message>
        <source>Custom quiz</source>
        <extracomment>A screen reader&apos;s name for the panel where the number of questions is set.</extracomment>
        <translation>Własny quiz</translation>
    </message>
    <message>
        <source>Quiz</source>
        <extracomment>A screen reader&apos;s name for the panel with the question and its answers.</extracomment>
        <translation>Quiz</translation>
    </message>
    <message>
        <source>Results</source>
        <extracomment>A screen reader&apos;s name for the panel with the score.</extracomment>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Where an answer stands among the question&apos;s answers, as a screen reader says it: &quot;2 of 4&quot;.</extracomment>
        <translation>%1 z %2</translation>
    </message>
</context>
</TS>
