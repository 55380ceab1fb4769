<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="de_DE">
<context>
    <name>DlgDateTime</name>
    <message>
        <source>Einstellung Datum &amp; Zeit</source>
        <translation>Réglage date &amp; heure</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Jahr</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Januar</source>
        <translation>Janvier</translation>
    </message>
    <message>
        <source>Februar</source>
        <translation>Février</translation>
    </message>
    <message>
        <source>März</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Avril</translation>
    </message>
    <message>
        <source>Mai</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Juni</source>
        <translation>Juin</translation>
    </message>
    <message>
        <source>Juli</source>
        <translation>Juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Août</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Septembre</translation>
    </message>
    <message>
        <source>Oktober</source>
        <translation>Octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Novembre</translation>
    </message>
    <message>
        <source>Dezember</source>
        <translation>Décembre</translation>
    </message>
    <message>
        <source>Std</source>
        <translation>h</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Sek</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Stellen</source>
        <translation>Régler</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DlgEmptyDepot</name>
    <message>
        <source>Depot</source>
        <translation>Réservoir</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Depot leeren</source>
        <translation>Vider réservoir</translation>
    </message>
    <message>
        <source>durch Anschluss &lt;b&gt;1&lt;/b&gt;</source>
        <translation>par raccord &lt;b&gt;1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>durch Anschluss &lt;b&gt;2&lt;/b&gt;</source>
        <translation>par raccord &lt;b&gt;2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Externes Behältnis mit einbeziehen</source>
        <translation>Inclure le récipient externe</translation>
    </message>
    <message>
        <source>an Anschluss &lt;b&gt;3&lt;/b&gt;</source>
        <translation>au raccord &lt;b&gt;3&lt;/b&gt;</translation>
    </message>
    <message>
        <source>(drucklos)</source>
        <translation>(sans pression)</translation>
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
        <translation>N° :</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>DlgEvacuation</name>
    <message>
        <source>System Evakuierung</source>
        <translation>Mise sous vide du système</translation>
    </message>
    <message>
        <source>&lt;i&gt;Gerät nun bereit zur Evakuierung durch Anschluss 1&lt;/i&gt;</source>
        <translation>&lt;i&gt;Appareil prêt pour la mise sous vide par le raccord 1&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Aktueller Druck: </source>
        <translation>Pression actuelle : </translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Die Druckverhältnisse im Inneren des Gerätes sind noch unausgeglichen.&lt;p&gt;&lt;b&gt;Evakuierung trozdem Abbrechen?&lt;/b&gt;</source>
        <translation>La pression à l&apos;intérieur de l&apos;appareil n&apos;est pas encore équilibrée.&lt;p&gt;&lt;b&gt;Annuler quand même la mise sous vide ?&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Ventil %1 konnte nicht geöffnet werden.</source>
        <translation>Impossible d&apos;ouvrir la vanne %1.</translation>
    </message>
    <message>
        <source>Ventil %1 konnte nicht geschlossen werden.&lt;p&gt;Alle Ventile wurden in Grundstellung geschickt.</source>
        <translation>Impossible de fermer la vanne %1.&lt;p&gt;Toutes les vannes ont été remises en position initiale.</translation>
    </message>
    <message>
        <source>Ventil %1 konnte nicht geschlossen werden.&lt;p&gt;Die Sensoreinheit bestätigt die Grundstellung der Ventile nicht.</source>
        <translation>Impossible de fermer la vanne %1.&lt;p&gt;L&apos;unité capteurs ne confirme pas la position initiale des vannes.</translation>
    </message>
</context>
<context>
    <name>DlgFactorySettings</name>
    <message>
        <source>Werkseinstellungen</source>
        <translation>Réglages d&apos;usine</translation>
    </message>
    <message>
        <source>Touchscreen kalibieren</source>
        <translation>Calibrer l&apos;écran tactile</translation>
    </message>
    <message>
        <source>Alle Einstellungen auf Werksvorgaben zurücksetzen</source>
        <translation>Rétablir tous les réglages d&apos;usine</translation>
    </message>
    <message>
        <source>(Gerät wird neu gestartet)</source>
        <translation>(L&apos;appareil va redémarrer)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Touchscreen-Kalibrierung kann nicht angefordert werden.

Das Gerät wird nicht neu gestartet.</source>
        <translation>Impossible de demander le calibrage de l&apos;écran tactile.

L&apos;appareil ne va pas redémarrer.</translation>
    </message>
    <message>
        <source>Werkseinstellungen können nicht gespeichert werden.

Das Gerät wird nicht neu gestartet.</source>
        <translation>Impossible d&apos;enregistrer les réglages d&apos;usine.

