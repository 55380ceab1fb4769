<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="de_DE">
<context>
    <name>DlgDateTime</name>
    <message>
        <source>Einstellung Datum &amp; Zeit</source>
        <translation>日付・時刻設定</translation>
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
        <translation>1月</translation>
    </message>
    <message>
        <source>Februar</source>
        <translation>2月</translation>
    </message>
    <message>
        <source>März</source>
        <translation>3月</translation>
    </message>
    <message>
        <source>April</source>
        <translation>4月</translation>
    </message>
    <message>
        <source>Mai</source>
        <translation>5月</translation>
    </message>
    <message>
        <source>Juni</source>
        <translation>6月</translation>
    </message>
    <message>
        <source>Juli</source>
        <translation>7月</translation>
    </message>
    <message>
        <source>August</source>
        <translation>8月</translation>
    </message>
    <message>
        <source>September</source>
        <translation>9月</translation>
    </message>
    <message>
        <source>Oktober</source>
        <translation>10月</translation>
    </message>
    <message>
        <source>November</source>
        <translation>11月</translation>
    </message>
    <message>
        <source>Dezember</source>
        <translation>12月</translation>
    </message>
    <message>
        <source>Std</source>
        <translation>時</translation>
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
        <translation>設定</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>DlgEmptyDepot</name>
    <message>
        <source>Depot</source>
        <translation>貯留タンク</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Depot leeren</source>
        <translation>貯留タンク排出</translation>
    </message>
    <message>
        <source>durch Anschluss &lt;b&gt;1&lt;/b&gt;</source>
        <translation>ポート &lt;b&gt;1&lt;/b&gt; 経由</translation>
    </message>
    <message>
        <source>durch Anschluss &lt;b&gt;2&lt;/b&gt;</source>
        <translation>ポート &lt;b&gt;2&lt;/b&gt; 経由</translation>
    </message>
    <message>
        <source>Externes Behältnis mit einbeziehen</source>
        <translation>外部容器を含める</translation>
    </message>
    <message>
        <source>an Anschluss &lt;b&gt;3&lt;/b&gt;</source>
        <translation>ポート &lt;b&gt;3&lt;/b&gt; に接続</translation>
    </message>
    <message>
        <source>(drucklos)</source>
        <translation>(無圧)</translation>
    </message>
    <message>
        <source>(max. %1 %2 abs.)</source>
        <translation>(最大 %1 %2 絶対圧)</translation>
    </message>
</context>
<context>
    <name>DlgError</name>
    <message>
        <source>Nr:</source>
        <translation>番号:</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>DlgEvacuation</name>
    <message>
        <source>System Evakuierung</source>
        <translation>システム真空引き</translation>
    </message>
    <message>
        <source>&lt;i&gt;Gerät nun bereit zur Evakuierung durch Anschluss 1&lt;/i&gt;</source>
        <translation>&lt;i&gt;ポート 1 から真空引きの準備ができました&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Aktueller Druck: </source>
        <translation>現在の圧力: </translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Die Druckverhältnisse im Inneren des Gerätes sind noch unausgeglichen.&lt;p&gt;&lt;b&gt;Evakuierung trozdem Abbrechen?&lt;/b&gt;</source>
        <translation>装置内部の圧力がまだ平衡していません。&lt;p&gt;&lt;b&gt;それでも真空引きを中止しますか？&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Ventil %1 konnte nicht geöffnet werden.</source>
        <translation>バルブ %1 を開けませんでした。</translation>
    </message>
    <message>
        <source>Ventil %1 konnte nicht geschlossen werden.&lt;p&gt;Alle Ventile wurden in Grundstellung geschickt.</source>
        <translation>バルブ %1 を閉じられませんでした。&lt;p&gt;全バルブを初期位置に戻しました。</translation>
    </message>
    <message>
        <source>Ventil %1 konnte nicht geschlossen werden.&lt;p&gt;Die Sensoreinheit bestätigt die Grundstellung der Ventile nicht.</source>
        <translation>バルブ %1 を閉じられませんでした。&lt;p&gt;センサユニットがバルブの初期位置を確認できません。</translation>
    </message>
</context>
<context>
    <name>DlgFactorySettings</name>
    <message>
        <source>Werkseinstellungen</source>
        <translation>工場出荷時設定</translation>
    </message>
    <message>
        <source>Touchscreen kalibieren</source>
        <translation>タッチパネル校正</translation>
    </message>
    <message>
        <source>Alle Einstellungen auf Werksvorgaben zurücksetzen</source>
        <translation>全設定を工場出荷時に戻す</translation>
    </message>
    <message>
        <source>(Gerät wird neu gestartet)</source>
        <translation>（装置は再起動します）</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Touchscreen-Kalibrierung kann nicht angefordert werden.

Das Gerät wird nicht neu gestartet.</source>
        <translation>タッチパネル校正を要求できません。

装置は再起動しません。</translation>
    </message>
    <message>
        <source>Werkseinstellungen können nicht gespeichert werden.

Das Gerät wird nicht neu gestartet.</source>
        <translation>工場設定を保存できません。

装置は再起動しません。</translation>
    </message>
