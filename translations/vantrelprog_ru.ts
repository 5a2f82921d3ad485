<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>FieldWords</name>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1: %2 → %3</translation>
    </message>
</context>
<context>
    <name>vantrel</name>
    <message>
        <source>Stabilizer</source>
        <translation>Стабилизатор</translation>
    </message>
    <message>
        <source>Wing</source>
        <translation>Крыло</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translatorcomment>The rudder servo; not sure whether flyers say &quot;руль направления&quot;, &quot;руль поворота&quot; or &quot;киль&quot;.</translatorcomment>
        <translation>Руль направления</translation>
    </message>
    <message>
        <source>Data Set</source>
        <translation>Набор данных</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Пределы</translation>
    </message>
    <message>
        <source>Delayed position</source>
        <translatorcomment>The servo position held from launch until the tow delay has run out; not sure of the usual Russian term.</translatorcomment>
        <translation>Положение задержки</translation>
    </message>
    <message>
        <source>Where this servo stands at launch, before the tow delay has run out.</source>
        <translation>Где стоит этот сервопривод при старте, пока не истекла задержка буксировки.</translation>
    </message>
    <message>
        <source>Tow delay, mS</source>
        <translatorcomment>Tow written as &quot;буксировка&quot;; long for a label, check whether flyers use a shorter word.</translatorcomment>
        <translation>Задержка буксировки, мс</translation>
    </message>
    <message>
        <source>Tow delay</source>
        <translation>Задержка буксировки</translation>
    </message>
    <message>
        <source>How long after launch this servo waits before it goes to its tow position.</source>
        <translation>Сколько этот сервопривод ждёт после старта, прежде чем перейти в положение буксировки.</translation>
    </message>
    <message>
        <source>Tow position</source>
        <translation>Положение буксировки</translation>
    </message>
    <message>
        <source>Where this servo stands while the model climbs straight on the towline.</source>
        <translatorcomment>Towline written as &quot;леер&quot;, the flyers&apos; word; check it.</translatorcomment>
        <translation>Где стоит этот сервопривод, пока модель прямо набирает высоту на леере.</translation>
    </message>
    <message>
        <source>Circle position</source>
        <translation>Положение кружения</translation>
    </message>
    <message>
        <source>Where this servo stands while the model circles on the towline.</source>
        <translation>Где стоит этот сервопривод, пока модель кружит на леере.</translation>
    </message>
    <message>
        <source>Accelerate position</source>
        <translation>Положение разгона</translation>
    </message>
    <message>
        <source>Where this servo stands while you run the model up to speed before the hook releases.</source>
        <translatorcomment>Hook release written as &quot;отцепка с крючка&quot;; check against the flyers&apos; usual wording.</translatorcomment>
        <translation>Где стоит этот сервопривод, пока вы разгоняете модель перед отцепкой с крючка.</translation>
    </message>
    <message>
        <source>Detherm. position</source>
        <translatorcomment>DT (dethermalizer) kept in Latin letters as flyers write it; check whether &quot;ДТ&quot; is preferred.</translatorcomment>
        <translation>Положение DT</translation>
    </message>
    <message>
        <source>Where this servo goes when the dethermalizer brings the model down.</source>
        <translation>Куда переходит этот сервопривод, когда детермализатор опускает модель.</translation>
    </message>
    <message>
        <source>Where the stabilizer stands during this step of the launch after the hook releases (the bunt).</source>
        <translatorcomment>Bunt written as &quot;бант&quot;; not sure flyers write it so.</translatorcomment>
        <translation>Где стоит стабилизатор на этом шаге старта после отцепки с крючка (бант).</translation>
    </message>
    <message>
        <source>Where the wing servo stands during this step of the launch after the hook releases (the bunt).</source>
        <translation>Где стоит сервопривод крыла на этом шаге старта после отцепки с крючка (бант).</translation>
    </message>
    <message>
        <source>Where the rudder stands during this step of the launch after the hook releases (the bunt).</source>
        <translation>Где стоит руль направления на этом шаге старта после отцепки с крючка (бант).</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <source>How long the servos hold this step before the next one begins.</source>
        <translation>Сколько сервоприводы держат этот шаг, прежде чем начнётся следующий.</translation>
    </message>
    <message>
        <source>Dethermalize delay0, S</source>
        <translation>Задержка DT 0, с</translation>
    </message>
    <message>
        <source>Dethermalize delay0</source>
        <translation>Задержка DT 0</translation>
    </message>
    <message>
        <source>The first of four flight times, in seconds, after which the dethermalizer brings the model down.</source>
        <translation>Первое из четырёх значений времени полёта, в секундах, по истечении которого детермализатор опускает модель.</translation>
    </message>
    <message>
        <source>Dethermalize delay1, S</source>
        <translation>Задержка DT 1, с</translation>
    </message>
    <message>
        <source>Dethermalize delay1</source>
        <translation>Задержка DT 1</translation>
    </message>
    <message>
        <source>The second of four flight times, in seconds, after which the dethermalizer brings the model down.</source>
        <translation>Второе из четырёх значений времени полёта, в секундах, по истечении которого детермализатор опускает модель.</translation>
    </message>
    <message>
        <source>Dethermalize delay2, S</source>
        <translation>Задержка DT 2, с</translation>
    </message>
    <message>
        <source>Dethermalize delay2</source>
        <translation>Задержка DT 2</translation>
    </message>
    <message>
        <source>The third of four flight times, in seconds, after which the dethermalizer brings the model down.</source>
        <translation>Третье из четырёх значений времени полёта, в секундах, по истечении которого детермализатор опускает модель.</translation>
    </message>
    <message>
        <source>Dethermalize delay3, S</source>
        <translation>Задержка DT 3, с</translation>
    </message>
    <message>
        <source>Dethermalize delay3</source>
        <translation>Задержка DT 3</translation>
    </message>
    <message>
        <source>The fourth of four flight times, in seconds, after which the dethermalizer brings the model down.</source>
        <translation>Четвёртое из четырёх значений времени полёта, в секундах, по истечении которого детермализатор опускает модель.</translation>
    </message>
    <message>
        <source>lower limit, ms</source>
        <translation>нижний предел, мс</translation>
    </message>
    <message>
        <source>lower limit</source>
        <translation>нижний предел</translation>
    </message>
    <message>
        <source>The shortest pulse the timer gives this servo: how far it may travel to one side.</source>
        <translation>Самый короткий импульс, который таймер подаёт на этот сервопривод: насколько далеко он может отклоняться в одну сторону.</translation>
    </message>
    <message>
        <source>upper limit, ms</source>
        <translation>верхний предел, мс</translation>
    </message>
    <message>
        <source>upper limit</source>
        <translation>верхний предел</translation>
    </message>
    <message>
        <source>The longest pulse the timer gives this servo: how far it may travel to the other side.</source>
        <translation>Самый длинный импульс, который таймер подаёт на этот сервопривод: насколько далеко он может отклоняться в другую сторону.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Lets the timer beep to tell you what it is doing.</source>
        <translation>Позволяет таймеру пищать, сообщая, что он делает.</translation>
    </message>
    <message>
        <source>LED</source>
        <translation>Светодиод</translation>
    </message>
    <message>
        <source>Lets the timer&apos;s light blink to tell you what it is doing.</source>
        <translation>Позволяет светодиоду таймера мигать, показывая, что он делает.</translation>
    </message>
    <message>
        <source>RDT</source>
        <translation>RDT</translation>
    </message>
    <message>
        <source>Lets you fire the dethermalizer from the ground by radio.</source>
        <translation>Позволяет запустить детермализатор с земли по радио.</translation>
    </message>
    <message>
        <source>Tow error timeout, S</source>
        <translation>Лимит буксировки, с</translation>
    </message>
    <message>
        <source>Tow error timeout</source>
        <translation>Лимит буксировки</translation>
    </message>
    <message>
        <source>How long the model may stay on tow before the timer takes it as a fault.</source>
        <translation>Сколько модель может оставаться на буксировке, прежде чем таймер сочтёт это ошибкой.</translation>
    </message>
    <message>
        <source>Accelerate error timeout, S</source>
        <translation>Лимит разгона, с</translation>
    </message>
    <message>
        <source>Accelerate error timeout</source>
        <translation>Лимит разгона</translation>
    </message>
    <message>
        <source>How long the run up to speed may last before the timer takes it as a fault.</source>
        <translation>Сколько может длиться разгон, прежде чем таймер сочтёт это ошибкой.</translation>
    </message>
    <message>
        <source>go to:</source>
        <translation>перейти к:</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Перейти к</translation>
    </message>
    <message>
        <source>Where the timer goes on when the script&apos;s steps are done: back to a step, or to dethermalize.</source>
        <translation>Куда переходит таймер, когда шаги сценария выполнены: обратно к одному из шагов или к детермализации.</translation>
    </message>
    <message>
        <source>Power off timeout, S</source>
        <translation>Время до выключения, с</translation>
    </message>
    <message>
        <source>Power off timeout</source>
        <translation>Время до выключения</translation>
    </message>
    <message>
        <source>With power save on, how long the timer waits before it switches itself off to spare the battery.</source>
        <translation>При включённом энергосбережении: сколько таймер ждёт, прежде чем выключиться сам, чтобы сберечь батарею.</translation>
    </message>
    <message>
        <source>Min. fly voltage, mV</source>
        <translation>Мин. напряжение полёта, мВ</translation>
    </message>
    <message>
        <source>Min. fly voltage</source>
        <translation>Мин. напряжение полёта</translation>
    </message>
    <message>
        <source>Below this battery voltage the timer will not let the model fly.</source>
        <translation>Ниже этого напряжения батареи таймер не даст модели взлететь.</translation>
    </message>
    <message>
        <source>Alarm Voltage, mV</source>
        <translation>Напряжение тревоги, мВ</translation>
    </message>
    <message>
        <source>Alarm voltage</source>
        <translation>Напряжение тревоги</translation>
    </message>
    <message>
        <source>Below this battery voltage the timer warns you that the battery is low.</source>
        <translation>Ниже этого напряжения батареи таймер предупреждает, что батарея разряжена.</translation>
    </message>
