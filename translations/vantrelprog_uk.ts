<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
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
    <message>
        <source>s</source>
        <extracomment>unit: seconds</extracomment>
        <translation>с</translation>
    </message>
    <message>
        <source>ms</source>
        <extracomment>unit: milliseconds</extracomment>
        <translation>мс</translation>
    </message>
    <message>
        <source>mV</source>
        <extracomment>unit: millivolts</extracomment>
        <translation>мВ</translation>
    </message>
    <message>
        <source>on</source>
        <extracomment>a flag&apos;s value</extracomment>
        <translation>увімкнено</translation>
    </message>
    <message>
        <source>off</source>
        <extracomment>a flag&apos;s value, or a power-off timeout of 0 (power save off)</extracomment>
        <translation>вимкнено</translation>
    </message>
    <message>
        <source>dethermalize</source>
        <extracomment>an entry of the go-to list: the timer goes on to dethermalize the model</extracomment>
        <translation>детермалізація</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>an entry of the go-to list: no target chosen</extracomment>
        <translation>немає</translation>
    </message>
    <message>
        <source>byte</source>
        <extracomment>a stored byte the windows cannot show otherwise, its number after it: &quot;byte 5&quot;</extracomment>
        <translation>байт</translation>
    </message>
    <message>
        <source>neither %1 nor %2 is set</source>
        <translatorcomment>Why there is no folder for the program&apos;s data; it follows a colon, so it starts in lower case and has no full stop. %1.. are environment variables (XDG_DATA_HOME, HOME or LOCALAPPDATA) and paths.</translatorcomment>
        <translation>не задано ні %1, ні %2</translation>
    </message>
    <message>
        <source>%1 is not set and %2 is a relative path (&quot;%3&quot;)</source>
        <translatorcomment>Why there is no folder for the program&apos;s data; it follows a colon, so it starts in lower case and has no full stop. %1.. are environment variables (XDG_DATA_HOME, HOME or LOCALAPPDATA) and paths.</translatorcomment>
        <translation>%1 не задано, а %2 — відносний шлях («%3»)</translation>
    </message>
    <message>
        <source>%1 is a relative path (&quot;%2&quot;) and %3 is not set</source>
        <translatorcomment>Why there is no folder for the program&apos;s data; it follows a colon, so it starts in lower case and has no full stop. %1.. are environment variables (XDG_DATA_HOME, HOME or LOCALAPPDATA) and paths.</translatorcomment>
        <translation>%1 — відносний шлях («%2»), а %3 не задано</translation>
    </message>
    <message>
        <source>%1 is a relative path (&quot;%2&quot;) and %3 is a relative path (&quot;%4&quot;)</source>
        <translatorcomment>Why there is no folder for the program&apos;s data; it follows a colon, so it starts in lower case and has no full stop. %1.. are environment variables (XDG_DATA_HOME, HOME or LOCALAPPDATA) and paths.</translatorcomment>
        <translation>%1 — відносний шлях («%2»), і %3 — відносний шлях («%4»)</translation>
    </message>
    <message>
        <source>%1, the driver for braille displays, takes adapters like this one for itself.</source>
        <translatorcomment>%1: the program brltty. &quot;adapters&quot;: USB-to-serial adapters.</translatorcomment>
        <translation>%1, драйвер брайлівських дисплеїв, забирає собі такі адаптери, як цей.</translation>
    </message>
    <message>
        <source>Without a braille display, remove it: %1.</source>
        <translatorcomment>&quot;it&quot;: the program brltty. %1: a command, &quot;sudo apt remove brltty&quot;.</translatorcomment>
        <translation>Якщо брайлівського дисплея немає, видаліть його: %1.</translation>
    </message>
    <message>
        <source>Or keep it off this adapter: copy %1 to %2 and delete the line there that names %3, then plug the adapter in again.</source>
        <translatorcomment>&quot;it&quot;: the program brltty. %1: a rule file such as &quot;/usr/lib/udev/rules.d/85-brltty.rules&quot;; %2: &quot;/etc/udev/rules.d/&quot;; %3: the adapter&apos;s vendor and product, e.g. &quot;10c4/ea60&quot;.</translatorcomment>
        <translation>Або не підпускайте його до цього адаптера: скопіюйте %1 до %2, видаліть там рядок, що згадує %3, а потім знову під’єднайте адаптер.</translation>
    </message>
    <message>
        <source>Or keep it off this adapter: copy %1 to %2 and delete the line there that names the adapter&apos;s vendor and product, then plug the adapter in again.</source>
        <translatorcomment>&quot;it&quot;: the program brltty. %1: a rule file such as &quot;/usr/lib/udev/rules.d/85-brltty.rules&quot;; %2: &quot;/etc/udev/rules.d/&quot;.</translatorcomment>
        <translation>Або не підпускайте його до цього адаптера: скопіюйте %1 до %2, видаліть там рядок, що згадує виробника й виріб адаптера, а потім знову під’єднайте адаптер.</translation>
    </message>
    <message>
        <source>%1 tries every new adapter as a modem.</source>
        <translatorcomment>%1: the program ModemManager.</translatorcomment>
        <translation>%1 пробує кожен новий адаптер як модем.</translation>
    </message>
    <message>
        <source>Keep it off this one with a udev rule: put the line
%1
into %2, run %3, and plug the adapter in again.</source>
        <translatorcomment>&quot;it&quot;: the program ModemManager; &quot;this one&quot;: this adapter. %1: a udev rule; %2: a file; %3: a command. Keep the two line breaks around %1.</translatorcomment>
        <translation>Не підпускайте його до цього адаптера правилом udev: впишіть рядок
