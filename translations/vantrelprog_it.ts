<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>vantrel</name>
    <message>
        <source>Stabilizer</source>
        <translation>Stabilizzatore</translation>
    </message>
    <message>
        <source>Wing</source>
        <translation>Ala</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>Timone</translation>
    </message>
    <message>
        <source>Data Set</source>
        <translation>Set di dati</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Comuni</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Limiti</translation>
    </message>
    <message>
        <source>Delayed position</source>
        <translatorcomment>The servo position held from launch until the tow delay has run out; not sure of the usual Italian term.</translatorcomment>
        <translation>Posizione ritardata</translation>
    </message>
    <message>
        <source>Where this servo stands at launch, before the tow delay has run out.</source>
        <translation>Dove sta questo servocomando al lancio, prima che sia trascorso il ritardo traino.</translation>
    </message>
    <message>
        <source>Tow delay, mS</source>
        <translation>Ritardo traino, ms</translation>
    </message>
    <message>
        <source>Tow delay</source>
        <translation>Ritardo traino</translation>
    </message>
    <message>
        <source>How long after launch this servo waits before it goes to its tow position.</source>
        <translation>Quanto aspetta questo servocomando dopo il lancio prima di passare alla sua posizione di traino.</translation>
    </message>
    <message>
        <source>Tow position</source>
        <translation>Posizione traino</translation>
    </message>
    <message>
        <source>Where this servo stands while the model climbs straight on the towline.</source>
        <translation>Dove sta questo servocomando mentre il modello sale dritto al cavo di traino.</translation>
    </message>
    <message>
        <source>Circle position</source>
        <translatorcomment>Circling on the towline; not sure whether flyers say &quot;virata&quot; or &quot;circuitazione&quot;.</translatorcomment>
        <translation>Posizione virata</translation>
    </message>
    <message>
        <source>Where this servo stands while the model circles on the towline.</source>
        <translation>Dove sta questo servocomando mentre il modello gira in tondo al cavo di traino.</translation>
    </message>
    <message>
        <source>Accelerate position</source>
        <translatorcomment>The run up to speed before the hook releases; not sure &quot;accelerazione&quot; is the word flyers use.</translatorcomment>
        <translation>Posizione accelerazione</translation>
    </message>
    <message>
        <source>Where this servo stands while you run the model up to speed before the hook releases.</source>
        <translation>Dove sta questo servocomando mentre si porta il modello in velocità prima dello sgancio.</translation>
    </message>
    <message>
        <source>Detherm. position</source>
        <translation>Posizione DT</translation>
    </message>
    <message>
        <source>Where this servo goes when the dethermalizer brings the model down.</source>
        <translatorcomment>Dethermalizer written &quot;antitermica&quot; as flyers call it; check it.</translatorcomment>
        <translation>Dove va questo servocomando quando l&apos;antitermica fa scendere il modello.</translation>
    </message>
    <message>
        <source>Where the stabilizer stands during this step of the launch after the hook releases (the bunt).</source>
        <translation>Dove sta lo stabilizzatore durante questo passo del lancio dopo lo sgancio (il bunt).</translation>
    </message>
    <message>
        <source>Where the wing servo stands during this step of the launch after the hook releases (the bunt).</source>
        <translation>Dove sta il servocomando dell&apos;ala durante questo passo del lancio dopo lo sgancio (il bunt).</translation>
    </message>
    <message>
        <source>Where the rudder stands during this step of the launch after the hook releases (the bunt).</source>
        <translation>Dove sta il timone durante questo passo del lancio dopo lo sgancio (il bunt).</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Ritardo</translation>
    </message>
    <message>
        <source>How long the servos hold this step before the next one begins.</source>
        <translation>Quanto tempo i servocomandi tengono questo passo prima che inizi il successivo.</translation>
    </message>
    <message>
        <source>Dethermalize delay0, S</source>
        <translation>Ritardo DT 0, s</translation>
    </message>
    <message>
        <source>Dethermalize delay0</source>
        <translation>Ritardo DT 0</translation>
    </message>
    <message>
        <source>The first of four flight times, in seconds, after which the dethermalizer brings the model down.</source>
        <translation>Il primo dei quattro tempi di volo, in secondi, dopo il quale l&apos;antitermica fa scendere il modello.</translation>
    </message>
    <message>
        <source>Dethermalize delay1, S</source>
        <translation>Ritardo DT 1, s</translation>
    </message>
    <message>
        <source>Dethermalize delay1</source>
        <translation>Ritardo DT 1</translation>
    </message>
    <message>
        <source>The second of four flight times, in seconds, after which the dethermalizer brings the model down.</source>
        <translation>Il secondo dei quattro tempi di volo, in secondi, dopo il quale l&apos;antitermica fa scendere il modello.</translation>
    </message>
    <message>
        <source>Dethermalize delay2, S</source>
        <translation>Ritardo DT 2, s</translation>
    </message>
    <message>
        <source>Dethermalize delay2</source>
        <translation>Ritardo DT 2</translation>
    </message>
    <message>
        <source>The third of four flight times, in seconds, after which the dethermalizer brings the model down.</source>
        <translation>Il terzo dei quattro tempi di volo, in secondi, dopo il quale l&apos;antitermica fa scendere il modello.</translation>
    </message>
    <message>
        <source>Dethermalize delay3, S</source>
        <translation>Ritardo DT 3, s</translation>
    </message>
    <message>
        <source>Dethermalize delay3</source>
        <translation>Ritardo DT 3</translation>
    </message>
    <message>
        <source>The fourth of four flight times, in seconds, after which the dethermalizer brings the model down.</source>
        <translation>Il quarto dei quattro tempi di volo, in secondi, dopo il quale l&apos;antitermica fa scendere il modello.</translation>
    </message>
    <message>
        <source>lower limit, ms</source>
        <translation>limite inferiore, ms</translation>
    </message>
    <message>
        <source>lower limit</source>
        <translation>limite inferiore</translation>
    </message>
    <message>
        <source>The shortest pulse the timer gives this servo: how far it may travel to one side.</source>
        <translation>L&apos;impulso più breve che il timer dà a questo servocomando: fin dove può spostarsi da un lato.</translation>
    </message>
    <message>
        <source>upper limit, ms</source>
        <translation>limite superiore, ms</translation>
    </message>
    <message>
        <source>upper limit</source>
        <translation>limite superiore</translation>
    </message>
    <message>
        <source>The longest pulse the timer gives this servo: how far it may travel to the other side.</source>
        <translation>L&apos;impulso più lungo che il timer dà a questo servocomando: fin dove può spostarsi dall&apos;altro lato.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Suono</translation>
    </message>
    <message>
        <source>Lets the timer beep to tell you what it is doing.</source>
        <translation>Permette al timer di emettere dei bip per indicare cosa sta facendo.</translation>
    </message>
    <message>
        <source>LED</source>
        <translation>LED</translation>
    </message>
    <message>
        <source>Lets the timer&apos;s light blink to tell you what it is doing.</source>
        <translation>Permette alla luce del timer di lampeggiare per indicare cosa sta facendo.</translation>
    </message>
    <message>
        <source>RDT</source>
        <translation>RDT</translation>
    </message>
    <message>
        <source>Lets you fire the dethermalizer from the ground by radio.</source>
        <translation>Permette di far scattare l&apos;antitermica da terra via radio.</translation>
    </message>
    <message>
        <source>Tow error timeout, S</source>
        <translation>Limite traino, s</translation>
    </message>
    <message>
        <source>Tow error timeout</source>
        <translation>Limite traino</translation>
    </message>
    <message>
        <source>How long the model may stay on tow before the timer takes it as a fault.</source>
        <translation>Quanto può restare il modello in traino prima che il timer lo consideri un errore.</translation>
    </message>
    <message>
        <source>Accelerate error timeout, S</source>
        <translation>Limite accelerazione, s</translation>
    </message>
    <message>
        <source>Accelerate error timeout</source>
        <translation>Limite accelerazione</translation>
    </message>
    <message>
        <source>How long the run up to speed may last before the timer takes it as a fault.</source>
        <translation>Quanto può durare l&apos;accelerazione prima che il timer la consideri un errore.</translation>
    </message>
    <message>
        <source>go to:</source>
        <translation>vai a:</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Vai a</translation>
    </message>
    <message>
        <source>Where the timer goes on when the script&apos;s steps are done: back to a step, or to dethermalize.</source>
        <translation>Dove prosegue il timer quando i passi dello script sono finiti: di nuovo a un passo, o all&apos;antitermica.</translation>
    </message>
    <message>
        <source>Power off timeout, S</source>
        <translation>Tempo di spegnimento, s</translation>
    </message>
    <message>
        <source>Power off timeout</source>
        <translation>Tempo di spegnimento</translation>
    </message>
    <message>
        <source>With power save on, how long the timer waits before it switches itself off to spare the battery.</source>
        <translation>Con il risparmio energetico attivo, quanto aspetta il timer prima di spegnersi da solo per risparmiare la batteria.</translation>
    </message>
    <message>
        <source>Min. fly voltage, mV</source>
        <translation>Tensione min. di volo, mV</translation>
    </message>
    <message>
        <source>Min. fly voltage</source>
        <translation>Tensione min. di volo</translation>
    </message>
    <message>
        <source>Below this battery voltage the timer will not let the model fly.</source>
        <translation>Sotto questa tensione della batteria il timer non lascia volare il modello.</translation>
    </message>
    <message>
        <source>Alarm Voltage, mV</source>
        <translation>Tensione di allarme, mV</translation>
    </message>
    <message>
        <source>Alarm voltage</source>
        <translation>Tensione di allarme</translation>
    </message>
    <message>
        <source>Below this battery voltage the timer warns you that the battery is low.</source>
        <translation>Sotto questa tensione della batteria il timer avvisa che la batteria è scarica.</translation>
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
        <translation>attivo</translation>
    </message>
    <message>
        <source>off</source>
        <extracomment>a flag&apos;s value, or a power-off timeout of 0 (power save off)</extracomment>
        <translation>disattivo</translation>
    </message>
    <message>
        <source>dethermalize</source>
        <extracomment>an entry of the go-to list: the timer goes on to dethermalize the model</extracomment>
        <translation>antitermica</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>an entry of the go-to list: no target chosen</extracomment>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>byte</source>
        <extracomment>a stored byte the windows cannot show otherwise, its number after it: &quot;byte 5&quot;</extracomment>
        <translation>byte</translation>
    </message>
    <message>
        <source>neither %1 nor %2 is set</source>
        <translatorcomment>Why there is no folder for the program&apos;s data; it follows a colon, so it starts in lower case and has no full stop. %1.. are environment variables (XDG_DATA_HOME, HOME or LOCALAPPDATA) and paths.</translatorcomment>
        <translation>non è impostata né %1 né %2</translation>
    </message>
    <message>
        <source>%1 is not set and %2 is a relative path (&quot;%3&quot;)</source>
        <translatorcomment>Why there is no folder for the program&apos;s data; it follows a colon, so it starts in lower case and has no full stop. %1.. are environment variables (XDG_DATA_HOME, HOME or LOCALAPPDATA) and paths.</translatorcomment>
        <translation>%1 non è impostata e %2 è un percorso relativo («%3»)</translation>
    </message>
    <message>
        <source>%1 is a relative path (&quot;%2&quot;) and %3 is not set</source>
        <translatorcomment>Why there is no folder for the program&apos;s data; it follows a colon, so it starts in lower case and has no full stop. %1.. are environment variables (XDG_DATA_HOME, HOME or LOCALAPPDATA) and paths.</translatorcomment>
        <translation>%1 è un percorso relativo («%2») e %3 non è impostata</translation>
    </message>
    <message>
        <source>%1 is a relative path (&quot;%2&quot;) and %3 is a relative path (&quot;%4&quot;)</source>
        <translatorcomment>Why there is no folder for the program&apos;s data; it follows a colon, so it starts in lower case and has no full stop. %1.. are environment variables (XDG_DATA_HOME, HOME or LOCALAPPDATA) and paths.</translatorcomment>
        <translation>%1 è un percorso relativo («%2») e %3 è un percorso relativo («%4»)</translation>
    </message>
    <message>
        <source>%1, the driver for braille displays, takes adapters like this one for itself.</source>
        <translatorcomment>%1: the program brltty. &quot;adapters&quot;: USB-to-serial adapters.</translatorcomment>
        <translation>%1, il driver dei display braille, si prende gli adattatori come questo.</translation>
    </message>
    <message>
        <source>Without a braille display, remove it: %1.</source>
        <translatorcomment>&quot;it&quot;: the program brltty. %1: a command, &quot;sudo apt remove brltty&quot;.</translatorcomment>
        <translation>Senza un display braille, rimuovilo: %1.</translation>
    </message>
    <message>
        <source>Or keep it off this adapter: copy %1 to %2 and delete the line there that names %3, then plug the adapter in again.</source>
        <translatorcomment>&quot;it&quot;: the program brltty. %1: a rule file such as &quot;/usr/lib/udev/rules.d/85-brltty.rules&quot;; %2: &quot;/etc/udev/rules.d/&quot;; %3: the adapter&apos;s vendor and product, e.g. &quot;10c4/ea60&quot;.</translatorcomment>
        <translation>Oppure tienilo lontano da questo adattatore: copia %1 in %2, elimina lì la riga che nomina %3, poi ricollega l&apos;adattatore.</translation>
    </message>
    <message>
        <source>Or keep it off this adapter: copy %1 to %2 and delete the line there that names the adapter&apos;s vendor and product, then plug the adapter in again.</source>
        <translatorcomment>&quot;it&quot;: the program brltty. %1: a rule file such as &quot;/usr/lib/udev/rules.d/85-brltty.rules&quot;; %2: &quot;/etc/udev/rules.d/&quot;.</translatorcomment>
        <translation>Oppure tienilo lontano da questo adattatore: copia %1 in %2, elimina lì la riga che nomina il produttore e il prodotto dell&apos;adattatore, poi ricollega l&apos;adattatore.</translation>
    </message>
    <message>
        <source>%1 tries every new adapter as a modem.</source>
        <translatorcomment>%1: the program ModemManager.</translatorcomment>
        <translation>%1 prova ogni nuovo adattatore come modem.</translation>
    </message>
    <message>
        <source>Keep it off this one with a udev rule: put the line
