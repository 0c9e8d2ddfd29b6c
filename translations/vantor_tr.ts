<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>Lettering</name>
    <message>
        <source>Quick Quiz</source>
        <extracomment>The heading lettered on a mode tile, 18-pixel bold, about 13 letters at most.</extracomment>
        <translation>Hızlı test</translation>
    </message>
    <message>
        <source>Medium Quiz</source>
        <extracomment>A mode tile&apos;s heading, as &quot;Quick Quiz&quot;.</extracomment>
        <translation>Orta test</translation>
    </message>
    <message>
        <source>Long Quiz</source>
        <extracomment>A mode tile&apos;s heading, as &quot;Quick Quiz&quot;.</extracomment>
        <translation>Uzun test</translation>
    </message>
    <message>
        <source>Custom Quiz</source>
        <extracomment>The heading of the tile that lets the user choose the number of questions.</extracomment>
        <translation>Özel test</translation>
    </message>
    <message>
        <source>Quiz Master</source>
        <extracomment>The title picture&apos;s second line, in large letters under the program&apos;s name: the program&apos;s title in a word or two, about 11 letters at most.</extracomment>
        <translation>Bilgi Ustası</translation>
    </message>
    <message>
        <source>the multiple-choice quiz</source>
        <extracomment>The About banner&apos;s line under the program&apos;s name, about 30 letters at most.</extracomment>
        <translation>çoktan seçmeli test</translation>
    </message>
    <message numerus="yes">
        <source>%n Questions</source>
        <extracomment>The line under a tile&apos;s heading; %n is the number of questions of its quiz (25, 50 or 75).</extracomment>
        <translation>
            <numerusform>%n soru</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>File not found</source>
        <translation>Dosya bulunamadı</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Geçersiz dosya adı</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Açık dosya sayısı çok fazla</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Dosyaya erişim reddedildi</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disk dolu</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>%1 is the system&apos;s error number.</extracomment>
        <translation>G/Ç hatası %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>A level field of the question bank; %1 is what the field holds.</extracomment>
        <translation>“%1” geçerli bir tam sayı değil</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Liste dizini sınırların dışında (%1)</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <extracomment>A question&apos;s picture; %1 is its path, %2 the system&apos;s reason.</extracomment>
        <translation>“%1” dosyası açılamıyor. %2</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <extracomment>A question&apos;s picture that is no readable JPEG; %1 is the decoder&apos;s number.</extracomment>
        <translation>JPEG hatası no. %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Bilinmeyen hata</translation>
    </message>
    <message>
        <source>Line %1 of the question bank is not valid UTF-8: byte %2 at column %3</source>
        <extracomment>A question bank marked as UTF-8 holding other bytes; %1 is the line, %2 the byte (as 0xE9), %3 the column.</extracomment>
        <translation>Soru bankasının %1. satırı geçerli UTF-8 değil: %3. sütunda %2 baytı</translation>
    </message>
    <message>
        <source>No questions were found in %1.</source>
        <extracomment>%1 is the question bank&apos;s path.</extracomment>
        <translation>%1 içinde hiç soru bulunamadı.</translation>
    </message>
    <message>
        <source>A quiz needs at least one question.</source>
        <translation>Bir testte en az bir soru olmalıdır.</translation>
    </message>
    <message numerus="yes">
        <source>This quiz needs %n questions</source>
        <extracomment>The first part of &quot;This quiz needs 30 questions, but only 12 are available at this difficulty.&quot;</extracomment>
        <translation>
            <numerusform>Bu test için %n soru gerekiyor</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, but only %n are available at this difficulty.</source>
        <extracomment>%1 is the first part (&quot;This quiz needs 30 questions&quot;); %n the questions there are at the chosen difficulty.</extracomment>
        <translation>
            <numerusform>%1, ancak bu zorluk düzeyinde yalnızca %n soru var.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This X server&apos;s screen has %n bits per pixel, too few for Qt to draw any window. Start the X server with 16 or 24 bits per pixel.</source>
        <extracomment>%n is the screen&apos;s depth, below 15; Qt draws at 15 bits and more.</extracomment>
        <translation>
            <numerusform>Bu X sunucusunun ekranı piksel başına %n bit gösteriyor; bu, Qt&apos;nin herhangi bir pencere çizmesi için çok az. X sunucusunu piksel başına 16 ya da 24 bit ile başlatın.</numerusform>
        </translation>
    </message>
    <message>
        <source>Memory ran out while loading the question bank</source>
        <translation>Soru bankası yüklenirken bellek yetmedi</translation>
    </message>
    <message>
        <source>Memory ran out while writing the answer review report</source>
        <extracomment>The answer review report is the text file that &quot;Show Results&quot; writes and opens.</extracomment>
        <translation>Cevap raporu yazılırken bellek yetmedi</translation>
    </message>
    <message>
        <source>Memory ran out, so the last action was not completed</source>
        <extracomment>Memory ran out in a step the program does not name (a click, a key).</extracomment>
        <translation>Bellek yetmedi, bu yüzden son işlem tamamlanamadı</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>Vantor hakkında</translation>
    </message>
    <message>
        <source>web:</source>
        <extracomment>Caption of the web address, standing right before it.</extracomment>
        <translation>web:</translation>
    </message>
    <message>
        <source>email:</source>
        <extracomment>Caption of the e-mail address, standing right before it.</extracomment>
        <translation>e-posta:</translation>
    </message>
    <message>
        <source>&amp;ok</source>
        <translation>&amp;Tamam</translation>
    </message>
    <message>
        <source>Every question a step, every answer a leap.</source>
        <translation>Her soru bir adım, her cevap bir sıçrayış.</translation>
    </message>
    <message>
        <source>Total Questions: %1</source>
        <translation>Toplam soru: %1</translation>
    </message>
    <message>
        <source>Easy: %1, Hard: %2</source>
        <translation>Kolay: %1, zor: %2</translation>
    </message>
