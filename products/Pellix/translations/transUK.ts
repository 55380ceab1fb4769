<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>DlgDateTime</name>
    <message>
        <source>Einstellung Datum &amp; Zeit</source>
        <translation>Set date &amp; time</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Jahr</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Januar</source>
        <translation>January</translation>
    </message>
    <message>
        <source>Februar</source>
        <translation>February</translation>
    </message>
    <message>
        <source>März</source>
        <translation>March</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>Mai</source>
        <translation>May</translation>
    </message>
    <message>
        <source>Juni</source>
        <translation>June</translation>
    </message>
    <message>
        <source>Juli</source>
        <translation>July</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>Oktober</source>
        <translation>October</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>Dezember</source>
        <translation>December</translation>
    </message>
    <message>
        <source>Std</source>
        <translation>Hr</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Sek</source>
        <translation>Sec</translation>
    </message>
    <message>
        <source>Stellen</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DlgEmptyDepot</name>
    <message>
        <source>Depot</source>
        <translation>Storage</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Depot leeren</source>
        <translation>Empty storage</translation>
    </message>
    <message>
        <source>durch Anschluss &lt;b&gt;1&lt;/b&gt;</source>
        <translation>via port &lt;b&gt;1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>durch Anschluss &lt;b&gt;2&lt;/b&gt;</source>
        <translation>via port &lt;b&gt;2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Externes Behältnis mit einbeziehen</source>
        <translation>Include external container</translation>
    </message>
    <message>
        <source>an Anschluss &lt;b&gt;3&lt;/b&gt;</source>
        <translation>at port &lt;b&gt;3&lt;/b&gt;</translation>
    </message>
    <message>
        <source>(drucklos)</source>
        <translation>(unpressurised)</translation>
    </message>
    <message>
        <source>(max. %1 %2 abs.)</source>
        <translation>(max. %1 %2 abs.)</translation>
    </message>
</context>
<context>
    <name>DlgError</name>
    <message>
        <source>Nr:</source>
        <translation>No:</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>DlgEvacuation</name>
    <message>
        <source>System Evakuierung</source>
        <translation>System evacuation</translation>
    </message>
    <message>
        <source>&lt;i&gt;Gerät nun bereit zur Evakuierung durch Anschluss 1&lt;/i&gt;</source>
        <translation>&lt;i&gt;Instrument now ready for evacuation via port 1&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Aktueller Druck: </source>
        <translation>Current pressure: </translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Die Druckverhältnisse im Inneren des Gerätes sind noch unausgeglichen.&lt;p&gt;&lt;b&gt;Evakuierung trozdem Abbrechen?&lt;/b&gt;</source>
        <translation>The pressures inside the instrument are not yet balanced.&lt;p&gt;&lt;b&gt;Cancel evacuation anyway?&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Ventil %1 konnte nicht geöffnet werden.</source>
        <translation>Valve %1 could not be opened.</translation>
    </message>
    <message>
        <source>Ventil %1 konnte nicht geschlossen werden.&lt;p&gt;Alle Ventile wurden in Grundstellung geschickt.</source>
        <translation>Valve %1 could not be closed.&lt;p&gt;All valves have been set to home position.</translation>
    </message>
    <message>
        <source>Ventil %1 konnte nicht geschlossen werden.&lt;p&gt;Die Sensoreinheit bestätigt die Grundstellung der Ventile nicht.</source>
        <translation>Valve %1 could not be closed.&lt;p&gt;The sensor unit does not confirm the home position of the valves.</translation>
    </message>
</context>
<context>
    <name>DlgFactorySettings</name>
    <message>
        <source>Werkseinstellungen</source>
        <translation>Factory settings</translation>
    </message>
    <message>
        <source>Alle Einstellungen auf Werksvorgaben zurücksetzen?</source>
        <translation>Reset all settings to factory defaults?</translation>
    </message>
    <message>
        <source>(Gerät wird neu gestartet)</source>
        <translation>(Instrument will restart)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Touchscreen-Kalibrierung kann nicht angefordert werden.

Das Gerät wird nicht neu gestartet.</source>
        <translation>Touchscreen calibration cannot be requested.

The instrument will not restart.</translation>
    </message>
    <message>
        <source>Werkseinstellungen können nicht gespeichert werden.

Das Gerät wird nicht neu gestartet.</source>
        <translation>The factory settings cannot be stored.

The instrument will not restart.</translation>
    </message>
