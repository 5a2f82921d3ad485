<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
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
        <translation>Estabilizador</translation>
    </message>
    <message>
        <source>Wing</source>
        <translation>Ala</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translatorcomment>The rudder servo, written short (&quot;timón de dirección&quot;); check that flyers read it so.</translatorcomment>
        <translation>Timón</translation>
    </message>
    <message>
        <source>Data Set</source>
        <translation>Juego de datos</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Comunes</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Límites</translation>
    </message>
    <message>
        <source>Delayed position</source>
        <translatorcomment>The servo position held from launch until the tow delay has run out; not sure of the usual Spanish term.</translatorcomment>
        <translation>Posición retardada</translation>
    </message>
    <message>
        <source>Where this servo stands at launch, before the tow delay has run out.</source>
        <translation>Dónde está este servo en el lanzamiento, antes de que termine el retardo de remolque.</translation>
    </message>
    <message>
        <source>Tow delay, mS</source>
        <translation>Retardo de remolque, ms</translation>
    </message>
    <message>
        <source>Tow delay</source>
        <translation>Retardo de remolque</translation>
    </message>
    <message>
        <source>How long after launch this servo waits before it goes to its tow position.</source>
        <translation>Cuánto espera este servo tras el lanzamiento antes de pasar a su posición de remolque.</translation>
    </message>
    <message>
        <source>Tow position</source>
        <translation>Posición de remolque</translation>
    </message>
    <message>
        <source>Where this servo stands while the model climbs straight on the towline.</source>
        <translation>Dónde está este servo mientras el modelo sube recto en el cable de remolque.</translation>
    </message>
    <message>
        <source>Circle position</source>
        <translatorcomment>Circling on the towline; not sure &quot;Posición de círculo&quot; is the term flyers use.</translatorcomment>
        <translation>Posición de círculo</translation>
    </message>
    <message>
        <source>Where this servo stands while the model circles on the towline.</source>
        <translation>Dónde está este servo mientras el modelo circula en el cable de remolque.</translation>
    </message>
    <message>
        <source>Accelerate position</source>
        <translation>Posición de aceleración</translation>
    </message>
    <message>
        <source>Where this servo stands while you run the model up to speed before the hook releases.</source>
        <translation>Dónde está este servo mientras se acelera el modelo antes de soltarlo del gancho.</translation>
    </message>
    <message>
        <source>Detherm. position</source>
        <translation>Posición DT</translation>
    </message>
    <message>
        <source>Where this servo goes when the dethermalizer brings the model down.</source>
        <translatorcomment>Dethermalizer written &quot;destermalizador&quot;; check the spelling flyers use.</translatorcomment>
        <translation>Adónde va este servo cuando el destermalizador hace bajar el modelo.</translation>
    </message>
    <message>
        <source>Where the stabilizer stands during this step of the launch after the hook releases (the bunt).</source>
        <translation>Dónde está el estabilizador durante este paso del lanzamiento, tras soltarse el gancho (el bunt).</translation>
    </message>
    <message>
        <source>Where the wing servo stands during this step of the launch after the hook releases (the bunt).</source>
        <translation>Dónde está el servo del ala durante este paso del lanzamiento, tras soltarse el gancho (el bunt).</translation>
    </message>
    <message>
        <source>Where the rudder stands during this step of the launch after the hook releases (the bunt).</source>
        <translation>Dónde está el timón durante este paso del lanzamiento, tras soltarse el gancho (el bunt).</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Retardo</translation>
    </message>
    <message>
        <source>How long the servos hold this step before the next one begins.</source>
        <translation>Cuánto tiempo mantienen los servos este paso antes de que empiece el siguiente.</translation>
    </message>
    <message>
        <source>Dethermalize delay0, S</source>
        <translation>Retardo DT 0, s</translation>
    </message>
    <message>
        <source>Dethermalize delay0</source>
        <translation>Retardo DT 0</translation>
    </message>
    <message>
        <source>The first of four flight times, in seconds, after which the dethermalizer brings the model down.</source>
        <translation>El primero de los cuatro tiempos de vuelo, en segundos, tras el cual el destermalizador hace bajar el modelo.</translation>
    </message>
    <message>
        <source>Dethermalize delay1, S</source>
        <translation>Retardo DT 1, s</translation>
    </message>
    <message>
        <source>Dethermalize delay1</source>
        <translation>Retardo DT 1</translation>
    </message>
    <message>
        <source>The second of four flight times, in seconds, after which the dethermalizer brings the model down.</source>
        <translation>El segundo de los cuatro tiempos de vuelo, en segundos, tras el cual el destermalizador hace bajar el modelo.</translation>
    </message>
    <message>
        <source>Dethermalize delay2, S</source>
        <translation>Retardo DT 2, s</translation>
    </message>
    <message>
        <source>Dethermalize delay2</source>
        <translation>Retardo DT 2</translation>
    </message>
    <message>
        <source>The third of four flight times, in seconds, after which the dethermalizer brings the model down.</source>
        <translation>El tercero de los cuatro tiempos de vuelo, en segundos, tras el cual el destermalizador hace bajar el modelo.</translation>
    </message>
    <message>
        <source>Dethermalize delay3, S</source>
        <translation>Retardo DT 3, s</translation>
    </message>
    <message>
        <source>Dethermalize delay3</source>
        <translation>Retardo DT 3</translation>
    </message>
    <message>
        <source>The fourth of four flight times, in seconds, after which the dethermalizer brings the model down.</source>
        <translation>El cuarto de los cuatro tiempos de vuelo, en segundos, tras el cual el destermalizador hace bajar el modelo.</translation>
    </message>
    <message>
        <source>lower limit, ms</source>
        <translation>límite inferior, ms</translation>
    </message>
    <message>
        <source>lower limit</source>
        <translation>límite inferior</translation>
    </message>
    <message>
        <source>The shortest pulse the timer gives this servo: how far it may travel to one side.</source>
        <translation>El pulso más corto que el temporizador da a este servo: hasta dónde puede moverse hacia un lado.</translation>
    </message>
    <message>
        <source>upper limit, ms</source>
        <translation>límite superior, ms</translation>
    </message>
    <message>
        <source>upper limit</source>
        <translation>límite superior</translation>
    </message>
    <message>
        <source>The longest pulse the timer gives this servo: how far it may travel to the other side.</source>
        <translation>El pulso más largo que el temporizador da a este servo: hasta dónde puede moverse hacia el otro lado.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Lets the timer beep to tell you what it is doing.</source>
        <translation>Permite que el temporizador pite para indicar lo que está haciendo.</translation>
    </message>
    <message>
        <source>LED</source>
        <translation>LED</translation>
    </message>
    <message>
        <source>Lets the timer&apos;s light blink to tell you what it is doing.</source>
        <translation>Permite que la luz del temporizador parpadee para indicar lo que está haciendo.</translation>
    </message>
    <message>
        <source>RDT</source>
        <translation>RDT</translation>
    </message>
    <message>
        <source>Lets you fire the dethermalizer from the ground by radio.</source>
        <translation>Permite activar el destermalizador desde el suelo por radio.</translation>
    </message>
    <message>
        <source>Tow error timeout, S</source>
        <translation>Límite de remolque, s</translation>
    </message>
    <message>
        <source>Tow error timeout</source>
        <translation>Límite de remolque</translation>
    </message>
    <message>
        <source>How long the model may stay on tow before the timer takes it as a fault.</source>
        <translation>Cuánto tiempo puede estar el modelo en remolque antes de que el temporizador lo tome como un fallo.</translation>
    </message>
    <message>
        <source>Accelerate error timeout, S</source>
        <translation>Límite de aceleración, s</translation>
    </message>
    <message>
        <source>Accelerate error timeout</source>
        <translation>Límite de aceleración</translation>
    </message>
    <message>
        <source>How long the run up to speed may last before the timer takes it as a fault.</source>
        <translation>Cuánto puede durar la aceleración antes de que el temporizador la tome como un fallo.</translation>
    </message>
    <message>
        <source>go to:</source>
        <translation>ir a:</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Ir a</translation>
    </message>
    <message>
        <source>Where the timer goes on when the script&apos;s steps are done: back to a step, or to dethermalize.</source>
        <translatorcomment>The timer&apos;s script of launch steps written as &quot;guion&quot;; check whether flyers say &quot;programa&quot;.</translatorcomment>
        <translation>Adónde sigue el temporizador cuando terminan los pasos del guion: volver a un paso o destermalizar.</translation>
    </message>
    <message>
        <source>Power off timeout, S</source>
        <translation>Tiempo de apagado, s</translation>
    </message>
    <message>
        <source>Power off timeout</source>
        <translation>Tiempo de apagado</translation>
    </message>
    <message>
        <source>With power save on, how long the timer waits before it switches itself off to spare the battery.</source>
        <translation>Con el ahorro de energía activado, cuánto espera el temporizador antes de apagarse solo para ahorrar batería.</translation>
    </message>
    <message>
        <source>Min. fly voltage, mV</source>
        <translation>Tensión mín. de vuelo, mV</translation>
    </message>
    <message>
        <source>Min. fly voltage</source>
        <translation>Tensión mín. de vuelo</translation>
    </message>
    <message>
        <source>Below this battery voltage the timer will not let the model fly.</source>
        <translation>Por debajo de esta tensión de batería, el temporizador no deja volar el modelo.</translation>
    </message>
    <message>
        <source>Alarm Voltage, mV</source>
        <translation>Tensión de alarma, mV</translation>
    </message>
    <message>
        <source>Alarm voltage</source>
        <translation>Tensión de alarma</translation>
    </message>
    <message>
        <source>Below this battery voltage the timer warns you that the battery is low.</source>
        <translation>Por debajo de esta tensión de batería, el temporizador avisa de que la batería está baja.</translation>
    </message>
</context>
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
    <name>vantrel::ImageComparisonWindow</name>
    <message>
        <source>Data set</source>
        <translation>Juego de datos</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>In the timer</source>
        <translation>En el temporizador</translation>
    </message>
    <message>
        <source>In the window</source>
        <translation>En la ventana</translation>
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
