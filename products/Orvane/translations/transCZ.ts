<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="de_DE">
<context>
    <name>DlgDateTime</name>
    <message>
        <source>Einstellung Datum &amp; Zeit</source>
        <translation>Nastavení data a času</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Den</translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>Měsíc</translation>
    </message>
    <message>
        <source>Jahr</source>
        <translation>Rok</translation>
    </message>
    <message>
        <source>Januar</source>
        <translation>Leden</translation>
    </message>
    <message>
        <source>Februar</source>
        <translation>Únor</translation>
    </message>
    <message>
        <source>März</source>
        <translation>Březen</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Duben</translation>
    </message>
    <message>
        <source>Mai</source>
        <translation>Květen</translation>
    </message>
    <message>
        <source>Juni</source>
        <translation>Červen</translation>
    </message>
    <message>
        <source>Juli</source>
        <translation>Červenec</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Srpen</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Září</translation>
    </message>
    <message>
        <source>Oktober</source>
        <translation>Říjen</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Listopad</translation>
    </message>
    <message>
        <source>Dezember</source>
        <translation>Prosinec</translation>
    </message>
    <message>
        <source>Std</source>
        <translation>Hod</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Sek</source>
        <translation>Sek</translation>
    </message>
    <message>
        <source>Stellen</source>
        <translation>Nastavit</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Storno</translation>
    </message>
</context>
<context>
    <name>DlgEmptyDepot</name>
    <message>
        <source>Depot</source>
        <translation>Zásobník</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Storno</translation>
    </message>
    <message>
        <source>Depot leeren</source>
        <translation>Vyprázdnit zásobník</translation>
    </message>
    <message>
        <source>durch Anschluss &lt;b&gt;1&lt;/b&gt;</source>
        <translation>přes přípojku &lt;b&gt;1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>durch Anschluss &lt;b&gt;2&lt;/b&gt;</source>
        <translation>přes přípojku &lt;b&gt;2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Externes Behältnis mit einbeziehen</source>
        <translation>Včetně externí nádoby</translation>
    </message>
    <message>
        <source>an Anschluss &lt;b&gt;3&lt;/b&gt;</source>
        <translation>na přípojce &lt;b&gt;3&lt;/b&gt;</translation>
    </message>
    <message>
        <source>(drucklos)</source>
        <translation>(bez tlaku)</translation>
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
        <translation>Č.:</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>DlgEvacuation</name>
    <message>
        <source>System Evakuierung</source>
        <translation>Evakuace systému</translation>
    </message>
    <message>
        <source>&lt;i&gt;Gerät nun bereit zur Evakuierung durch Anschluss 1&lt;/i&gt;</source>
        <translation>&lt;i&gt;Přístroj je připraven k evakuaci přes přípojku 1&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Aktueller Druck: </source>
        <translation>Aktuální tlak: </translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Storno</translation>
    </message>
    <message>
        <source>Die Druckverhältnisse im Inneren des Gerätes sind noch unausgeglichen.&lt;p&gt;&lt;b&gt;Evakuierung trozdem Abbrechen?&lt;/b&gt;</source>
        <translation>Tlakové poměry uvnitř přístroje ještě nejsou vyrovnané.&lt;p&gt;&lt;b&gt;Přesto evakuaci přerušit?&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Ventil %1 konnte nicht geöffnet werden.</source>
        <translation>Ventil %1 nelze otevřít.</translation>
    </message>
    <message>
        <source>Ventil %1 konnte nicht geschlossen werden.&lt;p&gt;Alle Ventile wurden in Grundstellung geschickt.</source>
        <translation>Ventil %1 nelze zavřít.&lt;p&gt;Všechny ventily byly uvedeny do výchozí polohy.</translation>
    </message>
    <message>
        <source>Ventil %1 konnte nicht geschlossen werden.&lt;p&gt;Die Sensoreinheit bestätigt die Grundstellung der Ventile nicht.</source>
        <translation>Ventil %1 nelze zavřít.&lt;p&gt;Senzorová jednotka nepotvrzuje výchozí polohu ventilů.</translation>
    </message>
</context>
<context>
    <name>DlgFactorySettings</name>
    <message>
        <source>Werkseinstellungen</source>
        <translation>Tovární nastavení</translation>
    </message>
    <message>
        <source>Touchscreen kalibieren</source>
        <translation>Kalibrovat dotykovou obrazovku</translation>
    </message>
    <message>
        <source>Alle Einstellungen auf Werksvorgaben zurücksetzen</source>
        <translation>Obnovit všechna tovární nastavení</translation>
    </message>
    <message>
        <source>(Gerät wird neu gestartet)</source>
        <translation>(Přístroj se restartuje)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Storno</translation>
    </message>
    <message>
        <source>Touchscreen-Kalibrierung kann nicht angefordert werden.

Das Gerät wird nicht neu gestartet.</source>
        <translation>Kalibraci dotykové obrazovky nelze vyžádat.

Přístroj se nerestartuje.</translation>
    </message>
    <message>
        <source>Werkseinstellungen können nicht gespeichert werden.

Das Gerät wird nicht neu gestartet.</source>
        <translation>Tovární nastavení nelze uložit.

Přístroj se nerestartuje.</translation>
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
        <translation>Storno</translation>
    </message>
</context>
<context>
    <name>DlgIPAdr</name>
    <message>
        <source>Einstellung IP Adresse</source>
        <translation>Nastavení IP adresy</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Storno</translation>
    </message>