L&apos;appareil ne va pas redémarrer.</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DlgIPAdr</name>
    <message>
        <source>Einstellung IP Adresse</source>
        <translation>Réglage adresse IP</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DlgInnerPressWarning</name>
    <message>
        <source>&lt;i&gt;Betriebsdruck im Inneren des Systems ist unausgeglichen:&lt;/i&gt;</source>
        <translation>&lt;i&gt;Pression de service interne du système déséquilibrée :&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;i&gt;Bitte mittels Anschluss 3 ausgleichen&lt;/i&gt;</source>
        <translation>&lt;i&gt;Veuillez équilibrer par le raccord 3&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Abschalten</source>
        <translation>Éteindre</translation>
    </message>
    <message>
        <source> ... ungültig</source>
        <translation> ... invalide</translation>
    </message>
    <message>
        <source>(zu niedrig)</source>
        <translation>(trop basse)</translation>
    </message>
    <message>
        <source>(zu hoch)</source>
        <translation>(trop haute)</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DlgLanguage</name>
    <message>
        <source>Sprachauswahl</source>
        <translation>Choix de la langue</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DlgLowBatt</name>
    <message>
        <source>Schliessen</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>DlgMDFirmware</name>
    <message>
        <source>Firmware-Aktualisierung Sensoreinheit</source>
        <translation>Mise à jour firmware unité de mesure</translation>
    </message>
    <message>
        <source>Programmierung ...</source>
        <translation>Programmation ...</translation>
    </message>
    <message>
        <source>Keine Sensoreinheit gefunden</source>
        <translation>Aucune unité de mesure trouvée</translation>
    </message>
    <message>
        <source>Kein Programmlader-Modul gefunden</source>
        <translation>Aucun module chargeur trouvé</translation>
    </message>
    <message>
        <source>Falscher Boardtyp

Gefunden: 0x%1, Vorgesehen: 0x%2
</source>
        <translation>Type de carte incorrect

Trouvé : 0x%1, prévu : 0x%2
</translation>
    </message>
    <message>
        <source>Fehler bei Programmierung</source>
        <translation>Erreur de programmation</translation>
    </message>
    <message>
        <source>Verifizierung ...</source>
        <translation>Vérification ...</translation>
    </message>
    <message>
        <source>Verifizierungsfehler</source>
        <translation>Erreur de vérification</translation>
    </message>
    <message>
        <source>Abgeschlossen</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>
Aktualisierung erfolgreich
</source>
        <translation>
Mise à jour réussie
</translation>
    </message>
    <message>
        <source>Fehler bei Programmierung der Sensoreinheit</source>
        <translation>Erreur de programmation de l&apos;unité de mesure</translation>
    </message>
    <message>
        <source>Keine Firmware zur Aktualisierung vorhanden</source>
        <translation>Aucun firmware disponible pour la mise à jour</translation>
    </message>
</context>
<context>
    <name>DlgMeaCopy</name>
    <message>
        <source>Daten übertragen</source>
        <translation>Transfert des données</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Fehler ...</source>
        <translation>Erreur ...</translation>
    </message>
    <message>
        <source>Kein Zugriff auf Messdateien
</source>
        <translation>Pas d&apos;accès aux fichiers de mesure
</translation>
    </message>
    <message>
        <source>Keine Messungen vorhanden</source>
        <translation>Aucune mesure disponible</translation>
    </message>
    <message>
        <source>Fehler auf Wechseldatenträger:</source>
        <translation>Erreur sur le support amovible :</translation>
    </message>
    <message>
        <source>Zielverzeichnis kann nicht erstellt werden</source>
        <translation>Impossible de créer le répertoire cible</translation>
    </message>
    <message>
        <source>Messung wird übertragen ...</source>
        <translation>Transfert de la mesure ...</translation>
    </message>
    <message>
        <source>%1 Messungen werden übertragen ...</source>
        <translation>Transfert de %1 mesures ...</translation>
    </message>
    <message>
        <source>Kopiervorgang abgeschlossen</source>
        <translation>Copie terminée</translation>
    </message>
    <message>
        <source>Kopiervorgang abgebrochen ...</source>
        <translation>Copie annulée ...</translation>
    </message>
    <message>
        <source>Wechseldatenträger ist voll</source>
        <translation>Support amovible plein</translation>
    </message>
    <message>
        <source>Fehler bei Übertragung der Messung</source>
        <translation>Erreur lors du transfert de la mesure</translation>
    </message>
</context>
<context>
    <name>DlgMeaFollowUp</name>
    <message>
        <source>Weitere Aktion ...</source>
        <translation>Autre action ...</translation>
    </message>
    <message>
        <source>Messung</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>Weitere Messung starten ...</source>
        <translation>Lancer une autre mesure ...</translation>
    </message>
    <message>
        <source>Depot leeren</source>
        <translation>Vider réservoir</translation>
    </message>
    <message>
        <source>durch Anschluss &lt;b&gt;1&lt;/b&gt;</source>
        <translation>par raccord &lt;b&gt;1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>durch Anschluss &lt;b&gt;2&lt;/b&gt;</source>
        <translation>par raccord &lt;b&gt;2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Keine weitere Aktion</source>
        <translation>Aucune autre action</translation>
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
        <translation>Mesure terminée</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Feuchte:</source>
        <translation>Humidité :</translation>
    </message>
    <message>
        <source>Ergebnis:</source>
        <translation>Résultat :</translation>
    </message>
    <message>
        <source>Nicht Bestanden</source>
        <translation>Non conforme</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Fermer</translation>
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
        <translation>Lancer la mesure ...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&lt;b&gt;Messung mit internem SF&lt;sub&gt;6&lt;/sub&gt;-Depot&lt;/b&gt;</source>
        <translation>&lt;b&gt;Mesure avec réservoir SF&lt;sub&gt;6&lt;/sub&gt; interne&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Depotinhalt im Anschluss
sofort zurückpumpen</source>
        <translation>Réinjecter le contenu du