</context>
<context>
    <name>TfrmCheckVersion</name>
    <message>
        <source>New version check</source>
        <translation>Yeni sürüm denetimi</translation>
    </message>
    <message>
        <source>Installed Version</source>
        <translation>Kurulu sürüm</translation>
    </message>
    <message>
        <source>Latest Available</source>
        <translation>En son sürüm</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Sürüm</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Kapat</translation>
    </message>
    <message>
        <source>&amp;History &gt;&gt;</source>
        <translation>&amp;Geçmiş &gt;&gt;</translation>
    </message>
    <message>
        <source>Download latest version</source>
        <translation>En son sürümü indir</translation>
    </message>
    <message>
        <source>Installed date:</source>
        <translation>Kurulu sürümün tarihi:</translation>
    </message>
    <message>
        <source>Installed version:</source>
        <translation>Kurulu sürüm:</translation>
    </message>
    <message>
        <source>Latest date:</source>
        <translation>En son sürümün tarihi:</translation>
    </message>
    <message>
        <source>Latest version:</source>
        <translation>En son sürüm:</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>Sürüm geçmişi</translation>
    </message>
    <message>
        <source>No new version is available!</source>
        <translation>Yeni bir sürüm yok!</translation>
    </message>
    <message>
        <source>A new version is available!</source>
        <translation>Yeni bir sürüm var!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Unable to connect to %1!</source>
        <extracomment>%1 is the update site&apos;s name.</extracomment>
        <translation>%1 adresine bağlanılamadı!</translation>
    </message>
    <message>
        <source>History &gt;&gt;</source>
        <translation>Geçmiş &gt;&gt;</translation>
    </message>
    <message>
        <source>History &lt;&lt;</source>
        <translation>Geçmiş &lt;&lt;</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>&amp;New Quiz</source>
        <translation>&amp;Yeni test</translation>
    </message>
    <message>
        <source>start a new quiz</source>
        <translation>yeni bir test başlatın</translation>
    </message>
    <message>
        <source>&amp;about</source>
        <extracomment>Opens the About window.</extracomment>
        <translation>&amp;Hakkında</translation>
    </message>
    <message>
        <source>version information</source>
        <translation>sürüm bilgisi</translation>
    </message>
    <message>
        <source>check for new version</source>
        <translation>yeni bir sürüm olup olmadığını denetleyin</translation>
    </message>
    <message>
        <source>Number of questions</source>
        <translation>Soru sayısı</translation>
    </message>
    <message>
        <source>Start Quiz</source>
        <translation>Testi başlat</translation>
    </message>
    <message>
        <source>Back &gt;&gt;&gt;</source>
        <translation>Geri &gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Questions answered correctly:</source>
        <translation>Doğru cevaplanan sorular:</translation>
    </message>
    <message>
        <source>Questions answered incorrectly:</source>
        <translation>Yanlış cevaplanan sorular:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Show Results</source>
        <extracomment>Writes and opens the review of every answer given.</extracomment>
        <translation>Cevaplar</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <extracomment>The quiz of easy questions only: the difficulty, as a plain word (the button is as wide as its text).</extracomment>
        <translation>&amp;Kolay</translation>
    </message>
    <message>
        <source>answer only &quot;easy&quot; questions</source>
        <translation>yalnızca “kolay” soruları cevaplayın</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <extracomment>The quiz of easy and hard questions: the difficulty, as a plain word.</extracomment>
        <translation>&amp;Zor</translation>
    </message>
    <message>
        <source>answer &quot;easy&quot; and &quot;hard&quot; questions</source>
        <translation>“kolay” ve “zor” soruları cevaplayın</translation>
    </message>
    <message>
        <source>next question &gt;&gt;</source>
        <translation>Sonraki soru &gt;&gt;</translation>
    </message>
    <message>
        <source>Score: %1 %</source>
        <extracomment>What a screen reader says for the score; %1 is the percentage.</extracomment>
        <translation>Puan: %%1</translation>
    </message>
    <message numerus="yes">
        <source>Quick Quiz, %n questions</source>
        <translation>
            <numerusform>Hızlı test, %n soru</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Medium Quiz, %n questions</source>
        <translation>
            <numerusform>Orta test, %n soru</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Long Quiz, %n questions</source>
        <translation>
            <numerusform>Uzun test, %n soru</numerusform>
        </translation>
    </message>
    <message>
        <source>Custom Quiz</source>
        <translation>Özel test</translation>
    </message>
    <message>
        <source>Check for new version</source>
        <translation>Yeni sürümü denetle</translation>
    </message>
    <message>
        <source>Next question</source>
        <translation>Sonraki soru</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Silver cup</source>
        <translation>Gümüş kupa</translation>
    </message>
    <message>
        <source>Gold cup</source>
        <translation>Altın kupa</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Soru %1 / %2</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>The score on the results panel; %1 is the percentage. Write the space before % where the language has one.</extracomment>
        <translation>%%1</translation>
    </message>
    <message>
        <source>Your Answer: </source>
        <extracomment>A line of the answer review report: this label, then the answer given. Keep the space before the answer where the language writes one.</extracomment>
        <translation>Cevabınız: </translation>
    </message>
    <message>
        <source>Correct Answer: </source>
        <extracomment>The next line of the report: this label, then the right answer.</extracomment>
        <translation>Doğru cevap: </translation>
    </message>
    <message>
        <source>Choose a quiz</source>
        <extracomment>A screen reader&apos;s name for the panel with the four quiz tiles and the difficulty.</extracomment>
        <translation>Test seçimi</translation>
    </message>
    <message>
        <source>Custom quiz</source>
        <extracomment>A screen reader&apos;s name for the panel where the number of questions is set.</extracomment>
        <translation>Özel test</translation>
    </message>
    <message>
        <source>Quiz</source>
        <extracomment>A screen reader&apos;s name for the panel with the question and its answers.</extracomment>
        <translation>Test</translation>
    </message>
    <message>
        <source>Results</source>
        <extracomment>A screen reader&apos;s name for the panel with the score.</extracomment>
        <translation>Sonuçlar</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Where an answer stands among the question&apos;s answers, as a screen reader says it: &quot;2 of 4&quot;.</extracomment>
        <translation>%1 / %2</translation>
    </message>
</context>
</TS>
