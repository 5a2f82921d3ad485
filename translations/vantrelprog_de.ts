<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
        <translation>Höhenleitwerk</translation>
    </message>
    <message>
        <source>Wing</source>
        <translation>Flügel</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>Seitenruder</translation>
    </message>
    <message>
        <source>Data Set</source>
        <translation>Datensatz</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Gemeinsam</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Grenzen</translation>
    </message>
    <message>
        <source>Delayed position</source>
        <translatorcomment>The servo position held from launch until the tow delay has run out; not sure flyers have a shorter word for it.</translatorcomment>
        <translation>Verzögerte Position</translation>
    </message>
    <message>
        <source>Where this servo stands at launch, before the tow delay has run out.</source>
        <translation>Wo dieses Servo beim Start steht, bevor die Schleppverzögerung abgelaufen ist.</translation>
    </message>
    <message>
        <source>Tow delay, mS</source>
        <translatorcomment>Tow = Schlepp/Hochstart; not sure which of the two German flyers prefer in a timer program.</translatorcomment>
        <translation>Schleppverzögerung, ms</translation>
    </message>
    <message>
        <source>Tow delay</source>
        <translation>Schleppverzögerung</translation>
    </message>
    <message>
        <source>How long after launch this servo waits before it goes to its tow position.</source>
        <translation>Wie lange dieses Servo nach dem Start wartet, bevor es in seine Schleppposition geht.</translation>
    </message>
    <message>
        <source>Tow position</source>
        <translation>Schleppposition</translation>
    </message>
    <message>
        <source>Where this servo stands while the model climbs straight on the towline.</source>
        <translation>Wo dieses Servo steht, während das Modell an der Hochstartleine gerade steigt.</translation>
    </message>
    <message>
        <source>Circle position</source>
        <translation>Kreisposition</translation>
    </message>
    <message>
        <source>Where this servo stands while the model circles on the towline.</source>
        <translation>Wo dieses Servo steht, während das Modell an der Hochstartleine kreist.</translation>
    </message>
    <message>
        <source>Accelerate position</source>
        <translation>Beschleunigungsposition</translation>
    </message>
    <message>
        <source>Where this servo stands while you run the model up to speed before the hook releases.</source>
        <translation>Wo dieses Servo steht, während Sie das Modell vor dem Ausklinken auf Geschwindigkeit bringen.</translation>
    </message>
    <message>
        <source>Detherm. position</source>
        <translatorcomment>DT = Thermikbremse, written short as the English abbreviates it; check that &quot;DT&quot; reads well to German flyers.</translatorcomment>
        <translation>DT-Position</translation>
    </message>
    <message>
        <source>Where this servo goes when the dethermalizer brings the model down.</source>
        <translation>Wohin dieses Servo geht, wenn die Thermikbremse das Modell herunterholt.</translation>
    </message>
    <message>
        <source>Where the stabilizer stands during this step of the launch after the hook releases (the bunt).</source>
        <translation>Wo das Höhenleitwerk in diesem Schritt des Starts nach dem Ausklinken (dem Bunt) steht.</translation>
    </message>
    <message>
        <source>Where the wing servo stands during this step of the launch after the hook releases (the bunt).</source>
        <translation>Wo das Flügelservo in diesem Schritt des Starts nach dem Ausklinken (dem Bunt) steht.</translation>
    </message>
    <message>
        <source>Where the rudder stands during this step of the launch after the hook releases (the bunt).</source>
        <translation>Wo das Seitenruder in diesem Schritt des Starts nach dem Ausklinken (dem Bunt) steht.</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>How long the servos hold this step before the next one begins.</source>
        <translation>Wie lange die Servos diesen Schritt halten, bevor der nächste beginnt.</translation>
    </message>
    <message>
        <source>Dethermalize delay0, S</source>
        <translatorcomment>The flight time after which the dethermalizer (Thermikbremse, DT) fires; not sure &quot;DT-Zeit&quot; is the usual word.</translatorcomment>
        <translation>DT-Zeit 0, s</translation>
    </message>
    <message>
        <source>Dethermalize delay0</source>
        <translation>DT-Zeit 0</translation>
    </message>
    <message>
        <source>The first of four flight times, in seconds, after which the dethermalizer brings the model down.</source>
        <translation>Die erste von vier Flugzeiten, in Sekunden, nach der die Thermikbremse das Modell herunterholt.</translation>
    </message>
    <message>
        <source>Dethermalize delay1, S</source>
        <translation>DT-Zeit 1, s</translation>
    </message>
    <message>
        <source>Dethermalize delay1</source>
        <translation>DT-Zeit 1</translation>
    </message>
    <message>
        <source>The second of four flight times, in seconds, after which the dethermalizer brings the model down.</source>
        <translation>Die zweite von vier Flugzeiten, in Sekunden, nach der die Thermikbremse das Modell herunterholt.</translation>
    </message>
    <message>
        <source>Dethermalize delay2, S</source>
        <translation>DT-Zeit 2, s</translation>
    </message>
    <message>
        <source>Dethermalize delay2</source>
        <translation>DT-Zeit 2</translation>
    </message>
    <message>
        <source>The third of four flight times, in seconds, after which the dethermalizer brings the model down.</source>
        <translation>Die dritte von vier Flugzeiten, in Sekunden, nach der die Thermikbremse das Modell herunterholt.</translation>
    </message>
    <message>
        <source>Dethermalize delay3, S</source>
        <translation>DT-Zeit 3, s</translation>
    </message>
    <message>
        <source>Dethermalize delay3</source>
        <translation>DT-Zeit 3</translation>
    </message>
    <message>
        <source>The fourth of four flight times, in seconds, after which the dethermalizer brings the model down.</source>
        <translation>Die vierte von vier Flugzeiten, in Sekunden, nach der die Thermikbremse das Modell herunterholt.</translation>
    </message>
    <message>
        <source>lower limit, ms</source>
        <translation>untere Grenze, ms</translation>
    </message>
    <message>
        <source>lower limit</source>
        <translation>untere Grenze</translation>
    </message>
    <message>
        <source>The shortest pulse the timer gives this servo: how far it may travel to one side.</source>
        <translation>Der kürzeste Impuls, den der Timer diesem Servo gibt: wie weit es zur einen Seite laufen darf.</translation>
    </message>
    <message>
        <source>upper limit, ms</source>
        <translation>obere Grenze, ms</translation>
    </message>
    <message>
        <source>upper limit</source>
        <translation>obere Grenze</translation>
    </message>
    <message>
        <source>The longest pulse the timer gives this servo: how far it may travel to the other side.</source>
        <translation>Der längste Impuls, den der Timer diesem Servo gibt: wie weit es zur anderen Seite laufen darf.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Lets the timer beep to tell you what it is doing.</source>
        <translation>Lässt den Timer piepen, damit Sie hören, was er gerade tut.</translation>
    </message>
    <message>
        <source>LED</source>
        <translation>LED</translation>
    </message>
    <message>
        <source>Lets the timer&apos;s light blink to tell you what it is doing.</source>
        <translation>Lässt die Leuchte des Timers blinken, damit Sie sehen, was er gerade tut.</translation>
    </message>
    <message>
        <source>RDT</source>
        <translation>RDT</translation>
    </message>
    <message>
        <source>Lets you fire the dethermalizer from the ground by radio.</source>
        <translation>Lässt Sie die Thermikbremse vom Boden aus per Funk auslösen.</translation>
    </message>
    <message>
        <source>Tow error timeout, S</source>
        <translation>Schlepp-Zeitlimit, s</translation>
    </message>
    <message>
        <source>Tow error timeout</source>
        <translation>Schlepp-Zeitlimit</translation>
    </message>
    <message>
        <source>How long the model may stay on tow before the timer takes it as a fault.</source>
        <translation>Wie lange das Modell im Schlepp bleiben darf, bevor der Timer dies als Fehler wertet.</translation>
    </message>
    <message>
        <source>Accelerate error timeout, S</source>
        <translation>Beschleunigungs-Zeitlimit, s</translation>
    </message>
    <message>
        <source>Accelerate error timeout</source>
        <translation>Beschleunigungs-Zeitlimit</translation>
    </message>
    <message>
        <source>How long the run up to speed may last before the timer takes it as a fault.</source>
        <translation>Wie lange das Beschleunigen dauern darf, bevor der Timer dies als Fehler wertet.</translation>
    </message>
    <message>
        <source>go to:</source>
        <translatorcomment>Where the script goes on after its last step; not sure &quot;Springe zu&quot; is the wording flyers expect.</translatorcomment>
        <translation>Springe zu:</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Springe zu</translation>
    </message>
    <message>
        <source>Where the timer goes on when the script&apos;s steps are done: back to a step, or to dethermalize.</source>
        <translation>Wohin der Timer geht, wenn die Schritte des Skripts durchlaufen sind: zurück zu einem Schritt oder zur Thermikbremse.</translation>
    </message>
    <message>
        <source>Power off timeout, S</source>
        <translation>Abschaltzeit, s</translation>
    </message>
    <message>
        <source>Power off timeout</source>
        <translation>Abschaltzeit</translation>
    </message>
    <message>
        <source>With power save on, how long the timer waits before it switches itself off to spare the battery.</source>
        <translation>Bei eingeschaltetem Stromsparen: wie lange der Timer wartet, bevor er sich selbst abschaltet, um den Akku zu schonen.</translation>
    </message>
    <message>
        <source>Min. fly voltage, mV</source>
        <translation>Min. Flugspannung, mV</translation>
    </message>
    <message>
        <source>Min. fly voltage</source>
        <translation>Min. Flugspannung</translation>
    </message>
    <message>
        <source>Below this battery voltage the timer will not let the model fly.</source>
        <translation>Unter dieser Akkuspannung lässt der Timer das Modell nicht fliegen.</translation>
    </message>
    <message>
        <source>Alarm Voltage, mV</source>
        <translation>Alarmspannung, mV</translation>
    </message>
    <message>
        <source>Alarm voltage</source>
        <translation>Alarmspannung</translation>
    </message>
    <message>
        <source>Below this battery voltage the timer warns you that the battery is low.</source>
        <translation>Unter dieser Akkuspannung warnt der Timer, dass der Akku schwach ist.</translation>
    </message>
