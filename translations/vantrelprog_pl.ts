<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>vantrel</name>
    <message>
        <source>Stabilizer</source>
        <translatorcomment>The horizontal stabilizer (&quot;statecznik poziomy&quot;), written short; check that flyers read it so.</translatorcomment>
        <translation>Statecznik</translation>
    </message>
    <message>
        <source>Wing</source>
        <translation>Skrzydło</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>Ster kierunku</translation>
    </message>
    <message>
        <source>Data Set</source>
        <translation>Zestaw danych</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Krok</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Wspólne</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Limity</translation>
    </message>
    <message>
        <source>Delayed position</source>
        <translatorcomment>The servo position held from launch until the tow delay has run out; not sure of the usual Polish term.</translatorcomment>
        <translation>Pozycja opóźniona</translation>
    </message>
    <message>
        <source>Where this servo stands at launch, before the tow delay has run out.</source>
        <translation>Gdzie stoi to serwo przy starcie, zanim upłynie opóźnienie holu.</translation>
    </message>
    <message>
        <source>Tow delay, mS</source>
        <translation>Opóźnienie holu, ms</translation>
    </message>
    <message>
        <source>Tow delay</source>
        <translation>Opóźnienie holu</translation>
    </message>
    <message>
        <source>How long after launch this servo waits before it goes to its tow position.</source>
        <translation>Jak długo po starcie to serwo czeka, zanim przejdzie do swojej pozycji holu.</translation>
    </message>
    <message>
        <source>Tow position</source>
        <translation>Pozycja holu</translation>
    </message>
    <message>
        <source>Where this servo stands while the model climbs straight on the towline.</source>
        <translation>Gdzie stoi to serwo, gdy model wznosi się prosto na linie holowniczej.</translation>
    </message>
    <message>
        <source>Circle position</source>
        <translation>Pozycja krążenia</translation>
    </message>
    <message>
        <source>Where this servo stands while the model circles on the towline.</source>
        <translation>Gdzie stoi to serwo, gdy model krąży na linie holowniczej.</translation>
    </message>
    <message>
        <source>Accelerate position</source>
        <translatorcomment>The run up to speed before the hook releases; not sure &quot;rozpędzanie&quot; is the word flyers use.</translatorcomment>
        <translation>Pozycja rozpędzania</translation>
    </message>
    <message>
        <source>Where this servo stands while you run the model up to speed before the hook releases.</source>
        <translatorcomment>Hook release written as &quot;wyczepienie&quot;; check against the flyers&apos; usual wording.</translatorcomment>
        <translation>Gdzie stoi to serwo, gdy rozpędzasz model przed wyczepieniem.</translation>
    </message>
    <message>
        <source>Detherm. position</source>
        <translation>Pozycja DT</translation>
    </message>
    <message>
        <source>Where this servo goes when the dethermalizer brings the model down.</source>
        <translation>Dokąd przechodzi to serwo, gdy determalizator sprowadza model na ziemię.</translation>
    </message>
    <message>
        <source>Where the stabilizer stands during this step of the launch after the hook releases (the bunt).</source>
        <translation>Gdzie stoi statecznik w tym kroku startu po wyczepieniu (bunt).</translation>
    </message>
    <message>
        <source>Where the wing servo stands during this step of the launch after the hook releases (the bunt).</source>
        <translation>Gdzie stoi serwo skrzydła w tym kroku startu po wyczepieniu (bunt).</translation>
    </message>
    <message>
        <source>Where the rudder stands during this step of the launch after the hook releases (the bunt).</source>
        <translation>Gdzie stoi ster kierunku w tym kroku startu po wyczepieniu (bunt).</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Opóźnienie</translation>
    </message>
    <message>
        <source>How long the servos hold this step before the next one begins.</source>
        <translation>Jak długo serwa trzymają ten krok, zanim zacznie się następny.</translation>
    </message>
    <message>
        <source>Dethermalize delay0, S</source>
        <translation>Opóźnienie DT 0, s</translation>
    </message>
    <message>
        <source>Dethermalize delay0</source>
        <translation>Opóźnienie DT 0</translation>
    </message>
    <message>
        <source>The first of four flight times, in seconds, after which the dethermalizer brings the model down.</source>
        <translation>Pierwszy z czterech czasów lotu, w sekundach, po którym determalizator sprowadza model na ziemię.</translation>
    </message>
    <message>
        <source>Dethermalize delay1, S</source>
        <translation>Opóźnienie DT 1, s</translation>
    </message>
    <message>
        <source>Dethermalize delay1</source>
        <translation>Opóźnienie DT 1</translation>
    </message>
    <message>
        <source>The second of four flight times, in seconds, after which the dethermalizer brings the model down.</source>
        <translation>Drugi z czterech czasów lotu, w sekundach, po którym determalizator sprowadza model na ziemię.</translation>
    </message>
    <message>
        <source>Dethermalize delay2, S</source>
        <translation>Opóźnienie DT 2, s</translation>
    </message>
    <message>
        <source>Dethermalize delay2</source>
        <translation>Opóźnienie DT 2</translation>
    </message>
    <message>
        <source>The third of four flight times, in seconds, after which the dethermalizer brings the model down.</source>
        <translation>Trzeci z czterech czasów lotu, w sekundach, po którym determalizator sprowadza model na ziemię.</translation>
    </message>
    <message>
        <source>Dethermalize delay3, S</source>
        <translation>Opóźnienie DT 3, s</translation>
    </message>
    <message>
        <source>Dethermalize delay3</source>
        <translation>Opóźnienie DT 3</translation>
    </message>
    <message>
        <source>The fourth of four flight times, in seconds, after which the dethermalizer brings the model down.</source>
        <translation>Czwarty z czterech czasów lotu, w sekundach, po którym determalizator sprowadza model na ziemię.</translation>
    </message>
    <message>
        <source>lower limit, ms</source>
        <translation>dolny limit, ms</translation>
    </message>
    <message>
        <source>lower limit</source>
        <translation>dolny limit</translation>
    </message>
    <message>
        <source>The shortest pulse the timer gives this servo: how far it may travel to one side.</source>
        <translation>Najkrótszy impuls, jaki timer daje temu serwu: jak daleko może się wychylić w jedną stronę.</translation>
    </message>
    <message>
        <source>upper limit, ms</source>
        <translation>górny limit, ms</translation>
    </message>
    <message>
        <source>upper limit</source>
        <translation>górny limit</translation>
    </message>
    <message>
        <source>The longest pulse the timer gives this servo: how far it may travel to the other side.</source>
        <translation>Najdłuższy impuls, jaki timer daje temu serwu: jak daleko może się wychylić w drugą stronę.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Lets the timer beep to tell you what it is doing.</source>
        <translation>Pozwala timerowi pikać, by sygnalizować, co właśnie robi.</translation>
    </message>
    <message>
        <source>LED</source>
        <translation>LED</translation>
    </message>
    <message>
        <source>Lets the timer&apos;s light blink to tell you what it is doing.</source>
        <translation>Pozwala diodzie timera migać, by sygnalizować, co właśnie robi.</translation>
    </message>
    <message>
        <source>RDT</source>
        <translation>RDT</translation>
    </message>
    <message>
        <source>Lets you fire the dethermalizer from the ground by radio.</source>
        <translation>Pozwala wyzwolić determalizator z ziemi przez radio.</translation>
    </message>
    <message>
        <source>Tow error timeout, S</source>
        <translation>Limit czasu holu, s</translation>
    </message>
    <message>
        <source>Tow error timeout</source>
        <translation>Limit czasu holu</translation>
    </message>
    <message>
        <source>How long the model may stay on tow before the timer takes it as a fault.</source>
        <translation>Jak długo model może pozostać na holu, zanim timer uzna to za błąd.</translation>
    </message>
    <message>
        <source>Accelerate error timeout, S</source>
        <translation>Limit czasu rozpędzania, s</translation>
    </message>
    <message>
        <source>Accelerate error timeout</source>
        <translation>Limit czasu rozpędzania</translation>
    </message>
    <message>
        <source>How long the run up to speed may last before the timer takes it as a fault.</source>
        <translation>Jak długo może trwać rozpędzanie, zanim timer uzna to za błąd.</translation>
    </message>
    <message>
        <source>go to:</source>
        <translation>przejdź do:</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Przejdź do</translation>
    </message>
    <message>
        <source>Where the timer goes on when the script&apos;s steps are done: back to a step, or to dethermalize.</source>
        <translation>Dokąd timer przechodzi po wykonaniu kroków skryptu: z powrotem do kroku albo do determalizacji.</translation>
    </message>
    <message>
        <source>Power off timeout, S</source>
        <translation>Czas do wyłączenia, s</translation>
    </message>
    <message>
        <source>Power off timeout</source>
        <translation>Czas do wyłączenia</translation>
    </message>
    <message>
        <source>With power save on, how long the timer waits before it switches itself off to spare the battery.</source>
        <translation>Przy włączonym oszczędzaniu energii: jak długo timer czeka, zanim sam się wyłączy, by oszczędzać baterię.</translation>
    </message>
    <message>
        <source>Min. fly voltage, mV</source>
        <translation>Min. napięcie lotu, mV</translation>
    </message>
    <message>
        <source>Min. fly voltage</source>
        <translation>Min. napięcie lotu</translation>
    </message>
    <message>
        <source>Below this battery voltage the timer will not let the model fly.</source>
        <translation>Poniżej tego napięcia baterii timer nie pozwoli modelowi latać.</translation>
    </message>
    <message>
        <source>Alarm Voltage, mV</source>
        <translation>Napięcie alarmu, mV</translation>
    </message>
    <message>
        <source>Alarm voltage</source>
        <translation>Napięcie alarmu</translation>
    </message>
    <message>
        <source>Below this battery voltage the timer warns you that the battery is low.</source>
        <translation>Poniżej tego napięcia baterii timer ostrzega, że bateria jest słaba.</translation>
    </message>
    <message>
        <source>s</source>
        <extracomment>unit: seconds</extracomment>
        <translation>s</translation>
    </message>
    <message>
        <source>ms</source>
        <extracomment>unit: milliseconds</extracomment>
        <translation>ms</translation>
    </message>
    <message>
        <source>mV</source>
        <extracomment>unit: millivolts</extracomment>
        <translation>mV</translation>
    </message>
    <message>
        <source>on</source>
        <extracomment>a flag&apos;s value</extracomment>
        <translation>włączone</translation>
    </message>
    <message>
        <source>off</source>
        <extracomment>a flag&apos;s value, or a power-off timeout of 0 (power save off)</extracomment>
        <translation>wyłączone</translation>
    </message>
    <message>
        <source>dethermalize</source>
        <extracomment>an entry of the go-to list: the timer goes on to dethermalize the model</extracomment>
        <translation>determalizacja</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>an entry of the go-to list: no target chosen</extracomment>
        <translation>brak</translation>
    </message>
    <message>
        <source>byte</source>
        <extracomment>a stored byte the windows cannot show otherwise, its number after it: &quot;byte 5&quot;</extracomment>
        <translation>bajt</translation>
    </message>
    <message>
        <source>neither %1 nor %2 is set</source>
        <translatorcomment>Why there is no folder for the program&apos;s data; it follows a colon, so it starts in lower case and has no full stop. %1.. are environment variables (XDG_DATA_HOME, HOME or LOCALAPPDATA) and paths.</translatorcomment>
        <translation>nie ustawiono ani %1, ani %2</translation>
    </message>
    <message>
        <source>%1 is not set and %2 is a relative path (&quot;%3&quot;)</source>
        <translatorcomment>Why there is no folder for the program&apos;s data; it follows a colon, so it starts in lower case and has no full stop. %1.. are environment variables (XDG_DATA_HOME, HOME or LOCALAPPDATA) and paths.</translatorcomment>
        <translation>%1 nie jest ustawiona, a %2 to ścieżka względna („%3”)</translation>
    </message>
    <message>
        <source>%1 is a relative path (&quot;%2&quot;) and %3 is not set</source>
        <translatorcomment>Why there is no folder for the program&apos;s data; it follows a colon, so it starts in lower case and has no full stop. %1.. are environment variables (XDG_DATA_HOME, HOME or LOCALAPPDATA) and paths.</translatorcomment>
        <translation>%1 to ścieżka względna („%2”), a %3 nie jest ustawiona</translation>
    </message>
    <message>
        <source>%1 is a relative path (&quot;%2&quot;) and %3 is a relative path (&quot;%4&quot;)</source>
        <translatorcomment>Why there is no folder for the program&apos;s data; it follows a colon, so it starts in lower case and has no full stop. %1.. are environment variables (XDG_DATA_HOME, HOME or LOCALAPPDATA) and paths.</translatorcomment>
        <translation>%1 to ścieżka względna („%2”) i %3 to ścieżka względna („%4”)</translation>
    </message>
    <message>
        <source>%1, the driver for braille displays, takes adapters like this one for itself.</source>
        <translatorcomment>%1: the program brltty. &quot;adapters&quot;: USB-to-serial adapters.</translatorcomment>
        <translation>%1, sterownik monitorów brajlowskich, zajmuje dla siebie adaptery takie jak ten.</translation>
    </message>
    <message>
        <source>Without a braille display, remove it: %1.</source>
        <translatorcomment>&quot;it&quot;: the program brltty. %1: a command, &quot;sudo apt remove brltty&quot;.</translatorcomment>
        <translation>Jeśli nie masz monitora brajlowskiego, usuń go: %1.</translation>
    </message>
    <message>
        <source>Or keep it off this adapter: copy %1 to %2 and delete the line there that names %3, then plug the adapter in again.</source>
        <translatorcomment>&quot;it&quot;: the program brltty. %1: a rule file such as &quot;/usr/lib/udev/rules.d/85-brltty.rules&quot;; %2: &quot;/etc/udev/rules.d/&quot;; %3: the adapter&apos;s vendor and product, e.g. &quot;10c4/ea60&quot;.</translatorcomment>
        <translation>Albo trzymaj go z dala od tego adaptera: skopiuj %1 do %2, usuń tam wiersz, który wymienia %3, a potem podłącz adapter ponownie.</translation>
    </message>
    <message>
        <source>Or keep it off this adapter: copy %1 to %2 and delete the line there that names the adapter&apos;s vendor and product, then plug the adapter in again.</source>
        <translatorcomment>&quot;it&quot;: the program brltty. %1: a rule file such as &quot;/usr/lib/udev/rules.d/85-brltty.rules&quot;; %2: &quot;/etc/udev/rules.d/&quot;.</translatorcomment>
        <translation>Albo trzymaj go z dala od tego adaptera: skopiuj %1 do %2, usuń tam wiersz, który wymienia producenta i produkt adaptera, a potem podłącz adapter ponownie.</translation>
    </message>
    <message>
        <source>%1 tries every new adapter as a modem.</source>
        <translatorcomment>%1: the program ModemManager.</translatorcomment>
        <translation>%1 próbuje każdy nowy adapter jako modem.</translation>
    </message>
    <message>
        <source>Keep it off this one with a udev rule: put the line