%1
у %2, виконайте %3 і знову під’єднайте адаптер.</translation>
    </message>
    <message>
        <source>An adapter (%1) is plugged in but has no port: it vanished as soon as it appeared.</source>
        <translatorcomment>An adapter (USB to serial) that the system sees but that got no serial port. %1..: its product name and USB id.</translatorcomment>
        <translation>Адаптер (%1) під’єднано, але він не має порту: він зник, щойно з’явився.</translation>
    </message>
    <message>
        <source>An adapter (%1, %2) is plugged in but has no port: it vanished as soon as it appeared.</source>
        <translatorcomment>An adapter (USB to serial) that the system sees but that got no serial port. %1..: its product name and USB id.</translatorcomment>
        <translation>Адаптер (%1, %2) під’єднано, але він не має порту: він зник, щойно з’явився.</translation>
    </message>
    <message>
        <source>Write eeprom</source>
        <translatorcomment>What the progress window says while the timer&apos;s memory is written.</translatorcomment>
        <translation>Запис EEPROM</translation>
    </message>
    <message>
        <source>The timer answered on %1 in %2 ms.</source>
        <translatorcomment>%1: a port, e.g. &quot;ttyUSB0 (CP2102, 10c4:ea60)&quot;; %2: milliseconds.</translatorcomment>
        <translation>Таймер відповів на %1 за %2 мс.</translation>
    </message>
    <message>
        <source>Verify eeprom</source>
        <translatorcomment>What the progress window says while the timer&apos;s memory is read back to compare it with what was written.</translatorcomment>
        <translation>Перевірка EEPROM</translation>
    </message>
    <message>
        <source>Read eeprom</source>
        <translatorcomment>What the progress window says while the timer&apos;s memory (its EEPROM) is read.</translatorcomment>
        <translation>Читання EEPROM</translation>
    </message>
    <message>
        <source>The port is not open.</source>
        <translation>Порт не відкрито.</translation>
    </message>
    <message>
        <source>The line does not fall silent.</source>
        <translatorcomment>The serial line keeps bringing bytes when it should be quiet.</translatorcomment>
        <translation>Лінія не затихає.</translation>
    </message>
    <message>
        <source>The line does not fall silent while the port was shared with %1.</source>
        <translatorcomment>%1: the other programs that had the port open, e.g. &quot;cat (pid 4242)&quot; or &quot;cat (pid 1), screen (pid 2)&quot;.</translatorcomment>
        <translation>Лінія не затихає, поки порт спільно використовувався з %1.</translation>
    </message>
    <message>
        <source>The timer did not answer.</source>
        <translation>Таймер не відповів.</translation>
    </message>
    <message>
        <source>The timer did not answer while the port was shared with %1.</source>
        <translatorcomment>%1: the other programs that had the port open, e.g. &quot;cat (pid 4242)&quot; or &quot;cat (pid 1), screen (pid 2)&quot;.</translatorcomment>
        <translation>Таймер не відповів, поки порт спільно використовувався з %1.</translation>
    </message>
    <message>
        <source>The timer answered the command with another byte.</source>
        <translation>Таймер відповів на команду іншим байтом.</translation>
    </message>
    <message>
        <source>The timer answered the command with another byte while the port was shared with %1.</source>
        <translatorcomment>%1: the other programs that had the port open, e.g. &quot;cat (pid 4242)&quot; or &quot;cat (pid 1), screen (pid 2)&quot;.</translatorcomment>
        <translation>Таймер відповів на команду іншим байтом, поки порт спільно використовувався з %1.</translation>
    </message>
    <message numerus="yes">
        <source>The timer stopped after %1 of %2 byte.</source>
        <translatorcomment>%1 bytes of %2 came; the plural form follows %2. English has one text for 1 byte and one for more: both take the same translation.</translatorcomment>
        <translation>
            <numerusform>Таймер припинив передавання після %1 з %2 байта.</numerusform>
            <numerusform>Таймер припинив передавання після %1 з %2 байтів.</numerusform>
            <numerusform>Таймер припинив передавання після %1 з %2 байтів.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The timer stopped after %1 of %2 byte while the port was shared with %3.</source>
        <translatorcomment>%1 bytes of %2 came; the plural form follows %2. English has one text for 1 byte and one for more: both take the same translation. %3: the other programs that had the port open, e.g. &quot;cat (pid 4242)&quot; or &quot;cat (pid 1), screen (pid 2)&quot;.</translatorcomment>
        <translation>
            <numerusform>Таймер припинив передавання після %1 з %2 байта, поки порт спільно використовувався з %3.</numerusform>
            <numerusform>Таймер припинив передавання після %1 з %2 байтів, поки порт спільно використовувався з %3.</numerusform>
            <numerusform>Таймер припинив передавання після %1 з %2 байтів, поки порт спільно використовувався з %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The timer stopped after %1 of %2 bytes.</source>
        <translatorcomment>%1 bytes of %2 came; the plural form follows %2. English has one text for 1 byte and one for more: both take the same translation.</translatorcomment>
        <translation>
            <numerusform>Таймер припинив передавання після %1 з %2 байта.</numerusform>
            <numerusform>Таймер припинив передавання після %1 з %2 байтів.</numerusform>
            <numerusform>Таймер припинив передавання після %1 з %2 байтів.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The timer stopped after %1 of %2 bytes while the port was shared with %3.</source>
        <translatorcomment>%1 bytes of %2 came; the plural form follows %2. English has one text for 1 byte and one for more: both take the same translation. %3: the other programs that had the port open, e.g. &quot;cat (pid 4242)&quot; or &quot;cat (pid 1), screen (pid 2)&quot;.</translatorcomment>
        <translation>
            <numerusform>Таймер припинив передавання після %1 з %2 байта, поки порт спільно використовувався з %3.</numerusform>
            <numerusform>Таймер припинив передавання після %1 з %2 байтів, поки порт спільно використовувався з %3.</numerusform>
            <numerusform>Таймер припинив передавання після %1 з %2 байтів, поки порт спільно використовувався з %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>The timer sent more than was asked.</source>
        <translation>Таймер надіслав більше, ніж запитано.</translation>
    </message>
    <message>
        <source>The timer sent more than was asked while the port was shared with %1.</source>
        <translatorcomment>%1: the other programs that had the port open, e.g. &quot;cat (pid 4242)&quot; or &quot;cat (pid 1), screen (pid 2)&quot;.</translatorcomment>
        <translation>Таймер надіслав більше, ніж запитано, поки порт спільно використовувався з %1.</translation>
    </message>
    <message numerus="yes">
        <source>The line took only %1 of %2 byte.</source>
        <translatorcomment>The serial line took only %1 of the %2 bytes this program wrote. The plural form follows %2. English has one text for 1 byte and one for more: both take the same translation.</translatorcomment>
        <translation>
            <numerusform>Лінія прийняла лише %1 з %2 байта.</numerusform>
            <numerusform>Лінія прийняла лише %1 з %2 байтів.</numerusform>
            <numerusform>Лінія прийняла лише %1 з %2 байтів.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The line took only %1 of %2 byte while the port was shared with %3.</source>
        <translatorcomment>The serial line took only %1 of the %2 bytes this program wrote. The plural form follows %2. English has one text for 1 byte and one for more: both take the same translation. %3: the other programs that had the port open, e.g. &quot;cat (pid 4242)&quot; or &quot;cat (pid 1), screen (pid 2)&quot;.</translatorcomment>
        <translation>
            <numerusform>Лінія прийняла лише %1 з %2 байта, поки порт спільно використовувався з %3.</numerusform>
            <numerusform>Лінія прийняла лише %1 з %2 байтів, поки порт спільно використовувався з %3.</numerusform>
            <numerusform>Лінія прийняла лише %1 з %2 байтів, поки порт спільно використовувався з %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The line took only %1 of %2 bytes.</source>
        <translatorcomment>The serial line took only %1 of the %2 bytes this program wrote. The plural form follows %2. English has one text for 1 byte and one for more: both take the same translation.</translatorcomment>
        <translation>
            <numerusform>Лінія прийняла лише %1 з %2 байта.</numerusform>
            <numerusform>Лінія прийняла лише %1 з %2 байтів.</numerusform>
            <numerusform>Лінія прийняла лише %1 з %2 байтів.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The line took only %1 of %2 bytes while the port was shared with %3.</source>
        <translatorcomment>The serial line took only %1 of the %2 bytes this program wrote. The plural form follows %2. English has one text for 1 byte and one for more: both take the same translation. %3: the other programs that had the port open, e.g. &quot;cat (pid 4242)&quot; or &quot;cat (pid 1), screen (pid 2)&quot;.</translatorcomment>
        <translation>
            <numerusform>Лінія прийняла лише %1 з %2 байта, поки порт спільно використовувався з %3.</numerusform>
            <numerusform>Лінія прийняла лише %1 з %2 байтів, поки порт спільно використовувався з %3.</numerusform>
            <numerusform>Лінія прийняла лише %1 з %2 байтів, поки порт спільно використовувався з %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>This program was held up for over a second between two bytes; the timer gives up waiting after 1.5 s.</source>
        <translatorcomment>The computer stopped this program (busy, or asleep) between two bytes it sent to the timer.</translatorcomment>
        <translation>Цю програму було затримано більш ніж на секунду між двома байтами; таймер припиняє чекати через 1,5 с.</translation>
    </message>
    <message>
        <source>This program was held up for over a second between two bytes; the timer gives up waiting after 1.5 s while the port was shared with %1.</source>
        <translatorcomment>%1: the other programs that had the port open, e.g. &quot;cat (pid 4242)&quot; or &quot;cat (pid 1), screen (pid 2)&quot;.</translatorcomment>
        <translation>Цю програму було затримано більш ніж на секунду між двома байтами; таймер припиняє чекати через 1,5 с, поки порт спільно використовувався з %1.</translation>
    </message>
    <message>
        <source>The line went away.</source>
        <translatorcomment>The serial device failed or was unplugged.</translatorcomment>
        <translation>Лінія зникла.</translation>
    </message>
    <message>
        <source>The line went away while the port was shared with %1.</source>
        <translatorcomment>%1: the other programs that had the port open, e.g. &quot;cat (pid 4242)&quot; or &quot;cat (pid 1), screen (pid 2)&quot;.</translatorcomment>
        <translation>Лінія зникла, поки порт спільно використовувався з %1.</translation>
    </message>
    <message>
        <source>The ports there are:</source>
        <translatorcomment>A list of the ports, one a line, follows on the next line.</translatorcomment>
        <translation>Наявні порти:</translation>
    </message>
    <message>
        <source>The exclusive flag of %1 is still set, though no program that this user may see has the port open: most likely one that had it was killed before it could clear the flag.</source>
        <translatorcomment>%1: a port&apos;s name. The flag is the serial terminal&apos;s exclusive-use flag (TIOCEXCL).</translatorcomment>
        <translation>Прапорець виключного доступу до %1 досі встановлено, хоча жодна програма, яку бачить цей користувач, не тримає порт відкритим: найімовірніше, програму, що його мала, було завершено раніше, ніж вона встигла зняти прапорець.</translation>
    </message>
    <message>
        <source>Opening the port once as root clears it: %1.</source>
        <translatorcomment>&quot;it&quot; is the exclusive flag of the sentence before. %1: a command, e.g. &quot;sudo vantrelprog-cli check ttyUSB0&quot;.</translatorcomment>
        <translation>Одноразове відкриття порту від імені root знімає його: %1.</translation>
    </message>
    <message>
        <source>If the flag comes back, %1 names the program of another user that sets it.</source>
        <translatorcomment>%1: a command, e.g. &quot;sudo fuser -v /dev/ttyUSB0&quot;.</translatorcomment>
        <translation>Якщо прапорець з’явиться знову, %1 покаже програму іншого користувача, яка його встановлює.</translation>
    </message>
    <message>
        <source>Another program holds %1: close it, then try again.</source>
        <translatorcomment>%1: a port&apos;s name.</translatorcomment>
        <translation>%1 зайнято іншою програмою: закрийте її й спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Another program holds %1; %2 names it.</source>
        <translatorcomment>%1: a port&apos;s name; %2: a command, e.g. &quot;sudo fuser -v /dev/ttyUSB0&quot;.</translatorcomment>
        <translation>%1 зайнято іншою програмою; %2 покаже, якою.</translation>
    </message>
    <message>
        <source>%1 is held by %2.</source>
        <translatorcomment>%1: a port&apos;s name; %2: the programs that have it open, e.g. &quot;cat (pid 4242)&quot;.</translatorcomment>
        <translation>%1 зайнято програмою %2.</translation>
    </message>
    <message>
        <source>Close it, then try again.</source>
        <translatorcomment>&quot;it&quot;: the program named in the sentence before, which holds the port.</translatorcomment>
        <translation>Закрийте її й спробуйте ще раз.</translation>
    </message>
    <message>
        <source>%1 belongs to the group %2.</source>
        <translatorcomment>%1: a port&apos;s name; %2: a user group of the system, e.g. &quot;dialout&quot;.</translatorcomment>
        <translation>%1 належить групі %2.</translation>
    </message>
    <message>
        <source>This program has that group, yet the port&apos;s permissions keep it out: %1 shows them.</source>
        <translatorcomment>%1: a command, e.g. &quot;ls -l /dev/ttyUSB0&quot;.</translatorcomment>
        <translation>Ця програма має цю групу, але права доступу до порту її не пускають: %1 покаже їх.</translation>
    </message>
    <message>
        <source>You are in %1, but this session started before: log out and in again.</source>
        <translatorcomment>%1: a user group of the system, e.g. &quot;dialout&quot;.</translatorcomment>
        <translation>Ви в групі %1, але цей сеанс почався раніше: вийдіть із системи й увійдіть знову.</translation>
    </message>
    <message>
        <source>Add yourself: %1, then log in again.</source>
        <translatorcomment>%1: a command, e.g. &quot;sudo usermod -aG dialout $USER&quot;.</translatorcomment>
        <translation>Додайте себе: %1, потім увійдіть знову.</translation>
    </message>
    <message>
        <source>%1 is not there, and no serial port is plugged in.</source>
        <translatorcomment>%1: a port&apos;s name.</translatorcomment>
        <translation>%1 немає, і жодного послідовного порту не під’єднано.</translation>
    </message>
    <message>
        <source>%1 is not there.</source>
        <translatorcomment>%1: a port&apos;s name.</translatorcomment>
        <translation>%1 немає.</translation>
    </message>
    <message>
        <source>%1 is %2, a built-in port.</source>
        <translatorcomment>%1: a port&apos;s name such as &quot;Com1&quot;; %2: the device it stands for, e.g. &quot;/dev/ttyS0&quot;.</translatorcomment>
        <translation>%1 — це %2, вбудований порт.</translation>
    </message>
    <message>
        <source>Is the timer switched on, and the cable seated in the timer? Is %1 the timer&apos;s port?</source>
        <translatorcomment>%1: a port&apos;s name.</translatorcomment>
        <translation>Чи ввімкнено таймер і чи щільно вставлено кабель у таймер? Чи %1 — це порт таймера?</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translatorcomment>In a port&apos;s listing: the adapter&apos;s serial number, e.g. &quot;ttyUSB0 — CP2102 (10c4:ea60, serial 0001)&quot;.</translatorcomment>
        <translation>серійний № %1</translation>
    </message>
    <message>
        <source>No serial port is plugged in.</source>
        <translation>Жодного послідовного порту не під’єднано.</translation>
    </message>
    <message numerus="yes">
        <source>it holds more than %1 bytes, far more than a record of the order ever does</source>
        <translatorcomment>Follows a path and a colon: the file in which a folder of kept copies (earlier versions, backups) records the order they were saved in is far too large. %1 is 1048576 and picks the plural form.</translatorcomment>
        <translation>
            <numerusform>файл містить понад %1 байт, набагато більше, ніж будь-коли містить запис порядку</numerusform>
            <numerusform>файл містить понад %1 байти, набагато більше, ніж будь-коли містить запис порядку</numerusform>
            <numerusform>файл містить понад %1 байтів, набагато більше, ніж будь-коли містить запис порядку</numerusform>
        </translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop. It: a name the program was to read or write.</translatorcomment>
        <translation>це тека, а не файл</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop.</translatorcomment>
        <translation>це іменований канал, а не файл</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop.</translatorcomment>
        <translation>це пристрій, а не файл</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop.</translatorcomment>
        <translation>це сокет, а не файл</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop.</translatorcomment>
        <translation>це не звичайний файл</translation>
    </message>
    <message numerus="yes">
        <source>it holds %1 bytes; a configuration file holds at most %2</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop. It: the file; %1 is its size in bytes (always more than %2), which picks the plural form; %2 the most a configuration file holds (65536).</translatorcomment>
        <translation>
            <numerusform>файл містить %1 байт; файл конфігурації містить щонайбільше %2</numerusform>
            <numerusform>файл містить %1 байти; файл конфігурації містить щонайбільше %2</numerusform>
            <numerusform>файл містить %1 байтів; файл конфігурації містить щонайбільше %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it holds more than %1 bytes; a configuration file holds at most %2</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop. It: a file that grew while it was read; %1 and %2 are both the most a configuration file holds (65536); %1 picks the plural form.</translatorcomment>
        <translation>
            <numerusform>файл містить понад %1 байт; файл конфігурації містить щонайбільше %2</numerusform>
            <numerusform>файл містить понад %1 байти; файл конфігурації містить щонайбільше %2</numerusform>
            <numerusform>файл містить понад %1 байтів; файл конфігурації містить щонайбільше %2</numerusform>
        </translation>
    </message>
    <message>
        <source>another program is saving there and has kept %1 locked for %2 s</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop. There: a folder of kept copies; %1 is the lock file&apos;s path, %2 a number of seconds (s).</translatorcomment>
        <translation>інша програма зберігає туди й тримає %1 заблокованим уже %2 с</translation>
    </message>
    <message>
        <source>cannot lock %1: %2</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop. %1 is the lock file of a folder of kept copies, %2 the system&apos;s reason.</translatorcomment>
        <translation>неможливо заблокувати %1: %2</translation>
    </message>
    <message>
        <source>the folder did not reach the disk (%1)</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop. The file was saved, but the folder&apos;s new entry for it may not be on the disk yet; %1 is the system&apos;s reason.</translatorcomment>
        <translation>теку не записано на диск (%1)</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which does not exist</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop. %1 is a part of a folder&apos;s path, a symbolic link; %2 where it leads.</translatorcomment>
        <translation>%1 — посилання на неіснуючий шлях %2</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop. %1 is a part of a folder&apos;s path that is a file.</translatorcomment>
        <translation>%1 не є текою</translation>
    </message>
    <message>
        <source>every name for %1 is taken</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop. %1 is a date and time such as 2026-12-14_08-13-27: the names of kept copies for that second are all used.</translatorcomment>
        <translation>усі назви для %1 уже зайняті</translation>
    </message>
    <message>
        <source>cannot record the copy in %1: </source>
        <extracomment>What follows the colon is why the record could not be written.</extracomment>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop. %1 is the file that records the order of the kept copies; what follows the colon (keep the trailing space) is why it could not be written.</translatorcomment>
        <translation>неможливо записати копію в %1: </translation>
    </message>
    <message>
        <source>no file name is given</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop.</translatorcomment>
        <translation>не вказано назву файлу</translation>
    </message>