</context>
<context>
    <name>DlgFileList</name>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DlgGridPointArray2D</name>
    <message>
        <source>Umgebungsdruckkorrektur</source>
        <translation>Ambient pressure correction</translation>
    </message>
    <message>
        <source>Werkseinstellung</source>
        <translation>Factory setting</translation>
    </message>
    <message>
        <source>Anwenden</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fehler&lt;/b&gt;:&lt;p&gt;Stützpunktdatei &quot;%1&quot; konnte nicht geschrieben werden.</source>
        <translation>&lt;b&gt;Error&lt;/b&gt;:&lt;p&gt;Grid point file &quot;%1&quot; could not be written.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fehler&lt;/b&gt;:&lt;p&gt;Stützpunktdatei &quot;%1&quot; nicht gefunden.</source>
        <translation>&lt;b&gt;Error&lt;/b&gt;:&lt;p&gt;Grid point file &quot;%1&quot; not found.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fehler&lt;/b&gt;:&lt;p&gt;Format der Stützpunkte fehlerhaft.</source>
        <translation>&lt;b&gt;Error&lt;/b&gt;:&lt;p&gt;Grid point format invalid.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fehler&lt;/b&gt;:&lt;p&gt;Maximal 6x6 Stützpunkte.</source>
        <translation>&lt;b&gt;Error&lt;/b&gt;:&lt;p&gt;Maximum 6x6 grid points.</translation>
    </message>
    <message>
        <source>Tabelle mit Stützpunktwerten von USB-Medium laden?</source>
        <translation>Load grid point table from USB drive?</translation>
    </message>
    <message>
        <source>Stützpunkte erfolgreich importiert.</source>
        <translation>Grid points imported successfully.</translation>
    </message>
    <message>
        <source>Tabelle mit Stützpunktwerten auf USB-Medium speichern?</source>
        <translation>Save grid point table to USB drive?</translation>
    </message>
    <message>
        <source>Stützpunktdatei &quot;%1&quot; geschrieben.</source>
        <translation>Grid point file &quot;%1&quot; written.</translation>
    </message>
    <message>
        <source>Alle Stützpunktwerte löschen?</source>
        <translation>Delete all grid point values?</translation>
    </message>
    <message>
        <source>Alle Stützpunktwerte auf Werkseinstellungen zurücksetzen?</source>
        <translation>Reset all grid point values to factory settings?</translation>
    </message>
    <message>
        <source>Umgebungsdruckkorrektur anwenden?</source>
        <translation>Apply ambient pressure correction?</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fehler&lt;/b&gt;:&lt;p&gt;%1. X-Achsen-Stützstelle %2 außerhalb des gültigen Bereiches von %3 .. %4.</source>
        <translation>&lt;b&gt;Error&lt;/b&gt;:&lt;p&gt;X-axis grid point %1 (%2) outside the valid range %3 .. %4.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fehler&lt;/b&gt;:&lt;p&gt;X-Achsen-Stützstellen sind nicht aufsteigend.</source>
        <translation>&lt;b&gt;Error&lt;/b&gt;:&lt;p&gt;X-axis grid points are not ascending.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fehler&lt;/b&gt;:&lt;p&gt;%1. Y-Achsen-Stützstelle %2 außerhalb des gültigen Bereiches von %3 .. %4.</source>
        <translation>&lt;b&gt;Error&lt;/b&gt;:&lt;p&gt;Y-axis grid point %1 (%2) outside the valid range %3 .. %4.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fehler&lt;/b&gt;:&lt;p&gt;Y-Achsen-Stützstellen sind nicht aufsteigend.</source>
        <translation>&lt;b&gt;Error&lt;/b&gt;:&lt;p&gt;Y-axis grid points are not ascending.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fehler&lt;/b&gt;:&lt;p&gt;Stützstelle(%1,%2) mit Wert %3 außerhalb des gültigen Bereiches von %4 .. %5.</source>
        <translation>&lt;b&gt;Error&lt;/b&gt;:&lt;p&gt;Grid point (%1,%2) with value %3 outside the valid range %4 .. %5.</translation>
    </message>
</context>
<context>
    <name>DlgIPAdr</name>
    <message>
        <source>Einstellung IP Adresse</source>
        <translation>IP address setting</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DlgInfluenceO2Novec</name>
    <message>
        <source>Einfluss O&lt;sub&gt;2&lt;/sub&gt; auf Novec 4710</source>
        <translation>Influence of O&lt;sub&gt;2&lt;/sub&gt; on Novec 4710</translation>
    </message>
    <message>
        <source>Anwenden</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DlgInnerPressWarning</name>
    <message>
        <source>&lt;i&gt;Betriebsdruck im Inneren des Systems ist unausgeglichen:&lt;/i&gt;</source>
        <translation>&lt;i&gt;Operating pressure inside the system is unbalanced:&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;i&gt;Bitte mittels Anschluss 3 ausgleichen&lt;/i&gt;</source>
        <translation>&lt;i&gt;Please equalise via port 3&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Abschalten</source>
        <translation>Switch off</translation>
    </message>
    <message>
        <source> ... ungültig</source>
        <translation> ... invalid</translation>
    </message>
    <message>
        <source>(zu niedrig)</source>
        <translation>(too low)</translation>
    </message>
    <message>
        <source>(zu hoch)</source>
        <translation>(too high)</translation>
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
        <translation>+</translation>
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
        <translation>(</translation>
    </message>
    <message>
        <source>+</source>
        <translation>)</translation>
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
        <translation>@</translation>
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
        <translation>Ok</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DlgLanguage</name>
    <message>
        <source>Sprachauswahl</source>
        <translation>Language selection</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DlgLowBatt</name>
    <message>
        <source>Schliessen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>DlgMDFirmware</name>
    <message>
        <source>Firmware-Aktualisierung Sensoreinheit</source>
        <translation>Sensor unit firmware update</translation>
    </message>
    <message>
        <source>Programmierung ...</source>
        <translation>Programming ...</translation>
    </message>
    <message>
        <source>Keine Sensoreinheit gefunden</source>
        <translation>No sensor unit found</translation>
    </message>
    <message>
        <source>Kein Programmlader-Modul gefunden</source>
        <translation>No program loader module found</translation>
    </message>
    <message>
        <source>Falscher Boardtyp

Gefunden: 0x%1, Vorgesehen: 0x%2
</source>
        <translation>Wrong board type

Found: 0x%1, expected: 0x%2
</translation>
    </message>
    <message>
        <source>Fehler bei Programmierung</source>
        <translation>Programming error</translation>
    </message>
    <message>
        <source>Verifizierung ...</source>
        <translation>Verifying ...</translation>
    </message>
    <message>
        <source>Verifizierungsfehler</source>
        <translation>Verification error</translation>
    </message>
    <message>
        <source>Abgeschlossen</source>
        <translation>Completed</translation>
    </message>
    <message>
        <source>
Aktualisierung erfolgreich
</source>
        <translation>
Update successful
</translation>
    </message>
    <message>
        <source>Fehler bei Programmierung der Sensoreinheit</source>
        <translation>Error programming the sensor unit</translation>
    </message>
    <message>
        <source>Keine Firmware zur Aktualisierung vorhanden</source>
        <translation>No firmware available for the update</translation>
    </message>