</context>
<context>
    <name>vantrel::AboutBox</name>
    <message>
        <source>About VantrelProg</source>
        <translation>Über VantrelProg</translation>
    </message>
    <message>
        <source>VantrelProg icon</source>
        <translation>VantrelProg-Symbol</translation>
    </message>
    <message>
        <source>VantrelProg Version %1</source>
        <translation>VantrelProg, Version %1</translation>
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
        <translation>Bearbeitet die Konfiguration eines Flugtimers, speichert sie in .vtl-Dateien und programmiert den Timer.</translation>
    </message>
    <message>
        <source>Save the main window as a PNG picture in FILE once it is up, then end.</source>
        <translatorcomment>FILE is the word the help shows after the option; keep it as it is</translatorcomment>
        <translation>Speichert das Hauptfenster, sobald es offen ist, als PNG-Bild in FILE und endet dann.</translation>
    </message>
    <message>
        <source>Write the configuration sheet of FILE into OUT (.pdf or .html), then end.</source>
        <translatorcomment>FILE and OUT are the words the help shows; keep them as they are</translatorcomment>
        <translation>Schreibt das Konfigurationsblatt von FILE nach OUT (.pdf oder .html) und endet dann.</translation>
    </message>
    <message>
        <source>The .vtl file to open, as File &gt; Open would.</source>
        <translatorcomment>File &gt; Open: the File button and its Open... item as translated</translatorcomment>
        <translation>Die zu öffnende .vtl-Datei, wie Datei &gt; Öffnen sie öffnet.</translation>
    </message>
    <message>
        <source>--sheet takes the sheet&apos;s name and one FILE</source>
        <translation>--sheet braucht den Namen des Blatts und eine FILE</translation>
    </message>