</context>
<context>
    <name>vantrel::AboutBox</name>
    <message>
        <source>About VantrelProg</source>
        <translation>Про VantrelProg</translation>
    </message>
    <message>
        <source>VantrelProg icon</source>
        <translation>Значок VantrelProg</translation>
    </message>
    <message>
        <source>VantrelProg Version %1</source>
        <translation>VantrelProg версія %1</translation>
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
        <translation>Редагує конфігурацію польотного таймера, зберігає її у файлах .vtl і програмує таймер.</translation>
    </message>
    <message>
        <source>Save the main window as a PNG picture in FILE once it is up, then end.</source>
        <translatorcomment>FILE is the word the help shows after the option; keep it as it is</translatorcomment>
        <translation>Зберігає головне вікно як зображення PNG у FILE, щойно воно відкриється, і завершує роботу.</translation>
    </message>
    <message>
        <source>Write the configuration sheet of FILE into OUT (.pdf or .html), then end.</source>
        <translatorcomment>FILE and OUT are the words the help shows; keep them as they are</translatorcomment>
        <translation>Записує аркуш конфігурації з FILE в OUT (.pdf або .html) і завершує роботу.</translation>
    </message>
    <message>
        <source>The .vtl file to open, as File &gt; Open would.</source>
        <translatorcomment>File &gt; Open: the File button and its Open... item as translated</translatorcomment>
        <translation>Файл .vtl, який слід відкрити, як це зробив би Файл &gt; Відкрити.</translation>
    </message>
    <message>
        <source>--sheet takes the sheet&apos;s name and one FILE</source>
        <translation>--sheet потребує назви аркуша і одного FILE</translation>
    </message>
