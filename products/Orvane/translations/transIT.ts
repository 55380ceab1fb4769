<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="de_DE">
<context>
    <name>DlgDateTime</name>
    <message>
        <source>Einstellung Datum &amp; Zeit</source>
        <translation>Impostazione data e ora</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>Mese</translation>
    </message>
    <message>
        <source>Jahr</source>
        <translation>Anno</translation>
    </message>
    <message>
        <source>Januar</source>
        <translation>Gennaio</translation>
    </message>
    <message>
        <source>Februar</source>
        <translation>Febbraio</translation>
    </message>
    <message>
        <source>März</source>
        <translation>Marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Aprile</translation>
    </message>
    <message>
        <source>Mai</source>
        <translation>Maggio</translation>
    </message>
    <message>
        <source>Juni</source>
        <translation>Giugno</translation>
    </message>
    <message>
        <source>Juli</source>
        <translation>Luglio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Settembre</translation>
    </message>
    <message>
        <source>Oktober</source>
        <translation>Ottobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Novembre</translation>
    </message>
    <message>
        <source>Dezember</source>
        <translation>Dicembre</translation>
    </message>
    <message>
        <source>Std</source>
        <translation>Ore</translation>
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
        <translation>Imposta</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>DlgEmptyDepot</name>
    <message>
        <source>Depot</source>
        <translation>Serbatoio</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Depot leeren</source>
        <translation>Svuota serbatoio</translation>
    </message>
    <message>
        <source>durch Anschluss &lt;b&gt;1&lt;/b&gt;</source>
        <translation>tramite attacco &lt;b&gt;1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>durch Anschluss &lt;b&gt;2&lt;/b&gt;</source>
        <translation>tramite attacco &lt;b&gt;2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Externes Behältnis mit einbeziehen</source>
        <translation>Includi contenitore esterno</translation>
    </message>
    <message>
        <source>an Anschluss &lt;b&gt;3&lt;/b&gt;</source>
        <translation>all&apos;attacco &lt;b&gt;3&lt;/b&gt;</translation>
    </message>
    <message>
        <source>(drucklos)</source>
        <translation>(senza pressione)</translation>
    </message>
    <message>
        <source>(max. %1 %2 abs.)</source>
        <translation>(max. %1 %2 ass.)</translation>
    </message>
</context>
<context>
    <name>DlgError</name>
    <message>
        <source>Nr:</source>
        <translation>N.:</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>DlgEvacuation</name>
    <message>
        <source>System Evakuierung</source>
        <translation>Evacuazione sistema</translation>
    </message>
    <message>
        <source>&lt;i&gt;Gerät nun bereit zur Evakuierung durch Anschluss 1&lt;/i&gt;</source>
        <translation>&lt;i&gt;Strumento pronto per l&apos;evacuazione tramite attacco 1&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Aktueller Druck: </source>
        <translation>Pressione attuale: </translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Termina</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Die Druckverhältnisse im Inneren des Gerätes sind noch unausgeglichen.&lt;p&gt;&lt;b&gt;Evakuierung trozdem Abbrechen?&lt;/b&gt;</source>
        <translation>Le pressioni all&apos;interno dello strumento non sono ancora bilanciate.&lt;p&gt;&lt;b&gt;Annullare comunque l&apos;evacuazione?&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Ventil %1 konnte nicht geöffnet werden.</source>
        <translation>Impossibile aprire la valvola %1.</translation>
    </message>
    <message>
        <source>Ventil %1 konnte nicht geschlossen werden.&lt;p&gt;Alle Ventile wurden in Grundstellung geschickt.</source>
        <translation>Impossibile chiudere la valvola %1.&lt;p&gt;Tutte le valvole sono state riportate in posizione iniziale.</translation>
    </message>
    <message>
        <source>Ventil %1 konnte nicht geschlossen werden.&lt;p&gt;Die Sensoreinheit bestätigt die Grundstellung der Ventile nicht.</source>
        <translation>Impossibile chiudere la valvola %1.&lt;p&gt;L&apos;unità sensori non conferma la posizione iniziale delle valvole.</translation>
    </message>
</context>
<context>
    <name>DlgFactorySettings</name>
    <message>
        <source>Werkseinstellungen</source>
        <translation>Impostazioni di fabbrica</translation>
    </message>
    <message>
        <source>Touchscreen kalibieren</source>
        <translation>Calibra touchscreen</translation>
    </message>
    <message>
        <source>Alle Einstellungen auf Werksvorgaben zurücksetzen</source>
        <translation>Ripristina tutte le impostazioni di fabbrica</translation>
    </message>
    <message>
        <source>(Gerät wird neu gestartet)</source>
        <translation>(Lo strumento verrà riavviato)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Touchscreen-Kalibrierung kann nicht angefordert werden.

Das Gerät wird nicht neu gestartet.</source>
        <translation>Impossibile richiedere la calibrazione del touchscreen.

Lo strumento non verrà riavviato.</translation>
    </message>
    <message>
        <source>Werkseinstellungen können nicht gespeichert werden.

Das Gerät wird nicht neu gestartet.</source>
        <translation>Impossibile salvare le impostazioni di fabbrica.

