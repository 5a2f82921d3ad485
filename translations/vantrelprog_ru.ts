<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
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
        <translation>включено</translation>
    </message>
    <message>
        <source>off</source>
        <extracomment>a flag&apos;s value, or a power-off timeout of 0 (power save off)</extracomment>
        <translation>выключено</translation>
    </message>
    <message>
        <source>dethermalize</source>
        <extracomment>an entry of the go-to list: the timer goes on to dethermalize the model</extracomment>
        <translation>детермализация</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>an entry of the go-to list: no target chosen</extracomment>
        <translation>нет</translation>
    </message>
    <message>
        <source>byte</source>
        <extracomment>a stored byte the windows cannot show otherwise, its number after it: &quot;byte 5&quot;</extracomment>
        <translation>байт</translation>
    </message>
    <message>
        <source>neither %1 nor %2 is set</source>
        <translatorcomment>Why there is no folder for the program&apos;s data; it follows a colon, so it starts in lower case and has no full stop. %1.. are environment variables (XDG_DATA_HOME, HOME or LOCALAPPDATA) and paths.</translatorcomment>
        <translation>не задана ни %1, ни %2</translation>
    </message>
    <message>
        <source>%1 is not set and %2 is a relative path (&quot;%3&quot;)</source>
        <translatorcomment>Why there is no folder for the program&apos;s data; it follows a colon, so it starts in lower case and has no full stop. %1.. are environment variables (XDG_DATA_HOME, HOME or LOCALAPPDATA) and paths.</translatorcomment>
        <translation>%1 не задана, а %2 — относительный путь («%3»)</translation>
    </message>
    <message>
        <source>%1 is a relative path (&quot;%2&quot;) and %3 is not set</source>
        <translatorcomment>Why there is no folder for the program&apos;s data; it follows a colon, so it starts in lower case and has no full stop. %1.. are environment variables (XDG_DATA_HOME, HOME or LOCALAPPDATA) and paths.</translatorcomment>
        <translation>%1 — относительный путь («%2»), а %3 не задана</translation>
    </message>
    <message>
        <source>%1 is a relative path (&quot;%2&quot;) and %3 is a relative path (&quot;%4&quot;)</source>
        <translatorcomment>Why there is no folder for the program&apos;s data; it follows a colon, so it starts in lower case and has no full stop. %1.. are environment variables (XDG_DATA_HOME, HOME or LOCALAPPDATA) and paths.</translatorcomment>
        <translation>%1 — относительный путь («%2»), и %3 — относительный путь («%4»)</translation>
    </message>
    <message>
        <source>%1, the driver for braille displays, takes adapters like this one for itself.</source>
        <translatorcomment>%1: the program brltty. &quot;adapters&quot;: USB-to-serial adapters.</translatorcomment>
        <translation>%1, драйвер брайлевских дисплеев, забирает себе такие адаптеры, как этот.</translation>
    </message>
    <message>
        <source>Without a braille display, remove it: %1.</source>
        <translatorcomment>&quot;it&quot;: the program brltty. %1: a command, &quot;sudo apt remove brltty&quot;.</translatorcomment>
        <translation>Если брайлевского дисплея нет, удалите его: %1.</translation>
    </message>
    <message>
        <source>Or keep it off this adapter: copy %1 to %2 and delete the line there that names %3, then plug the adapter in again.</source>
        <translatorcomment>&quot;it&quot;: the program brltty. %1: a rule file such as &quot;/usr/lib/udev/rules.d/85-brltty.rules&quot;; %2: &quot;/etc/udev/rules.d/&quot;; %3: the adapter&apos;s vendor and product, e.g. &quot;10c4/ea60&quot;.</translatorcomment>
        <translation>Или не подпускайте его к этому адаптеру: скопируйте %1 в %2, удалите там строку, где упомянут %3, а затем снова подключите адаптер.</translation>
    </message>
    <message>
        <source>Or keep it off this adapter: copy %1 to %2 and delete the line there that names the adapter&apos;s vendor and product, then plug the adapter in again.</source>
        <translatorcomment>&quot;it&quot;: the program brltty. %1: a rule file such as &quot;/usr/lib/udev/rules.d/85-brltty.rules&quot;; %2: &quot;/etc/udev/rules.d/&quot;.</translatorcomment>
        <translation>Или не подпускайте его к этому адаптеру: скопируйте %1 в %2, удалите там строку, где упомянуты производитель и изделие адаптера, а затем снова подключите адаптер.</translation>
    </message>
    <message>
        <source>%1 tries every new adapter as a modem.</source>
        <translatorcomment>%1: the program ModemManager.</translatorcomment>
        <translation>%1 пробует каждый новый адаптер как модем.</translation>
    </message>
    <message>
        <source>Keep it off this one with a udev rule: put the line
%1
into %2, run %3, and plug the adapter in again.</source>
        <translatorcomment>&quot;it&quot;: the program ModemManager; &quot;this one&quot;: this adapter. %1: a udev rule; %2: a file; %3: a command. Keep the two line breaks around %1.</translatorcomment>
        <translation>Не подпускайте его к этому адаптеру правилом udev: впишите строку
