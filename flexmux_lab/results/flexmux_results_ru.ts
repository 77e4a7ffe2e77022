<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>CollectedResults</name>
    <message>
        <source>the file is empty</source>
        <translation>файл пуст</translation>
    </message>
    <message>
        <source>the file holds control bytes: not a text file</source>
        <translation>в файле есть управляющие байты: это не текстовый файл</translation>
    </message>
    <message>
        <source>the text is UTF-8; the course writes Windows-1251</source>
        <translation>текст в кодировке UTF-8, а курс пишет в Windows-1251</translation>
    </message>
    <message>
        <source>the last line has no line end</source>
        <translation>в конце последней строки нет перевода строки</translation>
    </message>
    <message>
        <source>line %1 holds a CR inside it: not a line end the course writes</source>
        <translation>в строке %1 есть CR посреди строки: курс таких концов строк не пишет</translation>
    </message>
    <message>
        <source>lines end in LF alone, not CR LF</source>
        <translation>строки кончаются одним LF, а не CR LF</translation>
    </message>
    <message>
        <source>%1 lines; a results file has %2 (registered only) or %3</source>
        <translation>строк: %1, а в файле результатов их %2 (только регистрация) или %3</translation>
    </message>
    <message>
        <source>line %1 is &quot;%2&quot;, not a number from 0 to 255</source>
        <translation>в строке %1 стоит «%2», а не число от 0 до 255</translation>
    </message>
    <message>
        <source>%1 right answers, more than the test&apos;s %2 questions</source>
        <translation>правильных ответов %1 — больше, чем %2 вопросов теста</translation>
    </message>
</context>
<context>
    <name>Reader</name>
    <message>
        <source>Surname</source>
        <translation>Фамилия</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Запуски</translation>
    </message>
    <message>
        <source>Right of %1</source>
        <translation>Верно из %1</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>empty registration</source>
        <translation>пустая регистрация</translation>
    </message>
    <message>
        <source>registered only</source>
        <translation>только регистрация</translation>
    </message>
    <message>
        <source>(empty registration)</source>
        <translation>(пустая регистрация)</translation>
    </message>
    <message>
        <source>Right answers of each student</source>
        <translation>Правильные ответы каждого студента</translation>
    </message>
    <message>
        <source>Mean checks of each sheet page</source>
        <translation>Среднее число проверок каждой страницы листов</translation>
    </message>
    <message>
        <source>Results of the lesson</source>
        <translation>Итоги занятия</translation>
    </message>
    <message>
        <source>en</source>
        <comment>the language of this translation</comment>
        <translation>ru</translation>
    </message>
    <message>
        <source>Files read: %1, with the final test confirmed: %2, not read: %3.</source>
        <translation>Прочитано файлов: %1, из них с подтверждённым итоговым тестом: %2; не прочитано: %3.</translation>
    </message>
    <message>
        <source>No final test confirmed yet.</source>
        <translation>Ни один итоговый тест ещё не подтверждён.</translation>
    </message>
    <message>
        <source>Green: all %1 answers right.</source>
        <translation>Зелёным: верны все %1 ответов.</translation>
    </message>
    <message numerus="yes">
        <source>Presses of the check button per student, over the %n confirmed file(s); 1 is a page right at the first check.</source>
        <translation>
            <numerusform>Нажатия кнопки проверки на одного студента, по %n подтверждённому файлу; 1 — страница решена с первой проверки.</numerusform>
            <numerusform>Нажатия кнопки проверки на одного студента, по %n подтверждённым файлам; 1 — страница решена с первой проверки.</numerusform>
            <numerusform>Нажатия кнопки проверки на одного студента, по %n подтверждённым файлам; 1 — страница решена с первой проверки.</numerusform>
        </translation>
    </message>
    <message>
        <source>Files not read</source>
        <translation>Непрочитанные файлы</translation>
    </message>
    <message>
        <source>Reads the results files that the course leaves on each lab PC (&quot;Test.exe&quot; once the
student has confirmed the final test, &quot;Test.txt&quot; before that, &quot;Test-2.exe&quot;,
&quot;Test-3.exe&quot;, ... where a registration kept results nobody had collected; renamed
files are read as well) and prints one table: surname, name, group, the checks of each
self-check sheet page (1.1 is sheet 1, page 1), the final test&apos;s starts, its right
answers out of 15, a note, and the file. A folder is read with every file in it and its
subfolders. A file that is not a results file is named on standard error with the
reason, and the exit status is then 1.</source>
        <translation>Читает файлы результатов, которые курс оставляет на каждом компьютере класса («Test.exe» —
когда студент подтвердил итоговый тест, «Test.txt» — до того, «Test-2.exe», «Test-3.exe», … —
где регистрация сохранила никем не собранные результаты; переименованные файлы тоже читаются),
и печатает одну таблицу: фамилия, имя, группа, проверки каждой страницы листов самоконтроля
(1.1 — лист 1, страница 1), запуски итогового теста, его правильные ответы из 15, примечание
и файл. Папка читается со всеми файлами в ней и во вложенных папках. Файл, который не является
файлом результатов, называется в стандартном потоке ошибок с причиной, и код завершения тогда 1.</translation>
    </message>
    <message>
        <source>Usage: %1 [options] &lt;file or folder&gt;...</source>
        <translation>Использование: %1 [параметры] &lt;файл или папка&gt;...</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметры:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Аргументы:</translation>
    </message>
    <message>
        <source>&lt;file or folder&gt;...</source>
        <translation>&lt;файл или папка&gt;...</translation>
    </message>
    <message>
        <source>Results files or folders holding them.</source>
        <translation>Файлы результатов или папки с ними.</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>нет такого файла или папки</translation>
    </message>
    <message>
        <source>%1: cannot be written: %2
