<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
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
        <translation>Стабілізатор</translation>
    </message>
    <message>
        <source>Wing</source>
        <translation>Крило</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translatorcomment>The rudder servo; not sure whether flyers say &quot;кермо напряму&quot;, &quot;кермо повороту&quot; or &quot;кіль&quot;.</translatorcomment>
        <translation>Кермо напряму</translation>
    </message>
    <message>
        <source>Data Set</source>
        <translation>Набір даних</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Крок</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Спільні</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Межі</translation>
    </message>
    <message>
        <source>Delayed position</source>
        <translatorcomment>The servo position held from launch until the tow delay has run out; not sure of the usual Ukrainian term.</translatorcomment>
        <translation>Положення затримки</translation>
    </message>
    <message>
        <source>Where this servo stands at launch, before the tow delay has run out.</source>
        <translation>Де стоїть цей сервопривід під час старту, доки не мине затримка буксирування.</translation>
    </message>
    <message>
        <source>Tow delay, mS</source>
        <translatorcomment>Tow written as &quot;буксирування&quot;; long for a label, check whether flyers use a shorter word.</translatorcomment>
        <translation>Затримка буксирування, мс</translation>
    </message>
    <message>
        <source>Tow delay</source>
        <translation>Затримка буксирування</translation>
    </message>
    <message>
        <source>How long after launch this servo waits before it goes to its tow position.</source>
        <translation>Скільки цей сервопривід чекає після старту, перш ніж перейти в положення буксирування.</translation>
    </message>
    <message>
        <source>Tow position</source>
        <translation>Положення буксирування</translation>
    </message>
    <message>
        <source>Where this servo stands while the model climbs straight on the towline.</source>
        <translatorcomment>Towline written as &quot;леєр&quot;, the flyers&apos; word; check it.</translatorcomment>
        <translation>Де стоїть цей сервопривід, поки модель прямо набирає висоту на леєрі.</translation>
    </message>
    <message>
        <source>Circle position</source>
        <translation>Положення кружляння</translation>
    </message>
    <message>
        <source>Where this servo stands while the model circles on the towline.</source>
        <translation>Де стоїть цей сервопривід, поки модель кружляє на леєрі.</translation>
    </message>
    <message>
        <source>Accelerate position</source>
        <translation>Положення розгону</translation>
    </message>
    <message>
        <source>Where this servo stands while you run the model up to speed before the hook releases.</source>
        <translation>Де стоїть цей сервопривід, поки ви розганяєте модель перед відчепленням від гачка.</translation>
    </message>
    <message>
        <source>Detherm. position</source>
        <translatorcomment>DT (dethermalizer) kept in Latin letters as flyers write it; check whether &quot;ДТ&quot; is preferred.</translatorcomment>
        <translation>Положення DT</translation>
    </message>
    <message>
        <source>Where this servo goes when the dethermalizer brings the model down.</source>
        <translation>Куди переходить цей сервопривід, коли детермалізатор опускає модель.</translation>
    </message>
    <message>
        <source>Where the stabilizer stands during this step of the launch after the hook releases (the bunt).</source>
        <translatorcomment>Bunt written as &quot;бант&quot;; not sure flyers write it so.</translatorcomment>
        <translation>Де стоїть стабілізатор на цьому кроці старту після відчеплення від гачка (бант).</translation>
    </message>
    <message>
        <source>Where the wing servo stands during this step of the launch after the hook releases (the bunt).</source>
        <translation>Де стоїть сервопривід крила на цьому кроці старту після відчеплення від гачка (бант).</translation>
    </message>
    <message>
        <source>Where the rudder stands during this step of the launch after the hook releases (the bunt).</source>
        <translation>Де стоїть кермо напряму на цьому кроці старту після відчеплення від гачка (бант).</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Затримка</translation>
    </message>
    <message>
        <source>How long the servos hold this step before the next one begins.</source>
        <translation>Скільки сервоприводи тримають цей крок, перш ніж почнеться наступний.</translation>
    </message>
    <message>
        <source>Dethermalize delay0, S</source>
        <translation>Затримка DT 0, с</translation>
    </message>
    <message>
        <source>Dethermalize delay0</source>
        <translation>Затримка DT 0</translation>
    </message>
    <message>
        <source>The first of four flight times, in seconds, after which the dethermalizer brings the model down.</source>
        <translation>Перше з чотирьох значень часу польоту, у секундах, після якого детермалізатор опускає модель.</translation>
    </message>
    <message>
        <source>Dethermalize delay1, S</source>
        <translation>Затримка DT 1, с</translation>
    </message>
    <message>
        <source>Dethermalize delay1</source>
        <translation>Затримка DT 1</translation>
    </message>
    <message>
        <source>The second of four flight times, in seconds, after which the dethermalizer brings the model down.</source>
        <translation>Друге з чотирьох значень часу польоту, у секундах, після якого детермалізатор опускає модель.</translation>
    </message>
    <message>
        <source>Dethermalize delay2, S</source>
        <translation>Затримка DT 2, с</translation>
    </message>
    <message>
        <source>Dethermalize delay2</source>
        <translation>Затримка DT 2</translation>
    </message>
    <message>
        <source>The third of four flight times, in seconds, after which the dethermalizer brings the model down.</source>
        <translation>Третє з чотирьох значень часу польоту, у секундах, після якого детермалізатор опускає модель.</translation>
    </message>
    <message>
        <source>Dethermalize delay3, S</source>
        <translation>Затримка DT 3, с</translation>
    </message>
    <message>
        <source>Dethermalize delay3</source>
        <translation>Затримка DT 3</translation>
    </message>
    <message>
        <source>The fourth of four flight times, in seconds, after which the dethermalizer brings the model down.</source>
        <translation>Четверте з чотирьох значень часу польоту, у секундах, після якого детермалізатор опускає модель.</translation>
    </message>
    <message>
        <source>lower limit, ms</source>
        <translation>нижня межа, мс</translation>
    </message>
    <message>
        <source>lower limit</source>
        <translation>нижня межа</translation>
    </message>
    <message>
        <source>The shortest pulse the timer gives this servo: how far it may travel to one side.</source>
        <translation>Найкоротший імпульс, який таймер подає на цей сервопривід: наскільки далеко він може відхилятися в один бік.</translation>
    </message>
    <message>
        <source>upper limit, ms</source>
        <translation>верхня межа, мс</translation>
    </message>
    <message>
        <source>upper limit</source>
        <translation>верхня межа</translation>
    </message>
    <message>
        <source>The longest pulse the timer gives this servo: how far it may travel to the other side.</source>
        <translation>Найдовший імпульс, який таймер подає на цей сервопривід: наскільки далеко він може відхилятися в інший бік.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Lets the timer beep to tell you what it is doing.</source>
        <translation>Дозволяє таймеру пищати, щоб повідомляти, що він робить.</translation>
    </message>
    <message>
        <source>LED</source>
        <translation>Світлодіод</translation>
    </message>
    <message>
        <source>Lets the timer&apos;s light blink to tell you what it is doing.</source>
        <translation>Дозволяє світлодіоду таймера блимати, щоб показувати, що він робить.</translation>
    </message>
    <message>
        <source>RDT</source>
        <translation>RDT</translation>
    </message>
    <message>
        <source>Lets you fire the dethermalizer from the ground by radio.</source>
        <translation>Дозволяє задіяти детермалізатор із землі по радіо.</translation>
    </message>
    <message>
        <source>Tow error timeout, S</source>
        <translation>Ліміт буксирування, с</translation>
    </message>
    <message>
        <source>Tow error timeout</source>
        <translation>Ліміт буксирування</translation>
    </message>
    <message>
        <source>How long the model may stay on tow before the timer takes it as a fault.</source>
        <translation>Скільки модель може пробути на буксируванні, перш ніж таймер вважатиме це помилкою.</translation>
    </message>
    <message>
        <source>Accelerate error timeout, S</source>
        <translation>Ліміт розгону, с</translation>
    </message>
    <message>
        <source>Accelerate error timeout</source>
        <translation>Ліміт розгону</translation>
    </message>
    <message>
        <source>How long the run up to speed may last before the timer takes it as a fault.</source>
        <translation>Скільки може тривати розгін, перш ніж таймер вважатиме це помилкою.</translation>
    </message>
    <message>
        <source>go to:</source>
        <translation>перейти до:</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Перейти до</translation>
    </message>
    <message>
        <source>Where the timer goes on when the script&apos;s steps are done: back to a step, or to dethermalize.</source>
        <translation>Куди переходить таймер, коли кроки сценарію виконано: назад до одного з кроків або до детермалізації.</translation>
    </message>
    <message>
        <source>Power off timeout, S</source>
        <translation>Час до вимкнення, с</translation>
    </message>
    <message>
        <source>Power off timeout</source>
        <translation>Час до вимкнення</translation>
    </message>
    <message>
        <source>With power save on, how long the timer waits before it switches itself off to spare the battery.</source>
        <translation>Коли ввімкнено енергозбереження: скільки таймер чекає, перш ніж вимкнутися самому, щоб зберегти батарею.</translation>
    </message>
    <message>
        <source>Min. fly voltage, mV</source>
        <translation>Мін. напруга польоту, мВ</translation>
    </message>
    <message>
        <source>Min. fly voltage</source>
        <translation>Мін. напруга польоту</translation>
    </message>
    <message>
        <source>Below this battery voltage the timer will not let the model fly.</source>
        <translation>Нижче цієї напруги батареї таймер не дозволить моделі летіти.</translation>
    </message>
    <message>
        <source>Alarm Voltage, mV</source>
        <translation>Напруга тривоги, мВ</translation>
    </message>
    <message>
        <source>Alarm voltage</source>
        <translation>Напруга тривоги</translation>
    </message>
    <message>
        <source>Below this battery voltage the timer warns you that the battery is low.</source>
        <translation>Нижче цієї напруги батареї таймер попереджає, що батарея розряджена.</translation>
    </message>
