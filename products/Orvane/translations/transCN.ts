<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="de_DE">
<context>
    <name>DlgDateTime</name>
    <message>
        <source>Einstellung Datum &amp; Zeit</source>
        <translation>日期和时间设置</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Jahr</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Januar</source>
        <translation>一月</translation>
    </message>
    <message>
        <source>Februar</source>
        <translation>二月</translation>
    </message>
    <message>
        <source>März</source>
        <translation>三月</translation>
    </message>
    <message>
        <source>April</source>
        <translation>四月</translation>
    </message>
    <message>
        <source>Mai</source>
        <translation>五月</translation>
    </message>
    <message>
        <source>Juni</source>
        <translation>六月</translation>
    </message>
    <message>
        <source>Juli</source>
        <translation>七月</translation>
    </message>
    <message>
        <source>August</source>
        <translation>八月</translation>
    </message>
    <message>
        <source>September</source>
        <translation>九月</translation>
    </message>
    <message>
        <source>Oktober</source>
        <translation>十月</translation>
    </message>
    <message>
        <source>November</source>
        <translation>十一月</translation>
    </message>
    <message>
        <source>Dezember</source>
        <translation>十二月</translation>
    </message>
    <message>
        <source>Std</source>
        <translation>时</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Sek</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Stellen</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DlgEmptyDepot</name>
    <message>
        <source>Depot</source>
        <translation>储气罐</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Depot leeren</source>
        <translation>清空储气罐</translation>
    </message>
    <message>
        <source>durch Anschluss &lt;b&gt;1&lt;/b&gt;</source>
        <translation>经接口 &lt;b&gt;1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>durch Anschluss &lt;b&gt;2&lt;/b&gt;</source>
        <translation>经接口 &lt;b&gt;2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Externes Behältnis mit einbeziehen</source>
        <translation>包括外部容器</translation>
    </message>
    <message>
        <source>an Anschluss &lt;b&gt;3&lt;/b&gt;</source>
        <translation>于接口 &lt;b&gt;3&lt;/b&gt;</translation>
    </message>
    <message>
        <source>(drucklos)</source>
        <translation>(无压)</translation>
    </message>
    <message>
        <source>(max. %1 %2 abs.)</source>
        <translation>(最大 %1 %2 绝压)</translation>
    </message>
</context>
<context>
    <name>DlgError</name>
    <message>
        <source>Nr:</source>
        <translation>编号:</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>DlgEvacuation</name>
    <message>
        <source>System Evakuierung</source>
        <translation>系统抽真空</translation>
    </message>
    <message>
        <source>&lt;i&gt;Gerät nun bereit zur Evakuierung durch Anschluss 1&lt;/i&gt;</source>
        <translation>&lt;i&gt;设备已准备好经接口 1 抽真空&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Aktueller Druck: </source>
        <translation>当前压力: </translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Die Druckverhältnisse im Inneren des Gerätes sind noch unausgeglichen.&lt;p&gt;&lt;b&gt;Evakuierung trozdem Abbrechen?&lt;/b&gt;</source>
        <translation>设备内部压力尚未平衡。&lt;p&gt;&lt;b&gt;仍要取消抽真空吗？&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Ventil %1 konnte nicht geöffnet werden.</source>
        <translation>阀门 %1 无法打开。</translation>
    </message>
    <message>
        <source>Ventil %1 konnte nicht geschlossen werden.&lt;p&gt;Alle Ventile wurden in Grundstellung geschickt.</source>
        <translation>阀门 %1 无法关闭。&lt;p&gt;所有阀门已复位至初始位置。</translation>
    </message>
    <message>
        <source>Ventil %1 konnte nicht geschlossen werden.&lt;p&gt;Die Sensoreinheit bestätigt die Grundstellung der Ventile nicht.</source>
        <translation>阀门 %1 无法关闭。&lt;p&gt;传感器单元未确认阀门处于初始位置。</translation>
    </message>
</context>
<context>
    <name>DlgFactorySettings</name>
    <message>
        <source>Werkseinstellungen</source>
        <translation>出厂设置</translation>
    </message>
    <message>
        <source>Touchscreen kalibieren</source>
        <translation>校准触摸屏</translation>
    </message>
    <message>
        <source>Alle Einstellungen auf Werksvorgaben zurücksetzen</source>
        <translation>将所有设置恢复为出厂默认值</translation>
    </message>
    <message>
        <source>(Gerät wird neu gestartet)</source>
        <translation>（设备将重新启动）</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Touchscreen-Kalibrierung kann nicht angefordert werden.

Das Gerät wird nicht neu gestartet.</source>
        <translation>无法请求触摸屏校准。

设备不会重新启动。</translation>
    </message>
    <message>
        <source>Werkseinstellungen können nicht gespeichert werden.

Das Gerät wird nicht neu gestartet.</source>
        <translation>无法保存出厂设置。

设备不会重新启动。</translation>
    </message>
</context>
<context>
    <name>DlgFileList</name>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DlgIPAdr</name>
    <message>
        <source>Einstellung IP Adresse</source>
        <translation>IP 地址设置</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DlgInnerPressWarning</name>
    <message>
        <source>&lt;i&gt;Betriebsdruck im Inneren des Systems ist unausgeglichen:&lt;/i&gt;</source>
        <translation>&lt;i&gt;系统内部工作压力不平衡:&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;i&gt;Bitte mittels Anschluss 3 ausgleichen&lt;/i&gt;</source>
        <translation>&lt;i&gt;请通过接口 3 平衡压力&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Abschalten</source>
        <translation>关机</translation>
    </message>
    <message>
        <source> ... ungültig</source>
        <translation> ... 无效</translation>
    </message>
    <message>
        <source>(zu niedrig)</source>
        <translation>(过低)</translation>
    </message>
    <message>
        <source>(zu hoch)</source>
        <translation>(过高)</translation>
    </message>