</context>
<context>
    <name>vantrel::ConfigurationModel</name>
    <message>
        <source>Read out!</source>
        <extracomment>The step in Edit&apos;s Undo list that a read-out made: the Timer menu&apos;s &quot;Read out!&quot;.</extracomment>
        <translation>Auslesen!</translation>
    </message>
</context>
<context>
    <name>vantrel::DataSetPage</name>
    <message>
        <source>Data Set %1</source>
        <extracomment>the tab of a data set page; %1 is its number, 1 to 4</extracomment>
        <translation>Datensatz %1</translation>
    </message>
    <message>
        <source>Hook Release:</source>
        <extracomment>the frame around the step grid of the hook release script</extracomment>
        <translatorcomment>the script of steps after the hook releases (the bunt)</translatorcomment>
        <translation>Ausklinken:</translation>
    </message>
</context>
<context>
    <name>vantrel::HelpWindow</name>
    <message>
        <source>VantrelProg User Guide</source>
        <translation>VantrelProg Benutzerhandbuch</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Find in the guide</source>
        <translation>Im Handbuch suchen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <source>&amp;About VantrelProg...</source>
        <translation>&amp;Über VantrelProg...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
</context>
<context>
    <name>vantrel::ImageComparisonWindow</name>
    <message>
        <source>Data set</source>
        <translation>Datensatz</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>In the timer</source>
        <translation>Im Timer</translation>
    </message>
    <message>
        <source>In the window</source>
        <translation>Im Fenster</translation>
    </message>
</context>
<context>
    <name>vantrel::LimitWindow</name>
    <message>
        <source>Limit Setup</source>
        <translation>Grenzen einstellen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Read</source>
        <extracomment>reads the servos&apos; limits from the timer</extracomment>
        <translation>&amp;Lesen</translation>
    </message>
    <message>
        <source>&amp;Program</source>
        <extracomment>writes the servos&apos; limits into the timer</extracomment>
        <translation>&amp;Programmieren</translation>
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
        <translation>Grenzen lesen</translation>
    </message>
    <message>
        <source>Program limits</source>
        <translation>Grenzen programmieren</translation>
    </message>
    <message>
        <source>Limits</source>
        <extracomment>the step of the configuration the limit window&apos;s OK makes</extracomment>
        <translation>Grenzen</translation>
    </message>
