<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI" sourcelanguage="de_DE">
<context>
    <name>DlgDateTime</name>
    <message>
        <source>Einstellung Datum &amp; Zeit</source>
        <translation>Päivämäärä ja aika</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Päivä</translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>Kuukausi</translation>
    </message>
    <message>
        <source>Jahr</source>
        <translation>Vuosi</translation>
    </message>
    <message>
        <source>Januar</source>
        <translation>Tammikuu</translation>
    </message>
    <message>
        <source>Februar</source>
        <translation>Helmikuu</translation>
    </message>
    <message>
        <source>März</source>
        <translation>Maaliskuu</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Huhtikuu</translation>
    </message>
    <message>
        <source>Mai</source>
        <translation>Toukokuu</translation>
    </message>
    <message>
        <source>Juni</source>
        <translation>Kesäkuu</translation>
    </message>
    <message>
        <source>Juli</source>
        <translation>Heinäkuu</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Elokuu</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Syyskuu</translation>
    </message>
    <message>
        <source>Oktober</source>
        <translation>Lokakuu</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Marraskuu</translation>
    </message>
    <message>
        <source>Dezember</source>
        <translation>Joulukuu</translation>
    </message>
    <message>
        <source>Std</source>
        <translation>Tunti</translation>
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
        <translation>Aseta</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>DlgEmptyDepot</name>
    <message>
        <source>Depot</source>
        <translation>Säiliö</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Depot leeren</source>
        <translation>Tyhjennä säiliö</translation>
    </message>
    <message>
        <source>durch Anschluss &lt;b&gt;1&lt;/b&gt;</source>
        <translation>liitännän &lt;b&gt;1&lt;/b&gt; kautta</translation>
    </message>
    <message>
        <source>durch Anschluss &lt;b&gt;2&lt;/b&gt;</source>
        <translation>liitännän &lt;b&gt;2&lt;/b&gt; kautta</translation>
    </message>
    <message>
        <source>Externes Behältnis mit einbeziehen</source>
        <translation>Myös ulkoinen astia</translation>
    </message>
    <message>
        <source>an Anschluss &lt;b&gt;3&lt;/b&gt;</source>
        <translation>liitäntään &lt;b&gt;3&lt;/b&gt;</translation>
    </message>
    <message>
        <source>(drucklos)</source>
        <translation>(paineeton)</translation>
    </message>
    <message>
        <source>(max. %1 %2 abs.)</source>
        <translation>(maks. %1 %2 abs.)</translation>
    </message>
</context>
<context>
    <name>DlgError</name>
    <message>
        <source>Nr:</source>
        <translation>Nro:</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Sulje</translation>
    </message>
</context>
<context>
    <name>DlgEvacuation</name>
    <message>
        <source>System Evakuierung</source>
        <translation>Järjestelmän tyhjiöinti</translation>
    </message>
    <message>
        <source>&lt;i&gt;Gerät nun bereit zur Evakuierung durch Anschluss 1&lt;/i&gt;</source>
        <translation>&lt;i&gt;Laite valmis tyhjiöintiin liitännän 1 kautta&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Aktueller Druck: </source>
        <translation>Nykyinen paine: </translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Die Druckverhältnisse im Inneren des Gerätes sind noch unausgeglichen.&lt;p&gt;&lt;b&gt;Evakuierung trozdem Abbrechen?&lt;/b&gt;</source>
        <translation>Laitteen sisäiset paineet eivät ole vielä tasaantuneet.&lt;p&gt;&lt;b&gt;Keskeytetäänkö tyhjiöinti silti?&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Ventil %1 konnte nicht geöffnet werden.</source>
        <translation>Venttiiliä %1 ei voitu avata.</translation>
    </message>
    <message>
        <source>Ventil %1 konnte nicht geschlossen werden.&lt;p&gt;Alle Ventile wurden in Grundstellung geschickt.</source>
        <translation>Venttiiliä %1 ei voitu sulkea.&lt;p&gt;Kaikki venttiilit palautettiin perusasentoon.</translation>
    </message>
    <message>
        <source>Ventil %1 konnte nicht geschlossen werden.&lt;p&gt;Die Sensoreinheit bestätigt die Grundstellung der Ventile nicht.</source>
        <translation>Venttiiliä %1 ei voitu sulkea.&lt;p&gt;Anturiyksikkö ei vahvista venttiilien perusasentoa.</translation>
    </message>
</context>
<context>
    <name>DlgFactorySettings</name>
    <message>
        <source>Werkseinstellungen</source>
        <translation>Tehdasasetukset</translation>
    </message>
    <message>
        <source>Touchscreen kalibieren</source>
        <translation>Kalibroi kosketusnäyttö</translation>
    </message>
    <message>
        <source>Alle Einstellungen auf Werksvorgaben zurücksetzen</source>
        <translation>Palauta kaikki tehdasasetukset</translation>
    </message>
    <message>
        <source>(Gerät wird neu gestartet)</source>
        <translation>(Laite käynnistyy uudelleen)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Touchscreen-Kalibrierung kann nicht angefordert werden.

Das Gerät wird nicht neu gestartet.</source>
        <translation>Kosketusnäytön kalibrointia ei voi pyytää.

Laitetta ei käynnistetä uudelleen.</translation>
    </message>
    <message>
        <source>Werkseinstellungen können nicht gespeichert werden.

Das Gerät wird nicht neu gestartet.</source>
        <translation>Tehdasasetuksia ei voi tallentaa.