Lo strumento non verrà riavviato.</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>DlgIPAdr</name>
    <message>
        <source>Einstellung IP Adresse</source>
        <translation>Impostazione indirizzo IP</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>DlgInnerPressWarning</name>
    <message>
        <source>&lt;i&gt;Betriebsdruck im Inneren des Systems ist unausgeglichen:&lt;/i&gt;</source>
        <translation>&lt;i&gt;Pressione di esercizio interna del sistema sbilanciata:&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;i&gt;Bitte mittels Anschluss 3 ausgleichen&lt;/i&gt;</source>
        <translation>&lt;i&gt;Bilanciare tramite l&apos;attacco 3&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Abschalten</source>
        <translation>Spegni</translation>
    </message>
    <message>
        <source> ... ungültig</source>
        <translation> ... non valido</translation>
    </message>
    <message>
        <source>(zu niedrig)</source>
        <translation>(troppo bassa)</translation>
    </message>
    <message>
        <source>(zu hoch)</source>
        <translation>(troppo alta)</translation>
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
        <translation>^</translation>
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
        <translation>+</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>DlgLanguage</name>
    <message>
        <source>Sprachauswahl</source>
        <translation>Selezione lingua</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>DlgLowBatt</name>
    <message>
        <source>Schliessen</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>DlgMDFirmware</name>
    <message>
        <source>Firmware-Aktualisierung Sensoreinheit</source>
        <translation>Aggiornamento firmware unità sensori</translation>
    </message>
    <message>
        <source>Programmierung ...</source>
        <translation>Programmazione ...</translation>
    </message>
    <message>
        <source>Keine Sensoreinheit gefunden</source>
        <translation>Nessuna unità sensori trovata</translation>
    </message>
    <message>
        <source>Kein Programmlader-Modul gefunden</source>
        <translation>Nessun modulo loader trovato</translation>
    </message>
    <message>
        <source>Falscher Boardtyp

Gefunden: 0x%1, Vorgesehen: 0x%2
</source>
        <translation>Tipo di scheda errato

Trovato: 0x%1, previsto: 0x%2
</translation>
    </message>
    <message>
        <source>Fehler bei Programmierung</source>
        <translation>Errore di programmazione</translation>
    </message>
    <message>
        <source>Verifizierung ...</source>
        <translation>Verifica ...</translation>
    </message>
    <message>
        <source>Verifizierungsfehler</source>
        <translation>Errore di verifica</translation>
    </message>
    <message>
        <source>Abgeschlossen</source>
        <translation>Completato</translation>
    </message>
    <message>
        <source>
Aktualisierung erfolgreich
</source>
        <translation>
Aggiornamento riuscito
</translation>
    </message>
    <message>
        <source>Fehler bei Programmierung der Sensoreinheit</source>
        <translation>Errore nella programmazione dell&apos;unità sensori</translation>
    </message>
    <message>
        <source>Keine Firmware zur Aktualisierung vorhanden</source>
        <translation>Nessun firmware disponibile per l&apos;aggiornamento</translation>
    </message>
</context>
<context>
    <name>DlgMeaCopy</name>
    <message>
        <source>Daten übertragen</source>
        <translation>Trasferimento dati</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Fehler ...</source>
        <translation>Errore ...</translation>
    </message>
    <message>
        <source>Kein Zugriff auf Messdateien
</source>
        <translation>Nessun accesso ai file di misura
</translation>
    </message>
    <message>
        <source>Keine Messungen vorhanden</source>
        <translation>Nessuna misura presente</translation>
    </message>
    <message>
        <source>Fehler auf Wechseldatenträger:</source>
        <translation>Errore sul supporto rimovibile:</translation>
    </message>
    <message>
        <source>Zielverzeichnis kann nicht erstellt werden</source>
        <translation>Impossibile creare la cartella di destinazione</translation>
    </message>
    <message>
        <source>Messung wird übertragen ...</source>
        <translation>Trasferimento misura ...</translation>
    </message>
    <message>
        <source>%1 Messungen werden übertragen ...</source>
        <translation>Trasferimento di %1 misure ...</translation>
    </message>
    <message>
        <source>Kopiervorgang abgeschlossen</source>
        <translation>Copia completata</translation>
    </message>
    <message>
        <source>Kopiervorgang abgebrochen ...</source>
        <translation>Copia annullata ...</translation>
    </message>
    <message>
        <source>Wechseldatenträger ist voll</source>
        <translation>Supporto rimovibile pieno</translation>
    </message>
    <message>
        <source>Fehler bei Übertragung der Messung</source>
        <translation>Errore nel trasferimento della misura</translation>
    </message>
</context>
<context>
    <name>DlgMeaFollowUp</name>
    <message>
        <source>Weitere Aktion ...</source>
        <translation>Altra azione ...</translation>
    </message>
    <message>
        <source>Messung</source>
        <translation>Misura</translation>
    </message>
    <message>
        <source>Weitere Messung starten ...</source>
        <translation>Avvia un&apos;altra misura ...</translation>
    </message>
    <message>
        <source>Depot leeren</source>
        <translation>Svuota serbatoio</translation>
    </message>
    <message>
        <source>durch Anschluss &lt;b&gt;1&lt;/b&gt;</source>
        <translation>tramite attacco &lt;b&gt;1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>durch Anschluss &lt;b&gt;2&lt;/b&gt;</source>
        <translation>tramite attacco &lt;b&gt;2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Termina</translation>
    </message>
    <message>
        <source>Keine weitere Aktion</source>
        <translation>Nessun&apos;altra azione</translation>
    </message>
    <message>
        <source>(max. %1 %2 abs.)</source>
        <translation>(max. %1 %2 ass.)</translation>
    </message>
</context>
<context>
    <name>DlgMeaResult</name>
    <message>
        <source>Messung beendet</source>
        <translation>Misura terminata</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Feuchte:</source>
        <translation>Umidità:</translation>
    </message>
    <message>
        <source>Ergebnis:</source>
        <translation>Risultato:</translation>
    </message>
    <message>
        <source>Nicht Bestanden</source>
        <translation>Non conforme</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Bestanden</source>
        <translation>Conforme</translation>
    </message>
    <message>
        <source>n.v.</source>
        <translation>n.d.</translation>
    </message>
