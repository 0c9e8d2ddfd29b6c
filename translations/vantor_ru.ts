<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Lettering</name>
    <message>
        <source>Quick Quiz</source>
        <extracomment>The heading lettered on a mode tile, 18-pixel bold, about 13 letters at most.</extracomment>
        <translation>Быстрый тест</translation>
    </message>
    <message>
        <source>Medium Quiz</source>
        <extracomment>A mode tile&apos;s heading, as &quot;Quick Quiz&quot;.</extracomment>
        <translation>Средний тест</translation>
    </message>
    <message>
        <source>Long Quiz</source>
        <extracomment>A mode tile&apos;s heading, as &quot;Quick Quiz&quot;.</extracomment>
        <translation>Длинный тест</translation>
    </message>
    <message>
        <source>Custom Quiz</source>
        <extracomment>The heading of the tile that lets the user choose the number of questions.</extracomment>
        <translation>Свой тест</translation>
    </message>
    <message>
        <source>Quiz Master</source>
        <extracomment>The title picture&apos;s second line, in large letters under the program&apos;s name: the program&apos;s title in a word or two, about 11 letters at most.</extracomment>
        <translation>Знаток</translation>
    </message>
    <message>
        <source>the multiple-choice quiz</source>
        <extracomment>The About banner&apos;s line under the program&apos;s name, about 30 letters at most.</extracomment>
        <translation>тест с выбором ответа</translation>
    </message>
    <message numerus="yes">
        <source>%n Questions</source>
        <extracomment>The line under a tile&apos;s heading; %n is the number of questions of its quiz (25, 50 or 75).</extracomment>
        <translation>
            <numerusform>%n вопрос</numerusform>
            <numerusform>%n вопроса</numerusform>
            <numerusform>%n вопросов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>File not found</source>
        <translation>Файл не найден</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Недопустимое имя файла</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Слишком много открытых файлов</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Доступ к файлу запрещён</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Диск заполнен</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>%1 is the system&apos;s error number.</extracomment>
        <translation>Ошибка ввода-вывода %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>A level field of the question bank; %1 is what the field holds.</extracomment>
        <translation>«%1» не является целым числом</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Индекс списка вне допустимого диапазона (%1)</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <extracomment>A question&apos;s picture; %1 is its path, %2 the system&apos;s reason.</extracomment>
        <translation>Не удаётся открыть файл «%1». %2</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <extracomment>A question&apos;s picture that is no readable JPEG; %1 is the decoder&apos;s number.</extracomment>
        <translation>Ошибка JPEG №&#xa0;%1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>No questions were found in %1.</source>
        <extracomment>%1 is the question bank&apos;s path.</extracomment>
        <translation>В файле %1 не найдено ни одного вопроса.</translation>
    </message>
    <message>
        <source>A quiz needs at least one question.</source>
        <translation>В тесте должен быть хотя бы один вопрос.</translation>
    </message>
    <message numerus="yes">
        <source>This quiz needs %n questions</source>
        <extracomment>The first part of &quot;This quiz needs 30 questions, but only 12 are available at this difficulty.&quot;</extracomment>
        <translation>
            <numerusform>Для этого теста нужен %n вопрос</numerusform>
            <numerusform>Для этого теста нужно %n вопроса</numerusform>
            <numerusform>Для этого теста нужно %n вопросов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, but only %n are available at this difficulty.</source>
        <extracomment>%1 is the first part (&quot;This quiz needs 30 questions&quot;); %n the questions there are at the chosen difficulty.</extracomment>
        <translation>
            <numerusform>%1, а на этом уровне сложности есть только %n.</numerusform>
            <numerusform>%1, а на этом уровне сложности есть только %n.</numerusform>
            <numerusform>%1, а на этом уровне сложности есть только %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1 of the question bank is not valid UTF-8: byte %2 at column %3</source>
        <extracomment>A question bank marked as UTF-8 holding other bytes; %1 is the line, %2 the byte (as 0xE9), %3 the column.</extracomment>
        <translation>Строка %1 банка вопросов не является корректным UTF-8: байт %2 в столбце %3</translation>
    </message>
    <message numerus="yes">
        <source>This X server&apos;s screen has %n bits per pixel, too few for Qt to draw any window. Start the X server with 16 or 24 bits per pixel.</source>
        <extracomment>%n is the screen&apos;s depth, below 15; Qt draws at 15 bits and more.</extracomment>
        <translation>
            <numerusform>У экрана этого X-сервера %n бит на пиксель — слишком мало, чтобы Qt мог нарисовать хоть одно окно. Запустите X-сервер с глубиной цвета 16 или 24 бита на пиксель.</numerusform>
            <numerusform>У экрана этого X-сервера %n бита на пиксель — слишком мало, чтобы Qt мог нарисовать хоть одно окно. Запустите X-сервер с глубиной цвета 16 или 24 бита на пиксель.</numerusform>
            <numerusform>У экрана этого X-сервера %n бит на пиксель — слишком мало, чтобы Qt мог нарисовать хоть одно окно. Запустите X-сервер с глубиной цвета 16 или 24 бита на пиксель.</numerusform>
        </translation>
    </message>
    <message>
        <source>Memory ran out while loading the question bank</source>
        <translation>Не хватило памяти при загрузке банка вопросов</translation>
    </message>
    <message>
        <source>Memory ran out while writing the answer review report</source>
        <extracomment>The answer review report is the text file that &quot;Show Results&quot; writes and opens.</extracomment>
        <translation>Не хватило памяти при записи разбора ответов</translation>
    </message>
    <message>
        <source>Memory ran out, so the last action was not completed</source>
        <extracomment>Memory ran out in a step the program does not name (a click, a key).</extracomment>
        <translation>Не хватило памяти, поэтому последнее действие не завершено</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>О программе Vantor</translation>
    </message>
    <message>
        <source>web:</source>
        <extracomment>Caption of the web address, standing right before it.</extracomment>
        <translation>сайт:</translation>
    </message>
    <message>
        <source>email:</source>
        <extracomment>Caption of the e-mail address, standing right before it.</extracomment>
        <translation>эл. почта:</translation>
    </message>
    <message>
        <source>&amp;ok</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>Every question a step, every answer a leap.</source>
        <translation>Каждый вопрос — шаг, каждый ответ — прыжок.</translation>
    </message>
    <message>
        <source>Total Questions: %1</source>
        <translation>Всего вопросов: %1</translation>
    </message>
    <message>
        <source>Easy: %1, Hard: %2</source>
        <translation>Лёгких: %1, сложных: %2</translation>
    </message>