%1
into %2, run %3, and plug the adapter in again.</source>
        <translatorcomment>&quot;it&quot;: the program ModemManager; &quot;this one&quot;: this adapter. %1: a udev rule; %2: a file; %3: a command. Keep the two line breaks around %1.</translatorcomment>
        <translation>Odsuń go od tego adaptera regułą udev: wpisz wiersz
%1
do %2, uruchom %3 i podłącz adapter ponownie.</translation>
    </message>
    <message>
        <source>An adapter (%1) is plugged in but has no port: it vanished as soon as it appeared.</source>
        <translatorcomment>An adapter (USB to serial) that the system sees but that got no serial port. %1..: its product name and USB id.</translatorcomment>
        <translation>Adapter (%1) jest podłączony, ale nie ma portu: zniknął, gdy tylko się pojawił.</translation>
    </message>
    <message>
        <source>An adapter (%1, %2) is plugged in but has no port: it vanished as soon as it appeared.</source>
        <translatorcomment>An adapter (USB to serial) that the system sees but that got no serial port. %1..: its product name and USB id.</translatorcomment>
        <translation>Adapter (%1, %2) jest podłączony, ale nie ma portu: zniknął, gdy tylko się pojawił.</translation>
    </message>
    <message>
        <source>Write eeprom</source>
        <translatorcomment>What the progress window says while the timer&apos;s memory is written.</translatorcomment>
        <translation>Zapis EEPROM</translation>
    </message>
    <message>
        <source>The timer answered on %1 in %2 ms.</source>
        <translatorcomment>%1: a port, e.g. &quot;ttyUSB0 (CP2102, 10c4:ea60)&quot;; %2: milliseconds.</translatorcomment>
        <translation>Timer odpowiedział na %1 w %2 ms.</translation>
    </message>
    <message>
        <source>Verify eeprom</source>
        <translatorcomment>What the progress window says while the timer&apos;s memory is read back to compare it with what was written.</translatorcomment>
        <translation>Weryfikacja EEPROM</translation>
    </message>
    <message>
        <source>Read eeprom</source>
        <translatorcomment>What the progress window says while the timer&apos;s memory (its EEPROM) is read.</translatorcomment>
        <translation>Odczyt EEPROM</translation>
    </message>
    <message>
        <source>The port is not open.</source>
        <translation>Port nie jest otwarty.</translation>
    </message>
    <message>
        <source>The line does not fall silent.</source>
        <translatorcomment>The serial line keeps bringing bytes when it should be quiet.</translatorcomment>
        <translation>Linia nie cichnie.</translation>
    </message>
    <message>
        <source>The line does not fall silent while the port was shared with %1.</source>
        <translatorcomment>%1: the other programs that had the port open, e.g. &quot;cat (pid 4242)&quot; or &quot;cat (pid 1), screen (pid 2)&quot;.</translatorcomment>
        <translation>Linia nie cichnie, gdy port był współdzielony z %1.</translation>
    </message>
    <message>
        <source>The timer did not answer.</source>
        <translation>Timer nie odpowiedział.</translation>
    </message>
    <message>
        <source>The timer did not answer while the port was shared with %1.</source>
        <translatorcomment>%1: the other programs that had the port open, e.g. &quot;cat (pid 4242)&quot; or &quot;cat (pid 1), screen (pid 2)&quot;.</translatorcomment>
        <translation>Timer nie odpowiedział, gdy port był współdzielony z %1.</translation>
    </message>
    <message>
        <source>The timer answered the command with another byte.</source>
        <translation>Timer odpowiedział na polecenie innym bajtem.</translation>
    </message>
    <message>
        <source>The timer answered the command with another byte while the port was shared with %1.</source>
        <translatorcomment>%1: the other programs that had the port open, e.g. &quot;cat (pid 4242)&quot; or &quot;cat (pid 1), screen (pid 2)&quot;.</translatorcomment>
        <translation>Timer odpowiedział na polecenie innym bajtem, gdy port był współdzielony z %1.</translation>
    </message>
    <message numerus="yes">
        <source>The timer stopped after %1 of %2 byte.</source>
        <translatorcomment>%1 bytes of %2 came; the plural form follows %2. English has one text for 1 byte and one for more: both take the same translation.</translatorcomment>
        <translation>
            <numerusform>Timer przestał nadawać po %1 z %2 bajtu.</numerusform>
            <numerusform>Timer przestał nadawać po %1 z %2 bajtów.</numerusform>
            <numerusform>Timer przestał nadawać po %1 z %2 bajtów.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The timer stopped after %1 of %2 byte while the port was shared with %3.</source>
        <translatorcomment>%1 bytes of %2 came; the plural form follows %2. English has one text for 1 byte and one for more: both take the same translation. %3: the other programs that had the port open, e.g. &quot;cat (pid 4242)&quot; or &quot;cat (pid 1), screen (pid 2)&quot;.</translatorcomment>
        <translation>
            <numerusform>Timer przestał nadawać po %1 z %2 bajtu, gdy port był współdzielony z %3.</numerusform>
            <numerusform>Timer przestał nadawać po %1 z %2 bajtów, gdy port był współdzielony z %3.</numerusform>
            <numerusform>Timer przestał nadawać po %1 z %2 bajtów, gdy port był współdzielony z %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The timer stopped after %1 of %2 bytes.</source>
        <translatorcomment>%1 bytes of %2 came; the plural form follows %2. English has one text for 1 byte and one for more: both take the same translation.</translatorcomment>
        <translation>
            <numerusform>Timer przestał nadawać po %1 z %2 bajtu.</numerusform>
            <numerusform>Timer przestał nadawać po %1 z %2 bajtów.</numerusform>
            <numerusform>Timer przestał nadawać po %1 z %2 bajtów.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The timer stopped after %1 of %2 bytes while the port was shared with %3.</source>
        <translatorcomment>%1 bytes of %2 came; the plural form follows %2. English has one text for 1 byte and one for more: both take the same translation. %3: the other programs that had the port open, e.g. &quot;cat (pid 4242)&quot; or &quot;cat (pid 1), screen (pid 2)&quot;.</translatorcomment>
        <translation>
            <numerusform>Timer przestał nadawać po %1 z %2 bajtu, gdy port był współdzielony z %3.</numerusform>
            <numerusform>Timer przestał nadawać po %1 z %2 bajtów, gdy port był współdzielony z %3.</numerusform>
            <numerusform>Timer przestał nadawać po %1 z %2 bajtów, gdy port był współdzielony z %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>The timer sent more than was asked.</source>
        <translation>Timer wysłał więcej, niż żądano.</translation>
    </message>
    <message>
        <source>The timer sent more than was asked while the port was shared with %1.</source>
        <translatorcomment>%1: the other programs that had the port open, e.g. &quot;cat (pid 4242)&quot; or &quot;cat (pid 1), screen (pid 2)&quot;.</translatorcomment>
        <translation>Timer wysłał więcej, niż żądano, gdy port był współdzielony z %1.</translation>
    </message>
    <message numerus="yes">
        <source>The line took only %1 of %2 byte.</source>
        <translatorcomment>The serial line took only %1 of the %2 bytes this program wrote. The plural form follows %2. English has one text for 1 byte and one for more: both take the same translation.</translatorcomment>
        <translation>
            <numerusform>Linia przyjęła tylko %1 z %2 bajtu.</numerusform>
            <numerusform>Linia przyjęła tylko %1 z %2 bajtów.</numerusform>
            <numerusform>Linia przyjęła tylko %1 z %2 bajtów.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The line took only %1 of %2 byte while the port was shared with %3.</source>
        <translatorcomment>The serial line took only %1 of the %2 bytes this program wrote. The plural form follows %2. English has one text for 1 byte and one for more: both take the same translation. %3: the other programs that had the port open, e.g. &quot;cat (pid 4242)&quot; or &quot;cat (pid 1), screen (pid 2)&quot;.</translatorcomment>
        <translation>
            <numerusform>Linia przyjęła tylko %1 z %2 bajtu, gdy port był współdzielony z %3.</numerusform>
            <numerusform>Linia przyjęła tylko %1 z %2 bajtów, gdy port był współdzielony z %3.</numerusform>
            <numerusform>Linia przyjęła tylko %1 z %2 bajtów, gdy port był współdzielony z %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The line took only %1 of %2 bytes.</source>
        <translatorcomment>The serial line took only %1 of the %2 bytes this program wrote. The plural form follows %2. English has one text for 1 byte and one for more: both take the same translation.</translatorcomment>
        <translation>
            <numerusform>Linia przyjęła tylko %1 z %2 bajtu.</numerusform>
            <numerusform>Linia przyjęła tylko %1 z %2 bajtów.</numerusform>
            <numerusform>Linia przyjęła tylko %1 z %2 bajtów.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The line took only %1 of %2 bytes while the port was shared with %3.</source>
        <translatorcomment>The serial line took only %1 of the %2 bytes this program wrote. The plural form follows %2. English has one text for 1 byte and one for more: both take the same translation. %3: the other programs that had the port open, e.g. &quot;cat (pid 4242)&quot; or &quot;cat (pid 1), screen (pid 2)&quot;.</translatorcomment>
        <translation>
            <numerusform>Linia przyjęła tylko %1 z %2 bajtu, gdy port był współdzielony z %3.</numerusform>
            <numerusform>Linia przyjęła tylko %1 z %2 bajtów, gdy port był współdzielony z %3.</numerusform>
            <numerusform>Linia przyjęła tylko %1 z %2 bajtów, gdy port był współdzielony z %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>This program was held up for over a second between two bytes; the timer gives up waiting after 1.5 s.</source>
        <translatorcomment>The computer stopped this program (busy, or asleep) between two bytes it sent to the timer.</translatorcomment>
        <translation>Ten program został wstrzymany na ponad sekundę między dwoma bajtami; timer przestaje czekać po 1,5 s.</translation>
    </message>
    <message>
        <source>This program was held up for over a second between two bytes; the timer gives up waiting after 1.5 s while the port was shared with %1.</source>
        <translatorcomment>%1: the other programs that had the port open, e.g. &quot;cat (pid 4242)&quot; or &quot;cat (pid 1), screen (pid 2)&quot;.</translatorcomment>
        <translation>Ten program został wstrzymany na ponad sekundę między dwoma bajtami; timer przestaje czekać po 1,5 s, gdy port był współdzielony z %1.</translation>
    </message>
    <message>
        <source>The line went away.</source>
        <translatorcomment>The serial device failed or was unplugged.</translatorcomment>
        <translation>Linia zniknęła.</translation>
    </message>
    <message>
        <source>The line went away while the port was shared with %1.</source>
        <translatorcomment>%1: the other programs that had the port open, e.g. &quot;cat (pid 4242)&quot; or &quot;cat (pid 1), screen (pid 2)&quot;.</translatorcomment>
        <translation>Linia zniknęła, gdy port był współdzielony z %1.</translation>
    </message>
    <message>
        <source>The ports there are:</source>
        <translatorcomment>A list of the ports, one a line, follows on the next line.</translatorcomment>
        <translation>Dostępne porty:</translation>
    </message>
    <message>
        <source>The exclusive flag of %1 is still set, though no program that this user may see has the port open: most likely one that had it was killed before it could clear the flag.</source>
        <translatorcomment>%1: a port&apos;s name. The flag is the serial terminal&apos;s exclusive-use flag (TIOCEXCL).</translatorcomment>
        <translation>Flaga wyłączności portu %1 jest nadal ustawiona, choć żaden program widoczny dla tego użytkownika nie ma otwartego portu: najpewniej program, który go miał, został zabity, zanim zdążył skasować flagę.</translation>
    </message>
    <message>
        <source>Opening the port once as root clears it: %1.</source>
        <translatorcomment>&quot;it&quot; is the exclusive flag of the sentence before. %1: a command, e.g. &quot;sudo vantrelprog-cli check ttyUSB0&quot;.</translatorcomment>
        <translation>Jednokrotne otwarcie portu jako root ją kasuje: %1.</translation>
    </message>
    <message>
        <source>If the flag comes back, %1 names the program of another user that sets it.</source>
        <translatorcomment>%1: a command, e.g. &quot;sudo fuser -v /dev/ttyUSB0&quot;.</translatorcomment>
        <translation>Jeśli flaga wróci, %1 wskaże program innego użytkownika, który ją ustawia.</translation>
    </message>
    <message>
        <source>Another program holds %1: close it, then try again.</source>
        <translatorcomment>%1: a port&apos;s name.</translatorcomment>
        <translation>Inny program zajmuje %1: zamknij go i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Another program holds %1; %2 names it.</source>
        <translatorcomment>%1: a port&apos;s name; %2: a command, e.g. &quot;sudo fuser -v /dev/ttyUSB0&quot;.</translatorcomment>
        <translation>Inny program zajmuje %1; %2 go wskaże.</translation>
    </message>
    <message>
        <source>%1 is held by %2.</source>
        <translatorcomment>%1: a port&apos;s name; %2: the programs that have it open, e.g. &quot;cat (pid 4242)&quot;.</translatorcomment>
        <translation>%1 jest zajęty przez %2.</translation>
    </message>
    <message>
        <source>Close it, then try again.</source>
        <translatorcomment>&quot;it&quot;: the program named in the sentence before, which holds the port.</translatorcomment>
        <translation>Zamknij go i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>%1 belongs to the group %2.</source>
        <translatorcomment>%1: a port&apos;s name; %2: a user group of the system, e.g. &quot;dialout&quot;.</translatorcomment>
        <translation>%1 należy do grupy %2.</translation>
    </message>
    <message>
        <source>This program has that group, yet the port&apos;s permissions keep it out: %1 shows them.</source>
        <translatorcomment>%1: a command, e.g. &quot;ls -l /dev/ttyUSB0&quot;.</translatorcomment>
        <translation>Ten program ma tę grupę, a jednak uprawnienia portu go nie wpuszczają: %1 je pokaże.</translation>
    </message>
    <message>
        <source>You are in %1, but this session started before: log out and in again.</source>
        <translatorcomment>%1: a user group of the system, e.g. &quot;dialout&quot;.</translatorcomment>
        <translation>Należysz do %1, ale ta sesja zaczęła się wcześniej: wyloguj się i zaloguj ponownie.</translation>
    </message>
    <message>
        <source>Add yourself: %1, then log in again.</source>
        <translatorcomment>%1: a command, e.g. &quot;sudo usermod -aG dialout $USER&quot;.</translatorcomment>
        <translation>Dodaj się: %1, a potem zaloguj się ponownie.</translation>
    </message>
    <message>
        <source>%1 is not there, and no serial port is plugged in.</source>
        <translatorcomment>%1: a port&apos;s name.</translatorcomment>
        <translation>%1 nie istnieje i nie podłączono żadnego portu szeregowego.</translation>
    </message>
    <message>
        <source>%1 is not there.</source>
        <translatorcomment>%1: a port&apos;s name.</translatorcomment>
        <translation>%1 nie istnieje.</translation>
    </message>
    <message>
        <source>%1 is %2, a built-in port.</source>
        <translatorcomment>%1: a port&apos;s name such as &quot;Com1&quot;; %2: the device it stands for, e.g. &quot;/dev/ttyS0&quot;.</translatorcomment>
        <translation>%1 to %2, port wbudowany.</translation>
    </message>
    <message>
        <source>Is the timer switched on, and the cable seated in the timer? Is %1 the timer&apos;s port?</source>
        <translatorcomment>%1: a port&apos;s name.</translatorcomment>
        <translation>Czy timer jest włączony, a kabel dobrze osadzony w timerze? Czy %1 to port timera?</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translatorcomment>In a port&apos;s listing: the adapter&apos;s serial number, e.g. &quot;ttyUSB0 — CP2102 (10c4:ea60, serial 0001)&quot;.</translatorcomment>
        <translation>nr seryjny %1</translation>
    </message>
    <message>
        <source>No serial port is plugged in.</source>
        <translation>Nie podłączono żadnego portu szeregowego.</translation>
    </message>
    <message numerus="yes">
        <source>it holds more than %1 bytes, far more than a record of the order ever does</source>
        <translatorcomment>Follows a path and a colon: the file in which a folder of kept copies (earlier versions, backups) records the order they were saved in is far too large. %1 is 1048576 and picks the plural form.</translatorcomment>
        <translation>
            <numerusform>plik zawiera ponad %1 bajt, znacznie więcej, niż kiedykolwiek zawiera zapis kolejności</numerusform>
            <numerusform>plik zawiera ponad %1 bajty, znacznie więcej, niż kiedykolwiek zawiera zapis kolejności</numerusform>
            <numerusform>plik zawiera ponad %1 bajtów, znacznie więcej, niż kiedykolwiek zawiera zapis kolejności</numerusform>
        </translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop. It: a name the program was to read or write.</translatorcomment>
        <translation>to folder, a nie plik</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop.</translatorcomment>
        <translation>to potok nazwany, a nie plik</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop.</translatorcomment>
        <translation>to urządzenie, a nie plik</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop.</translatorcomment>
        <translation>to gniazdo, a nie plik</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop.</translatorcomment>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message numerus="yes">
        <source>it holds %1 bytes; a configuration file holds at most %2</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop. It: the file; %1 is its size in bytes (always more than %2), which picks the plural form; %2 the most a configuration file holds (65536).</translatorcomment>
        <translation>
            <numerusform>plik zawiera %1 bajt; plik konfiguracji zawiera najwyżej %2</numerusform>
            <numerusform>plik zawiera %1 bajty; plik konfiguracji zawiera najwyżej %2</numerusform>
            <numerusform>plik zawiera %1 bajtów; plik konfiguracji zawiera najwyżej %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it holds more than %1 bytes; a configuration file holds at most %2</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop. It: a file that grew while it was read; %1 and %2 are both the most a configuration file holds (65536); %1 picks the plural form.</translatorcomment>
        <translation>
            <numerusform>plik zawiera ponad %1 bajt; plik konfiguracji zawiera najwyżej %2</numerusform>
            <numerusform>plik zawiera ponad %1 bajty; plik konfiguracji zawiera najwyżej %2</numerusform>
            <numerusform>plik zawiera ponad %1 bajtów; plik konfiguracji zawiera najwyżej %2</numerusform>
        </translation>
    </message>
    <message>
        <source>another program is saving there and has kept %1 locked for %2 s</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop. There: a folder of kept copies; %1 is the lock file&apos;s path, %2 a number of seconds (s).</translatorcomment>
        <translation>inny program zapisuje tam i trzyma %1 zablokowany od %2 s</translation>
    </message>
    <message>
        <source>cannot lock %1: %2</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop. %1 is the lock file of a folder of kept copies, %2 the system&apos;s reason.</translatorcomment>
        <translation>nie można zablokować %1: %2</translation>
    </message>
    <message>
        <source>the folder did not reach the disk (%1)</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop. The file was saved, but the folder&apos;s new entry for it may not be on the disk yet; %1 is the system&apos;s reason.</translatorcomment>
        <translation>folder nie został zapisany na dysku (%1)</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which does not exist</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop. %1 is a part of a folder&apos;s path, a symbolic link; %2 where it leads.</translatorcomment>
        <translation>%1 to dowiązanie do %2, które nie istnieje</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop. %1 is a part of a folder&apos;s path that is a file.</translatorcomment>
        <translation>%1 nie jest folderem</translation>
    </message>
    <message>
        <source>every name for %1 is taken</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop. %1 is a date and time such as 2026-12-14_08-13-27: the names of kept copies for that second are all used.</translatorcomment>
        <translation>wszystkie nazwy dla %1 są zajęte</translation>
    </message>
    <message>
        <source>cannot record the copy in %1: </source>
        <extracomment>What follows the colon is why the record could not be written.</extracomment>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop. %1 is the file that records the order of the kept copies; what follows the colon (keep the trailing space) is why it could not be written.</translatorcomment>
        <translation>nie można zapisać kopii w %1: </translation>
    </message>
    <message>
        <source>no file name is given</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop.</translatorcomment>
        <translation>nie podano nazwy pliku</translation>
    </message>