</context>
<context>
    <name>DlgMeaStart</name>
    <message>
        <source>Messung starten ...</source>
        <translation>Avvia misura ...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&lt;b&gt;Messung mit internem SF&lt;sub&gt;6&lt;/sub&gt;-Depot&lt;/b&gt;</source>
        <translation>&lt;b&gt;Misura con serbatoio SF&lt;sub&gt;6&lt;/sub&gt; interno&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Depotinhalt im Anschluss
sofort zurückpumpen</source>
        <translation>Reimmettere subito dopo il
contenuto del serbatoio</translation>
    </message>
    <message>
        <source>Mehrfach-Messungen</source>
        <translation>Misure multiple</translation>
    </message>
    <message>
        <source>Anzahl:</source>
        <translation>Numero:</translation>
    </message>
    <message>
        <source>Zeitintervall:</source>
        <translation>Intervallo:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvio</translation>
    </message>
    <message>
        <source>&lt;b&gt;Messung mit externem SF&lt;sub&gt;6&lt;/sub&gt;-Behälter&lt;/b&gt;&lt;i&gt;&lt;br&gt;an Anschluss &lt;b&gt;3&lt;/b&gt; (drucklos)&lt;/i&gt;</source>
        <translation>&lt;b&gt;Misura con contenitore SF&lt;sub&gt;6&lt;/sub&gt; esterno&lt;/b&gt;&lt;i&gt;&lt;br&gt;all&apos;attacco &lt;b&gt;3&lt;/b&gt; (senza pressione)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Messung mit internem Depot&lt;/b&gt;</source>
        <translation>&lt;b&gt;Misura con serbatoio interno&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Messung mit externem Behälter&lt;/b&gt;&lt;i&gt;&lt;br&gt;an Anschluss &lt;b&gt;3&lt;/b&gt; (drucklos)&lt;/i&gt;</source>
        <translation>&lt;b&gt;Misura con contenitore esterno&lt;/b&gt;&lt;i&gt;&lt;br&gt;all&apos;attacco &lt;b&gt;3&lt;/b&gt; (senza pressione)&lt;/i&gt;</translation>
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
        <translation>L&apos;elenco dei nomi è stato limitato
al massimo di %1 voci.</translation>
    </message>
    <message>
        <source>Wechseldatenträger ist voll</source>
        <translation>Supporto rimovibile pieno</translation>
    </message>
    <message>
        <source>Liste der Messungsnamen</source>
        <translation>Elenco nomi misure</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>Eintrag

%1

aus Liste entfernen?</source>
        <translation>Rimuovere la voce

%1

dall&apos;elenco?</translation>
    </message>
    <message>
        <source>Liste der Messungsnamen komplett löschen?</source>
        <translation>Cancellare l&apos;intero elenco dei nomi misure?</translation>
    </message>
    <message>
        <source>Liste der Messungsnamen exportieren?</source>
        <translation>Esportare l&apos;elenco dei nomi misure?</translation>
    </message>
    <message>
        <source>Kopiervorgang abgeschlossen</source>
        <translation>Copia completata</translation>
    </message>
    <message>
        <source>Kopiervorgang fehlgeschlagen</source>
        <translation>Copia non riuscita</translation>
    </message>
    <message>
        <source>Liste mit Messungsnamen importieren?</source>
        <translation>Importare un elenco di nomi misure?</translation>
    </message>
    <message>
        <source>Fehler ...

Inhalt des USB Wechseldatenträgers
kann nicht gelesen werden</source>
        <translation>Errore ...

Impossibile leggere il contenuto
del supporto rimovibile USB</translation>
    </message>
    <message>
        <source>Keine Datei mit Endung &quot;.csv&quot; vorgefunden</source>
        <translation>Nessun file con estensione &quot;.csv&quot; trovato</translation>
    </message>
    <message>
        <source>Verfügbare Dateien</source>
        <translation>File disponibili</translation>
    </message>
    <message>
        <source>Datei &quot;%1&quot; kann nicht gelesen werden</source>
        <translation>Impossibile leggere il file &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Keine Einträge gefunden</source>
        <translation>Nessuna voce trovata</translation>
    </message>
    <message>
        <source>%1 Einträge gefunden</source>
        <translation>%1 voci trovate</translation>
    </message>
</context>
<context>
    <name>DlgPlugUsbDev</name>
    <message>
        <source>Bitte Wechseldatenträger anschliessen</source>
        <translation>Collegare un supporto rimovibile</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Kein USB Wechseldatenträger gefunden</source>
        <translation>Nessun supporto rimovibile USB trovato</translation>
    </message>
    <message>
        <source>Fehler ...

Kein Zugriff auf USB Wechseldatenträger</source>
        <translation>Errore ...

Nessun accesso al supporto rimovibile USB</translation>
    </message>
</context>
<context>
    <name>DlgQuestion</name>
    <message>
        <source>Ja</source>
        <translation>Sì</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>DlgSaveAs</name>
    <message>
        <source>Speichern als Messung</source>
        <translation>Salva come misura</translation>
    </message>
    <message>
        <source>Exportieren im Format &quot;CSV&quot;</source>
        <translation>Esporta in formato &quot;CSV&quot;</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>DlgSelftest</name>
    <message>
        <source>System Selbsttest</source>
        <translation>Autotest del sistema</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvio</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Bestanden</source>
        <translation>Superato</translation>
    </message>