</context>
<context>
    <name>DlgKeyboard</name>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>ß</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>O</source>
        <translation>O</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Ü</source>
        <translation>地方</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Ö</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Ä</source>
        <translation>操作者</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>_</source>
        <translation>_</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>中断</translation>
    </message>
</context>
<context>
    <name>DlgLanguage</name>
    <message>
        <source>Sprachauswahl</source>
        <translation>语言选择</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DlgLowBatt</name>
    <message>
        <source>Schliessen</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>DlgMDFirmware</name>
    <message>
        <source>Firmware-Aktualisierung Sensoreinheit</source>
        <translation>传感器单元固件更新</translation>
    </message>
    <message>
        <source>Programmierung ...</source>
        <translation>编程 ...</translation>
    </message>
    <message>
        <source>Keine Sensoreinheit gefunden</source>
        <translation>未找到传感器单元</translation>
    </message>
    <message>
        <source>Kein Programmlader-Modul gefunden</source>
        <translation>未找到程序加载模块</translation>
    </message>
    <message>
        <source>Falscher Boardtyp

Gefunden: 0x%1, Vorgesehen: 0x%2
</source>
        <translation>板卡类型错误

检测到：0x%1，应为：0x%2
</translation>
    </message>
    <message>
        <source>Fehler bei Programmierung</source>
        <translation>编程错误</translation>
    </message>
    <message>
        <source>Verifizierung ...</source>
        <translation>校验 ...</translation>
    </message>
    <message>
        <source>Verifizierungsfehler</source>
        <translation>校验错误</translation>
    </message>
    <message>
        <source>Abgeschlossen</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>
Aktualisierung erfolgreich
</source>
        <translation>
更新成功
</translation>
    </message>
    <message>
        <source>Fehler bei Programmierung der Sensoreinheit</source>
        <translation>传感器单元编程错误</translation>
    </message>
    <message>
        <source>Keine Firmware zur Aktualisierung vorhanden</source>
        <translation>没有可用于更新的固件</translation>
    </message>
</context>
<context>
    <name>DlgMeaCopy</name>
    <message>
        <source>Daten übertragen</source>
        <translation>数据传输</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Fehler ...</source>
        <translation>错误 ...</translation>
    </message>
    <message>
        <source>Kein Zugriff auf Messdateien
</source>
        <translation>无法访问测量文件
</translation>
    </message>
    <message>
        <source>Keine Messungen vorhanden</source>
        <translation>无测量记录</translation>
    </message>
    <message>
        <source>Fehler auf Wechseldatenträger:</source>
        <translation>移动存储设备错误:</translation>
    </message>
    <message>
        <source>Zielverzeichnis kann nicht erstellt werden</source>
        <translation>无法创建目标目录</translation>
    </message>
    <message>
        <source>Messung wird übertragen ...</source>
        <translation>正在传输测量 ...</translation>
    </message>
    <message>
        <source>%1 Messungen werden übertragen ...</source>
        <translation>正在传输 %1 个测量 ...</translation>
    </message>
    <message>
        <source>Kopiervorgang abgeschlossen</source>
        <translation>复制完成</translation>
    </message>
    <message>
        <source>Kopiervorgang abgebrochen ...</source>
        <translation>复制已取消 ...</translation>
    </message>
    <message>
        <source>Wechseldatenträger ist voll</source>
        <translation>移动存储设备已满</translation>
    </message>
    <message>
        <source>Fehler bei Übertragung der Messung</source>
        <translation>测量传输出错</translation>
    </message>
</context>
<context>
    <name>DlgMeaFollowUp</name>
    <message>
        <source>Weitere Aktion ...</source>
        <translation>后续操作 ...</translation>
    </message>
    <message>
        <source>Messung</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>Weitere Messung starten ...</source>
        <translation>开始下一次测量 ...</translation>
    </message>
    <message>
        <source>Depot leeren</source>
        <translation>清空储气罐</translation>
    </message>
    <message>
        <source>durch Anschluss &lt;b&gt;1&lt;/b&gt;</source>
        <translation>经接口 &lt;b&gt;1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>durch Anschluss &lt;b&gt;2&lt;/b&gt;</source>
        <translation>经接口 &lt;b&gt;2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>Keine weitere Aktion</source>
        <translation>无后续操作</translation>
    </message>
    <message>
        <source>(max. %1 %2 abs.)</source>
        <translation>(最大 %1 %2 绝压)</translation>
    </message>
</context>
<context>
    <name>DlgMeaResult</name>
    <message>
        <source>Messung beendet</source>
        <translation>测量结束</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Feuchte:</source>
        <translation>湿度:</translation>
    </message>
    <message>
        <source>Ergebnis:</source>
        <translation>结果:</translation>
    </message>
    <message>
        <source>Nicht Bestanden</source>
        <translation>不合格</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Bestanden</source>
        <translation>合格</translation>
    </message>
    <message>
        <source>n.v.</source>
        <translation>不可用</translation>
    </message>