</context>
<context>
    <name>vantrel::AboutBox</name>
    <message>
        <source>About VantrelProg</source>
        <translation>O programie VantrelProg</translation>
    </message>
    <message>
        <source>VantrelProg icon</source>
        <translation>Ikona VantrelProg</translation>
    </message>
    <message>
        <source>VantrelProg Version %1</source>
        <translation>VantrelProg wersja %1</translation>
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
        <translation>Edytuje konfigurację timera lotu, przechowuje ją w plikach .vtl i programuje timer.</translation>
    </message>
    <message>
        <source>Save the main window as a PNG picture in FILE once it is up, then end.</source>
        <translatorcomment>FILE is the word the help shows after the option; keep it as it is</translatorcomment>
        <translation>Zapisuje okno główne jako obraz PNG w FILE, gdy tylko się otworzy, po czym kończy pracę.</translation>
    </message>
    <message>
        <source>Write the configuration sheet of FILE into OUT (.pdf or .html), then end.</source>
        <translatorcomment>FILE and OUT are the words the help shows; keep them as they are</translatorcomment>
        <translation>Zapisuje arkusz konfiguracji z FILE do OUT (.pdf lub .html), po czym kończy pracę.</translation>
    </message>
    <message>
        <source>The .vtl file to open, as File &gt; Open would.</source>
        <translatorcomment>File &gt; Open: the File button and its Open... item as translated</translatorcomment>
        <translation>Plik .vtl do otwarcia, tak jak otworzyłoby go Plik &gt; Otwórz.</translation>
    </message>
    <message>
        <source>--sheet takes the sheet&apos;s name and one FILE</source>
        <translation>--sheet wymaga nazwy arkusza i jednego FILE</translation>
    </message>