</context>
<context>
    <name>DlgSensorInfo</name>
    <message>
        <source>Sensor Information</source>
        <translation>Informazioni sensori</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensore</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Bereich</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>N. di serie</translation>
    </message>
    <message>
        <source>Kalibrierdatum</source>
        <translation>Data di taratura</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>Tempo residuo</translation>
    </message>
    <message>
        <source>Feuchte</source>
        <translation>Umidità</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>DlgShutdown</name>
    <message>
        <source>Gerät wird abgeschaltet&lt;p&gt;in</source>
        <translation>Spegnimento strumento&lt;p&gt;tra</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>DlgStatement</name>
    <message>
        <source>Schliessen</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>DlgSystemInfo</name>
    <message>
        <source>System Information</source>
        <translation>Informazioni di sistema</translation>
    </message>
    <message>
        <source>HMI-Anwendung:</source>
        <translation>Applicazione HMI:</translation>
    </message>
    <message>
        <source>HMI-Board:</source>
        <translation>Scheda HMI:</translation>
    </message>
    <message>
        <source>MDev-Anwendung:</source>
        <translation>Applicazione MDev:</translation>
    </message>
    <message>
        <source>MDev-Board:</source>
        <translation>Scheda MDev:</translation>
    </message>
    <message>
        <source>Luftfeuchte:</source>
        <translation>Umidità amb.:</translation>
    </message>
    <message>
        <source>Luftdruck:</source>
        <translation>Pressione amb.:</translation>
    </message>
    <message>
        <source>Systemspannung:</source>
        <translation>Tensione di sistema:</translation>
    </message>
    <message>
        <source>Kompressor-
Betriebsdauer:</source>
        <translation>Ore di esercizio
compressore:</translation>
    </message>
    <message>
        <source>[std:min]</source>
        <translation>[h:min]</translation>
    </message>
    <message>
        <source>Rückpumpvorgänge:</source>
        <translation>Reimmissioni:</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Fehler bei Zugriff auf IP-Adresse.</source>
        <translation>Errore di accesso all&apos;indirizzo IP.</translation>
    </message>
    <message>
        <source>Firmware der Sensoreinheit aktualisieren?</source>
        <translation>Aggiornare il firmware dell&apos;unità sensori?</translation>
    </message>
    <message>
        <source>Kompressor-Betriebsdauer zurücksetzen?</source>
        <translation>Azzerare le ore di esercizio del compressore?</translation>
    </message>
    <message>
        <source>Anzahl der Rückpumpvorgänge zurücksetzen?</source>
        <translation>Azzerare il numero di reimmissioni?</translation>
    </message>
</context>
<context>
    <name>DlgViewMea</name>
    <message>
        <source>Daten der Messung</source>
        <translation>Dati della misura</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Diese Messung übertragen?</source>
        <translation>Trasferire questa misura?</translation>
    </message>
    <message>
        <source>Übertragung abgeschlossen</source>
        <translation>Trasferimento completato</translation>
    </message>
    <message>
        <source>Übertragung abgebrochen</source>
        <translation>Trasferimento annullato</translation>
    </message>
</context>
<context>
    <name>JobStateMachine</name>
    <message>
        <source>Messwertaufnahme</source>
        <translation>Acquisizione dati</translation>
    </message>
    <message>
        <source>Ventil-Fehler</source>
        <translation>Errore valvola</translation>
    </message>
    <message>
        <source>Kompressor-Fehler</source>
        <translation>Errore compressore</translation>
    </message>
    <message>
        <source>Drucksensor fehlerhaft</source>
        <translation>Sensore di pressione guasto</translation>
    </message>
    <message>
        <source>Fehler in Depot-Einheit</source>
        <translation>Errore nell&apos;unità serbatoio</translation>
    </message>
    <message>
        <source>Gasdepot zu voll</source>
        <translation>Serbatoio troppo pieno</translation>
    </message>
    <message>
        <source>Eingangsdruck zu niedrig</source>
        <translation>Pressione ingresso troppo bassa</translation>
    </message>
    <message>
        <source>Eingangsdruck zu hoch</source>
        <translation>Pressione ingresso troppo alta</translation>
    </message>
    <message>
        <source>Eingangsdruck zu hoch für Rückpumpvorgang</source>
        <translation>Pressione ingresso troppo alta per la reimmissione</translation>
    </message>
    <message>
        <source>Gegendruck zu niedrig</source>
        <translation>Contropressione troppo bassa</translation>
    </message>
    <message>
        <source>Gegendruck zu hoch</source>
        <translation>Contropressione troppo alta</translation>
    </message>
    <message>
        <source>Betriebsdruck zu niedrig</source>
        <translation>Pressione esercizio troppo bassa</translation>
    </message>
    <message>
        <source>Betriebsdruck zu hoch</source>
        <translation>Pressione esercizio troppo alta</translation>
    </message>
    <message>
        <source>Depotdruck zu niedrig</source>
        <translation>Pressione serbatoio troppo bassa</translation>
    </message>
    <message>
        <source>Depotdruck zu hoch</source>
        <translation>Pressione serbatoio troppo alta</translation>
    </message>
    <message>
        <source>Zeitüberschreitung bei Rückpumpvorgang</source>
        <translation>Timeout durante la reimmissione</translation>
    </message>
    <message>
        <source>Zeitüberschreitung bei Druckausgleich</source>
        <translation>Timeout durante la compensazione di pressione</translation>
    </message>
    <message>
        <source>k.a.</source>
        <translation>n.d.</translation>
    </message>
    <message>
        <source>Feuchtesensor fehlerhaft</source>
        <translation>Sensore di umidità guasto</translation>
    </message>
    <message>
        <source>Bereitstellung ist fehlgeschlagen</source>
        <translation>Preparazione non riuscita</translation>
    </message>
    <message>
        <source>Gas stark kontaminiert