</context>
<context>
    <name>DlgInnerPressWarning</name>
    <message>
        <source>&lt;i&gt;Betriebsdruck im Inneren des Systems ist unausgeglichen:&lt;/i&gt;</source>
        <translation>&lt;i&gt;Provozní tlak uvnitř systému není vyrovnaný:&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;i&gt;Bitte mittels Anschluss 3 ausgleichen&lt;/i&gt;</source>
        <translation>&lt;i&gt;Vyrovnejte prosím přes přípojku 3&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Abschalten</source>
        <translation>Vypnout</translation>
    </message>
    <message>
        <source> ... ungültig</source>
        <translation> ... neplatné</translation>
    </message>
    <message>
        <source>(zu niedrig)</source>
        <translation>(příliš nízký)</translation>
    </message>
    <message>
        <source>(zu hoch)</source>
        <translation>(příliš vysoký)</translation>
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
        <translation>ú</translation>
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
        <translation>Ú</translation>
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
        <translation>Ů</translation>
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
        <translation>,</translation>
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
        <translation>Storno</translation>
    </message>
</context>
<context>
    <name>DlgLanguage</name>
    <message>
        <source>Sprachauswahl</source>
        <translation>Výběr jazyka</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Storno</translation>
    </message>
</context>
<context>
    <name>DlgLowBatt</name>
    <message>
        <source>Schliessen</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>DlgMDFirmware</name>
    <message>
        <source>Firmware-Aktualisierung Sensoreinheit</source>
        <translation>Aktualizace firmwaru senzorové jednotky</translation>
    </message>
    <message>
        <source>Programmierung ...</source>
        <translation>Programování ...</translation>
    </message>
    <message>
        <source>Keine Sensoreinheit gefunden</source>
        <translation>Senzorová jednotka nenalezena</translation>
    </message>
    <message>
        <source>Kein Programmlader-Modul gefunden</source>
        <translation>Modul zavaděče nenalezen</translation>
    </message>
    <message>
        <source>Falscher Boardtyp

Gefunden: 0x%1, Vorgesehen: 0x%2
</source>
        <translation>Chybný typ desky

Nalezeno: 0x%1, očekáváno: 0x%2
</translation>
    </message>
    <message>
        <source>Fehler bei Programmierung</source>
        <translation>Chyba programování</translation>
    </message>
    <message>
        <source>Verifizierung ...</source>
        <translation>Ověřování ...</translation>
    </message>
    <message>
        <source>Verifizierungsfehler</source>
        <translation>Chyba ověření</translation>
    </message>
    <message>
        <source>Abgeschlossen</source>
        <translation>Dokončeno</translation>
    </message>
    <message>
        <source>
Aktualisierung erfolgreich
</source>
        <translation>
Aktualizace úspěšná
</translation>
    </message>
    <message>
        <source>Fehler bei Programmierung der Sensoreinheit</source>
        <translation>Chyba programování senzorové jednotky</translation>
    </message>
    <message>
        <source>Keine Firmware zur Aktualisierung vorhanden</source>
        <translation>Pro aktualizaci není k dispozici firmware</translation>
    </message>
</context>
<context>
    <name>DlgMeaCopy</name>
    <message>
        <source>Daten übertragen</source>
        <translation>Přenos dat</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Storno</translation>
    </message>
    <message>
        <source>Fehler ...</source>
        <translation>Chyba ...</translation>
    </message>
    <message>
        <source>Kein Zugriff auf Messdateien
</source>
        <translation>Žádný přístup k souborům měření
</translation>
    </message>
    <message>
        <source>Keine Messungen vorhanden</source>
        <translation>Žádná měření</translation>
    </message>
    <message>
        <source>Fehler auf Wechseldatenträger:</source>
        <translation>Chyba výměnného média:</translation>
    </message>
    <message>
        <source>Zielverzeichnis kann nicht erstellt werden</source>
        <translation>Cílový adresář nelze vytvořit</translation>
    </message>
    <message>
        <source>Messung wird übertragen ...</source>
        <translation>Přenáší se měření ...</translation>
    </message>
    <message>
        <source>%1 Messungen werden übertragen ...</source>
        <translation>Přenáší se %1 měření ...</translation>
    </message>
    <message>
        <source>Kopiervorgang abgeschlossen</source>
        <translation>Kopírování dokončeno</translation>
    </message>
    <message>
        <source>Kopiervorgang abgebrochen ...</source>
        <translation>Kopírování přerušeno ...</translation>
    </message>
    <message>
        <source>Wechseldatenträger ist voll</source>
        <translation>Výměnné médium je plné</translation>
    </message>
    <message>
        <source>Fehler bei Übertragung der Messung</source>
        <translation>Chyba při přenosu měření</translation>
    </message>
</context>
<context>
    <name>DlgMeaFollowUp</name>
    <message>
        <source>Weitere Aktion ...</source>
        <translation>Další akce ...</translation>
    </message>
    <message>
        <source>Messung</source>
        <translation>Měření</translation>
    </message>
    <message>
        <source>Weitere Messung starten ...</source>
        <translation>Spustit další měření ...</translation>
    </message>
    <message>
        <source>Depot leeren</source>
        <translation>Vyprázdnit zásobník</translation>
    </message>
    <message>
        <source>durch Anschluss &lt;b&gt;1&lt;/b&gt;</source>
        <translation>přes přípojku &lt;b&gt;1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>durch Anschluss &lt;b&gt;2&lt;/b&gt;</source>
        <translation>přes přípojku &lt;b&gt;2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Keine weitere Aktion</source>
        <translation>Žádná další akce</translation>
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
        <translation>Měření ukončeno</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normální</translation>
    </message>
    <message>
        <source>Feuchte:</source>
        <translation>Vlhkost:</translation>
    </message>
    <message>
        <source>Ergebnis:</source>
        <translation>Výsledek:</translation>
    </message>
    <message>
        <source>Nicht Bestanden</source>
        <translation>Nevyhovuje</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Bestanden</source>
        <translation>Vyhovuje</translation>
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
        <translation>Spustit měření ...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Storno</translation>
    </message>
    <message>
        <source>&lt;b&gt;Messung mit internem SF&lt;sub&gt;6&lt;/sub&gt;-Depot&lt;/b&gt;</source>
        <translation>&lt;b&gt;Měření s interním zásobníkem SF&lt;sub&gt;6&lt;/sub&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Depotinhalt im Anschluss
