<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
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
        <translation>Powrót na &amp;początek</translation>
    </message>
    <message>
        <source>Play Spee&amp;d</source>
        <translation>&amp;Prędkość odtwarzania</translation>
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
        <source>The new language is used from the next start of the program.</source>
        <translation>Nowy język zostanie użyty od następnego uruchomienia programu.</translation>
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
</TS>