réservoir aussitôt après</translation>
    </message>
    <message>
        <source>Mehrfach-Messungen</source>
        <translation>Mesures multiples</translation>
    </message>
    <message>
        <source>Anzahl:</source>
        <translation>Nombre :</translation>
    </message>
    <message>
        <source>Zeitintervall:</source>
        <translation>Intervalle :</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>&lt;b&gt;Messung mit externem SF&lt;sub&gt;6&lt;/sub&gt;-Behälter&lt;/b&gt;&lt;i&gt;&lt;br&gt;an Anschluss &lt;b&gt;3&lt;/b&gt; (drucklos)&lt;/i&gt;</source>
        <translation>&lt;b&gt;Mesure avec récipient SF&lt;sub&gt;6&lt;/sub&gt; externe&lt;/b&gt;&lt;i&gt;&lt;br&gt;au raccord &lt;b&gt;3&lt;/b&gt; (sans pression)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Messung mit internem Depot&lt;/b&gt;</source>
        <translation>&lt;b&gt;Mesure avec réservoir interne&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Messung mit externem Behälter&lt;/b&gt;&lt;i&gt;&lt;br&gt;an Anschluss &lt;b&gt;3&lt;/b&gt; (drucklos)&lt;/i&gt;</source>
        <translation>&lt;b&gt;Mesure avec récipient externe&lt;/b&gt;&lt;i&gt;&lt;br&gt;au raccord &lt;b&gt;3&lt;/b&gt; (sans pression)&lt;/i&gt;</translation>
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
        <translation>Liste des noms limitée au
maximum de %1 entrées.</translation>
    </message>
    <message>
        <source>Wechseldatenträger ist voll</source>
        <translation>Support amovible plein</translation>
    </message>
    <message>
        <source>Liste der Messungsnamen</source>
        <translation>Liste des noms de mesure</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Rejeter</translation>
    </message>
    <message>
        <source>Eintrag

%1

aus Liste entfernen?</source>
        <translation>Retirer l&apos;entrée

%1

de la liste ?</translation>
    </message>
    <message>
        <source>Liste der Messungsnamen komplett löschen?</source>
        <translation>Effacer toute la liste des noms de mesure ?</translation>
    </message>
    <message>
        <source>Liste der Messungsnamen exportieren?</source>
        <translation>Exporter la liste des noms de mesure ?</translation>
    </message>
    <message>
        <source>Kopiervorgang abgeschlossen</source>
        <translation>Copie terminée</translation>
    </message>
    <message>
        <source>Kopiervorgang fehlgeschlagen</source>
        <translation>Échec de la copie</translation>
    </message>
    <message>
        <source>Liste mit Messungsnamen importieren?</source>
        <translation>Importer une liste de noms de mesure ?</translation>
    </message>
    <message>
        <source>Fehler ...

Inhalt des USB Wechseldatenträgers
kann nicht gelesen werden</source>
        <translation>Erreur ...

Impossible de lire le contenu
du support amovible USB</translation>
    </message>
    <message>
        <source>Keine Datei mit Endung &quot;.csv&quot; vorgefunden</source>
        <translation>Aucun fichier avec l&apos;extension &quot;.csv&quot; trouvé</translation>
    </message>
    <message>
        <source>Verfügbare Dateien</source>
        <translation>Fichiers disponibles</translation>
    </message>
    <message>
        <source>Datei &quot;%1&quot; kann nicht gelesen werden</source>
        <translation>Impossible de lire le fichier &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Keine Einträge gefunden</source>
        <translation>Aucune entrée trouvée</translation>
    </message>
    <message>
        <source>%1 Einträge gefunden</source>
        <translation>%1 entrées trouvées</translation>
    </message>
</context>
<context>
    <name>DlgPlugUsbDev</name>
    <message>
        <source>Bitte Wechseldatenträger anschliessen</source>
        <translation>Veuillez connecter un support amovible</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Kein USB Wechseldatenträger gefunden</source>
        <translation>Aucun support amovible USB trouvé</translation>
    </message>
    <message>
        <source>Fehler ...

Kein Zugriff auf USB Wechseldatenträger</source>
        <translation>Erreur ...

Pas d&apos;accès au support amovible USB</translation>
    </message>
</context>
<context>
    <name>DlgQuestion</name>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DlgSaveAs</name>
    <message>
        <source>Speichern als Messung</source>
        <translation>Enregistrer comme mesure</translation>
    </message>
    <message>
        <source>Exportieren im Format &quot;CSV&quot;</source>
        <translation>Exporter au format &quot;CSV&quot;</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DlgSelftest</name>
    <message>
        <source>System Selbsttest</source>
        <translation>Autotest du système</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Bestanden</source>
        <translation>Réussi</translation>
    </message>