</context>
<context>
    <name>vantrel::AboutBox</name>
    <message>
        <source>About VantrelProg</source>
        <translation>О программе VantrelProg</translation>
    </message>
    <message>
        <source>VantrelProg icon</source>
        <translation>Значок VantrelProg</translation>
    </message>
    <message>
        <source>VantrelProg Version %1</source>
        <translation>VantrelProg версия %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>vantrel::Application</name>
    <message>
        <source>Edits the configuration of a flight timer, keeps it in .vtl files and programs it.</source>
        <translation>Редактирует конфигурацию полётного таймера, хранит её в файлах .vtl и программирует таймер.</translation>
    </message>
    <message>
        <source>Save the main window as a PNG picture in FILE once it is up, then end.</source>
        <translatorcomment>FILE is the word the help shows after the option; keep it as it is</translatorcomment>
        <translation>Сохраняет главное окно как изображение PNG в FILE, как только оно откроется, и завершает работу.</translation>
    </message>
    <message>
        <source>Write the configuration sheet of FILE into OUT (.pdf or .html), then end.</source>
        <translatorcomment>FILE and OUT are the words the help shows; keep them as they are</translatorcomment>
        <translation>Записывает лист конфигурации из FILE в OUT (.pdf или .html) и завершает работу.</translation>
    </message>
    <message>
        <source>The .vtl file to open, as File &gt; Open would.</source>
        <translatorcomment>File &gt; Open: the File button and its Open... item as translated</translatorcomment>
        <translation>Файл .vtl, который нужно открыть, как это сделал бы Файл &gt; Открыть.</translation>
    </message>
    <message>
        <source>--sheet takes the sheet&apos;s name and one FILE</source>
        <translation>--sheet требует имя листа и один FILE</translation>
    </message>