Selbstreinigung wurde eingeleitet</source>
        <translation>Gas fortemente contaminato
Autopulizia avviata</translation>
    </message>
    <message>
        <source>Druckausgleich</source>
        <translation>Compensazione pressione</translation>
    </message>
</context>
<context>
    <name>MeaTable</name>
    <message>
        <source>heute</source>
        <translation>oggi</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
</context>
<context>
    <name>Product</name>
    <message>
        <source>&lt;b&gt;Orvane&lt;/b&gt; SF&lt;sub&gt;6&lt;/sub&gt; Analysator</source>
        <translation>&lt;b&gt;Orvane&lt;/b&gt; Analizzatore SF&lt;sub&gt;6&lt;/sub&gt;</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>n.v.</source>
        <translation>n.d.</translation>
    </message>
    <message>
        <source>MESSUNG %1</source>
        <translation>MISURA %1</translation>
    </message>
    <message>
        <source>&gt; Max.</source>
        <translation>&gt; Max.</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>&lt; Min.</source>
        <translation>&lt; Min.</translation>
    </message>
    <message>
        <source>Bestanden</source>
        <translation>Conforme</translation>
    </message>
    <message>
        <source>Nicht bestanden</source>
        <translation>Non conforme</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Luftfeuchte</source>
        <translation>Umidità amb.</translation>
    </message>
    <message>
        <source>Luftdruck</source>
        <translation>Pressione amb.</translation>
    </message>
    <message>
        <source>Durchflussdauer</source>
        <translation>Tempo di flusso</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>Valutazione</translation>
    </message>
    <message>
        <source>Feuchte</source>
        <translation>Umidità</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Sens.werte</source>
        <translation>Val. sensori</translation>
    </message>
    <message>
        <source>Sensorwerte</source>
        <translation>Valori sensori</translation>
    </message>
    <message>
        <source>Max. Feuchte</source>
        <translation>Umidità max.</translation>
    </message>
    <message>
        <source>Grenzen</source>
        <translation>Limiti</translation>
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
        <translation>Pressione</translation>
    </message>
    <message>
        <source>Gasraum</source>
        <translation>Compart.</translation>
    </message>
    <message>
        <source>Einlass</source>
        <translation>Ingresso</translation>
    </message>
    <message>
        <source>Gegen</source>
        <translation>Contropr.</translation>
    </message>
    <message>
        <source>Betrieb</source>
        <translation>Esercizio</translation>
    </message>
    <message>
        <source>Depot</source>
        <translation>Serbatoio</translation>
    </message>
    <message>
        <source>Sonstige</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>HMI-Anw.</source>
        <translation>App. HMI</translation>
    </message>
    <message>
        <source>HMI-Board</source>
        <translation>Scheda HMI</translation>
    </message>
    <message>
        <source>MDev-Anw.</source>
        <translation>App. MDev</translation>
    </message>
    <message>
        <source>MDev-Board</source>
        <translation>Scheda MDev</translation>
    </message>
    <message>
        <source>Sektion</source>
        <translation>Sezione</translation>
    </message>
    <message>
        <source>Tage</source>
        <translation>giorni</translation>
    </message>
    <message>
        <source>Jahre</source>
        <translation>anni</translation>
    </message>
</context>
<context>
    <name>WndMain</name>
    <message>
        <source>&lt;b&gt;Orvane&lt;/b&gt; SF&lt;sub&gt;6&lt;/sub&gt; Analysator</source>
        <translation>&lt;b&gt;Orvane&lt;/b&gt; Analizzatore SF&lt;sub&gt;6&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Druck an &lt;b&gt;1&lt;/b&gt;:</source>
        <translation>Pressione a &lt;b&gt;1&lt;/b&gt;:</translation>
    </message>
    <message>
        <source>&lt;sub&gt;Abs.&lt;/sub&gt;</source>
        <translation>&lt;sub&gt;ass.&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Messung</source>
        <translation>Misura</translation>
    </message>
    <message>
        <source>Depot leeren</source>
        <translation>Svuota serbatoio</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Messungen:</source>
        <translation>Misure:</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Einheiten:</source>
        <translation>Unità:</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Pressione</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Feuchte</source>
        <translation>Umidità</translation>
    </message>
    <message>
        <source>SF&lt;sub&gt;6&lt;/sub&gt;-Vol% in</source>
        <translation>SF&lt;sub&gt;6&lt;/sub&gt; % vol in</translation>
    </message>
    <message>
        <source>Liste der
Messungsnamen</source>
        <translation>Elenco
nomi misure</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>System
Info</source>
        <translation>Info
sistema</translation>
    </message>
    <message>
        <source>Datum &amp; 
Zeit</source>
        <translation>Data e 
ora</translation>
    </message>
    <message>
        <source>Automatische Dimmung</source>
        <translation>Attenuazione automatica</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Sensor
Info</source>
        <translation>Info
sensori</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>System
Evakuierung </source>
        <translation>Evacuazione
sistema </translation>
    </message>
    <message>
        <source>Werks-
einstellungen</source>
        <translation>Impostazioni
fabbrica</translation>
    </message>
    <message>
        <source>Inspektions-
betriebsart</source>
        <translation>Modalità