%1
into %2, run %3, and plug the adapter in again.</source>
        <translatorcomment>&quot;it&quot;: the program ModemManager; &quot;this one&quot;: this adapter. %1: a udev rule; %2: a file; %3: a command. Keep the two line breaks around %1.</translatorcomment>
        <translation>Tienilo lontano da questo con una regola udev: metti la riga
%1
in %2, esegui %3 e ricollega l&apos;adattatore.</translation>
    </message>
    <message>
        <source>An adapter (%1) is plugged in but has no port: it vanished as soon as it appeared.</source>
        <translatorcomment>An adapter (USB to serial) that the system sees but that got no serial port. %1..: its product name and USB id.</translatorcomment>
        <translation>Un adattatore (%1) è collegato ma non ha una porta: è sparito appena è comparso.</translation>
    </message>
    <message>
        <source>An adapter (%1, %2) is plugged in but has no port: it vanished as soon as it appeared.</source>
        <translatorcomment>An adapter (USB to serial) that the system sees but that got no serial port. %1..: its product name and USB id.</translatorcomment>
        <translation>Un adattatore (%1, %2) è collegato ma non ha una porta: è sparito appena è comparso.</translation>
    </message>
    <message>
        <source>Write eeprom</source>
        <translatorcomment>What the progress window says while the timer&apos;s memory is written.</translatorcomment>
        <translation>Scrittura EEPROM</translation>
    </message>
    <message>
        <source>The timer answered on %1 in %2 ms.</source>
        <translatorcomment>%1: a port, e.g. &quot;ttyUSB0 (CP2102, 10c4:ea60)&quot;; %2: milliseconds.</translatorcomment>
        <translation>Il timer ha risposto su %1 in %2 ms.</translation>
    </message>
    <message>
        <source>Verify eeprom</source>
        <translatorcomment>What the progress window says while the timer&apos;s memory is read back to compare it with what was written.</translatorcomment>
        <translation>Verifica EEPROM</translation>
    </message>
    <message>
        <source>Read eeprom</source>
        <translatorcomment>What the progress window says while the timer&apos;s memory (its EEPROM) is read.</translatorcomment>
        <translation>Lettura EEPROM</translation>
    </message>
    <message>
        <source>The port is not open.</source>
        <translation>La porta non è aperta.</translation>
    </message>
    <message>
        <source>The line does not fall silent.</source>
        <translatorcomment>The serial line keeps bringing bytes when it should be quiet.</translatorcomment>
        <translation>La linea non tace.</translation>
    </message>
    <message>
        <source>The line does not fall silent while the port was shared with %1.</source>
        <translatorcomment>%1: the other programs that had the port open, e.g. &quot;cat (pid 4242)&quot; or &quot;cat (pid 1), screen (pid 2)&quot;.</translatorcomment>
        <translation>La linea non tace mentre la porta era condivisa con %1.</translation>
    </message>
    <message>
        <source>The timer did not answer.</source>
        <translation>Il timer non ha risposto.</translation>
    </message>
    <message>
        <source>The timer did not answer while the port was shared with %1.</source>
        <translatorcomment>%1: the other programs that had the port open, e.g. &quot;cat (pid 4242)&quot; or &quot;cat (pid 1), screen (pid 2)&quot;.</translatorcomment>
        <translation>Il timer non ha risposto mentre la porta era condivisa con %1.</translation>
    </message>
    <message>
        <source>The timer answered the command with another byte.</source>
        <translation>Il timer ha risposto al comando con un altro byte.</translation>
    </message>
    <message>
        <source>The timer answered the command with another byte while the port was shared with %1.</source>
        <translatorcomment>%1: the other programs that had the port open, e.g. &quot;cat (pid 4242)&quot; or &quot;cat (pid 1), screen (pid 2)&quot;.</translatorcomment>
        <translation>Il timer ha risposto al comando con un altro byte mentre la porta era condivisa con %1.</translation>
    </message>
    <message numerus="yes">
        <source>The timer stopped after %1 of %2 byte.</source>
        <translatorcomment>%1 bytes of %2 came; the plural form follows %2. English has one text for 1 byte and one for more: both take the same translation.</translatorcomment>
        <translation>
            <numerusform>Il timer si è fermato dopo %1 di %2 byte.</numerusform>
            <numerusform>Il timer si è fermato dopo %1 di %2 byte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The timer stopped after %1 of %2 byte while the port was shared with %3.</source>
        <translatorcomment>%1 bytes of %2 came; the plural form follows %2. English has one text for 1 byte and one for more: both take the same translation. %3: the other programs that had the port open, e.g. &quot;cat (pid 4242)&quot; or &quot;cat (pid 1), screen (pid 2)&quot;.</translatorcomment>
        <translation>
            <numerusform>Il timer si è fermato dopo %1 di %2 byte mentre la porta era condivisa con %3.</numerusform>
            <numerusform>Il timer si è fermato dopo %1 di %2 byte mentre la porta era condivisa con %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The timer stopped after %1 of %2 bytes.</source>
        <translatorcomment>%1 bytes of %2 came; the plural form follows %2. English has one text for 1 byte and one for more: both take the same translation.</translatorcomment>
        <translation>
            <numerusform>Il timer si è fermato dopo %1 di %2 byte.</numerusform>
            <numerusform>Il timer si è fermato dopo %1 di %2 byte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The timer stopped after %1 of %2 bytes while the port was shared with %3.</source>
        <translatorcomment>%1 bytes of %2 came; the plural form follows %2. English has one text for 1 byte and one for more: both take the same translation. %3: the other programs that had the port open, e.g. &quot;cat (pid 4242)&quot; or &quot;cat (pid 1), screen (pid 2)&quot;.</translatorcomment>
        <translation>
            <numerusform>Il timer si è fermato dopo %1 di %2 byte mentre la porta era condivisa con %3.</numerusform>
            <numerusform>Il timer si è fermato dopo %1 di %2 byte mentre la porta era condivisa con %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>The timer sent more than was asked.</source>
        <translation>Il timer ha inviato più di quanto richiesto.</translation>
    </message>
    <message>
        <source>The timer sent more than was asked while the port was shared with %1.</source>
        <translatorcomment>%1: the other programs that had the port open, e.g. &quot;cat (pid 4242)&quot; or &quot;cat (pid 1), screen (pid 2)&quot;.</translatorcomment>
        <translation>Il timer ha inviato più di quanto richiesto mentre la porta era condivisa con %1.</translation>
    </message>
    <message numerus="yes">
        <source>The line took only %1 of %2 byte.</source>
        <translatorcomment>The serial line took only %1 of the %2 bytes this program wrote. The plural form follows %2. English has one text for 1 byte and one for more: both take the same translation.</translatorcomment>
        <translation>
            <numerusform>La linea ha accettato solo %1 di %2 byte.</numerusform>
            <numerusform>La linea ha accettato solo %1 di %2 byte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The line took only %1 of %2 byte while the port was shared with %3.</source>
        <translatorcomment>The serial line took only %1 of the %2 bytes this program wrote. The plural form follows %2. English has one text for 1 byte and one for more: both take the same translation. %3: the other programs that had the port open, e.g. &quot;cat (pid 4242)&quot; or &quot;cat (pid 1), screen (pid 2)&quot;.</translatorcomment>
        <translation>
            <numerusform>La linea ha accettato solo %1 di %2 byte mentre la porta era condivisa con %3.</numerusform>
            <numerusform>La linea ha accettato solo %1 di %2 byte mentre la porta era condivisa con %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The line took only %1 of %2 bytes.</source>
        <translatorcomment>The serial line took only %1 of the %2 bytes this program wrote. The plural form follows %2. English has one text for 1 byte and one for more: both take the same translation.</translatorcomment>
        <translation>
            <numerusform>La linea ha accettato solo %1 di %2 byte.</numerusform>
            <numerusform>La linea ha accettato solo %1 di %2 byte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The line took only %1 of %2 bytes while the port was shared with %3.</source>
        <translatorcomment>The serial line took only %1 of the %2 bytes this program wrote. The plural form follows %2. English has one text for 1 byte and one for more: both take the same translation. %3: the other programs that had the port open, e.g. &quot;cat (pid 4242)&quot; or &quot;cat (pid 1), screen (pid 2)&quot;.</translatorcomment>
        <translation>
            <numerusform>La linea ha accettato solo %1 di %2 byte mentre la porta era condivisa con %3.</numerusform>
            <numerusform>La linea ha accettato solo %1 di %2 byte mentre la porta era condivisa con %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>This program was held up for over a second between two bytes; the timer gives up waiting after 1.5 s.</source>
        <translatorcomment>The computer stopped this program (busy, or asleep) between two bytes it sent to the timer.</translatorcomment>
        <translation>Questo programma è stato trattenuto per più di un secondo tra due byte; il timer smette di aspettare dopo 1,5 s.</translation>
    </message>
    <message>
        <source>This program was held up for over a second between two bytes; the timer gives up waiting after 1.5 s while the port was shared with %1.</source>
        <translatorcomment>%1: the other programs that had the port open, e.g. &quot;cat (pid 4242)&quot; or &quot;cat (pid 1), screen (pid 2)&quot;.</translatorcomment>
        <translation>Questo programma è stato trattenuto per più di un secondo tra due byte; il timer smette di aspettare dopo 1,5 s mentre la porta era condivisa con %1.</translation>
    </message>
    <message>
        <source>The line went away.</source>
        <translatorcomment>The serial device failed or was unplugged.</translatorcomment>
        <translation>La linea è scomparsa.</translation>
    </message>
    <message>
        <source>The line went away while the port was shared with %1.</source>
        <translatorcomment>%1: the other programs that had the port open, e.g. &quot;cat (pid 4242)&quot; or &quot;cat (pid 1), screen (pid 2)&quot;.</translatorcomment>
        <translation>La linea è scomparsa mentre la porta era condivisa con %1.</translation>
    </message>
    <message>
        <source>The ports there are:</source>
        <translatorcomment>A list of the ports, one a line, follows on the next line.</translatorcomment>
        <translation>Le porte presenti:</translation>
    </message>
    <message>
        <source>The exclusive flag of %1 is still set, though no program that this user may see has the port open: most likely one that had it was killed before it could clear the flag.</source>
        <translatorcomment>%1: a port&apos;s name. The flag is the serial terminal&apos;s exclusive-use flag (TIOCEXCL).</translatorcomment>
        <translation>Il flag di uso esclusivo di %1 è ancora impostato, anche se nessun programma visibile a questo utente ha la porta aperta: molto probabilmente un programma che l&apos;aveva è stato terminato prima di poter cancellare il flag.</translation>
    </message>
    <message>
        <source>Opening the port once as root clears it: %1.</source>
        <translatorcomment>&quot;it&quot; is the exclusive flag of the sentence before. %1: a command, e.g. &quot;sudo vantrelprog-cli check ttyUSB0&quot;.</translatorcomment>
        <translation>Aprire la porta una volta come root lo cancella: %1.</translation>
    </message>
    <message>
        <source>If the flag comes back, %1 names the program of another user that sets it.</source>
        <translatorcomment>%1: a command, e.g. &quot;sudo fuser -v /dev/ttyUSB0&quot;.</translatorcomment>
        <translation>Se il flag ritorna, %1 indica il programma di un altro utente che lo imposta.</translation>
    </message>
    <message>
        <source>Another program holds %1: close it, then try again.</source>
        <translatorcomment>%1: a port&apos;s name.</translatorcomment>
        <translation>Un altro programma occupa %1: chiudilo, poi riprova.</translation>
    </message>
    <message>
        <source>Another program holds %1; %2 names it.</source>
        <translatorcomment>%1: a port&apos;s name; %2: a command, e.g. &quot;sudo fuser -v /dev/ttyUSB0&quot;.</translatorcomment>
        <translation>Un altro programma occupa %1; %2 indica quale.</translation>
    </message>
    <message>
        <source>%1 is held by %2.</source>
        <translatorcomment>%1: a port&apos;s name; %2: the programs that have it open, e.g. &quot;cat (pid 4242)&quot;.</translatorcomment>
        <translation>%1 è occupata da %2.</translation>
    </message>
    <message>
        <source>Close it, then try again.</source>
        <translatorcomment>&quot;it&quot;: the program named in the sentence before, which holds the port.</translatorcomment>
        <translation>Chiudilo, poi riprova.</translation>
    </message>
    <message>
        <source>%1 belongs to the group %2.</source>
        <translatorcomment>%1: a port&apos;s name; %2: a user group of the system, e.g. &quot;dialout&quot;.</translatorcomment>
        <translation>%1 appartiene al gruppo %2.</translation>
    </message>
    <message>
        <source>This program has that group, yet the port&apos;s permissions keep it out: %1 shows them.</source>
        <translatorcomment>%1: a command, e.g. &quot;ls -l /dev/ttyUSB0&quot;.</translatorcomment>
        <translation>Questo programma ha quel gruppo, ma i permessi della porta lo tengono fuori: %1 li mostra.</translation>
    </message>
    <message>
        <source>You are in %1, but this session started before: log out and in again.</source>
        <translatorcomment>%1: a user group of the system, e.g. &quot;dialout&quot;.</translatorcomment>
        <translation>Sei in %1, ma questa sessione è iniziata prima: esci e rientra.</translation>
    </message>
    <message>
        <source>Add yourself: %1, then log in again.</source>
        <translatorcomment>%1: a command, e.g. &quot;sudo usermod -aG dialout $USER&quot;.</translatorcomment>
        <translation>Aggiungiti: %1, poi accedi di nuovo.</translation>
    </message>
    <message>
        <source>%1 is not there, and no serial port is plugged in.</source>
        <translatorcomment>%1: a port&apos;s name.</translatorcomment>
        <translation>%1 non c&apos;è e non è collegata alcuna porta seriale.</translation>
    </message>
    <message>
        <source>%1 is not there.</source>
        <translatorcomment>%1: a port&apos;s name.</translatorcomment>
        <translation>%1 non c&apos;è.</translation>
    </message>
    <message>
        <source>%1 is %2, a built-in port.</source>
        <translatorcomment>%1: a port&apos;s name such as &quot;Com1&quot;; %2: the device it stands for, e.g. &quot;/dev/ttyS0&quot;.</translatorcomment>
        <translation>%1 è %2, una porta integrata.</translation>
    </message>
    <message>
        <source>Is the timer switched on, and the cable seated in the timer? Is %1 the timer&apos;s port?</source>
        <translatorcomment>%1: a port&apos;s name.</translatorcomment>
        <translation>Il timer è acceso e il cavo è ben inserito nel timer? %1 è la porta del timer?</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translatorcomment>In a port&apos;s listing: the adapter&apos;s serial number, e.g. &quot;ttyUSB0 — CP2102 (10c4:ea60, serial 0001)&quot;.</translatorcomment>
        <translation>n. di serie %1</translation>
    </message>
    <message>
        <source>No serial port is plugged in.</source>
        <translation>Non è collegata alcuna porta seriale.</translation>
    </message>
    <message numerus="yes">
        <source>it holds more than %1 bytes, far more than a record of the order ever does</source>
        <translatorcomment>Follows a path and a colon: the file in which a folder of kept copies (earlier versions, backups) records the order they were saved in is far too large. %1 is 1048576 and picks the plural form.</translatorcomment>
        <translation>
            <numerusform>il file contiene più di %1 byte, molto più di quanto contenga mai un registro dell&apos;ordine</numerusform>
            <numerusform>il file contiene più di %1 byte, molto più di quanto contenga mai un registro dell&apos;ordine</numerusform>
        </translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop. It: a name the program was to read or write.</translatorcomment>
        <translation>è una cartella, non un file</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop.</translatorcomment>
        <translation>è una pipe con nome, non un file</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop.</translatorcomment>
        <translation>è un dispositivo, non un file</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop.</translatorcomment>
        <translation>è un socket, non un file</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop.</translatorcomment>
        <translation>non è un file normale</translation>
    </message>
    <message numerus="yes">
        <source>it holds %1 bytes; a configuration file holds at most %2</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop. It: the file; %1 is its size in bytes (always more than %2), which picks the plural form; %2 the most a configuration file holds (65536).</translatorcomment>
        <translation>
            <numerusform>il file contiene %1 byte; un file di configurazione contiene al massimo %2</numerusform>
            <numerusform>il file contiene %1 byte; un file di configurazione contiene al massimo %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it holds more than %1 bytes; a configuration file holds at most %2</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop. It: a file that grew while it was read; %1 and %2 are both the most a configuration file holds (65536); %1 picks the plural form.</translatorcomment>
        <translation>
            <numerusform>il file contiene più di %1 byte; un file di configurazione contiene al massimo %2</numerusform>
            <numerusform>il file contiene più di %1 byte; un file di configurazione contiene al massimo %2</numerusform>
        </translation>
    </message>
    <message>
        <source>another program is saving there and has kept %1 locked for %2 s</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop. There: a folder of kept copies; %1 is the lock file&apos;s path, %2 a number of seconds (s).</translatorcomment>
        <translation>un altro programma sta salvando lì e tiene %1 bloccato da %2 s</translation>
    </message>
    <message>
        <source>cannot lock %1: %2</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop. %1 is the lock file of a folder of kept copies, %2 the system&apos;s reason.</translatorcomment>
        <translation>impossibile bloccare %1: %2</translation>
    </message>
    <message>
        <source>the folder did not reach the disk (%1)</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop. The file was saved, but the folder&apos;s new entry for it may not be on the disk yet; %1 is the system&apos;s reason.</translatorcomment>
        <translation>la cartella non è stata scritta sul disco (%1)</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which does not exist</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop. %1 is a part of a folder&apos;s path, a symbolic link; %2 where it leads.</translatorcomment>
        <translation>%1 è un collegamento a %2, che non esiste</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop. %1 is a part of a folder&apos;s path that is a file.</translatorcomment>
        <translation>%1 non è una cartella</translation>
    </message>
    <message>
        <source>every name for %1 is taken</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop. %1 is a date and time such as 2026-12-14_08-13-27: the names of kept copies for that second are all used.</translatorcomment>
        <translation>tutti i nomi per %1 sono già occupati</translation>
    </message>
    <message>
        <source>cannot record the copy in %1: </source>
        <extracomment>What follows the colon is why the record could not be written.</extracomment>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop. %1 is the file that records the order of the kept copies; what follows the colon (keep the trailing space) is why it could not be written.</translatorcomment>
        <translation>impossibile registrare la copia in %1: </translation>
    </message>
    <message>
        <source>no file name is given</source>
        <translatorcomment>Why a file or folder could not be used; it follows a colon (after a path or a sentence), so it starts in lower case and has no full stop.</translatorcomment>
        <translation>non è indicato alcun nome di file</translation>
    </message>