Laitetta ei käynnistetä uudelleen.</translation>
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
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>DlgIPAdr</name>
    <message>
        <source>Einstellung IP Adresse</source>
        <translation>IP-osoitteen asetus</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>DlgInnerPressWarning</name>
    <message>
        <source>&lt;i&gt;Betriebsdruck im Inneren des Systems ist unausgeglichen:&lt;/i&gt;</source>
        <translation>&lt;i&gt;Järjestelmän sisäinen käyttöpaine ei ole tasapainossa:&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;i&gt;Bitte mittels Anschluss 3 ausgleichen&lt;/i&gt;</source>
        <translation>&lt;i&gt;Tasaa paine liitännän 3 kautta&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Abschalten</source>
        <translation>Sammuta</translation>
    </message>
    <message>
        <source> ... ungültig</source>
        <translation> ... virheellinen</translation>
    </message>
    <message>
        <source>(zu niedrig)</source>
        <translation>(liian matala)</translation>
    </message>
    <message>
        <source>(zu hoch)</source>
        <translation>(liian korkea)</translation>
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
        <translation>Ü</translation>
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
        <translation>Ok</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>DlgLanguage</name>
    <message>
        <source>Sprachauswahl</source>
        <translation>Kielen valinta</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>DlgLowBatt</name>
    <message>
        <source>Schliessen</source>
        <translation>Sulje</translation>
    </message>
</context>
<context>
    <name>DlgMDFirmware</name>
    <message>
        <source>Firmware-Aktualisierung Sensoreinheit</source>
        <translation>Anturiyksikön laiteohjelmiston päivitys</translation>
    </message>
    <message>
        <source>Programmierung ...</source>
        <translation>Ohjelmointi ...</translation>
    </message>
    <message>
        <source>Keine Sensoreinheit gefunden</source>
        <translation>Anturiyksikköä ei löydy</translation>
    </message>
    <message>
        <source>Kein Programmlader-Modul gefunden</source>
        <translation>Ohjelmanlatausmoduulia ei löydy</translation>
    </message>
    <message>
        <source>Falscher Boardtyp

Gefunden: 0x%1, Vorgesehen: 0x%2
</source>
        <translation>Väärä korttityyppi

Löytyi: 0x%1, odotettu: 0x%2
</translation>
    </message>
    <message>
        <source>Fehler bei Programmierung</source>
        <translation>Ohjelmointivirhe</translation>
    </message>
    <message>
        <source>Verifizierung ...</source>
        <translation>Tarkistus ...</translation>
    </message>
    <message>
        <source>Verifizierungsfehler</source>
        <translation>Tarkistusvirhe</translation>
    </message>
    <message>
        <source>Abgeschlossen</source>
        <translation>Valmis</translation>
    </message>
    <message>
        <source>
Aktualisierung erfolgreich
</source>
        <translation>
Päivitys onnistui
</translation>
    </message>
    <message>
        <source>Fehler bei Programmierung der Sensoreinheit</source>
        <translation>Anturiyksikön ohjelmointivirhe</translation>
    </message>
    <message>
        <source>Keine Firmware zur Aktualisierung vorhanden</source>
        <translation>Päivitykseen ei ole laiteohjelmistoa</translation>
    </message>
</context>
<context>
    <name>DlgMeaCopy</name>
    <message>
        <source>Daten übertragen</source>
        <translation>Tiedonsiirto</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Fehler ...</source>
        <translation>Virhe ...</translation>
    </message>
    <message>
        <source>Kein Zugriff auf Messdateien
</source>
        <translation>Ei pääsyä mittaustiedostoihin
</translation>
    </message>
    <message>
        <source>Keine Messungen vorhanden</source>
        <translation>Ei mittauksia</translation>
    </message>
    <message>
        <source>Fehler auf Wechseldatenträger:</source>
        <translation>Virhe USB-muistissa:</translation>
    </message>
    <message>
        <source>Zielverzeichnis kann nicht erstellt werden</source>
        <translation>Kohdekansiota ei voi luoda</translation>
    </message>
    <message>
        <source>Messung wird übertragen ...</source>
        <translation>Mittausta siirretään ...</translation>
    </message>
    <message>
        <source>%1 Messungen werden übertragen ...</source>
        <translation>Siirretään %1 mittausta ...</translation>
    </message>
    <message>
        <source>Kopiervorgang abgeschlossen</source>
        <translation>Kopiointi valmis</translation>
    </message>
    <message>
        <source>Kopiervorgang abgebrochen ...</source>
        <translation>Kopiointi keskeytetty ...</translation>
    </message>
    <message>
        <source>Wechseldatenträger ist voll</source>
        <translation>USB-muisti on täynnä</translation>
    </message>
    <message>
        <source>Fehler bei Übertragung der Messung</source>
        <translation>Virhe mittauksen siirrossa</translation>
    </message>
</context>
<context>
    <name>DlgMeaFollowUp</name>
    <message>
        <source>Weitere Aktion ...</source>
        <translation>Jatkotoimet ...</translation>
    </message>
    <message>
        <source>Messung</source>
        <translation>Mittaus</translation>
    </message>
    <message>
        <source>Weitere Messung starten ...</source>
        <translation>Aloita uusi mittaus ...</translation>
    </message>
    <message>
        <source>Depot leeren</source>
        <translation>Tyhjennä säiliö</translation>
    </message>
    <message>
        <source>durch Anschluss &lt;b&gt;1&lt;/b&gt;</source>
        <translation>liitännän &lt;b&gt;1&lt;/b&gt; kautta</translation>
    </message>
    <message>
        <source>durch Anschluss &lt;b&gt;2&lt;/b&gt;</source>
        <translation>liitännän &lt;b&gt;2&lt;/b&gt; kautta</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>Keine weitere Aktion</source>
        <translation>Ei jatkotoimia</translation>
    </message>
    <message>
        <source>(max. %1 %2 abs.)</source>
        <translation>(maks. %1 %2 abs.)</translation>
    </message>
</context>
<context>
    <name>DlgMeaResult</name>
    <message>
        <source>Messung beendet</source>
        <translation>Mittaus päättyi</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaali</translation>
    </message>
    <message>
        <source>Feuchte:</source>
        <translation>Kosteus:</translation>
    </message>
    <message>
        <source>Ergebnis:</source>
        <translation>Tulos:</translation>
    </message>
    <message>
        <source>Nicht Bestanden</source>
        <translation>Hylätty</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Bestanden</source>
        <translation>Hyväksytty</translation>
    </message>
    <message>
        <source>n.v.</source>
        <translation>puuttuu</translation>
    </message>