</context>
<context>
    <name>DlgSensorInfo</name>
    <message>
        <source>Sensor Information</source>
        <translation>Informations capteurs</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Capteur</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Bereich</source>
        <translation>Plage</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>N° de série</translation>
    </message>
    <message>
        <source>Kalibrierdatum</source>
        <translation>Date d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>Temps restant</translation>
    </message>
    <message>
        <source>Feuchte</source>
        <translation>Humidité</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>DlgShutdown</name>
    <message>
        <source>Gerät wird abgeschaltet&lt;p&gt;in</source>
        <translation>Arrêt de l&apos;appareil&lt;p&gt;dans</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DlgStatement</name>
    <message>
        <source>Schliessen</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>DlgSystemInfo</name>
    <message>
        <source>System Information</source>
        <translation>Informations système</translation>
    </message>
    <message>
        <source>HMI-Anwendung:</source>
        <translation>Application IHM :</translation>
    </message>
    <message>
        <source>HMI-Board:</source>
        <translation>Carte IHM :</translation>
    </message>
    <message>
        <source>MDev-Anwendung:</source>
        <translation>Application MDev :</translation>
    </message>
    <message>
        <source>MDev-Board:</source>
        <translation>Carte MDev :</translation>
    </message>
    <message>
        <source>Luftfeuchte:</source>
        <translation>Hum. ambiante :</translation>
    </message>
    <message>
        <source>Luftdruck:</source>
        <translation>Pression atm. :</translation>
    </message>
    <message>
        <source>Systemspannung:</source>
        <translation>Tension système :</translation>
    </message>
    <message>
        <source>Kompressor-
Betriebsdauer:</source>
        <translation>Durée de service
compresseur :</translation>
    </message>
    <message>
        <source>[std:min]</source>
        <translation>[h:min]</translation>
    </message>
    <message>
        <source>Rückpumpvorgänge:</source>
        <translation>Réinjections :</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Fehler bei Zugriff auf IP-Adresse.</source>
        <translation>Erreur d&apos;accès à l&apos;adresse IP.</translation>
    </message>
    <message>
        <source>Firmware der Sensoreinheit aktualisieren?</source>
        <translation>Mettre à jour le firmware de l&apos;unité capteurs ?</translation>
    </message>
    <message>
        <source>Kompressor-Betriebsdauer zurücksetzen?</source>
        <translation>Réinitialiser la durée de service du compresseur ?</translation>
    </message>
    <message>
        <source>Anzahl der Rückpumpvorgänge zurücksetzen?</source>
        <translation>Réinitialiser le nombre de réinjections ?</translation>
    </message>
</context>
<context>
    <name>DlgViewMea</name>
    <message>
        <source>Daten der Messung</source>
        <translation>Données de la mesure</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>Nom fichier</translation>
    </message>
    <message>
        <source>Diese Messung übertragen?</source>
        <translation>Transférer cette mesure ?</translation>
    </message>
    <message>
        <source>Übertragung abgeschlossen</source>
        <translation>Transfert terminé</translation>
    </message>
    <message>
        <source>Übertragung abgebrochen</source>
        <translation>Transfert annulé</translation>
    </message>
</context>
<context>
    <name>JobStateMachine</name>
    <message>
        <source>Messwertaufnahme</source>
        <translation>Acquisition des mesures</translation>
    </message>
    <message>
        <source>Ventil-Fehler</source>
        <translation>Erreur de vanne</translation>
    </message>
    <message>
        <source>Kompressor-Fehler</source>
        <translation>Erreur du compresseur</translation>
    </message>
    <message>
        <source>Drucksensor fehlerhaft</source>
        <translation>Capteur de pression défectueux</translation>
    </message>
    <message>
        <source>Fehler in Depot-Einheit</source>
        <translation>Erreur de l&apos;unité réservoir</translation>
    </message>
    <message>
        <source>Gasdepot zu voll</source>
        <translation>Réservoir trop plein</translation>
    </message>
    <message>
        <source>Eingangsdruck zu niedrig</source>
        <translation>Pression d&apos;entrée trop basse</translation>
    </message>
    <message>
        <source>Eingangsdruck zu hoch</source>
        <translation>Pression d&apos;entrée trop haute</translation>
    </message>
    <message>
        <source>Eingangsdruck zu hoch für Rückpumpvorgang</source>
        <translation>Pression d&apos;entrée trop haute pour la réinjection</translation>
    </message>
    <message>
        <source>Gegendruck zu niedrig</source>
        <translation>Contre-pression trop basse</translation>
    </message>
    <message>
        <source>Gegendruck zu hoch</source>
        <translation>Contre-pression trop haute</translation>
    </message>
    <message>
        <source>Betriebsdruck zu niedrig</source>
        <translation>Pression de service trop basse</translation>
    </message>
    <message>
        <source>Betriebsdruck zu hoch</source>
        <translation>Pression de service trop haute</translation>
    </message>
    <message>
        <source>Depotdruck zu niedrig</source>
        <translation>Pression réservoir trop basse</translation>
    </message>
    <message>
        <source>Depotdruck zu hoch</source>
        <translation>Pression réservoir trop haute</translation>
    </message>
    <message>
        <source>Zeitüberschreitung bei Rückpumpvorgang</source>
        <translation>Délai dépassé lors de la réinjection</translation>
    </message>
    <message>
        <source>Zeitüberschreitung bei Druckausgleich</source>
        <translation>Délai dépassé lors de l&apos;équilibrage</translation>
    </message>
    <message>
        <source>k.a.</source>
        <translation>n.c.</translation>
    </message>
    <message>
        <source>Feuchtesensor fehlerhaft</source>
        <translation>Capteur d&apos;humidité défectueux</translation>
    </message>
    <message>
        <source>Bereitstellung ist fehlgeschlagen</source>
        <translation>Échec de la préparation</translation>
    </message>
    <message>
        <source>Gas stark kontaminiert
Selbstreinigung wurde eingeleitet</source>
        <translation>Gaz fortement contaminé
Autonettoyage lancé</translation>
    </message>
    <message>
        <source>Druckausgleich</source>
        <translation>Équilibrage pression</translation>
    </message>