</context>
<context>
    <name>vantrel::AboutBox</name>
    <message>
        <source>About VantrelProg</source>
        <translation>Informazioni su VantrelProg</translation>
    </message>
    <message>
        <source>VantrelProg icon</source>
        <translation>Icona di VantrelProg</translation>
    </message>
    <message>
        <source>VantrelProg Version %1</source>
        <translation>VantrelProg versione %1</translation>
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
        <translation>Modifica la configurazione di un timer di volo, la conserva in file .vtl e programma il timer.</translation>
    </message>
    <message>
        <source>Save the main window as a PNG picture in FILE once it is up, then end.</source>
        <translatorcomment>FILE is the word the help shows after the option; keep it as it is</translatorcomment>
        <translation>Salva la finestra principale come immagine PNG in FILE appena è aperta, poi termina.</translation>
    </message>
    <message>
        <source>Write the configuration sheet of FILE into OUT (.pdf or .html), then end.</source>
        <translatorcomment>FILE and OUT are the words the help shows; keep them as they are</translatorcomment>
        <translation>Scrive la scheda di configurazione di FILE in OUT (.pdf o .html), poi termina.</translation>
    </message>
    <message>
        <source>The .vtl file to open, as File &gt; Open would.</source>
        <translatorcomment>File &gt; Open: the File button and its Open... item as translated</translatorcomment>
        <translation>Il file .vtl da aprire, come farebbe File &gt; Apri.</translation>
    </message>
    <message>
        <source>--sheet takes the sheet&apos;s name and one FILE</source>
        <translation>--sheet richiede il nome della scheda e un FILE</translation>
    </message>