</context>
<context>
    <name>vantrel::ConfigurationModel</name>
    <message>
        <source>Read out!</source>
        <extracomment>The step in Edit&apos;s Undo list that a read-out made: the Timer menu&apos;s &quot;Read out!&quot;.</extracomment>
        <translation>Зчитати з таймера!</translation>
    </message>
</context>
<context>
    <name>vantrel::ConfigurationSheet</name>
    <message>
        <source>%1, with changes not saved</source>
        <translation>%1, із незбереженими змінами</translation>
    </message>
    <message>
        <source>read from the timer, %1</source>
        <extracomment>The sheet&apos;s heading for what was read from the timer; %1 is the date and time.</extracomment>
        <translation>прочитано з таймера, %1</translation>
    </message>
    <message>
        <source>in no file yet</source>
        <extracomment>The sheet&apos;s heading for a configuration that no file holds yet.</extracomment>
        <translation>ще в жодному файлі</translation>
    </message>
    <message>
        <source>Stabilizer</source>
        <comment>column</comment>
        <extracomment>The stabilizer&apos;s column in the sheet&apos;s tables, two of which share the paper&apos;s width with three servo columns each: as short as flyers write it (an abbreviation is fine).</extracomment>
        <translatorcomment>A short column head; unsure whether flyers of every language abbreviate the servo so (German: HLW for Höhenleitwerk, SR for Seitenruder). The full name is the field table&apos;s.</translatorcomment>
        <translation>Стаб.</translation>
    </message>
    <message>
        <source>Wing</source>
        <comment>column</comment>
        <extracomment>The wing servo&apos;s column in the sheet&apos;s tables: as short as flyers write it.</extracomment>
        <translatorcomment>A short column head; unsure whether flyers of every language abbreviate the servo so (German: HLW for Höhenleitwerk, SR for Seitenruder). The full name is the field table&apos;s.</translatorcomment>
        <translation>Крило</translation>
    </message>
    <message>
        <source>Rudder</source>
        <comment>column</comment>
        <extracomment>The rudder&apos;s column in the sheet&apos;s tables: as short as flyers write it.</extracomment>
        <translatorcomment>A short column head; unsure whether flyers of every language abbreviate the servo so (German: HLW for Höhenleitwerk, SR for Seitenruder). The full name is the field table&apos;s.</translatorcomment>
        <translation>Кермо</translation>
    </message>
    <message>
        <source>value</source>
        <extracomment>The head of the column of the shared settings&apos; values.</extracomment>
        <translation>значення</translation>
    </message>
    <message>
        <source>Shared settings</source>
        <translation>Спільні налаштування</translation>
    </message>
    <message>
        <source>Servo limits</source>
        <extracomment>The head of the table of the servos&apos; pulse limits, beside its columns &quot;lower, ms&quot; and &quot;upper, ms&quot;.</extracomment>
        <translation>Межі сервоприводів</translation>
    </message>
    <message>
        <source>lower, ms</source>
        <extracomment>The servos&apos; lower pulse limits, in milliseconds.</extracomment>
        <translation>нижня, мс</translation>
    </message>
    <message>
        <source>upper, ms</source>
        <extracomment>The servos&apos; upper pulse limits, in milliseconds.</extracomment>
        <translation>верхня, мс</translation>
    </message>
    <message>
        <source>Positions</source>
        <extracomment>The head of the column of a data set&apos;s servo position rows.</extracomment>
        <translation>Положення</translation>
    </message>
    <message>
        <source>Dethermalize delay, s</source>
        <translation>Затримка DT, с</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Крок</translation>
    </message>
    <message>
        <source>Delay, s</source>
        <translation>Затримка, с</translation>
    </message>
    <message>
        <source>whole, s</source>
        <extracomment>&quot;whole&quot;: the running time from the launch to the end of each step, in seconds.</extracomment>
        <translatorcomment>Unsure of the flyers&apos; word: the running time from the launch to the end of each step (a cumulative time).</translatorcomment>
        <translation>усього, с</translation>
    </message>
    <message>
        <source>Fingerprint %1</source>
        <extracomment>%1 is the image&apos;s fingerprint, twelve hexadecimal digits that match the sheet to its file.</extracomment>
        <translation>Відбиток %1</translation>
    </message>
    <message>
        <source>%1 · page %2 of %3</source>
        <extracomment>%1 names the file or where else the image came from.</extracomment>
        <translation>%1 · сторінка %2 з %3</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The code of this translation&apos;s language, for the HTML page&apos;s lang attribute (de, fr, zh-CN): the tag browsers and screen readers go by.</extracomment>
        <translation>uk</translation>
    </message>
</context>
<context>
    <name>vantrel::CopyDataSetWindow</name>
    <message>
        <source>Copy data set</source>
        <translation>Копіювати набір даних</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Reads with the next row: &quot;Copy Data Set 1 onto Data Set 3&quot;.</extracomment>
        <translatorcomment>The label before the data set shown; with the next row it reads &quot;Copy Data Set 1 onto Data Set 3&quot;.</translatorcomment>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>onto</source>
        <extracomment>Reads with the row above: &quot;Copy Data Set 1 onto Data Set 3&quot;.</extracomment>
        <translatorcomment>The label before the list of data sets to copy onto; reads with the row above.</translatorcomment>
        <translation>у</translation>
    </message>
</context>
<context>
    <name>vantrel::DataSetCopy</name>
    <message>
        <source>Copy Data Set %1 onto Data Set %2</source>
        <extracomment>A step of the edit history, shown after &quot;Undo&quot;/&quot;Redo&quot;.</extracomment>
        <translation>Копіювати набір даних %1 у набір даних %2</translation>
    </message>
    <message>
        <source>Data Set %1 holds other values.
Do you want to replace them with those of Data Set %2?</source>
        <translation>Набір даних %1 містить інші значення.
Замінити їх значеннями набору даних %2?</translation>
    </message>