</context>
<context>
    <name>DlgMeaStart</name>
    <message>
        <source>Messung starten ...</source>
        <translation>Aloita mittaus ...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>&lt;b&gt;Messung mit internem SF&lt;sub&gt;6&lt;/sub&gt;-Depot&lt;/b&gt;</source>
        <translation>&lt;b&gt;Mittaus sisäisellä SF&lt;sub&gt;6&lt;/sub&gt;-säiliöllä&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Depotinhalt im Anschluss
sofort zurückpumpen</source>
        <translation>Pumppaa säiliön sisältö
heti perään takaisin</translation>
    </message>
    <message>
        <source>Mehrfach-Messungen</source>
        <translation>Sarjamittaus</translation>
    </message>
    <message>
        <source>Anzahl:</source>
        <translation>Määrä:</translation>
    </message>
    <message>
        <source>Zeitintervall:</source>
        <translation>Aikaväli:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Aloita</translation>
    </message>
    <message>
        <source>&lt;b&gt;Messung mit externem SF&lt;sub&gt;6&lt;/sub&gt;-Behälter&lt;/b&gt;&lt;i&gt;&lt;br&gt;an Anschluss &lt;b&gt;3&lt;/b&gt; (drucklos)&lt;/i&gt;</source>
        <translation>&lt;b&gt;Mittaus ulkoisella SF&lt;sub&gt;6&lt;/sub&gt;-astialla&lt;/b&gt;&lt;i&gt;&lt;br&gt;liitännässä &lt;b&gt;3&lt;/b&gt; (paineeton)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Messung mit internem Depot&lt;/b&gt;</source>
        <translation>&lt;b&gt;Mittaus sisäisellä säiliöllä&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Messung mit externem Behälter&lt;/b&gt;&lt;i&gt;&lt;br&gt;an Anschluss &lt;b&gt;3&lt;/b&gt; (drucklos)&lt;/i&gt;</source>
        <translation>&lt;b&gt;Mittaus ulkoisella astialla&lt;/b&gt;&lt;i&gt;&lt;br&gt;liitännässä &lt;b&gt;3&lt;/b&gt; (paineeton)&lt;/i&gt;</translation>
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
        <translation>Nimiluettelo on rajattu
enintään %1 merkintään.</translation>
    </message>
    <message>
        <source>Wechseldatenträger ist voll</source>
        <translation>USB-muisti on täynnä</translation>
    </message>
    <message>
        <source>Liste der Messungsnamen</source>
        <translation>Mittausnimien luettelo</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Käytä</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Hylkää</translation>
    </message>
    <message>
        <source>Eintrag

%1

aus Liste entfernen?</source>
        <translation>Poistetaanko merkintä

%1

luettelosta?</translation>
    </message>
    <message>
        <source>Liste der Messungsnamen komplett löschen?</source>
        <translation>Poistetaanko koko mittausnimiluettelo?</translation>
    </message>
    <message>
        <source>Liste der Messungsnamen exportieren?</source>
        <translation>Viedäänkö mittausnimiluettelo?</translation>
    </message>
    <message>
        <source>Kopiervorgang abgeschlossen</source>
        <translation>Kopiointi valmis</translation>
    </message>
    <message>
        <source>Kopiervorgang fehlgeschlagen</source>
        <translation>Kopiointi epäonnistui</translation>
    </message>
    <message>
        <source>Liste mit Messungsnamen importieren?</source>
        <translation>Tuodaanko mittausnimiluettelo?</translation>
    </message>
    <message>
        <source>Fehler ...

Inhalt des USB Wechseldatenträgers
kann nicht gelesen werden</source>
        <translation>Virhe ...

USB-muistin sisältöä
ei voi lukea</translation>
    </message>
    <message>
        <source>Keine Datei mit Endung &quot;.csv&quot; vorgefunden</source>
        <translation>Ei tiedostoja, joiden pääte on &quot;.csv&quot;</translation>
    </message>
    <message>
        <source>Verfügbare Dateien</source>
        <translation>Saatavat tiedostot</translation>
    </message>
    <message>
        <source>Datei &quot;%1&quot; kann nicht gelesen werden</source>
        <translation>Tiedostoa &quot;%1&quot; ei voi lukea</translation>
    </message>
    <message>
        <source>Keine Einträge gefunden</source>
        <translation>Merkintöjä ei löytynyt</translation>
    </message>
    <message>
        <source>%1 Einträge gefunden</source>
        <translation>Löytyi %1 merkintää</translation>
    </message>
</context>
<context>
    <name>DlgPlugUsbDev</name>
    <message>
        <source>Bitte Wechseldatenträger anschliessen</source>
        <translation>Liitä USB-muisti</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Kein USB Wechseldatenträger gefunden</source>
        <translation>USB-muistia ei löytynyt</translation>
    </message>
    <message>
        <source>Fehler ...

Kein Zugriff auf USB Wechseldatenträger</source>
        <translation>Virhe ...

Ei pääsyä USB-muistiin</translation>
    </message>
</context>
<context>
    <name>DlgQuestion</name>
    <message>
        <source>Ja</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>DlgSaveAs</name>
    <message>
        <source>Speichern als Messung</source>
        <translation>Tallenna mittauksena</translation>
    </message>
    <message>
        <source>Exportieren im Format &quot;CSV&quot;</source>
        <translation>Vie &quot;CSV&quot;-muodossa</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>DlgSelftest</name>
    <message>
        <source>System Selbsttest</source>
        <translation>Järjestelmän itsetesti</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Aloita</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Bestanden</source>
        <translation>Hyväksytty</translation>
    </message>
