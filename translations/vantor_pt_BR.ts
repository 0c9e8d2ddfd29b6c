<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Lettering</name>
    <message>
        <source>Quick Quiz</source>
        <extracomment>The heading lettered on a mode tile, 18-pixel bold, about 13 letters at most.</extracomment>
        <translation>Quiz rápido</translation>
    </message>
    <message>
        <source>Medium Quiz</source>
        <extracomment>A mode tile&apos;s heading, as &quot;Quick Quiz&quot;.</extracomment>
        <translation>Quiz médio</translation>
    </message>
    <message>
        <source>Long Quiz</source>
        <extracomment>A mode tile&apos;s heading, as &quot;Quick Quiz&quot;.</extracomment>
        <translation>Quiz longo</translation>
    </message>
    <message>
        <source>Custom Quiz</source>
        <extracomment>The heading of the tile that lets the user choose the number of questions.</extracomment>
        <translation>Quiz à escolha</translation>
    </message>
    <message>
        <source>Quiz Master</source>
        <extracomment>The title picture&apos;s second line, in large letters under the program&apos;s name: the program&apos;s title in a word or two, about 11 letters at most.</extracomment>
        <translation>Ás do quiz</translation>
    </message>
    <message>
        <source>the multiple-choice quiz</source>
        <extracomment>The About banner&apos;s line under the program&apos;s name, about 30 letters at most.</extracomment>
        <translation>o quiz de múltipla escolha</translation>
    </message>
    <message numerus="yes">
        <source>%n Questions</source>
        <extracomment>The line under a tile&apos;s heading; %n is the number of questions of its quiz (25, 50 or 75).</extracomment>
        <translation>
            <numerusform>%n pergunta</numerusform>
            <numerusform>%n perguntas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>File not found</source>
        <translation>Arquivo não encontrado</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nome de arquivo inválido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Arquivos abertos demais</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acesso ao arquivo negado</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco cheio</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>%1 is the system&apos;s error number.</extracomment>
        <translation>Erro de E/S %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>A level field of the question bank; %1 is what the field holds.</extracomment>
        <translation>“%1” não é um número inteiro válido</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Índice da lista fora dos limites (%1)</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <extracomment>A question&apos;s picture; %1 is its path, %2 the system&apos;s reason.</extracomment>
        <translation>Não é possível abrir o arquivo “%1”. %2</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <extracomment>A question&apos;s picture that is no readable JPEG; %1 is the decoder&apos;s number.</extracomment>
        <translation>Erro JPEG nº %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>No questions were found in %1.</source>
        <extracomment>%1 is the question bank&apos;s path.</extracomment>
        <translation>Nenhuma pergunta foi encontrada em %1.</translation>
    </message>
    <message>
        <source>A quiz needs at least one question.</source>
        <translation>Um quiz precisa de pelo menos uma pergunta.</translation>
    </message>
    <message numerus="yes">
        <source>This quiz needs %n questions</source>
        <extracomment>The first part of &quot;This quiz needs 30 questions, but only 12 are available at this difficulty.&quot;</extracomment>
        <translation>
            <numerusform>Este quiz precisa de %n pergunta</numerusform>
            <numerusform>Este quiz precisa de %n perguntas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, but only %n are available at this difficulty.</source>
        <extracomment>%1 is the first part (&quot;This quiz needs 30 questions&quot;); %n the questions there are at the chosen difficulty.</extracomment>
        <translation>
            <numerusform>%1, mas neste nível de dificuldade só há %n disponível.</numerusform>
            <numerusform>%1, mas neste nível de dificuldade só há %n disponíveis.</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1 of the question bank is not valid UTF-8: byte %2 at column %3</source>
        <extracomment>A question bank marked as UTF-8 holding other bytes; %1 is the line, %2 the byte (as 0xE9), %3 the column.</extracomment>
        <translation>A linha %1 do banco de perguntas não é UTF-8 válido: byte %2 na coluna %3</translation>
    </message>
    <message numerus="yes">
        <source>This X server&apos;s screen has %n bits per pixel, too few for Qt to draw any window. Start the X server with 16 or 24 bits per pixel.</source>
        <extracomment>%n is the screen&apos;s depth, below 15; Qt draws at 15 bits and more.</extracomment>
        <translation>
            <numerusform>A tela deste servidor X tem %n bit por pixel, pouco demais para o Qt desenhar qualquer janela. Inicie o servidor X com 16 ou 24 bits por pixel.</numerusform>
            <numerusform>A tela deste servidor X tem %n bits por pixel, poucos demais para o Qt desenhar qualquer janela. Inicie o servidor X com 16 ou 24 bits por pixel.</numerusform>
        </translation>
    </message>
    <message>
        <source>Memory ran out while loading the question bank</source>
        <translation>A memória se esgotou ao carregar o banco de perguntas</translation>
    </message>
    <message>
        <source>Memory ran out while writing the answer review report</source>
        <extracomment>The answer review report is the text file that &quot;Show Results&quot; writes and opens.</extracomment>
        <translation>A memória se esgotou ao gravar o gabarito das respostas</translation>
    </message>
    <message>
        <source>Memory ran out, so the last action was not completed</source>
        <extracomment>Memory ran out in a step the program does not name (a click, a key).</extracomment>
        <translation>A memória se esgotou, por isso a última ação não foi concluída</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>Sobre o Vantor</translation>
    </message>
    <message>
        <source>web:</source>
        <extracomment>Caption of the web address, standing right before it.</extracomment>
        <translation>site:</translation>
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
        <translation>Cada pergunta, um passo; cada resposta, um salto.</translation>
    </message>
    <message>
        <source>Total Questions: %1</source>
        <translation>Total de perguntas: %1</translation>
    </message>
    <message>
        <source>Easy: %1, Hard: %2</source>
        <translation>Fáceis: %1, difíceis: %2</translation>
    </message>