</context>
<context>
    <name>vantrel::DataSetPage</name>
    <message>
        <source>Hook Release:</source>
        <extracomment>the frame around the step grid of the hook release script</extracomment>
        <translatorcomment>the script of steps after the hook releases (the bunt)</translatorcomment>
        <translation>Відчеплення:</translation>
    </message>
</context>
<context>
    <name>vantrel::EarlierVersionWindow</name>
    <message>
        <source>Open earlier version</source>
        <translation>Відкрити попередню версію</translation>
    </message>
    <message>
        <source>Saved</source>
        <extracomment>Column heads: when a version was saved, and its size in bytes.</extracomment>
        <translatorcomment>Column head: when the version was saved (date and time below it).</translatorcomment>
        <translation>Збережено</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Розмір</translation>
    </message>
    <message>
        <source>Earlier versions</source>
        <translation>Попередні версії</translation>
    </message>
    <message>
        <source>Difference from the window</source>
        <translation>Відмінність від вікна</translation>
    </message>
    <message>
        <source>Data set</source>
        <translation>Набір даних</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Поле</translation>
    </message>
    <message>
        <source>In this version</source>
        <translation>У цій версії</translation>
    </message>
    <message>
        <source>In the window</source>
        <translation>У вікні</translation>
    </message>
    <message>
        <source>Fields that differ</source>
        <translation>Поля, що відрізняються</translation>
    </message>
    <message>
        <source>%1 byte</source>
        <translation>%1 байт</translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes</source>
        <translatorcomment>Any count but one (one has a text of its own); the plural form follows the count.</translatorcomment>
        <translation>
            <numerusform>%1 байт</numerusform>
            <numerusform>%1 байти</numerusform>
            <numerusform>%1 байтів</numerusform>
        </translation>
    </message>
    <message>
        <source>This version holds what the window shows.</source>
        <translation>Ця версія містить те, що показує вікно.</translation>
    </message>
    <message>
        <source>%1 field differs from the window:</source>
        <translation>%1 поле відрізняється від вікна:</translation>
    </message>
    <message numerus="yes">
        <source>%1 fields differ from the window:</source>
        <translatorcomment>Any count but one (one has a text of its own); the plural form follows the count.</translatorcomment>
        <translation>
            <numerusform>%1 поле відрізняється від вікна:</numerusform>
            <numerusform>%1 поля відрізняються від вікна:</numerusform>
            <numerusform>%1 полів відрізняються від вікна:</numerusform>
        </translation>
    </message>
    <message>
        <source>There are no earlier versions.</source>
        <translation>Попередніх версій немає.</translation>
    </message>
    <message>
        <source>This version cannot be read: %1</source>
        <translatorcomment>%1 is the system&apos;s reason.</translatorcomment>
        <translation>Цю версію неможливо прочитати: %1</translation>
    </message>
</context>
<context>
    <name>vantrel::FieldHelp</name>
    <message>
        <source>about %1</source>
        <extracomment>a step of the voltage&apos;s range, in millivolts: &quot;about 5&quot;</extracomment>
        <translation>близько %1</translation>
    </message>
</context>
<context>
    <name>vantrel::FieldNames</name>
    <message>
        <source>%1 %2</source>
        <comment>word and number</comment>
        <extracomment>a word of the field table and its number: &quot;Data Set 2&quot;, &quot;Step 3&quot;, &quot;byte 5&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>step and column</comment>
        <extracomment>a cell of the step grid: &quot;Step 3, Delay&quot;</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>servo and limit</comment>
        <extracomment>a servo&apos;s limit: &quot;Wing lower limit&quot;</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>row and servo</comment>
        <extracomment>a row of a data set page and its servo: &quot;Tow position, Wing&quot;</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>part and field</comment>
        <extracomment>a field within its part of the configuration: &quot;Data Set 2, Tow position, Wing&quot;</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>value and unit</comment>
        <extracomment>a value and its unit: &quot;100 ms&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>vantrel::FieldWords</name>
    <message>
        <source>%1: %2 → %3</source>
        <extracomment>a field that differs, the first value before the arrow: &quot;Data Set 2, Tow delay, Wing: 100 ms → 120 ms&quot;</extracomment>
        <translation>%1: %2 → %3</translation>
    </message>
</context>
<context>
    <name>vantrel::FileCommands</name>
    <message>
        <source>Load what %1 holds now</source>
        <extracomment>A step of the edit history, shown after &quot;Undo&quot;/&quot;Redo&quot;; %1 is a file&apos;s name.</extracomment>
        <translation>Завантажити поточний вміст %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %2 bytes; a configuration holds %3</source>
        <translatorcomment>%1 is a file&apos;s name, %2 its size (the plural form follows it), %3 always 384, the size of a configuration: its word takes the form for 384.</translatorcomment>
        <translation>
            <numerusform>%1 містить %2 байт; конфігурація містить %3 байти</numerusform>
            <numerusform>%1 містить %2 байти; конфігурація містить %3 байти</numerusform>
            <numerusform>%1 містить %2 байтів; конфігурація містить %3 байти</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no folder for backups</source>
        <translation>Немає теки для резервних копій</translation>
    </message>
    <message>
        <source>There are no backups yet</source>
        <translation>Резервних копій ще немає</translation>
    </message>
    <message>
        <source>Program! keeps the timer&apos;s previous image in %1 before it writes.</source>
        <extracomment>&quot;Program!&quot; is the Do menu&apos;s item that writes the timer.</extracomment>
        <translatorcomment>&quot;Program!&quot; is the Do menu&apos;s item that writes the timer: use its translation there. %1 is a folder.</translatorcomment>
        <translation>«Запрограмувати!» перед записом зберігає попередній образ таймера в %1.</translation>
    </message>
    <message>
        <source>File Created: %1</source>
        <translation>Файл створено: %1</translation>
    </message>
    <message>
        <source>File Saved</source>
        <translation>Файл збережено</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened.</source>
        <translation>Після відкриття файл %1 змінила інша програма.</translation>
    </message>
    <message>
        <source>Overwrite replaces what it holds now with the window&apos;s values; that content is kept as an earlier version of the file.</source>
        <extracomment>&quot;Overwrite&quot; is the box&apos;s button of that name.</extracomment>
        <translatorcomment>&quot;Overwrite&quot; is the box&apos;s button &amp;Overwrite (context vantrel::MessageBoxService), without its accelerator.</translatorcomment>
        <translation>«Перезаписати» замінює його поточний вміст значеннями з вікна; цей вміст зберігається як попередня версія файлу.</translation>
    </message>
    <message>
        <source>%1 is a backup of the timer&apos;s image</source>
        <translatorcomment>The timer&apos;s image: the whole configuration as the timer holds it.</translatorcomment>
        <translation>%1 — резервна копія образу таймера</translation>
    </message>
    <message>
        <source>Backups stay as they were read, and the oldest go once there are more than %1. Choose a name of your own for this configuration.</source>
        <translation>Резервні копії лишаються такими, якими їх прочитано, а найстаріші видаляються, коли їх стає більше ніж %1. Виберіть для цієї конфігурації власну назву.</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <extracomment>The question a box asks before a command drops unsaved changes; its buttons are Yes (save), No (drop them) and Cancel.</extracomment>
        <translatorcomment>A question, answered Yes (save), No or Cancel; written as one where the language asks with a question mark.</translatorcomment>
        <translation>Зберегти зміни?</translation>
    </message>
    <message>
        <source>The changes are in no file yet.</source>
        <translation>Зміни ще не збережено в жодному файлі.</translation>
    </message>
    <message>
        <source>The changes to %1 are not saved.</source>
        <translation>Зміни у %1 не збережено.</translation>
    </message>
    <message>
        <source>The window has no unsaved changes. Load what the file holds now?</source>
        <translation>У вікні немає незбережених змін. Завантажити поточний вміст файлу?</translation>
    </message>