</context>
<context>
    <name>DlgSensorInfo</name>
    <message>
        <source>Sensor Information</source>
        <translation>Anturitiedot</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Anturi</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versio</translation>
    </message>
    <message>
        <source>Bereich</source>
        <translation>Alue</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Sarjanumero</translation>
    </message>
    <message>
        <source>Kalibrierdatum</source>
        <translation>Kalibrointipäivä</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>Jäljellä</translation>
    </message>
    <message>
        <source>Feuchte</source>
        <translation>Kosteus</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Sulje</translation>
    </message>
</context>
<context>
    <name>DlgShutdown</name>
    <message>
        <source>Gerät wird abgeschaltet&lt;p&gt;in</source>
        <translation>Laite sammuu&lt;p&gt;aikaa jäljellä</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>DlgStatement</name>
    <message>
        <source>Schliessen</source>
        <translation>Sulje</translation>
    </message>
</context>
<context>
    <name>DlgSystemInfo</name>
    <message>
        <source>System Information</source>
        <translation>Järjestelmätiedot</translation>
    </message>
    <message>
        <source>HMI-Anwendung:</source>
        <translation>HMI-sovellus:</translation>
    </message>
    <message>
        <source>HMI-Board:</source>
        <translation>HMI-kortti:</translation>
    </message>
    <message>
        <source>MDev-Anwendung:</source>
        <translation>MDev-sovellus:</translation>
    </message>
    <message>
        <source>MDev-Board:</source>
        <translation>MDev-kortti:</translation>
    </message>
    <message>
        <source>Luftfeuchte:</source>
        <translation>Ilmankosteus:</translation>
    </message>
    <message>
        <source>Luftdruck:</source>
        <translation>Ilmanpaine:</translation>
    </message>
    <message>
        <source>Systemspannung:</source>
        <translation>Järjestelmäjännite:</translation>
    </message>
    <message>
        <source>Kompressor-
Betriebsdauer:</source>
        <translation>Kompressorin
käyttöaika:</translation>
    </message>
    <message>
        <source>[std:min]</source>
        <translation>[h:min]</translation>
    </message>
    <message>
        <source>Rückpumpvorgänge:</source>
        <translation>Takaisinpumppaukset:</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Fehler bei Zugriff auf IP-Adresse.</source>
        <translation>Virhe IP-osoitteen käytössä.</translation>
    </message>
    <message>
        <source>Firmware der Sensoreinheit aktualisieren?</source>
        <translation>Päivitetäänkö anturiyksikön laiteohjelmisto?</translation>
    </message>
    <message>
        <source>Kompressor-Betriebsdauer zurücksetzen?</source>
        <translation>Nollataanko kompressorin käyttöaika?</translation>
    </message>
    <message>
        <source>Anzahl der Rückpumpvorgänge zurücksetzen?</source>
        <translation>Nollataanko takaisinpumppausten määrä?</translation>
    </message>
</context>
<context>
    <name>DlgViewMea</name>
    <message>
        <source>Daten der Messung</source>
        <translation>Mittauksen tiedot</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>Tiedostonimi</translation>
    </message>
    <message>
        <source>Diese Messung übertragen?</source>
        <translation>Siirretäänkö tämä mittaus?</translation>
    </message>
    <message>
        <source>Übertragung abgeschlossen</source>
        <translation>Siirto valmis</translation>
    </message>
    <message>
        <source>Übertragung abgebrochen</source>
        <translation>Siirto keskeytetty</translation>
    </message>
</context>
<context>
    <name>JobStateMachine</name>
    <message>
        <source>Messwertaufnahme</source>
        <translation>Arvojen keruu</translation>
    </message>
    <message>
        <source>Ventil-Fehler</source>
        <translation>Venttiilivirhe</translation>
    </message>
    <message>
        <source>Kompressor-Fehler</source>
        <translation>Kompressorivirhe</translation>
    </message>
    <message>
        <source>Drucksensor fehlerhaft</source>
        <translation>Paineanturi viallinen</translation>
    </message>
    <message>
        <source>Fehler in Depot-Einheit</source>
        <translation>Säiliöyksikön virhe</translation>
    </message>
    <message>
        <source>Gasdepot zu voll</source>
        <translation>Säiliö liian täynnä</translation>
    </message>
    <message>
        <source>Eingangsdruck zu niedrig</source>
        <translation>Tulopaine liian matala</translation>
    </message>
    <message>
        <source>Eingangsdruck zu hoch</source>
        <translation>Tulopaine liian korkea</translation>
    </message>
    <message>
        <source>Eingangsdruck zu hoch für Rückpumpvorgang</source>
        <translation>Tulopaine liian korkea takaisinpumppaukseen</translation>
    </message>
    <message>
        <source>Gegendruck zu niedrig</source>
        <translation>Vastapaine liian matala</translation>
    </message>
    <message>
        <source>Gegendruck zu hoch</source>
        <translation>Vastapaine liian korkea</translation>
    </message>
    <message>
        <source>Betriebsdruck zu niedrig</source>
        <translation>Käyttöpaine liian matala</translation>
    </message>
    <message>
        <source>Betriebsdruck zu hoch</source>
        <translation>Käyttöpaine liian korkea</translation>
    </message>
    <message>
        <source>Depotdruck zu niedrig</source>
        <translation>Säiliöpaine liian matala</translation>
    </message>
    <message>
        <source>Depotdruck zu hoch</source>
        <translation>Säiliöpaine liian korkea</translation>
    </message>
    <message>
        <source>Zeitüberschreitung bei Rückpumpvorgang</source>
        <translation>Takaisinpumppauksen aikakatkaisu</translation>
    </message>
    <message>
        <source>Zeitüberschreitung bei Druckausgleich</source>
        <translation>Paineentasauksen aikakatkaisu</translation>
    </message>
    <message>
        <source>k.a.</source>
        <translation>ei tietoa</translation>
    </message>
    <message>
        <source>Feuchtesensor fehlerhaft</source>
        <translation>Kosteusanturi viallinen</translation>
    </message>
    <message>
        <source>Bereitstellung ist fehlgeschlagen</source>
        <translation>Valmistelu epäonnistui</translation>
    </message>
    <message>
        <source>Gas stark kontaminiert
