<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>vantrel</name>
    <message>
        <source>Stabilizer</source>
        <translation>Stabilizátor</translation>
    </message>
    <message>
        <source>Wing</source>
        <translation>Křídlo</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translatorcomment>The rudder servo; &quot;Směrovka&quot; as modellers say it. Check whether &quot;Směrové kormidlo&quot; is wanted.</translatorcomment>
        <translation>Směrovka</translation>
    </message>
    <message>
        <source>Data Set</source>
        <translation>Sada dat</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Krok</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Společné</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Limity</translation>
    </message>
    <message>
        <source>Delayed position</source>
        <translatorcomment>The servo position held from launch until the tow delay has run out; not sure of the usual Czech term.</translatorcomment>
        <translation>Zpožděná poloha</translation>
    </message>
    <message>
        <source>Where this servo stands at launch, before the tow delay has run out.</source>
        <translation>Kde toto servo stojí při startu, než uplyne zpoždění vleku.</translation>
    </message>
    <message>
        <source>Tow delay, mS</source>
        <translation>Zpoždění vleku, ms</translation>
    </message>
    <message>
        <source>Tow delay</source>
        <translation>Zpoždění vleku</translation>
    </message>
    <message>
        <source>How long after launch this servo waits before it goes to its tow position.</source>
        <translation>Jak dlouho po startu toto servo čeká, než přejde do své polohy na vleku.</translation>
    </message>
    <message>
        <source>Tow position</source>
        <translation>Poloha na vleku</translation>
    </message>
    <message>
        <source>Where this servo stands while the model climbs straight on the towline.</source>
        <translation>Kde toto servo stojí, zatímco model stoupá přímo na vlečné šňůře.</translation>
    </message>
    <message>
        <source>Circle position</source>
        <translation>Poloha kroužení</translation>
    </message>
    <message>
        <source>Where this servo stands while the model circles on the towline.</source>
        <translation>Kde toto servo stojí, zatímco model krouží na vlečné šňůře.</translation>
    </message>
    <message>
        <source>Accelerate position</source>
        <translatorcomment>The run up to speed before the hook releases; not sure &quot;zrychlení&quot; is the word flyers use for it.</translatorcomment>
        <translation>Poloha zrychlení</translation>
    </message>
    <message>
        <source>Where this servo stands while you run the model up to speed before the hook releases.</source>
        <translatorcomment>Hook release written as &quot;vypnutí z háčku&quot;; check against the flyers&apos; usual wording.</translatorcomment>
        <translation>Kde toto servo stojí, zatímco model před vypnutím z háčku rozjíždíte na rychlost.</translation>
    </message>
    <message>
        <source>Detherm. position</source>
        <translation>Poloha DT</translation>
    </message>
    <message>
        <source>Where this servo goes when the dethermalizer brings the model down.</source>
        <translatorcomment>Dethermalizer written &quot;determalizátor&quot;; check the spelling flyers use.</translatorcomment>
        <translation>Kam toto servo přejde, když determalizátor stáhne model dolů.</translation>
    </message>
    <message>
        <source>Where the stabilizer stands during this step of the launch after the hook releases (the bunt).</source>
        <translation>Kde stojí stabilizátor během tohoto kroku startu po vypnutí z háčku (bunt).</translation>
    </message>
    <message>
        <source>Where the wing servo stands during this step of the launch after the hook releases (the bunt).</source>
        <translation>Kde stojí servo křídla během tohoto kroku startu po vypnutí z háčku (bunt).</translation>
    </message>
    <message>
        <source>Where the rudder stands during this step of the launch after the hook releases (the bunt).</source>
        <translation>Kde stojí směrovka během tohoto kroku startu po vypnutí z háčku (bunt).</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Prodleva</translation>
    </message>
    <message>
        <source>How long the servos hold this step before the next one begins.</source>
        <translation>Jak dlouho serva drží tento krok, než začne další.</translation>
    </message>
    <message>
        <source>Dethermalize delay0, S</source>
        <translation>Zpoždění DT 0, s</translation>
    </message>
    <message>
        <source>Dethermalize delay0</source>
        <translation>Zpoždění DT 0</translation>
    </message>
    <message>
        <source>The first of four flight times, in seconds, after which the dethermalizer brings the model down.</source>
        <translation>První ze čtyř časů letu v sekundách, po kterém determalizátor stáhne model dolů.</translation>
    </message>
    <message>
        <source>Dethermalize delay1, S</source>
        <translation>Zpoždění DT 1, s</translation>
    </message>
    <message>
        <source>Dethermalize delay1</source>
        <translation>Zpoždění DT 1</translation>
    </message>
    <message>
        <source>The second of four flight times, in seconds, after which the dethermalizer brings the model down.</source>
        <translation>Druhý ze čtyř časů letu v sekundách, po kterém determalizátor stáhne model dolů.</translation>
    </message>
    <message>
        <source>Dethermalize delay2, S</source>
        <translation>Zpoždění DT 2, s</translation>
    </message>
    <message>
        <source>Dethermalize delay2</source>
        <translation>Zpoždění DT 2</translation>
    </message>
    <message>
        <source>The third of four flight times, in seconds, after which the dethermalizer brings the model down.</source>
        <translation>Třetí ze čtyř časů letu v sekundách, po kterém determalizátor stáhne model dolů.</translation>
    </message>
    <message>
        <source>Dethermalize delay3, S</source>
        <translation>Zpoždění DT 3, s</translation>
    </message>
    <message>
        <source>Dethermalize delay3</source>
        <translation>Zpoždění DT 3</translation>
    </message>
    <message>
        <source>The fourth of four flight times, in seconds, after which the dethermalizer brings the model down.</source>
        <translation>Čtvrtý ze čtyř časů letu v sekundách, po kterém determalizátor stáhne model dolů.</translation>
    </message>
    <message>
        <source>lower limit, ms</source>
        <translation>dolní mez, ms</translation>
    </message>
    <message>
        <source>lower limit</source>
        <translation>dolní mez</translation>
    </message>
    <message>
        <source>The shortest pulse the timer gives this servo: how far it may travel to one side.</source>
        <translation>Nejkratší impuls, který časovač tomuto servu dává: jak daleko smí jít na jednu stranu.</translation>
    </message>
    <message>
        <source>upper limit, ms</source>
        <translation>horní mez, ms</translation>
    </message>
    <message>
        <source>upper limit</source>
        <translation>horní mez</translation>
    </message>
    <message>
        <source>The longest pulse the timer gives this servo: how far it may travel to the other side.</source>
        <translation>Nejdelší impuls, který časovač tomuto servu dává: jak daleko smí jít na druhou stranu.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Zvuk</translation>
    </message>
    <message>
        <source>Lets the timer beep to tell you what it is doing.</source>
        <translation>Nechá časovač pípat, aby oznámil, co právě dělá.</translation>
    </message>
    <message>
        <source>LED</source>
        <translation>LED</translation>
    </message>
    <message>
        <source>Lets the timer&apos;s light blink to tell you what it is doing.</source>
        <translation>Nechá kontrolku časovače blikat, aby ukázala, co právě dělá.</translation>
    </message>
    <message>
        <source>RDT</source>
        <translation>RDT</translation>
    </message>
    <message>
        <source>Lets you fire the dethermalizer from the ground by radio.</source>
        <translation>Umožní spustit determalizátor ze země rádiem.</translation>
    </message>
    <message>
        <source>Tow error timeout, S</source>
        <translation>Časový limit vleku, s</translation>
    </message>
    <message>
        <source>Tow error timeout</source>
        <translation>Časový limit vleku</translation>
    </message>
    <message>
        <source>How long the model may stay on tow before the timer takes it as a fault.</source>
        <translation>Jak dlouho smí model zůstat na vleku, než to časovač vyhodnotí jako chybu.</translation>
    </message>
    <message>
        <source>Accelerate error timeout, S</source>
        <translation>Časový limit zrychlení, s</translation>
    </message>
    <message>
        <source>Accelerate error timeout</source>
        <translation>Časový limit zrychlení</translation>
    </message>
    <message>
        <source>How long the run up to speed may last before the timer takes it as a fault.</source>
        <translation>Jak dlouho smí rozjíždění na rychlost trvat, než to časovač vyhodnotí jako chybu.</translation>
    </message>
    <message>
        <source>go to:</source>
        <translation>přejít na:</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Přejít na</translation>
    </message>
    <message>
        <source>Where the timer goes on when the script&apos;s steps are done: back to a step, or to dethermalize.</source>
        <translation>Kam časovač pokračuje po dokončení kroků skriptu: zpět na některý krok, nebo na determalizaci.</translation>
    </message>
    <message>
        <source>Power off timeout, S</source>
        <translation>Doba do vypnutí, s</translation>
    </message>
    <message>
        <source>Power off timeout</source>
        <translation>Doba do vypnutí</translation>
    </message>
    <message>
        <source>With power save on, how long the timer waits before it switches itself off to spare the battery.</source>
        <translation>Při zapnuté úspoře energie: jak dlouho časovač čeká, než se sám vypne, aby šetřil baterii.</translation>
    </message>
    <message>
        <source>Min. fly voltage, mV</source>
        <translation>Min. letové napětí, mV</translation>
    </message>
    <message>
        <source>Min. fly voltage</source>
        <translation>Min. letové napětí</translation>
    </message>
    <message>
        <source>Below this battery voltage the timer will not let the model fly.</source>
        <translation>Pod tímto napětím baterie časovač nedovolí modelu letět.</translation>
    </message>
    <message>
        <source>Alarm Voltage, mV</source>
        <translation>Napětí alarmu, mV</translation>
    </message>
    <message>
        <source>Alarm voltage</source>
        <translation>Napětí alarmu</translation>
    </message>
    <message>
        <source>Below this battery voltage the timer warns you that the battery is low.</source>
        <translation>Pod tímto napětím baterie vás časovač varuje, že je baterie slabá.</translation>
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
        <translation>zapnuto</translation>
    </message>
    <message>
        <source>off</source>
        <extracomment>a flag&apos;s value, or a power-off timeout of 0 (power save off)</extracomment>
        <translation>vypnuto</translation>
    </message>
    <message>
        <source>dethermalize</source>
        <extracomment>an entry of the go-to list: the timer goes on to dethermalize the model</extracomment>
        <translation>determalizace</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>an entry of the go-to list: no target chosen</extracomment>
        <translation>žádný</translation>
    </message>
    <message>
        <source>byte</source>
        <extracomment>a stored byte the windows cannot show otherwise, its number after it: &quot;byte 5&quot;</extracomment>
        <translation>bajt</translation>
    </message>
    <message>
        <source>neither %1 nor %2 is set</source>
        <translatorcomment>Why there is no folder for the program&apos;s data; it follows a colon, so it starts in lower case and has no full stop. %1.. are environment variables (XDG_DATA_HOME, HOME or LOCALAPPDATA) and paths.</translatorcomment>
        <translation>není nastavena ani %1, ani %2</translation>
    </message>
    <message>
        <source>%1 is not set and %2 is a relative path (&quot;%3&quot;)</source>
        <translatorcomment>Why there is no folder for the program&apos;s data; it follows a colon, so it starts in lower case and has no full stop. %1.. are environment variables (XDG_DATA_HOME, HOME or LOCALAPPDATA) and paths.</translatorcomment>
        <translation>%1 není nastavena a %2 je relativní cesta („%3“)</translation>
    </message>
    <message>
        <source>%1 is a relative path (&quot;%2&quot;) and %3 is not set</source>
        <translatorcomment>Why there is no folder for the program&apos;s data; it follows a colon, so it starts in lower case and has no full stop. %1.. are environment variables (XDG_DATA_HOME, HOME or LOCALAPPDATA) and paths.</translatorcomment>
        <translation>%1 je relativní cesta („%2“) a %3 není nastavena</translation>
    </message>
    <message>
        <source>%1 is a relative path (&quot;%2&quot;) and %3 is a relative path (&quot;%4&quot;)</source>
        <translatorcomment>Why there is no folder for the program&apos;s data; it follows a colon, so it starts in lower case and has no full stop. %1.. are environment variables (XDG_DATA_HOME, HOME or LOCALAPPDATA) and paths.</translatorcomment>
        <translation>%1 je relativní cesta („%2“) a %3 je relativní cesta („%4“)</translation>
    </message>
    <message>
        <source>%1, the driver for braille displays, takes adapters like this one for itself.</source>
        <translatorcomment>%1: the program brltty. &quot;adapters&quot;: USB-to-serial adapters.</translatorcomment>
        <translation>%1, ovladač braillských řádků, si adaptéry jako tento zabírá pro sebe.</translation>
    </message>
    <message>
        <source>Without a braille display, remove it: %1.</source>
        <translatorcomment>&quot;it&quot;: the program brltty. %1: a command, &quot;sudo apt remove brltty&quot;.</translatorcomment>
        <translation>Pokud nemáte braillský řádek, odeberte ho: %1.</translation>
    </message>
    <message>
        <source>Or keep it off this adapter: copy %1 to %2 and delete the line there that names %3, then plug the adapter in again.</source>
        <translatorcomment>&quot;it&quot;: the program brltty. %1: a rule file such as &quot;/usr/lib/udev/rules.d/85-brltty.rules&quot;; %2: &quot;/etc/udev/rules.d/&quot;; %3: the adapter&apos;s vendor and product, e.g. &quot;10c4/ea60&quot;.</translatorcomment>
        <translation>Nebo ho k tomuto adaptéru nepouštějte: zkopírujte %1 do %2, smažte tam řádek, který uvádí %3, a pak adaptér znovu připojte.</translation>
    </message>
    <message>
        <source>Or keep it off this adapter: copy %1 to %2 and delete the line there that names the adapter&apos;s vendor and product, then plug the adapter in again.</source>
        <translatorcomment>&quot;it&quot;: the program brltty. %1: a rule file such as &quot;/usr/lib/udev/rules.d/85-brltty.rules&quot;; %2: &quot;/etc/udev/rules.d/&quot;.</translatorcomment>
        <translation>Nebo ho k tomuto adaptéru nepouštějte: zkopírujte %1 do %2, smažte tam řádek, který uvádí výrobce a produkt adaptéru, a pak adaptér znovu připojte.</translation>
    </message>
    <message>
        <source>%1 tries every new adapter as a modem.</source>
        <translatorcomment>%1: the program ModemManager.</translatorcomment>
        <translation>%1 zkouší každý nový adaptér jako modem.</translation>
    </message>
    <message>
        <source>Keep it off this one with a udev rule: put the line