</context>
<context>
    <name>vantrel::ConfigurationModel</name>
    <message>
        <source>Read out!</source>
        <extracomment>The step in Edit&apos;s Undo list that a read-out made: the Timer menu&apos;s &quot;Read out!&quot;.</extracomment>
        <translation>Odczytaj z timera!</translation>
    </message>
</context>
<context>
    <name>vantrel::ConfigurationSheet</name>
    <message>
        <source>%1, with changes not saved</source>
        <translation>%1, z niezapisanymi zmianami</translation>
    </message>
    <message>
        <source>read from the timer, %1</source>
        <extracomment>The sheet&apos;s heading for what was read from the timer; %1 is the date and time.</extracomment>
        <translation>odczytane z timera, %1</translation>
    </message>
    <message>
        <source>in no file yet</source>
        <extracomment>The sheet&apos;s heading for a configuration that no file holds yet.</extracomment>
        <translation>jeszcze w żadnym pliku</translation>
    </message>
    <message>
        <source>Stabilizer</source>
        <comment>column</comment>
        <extracomment>The stabilizer&apos;s column in the sheet&apos;s tables, two of which share the paper&apos;s width with three servo columns each: as short as flyers write it (an abbreviation is fine).</extracomment>
        <translatorcomment>A short column head; unsure whether flyers of every language abbreviate the servo so (German: HLW for Höhenleitwerk, SR for Seitenruder). The full name is the field table&apos;s.</translatorcomment>
        <translation>Stat.</translation>
    </message>
    <message>
        <source>Wing</source>
        <comment>column</comment>
        <extracomment>The wing servo&apos;s column in the sheet&apos;s tables: as short as flyers write it.</extracomment>
        <translatorcomment>A short column head; unsure whether flyers of every language abbreviate the servo so (German: HLW for Höhenleitwerk, SR for Seitenruder). The full name is the field table&apos;s.</translatorcomment>
        <translation>Skrzydło</translation>
    </message>
    <message>
        <source>Rudder</source>
        <comment>column</comment>
        <extracomment>The rudder&apos;s column in the sheet&apos;s tables: as short as flyers write it.</extracomment>
        <translatorcomment>A short column head; unsure whether flyers of every language abbreviate the servo so (German: HLW for Höhenleitwerk, SR for Seitenruder). The full name is the field table&apos;s.</translatorcomment>
        <translation>Ster</translation>
    </message>
    <message>
        <source>value</source>
        <extracomment>The head of the column of the shared settings&apos; values.</extracomment>
        <translation>wartość</translation>
    </message>
    <message>
        <source>Shared settings</source>
        <translation>Wspólne ustawienia</translation>
    </message>
    <message>
        <source>Servo limits</source>
        <extracomment>The head of the table of the servos&apos; pulse limits, beside its columns &quot;lower, ms&quot; and &quot;upper, ms&quot;.</extracomment>
        <translation>Limity serw</translation>
    </message>
    <message>
        <source>lower, ms</source>
        <extracomment>The servos&apos; lower pulse limits, in milliseconds.</extracomment>
        <translation>dolny, ms</translation>
    </message>
    <message>
        <source>upper, ms</source>
        <extracomment>The servos&apos; upper pulse limits, in milliseconds.</extracomment>
        <translation>górny, ms</translation>
    </message>
    <message>
        <source>Positions</source>
        <extracomment>The head of the column of a data set&apos;s servo position rows.</extracomment>
        <translation>Pozycje</translation>
    </message>
    <message>
        <source>Dethermalize delay, s</source>
        <translation>Opóźnienie DT, s</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Krok</translation>
    </message>
    <message>
        <source>Delay, s</source>
        <translation>Opóźnienie, s</translation>
    </message>
    <message>
        <source>whole, s</source>
        <extracomment>&quot;whole&quot;: the running time from the launch to the end of each step, in seconds.</extracomment>
        <translatorcomment>Unsure of the flyers&apos; word: the running time from the launch to the end of each step (a cumulative time).</translatorcomment>
        <translation>łącznie, s</translation>
    </message>
    <message>
        <source>Fingerprint %1</source>
        <extracomment>%1 is the image&apos;s fingerprint, twelve hexadecimal digits that match the sheet to its file.</extracomment>
        <translation>Odcisk %1</translation>
    </message>
    <message>
        <source>%1 · page %2 of %3</source>
        <extracomment>%1 names the file or where else the image came from.</extracomment>
        <translation>%1 · strona %2 z %3</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The code of this translation&apos;s language, for the HTML page&apos;s lang attribute (de, fr, zh-CN): the tag browsers and screen readers go by.</extracomment>
        <translation>pl</translation>
    </message>