</context>
<context>
    <name>DlgMeaStart</name>
    <message>
        <source>Messung starten ...</source>
        <translation>开始测量 ...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&lt;b&gt;Messung mit internem SF&lt;sub&gt;6&lt;/sub&gt;-Depot&lt;/b&gt;</source>
        <translation>&lt;b&gt;使用内部 SF&lt;sub&gt;6&lt;/sub&gt; 储气罐测量&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Depotinhalt im Anschluss
sofort zurückpumpen</source>
        <translation>测量后立即
回充储气罐内气体</translation>
    </message>
    <message>
        <source>Mehrfach-Messungen</source>
        <translation>多次测量</translation>
    </message>
    <message>
        <source>Anzahl:</source>
        <translation>次数:</translation>
    </message>
    <message>
        <source>Zeitintervall:</source>
        <translation>时间间隔:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>&lt;b&gt;Messung mit externem SF&lt;sub&gt;6&lt;/sub&gt;-Behälter&lt;/b&gt;&lt;i&gt;&lt;br&gt;an Anschluss &lt;b&gt;3&lt;/b&gt; (drucklos)&lt;/i&gt;</source>
        <translation>&lt;b&gt;使用外部 SF&lt;sub&gt;6&lt;/sub&gt; 容器测量&lt;/b&gt;&lt;i&gt;&lt;br&gt;于接口 &lt;b&gt;3&lt;/b&gt; (无压)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Messung mit internem Depot&lt;/b&gt;</source>
        <translation>&lt;b&gt;使用内部储气罐测量&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Messung mit externem Behälter&lt;/b&gt;&lt;i&gt;&lt;br&gt;an Anschluss &lt;b&gt;3&lt;/b&gt; (drucklos)&lt;/i&gt;</source>
        <translation>&lt;b&gt;使用外部容器测量&lt;/b&gt;&lt;i&gt;&lt;br&gt;于接口 &lt;b&gt;3&lt;/b&gt; (无压)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1 分钟</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 分钟</translation>
    </message>
    <message>
        <source>10 min</source>
        <translation>10 分钟</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 分钟</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 分钟</translation>
    </message>
    <message>
        <source>45 min</source>
        <translation>45 分钟</translation>
    </message>
    <message>
        <source>1 h</source>
        <translation>1 小时</translation>
    </message>
    <message>
        <source>1:30 h</source>
        <translation>1:30 小时</translation>
    </message>
    <message>
        <source>2 h</source>
        <translation>2 小时</translation>
    </message>
    <message>
        <source>2:30 h</source>
        <translation>2:30 小时</translation>
    </message>
    <message>
        <source>3 h</source>
        <translation>3 小时</translation>
    </message>
    <message>
        <source>4 h</source>
        <translation>4 小时</translation>
    </message>
    <message>
        <source>5 h</source>
        <translation>5 小时</translation>
    </message>
    <message>
        <source>6 h</source>
        <translation>6 小时</translation>
    </message>
    <message>
        <source>9 h</source>
        <translation>9 小时</translation>
    </message>
    <message>
        <source>12 h</source>
        <translation>12 小时</translation>
    </message>
    <message>
        <source>24 h</source>
        <translation>24 小时</translation>
    </message>
</context>
<context>
    <name>DlgNameList</name>
    <message>
        <source>Liste der Namen wurde auf die
Höchstmenge von %1 Einträgen begrenzt.</source>
        <translation>名称列表已限制为
最多 %1 个条目。</translation>
    </message>
    <message>
        <source>Wechseldatenträger ist voll</source>
        <translation>移动存储设备已满</translation>
    </message>
    <message>
        <source>Liste der Messungsnamen</source>
        <translation>测量名称列表</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>放弃</translation>
    </message>
    <message>
        <source>Eintrag

%1

aus Liste entfernen?</source>
        <translation>将条目

%1

从列表中删除？</translation>
    </message>
    <message>
        <source>Liste der Messungsnamen komplett löschen?</source>
        <translation>删除整个测量名称列表？</translation>
    </message>
    <message>
        <source>Liste der Messungsnamen exportieren?</source>
        <translation>导出测量名称列表？</translation>
    </message>
    <message>
        <source>Kopiervorgang abgeschlossen</source>
        <translation>复制完成</translation>
    </message>
    <message>
        <source>Kopiervorgang fehlgeschlagen</source>
        <translation>复制失败</translation>
    </message>
    <message>
        <source>Liste mit Messungsnamen importieren?</source>
        <translation>导入测量名称列表？</translation>
    </message>
    <message>
        <source>Fehler ...

Inhalt des USB Wechseldatenträgers
kann nicht gelesen werden</source>
        <translation>错误 ...

无法读取 USB
移动存储设备的内容</translation>
    </message>
    <message>
        <source>Keine Datei mit Endung &quot;.csv&quot; vorgefunden</source>
        <translation>未找到扩展名为 &quot;.csv&quot; 的文件</translation>
    </message>
    <message>
        <source>Verfügbare Dateien</source>
        <translation>可用文件</translation>
    </message>
    <message>
        <source>Datei &quot;%1&quot; kann nicht gelesen werden</source>
        <translation>无法读取文件 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Keine Einträge gefunden</source>
        <translation>未找到条目</translation>
    </message>
    <message>
        <source>%1 Einträge gefunden</source>
        <translation>找到 %1 个条目</translation>
    </message>