sofort zurückpumpen</source>
        <translation>Obsah zásobníku poté
ihned přečerpat zpět</translation>
    </message>
    <message>
        <source>Mehrfach-Messungen</source>
        <translation>Opakované měření</translation>
    </message>
    <message>
        <source>Anzahl:</source>
        <translation>Počet:</translation>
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
        <source>&lt;b&gt;Messung mit externem SF&lt;sub&gt;6&lt;/sub&gt;-Behälter&lt;/b&gt;&lt;i&gt;&lt;br&gt;an Anschluss &lt;b&gt;3&lt;/b&gt; (drucklos)&lt;/i&gt;</source>
        <translation>&lt;b&gt;Měření s externí nádobou SF&lt;sub&gt;6&lt;/sub&gt;&lt;/b&gt;&lt;i&gt;&lt;br&gt;na přípojce &lt;b&gt;3&lt;/b&gt; (bez tlaku)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Messung mit internem Depot&lt;/b&gt;</source>
        <translation>&lt;b&gt;Měření s interním zásobníkem&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Messung mit externem Behälter&lt;/b&gt;&lt;i&gt;&lt;br&gt;an Anschluss &lt;b&gt;3&lt;/b&gt; (drucklos)&lt;/i&gt;</source>
        <translation>&lt;b&gt;Měření s externí nádobou&lt;/b&gt;&lt;i&gt;&lt;br&gt;na přípojce &lt;b&gt;3&lt;/b&gt; (bez tlaku)&lt;/i&gt;</translation>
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
        <translation>Seznam názvů byl omezen na
maximálně %1 položek.</translation>
    </message>
    <message>
        <source>Wechseldatenträger ist voll</source>
        <translation>Výměnné médium je plné</translation>
    </message>
    <message>
        <source>Liste der Messungsnamen</source>
        <translation>Seznam názvů měření</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Převzít</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Zahodit</translation>
    </message>
    <message>
        <source>Eintrag

%1

aus Liste entfernen?</source>
        <translation>Odstranit položku

%1

ze seznamu?</translation>
    </message>
    <message>
        <source>Liste der Messungsnamen komplett löschen?</source>
        <translation>Smazat celý seznam názvů měření?</translation>
    </message>
    <message>
        <source>Liste der Messungsnamen exportieren?</source>
        <translation>Exportovat seznam názvů měření?</translation>
    </message>
    <message>
        <source>Kopiervorgang abgeschlossen</source>
        <translation>Kopírování dokončeno</translation>
    </message>
    <message>
        <source>Kopiervorgang fehlgeschlagen</source>
        <translation>Kopírování selhalo</translation>
    </message>
    <message>
        <source>Liste mit Messungsnamen importieren?</source>
        <translation>Importovat seznam názvů měření?</translation>
    </message>
    <message>
        <source>Fehler ...

Inhalt des USB Wechseldatenträgers
kann nicht gelesen werden</source>
        <translation>Chyba ...

Obsah USB výměnného média
nelze přečíst</translation>
    </message>
    <message>
        <source>Keine Datei mit Endung &quot;.csv&quot; vorgefunden</source>
        <translation>Nenalezen žádný soubor s příponou &quot;.csv&quot;</translation>
    </message>
    <message>
        <source>Verfügbare Dateien</source>
        <translation>Dostupné soubory</translation>
    </message>
    <message>
        <source>Datei &quot;%1&quot; kann nicht gelesen werden</source>
        <translation>Soubor &quot;%1&quot; nelze přečíst</translation>
    </message>
    <message>
        <source>Keine Einträge gefunden</source>
        <translation>Nenalezeny žádné položky</translation>
    </message>
    <message>
        <source>%1 Einträge gefunden</source>
        <translation>Nalezeno položek: %1</translation>
    </message>
</context>
<context>
    <name>DlgPlugUsbDev</name>
    <message>
        <source>Bitte Wechseldatenträger anschliessen</source>
        <translation>Připojte prosím výměnné médium</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Storno</translation>
    </message>
    <message>
        <source>Kein USB Wechseldatenträger gefunden</source>
        <translation>USB výměnné médium nenalezeno</translation>
    </message>
    <message>
        <source>Fehler ...

Kein Zugriff auf USB Wechseldatenträger</source>
        <translation>Chyba ...

Žádný přístup k USB výměnnému médiu</translation>
    </message>
</context>
<context>
    <name>DlgQuestion</name>
    <message>
        <source>Ja</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Storno</translation>
    </message>
</context>
<context>
    <name>DlgSaveAs</name>
    <message>
        <source>Speichern als Messung</source>
        <translation>Uložit jako měření</translation>
    </message>
    <message>
        <source>Exportieren im Format &quot;CSV&quot;</source>
        <translation>Exportovat ve formátu &quot;CSV&quot;</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Storno</translation>
    </message>
</context>
<context>
    <name>DlgSelftest</name>
    <message>
        <source>System Selbsttest</source>
        <translation>Autotest systému</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Storno</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Bestanden</source>
        <translation>Vyhovuje</translation>
    </message>