</context>
<context>
    <name>vantrel::CopyDataSetWindow</name>
    <message>
        <source>Copy data set</source>
        <translation>Kopiuj zestaw danych</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Reads with the next row: &quot;Copy Data Set 1 onto Data Set 3&quot;.</extracomment>
        <translatorcomment>The label before the data set shown; with the next row it reads &quot;Copy Data Set 1 onto Data Set 3&quot;.</translatorcomment>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>onto</source>
        <extracomment>Reads with the row above: &quot;Copy Data Set 1 onto Data Set 3&quot;.</extracomment>
        <translatorcomment>The label before the list of data sets to copy onto; reads with the row above.</translatorcomment>
        <translation>do</translation>
    </message>
</context>
<context>
    <name>vantrel::DataSetCopy</name>
    <message>
        <source>Copy Data Set %1 onto Data Set %2</source>
        <extracomment>A step of the edit history, shown after &quot;Undo&quot;/&quot;Redo&quot;.</extracomment>
        <translation>Kopiuj zestaw danych %1 do zestawu danych %2</translation>
    </message>
    <message>
        <source>Data Set %1 holds other values.
Do you want to replace them with those of Data Set %2?</source>
        <translation>Zestaw danych %1 zawiera inne wartości.
Czy chcesz je zastąpić wartościami zestawu danych %2?</translation>
    </message>
</context>
<context>
    <name>vantrel::DataSetPage</name>
    <message>
        <source>Hook Release:</source>
        <extracomment>the frame around the step grid of the hook release script</extracomment>
        <translatorcomment>the script of steps after the hook releases (the bunt)</translatorcomment>
        <translation>Wyczepienie:</translation>
    </message>
</context>
<context>
    <name>vantrel::EarlierVersionWindow</name>
    <message>
        <source>Open earlier version</source>
        <translation>Otwórz wcześniejszą wersję</translation>
    </message>
    <message>
        <source>Saved</source>
        <extracomment>Column heads: when a version was saved, and its size in bytes.</extracomment>
        <translatorcomment>Column head: when the version was saved (date and time below it).</translatorcomment>
        <translation>Zapisano</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Earlier versions</source>
        <translation>Wcześniejsze wersje</translation>
    </message>
    <message>
        <source>Difference from the window</source>
        <translation>Różnica względem okna</translation>
    </message>
    <message>
        <source>Data set</source>
        <translation>Zestaw danych</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Pole</translation>
    </message>
    <message>
        <source>In this version</source>
        <translation>W tej wersji</translation>
    </message>
    <message>
        <source>In the window</source>
        <translation>W oknie</translation>
    </message>
    <message>
        <source>Fields that differ</source>
        <translation>Różniące się pola</translation>
    </message>
    <message>
        <source>%1 byte</source>
        <translation>%1 bajt</translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes</source>
        <translatorcomment>Any count but one (one has a text of its own); the plural form follows the count.</translatorcomment>
        <translation>
            <numerusform>%1 bajt</numerusform>
            <numerusform>%1 bajty</numerusform>
            <numerusform>%1 bajtów</numerusform>
        </translation>
    </message>
    <message>
        <source>This version holds what the window shows.</source>
        <translation>Ta wersja zawiera to, co pokazuje okno.</translation>
    </message>
    <message>
        <source>%1 field differs from the window:</source>
        <translation>%1 pole różni się od okna:</translation>
    </message>
    <message numerus="yes">
        <source>%1 fields differ from the window:</source>
        <translatorcomment>Any count but one (one has a text of its own); the plural form follows the count.</translatorcomment>
        <translation>
            <numerusform>%1 pole różni się od okna:</numerusform>
            <numerusform>%1 pola różnią się od okna:</numerusform>
            <numerusform>%1 pól różni się od okna:</numerusform>
        </translation>
    </message>
    <message>
        <source>There are no earlier versions.</source>
        <translation>Brak wcześniejszych wersji.</translation>
    </message>
    <message>
        <source>This version cannot be read: %1</source>
        <translatorcomment>%1 is the system&apos;s reason.</translatorcomment>
        <translation>Nie można odczytać tej wersji: %1</translation>
    </message>
</context>
<context>
    <name>vantrel::FieldHelp</name>
    <message>
        <source>about %1</source>
        <extracomment>a step of the voltage&apos;s range, in millivolts: &quot;about 5&quot;</extracomment>
        <translation>około %1</translation>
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
        <translation>Wczytaj bieżącą zawartość %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %2 bytes; a configuration holds %3</source>
        <translatorcomment>%1 is a file&apos;s name, %2 its size (the plural form follows it), %3 always 384, the size of a configuration: its word takes the form for 384.</translatorcomment>
        <translation>
            <numerusform>%1 zawiera %2 bajt; konfiguracja ma %3 bajty</numerusform>
            <numerusform>%1 zawiera %2 bajty; konfiguracja ma %3 bajty</numerusform>
            <numerusform>%1 zawiera %2 bajtów; konfiguracja ma %3 bajty</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no folder for backups</source>
        <translation>Brak folderu na kopie zapasowe</translation>
    </message>
    <message>
        <source>There are no backups yet</source>
        <translation>Nie ma jeszcze kopii zapasowych</translation>
    </message>
    <message>
        <source>Program! keeps the timer&apos;s previous image in %1 before it writes.</source>
        <extracomment>&quot;Program!&quot; is the Do menu&apos;s item that writes the timer.</extracomment>
        <translatorcomment>&quot;Program!&quot; is the Do menu&apos;s item that writes the timer: use its translation there. %1 is a folder.</translatorcomment>
        <translation>„Zaprogramuj!” przed zapisem zachowuje poprzedni obraz timera w %1.</translation>
    </message>
    <message>
        <source>File Created: %1</source>
        <translation>Utworzono plik: %1</translation>
    </message>
    <message>
        <source>File Saved</source>
        <translation>Plik zapisany</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened.</source>
        <translation>Od otwarcia plik %1 został zmieniony przez inny program.</translation>
    </message>
    <message>
        <source>Overwrite replaces what it holds now with the window&apos;s values; that content is kept as an earlier version of the file.</source>
        <extracomment>&quot;Overwrite&quot; is the box&apos;s button of that name.</extracomment>
        <translatorcomment>&quot;Overwrite&quot; is the box&apos;s button &amp;Overwrite (context vantrel::MessageBoxService), without its accelerator.</translatorcomment>
        <translation>„Nadpisz” zastępuje jego bieżącą zawartość wartościami z okna; ta zawartość zostaje zachowana jako wcześniejsza wersja pliku.</translation>
    </message>
    <message>
        <source>%1 is a backup of the timer&apos;s image</source>
        <translatorcomment>The timer&apos;s image: the whole configuration as the timer holds it.</translatorcomment>
        <translation>%1 jest kopią zapasową obrazu timera</translation>
    </message>
    <message>
        <source>Backups stay as they were read, and the oldest go once there are more than %1. Choose a name of your own for this configuration.</source>
        <translation>Kopie zapasowe pozostają takie, jakie zostały odczytane, a najstarsze są usuwane, gdy jest ich więcej niż %1. Wybierz własną nazwę dla tej konfiguracji.</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <extracomment>The question a box asks before a command drops unsaved changes; its buttons are Yes (save), No (drop them) and Cancel.</extracomment>
        <translatorcomment>A question, answered Yes (save), No or Cancel; written as one where the language asks with a question mark.</translatorcomment>
        <translation>Zapisać zmiany?</translation>
    </message>
    <message>
        <source>The changes are in no file yet.</source>
        <translation>Zmiany nie są jeszcze w żadnym pliku.</translation>
    </message>
    <message>
        <source>The changes to %1 are not saved.</source>
        <translation>Zmiany w %1 nie są zapisane.</translation>
    </message>
    <message>
        <source>The window has no unsaved changes. Load what the file holds now?</source>
        <translation>Okno nie ma niezapisanych zmian. Wczytać bieżącą zawartość pliku?</translation>
    </message>