ispezione</translation>
    </message>
    <message>
        <source>Selbsttest</source>
        <translation>Autotest</translation>
    </message>
    <message>
        <source>Minimaler Einlassdruck</source>
        <translation>Pressione ingresso min.</translation>
    </message>
    <message>
        <source>Untergrenze SF&lt;sub&gt;6&lt;/sub&gt;</source>
        <translation>Limite inf. SF&lt;sub&gt;6&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Durchflussdauer</source>
        <translation>Tempo di flusso</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Maximaler Einlassdruck</source>
        <translation>Pressione ingresso max.</translation>
    </message>
    <message>
        <source>Obergrenze SO&lt;sub&gt;2&lt;/sub&gt;</source>
        <translation>Limite sup. SO&lt;sub&gt;2&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Anzeige der Sensorwerte</source>
        <translation>Visualizzazione valori sensori</translation>
    </message>
    <message>
        <source>nach</source>
        <translation>dopo</translation>
    </message>
    <message>
        <source>Obergrenze HF</source>
        <translation>Limite sup. HF</translation>
    </message>
    <message>
        <source>Obergrenze Feuchte</source>
        <translation>Limite sup. umidità</translation>
    </message>
    <message>
        <source>Maximaler Gegendruck</source>
        <translation>Contropressione max.</translation>
    </message>
    <message>
        <source>Rückpumpvorgang</source>
        <translation>Reimmissione</translation>
    </message>
    <message>
        <source>Depotleerung</source>
        <translation>Svuotamento serbatoio</translation>
    </message>
    <message>
        <source>Bereitstellung</source>
        <translation>Preparazione</translation>
    </message>
    <message>
        <source>Interne Speicherkarte fehlt oder ist fehlerhaft</source>
        <translation>Scheda di memoria interna mancante o guasta</translation>
    </message>
    <message>
        <source>Interne Speicherkarte: Zugriffsfehler&lt;p&gt;&lt;i&gt;(System bitte neu starten)&lt;/i&gt;</source>
        <translation>Scheda di memoria interna: errore di accesso&lt;p&gt;&lt;i&gt;(Riavviare il sistema)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>heute</source>
        <translation>oggi</translation>
    </message>
    <message>
        <source>Gerät nicht betriebsbereit</source>
        <translation>Strumento non pronto</translation>
    </message>
    <message>
        <source>Keine Sensoreinheit gefunden</source>
        <translation>Nessuna unità sensori trovata</translation>
    </message>
    <message>
        <source>Sensoreinheit ausgefallen</source>
        <translation>Guasto unità sensori</translation>
    </message>
    <message>
        <source>Sensoreinheit wieder in Betrieb</source>
        <translation>Unità sensori di nuovo in funzione</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Bitte Akku laden</source>
        <translation>Caricare la batteria</translation>
    </message>
    <message>
        <source>Kalibrierungseinstellung
SF&lt;sub&gt;6&lt;/sub&gt; in %1
wird nicht unterstützt.</source>
        <translation>Impostazione di taratura
SF&lt;sub&gt;6&lt;/sub&gt; in %1
non supportata.</translation>
    </message>
    <message>
        <source>Kalibrierungseinstellung für
%1
wird nicht unterstützt.</source>
        <translation>Impostazione di taratura per
%1
non supportata.</translation>
    </message>
    <message>
        <source>Gehäuseinnentemperatur übersteigt die zulässige Grenze von %1!&lt;p&gt;&lt;i&gt;Gerät wird abgeschaltet.&lt;/i&gt;</source>
        <translation>La temperatura interna supera il limite ammesso di %1!&lt;p&gt;&lt;i&gt;Spegnimento dello strumento.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Gerät wieder betriebsbereit</source>
        <translation>Strumento di nuovo pronto</translation>
    </message>
    <message>
        <source>Keine Sensoren</source>
        <translation>Nessun sensore</translation>
    </message>
    <message>
        <source>Nur bestückte Sensoren anzeigen</source>
        <translation>Mostra solo i sensori installati</translation>
    </message>
    <message>
        <source>Alle unterstützten Sensoren anzeigen</source>
        <translation>Mostra tutti i sensori supportati</translation>
    </message>
    <message>
        <source>Hauptventil</source>
        <translation>Valvola principale</translation>
    </message>
    <message>
        <source>Einlassventil</source>
        <translation>Valvola di ingresso</translation>
    </message>
    <message>
        <source>Druckausgangsventil</source>
        <translation>Valvola uscita pressione</translation>
    </message>
    <message>
        <source>Auslassventil</source>
        <translation>Valvola di uscita</translation>
    </message>
    <message>
        <source>Depot Ventil</source>
        <translation>Valvola serbatoio</translation>
    </message>
    <message>
        <source>Freilauf Ventil</source>
        <translation>Valvola di bypass</translation>
    </message>
    <message>
        <source> geöffnet</source>
        <translation> aperta</translation>
    </message>
    <message>
        <source> geschlossen</source>
        <translation> chiusa</translation>
    </message>
    <message>
        <source>Kompressor ein</source>
        <translation>Compressore acceso</translation>
    </message>
    <message>
        <source>Kompressor aus</source>
        <translation>Compressore spento</translation>
    </message>
    <message>
        <source>Anzeige Flussplan</source>
        <translation>Vista schema di flusso</translation>
    </message>
    <message>
        <source>Anzeige Sensorwerte</source>
        <translation>Vista valori sensori</translation>
    </message>
    <message>
        <source>Sensor %1</source>
        <translation>Sensore %1</translation>
    </message>
    <message>
        <source> (%1 Tage überfällig)</source>
        <translation> (scaduto da %1 giorni)</translation>
    </message>
    <message>
        <source> (läuft in %1 Tagen ab)</source>
        <translation> (scade tra %1 giorni)</translation>
    </message>
    <message>
        <source>Wartung empfohlen für folgenden Sensor:</source>
        <translation>Manutenzione consigliata per il sensore seguente:</translation>
    </message>
    <message>
        <source>Wartung empfohlen für folgende Sensoren:</source>
        <translation>Manutenzione consigliata per i sensori seguenti:</translation>
    </message>
    <message>
        <source>Messung abgeschlossen</source>
        <translation>Misura completata</translation>
    </message>
    <message>
        <source>Messung abgebrochen</source>
        <translation>Misura interrotta</translation>
    </message>
    <message>
        <source>Messung abgebrochen!