</context>
<context>
    <name>DlgSensorInfo</name>
    <message>
        <source>Sensor Information</source>
        <translation>Informace o senzorech</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Senzor</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verze</translation>
    </message>
    <message>
        <source>Bereich</source>
        <translation>Rozsah</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Výrobní číslo</translation>
    </message>
    <message>
        <source>Kalibrierdatum</source>
        <translation>Datum kalibrace</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>Zbývající doba</translation>
    </message>
    <message>
        <source>Feuchte</source>
        <translation>Vlhkost</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>DlgShutdown</name>
    <message>
        <source>Gerät wird abgeschaltet&lt;p&gt;in</source>
        <translation>Přístroj se vypne&lt;p&gt;za</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Storno</translation>
    </message>
</context>
<context>
    <name>DlgStatement</name>
    <message>
        <source>Schliessen</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>DlgSystemInfo</name>
    <message>
        <source>System Information</source>
        <translation>Informace o systému</translation>
    </message>
    <message>
        <source>HMI-Anwendung:</source>
        <translation>Aplikace HMI:</translation>
    </message>
    <message>
        <source>HMI-Board:</source>
        <translation>HMI deska:</translation>
    </message>
    <message>
        <source>MDev-Anwendung:</source>
        <translation>Aplikace MDev:</translation>
    </message>
    <message>
        <source>MDev-Board:</source>
        <translation>MDev deska:</translation>
    </message>
    <message>
        <source>Luftfeuchte:</source>
        <translation>Vlhkost vzduchu:</translation>
    </message>
    <message>
        <source>Luftdruck:</source>
        <translation>Tlak vzduchu:</translation>
    </message>
    <message>
        <source>Systemspannung:</source>
        <translation>Napětí systému:</translation>
    </message>
    <message>
        <source>Kompressor-
Betriebsdauer:</source>
        <translation>Provozní doba
kompresoru:</translation>
    </message>
    <message>
        <source>[std:min]</source>
        <translation>[hod:min]</translation>
    </message>
    <message>
        <source>Rückpumpvorgänge:</source>
        <translation>Zpětná čerpání:</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Fehler bei Zugriff auf IP-Adresse.</source>
        <translation>Chyba přístupu k IP adrese.</translation>
    </message>
    <message>
        <source>Firmware der Sensoreinheit aktualisieren?</source>
        <translation>Aktualizovat firmware senzorové jednotky?</translation>
    </message>
    <message>
        <source>Kompressor-Betriebsdauer zurücksetzen?</source>
        <translation>Vynulovat provozní dobu kompresoru?</translation>
    </message>
    <message>
        <source>Anzahl der Rückpumpvorgänge zurücksetzen?</source>
        <translation>Vynulovat počet zpětných čerpání?</translation>
    </message>
</context>
<context>
    <name>DlgViewMea</name>
    <message>
        <source>Daten der Messung</source>
        <translation>Data měření</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>Název souboru</translation>
    </message>
    <message>
        <source>Diese Messung übertragen?</source>
        <translation>Přenést toto měření?</translation>
    </message>
    <message>
        <source>Übertragung abgeschlossen</source>
        <translation>Přenos dokončen</translation>
    </message>
    <message>
        <source>Übertragung abgebrochen</source>
        <translation>Přenos přerušen</translation>
    </message>
</context>
<context>
    <name>JobStateMachine</name>
    <message>
        <source>Messwertaufnahme</source>
        <translation>Záznam hodnot</translation>
    </message>
    <message>
        <source>Ventil-Fehler</source>
        <translation>Chyba ventilu</translation>
    </message>
    <message>
        <source>Kompressor-Fehler</source>
        <translation>Chyba kompresoru</translation>
    </message>
    <message>
        <source>Drucksensor fehlerhaft</source>
        <translation>Vadný snímač tlaku</translation>
    </message>
    <message>
        <source>Fehler in Depot-Einheit</source>
        <translation>Chyba jednotky zásobníku</translation>
    </message>
    <message>
        <source>Gasdepot zu voll</source>
        <translation>Zásobník přeplněn</translation>
    </message>
    <message>
        <source>Eingangsdruck zu niedrig</source>
        <translation>Nízký vstupní tlak</translation>
    </message>
    <message>
        <source>Eingangsdruck zu hoch</source>
        <translation>Vysoký vstupní tlak</translation>
    </message>
    <message>
        <source>Eingangsdruck zu hoch für Rückpumpvorgang</source>
        <translation>Vstupní tlak příliš vysoký pro zpětné čerpání</translation>
    </message>
    <message>
        <source>Gegendruck zu niedrig</source>
        <translation>Nízký protitlak</translation>
    </message>
    <message>
        <source>Gegendruck zu hoch</source>
        <translation>Vysoký protitlak</translation>
    </message>
    <message>
        <source>Betriebsdruck zu niedrig</source>
        <translation>Nízký provozní tlak</translation>
    </message>
    <message>
        <source>Betriebsdruck zu hoch</source>
        <translation>Vysoký provozní tlak</translation>
    </message>
    <message>
        <source>Depotdruck zu niedrig</source>
        <translation>Nízký tlak zásobníku</translation>
    </message>
    <message>
        <source>Depotdruck zu hoch</source>
        <translation>Vysoký tlak zásobníku</translation>
    </message>
    <message>
        <source>Zeitüberschreitung bei Rückpumpvorgang</source>
        <translation>Překročen čas zpětného čerpání</translation>
    </message>
    <message>
        <source>Zeitüberschreitung bei Druckausgleich</source>
        <translation>Překročen čas vyrovnání tlaku</translation>
    </message>
    <message>
        <source>k.a.</source>
        <translation>neuv.</translation>
    </message>
    <message>
        <source>Feuchtesensor fehlerhaft</source>
        <translation>Vadný snímač vlhkosti</translation>
    </message>
    <message>
        <source>Bereitstellung ist fehlgeschlagen</source>
        <translation>Příprava selhala</translation>
    </message>
    <message>
        <source>Gas stark kontaminiert