Selbstreinigung wurde eingeleitet</source>
        <translation>Kaasu erittäin likaantunut
Itsepuhdistus käynnistetty</translation>
    </message>
    <message>
        <source>Druckausgleich</source>
        <translation>Paineentasaus</translation>
    </message>
</context>
<context>
    <name>MeaTable</name>
    <message>
        <source>heute</source>
        <translation>tänään</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Pvm</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
</context>
<context>
    <name>Product</name>
    <message>
        <source>&lt;b&gt;Orvane&lt;/b&gt; SF&lt;sub&gt;6&lt;/sub&gt; Analysator</source>
        <translation>&lt;b&gt;Orvane&lt;/b&gt; SF&lt;sub&gt;6&lt;/sub&gt;-analysaattori</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>n.v.</source>
        <translation>puuttuu</translation>
    </message>
    <message>
        <source>MESSUNG %1</source>
        <translation>MITTAUS %1</translation>
    </message>
    <message>
        <source>&gt; Max.</source>
        <translation>&gt; Maks.</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaali</translation>
    </message>
    <message>
        <source>&lt; Min.</source>
        <translation>&lt; Min.</translation>
    </message>
    <message>
        <source>Bestanden</source>
        <translation>Hyväksytty</translation>
    </message>
    <message>
        <source>Nicht bestanden</source>
        <translation>Hylätty</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>Yleistä</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Aika</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Päivämäärä</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Lämpötila</translation>
    </message>
    <message>
        <source>Luftfeuchte</source>
        <translation>Ilmankosteus</translation>
    </message>
    <message>
        <source>Luftdruck</source>
        <translation>Ilmanpaine</translation>
    </message>
    <message>
        <source>Durchflussdauer</source>
        <translation>Läpivirtausaika</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>Arviointi</translation>
    </message>
    <message>
        <source>Feuchte</source>
        <translation>Kosteus</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Tulos</translation>
    </message>
    <message>
        <source>Sens.werte</source>
        <translation>Anturiarvot</translation>
    </message>
    <message>
        <source>Sensorwerte</source>
        <translation>Anturiarvot</translation>
    </message>
    <message>
        <source>Max. Feuchte</source>
        <translation>Maks. kosteus</translation>
    </message>
    <message>
        <source>Grenzen</source>
        <translation>Rajat</translation>
    </message>
    <message>
        <source>Min.</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Max.</source>
        <translation>Maks.</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Paine</translation>
    </message>
    <message>
        <source>Gasraum</source>
        <translation>Kaasutila</translation>
    </message>
    <message>
        <source>Einlass</source>
        <translation>Tulo</translation>
    </message>
    <message>
        <source>Gegen</source>
        <translation>Vasta</translation>
    </message>
    <message>
        <source>Betrieb</source>
        <translation>Käyttö</translation>
    </message>
    <message>
        <source>Depot</source>
        <translation>Säiliö</translation>
    </message>
    <message>
        <source>Sonstige</source>
        <translation>Muut</translation>
    </message>
    <message>
        <source>HMI-Anw.</source>
        <translation>HMI-sov.</translation>
    </message>
    <message>
        <source>HMI-Board</source>
        <translation>HMI-kortti</translation>
    </message>
    <message>
        <source>MDev-Anw.</source>
        <translation>MDev-sov.</translation>
    </message>
    <message>
        <source>MDev-Board</source>
        <translation>MDev-kortti</translation>
    </message>
    <message>
        <source>Sektion</source>
        <translation>Osio</translation>
    </message>
    <message>
        <source>Tage</source>
        <translation>päivää</translation>
    </message>
    <message>
        <source>Jahre</source>
        <translation>vuotta</translation>
    </message>
</context>
<context>
    <name>WndMain</name>
    <message>
        <source>&lt;b&gt;Orvane&lt;/b&gt; SF&lt;sub&gt;6&lt;/sub&gt; Analysator</source>
        <translation>&lt;b&gt;Orvane&lt;/b&gt; SF&lt;sub&gt;6&lt;/sub&gt;-analysaattori</translation>
    </message>
    <message>
        <source>Druck an &lt;b&gt;1&lt;/b&gt;:</source>
        <translation>Paine liit. &lt;b&gt;1&lt;/b&gt;:</translation>
    </message>
    <message>
        <source>&lt;sub&gt;Abs.&lt;/sub&gt;</source>
        <translation>&lt;sub&gt;abs.&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Messung</source>
        <translation>Mittaus</translation>
    </message>
    <message>
        <source>Depot leeren</source>
        <translation>Tyhjennä säiliö</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Messungen:</source>
        <translation>Mittaukset:</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Einheiten:</source>
        <translation>Yksiköt:</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Paine</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Lämpötila</translation>
    </message>
    <message>
        <source>Feuchte</source>
        <translation>Kosteus</translation>
    </message>
    <message>
        <source>SF&lt;sub&gt;6&lt;/sub&gt;-Vol% in</source>
        <translation>SF&lt;sub&gt;6&lt;/sub&gt;-til-% kaasussa</translation>
    </message>
    <message>
        <source>Liste der
Messungsnamen</source>
        <translation>Mittausnimien
luettelo</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Järjestelmä</translation>
    </message>
    <message>
        <source>System
Info</source>
        <translation>Järjestelmä-
tiedot</translation>
    </message>
    <message>
        <source>Datum &amp; 
Zeit</source>
        <translation>Päiväys ja 
aika</translation>
    </message>
    <message>
        <source>Automatische Dimmung</source>
        <translation>Automaattinen himmennys</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Pois</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Sensor
Info</source>
        <translation>Anturi-
tiedot</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Kieli</translation>
    </message>
    <message>
        <source>System
Evakuierung </source>
        <translation>Järjestelmän
tyhjiöinti </translation>
    </message>
    <message>
        <source>Werks-
einstellungen</source>
        <translation>Tehdas-
asetukset</translation>
    </message>
    <message>
        <source>Inspektions-
betriebsart</source>
        <translation>Tarkastus-