%1
into %2, run %3, and plug the adapter in again.</source>
        <translatorcomment>&quot;it&quot;: the program ModemManager; &quot;this one&quot;: this adapter. %1: a udev rule; %2: a file; %3: a command. Keep the two line breaks around %1.</translatorcomment>
        <translation>Zabraňte mu v tom pravidlem udev: vložte řádek
%1
do %2, spusťte %3 a adaptér znovu připojte.</translation>
    </message>
    <message>
        <source>An adapter (%1) is plugged in but has no port: it vanished as soon as it appeared.</source>
        <translatorcomment>An adapter (USB to serial) that the system sees but that got no serial port. %1..: its product name and USB id.</translatorcomment>
        <translation>Adaptér (%1) je připojen, ale nemá port: zmizel hned, jak se objevil.</translation>
    </message>
    <message>
        <source>An adapter (%1, %2) is plugged in but has no port: it vanished as soon as it appeared.</source>
        <translatorcomment>An adapter (USB to serial) that the system sees but that got no serial port. %1..: its product name and USB id.</translatorcomment>
        <translation>Adaptér (%1, %2) je připojen, ale nemá port: zmizel hned, jak se objevil.</translation>
    </message>
    <message>
        <source>Write eeprom</source>
        <translatorcomment>What the progress window says while the timer&apos;s memory is written.</translatorcomment>
        <translation>Zápis EEPROM</translation>
    </message>
    <message>
        <source>The timer answered on %1 in %2 ms.</source>
        <translatorcomment>%1: a port, e.g. &quot;ttyUSB0 (CP2102, 10c4:ea60)&quot;; %2: milliseconds.</translatorcomment>
        <translation>Časovač odpověděl na %1 za %2 ms.</translation>
    </message>
    <message>
        <source>Verify eeprom</source>
        <translatorcomment>What the progress window says while the timer&apos;s memory is read back to compare it with what was written.</translatorcomment>
        <translation>Ověřování EEPROM</translation>
    </message>
    <message>
        <source>Read eeprom</source>
        <translatorcomment>What the progress window says while the timer&apos;s memory (its EEPROM) is read.</translatorcomment>
        <translation>Čtení EEPROM</translation>
    </message>
    <message>
        <source>The port is not open.</source>
        <translation>Port není otevřen.</translation>
    </message>
    <message>
        <source>The line does not fall silent.</source>
        <translatorcomment>The serial line keeps bringing bytes when it should be quiet.</translatorcomment>
        <translation>Linka neutichá.</translation>
    </message>
    <message>
        <source>The line does not fall silent while the port was shared with %1.</source>
        <translatorcomment>%1: the other programs that had the port open, e.g. &quot;cat (pid 4242)&quot; or &quot;cat (pid 1), screen (pid 2)&quot;.</translatorcomment>
        <translation>Linka neutichá, zatímco byl port sdílen s %1.</translation>
    </message>
    <message>
        <source>The timer did not answer.</source>
        <translation>Časovač neodpověděl.</translation>
    </message>
    <message>
        <source>The timer did not answer while the port was shared with %1.</source>
        <translatorcomment>%1: the other programs that had the port open, e.g. &quot;cat (pid 4242)&quot; or &quot;cat (pid 1), screen (pid 2)&quot;.</translatorcomment>
        <translation>Časovač neodpověděl, zatímco byl port sdílen s %1.</translation>
    </message>
    <message>
        <source>The timer answered the command with another byte.</source>
        <translation>Časovač odpověděl na příkaz jiným bajtem.</translation>
    </message>
    <message>
        <source>The timer answered the command with another byte while the port was shared with %1.</source>
        <translatorcomment>%1: the other programs that had the port open, e.g. &quot;cat (pid 4242)&quot; or &quot;cat (pid 1), screen (pid 2)&quot;.</translatorcomment>
        <translation>Časovač odpověděl na příkaz jiným bajtem, zatímco byl port sdílen s %1.</translation>
    </message>
    <message numerus="yes">
        <source>The timer stopped after %1 of %2 byte.</source>
        <translatorcomment>%1 bytes of %2 came; the plural form follows %2. English has one text for 1 byte and one for more: both take the same translation.</translatorcomment>
        <translation>
            <numerusform>Časovač přestal vysílat po %1 z %2 bajtu.</numerusform>
            <numerusform>Časovač přestal vysílat po %1 ze %2 bajtů.</numerusform>
            <numerusform>Časovač přestal vysílat po %1 z %2 bajtů.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The timer stopped after %1 of %2 byte while the port was shared with %3.</source>
        <translatorcomment>%1 bytes of %2 came; the plural form follows %2. English has one text for 1 byte and one for more: both take the same translation. %3: the other programs that had the port open, e.g. &quot;cat (pid 4242)&quot; or &quot;cat (pid 1), screen (pid 2)&quot;.</translatorcomment>
        <translation>
            <numerusform>Časovač přestal vysílat po %1 z %2 bajtu, zatímco byl port sdílen s %3.</numerusform>
            <numerusform>Časovač přestal vysílat po %1 ze %2 bajtů, zatímco byl port sdílen s %3.</numerusform>
            <numerusform>Časovač přestal vysílat po %1 z %2 bajtů, zatímco byl port sdílen s %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The timer stopped after %1 of %2 bytes.</source>
        <translatorcomment>%1 bytes of %2 came; the plural form follows %2. English has one text for 1 byte and one for more: both take the same translation.</translatorcomment>
        <translation>
            <numerusform>Časovač přestal vysílat po %1 z %2 bajtu.</numerusform>
            <numerusform>Časovač přestal vysílat po %1 ze %2 bajtů.</numerusform>
            <numerusform>Časovač přestal vysílat po %1 z %2 bajtů.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The timer stopped after %1 of %2 bytes while the port was shared with %3.</source>
        <translatorcomment>%1 bytes of %2 came; the plural form follows %2. English has one text for 1 byte and one for more: both take the same translation. %3: the other programs that had the port open, e.g. &quot;cat (pid 4242)&quot; or &quot;cat (pid 1), screen (pid 2)&quot;.</translatorcomment>
        <translation>
            <numerusform>Časovač přestal vysílat po %1 z %2 bajtu, zatímco byl port sdílen s %3.</numerusform>
            <numerusform>Časovač přestal vysílat po %1 ze %2 bajtů, zatímco byl port sdílen s %3.</numerusform>
            <numerusform>Časovač přestal vysílat po %1 z %2 bajtů, zatímco byl port sdílen s %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>The timer sent more than was asked.</source>
        <translation>Časovač poslal víc, než bylo požadováno.</translation>
    </message>
    <message>
        <source>The timer sent more than was asked while the port was shared with %1.</source>
        <translatorcomment>%1: the other programs that had the port open, e.g. &quot;cat (pid 4242)&quot; or &quot;cat (pid 1), screen (pid 2)&quot;.</translatorcomment>
        <translation>Časovač poslal víc, než bylo požadováno, zatímco byl port sdílen s %1.</translation>
    </message>
    <message numerus="yes">
        <source>The line took only %1 of %2 byte.</source>
        <translatorcomment>The serial line took only %1 of the %2 bytes this program wrote. The plural form follows %2. English has one text for 1 byte and one for more: both take the same translation.</translatorcomment>
        <translation>
            <numerusform>Linka přijala jen %1 z %2 bajtu.</numerusform>
            <numerusform>Linka přijala jen %1 ze %2 bajtů.</numerusform>
            <numerusform>Linka přijala jen %1 z %2 bajtů.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The line took only %1 of %2 byte while the port was shared with %3.</source>
        <translatorcomment>The serial line took only %1 of the %2 bytes this program wrote. The plural form follows %2. English has one text for 1 byte and one for more: both take the same translation. %3: the other programs that had the port open, e.g. &quot;cat (pid 4242)&quot; or &quot;cat (pid 1), screen (pid 2)&quot;.</translatorcomment>
        <translation>
            <numerusform>Linka přijala jen %1 z %2 bajtu, zatímco byl port sdílen s %3.</numerusform>
            <numerusform>Linka přijala jen %1 ze %2 bajtů, zatímco byl port sdílen s %3.</numerusform>
            <numerusform>Linka přijala jen %1 z %2 bajtů, zatímco byl port sdílen s %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The line took only %1 of %2 bytes.</source>
        <translatorcomment>The serial line took only %1 of the %2 bytes this program wrote. The plural form follows %2. English has one text for 1 byte and one for more: both take the same translation.</translatorcomment>
        <translation>
            <numerusform>Linka přijala jen %1 z %2 bajtu.</numerusform>
            <numerusform>Linka přijala jen %1 ze %2 bajtů.</numerusform>
            <numerusform>Linka přijala jen %1 z %2 bajtů.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The line took only %1 of %2 bytes while the port was shared with %3.</source>
        <translatorcomment>The serial line took only %1 of the %2 bytes this program wrote. The plural form follows %2. English has one text for 1 byte and one for more: both take the same translation. %3: the other programs that had the port open, e.g. &quot;cat (pid 4242)&quot; or &quot;cat (pid 1), screen (pid 2)&quot;.</translatorcomment>
        <translation>
            <numerusform>Linka přijala jen %1 z %2 bajtu, zatímco byl port sdílen s %3.</numerusform>
            <numerusform>Linka přijala jen %1 ze %2 bajtů, zatímco byl port sdílen s %3.</numerusform>
            <numerusform>Linka přijala jen %1 z %2 bajtů, zatímco byl port sdílen s %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>This program was held up for over a second between two bytes; the timer gives up waiting after 1.5 s.</source>
        <translatorcomment>The computer stopped this program (busy, or asleep) between two bytes it sent to the timer.</translatorcomment>
        <translation>Tento program byl mezi dvěma bajty zdržen déle než sekundu; časovač přestane čekat po 1,5 s.</translation>
    </message>
    <message>
        <source>This program was held up for over a second between two bytes; the timer gives up waiting after 1.5 s while the port was shared with %1.</source>
        <translatorcomment>%1: the other programs that had the port open, e.g. &quot;cat (pid 4242)&quot; or &quot;cat (pid 1), screen (pid 2)&quot;.</translatorcomment>
        <translation>Tento program byl mezi dvěma bajty zdržen déle než sekundu; časovač přestane čekat po 1,5 s, zatímco byl port sdílen s %1.</translation>
    </message>
    <message>
        <source>The line went away.</source>
        <translatorcomment>The serial device failed or was unplugged.</translatorcomment>
        <translation>Linka zmizela.</translation>
    </message>
    <message>
        <source>The line went away while the port was shared with %1.</source>
        <translatorcomment>%1: the other programs that had the port open, e.g. &quot;cat (pid 4242)&quot; or &quot;cat (pid 1), screen (pid 2)&quot;.</translatorcomment>
        <translation>Linka zmizela, zatímco byl port sdílen s %1.</translation>
    </message>
    <message>
        <source>The ports there are:</source>
        <translatorcomment>A list of the ports, one a line, follows on the next line.</translatorcomment>
        <translation>Přítomné porty:</translation>
    </message>
    <message>
        <source>The exclusive flag of %1 is still set, though no program that this user may see has the port open: most likely one that had it was killed before it could clear the flag.</source>
        <translatorcomment>%1: a port&apos;s name. The flag is the serial terminal&apos;s exclusive-use flag (TIOCEXCL).</translatorcomment>
        <translation>Příznak výhradního přístupu k portu %1 je stále nastaven, ačkoli žádný program, který tento uživatel vidí, nemá port otevřený: nejspíš byl program, který ho měl, ukončen dřív, než mohl příznak zrušit.</translation>
    </message>
    <message>
        <source>Opening the port once as root clears it: %1.</source>
        <translatorcomment>&quot;it&quot; is the exclusive flag of the sentence before. %1: a command, e.g. &quot;sudo vantrelprog-cli check ttyUSB0&quot;.</translatorcomment>
        <translation>Jednorázové otevření portu jako root jej zruší: %1.</translation>
    </message>
    <message>
        <source>If the flag comes back, %1 names the program of another user that sets it.</source>
        <translatorcomment>%1: a command, e.g. &quot;sudo fuser -v /dev/ttyUSB0&quot;.</translatorcomment>
        <translation>Pokud se příznak vrátí, %1 ukáže program jiného uživatele, který jej nastavuje.</translation>
    </message>
    <message>
        <source>Another program holds %1: close it, then try again.</source>
        <translatorcomment>%1: a port&apos;s name.</translatorcomment>
        <translation>Port %1 drží jiný program: zavřete ho a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Another program holds %1; %2 names it.</source>
        <translatorcomment>%1: a port&apos;s name; %2: a command, e.g. &quot;sudo fuser -v /dev/ttyUSB0&quot;.</translatorcomment>
        <translation>Port %1 drží jiný program; %2 ho ukáže.</translation>
    </message>
    <message>
        <source>%1 is held by %2.</source>
        <translatorcomment>%1: a port&apos;s name; %2: the programs that have it open, e.g. &quot;cat (pid 4242)&quot;.</translatorcomment>
        <translation>Port %1 drží %2.</translation>
    </message>
    <message>
        <source>Close it, then try again.</source>
        <translatorcomment>&quot;it&quot;: the program named in the sentence before, which holds the port.</translatorcomment>
        <translation>Zavřete ho a zkuste to znovu.</translation>
    </message>
    <message>
        <source>%1 belongs to the group %2.</source>
        <translatorcomment>%1: a port&apos;s name; %2: a user group of the system, e.g. &quot;dialout&quot;.</translatorcomment>
        <translation>Port %1 patří skupině %2.</translation>
    </message>
    <message>
        <source>This program has that group, yet the port&apos;s permissions keep it out: %1 shows them.</source>
        <translatorcomment>%1: a command, e.g. &quot;ls -l /dev/ttyUSB0&quot;.</translatorcomment>
        <translation>Tento program tu skupinu má, přesto mu oprávnění portu nedovolí přístup: %1 je ukáže.</translation>
    </message>
    <message>
        <source>You are in %1, but this session started before: log out and in again.</source>
        <translatorcomment>%1: a user group of the system, e.g. &quot;dialout&quot;.</translatorcomment>
        <translation>Jste ve skupině %1, ale tato relace začala dřív: odhlaste se a znovu se přihlaste.</translation>
    </message>
    <message>
        <source>Add yourself: %1, then log in again.</source>
        <translatorcomment>%1: a command, e.g. &quot;sudo usermod -aG dialout $USER&quot;.</translatorcomment>
        <translation>Přidejte se: %1, pak se znovu přihlaste.</translation>
    </message>
    <message>
        <source>%1 is not there, and no serial port is plugged in.</source>
        <translatorcomment>%1: a port&apos;s name.</translatorcomment>
        <translation>Port %1 tu není a není připojen žádný sériový port.</translation>
    </message>
    <message>
        <source>%1 is not there.</source>
        <translatorcomment>%1: a port&apos;s name.</translatorcomment>
        <translation>Port %1 tu není.</translation>
    </message>
    <message>
        <source>%1 is %2, a built-in port.</source>
        <translatorcomment>%1: a port&apos;s name such as &quot;Com1&quot;; %2: the device it stands for, e.g. &quot;/dev/ttyS0&quot;.</translatorcomment>
        <translation>%1 je %2, vestavěný port.</translation>
    </message>
    <message>
        <source>Is the timer switched on, and the cable seated in the timer? Is %1 the timer&apos;s port?</source>
        <translatorcomment>%1: a port&apos;s name.</translatorcomment>
        <translation>Je časovač zapnutý a kabel dobře zasunutý v časovači? Je %1 port časovače?</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translatorcomment>In a port&apos;s listing: the adapter&apos;s serial number, e.g. &quot;ttyUSB0 — CP2102 (10c4:ea60, serial 0001)&quot;.</translatorcomment>
        <translation>sériové č. %1</translation>
    </message>
    <message>
        <source>No serial port is plugged in.</source>
        <translation>Není připojen žádný sériový port.</translation>
    </message>
    <message numerus="yes">
        <source>it holds more than %1 bytes, far more than a record of the order ever does</source>
        <translatorcomment>Follows a path and a colon: the file in which a folder of kept copies (earlier versions, backups) records the order they were saved in is far too large. %1 is 1048576 and picks the plural form.</translatorcomment>
        <translation>
            <numerusform>soubor obsahuje více než %1 bajt, mnohem více, než kdy obsahuje záznam pořadí</numerusform>
            <numerusform>soubor obsahuje více než %1 bajty, mnohem více, než kdy obsahuje záznam pořadí</numerusform>
            <numerusform>soubor obsahuje více než %1 bajtů, mnohem více, než kdy obsahuje záznam pořadí</numerusform>
        </translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop. It: a name the program was to read or write.</translatorcomment>
        <translation>je to složka, ne soubor</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop.</translatorcomment>
        <translation>je to pojmenovaná roura, ne soubor</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop.</translatorcomment>
        <translation>je to zařízení, ne soubor</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop.</translatorcomment>
        <translation>je to soket, ne soubor</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop.</translatorcomment>
        <translation>není to obyčejný soubor</translation>
    </message>
    <message numerus="yes">
        <source>it holds %1 bytes; a configuration file holds at most %2</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop. It: the file; %1 is its size in bytes (always more than %2), which picks the plural form; %2 the most a configuration file holds (65536).</translatorcomment>
        <translation>
            <numerusform>soubor obsahuje %1 bajt; konfigurační soubor obsahuje nejvýše %2</numerusform>
            <numerusform>soubor obsahuje %1 bajty; konfigurační soubor obsahuje nejvýše %2</numerusform>
            <numerusform>soubor obsahuje %1 bajtů; konfigurační soubor obsahuje nejvýše %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it holds more than %1 bytes; a configuration file holds at most %2</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop. It: a file that grew while it was read; %1 and %2 are both the most a configuration file holds (65536); %1 picks the plural form.</translatorcomment>
        <translation>
            <numerusform>soubor obsahuje více než %1 bajt; konfigurační soubor obsahuje nejvýše %2</numerusform>
            <numerusform>soubor obsahuje více než %1 bajty; konfigurační soubor obsahuje nejvýše %2</numerusform>
            <numerusform>soubor obsahuje více než %1 bajtů; konfigurační soubor obsahuje nejvýše %2</numerusform>
        </translation>
    </message>
    <message>
        <source>another program is saving there and has kept %1 locked for %2 s</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop. There: a folder of kept copies; %1 is the lock file&apos;s path, %2 a number of seconds (s).</translatorcomment>
        <translation>jiný program tam ukládá a drží %1 zamčený už %2 s</translation>
    </message>
    <message>
        <source>cannot lock %1: %2</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop. %1 is the lock file of a folder of kept copies, %2 the system&apos;s reason.</translatorcomment>
        <translation>%1 nelze zamknout: %2</translation>
    </message>
    <message>
        <source>the folder did not reach the disk (%1)</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop. The file was saved, but the folder&apos;s new entry for it may not be on the disk yet; %1 is the system&apos;s reason.</translatorcomment>
        <translation>složka se nezapsala na disk (%1)</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which does not exist</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop. %1 is a part of a folder&apos;s path, a symbolic link; %2 where it leads.</translatorcomment>
        <translation>%1 je odkaz na %2, který neexistuje</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop. %1 is a part of a folder&apos;s path that is a file.</translatorcomment>
        <translation>%1 není složka</translation>
    </message>
    <message>
        <source>every name for %1 is taken</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop. %1 is a date and time such as 2026-12-14_08-13-27: the names of kept copies for that second are all used.</translatorcomment>
        <translation>všechny názvy pro %1 jsou obsazené</translation>
    </message>
    <message>
        <source>cannot record the copy in %1: </source>
        <extracomment>What follows the colon is why the record could not be written.</extracomment>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop. %1 is the file that records the order of the kept copies; what follows the colon (keep the trailing space) is why it could not be written.</translatorcomment>
        <translation>kopii nelze zapsat do %1: </translation>
    </message>
    <message>
        <source>no file name is given</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop.</translatorcomment>
        <translation>není zadán název souboru</translation>
    </message>