Selbstreinigung wurde eingeleitet</source>
        <translation>Plyn silně kontaminován
Zahájeno samočištění</translation>
    </message>
    <message>
        <source>Druckausgleich</source>
        <translation>Vyrovnání tlaku</translation>
    </message>
</context>
<context>
    <name>MeaTable</name>
    <message>
        <source>heute</source>
        <translation>dnes</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
</context>
<context>
    <name>Product</name>
    <message>
        <source>&lt;b&gt;Orvane&lt;/b&gt; SF&lt;sub&gt;6&lt;/sub&gt; Analysator</source>
        <translation>&lt;b&gt;Orvane&lt;/b&gt; SF&lt;sub&gt;6&lt;/sub&gt; analyzátor</translation>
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
        <translation>MĚŘENÍ %1</translation>
    </message>
    <message>
        <source>&gt; Max.</source>
        <translation>&gt; Max.</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normální</translation>
    </message>
    <message>
        <source>&lt; Min.</source>
        <translation>&lt; Min.</translation>
    </message>
    <message>
        <source>Bestanden</source>
        <translation>Vyhovuje</translation>
    </message>
    <message>
        <source>Nicht bestanden</source>
        <translation>Nevyhovuje</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Teplota</translation>
    </message>
    <message>
        <source>Luftfeuchte</source>
        <translation>Vlhkost vzduchu</translation>
    </message>
    <message>
        <source>Luftdruck</source>
        <translation>Tlak vzduchu</translation>
    </message>
    <message>
        <source>Durchflussdauer</source>
        <translation>Doba průtoku</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>Vyhodnocení</translation>
    </message>
    <message>
        <source>Feuchte</source>
        <translation>Vlhkost</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Výsledek</translation>
    </message>
    <message>
        <source>Sens.werte</source>
        <translation>Hodn. senz.</translation>
    </message>
    <message>
        <source>Sensorwerte</source>
        <translation>Hodnoty senzorů</translation>
    </message>
    <message>
        <source>Max. Feuchte</source>
        <translation>Max. vlhkost</translation>
    </message>
    <message>
        <source>Grenzen</source>
        <translation>Limity</translation>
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
        <translation>Tlak</translation>
    </message>
    <message>
        <source>Gasraum</source>
        <translation>Plyn. oddíl</translation>
    </message>
    <message>
        <source>Einlass</source>
        <translation>Vstup</translation>
    </message>
    <message>
        <source>Gegen</source>
        <translation>Protitlak</translation>
    </message>
    <message>
        <source>Betrieb</source>
        <translation>Provoz</translation>
    </message>
    <message>
        <source>Depot</source>
        <translation>Zásobník</translation>
    </message>
    <message>
        <source>Sonstige</source>
        <translation>Ostatní</translation>
    </message>
    <message>
        <source>HMI-Anw.</source>
        <translation>HMI apl.</translation>
    </message>
    <message>
        <source>HMI-Board</source>
        <translation>HMI deska</translation>
    </message>
    <message>
        <source>MDev-Anw.</source>
        <translation>MDev apl.</translation>
    </message>
    <message>
        <source>MDev-Board</source>
        <translation>MDev deska</translation>
    </message>
    <message>
        <source>Sektion</source>
        <translation>Sekce</translation>
    </message>
    <message>
        <source>Tage</source>
        <translation>dní</translation>
    </message>
    <message>
        <source>Jahre</source>
        <translation>let</translation>
    </message>
</context>
<context>
    <name>WndMain</name>
    <message>
        <source>&lt;b&gt;Orvane&lt;/b&gt; SF&lt;sub&gt;6&lt;/sub&gt; Analysator</source>
        <translation>&lt;b&gt;Orvane&lt;/b&gt; SF&lt;sub&gt;6&lt;/sub&gt; analyzátor</translation>
    </message>
    <message>
        <source>Druck an &lt;b&gt;1&lt;/b&gt;:</source>
        <translation>Tlak na &lt;b&gt;1&lt;/b&gt;:</translation>
    </message>
    <message>
        <source>&lt;sub&gt;Abs.&lt;/sub&gt;</source>
        <translation>&lt;sub&gt;abs.&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Messung</source>
        <translation>Měření</translation>
    </message>
    <message>
        <source>Depot leeren</source>
        <translation>Vyprázdnit zásobník</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Storno</translation>
    </message>
    <message>
        <source>Messungen:</source>
        <translation>Měření:</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Einheiten:</source>
        <translation>Jednotky:</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Tlak</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Teplota</translation>
    </message>
    <message>
        <source>Feuchte</source>
        <translation>Vlhkost</translation>
    </message>
    <message>
        <source>SF&lt;sub&gt;6&lt;/sub&gt;-Vol% in</source>
        <translation>SF&lt;sub&gt;6&lt;/sub&gt;-obj.% v</translation>
    </message>
    <message>
        <source>Liste der
Messungsnamen</source>
        <translation>Seznam názvů
měření</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systém</translation>
    </message>
    <message>
        <source>System
Info</source>
        <translation>Systém
info</translation>
    </message>
    <message>
        <source>Datum &amp; 
Zeit</source>
        <translation>Datum a 
čas</translation>
    </message>
    <message>
        <source>Automatische Dimmung</source>
        <translation>Automatické stmívání</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Vyp</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Sensor
Info</source>
        <translation>Senzory
info</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>System
Evakuierung </source>
        <translation>Evakuace
systému </translation>
    </message>
    <message>
        <source>Werks-
einstellungen</source>
        <translation>Tovární
nastavení</translation>
    </message>
    <message>
        <source>Inspektions-