</context>
<context>
    <name>MeaTable</name>
    <message>
        <source>heute</source>
        <translation>aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
</context>
<context>
    <name>Product</name>
    <message>
        <source>&lt;b&gt;Orvane&lt;/b&gt; SF&lt;sub&gt;6&lt;/sub&gt; Analysator</source>
        <translation>&lt;b&gt;Orvane&lt;/b&gt; Analyseur SF&lt;sub&gt;6&lt;/sub&gt;</translation>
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
        <translation>MESURE %1</translation>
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
        <translation>Conforme</translation>
    </message>
    <message>
        <source>Nicht bestanden</source>
        <translation>Non conforme</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Luftfeuchte</source>
        <translation>Hum. ambiante</translation>
    </message>
    <message>
        <source>Luftdruck</source>
        <translation>Pression atm.</translation>
    </message>
    <message>
        <source>Durchflussdauer</source>
        <translation>Durée de passage</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>Évaluation</translation>
    </message>
    <message>
        <source>Feuchte</source>
        <translation>Humidité</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Sens.werte</source>
        <translation>Val. capteurs</translation>
    </message>
    <message>
        <source>Sensorwerte</source>
        <translation>Valeurs capteurs</translation>
    </message>
    <message>
        <source>Max. Feuchte</source>
        <translation>Humidité max.</translation>
    </message>
    <message>
        <source>Grenzen</source>
        <translation>Limites</translation>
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
        <translation>Pression</translation>
    </message>
    <message>
        <source>Gasraum</source>
        <translation>Compartiment</translation>
    </message>
    <message>
        <source>Einlass</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Gegen</source>
        <translation>Contre-pr.</translation>
    </message>
    <message>
        <source>Betrieb</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Depot</source>
        <translation>Réservoir</translation>
    </message>
    <message>
        <source>Sonstige</source>
        <translation>Divers</translation>
    </message>
    <message>
        <source>HMI-Anw.</source>
        <translation>Appli IHM</translation>
    </message>
    <message>
        <source>HMI-Board</source>
        <translation>Carte IHM</translation>
    </message>
    <message>
        <source>MDev-Anw.</source>
        <translation>Appli MDev</translation>
    </message>
    <message>
        <source>MDev-Board</source>
        <translation>Carte MDev</translation>
    </message>
    <message>
        <source>Sektion</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Tage</source>
        <translation>jours</translation>
    </message>
    <message>
        <source>Jahre</source>
        <translation>ans</translation>
    </message>
</context>
<context>
    <name>WndMain</name>
    <message>
        <source>&lt;b&gt;Orvane&lt;/b&gt; SF&lt;sub&gt;6&lt;/sub&gt; Analysator</source>
        <translation>&lt;b&gt;Orvane&lt;/b&gt; Analyseur SF&lt;sub&gt;6&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Druck an &lt;b&gt;1&lt;/b&gt;:</source>
        <translation>Pression en &lt;b&gt;1&lt;/b&gt; :</translation>
    </message>
    <message>
        <source>&lt;sub&gt;Abs.&lt;/sub&gt;</source>
        <translation>&lt;sub&gt;abs.&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Messung</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>Depot leeren</source>
        <translation>Vider réservoir</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Messungen:</source>
        <translation>Mesures :</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Einheiten:</source>
        <translation>Unités :</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Pression</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Feuchte</source>
        <translation>Humidité</translation>
    </message>
    <message>
        <source>SF&lt;sub&gt;6&lt;/sub&gt;-Vol% in</source>
        <translation>SF&lt;sub&gt;6&lt;/sub&gt; %vol dans</translation>
    </message>
    <message>
        <source>Liste der
Messungsnamen</source>
        <translation>Liste des noms
de mesure</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>System
Info</source>
        <translation>Info
système</translation>
    </message>
    <message>
        <source>Datum &amp; 
Zeit</source>
        <translation>Date &amp; 
heure</translation>
    </message>
    <message>
        <source>Automatische Dimmung</source>
        <translation>Atténuation automatique</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Sensor
Info</source>
        <translation>Info
capteurs</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>System
Evakuierung </source>
        <translation>Mise sous
vide </translation>
    </message>
    <message>
        <source>Werks-
einstellungen</source>
        <translation>Réglages
d&apos;usine</translation>
    </message>
    <message>
        <source>Inspektions-
betriebsart</source>
        <translation>Mode