</context>
<context>
    <name>vantrel::AboutBox</name>
    <message>
        <source>About VantrelProg</source>
        <translation>O aplikaci VantrelProg</translation>
    </message>
    <message>
        <source>VantrelProg icon</source>
        <translation>Ikona VantrelProg</translation>
    </message>
    <message>
        <source>VantrelProg Version %1</source>
        <translation>VantrelProg verze %1</translation>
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
        <translation>Upravuje konfiguraci letového časovače, ukládá ji do souborů .vtl a programuje časovač.</translation>
    </message>
    <message>
        <source>Save the main window as a PNG picture in FILE once it is up, then end.</source>
        <translatorcomment>FILE is the word the help shows after the option; keep it as it is</translatorcomment>
        <translation>Jakmile je hlavní okno otevřené, uloží ho jako obrázek PNG do FILE a skončí.</translation>
    </message>
    <message>
        <source>Write the configuration sheet of FILE into OUT (.pdf or .html), then end.</source>
        <translatorcomment>FILE and OUT are the words the help shows; keep them as they are</translatorcomment>
        <translation>Zapíše konfigurační list souboru FILE do OUT (.pdf nebo .html) a skončí.</translation>
    </message>
    <message>
        <source>The .vtl file to open, as File &gt; Open would.</source>
        <translatorcomment>File &gt; Open: the File button and its Open... item as translated</translatorcomment>
        <translation>Soubor .vtl k otevření, jako by ho otevřel Soubor &gt; Otevřít.</translation>
    </message>
    <message>
        <source>--sheet takes the sheet&apos;s name and one FILE</source>
        <translation>--sheet vyžaduje název listu a jeden FILE</translation>
    </message>