betriebsart</source>
        <translation>Inspekční
režim</translation>
    </message>
    <message>
        <source>Selbsttest</source>
        <translation>Autotest</translation>
    </message>
    <message>
        <source>Minimaler Einlassdruck</source>
        <translation>Min. vstupní tlak</translation>
    </message>
    <message>
        <source>Untergrenze SF&lt;sub&gt;6&lt;/sub&gt;</source>
        <translation>Dolní mez SF&lt;sub&gt;6&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Durchflussdauer</source>
        <translation>Doba průtoku</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Maximaler Einlassdruck</source>
        <translation>Max. vstupní tlak</translation>
    </message>
    <message>
        <source>Obergrenze SO&lt;sub&gt;2&lt;/sub&gt;</source>
        <translation>Horní mez SO&lt;sub&gt;2&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Anzeige der Sensorwerte</source>
        <translation>Zobrazení hodnot senzorů</translation>
    </message>
    <message>
        <source>nach</source>
        <translation>po</translation>
    </message>
    <message>
        <source>Obergrenze HF</source>
        <translation>Horní mez HF</translation>
    </message>
    <message>
        <source>Obergrenze Feuchte</source>
        <translation>Horní mez vlhkosti</translation>
    </message>
    <message>
        <source>Maximaler Gegendruck</source>
        <translation>Max. protitlak</translation>
    </message>
    <message>
        <source>Rückpumpvorgang</source>
        <translation>Zpětné čerpání</translation>
    </message>
    <message>
        <source>Depotleerung</source>
        <translation>Vyprázdnění zásobníku</translation>
    </message>
    <message>
        <source>Bereitstellung</source>
        <translation>Příprava</translation>
    </message>
    <message>
        <source>Interne Speicherkarte fehlt oder ist fehlerhaft</source>
        <translation>Interní paměťová karta chybí nebo je vadná</translation>
    </message>
    <message>
        <source>Interne Speicherkarte: Zugriffsfehler&lt;p&gt;&lt;i&gt;(System bitte neu starten)&lt;/i&gt;</source>
        <translation>Interní paměťová karta: chyba přístupu&lt;p&gt;&lt;i&gt;(restartujte prosím systém)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>heute</source>
        <translation>dnes</translation>
    </message>
    <message>
        <source>Gerät nicht betriebsbereit</source>
        <translation>Přístroj není připraven</translation>
    </message>
    <message>
        <source>Keine Sensoreinheit gefunden</source>
        <translation>Nenalezena senzorová jednotka</translation>
    </message>
    <message>
        <source>Sensoreinheit ausgefallen</source>
        <translation>Výpadek senzorové jednotky</translation>
    </message>
    <message>
        <source>Sensoreinheit wieder in Betrieb</source>
        <translation>Senzorová jednotka opět v provozu</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Bitte Akku laden</source>
        <translation>Nabijte akumulátor</translation>
    </message>
    <message>
        <source>Kalibrierungseinstellung
SF&lt;sub&gt;6&lt;/sub&gt; in %1
wird nicht unterstützt.</source>
        <translation>Nastavení kalibrace
SF&lt;sub&gt;6&lt;/sub&gt; v %1
není podporováno.</translation>
    </message>
    <message>
        <source>Kalibrierungseinstellung für
%1
wird nicht unterstützt.</source>
        <translation>Nastavení kalibrace pro
%1
není podporováno.</translation>
    </message>
    <message>
        <source>Gehäuseinnentemperatur übersteigt die zulässige Grenze von %1!&lt;p&gt;&lt;i&gt;Gerät wird abgeschaltet.&lt;/i&gt;</source>
        <translation>Vnitřní teplota skříně překračuje přípustnou mez %1!&lt;p&gt;&lt;i&gt;Přístroj se vypíná.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Gerät wieder betriebsbereit</source>
        <translation>Přístroj opět připraven</translation>
    </message>
    <message>
        <source>Keine Sensoren</source>
        <translation>Žádné senzory</translation>
    </message>
    <message>
        <source>Nur bestückte Sensoren anzeigen</source>
        <translation>Zobrazit jen osazené senzory</translation>
    </message>
    <message>
        <source>Alle unterstützten Sensoren anzeigen</source>
        <translation>Zobrazit všechny podporované senzory</translation>
    </message>
    <message>
        <source>Hauptventil</source>
        <translation>Hlavní ventil</translation>
    </message>
    <message>
        <source>Einlassventil</source>
        <translation>Vstupní ventil</translation>
    </message>
    <message>
        <source>Druckausgangsventil</source>
        <translation>Ventil tlak. výstupu</translation>
    </message>
    <message>
        <source>Auslassventil</source>
        <translation>Výstupní ventil</translation>
    </message>
    <message>
        <source>Depot Ventil</source>
        <translation>Ventil zásobníku</translation>
    </message>
    <message>
        <source>Freilauf Ventil</source>
        <translation>Obtokový ventil</translation>
    </message>
    <message>
        <source> geöffnet</source>
        <translation> otevřen</translation>
    </message>
    <message>
        <source> geschlossen</source>
        <translation> zavřen</translation>
    </message>
    <message>
        <source>Kompressor ein</source>
        <translation>Kompresor zap.</translation>
    </message>
    <message>
        <source>Kompressor aus</source>
        <translation>Kompresor vyp.</translation>
    </message>
    <message>
        <source>Anzeige Flussplan</source>
        <translation>Zobrazit schéma toku</translation>
    </message>
    <message>
        <source>Anzeige Sensorwerte</source>
        <translation>Zobrazit hodnoty senzorů</translation>
    </message>
    <message>
        <source>Sensor %1</source>
        <translation>Senzor %1</translation>
    </message>
    <message>
        <source> (%1 Tage überfällig)</source>
        <translation> (%1 dní po termínu)</translation>
    </message>
    <message>
        <source> (läuft in %1 Tagen ab)</source>
        <translation> (vyprší za %1 dní)</translation>
    </message>
    <message>
        <source>Wartung empfohlen für folgenden Sensor:</source>
        <translation>Doporučena údržba tohoto senzoru:</translation>
    </message>
    <message>
        <source>Wartung empfohlen für folgende Sensoren:</source>
        <translation>Doporučena údržba těchto senzorů:</translation>
    </message>
    <message>
        <source>Messung abgeschlossen</source>
        <translation>Měření dokončeno</translation>
    </message>
    <message>
        <source>Messung abgebrochen</source>
        <translation>Měření přerušeno</translation>
    </message>
    <message>
        <source>Messung abgebrochen!