inspection</translation>
    </message>
    <message>
        <source>Selbsttest</source>
        <translation>Autotest</translation>
    </message>
    <message>
        <source>Minimaler Einlassdruck</source>
        <translation>Pression d&apos;entrée min.</translation>
    </message>
    <message>
        <source>Untergrenze SF&lt;sub&gt;6&lt;/sub&gt;</source>
        <translation>Limite inf. SF&lt;sub&gt;6&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Durchflussdauer</source>
        <translation>Durée de passage</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Maximaler Einlassdruck</source>
        <translation>Pression d&apos;entrée max.</translation>
    </message>
    <message>
        <source>Obergrenze SO&lt;sub&gt;2&lt;/sub&gt;</source>
        <translation>Limite sup. SO&lt;sub&gt;2&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Anzeige der Sensorwerte</source>
        <translation>Affichage des valeurs capteurs</translation>
    </message>
    <message>
        <source>nach</source>
        <translation>après</translation>
    </message>
    <message>
        <source>Obergrenze HF</source>
        <translation>Limite sup. HF</translation>
    </message>
    <message>
        <source>Obergrenze Feuchte</source>
        <translation>Limite sup. humidité</translation>
    </message>
    <message>
        <source>Maximaler Gegendruck</source>
        <translation>Contre-pression max.</translation>
    </message>
    <message>
        <source>Rückpumpvorgang</source>
        <translation>Réinjection</translation>
    </message>
    <message>
        <source>Depotleerung</source>
        <translation>Vidange réservoir</translation>
    </message>
    <message>
        <source>Bereitstellung</source>
        <translation>Préparation</translation>
    </message>
    <message>
        <source>Interne Speicherkarte fehlt oder ist fehlerhaft</source>
        <translation>Carte mémoire interne absente ou défectueuse</translation>
    </message>
    <message>
        <source>Interne Speicherkarte: Zugriffsfehler&lt;p&gt;&lt;i&gt;(System bitte neu starten)&lt;/i&gt;</source>
        <translation>Carte mémoire interne : erreur d&apos;accès&lt;p&gt;&lt;i&gt;(Veuillez redémarrer le système)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>heute</source>
        <translation>aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Gerät nicht betriebsbereit</source>
        <translation>Appareil non opérationnel</translation>
    </message>
    <message>
        <source>Keine Sensoreinheit gefunden</source>
        <translation>Aucune unité capteurs trouvée</translation>
    </message>
    <message>
        <source>Sensoreinheit ausgefallen</source>
        <translation>Panne de l&apos;unité capteurs</translation>
    </message>
    <message>
        <source>Sensoreinheit wieder in Betrieb</source>
        <translation>Unité capteurs de nouveau en service</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Bitte Akku laden</source>
        <translation>Charger la batterie</translation>
    </message>
    <message>
        <source>Kalibrierungseinstellung
SF&lt;sub&gt;6&lt;/sub&gt; in %1
wird nicht unterstützt.</source>
        <translation>Réglage d&apos;étalonnage
SF&lt;sub&gt;6&lt;/sub&gt; dans %1
non pris en charge.</translation>
    </message>
    <message>
        <source>Kalibrierungseinstellung für
%1
wird nicht unterstützt.</source>
        <translation>Réglage d&apos;étalonnage pour
%1
non pris en charge.</translation>
    </message>
    <message>
        <source>Gehäuseinnentemperatur übersteigt die zulässige Grenze von %1!&lt;p&gt;&lt;i&gt;Gerät wird abgeschaltet.&lt;/i&gt;</source>
        <translation>La température interne du boîtier dépasse la limite admissible de %1 !&lt;p&gt;&lt;i&gt;Arrêt de l&apos;appareil.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Gerät wieder betriebsbereit</source>
        <translation>Appareil de nouveau opérationnel</translation>
    </message>
    <message>
        <source>Keine Sensoren</source>
        <translation>Aucun capteur</translation>
    </message>
    <message>
        <source>Nur bestückte Sensoren anzeigen</source>
        <translation>Afficher uniquement les capteurs montés</translation>
    </message>
    <message>
        <source>Alle unterstützten Sensoren anzeigen</source>
        <translation>Afficher tous les capteurs pris en charge</translation>
    </message>
    <message>
        <source>Hauptventil</source>
        <translation>Vanne principale</translation>
    </message>
    <message>
        <source>Einlassventil</source>
        <translation>Vanne d&apos;entrée</translation>
    </message>
    <message>
        <source>Druckausgangsventil</source>
        <translation>Vanne de sortie pression</translation>
    </message>
    <message>
        <source>Auslassventil</source>
        <translation>Vanne de sortie</translation>
    </message>
    <message>
        <source>Depot Ventil</source>
        <translation>Vanne réservoir</translation>
    </message>
    <message>
        <source>Freilauf Ventil</source>
        <translation>Vanne de dérivation</translation>
    </message>
    <message>
        <source> geöffnet</source>
        <translation> ouverte</translation>
    </message>
    <message>
        <source> geschlossen</source>
        <translation> fermée</translation>
    </message>
    <message>
        <source>Kompressor ein</source>
        <translation>Compresseur marche</translation>
    </message>
    <message>
        <source>Kompressor aus</source>
        <translation>Compresseur arrêt</translation>
    </message>
    <message>
        <source>Anzeige Flussplan</source>
        <translation>Affichage schéma fluidique</translation>
    </message>
    <message>
        <source>Anzeige Sensorwerte</source>
        <translation>Affichage valeurs capteurs</translation>
    </message>
    <message>
        <source>Sensor %1</source>
        <translation>Capteur %1</translation>
    </message>
    <message>
        <source> (%1 Tage überfällig)</source>
        <translation> (%1 jours de retard)</translation>
    </message>
    <message>
        <source> (läuft in %1 Tagen ab)</source>
        <translation> (expire dans %1 jours)</translation>
    </message>
    <message>
        <source>Wartung empfohlen für folgenden Sensor:</source>
        <translation>Maintenance recommandée pour le capteur suivant :</translation>
    </message>
    <message>
        <source>Wartung empfohlen für folgende Sensoren:</source>
        <translation>Maintenance recommandée pour les capteurs suivants :</translation>
    </message>
    <message>
        <source>Messung abgeschlossen</source>
        <translation>Mesure terminée</translation>
    </message>
    <message>
        <source>Messung abgebrochen</source>
        <translation>Mesure annulée</translation>
    </message>
    <message>
        <source>Messung abgebrochen!