</context>
<context>
    <name>vantrel::ConfigurationModel</name>
    <message>
        <source>Read out!</source>
        <extracomment>The step in Edit&apos;s Undo list that a read-out made: the Timer menu&apos;s &quot;Read out!&quot;.</extracomment>
        <translation>Načíst z časovače!</translation>
    </message>
</context>
<context>
    <name>vantrel::ConfigurationSheet</name>
    <message>
        <source>%1, with changes not saved</source>
        <translation>%1, s neuloženými změnami</translation>
    </message>
    <message>
        <source>read from the timer, %1</source>
        <extracomment>The sheet&apos;s heading for what was read from the timer; %1 is the date and time.</extracomment>
        <translation>načteno z časovače, %1</translation>
    </message>
    <message>
        <source>in no file yet</source>
        <extracomment>The sheet&apos;s heading for a configuration that no file holds yet.</extracomment>
        <translation>zatím v žádném souboru</translation>
    </message>
    <message>
        <source>Stabilizer</source>
        <comment>column</comment>
        <extracomment>The stabilizer&apos;s column in the sheet&apos;s tables, two of which share the paper&apos;s width with three servo columns each: as short as flyers write it (an abbreviation is fine).</extracomment>
        <translatorcomment>A short column head; unsure whether flyers of every language abbreviate the servo so (German: HLW for Höhenleitwerk, SR for Seitenruder). The full name is the field table&apos;s.</translatorcomment>
        <translation>Stab.</translation>
    </message>
    <message>
        <source>Wing</source>
        <comment>column</comment>
        <extracomment>The wing servo&apos;s column in the sheet&apos;s tables: as short as flyers write it.</extracomment>
        <translatorcomment>A short column head; unsure whether flyers of every language abbreviate the servo so (German: HLW for Höhenleitwerk, SR for Seitenruder). The full name is the field table&apos;s.</translatorcomment>
        <translation>Křídlo</translation>
    </message>
    <message>
        <source>Rudder</source>
        <comment>column</comment>
        <extracomment>The rudder&apos;s column in the sheet&apos;s tables: as short as flyers write it.</extracomment>
        <translatorcomment>A short column head; unsure whether flyers of every language abbreviate the servo so (German: HLW for Höhenleitwerk, SR for Seitenruder). The full name is the field table&apos;s.</translatorcomment>
        <translation>Směrovka</translation>
    </message>
    <message>
        <source>value</source>
        <extracomment>The head of the column of the shared settings&apos; values.</extracomment>
        <translation>hodnota</translation>
    </message>
    <message>
        <source>Shared settings</source>
        <translation>Společná nastavení</translation>
    </message>
    <message>
        <source>Servo limits</source>
        <extracomment>The head of the table of the servos&apos; pulse limits, beside its columns &quot;lower, ms&quot; and &quot;upper, ms&quot;.</extracomment>
        <translation>Limity serv</translation>
    </message>
    <message>
        <source>lower, ms</source>
        <extracomment>The servos&apos; lower pulse limits, in milliseconds.</extracomment>
        <translation>dolní, ms</translation>
    </message>
    <message>
        <source>upper, ms</source>
        <extracomment>The servos&apos; upper pulse limits, in milliseconds.</extracomment>
        <translation>horní, ms</translation>
    </message>
    <message>
        <source>Positions</source>
        <extracomment>The head of the column of a data set&apos;s servo position rows.</extracomment>
        <translation>Polohy</translation>
    </message>
    <message>
        <source>Dethermalize delay, s</source>
        <translation>Zpoždění DT, s</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Krok</translation>
    </message>
    <message>
        <source>Delay, s</source>
        <translation>Prodleva, s</translation>
    </message>
    <message>
        <source>whole, s</source>
        <extracomment>&quot;whole&quot;: the running time from the launch to the end of each step, in seconds.</extracomment>
        <translatorcomment>Unsure of the flyers&apos; word: the running time from the launch to the end of each step (a cumulative time).</translatorcomment>
        <translation>celkem, s</translation>
    </message>
    <message>
        <source>Fingerprint %1</source>
        <extracomment>%1 is the image&apos;s fingerprint, twelve hexadecimal digits that match the sheet to its file.</extracomment>
        <translation>Otisk %1</translation>
    </message>
    <message>
        <source>%1 · page %2 of %3</source>
        <extracomment>%1 names the file or where else the image came from.</extracomment>
        <translation>%1 · strana %2 z %3</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The code of this translation&apos;s language, for the HTML page&apos;s lang attribute (de, fr, zh-CN): the tag browsers and screen readers go by.</extracomment>
        <translation>cs</translation>
    </message>