</context>
<context>
    <name>vantrel::FileDialogService</name>
    <message>
        <source>All files</source>
        <translatorcomment>A file chooser&apos;s filter; the pattern &quot; (*)&quot; follows.</translatorcomment>
        <translation>Усі файли</translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation>Зображення PNG</translation>
    </message>
    <message>
        <source>SVG drawings</source>
        <translation>Рисунки SVG</translation>
    </message>
    <message>
        <source>PDF documents</source>
        <translation>Документи PDF</translation>
    </message>
    <message>
        <source>HTML pages</source>
        <translation>Сторінки HTML</translation>
    </message>
    <message>
        <source>Vantrel Files</source>
        <translatorcomment>The pattern &quot;(*.vtl)&quot; follows with no space between (the English filter is written that way); each translation ends in a space so that it reads &quot;... (*.vtl)&quot;.</translatorcomment>
        <translation>Файли Vantrel </translation>
    </message>
</context>
<context>
    <name>vantrel::FileFailure</name>
    <message>
        <source>Cannot open the file %1</source>
        <translation>Не вдається відкрити файл %1</translation>
    </message>
    <message>
        <source>Cannot read the file %1</source>
        <translation>Не вдається прочитати файл %1</translation>
    </message>
    <message>
        <source>Cannot write the file %1</source>
        <translation>Не вдається записати файл %1</translation>
    </message>
</context>
<context>
    <name>vantrel::FileVersions</name>
    <message>
        <source>It cannot be read.</source>
        <translatorcomment>It: the file about to be saved over.</translatorcomment>
        <translation>Файл неможливо прочитати.</translation>
    </message>
    <message>
        <source>It cannot be read: %1.</source>
        <translatorcomment>It: the file about to be saved over; %1 is the system&apos;s reason.</translatorcomment>
        <translation>Файл неможливо прочитати: %1.</translation>
    </message>
    <message>
        <source>There is no folder for earlier versions: %1.</source>
        <translation>Немає теки для попередніх версій: %1.</translation>
    </message>
    <message>
        <source>It cannot be kept in %1: %2.</source>
        <translatorcomment>It: what the file holds now; %1 is a folder, %2 the system&apos;s reason.</translatorcomment>
        <translation>Вміст неможливо зберегти в %1: %2.</translation>
    </message>
    <message>
        <source>What %1 holds now cannot be kept as an earlier version.</source>
        <translation>Поточний вміст %1 неможливо зберегти як попередню версію.</translation>
    </message>
    <message>
        <source>%1
Save over %2 all the same? Its present content is then gone.</source>
        <extracomment>%1 is why the file&apos;s content cannot be kept, one sentence; %2 the file&apos;s name.</extracomment>
        <translation>%1
Усе одно зберегти поверх %2? Його поточний вміст буде втрачено.</translation>
    </message>
    <message>
        <source>%1 holds what the window shows</source>
        <translation>%1 містить те, що показує вікно</translation>
    </message>
    <message>
        <source>Open earlier version</source>
        <extracomment>A step of the edit history, shown after &quot;Undo&quot;/&quot;Redo&quot;.</extracomment>
        <translation>Відкрити попередню версію</translation>
    </message>
    <message>
        <source>The window holds no file</source>
        <translation>У вікні не відкрито жодного файлу</translation>
    </message>
    <message>
        <source>Earlier versions are kept of a file each time a save replaces it. Open or save a file first.</source>
        <translation>Попередні версії файлу зберігаються щоразу, коли збереження його замінює. Спершу відкрийте або збережіть файл.</translation>
    </message>
    <message>
        <source>There is no folder for earlier versions</source>
        <translation>Немає теки для попередніх версій</translation>
    </message>
    <message>
        <source>There are no earlier versions of %1 yet</source>
        <translation>Попередніх версій %1 ще немає</translation>
    </message>
    <message>
        <source>A version is kept in %1 each time a save replaces the file.</source>
        <translation>Щоразу, коли збереження замінює файл, у %1 зберігається версія.</translation>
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
    <message>
        <source>Compare with timer</source>
        <extracomment>Title of the window that lists the fields the timer holds otherwise than the window.</extracomment>
        <translation>Порівняти з таймером</translation>
    </message>
    <message>
        <source>Differing fields</source>
        <translation>Відмінні поля</translation>
    </message>
    <message>
        <source>The timer holds the same values as this window.</source>
        <translation>Таймер містить ті самі значення, що й це вікно.</translation>
    </message>
</context>
<context>
    <name>vantrel::ImageProgramming</name>
    <message>
        <source>The timer already held these values: nothing was written.</source>
        <translation>Таймер уже містив ці значення: нічого не записано.</translation>
    </message>
    <message>
        <source>Backup Error</source>
        <extracomment>A box&apos;s whole message when the timer&apos;s image could not be kept before programming.</extracomment>
        <translation>Помилка резервної копії</translation>
    </message>
    <message>
        <source>There is no folder for the backup: %1.
%2</source>
        <extracomment>%1 says why there is no folder; %2 that nothing was written to the timer.</extracomment>
        <translation>Немає теки для резервної копії: %1.
%2</translation>
    </message>
    <message>
        <source>The backup cannot be kept in %1: %2.
%3</source>
        <extracomment>%1 is a folder, %2 why it cannot be kept there, %3 says that nothing was written to the timer.</extracomment>
        <translation>Не вдається зберегти резервну копію в %1: %2.
%3</translation>
    </message>
    <message>
        <source>The timer&apos;s previous image is in %1</source>
        <extracomment>%1 is the path of the backup file holding what the timer held before.</extracomment>
        <translatorcomment>&quot;image&quot;: the timer&apos;s whole configuration as its bytes; check the word a flyer would use.</translatorcomment>
        <translation>Попередній образ таймера збережено в %1</translation>
    </message>
    <message>
        <source>%1 Program! again, or program the backup, puts it right.</source>
        <extracomment>After how far a write came; &quot;Program!&quot; is the command of the Do menu.</extracomment>
        <translatorcomment>The quoted command is the Do menu&apos;s &quot;Program!&quot;: keep it as that menu item reads.</translatorcomment>
        <translation>%1 Це виправить повторне «Запрограмувати!» або програмування резервної копії.</translation>
    </message>
    <message>
        <source>1 field was left as the timer held it; Compare with timer... shows it.</source>
        <extracomment>&quot;Compare with timer...&quot; is the command of the Do menu.</extracomment>
        <translatorcomment>The quoted command is the Do menu&apos;s &quot;Compare with timer...&quot;: keep it as that menu item reads.</translatorcomment>
        <translation>1 поле залишено таким, як у таймері; його покаже «Порівняти з таймером...».</translation>
    </message>
    <message numerus="yes">
        <source>%1 fields were left as the timer held them; Compare with timer... shows them.</source>
        <translatorcomment>The quoted command is the Do menu&apos;s &quot;Compare with timer...&quot;: keep it as that menu item reads.</translatorcomment>
        <translation>
            <numerusform>%1 поле залишено таким, як у таймері; його покаже «Порівняти з таймером...».</numerusform>
            <numerusform>%1 поля залишено такими, як у таймері; їх покаже «Порівняти з таймером...».</numerusform>
            <numerusform>%1 полів залишено такими, як у таймері; їх покаже «Порівняти з таймером...».</numerusform>
        </translation>
    </message>
    <message>
        <source>Programming compleeted</source>
        <translation>Програмування завершено</translation>
    </message>
</context>
<context>
    <name>vantrel::ImageTransfers</name>
    <message>
        <source>The window&apos;s values are unchanged.</source>
        <translation>Значення у вікні не змінено.</translation>
    </message>
    <message numerus="yes">
        <source>and %1 more</source>
        <extracomment>The last line of a list of fields, counting those not named.</extracomment>
        <translation>
            <numerusform>і ще %1</numerusform>
            <numerusform>і ще %1</numerusform>
            <numerusform>і ще %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 written, %3 read</source>
        <extracomment>A field the timer did not keep: its name, the value written, the value read back.</extracomment>
        <translation>%1: записано %2, прочитано %3</translation>
    </message>
    <message>
        <source>%1 Program again puts it right.</source>
        <extracomment>After how far a write of the limits came; &quot;Program&quot; is the limit window&apos;s button.</extracomment>
        <translation>%1 Повторне програмування це виправить.</translation>
    </message>
    <message>
        <source>Program compleeted</source>
        <translation>Програмування завершено</translation>
    </message>
    <message>
        <source>Readout compleeted</source>
        <translation>Читання завершено</translation>
    </message>