</context>
<context>
    <name>vantrel::FileDialogService</name>
    <message>
        <source>All files</source>
        <translatorcomment>A file chooser&apos;s filter; the pattern &quot; (*)&quot; follows.</translatorcomment>
        <translation>Wszystkie pliki</translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation>Obrazy PNG</translation>
    </message>
    <message>
        <source>SVG drawings</source>
        <translation>Rysunki SVG</translation>
    </message>
    <message>
        <source>PDF documents</source>
        <translation>Dokumenty PDF</translation>
    </message>
    <message>
        <source>HTML pages</source>
        <translation>Strony HTML</translation>
    </message>
    <message>
        <source>Vantrel Files</source>
        <translatorcomment>The pattern &quot;(*.vtl)&quot; follows with no space between (the English filter is written that way); each translation ends in a space so that it reads &quot;... (*.vtl)&quot;.</translatorcomment>
        <translation>Pliki Vantrel </translation>
    </message>
</context>
<context>
    <name>vantrel::FileFailure</name>
    <message>
        <source>Cannot open the file %1</source>
        <translation>Nie można otworzyć pliku %1</translation>
    </message>
    <message>
        <source>Cannot read the file %1</source>
        <translation>Nie można odczytać pliku %1</translation>
    </message>
    <message>
        <source>Cannot write the file %1</source>
        <translation>Nie można zapisać pliku %1</translation>
    </message>
</context>
<context>
    <name>vantrel::FileVersions</name>
    <message>
        <source>It cannot be read.</source>
        <translatorcomment>It: the file about to be saved over.</translatorcomment>
        <translation>Nie można odczytać pliku.</translation>
    </message>
    <message>
        <source>It cannot be read: %1.</source>
        <translatorcomment>It: the file about to be saved over; %1 is the system&apos;s reason.</translatorcomment>
        <translation>Nie można odczytać pliku: %1.</translation>
    </message>
    <message>
        <source>There is no folder for earlier versions: %1.</source>
        <translation>Brak folderu na wcześniejsze wersje: %1.</translation>
    </message>
    <message>
        <source>It cannot be kept in %1: %2.</source>
        <translatorcomment>It: what the file holds now; %1 is a folder, %2 the system&apos;s reason.</translatorcomment>
        <translation>Nie można zachować zawartości w %1: %2.</translation>
    </message>
    <message>
        <source>What %1 holds now cannot be kept as an earlier version.</source>
        <translation>Bieżącej zawartości %1 nie można zachować jako wcześniejszej wersji.</translation>
    </message>
    <message>
        <source>%1
Save over %2 all the same? Its present content is then gone.</source>
        <extracomment>%1 is why the file&apos;s content cannot be kept, one sentence; %2 the file&apos;s name.</extracomment>
        <translation>%1
Mimo to zapisać na %2? Jego bieżąca zawartość zostanie wtedy utracona.</translation>
    </message>
    <message>
        <source>%1 holds what the window shows</source>
        <translation>%1 zawiera to, co pokazuje okno</translation>
    </message>
    <message>
        <source>Open earlier version</source>
        <extracomment>A step of the edit history, shown after &quot;Undo&quot;/&quot;Redo&quot;.</extracomment>
        <translation>Otwórz wcześniejszą wersję</translation>
    </message>
    <message>
        <source>The window holds no file</source>
        <translation>W oknie nie jest otwarty żaden plik</translation>
    </message>
    <message>
        <source>Earlier versions are kept of a file each time a save replaces it. Open or save a file first.</source>
        <translation>Wcześniejsze wersje pliku są zachowywane za każdym razem, gdy zapis go zastępuje. Najpierw otwórz lub zapisz plik.</translation>
    </message>
    <message>
        <source>There is no folder for earlier versions</source>
        <translation>Brak folderu na wcześniejsze wersje</translation>
    </message>
    <message>
        <source>There are no earlier versions of %1 yet</source>
        <translation>Nie ma jeszcze wcześniejszych wersji %1</translation>
    </message>
    <message>
        <source>A version is kept in %1 each time a save replaces the file.</source>
        <translation>Za każdym razem, gdy zapis zastępuje plik, w %1 zachowywana jest jedna wersja.</translation>
    </message>
</context>
<context>
    <name>vantrel::HelpWindow</name>
    <message>
        <source>VantrelProg User Guide</source>
        <translation>Podręcznik użytkownika VantrelProg</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Podręcznik użytkownika</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Spis treści</translation>
    </message>
    <message>
        <source>Find in the guide</source>
        <translation>Szukaj w podręczniku</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>Znajdź &amp;następny</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Szukaj:</translation>
    </message>
    <message>
        <source>&amp;About VantrelProg...</source>
        <translation>&amp;O programie VantrelProg...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nie znaleziono</translation>
    </message>
</context>
<context>
    <name>vantrel::ImageComparisonWindow</name>
    <message>
        <source>Data set</source>
        <translation>Zestaw danych</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Pole</translation>
    </message>
    <message>
        <source>In the timer</source>
        <translation>W timerze</translation>
    </message>
    <message>
        <source>In the window</source>
        <translation>W oknie</translation>
    </message>
    <message>
        <source>Compare with timer</source>
        <extracomment>Title of the window that lists the fields the timer holds otherwise than the window.</extracomment>
        <translation>Porównaj z timerem</translation>
    </message>
    <message>
        <source>Differing fields</source>
        <translation>Różniące się pola</translation>
    </message>
    <message>
        <source>The timer holds the same values as this window.</source>
        <translation>Timer zawiera te same wartości co to okno.</translation>
    </message>
</context>
<context>
    <name>vantrel::ImageProgramming</name>
    <message>
        <source>The timer already held these values: nothing was written.</source>
        <translation>Timer miał już te wartości: nic nie zostało zapisane.</translation>
    </message>
    <message>
        <source>Backup Error</source>
        <extracomment>A box&apos;s whole message when the timer&apos;s image could not be kept before programming.</extracomment>
        <translation>Błąd kopii zapasowej</translation>
    </message>
    <message>
        <source>There is no folder for the backup: %1.
%2</source>
        <extracomment>%1 says why there is no folder; %2 that nothing was written to the timer.</extracomment>
        <translation>Brak folderu na kopię zapasową: %1.
%2</translation>
    </message>
    <message>
        <source>The backup cannot be kept in %1: %2.
%3</source>
        <extracomment>%1 is a folder, %2 why it cannot be kept there, %3 says that nothing was written to the timer.</extracomment>
        <translation>Nie można zapisać kopii zapasowej w %1: %2.
%3</translation>
    </message>
    <message>
        <source>The timer&apos;s previous image is in %1</source>
        <extracomment>%1 is the path of the backup file holding what the timer held before.</extracomment>
        <translatorcomment>&quot;image&quot;: the timer&apos;s whole configuration as its bytes; check the word a flyer would use.</translatorcomment>
        <translation>Poprzedni obraz timera znajduje się w %1</translation>
    </message>
    <message>
        <source>%1 Program! again, or program the backup, puts it right.</source>
        <extracomment>After how far a write came; &quot;Program!&quot; is the command of the Do menu.</extracomment>
        <translatorcomment>The quoted command is the Do menu&apos;s &quot;Program!&quot;: keep it as that menu item reads.</translatorcomment>
        <translation>%1 Naprawi to ponowne „Zaprogramuj!” albo zaprogramowanie kopii zapasowej.</translation>
    </message>
    <message>
        <source>1 field was left as the timer held it; Compare with timer... shows it.</source>
        <extracomment>&quot;Compare with timer...&quot; is the command of the Do menu.</extracomment>
        <translatorcomment>The quoted command is the Do menu&apos;s &quot;Compare with timer...&quot;: keep it as that menu item reads.</translatorcomment>
        <translation>1 pole pozostało tak, jak w timerze; pokaże je „Porównaj z timerem...”.</translation>
    </message>
    <message numerus="yes">
        <source>%1 fields were left as the timer held them; Compare with timer... shows them.</source>
        <translatorcomment>The quoted command is the Do menu&apos;s &quot;Compare with timer...&quot;: keep it as that menu item reads.</translatorcomment>
        <translation>
            <numerusform>%1 pole pozostało tak, jak w timerze; pokaże je „Porównaj z timerem...”.</numerusform>
            <numerusform>%1 pola pozostały tak, jak w timerze; pokaże je „Porównaj z timerem...”.</numerusform>
            <numerusform>%1 pól pozostało tak, jak w timerze; pokaże je „Porównaj z timerem...”.</numerusform>
        </translation>
    </message>
    <message>
        <source>Programming compleeted</source>
        <translation>Programowanie zakończone</translation>
    </message>