</context>
<context>
    <name>DlgMeaCopy</name>
    <message>
        <source>Daten übertragen</source>
        <translation>Transfer data</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Fehler ...</source>
        <translation>Error ...</translation>
    </message>
    <message>
        <source>Kein Zugriff auf Messdateien
</source>
        <translation>No access to measurement files
</translation>
    </message>
    <message>
        <source>Keine Messungen vorhanden</source>
        <translation>No measurements available</translation>
    </message>
    <message>
        <source>Fehler auf Wechseldatenträger:</source>
        <translation>Error on removable drive:</translation>
    </message>
    <message>
        <source>Zielverzeichnis kann nicht erstellt werden</source>
        <translation>Target folder cannot be created</translation>
    </message>
    <message>
        <source>Messung wird übertragen ...</source>
        <translation>Transferring measurement ...</translation>
    </message>
    <message>
        <source>%1 Messungen werden übertragen ...</source>
        <translation>Transferring %1 measurements ...</translation>
    </message>
    <message>
        <source>Kopiervorgang abgeschlossen</source>
        <translation>Copying completed</translation>
    </message>
    <message>
        <source>Kopiervorgang abgebrochen ...</source>
        <translation>Copying aborted ...</translation>
    </message>
    <message>
        <source>Wechseldatenträger ist voll</source>
        <translation>Removable drive is full</translation>
    </message>
    <message>
        <source>Fehler bei Übertragung der Messung</source>
        <translation>Error transferring measurement</translation>
    </message>
</context>
<context>
    <name>DlgMeaFollowUp</name>
    <message>
        <source>Weitere Aktion ...</source>
        <translation>Next action ...</translation>
    </message>
    <message>
        <source>Messung</source>
        <translation>Measurement</translation>
    </message>
    <message>
        <source>Weitere Messung starten ...</source>
        <translation>Start another measurement ...</translation>
    </message>
    <message>
        <source>Depot leeren</source>
        <translation>Empty storage</translation>
    </message>
    <message>
        <source>durch Anschluss &lt;b&gt;1&lt;/b&gt;</source>
        <translation>via port &lt;b&gt;1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>durch Anschluss &lt;b&gt;2&lt;/b&gt;</source>
        <translation>via port &lt;b&gt;2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Keine weitere Aktion</source>
        <translation>No further action</translation>
    </message>
    <message>
        <source>(max. %1 %2 abs.)</source>
        <translation>(max. %1 %2 abs.)</translation>
    </message>
</context>
<context>
    <name>DlgMeaResult</name>
    <message>
        <source>Messung beendet</source>
        <translation>Measurement finished</translation>
    </message>
    <message>
        <source>Novec 4710:</source>
        <translation>Novec 4710:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Feuchte:</source>
        <translation>Humidity:</translation>
    </message>
    <message>
        <source>Ergebnis:</source>
        <translation>Result:</translation>
    </message>
    <message>
        <source>Nicht Bestanden</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Bestanden</source>
        <translation>Passed</translation>
    </message>
    <message>
        <source>n.v.</source>
        <translation>n/a</translation>
    </message>
</context>
<context>
    <name>DlgMeaStart</name>
    <message>
        <source>Messung starten ...</source>
        <translation>Start measurement ...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Depotinhalt im Anschluss
sofort zurückpumpen</source>
        <translation>Pump back storage contents
immediately afterwards</translation>
    </message>
    <message>
        <source>Mehrfach-Messungen</source>
        <translation>Multiple measurements</translation>
    </message>
    <message>
        <source>Anzahl:</source>
        <translation>Count:</translation>
    </message>
    <message>
        <source>Zeitintervall:</source>
        <translation>Interval:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>&lt;b&gt;Messung mit internem Depot&lt;/b&gt;</source>
        <translation>&lt;b&gt;Measurement with internal storage&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Messung mit externem Behälter&lt;/b&gt;&lt;i&gt;&lt;br&gt;an Anschluss &lt;b&gt;3&lt;/b&gt; (drucklos)&lt;/i&gt;</source>
        <translation>&lt;b&gt;Measurement with external container&lt;/b&gt;&lt;i&gt;&lt;br&gt;at port &lt;b&gt;3&lt;/b&gt; (unpressurised)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1 min</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 min</translation>
    </message>
    <message>
        <source>10 min</source>
        <translation>10 min</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 min</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 min</translation>
    </message>
    <message>
        <source>45 min</source>
        <translation>45 min</translation>
    </message>
    <message>
        <source>1 h</source>
        <translation>1 h</translation>
    </message>
    <message>
        <source>1:30 h</source>
        <translation>1:30 h</translation>
    </message>
    <message>
        <source>2 h</source>
        <translation>2 h</translation>
    </message>
    <message>
        <source>2:30 h</source>
        <translation>2:30 h</translation>
    </message>
    <message>
        <source>3 h</source>
        <translation>3 h</translation>
    </message>
    <message>
        <source>4 h</source>
        <translation>4 h</translation>
    </message>
    <message>
        <source>5 h</source>
        <translation>5 h</translation>
    </message>
    <message>
        <source>6 h</source>
        <translation>6 h</translation>
    </message>
    <message>
        <source>9 h</source>
        <translation>9 h</translation>
    </message>
    <message>
        <source>12 h</source>
        <translation>12 h</translation>
    </message>
    <message>
        <source>24 h</source>
        <translation>24 h</translation>
    </message>
</context>
<context>
    <name>DlgNameList</name>
    <message>
        <source>Liste der Namen wurde auf die
Höchstmenge von %1 Einträgen begrenzt.</source>
        <translation>The list of names has been limited
to the maximum of %1 entries.</translation>
    </message>
    <message>
        <source>Wechseldatenträger ist voll</source>
        <translation>Removable drive is full</translation>
    </message>
    <message>
        <source>Liste der Messungsnamen</source>
        <translation>List of measurement names</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Eintrag