</context>
<context>
    <name>vantrel::LimitWindow</name>
    <message>
        <source>Limit Setup</source>
        <translation>Налаштування меж</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Read</source>
        <extracomment>reads the servos&apos; limits from the timer</extracomment>
        <translation>&amp;Прочитати</translation>
    </message>
    <message>
        <source>&amp;Program</source>
        <extracomment>writes the servos&apos; limits into the timer</extracomment>
        <translation>&amp;Запрограмувати</translation>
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
        <translation>Читання меж</translation>
    </message>
    <message>
        <source>Program limits</source>
        <translation>Програмування меж</translation>
    </message>
    <message>
        <source>Limits</source>
        <extracomment>the step of the configuration the limit window&apos;s OK makes</extracomment>
        <translation>Межі</translation>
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
    <message>
        <source>%1[*] — %2</source>
        <extracomment>the window&apos;s title with a file open: %1 is the file&apos;s name, %2 the program&apos;s; [*] stands where the mark of unsaved changes goes</extracomment>
        <translation>%1[*] — %2</translation>
    </message>
    <message>
        <source>&amp;Manual Config</source>
        <translation>&amp;Ручне налаштування</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>Data sets</source>
        <translation>Набори даних</translation>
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
        <translation>Ім&apos;я файлу</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>Програмування</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Do</source>
        <extracomment>the button that opens the menu of the exchanges with the timer</extracomment>
        <translation>&amp;Виконати</translation>
    </message>
    <message>
        <source>&amp;Limits</source>
        <translation>&amp;Межі</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Відкрити...</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>the File menu&apos;s item that saves the configuration into its file</extracomment>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Зберегти як...</translation>
    </message>
    <message>
        <source>Open backup...</source>
        <translation>Відкрити резервну копію...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Друк...</translation>
    </message>
    <message>
        <source>Export sheet...</source>
        <translatorcomment>the sheet: the printable page of the whole configuration</translatorcomment>
        <translation>Експортувати аркуш конфігурації...</translation>
    </message>
    <message>
        <source>Open earlier version...</source>
        <translation>Відкрити попередню версію...</translation>
    </message>
    <message>
        <source>Read out!</source>
        <extracomment>reads the whole configuration from the timer</extracomment>
        <translation>Зчитати з таймера!</translation>
    </message>
    <message>
        <source>Program!</source>
        <extracomment>writes the whole configuration into the timer</extracomment>
        <translation>Запрограмувати!</translation>
    </message>
    <message>
        <source>Compare with timer...</source>
        <translation>Порівняти з таймером...</translation>
    </message>
    <message>
        <source>Copy data set...</source>
        <translation>Копіювати набір даних...</translation>
    </message>
    <message>
        <source>Check connection</source>
        <translation>Перевірити з&apos;єднання</translation>
    </message>
    <message>
        <source>Review and program...</source>
        <translation>Переглянути й запрограмувати...</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>%1 is the step Undo takes back, such as &quot;Wing, Tow position&quot;</extracomment>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Скасувати: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>%1 is the step Redo makes again</extracomment>
        <translation>Повторити</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Повторити: %1</translation>
    </message>
</context>
<context>
    <name>vantrel::MessageBoxService</name>
    <message>
        <source>&amp;Overwrite</source>
        <translatorcomment>A button beside &quot;Save as...&quot; and Qt&apos;s Cancel; their accelerators must differ.</translatorcomment>
        <translation>&amp;Перезаписати</translation>
    </message>
    <message>
        <source>&amp;Save as...</source>
        <translation>Зберегти &amp;як...</translation>
    </message>
</context>
<context>
    <name>vantrel::PortHandle</name>
    <message>
        <source>Port busy or not exist!</source>
        <translatorcomment>The box&apos;s text when the timer&apos;s port does not open (the English is the original program&apos;s, faults and all).</translatorcomment>
        <translation>Порт зайнятий або не існує!</translation>
    </message>
</context>
<context>
    <name>vantrel::PortList</name>
    <message>
        <source>%1 — not plugged in</source>
        <translatorcomment>An entry of the port list: the port in use (%1), whose device is not there.</translatorcomment>
        <translation>%1 — не під’єднано</translation>
    </message>
</context>
<context>
    <name>vantrel::ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Поступ</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Відсоток</translation>
    </message>
    <message>
        <source>Static</source>
        <extracomment>The status line&apos;s text until the transfer names what it does; hardly ever seen.</extracomment>
        <translatorcomment>A placeholder in the status line until the transfer names what it does; rendered as a request to wait, not as the word &quot;static&quot;.</translatorcomment>
        <translation>Зачекайте</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Стан</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>How much of the transfer is done, in percent: &quot;0%&quot; to &quot;100%&quot;.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Reading the timer</source>
        <extracomment>Title of the small window a read from the timer shows while it runs.</extracomment>
        <translation>Читання таймера</translation>
    </message>
    <message>
        <source>Programming the timer</source>
        <extracomment>Title of the small window a write to the timer shows while it runs.</extracomment>
        <translation>Програмування таймера</translation>
    </message>
</context>
<context>
    <name>vantrel::RangeBringing</name>
    <message>
        <source>Bring into range</source>
        <extracomment>A step of the edit history, shown after &quot;Undo&quot;/&quot;Redo&quot;.</extracomment>
        <translatorcomment>A step of the edit history (after &quot;Undo&quot;): values the windows cannot show brought to the nearest they can.</translatorcomment>
        <translation>Привести до діапазону</translation>
    </message>
</context>
<context>
    <name>vantrel::RangeNotice</name>
    <message>
        <source>%1 %2 → %3</source>
        <extracomment>A field brought into range: its name, the value it came with, the value shown.</extracomment>
        <translation>%1 %2 → %3</translation>
    </message>
    <message>
        <source>Brought into range: %1</source>
        <extracomment>%1 lists the fields, one a line, each as &quot;name value before → value shown&quot;.</extracomment>
        <translation>Приведено до діапазону: %1</translation>
    </message>
</context>
<context>
    <name>vantrel::RangeTip</name>
    <message>
        <source>%1, %2</source>
        <comment>field and unit</comment>
        <extracomment>a field and its unit: &quot;Tow delay, ms&quot;</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1: %2 to %3</source>
        <extracomment>a field&apos;s range: &quot;Tow position, Wing: 0 to 255&quot;</extracomment>
        <translation>%1: від %2 до %3</translation>
    </message>
    <message>
        <source>%1: %2 to %3 in steps of %4</source>
        <extracomment>a field&apos;s range and the step it moves in: &quot;Tow delay, ms: 0 to 5,100 in steps of 20&quot;</extracomment>
        <translation>%1: від %2 до %3 з кроком %4</translation>
    </message>
