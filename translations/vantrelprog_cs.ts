<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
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
        <source>The new language is used from the next start of the program.</source>
        <translation>Nový jazyk se použije od příštího spuštění programu.</translation>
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
</TS>