%1

aus Liste entfernen?</source>
        <translation>Remove entry

%1

from list?</translation>
    </message>
    <message>
        <source>Liste der Messungsnamen komplett löschen?</source>
        <translation>Delete the entire list of measurement names?</translation>
    </message>
    <message>
        <source>Liste der Messungsnamen exportieren?</source>
        <translation>Export list of measurement names?</translation>
    </message>
    <message>
        <source>Kopiervorgang abgeschlossen</source>
        <translation>Copying completed</translation>
    </message>
    <message>
        <source>Kopiervorgang fehlgeschlagen</source>
        <translation>Copying failed</translation>
    </message>
    <message>
        <source>Liste mit Messungsnamen importieren?</source>
        <translation>Import list of measurement names?</translation>
    </message>
    <message>
        <source>Fehler ...

Inhalt des USB Wechseldatenträgers
kann nicht gelesen werden</source>
        <translation>Error ...

Contents of USB removable drive
cannot be read</translation>
    </message>
    <message>
        <source>Keine Datei mit Endung &quot;.csv&quot; vorgefunden</source>
        <translation>No file with extension &quot;.csv&quot; found</translation>
    </message>
    <message>
        <source>Verfügbare Dateien</source>
        <translation>Available files</translation>
    </message>
    <message>
        <source>Datei &quot;%1&quot; kann nicht gelesen werden</source>
        <translation>File &quot;%1&quot; cannot be read</translation>
    </message>
    <message>
        <source>Keine Einträge gefunden</source>
        <translation>No entries found</translation>
    </message>
    <message>
        <source>%1 Einträge gefunden</source>
        <translation>%1 entries found</translation>
    </message>
</context>
<context>
    <name>DlgPlugUsbDev</name>
    <message>
        <source>Bitte Wechseldatenträger anschliessen</source>
        <translation>Please connect removable drive</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Kein USB Wechseldatenträger gefunden</source>
        <translation>No USB removable drive found</translation>
    </message>
    <message>
        <source>Fehler ...

Kein Zugriff auf USB Wechseldatenträger</source>
        <translation>Error ...

No access to USB removable drive</translation>
    </message>
</context>
<context>
    <name>DlgQuestion</name>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DlgSaveAs</name>
    <message>
        <source>Speichern als Messung</source>
        <translation>Save as measurement</translation>
    </message>
    <message>
        <source>Exportieren im Format &quot;CSV&quot;</source>
        <translation>Export in &quot;CSV&quot; format</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DlgSelftest</name>
    <message>
        <source>System Selbsttest</source>
        <translation>System self-test</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Bestanden</source>
        <translation>Passed</translation>
    </message>
</context>
<context>
    <name>DlgSensorInfo</name>
    <message>
        <source>Sensor Information</source>
        <translation>Sensor information</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Bereich</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Kalibrierdatum</source>
        <translation>Calibration date</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>Time left</translation>
    </message>
    <message>
        <source>Feuchte</source>
        <translation>Humidity</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>DlgShutdown</name>
    <message>
        <source>Gerät wird abgeschaltet&lt;p&gt;in</source>
        <translation>Instrument switching off&lt;p&gt;in</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DlgStatement</name>
    <message>
        <source>Schliessen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>DlgSystemInfo</name>
    <message>
        <source>System Information</source>
        <translation>System information</translation>
    </message>
    <message>
        <source>HMI-Anwendung:</source>
        <translation>HMI application:</translation>
    </message>
    <message>
        <source>HMI-Board:</source>
        <translation>HMI board:</translation>
    </message>
    <message>
        <source>MDev-Anwendung:</source>
        <translation>MDev application:</translation>
    </message>
    <message>
        <source>MDev-Board:</source>
        <translation>MDev board:</translation>
    </message>
    <message>
        <source>Luftfeuchte:</source>
        <translation>Ambient humidity:</translation>
    </message>
    <message>
        <source>Luftdruck:</source>
        <translation>Ambient pressure:</translation>
    </message>
    <message>
        <source>Systemspannung:</source>
        <translation>System voltage:</translation>
    </message>
    <message>
        <source>Kompressor-
Betriebsdauer:</source>
        <translation>Compressor
operating time:</translation>
    </message>
    <message>
        <source>[std:min]</source>
        <translation>[h:min]</translation>
    </message>
    <message>
        <source>Rückpumpvorgänge:</source>
        <translation>Pump-backs:</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Fehler bei Zugriff auf IP-Adresse.</source>
        <translation>Error accessing IP address.</translation>
    </message>
    <message>
        <source>Firmware der Sensoreinheit aktualisieren?</source>
        <translation>Update sensor unit firmware?</translation>
    </message>
    <message>
        <source>Kompressor-Betriebsdauer zurücksetzen?</source>
        <translation>Reset compressor operating time?</translation>
    </message>
    <message>
        <source>Anzahl der Rückpumpvorgänge zurücksetzen?</source>
        <translation>Reset number of pump-backs?</translation>
    </message>
</context>
<context>
    <name>DlgViewMea</name>
    <message>
        <source>Daten der Messung</source>
        <translation>Measurement data</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>Diese Messung übertragen?</source>
        <translation>Transfer this measurement?</translation>
    </message>
    <message>
        <source>Übertragung abgeschlossen</source>
        <translation>Transfer completed</translation>
    </message>
    <message>
        <source>Übertragung abgebrochen</source>
        <translation>Transfer aborted</translation>
    </message>