%1
в %2, выполните %3 и снова подключите адаптер.</translation>
    </message>
    <message>
        <source>An adapter (%1) is plugged in but has no port: it vanished as soon as it appeared.</source>
        <translatorcomment>An adapter (USB to serial) that the system sees but that got no serial port. %1..: its product name and USB id.</translatorcomment>
        <translation>Адаптер (%1) подключён, но у него нет порта: он исчез, как только появился.</translation>
    </message>
    <message>
        <source>An adapter (%1, %2) is plugged in but has no port: it vanished as soon as it appeared.</source>
        <translatorcomment>An adapter (USB to serial) that the system sees but that got no serial port. %1..: its product name and USB id.</translatorcomment>
        <translation>Адаптер (%1, %2) подключён, но у него нет порта: он исчез, как только появился.</translation>
    </message>
    <message>
        <source>Write eeprom</source>
        <translatorcomment>What the progress window says while the timer&apos;s memory is written.</translatorcomment>
        <translation>Запись EEPROM</translation>
    </message>
    <message>
        <source>The timer answered on %1 in %2 ms.</source>
        <translatorcomment>%1: a port, e.g. &quot;ttyUSB0 (CP2102, 10c4:ea60)&quot;; %2: milliseconds.</translatorcomment>
        <translation>Таймер ответил на %1 за %2 мс.</translation>
    </message>
    <message>
        <source>Verify eeprom</source>
        <translatorcomment>What the progress window says while the timer&apos;s memory is read back to compare it with what was written.</translatorcomment>
        <translation>Проверка EEPROM</translation>
    </message>
    <message>
        <source>Read eeprom</source>
        <translatorcomment>What the progress window says while the timer&apos;s memory (its EEPROM) is read.</translatorcomment>
        <translation>Чтение EEPROM</translation>
    </message>
    <message>
        <source>The port is not open.</source>
        <translation>Порт не открыт.</translation>
    </message>
    <message>
        <source>The line does not fall silent.</source>
        <translatorcomment>The serial line keeps bringing bytes when it should be quiet.</translatorcomment>
        <translation>Линия не затихает.</translation>
    </message>
    <message>
        <source>The line does not fall silent while the port was shared with %1.</source>
        <translatorcomment>%1: the other programs that had the port open, e.g. &quot;cat (pid 4242)&quot; or &quot;cat (pid 1), screen (pid 2)&quot;.</translatorcomment>
        <translation>Линия не затихает, пока порт совместно использовался с %1.</translation>
    </message>
    <message>
        <source>The timer did not answer.</source>
        <translation>Таймер не ответил.</translation>
    </message>
    <message>
        <source>The timer did not answer while the port was shared with %1.</source>
        <translatorcomment>%1: the other programs that had the port open, e.g. &quot;cat (pid 4242)&quot; or &quot;cat (pid 1), screen (pid 2)&quot;.</translatorcomment>
        <translation>Таймер не ответил, пока порт совместно использовался с %1.</translation>
    </message>
    <message>
        <source>The timer answered the command with another byte.</source>
        <translation>Таймер ответил на команду другим байтом.</translation>
    </message>
    <message>
        <source>The timer answered the command with another byte while the port was shared with %1.</source>
        <translatorcomment>%1: the other programs that had the port open, e.g. &quot;cat (pid 4242)&quot; or &quot;cat (pid 1), screen (pid 2)&quot;.</translatorcomment>
        <translation>Таймер ответил на команду другим байтом, пока порт совместно использовался с %1.</translation>
    </message>
    <message numerus="yes">
        <source>The timer stopped after %1 of %2 byte.</source>
        <translatorcomment>%1 bytes of %2 came; the plural form follows %2. English has one text for 1 byte and one for more: both take the same translation.</translatorcomment>
        <translation>
            <numerusform>Таймер перестал передавать после %1 из %2 байта.</numerusform>
            <numerusform>Таймер перестал передавать после %1 из %2 байт.</numerusform>
            <numerusform>Таймер перестал передавать после %1 из %2 байт.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The timer stopped after %1 of %2 byte while the port was shared with %3.</source>
        <translatorcomment>%1 bytes of %2 came; the plural form follows %2. English has one text for 1 byte and one for more: both take the same translation. %3: the other programs that had the port open, e.g. &quot;cat (pid 4242)&quot; or &quot;cat (pid 1), screen (pid 2)&quot;.</translatorcomment>
        <translation>
            <numerusform>Таймер перестал передавать после %1 из %2 байта, пока порт совместно использовался с %3.</numerusform>
            <numerusform>Таймер перестал передавать после %1 из %2 байт, пока порт совместно использовался с %3.</numerusform>
            <numerusform>Таймер перестал передавать после %1 из %2 байт, пока порт совместно использовался с %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The timer stopped after %1 of %2 bytes.</source>
        <translatorcomment>%1 bytes of %2 came; the plural form follows %2. English has one text for 1 byte and one for more: both take the same translation.</translatorcomment>
        <translation>
            <numerusform>Таймер перестал передавать после %1 из %2 байта.</numerusform>
            <numerusform>Таймер перестал передавать после %1 из %2 байт.</numerusform>
            <numerusform>Таймер перестал передавать после %1 из %2 байт.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The timer stopped after %1 of %2 bytes while the port was shared with %3.</source>
        <translatorcomment>%1 bytes of %2 came; the plural form follows %2. English has one text for 1 byte and one for more: both take the same translation. %3: the other programs that had the port open, e.g. &quot;cat (pid 4242)&quot; or &quot;cat (pid 1), screen (pid 2)&quot;.</translatorcomment>
        <translation>
            <numerusform>Таймер перестал передавать после %1 из %2 байта, пока порт совместно использовался с %3.</numerusform>
            <numerusform>Таймер перестал передавать после %1 из %2 байт, пока порт совместно использовался с %3.</numerusform>
            <numerusform>Таймер перестал передавать после %1 из %2 байт, пока порт совместно использовался с %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>The timer sent more than was asked.</source>
        <translation>Таймер отправил больше, чем было запрошено.</translation>
    </message>
    <message>
        <source>The timer sent more than was asked while the port was shared with %1.</source>
        <translatorcomment>%1: the other programs that had the port open, e.g. &quot;cat (pid 4242)&quot; or &quot;cat (pid 1), screen (pid 2)&quot;.</translatorcomment>
        <translation>Таймер отправил больше, чем было запрошено, пока порт совместно использовался с %1.</translation>
    </message>
    <message numerus="yes">
        <source>The line took only %1 of %2 byte.</source>
        <translatorcomment>The serial line took only %1 of the %2 bytes this program wrote. The plural form follows %2. English has one text for 1 byte and one for more: both take the same translation.</translatorcomment>
        <translation>
            <numerusform>Линия приняла только %1 из %2 байта.</numerusform>
            <numerusform>Линия приняла только %1 из %2 байт.</numerusform>
            <numerusform>Линия приняла только %1 из %2 байт.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The line took only %1 of %2 byte while the port was shared with %3.</source>
        <translatorcomment>The serial line took only %1 of the %2 bytes this program wrote. The plural form follows %2. English has one text for 1 byte and one for more: both take the same translation. %3: the other programs that had the port open, e.g. &quot;cat (pid 4242)&quot; or &quot;cat (pid 1), screen (pid 2)&quot;.</translatorcomment>
        <translation>
            <numerusform>Линия приняла только %1 из %2 байта, пока порт совместно использовался с %3.</numerusform>
            <numerusform>Линия приняла только %1 из %2 байт, пока порт совместно использовался с %3.</numerusform>
            <numerusform>Линия приняла только %1 из %2 байт, пока порт совместно использовался с %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The line took only %1 of %2 bytes.</source>
        <translatorcomment>The serial line took only %1 of the %2 bytes this program wrote. The plural form follows %2. English has one text for 1 byte and one for more: both take the same translation.</translatorcomment>
        <translation>
            <numerusform>Линия приняла только %1 из %2 байта.</numerusform>
            <numerusform>Линия приняла только %1 из %2 байт.</numerusform>
            <numerusform>Линия приняла только %1 из %2 байт.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The line took only %1 of %2 bytes while the port was shared with %3.</source>
        <translatorcomment>The serial line took only %1 of the %2 bytes this program wrote. The plural form follows %2. English has one text for 1 byte and one for more: both take the same translation. %3: the other programs that had the port open, e.g. &quot;cat (pid 4242)&quot; or &quot;cat (pid 1), screen (pid 2)&quot;.</translatorcomment>
        <translation>
            <numerusform>Линия приняла только %1 из %2 байта, пока порт совместно использовался с %3.</numerusform>
            <numerusform>Линия приняла только %1 из %2 байт, пока порт совместно использовался с %3.</numerusform>
            <numerusform>Линия приняла только %1 из %2 байт, пока порт совместно использовался с %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>This program was held up for over a second between two bytes; the timer gives up waiting after 1.5 s.</source>
        <translatorcomment>The computer stopped this program (busy, or asleep) between two bytes it sent to the timer.</translatorcomment>
        <translation>Эта программа была задержана больше чем на секунду между двумя байтами; таймер перестаёт ждать через 1,5 с.</translation>
    </message>
    <message>
        <source>This program was held up for over a second between two bytes; the timer gives up waiting after 1.5 s while the port was shared with %1.</source>
        <translatorcomment>%1: the other programs that had the port open, e.g. &quot;cat (pid 4242)&quot; or &quot;cat (pid 1), screen (pid 2)&quot;.</translatorcomment>
        <translation>Эта программа была задержана больше чем на секунду между двумя байтами; таймер перестаёт ждать через 1,5 с, пока порт совместно использовался с %1.</translation>
    </message>
    <message>
        <source>The line went away.</source>
        <translatorcomment>The serial device failed or was unplugged.</translatorcomment>
        <translation>Линия пропала.</translation>
    </message>
    <message>
        <source>The line went away while the port was shared with %1.</source>
        <translatorcomment>%1: the other programs that had the port open, e.g. &quot;cat (pid 4242)&quot; or &quot;cat (pid 1), screen (pid 2)&quot;.</translatorcomment>
        <translation>Линия пропала, пока порт совместно использовался с %1.</translation>
    </message>
    <message>
        <source>The ports there are:</source>
        <translatorcomment>A list of the ports, one a line, follows on the next line.</translatorcomment>
        <translation>Имеющиеся порты:</translation>
    </message>
    <message>
        <source>The exclusive flag of %1 is still set, though no program that this user may see has the port open: most likely one that had it was killed before it could clear the flag.</source>
        <translatorcomment>%1: a port&apos;s name. The flag is the serial terminal&apos;s exclusive-use flag (TIOCEXCL).</translatorcomment>
        <translation>Флаг монопольного доступа к %1 всё ещё установлен, хотя ни одна программа, видимая этому пользователю, не держит порт открытым: скорее всего, программу, которая его открыла, завершили прежде, чем она успела снять флаг.</translation>
    </message>
    <message>
        <source>Opening the port once as root clears it: %1.</source>
        <translatorcomment>&quot;it&quot; is the exclusive flag of the sentence before. %1: a command, e.g. &quot;sudo vantrelprog-cli check ttyUSB0&quot;.</translatorcomment>
        <translation>Однократное открытие порта от имени root снимает его: %1.</translation>
    </message>
    <message>
        <source>If the flag comes back, %1 names the program of another user that sets it.</source>
        <translatorcomment>%1: a command, e.g. &quot;sudo fuser -v /dev/ttyUSB0&quot;.</translatorcomment>
        <translation>Если флаг появится снова, %1 покажет программу другого пользователя, которая его устанавливает.</translation>
    </message>
    <message>
        <source>Another program holds %1: close it, then try again.</source>
        <translatorcomment>%1: a port&apos;s name.</translatorcomment>
        <translation>%1 занят другой программой: закройте её и попробуйте снова.</translation>
    </message>
    <message>
        <source>Another program holds %1; %2 names it.</source>
        <translatorcomment>%1: a port&apos;s name; %2: a command, e.g. &quot;sudo fuser -v /dev/ttyUSB0&quot;.</translatorcomment>
        <translation>%1 занят другой программой; %2 покажет, какой.</translation>
    </message>
    <message>
        <source>%1 is held by %2.</source>
        <translatorcomment>%1: a port&apos;s name; %2: the programs that have it open, e.g. &quot;cat (pid 4242)&quot;.</translatorcomment>
        <translation>%1 занят программой %2.</translation>
    </message>
    <message>
        <source>Close it, then try again.</source>
        <translatorcomment>&quot;it&quot;: the program named in the sentence before, which holds the port.</translatorcomment>
        <translation>Закройте её и попробуйте снова.</translation>
    </message>
    <message>
        <source>%1 belongs to the group %2.</source>
        <translatorcomment>%1: a port&apos;s name; %2: a user group of the system, e.g. &quot;dialout&quot;.</translatorcomment>
        <translation>%1 принадлежит группе %2.</translation>
    </message>
    <message>
        <source>This program has that group, yet the port&apos;s permissions keep it out: %1 shows them.</source>
        <translatorcomment>%1: a command, e.g. &quot;ls -l /dev/ttyUSB0&quot;.</translatorcomment>
        <translation>У этой программы есть эта группа, но права доступа к порту её не пускают: %1 покажет их.</translation>
    </message>
    <message>
        <source>You are in %1, but this session started before: log out and in again.</source>
        <translatorcomment>%1: a user group of the system, e.g. &quot;dialout&quot;.</translatorcomment>
        <translation>Вы в группе %1, но этот сеанс начался раньше: выйдите из системы и войдите снова.</translation>
    </message>
    <message>
        <source>Add yourself: %1, then log in again.</source>
        <translatorcomment>%1: a command, e.g. &quot;sudo usermod -aG dialout $USER&quot;.</translatorcomment>
        <translation>Добавьте себя: %1, затем войдите снова.</translation>
    </message>
    <message>
        <source>%1 is not there, and no serial port is plugged in.</source>
        <translatorcomment>%1: a port&apos;s name.</translatorcomment>
        <translation>%1 нет, и ни один последовательный порт не подключён.</translation>
    </message>
    <message>
        <source>%1 is not there.</source>
        <translatorcomment>%1: a port&apos;s name.</translatorcomment>
        <translation>%1 нет.</translation>
    </message>
    <message>
        <source>%1 is %2, a built-in port.</source>
        <translatorcomment>%1: a port&apos;s name such as &quot;Com1&quot;; %2: the device it stands for, e.g. &quot;/dev/ttyS0&quot;.</translatorcomment>
        <translation>%1 — это %2, встроенный порт.</translation>
    </message>
    <message>
        <source>Is the timer switched on, and the cable seated in the timer? Is %1 the timer&apos;s port?</source>
        <translatorcomment>%1: a port&apos;s name.</translatorcomment>
        <translation>Включён ли таймер и плотно ли вставлен кабель в таймер? %1 — это порт таймера?</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translatorcomment>In a port&apos;s listing: the adapter&apos;s serial number, e.g. &quot;ttyUSB0 — CP2102 (10c4:ea60, serial 0001)&quot;.</translatorcomment>
        <translation>серийный № %1</translation>
    </message>
    <message>
        <source>No serial port is plugged in.</source>
        <translation>Ни один последовательный порт не подключён.</translation>
    </message>
    <message numerus="yes">
        <source>it holds more than %1 bytes, far more than a record of the order ever does</source>
        <translatorcomment>Follows a path and a colon: the file in which a folder of kept copies (earlier versions, backups) records the order they were saved in is far too large. %1 is 1048576 and picks the plural form.</translatorcomment>
        <translation>
            <numerusform>файл содержит более %1 байта, намного больше, чем когда-либо бывает в записи порядка</numerusform>
            <numerusform>файл содержит более %1 байт, намного больше, чем когда-либо бывает в записи порядка</numerusform>
            <numerusform>файл содержит более %1 байт, намного больше, чем когда-либо бывает в записи порядка</numerusform>
        </translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop. It: a name the program was to read or write.</translatorcomment>
        <translation>это папка, а не файл</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop.</translatorcomment>
        <translation>это именованный канал, а не файл</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop.</translatorcomment>
        <translation>это устройство, а не файл</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop.</translatorcomment>
        <translation>это сокет, а не файл</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop.</translatorcomment>
        <translation>это не обычный файл</translation>
    </message>
    <message numerus="yes">
        <source>it holds %1 bytes; a configuration file holds at most %2</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop. It: the file; %1 is its size in bytes (always more than %2), which picks the plural form; %2 the most a configuration file holds (65536).</translatorcomment>
        <translation>
            <numerusform>файл содержит %1 байт; файл конфигурации содержит не более %2</numerusform>
            <numerusform>файл содержит %1 байта; файл конфигурации содержит не более %2</numerusform>
            <numerusform>файл содержит %1 байт; файл конфигурации содержит не более %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it holds more than %1 bytes; a configuration file holds at most %2</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop. It: a file that grew while it was read; %1 and %2 are both the most a configuration file holds (65536); %1 picks the plural form.</translatorcomment>
        <translation>
            <numerusform>файл содержит более %1 байта; файл конфигурации содержит не более %2</numerusform>
            <numerusform>файл содержит более %1 байт; файл конфигурации содержит не более %2</numerusform>
            <numerusform>файл содержит более %1 байт; файл конфигурации содержит не более %2</numerusform>
        </translation>
    </message>
    <message>
        <source>another program is saving there and has kept %1 locked for %2 s</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop. There: a folder of kept copies; %1 is the lock file&apos;s path, %2 a number of seconds (s).</translatorcomment>
        <translation>другая программа сохраняет туда и держит %1 заблокированным уже %2 с</translation>
    </message>
    <message>
        <source>cannot lock %1: %2</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop. %1 is the lock file of a folder of kept copies, %2 the system&apos;s reason.</translatorcomment>
        <translation>невозможно заблокировать %1: %2</translation>
    </message>
    <message>
        <source>the folder did not reach the disk (%1)</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop. The file was saved, but the folder&apos;s new entry for it may not be on the disk yet; %1 is the system&apos;s reason.</translatorcomment>
        <translation>папка не записана на диск (%1)</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which does not exist</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop. %1 is a part of a folder&apos;s path, a symbolic link; %2 where it leads.</translatorcomment>
        <translation>%1 — ссылка на несуществующий путь %2</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop. %1 is a part of a folder&apos;s path that is a file.</translatorcomment>
        <translation>%1 не является папкой</translation>
    </message>
    <message>
        <source>every name for %1 is taken</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop. %1 is a date and time such as 2026-12-14_08-13-27: the names of kept copies for that second are all used.</translatorcomment>
        <translation>все имена для %1 уже заняты</translation>
    </message>
    <message>
        <source>cannot record the copy in %1: </source>
        <extracomment>What follows the colon is why the record could not be written.</extracomment>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop. %1 is the file that records the order of the kept copies; what follows the colon (keep the trailing space) is why it could not be written.</translatorcomment>
        <translation>невозможно записать копию в %1: </translation>
    </message>
    <message>
        <source>no file name is given</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop.</translatorcomment>
        <translation>не указано имя файла</translation>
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
    <name>vantrel::ConfigurationSheet</name>
    <message>
        <source>%1, with changes not saved</source>
        <translation>%1, с несохранёнными изменениями</translation>
    </message>
    <message>
        <source>read from the timer, %1</source>
        <extracomment>The sheet&apos;s heading for what was read from the timer; %1 is the date and time.</extracomment>
        <translation>считано из таймера, %1</translation>
    </message>
    <message>
        <source>in no file yet</source>
        <extracomment>The sheet&apos;s heading for a configuration that no file holds yet.</extracomment>
        <translation>ещё ни в одном файле</translation>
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
        <translation>Крыло</translation>
    </message>
    <message>
        <source>Rudder</source>
        <comment>column</comment>
        <extracomment>The rudder&apos;s column in the sheet&apos;s tables: as short as flyers write it.</extracomment>
        <translatorcomment>A short column head; unsure whether flyers of every language abbreviate the servo so (German: HLW for Höhenleitwerk, SR for Seitenruder). The full name is the field table&apos;s.</translatorcomment>
        <translation>Руль</translation>
    </message>
    <message>
        <source>value</source>
        <extracomment>The head of the column of the shared settings&apos; values.</extracomment>
        <translation>значение</translation>
    </message>
    <message>
        <source>Shared settings</source>
        <translation>Общие настройки</translation>
    </message>
    <message>
        <source>Servo limits</source>
        <extracomment>The head of the table of the servos&apos; pulse limits, beside its columns &quot;lower, ms&quot; and &quot;upper, ms&quot;.</extracomment>
        <translation>Пределы сервоприводов</translation>
    </message>
    <message>
        <source>lower, ms</source>
        <extracomment>The servos&apos; lower pulse limits, in milliseconds.</extracomment>
        <translation>нижний, мс</translation>
    </message>
    <message>
        <source>upper, ms</source>
        <extracomment>The servos&apos; upper pulse limits, in milliseconds.</extracomment>
        <translation>верхний, мс</translation>
    </message>
    <message>
        <source>Positions</source>
        <extracomment>The head of the column of a data set&apos;s servo position rows.</extracomment>
        <translation>Положения</translation>
    </message>
    <message>
        <source>Dethermalize delay, s</source>
        <translation>Задержка DT, с</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <source>Delay, s</source>
        <translation>Задержка, с</translation>
    </message>
    <message>
        <source>whole, s</source>
        <extracomment>&quot;whole&quot;: the running time from the launch to the end of each step, in seconds.</extracomment>
        <translatorcomment>Unsure of the flyers&apos; word: the running time from the launch to the end of each step (a cumulative time).</translatorcomment>
        <translation>всего, с</translation>
    </message>
    <message>
        <source>Fingerprint %1</source>
        <extracomment>%1 is the image&apos;s fingerprint, twelve hexadecimal digits that match the sheet to its file.</extracomment>
        <translation>Отпечаток %1</translation>
    </message>
    <message>
        <source>%1 · page %2 of %3</source>
        <extracomment>%1 names the file or where else the image came from.</extracomment>
        <translation>%1 · страница %2 из %3</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The code of this translation&apos;s language, for the HTML page&apos;s lang attribute (de, fr, zh-CN): the tag browsers and screen readers go by.</extracomment>
        <translation>ru</translation>
    </message>
