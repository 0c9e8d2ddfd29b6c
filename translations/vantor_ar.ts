<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Lettering</name>
    <message>
        <source>Quick Quiz</source>
        <extracomment>The heading lettered on a mode tile, 18-pixel bold, about 13 letters at most.</extracomment>
        <translation>اختبار سريع</translation>
    </message>
    <message>
        <source>Medium Quiz</source>
        <extracomment>A mode tile&apos;s heading, as &quot;Quick Quiz&quot;.</extracomment>
        <translation>اختبار متوسط</translation>
    </message>
    <message>
        <source>Long Quiz</source>
        <extracomment>A mode tile&apos;s heading, as &quot;Quick Quiz&quot;.</extracomment>
        <translation>اختبار طويل</translation>
    </message>
    <message>
        <source>Custom Quiz</source>
        <extracomment>The heading of the tile that lets the user choose the number of questions.</extracomment>
        <translation>اختبار مخصّص</translation>
    </message>
    <message>
        <source>Quiz Master</source>
        <extracomment>The title picture&apos;s second line, in large letters under the program&apos;s name: the program&apos;s title in a word or two, about 11 letters at most.</extracomment>
        <translation>بطل الاختبارات</translation>
    </message>
    <message>
        <source>the multiple-choice quiz</source>
        <extracomment>The About banner&apos;s line under the program&apos;s name, about 30 letters at most.</extracomment>
        <translation>اختبار الاختيار من متعدد</translation>
    </message>
    <message numerus="yes">
        <source>%n Questions</source>
        <extracomment>The line under a tile&apos;s heading; %n is the number of questions of its quiz (25, 50 or 75).</extracomment>
        <translation>
            <numerusform>%n سؤال</numerusform>
            <numerusform>%n سؤال</numerusform>
            <numerusform>%n سؤالان</numerusform>
            <numerusform>%n أسئلة</numerusform>
            <numerusform>%n سؤالًا</numerusform>
            <numerusform>%n سؤال</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>File not found</source>
        <translation>الملف غير موجود</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>اسم الملف غير صالح</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>الملفات المفتوحة كثيرة جدًا</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>رُفض الوصول إلى الملف</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>القرص ممتلئ</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>%1 is the system&apos;s error number.</extracomment>
        <translation>خطأ في الإدخال والإخراج %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>A level field of the question bank; %1 is what the field holds.</extracomment>
        <translation>«%1» ليس عددًا صحيحًا</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>فهرس القائمة خارج النطاق (%1)</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <extracomment>A question&apos;s picture; %1 is its path, %2 the system&apos;s reason.</extracomment>
        <translation>تعذّر فتح الملف «%1». %2</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <extracomment>A question&apos;s picture that is no readable JPEG; %1 is the decoder&apos;s number.</extracomment>
        <translation>خطأ JPEG رقم %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>خطأ غير معروف</translation>
    </message>
    <message>
        <source>Line %1 of the question bank is not valid UTF-8: byte %2 at column %3</source>
        <extracomment>A question bank marked as UTF-8 holding other bytes; %1 is the line, %2 the byte (as 0xE9), %3 the column.</extracomment>
        <translation>السطر %1 من بنك الأسئلة ليس نصًا صالحًا بترميز UTF-8: البايت %2 في العمود %3</translation>
    </message>
    <message>
        <source>No questions were found in %1.</source>
        <extracomment>%1 is the question bank&apos;s path.</extracomment>
        <translation>لم يُعثر على أي سؤال في %1.</translation>
    </message>
    <message>
        <source>A quiz needs at least one question.</source>
        <translation>يحتاج الاختبار إلى سؤال واحد على الأقل.</translation>
    </message>
    <message numerus="yes">
        <source>This quiz needs %n questions</source>
        <extracomment>The first part of &quot;This quiz needs 30 questions, but only 12 are available at this difficulty.&quot;</extracomment>
        <translation>
            <numerusform>يحتاج هذا الاختبار إلى %n سؤال</numerusform>
            <numerusform>يحتاج هذا الاختبار إلى %n سؤال</numerusform>
            <numerusform>يحتاج هذا الاختبار إلى %n سؤالين</numerusform>
            <numerusform>يحتاج هذا الاختبار إلى %n أسئلة</numerusform>
            <numerusform>يحتاج هذا الاختبار إلى %n سؤالًا</numerusform>
            <numerusform>يحتاج هذا الاختبار إلى %n سؤال</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, but only %n are available at this difficulty.</source>
        <extracomment>%1 is the first part (&quot;This quiz needs 30 questions&quot;); %n the questions there are at the chosen difficulty.</extracomment>
        <translation>
            <numerusform>%1، لكن لا يتوفر منها في مستوى الصعوبة هذا سوى %n.</numerusform>
            <numerusform>%1، لكن لا يتوفر منها في مستوى الصعوبة هذا سوى %n.</numerusform>
            <numerusform>%1، لكن لا يتوفر منها في مستوى الصعوبة هذا سوى %n.</numerusform>
            <numerusform>%1، لكن لا يتوفر منها في مستوى الصعوبة هذا سوى %n.</numerusform>
            <numerusform>%1، لكن لا يتوفر منها في مستوى الصعوبة هذا سوى %n.</numerusform>
            <numerusform>%1، لكن لا يتوفر منها في مستوى الصعوبة هذا سوى %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This X server&apos;s screen has %n bits per pixel, too few for Qt to draw any window. Start the X server with 16 or 24 bits per pixel.</source>
        <extracomment>%n is the screen&apos;s depth, below 15; Qt draws at 15 bits and more.</extracomment>
        <translation>
            <numerusform>عمق الألوان في شاشة خادم X هذا %n بت لكل بكسل، وهو أقل من أن يرسم Qt أي نافذة. شغّل خادم X بعمق 16 أو 24 بت لكل بكسل.</numerusform>
            <numerusform>عمق الألوان في شاشة خادم X هذا %n بت لكل بكسل، وهو أقل من أن يرسم Qt أي نافذة. شغّل خادم X بعمق 16 أو 24 بت لكل بكسل.</numerusform>
            <numerusform>عمق الألوان في شاشة خادم X هذا %n بت لكل بكسل، وهو أقل من أن يرسم Qt أي نافذة. شغّل خادم X بعمق 16 أو 24 بت لكل بكسل.</numerusform>
            <numerusform>عمق الألوان في شاشة خادم X هذا %n بت لكل بكسل، وهو أقل من أن يرسم Qt أي نافذة. شغّل خادم X بعمق 16 أو 24 بت لكل بكسل.</numerusform>
            <numerusform>عمق الألوان في شاشة خادم X هذا %n بت لكل بكسل، وهو أقل من أن يرسم Qt أي نافذة. شغّل خادم X بعمق 16 أو 24 بت لكل بكسل.</numerusform>
            <numerusform>عمق الألوان في شاشة خادم X هذا %n بت لكل بكسل، وهو أقل من أن يرسم Qt أي نافذة. شغّل خادم X بعمق 16 أو 24 بت لكل بكسل.</numerusform>
        </translation>
    </message>
    <message>
        <source>Memory ran out while loading the question bank</source>
        <translation>نفدت الذاكرة أثناء تحميل بنك الأسئلة</translation>
    </message>
    <message>
        <source>Memory ran out while writing the answer review report</source>
        <extracomment>The answer review report is the text file that &quot;Show Results&quot; writes and opens.</extracomment>
        <translation>نفدت الذاكرة أثناء كتابة تقرير مراجعة الإجابات</translation>
    </message>
    <message>
        <source>Memory ran out, so the last action was not completed</source>
        <extracomment>Memory ran out in a step the program does not name (a click, a key).</extracomment>
        <translation>نفدت الذاكرة، فلم يكتمل الإجراء الأخير</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>حول Vantor</translation>
    </message>
    <message>
        <source>web:</source>
        <extracomment>Caption of the web address, standing right before it.</extracomment>
        <translation>الموقع:</translation>
    </message>
    <message>
        <source>email:</source>
        <extracomment>Caption of the e-mail address, standing right before it.</extracomment>
        <translation>البريد:</translation>
    </message>
    <message>
        <source>&amp;ok</source>
        <translation>&amp;موافق</translation>
    </message>
    <message>
        <source>Every question a step, every answer a leap.</source>
        <translation>كل سؤال خطوة، وكل إجابة قفزة.</translation>
    </message>
    <message>
        <source>Total Questions: %1</source>
        <translation>مجموع الأسئلة: %1</translation>
    </message>
    <message>
        <source>Easy: %1, Hard: %2</source>
        <translation>السهلة: %1، الصعبة: %2</translation>
    </message>