</context>
<context>
    <name>vantrel::ConfigurationModel</name>
    <message>
        <source>Read out!</source>
        <extracomment>The step in Edit&apos;s Undo list that a read-out made: the Timer menu&apos;s &quot;Read out!&quot;.</extracomment>
        <translation>Leggi dal timer!</translation>
    </message>
</context>
<context>
    <name>vantrel::ConfigurationSheet</name>
    <message>
        <source>%1, with changes not saved</source>
        <translation>%1, con modifiche non salvate</translation>
    </message>
    <message>
        <source>read from the timer, %1</source>
        <extracomment>The sheet&apos;s heading for what was read from the timer; %1 is the date and time.</extracomment>
        <translation>letto dal timer, %1</translation>
    </message>
    <message>
        <source>in no file yet</source>
        <extracomment>The sheet&apos;s heading for a configuration that no file holds yet.</extracomment>
        <translation>non ancora in un file</translation>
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
        <translation>Ala</translation>
    </message>
    <message>
        <source>Rudder</source>
        <comment>column</comment>
        <extracomment>The rudder&apos;s column in the sheet&apos;s tables: as short as flyers write it.</extracomment>
        <translatorcomment>A short column head; unsure whether flyers of every language abbreviate the servo so (German: HLW for Höhenleitwerk, SR for Seitenruder). The full name is the field table&apos;s.</translatorcomment>
        <translation>Timone</translation>
    </message>
    <message>
        <source>value</source>
        <extracomment>The head of the column of the shared settings&apos; values.</extracomment>
        <translation>valore</translation>
    </message>
    <message>
        <source>Shared settings</source>
        <translation>Impostazioni comuni</translation>
    </message>
    <message>
        <source>Servo limits</source>
        <extracomment>The head of the table of the servos&apos; pulse limits, beside its columns &quot;lower, ms&quot; and &quot;upper, ms&quot;.</extracomment>
        <translation>Limiti dei servocomandi</translation>
    </message>
    <message>
        <source>lower, ms</source>
        <extracomment>The servos&apos; lower pulse limits, in milliseconds.</extracomment>
        <translation>inferiore, ms</translation>
    </message>
    <message>
        <source>upper, ms</source>
        <extracomment>The servos&apos; upper pulse limits, in milliseconds.</extracomment>
        <translation>superiore, ms</translation>
    </message>
    <message>
        <source>Positions</source>
        <extracomment>The head of the column of a data set&apos;s servo position rows.</extracomment>
        <translation>Posizioni</translation>
    </message>
    <message>
        <source>Dethermalize delay, s</source>
        <translation>Ritardo DT, s</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>Delay, s</source>
        <translation>Ritardo, s</translation>
    </message>
    <message>
        <source>whole, s</source>
        <extracomment>&quot;whole&quot;: the running time from the launch to the end of each step, in seconds.</extracomment>
        <translatorcomment>Unsure of the flyers&apos; word: the running time from the launch to the end of each step (a cumulative time).</translatorcomment>
        <translation>totale, s</translation>
    </message>
    <message>
        <source>Fingerprint %1</source>
        <extracomment>%1 is the image&apos;s fingerprint, twelve hexadecimal digits that match the sheet to its file.</extracomment>
        <translation>Impronta %1</translation>
    </message>
    <message>
        <source>%1 · page %2 of %3</source>
        <extracomment>%1 names the file or where else the image came from.</extracomment>
        <translation>%1 · pagina %2 di %3</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The code of this translation&apos;s language, for the HTML page&apos;s lang attribute (de, fr, zh-CN): the tag browsers and screen readers go by.</extracomment>
        <translation>it</translation>
    </message>