</context>
<context>
    <name>vantrel::CopyDataSetWindow</name>
    <message>
        <source>Copy data set</source>
        <translation>Копировать набор данных</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Reads with the next row: &quot;Copy Data Set 1 onto Data Set 3&quot;.</extracomment>
        <translatorcomment>The label before the data set shown; with the next row it reads &quot;Copy Data Set 1 onto Data Set 3&quot;.</translatorcomment>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>onto</source>
        <extracomment>Reads with the row above: &quot;Copy Data Set 1 onto Data Set 3&quot;.</extracomment>
        <translatorcomment>The label before the list of data sets to copy onto; reads with the row above.</translatorcomment>
        <translation>в</translation>
    </message>
</context>
<context>
    <name>vantrel::DataSetCopy</name>
    <message>
        <source>Copy Data Set %1 onto Data Set %2</source>
        <extracomment>A step of the edit history, shown after &quot;Undo&quot;/&quot;Redo&quot;.</extracomment>
        <translation>Копировать набор данных %1 в набор данных %2</translation>
    </message>
    <message>
        <source>Data Set %1 holds other values.
Do you want to replace them with those of Data Set %2?</source>
        <translation>Набор данных %1 содержит другие значения.
Заменить их значениями набора данных %2?</translation>
    </message>
</context>
<context>
    <name>vantrel::DataSetPage</name>
    <message>
        <source>Hook Release:</source>
        <extracomment>the frame around the step grid of the hook release script</extracomment>
        <translatorcomment>the script of steps after the hook releases (the bunt)</translatorcomment>
        <translation>Отцепка:</translation>
    </message>
