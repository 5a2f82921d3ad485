<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>vantrel::HelpWindow</name>
    <message>
        <source>VantrelProg User Guide</source>
        <translation>Guide d&apos;utilisation de VantrelProg</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Guide d&apos;utilisation</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Find in the guide</source>
        <translation>Rechercher dans le guide</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>Rechercher le &amp;suivant</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Rechercher :</translation>
    </message>
    <message>
        <source>&amp;About VantrelProg...</source>
        <translation>À &amp;propos de VantrelProg...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Introuvable</translation>
    </message>
</context>
<context>
    <name>vantrel::Look</name>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>High contrast (sunlight)</source>
        <translatorcomment>A colour scheme made for a laptop screen in bright sunlight at the flying field.</translatorcomment>
        <translation>Contraste élevé (plein soleil)</translation>
    </message>
</context>
<context>
    <name>vantrel::MainWindow</name>
    <message>
        <source>Settings...</source>
        <translation>Paramètres...</translation>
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
        <translation>&amp;Lire</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>Back to &amp;Start</source>
        <translation>Retour au &amp;début</translation>
    </message>
    <message>
        <source>Play Spee&amp;d</source>
        <translation>&amp;Vitesse de lecture</translation>
    </message>
    <message>
        <source>Move the servos — model on the bench, hands clear</source>
        <translatorcomment>A warning on a check item: the servos of the model on the workbench move while the script plays; keep it short and imperative.</translatorcomment>
        <translation>Faire bouger les servos — modèle sur l&apos;établi, mains à l&apos;écart</translation>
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
        <translation>certaines étapes étaient trop courtes pour être envoyées</translation>
    </message>
</context>
<context>
    <name>vantrel::SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>The new language is used from the next start of the program.</source>
        <translation>La nouvelle langue sera utilisée au prochain démarrage du programme.</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Langue :</translation>
    </message>
    <message>
        <source>L&amp;ook:</source>
        <translation>&amp;Apparence :</translation>
    </message>
</context>
</TS>