</context>
<context>
    <name>vantrel::CopyDataSetWindow</name>
    <message>
        <source>Copy data set</source>
        <translation>Kopírovat sadu dat</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Reads with the next row: &quot;Copy Data Set 1 onto Data Set 3&quot;.</extracomment>
        <translatorcomment>The label before the data set shown; with the next row it reads &quot;Copy Data Set 1 onto Data Set 3&quot;.</translatorcomment>
        <translation>Kopírovat</translation>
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
        <translation>Kopírovat sadu dat %1 do sady dat %2</translation>
    </message>
    <message>
        <source>Data Set %1 holds other values.
Do you want to replace them with those of Data Set %2?</source>
        <translation>Sada dat %1 obsahuje jiné hodnoty.
Chcete je nahradit hodnotami sady dat %2?</translation>
    </message>
</context>
<context>
    <name>vantrel::DataSetPage</name>
    <message>
        <source>Hook Release:</source>
        <extracomment>the frame around the step grid of the hook release script</extracomment>
        <translatorcomment>the script of steps after the hook releases (the bunt)</translatorcomment>
        <translation>Vypnutí z háčku:</translation>
    </message>
</context>
<context>
    <name>vantrel::EarlierVersionWindow</name>
    <message>
        <source>Open earlier version</source>
        <translation>Otevřít dřívější verzi</translation>
    </message>
    <message>
        <source>Saved</source>
        <extracomment>Column heads: when a version was saved, and its size in bytes.</extracomment>
        <translatorcomment>Column head: when the version was saved (date and time below it).</translatorcomment>
        <translation>Uloženo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Earlier versions</source>
        <translation>Dřívější verze</translation>
    </message>
    <message>
        <source>Difference from the window</source>
        <translation>Rozdíl oproti oknu</translation>
    </message>
    <message>
        <source>Data set</source>
        <translation>Sada dat</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Pole</translation>
    </message>
    <message>
        <source>In this version</source>
        <translation>V této verzi</translation>
    </message>
    <message>
        <source>In the window</source>
        <translation>V okně</translation>
    </message>
    <message>
        <source>Fields that differ</source>
        <translation>Odlišná pole</translation>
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
            <numerusform>%1 bajtů</numerusform>
        </translation>
    </message>
    <message>
        <source>This version holds what the window shows.</source>
        <translation>Tato verze obsahuje to, co ukazuje okno.</translation>
    </message>
    <message>
        <source>%1 field differs from the window:</source>
        <translation>%1 pole se liší od okna:</translation>
    </message>
    <message numerus="yes">
        <source>%1 fields differ from the window:</source>
        <translatorcomment>Any count but one (one has a text of its own); the plural form follows the count.</translatorcomment>
        <translation>
            <numerusform>%1 pole se liší od okna:</numerusform>
            <numerusform>%1 pole se liší od okna:</numerusform>
            <numerusform>%1 polí se liší od okna:</numerusform>
        </translation>
    </message>
    <message>
        <source>There are no earlier versions.</source>
        <translation>Žádné dřívější verze nejsou.</translation>
    </message>
    <message>
        <source>This version cannot be read: %1</source>
        <translatorcomment>%1 is the system&apos;s reason.</translatorcomment>
        <translation>Tuto verzi nelze přečíst: %1</translation>
    </message>
</context>
<context>
    <name>vantrel::FieldHelp</name>
    <message>
        <source>about %1</source>
        <extracomment>a step of the voltage&apos;s range, in millivolts: &quot;about 5&quot;</extracomment>
        <translation>asi %1</translation>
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
        <translation>Načíst současný obsah %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %2 bytes; a configuration holds %3</source>
        <translatorcomment>%1 is a file&apos;s name, %2 its size (the plural form follows it), %3 always 384, the size of a configuration: its word takes the form for 384.</translatorcomment>
        <translation>
            <numerusform>%1 obsahuje %2 bajt; konfigurace má %3 bajtů</numerusform>
            <numerusform>%1 obsahuje %2 bajty; konfigurace má %3 bajtů</numerusform>
            <numerusform>%1 obsahuje %2 bajtů; konfigurace má %3 bajtů</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no folder for backups</source>
        <translation>Pro zálohy není žádná složka</translation>
    </message>
    <message>
        <source>There are no backups yet</source>
        <translation>Zatím nejsou žádné zálohy</translation>
    </message>
    <message>
        <source>Program! keeps the timer&apos;s previous image in %1 before it writes.</source>
        <extracomment>&quot;Program!&quot; is the Do menu&apos;s item that writes the timer.</extracomment>
        <translatorcomment>&quot;Program!&quot; is the Do menu&apos;s item that writes the timer: use its translation there. %1 is a folder.</translatorcomment>
        <translation>„Naprogramovat!“ před zápisem uloží předchozí obraz časovače do %1.</translation>
    </message>
    <message>
        <source>File Created: %1</source>
        <translation>Soubor vytvořen: %1</translation>
    </message>
    <message>
        <source>File Saved</source>
        <translation>Soubor uložen</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened.</source>
        <translation>Soubor %1 byl od otevření změněn jiným programem.</translation>
    </message>
    <message>
        <source>Overwrite replaces what it holds now with the window&apos;s values; that content is kept as an earlier version of the file.</source>
        <extracomment>&quot;Overwrite&quot; is the box&apos;s button of that name.</extracomment>
        <translatorcomment>&quot;Overwrite&quot; is the box&apos;s button &amp;Overwrite (context vantrel::MessageBoxService), without its accelerator.</translatorcomment>
        <translation>„Přepsat“ nahradí jeho současný obsah hodnotami z okna; tento obsah se uchová jako dřívější verze souboru.</translation>
    </message>
    <message>
        <source>%1 is a backup of the timer&apos;s image</source>
        <translatorcomment>The timer&apos;s image: the whole configuration as the timer holds it.</translatorcomment>
        <translation>%1 je záloha obrazu časovače</translation>
    </message>
    <message>
        <source>Backups stay as they were read, and the oldest go once there are more than %1. Choose a name of your own for this configuration.</source>
        <translation>Zálohy zůstávají tak, jak byly přečteny, a nejstarší se mažou, jakmile jich je víc než %1. Zvolte pro tuto konfiguraci vlastní název.</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <extracomment>The question a box asks before a command drops unsaved changes; its buttons are Yes (save), No (drop them) and Cancel.</extracomment>
        <translatorcomment>A question, answered Yes (save), No or Cancel; written as one where the language asks with a question mark.</translatorcomment>
        <translation>Uložit změny?</translation>
    </message>
    <message>
        <source>The changes are in no file yet.</source>
        <translation>Změny zatím nejsou v žádném souboru.</translation>
    </message>
    <message>
        <source>The changes to %1 are not saved.</source>
        <translation>Změny v %1 nejsou uloženy.</translation>
    </message>
    <message>
        <source>The window has no unsaved changes. Load what the file holds now?</source>
        <translation>Okno nemá žádné neuložené změny. Načíst současný obsah souboru?</translation>
    </message>