</context>
<context>
    <name>vantrel::ImageTransfers</name>
    <message>
        <source>The window&apos;s values are unchanged.</source>
        <translation>Wartości w oknie nie zostały zmienione.</translation>
    </message>
    <message numerus="yes">
        <source>and %1 more</source>
        <extracomment>The last line of a list of fields, counting those not named.</extracomment>
        <translation>
            <numerusform>i jeszcze %1</numerusform>
            <numerusform>i jeszcze %1</numerusform>
            <numerusform>i jeszcze %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 written, %3 read</source>
        <extracomment>A field the timer did not keep: its name, the value written, the value read back.</extracomment>
        <translation>%1: zapisano %2, odczytano %3</translation>
    </message>
    <message>
        <source>%1 Program again puts it right.</source>
        <extracomment>After how far a write of the limits came; &quot;Program&quot; is the limit window&apos;s button.</extracomment>
        <translation>%1 Ponowne programowanie to naprawi.</translation>
    </message>
    <message>
        <source>Program compleeted</source>
        <translation>Programowanie zakończone</translation>
    </message>
    <message>
        <source>Readout compleeted</source>
        <translation>Odczyt zakończony</translation>
    </message>
</context>
<context>
    <name>vantrel::LimitWindow</name>
    <message>
        <source>Limit Setup</source>
        <translation>Ustawienia limitów</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Read</source>
        <extracomment>reads the servos&apos; limits from the timer</extracomment>
        <translation>O&amp;dczytaj</translation>
    </message>
    <message>
        <source>&amp;Program</source>
        <extracomment>writes the servos&apos; limits into the timer</extracomment>
        <translation>&amp;Programuj</translation>
    </message>
    <message>
        <source>ms</source>
        <extracomment>milliseconds, the unit of the limits beside it</extracomment>
        <translation>ms</translation>
    </message>
    <message>
        <source>%1, ms %2 → %3</source>
        <extracomment>%1 names the limit, %2 is the value typed, %3 the one the trackbar took</extracomment>
        <translation>%1, ms %2 → %3</translation>
    </message>
    <message>
        <source>Read limits</source>
        <translation>Odczyt limitów</translation>
    </message>
    <message>
        <source>Program limits</source>
        <translation>Programowanie limitów</translation>
    </message>
    <message>
        <source>Limits</source>
        <extracomment>the step of the configuration the limit window&apos;s OK makes</extracomment>
        <translation>Limity</translation>
    </message>
</context>
<context>
    <name>vantrel::Look</name>
    <message>
        <source>System</source>
        <translation>Systemowy</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Jasny</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Ciemny</translation>
    </message>
    <message>
        <source>High contrast (sunlight)</source>
        <translatorcomment>A colour scheme made for a laptop screen in bright sunlight at the flying field.</translatorcomment>
        <translation>Wysoki kontrast (słońce)</translation>
    </message>
</context>
<context>
    <name>vantrel::MainWindow</name>
    <message>
        <source>Settings...</source>
        <translation>Ustawienia...</translation>
    </message>
    <message>
        <source>%1[*] — %2</source>
        <extracomment>the window&apos;s title with a file open: %1 is the file&apos;s name, %2 the program&apos;s; [*] stands where the mark of unsaved changes goes</extracomment>
        <translation>%1[*] — %2</translation>
    </message>
    <message>
        <source>&amp;Manual Config</source>
        <translation>Ręczna &amp;konfiguracja</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Data sets</source>
        <translation>Zestawy danych</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>the frame around the file name and the File button</extracomment>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Port</source>
        <extracomment>the serial port the timer is on</extracomment>
        <translation>Port</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>Programowanie</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Do</source>
        <extracomment>the button that opens the menu of the exchanges with the timer</extracomment>
        <translation>&amp;Działania</translation>
    </message>
    <message>
        <source>&amp;Limits</source>
        <translation>&amp;Limity</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Otwórz...</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>the File menu&apos;s item that saves the configuration into its file</extracomment>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Zapisz jako...</translation>
    </message>
    <message>
        <source>Open backup...</source>
        <translation>Otwórz kopię zapasową...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drukuj...</translation>
    </message>
    <message>
        <source>Export sheet...</source>
        <translatorcomment>the sheet: the printable page of the whole configuration</translatorcomment>
        <translation>Eksportuj arkusz konfiguracji...</translation>
    </message>
    <message>
        <source>Open earlier version...</source>
        <translation>Otwórz wcześniejszą wersję...</translation>
    </message>
    <message>
        <source>Read out!</source>
        <extracomment>reads the whole configuration from the timer</extracomment>
        <translation>Odczytaj z timera!</translation>
    </message>
    <message>
        <source>Program!</source>
        <extracomment>writes the whole configuration into the timer</extracomment>
        <translation>Zaprogramuj!</translation>
    </message>
    <message>
        <source>Compare with timer...</source>
        <translation>Porównaj z timerem...</translation>
    </message>
    <message>
        <source>Copy data set...</source>
        <translation>Kopiuj zestaw danych...</translation>
    </message>
    <message>
        <source>Check connection</source>
        <translation>Sprawdź połączenie</translation>
    </message>
    <message>
        <source>Review and program...</source>
        <translation>Przejrzyj i zaprogramuj...</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>%1 is the step Undo takes back, such as &quot;Wing, Tow position&quot;</extracomment>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Cofnij: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>%1 is the step Redo makes again</extracomment>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Ponów: %1</translation>
    </message>
</context>
<context>
    <name>vantrel::MessageBoxService</name>
    <message>
        <source>&amp;Overwrite</source>
        <translatorcomment>A button beside &quot;Save as...&quot; and Qt&apos;s Cancel; their accelerators must differ.</translatorcomment>
        <translation>&amp;Nadpisz</translation>
    </message>
    <message>
        <source>&amp;Save as...</source>
        <translation>Zapisz &amp;jako...</translation>
    </message>
</context>
<context>
    <name>vantrel::PortHandle</name>
    <message>
        <source>Port busy or not exist!</source>
        <translatorcomment>The box&apos;s text when the timer&apos;s port does not open (the English is the original program&apos;s, faults and all).</translatorcomment>
        <translation>Port zajęty lub nie istnieje!</translation>
    </message>
</context>
<context>
    <name>vantrel::PortList</name>
    <message>
        <source>%1 — not plugged in</source>
        <translatorcomment>An entry of the port list: the port in use (%1), whose device is not there.</translatorcomment>
        <translation>%1 — niepodłączony</translation>
    </message>
</context>
<context>
    <name>vantrel::ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Static</source>
        <extracomment>The status line&apos;s text until the transfer names what it does; hardly ever seen.</extracomment>
        <translatorcomment>A placeholder in the status line until the transfer names what it does; rendered as a request to wait, not as the word &quot;static&quot;.</translatorcomment>
        <translation>Proszę czekać</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>How much of the transfer is done, in percent: &quot;0%&quot; to &quot;100%&quot;.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Reading the timer</source>
        <extracomment>Title of the small window a read from the timer shows while it runs.</extracomment>
        <translation>Odczyt timera</translation>
    </message>
    <message>
        <source>Programming the timer</source>
        <extracomment>Title of the small window a write to the timer shows while it runs.</extracomment>
        <translation>Programowanie timera</translation>
    </message>
</context>
<context>
    <name>vantrel::RangeBringing</name>
    <message>
        <source>Bring into range</source>
        <extracomment>A step of the edit history, shown after &quot;Undo&quot;/&quot;Redo&quot;.</extracomment>
        <translatorcomment>A step of the edit history (after &quot;Undo&quot;): values the windows cannot show brought to the nearest they can.</translatorcomment>
        <translation>Sprowadź do zakresu</translation>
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
        <translation>Sprowadzono do zakresu: %1</translation>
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
        <translation>%1: od %2 do %3</translation>
    </message>
    <message>
        <source>%1: %2 to %3 in steps of %4</source>
        <extracomment>a field&apos;s range and the step it moves in: &quot;Tow delay, ms: 0 to 5,100 in steps of 20&quot;</extracomment>
        <translation>%1: od %2 do %3 co %4</translation>
    </message>
