<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>vantrel::HelpWindow</name>
    <message>
        <source>VantrelProg User Guide</source>
        <translation>Руководство пользователя VantrelProg</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Руководство пользователя</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Содержание</translation>
    </message>
    <message>
        <source>Find in the guide</source>
        <translation>Искать в руководстве</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>Найти &amp;далее</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Поиск:</translation>
    </message>
    <message>
        <source>&amp;About VantrelProg...</source>
        <translation>&amp;О программе VantrelProg...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Не найдено</translation>
    </message>
</context>
<context>
    <name>vantrel::Look</name>
    <message>
        <source>System</source>
        <translation>Системное</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Светлое</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Тёмное</translation>
    </message>
    <message>
        <source>High contrast (sunlight)</source>
        <translatorcomment>A colour scheme made for a laptop screen in bright sunlight at the flying field.</translatorcomment>
        <translation>Высокая контрастность (солнце)</translation>
    </message>
</context>
<context>
    <name>vantrel::MainWindow</name>
    <message>
        <source>Settings...</source>
        <translation>Настройки...</translation>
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
        <translation>&amp;Пауза</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Воспроизвести</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>О&amp;становить</translation>
    </message>
    <message>
        <source>Back to &amp;Start</source>
        <translation>В &amp;начало</translation>
    </message>
    <message>
        <source>Play Spee&amp;d</source>
        <translation>&amp;Скорость воспроизведения</translation>
    </message>
    <message>
        <source>Move the servos — model on the bench, hands clear</source>
        <translatorcomment>A warning on a check item: the servos of the model on the workbench move while the script plays; keep it short and imperative.</translatorcomment>
        <translation>Двигать сервоприводы — модель на столе, руки прочь</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
</context>
<context>
    <name>vantrel::ServoPlay</name>
    <message>
        <source>some steps were too short to send</source>
        <translatorcomment>Shown after a play: steps of the flight script lasted too little for their servo positions to be sent to the timer.</translatorcomment>
        <translation>некоторые шаги были слишком короткими для отправки</translation>
    </message>
</context>
<context>
    <name>vantrel::SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Системный</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Оформление</translation>
    </message>
    <message>
        <source>The new language is used from the next start of the program.</source>
        <translation>Новый язык будет использоваться со следующего запуска программы.</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Язык:</translation>
    </message>
    <message>
        <source>L&amp;ook:</source>
        <translation>&amp;Оформление:</translation>
    </message>
</context>
</TS>