</context>
<context>
    <name>DlgPlugUsbDev</name>
    <message>
        <source>Bitte Wechseldatenträger anschliessen</source>
        <translation>请连接移动存储设备</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Kein USB Wechseldatenträger gefunden</source>
        <translation>未找到 USB 移动存储设备</translation>
    </message>
    <message>
        <source>Fehler ...

Kein Zugriff auf USB Wechseldatenträger</source>
        <translation>错误 ...

无法访问 USB 移动存储设备</translation>
    </message>
</context>
<context>
    <name>DlgQuestion</name>
    <message>
        <source>Ja</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DlgSaveAs</name>
    <message>
        <source>Speichern als Messung</source>
        <translation>另存为测量</translation>
    </message>
    <message>
        <source>Exportieren im Format &quot;CSV&quot;</source>
        <translation>导出为 &quot;CSV&quot; 格式</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DlgSelftest</name>
    <message>
        <source>System Selbsttest</source>
        <translation>系统自检</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Bestanden</source>
        <translation>通过</translation>
    </message>
</context>
<context>
    <name>DlgSensorInfo</name>
    <message>
        <source>Sensor Information</source>
        <translation>传感器信息</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>传感器</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Bereich</source>
        <translation>量程</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Kalibrierdatum</source>
        <translation>校准日期</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>剩余时间</translation>
    </message>
    <message>
        <source>Feuchte</source>
        <translation>湿度</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>DlgShutdown</name>
    <message>
        <source>Gerät wird abgeschaltet&lt;p&gt;in</source>
        <translation>设备即将关机&lt;p&gt;剩余</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DlgStatement</name>
    <message>
        <source>Schliessen</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>DlgSystemInfo</name>
    <message>
        <source>System Information</source>
        <translation>系统信息</translation>
    </message>
    <message>
        <source>HMI-Anwendung:</source>
        <translation>HMI 应用程序:</translation>
    </message>
    <message>
        <source>HMI-Board:</source>
        <translation>HMI 主板:</translation>
    </message>
    <message>
        <source>MDev-Anwendung:</source>
        <translation>MDev 应用程序:</translation>
    </message>
    <message>
        <source>MDev-Board:</source>
        <translation>MDev 主板:</translation>
    </message>
    <message>
        <source>Luftfeuchte:</source>
        <translation>空气湿度:</translation>
    </message>
    <message>
        <source>Luftdruck:</source>
        <translation>大气压力:</translation>
    </message>
    <message>
        <source>Systemspannung:</source>
        <translation>系统电压:</translation>
    </message>
    <message>
        <source>Kompressor-
Betriebsdauer:</source>
        <translation>压缩机
运行时间:</translation>
    </message>
    <message>
        <source>[std:min]</source>
        <translation>[时:分]</translation>
    </message>
    <message>
        <source>Rückpumpvorgänge:</source>
        <translation>回充次数:</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Fehler bei Zugriff auf IP-Adresse.</source>
        <translation>访问 IP 地址时出错。</translation>
    </message>
    <message>
        <source>Firmware der Sensoreinheit aktualisieren?</source>
        <translation>更新传感器单元固件？</translation>
    </message>
    <message>
        <source>Kompressor-Betriebsdauer zurücksetzen?</source>
        <translation>重置压缩机运行时间？</translation>
    </message>
    <message>
        <source>Anzahl der Rückpumpvorgänge zurücksetzen?</source>
        <translation>重置回充次数？</translation>
    </message>
</context>
<context>
    <name>DlgViewMea</name>
    <message>
        <source>Daten der Messung</source>
        <translation>测量数据</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Diese Messung übertragen?</source>
        <translation>传输此测量？</translation>
    </message>
    <message>
        <source>Übertragung abgeschlossen</source>
        <translation>传输完成</translation>
    </message>
    <message>
        <source>Übertragung abgebrochen</source>
        <translation>传输已取消</translation>
    </message>
</context>
<context>
    <name>JobStateMachine</name>
    <message>
        <source>Messwertaufnahme</source>
        <translation>测量值采集</translation>
    </message>
    <message>
        <source>Ventil-Fehler</source>
        <translation>阀门故障</translation>
    </message>
    <message>
        <source>Kompressor-Fehler</source>
        <translation>压缩机故障</translation>
    </message>
    <message>
        <source>Drucksensor fehlerhaft</source>
        <translation>压力传感器故障</translation>
    </message>
    <message>
        <source>Fehler in Depot-Einheit</source>
        <translation>储气罐单元故障</translation>
    </message>
    <message>
        <source>Gasdepot zu voll</source>
        <translation>储气罐过满</translation>
    </message>
    <message>
        <source>Eingangsdruck zu niedrig</source>
        <translation>进气压力过低</translation>
    </message>
    <message>
        <source>Eingangsdruck zu hoch</source>
        <translation>进气压力过高</translation>
    </message>
    <message>
        <source>Eingangsdruck zu hoch für Rückpumpvorgang</source>
        <translation>进气压力过高，无法回充</translation>
    </message>
    <message>
        <source>Gegendruck zu niedrig</source>
        <translation>背压过低</translation>
    </message>
    <message>
        <source>Gegendruck zu hoch</source>
        <translation>背压过高</translation>
    </message>
    <message>
        <source>Betriebsdruck zu niedrig</source>
        <translation>工作压力过低</translation>
    </message>
    <message>
        <source>Betriebsdruck zu hoch</source>
        <translation>工作压力过高</translation>
    </message>
    <message>
        <source>Depotdruck zu niedrig</source>
        <translation>储气罐压力过低</translation>
    </message>
    <message>
        <source>Depotdruck zu hoch</source>
        <translation>储气罐压力过高</translation>
    </message>
    <message>
        <source>Zeitüberschreitung bei Rückpumpvorgang</source>
        <translation>回充超时</translation>
    </message>
    <message>
        <source>Zeitüberschreitung bei Druckausgleich</source>
        <translation>压力平衡超时</translation>
    </message>
    <message>
        <source>k.a.</source>
        <translation>无信息</translation>
    </message>
    <message>
        <source>Feuchtesensor fehlerhaft</source>
        <translation>湿度传感器故障</translation>
    </message>
    <message>
        <source>Bereitstellung ist fehlgeschlagen</source>
        <translation>准备失败</translation>
    </message>
    <message>
        <source>Gas stark kontaminiert