</source>
        <translation>Misura interrotta!

</translation>
    </message>
    <message>
        <source>Rückpumpvorgang abgeschlossen</source>
        <translation>Reimmissione completata</translation>
    </message>
    <message>
        <source>Rückpumpvorgang abgebrochen!

</source>
        <translation>Reimmissione interrotta!

</translation>
    </message>
    <message>
        <source>Rückpumpvorgang abgebrochen</source>
        <translation>Reimmissione interrotta</translation>
    </message>
    <message>
        <source>Depotleerung abgeschlossen</source>
        <translation>Svuotamento serbatoio completato</translation>
    </message>
    <message>
        <source>Depotleerung abgebrochen!

</source>
        <translation>Svuotamento serbatoio interrotto!

</translation>
    </message>
    <message>
        <source>Depotleerung abgebrochen</source>
        <translation>Svuotamento serbatoio interrotto</translation>
    </message>
    <message>
        <source>Bereitstellung abgebrochen!

</source>
        <translation>Preparazione interrotta!

</translation>
    </message>
    <message>
        <source>Vorgang abgebrochen</source>
        <translation>Operazione interrotta</translation>
    </message>
    <message>
        <source>%1 Messungen durchgeführt.
</source>
        <translation>%1 misure eseguite.
</translation>
    </message>
    <message>
        <source>Gerät Betriebsbereit</source>
        <translation>Strumento pronto</translation>
    </message>
    <message>
        <source>Nächste Messung in ...</source>
        <translation>Prossima misura tra ...</translation>
    </message>
    <message>
        <source>Vorgang abgebrochen!

</source>
        <translation>Operazione interrotta!

</translation>
    </message>
    <message>
        <source>Gerät betriebsbereit</source>
        <translation>Strumento pronto</translation>
    </message>
    <message>
        <source>Gerät nur eingeschränkt betriebsbereit</source>
        <translation>Strumento pronto con limitazioni</translation>
    </message>
    <message>
        <source>Warnung!

</source>
        <translation>Avvertenza!

</translation>
    </message>
    <message>
        <source>Messung %1 von %2 gestartet</source>
        <translation>Misura %1 di %2 avviata</translation>
    </message>
    <message>
        <source>Messung gestartet</source>
        <translation>Misura avviata</translation>
    </message>
    <message>
        <source>Rückpumpvorgang %1 von %2 gestartet</source>
        <translation>Reimmissione %1 di %2 avviata</translation>
    </message>
    <message>
        <source>Rückpumpvorgang gestartet</source>
        <translation>Reimmissione avviata</translation>
    </message>
    <message>
        <source>Depotleerung gestartet</source>
        <translation>Svuotamento serbatoio avviato</translation>
    </message>
    <message>
        <source>Bereitschaft herstellen</source>
        <translation>Preparazione in corso</translation>
    </message>
    <message>
        <source>Laufende Messung abbrechen?</source>
        <translation>Interrompere la misura in corso?</translation>
    </message>
    <message>
        <source>Rückpumpvorgang abbrechen?</source>
        <translation>Interrompere la reimmissione?</translation>
    </message>
    <message>
        <source>Depotleerung abbrechen?</source>
        <translation>Interrompere lo svuotamento del serbatoio?</translation>
    </message>
    <message>
        <source>Bereitstellung abbrechen?</source>
        <translation>Interrompere la preparazione?</translation>
    </message>
    <message>
        <source>Vorgang abbrechen?</source>
        <translation>Interrompere l&apos;operazione?</translation>
    </message>
    <message>
        <source>Die Speicherkapazität von %1 Messungen ist erreicht.&lt;p&gt;&lt;i&gt;Bitte Messungen löschen oder Option&lt;br&gt;&lt;b&gt;Automatischen Löschung&lt;/b&gt;&lt;br&gt;aktivieren.&lt;/i&gt;</source>
        <translation>È stata raggiunta la capacità di memoria di %1 misure.&lt;p&gt;&lt;i&gt;Cancellare delle misure o attivare l&apos;opzione&lt;br&gt;&lt;b&gt;Cancellazione automatica&lt;/b&gt;&lt;br&gt;(cancella le più vecchie).&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Die Speicherkapazität von %1 Messungen wird bei Durchführung der geplanten %2 Messungen überschritten.&lt;p&gt;&lt;i&gt;Bitte Messungen löschen oder Option&lt;br&gt;&lt;b&gt;Automatischen Löschung&lt;/b&gt;&lt;br&gt;aktivieren.&lt;/i&gt;</source>
        <translation>La capacità di memoria di %1 misure verrà superata con le %2 misure pianificate.&lt;p&gt;&lt;i&gt;Cancellare delle misure o attivare l&apos;opzione&lt;br&gt;&lt;b&gt;Cancellazione automatica&lt;/b&gt;&lt;br&gt;(cancella le più vecchie).&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Mehrfachmessung abbrechen?</source>
        <translation>Interrompere la serie di misure?</translation>
    </message>
    <message>
        <source>Mehrfachmessung abgebrochen</source>
        <translation>Serie di misure interrotta</translation>
    </message>
    <message>
        <source>UNBENANNT</source>
        <translation>SENZA NOME</translation>
    </message>
    <message>
        <source>Name der Messung oder Messstelle</source>
        <translation>Nome della misura o del punto di misura</translation>
    </message>
    <message>
        <source>Messung gespeichert</source>
        <translation>Misura salvata</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fehler ...&lt;/b&gt;&lt;br&gt;Messung konnte nicht gespeichert werden.</source>
        <translation>&lt;b&gt;Errore ...&lt;/b&gt;&lt;br&gt;Impossibile salvare la misura.</translation>
    </message>
    <message>
        <source>Zeit gestellt</source>
        <translation>Ora impostata</translation>
    </message>
    <message>
        <source>Zeit konnte nicht gestellt werden</source>
        <translation>Impossibile impostare l&apos;ora</translation>
    </message>
    <message>
        <source>Sprache geändert</source>
        <translation>Lingua modificata</translation>
    </message>
    <message>
        <source>System evakuieren?</source>
        <translation>Evacuare il sistema?</translation>
    </message>
    <message>
        <source>Evakuierung eingeleitet</source>
        <translation>Evacuazione avviata</translation>
    </message>
    <message>
        <source>Evakuierung beendet</source>
        <translation>Evacuazione terminata</translation>
    </message>
    <message>
        <source>Inspektionsbetriebsart deaktiviert</source>
        <translation>Modalità ispezione disattivata</translation>
    </message>
    <message>
        <source>Zur Aktivierung der Inspektionsbetriebsart&lt;br&gt;bitte USB Schlüssel anschliessen.</source>
        <translation>Per attivare la modalità ispezione&lt;br&gt;collegare la chiave USB.</translation>
    </message>
    <message>
        <source>Keine Schlüsseldatei gefunden</source>
        <translation>Nessun file chiave trovato</translation>
    </message>
    <message>
        <source>Falscher Schlüssel</source>
        <translation>Chiave errata</translation>
    </message>
    <message>
        <source>Inspektionsbetriebsart aktiviert</source>
        <translation>Modalità ispezione attivata</translation>
    </message>
    <message>
        <source>Bei mehr als %1