</context>
<context>
    <name>vantrel::HelpWindow</name>
    <message>
        <source>VantrelProg User Guide</source>
        <translation>Посібник користувача VantrelProg</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Посібник користувача</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Зміст</translation>
    </message>
    <message>
        <source>Find in the guide</source>
        <translation>Шукати в посібнику</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>Знайти &amp;далі</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Пошук:</translation>
    </message>
    <message>
        <source>&amp;About VantrelProg...</source>
        <translation>&amp;Про VantrelProg...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрити</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Не знайдено</translation>
    </message>
</context>
<context>
    <name>vantrel::ImageComparisonWindow</name>
    <message>
        <source>Data set</source>
        <translation>Набір даних</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Поле</translation>
    </message>
    <message>
        <source>In the timer</source>
        <translation>У таймері</translation>
    </message>
    <message>
        <source>In the window</source>
        <translation>У вікні</translation>
    </message>
</context>
<context>
    <name>vantrel::Look</name>
    <message>
        <source>System</source>
        <translation>Системний</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Світлий</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Темний</translation>
    </message>
    <message>
        <source>High contrast (sunlight)</source>
        <translatorcomment>A colour scheme made for a laptop screen in bright sunlight at the flying field.</translatorcomment>
        <translation>Висока контрастність (сонце)</translation>
    </message>
