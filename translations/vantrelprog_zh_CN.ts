<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>FieldWords</name>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1：%2 → %3</translation>
    </message>
</context>
<context>
    <name>vantrel</name>
    <message>
        <source>Stabilizer</source>
        <translatorcomment>The horizontal stabilizer, written &quot;平尾&quot; (水平尾翼); check that flyers read it so.</translatorcomment>
        <translation>平尾</translation>
    </message>
    <message>
        <source>Wing</source>
        <translation>机翼</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>方向舵</translation>
    </message>
    <message>
        <source>Data Set</source>
        <translatorcomment>One of the timer&apos;s sets of flight settings; not sure &quot;数据组&quot; is the usual word (or &quot;数据集&quot;).</translatorcomment>
        <translation>数据组</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>步骤</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>共用</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>限位</translation>
    </message>
    <message>
        <source>Delayed position</source>
        <translation>延时位置</translation>
    </message>
    <message>
        <source>Where this servo stands at launch, before the tow delay has run out.</source>
        <translation>起飞时、牵引延时结束之前此舵机所处的位置。</translation>
    </message>
    <message>
        <source>Tow delay, mS</source>
        <translation>牵引延时（毫秒）</translation>
    </message>
    <message>
        <source>Tow delay</source>
        <translation>牵引延时</translation>
    </message>
    <message>
        <source>How long after launch this servo waits before it goes to its tow position.</source>
        <translation>起飞后此舵机转到其牵引位置之前等待的时间。</translation>
    </message>
    <message>
        <source>Tow position</source>
        <translation>牵引位置</translation>
    </message>
    <message>
        <source>Where this servo stands while the model climbs straight on the towline.</source>
        <translation>模型在牵引线上直线爬升时此舵机所处的位置。</translation>
    </message>
    <message>
        <source>Circle position</source>
        <translation>盘旋位置</translation>
    </message>
    <message>
        <source>Where this servo stands while the model circles on the towline.</source>
        <translation>模型在牵引线上盘旋时此舵机所处的位置。</translation>
    </message>
    <message>
        <source>Accelerate position</source>
        <translation>加速位置</translation>
    </message>
    <message>
        <source>Where this servo stands while you run the model up to speed before the hook releases.</source>
        <translation>脱钩前您给模型加速时此舵机所处的位置。</translation>
    </message>
    <message>
        <source>Detherm. position</source>
        <translatorcomment>Dethermalizer (DT) written &quot;停飞&quot; / &quot;停飞装置&quot;; not sure this is the term free-flight flyers use.</translatorcomment>
        <translation>停飞位置</translation>
    </message>
    <message>
        <source>Where this servo goes when the dethermalizer brings the model down.</source>
        <translation>停飞装置使模型下降时此舵机转到的位置。</translation>
    </message>
    <message>
        <source>Where the stabilizer stands during this step of the launch after the hook releases (the bunt).</source>
        <translatorcomment>The bunt (the pitch-over after the hook releases) left as &quot;bunt&quot;; check whether flyers have a Chinese word for it.</translatorcomment>
        <translation>脱钩后起飞过程（bunt）的这一步骤中平尾所处的位置。</translation>
    </message>
    <message>
        <source>Where the wing servo stands during this step of the launch after the hook releases (the bunt).</source>
        <translation>脱钩后起飞过程（bunt）的这一步骤中机翼舵机所处的位置。</translation>
    </message>
    <message>
        <source>Where the rudder stands during this step of the launch after the hook releases (the bunt).</source>
        <translation>脱钩后起飞过程（bunt）的这一步骤中方向舵所处的位置。</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>延时</translation>
    </message>
    <message>
        <source>How long the servos hold this step before the next one begins.</source>
        <translation>舵机保持这一步骤、直到下一步骤开始的时间。</translation>
    </message>
    <message>
        <source>Dethermalize delay0, S</source>
        <translation>停飞延时0（秒）</translation>
    </message>
    <message>
        <source>Dethermalize delay0</source>
        <translation>停飞延时0</translation>
    </message>
    <message>
        <source>The first of four flight times, in seconds, after which the dethermalizer brings the model down.</source>
        <translation>四个飞行时间中的第一个（以秒计），到时停飞装置使模型下降。</translation>
    </message>
    <message>
        <source>Dethermalize delay1, S</source>
        <translation>停飞延时1（秒）</translation>
    </message>
    <message>
        <source>Dethermalize delay1</source>
        <translation>停飞延时1</translation>
    </message>
    <message>
        <source>The second of four flight times, in seconds, after which the dethermalizer brings the model down.</source>
        <translation>四个飞行时间中的第二个（以秒计），到时停飞装置使模型下降。</translation>
    </message>
    <message>
        <source>Dethermalize delay2, S</source>
        <translation>停飞延时2（秒）</translation>
    </message>
    <message>
        <source>Dethermalize delay2</source>
        <translation>停飞延时2</translation>
    </message>
    <message>
        <source>The third of four flight times, in seconds, after which the dethermalizer brings the model down.</source>
        <translation>四个飞行时间中的第三个（以秒计），到时停飞装置使模型下降。</translation>
    </message>
    <message>
        <source>Dethermalize delay3, S</source>
        <translation>停飞延时3（秒）</translation>
    </message>
    <message>
        <source>Dethermalize delay3</source>
        <translation>停飞延时3</translation>
    </message>
    <message>
        <source>The fourth of four flight times, in seconds, after which the dethermalizer brings the model down.</source>
        <translation>四个飞行时间中的第四个（以秒计），到时停飞装置使模型下降。</translation>
    </message>
    <message>
        <source>lower limit, ms</source>
        <translation>下限（毫秒）</translation>
    </message>
    <message>
        <source>lower limit</source>
        <translation>下限</translation>
    </message>
    <message>
        <source>The shortest pulse the timer gives this servo: how far it may travel to one side.</source>
        <translation>定时器给此舵机的最短脉冲：它向一侧可以转动多远。</translation>
    </message>
    <message>
        <source>upper limit, ms</source>
        <translation>上限（毫秒）</translation>
    </message>
    <message>
        <source>upper limit</source>
        <translation>上限</translation>
    </message>
    <message>
        <source>The longest pulse the timer gives this servo: how far it may travel to the other side.</source>
        <translation>定时器给此舵机的最长脉冲：它向另一侧可以转动多远。</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>Lets the timer beep to tell you what it is doing.</source>
        <translation>让定时器鸣响，提示它正在做什么。</translation>
    </message>
    <message>
        <source>LED</source>
        <translation>指示灯</translation>
    </message>
    <message>
        <source>Lets the timer&apos;s light blink to tell you what it is doing.</source>
        <translation>让定时器的指示灯闪烁，提示它正在做什么。</translation>
    </message>
    <message>
        <source>RDT</source>
        <translatorcomment>RDT = radio dethermalizer (遥控停飞), kept as the abbreviation.</translatorcomment>
        <translation>RDT</translation>
    </message>
    <message>
        <source>Lets you fire the dethermalizer from the ground by radio.</source>
        <translation>让您在地面通过无线电触发停飞装置。</translation>
    </message>
    <message>
        <source>Tow error timeout, S</source>
        <translation>牵引超时（秒）</translation>
    </message>
    <message>
        <source>Tow error timeout</source>
        <translation>牵引超时</translation>
    </message>
    <message>
        <source>How long the model may stay on tow before the timer takes it as a fault.</source>
        <translation>模型在牵引中可以停留多久，超过即被定时器视为故障。</translation>
    </message>
    <message>
        <source>Accelerate error timeout, S</source>
        <translation>加速超时（秒）</translation>
    </message>
    <message>
        <source>Accelerate error timeout</source>
        <translation>加速超时</translation>
    </message>
    <message>
        <source>How long the run up to speed may last before the timer takes it as a fault.</source>
        <translation>加速过程可以持续多久，超过即被定时器视为故障。</translation>
    </message>
    <message>
        <source>go to:</source>
        <translation>转到：</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>转到</translation>
    </message>
    <message>
        <source>Where the timer goes on when the script&apos;s steps are done: back to a step, or to dethermalize.</source>
        <translation>脚本的步骤完成后定时器接着转到哪里：回到某一步骤，或进入停飞。</translation>
    </message>
    <message>
        <source>Power off timeout, S</source>
        <translation>关机延时（秒）</translation>
    </message>
    <message>
        <source>Power off timeout</source>
        <translation>关机延时</translation>
    </message>
    <message>
        <source>With power save on, how long the timer waits before it switches itself off to spare the battery.</source>
        <translation>开启省电后，定时器自动关机以节省电池之前等待的时间。</translation>
    </message>
    <message>
        <source>Min. fly voltage, mV</source>
        <translation>最低飞行电压（毫伏）</translation>
    </message>
    <message>
        <source>Min. fly voltage</source>
        <translation>最低飞行电压</translation>
    </message>
    <message>
        <source>Below this battery voltage the timer will not let the model fly.</source>
        <translation>电池电压低于此值时，定时器不允许模型起飞。</translation>
    </message>
    <message>
        <source>Alarm Voltage, mV</source>
        <translation>报警电压（毫伏）</translation>
    </message>
    <message>
        <source>Alarm voltage</source>
        <translation>报警电压</translation>
    </message>
    <message>
        <source>Below this battery voltage the timer warns you that the battery is low.</source>
        <translation>电池电压低于此值时，定时器会提醒您电池电量低。</translation>
    </message>