Selbstreinigung wurde eingeleitet</source>
        <translation>气体严重污染
已启动自清洁</translation>
    </message>
    <message>
        <source>Druckausgleich</source>
        <translation>压力平衡</translation>
    </message>
</context>
<context>
    <name>MeaTable</name>
    <message>
        <source>heute</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
</context>
<context>
    <name>Product</name>
    <message>
        <source>&lt;b&gt;Orvane&lt;/b&gt; SF&lt;sub&gt;6&lt;/sub&gt; Analysator</source>
        <translation>&lt;b&gt;Orvane&lt;/b&gt; SF&lt;sub&gt;6&lt;/sub&gt; 分析仪</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>n.v.</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>MESSUNG %1</source>
        <translation>测量 %1</translation>
    </message>
    <message>
        <source>&gt; Max.</source>
        <translation>&gt; 上限</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>&lt; Min.</source>
        <translation>&lt; 下限</translation>
    </message>
    <message>
        <source>Bestanden</source>
        <translation>合格</translation>
    </message>
    <message>
        <source>Nicht bestanden</source>
        <translation>不合格</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>基本信息</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Luftfeuchte</source>
        <translation>空气湿度</translation>
    </message>
    <message>
        <source>Luftdruck</source>
        <translation>大气压力</translation>
    </message>
    <message>
        <source>Durchflussdauer</source>
        <translation>流通时间</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>评估</translation>
    </message>
    <message>
        <source>Feuchte</source>
        <translation>湿度</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Sens.werte</source>
        <translation>传感器值</translation>
    </message>
    <message>
        <source>Sensorwerte</source>
        <translation>传感器值</translation>
    </message>
    <message>
        <source>Max. Feuchte</source>
        <translation>最大湿度</translation>
    </message>
    <message>
        <source>Grenzen</source>
        <translation>限值</translation>
    </message>
    <message>
        <source>Min.</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Max.</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>压力</translation>
    </message>
    <message>
        <source>Gasraum</source>
        <translation>气室</translation>
    </message>
    <message>
        <source>Einlass</source>
        <translation>进气</translation>
    </message>
    <message>
        <source>Gegen</source>
        <translation>背压</translation>
    </message>
    <message>
        <source>Betrieb</source>
        <translation>工作</translation>
    </message>
    <message>
        <source>Depot</source>
        <translation>储气罐</translation>
    </message>
    <message>
        <source>Sonstige</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>HMI-Anw.</source>
        <translation>HMI 应用</translation>
    </message>
    <message>
        <source>HMI-Board</source>
        <translation>HMI 主板</translation>
    </message>
    <message>
        <source>MDev-Anw.</source>
        <translation>MDev 应用</translation>
    </message>
    <message>
        <source>MDev-Board</source>
        <translation>MDev 主板</translation>
    </message>
    <message>
        <source>Sektion</source>
        <translation>区段</translation>
    </message>
    <message>
        <source>Tage</source>
        <translation>天</translation>
    </message>
    <message>
        <source>Jahre</source>
        <translation>年</translation>
    </message>
</context>
<context>
    <name>WndMain</name>
    <message>
        <source>&lt;b&gt;Orvane&lt;/b&gt; SF&lt;sub&gt;6&lt;/sub&gt; Analysator</source>
        <translation>&lt;b&gt;Orvane&lt;/b&gt; SF&lt;sub&gt;6&lt;/sub&gt; 分析仪</translation>
    </message>
    <message>
        <source>Druck an &lt;b&gt;1&lt;/b&gt;:</source>
        <translation>接口 &lt;b&gt;1&lt;/b&gt; 压力:</translation>
    </message>
    <message>
        <source>&lt;sub&gt;Abs.&lt;/sub&gt;</source>
        <translation>&lt;sub&gt;绝压&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Messung</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>Depot leeren</source>
        <translation>清空储气罐</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Messungen:</source>
        <translation>测量记录:</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Einheiten:</source>
        <translation>单位:</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>压力</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Feuchte</source>
        <translation>湿度</translation>
    </message>
    <message>
        <source>SF&lt;sub&gt;6&lt;/sub&gt;-Vol% in</source>
        <translation>SF&lt;sub&gt;6&lt;/sub&gt;-Vol% 于</translation>
    </message>
    <message>
        <source>Liste der
Messungsnamen</source>
        <translation>测量名称
列表</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>System
Info</source>
        <translation>系统
信息</translation>
    </message>
    <message>
        <source>Datum &amp; 
Zeit</source>
        <translation>日期和
