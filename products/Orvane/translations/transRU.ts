<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="de_DE">
<context>
    <name>DlgDateTime</name>
    <message>
        <source>Einstellung Datum &amp; Zeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jahr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Januar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Februar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>März</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>April</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mai</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Juni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Juli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>August</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>September</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oktober</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>November</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dezember</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Std</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DlgEmptyDepot</name>
    <message>
        <source>Depot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depot leeren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>durch Anschluss &lt;b&gt;1&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>durch Anschluss &lt;b&gt;2&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Externes Behältnis mit einbeziehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an Anschluss &lt;b&gt;3&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(drucklos)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(max. %1 %2 abs.)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DlgError</name>
    <message>
        <source>Nr:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DlgEvacuation</name>
    <message>
        <source>System Evakuierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;i&gt;Gerät nun bereit zur Evakuierung durch Anschluss 1&lt;/i&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktueller Druck: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Druckverhältnisse im Inneren des Gerätes sind noch unausgeglichen.&lt;p&gt;&lt;b&gt;Evakuierung trozdem Abbrechen?&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ventil %1 konnte nicht geöffnet werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ventil %1 konnte nicht geschlossen werden.&lt;p&gt;Alle Ventile wurden in Grundstellung geschickt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ventil %1 konnte nicht geschlossen werden.&lt;p&gt;Die Sensoreinheit bestätigt die Grundstellung der Ventile nicht.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DlgFactorySettings</name>
    <message>
        <source>Werkseinstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Touchscreen kalibieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Einstellungen auf Werksvorgaben zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Gerät wird neu gestartet)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Touchscreen-Kalibrierung kann nicht angefordert werden.

Das Gerät wird nicht neu gestartet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Werkseinstellungen können nicht gespeichert werden.

Das Gerät wird nicht neu gestartet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DlgFileList</name>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DlgIPAdr</name>
    <message>
        <source>Einstellung IP Adresse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DlgInnerPressWarning</name>
    <message>
        <source>&lt;i&gt;Betriebsdruck im Inneren des Systems ist unausgeglichen:&lt;/i&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;i&gt;Bitte mittels Anschluss 3 ausgleichen&lt;/i&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abschalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ... ungültig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(zu niedrig)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(zu hoch)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DlgKeyboard</name>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ü</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>J</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ö</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ä</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>_</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DlgLanguage</name>
    <message>
        <source>Sprachauswahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DlgLowBatt</name>
    <message>
        <source>Schliessen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DlgMDFirmware</name>
    <message>
        <source>Firmware-Aktualisierung Sensoreinheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programmierung ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Sensoreinheit gefunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Programmlader-Modul gefunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falscher Boardtyp

Gefunden: 0x%1, Vorgesehen: 0x%2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler bei Programmierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verifizierung ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verifizierungsfehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgeschlossen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Aktualisierung erfolgreich
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler bei Programmierung der Sensoreinheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Firmware zur Aktualisierung vorhanden</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DlgMeaCopy</name>
    <message>
        <source>Daten übertragen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Zugriff auf Messdateien
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Messungen vorhanden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler auf Wechseldatenträger:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zielverzeichnis kann nicht erstellt werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messung wird übertragen ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Messungen werden übertragen ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopiervorgang abgeschlossen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopiervorgang abgebrochen ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wechseldatenträger ist voll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler bei Übertragung der Messung</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DlgMeaFollowUp</name>
    <message>
        <source>Weitere Aktion ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weitere Messung starten ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depot leeren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>durch Anschluss &lt;b&gt;1&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>durch Anschluss &lt;b&gt;2&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine weitere Aktion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(max. %1 %2 abs.)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DlgMeaResult</name>
    <message>
        <source>Messung beendet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feuchte:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ergebnis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht Bestanden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bestanden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n.v.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DlgMeaStart</name>
    <message>
        <source>Messung starten ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Messung mit internem SF&lt;sub&gt;6&lt;/sub&gt;-Depot&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depotinhalt im Anschluss
sofort zurückpumpen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mehrfach-Messungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeitintervall:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Messung mit externem SF&lt;sub&gt;6&lt;/sub&gt;-Behälter&lt;/b&gt;&lt;i&gt;&lt;br&gt;an Anschluss &lt;b&gt;3&lt;/b&gt; (drucklos)&lt;/i&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Messung mit internem Depot&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Messung mit externem Behälter&lt;/b&gt;&lt;i&gt;&lt;br&gt;an Anschluss &lt;b&gt;3&lt;/b&gt; (drucklos)&lt;/i&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>45 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1:30 h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2:30 h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9 h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12 h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24 h</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DlgNameList</name>
    <message>
        <source>Liste der Namen wurde auf die