</context>
<context>
    <name>vantrel::CopyDataSetWindow</name>
    <message>
        <source>Copy data set</source>
        <translation>Copia set di dati</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Reads with the next row: &quot;Copy Data Set 1 onto Data Set 3&quot;.</extracomment>
        <translatorcomment>The label before the data set shown; with the next row it reads &quot;Copy Data Set 1 onto Data Set 3&quot;.</translatorcomment>
        <translation>Copia</translation>
    </message>
    <message>
        <source>onto</source>
        <extracomment>Reads with the row above: &quot;Copy Data Set 1 onto Data Set 3&quot;.</extracomment>
        <translatorcomment>The label before the list of data sets to copy onto; reads with the row above.</translatorcomment>
        <translation>su</translation>
    </message>
</context>
<context>
    <name>vantrel::DataSetCopy</name>
    <message>
        <source>Copy Data Set %1 onto Data Set %2</source>
        <extracomment>A step of the edit history, shown after &quot;Undo&quot;/&quot;Redo&quot;.</extracomment>
        <translation>Copia il set di dati %1 sul set di dati %2</translation>
    </message>
    <message>
        <source>Data Set %1 holds other values.
Do you want to replace them with those of Data Set %2?</source>
        <translation>Il set di dati %1 contiene altri valori.
Vuoi sostituirli con quelli del set di dati %2?</translation>
    </message>
</context>
<context>
    <name>vantrel::DataSetPage</name>
    <message>
        <source>Hook Release:</source>
        <extracomment>the frame around the step grid of the hook release script</extracomment>
        <translatorcomment>the script of steps after the hook releases (the bunt)</translatorcomment>
        <translation>Sgancio:</translation>
    </message>
</context>
<context>
    <name>vantrel::EarlierVersionWindow</name>
    <message>
        <source>Open earlier version</source>
        <translation>Apri versione precedente</translation>
    </message>
    <message>
        <source>Saved</source>
        <extracomment>Column heads: when a version was saved, and its size in bytes.</extracomment>
        <translatorcomment>Column head: when the version was saved (date and time below it).</translatorcomment>
        <translation>Salvata</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Earlier versions</source>
        <translation>Versioni precedenti</translation>
    </message>
    <message>
        <source>Difference from the window</source>
        <translation>Differenza rispetto alla finestra</translation>
    </message>
    <message>
        <source>Data set</source>
        <translation>Set di dati</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>In this version</source>
        <translation>In questa versione</translation>
    </message>
    <message>
        <source>In the window</source>
        <translation>Nella finestra</translation>
    </message>
    <message>
        <source>Fields that differ</source>
        <translation>Campi diversi</translation>
    </message>
    <message>
        <source>%1 byte</source>
        <translation>%1 byte</translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes</source>
        <translatorcomment>Any count but one (one has a text of its own); the plural form follows the count.</translatorcomment>
        <translation>
            <numerusform>%1 byte</numerusform>
            <numerusform>%1 byte</numerusform>
        </translation>
    </message>
    <message>
        <source>This version holds what the window shows.</source>
        <translation>Questa versione contiene ciò che mostra la finestra.</translation>
    </message>
    <message>
        <source>%1 field differs from the window:</source>
        <translation>%1 campo differisce dalla finestra:</translation>
    </message>
    <message numerus="yes">
        <source>%1 fields differ from the window:</source>
        <translatorcomment>Any count but one (one has a text of its own); the plural form follows the count.</translatorcomment>
        <translation>
            <numerusform>%1 campo differisce dalla finestra:</numerusform>
            <numerusform>%1 campi differiscono dalla finestra:</numerusform>
        </translation>
    </message>
    <message>
        <source>There are no earlier versions.</source>
        <translation>Non ci sono versioni precedenti.</translation>
    </message>
    <message>
        <source>This version cannot be read: %1</source>
        <translatorcomment>%1 is the system&apos;s reason.</translatorcomment>
        <translation>Questa versione non può essere letta: %1</translation>
    </message>
</context>
<context>
    <name>vantrel::FieldHelp</name>
    <message>
        <source>about %1</source>
        <extracomment>a step of the voltage&apos;s range, in millivolts: &quot;about 5&quot;</extracomment>
        <translation>circa %1</translation>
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
        <translation>Carica il contenuto attuale di %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %2 bytes; a configuration holds %3</source>
        <translatorcomment>%1 is a file&apos;s name, %2 its size (the plural form follows it), %3 always 384, the size of a configuration: its word takes the form for 384.</translatorcomment>
        <translation>
            <numerusform>%1 contiene %2 byte; una configurazione ne contiene %3</numerusform>
            <numerusform>%1 contiene %2 byte; una configurazione ne contiene %3</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no folder for backups</source>
        <translation>Non c&apos;è una cartella per le copie di backup</translation>
    </message>
    <message>
        <source>There are no backups yet</source>
        <translation>Non ci sono ancora copie di backup</translation>
    </message>
    <message>
        <source>Program! keeps the timer&apos;s previous image in %1 before it writes.</source>
        <extracomment>&quot;Program!&quot; is the Do menu&apos;s item that writes the timer.</extracomment>
        <translatorcomment>&quot;Program!&quot; is the Do menu&apos;s item that writes the timer: use its translation there. %1 is a folder.</translatorcomment>
        <translation>«Programma!» conserva l&apos;immagine precedente del timer in %1 prima di scrivere.</translation>
    </message>
    <message>
        <source>File Created: %1</source>
        <translation>File creato: %1</translation>
    </message>
    <message>
        <source>File Saved</source>
        <translation>File salvato</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened.</source>
        <translation>%1 è stato modificato da un altro programma da quando è stato aperto.</translation>
    </message>
    <message>
        <source>Overwrite replaces what it holds now with the window&apos;s values; that content is kept as an earlier version of the file.</source>
        <extracomment>&quot;Overwrite&quot; is the box&apos;s button of that name.</extracomment>
        <translatorcomment>&quot;Overwrite&quot; is the box&apos;s button &amp;Overwrite (context vantrel::MessageBoxService), without its accelerator.</translatorcomment>
        <translation>«Sovrascrivi» sostituisce il contenuto attuale con i valori della finestra; quel contenuto viene conservato come versione precedente del file.</translation>
    </message>
    <message>
        <source>%1 is a backup of the timer&apos;s image</source>
        <translatorcomment>The timer&apos;s image: the whole configuration as the timer holds it.</translatorcomment>
        <translation>%1 è una copia di backup dell&apos;immagine del timer</translation>
    </message>
    <message>
        <source>Backups stay as they were read, and the oldest go once there are more than %1. Choose a name of your own for this configuration.</source>
        <translation>Le copie di backup restano come sono state lette e le più vecchie vengono eliminate quando sono più di %1. Scegli un nome tuo per questa configurazione.</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <extracomment>The question a box asks before a command drops unsaved changes; its buttons are Yes (save), No (drop them) and Cancel.</extracomment>
        <translatorcomment>A question, answered Yes (save), No or Cancel; written as one where the language asks with a question mark.</translatorcomment>
        <translation>Salvare le modifiche?</translation>
    </message>
    <message>
        <source>The changes are in no file yet.</source>
        <translation>Le modifiche non sono ancora in nessun file.</translation>
    </message>
    <message>
        <source>The changes to %1 are not saved.</source>
        <translation>Le modifiche a %1 non sono salvate.</translation>
    </message>
    <message>
        <source>The window has no unsaved changes. Load what the file holds now?</source>
        <translation>La finestra non ha modifiche non salvate. Caricare il contenuto attuale del file?</translation>
    </message>