</source>
        <translation>Mesure annulée !

</translation>
    </message>
    <message>
        <source>Rückpumpvorgang abgeschlossen</source>
        <translation>Réinjection terminée</translation>
    </message>
    <message>
        <source>Rückpumpvorgang abgebrochen!

</source>
        <translation>Réinjection annulée !

</translation>
    </message>
    <message>
        <source>Rückpumpvorgang abgebrochen</source>
        <translation>Réinjection annulée</translation>
    </message>
    <message>
        <source>Depotleerung abgeschlossen</source>
        <translation>Vidange du réservoir terminée</translation>
    </message>
    <message>
        <source>Depotleerung abgebrochen!

</source>
        <translation>Vidange du réservoir annulée !

</translation>
    </message>
    <message>
        <source>Depotleerung abgebrochen</source>
        <translation>Vidange du réservoir annulée</translation>
    </message>
    <message>
        <source>Bereitstellung abgebrochen!

</source>
        <translation>Préparation annulée !

</translation>
    </message>
    <message>
        <source>Vorgang abgebrochen</source>
        <translation>Opération annulée</translation>
    </message>
    <message>
        <source>%1 Messungen durchgeführt.
</source>
        <translation>%1 mesures effectuées.
</translation>
    </message>
    <message>
        <source>Gerät Betriebsbereit</source>
        <translation>Appareil opérationnel</translation>
    </message>
    <message>
        <source>Nächste Messung in ...</source>
        <translation>Prochaine mesure dans ...</translation>
    </message>
    <message>
        <source>Vorgang abgebrochen!

</source>
        <translation>Opération annulée !

</translation>
    </message>
    <message>
        <source>Gerät betriebsbereit</source>
        <translation>Appareil opérationnel</translation>
    </message>
    <message>
        <source>Gerät nur eingeschränkt betriebsbereit</source>
        <translation>Appareil opérationnel avec restrictions</translation>
    </message>
    <message>
        <source>Warnung!

</source>
        <translation>Avertissement !

</translation>
    </message>
    <message>
        <source>Messung %1 von %2 gestartet</source>
        <translation>Mesure %1 sur %2 lancée</translation>
    </message>
    <message>
        <source>Messung gestartet</source>
        <translation>Mesure lancée</translation>
    </message>
    <message>
        <source>Rückpumpvorgang %1 von %2 gestartet</source>
        <translation>Réinjection %1 sur %2 lancée</translation>
    </message>
    <message>
        <source>Rückpumpvorgang gestartet</source>
        <translation>Réinjection lancée</translation>
    </message>
    <message>
        <source>Depotleerung gestartet</source>
        <translation>Vidange du réservoir lancée</translation>
    </message>
    <message>
        <source>Bereitschaft herstellen</source>
        <translation>Préparation en cours</translation>
    </message>
    <message>
        <source>Laufende Messung abbrechen?</source>
        <translation>Annuler la mesure en cours ?</translation>
    </message>
    <message>
        <source>Rückpumpvorgang abbrechen?</source>
        <translation>Annuler la réinjection ?</translation>
    </message>
    <message>
        <source>Depotleerung abbrechen?</source>
        <translation>Annuler la vidange du réservoir ?</translation>
    </message>
    <message>
        <source>Bereitstellung abbrechen?</source>
        <translation>Annuler la préparation ?</translation>
    </message>
    <message>
        <source>Vorgang abbrechen?</source>
        <translation>Annuler l&apos;opération ?</translation>
    </message>
    <message>
        <source>Die Speicherkapazität von %1 Messungen ist erreicht.&lt;p&gt;&lt;i&gt;Bitte Messungen löschen oder Option&lt;br&gt;&lt;b&gt;Automatischen Löschung&lt;/b&gt;&lt;br&gt;aktivieren.&lt;/i&gt;</source>
        <translation>La capacité de stockage de %1 mesures est atteinte.&lt;p&gt;&lt;i&gt;Veuillez supprimer des mesures ou activer l&apos;option&lt;br&gt;&lt;b&gt;Suppression automatique&lt;/b&gt;&lt;br&gt;(effacer les plus anciennes).&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Die Speicherkapazität von %1 Messungen wird bei Durchführung der geplanten %2 Messungen überschritten.&lt;p&gt;&lt;i&gt;Bitte Messungen löschen oder Option&lt;br&gt;&lt;b&gt;Automatischen Löschung&lt;/b&gt;&lt;br&gt;aktivieren.&lt;/i&gt;</source>
        <translation>La capacité de stockage de %1 mesures sera dépassée par les %2 mesures prévues.&lt;p&gt;&lt;i&gt;Veuillez supprimer des mesures ou activer l&apos;option&lt;br&gt;&lt;b&gt;Suppression automatique&lt;/b&gt;&lt;br&gt;(effacer les plus anciennes).&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Mehrfachmessung abbrechen?</source>
        <translation>Annuler la série de mesures ?</translation>
    </message>
    <message>
        <source>Mehrfachmessung abgebrochen</source>
        <translation>Série de mesures annulée</translation>
    </message>
    <message>
        <source>UNBENANNT</source>
        <translation>SANS NOM</translation>
    </message>
    <message>
        <source>Name der Messung oder Messstelle</source>
        <translation>Nom de la mesure ou du point de mesure</translation>
    </message>
    <message>
        <source>Messung gespeichert</source>
        <translation>Mesure enregistrée</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fehler ...&lt;/b&gt;&lt;br&gt;Messung konnte nicht gespeichert werden.</source>
        <translation>&lt;b&gt;Erreur ...&lt;/b&gt;&lt;br&gt;Impossible d&apos;enregistrer la mesure.</translation>
    </message>
    <message>
        <source>Zeit gestellt</source>
        <translation>Heure réglée</translation>
    </message>
    <message>
        <source>Zeit konnte nicht gestellt werden</source>
        <translation>Impossible de régler l&apos;heure</translation>
    </message>
    <message>
        <source>Sprache geändert</source>
        <translation>Langue modifiée</translation>
    </message>
    <message>
        <source>System evakuieren?</source>
        <translation>Mettre le système sous vide ?</translation>
    </message>
    <message>
        <source>Evakuierung eingeleitet</source>
        <translation>Mise sous vide lancée</translation>
    </message>
    <message>
        <source>Evakuierung beendet</source>
        <translation>Mise sous vide terminée</translation>
    </message>
    <message>
        <source>Inspektionsbetriebsart deaktiviert</source>
        <translation>Mode inspection désactivé</translation>
    </message>
    <message>
        <source>Zur Aktivierung der Inspektionsbetriebsart&lt;br&gt;bitte USB Schlüssel anschliessen.</source>
        <translation>Pour activer le mode inspection,&lt;br&gt;veuillez connecter la clé USB.</translation>
    </message>
    <message>
        <source>Keine Schlüsseldatei gefunden</source>
        <translation>Aucun fichier clé trouvé</translation>
    </message>
    <message>
        <source>Falscher Schlüssel</source>
        <translation>Clé incorrecte</translation>
    </message>
    <message>
        <source>Inspektionsbetriebsart aktiviert</source>
        <translation>Mode inspection activé</translation>
    </message>
    <message>
        <source>Bei mehr als %1
