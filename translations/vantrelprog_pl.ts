<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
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