</context>
<context>
    <name>vantrel::MainWindow</name>
    <message>
        <source>Settings...</source>
        <translation>Налаштування...</translation>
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
        <translation>&amp;Відтворити</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>З&amp;упинити</translation>
    </message>
    <message>
        <source>Back to &amp;Start</source>
        <translation>Назад на &amp;початок</translation>
    </message>
    <message>
        <source>Play Spee&amp;d</source>
        <translation>&amp;Швидкість відтворення</translation>
    </message>
    <message>
        <source>Move the servos — model on the bench, hands clear</source>
        <translatorcomment>A warning on a check item: the servos of the model on the workbench move while the script plays; keep it short and imperative.</translatorcomment>
        <translation>Рухати сервоприводи — модель на столі, руки геть</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
</context>
<context>
    <name>vantrel::ServoPlay</name>
    <message>
        <source>some steps were too short to send</source>
        <translatorcomment>Shown after a play: steps of the flight script lasted too little for their servo positions to be sent to the timer.</translatorcomment>
        <translation>деякі кроки були надто короткі для надсилання</translation>
    </message>
</context>
<context>
    <name>vantrel::SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Системна</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Вигляд</translation>
    </message>
    <message>
        <source>The new language is used from the next start of the program.</source>
        <translation>Нова мова діятиме з наступного запуску програми.</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Мова:</translation>
    </message>
    <message>
        <source>L&amp;ook:</source>
        <translation>&amp;Вигляд:</translation>
    </message>
</context>
</TS>