时间</translation>
    </message>
    <message>
        <source>Automatische Dimmung</source>
        <translation>自动调光</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>关</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Sensor
Info</source>
        <translation>传感器
信息</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>System
Evakuierung </source>
        <translation>系统
抽真空 </translation>
    </message>
    <message>
        <source>Werks-
einstellungen</source>
        <translation>出厂
设置</translation>
    </message>
    <message>
        <source>Inspektions-
betriebsart</source>
        <translation>检验
模式</translation>
    </message>
    <message>
        <source>Selbsttest</source>
        <translation>自检</translation>
    </message>
    <message>
        <source>Minimaler Einlassdruck</source>
        <translation>最低进气压力</translation>
    </message>
    <message>
        <source>Untergrenze SF&lt;sub&gt;6&lt;/sub&gt;</source>
        <translation>SF&lt;sub&gt;6&lt;/sub&gt; 下限</translation>
    </message>
    <message>
        <source>Durchflussdauer</source>
        <translation>流通时间</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Maximaler Einlassdruck</source>
        <translation>最高进气压力</translation>
    </message>
    <message>
        <source>Obergrenze SO&lt;sub&gt;2&lt;/sub&gt;</source>
        <translation>SO&lt;sub&gt;2&lt;/sub&gt; 上限</translation>
    </message>
    <message>
        <source>Anzeige der Sensorwerte</source>
        <translation>传感器值显示</translation>
    </message>
    <message>
        <source>nach</source>
        <translation>延迟</translation>
    </message>
    <message>
        <source>Obergrenze HF</source>
        <translation>HF 上限</translation>
    </message>
    <message>
        <source>Obergrenze Feuchte</source>
        <translation>湿度上限</translation>
    </message>
    <message>
        <source>Maximaler Gegendruck</source>
        <translation>最大背压</translation>
    </message>
    <message>
        <source>Rückpumpvorgang</source>
        <translation>回充</translation>
    </message>
    <message>
        <source>Depotleerung</source>
        <translation>储气罐排空</translation>
    </message>
    <message>
        <source>Bereitstellung</source>
        <translation>准备</translation>
    </message>
    <message>
        <source>Interne Speicherkarte fehlt oder ist fehlerhaft</source>
        <translation>内部存储卡缺失或故障</translation>
    </message>
    <message>
        <source>Interne Speicherkarte: Zugriffsfehler&lt;p&gt;&lt;i&gt;(System bitte neu starten)&lt;/i&gt;</source>
        <translation>内部存储卡: 访问错误&lt;p&gt;&lt;i&gt;(请重启系统)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>heute</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Gerät nicht betriebsbereit</source>
        <translation>设备未就绪</translation>
    </message>
    <message>
        <source>Keine Sensoreinheit gefunden</source>
        <translation>未找到传感器单元</translation>
    </message>
    <message>
        <source>Sensoreinheit ausgefallen</source>
        <translation>传感器单元故障</translation>
    </message>
    <message>
        <source>Sensoreinheit wieder in Betrieb</source>
        <translation>传感器单元恢复运行</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Bitte Akku laden</source>
        <translation>请给电池充电</translation>
    </message>
    <message>
        <source>Kalibrierungseinstellung
SF&lt;sub&gt;6&lt;/sub&gt; in %1
wird nicht unterstützt.</source>
        <translation>校准设置
SF&lt;sub&gt;6&lt;/sub&gt; 于 %1
不受支持。</translation>
    </message>
    <message>
        <source>Kalibrierungseinstellung für
%1
wird nicht unterstützt.</source>
        <translation>校准设置
%1
不受支持。</translation>
    </message>
    <message>
        <source>Gehäuseinnentemperatur übersteigt die zulässige Grenze von %1!&lt;p&gt;&lt;i&gt;Gerät wird abgeschaltet.&lt;/i&gt;</source>
        <translation>机壳内部温度超过允许上限 %1！&lt;p&gt;&lt;i&gt;设备将关机。&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Gerät wieder betriebsbereit</source>
        <translation>设备恢复就绪</translation>
    </message>
    <message>
        <source>Keine Sensoren</source>
        <translation>无传感器</translation>
    </message>
    <message>
        <source>Nur bestückte Sensoren anzeigen</source>
        <translation>仅显示已安装的传感器</translation>
    </message>
    <message>
        <source>Alle unterstützten Sensoren anzeigen</source>
        <translation>显示所有支持的传感器</translation>
    </message>
    <message>
        <source>Hauptventil</source>
        <translation>主阀</translation>
    </message>
    <message>
        <source>Einlassventil</source>
        <translation>进气阀</translation>
    </message>
    <message>
        <source>Druckausgangsventil</source>
        <translation>压力出口阀</translation>
    </message>
    <message>
        <source>Auslassventil</source>
        <translation>排气阀</translation>
    </message>
    <message>
        <source>Depot Ventil</source>
        <translation>储气罐阀</translation>
    </message>
    <message>
        <source>Freilauf Ventil</source>
        <translation>旁通阀</translation>
    </message>
    <message>
        <source> geöffnet</source>
        <translation> 已打开</translation>
    </message>
    <message>
        <source> geschlossen</source>
        <translation> 已关闭</translation>
    </message>
    <message>
        <source>Kompressor ein</source>
        <translation>压缩机开</translation>
    </message>
    <message>
        <source>Kompressor aus</source>
        <translation>压缩机关</translation>
    </message>
    <message>
        <source>Anzeige Flussplan</source>
        <translation>显示流程图</translation>
    </message>
    <message>
        <source>Anzeige Sensorwerte</source>
        <translation>显示传感器值</translation>
    </message>
    <message>
        <source>Sensor %1</source>
        <translation>传感器 %1</translation>
    </message>
    <message>
        <source> (%1 Tage überfällig)</source>
        <translation> (逾期 %1 天)</translation>
    </message>
    <message>
        <source> (läuft in %1 Tagen ab)</source>
        <translation> (%1 天后到期)</translation>
    </message>
    <message>
        <source>Wartung empfohlen für folgenden Sensor:</source>
        <translation>建议维护以下传感器:</translation>
    </message>
    <message>
        <source>Wartung empfohlen für folgende Sensoren:</source>
        <translation>建议维护以下传感器:</translation>
    </message>
    <message>
        <source>Messung abgeschlossen</source>
        <translation>测量完成</translation>
    </message>
    <message>
        <source>Messung abgebrochen</source>
        <translation>测量已取消</translation>
    </message>
    <message>
        <source>Messung abgebrochen!