</context>
<context>
    <name>TfrmCheckVersion</name>
    <message>
        <source>New version check</source>
        <translation>Проверка новой версии</translation>
    </message>
    <message>
        <source>Installed Version</source>
        <translation>Установленная</translation>
    </message>
    <message>
        <source>Latest Available</source>
        <translation>Последняя</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>&amp;History &gt;&gt;</source>
        <translation>&amp;Версии &gt;&gt;</translation>
    </message>
    <message>
        <source>Download latest version</source>
        <translation>Скачать новую</translation>
    </message>
    <message>
        <source>Installed date:</source>
        <translation>Дата установленной версии:</translation>
    </message>
    <message>
        <source>Installed version:</source>
        <translation>Установленная версия:</translation>
    </message>
    <message>
        <source>Latest date:</source>
        <translation>Дата последней версии:</translation>
    </message>
    <message>
        <source>Latest version:</source>
        <translation>Последняя версия:</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>История версий</translation>
    </message>
    <message>
        <source>No new version is available!</source>
        <translation>Новых версий нет!</translation>
    </message>
    <message>
        <source>A new version is available!</source>
        <translation>Доступна новая версия!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Unable to connect to %1!</source>
        <extracomment>%1 is the update site&apos;s name.</extracomment>
        <translation>Нет связи с %1!</translation>
    </message>
    <message>
        <source>History &gt;&gt;</source>
        <translation>Версии &gt;&gt;</translation>
    </message>
    <message>
        <source>History &lt;&lt;</source>
        <translation>Версии &lt;&lt;</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>&amp;New Quiz</source>
        <translation>&amp;Новый тест</translation>
    </message>
    <message>
        <source>start a new quiz</source>
        <translation>начать новый тест</translation>
    </message>
    <message>
        <source>&amp;about</source>
        <extracomment>Opens the About window.</extracomment>
        <translation>&amp;Инфо</translation>
    </message>
    <message>
        <source>version information</source>
        <translation>сведения о версии</translation>
    </message>
    <message>
        <source>check for new version</source>
        <translation>проверить, есть ли новая версия</translation>
    </message>
    <message>
        <source>Number of questions</source>
        <translation>Количество вопросов</translation>
    </message>
    <message>
        <source>Start Quiz</source>
        <translation>Начать тест</translation>
    </message>
    <message>
        <source>Back &gt;&gt;&gt;</source>
        <translation>Назад &gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Questions answered correctly:</source>
        <translation>Правильных ответов:</translation>
    </message>
    <message>
        <source>Questions answered incorrectly:</source>
        <translation>Неправильных ответов:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Show Results</source>
        <extracomment>Writes and opens the review of every answer given.</extracomment>
        <translation>Разбор</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <extracomment>The quiz of easy questions only: the difficulty, as a plain word (the button is as wide as its text).</extracomment>
        <translation>&amp;Лёгкий</translation>
    </message>
    <message>
        <source>answer only &quot;easy&quot; questions</source>
        <translation>отвечать только на «лёгкие» вопросы</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <extracomment>The quiz of easy and hard questions: the difficulty, as a plain word.</extracomment>
        <translation>&amp;Сложный</translation>
    </message>
    <message>
        <source>answer &quot;easy&quot; and &quot;hard&quot; questions</source>
        <translation>отвечать на «лёгкие» и «сложные» вопросы</translation>
    </message>
    <message>
        <source>next question &gt;&gt;</source>
        <translation>Далее &gt;&gt;</translation>
    </message>
    <message>
        <source>Score: %1 %</source>
        <extracomment>What a screen reader says for the score; %1 is the percentage.</extracomment>
        <translation>Результат: %1 %</translation>
    </message>
    <message numerus="yes">
        <source>Quick Quiz, %n questions</source>
        <translation>
            <numerusform>Быстрый тест, %n вопрос</numerusform>
            <numerusform>Быстрый тест, %n вопроса</numerusform>
            <numerusform>Быстрый тест, %n вопросов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Medium Quiz, %n questions</source>
        <translation>
            <numerusform>Средний тест, %n вопрос</numerusform>
            <numerusform>Средний тест, %n вопроса</numerusform>
            <numerusform>Средний тест, %n вопросов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Long Quiz, %n questions</source>
        <translation>
            <numerusform>Длинный тест, %n вопрос</numerusform>
            <numerusform>Длинный тест, %n вопроса</numerusform>
            <numerusform>Длинный тест, %n вопросов</numerusform>
        </translation>
    </message>
    <message>
        <source>Custom Quiz</source>
        <translation>Свой тест</translation>
    </message>
    <message>
        <source>Check for new version</source>
        <translation>Проверить, есть ли новая версия</translation>
    </message>
    <message>
        <source>Next question</source>
        <translation>Следующий вопрос</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Silver cup</source>
        <translation>Серебряный кубок</translation>
    </message>
    <message>
        <source>Gold cup</source>
        <translation>Золотой кубок</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Вопрос %1 из %2</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>The score on the results panel; %1 is the percentage. Write the space before % where the language has one.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Your Answer: </source>
        <extracomment>A line of the answer review report: this label, then the answer given. Keep the space before the answer where the language writes one.</extracomment>
        <translation>Ваш ответ: </translation>
    </message>
    <message>
        <source>Correct Answer: </source>
        <extracomment>The next line of the report: this label, then the right answer.</extracomment>
        <translation>Правильный ответ: </translation>
    </message>
    <message>
        <source>Choose a quiz</source>
        <extracomment>A screen reader&apos;s name for the panel with the four quiz tiles and the difficulty.</extracomment>
        <translation>Выбор теста</translation>
    </message>
    <message>
        <source>Custom quiz</source>
        <extracomment>A screen reader&apos;s name for the panel where the number of questions is set.</extracomment>
        <translation>Свой тест</translation>
    </message>
    <message>
        <source>Quiz</source>
        <extracomment>A screen reader&apos;s name for the panel with the question and its answers.</extracomment>
        <translation>Тест</translation>
    </message>
    <message>
        <source>Results</source>
        <extracomment>A screen reader&apos;s name for the panel with the score.</extracomment>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Where an answer stands among the question&apos;s answers, as a screen reader says it: &quot;2 of 4&quot;.</extracomment>
        <translation>%1 из %2</translation>
    </message>
</context>
</TS>