Höchstmenge von %1 Einträgen begrenzt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wechseldatenträger ist voll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste der Messungsnamen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eintrag

%1

aus Liste entfernen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste der Messungsnamen komplett löschen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste der Messungsnamen exportieren?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopiervorgang abgeschlossen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopiervorgang fehlgeschlagen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste mit Messungsnamen importieren?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler ...

Inhalt des USB Wechseldatenträgers
kann nicht gelesen werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Datei mit Endung &quot;.csv&quot; vorgefunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verfügbare Dateien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei &quot;%1&quot; kann nicht gelesen werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Einträge gefunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Einträge gefunden</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DlgPlugUsbDev</name>
    <message>
        <source>Bitte Wechseldatenträger anschliessen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein USB Wechseldatenträger gefunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler ...

Kein Zugriff auf USB Wechseldatenträger</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DlgQuestion</name>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DlgSaveAs</name>
    <message>
        <source>Speichern als Messung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportieren im Format &quot;CSV&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DlgSelftest</name>
    <message>
        <source>System Selbsttest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bestanden</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DlgSensorInfo</name>
    <message>
        <source>Sensor Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bereich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalibrierdatum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feuchte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DlgShutdown</name>
    <message>
        <source>Gerät wird abgeschaltet&lt;p&gt;in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DlgStatement</name>
    <message>
        <source>Schliessen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DlgSystemInfo</name>
    <message>
        <source>System Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HMI-Anwendung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HMI-Board:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MDev-Anwendung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MDev-Board:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luftfeuchte:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luftdruck:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Systemspannung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kompressor-
Betriebsdauer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[std:min]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rückpumpvorgänge:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler bei Zugriff auf IP-Adresse.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware der Sensoreinheit aktualisieren?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kompressor-Betriebsdauer zurücksetzen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl der Rückpumpvorgänge zurücksetzen?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DlgViewMea</name>
    <message>
        <source>Daten der Messung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diese Messung übertragen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übertragung abgeschlossen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übertragung abgebrochen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JobStateMachine</name>
    <message>
        <source>Messwertaufnahme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ventil-Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kompressor-Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drucksensor fehlerhaft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler in Depot-Einheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gasdepot zu voll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eingangsdruck zu niedrig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eingangsdruck zu hoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eingangsdruck zu hoch für Rückpumpvorgang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gegendruck zu niedrig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gegendruck zu hoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betriebsdruck zu niedrig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betriebsdruck zu hoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depotdruck zu niedrig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depotdruck zu hoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeitüberschreitung bei Rückpumpvorgang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeitüberschreitung bei Druckausgleich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>k.a.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feuchtesensor fehlerhaft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bereitstellung ist fehlgeschlagen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas stark kontaminiert
Selbstreinigung wurde eingeleitet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Druckausgleich</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MeaTable</name>
    <message>
        <source>heute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Product</name>
    <message>
        <source>&lt;b&gt;Orvane&lt;/b&gt; SF&lt;sub&gt;6&lt;/sub&gt; Analysator</source>
        <translation>&lt;b&gt;Orvane&lt;/b&gt; SF&lt;sub&gt;6&lt;/sub&gt; Analysator</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>n.v.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MESSUNG %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt; Max.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; Min.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bestanden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht bestanden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luftfeuchte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luftdruck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durchflussdauer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feuchte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sens.werte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensorwerte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. Feuchte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grenzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Druck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gasraum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einlass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betrieb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sonstige</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HMI-Anw.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HMI-Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MDev-Anw.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MDev-Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sektion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jahre</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WndMain</name>
    <message>
        <source>&lt;b&gt;Orvane&lt;/b&gt; SF&lt;sub&gt;6&lt;/sub&gt; Analysator</source>
        <translation>&lt;b&gt;Orvane&lt;/b&gt; SF&lt;sub&gt;6&lt;/sub&gt; Analysator</translation>
    </message>
    <message>
        <source>Druck an &lt;b&gt;1&lt;/b&gt;:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;sub&gt;Abs.&lt;/sub&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depot leeren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messungen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einheiten:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Druck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feuchte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SF&lt;sub&gt;6&lt;/sub&gt;-Vol% in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste der