</context>
<context>
    <name>DlgFileList</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>DlgIPAdr</name>
    <message>
        <source>Einstellung IP Adresse</source>
        <translation>IPアドレス設定</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>DlgInnerPressWarning</name>
    <message>
        <source>&lt;i&gt;Betriebsdruck im Inneren des Systems ist unausgeglichen:&lt;/i&gt;</source>
        <translation>&lt;i&gt;システム内部の動作圧力が不均衡です:&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;i&gt;Bitte mittels Anschluss 3 ausgleichen&lt;/i&gt;</source>
        <translation>&lt;i&gt;ポート 3 で均圧してください&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Abschalten</source>
        <translation>電源オフ</translation>
    </message>
    <message>
        <source> ... ungültig</source>
        <translation> ... 無効</translation>
    </message>
    <message>
        <source>(zu niedrig)</source>
        <translation>(低すぎ)</translation>
    </message>
    <message>
        <source>(zu hoch)</source>
        <translation>(高すぎ)</translation>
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
        <translation>ß</translation>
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
        <translation>Z</translation>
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
        <translation>(</translation>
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
        <translation>Ö</translation>
    </message>
    <message>
        <source>Ä</source>
        <translation>Ä</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>DlgLanguage</name>
    <message>
        <source>Sprachauswahl</source>
        <translation>言語選択</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>DlgLowBatt</name>
    <message>
        <source>Schliessen</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>DlgMDFirmware</name>
    <message>
        <source>Firmware-Aktualisierung Sensoreinheit</source>
        <translation>センサユニット ファームウェア更新</translation>
    </message>
    <message>
        <source>Programmierung ...</source>
        <translation>書き込み中 ...</translation>
    </message>
    <message>
        <source>Keine Sensoreinheit gefunden</source>
        <translation>センサユニットが見つかりません</translation>
    </message>
    <message>
        <source>Kein Programmlader-Modul gefunden</source>
        <translation>プログラムローダが見つかりません</translation>
    </message>
    <message>
        <source>Falscher Boardtyp

Gefunden: 0x%1, Vorgesehen: 0x%2
</source>
        <translation>ボードタイプが違います

検出: 0x%1、想定: 0x%2
</translation>
    </message>
    <message>
        <source>Fehler bei Programmierung</source>
        <translation>書き込みエラー</translation>
    </message>
    <message>
        <source>Verifizierung ...</source>
        <translation>照合中 ...</translation>
    </message>
    <message>
        <source>Verifizierungsfehler</source>
        <translation>照合エラー</translation>
    </message>
    <message>
        <source>Abgeschlossen</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>
Aktualisierung erfolgreich
</source>
        <translation>
更新が完了しました
</translation>
    </message>
    <message>
        <source>Fehler bei Programmierung der Sensoreinheit</source>
        <translation>センサユニットの書き込みエラー</translation>
    </message>
    <message>
        <source>Keine Firmware zur Aktualisierung vorhanden</source>
        <translation>更新用のファームウェアがありません</translation>
    </message>
</context>
<context>
    <name>DlgMeaCopy</name>
    <message>
        <source>Daten übertragen</source>
        <translation>データ転送</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Fehler ...</source>
        <translation>エラー ...</translation>
    </message>
    <message>
        <source>Kein Zugriff auf Messdateien
</source>
        <translation>測定ファイルにアクセスできません
</translation>
    </message>
    <message>
        <source>Keine Messungen vorhanden</source>
        <translation>測定データがありません</translation>
    </message>
    <message>
        <source>Fehler auf Wechseldatenträger:</source>
        <translation>外部メディアのエラー:</translation>
    </message>
    <message>
        <source>Zielverzeichnis kann nicht erstellt werden</source>
        <translation>保存先フォルダを作成できません</translation>
    </message>
    <message>
        <source>Messung wird übertragen ...</source>
        <translation>測定データを転送中 ...</translation>
    </message>
    <message>
        <source>%1 Messungen werden übertragen ...</source>
        <translation>%1 件の測定データを転送中 ...</translation>
    </message>
    <message>
        <source>Kopiervorgang abgeschlossen</source>
        <translation>コピー完了</translation>
    </message>
    <message>
        <source>Kopiervorgang abgebrochen ...</source>
        <translation>コピーを中止しました ...</translation>
    </message>
    <message>
        <source>Wechseldatenträger ist voll</source>
        <translation>外部メディアの空き容量がありません</translation>
    </message>
    <message>
        <source>Fehler bei Übertragung der Messung</source>
        <translation>測定データの転送エラー</translation>
    </message>
</context>
<context>
    <name>DlgMeaFollowUp</name>
    <message>
        <source>Weitere Aktion ...</source>
        <translation>次の操作 ...</translation>
    </message>
    <message>
        <source>Messung</source>
        <translation>測定</translation>
    </message>
    <message>
        <source>Weitere Messung starten ...</source>
        <translation>次の測定を開始 ...</translation>
    </message>
    <message>
        <source>Depot leeren</source>
        <translation>貯留タンク排出</translation>
    </message>
    <message>
        <source>durch Anschluss &lt;b&gt;1&lt;/b&gt;</source>
        <translation>ポート &lt;b&gt;1&lt;/b&gt; 経由</translation>
    </message>
    <message>
        <source>durch Anschluss &lt;b&gt;2&lt;/b&gt;</source>
        <translation>ポート &lt;b&gt;2&lt;/b&gt; 経由</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Keine weitere Aktion</source>
        <translation>操作なし</translation>
    </message>
    <message>
        <source>(max. %1 %2 abs.)</source>
        <translation>(最大 %1 %2 絶対圧)</translation>
    </message>
</context>
<context>
    <name>DlgMeaResult</name>
    <message>
        <source>Messung beendet</source>
        <translation>測定終了</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Feuchte:</source>
        <translation>水分:</translation>
    </message>
    <message>
        <source>Ergebnis:</source>
        <translation>結果:</translation>
    </message>
    <message>
        <source>Nicht Bestanden</source>
        <translation>不合格</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Bestanden</source>
        <translation>合格</translation>
    </message>
    <message>
        <source>n.v.</source>
        <translation>該当なし</translation>
    </message>
</context>
<context>
    <name>DlgMeaStart</name>
    <message>
        <source>Messung starten ...</source>
        <translation>測定開始 ...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>&lt;b&gt;Messung mit internem SF&lt;sub&gt;6&lt;/sub&gt;-Depot&lt;/b&gt;</source>
        <translation>&lt;b&gt;内部 SF&lt;sub&gt;6&lt;/sub&gt; 貯留タンクで測定&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Depotinhalt im Anschluss
sofort zurückpumpen</source>
        <translation>測定後すぐにタンク内の
ガスを返送</translation>
    </message>
    <message>
        <source>Mehrfach-Messungen</source>
        <translation>繰返し測定</translation>
    </message>
    <message>
        <source>Anzahl:</source>
        <translation>回数:</translation>
    </message>
    <message>
        <source>Zeitintervall:</source>
        <translation>測定間隔:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>&lt;b&gt;Messung mit externem SF&lt;sub&gt;6&lt;/sub&gt;-Behälter&lt;/b&gt;&lt;i&gt;&lt;br&gt;an Anschluss &lt;b&gt;3&lt;/b&gt; (drucklos)&lt;/i&gt;</source>
        <translation>&lt;b&gt;外部 SF&lt;sub&gt;6&lt;/sub&gt; 容器で測定&lt;/b&gt;&lt;i&gt;&lt;br&gt;ポート &lt;b&gt;3&lt;/b&gt; に接続 (無圧)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Messung mit internem Depot&lt;/b&gt;</source>
        <translation>&lt;b&gt;内部貯留タンクで測定&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Messung mit externem Behälter&lt;/b&gt;&lt;i&gt;&lt;br&gt;an Anschluss &lt;b&gt;3&lt;/b&gt; (drucklos)&lt;/i&gt;</source>
        <translation>&lt;b&gt;外部容器で測定&lt;/b&gt;&lt;i&gt;&lt;br&gt;ポート &lt;b&gt;3&lt;/b&gt; に接続 (無圧)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1 分</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 分</translation>
    </message>
    <message>
        <source>10 min</source>
        <translation>10 分</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 分</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 分</translation>
    </message>
    <message>
        <source>45 min</source>
        <translation>45 分</translation>
    </message>
    <message>
        <source>1 h</source>
        <translation>1 時間</translation>
    </message>
    <message>
        <source>1:30 h</source>
        <translation>1:30 時間</translation>
    </message>
    <message>
        <source>2 h</source>
        <translation>2 時間</translation>
    </message>
    <message>
        <source>2:30 h</source>
        <translation>2:30 時間</translation>
    </message>
    <message>
        <source>3 h</source>
        <translation>3 時間</translation>
    </message>
    <message>
        <source>4 h</source>
        <translation>4 時間</translation>
    </message>
    <message>
        <source>5 h</source>
        <translation>5 時間</translation>
    </message>
    <message>
        <source>6 h</source>
        <translation>6 時間</translation>
    </message>
    <message>
        <source>9 h</source>
        <translation>9 時間</translation>
    </message>
    <message>
        <source>12 h</source>
        <translation>12 時間</translation>
    </message>
    <message>
        <source>24 h</source>
        <translation>24 時間</translation>
    </message>
</context>
<context>
    <name>DlgNameList</name>
    <message>
        <source>Liste der Namen wurde auf die
Höchstmenge von %1 Einträgen begrenzt.</source>
        <translation>名前リストは最大 %1 件に
制限されています。</translation>
    </message>
    <message>
        <source>Wechseldatenträger ist voll</source>
        <translation>外部メディアの空き容量がありません</translation>
    </message>
    <message>
        <source>Liste der Messungsnamen</source>
        <translation>測定名リスト</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>破棄</translation>
    </message>
    <message>
        <source>Eintrag

%1

aus Liste entfernen?</source>
        <translation>エントリ

%1

をリストから削除しますか？</translation>
    </message>
    <message>
        <source>Liste der Messungsnamen komplett löschen?</source>
        <translation>測定名リストをすべて削除しますか？</translation>
    </message>
    <message>
        <source>Liste der Messungsnamen exportieren?</source>
        <translation>測定名リストをエクスポートしますか？</translation>
    </message>
    <message>
        <source>Kopiervorgang abgeschlossen</source>
        <translation>コピー完了</translation>
    </message>
    <message>
        <source>Kopiervorgang fehlgeschlagen</source>
        <translation>コピー失敗</translation>
    </message>
    <message>
        <source>Liste mit Messungsnamen importieren?</source>
        <translation>測定名リストをインポートしますか？</translation>
    </message>
    <message>
        <source>Fehler ...

Inhalt des USB Wechseldatenträgers
kann nicht gelesen werden</source>
        <translation>エラー ...

USBメモリの内容を
読み込めません</translation>
    </message>
    <message>
        <source>Keine Datei mit Endung &quot;.csv&quot; vorgefunden</source>
        <translation>拡張子 &quot;.csv&quot; のファイルが見つかりません</translation>
    </message>
    <message>
        <source>Verfügbare Dateien</source>
        <translation>使用可能なファイル</translation>
    </message>
    <message>
        <source>Datei &quot;%1&quot; kann nicht gelesen werden</source>
        <translation>ファイル &quot;%1&quot; を読み込めません</translation>
    </message>
    <message>
        <source>Keine Einträge gefunden</source>
        <translation>エントリが見つかりません</translation>
    </message>
    <message>
        <source>%1 Einträge gefunden</source>
        <translation>%1 件のエントリが見つかりました</translation>
    </message>
</context>
<context>
    <name>DlgPlugUsbDev</name>
    <message>
        <source>Bitte Wechseldatenträger anschliessen</source>
        <translation>外部メディアを接続してください</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Kein USB Wechseldatenträger gefunden</source>
        <translation>USBメモリが見つかりません</translation>
    </message>
    <message>
        <source>Fehler ...

Kein Zugriff auf USB Wechseldatenträger</source>
        <translation>エラー ...

USBメモリにアクセスできません</translation>
    </message>
</context>
<context>
    <name>DlgQuestion</name>
    <message>
        <source>Ja</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>DlgSaveAs</name>
    <message>
        <source>Speichern als Messung</source>
        <translation>測定として保存</translation>
    </message>
    <message>
        <source>Exportieren im Format &quot;CSV&quot;</source>
        <translation>&quot;CSV&quot; 形式でエクスポート</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>DlgSelftest</name>
    <message>
        <source>System Selbsttest</source>
        <translation>システム自己診断</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Bestanden</source>
        <translation>合格</translation>
    </message>
</context>
<context>
    <name>DlgSensorInfo</name>
    <message>
        <source>Sensor Information</source>
        <translation>センサ情報</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>センサ</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Bereich</source>
        <translation>範囲</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Kalibrierdatum</source>
        <translation>校正日</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>残り時間</translation>
    </message>
    <message>
        <source>Feuchte</source>
        <translation>水分</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>DlgShutdown</name>
    <message>
        <source>Gerät wird abgeschaltet&lt;p&gt;in</source>
        <translation>まもなく電源オフ&lt;p&gt;残り</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>DlgStatement</name>
    <message>
        <source>Schliessen</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>DlgSystemInfo</name>
    <message>
        <source>System Information</source>
        <translation>システム情報</translation>
    </message>
    <message>
        <source>HMI-Anwendung:</source>
        <translation>HMIアプリ:</translation>
    </message>
    <message>
        <source>HMI-Board:</source>
        <translation>HMIボード:</translation>
    </message>
    <message>
        <source>MDev-Anwendung:</source>
        <translation>MDevアプリ:</translation>
    </message>
    <message>
        <source>MDev-Board:</source>
        <translation>MDevボード:</translation>
    </message>
    <message>
        <source>Luftfeuchte:</source>
        <translation>周囲湿度:</translation>
    </message>
    <message>
        <source>Luftdruck:</source>
        <translation>気圧:</translation>
    </message>
    <message>
        <source>Systemspannung:</source>
        <translation>システム電圧:</translation>
    </message>
    <message>
        <source>Kompressor-
Betriebsdauer:</source>
        <translation>コンプレッサ
運転時間:</translation>
    </message>
    <message>
        <source>[std:min]</source>
        <translation>[時:分]</translation>
    </message>
    <message>
        <source>Rückpumpvorgänge:</source>
        <translation>返送回数:</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Fehler bei Zugriff auf IP-Adresse.</source>
        <translation>IPアドレスへのアクセスエラーです。</translation>
    </message>
    <message>
        <source>Firmware der Sensoreinheit aktualisieren?</source>
        <translation>センサユニットのファームウェアを更新しますか？</translation>
    </message>
    <message>
        <source>Kompressor-Betriebsdauer zurücksetzen?</source>
        <translation>コンプレッサ運転時間をリセットしますか？</translation>
    </message>
    <message>
        <source>Anzahl der Rückpumpvorgänge zurücksetzen?</source>
        <translation>返送回数をリセットしますか？</translation>
    </message>
</context>
<context>
    <name>DlgViewMea</name>
    <message>
        <source>Daten der Messung</source>
        <translation>測定データ</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Diese Messung übertragen?</source>
        <translation>この測定を転送しますか？</translation>
    </message>
    <message>
        <source>Übertragung abgeschlossen</source>
        <translation>転送完了</translation>
    </message>
    <message>
        <source>Übertragung abgebrochen</source>
        <translation>転送を中止しました</translation>
    </message>
</context>
<context>
    <name>JobStateMachine</name>
    <message>
        <source>Messwertaufnahme</source>
        <translation>測定値取得</translation>
    </message>
    <message>
        <source>Ventil-Fehler</source>
        <translation>バルブエラー</translation>
    </message>
    <message>
        <source>Kompressor-Fehler</source>
        <translation>コンプレッサエラー</translation>
    </message>
    <message>
        <source>Drucksensor fehlerhaft</source>
        <translation>圧力センサ異常</translation>
    </message>
    <message>
        <source>Fehler in Depot-Einheit</source>
        <translation>貯留タンクユニットのエラー</translation>
    </message>
    <message>
        <source>Gasdepot zu voll</source>
        <translation>貯留タンク満杯</translation>
    </message>
    <message>
        <source>Eingangsdruck zu niedrig</source>
        <translation>入口圧力が低すぎます</translation>
    </message>
    <message>
        <source>Eingangsdruck zu hoch</source>
        <translation>入口圧力が高すぎます</translation>
    </message>
    <message>
        <source>Eingangsdruck zu hoch für Rückpumpvorgang</source>
        <translation>入口圧力が高すぎて返送できません</translation>
    </message>
    <message>
        <source>Gegendruck zu niedrig</source>
        <translation>背圧が低すぎます</translation>
    </message>
    <message>
        <source>Gegendruck zu hoch</source>
        <translation>背圧が高すぎます</translation>
    </message>
    <message>
        <source>Betriebsdruck zu niedrig</source>
        <translation>動作圧力が低すぎます</translation>
    </message>
    <message>
        <source>Betriebsdruck zu hoch</source>
        <translation>動作圧力が高すぎます</translation>
    </message>
    <message>
        <source>Depotdruck zu niedrig</source>
        <translation>タンク圧力が低すぎます</translation>
    </message>
    <message>
        <source>Depotdruck zu hoch</source>
        <translation>タンク圧力が高すぎます</translation>
    </message>
    <message>
        <source>Zeitüberschreitung bei Rückpumpvorgang</source>
        <translation>返送タイムアウト</translation>
    </message>
    <message>
        <source>Zeitüberschreitung bei Druckausgleich</source>
        <translation>均圧タイムアウト</translation>
    </message>
    <message>
        <source>k.a.</source>
        <translation>情報なし</translation>
    </message>
    <message>
        <source>Feuchtesensor fehlerhaft</source>
        <translation>水分センサ異常</translation>
    </message>
    <message>
        <source>Bereitstellung ist fehlgeschlagen</source>
        <translation>準備に失敗しました</translation>
    </message>
    <message>
        <source>Gas stark kontaminiert
Selbstreinigung wurde eingeleitet</source>
        <translation>ガスが著しく汚染されています
自己洗浄を開始しました</translation>
    </message>
    <message>
        <source>Druckausgleich</source>
        <translation>均圧</translation>
    </message>
</context>
<context>
    <name>MeaTable</name>
    <message>
        <source>heute</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
</context>
<context>
    <name>Product</name>
    <message>
        <source>&lt;b&gt;Orvane&lt;/b&gt; SF&lt;sub&gt;6&lt;/sub&gt; Analysator</source>
        <translation>&lt;b&gt;Orvane&lt;/b&gt; SF&lt;sub&gt;6&lt;/sub&gt; 分析計</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>n.v.</source>
        <translation>該当なし</translation>
    </message>
    <message>
        <source>MESSUNG %1</source>
        <translation>測定 %1</translation>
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
        <translation>一般</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Luftfeuchte</source>
        <translation>周囲湿度</translation>
    </message>
    <message>
        <source>Luftdruck</source>
        <translation>気圧</translation>
    </message>
    <message>
        <source>Durchflussdauer</source>
        <translation>通気時間</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>評価</translation>
    </message>
    <message>
        <source>Feuchte</source>
        <translation>水分</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Sens.werte</source>
        <translation>センサ値</translation>
    </message>
    <message>
        <source>Sensorwerte</source>
        <translation>センサ値</translation>
    </message>
    <message>
        <source>Max. Feuchte</source>
        <translation>最大水分</translation>
    </message>
    <message>
        <source>Grenzen</source>
        <translation>限界値</translation>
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
        <translation>圧力</translation>
    </message>
    <message>
        <source>Gasraum</source>
        <translation>ガス区画</translation>
    </message>
    <message>
        <source>Einlass</source>
        <translation>入口</translation>
    </message>
    <message>
        <source>Gegen</source>
        <translation>背圧</translation>
    </message>
    <message>
        <source>Betrieb</source>
        <translation>動作</translation>
    </message>
    <message>
        <source>Depot</source>
        <translation>貯留タンク</translation>
    </message>
    <message>
        <source>Sonstige</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>HMI-Anw.</source>
        <translation>HMIアプリ</translation>
    </message>
    <message>
        <source>HMI-Board</source>
        <translation>HMIボード</translation>
    </message>
    <message>
        <source>MDev-Anw.</source>
        <translation>MDevアプリ</translation>
    </message>
    <message>
        <source>MDev-Board</source>
        <translation>MDevボード</translation>
    </message>
    <message>
        <source>Sektion</source>
        <translation>セクション</translation>
    </message>
    <message>
        <source>Tage</source>
        <translation>日</translation>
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
        <translation>&lt;b&gt;Orvane&lt;/b&gt; SF&lt;sub&gt;6&lt;/sub&gt; 分析計</translation>
    </message>
    <message>
        <source>Druck an &lt;b&gt;1&lt;/b&gt;:</source>
        <translation>ポート &lt;b&gt;1&lt;/b&gt; の圧力:</translation>
    </message>
    <message>
        <source>&lt;sub&gt;Abs.&lt;/sub&gt;</source>
        <translation>&lt;sub&gt;絶対圧&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Messung</source>
        <translation>測定</translation>
    </message>
    <message>
        <source>Depot leeren</source>
        <translation>貯留タンク排出</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Messungen:</source>
        <translation>測定データ:</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Einheiten:</source>
        <translation>単位:</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>圧力</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Feuchte</source>
        <translation>水分</translation>
    </message>
    <message>
        <source>SF&lt;sub&gt;6&lt;/sub&gt;-Vol% in</source>
        <translation>SF&lt;sub&gt;6&lt;/sub&gt;-Vol% ベース</translation>
    </message>
    <message>
        <source>Liste der
Messungsnamen</source>
        <translation>測定名
リスト</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>System
Info</source>
        <translation>システム
情報</translation>
    </message>
    <message>
        <source>Datum &amp; 
Zeit</source>
        <translation>日付・
時刻</translation>
    </message>
    <message>
        <source>Automatische Dimmung</source>
        <translation>自動減光</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Sensor
Info</source>
        <translation>センサ
情報</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>System
Evakuierung </source>
        <translation>システム
真空引き </translation>
    </message>
    <message>
        <source>Werks-
einstellungen</source>
        <translation>工場出荷時
設定</translation>
    </message>
    <message>
        <source>Inspektions-
betriebsart</source>
        <translation>点検
モード</translation>
    </message>
    <message>
        <source>Selbsttest</source>
        <translation>自己診断</translation>
    </message>
    <message>
        <source>Minimaler Einlassdruck</source>
        <translation>最小入口圧力</translation>
    </message>
    <message>
        <source>Untergrenze SF&lt;sub&gt;6&lt;/sub&gt;</source>
        <translation>SF&lt;sub&gt;6&lt;/sub&gt; 下限</translation>
    </message>
    <message>
        <source>Durchflussdauer</source>
        <translation>通気時間</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Maximaler Einlassdruck</source>
        <translation>最大入口圧力</translation>
    </message>
    <message>
        <source>Obergrenze SO&lt;sub&gt;2&lt;/sub&gt;</source>
        <translation>SO&lt;sub&gt;2&lt;/sub&gt; 上限</translation>
    </message>
    <message>
        <source>Anzeige der Sensorwerte</source>
        <translation>センサ値の表示</translation>
    </message>
    <message>
        <source>nach</source>
        <translation>遅延</translation>
    </message>
    <message>
        <source>Obergrenze HF</source>
        <translation>HF 上限</translation>
    </message>
    <message>
        <source>Obergrenze Feuchte</source>
        <translation>水分上限</translation>
    </message>
    <message>
        <source>Maximaler Gegendruck</source>
        <translation>最大背圧</translation>
    </message>
    <message>
        <source>Rückpumpvorgang</source>
        <translation>返送</translation>
    </message>
    <message>
        <source>Depotleerung</source>
        <translation>タンク排出</translation>
    </message>
    <message>
        <source>Bereitstellung</source>
        <translation>準備</translation>
    </message>
    <message>
        <source>Interne Speicherkarte fehlt oder ist fehlerhaft</source>
        <translation>内部メモリカードがないか、故障しています</translation>
    </message>
    <message>
        <source>Interne Speicherkarte: Zugriffsfehler&lt;p&gt;&lt;i&gt;(System bitte neu starten)&lt;/i&gt;</source>
        <translation>内部メモリカード: アクセスエラー&lt;p&gt;&lt;i&gt;(システムを再起動してください)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>heute</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Gerät nicht betriebsbereit</source>
        <translation>装置は運転準備ができていません</translation>
    </message>
    <message>
        <source>Keine Sensoreinheit gefunden</source>
        <translation>センサユニットが見つかりません</translation>
    </message>
    <message>
        <source>Sensoreinheit ausgefallen</source>
        <translation>センサユニット故障</translation>
    </message>
    <message>
        <source>Sensoreinheit wieder in Betrieb</source>
        <translation>センサユニットが復帰しました</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Bitte Akku laden</source>
        <translation>バッテリーを充電してください</translation>
    </message>
    <message>
        <source>Kalibrierungseinstellung
SF&lt;sub&gt;6&lt;/sub&gt; in %1
wird nicht unterstützt.</source>
        <translation>校正設定
SF&lt;sub&gt;6&lt;/sub&gt; in %1
はサポートされていません。</translation>
    </message>
    <message>
        <source>Kalibrierungseinstellung für
%1
wird nicht unterstützt.</source>
        <translation>校正設定
%1
はサポートされていません。</translation>
    </message>
    <message>
        <source>Gehäuseinnentemperatur übersteigt die zulässige Grenze von %1!&lt;p&gt;&lt;i&gt;Gerät wird abgeschaltet.&lt;/i&gt;</source>
        <translation>筐体内部温度が許容上限 %1 を超えています！&lt;p&gt;&lt;i&gt;電源をオフにします。&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Gerät wieder betriebsbereit</source>
        <translation>装置は再び運転可能です</translation>
    </message>
    <message>
        <source>Keine Sensoren</source>
        <translation>センサなし</translation>
    </message>
    <message>
        <source>Nur bestückte Sensoren anzeigen</source>
        <translation>搭載センサのみ表示</translation>
    </message>
    <message>
        <source>Alle unterstützten Sensoren anzeigen</source>
        <translation>対応センサをすべて表示</translation>
    </message>
    <message>
        <source>Hauptventil</source>
        <translation>主バルブ</translation>
    </message>
    <message>
        <source>Einlassventil</source>
        <translation>入口バルブ</translation>
    </message>
    <message>
        <source>Druckausgangsventil</source>
        <translation>圧力出口バルブ</translation>
    </message>
    <message>
        <source>Auslassventil</source>
        <translation>排出バルブ</translation>
    </message>
    <message>
        <source>Depot Ventil</source>
        <translation>タンクバルブ</translation>
    </message>
    <message>
        <source>Freilauf Ventil</source>
        <translation>バイパスバルブ</translation>
    </message>
    <message>
        <source> geöffnet</source>
        <translation> 開</translation>
    </message>
    <message>
        <source> geschlossen</source>
        <translation> 閉</translation>
    </message>
    <message>
        <source>Kompressor ein</source>
        <translation>コンプレッサ オン</translation>
    </message>
    <message>
        <source>Kompressor aus</source>
        <translation>コンプレッサ オフ</translation>
    </message>
    <message>
        <source>Anzeige Flussplan</source>
        <translation>フロー図を表示</translation>
    </message>
    <message>
        <source>Anzeige Sensorwerte</source>
        <translation>センサ値を表示</translation>
    </message>
    <message>
        <source>Sensor %1</source>
        <translation>センサ %1</translation>
    </message>
    <message>
        <source> (%1 Tage überfällig)</source>
        <translation> (%1 日超過)</translation>
    </message>
    <message>
        <source> (läuft in %1 Tagen ab)</source>
        <translation> (%1 日後に期限)</translation>
    </message>
    <message>
        <source>Wartung empfohlen für folgenden Sensor:</source>
        <translation>次のセンサのメンテナンスを推奨します:</translation>
    </message>
    <message>
        <source>Wartung empfohlen für folgende Sensoren:</source>
        <translation>次のセンサのメンテナンスを推奨します:</translation>
    </message>
    <message>
        <source>Messung abgeschlossen</source>
        <translation>測定完了</translation>
    </message>
    <message>
        <source>Messung abgebrochen</source>
        <translation>測定を中止しました</translation>
    </message>
    <message>
        <source>Messung abgebrochen!

</source>
        <translation>測定を中止しました！

</translation>
    </message>
    <message>
        <source>Rückpumpvorgang abgeschlossen</source>
        <translation>返送完了</translation>
    </message>
    <message>
        <source>Rückpumpvorgang abgebrochen!

</source>
        <translation>返送を中止しました！

</translation>
    </message>
    <message>
        <source>Rückpumpvorgang abgebrochen</source>
        <translation>返送を中止しました</translation>
    </message>
    <message>
        <source>Depotleerung abgeschlossen</source>
        <translation>タンク排出完了</translation>
    </message>
    <message>
        <source>Depotleerung abgebrochen!

</source>
        <translation>タンク排出を中止しました！

</translation>
    </message>
    <message>
        <source>Depotleerung abgebrochen</source>
        <translation>タンク排出を中止しました</translation>
    </message>
    <message>
        <source>Bereitstellung abgebrochen!

</source>
        <translation>準備を中止しました！

</translation>
    </message>
    <message>
        <source>Vorgang abgebrochen</source>
        <translation>操作を中止しました</translation>
    </message>
    <message>
        <source>%1 Messungen durchgeführt.
</source>
        <translation>%1 回の測定を実施しました。
</translation>
    </message>
    <message>
        <source>Gerät Betriebsbereit</source>
        <translation>装置運転可能</translation>
    </message>
    <message>
        <source>Nächste Messung in ...</source>
        <translation>次の測定まで ...</translation>
    </message>
    <message>
        <source>Vorgang abgebrochen!

</source>
        <translation>操作を中止しました！

</translation>
    </message>
    <message>
        <source>Gerät betriebsbereit</source>
        <translation>装置運転可能</translation>
    </message>
    <message>
        <source>Gerät nur eingeschränkt betriebsbereit</source>
        <translation>装置は一部機能のみ運転可能です</translation>
    </message>
    <message>
        <source>Warnung!

</source>
        <translation>警告！

</translation>
    </message>
    <message>
        <source>Messung %1 von %2 gestartet</source>
        <translation>測定 %1/%2 を開始しました</translation>
    </message>
    <message>
        <source>Messung gestartet</source>
        <translation>測定を開始しました</translation>
    </message>
    <message>
        <source>Rückpumpvorgang %1 von %2 gestartet</source>
        <translation>返送 %1/%2 を開始しました</translation>
    </message>
    <message>
        <source>Rückpumpvorgang gestartet</source>
        <translation>返送を開始しました</translation>
    </message>
    <message>
        <source>Depotleerung gestartet</source>
        <translation>タンク排出を開始しました</translation>
    </message>
    <message>
        <source>Bereitschaft herstellen</source>
        <translation>準備中</translation>
    </message>
    <message>
        <source>Laufende Messung abbrechen?</source>
        <translation>実行中の測定を中止しますか？</translation>
    </message>
    <message>
        <source>Rückpumpvorgang abbrechen?</source>
        <translation>返送を中止しますか？</translation>
    </message>
    <message>
        <source>Depotleerung abbrechen?</source>
        <translation>タンク排出を中止しますか？</translation>
    </message>
    <message>
        <source>Bereitstellung abbrechen?</source>
        <translation>準備を中止しますか？</translation>
    </message>
    <message>
        <source>Vorgang abbrechen?</source>
        <translation>操作を中止しますか？</translation>
    </message>
    <message>
        <source>Die Speicherkapazität von %1 Messungen ist erreicht.&lt;p&gt;&lt;i&gt;Bitte Messungen löschen oder Option&lt;br&gt;&lt;b&gt;Automatischen Löschung&lt;/b&gt;&lt;br&gt;aktivieren.&lt;/i&gt;</source>
        <translation>保存容量 %1 件の測定に達しました。&lt;p&gt;&lt;i&gt;測定を削除するか、&lt;br&gt;&lt;b&gt;自動削除&lt;/b&gt;&lt;br&gt;オプションを有効にしてください。&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Die Speicherkapazität von %1 Messungen wird bei Durchführung der geplanten %2 Messungen überschritten.&lt;p&gt;&lt;i&gt;Bitte Messungen löschen oder Option&lt;br&gt;&lt;b&gt;Automatischen Löschung&lt;/b&gt;&lt;br&gt;aktivieren.&lt;/i&gt;</source>
        <translation>予定の %2 件の測定を実行すると、保存容量 %1 件を超えます。&lt;p&gt;&lt;i&gt;測定を削除するか、&lt;br&gt;&lt;b&gt;自動削除&lt;/b&gt;&lt;br&gt;オプションを有効にしてください。&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Mehrfachmessung abbrechen?</source>
        <translation>繰返し測定を中止しますか？</translation>
    </message>
    <message>
        <source>Mehrfachmessung abgebrochen</source>
        <translation>繰返し測定を中止しました</translation>
    </message>
    <message>
        <source>UNBENANNT</source>
        <translation>無題</translation>
    </message>
    <message>
        <source>Name der Messung oder Messstelle</source>
        <translation>測定名または測定箇所名</translation>
    </message>
    <message>
        <source>Messung gespeichert</source>
        <translation>測定を保存しました</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fehler ...&lt;/b&gt;&lt;br&gt;Messung konnte nicht gespeichert werden.</source>
        <translation>&lt;b&gt;エラー ...&lt;/b&gt;&lt;br&gt;測定を保存できませんでした。</translation>
    </message>
    <message>
        <source>Zeit gestellt</source>
        <translation>時刻を設定しました</translation>
    </message>
    <message>
        <source>Zeit konnte nicht gestellt werden</source>
        <translation>時刻を設定できませんでした</translation>
    </message>
    <message>
        <source>Sprache geändert</source>
        <translation>言語を変更しました</translation>
    </message>
    <message>
        <source>System evakuieren?</source>
        <translation>システムを真空引きしますか？</translation>
    </message>
    <message>
        <source>Evakuierung eingeleitet</source>
        <translation>真空引きを開始しました</translation>
    </message>
    <message>
        <source>Evakuierung beendet</source>
        <translation>真空引きを終了しました</translation>
    </message>
    <message>
        <source>Inspektionsbetriebsart deaktiviert</source>
        <translation>点検モードを無効にしました</translation>
    </message>
    <message>
        <source>Zur Aktivierung der Inspektionsbetriebsart&lt;br&gt;bitte USB Schlüssel anschliessen.</source>
        <translation>点検モードを有効にするには&lt;br&gt;USBキーを接続してください。</translation>
    </message>
    <message>
        <source>Keine Schlüsseldatei gefunden</source>
        <translation>キーファイルが見つかりません</translation>
    </message>
    <message>
        <source>Falscher Schlüssel</source>
        <translation>キーが正しくありません</translation>
    </message>
    <message>
        <source>Inspektionsbetriebsart aktiviert</source>
        <translation>点検モードを有効にしました</translation>
    </message>
    <message>
        <source>Bei mehr als %1
Messungen:
Älteste löschen</source>
        <translation>測定が %1 件を
超えたら:
古い順に削除</translation>
    </message>
    <message>
        <source>Druckeinheit geändert</source>
        <translation>圧力単位を変更しました</translation>
    </message>
    <message>
        <source>Feuchteeinheit geändert</source>
        <translation>水分単位を変更しました</translation>
    </message>
    <message>
        <source>Temperatureinheit geändert</source>
        <translation>温度単位を変更しました</translation>
    </message>
    <message>
        <source>Kalibrierungsauswahl geändert auf %1</source>
        <translation>校正選択を %1 に変更しました</translation>
    </message>
    <message>
        <source>Ausgewählte Messung übertragen?</source>
        <translation>選択した測定を転送しますか？</translation>
    </message>
    <message>
        <source>Messung übertragen?</source>
        <translation>測定を転送しますか？</translation>
    </message>
    <message>
        <source>Alle vorhandenen %1 Messungen übertragen?</source>
        <translation>全 %1 件の測定を転送しますか？</translation>
    </message>
    <message>
        <source>Übertragung abgeschlossen</source>
        <translation>転送完了</translation>
    </message>
    <message>
        <source>Übertragung abgebrochen</source>
        <translation>転送を中止しました</translation>
    </message>
    <message>
        <source>Ausgewählte Messung löschen?</source>
        <translation>選択した測定を削除しますか？</translation>
    </message>
    <message>
        <source>Messung gelöscht</source>
        <translation>測定を削除しました</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fehler ...&lt;/b&gt;&lt;br&gt;Messung konnte nicht gelöscht werden.</source>
        <translation>&lt;b&gt;エラー ...&lt;/b&gt;&lt;br&gt;測定を削除できませんでした。</translation>
    </message>
    <message>
        <source>Messung löschen?</source>
        <translation>測定を削除しますか？</translation>
    </message>
    <message>
        <source>Alle vorhandenen %1 Messungen löschen?</source>
        <translation>全 %1 件の測定を削除しますか？</translation>
    </message>
    <message>
        <source>Das Löschen der Messungen kann nicht rückgängig gemacht werden.

Messungen wirklich löschen?
</source>
        <translation>測定の削除は元に戻せません。

本当に削除しますか？
</translation>
    </message>
    <message>
        <source>Alle Messungen gelöscht</source>
        <translation>全測定を削除しました</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fehler ...&lt;/b&gt;&lt;br&gt;%1 Messungen konnten nicht gelöscht werden.</source>
        <translation>&lt;b&gt;エラー ...&lt;/b&gt;&lt;br&gt;%1 件の測定を削除できませんでした。</translation>
    </message>
    <message>
        <source>Umgebungsdruckkorrektur aktualisiert</source>
        <translation>大気圧補正を更新しました</translation>
    </message>
    <message>
        <source>Quereinfluss angepasst</source>
        <translation>干渉補正を調整しました</translation>
    </message>
    <message>
        <source>Sensoreinheit ohne gültige Firmware</source>
        <translation>センサのファームウェアが無効です</translation>
    </message>
    <message>
        <source>Firmware der Sensoreinheit aktualisieren?</source>
        <translation>センサユニットのファームウェアを更新しますか？</translation>
    </message>
</context>
</TS>