tila</translation>
    </message>
    <message>
        <source>Selbsttest</source>
        <translation>Itsetesti</translation>
    </message>
    <message>
        <source>Minimaler Einlassdruck</source>
        <translation>Min. tulopaine</translation>
    </message>
    <message>
        <source>Untergrenze SF&lt;sub&gt;6&lt;/sub&gt;</source>
        <translation>SF&lt;sub&gt;6&lt;/sub&gt; alaraja</translation>
    </message>
    <message>
        <source>Durchflussdauer</source>
        <translation>Läpivirtausaika</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Maximaler Einlassdruck</source>
        <translation>Maks. tulopaine</translation>
    </message>
    <message>
        <source>Obergrenze SO&lt;sub&gt;2&lt;/sub&gt;</source>
        <translation>SO&lt;sub&gt;2&lt;/sub&gt; yläraja</translation>
    </message>
    <message>
        <source>Anzeige der Sensorwerte</source>
        <translation>Anturiarvojen näyttö</translation>
    </message>
    <message>
        <source>nach</source>
        <translation>viive</translation>
    </message>
    <message>
        <source>Obergrenze HF</source>
        <translation>HF yläraja</translation>
    </message>
    <message>
        <source>Obergrenze Feuchte</source>
        <translation>Kosteuden yläraja</translation>
    </message>
    <message>
        <source>Maximaler Gegendruck</source>
        <translation>Maks. vastapaine</translation>
    </message>
    <message>
        <source>Rückpumpvorgang</source>
        <translation>Takaisinpumppaus</translation>
    </message>
    <message>
        <source>Depotleerung</source>
        <translation>Säiliön tyhjennys</translation>
    </message>
    <message>
        <source>Bereitstellung</source>
        <translation>Valmistelu</translation>
    </message>
    <message>
        <source>Interne Speicherkarte fehlt oder ist fehlerhaft</source>
        <translation>Sisäinen muistikortti puuttuu tai on viallinen</translation>
    </message>
    <message>
        <source>Interne Speicherkarte: Zugriffsfehler&lt;p&gt;&lt;i&gt;(System bitte neu starten)&lt;/i&gt;</source>
        <translation>Sisäinen muistikortti: käyttövirhe&lt;p&gt;&lt;i&gt;(käynnistä järjestelmä uudelleen)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Pvm</translation>
    </message>
    <message>
        <source>heute</source>
        <translation>tänään</translation>
    </message>
    <message>
        <source>Gerät nicht betriebsbereit</source>
        <translation>Laite ei ole käyttövalmis</translation>
    </message>
    <message>
        <source>Keine Sensoreinheit gefunden</source>
        <translation>Anturiyksikköä ei löytynyt</translation>
    </message>
    <message>
        <source>Sensoreinheit ausgefallen</source>
        <translation>Anturiyksikkö vikaantui</translation>
    </message>
    <message>
        <source>Sensoreinheit wieder in Betrieb</source>
        <translation>Anturiyksikkö taas toiminnassa</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Tauko</translation>
    </message>
    <message>
        <source>Bitte Akku laden</source>
        <translation>Lataa akku</translation>
    </message>
    <message>
        <source>Kalibrierungseinstellung
SF&lt;sub&gt;6&lt;/sub&gt; in %1
wird nicht unterstützt.</source>
        <translation>Kalibrointiasetusta
SF&lt;sub&gt;6&lt;/sub&gt; kaasussa %1
ei tueta.</translation>
    </message>
    <message>
        <source>Kalibrierungseinstellung für
%1
wird nicht unterstützt.</source>
        <translation>Kalibrointiasetusta
%1
ei tueta.</translation>
    </message>
    <message>
        <source>Gehäuseinnentemperatur übersteigt die zulässige Grenze von %1!&lt;p&gt;&lt;i&gt;Gerät wird abgeschaltet.&lt;/i&gt;</source>
        <translation>Kotelon sisälämpötila ylittää sallitun rajan %1!&lt;p&gt;&lt;i&gt;Laite sammutetaan.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Gerät wieder betriebsbereit</source>
        <translation>Laite taas käyttövalmis</translation>
    </message>
    <message>
        <source>Keine Sensoren</source>
        <translation>Ei antureita</translation>
    </message>
    <message>
        <source>Nur bestückte Sensoren anzeigen</source>
        <translation>Näytä vain asennetut anturit</translation>
    </message>
    <message>
        <source>Alle unterstützten Sensoren anzeigen</source>
        <translation>Näytä kaikki tuetut anturit</translation>
    </message>
    <message>
        <source>Hauptventil</source>
        <translation>Pääventtiili</translation>
    </message>
    <message>
        <source>Einlassventil</source>
        <translation>Tuloventtiili</translation>
    </message>
    <message>
        <source>Druckausgangsventil</source>
        <translation>Painelähtöventtiili</translation>
    </message>
    <message>
        <source>Auslassventil</source>
        <translation>Poistoventtiili</translation>
    </message>
    <message>
        <source>Depot Ventil</source>
        <translation>Säiliöventtiili</translation>
    </message>
    <message>
        <source>Freilauf Ventil</source>
        <translation>Ohitusventtiili</translation>
    </message>
    <message>
        <source> geöffnet</source>
        <translation> auki</translation>
    </message>
    <message>
        <source> geschlossen</source>
        <translation> kiinni</translation>
    </message>
    <message>
        <source>Kompressor ein</source>
        <translation>Kompressori päällä</translation>
    </message>
    <message>
        <source>Kompressor aus</source>
        <translation>Kompressori pois</translation>
    </message>
    <message>
        <source>Anzeige Flussplan</source>
        <translation>Näytä virtauskaavio</translation>
    </message>
    <message>
        <source>Anzeige Sensorwerte</source>
        <translation>Näytä anturiarvot</translation>
    </message>
    <message>
        <source>Sensor %1</source>
        <translation>Anturi %1</translation>
    </message>
    <message>
        <source> (%1 Tage überfällig)</source>
        <translation> (%1 päivää myöhässä)</translation>
    </message>
    <message>
        <source> (läuft in %1 Tagen ab)</source>
        <translation> (vanhenee %1 päivän kuluttua)</translation>
    </message>
    <message>
        <source>Wartung empfohlen für folgenden Sensor:</source>
        <translation>Huoltoa suositellaan anturille:</translation>
    </message>
    <message>
        <source>Wartung empfohlen für folgende Sensoren:</source>
        <translation>Huoltoa suositellaan antureille:</translation>
    </message>
    <message>
        <source>Messung abgeschlossen</source>
        <translation>Mittaus valmis</translation>
    </message>
    <message>
        <source>Messung abgebrochen</source>
        <translation>Mittaus keskeytetty</translation>
    </message>
    <message>
        <source>Messung abgebrochen!