Messungsnamen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System
Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum &amp; 
Zeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatische Dimmung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor
Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System
Evakuierung </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Werks-
einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspektions-
betriebsart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selbsttest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimaler Einlassdruck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untergrenze SF&lt;sub&gt;6&lt;/sub&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durchflussdauer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximaler Einlassdruck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obergrenze SO&lt;sub&gt;2&lt;/sub&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzeige der Sensorwerte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obergrenze HF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obergrenze Feuchte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximaler Gegendruck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rückpumpvorgang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depotleerung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bereitstellung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interne Speicherkarte fehlt oder ist fehlerhaft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interne Speicherkarte: Zugriffsfehler&lt;p&gt;&lt;i&gt;(System bitte neu starten)&lt;/i&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>heute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gerät nicht betriebsbereit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Sensoreinheit gefunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensoreinheit ausgefallen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensoreinheit wieder in Betrieb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte Akku laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalibrierungseinstellung
SF&lt;sub&gt;6&lt;/sub&gt; in %1
wird nicht unterstützt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalibrierungseinstellung für
%1
wird nicht unterstützt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gehäuseinnentemperatur übersteigt die zulässige Grenze von %1!&lt;p&gt;&lt;i&gt;Gerät wird abgeschaltet.&lt;/i&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gerät wieder betriebsbereit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Sensoren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nur bestückte Sensoren anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle unterstützten Sensoren anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hauptventil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einlassventil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Druckausgangsventil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auslassventil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depot Ventil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freilauf Ventil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> geöffnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> geschlossen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kompressor ein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kompressor aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzeige Flussplan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzeige Sensorwerte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (%1 Tage überfällig)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (läuft in %1 Tagen ab)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wartung empfohlen für folgenden Sensor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wartung empfohlen für folgende Sensoren:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messung abgeschlossen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messung abgebrochen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messung abgebrochen!

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rückpumpvorgang abgeschlossen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rückpumpvorgang abgebrochen!

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rückpumpvorgang abgebrochen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depotleerung abgeschlossen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depotleerung abgebrochen!

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depotleerung abgebrochen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bereitstellung abgebrochen!

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorgang abgebrochen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Messungen durchgeführt.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gerät Betriebsbereit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nächste Messung in ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorgang abgebrochen!

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gerät betriebsbereit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gerät nur eingeschränkt betriebsbereit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warnung!

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messung %1 von %2 gestartet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messung gestartet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rückpumpvorgang %1 von %2 gestartet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rückpumpvorgang gestartet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depotleerung gestartet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bereitschaft herstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laufende Messung abbrechen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rückpumpvorgang abbrechen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depotleerung abbrechen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bereitstellung abbrechen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorgang abbrechen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Speicherkapazität von %1 Messungen ist erreicht.&lt;p&gt;&lt;i&gt;Bitte Messungen löschen oder Option&lt;br&gt;&lt;b&gt;Automatischen Löschung&lt;/b&gt;&lt;br&gt;aktivieren.&lt;/i&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Speicherkapazität von %1 Messungen wird bei Durchführung der geplanten %2 Messungen überschritten.&lt;p&gt;&lt;i&gt;Bitte Messungen löschen oder Option&lt;br&gt;&lt;b&gt;Automatischen Löschung&lt;/b&gt;&lt;br&gt;aktivieren.&lt;/i&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mehrfachmessung abbrechen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mehrfachmessung abgebrochen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNBENANNT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name der Messung oder Messstelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messung gespeichert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Fehler ...&lt;/b&gt;&lt;br&gt;Messung konnte nicht gespeichert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeit gestellt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeit konnte nicht gestellt werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprache geändert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System evakuieren?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evakuierung eingeleitet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evakuierung beendet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspektionsbetriebsart deaktiviert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zur Aktivierung der Inspektionsbetriebsart&lt;br&gt;bitte USB Schlüssel anschliessen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Schlüsseldatei gefunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falscher Schlüssel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspektionsbetriebsart aktiviert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bei mehr als %1
Messungen:
Älteste löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Druckeinheit geändert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feuchteeinheit geändert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperatureinheit geändert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalibrierungsauswahl geändert auf %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgewählte Messung übertragen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messung übertragen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle vorhandenen %1 Messungen übertragen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übertragung abgeschlossen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übertragung abgebrochen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgewählte Messung löschen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messung gelöscht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Fehler ...&lt;/b&gt;&lt;br&gt;Messung konnte nicht gelöscht werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messung löschen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle vorhandenen %1 Messungen löschen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Löschen der Messungen kann nicht rückgängig gemacht werden.

Messungen wirklich löschen?
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Messungen gelöscht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Fehler ...&lt;/b&gt;&lt;br&gt;%1 Messungen konnten nicht gelöscht werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Umgebungsdruckkorrektur aktualisiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quereinfluss angepasst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensoreinheit ohne gültige Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware der Sensoreinheit aktualisieren?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