</context>
<context>
    <name>vantrel::ReviewChangesWindow</name>
    <message>
        <source>Review changes</source>
        <extracomment>Title of the window that lists the fields to program, each with a tick.</extracomment>
        <translation>Перегляд змін</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>How many fields the timer holds otherwise, then how many it holds alike.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 field differs</source>
        <translation>%1 поле відрізняється</translation>
    </message>
    <message numerus="yes">
        <source>%1 fields differ</source>
        <translation>
            <numerusform>%1 поле відрізняється</numerusform>
            <numerusform>%1 поля відрізняються</numerusform>
            <numerusform>%1 полів відрізняються</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is the same</source>
        <translation>%1 однакове</translation>
    </message>
    <message numerus="yes">
        <source>%1 are the same</source>
        <translation>
            <numerusform>%1 однакове</numerusform>
            <numerusform>%1 однакові</numerusform>
            <numerusform>%1 однакових</numerusform>
        </translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Підсумок</translation>
    </message>
    <message>
        <source>Fields to program</source>
        <translation>Поля для програмування</translation>
    </message>
    <message>
        <source>Cannot be programmed</source>
        <translation>Неможливо запрограмувати</translation>
    </message>
    <message>
        <source>Write</source>
        <extracomment>Heading of the column of ticks: whether the row&apos;s field is written to the timer.</extracomment>
        <translatorcomment>Heading of the column of ticks: whether the row&apos;s field is written to the timer.</translatorcomment>
        <translation>Записати</translation>
    </message>
    <message>
        <source>Tick &amp;all</source>
        <translation>Позначити &amp;всі</translation>
    </message>
    <message>
        <source>Tick &amp;none</source>
        <translation>&amp;Зняти всі позначки</translation>
    </message>
    <message>
        <source>&amp;Program</source>
        <translation>За&amp;програмувати</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>%1 would lie below the lower limit: tick both limits of the servo, or neither.</source>
        <translatorcomment>%1 names one or more upper limits (&quot;Wing upper limit&quot;).</translatorcomment>
        <translation>%1 опинилася б нижче нижньої межі: позначте обидві межі сервоприводу або жодної.</translation>
    </message>
    <message numerus="yes">
        <source>%1 ticked to be programmed</source>
        <translation>
            <numerusform>%1 позначено для програмування</numerusform>
            <numerusform>%1 позначено для програмування</numerusform>
            <numerusform>%1 позначено для програмування</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>How many fields differ and are alike, then how many of them are ticked.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>none ticked to be programmed</source>
        <translation>нічого не позначено для програмування</translation>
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
        <translatorcomment>The letter must differ from those of Play/Pause, Stop and Play Speed in the same menu.</translatorcomment>
        <translation>&amp;Назад на початок</translation>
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
    <message>
        <source>Step %1, %2 to %3: stabilizer %4, wing %5, rudder %6</source>
        <extracomment>what the chart shows of one step, for a screen reader</extracomment>
        <translation>Крок %1, від %2 до %3: стабілізатор %4, крило %5, кермо напряму %6</translation>
    </message>
    <message>
        <source>s</source>
        <extracomment>unit of the time scale: seconds</extracomment>
        <translation>с</translation>
    </message>
    <message>
        <source>Save as PNG...</source>
        <translation>Зберегти як PNG...</translation>
    </message>
    <message>
        <source>Save as SVG...</source>
        <translation>Зберегти як SVG...</translation>
    </message>
    <message>
        <source>Script chart</source>
        <translation>Графік сценарію</translation>
    </message>
</context>
<context>
    <name>vantrel::ScriptEditor</name>
    <message>
        <source>whole</source>
        <extracomment>the head of the step grid&apos;s column of the time from the script&apos;s start to each step&apos;s end</extracomment>
        <translation>разом</translation>
    </message>
</context>
<context>
    <name>vantrel::ScriptPicture</name>
    <message>
        <source>Cannot save the picture %1</source>
        <translation>Не вдається зберегти зображення %1</translation>
    </message>
    <message>
        <source>The drawing could not be started.</source>
        <translation>Не вдалося почати малювання.</translation>
    </message>
</context>
<context>
    <name>vantrel::ServoLimitRow</name>
    <message>
        <source>%1 in %2</source>
        <extracomment>an edit&apos;s name for a screen reader: %1 names the limit, %2 is its unit</extracomment>
        <translation>%1 у %2</translation>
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
        <source>&amp;Language:</source>
        <translation>&amp;Мова:</translation>
    </message>
    <message>
        <source>L&amp;ook:</source>
        <translation>&amp;Вигляд:</translation>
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
        <translation>Л</translation>
    </message>
    <message>
        <source>S</source>
        <extracomment>the letter Alt+letter ticks the Sound box with; best one of its caption&apos;s letters</extracomment>
        <translatorcomment>a letter of the Sound box&apos;s caption as translated (Alt with it ticks the box); distinct in the main window</translatorcomment>
        <translation>З</translation>
    </message>
    <message>
        <source>&amp;Power save</source>
        <translation>&amp;Енергозбереження</translation>
    </message>
</context>
<context>
    <name>vantrel::SheetChart</name>
    <message>
        <source>Script chart, Data Set %1</source>
        <translation>Графік сценарію, набір даних %1</translation>
    </message>
</context>
<context>
    <name>vantrel::SheetCommands</name>
    <message>
        <source>Print</source>
        <extracomment>The title of the print preview window.</extracomment>
        <translation>Друк</translation>
    </message>
    <message>
        <source>Cannot save the sheet %1</source>
        <translatorcomment>The sheet is the printable summary of a configuration (menu items &quot;Print...&quot; and &quot;Export sheet...&quot;); keep the term those menu items use.</translatorcomment>
        <translation>Не вдається зберегти аркуш %1</translation>
    </message>
</context>
<context>
    <name>vantrel::SheetFile</name>
    <message>
        <source>A sheet is written as PDF or HTML: the name ends in .pdf or .html.</source>
        <translatorcomment>The sheet is the printable summary of a configuration (menu items &quot;Print...&quot; and &quot;Export sheet...&quot;); keep the term those menu items use.</translatorcomment>
        <translation>Аркуш записується як PDF або HTML: назва закінчується на .pdf або .html.</translation>
    </message>
    <message>
        <source>The sheet could not be drawn.</source>
        <translatorcomment>The sheet is the printable summary of a configuration (menu items &quot;Print...&quot; and &quot;Export sheet...&quot;); keep the term those menu items use.</translatorcomment>
        <translation>Не вдалося намалювати аркуш.</translation>
    </message>
</context>
<context>
    <name>vantrel::SpinEdit</name>
    <message>
        <source>%1 up</source>
        <extracomment>the up arrow of an up-down edit: &quot;Tow position, Wing up&quot;</extracomment>
        <translation>%1 вгору</translation>
    </message>
    <message>
        <source>%1 down</source>
        <extracomment>the down arrow of an up-down edit: &quot;Tow position, Wing down&quot;</extracomment>
        <translation>%1 вниз</translation>
    </message>
</context>
<context>
    <name>vantrel::TransferFailure</name>
    <message>
        <source>Nothing was written to the timer.</source>
        <translation>До таймера нічого не записано.</translation>
    </message>
    <message numerus="yes">
        <source>The timer is now partly written: %1 of the %2 changed bytes went out; the rest was not sent.</source>
        <translatorcomment>%1 of %2 bytes went out to the timer before the write failed; the plural form follows %2.</translatorcomment>
        <translation>
            <numerusform>Таймер тепер записано лише частково: надіслано %1 з %2 зміненого байта; решту не надіслано.</numerusform>
            <numerusform>Таймер тепер записано лише частково: надіслано %1 з %2 змінених байтів; решту не надіслано.</numerusform>
            <numerusform>Таймер тепер записано лише частково: надіслано %1 з %2 змінених байтів; решту не надіслано.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The timer is now partly written: %1 of the %2 bytes went out; the rest was not sent.</source>
        <translatorcomment>%1 of %2 bytes went out to the timer before the write failed; the plural form follows %2.</translatorcomment>
        <translation>
            <numerusform>Таймер тепер записано лише частково: надіслано %1 з %2 байта; решту не надіслано.</numerusform>
            <numerusform>Таймер тепер записано лише частково: надіслано %1 з %2 байтів; решту не надіслано.</numerusform>
            <numerusform>Таймер тепер записано лише частково: надіслано %1 з %2 байтів; решту не надіслано.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A port&apos;s name, then what happened on it.</extracomment>
        <translatorcomment>%1: a port&apos;s name; %2: what happened on it, e.g. &quot;ttyUSB0: The timer did not answer.&quot;</translatorcomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>vantrel::TransferWords</name>
    <message>
        <source>Read Error</source>
        <extracomment>A box&apos;s whole message when the timer could not be read.</extracomment>
        <translation>Помилка читання</translation>
    </message>
    <message>
        <source>Write Error</source>
        <extracomment>A box&apos;s whole message when the timer could not be written.</extracomment>
        <translation>Помилка запису</translation>
    </message>
    <message>
        <source>Verify Error</source>
        <extracomment>A box&apos;s whole message when the timer, read back after a write, did not hold what was written.</extracomment>
        <translation>Помилка перевірки</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <extracomment>A box&apos;s whole message when the timer did not answer on the serial port.</extracomment>
        <translation>Помилка з&apos;єднання</translation>
    </message>
    <message>
        <source>The timer was written, but it could not be read back to check it.</source>
        <translation>Таймер записано, але його не вдалося прочитати назад для перевірки.</translation>
    </message>
</context>
<context>
    <name>vantrel::WholeFile</name>
    <message>
        <source>It is not a file that can be written.</source>
        <translation>Це не файл, у який можна записувати.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Файл %1 вже існує.
Замінити його?</translation>
    </message>
</context>
</TS>