</context>
<context>
    <name>vantrel::HelpWindow</name>
    <message>
        <source>VantrelProg User Guide</source>
        <translation>VantrelProg 用户指南</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>用户指南</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>Find in the guide</source>
        <translation>在指南中查找</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>查找下一个(&amp;N)</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>查找：</translation>
    </message>
    <message>
        <source>&amp;About VantrelProg...</source>
        <translation>关于 VantrelProg(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>未找到</translation>
    </message>
</context>
<context>
    <name>vantrel::ImageComparisonWindow</name>
    <message>
        <source>Data set</source>
        <translation>数据组</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>字段</translation>
    </message>
    <message>
        <source>In the timer</source>
        <translation>定时器中</translation>
    </message>
    <message>
        <source>In the window</source>
        <translation>窗口中</translation>
    </message>
</context>
<context>
    <name>vantrel::Look</name>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>High contrast (sunlight)</source>
        <translatorcomment>A colour scheme made for a laptop screen in bright sunlight at the flying field.</translatorcomment>
        <translation>高对比度（阳光下）</translation>
    </message>
</context>
<context>
    <name>vantrel::MainWindow</name>
    <message>
        <source>Settings...</source>
        <translation>设置...</translation>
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
        <translation>暂停(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>播放(&amp;P)</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>停止(&amp;T)</translation>
    </message>
    <message>
        <source>Back to &amp;Start</source>
        <translation>回到开头(&amp;S)</translation>
    </message>
    <message>
        <source>Play Spee&amp;d</source>
        <translation>播放速度(&amp;D)</translation>
    </message>
    <message>
        <source>Move the servos — model on the bench, hands clear</source>
        <translatorcomment>A warning on a check item: the servos of the model on the workbench move while the script plays; keep it short and imperative.</translatorcomment>
        <translation>移动舵机 — 模型放在工作台上，手离开</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
</context>
<context>
    <name>vantrel::ServoPlay</name>
    <message>
        <source>some steps were too short to send</source>
        <translatorcomment>Shown after a play: steps of the flight script lasted too little for their servo positions to be sent to the timer.</translatorcomment>
        <translation>有些步骤太短，无法发送</translation>
    </message>
</context>
<context>
    <name>vantrel::SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>The new language is used from the next start of the program.</source>
        <translation>新语言将在下次启动程序时生效。</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>语言(&amp;L)：</translation>
    </message>
    <message>
        <source>L&amp;ook:</source>
        <translation>外观(&amp;O)：</translation>
    </message>
</context>
</TS>