</context>
<context>
    <name>TfrmCheckVersion</name>
    <message>
        <source>New version check</source>
        <translation>Verificar nova versão</translation>
    </message>
    <message>
        <source>Installed Version</source>
        <translation>Instalada</translation>
    </message>
    <message>
        <source>Latest Available</source>
        <translation>Disponível</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>&amp;History &gt;&gt;</source>
        <translation>&amp;Versões &gt;&gt;</translation>
    </message>
    <message>
        <source>Download latest version</source>
        <translation>Baixar a mais recente</translation>
    </message>
    <message>
        <source>Installed date:</source>
        <translation>Data da versão instalada:</translation>
    </message>
    <message>
        <source>Installed version:</source>
        <translation>Versão instalada:</translation>
    </message>
    <message>
        <source>Latest date:</source>
        <translation>Data da versão mais recente:</translation>
    </message>
    <message>
        <source>Latest version:</source>
        <translation>Versão mais recente:</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>Histórico de versões</translation>
    </message>
    <message>
        <source>No new version is available!</source>
        <translation>Nenhuma nova versão disponível!</translation>
    </message>
    <message>
        <source>A new version is available!</source>
        <translation>Há uma nova versão disponível!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Unable to connect to %1!</source>
        <extracomment>%1 is the update site&apos;s name.</extracomment>
        <translation>Não foi possível conectar a %1!</translation>
    </message>
    <message>
        <source>History &gt;&gt;</source>
        <translation>Versões &gt;&gt;</translation>
    </message>
    <message>
        <source>History &lt;&lt;</source>
        <translation>Versões &lt;&lt;</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>&amp;New Quiz</source>
        <translation>&amp;Novo quiz</translation>
    </message>
    <message>
        <source>start a new quiz</source>
        <translation>começar um novo quiz</translation>
    </message>
    <message>
        <source>&amp;about</source>
        <extracomment>Opens the About window.</extracomment>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>version information</source>
        <translation>informações sobre a versão</translation>
    </message>
    <message>
        <source>check for new version</source>
        <translation>verificar se há uma nova versão</translation>
    </message>
    <message>
        <source>Number of questions</source>
        <translation>Número de perguntas</translation>
    </message>
    <message>
        <source>Start Quiz</source>
        <translation>Começar quiz</translation>
    </message>
    <message>
        <source>Back &gt;&gt;&gt;</source>
        <translation>Voltar &gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Questions answered correctly:</source>
        <translation>Respostas certas:</translation>
    </message>
    <message>
        <source>Questions answered incorrectly:</source>
        <translation>Respostas erradas:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Show Results</source>
        <extracomment>Writes and opens the review of every answer given.</extracomment>
        <translation>Gabarito</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <extracomment>The quiz of easy questions only: the difficulty, as a plain word (the button is as wide as its text).</extracomment>
        <translation>&amp;Fácil</translation>
    </message>
    <message>
        <source>answer only &quot;easy&quot; questions</source>
        <translation>responder só perguntas “fáceis”</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <extracomment>The quiz of easy and hard questions: the difficulty, as a plain word.</extracomment>
        <translation>&amp;Difícil</translation>
    </message>
    <message>
        <source>answer &quot;easy&quot; and &quot;hard&quot; questions</source>
        <translation>responder perguntas “fáceis” e “difíceis”</translation>
    </message>
    <message>
        <source>next question &gt;&gt;</source>
        <translation>Próxima &gt;&gt;</translation>
    </message>
    <message>
        <source>Score: %1 %</source>
        <extracomment>What a screen reader says for the score; %1 is the percentage.</extracomment>
        <translation>Pontuação: %1 %</translation>
    </message>
    <message numerus="yes">
        <source>Quick Quiz, %n questions</source>
        <translation>
            <numerusform>Quiz rápido, %n pergunta</numerusform>
            <numerusform>Quiz rápido, %n perguntas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Medium Quiz, %n questions</source>
        <translation>
            <numerusform>Quiz médio, %n pergunta</numerusform>
            <numerusform>Quiz médio, %n perguntas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Long Quiz, %n questions</source>
        <translation>
            <numerusform>Quiz longo, %n pergunta</numerusform>
            <numerusform>Quiz longo, %n perguntas</numerusform>
        </translation>
    </message>
    <message>
        <source>Custom Quiz</source>
        <translation>Quiz à escolha</translation>
    </message>
    <message>
        <source>Check for new version</source>
        <translation>Verificar se há uma nova versão</translation>
    </message>
    <message>
        <source>Next question</source>
        <translation>Próxima pergunta</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Silver cup</source>
        <translation>Taça de prata</translation>
    </message>
    <message>
        <source>Gold cup</source>
        <translation>Taça de ouro</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Pergunta %1 de %2</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>The score on the results panel; %1 is the percentage. Write the space before % where the language has one.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Your Answer: </source>
        <extracomment>A line of the answer review report: this label, then the answer given. Keep the space before the answer where the language writes one.</extracomment>
        <translation>Sua resposta: </translation>
    </message>
    <message>
        <source>Correct Answer: </source>
        <extracomment>The next line of the report: this label, then the right answer.</extracomment>
        <translation>Resposta certa: </translation>
    </message>
    <message>
        <source>Choose a quiz</source>
        <extracomment>A screen reader&apos;s name for the panel with the four quiz tiles and the difficulty.</extracomment>
        <translation>Escolher um quiz</translation>
    </message>
    <message>
        <source>Custom quiz</source>
        <extracomment>A screen reader&apos;s name for the panel where the number of questions is set.</extracomment>
        <translation>Quiz personalizado</translation>
    </message>
    <message>
        <source>Quiz</source>
        <extracomment>A screen reader&apos;s name for the panel with the question and its answers.</extracomment>
        <translation>Quiz</translation>
    </message>
    <message>
        <source>Results</source>
        <extracomment>A screen reader&apos;s name for the panel with the score.</extracomment>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Where an answer stands among the question&apos;s answers, as a screen reader says it: &quot;2 of 4&quot;.</extracomment>
        <translation>%1 de %2</translation>
    </message>
</context>
</TS>