</context>
<context>
    <name>JobStateMachine</name>
    <message>
        <source>Messwertaufnahme</source>
        <translation>Data acquisition</translation>
    </message>
    <message>
        <source>Ventil-Fehler</source>
        <translation>Valve error</translation>
    </message>
    <message>
        <source>Kompressor-Fehler</source>
        <translation>Compressor error</translation>
    </message>
    <message>
        <source>Drucksensor fehlerhaft</source>
        <translation>Pressure sensor faulty</translation>
    </message>
    <message>
        <source>Fehler in Depot-Einheit</source>
        <translation>Error in storage unit</translation>
    </message>
    <message>
        <source>Gasdepot zu voll</source>
        <translation>Gas storage too full</translation>
    </message>
    <message>
        <source>Eingangsdruck zu niedrig</source>
        <translation>Inlet pressure too low</translation>
    </message>
    <message>
        <source>Eingangsdruck zu hoch</source>
        <translation>Inlet pressure too high</translation>
    </message>
    <message>
        <source>Eingangsdruck zu hoch für Rückpumpvorgang</source>
        <translation>Inlet pressure too high for pump-back</translation>
    </message>
    <message>
        <source>Gegendruck zu niedrig</source>
        <translation>Back pressure too low</translation>
    </message>
    <message>
        <source>Gegendruck zu hoch</source>
        <translation>Back pressure too high</translation>
    </message>
    <message>
        <source>Betriebsdruck zu niedrig</source>
        <translation>Operating pressure too low</translation>
    </message>
    <message>
        <source>Betriebsdruck zu hoch</source>
        <translation>Operating pressure too high</translation>
    </message>
    <message>
        <source>Depotdruck zu niedrig</source>
        <translation>Storage pressure too low</translation>
    </message>
    <message>
        <source>Depotdruck zu hoch</source>
        <translation>Storage pressure too high</translation>
    </message>
    <message>
        <source>Zeitüberschreitung bei Rückpumpvorgang</source>
        <translation>Timeout during pump-back</translation>
    </message>
    <message>
        <source>Zeitüberschreitung bei Druckausgleich</source>
        <translation>Timeout during pressure equalisation</translation>
    </message>
    <message>
        <source>k.a.</source>
        <translation>n/a</translation>
    </message>
    <message>
        <source>Feuchtesensor fehlerhaft</source>
        <translation>Humidity sensor faulty</translation>
    </message>
    <message>
        <source>Bereitstellung ist fehlgeschlagen</source>
        <translation>Preparation failed</translation>
    </message>
    <message>
        <source>Gas stark kontaminiert
Selbstreinigung wurde eingeleitet</source>
        <translation>Gas heavily contaminated
Self-cleaning started</translation>
    </message>
    <message>
        <source>Druckausgleich</source>
        <translation>Pressure equalisation</translation>
    </message>
</context>
<context>
    <name>MeaTable</name>
    <message>
        <source>heute</source>
        <translation>today</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>Product</name>
    <message>
        <source>&lt;b&gt;Pellix&lt;/b&gt; Novec 4710 Analysator</source>
        <translation>&lt;b&gt;Pellix&lt;/b&gt; Novec 4710 Analyser</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>n.v.</source>
        <translation>n/a</translation>
    </message>
    <message>
        <source>MESSUNG %1</source>
        <translation>MEASUREMENT %1</translation>
    </message>
    <message>
        <source>&gt; Max.</source>
        <translation>&gt; Max.</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>&lt; Min.</source>
        <translation>&lt; Min.</translation>
    </message>
    <message>
        <source>Bestanden</source>
        <translation>Passed</translation>
    </message>
    <message>
        <source>Nicht bestanden</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Luftfeuchte</source>
        <translation>Ambient humidity</translation>
    </message>
    <message>
        <source>Luftdruck</source>
        <translation>Ambient pressure</translation>
    </message>
    <message>
        <source>Durchflussdauer</source>
        <translation>Flow time</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>Evaluation</translation>
    </message>
    <message>
        <source>Feuchte</source>
        <translation>Humidity</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Sens.werte</source>
        <translation>Sens. values</translation>
    </message>
    <message>
        <source>Sensorwerte</source>
        <translation>Sensor values</translation>
    </message>
    <message>
        <source>Max. Feuchte</source>
        <translation>Max. humidity</translation>
    </message>
    <message>
        <source>Grenzen</source>
        <translation>Limits</translation>
    </message>
    <message>
        <source>Min.</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Max.</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Pressure</translation>
    </message>
    <message>
        <source>Gasraum</source>
        <translation>Gas comp.</translation>
    </message>
    <message>
        <source>Einlass</source>
        <translation>Inlet</translation>
    </message>
    <message>
        <source>Gegen</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Betrieb</source>
        <translation>Operating</translation>
    </message>
    <message>
        <source>Depot</source>
        <translation>Storage</translation>
    </message>
    <message>
        <source>Sonstige</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>HMI-Anw.</source>
        <translation>HMI appl.</translation>
    </message>
    <message>
        <source>HMI-Board</source>
        <translation>HMI board</translation>
    </message>
    <message>
        <source>MDev-Anw.</source>
        <translation>MDev appl.</translation>
    </message>
    <message>
        <source>MDev-Board</source>
        <translation>MDev board</translation>
    </message>
    <message>
        <source>Sektion</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Tage</source>
        <translation>days</translation>
    </message>
    <message>
        <source>Jahre</source>
        <translation>years</translation>
    </message>
</context>
<context>
    <name>WndMain</name>
    <message>
        <source>&lt;b&gt;Pellix&lt;/b&gt; Novec 4710 Analysator</source>
        <translation>&lt;b&gt;Pellix&lt;/b&gt; Novec 4710 Analyser</translation>
    </message>
    <message>
        <source>Feuchte</source>
        <translation>Humidity</translation>
    </message>
    <message>
        <source>Druck an &lt;b&gt;1&lt;/b&gt;:</source>
        <translation>Pressure at &lt;b&gt;1&lt;/b&gt;:</translation>
    </message>
    <message>
        <source>&lt;sub&gt;Abs.&lt;/sub&gt;</source>
        <translation>&lt;sub&gt;abs.&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Messung</source>
        <translation>Measurement</translation>
    </message>
    <message>
        <source>Depot leeren</source>
        <translation>Empty storage</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Messungen:</source>
        <translation>Measurements:</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Einheiten:</source>
        <translation>Units:</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Pressure</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Umgebungsdruck