Messungen:
Älteste löschen</source>
        <translation>Au-delà de %1
mesures :
effacer les anciennes</translation>
    </message>
    <message>
        <source>Druckeinheit geändert</source>
        <translation>Unité de pression modifiée</translation>
    </message>
    <message>
        <source>Feuchteeinheit geändert</source>
        <translation>Unité d&apos;humidité modifiée</translation>
    </message>
    <message>
        <source>Temperatureinheit geändert</source>
        <translation>Unité de température modifiée</translation>
    </message>
    <message>
        <source>Kalibrierungsauswahl geändert auf %1</source>
        <translation>Étalonnage changé en %1</translation>
    </message>
    <message>
        <source>Ausgewählte Messung übertragen?</source>
        <translation>Transférer la mesure sélectionnée ?</translation>
    </message>
    <message>
        <source>Messung übertragen?</source>
        <translation>Transférer la mesure ?</translation>
    </message>
    <message>
        <source>Alle vorhandenen %1 Messungen übertragen?</source>
        <translation>Transférer les %1 mesures existantes ?</translation>
    </message>
    <message>
        <source>Übertragung abgeschlossen</source>
        <translation>Transfert terminé</translation>
    </message>
    <message>
        <source>Übertragung abgebrochen</source>
        <translation>Transfert annulé</translation>
    </message>
    <message>
        <source>Ausgewählte Messung löschen?</source>
        <translation>Supprimer la mesure sélectionnée ?</translation>
    </message>
    <message>
        <source>Messung gelöscht</source>
        <translation>Mesure supprimée</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fehler ...&lt;/b&gt;&lt;br&gt;Messung konnte nicht gelöscht werden.</source>
        <translation>&lt;b&gt;Erreur ...&lt;/b&gt;&lt;br&gt;Impossible de supprimer la mesure.</translation>
    </message>
    <message>
        <source>Messung löschen?</source>
        <translation>Supprimer la mesure ?</translation>
    </message>
    <message>
        <source>Alle vorhandenen %1 Messungen löschen?</source>
        <translation>Supprimer les %1 mesures existantes ?</translation>
    </message>
    <message>
        <source>Das Löschen der Messungen kann nicht rückgängig gemacht werden.

Messungen wirklich löschen?
</source>
        <translation>La suppression des mesures est irréversible.

Vraiment supprimer les mesures ?
</translation>
    </message>
    <message>
        <source>Alle Messungen gelöscht</source>
        <translation>Toutes les mesures supprimées</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fehler ...&lt;/b&gt;&lt;br&gt;%1 Messungen konnten nicht gelöscht werden.</source>
        <translation>&lt;b&gt;Erreur ...&lt;/b&gt;&lt;br&gt;Impossible de supprimer %1 mesures.</translation>
    </message>
    <message>
        <source>Umgebungsdruckkorrektur aktualisiert</source>
        <translation>Correction pression ambiante mise à jour</translation>
    </message>
    <message>
        <source>Quereinfluss angepasst</source>
        <translation>Influence croisée ajustée</translation>
    </message>
    <message>
        <source>Sensoreinheit ohne gültige Firmware</source>
        <translation>Unité capteurs sans firmware valide</translation>
    </message>
    <message>
        <source>Firmware der Sensoreinheit aktualisieren?</source>
        <translation>Mettre à jour le firmware de l&apos;unité capteurs ?</translation>
    </message>
</context>
</TS>