</context>
<context>
    <name>vantrel::FileDialogService</name>
    <message>
        <source>All files</source>
        <translatorcomment>A file chooser&apos;s filter; the pattern &quot; (*)&quot; follows.</translatorcomment>
        <translation>Všechny soubory</translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation>Obrázky PNG</translation>
    </message>
    <message>
        <source>SVG drawings</source>
        <translation>Kresby SVG</translation>
    </message>
    <message>
        <source>PDF documents</source>
        <translation>Dokumenty PDF</translation>
    </message>
    <message>
        <source>HTML pages</source>
        <translation>Stránky HTML</translation>
    </message>
    <message>
        <source>Vantrel Files</source>
        <translatorcomment>The pattern &quot;(*.vtl)&quot; follows with no space between (the English filter is written that way); each translation ends in a space so that it reads &quot;... (*.vtl)&quot;.</translatorcomment>
        <translation>Soubory Vantrel </translation>
    </message>
</context>
<context>
    <name>vantrel::FileFailure</name>
    <message>
        <source>Cannot open the file %1</source>
        <translation>Soubor %1 nelze otevřít</translation>
    </message>
    <message>
        <source>Cannot read the file %1</source>
        <translation>Soubor %1 nelze přečíst</translation>
    </message>
    <message>
        <source>Cannot write the file %1</source>
        <translation>Do souboru %1 nelze zapisovat</translation>
    </message>
</context>
<context>
    <name>vantrel::FileVersions</name>
    <message>
        <source>It cannot be read.</source>
        <translatorcomment>It: the file about to be saved over.</translatorcomment>
        <translation>Soubor nelze přečíst.</translation>
    </message>
    <message>
        <source>It cannot be read: %1.</source>
        <translatorcomment>It: the file about to be saved over; %1 is the system&apos;s reason.</translatorcomment>
        <translation>Soubor nelze přečíst: %1.</translation>
    </message>
    <message>
        <source>There is no folder for earlier versions: %1.</source>
        <translation>Pro dřívější verze není žádná složka: %1.</translation>
    </message>
    <message>
        <source>It cannot be kept in %1: %2.</source>
        <translatorcomment>It: what the file holds now; %1 is a folder, %2 the system&apos;s reason.</translatorcomment>
        <translation>Obsah nelze uchovat v %1: %2.</translation>
    </message>
    <message>
        <source>What %1 holds now cannot be kept as an earlier version.</source>
        <translation>Současný obsah %1 nelze uchovat jako dřívější verzi.</translation>
    </message>
    <message>
        <source>%1
Save over %2 all the same? Its present content is then gone.</source>
        <extracomment>%1 is why the file&apos;s content cannot be kept, one sentence; %2 the file&apos;s name.</extracomment>
        <translation>%1
Přesto uložit přes %2? Jeho současný obsah pak bude ztracen.</translation>
    </message>
    <message>
        <source>%1 holds what the window shows</source>
        <translation>%1 obsahuje to, co ukazuje okno</translation>
    </message>
    <message>
        <source>Open earlier version</source>
        <extracomment>A step of the edit history, shown after &quot;Undo&quot;/&quot;Redo&quot;.</extracomment>
        <translation>Otevřít dřívější verzi</translation>
    </message>
    <message>
        <source>The window holds no file</source>
        <translation>V okně není otevřen žádný soubor</translation>
    </message>
    <message>
        <source>Earlier versions are kept of a file each time a save replaces it. Open or save a file first.</source>
        <translation>Dřívější verze souboru se uchovávají pokaždé, když jej uložení nahradí. Nejprve otevřete nebo uložte soubor.</translation>
    </message>
    <message>
        <source>There is no folder for earlier versions</source>
        <translation>Pro dřívější verze není žádná složka</translation>
    </message>
    <message>
        <source>There are no earlier versions of %1 yet</source>
        <translation>Zatím neexistují žádné dřívější verze %1</translation>
    </message>
    <message>
        <source>A version is kept in %1 each time a save replaces the file.</source>
        <translation>Pokaždé, když uložení soubor nahradí, se v %1 uchová jedna verze.</translation>
    </message>
</context>
<context>
    <name>vantrel::HelpWindow</name>
    <message>
        <source>VantrelProg User Guide</source>
        <translation>Uživatelská příručka VantrelProg</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Uživatelská příručka</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Obsah</translation>
    </message>
    <message>
        <source>Find in the guide</source>
        <translation>Hledat v příručce</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>Hledat &amp;další</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Hledat:</translation>
    </message>
    <message>
        <source>&amp;About VantrelProg...</source>
        <translation>&amp;O programu VantrelProg...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zavřít</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nenalezeno</translation>
    </message>
</context>
<context>
    <name>vantrel::ImageComparisonWindow</name>
    <message>
        <source>Data set</source>
        <translation>Sada dat</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Pole</translation>
    </message>
    <message>
        <source>In the timer</source>
        <translation>V časovači</translation>
    </message>
    <message>
        <source>In the window</source>
        <translation>V okně</translation>
    </message>
    <message>
        <source>Compare with timer</source>
        <extracomment>Title of the window that lists the fields the timer holds otherwise than the window.</extracomment>
        <translation>Porovnat s časovačem</translation>
    </message>
    <message>
        <source>Differing fields</source>
        <translation>Odlišná pole</translation>
    </message>
    <message>
        <source>The timer holds the same values as this window.</source>
        <translation>Časovač obsahuje stejné hodnoty jako toto okno.</translation>
    </message>
</context>
<context>
    <name>vantrel::ImageProgramming</name>
    <message>
        <source>The timer already held these values: nothing was written.</source>
        <translation>Časovač už tyto hodnoty obsahoval: nic nebylo zapsáno.</translation>
    </message>
    <message>
        <source>Backup Error</source>
        <extracomment>A box&apos;s whole message when the timer&apos;s image could not be kept before programming.</extracomment>
        <translation>Chyba zálohy</translation>
    </message>
    <message>
        <source>There is no folder for the backup: %1.
%2</source>
        <extracomment>%1 says why there is no folder; %2 that nothing was written to the timer.</extracomment>
        <translation>Pro zálohu není žádná složka: %1.
%2</translation>
    </message>
    <message>
        <source>The backup cannot be kept in %1: %2.
%3</source>
        <extracomment>%1 is a folder, %2 why it cannot be kept there, %3 says that nothing was written to the timer.</extracomment>
        <translation>Zálohu nelze uložit do %1: %2.
%3</translation>
    </message>
    <message>
        <source>The timer&apos;s previous image is in %1</source>
        <extracomment>%1 is the path of the backup file holding what the timer held before.</extracomment>
        <translatorcomment>&quot;image&quot;: the timer&apos;s whole configuration as its bytes; check the word a flyer would use.</translatorcomment>
        <translation>Předchozí obraz časovače je v %1</translation>
    </message>
    <message>
        <source>%1 Program! again, or program the backup, puts it right.</source>
        <extracomment>After how far a write came; &quot;Program!&quot; is the command of the Do menu.</extracomment>
        <translatorcomment>The quoted command is the Do menu&apos;s &quot;Program!&quot;: keep it as that menu item reads.</translatorcomment>
        <translation>%1 Napraví to opětovné „Naprogramovat!“ nebo naprogramování zálohy.</translation>
    </message>
    <message>
        <source>1 field was left as the timer held it; Compare with timer... shows it.</source>
        <extracomment>&quot;Compare with timer...&quot; is the command of the Do menu.</extracomment>
        <translatorcomment>The quoted command is the Do menu&apos;s &quot;Compare with timer...&quot;: keep it as that menu item reads.</translatorcomment>
        <translation>1 pole zůstalo tak, jak bylo v časovači; zobrazí ho „Porovnat s časovačem...“.</translation>
    </message>
    <message numerus="yes">
        <source>%1 fields were left as the timer held them; Compare with timer... shows them.</source>
        <translatorcomment>The quoted command is the Do menu&apos;s &quot;Compare with timer...&quot;: keep it as that menu item reads.</translatorcomment>
        <translation>
            <numerusform>%1 pole zůstalo tak, jak bylo v časovači; zobrazí ho „Porovnat s časovačem...“.</numerusform>
            <numerusform>%1 pole zůstala tak, jak byla v časovači; zobrazí je „Porovnat s časovačem...“.</numerusform>
            <numerusform>%1 polí zůstalo tak, jak bylo v časovači; zobrazí je „Porovnat s časovačem...“.</numerusform>
        </translation>
    </message>
    <message>
        <source>Programming compleeted</source>
        <translation>Programování dokončeno</translation>
    </message>
