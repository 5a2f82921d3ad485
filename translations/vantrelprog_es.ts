<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>vantrel::HelpWindow</name>
    <message>
        <source>VantrelProg User Guide</source>
        <translation>Guía del usuario de VantrelProg</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Guía del usuario</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Find in the guide</source>
        <translation>Buscar en la guía</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>Buscar &amp;siguiente</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>&amp;About VantrelProg...</source>
        <translation>&amp;Acerca de VantrelProg...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>No encontrado</translation>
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
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>High contrast (sunlight)</source>
        <translatorcomment>A colour scheme made for a laptop screen in bright sunlight at the flying field.</translatorcomment>
        <translation>Alto contraste (luz solar)</translation>
    </message>
</context>
<context>
    <name>vantrel::MainWindow</name>
    <message>
        <source>Settings...</source>
        <translation>Configuración...</translation>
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
        <translation>&amp;Reproducir</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>De&amp;tener</translation>
    </message>
    <message>
        <source>Back to &amp;Start</source>
        <translation>Volver al &amp;inicio</translation>
    </message>
    <message>
        <source>Play Spee&amp;d</source>
        <translation>&amp;Velocidad de reproducción</translation>
    </message>
    <message>
        <source>Move the servos — model on the bench, hands clear</source>
        <translatorcomment>A warning on a check item: the servos of the model on the workbench move while the script plays; keep it short and imperative.</translatorcomment>
        <translation>Mover los servos — modelo en el banco, manos fuera</translation>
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
        <translation>algunos pasos eran demasiado cortos para enviarlos</translation>
    </message>
</context>
<context>
    <name>vantrel::SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Aspecto</translation>
    </message>
    <message>
        <source>The new language is used from the next start of the program.</source>
        <translation>El nuevo idioma se usará a partir del próximo inicio del programa.</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Idioma:</translation>
    </message>
    <message>
        <source>L&amp;ook:</source>
        <translation>&amp;Aspecto:</translation>
    </message>
</context>
</TS>