</context>
<context>
    <name>vantrel::FileDialogService</name>
    <message>
        <source>All files</source>
        <translatorcomment>A file chooser&apos;s filter; the pattern &quot; (*)&quot; follows.</translatorcomment>
        <translation>Tutti i file</translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation>Immagini PNG</translation>
    </message>
    <message>
        <source>SVG drawings</source>
        <translation>Disegni SVG</translation>
    </message>
    <message>
        <source>PDF documents</source>
        <translation>Documenti PDF</translation>
    </message>
    <message>
        <source>HTML pages</source>
        <translation>Pagine HTML</translation>
    </message>
    <message>
        <source>Vantrel Files</source>
        <translatorcomment>The pattern &quot;(*.vtl)&quot; follows with no space between (the English filter is written that way); each translation ends in a space so that it reads &quot;... (*.vtl)&quot;.</translatorcomment>
        <translation>File Vantrel </translation>
    </message>
</context>
<context>
    <name>vantrel::FileFailure</name>
    <message>
        <source>Cannot open the file %1</source>
        <translation>Impossibile aprire il file %1</translation>
    </message>
    <message>
        <source>Cannot read the file %1</source>
        <translation>Impossibile leggere il file %1</translation>
    </message>
    <message>
        <source>Cannot write the file %1</source>
        <translation>Impossibile scrivere il file %1</translation>
    </message>
</context>
<context>
    <name>vantrel::FileVersions</name>
    <message>
        <source>It cannot be read.</source>
        <translatorcomment>It: the file about to be saved over.</translatorcomment>
        <translation>Il file non può essere letto.</translation>
    </message>
    <message>
        <source>It cannot be read: %1.</source>
        <translatorcomment>It: the file about to be saved over; %1 is the system&apos;s reason.</translatorcomment>
        <translation>Il file non può essere letto: %1.</translation>
    </message>
    <message>
        <source>There is no folder for earlier versions: %1.</source>
        <translation>Non c&apos;è una cartella per le versioni precedenti: %1.</translation>
    </message>
    <message>
        <source>It cannot be kept in %1: %2.</source>
        <translatorcomment>It: what the file holds now; %1 is a folder, %2 the system&apos;s reason.</translatorcomment>
        <translation>Il contenuto non può essere conservato in %1: %2.</translation>
    </message>
    <message>
        <source>What %1 holds now cannot be kept as an earlier version.</source>
        <translation>Il contenuto attuale di %1 non può essere conservato come versione precedente.</translation>
    </message>
    <message>
        <source>%1
Save over %2 all the same? Its present content is then gone.</source>
        <extracomment>%1 is why the file&apos;s content cannot be kept, one sentence; %2 the file&apos;s name.</extracomment>
        <translation>%1
Salvare comunque su %2? Il suo contenuto attuale andrà perso.</translation>
    </message>
    <message>
        <source>%1 holds what the window shows</source>
        <translation>%1 contiene ciò che mostra la finestra</translation>
    </message>
    <message>
        <source>Open earlier version</source>
        <extracomment>A step of the edit history, shown after &quot;Undo&quot;/&quot;Redo&quot;.</extracomment>
        <translation>Apri versione precedente</translation>
    </message>
    <message>
        <source>The window holds no file</source>
        <translation>Nella finestra non è aperto alcun file</translation>
    </message>
    <message>
        <source>Earlier versions are kept of a file each time a save replaces it. Open or save a file first.</source>
        <translation>Le versioni precedenti di un file vengono conservate ogni volta che un salvataggio lo sostituisce. Prima apri o salva un file.</translation>
    </message>
    <message>
        <source>There is no folder for earlier versions</source>
        <translation>Non c&apos;è una cartella per le versioni precedenti</translation>
    </message>
    <message>
        <source>There are no earlier versions of %1 yet</source>
        <translation>Non ci sono ancora versioni precedenti di %1</translation>
    </message>
    <message>
        <source>A version is kept in %1 each time a save replaces the file.</source>
        <translation>Ogni volta che un salvataggio sostituisce il file, una versione viene conservata in %1.</translation>
    </message>
</context>
<context>
    <name>vantrel::HelpWindow</name>
    <message>
        <source>VantrelProg User Guide</source>
        <translation>Guida per l&apos;utente di VantrelProg</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Guida per l&apos;utente</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Find in the guide</source>
        <translation>Cerca nella guida</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>Trova &amp;successivo</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Cerca:</translation>
    </message>
    <message>
        <source>&amp;About VantrelProg...</source>
        <translation>&amp;Informazioni su VantrelProg...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Non trovato</translation>
    </message>
</context>
<context>
    <name>vantrel::ImageComparisonWindow</name>
    <message>
        <source>Data set</source>
        <translation>Set di dati</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>In the timer</source>
        <translation>Nel timer</translation>
    </message>
    <message>
        <source>In the window</source>
        <translation>Nella finestra</translation>
    </message>
    <message>
        <source>Compare with timer</source>
        <extracomment>Title of the window that lists the fields the timer holds otherwise than the window.</extracomment>
        <translation>Confronta con il timer</translation>
    </message>
    <message>
        <source>Differing fields</source>
        <translation>Campi diversi</translation>
    </message>
    <message>
        <source>The timer holds the same values as this window.</source>
        <translation>Il timer contiene gli stessi valori di questa finestra.</translation>
    </message>
</context>
<context>
    <name>vantrel::ImageProgramming</name>
    <message>
        <source>The timer already held these values: nothing was written.</source>
        <translation>Il timer conteneva già questi valori: non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>Backup Error</source>
        <extracomment>A box&apos;s whole message when the timer&apos;s image could not be kept before programming.</extracomment>
        <translation>Errore di backup</translation>
    </message>
    <message>
        <source>There is no folder for the backup: %1.
%2</source>
        <extracomment>%1 says why there is no folder; %2 that nothing was written to the timer.</extracomment>
        <translation>Non c&apos;è una cartella per il backup: %1.
%2</translation>
    </message>
    <message>
        <source>The backup cannot be kept in %1: %2.
%3</source>
        <extracomment>%1 is a folder, %2 why it cannot be kept there, %3 says that nothing was written to the timer.</extracomment>
        <translation>Impossibile conservare il backup in %1: %2.
%3</translation>
    </message>
    <message>
        <source>The timer&apos;s previous image is in %1</source>
        <extracomment>%1 is the path of the backup file holding what the timer held before.</extracomment>
        <translatorcomment>&quot;image&quot;: the timer&apos;s whole configuration as its bytes; check the word a flyer would use.</translatorcomment>
        <translation>L&apos;immagine precedente del timer è in %1</translation>
    </message>
    <message>
        <source>%1 Program! again, or program the backup, puts it right.</source>
        <extracomment>After how far a write came; &quot;Program!&quot; is the command of the Do menu.</extracomment>
        <translatorcomment>The quoted command is the Do menu&apos;s &quot;Program!&quot;: keep it as that menu item reads.</translatorcomment>
        <translation>%1 Si corregge con «Programma!» di nuovo, o programmando il backup.</translation>
    </message>
    <message>
        <source>1 field was left as the timer held it; Compare with timer... shows it.</source>
        <extracomment>&quot;Compare with timer...&quot; is the command of the Do menu.</extracomment>
        <translatorcomment>The quoted command is the Do menu&apos;s &quot;Compare with timer...&quot;: keep it as that menu item reads.</translatorcomment>
        <translation>1 campo è rimasto come nel timer; «Confronta con il timer...» lo mostra.</translation>
    </message>
    <message numerus="yes">
        <source>%1 fields were left as the timer held them; Compare with timer... shows them.</source>
        <translatorcomment>The quoted command is the Do menu&apos;s &quot;Compare with timer...&quot;: keep it as that menu item reads.</translatorcomment>
        <translation>
            <numerusform>%1 campo è rimasto come nel timer; «Confronta con il timer...» lo mostra.</numerusform>
            <numerusform>%1 campi sono rimasti come nel timer; «Confronta con il timer...» li mostra.</numerusform>
        </translation>
    </message>
    <message>
        <source>Programming compleeted</source>
        <translation>Programmazione completata</translation>
    </message>