</source>
        <translation>Mittaus keskeytetty!

</translation>
    </message>
    <message>
        <source>Rückpumpvorgang abgeschlossen</source>
        <translation>Takaisinpumppaus valmis</translation>
    </message>
    <message>
        <source>Rückpumpvorgang abgebrochen!

</source>
        <translation>Takaisinpumppaus keskeytetty!

</translation>
    </message>
    <message>
        <source>Rückpumpvorgang abgebrochen</source>
        <translation>Takaisinpumppaus keskeytetty</translation>
    </message>
    <message>
        <source>Depotleerung abgeschlossen</source>
        <translation>Säiliön tyhjennys valmis</translation>
    </message>
    <message>
        <source>Depotleerung abgebrochen!

</source>
        <translation>Säiliön tyhjennys keskeytetty!

</translation>
    </message>
    <message>
        <source>Depotleerung abgebrochen</source>
        <translation>Säiliön tyhjennys keskeytetty</translation>
    </message>
    <message>
        <source>Bereitstellung abgebrochen!

</source>
        <translation>Valmistelu keskeytetty!

</translation>
    </message>
    <message>
        <source>Vorgang abgebrochen</source>
        <translation>Toiminto keskeytetty</translation>
    </message>
    <message>
        <source>%1 Messungen durchgeführt.
</source>
        <translation>%1 mittausta suoritettu.
</translation>
    </message>
    <message>
        <source>Gerät Betriebsbereit</source>
        <translation>Laite käyttövalmis</translation>
    </message>
    <message>
        <source>Nächste Messung in ...</source>
        <translation>Seuraava mittaus ...</translation>
    </message>
    <message>
        <source>Vorgang abgebrochen!

</source>
        <translation>Toiminto keskeytetty!

</translation>
    </message>
    <message>
        <source>Gerät betriebsbereit</source>
        <translation>Laite käyttövalmis</translation>
    </message>
    <message>
        <source>Gerät nur eingeschränkt betriebsbereit</source>
        <translation>Laite vain osittain käyttövalmis</translation>
    </message>
    <message>
        <source>Warnung!

</source>
        <translation>Varoitus!

</translation>
    </message>
    <message>
        <source>Messung %1 von %2 gestartet</source>
        <translation>Mittaus %1/%2 käynnistetty</translation>
    </message>
    <message>
        <source>Messung gestartet</source>
        <translation>Mittaus käynnistetty</translation>
    </message>
    <message>
        <source>Rückpumpvorgang %1 von %2 gestartet</source>
        <translation>Takaisinpumppaus %1/%2 käynnistetty</translation>
    </message>
    <message>
        <source>Rückpumpvorgang gestartet</source>
        <translation>Takaisinpumppaus käynnistetty</translation>
    </message>
    <message>
        <source>Depotleerung gestartet</source>
        <translation>Säiliön tyhjennys käynnistetty</translation>
    </message>
    <message>
        <source>Bereitschaft herstellen</source>
        <translation>Valmistellaan</translation>
    </message>
    <message>
        <source>Laufende Messung abbrechen?</source>
        <translation>Keskeytetäänkö käynnissä oleva mittaus?</translation>
    </message>
    <message>
        <source>Rückpumpvorgang abbrechen?</source>
        <translation>Keskeytetäänkö takaisinpumppaus?</translation>
    </message>
    <message>
        <source>Depotleerung abbrechen?</source>
        <translation>Keskeytetäänkö säiliön tyhjennys?</translation>
    </message>
    <message>
        <source>Bereitstellung abbrechen?</source>
        <translation>Keskeytetäänkö valmistelu?</translation>
    </message>
    <message>
        <source>Vorgang abbrechen?</source>
        <translation>Keskeytetäänkö toiminto?</translation>
    </message>
    <message>
        <source>Die Speicherkapazität von %1 Messungen ist erreicht.&lt;p&gt;&lt;i&gt;Bitte Messungen löschen oder Option&lt;br&gt;&lt;b&gt;Automatischen Löschung&lt;/b&gt;&lt;br&gt;aktivieren.&lt;/i&gt;</source>
        <translation>Muistin kapasiteetti %1 mittausta on täynnä.&lt;p&gt;&lt;i&gt;Poista mittauksia tai ota käyttöön&lt;br&gt;&lt;b&gt;Automaattinen poisto&lt;/b&gt;&lt;br&gt;-asetus.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Die Speicherkapazität von %1 Messungen wird bei Durchführung der geplanten %2 Messungen überschritten.&lt;p&gt;&lt;i&gt;Bitte Messungen löschen oder Option&lt;br&gt;&lt;b&gt;Automatischen Löschung&lt;/b&gt;&lt;br&gt;aktivieren.&lt;/i&gt;</source>
        <translation>Suunnitellut %2 mittausta ylittävät muistin kapasiteetin %1 mittausta.&lt;p&gt;&lt;i&gt;Poista mittauksia tai ota käyttöön&lt;br&gt;&lt;b&gt;Automaattinen poisto&lt;/b&gt;&lt;br&gt;-asetus.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Mehrfachmessung abbrechen?</source>
        <translation>Keskeytetäänkö sarjamittaus?</translation>
    </message>
    <message>
        <source>Mehrfachmessung abgebrochen</source>
        <translation>Sarjamittaus keskeytetty</translation>
    </message>
    <message>
        <source>UNBENANNT</source>
        <translation>NIMETÖN</translation>
    </message>
    <message>
        <source>Name der Messung oder Messstelle</source>
        <translation>Mittauksen tai mittauspisteen nimi</translation>
    </message>
    <message>
        <source>Messung gespeichert</source>
        <translation>Mittaus tallennettu</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fehler ...&lt;/b&gt;&lt;br&gt;Messung konnte nicht gespeichert werden.</source>
        <translation>&lt;b&gt;Virhe ...&lt;/b&gt;&lt;br&gt;Mittausta ei voitu tallentaa.</translation>
    </message>
    <message>
        <source>Zeit gestellt</source>
        <translation>Aika asetettu</translation>
    </message>
    <message>
        <source>Zeit konnte nicht gestellt werden</source>
        <translation>Aikaa ei voitu asettaa</translation>
    </message>
    <message>
        <source>Sprache geändert</source>
        <translation>Kieli vaihdettu</translation>
    </message>
    <message>
        <source>System evakuieren?</source>
        <translation>Tyhjiöidäänkö järjestelmä?</translation>
    </message>
    <message>
        <source>Evakuierung eingeleitet</source>
        <translation>Tyhjiöinti aloitettu</translation>
    </message>
    <message>
        <source>Evakuierung beendet</source>
        <translation>Tyhjiöinti päättyi</translation>
    </message>
    <message>
        <source>Inspektionsbetriebsart deaktiviert</source>
        <translation>Tarkastustila poistettu käytöstä</translation>
    </message>
    <message>
        <source>Zur Aktivierung der Inspektionsbetriebsart&lt;br&gt;bitte USB Schlüssel anschliessen.</source>
        <translation>Ota tarkastustila käyttöön&lt;br&gt;liittämällä USB-avain.</translation>
    </message>
    <message>
        <source>Keine Schlüsseldatei gefunden</source>
        <translation>Avaintiedostoa ei löytynyt</translation>
    </message>
    <message>
        <source>Falscher Schlüssel</source>
        <translation>Väärä avain</translation>
    </message>
    <message>
        <source>Inspektionsbetriebsart aktiviert</source>
        <translation>Tarkastustila otettu käyttöön</translation>
    </message>
    <message>
        <source>Bei mehr als %1