</context>
<context>
    <name>vantrel::ImageTransfers</name>
    <message>
        <source>The window&apos;s values are unchanged.</source>
        <translation>Hodnoty v okně se nezměnily.</translation>
    </message>
    <message numerus="yes">
        <source>and %1 more</source>
        <extracomment>The last line of a list of fields, counting those not named.</extracomment>
        <translation>
            <numerusform>a %1 další</numerusform>
            <numerusform>a %1 další</numerusform>
            <numerusform>a %1 dalších</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 written, %3 read</source>
        <extracomment>A field the timer did not keep: its name, the value written, the value read back.</extracomment>
        <translation>%1: zapsáno %2, přečteno %3</translation>
    </message>
    <message>
        <source>%1 Program again puts it right.</source>
        <extracomment>After how far a write of the limits came; &quot;Program&quot; is the limit window&apos;s button.</extracomment>
        <translation>%1 Opětovné programování to napraví.</translation>
    </message>
    <message>
        <source>Program compleeted</source>
        <translation>Programování dokončeno</translation>
    </message>
    <message>
        <source>Readout compleeted</source>
        <translation>Čtení dokončeno</translation>
    </message>
</context>
<context>
    <name>vantrel::LimitWindow</name>
    <message>
        <source>Limit Setup</source>
        <translation>Nastavení limitů</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrušit</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Read</source>
        <extracomment>reads the servos&apos; limits from the timer</extracomment>
        <translation>&amp;Načíst</translation>
    </message>
    <message>
        <source>&amp;Program</source>
        <extracomment>writes the servos&apos; limits into the timer</extracomment>
        <translation>&amp;Programovat</translation>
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
        <translation>Načtení limitů</translation>
    </message>
    <message>
        <source>Program limits</source>
        <translation>Naprogramování limitů</translation>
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
        <translation>Systém</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Světlý</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tmavý</translation>
    </message>
    <message>
        <source>High contrast (sunlight)</source>
        <translatorcomment>A colour scheme made for a laptop screen in bright sunlight at the flying field.</translatorcomment>
        <translation>Vysoký kontrast (slunce)</translation>
    </message>
</context>
<context>
    <name>vantrel::MainWindow</name>
    <message>
        <source>Settings...</source>
        <translation>Nastavení...</translation>
    </message>
    <message>
        <source>%1[*] — %2</source>
        <extracomment>the window&apos;s title with a file open: %1 is the file&apos;s name, %2 the program&apos;s; [*] stands where the mark of unsaved changes goes</extracomment>
        <translation>%1[*] — %2</translation>
    </message>
    <message>
        <source>&amp;Manual Config</source>
        <translation>Ruční nas&amp;tavení</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrušit</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>Data sets</source>
        <translation>Sady dat</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>the frame around the file name and the File button</extracomment>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Port</source>
        <extracomment>the serial port the timer is on</extracomment>
        <translation>Port</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Název souboru</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>Programování</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>&amp;Do</source>
        <extracomment>the button that opens the menu of the exchanges with the timer</extracomment>
        <translation>&amp;Akce</translation>
    </message>
    <message>
        <source>&amp;Limits</source>
        <translation>&amp;Limity</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Otevřít...</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>the File menu&apos;s item that saves the configuration into its file</extracomment>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Uložit jako...</translation>
    </message>
    <message>
        <source>Open backup...</source>
        <translation>Otevřít zálohu...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Tisk...</translation>
    </message>
    <message>
        <source>Export sheet...</source>
        <translatorcomment>the sheet: the printable page of the whole configuration</translatorcomment>
        <translation>Exportovat konfigurační list...</translation>
    </message>
    <message>
        <source>Open earlier version...</source>
        <translation>Otevřít dřívější verzi...</translation>
    </message>
    <message>
        <source>Read out!</source>
        <extracomment>reads the whole configuration from the timer</extracomment>
        <translation>Načíst z časovače!</translation>
    </message>
    <message>
        <source>Program!</source>
        <extracomment>writes the whole configuration into the timer</extracomment>
        <translation>Naprogramovat!</translation>
    </message>
    <message>
        <source>Compare with timer...</source>
        <translation>Porovnat s časovačem...</translation>
    </message>
    <message>
        <source>Copy data set...</source>
        <translation>Kopírovat sadu dat...</translation>
    </message>
    <message>
        <source>Check connection</source>
        <translation>Zkontrolovat spojení</translation>
    </message>
    <message>
        <source>Review and program...</source>
        <translation>Zkontrolovat a naprogramovat...</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>%1 is the step Undo takes back, such as &quot;Wing, Tow position&quot;</extracomment>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Zpět: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>%1 is the step Redo makes again</extracomment>
        <translation>Znovu</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Znovu: %1</translation>
    </message>
</context>
<context>
    <name>vantrel::MessageBoxService</name>
    <message>
        <source>&amp;Overwrite</source>
        <translatorcomment>A button beside &quot;Save as...&quot; and Qt&apos;s Cancel; their accelerators must differ.</translatorcomment>
        <translation>&amp;Přepsat</translation>
    </message>
    <message>
        <source>&amp;Save as...</source>
        <translation>Uložit &amp;jako...</translation>
    </message>
</context>
<context>
    <name>vantrel::PortHandle</name>
    <message>
        <source>Port busy or not exist!</source>
        <translatorcomment>The box&apos;s text when the timer&apos;s port does not open (the English is the original program&apos;s, faults and all).</translatorcomment>
        <translation>Port je obsazen nebo neexistuje!</translation>
    </message>
</context>
<context>
    <name>vantrel::PortList</name>
    <message>
        <source>%1 — not plugged in</source>
        <translatorcomment>An entry of the port list: the port in use (%1), whose device is not there.</translatorcomment>
        <translation>%1 — nepřipojeno</translation>
    </message>
</context>
<context>
    <name>vantrel::ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Průběh</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Procenta</translation>
    </message>
    <message>
        <source>Static</source>
        <extracomment>The status line&apos;s text until the transfer names what it does; hardly ever seen.</extracomment>
        <translatorcomment>A placeholder in the status line until the transfer names what it does; rendered as a request to wait, not as the word &quot;static&quot;.</translatorcomment>
        <translation>Čekejte prosím</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>How much of the transfer is done, in percent: &quot;0%&quot; to &quot;100%&quot;.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Reading the timer</source>
        <extracomment>Title of the small window a read from the timer shows while it runs.</extracomment>
        <translation>Čtení časovače</translation>
    </message>
    <message>
        <source>Programming the timer</source>
        <extracomment>Title of the small window a write to the timer shows while it runs.</extracomment>
        <translation>Programování časovače</translation>
    </message>
</context>
<context>
    <name>vantrel::RangeBringing</name>
    <message>
        <source>Bring into range</source>
        <extracomment>A step of the edit history, shown after &quot;Undo&quot;/&quot;Redo&quot;.</extracomment>
        <translatorcomment>A step of the edit history (after &quot;Undo&quot;): values the windows cannot show brought to the nearest they can.</translatorcomment>
        <translation>Převést do rozsahu</translation>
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
        <translation>Převedeno do rozsahu: %1</translation>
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
        <translation>%1: %2 až %3</translation>
    </message>
    <message>
        <source>%1: %2 to %3 in steps of %4</source>
        <extracomment>a field&apos;s range and the step it moves in: &quot;Tow delay, ms: 0 to 5,100 in steps of 20&quot;</extracomment>
        <translation>%1: %2 až %3 po krocích %4</translation>
    </message>