</context>
<context>
    <name>vantrel::ImageTransfers</name>
    <message>
        <source>The window&apos;s values are unchanged.</source>
        <translation>I valori della finestra non sono cambiati.</translation>
    </message>
    <message numerus="yes">
        <source>and %1 more</source>
        <extracomment>The last line of a list of fields, counting those not named.</extracomment>
        <translation>
            <numerusform>e %1 altro</numerusform>
            <numerusform>e altri %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 written, %3 read</source>
        <extracomment>A field the timer did not keep: its name, the value written, the value read back.</extracomment>
        <translation>%1: %2 scritto, %3 letto</translation>
    </message>
    <message>
        <source>%1 Program again puts it right.</source>
        <extracomment>After how far a write of the limits came; &quot;Program&quot; is the limit window&apos;s button.</extracomment>
        <translation>%1 Programmare di nuovo risolve il problema.</translation>
    </message>
    <message>
        <source>Program compleeted</source>
        <translation>Programmazione completata</translation>
    </message>
    <message>
        <source>Readout compleeted</source>
        <translation>Lettura completata</translation>
    </message>
</context>
<context>
    <name>vantrel::LimitWindow</name>
    <message>
        <source>Limit Setup</source>
        <translation>Impostazione limiti</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Read</source>
        <extracomment>reads the servos&apos; limits from the timer</extracomment>
        <translation>&amp;Leggi</translation>
    </message>
    <message>
        <source>&amp;Program</source>
        <extracomment>writes the servos&apos; limits into the timer</extracomment>
        <translation>&amp;Programma</translation>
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
        <translation>Lettura limiti</translation>
    </message>
    <message>
        <source>Program limits</source>
        <translation>Programmazione limiti</translation>
    </message>
    <message>
        <source>Limits</source>
        <extracomment>the step of the configuration the limit window&apos;s OK makes</extracomment>
        <translation>Limiti</translation>
    </message>
</context>
<context>
    <name>vantrel::Look</name>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>High contrast (sunlight)</source>
        <translatorcomment>A colour scheme made for a laptop screen in bright sunlight at the flying field.</translatorcomment>
        <translation>Contrasto elevato (luce solare)</translation>
    </message>
</context>
<context>
    <name>vantrel::MainWindow</name>
    <message>
        <source>Settings...</source>
        <translation>Impostazioni...</translation>
    </message>
    <message>
        <source>%1[*] — %2</source>
        <extracomment>the window&apos;s title with a file open: %1 is the file&apos;s name, %2 the program&apos;s; [*] stands where the mark of unsaved changes goes</extracomment>
        <translation>%1[*] — %2</translation>
    </message>
    <message>
        <source>&amp;Manual Config</source>
        <translation>Config. &amp;manuale</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>Data sets</source>
        <translation>Set di dati</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>the frame around the file name and the File button</extracomment>
        <translation>File</translation>
    </message>
    <message>
        <source>Port</source>
        <extracomment>the serial port the timer is on</extracomment>
        <translation>Porta</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>Programmazione</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Do</source>
        <extracomment>the button that opens the menu of the exchanges with the timer</extracomment>
        <translation>A&amp;zioni</translation>
    </message>
    <message>
        <source>&amp;Limits</source>
        <translation>&amp;Limiti</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Apri...</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>the File menu&apos;s item that saves the configuration into its file</extracomment>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Salva con nome...</translation>
    </message>
    <message>
        <source>Open backup...</source>
        <translation>Apri backup...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Stampa...</translation>
    </message>
    <message>
        <source>Export sheet...</source>
        <translatorcomment>the sheet: the printable page of the whole configuration</translatorcomment>
        <translation>Esporta scheda di configurazione...</translation>
    </message>
    <message>
        <source>Open earlier version...</source>
        <translation>Apri versione precedente...</translation>
    </message>
    <message>
        <source>Read out!</source>
        <extracomment>reads the whole configuration from the timer</extracomment>
        <translation>Leggi dal timer!</translation>
    </message>
    <message>
        <source>Program!</source>
        <extracomment>writes the whole configuration into the timer</extracomment>
        <translation>Programma!</translation>
    </message>
    <message>
        <source>Compare with timer...</source>
        <translation>Confronta con il timer...</translation>
    </message>
    <message>
        <source>Copy data set...</source>
        <translation>Copia set di dati...</translation>
    </message>
    <message>
        <source>Check connection</source>
        <translation>Verifica connessione</translation>
    </message>
    <message>
        <source>Review and program...</source>
        <translation>Rivedi e programma...</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>%1 is the step Undo takes back, such as &quot;Wing, Tow position&quot;</extracomment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annulla: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>%1 is the step Redo makes again</extracomment>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Ripeti: %1</translation>
    </message>
</context>
<context>
    <name>vantrel::MessageBoxService</name>
    <message>
        <source>&amp;Overwrite</source>
        <translatorcomment>A button beside &quot;Save as...&quot; and Qt&apos;s Cancel; their accelerators must differ.</translatorcomment>
        <translation>&amp;Sovrascrivi</translation>
    </message>
    <message>
        <source>&amp;Save as...</source>
        <translation>Salva con &amp;nome...</translation>
    </message>
</context>
<context>
    <name>vantrel::PortHandle</name>
    <message>
        <source>Port busy or not exist!</source>
        <translatorcomment>The box&apos;s text when the timer&apos;s port does not open (the English is the original program&apos;s, faults and all).</translatorcomment>
        <translation>Porta occupata o inesistente!</translation>
    </message>
</context>
<context>
    <name>vantrel::PortList</name>
    <message>
        <source>%1 — not plugged in</source>
        <translatorcomment>An entry of the port list: the port in use (%1), whose device is not there.</translatorcomment>
        <translation>%1 — non collegata</translation>
    </message>
</context>
<context>
    <name>vantrel::ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Percentuale</translation>
    </message>
    <message>
        <source>Static</source>
        <extracomment>The status line&apos;s text until the transfer names what it does; hardly ever seen.</extracomment>
        <translatorcomment>A placeholder in the status line until the transfer names what it does; rendered as a request to wait, not as the word &quot;static&quot;.</translatorcomment>
        <translation>Attendere</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>How much of the transfer is done, in percent: &quot;0%&quot; to &quot;100%&quot;.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Reading the timer</source>
        <extracomment>Title of the small window a read from the timer shows while it runs.</extracomment>
        <translation>Lettura del timer</translation>
    </message>
    <message>
        <source>Programming the timer</source>
        <extracomment>Title of the small window a write to the timer shows while it runs.</extracomment>
        <translation>Programmazione del timer</translation>
    </message>
</context>
<context>
    <name>vantrel::RangeBringing</name>
    <message>
        <source>Bring into range</source>
        <extracomment>A step of the edit history, shown after &quot;Undo&quot;/&quot;Redo&quot;.</extracomment>
        <translatorcomment>A step of the edit history (after &quot;Undo&quot;): values the windows cannot show brought to the nearest they can.</translatorcomment>
        <translation>Riportare nell&apos;intervallo</translation>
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
        <translation>Riportato nell&apos;intervallo: %1</translation>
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
        <translation>%1: da %2 a %3</translation>
    </message>
    <message>
        <source>%1: %2 to %3 in steps of %4</source>
        <extracomment>a field&apos;s range and the step it moves in: &quot;Tow delay, ms: 0 to 5,100 in steps of 20&quot;</extracomment>
        <translation>%1: da %2 a %3 a passi di %4</translation>
    </message>