korrektur</source>
        <translation>Ambient pressure
correction</translation>
    </message>
    <message>
        <source>Liste der
Messungsnamen</source>
        <translation>List of
measurement names</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>System
Info</source>
        <translation>System
info</translation>
    </message>
    <message>
        <source>Datum &amp; 
Zeit</source>
        <translation>Date &amp; 
time</translation>
    </message>
    <message>
        <source>System
Evakuierung </source>
        <translation>System
evacuation </translation>
    </message>
    <message>
        <source>Sensor
Info</source>
        <translation>Sensor
info</translation>
    </message>
    <message>
        <source>Selbsttest</source>
        <translation>Self-test</translation>
    </message>
    <message>
        <source>Werks-
einstellungen</source>
        <translation>Factory
settings</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Inspektions-
betriebsart</source>
        <translation>Inspection
mode</translation>
    </message>
    <message>
        <source>Minimum Einlassdruck</source>
        <translation>Minimum inlet pressure</translation>
    </message>
    <message>
        <source>Minimum Novec 4710</source>
        <translation>Minimum Novec 4710</translation>
    </message>
    <message>
        <source>Durchflussdauer</source>
        <translation>Flow time</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Maximum Einlassdruck</source>
        <translation>Maximum inlet pressure</translation>
    </message>
    <message>
        <source>Minimum O&lt;sub&gt;2&lt;/sub&gt;</source>
        <translation>Minimum O&lt;sub&gt;2&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Anzeige der Sensorwerte</source>
        <translation>Display of sensor values</translation>
    </message>
    <message>
        <source>nach</source>
        <translation>after</translation>
    </message>
    <message>
        <source>Quereinfluss</source>
        <translation>Cross-sensitivity</translation>
    </message>
    <message>
        <source>O2 auf Novec 4710</source>
        <translation>O2 on Novec 4710</translation>
    </message>
    <message>
        <source>Maximum Feuchte</source>
        <translation>Maximum humidity</translation>
    </message>
    <message>
        <source>Maximum Gegendruck</source>
        <translation>Maximum back pressure</translation>
    </message>
    <message>
        <source>Rückpumpvorgang</source>
        <translation>Pump-back</translation>
    </message>
    <message>
        <source>Depotleerung</source>
        <translation>Storage emptying</translation>
    </message>
    <message>
        <source>Bereitstellung</source>
        <translation>Preparation</translation>
    </message>
    <message>
        <source>Selbstkalibrierung</source>
        <translation>Self-calibration</translation>
    </message>
    <message>
        <source>Pause:</source>
        <translation>Pause:</translation>
    </message>
    <message>
        <source>Interne Speicherkarte fehlt oder ist fehlerhaft</source>
        <translation>Internal memory card missing or faulty</translation>
    </message>
    <message>
        <source>Interne Speicherkarte: Zugriffsfehler&lt;p&gt;&lt;i&gt;(System bitte neu starten)&lt;/i&gt;</source>
        <translation>Internal memory card: access error&lt;p&gt;&lt;i&gt;(Please restart the system)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>heute</source>
        <translation>today</translation>
    </message>
    <message>
        <source>Gerät nicht betriebsbereit</source>
        <translation>Instrument not ready</translation>
    </message>
    <message>
        <source>Keine Sensoreinheit gefunden</source>
        <translation>No sensor unit found</translation>
    </message>
    <message>
        <source>Sensoreinheit ausgefallen</source>
        <translation>Sensor unit failed</translation>
    </message>
    <message>
        <source>Sensoreinheit wieder in Betrieb</source>
        <translation>Sensor unit back in operation</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Bitte Akku laden</source>
        <translation>Please charge battery</translation>
    </message>
    <message>
        <source>Kalibrierungseinstellung
SF&lt;sub&gt;6&lt;/sub&gt; in %1
wird nicht unterstützt.</source>
        <translation>Calibration setting
SF&lt;sub&gt;6&lt;/sub&gt; in %1
is not supported.</translation>
    </message>
    <message>
        <source>Kalibrierungseinstellung für
%1
wird nicht unterstützt.</source>
        <translation>Calibration setting for