</context>
<context>
    <name>vantrel::EarlierVersionWindow</name>
    <message>
        <source>Open earlier version</source>
        <translation>Открыть предыдущую версию</translation>
    </message>
    <message>
        <source>Saved</source>
        <extracomment>Column heads: when a version was saved, and its size in bytes.</extracomment>
        <translatorcomment>Column head: when the version was saved (date and time below it).</translatorcomment>
        <translation>Сохранено</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Earlier versions</source>
        <translation>Предыдущие версии</translation>
    </message>
    <message>
        <source>Difference from the window</source>
        <translation>Отличие от окна</translation>
    </message>
    <message>
        <source>Data set</source>
        <translation>Набор данных</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Поле</translation>
    </message>
    <message>
        <source>In this version</source>
        <translation>В этой версии</translation>
    </message>
    <message>
        <source>In the window</source>
        <translation>В окне</translation>
    </message>
    <message>
        <source>Fields that differ</source>
        <translation>Различающиеся поля</translation>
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
            <numerusform>%1 байта</numerusform>
            <numerusform>%1 байт</numerusform>
        </translation>
    </message>
    <message>
        <source>This version holds what the window shows.</source>
        <translation>Эта версия содержит то же, что показывает окно.</translation>
    </message>
    <message>
        <source>%1 field differs from the window:</source>
        <translation>%1 поле отличается от окна:</translation>
    </message>
    <message numerus="yes">
        <source>%1 fields differ from the window:</source>
        <translatorcomment>Any count but one (one has a text of its own); the plural form follows the count.</translatorcomment>
        <translation>
            <numerusform>%1 поле отличается от окна:</numerusform>
            <numerusform>%1 поля отличаются от окна:</numerusform>
            <numerusform>%1 полей отличаются от окна:</numerusform>
        </translation>
    </message>
    <message>
        <source>There are no earlier versions.</source>
        <translation>Предыдущих версий нет.</translation>
    </message>
    <message>
        <source>This version cannot be read: %1</source>
        <translatorcomment>%1 is the system&apos;s reason.</translatorcomment>
        <translation>Эту версию невозможно прочитать: %1</translation>
    </message>