</context>
<context>
    <name>vantrel::ReviewChangesWindow</name>
    <message>
        <source>Review changes</source>
        <extracomment>Title of the window that lists the fields to program, each with a tick.</extracomment>
        <translation>Rivedi modifiche</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>How many fields the timer holds otherwise, then how many it holds alike.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 field differs</source>
        <translation>%1 campo è diverso</translation>
    </message>
    <message numerus="yes">
        <source>%1 fields differ</source>
        <translation>
            <numerusform>%1 campo è diverso</numerusform>
            <numerusform>%1 campi sono diversi</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is the same</source>
        <translation>%1 è uguale</translation>
    </message>
    <message numerus="yes">
        <source>%1 are the same</source>
        <translation>
            <numerusform>%1 è uguale</numerusform>
            <numerusform>%1 sono uguali</numerusform>
        </translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Riepilogo</translation>
    </message>
    <message>
        <source>Fields to program</source>
        <translation>Campi da programmare</translation>
    </message>
    <message>
        <source>Cannot be programmed</source>
        <translation>Impossibile programmare</translation>
    </message>
    <message>
        <source>Write</source>
        <extracomment>Heading of the column of ticks: whether the row&apos;s field is written to the timer.</extracomment>
        <translatorcomment>Heading of the column of ticks: whether the row&apos;s field is written to the timer.</translatorcomment>
        <translation>Scrivi</translation>
    </message>
    <message>
        <source>Tick &amp;all</source>
        <translation>Seleziona &amp;tutti</translation>
    </message>
    <message>
        <source>Tick &amp;none</source>
        <translation>&amp;Deseleziona tutti</translation>
    </message>
    <message>
        <source>&amp;Program</source>
        <translation>&amp;Programma</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>%1 would lie below the lower limit: tick both limits of the servo, or neither.</source>
        <translatorcomment>%1 names one or more upper limits (&quot;Wing upper limit&quot;).</translatorcomment>
        <translation>%1 sarebbe sotto il limite inferiore: seleziona entrambi i limiti del servo, o nessuno.</translation>
    </message>
    <message numerus="yes">
        <source>%1 ticked to be programmed</source>
        <translation>
            <numerusform>%1 selezionato da programmare</numerusform>
            <numerusform>%1 selezionati da programmare</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>How many fields differ and are alike, then how many of them are ticked.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>none ticked to be programmed</source>
        <translation>nessuno selezionato da programmare</translation>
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
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Riproduci</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Ferma</translation>
    </message>
    <message>
        <source>Back to &amp;Start</source>
        <translation>Torna all&apos;&amp;inizio</translation>
    </message>
    <message>
        <source>Play Spee&amp;d</source>
        <translation>&amp;Velocità di riproduzione</translation>
    </message>
    <message>
        <source>Move the servos — model on the bench, hands clear</source>
        <translatorcomment>A warning on a check item: the servos of the model on the workbench move while the script plays; keep it short and imperative.</translatorcomment>
        <translation>Muovi i servocomandi — modello sul banco, mani lontane</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Step %1, %2 to %3: stabilizer %4, wing %5, rudder %6</source>
        <extracomment>what the chart shows of one step, for a screen reader</extracomment>
        <translation>Passo %1, da %2 a %3: stabilizzatore %4, ala %5, timone %6</translation>
    </message>
    <message>
        <source>s</source>
        <extracomment>unit of the time scale: seconds</extracomment>
        <translation>s</translation>
    </message>
    <message>
        <source>Save as PNG...</source>
        <translation>Salva come PNG...</translation>
    </message>
    <message>
        <source>Save as SVG...</source>
        <translation>Salva come SVG...</translation>
    </message>
    <message>
        <source>Script chart</source>
        <translation>Grafico dello script</translation>
    </message>
</context>
<context>
    <name>vantrel::ScriptEditor</name>
    <message>
        <source>whole</source>
        <extracomment>the head of the step grid&apos;s column of the time from the script&apos;s start to each step&apos;s end</extracomment>
        <translation>totale</translation>
    </message>
</context>
<context>
    <name>vantrel::ScriptPicture</name>
    <message>
        <source>Cannot save the picture %1</source>
        <translation>Impossibile salvare l&apos;immagine %1</translation>
    </message>
    <message>
        <source>The drawing could not be started.</source>
        <translation>Non è stato possibile avviare il disegno.</translation>
    </message>
</context>
<context>
    <name>vantrel::ServoLimitRow</name>
    <message>
        <source>%1 in %2</source>
        <extracomment>an edit&apos;s name for a screen reader: %1 names the limit, %2 is its unit</extracomment>
        <translation>%1 in %2</translation>
    </message>
</context>
<context>
    <name>vantrel::ServoPlay</name>
    <message>
        <source>some steps were too short to send</source>
        <translatorcomment>Shown after a play: steps of the flight script lasted too little for their servo positions to be sent to the timer.</translatorcomment>
        <translation>alcuni passi erano troppo brevi per essere inviati</translation>
    </message>
</context>
<context>
    <name>vantrel::SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Lingua:</translation>
    </message>
    <message>
        <source>L&amp;ook:</source>
        <translation>&amp;Aspetto:</translation>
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
        <translation>S</translation>
    </message>
    <message>
        <source>&amp;Power save</source>
        <translation>Ris&amp;parmio energetico</translation>
    </message>
</context>
<context>
    <name>vantrel::SheetChart</name>
    <message>
        <source>Script chart, Data Set %1</source>
        <translation>Grafico dello script, set di dati %1</translation>
    </message>
</context>
<context>
    <name>vantrel::SheetCommands</name>
    <message>
        <source>Print</source>
        <extracomment>The title of the print preview window.</extracomment>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Cannot save the sheet %1</source>
        <translatorcomment>The sheet is the printable summary of a configuration (menu items &quot;Print...&quot; and &quot;Export sheet...&quot;); keep the term those menu items use.</translatorcomment>
        <translation>Impossibile salvare la scheda %1</translation>
    </message>
</context>
<context>
    <name>vantrel::SheetFile</name>
    <message>
        <source>A sheet is written as PDF or HTML: the name ends in .pdf or .html.</source>
        <translatorcomment>The sheet is the printable summary of a configuration (menu items &quot;Print...&quot; and &quot;Export sheet...&quot;); keep the term those menu items use.</translatorcomment>
        <translation>La scheda si scrive in PDF o HTML: il nome termina in .pdf o .html.</translation>
    </message>
    <message>
        <source>The sheet could not be drawn.</source>
        <translatorcomment>The sheet is the printable summary of a configuration (menu items &quot;Print...&quot; and &quot;Export sheet...&quot;); keep the term those menu items use.</translatorcomment>
        <translation>Non è stato possibile disegnare la scheda.</translation>
    </message>
</context>
<context>
    <name>vantrel::SpinEdit</name>
    <message>
        <source>%1 up</source>
        <extracomment>the up arrow of an up-down edit: &quot;Tow position, Wing up&quot;</extracomment>
        <translation>%1 su</translation>
    </message>
    <message>
        <source>%1 down</source>
        <extracomment>the down arrow of an up-down edit: &quot;Tow position, Wing down&quot;</extracomment>
        <translation>%1 giù</translation>
    </message>
</context>
<context>
    <name>vantrel::TransferFailure</name>
    <message>
        <source>Nothing was written to the timer.</source>
        <translation>Nel timer non è stato scritto nulla.</translation>
    </message>
    <message numerus="yes">
        <source>The timer is now partly written: %1 of the %2 changed bytes went out; the rest was not sent.</source>
        <translatorcomment>%1 of %2 bytes went out to the timer before the write failed; the plural form follows %2.</translatorcomment>
        <translation>
            <numerusform>Il timer ora è scritto solo in parte: è uscito %1 di %2 byte modificato; il resto non è stato inviato.</numerusform>
            <numerusform>Il timer ora è scritto solo in parte: sono usciti %1 dei %2 byte modificati; il resto non è stato inviato.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The timer is now partly written: %1 of the %2 bytes went out; the rest was not sent.</source>
        <translatorcomment>%1 of %2 bytes went out to the timer before the write failed; the plural form follows %2.</translatorcomment>
        <translation>
            <numerusform>Il timer ora è scritto solo in parte: è uscito %1 di %2 byte; il resto non è stato inviato.</numerusform>
            <numerusform>Il timer ora è scritto solo in parte: sono usciti %1 dei %2 byte; il resto non è stato inviato.</numerusform>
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
        <translation>Errore di lettura</translation>
    </message>
    <message>
        <source>Write Error</source>
        <extracomment>A box&apos;s whole message when the timer could not be written.</extracomment>
        <translation>Errore di scrittura</translation>
    </message>
    <message>
        <source>Verify Error</source>
        <extracomment>A box&apos;s whole message when the timer, read back after a write, did not hold what was written.</extracomment>
        <translation>Errore di verifica</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <extracomment>A box&apos;s whole message when the timer did not answer on the serial port.</extracomment>
        <translation>Errore di connessione</translation>
    </message>
    <message>
        <source>The timer was written, but it could not be read back to check it.</source>
        <translation>Il timer è stato scritto, ma non è stato possibile rileggerlo per verificarlo.</translation>
    </message>
</context>
<context>
    <name>vantrel::WholeFile</name>
    <message>
        <source>It is not a file that can be written.</source>
        <translation>Non è un file in cui si possa scrivere.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Il file %1 esiste già.
Vuoi sostituirlo?</translation>
    </message>
</context>
</TS>