</context>
<context>
    <name>vantrel::ConfigurationModel</name>
    <message>
        <source>Read out!</source>
        <extracomment>The step in Edit&apos;s Undo list that a read-out made: the Timer menu&apos;s &quot;Read out!&quot;.</extracomment>
        <translation>Считать из таймера!</translation>
    </message>
</context>
<context>
    <name>vantrel::DataSetPage</name>
    <message>
        <source>Data Set %1</source>
        <extracomment>the tab of a data set page; %1 is its number, 1 to 4</extracomment>
        <translation>Набор данных %1</translation>
    </message>
    <message>
        <source>Hook Release:</source>
        <extracomment>the frame around the step grid of the hook release script</extracomment>
        <translatorcomment>the script of steps after the hook releases (the bunt)</translatorcomment>
        <translation>Отцепка:</translation>
    </message>
</context>
<context>
    <name>vantrel::HelpWindow</name>
    <message>
        <source>VantrelProg User Guide</source>
        <translation>Руководство пользователя VantrelProg</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Руководство пользователя</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Содержание</translation>
    </message>
    <message>
        <source>Find in the guide</source>
        <translation>Искать в руководстве</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>Найти &amp;далее</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Поиск:</translation>
    </message>
    <message>
        <source>&amp;About VantrelProg...</source>
        <translation>&amp;О программе VantrelProg...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Не найдено</translation>
    </message>
