<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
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