</context>
<context>
    <name>vantrel::Look</name>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>High contrast (sunlight)</source>
        <translatorcomment>A colour scheme made for a laptop screen in bright sunlight at the flying field.</translatorcomment>
        <translation>Hoher Kontrast (Sonnenlicht)</translation>
    </message>
</context>
<context>
    <name>vantrel::MainWindow</name>
    <message>
        <source>Settings...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>%1[*] — %2</source>
        <extracomment>the window&apos;s title with a file open: %1 is the file&apos;s name, %2 the program&apos;s; [*] stands where the mark of unsaved changes goes</extracomment>
        <translation>%1[*] — %2</translation>
    </message>
    <message>
        <source>&amp;Manual Config</source>
        <translation>&amp;Manuelle Einstellung</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Data sets</source>
        <translation>Datensätze</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>the frame around the file name and the File button</extracomment>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Port</source>
        <extracomment>the serial port the timer is on</extracomment>
        <translation>Anschluss</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>Programmierung</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Do</source>
        <extracomment>the button that opens the menu of the exchanges with the timer</extracomment>
        <translation>A&amp;ktionen</translation>
    </message>
    <message>
        <source>&amp;Limits</source>
        <translation>&amp;Grenzen</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öffnen...</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>the File menu&apos;s item that saves the configuration into its file</extracomment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Open backup...</source>
        <translation>Sicherung öffnen...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Export sheet...</source>
        <translatorcomment>the sheet: the printable page of the whole configuration</translatorcomment>
        <translation>Konfigurationsblatt exportieren...</translation>
    </message>
    <message>
        <source>Open earlier version...</source>
        <translation>Frühere Version öffnen...</translation>
    </message>
    <message>
        <source>Read out!</source>
        <extracomment>reads the whole configuration from the timer</extracomment>
        <translation>Auslesen!</translation>
    </message>
    <message>
        <source>Program!</source>
        <extracomment>writes the whole configuration into the timer</extracomment>
        <translation>Programmieren!</translation>
    </message>
    <message>
        <source>Compare with timer...</source>
        <translation>Mit Timer vergleichen...</translation>
    </message>
    <message>
        <source>Copy data set...</source>
        <translation>Datensatz kopieren...</translation>
    </message>
    <message>
        <source>Check connection</source>
        <translation>Verbindung prüfen</translation>
    </message>
    <message>
        <source>Review and program...</source>
        <translation>Prüfen und programmieren...</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>%1 is the step Undo takes back, such as &quot;Wing, Tow position&quot;</extracomment>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>%1 is the step Redo makes again</extracomment>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Wiederherstellen: %1</translation>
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
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Abspielen</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>S&amp;topp</translation>
    </message>
    <message>
        <source>Back to &amp;Start</source>
        <translatorcomment>The letter must differ from those of Play/Pause, Stop and Play Speed in the same menu.</translatorcomment>
        <translation>&amp;Zurück zum Anfang</translation>
    </message>
    <message>
        <source>Play Spee&amp;d</source>
        <translation>Abspiel&amp;geschwindigkeit</translation>
    </message>
    <message>
        <source>Move the servos — model on the bench, hands clear</source>
        <translatorcomment>A warning on a check item: the servos of the model on the workbench move while the script plays; keep it short and imperative.</translatorcomment>
        <translation>Servos bewegen – Modell auf der Werkbank, Hände weg</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>vantrel::ScriptEditor</name>
    <message>
        <source>Step %1</source>
        <extracomment>the head of a row of the step grid; %1 is the step&apos;s number, 1 to 16</extracomment>
        <translation>Schritt %1</translation>
    </message>
    <message>
        <source>whole</source>
        <extracomment>the head of the step grid&apos;s column of the time from the script&apos;s start to each step&apos;s end</extracomment>
        <translation>gesamt</translation>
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
        <translation>einige Schritte waren zu kurz zum Senden</translation>
    </message>
</context>
<context>
    <name>vantrel::SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Aussehen</translation>
    </message>
    <message>
        <source>The new language is used from the next start of the program.</source>
        <translation>Die neue Sprache gilt ab dem nächsten Start des Programms.</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Sprache:</translation>
    </message>
    <message>
        <source>L&amp;ook:</source>
        <translation>&amp;Aussehen:</translation>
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
        <translation>T</translation>
    </message>
    <message>
        <source>&amp;Power save</source>
        <translation>&amp;Stromsparen</translation>
    </message>
</context>
</TS>