</context>
<context>
    <name>vantrel::FieldHelp</name>
    <message>
        <source>about %1</source>
        <extracomment>a step of the voltage&apos;s range, in millivolts: &quot;about 5&quot;</extracomment>
        <translation>около %1</translation>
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
        <translation>Загрузить текущее содержимое %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %2 bytes; a configuration holds %3</source>
        <translatorcomment>%1 is a file&apos;s name, %2 its size (the plural form follows it), %3 always 384, the size of a configuration: its word takes the form for 384.</translatorcomment>
        <translation>
            <numerusform>%1 содержит %2 байт; конфигурация содержит %3 байта</numerusform>
            <numerusform>%1 содержит %2 байта; конфигурация содержит %3 байта</numerusform>
            <numerusform>%1 содержит %2 байт; конфигурация содержит %3 байта</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no folder for backups</source>
        <translation>Нет папки для резервных копий</translation>
    </message>
    <message>
        <source>There are no backups yet</source>
        <translation>Резервных копий ещё нет</translation>
    </message>
    <message>
        <source>Program! keeps the timer&apos;s previous image in %1 before it writes.</source>
        <extracomment>&quot;Program!&quot; is the Do menu&apos;s item that writes the timer.</extracomment>
        <translatorcomment>&quot;Program!&quot; is the Do menu&apos;s item that writes the timer: use its translation there. %1 is a folder.</translatorcomment>
        <translation>«Запрограммировать!» перед записью сохраняет предыдущий образ таймера в %1.</translation>
    </message>
    <message>
        <source>File Created: %1</source>
        <translation>Файл создан: %1</translation>
    </message>
    <message>
        <source>File Saved</source>
        <translation>Файл сохранён</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened.</source>
        <translation>После открытия файл %1 был изменён другой программой.</translation>
    </message>
    <message>
        <source>Overwrite replaces what it holds now with the window&apos;s values; that content is kept as an earlier version of the file.</source>
        <extracomment>&quot;Overwrite&quot; is the box&apos;s button of that name.</extracomment>
        <translatorcomment>&quot;Overwrite&quot; is the box&apos;s button &amp;Overwrite (context vantrel::MessageBoxService), without its accelerator.</translatorcomment>
        <translation>«Перезаписать» заменяет его текущее содержимое значениями из окна; это содержимое сохраняется как предыдущая версия файла.</translation>
    </message>
    <message>
        <source>%1 is a backup of the timer&apos;s image</source>
        <translatorcomment>The timer&apos;s image: the whole configuration as the timer holds it.</translatorcomment>
        <translation>%1 — резервная копия образа таймера</translation>
    </message>
    <message>
        <source>Backups stay as they were read, and the oldest go once there are more than %1. Choose a name of your own for this configuration.</source>
        <translation>Резервные копии остаются такими, какими были прочитаны, а самые старые удаляются, когда их становится больше %1. Выберите для этой конфигурации собственное имя.</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <extracomment>The question a box asks before a command drops unsaved changes; its buttons are Yes (save), No (drop them) and Cancel.</extracomment>
        <translatorcomment>A question, answered Yes (save), No or Cancel; written as one where the language asks with a question mark.</translatorcomment>
        <translation>Сохранить изменения?</translation>
    </message>
    <message>
        <source>The changes are in no file yet.</source>
        <translation>Изменения ещё не сохранены ни в одном файле.</translation>
    </message>
    <message>
        <source>The changes to %1 are not saved.</source>
        <translation>Изменения в %1 не сохранены.</translation>
    </message>
    <message>
        <source>The window has no unsaved changes. Load what the file holds now?</source>
        <translation>В окне нет несохранённых изменений. Загрузить текущее содержимое файла?</translation>
    </message>