Messungen:
Älteste löschen</source>
        <translation>Kun yli %1
mittausta:
poista vanhin</translation>
    </message>
    <message>
        <source>Druckeinheit geändert</source>
        <translation>Paineyksikkö vaihdettu</translation>
    </message>
    <message>
        <source>Feuchteeinheit geändert</source>
        <translation>Kosteusyksikkö vaihdettu</translation>
    </message>
    <message>
        <source>Temperatureinheit geändert</source>
        <translation>Lämpötilayksikkö vaihdettu</translation>
    </message>
    <message>
        <source>Kalibrierungsauswahl geändert auf %1</source>
        <translation>Kalibrointi vaihdettu: %1</translation>
    </message>
    <message>
        <source>Ausgewählte Messung übertragen?</source>
        <translation>Siirretäänkö valittu mittaus?</translation>
    </message>
    <message>
        <source>Messung übertragen?</source>
        <translation>Siirretäänkö mittaus?</translation>
    </message>
    <message>
        <source>Alle vorhandenen %1 Messungen übertragen?</source>
        <translation>Siirretäänkö kaikki %1 mittausta?</translation>
    </message>
    <message>
        <source>Übertragung abgeschlossen</source>
        <translation>Siirto valmis</translation>
    </message>
    <message>
        <source>Übertragung abgebrochen</source>
        <translation>Siirto keskeytetty</translation>
    </message>
    <message>
        <source>Ausgewählte Messung löschen?</source>
        <translation>Poistetaanko valittu mittaus?</translation>
    </message>
    <message>
        <source>Messung gelöscht</source>
        <translation>Mittaus poistettu</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fehler ...&lt;/b&gt;&lt;br&gt;Messung konnte nicht gelöscht werden.</source>
        <translation>&lt;b&gt;Virhe ...&lt;/b&gt;&lt;br&gt;Mittausta ei voitu poistaa.</translation>
    </message>
    <message>
        <source>Messung löschen?</source>
        <translation>Poistetaanko mittaus?</translation>
    </message>
    <message>
        <source>Alle vorhandenen %1 Messungen löschen?</source>
        <translation>Poistetaanko kaikki %1 mittausta?</translation>
    </message>
    <message>
        <source>Das Löschen der Messungen kann nicht rückgängig gemacht werden.

Messungen wirklich löschen?
</source>
        <translation>Mittausten poistoa ei voi perua.

Poistetaanko mittaukset varmasti?
</translation>
    </message>
    <message>
        <source>Alle Messungen gelöscht</source>
        <translation>Kaikki mittaukset poistettu</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fehler ...&lt;/b&gt;&lt;br&gt;%1 Messungen konnten nicht gelöscht werden.</source>
        <translation>&lt;b&gt;Virhe ...&lt;/b&gt;&lt;br&gt;%1 mittausta ei voitu poistaa.</translation>
    </message>
    <message>
        <source>Umgebungsdruckkorrektur aktualisiert</source>
        <translation>Ympäristön paineen korjaus päivitetty</translation>
    </message>
    <message>
        <source>Quereinfluss angepasst</source>
        <translation>Ristiherkkyys säädetty</translation>
    </message>
    <message>
        <source>Sensoreinheit ohne gültige Firmware</source>
        <translation>Anturiyksikön laiteohjelmisto ei kelpaa</translation>
    </message>
    <message>
        <source>Firmware der Sensoreinheit aktualisieren?</source>
        <translation>Päivitetäänkö anturiyksikön laiteohjelmisto?</translation>
    </message>
</context>
</TS>