</context>
<context>
    <name>vantrel::ImageComparisonWindow</name>
    <message>
        <source>Data set</source>
        <translation>Набор данных</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Поле</translation>
    </message>
    <message>
        <source>In the timer</source>
        <translation>В таймере</translation>
    </message>
    <message>
        <source>In the window</source>
        <translation>В окне</translation>
    </message>
</context>
<context>
    <name>vantrel::LimitWindow</name>
    <message>
        <source>Limit Setup</source>
        <translation>Настройка пределов</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Read</source>
        <extracomment>reads the servos&apos; limits from the timer</extracomment>
        <translation>&amp;Прочитать</translation>
    </message>
    <message>
        <source>&amp;Program</source>
        <extracomment>writes the servos&apos; limits into the timer</extracomment>
        <translation>&amp;Запрограммировать</translation>
    </message>
    <message>
        <source>ms</source>
        <extracomment>milliseconds, the unit of the limits beside it</extracomment>
        <translation>мс</translation>
    </message>
    <message>
        <source>%1, ms %2 → %3</source>
        <extracomment>%1 names the limit, %2 is the value typed, %3 the one the trackbar took</extracomment>
        <translation>%1, мс %2 → %3</translation>
    </message>
    <message>
        <source>Read limits</source>
        <translation>Чтение пределов</translation>
    </message>
    <message>
        <source>Program limits</source>
        <translation>Программирование пределов</translation>
    </message>
    <message>
        <source>Limits</source>
        <extracomment>the step of the configuration the limit window&apos;s OK makes</extracomment>
        <translation>Пределы</translation>
    </message>
</context>
<context>
    <name>vantrel::Look</name>
    <message>
        <source>System</source>
        <translation>Системное</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Светлое</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Тёмное</translation>
    </message>
    <message>
        <source>High contrast (sunlight)</source>
        <translatorcomment>A colour scheme made for a laptop screen in bright sunlight at the flying field.</translatorcomment>
        <translation>Высокая контрастность (солнце)</translation>
    </message>
</context>
<context>
    <name>vantrel::MainWindow</name>
    <message>
        <source>Settings...</source>
        <translation>Настройки...</translation>
    </message>
    <message>
        <source>%1[*] — %2</source>
        <extracomment>the window&apos;s title with a file open: %1 is the file&apos;s name, %2 the program&apos;s; [*] stands where the mark of unsaved changes goes</extracomment>
        <translation>%1[*] — %2</translation>
    </message>
    <message>
        <source>&amp;Manual Config</source>
        <translation>&amp;Ручная настройка</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Data sets</source>
        <translation>Наборы данных</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>the frame around the file name and the File button</extracomment>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Port</source>
        <extracomment>the serial port the timer is on</extracomment>
        <translation>Порт</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>Программирование</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Do</source>
        <extracomment>the button that opens the menu of the exchanges with the timer</extracomment>
        <translation>&amp;Действия</translation>
    </message>
    <message>
        <source>&amp;Limits</source>
        <translation>&amp;Пределы</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Открыть...</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>the File menu&apos;s item that saves the configuration into its file</extracomment>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Сохранить как...</translation>
    </message>
    <message>
        <source>Open backup...</source>
        <translation>Открыть резервную копию...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Печать...</translation>
    </message>
    <message>
        <source>Export sheet...</source>
        <translatorcomment>the sheet: the printable page of the whole configuration</translatorcomment>
        <translation>Экспортировать лист конфигурации...</translation>
    </message>
    <message>
        <source>Open earlier version...</source>
        <translation>Открыть предыдущую версию...</translation>
    </message>
    <message>
        <source>Read out!</source>
        <extracomment>reads the whole configuration from the timer</extracomment>
        <translation>Считать из таймера!</translation>
    </message>
    <message>
        <source>Program!</source>
        <extracomment>writes the whole configuration into the timer</extracomment>
        <translation>Запрограммировать!</translation>
    </message>
    <message>
        <source>Compare with timer...</source>
        <translation>Сравнить с таймером...</translation>
    </message>
    <message>
        <source>Copy data set...</source>
        <translation>Копировать набор данных...</translation>
    </message>
    <message>
        <source>Check connection</source>
        <translation>Проверить соединение</translation>
    </message>
    <message>
        <source>Review and program...</source>
        <translation>Просмотреть и запрограммировать...</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>%1 is the step Undo takes back, such as &quot;Wing, Tow position&quot;</extracomment>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Отменить: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>%1 is the step Redo makes again</extracomment>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Повторить: %1</translation>
    </message>