</context>
<context>
    <name>vantrel::FileDialogService</name>
    <message>
        <source>All files</source>
        <translatorcomment>A file chooser&apos;s filter; the pattern &quot; (*)&quot; follows.</translatorcomment>
        <translation>Все файлы</translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation>Изображения PNG</translation>
    </message>
    <message>
        <source>SVG drawings</source>
        <translation>Рисунки SVG</translation>
    </message>
    <message>
        <source>PDF documents</source>
        <translation>Документы PDF</translation>
    </message>
    <message>
        <source>HTML pages</source>
        <translation>Страницы HTML</translation>
    </message>
    <message>
        <source>Vantrel Files</source>
        <translatorcomment>The pattern &quot;(*.vtl)&quot; follows with no space between (the English filter is written that way); each translation ends in a space so that it reads &quot;... (*.vtl)&quot;.</translatorcomment>
        <translation>Файлы Vantrel </translation>
    </message>
</context>
<context>
    <name>vantrel::FileFailure</name>
    <message>
        <source>Cannot open the file %1</source>
        <translation>Не удаётся открыть файл %1</translation>
    </message>
    <message>
        <source>Cannot read the file %1</source>
        <translation>Не удаётся прочитать файл %1</translation>
    </message>
    <message>
        <source>Cannot write the file %1</source>
        <translation>Не удаётся записать файл %1</translation>
    </message>
</context>
<context>
    <name>vantrel::FileVersions</name>
    <message>
        <source>It cannot be read.</source>
        <translatorcomment>It: the file about to be saved over.</translatorcomment>
        <translation>Файл невозможно прочитать.</translation>
    </message>
    <message>
        <source>It cannot be read: %1.</source>
        <translatorcomment>It: the file about to be saved over; %1 is the system&apos;s reason.</translatorcomment>
        <translation>Файл невозможно прочитать: %1.</translation>
    </message>
    <message>
        <source>There is no folder for earlier versions: %1.</source>
        <translation>Нет папки для предыдущих версий: %1.</translation>
    </message>
    <message>
        <source>It cannot be kept in %1: %2.</source>
        <translatorcomment>It: what the file holds now; %1 is a folder, %2 the system&apos;s reason.</translatorcomment>
        <translation>Содержимое невозможно сохранить в %1: %2.</translation>
    </message>
    <message>
        <source>What %1 holds now cannot be kept as an earlier version.</source>
        <translation>Текущее содержимое %1 невозможно сохранить как предыдущую версию.</translation>
    </message>
    <message>
        <source>%1
Save over %2 all the same? Its present content is then gone.</source>
        <extracomment>%1 is why the file&apos;s content cannot be kept, one sentence; %2 the file&apos;s name.</extracomment>
        <translation>%1
Всё равно сохранить поверх %2? Его текущее содержимое будет потеряно.</translation>
    </message>
    <message>
        <source>%1 holds what the window shows</source>
        <translation>%1 содержит то же, что показывает окно</translation>
    </message>
    <message>
        <source>Open earlier version</source>
        <extracomment>A step of the edit history, shown after &quot;Undo&quot;/&quot;Redo&quot;.</extracomment>
        <translation>Открыть предыдущую версию</translation>
    </message>
    <message>
        <source>The window holds no file</source>
        <translation>В окне не открыт ни один файл</translation>
    </message>
    <message>
        <source>Earlier versions are kept of a file each time a save replaces it. Open or save a file first.</source>
        <translation>Предыдущие версии файла сохраняются каждый раз, когда сохранение его заменяет. Сначала откройте или сохраните файл.</translation>
    </message>
    <message>
        <source>There is no folder for earlier versions</source>
        <translation>Нет папки для предыдущих версий</translation>
    </message>
    <message>
        <source>There are no earlier versions of %1 yet</source>
        <translation>Предыдущих версий %1 ещё нет</translation>
    </message>
    <message>
        <source>A version is kept in %1 each time a save replaces the file.</source>
        <translation>Каждый раз, когда сохранение заменяет файл, в %1 сохраняется версия.</translation>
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
    <message>
        <source>Compare with timer</source>
        <extracomment>Title of the window that lists the fields the timer holds otherwise than the window.</extracomment>
        <translation>Сравнить с таймером</translation>
    </message>
    <message>
        <source>Differing fields</source>
        <translation>Различающиеся поля</translation>
    </message>
    <message>
        <source>The timer holds the same values as this window.</source>
        <translation>Таймер содержит те же значения, что и это окно.</translation>
    </message>
</context>
<context>
    <name>vantrel::ImageProgramming</name>
    <message>
        <source>The timer already held these values: nothing was written.</source>
        <translation>Таймер уже содержал эти значения: ничего не записано.</translation>
    </message>
    <message>
        <source>Backup Error</source>
        <extracomment>A box&apos;s whole message when the timer&apos;s image could not be kept before programming.</extracomment>
        <translation>Ошибка резервной копии</translation>
    </message>
    <message>
        <source>There is no folder for the backup: %1.
%2</source>
        <extracomment>%1 says why there is no folder; %2 that nothing was written to the timer.</extracomment>
        <translation>Нет папки для резервной копии: %1.
%2</translation>
    </message>
    <message>
        <source>The backup cannot be kept in %1: %2.
%3</source>
        <extracomment>%1 is a folder, %2 why it cannot be kept there, %3 says that nothing was written to the timer.</extracomment>
        <translation>Не удаётся сохранить резервную копию в %1: %2.