Messungen:
Älteste löschen</source>
        <translation>Oltre %1
misure:
cancella le più vecchie</translation>
    </message>
    <message>
        <source>Druckeinheit geändert</source>
        <translation>Unità di pressione modificata</translation>
    </message>
    <message>
        <source>Feuchteeinheit geändert</source>
        <translation>Unità di umidità modificata</translation>
    </message>
    <message>
        <source>Temperatureinheit geändert</source>
        <translation>Unità di temperatura modificata</translation>
    </message>
    <message>
        <source>Kalibrierungsauswahl geändert auf %1</source>
        <translation>Taratura selezionata: %1</translation>
    </message>
    <message>
        <source>Ausgewählte Messung übertragen?</source>
        <translation>Trasferire la misura selezionata?</translation>
    </message>
    <message>
        <source>Messung übertragen?</source>
        <translation>Trasferire la misura?</translation>
    </message>
    <message>
        <source>Alle vorhandenen %1 Messungen übertragen?</source>
        <translation>Trasferire tutte le %1 misure presenti?</translation>
    </message>
    <message>
        <source>Übertragung abgeschlossen</source>
        <translation>Trasferimento completato</translation>
    </message>
    <message>
        <source>Übertragung abgebrochen</source>
        <translation>Trasferimento annullato</translation>
    </message>
    <message>
        <source>Ausgewählte Messung löschen?</source>
        <translation>Cancellare la misura selezionata?</translation>
    </message>
    <message>
        <source>Messung gelöscht</source>
        <translation>Misura cancellata</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fehler ...&lt;/b&gt;&lt;br&gt;Messung konnte nicht gelöscht werden.</source>
        <translation>&lt;b&gt;Errore ...&lt;/b&gt;&lt;br&gt;Impossibile cancellare la misura.</translation>
    </message>
    <message>
        <source>Messung löschen?</source>
        <translation>Cancellare la misura?</translation>
    </message>
    <message>
        <source>Alle vorhandenen %1 Messungen löschen?</source>
        <translation>Cancellare tutte le %1 misure presenti?</translation>
    </message>
    <message>
        <source>Das Löschen der Messungen kann nicht rückgängig gemacht werden.

Messungen wirklich löschen?
</source>
        <translation>La cancellazione delle misure è irreversibile.

Cancellare davvero le misure?
</translation>
    </message>
    <message>
        <source>Alle Messungen gelöscht</source>
        <translation>Tutte le misure cancellate</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fehler ...&lt;/b&gt;&lt;br&gt;%1 Messungen konnten nicht gelöscht werden.</source>
        <translation>&lt;b&gt;Errore ...&lt;/b&gt;&lt;br&gt;Impossibile cancellare %1 misure.</translation>
    </message>
    <message>
        <source>Umgebungsdruckkorrektur aktualisiert</source>
        <translation>Correzione pressione ambiente aggiornata</translation>
    </message>
    <message>
        <source>Quereinfluss angepasst</source>
        <translation>Sensibilità incrociata regolata</translation>
    </message>
    <message>
        <source>Sensoreinheit ohne gültige Firmware</source>
        <translation>Unità sensori senza firmware valido</translation>
    </message>
    <message>
        <source>Firmware der Sensoreinheit aktualisieren?</source>
        <translation>Aggiornare il firmware dell&apos;unità sensori?</translation>
    </message>
</context>
</TS>