</context>
<context>
    <name>vantrel::ScriptChart</name>
    <message>
        <source>1×</source>
        <translation>1×</translation>
    </message>
    <message>
        <source>½×</source>
        <translation>½×</translation>
    </message>
    <message>
        <source>¼×</source>
        <translation>¼×</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Пауза</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Воспроизвести</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>О&amp;становить</translation>
    </message>
    <message>
        <source>Back to &amp;Start</source>
        <translation>В &amp;начало</translation>
    </message>
    <message>
        <source>Play Spee&amp;d</source>
        <translatorcomment>The letter must differ from those of Play/Pause, Stop and Back to Start in the same menu.</translatorcomment>
        <translation>Ско&amp;рость воспроизведения</translation>
    </message>
    <message>
        <source>Move the servos — model on the bench, hands clear</source>
        <translatorcomment>A warning on a check item: the servos of the model on the workbench move while the script plays; keep it short and imperative.</translatorcomment>
        <translation>Двигать сервоприводы — модель на столе, руки прочь</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
</context>
<context>
    <name>vantrel::ScriptEditor</name>
    <message>
        <source>Step %1</source>
        <extracomment>the head of a row of the step grid; %1 is the step&apos;s number, 1 to 16</extracomment>
        <translation>Шаг %1</translation>
    </message>
    <message>
        <source>whole</source>
        <extracomment>the head of the step grid&apos;s column of the time from the script&apos;s start to each step&apos;s end</extracomment>
        <translation>всего</translation>
    </message>
</context>
<context>
    <name>vantrel::ServoLimitRow</name>
    <message>
        <source>%1 in %2</source>
        <extracomment>an edit&apos;s name for a screen reader: %1 names the limit, %2 is its unit</extracomment>
        <translation>%1 в %2</translation>
    </message>
</context>
<context>
    <name>vantrel::ServoPlay</name>
    <message>
        <source>some steps were too short to send</source>
        <translatorcomment>Shown after a play: steps of the flight script lasted too little for their servo positions to be sent to the timer.</translatorcomment>
        <translation>некоторые шаги были слишком короткими для отправки</translation>
    </message>
</context>
<context>
    <name>vantrel::SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Системный</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Оформление</translation>
    </message>
    <message>
        <source>The new language is used from the next start of the program.</source>
        <translation>Новый язык будет использоваться со следующего запуска программы.</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Язык:</translation>
    </message>
    <message>
        <source>L&amp;ook:</source>
        <translation>&amp;Оформление:</translation>
    </message>
</context>
<context>
    <name>vantrel::SharedFields</name>
    <message>
        <source>R</source>
        <extracomment>the letter Alt+letter ticks the RDT box with; best one of its caption&apos;s letters</extracomment>
        <translatorcomment>a letter of the RDT box&apos;s caption as translated: Alt with it ticks the box; it must differ from the other letters of the main window. A letter the caption lacks is shown after it in brackets.</translatorcomment>
        <translation>R</translation>
    </message>
    <message>
        <source>E</source>
        <extracomment>the letter Alt+letter ticks the LED box with; best one of its caption&apos;s letters</extracomment>
        <translatorcomment>a letter of the LED box&apos;s caption as translated (Alt with it ticks the box); distinct in the main window</translatorcomment>
        <translation>В</translation>
    </message>
    <message>
        <source>S</source>
        <extracomment>the letter Alt+letter ticks the Sound box with; best one of its caption&apos;s letters</extracomment>
        <translatorcomment>a letter of the Sound box&apos;s caption as translated (Alt with it ticks the box); distinct in the main window</translatorcomment>
        <translation>З</translation>
    </message>
    <message>
        <source>&amp;Power save</source>
        <translation>&amp;Энергосбережение</translation>
    </message>
</context>
</TS>