%3</translation>
    </message>
    <message>
        <source>The timer&apos;s previous image is in %1</source>
        <extracomment>%1 is the path of the backup file holding what the timer held before.</extracomment>
        <translatorcomment>&quot;image&quot;: the timer&apos;s whole configuration as its bytes; check the word a flyer would use.</translatorcomment>
        <translation>Предыдущий образ таймера находится в %1</translation>
    </message>
    <message>
        <source>%1 Program! again, or program the backup, puts it right.</source>
        <extracomment>After how far a write came; &quot;Program!&quot; is the command of the Do menu.</extracomment>
        <translatorcomment>The quoted command is the Do menu&apos;s &quot;Program!&quot;: keep it as that menu item reads.</translatorcomment>
        <translation>%1 Это исправит повторное «Запрограммировать!» или программирование резервной копии.</translation>
    </message>
    <message>
        <source>1 field was left as the timer held it; Compare with timer... shows it.</source>
        <extracomment>&quot;Compare with timer...&quot; is the command of the Do menu.</extracomment>
        <translatorcomment>The quoted command is the Do menu&apos;s &quot;Compare with timer...&quot;: keep it as that menu item reads.</translatorcomment>
        <translation>1 поле оставлено таким, как в таймере; его покажет «Сравнить с таймером...».</translation>
    </message>
    <message numerus="yes">
        <source>%1 fields were left as the timer held them; Compare with timer... shows them.</source>
        <translatorcomment>The quoted command is the Do menu&apos;s &quot;Compare with timer...&quot;: keep it as that menu item reads.</translatorcomment>
        <translation>
            <numerusform>%1 поле оставлено таким, как в таймере; его покажет «Сравнить с таймером...».</numerusform>
            <numerusform>%1 поля оставлены такими, как в таймере; их покажет «Сравнить с таймером...».</numerusform>
            <numerusform>%1 полей оставлены такими, как в таймере; их покажет «Сравнить с таймером...».</numerusform>
        </translation>
    </message>
    <message>
        <source>Programming compleeted</source>
        <translation>Программирование завершено</translation>
    </message>
</context>
<context>
    <name>vantrel::ImageTransfers</name>
    <message>
        <source>The window&apos;s values are unchanged.</source>
        <translation>Значения в окне не изменены.</translation>
    </message>
    <message numerus="yes">
        <source>and %1 more</source>
        <extracomment>The last line of a list of fields, counting those not named.</extracomment>
        <translation>
            <numerusform>и ещё %1</numerusform>
            <numerusform>и ещё %1</numerusform>
            <numerusform>и ещё %1</numerusform>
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
        <translation>%1 Повторное программирование это исправит.</translation>
    </message>
    <message>
        <source>Program compleeted</source>
        <translation>Программирование завершено</translation>
    </message>
    <message>
        <source>Readout compleeted</source>
        <translation>Чтение завершено</translation>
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
    <name>vantrel::MessageBoxService</name>
    <message>
        <source>&amp;Overwrite</source>
        <translatorcomment>A button beside &quot;Save as...&quot; and Qt&apos;s Cancel; their accelerators must differ.</translatorcomment>
        <translation>&amp;Перезаписать</translation>
    </message>
    <message>
        <source>&amp;Save as...</source>
        <translation>Сохранить &amp;как...</translation>
    </message>
</context>
<context>
    <name>vantrel::PortHandle</name>
    <message>
        <source>Port busy or not exist!</source>
        <translatorcomment>The box&apos;s text when the timer&apos;s port does not open (the English is the original program&apos;s, faults and all).</translatorcomment>
        <translation>Порт занят или не существует!</translation>
    </message>
</context>
<context>
    <name>vantrel::PortList</name>
    <message>
        <source>%1 — not plugged in</source>
        <translatorcomment>An entry of the port list: the port in use (%1), whose device is not there.</translatorcomment>
        <translation>%1 — не подключён</translation>
    </message>
</context>
<context>
    <name>vantrel::ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Ход выполнения</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Процент</translation>
    </message>
    <message>
        <source>Static</source>
        <extracomment>The status line&apos;s text until the transfer names what it does; hardly ever seen.</extracomment>
        <translatorcomment>A placeholder in the status line until the transfer names what it does; rendered as a request to wait, not as the word &quot;static&quot;.</translatorcomment>
        <translation>Подождите</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>How much of the transfer is done, in percent: &quot;0%&quot; to &quot;100%&quot;.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Reading the timer</source>
        <extracomment>Title of the small window a read from the timer shows while it runs.</extracomment>
        <translation>Чтение таймера</translation>
    </message>
    <message>
        <source>Programming the timer</source>
        <extracomment>Title of the small window a write to the timer shows while it runs.</extracomment>
        <translation>Программирование таймера</translation>
    </message>
</context>
<context>
    <name>vantrel::RangeBringing</name>
    <message>
        <source>Bring into range</source>
        <extracomment>A step of the edit history, shown after &quot;Undo&quot;/&quot;Redo&quot;.</extracomment>
        <translatorcomment>A step of the edit history (after &quot;Undo&quot;): values the windows cannot show brought to the nearest they can.</translatorcomment>
        <translation>Привести к диапазону</translation>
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
        <translation>Приведено к диапазону: %1</translation>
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
        <translation>%1: от %2 до %3</translation>
    </message>
    <message>
        <source>%1: %2 to %3 in steps of %4</source>
        <extracomment>a field&apos;s range and the step it moves in: &quot;Tow delay, ms: 0 to 5,100 in steps of 20&quot;</extracomment>
        <translation>%1: от %2 до %3 с шагом %4</translation>
    </message>