%1
is not supported.</translation>
    </message>
    <message>
        <source>Gehäuseinnentemperatur übersteigt die zulässige Grenze von %1!&lt;p&gt;&lt;i&gt;Gerät wird abgeschaltet.&lt;/i&gt;</source>
        <translation>Internal housing temperature exceeds the permitted limit of %1!&lt;p&gt;&lt;i&gt;Instrument is switching off.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Gerät wieder betriebsbereit</source>
        <translation>Instrument ready again</translation>
    </message>
    <message>
        <source>Keine Sensoren</source>
        <translation>No sensors</translation>
    </message>
    <message>
        <source>Nur bestückte Sensoren anzeigen</source>
        <translation>Show fitted sensors only</translation>
    </message>
    <message>
        <source>Alle unterstützten Sensoren anzeigen</source>
        <translation>Show all supported sensors</translation>
    </message>
    <message>
        <source>Hauptventil</source>
        <translation>Main valve</translation>
    </message>
    <message>
        <source>Einlassventil</source>
        <translation>Inlet valve</translation>
    </message>
    <message>
        <source>Druckausgangsventil</source>
        <translation>Pressure outlet valve</translation>
    </message>
    <message>
        <source>Auslassventil</source>
        <translation>Outlet valve</translation>
    </message>
    <message>
        <source>Depot Ventil</source>
        <translation>Storage valve</translation>
    </message>
    <message>
        <source>Freilauf Ventil</source>
        <translation>Bypass valve</translation>
    </message>
    <message>
        <source> geöffnet</source>
        <translation> open</translation>
    </message>
    <message>
        <source> geschlossen</source>
        <translation> closed</translation>
    </message>
    <message>
        <source>Kompressor ein</source>
        <translation>Compressor on</translation>
    </message>
    <message>
        <source>Kompressor aus</source>
        <translation>Compressor off</translation>
    </message>
    <message>
        <source>Anzeige Flussplan</source>
        <translation>Flow diagram view</translation>
    </message>
    <message>
        <source>Anzeige Sensorwerte</source>
        <translation>Sensor values view</translation>
    </message>
    <message>
        <source>Sensor %1</source>
        <translation>Sensor %1</translation>
    </message>
    <message>
        <source> (%1 Tage überfällig)</source>
        <translation> (%1 days overdue)</translation>
    </message>
    <message>
        <source> (läuft in %1 Tagen ab)</source>
        <translation> (expires in %1 days)</translation>
    </message>
    <message>
        <source>Wartung empfohlen für folgenden Sensor:</source>
        <translation>Maintenance recommended for the following sensor:</translation>
    </message>
    <message>
        <source>Wartung empfohlen für folgende Sensoren:</source>
        <translation>Maintenance recommended for the following sensors:</translation>
    </message>
    <message>
        <source>Messung abgeschlossen</source>
        <translation>Measurement completed</translation>
    </message>
    <message>
        <source>Messung abgebrochen</source>
        <translation>Measurement aborted</translation>
    </message>
    <message>
        <source>Messung abgebrochen!

</source>
        <translation>Measurement aborted!

</translation>
    </message>
    <message>
        <source>Rückpumpvorgang abgeschlossen</source>
        <translation>Pump-back completed</translation>
    </message>
    <message>
        <source>Rückpumpvorgang abgebrochen!

</source>
        <translation>Pump-back aborted!

</translation>
    </message>
    <message>
        <source>Rückpumpvorgang abgebrochen</source>
        <translation>Pump-back aborted</translation>
    </message>
    <message>
        <source>Depotleerung abgeschlossen</source>
        <translation>Storage emptying completed</translation>
    </message>
    <message>
        <source>Depotleerung abgebrochen!

</source>
        <translation>Storage emptying aborted!

</translation>
    </message>
    <message>
        <source>Depotleerung abgebrochen</source>
        <translation>Storage emptying aborted</translation>
    </message>
    <message>
        <source>Bereitstellung abgebrochen!

</source>
        <translation>Preparation aborted!

</translation>
    </message>
    <message>
        <source>Vorgang abgebrochen</source>
        <translation>Operation aborted</translation>
    </message>
    <message>
        <source>%1 Messungen durchgeführt.
</source>
        <translation>%1 measurements carried out.
</translation>
    </message>
    <message>
        <source>Gerät Betriebsbereit</source>
        <translation>Instrument ready</translation>
    </message>
    <message>
        <source>Nächste Messung in ...</source>
        <translation>Next measurement in ...</translation>
    </message>
    <message>
        <source>Vorgang abgebrochen!

</source>
        <translation>Operation aborted!

</translation>
    </message>
    <message>
        <source>Gerät betriebsbereit</source>
        <translation>Instrument ready</translation>
    </message>
    <message>
        <source>Gerät nur eingeschränkt betriebsbereit</source>
        <translation>Instrument only partially ready</translation>
    </message>
    <message>
        <source>Warnung!

</source>
        <translation>Warning!