</context>
<context>
    <name>vantrel::ReviewChangesWindow</name>
    <message>
        <source>Review changes</source>
        <extracomment>Title of the window that lists the fields to program, each with a tick.</extracomment>
        <translation>Zkontrolovat změny</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>How many fields the timer holds otherwise, then how many it holds alike.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 field differs</source>
        <translation>%1 pole se liší</translation>
    </message>
    <message numerus="yes">
        <source>%1 fields differ</source>
        <translation>
            <numerusform>%1 pole se liší</numerusform>
            <numerusform>%1 pole se liší</numerusform>
            <numerusform>%1 polí se liší</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is the same</source>
        <translation>%1 je stejné</translation>
    </message>
    <message numerus="yes">
        <source>%1 are the same</source>
        <translation>
            <numerusform>%1 je stejné</numerusform>
            <numerusform>%1 jsou stejná</numerusform>
            <numerusform>%1 je stejných</numerusform>
        </translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Souhrn</translation>
    </message>
    <message>
        <source>Fields to program</source>
        <translation>Pole k naprogramování</translation>
    </message>
    <message>
        <source>Cannot be programmed</source>
        <translation>Nelze naprogramovat</translation>
    </message>
    <message>
        <source>Write</source>
        <extracomment>Heading of the column of ticks: whether the row&apos;s field is written to the timer.</extracomment>
        <translatorcomment>Heading of the column of ticks: whether the row&apos;s field is written to the timer.</translatorcomment>
        <translation>Zapsat</translation>
    </message>
    <message>
        <source>Tick &amp;all</source>
        <translation>&amp;Zaškrtnout vše</translation>
    </message>
    <message>
        <source>Tick &amp;none</source>
        <translation>&amp;Odškrtnout vše</translation>
    </message>
    <message>
        <source>&amp;Program</source>
        <translation>&amp;Programovat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>%1 would lie below the lower limit: tick both limits of the servo, or neither.</source>
        <translatorcomment>%1 names one or more upper limits (&quot;Wing upper limit&quot;).</translatorcomment>
        <translation>%1 by ležela pod dolní mezí: zaškrtněte obě meze serva, nebo žádnou.</translation>
    </message>
    <message numerus="yes">
        <source>%1 ticked to be programmed</source>
        <translation>
            <numerusform>%1 zaškrtnuto k naprogramování</numerusform>
            <numerusform>%1 zaškrtnuta k naprogramování</numerusform>
            <numerusform>%1 zaškrtnuto k naprogramování</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>How many fields differ and are alike, then how many of them are ticked.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>none ticked to be programmed</source>
        <translation>nic nezaškrtnuto k naprogramování</translation>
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
        <translation>&amp;Pozastavit</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Přehrát</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Zas&amp;tavit</translation>
    </message>
    <message>
        <source>Back to &amp;Start</source>
        <translation>Zpět na &amp;začátek</translation>
    </message>
    <message>
        <source>Play Spee&amp;d</source>
        <translation>&amp;Rychlost přehrávání</translation>
    </message>
    <message>
        <source>Move the servos — model on the bench, hands clear</source>
        <translatorcomment>A warning on a check item: the servos of the model on the workbench move while the script plays; keep it short and imperative.</translatorcomment>
        <translation>Pohybovat servy — model na stole, ruce pryč</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Step %1, %2 to %3: stabilizer %4, wing %5, rudder %6</source>
        <extracomment>what the chart shows of one step, for a screen reader</extracomment>
        <translation>Krok %1, %2 až %3: stabilizátor %4, křídlo %5, směrovka %6</translation>
    </message>
    <message>
        <source>s</source>
        <extracomment>unit of the time scale: seconds</extracomment>
        <translation>s</translation>
    </message>
    <message>
        <source>Save as PNG...</source>
        <translation>Uložit jako PNG...</translation>
    </message>
    <message>
        <source>Save as SVG...</source>
        <translation>Uložit jako SVG...</translation>
    </message>
    <message>
        <source>Script chart</source>
        <translation>Graf skriptu</translation>
    </message>
</context>
<context>
    <name>vantrel::ScriptEditor</name>
    <message>
        <source>whole</source>
        <extracomment>the head of the step grid&apos;s column of the time from the script&apos;s start to each step&apos;s end</extracomment>
        <translation>celkem</translation>
    </message>
</context>
<context>
    <name>vantrel::ScriptPicture</name>
    <message>
        <source>Cannot save the picture %1</source>
        <translation>Obrázek %1 nelze uložit</translation>
    </message>
    <message>
        <source>The drawing could not be started.</source>
        <translation>Kresbu se nepodařilo zahájit.</translation>
    </message>
</context>
<context>
    <name>vantrel::ServoLimitRow</name>
    <message>
        <source>%1 in %2</source>
        <extracomment>an edit&apos;s name for a screen reader: %1 names the limit, %2 is its unit</extracomment>
        <translation>%1 v %2</translation>
    </message>
</context>
<context>
    <name>vantrel::ServoPlay</name>
    <message>
        <source>some steps were too short to send</source>
        <translatorcomment>Shown after a play: steps of the flight script lasted too little for their servo positions to be sent to the timer.</translatorcomment>
        <translation>některé kroky byly na odeslání příliš krátké</translation>
    </message>
</context>
<context>
    <name>vantrel::SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systém</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Vzhled</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Jazyk:</translation>
    </message>
    <message>
        <source>L&amp;ook:</source>
        <translation>&amp;Vzhled:</translation>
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
        <translation>V</translation>
    </message>
    <message>
        <source>&amp;Power save</source>
        <translation>Ús&amp;pora energie</translation>
    </message>
</context>
<context>
    <name>vantrel::SheetChart</name>
    <message>
        <source>Script chart, Data Set %1</source>
        <translation>Graf skriptu, sada dat %1</translation>
    </message>
</context>
<context>
    <name>vantrel::SheetCommands</name>
    <message>
        <source>Print</source>
        <extracomment>The title of the print preview window.</extracomment>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>Cannot save the sheet %1</source>
        <translatorcomment>The sheet is the printable summary of a configuration (menu items &quot;Print...&quot; and &quot;Export sheet...&quot;); keep the term those menu items use.</translatorcomment>
        <translation>List %1 nelze uložit</translation>
    </message>
</context>
<context>
    <name>vantrel::SheetFile</name>
    <message>
        <source>A sheet is written as PDF or HTML: the name ends in .pdf or .html.</source>
        <translatorcomment>The sheet is the printable summary of a configuration (menu items &quot;Print...&quot; and &quot;Export sheet...&quot;); keep the term those menu items use.</translatorcomment>
        <translation>List se zapisuje jako PDF nebo HTML: název končí na .pdf nebo .html.</translation>
    </message>
    <message>
        <source>The sheet could not be drawn.</source>
        <translatorcomment>The sheet is the printable summary of a configuration (menu items &quot;Print...&quot; and &quot;Export sheet...&quot;); keep the term those menu items use.</translatorcomment>
        <translation>List se nepodařilo vykreslit.</translation>
    </message>
</context>
<context>
    <name>vantrel::SpinEdit</name>
    <message>
        <source>%1 up</source>
        <extracomment>the up arrow of an up-down edit: &quot;Tow position, Wing up&quot;</extracomment>
        <translation>%1 nahoru</translation>
    </message>
    <message>
        <source>%1 down</source>
        <extracomment>the down arrow of an up-down edit: &quot;Tow position, Wing down&quot;</extracomment>
        <translation>%1 dolů</translation>
    </message>
</context>
<context>
    <name>vantrel::TransferFailure</name>
    <message>
        <source>Nothing was written to the timer.</source>
        <translation>Do časovače nebylo nic zapsáno.</translation>
    </message>
    <message numerus="yes">
        <source>The timer is now partly written: %1 of the %2 changed bytes went out; the rest was not sent.</source>
        <translatorcomment>%1 of %2 bytes went out to the timer before the write failed; the plural form follows %2.</translatorcomment>
        <translation>
            <numerusform>Časovač je teď zapsán jen zčásti: odešlo %1 z %2 změněného bajtu; zbytek nebyl odeslán.</numerusform>
            <numerusform>Časovač je teď zapsán jen zčásti: odešlo %1 ze %2 změněných bajtů; zbytek nebyl odeslán.</numerusform>
            <numerusform>Časovač je teď zapsán jen zčásti: odešlo %1 z %2 změněných bajtů; zbytek nebyl odeslán.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The timer is now partly written: %1 of the %2 bytes went out; the rest was not sent.</source>
        <translatorcomment>%1 of %2 bytes went out to the timer before the write failed; the plural form follows %2.</translatorcomment>
        <translation>
            <numerusform>Časovač je teď zapsán jen zčásti: odešlo %1 z %2 bajtu; zbytek nebyl odeslán.</numerusform>
            <numerusform>Časovač je teď zapsán jen zčásti: odešlo %1 ze %2 bajtů; zbytek nebyl odeslán.</numerusform>
            <numerusform>Časovač je teď zapsán jen zčásti: odešlo %1 z %2 bajtů; zbytek nebyl odeslán.</numerusform>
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
        <translation>Chyba čtení</translation>
    </message>
    <message>
        <source>Write Error</source>
        <extracomment>A box&apos;s whole message when the timer could not be written.</extracomment>
        <translation>Chyba zápisu</translation>
    </message>
    <message>
        <source>Verify Error</source>
        <extracomment>A box&apos;s whole message when the timer, read back after a write, did not hold what was written.</extracomment>
        <translation>Chyba ověření</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <extracomment>A box&apos;s whole message when the timer did not answer on the serial port.</extracomment>
        <translation>Chyba spojení</translation>
    </message>
    <message>
        <source>The timer was written, but it could not be read back to check it.</source>
        <translation>Do časovače bylo zapsáno, ale nepodařilo se jej zpětně přečíst pro kontrolu.</translation>
    </message>
</context>
<context>
    <name>vantrel::WholeFile</name>
    <message>
        <source>It is not a file that can be written.</source>
        <translation>Nejde o soubor, do kterého lze zapisovat.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Soubor %1 již existuje.
Chcete jej nahradit?</translation>
    </message>
</context>
</TS>