</context>
<context>
    <name>vantrel::ReviewChangesWindow</name>
    <message>
        <source>Review changes</source>
        <extracomment>Title of the window that lists the fields to program, each with a tick.</extracomment>
        <translation>Просмотр изменений</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>How many fields the timer holds otherwise, then how many it holds alike.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 field differs</source>
        <translation>%1 поле отличается</translation>
    </message>
    <message numerus="yes">
        <source>%1 fields differ</source>
        <translation>
            <numerusform>%1 поле отличается</numerusform>
            <numerusform>%1 поля отличаются</numerusform>
            <numerusform>%1 полей отличаются</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is the same</source>
        <translation>%1 совпадает</translation>
    </message>
    <message numerus="yes">
        <source>%1 are the same</source>
        <translation>
            <numerusform>%1 совпадает</numerusform>
            <numerusform>%1 совпадают</numerusform>
            <numerusform>%1 совпадают</numerusform>
        </translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Сводка</translation>
    </message>
    <message>
        <source>Fields to program</source>
        <translation>Поля для программирования</translation>
    </message>
    <message>
        <source>Cannot be programmed</source>
        <translation>Невозможно запрограммировать</translation>
    </message>
    <message>
        <source>Write</source>
        <extracomment>Heading of the column of ticks: whether the row&apos;s field is written to the timer.</extracomment>
        <translatorcomment>Heading of the column of ticks: whether the row&apos;s field is written to the timer.</translatorcomment>
        <translation>Записать</translation>
    </message>
    <message>
        <source>Tick &amp;all</source>
        <translation>Отметить &amp;все</translation>
    </message>
    <message>
        <source>Tick &amp;none</source>
        <translation>&amp;Снять все отметки</translation>
    </message>
    <message>
        <source>&amp;Program</source>
        <translation>&amp;Запрограммировать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>%1 would lie below the lower limit: tick both limits of the servo, or neither.</source>
        <translatorcomment>%1 names one or more upper limits (&quot;Wing upper limit&quot;).</translatorcomment>
        <translation>%1 оказался бы ниже нижнего предела: отметьте оба предела сервопривода или ни одного.</translation>
    </message>
    <message numerus="yes">
        <source>%1 ticked to be programmed</source>
        <translation>
            <numerusform>%1 отмечено для программирования</numerusform>
            <numerusform>%1 отмечено для программирования</numerusform>
            <numerusform>%1 отмечено для программирования</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>How many fields differ and are alike, then how many of them are ticked.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>none ticked to be programmed</source>
        <translation>ничего не отмечено для программирования</translation>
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
    <message>
        <source>Step %1, %2 to %3: stabilizer %4, wing %5, rudder %6</source>
        <extracomment>what the chart shows of one step, for a screen reader</extracomment>
        <translation>Шаг %1, от %2 до %3: стабилизатор %4, крыло %5, руль направления %6</translation>
    </message>
    <message>
        <source>s</source>
        <extracomment>unit of the time scale: seconds</extracomment>
        <translation>с</translation>
    </message>
    <message>
        <source>Save as PNG...</source>
        <translation>Сохранить как PNG...</translation>
    </message>
    <message>
        <source>Save as SVG...</source>
        <translation>Сохранить как SVG...</translation>
    </message>
    <message>
        <source>Script chart</source>
        <translation>График сценария</translation>
    </message>
</context>
<context>
    <name>vantrel::ScriptEditor</name>
    <message>
        <source>whole</source>
        <extracomment>the head of the step grid&apos;s column of the time from the script&apos;s start to each step&apos;s end</extracomment>
        <translation>всего</translation>
    </message>
</context>
<context>
    <name>vantrel::ScriptPicture</name>
    <message>
        <source>Cannot save the picture %1</source>
        <translation>Не удаётся сохранить изображение %1</translation>
    </message>
    <message>
        <source>The drawing could not be started.</source>
        <translation>Не удалось начать рисование.</translation>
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
<context>
    <name>vantrel::SheetChart</name>
    <message>
        <source>Script chart, Data Set %1</source>
        <translation>График сценария, набор данных %1</translation>
    </message>
</context>
<context>
    <name>vantrel::SheetCommands</name>
    <message>
        <source>Print</source>
        <extracomment>The title of the print preview window.</extracomment>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Cannot save the sheet %1</source>
        <translatorcomment>The sheet is the printable summary of a configuration (menu items &quot;Print...&quot; and &quot;Export sheet...&quot;); keep the term those menu items use.</translatorcomment>
        <translation>Не удаётся сохранить лист %1</translation>
    </message>
</context>
<context>
    <name>vantrel::SheetFile</name>
    <message>
        <source>A sheet is written as PDF or HTML: the name ends in .pdf or .html.</source>
        <translatorcomment>The sheet is the printable summary of a configuration (menu items &quot;Print...&quot; and &quot;Export sheet...&quot;); keep the term those menu items use.</translatorcomment>
        <translation>Лист записывается в формате PDF или HTML: имя оканчивается на .pdf или .html.</translation>
    </message>
    <message>
        <source>The sheet could not be drawn.</source>
        <translatorcomment>The sheet is the printable summary of a configuration (menu items &quot;Print...&quot; and &quot;Export sheet...&quot;); keep the term those menu items use.</translatorcomment>
        <translation>Не удалось нарисовать лист.</translation>
    </message>
</context>
<context>
    <name>vantrel::SpinEdit</name>
    <message>
        <source>%1 up</source>
        <extracomment>the up arrow of an up-down edit: &quot;Tow position, Wing up&quot;</extracomment>
        <translation>%1 вверх</translation>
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
        <translation>В таймер ничего не записано.</translation>
    </message>
    <message numerus="yes">
        <source>The timer is now partly written: %1 of the %2 changed bytes went out; the rest was not sent.</source>
        <translatorcomment>%1 of %2 bytes went out to the timer before the write failed; the plural form follows %2.</translatorcomment>
        <translation>
            <numerusform>Таймер теперь записан лишь частично: отправлено %1 из %2 изменённого байта; остальное не отправлено.</numerusform>
            <numerusform>Таймер теперь записан лишь частично: отправлено %1 из %2 изменённых байт; остальное не отправлено.</numerusform>
            <numerusform>Таймер теперь записан лишь частично: отправлено %1 из %2 изменённых байт; остальное не отправлено.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The timer is now partly written: %1 of the %2 bytes went out; the rest was not sent.</source>
        <translatorcomment>%1 of %2 bytes went out to the timer before the write failed; the plural form follows %2.</translatorcomment>
        <translation>
            <numerusform>Таймер теперь записан лишь частично: отправлено %1 из %2 байта; остальное не отправлено.</numerusform>
            <numerusform>Таймер теперь записан лишь частично: отправлено %1 из %2 байт; остальное не отправлено.</numerusform>
            <numerusform>Таймер теперь записан лишь частично: отправлено %1 из %2 байт; остальное не отправлено.</numerusform>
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
        <translation>Ошибка чтения</translation>
    </message>
    <message>
        <source>Write Error</source>
        <extracomment>A box&apos;s whole message when the timer could not be written.</extracomment>
        <translation>Ошибка записи</translation>
    </message>
    <message>
        <source>Verify Error</source>
        <extracomment>A box&apos;s whole message when the timer, read back after a write, did not hold what was written.</extracomment>
        <translation>Ошибка проверки</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <extracomment>A box&apos;s whole message when the timer did not answer on the serial port.</extracomment>
        <translation>Ошибка соединения</translation>
    </message>
    <message>
        <source>The timer was written, but it could not be read back to check it.</source>
        <translation>Таймер записан, но его не удалось прочитать обратно для проверки.</translation>
    </message>
</context>
<context>
    <name>vantrel::WholeFile</name>
    <message>
        <source>It is not a file that can be written.</source>
        <translation>Это не файл, в который можно записать.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Файл %1 уже существует.
Заменить его?</translation>
    </message>
</context>
</TS>