</translation>
    </message>
    <message>
        <source>Messung %1 von %2 gestartet</source>
        <translation>Measurement %1 of %2 started</translation>
    </message>
    <message>
        <source>Messung gestartet</source>
        <translation>Measurement started</translation>
    </message>
    <message>
        <source>Rückpumpvorgang %1 von %2 gestartet</source>
        <translation>Pump-back %1 of %2 started</translation>
    </message>
    <message>
        <source>Rückpumpvorgang gestartet</source>
        <translation>Pump-back started</translation>
    </message>
    <message>
        <source>Depotleerung gestartet</source>
        <translation>Storage emptying started</translation>
    </message>
    <message>
        <source>Bereitschaft herstellen</source>
        <translation>Getting ready</translation>
    </message>
    <message>
        <source>Laufende Messung abbrechen?</source>
        <translation>Cancel current measurement?</translation>
    </message>
    <message>
        <source>Rückpumpvorgang abbrechen?</source>
        <translation>Cancel pump-back?</translation>
    </message>
    <message>
        <source>Depotleerung abbrechen?</source>
        <translation>Cancel storage emptying?</translation>
    </message>
    <message>
        <source>Bereitstellung abbrechen?</source>
        <translation>Cancel preparation?</translation>
    </message>
    <message>
        <source>Vorgang abbrechen?</source>
        <translation>Cancel operation?</translation>
    </message>
    <message>
        <source>Die Speicherkapazität von %1 Messungen ist erreicht.&lt;p&gt;&lt;i&gt;Bitte Messungen löschen oder Option&lt;br&gt;&lt;b&gt;Automatischen Löschung&lt;/b&gt;&lt;br&gt;aktivieren.&lt;/i&gt;</source>
        <translation>The storage capacity of %1 measurements has been reached.&lt;p&gt;&lt;i&gt;Please delete measurements or activate the option&lt;br&gt;&lt;b&gt;Automatic deletion&lt;/b&gt;&lt;br&gt;(delete oldest).&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Die Speicherkapazität von %1 Messungen wird bei Durchführung der geplanten %2 Messungen überschritten.&lt;p&gt;&lt;i&gt;Bitte Messungen löschen oder Option&lt;br&gt;&lt;b&gt;Automatischen Löschung&lt;/b&gt;&lt;br&gt;aktivieren.&lt;/i&gt;</source>
        <translation>The storage capacity of %1 measurements will be exceeded by the %2 planned measurements.&lt;p&gt;&lt;i&gt;Please delete measurements or activate the option&lt;br&gt;&lt;b&gt;Automatic deletion&lt;/b&gt;&lt;br&gt;(delete oldest).&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Mehrfachmessung abbrechen?</source>
        <translation>Cancel measurement series?</translation>
    </message>
    <message>
        <source>Mehrfachmessung abgebrochen</source>
        <translation>Measurement series aborted</translation>
    </message>
    <message>
        <source>UNBENANNT</source>
        <translation>UNNAMED</translation>
    </message>
    <message>
        <source>Name der Messung oder Messstelle</source>
        <translation>Name of measurement or measuring point</translation>
    </message>
    <message>
        <source>Messung gespeichert</source>
        <translation>Measurement saved</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fehler ...&lt;/b&gt;&lt;br&gt;Messung konnte nicht gespeichert werden.</source>
        <translation>&lt;b&gt;Error ...&lt;/b&gt;&lt;br&gt;Measurement could not be saved.</translation>
    </message>
    <message>
        <source>Zeit gestellt</source>
        <translation>Time set</translation>
    </message>
    <message>
        <source>Zeit konnte nicht gestellt werden</source>
        <translation>Time could not be set</translation>
    </message>
    <message>
        <source>Sprache geändert</source>
        <translation>Language changed</translation>
    </message>
    <message>
        <source>System evakuieren?</source>
        <translation>Evacuate system?</translation>
    </message>
    <message>
        <source>Evakuierung eingeleitet</source>
        <translation>Evacuation started</translation>
    </message>
    <message>
        <source>Evakuierung beendet</source>
        <translation>Evacuation finished</translation>
    </message>
    <message>
        <source>Inspektionsbetriebsart deaktiviert</source>
        <translation>Inspection mode deactivated</translation>
    </message>
    <message>
        <source>Zur Aktivierung der Inspektionsbetriebsart&lt;br&gt;bitte USB Schlüssel anschliessen.</source>
        <translation>To activate inspection mode&lt;br&gt;please connect the USB key.</translation>
    </message>
    <message>
        <source>Keine Schlüsseldatei gefunden</source>
        <translation>No key file found</translation>
    </message>
    <message>
        <source>Falscher Schlüssel</source>
        <translation>Wrong key</translation>
    </message>
    <message>
        <source>Inspektionsbetriebsart aktiviert</source>
        <translation>Inspection mode activated</translation>
    </message>
    <message>
        <source>Bei mehr als %1
Messungen:
Älteste löschen</source>
        <translation>With more than %1
measurements:
delete oldest</translation>
    </message>
    <message>
        <source>Druckeinheit geändert</source>
        <translation>Pressure unit changed</translation>
    </message>
    <message>
        <source>Feuchteeinheit geändert</source>
        <translation>Humidity unit changed</translation>
    </message>
    <message>
        <source>Temperatureinheit geändert</source>
        <translation>Temperature unit changed</translation>
    </message>
    <message>
        <source>Kalibrierungsauswahl geändert auf %1</source>
        <translation>Calibration selection changed to %1</translation>
    </message>
    <message>
        <source>Ausgewählte Messung übertragen?</source>
        <translation>Transfer selected measurement?</translation>
    </message>
    <message>
        <source>Messung übertragen?</source>
        <translation>Transfer measurement?</translation>
    </message>
    <message>
        <source>Alle vorhandenen %1 Messungen übertragen?</source>
        <translation>Transfer all %1 existing measurements?</translation>
    </message>
    <message>
        <source>Übertragung abgeschlossen</source>
        <translation>Transfer completed</translation>
    </message>
    <message>
        <source>Übertragung abgebrochen</source>
        <translation>Transfer aborted</translation>
    </message>
    <message>
        <source>Ausgewählte Messung löschen?</source>
        <translation>Delete selected measurement?</translation>
    </message>
    <message>
        <source>Messung gelöscht</source>
        <translation>Measurement deleted</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fehler ...&lt;/b&gt;&lt;br&gt;Messung konnte nicht gelöscht werden.</source>
        <translation>&lt;b&gt;Error ...&lt;/b&gt;&lt;br&gt;Measurement could not be deleted.</translation>
    </message>
    <message>
        <source>Messung löschen?</source>
        <translation>Delete measurement?</translation>
    </message>
    <message>
        <source>Alle vorhandenen %1 Messungen löschen?</source>
        <translation>Delete all %1 existing measurements?</translation>
    </message>
    <message>
        <source>Das Löschen der Messungen kann nicht rückgängig gemacht werden.

Messungen wirklich löschen?
</source>
        <translation>Deleting measurements cannot be undone.

Really delete the measurements?
</translation>
    </message>
    <message>
        <source>Alle Messungen gelöscht</source>
        <translation>All measurements deleted</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fehler ...&lt;/b&gt;&lt;br&gt;%1 Messungen konnten nicht gelöscht werden.</source>
        <translation>&lt;b&gt;Error ...&lt;/b&gt;&lt;br&gt;%1 measurements could not be deleted.</translation>
    </message>
    <message>
        <source>Umgebungsdruckkorrektur aktualisiert</source>
        <translation>Ambient pressure correction updated</translation>
    </message>
    <message>
        <source>Quereinfluss angepasst</source>
        <translation>Cross-sensitivity adjusted</translation>
    </message>
    <message>
        <source>Sensoreinheit ohne gültige Firmware</source>
        <translation>Sensor unit without valid firmware</translation>
    </message>
    <message>
        <source>Firmware der Sensoreinheit aktualisieren?</source>
        <translation>Update sensor unit firmware?</translation>
    </message>
</context>
</TS>
