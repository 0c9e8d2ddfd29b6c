<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Lettering</name>
    <message numerus="yes">
        <source>%n Questions</source>
        <extracomment>The line under a tile&apos;s heading; %n is the number of questions of its quiz (25, 50 or 75).</extracomment>
        <translation>
            <numerusform>%n Question</numerusform>
            <numerusform>%n Questions</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message numerus="yes">
        <source>This quiz needs %n questions</source>
        <extracomment>The first part of &quot;This quiz needs 30 questions, but only 12 are available at this difficulty.&quot;</extracomment>
        <translation>
            <numerusform>This quiz needs %n question</numerusform>
            <numerusform>This quiz needs %n questions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, but only %n are available at this difficulty.</source>
        <extracomment>%1 is the first part (&quot;This quiz needs 30 questions&quot;); %n the questions there are at the chosen difficulty.</extracomment>
        <translation>
            <numerusform>%1, but only %n is available at this difficulty.</numerusform>
            <numerusform>%1, but only %n are available at this difficulty.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This X server&apos;s screen has %n bits per pixel, too few for Qt to draw any window. Start the X server with 16 or 24 bits per pixel.</source>
        <extracomment>%n is the screen&apos;s depth, below 15; Qt draws at 15 bits and more.</extracomment>
        <translation>
            <numerusform>This X server&apos;s screen has %n bit per pixel, too few for Qt to draw any window. Start the X server with 16 or 24 bits per pixel.</numerusform>
            <numerusform>This X server&apos;s screen has %n bits per pixel, too few for Qt to draw any window. Start the X server with 16 or 24 bits per pixel.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message numerus="yes">
        <source>Quick Quiz, %n questions</source>
        <translation>
            <numerusform>Quick Quiz, %n question</numerusform>
            <numerusform>Quick Quiz, %n questions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Medium Quiz, %n questions</source>
        <translation>
            <numerusform>Medium Quiz, %n question</numerusform>
            <numerusform>Medium Quiz, %n questions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Long Quiz, %n questions</source>
        <translation>
            <numerusform>Long Quiz, %n question</numerusform>
            <numerusform>Long Quiz, %n questions</numerusform>
        </translation>
    </message>
</context>
</TS>