</context>
<context>
    <name>TfrmCheckVersion</name>
    <message>
        <source>New version check</source>
        <translation>البحث عن إصدار جديد</translation>
    </message>
    <message>
        <source>Installed Version</source>
        <translation>الإصدار المثبّت</translation>
    </message>
    <message>
        <source>Latest Available</source>
        <translation>أحدث إصدار</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>الإصدار</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>إ&amp;غلاق</translation>
    </message>
    <message>
        <source>&amp;History &gt;&gt;</source>
        <translation>ال&amp;سجل &gt;&gt;</translation>
    </message>
    <message>
        <source>Download latest version</source>
        <translation>تنزيل أحدث إصدار</translation>
    </message>
    <message>
        <source>Installed date:</source>
        <translation>تاريخ الإصدار المثبّت:</translation>
    </message>
    <message>
        <source>Installed version:</source>
        <translation>الإصدار المثبّت:</translation>
    </message>
    <message>
        <source>Latest date:</source>
        <translation>تاريخ أحدث إصدار:</translation>
    </message>
    <message>
        <source>Latest version:</source>
        <translation>أحدث إصدار:</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>سجل الإصدارات</translation>
    </message>
    <message>
        <source>No new version is available!</source>
        <translation>لا يوجد إصدار جديد!</translation>
    </message>
    <message>
        <source>A new version is available!</source>
        <translation>يتوفر إصدار جديد!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Unable to connect to %1!</source>
        <extracomment>%1 is the update site&apos;s name.</extracomment>
        <translation>تعذّر الاتصال بـ %1!</translation>
    </message>
    <message>
        <source>History &gt;&gt;</source>
        <translation>السجل &gt;&gt;</translation>
    </message>
    <message>
        <source>History &lt;&lt;</source>
        <translation>السجل &lt;&lt;</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>&amp;New Quiz</source>
        <translation>اختبار &amp;جديد</translation>
    </message>
    <message>
        <source>start a new quiz</source>
        <translation>بدء اختبار جديد</translation>
    </message>
    <message>
        <source>&amp;about</source>
        <extracomment>Opens the About window.</extracomment>
        <translation>&amp;حول</translation>
    </message>
    <message>
        <source>version information</source>
        <translation>معلومات الإصدار</translation>
    </message>
    <message>
        <source>check for new version</source>
        <translation>البحث عن إصدار جديد</translation>
    </message>
    <message>
        <source>Number of questions</source>
        <translation>عدد الأسئلة</translation>
    </message>
    <message>
        <source>Start Quiz</source>
        <translation>بدء الاختبار</translation>
    </message>
    <message>
        <source>Back &gt;&gt;&gt;</source>
        <translation>رجوع &gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Questions answered correctly:</source>
        <translation>الإجابات الصحيحة:</translation>
    </message>
    <message>
        <source>Questions answered incorrectly:</source>
        <translation>الإجابات الخاطئة:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Show Results</source>
        <extracomment>Writes and opens the review of every answer given.</extracomment>
        <translation>مراجعة الإجابات</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <extracomment>The quiz of easy questions only: the difficulty, as a plain word (the button is as wide as its text).</extracomment>
        <translation>&amp;سهل</translation>
    </message>
    <message>
        <source>answer only &quot;easy&quot; questions</source>
        <translation>الإجابة عن الأسئلة «السهلة» فقط</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <extracomment>The quiz of easy and hard questions: the difficulty, as a plain word.</extracomment>
        <translation>&amp;صعب</translation>
    </message>
    <message>
        <source>answer &quot;easy&quot; and &quot;hard&quot; questions</source>
        <translation>الإجابة عن الأسئلة «السهلة» و«الصعبة»</translation>
    </message>
    <message>
        <source>next question &gt;&gt;</source>
        <translation>التالي &gt;&gt;</translation>
    </message>
    <message>
        <source>Score: %1 %</source>
        <extracomment>What a screen reader says for the score; %1 is the percentage.</extracomment>
        <translation>النتيجة: %1%</translation>
    </message>
    <message numerus="yes">
        <source>Quick Quiz, %n questions</source>
        <translation>
            <numerusform>اختبار سريع، %n سؤال</numerusform>
            <numerusform>اختبار سريع، %n سؤال</numerusform>
            <numerusform>اختبار سريع، %n سؤالان</numerusform>
            <numerusform>اختبار سريع، %n أسئلة</numerusform>
            <numerusform>اختبار سريع، %n سؤالًا</numerusform>
            <numerusform>اختبار سريع، %n سؤال</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Medium Quiz, %n questions</source>
        <translation>
            <numerusform>اختبار متوسط، %n سؤال</numerusform>
            <numerusform>اختبار متوسط، %n سؤال</numerusform>
            <numerusform>اختبار متوسط، %n سؤالان</numerusform>
            <numerusform>اختبار متوسط، %n أسئلة</numerusform>
            <numerusform>اختبار متوسط، %n سؤالًا</numerusform>
            <numerusform>اختبار متوسط، %n سؤال</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Long Quiz, %n questions</source>
        <translation>
            <numerusform>اختبار طويل، %n سؤال</numerusform>
            <numerusform>اختبار طويل، %n سؤال</numerusform>
            <numerusform>اختبار طويل، %n سؤالان</numerusform>
            <numerusform>اختبار طويل، %n أسئلة</numerusform>
            <numerusform>اختبار طويل، %n سؤالًا</numerusform>
            <numerusform>اختبار طويل، %n سؤال</numerusform>
        </translation>
    </message>
    <message>
        <source>Custom Quiz</source>
        <translation>اختبار مخصّص</translation>
    </message>
    <message>
        <source>Check for new version</source>
        <translation>البحث عن إصدار جديد</translation>
    </message>
    <message>
        <source>Next question</source>
        <translation>السؤال التالي</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Silver cup</source>
        <translation>كأس فضية</translation>
    </message>
    <message>
        <source>Gold cup</source>
        <translation>كأس ذهبية</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>السؤال %1 من %2</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>The score on the results panel; %1 is the percentage. Write the space before % where the language has one.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Your Answer: </source>
        <extracomment>A line of the answer review report: this label, then the answer given. Keep the space before the answer where the language writes one.</extracomment>
        <translation>إجابتك: </translation>
    </message>
    <message>
        <source>Correct Answer: </source>
        <extracomment>The next line of the report: this label, then the right answer.</extracomment>
        <translation>الإجابة الصحيحة: </translation>
    </message>
    <message>
        <source>Choose a quiz</source>
        <extracomment>A screen reader&apos;s name for the panel with the four quiz tiles and the difficulty.</extracomment>
        <translation>اختيار اختبار</translation>
    </message>
    <message>
        <source>Custom quiz</source>
        <extracomment>A screen reader&apos;s name for the panel where the number of questions is set.</extracomment>
        <translation>اختبار مخصّص</translation>
    </message>
    <message>
        <source>Quiz</source>
        <extracomment>A screen reader&apos;s name for the panel with the question and its answers.</extracomment>
        <translation>الاختبار</translation>
    </message>
    <message>
        <source>Results</source>
        <extracomment>A screen reader&apos;s name for the panel with the score.</extracomment>
        <translation>النتائج</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Where an answer stands among the question&apos;s answers, as a screen reader says it: &quot;2 of 4&quot;.</extracomment>
        <translation>%1 من %2</translation>
    </message>
</context>
</TS>