</source>
        <translation>Měření přerušeno!

</translation>
    </message>
    <message>
        <source>Rückpumpvorgang abgeschlossen</source>
        <translation>Zpětné čerpání dokončeno</translation>
    </message>
    <message>
        <source>Rückpumpvorgang abgebrochen!

</source>
        <translation>Zpětné čerpání přerušeno!

</translation>
    </message>
    <message>
        <source>Rückpumpvorgang abgebrochen</source>
        <translation>Zpětné čerpání přerušeno</translation>
    </message>
    <message>
        <source>Depotleerung abgeschlossen</source>
        <translation>Vyprázdnění zásobníku dokončeno</translation>
    </message>
    <message>
        <source>Depotleerung abgebrochen!

</source>
        <translation>Vyprázdnění zásobníku přerušeno!

</translation>
    </message>
    <message>
        <source>Depotleerung abgebrochen</source>
        <translation>Vyprázdnění zásobníku přerušeno</translation>
    </message>
    <message>
        <source>Bereitstellung abgebrochen!

</source>
        <translation>Příprava přerušena!

</translation>
    </message>
    <message>
        <source>Vorgang abgebrochen</source>
        <translation>Operace přerušena</translation>
    </message>
    <message>
        <source>%1 Messungen durchgeführt.
</source>
        <translation>Provedeno měření: %1.
</translation>
    </message>
    <message>
        <source>Gerät Betriebsbereit</source>
        <translation>Přístroj připraven</translation>
    </message>
    <message>
        <source>Nächste Messung in ...</source>
        <translation>Další měření za ...</translation>
    </message>
    <message>
        <source>Vorgang abgebrochen!

</source>
        <translation>Operace přerušena!

</translation>
    </message>
    <message>
        <source>Gerät betriebsbereit</source>
        <translation>Přístroj připraven</translation>
    </message>
    <message>
        <source>Gerät nur eingeschränkt betriebsbereit</source>
        <translation>Přístroj připraven jen omezeně</translation>
    </message>
    <message>
        <source>Warnung!

</source>
        <translation>Varování!

</translation>
    </message>
    <message>
        <source>Messung %1 von %2 gestartet</source>
        <translation>Měření %1 z %2 spuštěno</translation>
    </message>
    <message>
        <source>Messung gestartet</source>
        <translation>Měření spuštěno</translation>
    </message>
    <message>
        <source>Rückpumpvorgang %1 von %2 gestartet</source>
        <translation>Zpětné čerpání %1 z %2 spuštěno</translation>
    </message>
    <message>
        <source>Rückpumpvorgang gestartet</source>
        <translation>Zpětné čerpání spuštěno</translation>
    </message>
    <message>
        <source>Depotleerung gestartet</source>
        <translation>Vyprázdnění zásobníku spuštěno</translation>
    </message>
    <message>
        <source>Bereitschaft herstellen</source>
        <translation>Příprava k provozu</translation>
    </message>
    <message>
        <source>Laufende Messung abbrechen?</source>
        <translation>Přerušit probíhající měření?</translation>
    </message>
    <message>
        <source>Rückpumpvorgang abbrechen?</source>
        <translation>Přerušit zpětné čerpání?</translation>
    </message>
    <message>
        <source>Depotleerung abbrechen?</source>
        <translation>Přerušit vyprázdnění zásobníku?</translation>
    </message>
    <message>
        <source>Bereitstellung abbrechen?</source>
        <translation>Přerušit přípravu?</translation>
    </message>
    <message>
        <source>Vorgang abbrechen?</source>
        <translation>Přerušit operaci?</translation>
    </message>
    <message>
        <source>Die Speicherkapazität von %1 Messungen ist erreicht.&lt;p&gt;&lt;i&gt;Bitte Messungen löschen oder Option&lt;br&gt;&lt;b&gt;Automatischen Löschung&lt;/b&gt;&lt;br&gt;aktivieren.&lt;/i&gt;</source>
        <translation>Kapacita paměti %1 měření je vyčerpána.&lt;p&gt;&lt;i&gt;Smažte prosím měření nebo volbu&lt;br&gt;&lt;b&gt;Automatické mazání&lt;/b&gt;&lt;br&gt;aktivujte.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Die Speicherkapazität von %1 Messungen wird bei Durchführung der geplanten %2 Messungen überschritten.&lt;p&gt;&lt;i&gt;Bitte Messungen löschen oder Option&lt;br&gt;&lt;b&gt;Automatischen Löschung&lt;/b&gt;&lt;br&gt;aktivieren.&lt;/i&gt;</source>
        <translation>Provedením plánovaných %2 měření bude překročena kapacita paměti %1 měření.&lt;p&gt;&lt;i&gt;Smažte prosím měření nebo volbu&lt;br&gt;&lt;b&gt;Automatické mazání&lt;/b&gt;&lt;br&gt;aktivujte.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Mehrfachmessung abbrechen?</source>
        <translation>Přerušit opakované měření?</translation>
    </message>
    <message>
        <source>Mehrfachmessung abgebrochen</source>
        <translation>Opakované měření přerušeno</translation>
    </message>
    <message>
        <source>UNBENANNT</source>
        <translation>BEZ NÁZVU</translation>
    </message>
    <message>
        <source>Name der Messung oder Messstelle</source>
        <translation>Název měření nebo měřicího místa</translation>
    </message>
    <message>
        <source>Messung gespeichert</source>
        <translation>Měření uloženo</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fehler ...&lt;/b&gt;&lt;br&gt;Messung konnte nicht gespeichert werden.</source>
        <translation>&lt;b&gt;Chyba ...&lt;/b&gt;&lt;br&gt;Měření nelze uložit.</translation>
    </message>
    <message>
        <source>Zeit gestellt</source>
        <translation>Čas nastaven</translation>
    </message>
    <message>
        <source>Zeit konnte nicht gestellt werden</source>
        <translation>Čas nelze nastavit</translation>
    </message>
    <message>
        <source>Sprache geändert</source>
        <translation>Jazyk změněn</translation>
    </message>
    <message>
        <source>System evakuieren?</source>
        <translation>Evakuovat systém?</translation>
    </message>
    <message>
        <source>Evakuierung eingeleitet</source>
        <translation>Evakuace zahájena</translation>
    </message>
    <message>
        <source>Evakuierung beendet</source>
        <translation>Evakuace ukončena</translation>
    </message>
    <message>
        <source>Inspektionsbetriebsart deaktiviert</source>
        <translation>Inspekční režim deaktivován</translation>
    </message>
    <message>
        <source>Zur Aktivierung der Inspektionsbetriebsart&lt;br&gt;bitte USB Schlüssel anschliessen.</source>
        <translation>K aktivaci inspekčního režimu&lt;br&gt;připojte prosím USB klíč.</translation>
    </message>
    <message>
        <source>Keine Schlüsseldatei gefunden</source>
        <translation>Soubor klíče nenalezen</translation>
    </message>
    <message>
        <source>Falscher Schlüssel</source>
        <translation>Nesprávný klíč</translation>
    </message>
    <message>
        <source>Inspektionsbetriebsart aktiviert</source>
        <translation>Inspekční režim aktivován</translation>
    </message>
    <message>
        <source>Bei mehr als %1