</source>
        <translation>%1: не удаётся записать: %2
</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Показывает эту справку.</translation>
    </message>
    <message>
        <source>--csv &lt;file&gt;</source>
        <translation>--csv &lt;файл&gt;</translation>
    </message>
    <message>
        <source>Also writes the table to &lt;file&gt; as CSV (UTF-8 with a byte-order mark).</source>
        <translation>Записывает таблицу ещё и в &lt;файл&gt; в формате CSV (UTF-8 с меткой порядка байтов).</translation>
    </message>
    <message>
        <source>--html &lt;file&gt;</source>
        <translation>--html &lt;файл&gt;</translation>
    </message>
    <message>
        <source>Also writes a class report to &lt;file&gt;: one web page with the table and bar charts, to open in any browser and print.</source>
        <translation>Записывает ещё и отчёт по группе в &lt;файл&gt;: одну веб-страницу с таблицей и столбчатыми диаграммами, которую можно открыть в любом браузере и напечатать.</translation>
    </message>
    <message>
        <source>--separator &lt;char&gt;</source>
        <translation>--separator &lt;знак&gt;</translation>
    </message>
    <message>
        <source>The CSV field separator, one character or &quot;tab&quot; (default: &quot;;&quot; where the locale&apos;s decimal separator is a comma, else &quot;,&quot;).</source>
        <translation>Разделитель полей CSV: один знак или «tab» (по умолчанию «;», если в языковых настройках десятичный разделитель — запятая, иначе «,»).</translation>
    </message>
    <message>
        <source>Try --help.</source>
        <translation>Подробнее: --help.</translation>
    </message>
    <message>
        <source>Unknown option: %1</source>
        <translation>Неизвестный параметр: %1</translation>
    </message>
    <message>
        <source>%1 needs a value.</source>
        <translation>Для %1 нужно значение.</translation>
    </message>
    <message>
        <source>Name at least one results file or folder.</source>
        <translation>Назовите хотя бы один файл результатов или папку.</translation>
    </message>
    <message>
        <source>--separator takes one character (not a quote or a line break) or &quot;tab&quot;, not &quot;%1&quot;.</source>
        <translation>--separator принимает один знак (не кавычку и не перевод строки) или «tab», а не «%1».</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>не удаётся прочитать: %1</translation>
    </message>
    <message>
        <source>far too large</source>
        <translation>слишком большой</translation>
    </message>
    <message>
        <source>not a results file: %1</source>
        <translation>не файл результатов: %1</translation>
    </message>
    <message>
        <source>%1: read, but %2
</source>
        <translation>%1: прочитан, но %2
</translation>
    </message>
    <message>
        <source>%1: the folder holds no files
</source>
        <translation>%1: в папке нет файлов
</translation>
    </message>
    <message>
        <source>sheet %1</source>
        <translation>лист %1</translation>
    </message>
    <message>
        <source>page %1</source>
        <translation>стр. %1</translation>
    </message>
</context>
</TS>