</source>
        <translation>测量已取消！

</translation>
    </message>
    <message>
        <source>Rückpumpvorgang abgeschlossen</source>
        <translation>回充完成</translation>
    </message>
    <message>
        <source>Rückpumpvorgang abgebrochen!

</source>
        <translation>回充已取消！

</translation>
    </message>
    <message>
        <source>Rückpumpvorgang abgebrochen</source>
        <translation>回充已取消</translation>
    </message>
    <message>
        <source>Depotleerung abgeschlossen</source>
        <translation>储气罐排空完成</translation>
    </message>
    <message>
        <source>Depotleerung abgebrochen!

</source>
        <translation>储气罐排空已取消！

</translation>
    </message>
    <message>
        <source>Depotleerung abgebrochen</source>
        <translation>储气罐排空已取消</translation>
    </message>
    <message>
        <source>Bereitstellung abgebrochen!

</source>
        <translation>准备已取消！

</translation>
    </message>
    <message>
        <source>Vorgang abgebrochen</source>
        <translation>操作已取消</translation>
    </message>
    <message>
        <source>%1 Messungen durchgeführt.
</source>
        <translation>已完成 %1 次测量。
</translation>
    </message>
    <message>
        <source>Gerät Betriebsbereit</source>
        <translation>设备就绪</translation>
    </message>
    <message>
        <source>Nächste Messung in ...</source>
        <translation>下次测量 ...</translation>
    </message>
    <message>
        <source>Vorgang abgebrochen!

</source>
        <translation>操作已取消！

</translation>
    </message>
    <message>
        <source>Gerät betriebsbereit</source>
        <translation>设备就绪</translation>
    </message>
    <message>
        <source>Gerät nur eingeschränkt betriebsbereit</source>
        <translation>设备仅部分就绪</translation>
    </message>
    <message>
        <source>Warnung!

</source>
        <translation>警告！

</translation>
    </message>
    <message>
        <source>Messung %1 von %2 gestartet</source>
        <translation>测量 %1/%2 已开始</translation>
    </message>
    <message>
        <source>Messung gestartet</source>
        <translation>测量已开始</translation>
    </message>
    <message>
        <source>Rückpumpvorgang %1 von %2 gestartet</source>
        <translation>回充 %1/%2 已开始</translation>
    </message>
    <message>
        <source>Rückpumpvorgang gestartet</source>
        <translation>回充已开始</translation>
    </message>
    <message>
        <source>Depotleerung gestartet</source>
        <translation>储气罐排空已开始</translation>
    </message>
    <message>
        <source>Bereitschaft herstellen</source>
        <translation>正在准备</translation>
    </message>
    <message>
        <source>Laufende Messung abbrechen?</source>
        <translation>取消当前测量？</translation>
    </message>
    <message>
        <source>Rückpumpvorgang abbrechen?</source>
        <translation>取消回充？</translation>
    </message>
    <message>
        <source>Depotleerung abbrechen?</source>
        <translation>取消储气罐排空？</translation>
    </message>
    <message>
        <source>Bereitstellung abbrechen?</source>
        <translation>取消准备？</translation>
    </message>
    <message>
        <source>Vorgang abbrechen?</source>
        <translation>取消操作？</translation>
    </message>
    <message>
        <source>Die Speicherkapazität von %1 Messungen ist erreicht.&lt;p&gt;&lt;i&gt;Bitte Messungen löschen oder Option&lt;br&gt;&lt;b&gt;Automatischen Löschung&lt;/b&gt;&lt;br&gt;aktivieren.&lt;/i&gt;</source>
        <translation>已达到 %1 次测量的存储容量。&lt;p&gt;&lt;i&gt;请删除测量或启用&lt;br&gt;&lt;b&gt;自动删除&lt;/b&gt;&lt;br&gt;选项。&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Die Speicherkapazität von %1 Messungen wird bei Durchführung der geplanten %2 Messungen überschritten.&lt;p&gt;&lt;i&gt;Bitte Messungen löschen oder Option&lt;br&gt;&lt;b&gt;Automatischen Löschung&lt;/b&gt;&lt;br&gt;aktivieren.&lt;/i&gt;</source>
        <translation>执行计划的 %2 次测量将超出 %1 次测量的存储容量。&lt;p&gt;&lt;i&gt;请删除测量或启用&lt;br&gt;&lt;b&gt;自动删除&lt;/b&gt;&lt;br&gt;选项。&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Mehrfachmessung abbrechen?</source>
        <translation>取消多次测量？</translation>
    </message>
    <message>
        <source>Mehrfachmessung abgebrochen</source>
        <translation>多次测量已取消</translation>
    </message>
    <message>
        <source>UNBENANNT</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>Name der Messung oder Messstelle</source>
        <translation>测量或测点名称</translation>
    </message>
    <message>
        <source>Messung gespeichert</source>
        <translation>测量已保存</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fehler ...&lt;/b&gt;&lt;br&gt;Messung konnte nicht gespeichert werden.</source>
        <translation>&lt;b&gt;错误 ...&lt;/b&gt;&lt;br&gt;无法保存测量。</translation>
    </message>
    <message>
        <source>Zeit gestellt</source>
        <translation>时间已设置</translation>
    </message>
    <message>
        <source>Zeit konnte nicht gestellt werden</source>
        <translation>无法设置时间</translation>
    </message>
    <message>
        <source>Sprache geändert</source>
        <translation>语言已更改</translation>
    </message>
    <message>
        <source>System evakuieren?</source>
        <translation>对系统抽真空？</translation>
    </message>
    <message>
        <source>Evakuierung eingeleitet</source>
        <translation>已开始抽真空</translation>
    </message>
    <message>
        <source>Evakuierung beendet</source>
        <translation>抽真空已结束</translation>
    </message>
    <message>
        <source>Inspektionsbetriebsart deaktiviert</source>
        <translation>检验模式已停用</translation>
    </message>
    <message>
        <source>Zur Aktivierung der Inspektionsbetriebsart&lt;br&gt;bitte USB Schlüssel anschliessen.</source>
        <translation>如需启用检验模式，&lt;br&gt;请连接 USB 密钥。</translation>
    </message>
    <message>
        <source>Keine Schlüsseldatei gefunden</source>
        <translation>未找到密钥文件</translation>
    </message>
    <message>
        <source>Falscher Schlüssel</source>
        <translation>密钥错误</translation>
    </message>
    <message>
        <source>Inspektionsbetriebsart aktiviert</source>
        <translation>检验模式已启用</translation>
    </message>
    <message>
        <source>Bei mehr als %1