</context>
<context>
    <name>vantrel::ReviewChangesWindow</name>
    <message>
        <source>Review changes</source>
        <extracomment>Title of the window that lists the fields to program, each with a tick.</extracomment>
        <translation>Przejrzyj zmiany</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>How many fields the timer holds otherwise, then how many it holds alike.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 field differs</source>
        <translation>%1 pole się różni</translation>
    </message>
    <message numerus="yes">
        <source>%1 fields differ</source>
        <translation>
            <numerusform>%1 pole się różni</numerusform>
            <numerusform>%1 pola się różnią</numerusform>
            <numerusform>%1 pól się różni</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is the same</source>
        <translation>%1 jest takie samo</translation>
    </message>
    <message numerus="yes">
        <source>%1 are the same</source>
        <translation>
            <numerusform>%1 jest takie samo</numerusform>
            <numerusform>%1 są takie same</numerusform>
            <numerusform>%1 jest takich samych</numerusform>
        </translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Podsumowanie</translation>
    </message>
    <message>
        <source>Fields to program</source>
        <translation>Pola do zaprogramowania</translation>
    </message>
    <message>
        <source>Cannot be programmed</source>
        <translation>Nie można zaprogramować</translation>
    </message>
    <message>
        <source>Write</source>
        <extracomment>Heading of the column of ticks: whether the row&apos;s field is written to the timer.</extracomment>
        <translatorcomment>Heading of the column of ticks: whether the row&apos;s field is written to the timer.</translatorcomment>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Tick &amp;all</source>
        <translation>Zaznacz &amp;wszystkie</translation>
    </message>
    <message>
        <source>Tick &amp;none</source>
        <translation>&amp;Odznacz wszystkie</translation>
    </message>
    <message>
        <source>&amp;Program</source>
        <translation>&amp;Programuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>%1 would lie below the lower limit: tick both limits of the servo, or neither.</source>
        <translatorcomment>%1 names one or more upper limits (&quot;Wing upper limit&quot;).</translatorcomment>
        <translation>%1 znalazłby się poniżej dolnego limitu: zaznacz oba limity serwa albo żaden.</translation>
    </message>
    <message numerus="yes">
        <source>%1 ticked to be programmed</source>
        <translation>
            <numerusform>%1 zaznaczone do zaprogramowania</numerusform>
            <numerusform>%1 zaznaczone do zaprogramowania</numerusform>
            <numerusform>%1 zaznaczonych do zaprogramowania</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>How many fields differ and are alike, then how many of them are ticked.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>none ticked to be programmed</source>
        <translation>nic nie zaznaczono do zaprogramowania</translation>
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
        <translation>&amp;Pauza</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Odtwórz</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Za&amp;trzymaj</translation>
    </message>
    <message>
        <source>Back to &amp;Start</source>
        <translatorcomment>The letter must differ from those of Play/Pause, Stop and Play Speed in the same menu.</translatorcomment>
        <translation>Po&amp;wrót na początek</translation>
    </message>
    <message>
        <source>Play Spee&amp;d</source>
        <translatorcomment>The letter must differ from those of Play/Pause, Stop and Back to Start in the same menu.</translatorcomment>
        <translation>Pręd&amp;kość odtwarzania</translation>
    </message>
    <message>
        <source>Move the servos — model on the bench, hands clear</source>
        <translatorcomment>A warning on a check item: the servos of the model on the workbench move while the script plays; keep it short and imperative.</translatorcomment>
        <translation>Poruszaj serwami — model na stole, ręce z dala</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Step %1, %2 to %3: stabilizer %4, wing %5, rudder %6</source>
        <extracomment>what the chart shows of one step, for a screen reader</extracomment>
        <translation>Krok %1, od %2 do %3: statecznik %4, skrzydło %5, ster kierunku %6</translation>
    </message>
    <message>
        <source>s</source>
        <extracomment>unit of the time scale: seconds</extracomment>
        <translation>s</translation>
    </message>
    <message>
        <source>Save as PNG...</source>
        <translation>Zapisz jako PNG...</translation>
    </message>
    <message>
        <source>Save as SVG...</source>
        <translation>Zapisz jako SVG...</translation>
    </message>
    <message>
        <source>Script chart</source>
        <translation>Wykres skryptu</translation>
    </message>
</context>
<context>
    <name>vantrel::ScriptEditor</name>
    <message>
        <source>whole</source>
        <extracomment>the head of the step grid&apos;s column of the time from the script&apos;s start to each step&apos;s end</extracomment>
        <translation>łącznie</translation>
    </message>
</context>
<context>
    <name>vantrel::ScriptPicture</name>
    <message>
        <source>Cannot save the picture %1</source>
        <translation>Nie można zapisać obrazu %1</translation>
    </message>
    <message>
        <source>The drawing could not be started.</source>
        <translation>Nie udało się rozpocząć rysunku.</translation>
    </message>
</context>
<context>
    <name>vantrel::ServoLimitRow</name>
    <message>
        <source>%1 in %2</source>
        <extracomment>an edit&apos;s name for a screen reader: %1 names the limit, %2 is its unit</extracomment>
        <translation>%1 w %2</translation>
    </message>
</context>
<context>
    <name>vantrel::ServoPlay</name>
    <message>
        <source>some steps were too short to send</source>
        <translatorcomment>Shown after a play: steps of the flight script lasted too little for their servo positions to be sent to the timer.</translatorcomment>
        <translation>niektóre kroki były zbyt krótkie, by je wysłać</translation>
    </message>
</context>
<context>
    <name>vantrel::SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systemowy</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Wygląd</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Język:</translation>
    </message>
    <message>
        <source>L&amp;ook:</source>
        <translation>&amp;Wygląd:</translation>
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
        <translation>E</translation>
    </message>
    <message>
        <source>S</source>
        <extracomment>the letter Alt+letter ticks the Sound box with; best one of its caption&apos;s letters</extracomment>
        <translatorcomment>a letter of the Sound box&apos;s caption as translated (Alt with it ticks the box); distinct in the main window</translatorcomment>
        <translation>W</translation>
    </message>
    <message>
        <source>&amp;Power save</source>
        <translation>Oszczędzanie ener&amp;gii</translation>
    </message>
</context>
<context>
    <name>vantrel::SheetChart</name>
    <message>
        <source>Script chart, Data Set %1</source>
        <translation>Wykres skryptu, zestaw danych %1</translation>
    </message>
</context>
<context>
    <name>vantrel::SheetCommands</name>
    <message>
        <source>Print</source>
        <extracomment>The title of the print preview window.</extracomment>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Cannot save the sheet %1</source>
        <translatorcomment>The sheet is the printable summary of a configuration (menu items &quot;Print...&quot; and &quot;Export sheet...&quot;); keep the term those menu items use.</translatorcomment>
        <translation>Nie można zapisać arkusza %1</translation>
    </message>
</context>
<context>
    <name>vantrel::SheetFile</name>
    <message>
        <source>A sheet is written as PDF or HTML: the name ends in .pdf or .html.</source>
        <translatorcomment>The sheet is the printable summary of a configuration (menu items &quot;Print...&quot; and &quot;Export sheet...&quot;); keep the term those menu items use.</translatorcomment>
        <translation>Arkusz zapisuje się jako PDF lub HTML: nazwa kończy się na .pdf lub .html.</translation>
    </message>
    <message>
        <source>The sheet could not be drawn.</source>
        <translatorcomment>The sheet is the printable summary of a configuration (menu items &quot;Print...&quot; and &quot;Export sheet...&quot;); keep the term those menu items use.</translatorcomment>
        <translation>Nie udało się narysować arkusza.</translation>
    </message>
</context>
<context>
    <name>vantrel::SpinEdit</name>
    <message>
        <source>%1 up</source>
        <extracomment>the up arrow of an up-down edit: &quot;Tow position, Wing up&quot;</extracomment>
        <translation>%1 w górę</translation>
    </message>
    <message>
        <source>%1 down</source>
        <extracomment>the down arrow of an up-down edit: &quot;Tow position, Wing down&quot;</extracomment>
        <translation>%1 w dół</translation>
    </message>
</context>
<context>
    <name>vantrel::TransferFailure</name>
    <message>
        <source>Nothing was written to the timer.</source>
        <translation>Do timera nic nie zapisano.</translation>
    </message>
    <message numerus="yes">
        <source>The timer is now partly written: %1 of the %2 changed bytes went out; the rest was not sent.</source>
        <translatorcomment>%1 of %2 bytes went out to the timer before the write failed; the plural form follows %2.</translatorcomment>
        <translation>
            <numerusform>Timer jest teraz zapisany tylko częściowo: wysłano %1 z %2 zmienionego bajtu; reszty nie wysłano.</numerusform>
            <numerusform>Timer jest teraz zapisany tylko częściowo: wysłano %1 z %2 zmienionych bajtów; reszty nie wysłano.</numerusform>
            <numerusform>Timer jest teraz zapisany tylko częściowo: wysłano %1 z %2 zmienionych bajtów; reszty nie wysłano.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The timer is now partly written: %1 of the %2 bytes went out; the rest was not sent.</source>
        <translatorcomment>%1 of %2 bytes went out to the timer before the write failed; the plural form follows %2.</translatorcomment>
        <translation>
            <numerusform>Timer jest teraz zapisany tylko częściowo: wysłano %1 z %2 bajtu; reszty nie wysłano.</numerusform>
            <numerusform>Timer jest teraz zapisany tylko częściowo: wysłano %1 z %2 bajtów; reszty nie wysłano.</numerusform>
            <numerusform>Timer jest teraz zapisany tylko częściowo: wysłano %1 z %2 bajtów; reszty nie wysłano.</numerusform>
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
        <translation>Błąd odczytu</translation>
    </message>
    <message>
        <source>Write Error</source>
        <extracomment>A box&apos;s whole message when the timer could not be written.</extracomment>
        <translation>Błąd zapisu</translation>
    </message>
    <message>
        <source>Verify Error</source>
        <extracomment>A box&apos;s whole message when the timer, read back after a write, did not hold what was written.</extracomment>
        <translation>Błąd weryfikacji</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <extracomment>A box&apos;s whole message when the timer did not answer on the serial port.</extracomment>
        <translation>Błąd połączenia</translation>
    </message>
    <message>
        <source>The timer was written, but it could not be read back to check it.</source>
        <translation>Timer został zapisany, ale nie udało się go ponownie odczytać w celu sprawdzenia.</translation>
    </message>
</context>
<context>
    <name>vantrel::WholeFile</name>
    <message>
        <source>It is not a file that can be written.</source>
        <translation>To nie jest plik, który można zapisać.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Plik %1 już istnieje.
Czy chcesz go zastąpić?</translation>
    </message>
</context>
</TS>