Messungen:
Älteste löschen</source>
        <translation>Při více než %1
měřeních:
smazat nejstarší</translation>
    </message>
    <message>
        <source>Druckeinheit geändert</source>
        <translation>Jednotka tlaku změněna</translation>
    </message>
    <message>
        <source>Feuchteeinheit geändert</source>
        <translation>Jednotka vlhkosti změněna</translation>
    </message>
    <message>
        <source>Temperatureinheit geändert</source>
        <translation>Jednotka teploty změněna</translation>
    </message>
    <message>
        <source>Kalibrierungsauswahl geändert auf %1</source>
        <translation>Volba kalibrace změněna na %1</translation>
    </message>
    <message>
        <source>Ausgewählte Messung übertragen?</source>
        <translation>Přenést vybrané měření?</translation>
    </message>
    <message>
        <source>Messung übertragen?</source>
        <translation>Přenést měření?</translation>
    </message>
    <message>
        <source>Alle vorhandenen %1 Messungen übertragen?</source>
        <translation>Přenést všech %1 měření?</translation>
    </message>
    <message>
        <source>Übertragung abgeschlossen</source>
        <translation>Přenos dokončen</translation>
    </message>
    <message>
        <source>Übertragung abgebrochen</source>
        <translation>Přenos přerušen</translation>
    </message>
    <message>
        <source>Ausgewählte Messung löschen?</source>
        <translation>Smazat vybrané měření?</translation>
    </message>
    <message>
        <source>Messung gelöscht</source>
        <translation>Měření smazáno</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fehler ...&lt;/b&gt;&lt;br&gt;Messung konnte nicht gelöscht werden.</source>
        <translation>&lt;b&gt;Chyba ...&lt;/b&gt;&lt;br&gt;Měření nelze smazat.</translation>
    </message>
    <message>
        <source>Messung löschen?</source>
        <translation>Smazat měření?</translation>
    </message>
    <message>
        <source>Alle vorhandenen %1 Messungen löschen?</source>
        <translation>Smazat všech %1 měření?</translation>
    </message>
    <message>
        <source>Das Löschen der Messungen kann nicht rückgängig gemacht werden.

Messungen wirklich löschen?
</source>
        <translation>Smazání měření nelze vrátit zpět.

Opravdu smazat měření?
</translation>
    </message>
    <message>
        <source>Alle Messungen gelöscht</source>
        <translation>Všechna měření smazána</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fehler ...&lt;/b&gt;&lt;br&gt;%1 Messungen konnten nicht gelöscht werden.</source>
        <translation>&lt;b&gt;Chyba ...&lt;/b&gt;&lt;br&gt;%1 měření nelze smazat.</translation>
    </message>
    <message>
        <source>Umgebungsdruckkorrektur aktualisiert</source>
        <translation>Korekce okolního tlaku aktualizována</translation>
    </message>
    <message>
        <source>Quereinfluss angepasst</source>
        <translation>Křížová citlivost upravena</translation>
    </message>
    <message>
        <source>Sensoreinheit ohne gültige Firmware</source>
        <translation>Senzory bez platného firmwaru</translation>
    </message>
    <message>
        <source>Firmware der Sensoreinheit aktualisieren?</source>
        <translation>Aktualizovat firmware senzorové jednotky?</translation>
    </message>
</context>
</TS>