Messungen:
Älteste löschen</source>
        <translation>超过 %1
次测量时:
删除最早的</translation>
    </message>
    <message>
        <source>Druckeinheit geändert</source>
        <translation>压力单位已更改</translation>
    </message>
    <message>
        <source>Feuchteeinheit geändert</source>
        <translation>湿度单位已更改</translation>
    </message>
    <message>
        <source>Temperatureinheit geändert</source>
        <translation>温度单位已更改</translation>
    </message>
    <message>
        <source>Kalibrierungsauswahl geändert auf %1</source>
        <translation>校准选择已更改为 %1</translation>
    </message>
    <message>
        <source>Ausgewählte Messung übertragen?</source>
        <translation>传输所选测量？</translation>
    </message>
    <message>
        <source>Messung übertragen?</source>
        <translation>传输测量？</translation>
    </message>
    <message>
        <source>Alle vorhandenen %1 Messungen übertragen?</source>
        <translation>传输全部 %1 个测量？</translation>
    </message>
    <message>
        <source>Übertragung abgeschlossen</source>
        <translation>传输完成</translation>
    </message>
    <message>
        <source>Übertragung abgebrochen</source>
        <translation>传输已取消</translation>
    </message>
    <message>
        <source>Ausgewählte Messung löschen?</source>
        <translation>删除所选测量？</translation>
    </message>
    <message>
        <source>Messung gelöscht</source>
        <translation>测量已删除</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fehler ...&lt;/b&gt;&lt;br&gt;Messung konnte nicht gelöscht werden.</source>
        <translation>&lt;b&gt;错误 ...&lt;/b&gt;&lt;br&gt;无法删除测量。</translation>
    </message>
    <message>
        <source>Messung löschen?</source>
        <translation>删除测量？</translation>
    </message>
    <message>
        <source>Alle vorhandenen %1 Messungen löschen?</source>
        <translation>删除全部 %1 个测量？</translation>
    </message>
    <message>
        <source>Das Löschen der Messungen kann nicht rückgängig gemacht werden.

Messungen wirklich löschen?
</source>
        <translation>测量删除后无法恢复。

确定删除测量？
</translation>
    </message>
    <message>
        <source>Alle Messungen gelöscht</source>
        <translation>所有测量已删除</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fehler ...&lt;/b&gt;&lt;br&gt;%1 Messungen konnten nicht gelöscht werden.</source>
        <translation>&lt;b&gt;错误 ...&lt;/b&gt;&lt;br&gt;%1 个测量无法删除。</translation>
    </message>
    <message>
        <source>Umgebungsdruckkorrektur aktualisiert</source>
        <translation>环境压力修正已更新</translation>
    </message>
    <message>
        <source>Quereinfluss angepasst</source>
        <translation>交叉干扰已调整</translation>
    </message>
    <message>
        <source>Sensoreinheit ohne gültige Firmware</source>
        <translation>传感器单元无有效固件</translation>
    </message>
    <message>
        <source>Firmware der Sensoreinheit aktualisieren?</source>
        <translation>更新传感器单元固件？</translation>
    </message>
</context>
</TS>
