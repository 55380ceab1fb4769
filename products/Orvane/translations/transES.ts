<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="de_DE">
<context>
    <name>DlgDateTime</name>
    <message>
        <source>Einstellung Datum &amp; Zeit</source>
        <translation>Ajuste de fecha y hora</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Jahr</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Januar</source>
        <translation>Enero</translation>
    </message>
    <message>
        <source>Februar</source>
        <translation>Febrero</translation>
    </message>
    <message>
        <source>März</source>
        <translation>Marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Abril</translation>
    </message>
    <message>
        <source>Mai</source>
        <translation>Mayo</translation>
    </message>
    <message>
        <source>Juni</source>
        <translation>Junio</translation>
    </message>
    <message>
        <source>Juli</source>
        <translation>Julio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Septiembre</translation>
    </message>
    <message>
        <source>Oktober</source>
        <translation>Octubre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Noviembre</translation>
    </message>
    <message>
        <source>Dezember</source>
        <translation>Diciembre</translation>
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
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DlgEmptyDepot</name>
    <message>
        <source>Depot</source>
        <translation>Depósito</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Depot leeren</source>
        <translation>Vaciar depósito</translation>
    </message>
    <message>
        <source>durch Anschluss &lt;b&gt;1&lt;/b&gt;</source>
        <translation>por conexión &lt;b&gt;1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>durch Anschluss &lt;b&gt;2&lt;/b&gt;</source>
        <translation>por conexión &lt;b&gt;2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Externes Behältnis mit einbeziehen</source>
        <translation>Incluir recipiente externo</translation>
    </message>
    <message>
        <source>an Anschluss &lt;b&gt;3&lt;/b&gt;</source>
        <translation>en conexión &lt;b&gt;3&lt;/b&gt;</translation>
    </message>
    <message>
        <source>(drucklos)</source>
        <translation>(sin presión)</translation>
    </message>
    <message>
        <source>(max. %1 %2 abs.)</source>
        <translation>(máx. %1 %2 abs.)</translation>
    </message>
</context>
<context>
    <name>DlgError</name>
    <message>
        <source>Nr:</source>
        <translation>N.º:</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>DlgEvacuation</name>
    <message>
        <source>System Evakuierung</source>
        <translation>Evacuación del sistema</translation>
    </message>
    <message>
        <source>&lt;i&gt;Gerät nun bereit zur Evakuierung durch Anschluss 1&lt;/i&gt;</source>
        <translation>&lt;i&gt;Equipo listo para evacuación por conexión 1&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Aktueller Druck: </source>
        <translation>Presión actual: </translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Die Druckverhältnisse im Inneren des Gerätes sind noch unausgeglichen.&lt;p&gt;&lt;b&gt;Evakuierung trozdem Abbrechen?&lt;/b&gt;</source>
        <translation>Las presiones en el interior del equipo aún no están equilibradas.&lt;p&gt;&lt;b&gt;¿Cancelar de todos modos la evacuación?&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Ventil %1 konnte nicht geöffnet werden.</source>
        <translation>No se pudo abrir la válvula %1.</translation>
    </message>
    <message>
        <source>Ventil %1 konnte nicht geschlossen werden.&lt;p&gt;Alle Ventile wurden in Grundstellung geschickt.</source>
        <translation>No se pudo cerrar la válvula %1.&lt;p&gt;Todas las válvulas se han llevado a la posición inicial.</translation>
    </message>
    <message>
        <source>Ventil %1 konnte nicht geschlossen werden.&lt;p&gt;Die Sensoreinheit bestätigt die Grundstellung der Ventile nicht.</source>
        <translation>No se pudo cerrar la válvula %1.&lt;p&gt;La unidad de sensores no confirma la posición inicial de las válvulas.</translation>
    </message>
</context>
<context>
    <name>DlgFactorySettings</name>
    <message>
        <source>Werkseinstellungen</source>
        <translation>Ajustes de fábrica</translation>
    </message>
    <message>
        <source>Touchscreen kalibieren</source>
        <translation>Calibrar pantalla táctil</translation>
    </message>
    <message>
        <source>Alle Einstellungen auf Werksvorgaben zurücksetzen</source>
        <translation>Restablecer todos los ajustes de fábrica</translation>
    </message>
    <message>
        <source>(Gerät wird neu gestartet)</source>
        <translation>(El equipo se reiniciará)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Touchscreen-Kalibrierung kann nicht angefordert werden.

Das Gerät wird nicht neu gestartet.</source>
        <translation>No se puede solicitar la calibración de la pantalla táctil.

El equipo no se reiniciará.</translation>
    </message>
    <message>
        <source>Werkseinstellungen können nicht gespeichert werden.

Das Gerät wird nicht neu gestartet.</source>
        <translation>No se pueden guardar los ajustes de fábrica.

El equipo no se reiniciará.</translation>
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
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DlgIPAdr</name>
    <message>
        <source>Einstellung IP Adresse</source>
        <translation>Ajuste de dirección IP</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DlgInnerPressWarning</name>
    <message>
        <source>&lt;i&gt;Betriebsdruck im Inneren des Systems ist unausgeglichen:&lt;/i&gt;</source>
        <translation>&lt;i&gt;Presión de servicio interna del sistema desequilibrada:&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;i&gt;Bitte mittels Anschluss 3 ausgleichen&lt;/i&gt;</source>
        <translation>&lt;i&gt;Equilibrar mediante la conexión 3&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Abschalten</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source> ... ungültig</source>
        <translation> ... no válido</translation>
    </message>
    <message>
        <source>(zu niedrig)</source>
        <translation>(muy baja)</translation>
    </message>
    <message>
        <source>(zu hoch)</source>
        <translation>(muy alta)</translation>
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
        <translation>Ç</translation>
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
        <translation>^</translation>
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
        <translation>Ñ</translation>
    </message>
    <message>
        <source>Ä</source>
        <translation>{</translation>
    </message>
    <message>
        <source>#</source>
        <translation>}</translation>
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
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DlgLanguage</name>
    <message>
        <source>Sprachauswahl</source>
        <translation>Selección de idioma</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DlgLowBatt</name>
    <message>
        <source>Schliessen</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>DlgMDFirmware</name>
    <message>
        <source>Firmware-Aktualisierung Sensoreinheit</source>
        <translation>Actualización firmware unidad de sensores</translation>
    </message>
    <message>
        <source>Programmierung ...</source>
        <translation>Programación ...</translation>
    </message>
    <message>
        <source>Keine Sensoreinheit gefunden</source>
        <translation>No se encontró la unidad de sensores</translation>
    </message>
    <message>
        <source>Kein Programmlader-Modul gefunden</source>
        <translation>No se encontró el módulo cargador</translation>
    </message>
    <message>
        <source>Falscher Boardtyp

Gefunden: 0x%1, Vorgesehen: 0x%2
</source>
        <translation>Tipo de placa incorrecto

Encontrado: 0x%1, previsto: 0x%2
</translation>
    </message>
    <message>
        <source>Fehler bei Programmierung</source>
        <translation>Error de programación</translation>
    </message>
    <message>
        <source>Verifizierung ...</source>
        <translation>Verificación ...</translation>
    </message>
    <message>
        <source>Verifizierungsfehler</source>
        <translation>Error de verificación</translation>
    </message>
    <message>
        <source>Abgeschlossen</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <source>
Aktualisierung erfolgreich
</source>
        <translation>
Actualización correcta
</translation>
    </message>
    <message>
        <source>Fehler bei Programmierung der Sensoreinheit</source>
        <translation>Error al programar la unidad de sensores</translation>
    </message>
    <message>
        <source>Keine Firmware zur Aktualisierung vorhanden</source>
        <translation>No hay firmware disponible para la actualización</translation>
    </message>
</context>
<context>
    <name>DlgMeaCopy</name>
    <message>
        <source>Daten übertragen</source>
        <translation>Transferir datos</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Fehler ...</source>
        <translation>Error ...</translation>
    </message>
    <message>
        <source>Kein Zugriff auf Messdateien
</source>
        <translation>Sin acceso a los archivos de medición
</translation>
    </message>
    <message>
        <source>Keine Messungen vorhanden</source>
        <translation>No hay mediciones</translation>
    </message>
    <message>
        <source>Fehler auf Wechseldatenträger:</source>
        <translation>Error en el soporte extraíble:</translation>
    </message>
    <message>
        <source>Zielverzeichnis kann nicht erstellt werden</source>
        <translation>No se puede crear la carpeta de destino</translation>
    </message>
    <message>
        <source>Messung wird übertragen ...</source>
        <translation>Transfiriendo medición ...</translation>
    </message>
    <message>
        <source>%1 Messungen werden übertragen ...</source>
        <translation>Transfiriendo %1 mediciones ...</translation>
    </message>
    <message>
        <source>Kopiervorgang abgeschlossen</source>
        <translation>Copia finalizada</translation>
    </message>
    <message>
        <source>Kopiervorgang abgebrochen ...</source>
        <translation>Copia cancelada ...</translation>
    </message>
    <message>
        <source>Wechseldatenträger ist voll</source>
        <translation>Soporte extraíble lleno</translation>
    </message>
    <message>
        <source>Fehler bei Übertragung der Messung</source>
        <translation>Error al transferir la medición</translation>
    </message>
</context>
<context>
    <name>DlgMeaFollowUp</name>
    <message>
        <source>Weitere Aktion ...</source>
        <translation>Otra acción ...</translation>
    </message>
    <message>
        <source>Messung</source>
        <translation>Medición</translation>
    </message>
    <message>
        <source>Weitere Messung starten ...</source>
        <translation>Iniciar otra medición ...</translation>
    </message>
    <message>
        <source>Depot leeren</source>
        <translation>Vaciar depósito</translation>
    </message>
    <message>
        <source>durch Anschluss &lt;b&gt;1&lt;/b&gt;</source>
        <translation>por conexión &lt;b&gt;1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>durch Anschluss &lt;b&gt;2&lt;/b&gt;</source>
        <translation>por conexión &lt;b&gt;2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>Keine weitere Aktion</source>
        <translation>Ninguna otra acción</translation>
    </message>
    <message>
        <source>(max. %1 %2 abs.)</source>
        <translation>(máx. %1 %2 abs.)</translation>
    </message>
</context>
<context>
    <name>DlgMeaResult</name>
    <message>
        <source>Messung beendet</source>
        <translation>Medición finalizada</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Feuchte:</source>
        <translation>Humedad:</translation>
    </message>
    <message>
        <source>Ergebnis:</source>
        <translation>Resultado:</translation>
    </message>
    <message>
        <source>Nicht Bestanden</source>
        <translation>No conforme</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Cerrar</translation>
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
        <translation>Iniciar medición ...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&lt;b&gt;Messung mit internem SF&lt;sub&gt;6&lt;/sub&gt;-Depot&lt;/b&gt;</source>
        <translation>&lt;b&gt;Medición con depósito interno de SF&lt;sub&gt;6&lt;/sub&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Depotinhalt im Anschluss
sofort zurückpumpen</source>
        <translation>Bombeo de retorno del depósito
inmediatamente después</translation>
    </message>
    <message>
        <source>Mehrfach-Messungen</source>
        <translation>Mediciones múltiples</translation>
    </message>
    <message>
        <source>Anzahl:</source>
        <translation>Cantidad:</translation>
    </message>
    <message>
        <source>Zeitintervall:</source>
        <translation>Intervalo:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>&lt;b&gt;Messung mit externem SF&lt;sub&gt;6&lt;/sub&gt;-Behälter&lt;/b&gt;&lt;i&gt;&lt;br&gt;an Anschluss &lt;b&gt;3&lt;/b&gt; (drucklos)&lt;/i&gt;</source>
        <translation>&lt;b&gt;Medición con recipiente externo de SF&lt;sub&gt;6&lt;/sub&gt;&lt;/b&gt;&lt;i&gt;&lt;br&gt;en conexión &lt;b&gt;3&lt;/b&gt; (sin presión)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Messung mit internem Depot&lt;/b&gt;</source>
        <translation>&lt;b&gt;Medición con depósito interno&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Messung mit externem Behälter&lt;/b&gt;&lt;i&gt;&lt;br&gt;an Anschluss &lt;b&gt;3&lt;/b&gt; (drucklos)&lt;/i&gt;</source>
        <translation>&lt;b&gt;Medición con recipiente externo&lt;/b&gt;&lt;i&gt;&lt;br&gt;en conexión &lt;b&gt;3&lt;/b&gt; (sin presión)&lt;/i&gt;</translation>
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
        <translation>La lista de nombres se ha limitado
al máximo de %1 entradas.</translation>
    </message>
    <message>
        <source>Wechseldatenträger ist voll</source>
        <translation>Soporte extraíble lleno</translation>
    </message>
    <message>
        <source>Liste der Messungsnamen</source>
        <translation>Lista de nombres de medición</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Eintrag

%1

aus Liste entfernen?</source>
        <translation>¿Quitar la entrada

%1

de la lista?</translation>
    </message>
    <message>
        <source>Liste der Messungsnamen komplett löschen?</source>
        <translation>¿Borrar toda la lista de nombres de medición?</translation>
    </message>
    <message>
        <source>Liste der Messungsnamen exportieren?</source>
        <translation>¿Exportar la lista de nombres de medición?</translation>
    </message>
    <message>
        <source>Kopiervorgang abgeschlossen</source>
        <translation>Copia finalizada</translation>
    </message>
    <message>
        <source>Kopiervorgang fehlgeschlagen</source>
        <translation>Error en la copia</translation>
    </message>
    <message>
        <source>Liste mit Messungsnamen importieren?</source>
        <translation>¿Importar una lista de nombres de medición?</translation>
    </message>
    <message>
        <source>Fehler ...

Inhalt des USB Wechseldatenträgers
kann nicht gelesen werden</source>
        <translation>Error ...

No se puede leer el contenido
del soporte extraíble USB</translation>
    </message>
    <message>
        <source>Keine Datei mit Endung &quot;.csv&quot; vorgefunden</source>
        <translation>No se encontró ningún archivo &quot;.csv&quot;</translation>
    </message>
    <message>
        <source>Verfügbare Dateien</source>
        <translation>Archivos disponibles</translation>
    </message>
    <message>
        <source>Datei &quot;%1&quot; kann nicht gelesen werden</source>
        <translation>No se puede leer el archivo &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Keine Einträge gefunden</source>
        <translation>No se encontraron entradas</translation>
    </message>
    <message>
        <source>%1 Einträge gefunden</source>
        <translation>%1 entradas encontradas</translation>
    </message>
</context>
<context>
    <name>DlgPlugUsbDev</name>
    <message>
        <source>Bitte Wechseldatenträger anschliessen</source>
        <translation>Conecte un soporte extraíble</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Kein USB Wechseldatenträger gefunden</source>
        <translation>No se encontró soporte extraíble USB</translation>
    </message>
    <message>
        <source>Fehler ...

Kein Zugriff auf USB Wechseldatenträger</source>
        <translation>Error ...

Sin acceso al soporte extraíble USB</translation>
    </message>
</context>
<context>
    <name>DlgQuestion</name>
    <message>
        <source>Ja</source>
        <translation>Sí</translation>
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
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DlgSaveAs</name>
    <message>
        <source>Speichern als Messung</source>
        <translation>Guardar como medición</translation>
    </message>
    <message>
        <source>Exportieren im Format &quot;CSV&quot;</source>
        <translation>Exportar en formato &quot;CSV&quot;</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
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
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Bestanden</source>
        <translation>Superado</translation>
    </message>
</context>
<context>
    <name>DlgSensorInfo</name>
    <message>
        <source>Sensor Information</source>
        <translation>Información de sensores</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Bereich</source>
        <translation>Rango</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>N.º de serie</translation>
    </message>
    <message>
        <source>Kalibrierdatum</source>
        <translation>Fecha de calibración</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <source>Feuchte</source>
        <translation>Humedad</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>DlgShutdown</name>
    <message>
        <source>Gerät wird abgeschaltet&lt;p&gt;in</source>
        <translation>El equipo se apagará&lt;p&gt;en</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DlgStatement</name>
    <message>
        <source>Schliessen</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>DlgSystemInfo</name>
    <message>
        <source>System Information</source>
        <translation>Información del sistema</translation>
    </message>
    <message>
        <source>HMI-Anwendung:</source>
        <translation>Aplicación HMI:</translation>
    </message>
    <message>
        <source>HMI-Board:</source>
        <translation>Placa HMI:</translation>
    </message>
    <message>
        <source>MDev-Anwendung:</source>
        <translation>Aplicación MDev:</translation>
    </message>
    <message>
        <source>MDev-Board:</source>
        <translation>Placa MDev:</translation>
    </message>
    <message>
        <source>Luftfeuchte:</source>
        <translation>Humedad amb.:</translation>
    </message>
    <message>
        <source>Luftdruck:</source>
        <translation>Presión amb.:</translation>
    </message>
    <message>
        <source>Systemspannung:</source>
        <translation>Tensión del sistema:</translation>
    </message>
    <message>
        <source>Kompressor-
Betriebsdauer:</source>
        <translation>Horas de servicio
del compresor:</translation>
    </message>
    <message>
        <source>[std:min]</source>
        <translation>[h:min]</translation>
    </message>
    <message>
        <source>Rückpumpvorgänge:</source>
        <translation>Bombeos de retorno:</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Fehler bei Zugriff auf IP-Adresse.</source>
        <translation>Error al acceder a la dirección IP.</translation>
    </message>
    <message>
        <source>Firmware der Sensoreinheit aktualisieren?</source>
        <translation>¿Actualizar el firmware de la unidad de sensores?</translation>
    </message>
    <message>
        <source>Kompressor-Betriebsdauer zurücksetzen?</source>
        <translation>¿Restablecer las horas de servicio del compresor?</translation>
    </message>
    <message>
        <source>Anzahl der Rückpumpvorgänge zurücksetzen?</source>
        <translation>¿Restablecer el número de bombeos de retorno?</translation>
    </message>
</context>
<context>
    <name>DlgViewMea</name>
    <message>
        <source>Daten der Messung</source>
        <translation>Datos de la medición</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>Nombre archivo</translation>
    </message>
    <message>
        <source>Diese Messung übertragen?</source>
        <translation>¿Transferir esta medición?</translation>
    </message>
    <message>
        <source>Übertragung abgeschlossen</source>
        <translation>Transferencia finalizada</translation>
    </message>
    <message>
        <source>Übertragung abgebrochen</source>
        <translation>Transferencia cancelada</translation>
    </message>
</context>
<context>
    <name>JobStateMachine</name>
    <message>
        <source>Messwertaufnahme</source>
        <translation>Adquisición de datos</translation>
    </message>
    <message>
        <source>Ventil-Fehler</source>
        <translation>Error de válvula</translation>
    </message>
    <message>
        <source>Kompressor-Fehler</source>
        <translation>Error del compresor</translation>
    </message>
    <message>
        <source>Drucksensor fehlerhaft</source>
        <translation>Sensor de presión defectuoso</translation>
    </message>
    <message>
        <source>Fehler in Depot-Einheit</source>
        <translation>Error en la unidad de depósito</translation>
    </message>
    <message>
        <source>Gasdepot zu voll</source>
        <translation>Depósito demasiado lleno</translation>
    </message>
    <message>
        <source>Eingangsdruck zu niedrig</source>
        <translation>Presión de entrada muy baja</translation>
    </message>
    <message>
        <source>Eingangsdruck zu hoch</source>
        <translation>Presión de entrada muy alta</translation>
    </message>
    <message>
        <source>Eingangsdruck zu hoch für Rückpumpvorgang</source>
        <translation>Presión de entrada muy alta para el bombeo de retorno</translation>
    </message>
    <message>
        <source>Gegendruck zu niedrig</source>
        <translation>Contrapresión muy baja</translation>
    </message>
    <message>
        <source>Gegendruck zu hoch</source>
        <translation>Contrapresión muy alta</translation>
    </message>
    <message>
        <source>Betriebsdruck zu niedrig</source>
        <translation>Presión de servicio muy baja</translation>
    </message>
    <message>
        <source>Betriebsdruck zu hoch</source>
        <translation>Presión de servicio muy alta</translation>
    </message>
    <message>
        <source>Depotdruck zu niedrig</source>
        <translation>Presión depósito muy baja</translation>
    </message>
    <message>
        <source>Depotdruck zu hoch</source>
        <translation>Presión depósito muy alta</translation>
    </message>
    <message>
        <source>Zeitüberschreitung bei Rückpumpvorgang</source>
        <translation>Tiempo excedido en el bombeo de retorno</translation>
    </message>
    <message>
        <source>Zeitüberschreitung bei Druckausgleich</source>
        <translation>Tiempo excedido en la compensación de presión</translation>
    </message>
    <message>
        <source>k.a.</source>
        <translation>n.d.</translation>
    </message>
    <message>
        <source>Feuchtesensor fehlerhaft</source>
        <translation>Sensor de humedad defectuoso</translation>
    </message>
    <message>
        <source>Bereitstellung ist fehlgeschlagen</source>
        <translation>Error en la preparación</translation>
    </message>
    <message>
        <source>Gas stark kontaminiert
Selbstreinigung wurde eingeleitet</source>
        <translation>Gas muy contaminado
Autolimpieza iniciada</translation>
    </message>
    <message>
        <source>Druckausgleich</source>
        <translation>Compensación presión</translation>
    </message>
</context>
<context>
    <name>MeaTable</name>
    <message>
        <source>heute</source>
        <translation>hoy</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
</context>
<context>
    <name>Product</name>
    <message>
        <source>&lt;b&gt;Orvane&lt;/b&gt; SF&lt;sub&gt;6&lt;/sub&gt; Analysator</source>
        <translation>&lt;b&gt;Orvane&lt;/b&gt; Analizador de SF&lt;sub&gt;6&lt;/sub&gt;</translation>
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
        <translation>MEDICIÓN %1</translation>
    </message>
    <message>
        <source>&gt; Max.</source>
        <translation>&gt; Máx.</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>&lt; Min.</source>
        <translation>&lt; Mín.</translation>
    </message>
    <message>
        <source>Bestanden</source>
        <translation>Conforme</translation>
    </message>
    <message>
        <source>Nicht bestanden</source>
        <translation>No conforme</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Luftfeuchte</source>
        <translation>Humedad amb.</translation>
    </message>
    <message>
        <source>Luftdruck</source>
        <translation>Presión amb.</translation>
    </message>
    <message>
        <source>Durchflussdauer</source>
        <translation>Tiempo de flujo</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>Evaluación</translation>
    </message>
    <message>
        <source>Feuchte</source>
        <translation>Humedad</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Sens.werte</source>
        <translation>Val. sensores</translation>
    </message>
    <message>
        <source>Sensorwerte</source>
        <translation>Valores sensores</translation>
    </message>
    <message>
        <source>Max. Feuchte</source>
        <translation>Humedad máx.</translation>
    </message>
    <message>
        <source>Grenzen</source>
        <translation>Límites</translation>
    </message>
    <message>
        <source>Min.</source>
        <translation>Mín.</translation>
    </message>
    <message>
        <source>Max.</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Presión</translation>
    </message>
    <message>
        <source>Gasraum</source>
        <translation>Compart.</translation>
    </message>
    <message>
        <source>Einlass</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Gegen</source>
        <translation>Contrapr.</translation>
    </message>
    <message>
        <source>Betrieb</source>
        <translation>Servicio</translation>
    </message>
    <message>
        <source>Depot</source>
        <translation>Depósito</translation>
    </message>
    <message>
        <source>Sonstige</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>HMI-Anw.</source>
        <translation>Apl. HMI</translation>
    </message>
    <message>
        <source>HMI-Board</source>
        <translation>Placa HMI</translation>
    </message>
    <message>
        <source>MDev-Anw.</source>
        <translation>Apl. MDev</translation>
    </message>
    <message>
        <source>MDev-Board</source>
        <translation>Placa MDev</translation>
    </message>
    <message>
        <source>Sektion</source>
        <translation>Sección</translation>
    </message>
    <message>
        <source>Tage</source>
        <translation>días</translation>
    </message>
    <message>
        <source>Jahre</source>
        <translation>años</translation>
    </message>
</context>
<context>
    <name>WndMain</name>
    <message>
        <source>&lt;b&gt;Orvane&lt;/b&gt; SF&lt;sub&gt;6&lt;/sub&gt; Analysator</source>
        <translation>&lt;b&gt;Orvane&lt;/b&gt; Analizador de SF&lt;sub&gt;6&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Druck an &lt;b&gt;1&lt;/b&gt;:</source>
        <translation>Presión en &lt;b&gt;1&lt;/b&gt;:</translation>
    </message>
    <message>
        <source>&lt;sub&gt;Abs.&lt;/sub&gt;</source>
        <translation>&lt;sub&gt;abs.&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Messung</source>
        <translation>Medición</translation>
    </message>
    <message>
        <source>Depot leeren</source>
        <translation>Vaciar depósito</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Messungen:</source>
        <translation>Mediciones:</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Einheiten:</source>
        <translation>Unidades:</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Presión</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Feuchte</source>
        <translation>Humedad</translation>
    </message>
    <message>
        <source>SF&lt;sub&gt;6&lt;/sub&gt;-Vol% in</source>
        <translation>SF&lt;sub&gt;6&lt;/sub&gt; % vol en</translation>
    </message>
    <message>
        <source>Liste der
Messungsnamen</source>
        <translation>Lista de nombres
de medición</translation>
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
        <translation>Fecha y 
hora</translation>
    </message>
    <message>
        <source>Automatische Dimmung</source>
        <translation>Atenuación automática</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Sensor
Info</source>
        <translation>Info
sensores</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System
Evakuierung </source>
        <translation>Evacuación
sistema </translation>
    </message>
    <message>
        <source>Werks-
einstellungen</source>
        <translation>Ajustes
de fábrica</translation>
    </message>
    <message>
        <source>Inspektions-
betriebsart</source>
        <translation>Modo
inspección</translation>
    </message>
    <message>
        <source>Selbsttest</source>
        <translation>Autotest</translation>
    </message>
    <message>
        <source>Minimaler Einlassdruck</source>
        <translation>Presión de entrada mín.</translation>
    </message>
    <message>
        <source>Untergrenze SF&lt;sub&gt;6&lt;/sub&gt;</source>
        <translation>Límite inferior SF&lt;sub&gt;6&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Durchflussdauer</source>
        <translation>Tiempo de flujo</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Maximaler Einlassdruck</source>
        <translation>Presión de entrada máx.</translation>
    </message>
    <message>
        <source>Obergrenze SO&lt;sub&gt;2&lt;/sub&gt;</source>
        <translation>Límite superior SO&lt;sub&gt;2&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Anzeige der Sensorwerte</source>
        <translation>Mostrar valores de sensores</translation>
    </message>
    <message>
        <source>nach</source>
        <translation>tras</translation>
    </message>
    <message>
        <source>Obergrenze HF</source>
        <translation>Límite superior HF</translation>
    </message>
    <message>
        <source>Obergrenze Feuchte</source>
        <translation>Límite superior humedad</translation>
    </message>
    <message>
        <source>Maximaler Gegendruck</source>
        <translation>Contrapresión máx.</translation>
    </message>
    <message>
        <source>Rückpumpvorgang</source>
        <translation>Bombeo de retorno</translation>
    </message>
    <message>
        <source>Depotleerung</source>
        <translation>Vaciado depósito</translation>
    </message>
    <message>
        <source>Bereitstellung</source>
        <translation>Preparación</translation>
    </message>
    <message>
        <source>Interne Speicherkarte fehlt oder ist fehlerhaft</source>
        <translation>Tarjeta de memoria interna ausente o defectuosa</translation>
    </message>
    <message>
        <source>Interne Speicherkarte: Zugriffsfehler&lt;p&gt;&lt;i&gt;(System bitte neu starten)&lt;/i&gt;</source>
        <translation>Tarjeta de memoria interna: error de acceso&lt;p&gt;&lt;i&gt;(Reinicie el sistema)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>heute</source>
        <translation>hoy</translation>
    </message>
    <message>
        <source>Gerät nicht betriebsbereit</source>
        <translation>Equipo no operativo</translation>
    </message>
    <message>
        <source>Keine Sensoreinheit gefunden</source>
        <translation>No se encontró unidad de sensores</translation>
    </message>
    <message>
        <source>Sensoreinheit ausgefallen</source>
        <translation>Fallo de la unidad de sensores</translation>
    </message>
    <message>
        <source>Sensoreinheit wieder in Betrieb</source>
        <translation>Unidad de sensores de nuevo en servicio</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Bitte Akku laden</source>
        <translation>Cargue la batería</translation>
    </message>
    <message>
        <source>Kalibrierungseinstellung
SF&lt;sub&gt;6&lt;/sub&gt; in %1
wird nicht unterstützt.</source>
        <translation>Ajuste de calibración
SF&lt;sub&gt;6&lt;/sub&gt; en %1
no compatible.</translation>
    </message>
    <message>
        <source>Kalibrierungseinstellung für
%1
wird nicht unterstützt.</source>
        <translation>Ajuste de calibración para
%1
no compatible.</translation>
    </message>
    <message>
        <source>Gehäuseinnentemperatur übersteigt die zulässige Grenze von %1!&lt;p&gt;&lt;i&gt;Gerät wird abgeschaltet.&lt;/i&gt;</source>
        <translation>¡La temperatura interior de la carcasa supera el límite admisible de %1!&lt;p&gt;&lt;i&gt;El equipo se apagará.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Gerät wieder betriebsbereit</source>
        <translation>Equipo de nuevo operativo</translation>
    </message>
    <message>
        <source>Keine Sensoren</source>
        <translation>Sin sensores</translation>
    </message>
    <message>
        <source>Nur bestückte Sensoren anzeigen</source>
        <translation>Mostrar solo sensores instalados</translation>
    </message>
    <message>
        <source>Alle unterstützten Sensoren anzeigen</source>
        <translation>Mostrar todos los sensores compatibles</translation>
    </message>
    <message>
        <source>Hauptventil</source>
        <translation>Válvula principal</translation>
    </message>
    <message>
        <source>Einlassventil</source>
        <translation>Válvula de entrada</translation>
    </message>
    <message>
        <source>Druckausgangsventil</source>
        <translation>Válvula salida presión</translation>
    </message>
    <message>
        <source>Auslassventil</source>
        <translation>Válvula de salida</translation>
    </message>
    <message>
        <source>Depot Ventil</source>
        <translation>Válvula depósito</translation>
    </message>
    <message>
        <source>Freilauf Ventil</source>
        <translation>Válvula de bypass</translation>
    </message>
    <message>
        <source> geöffnet</source>
        <translation> abierta</translation>
    </message>
    <message>
        <source> geschlossen</source>
        <translation> cerrada</translation>
    </message>
    <message>
        <source>Kompressor ein</source>
        <translation>Compresor encendido</translation>
    </message>
    <message>
        <source>Kompressor aus</source>
        <translation>Compresor apagado</translation>
    </message>
    <message>
        <source>Anzeige Flussplan</source>
        <translation>Vista esquema de flujo</translation>
    </message>
    <message>
        <source>Anzeige Sensorwerte</source>
        <translation>Vista valores sensores</translation>
    </message>
    <message>
        <source>Sensor %1</source>
        <translation>Sensor %1</translation>
    </message>
    <message>
        <source> (%1 Tage überfällig)</source>
        <translation> (vencido hace %1 días)</translation>
    </message>
    <message>
        <source> (läuft in %1 Tagen ab)</source>
        <translation> (vence en %1 días)</translation>
    </message>
    <message>
        <source>Wartung empfohlen für folgenden Sensor:</source>
        <translation>Mantenimiento recomendado para el siguiente sensor:</translation>
    </message>
    <message>
        <source>Wartung empfohlen für folgende Sensoren:</source>
        <translation>Mantenimiento recomendado para los siguientes sensores:</translation>
    </message>
    <message>
        <source>Messung abgeschlossen</source>
        <translation>Medición finalizada</translation>
    </message>
    <message>
        <source>Messung abgebrochen</source>
        <translation>Medición cancelada</translation>
    </message>
    <message>
        <source>Messung abgebrochen!

</source>
        <translation>¡Medición cancelada!

</translation>
    </message>
    <message>
        <source>Rückpumpvorgang abgeschlossen</source>
        <translation>Bombeo de retorno finalizado</translation>
    </message>
    <message>
        <source>Rückpumpvorgang abgebrochen!

</source>
        <translation>¡Bombeo de retorno cancelado!

</translation>
    </message>
    <message>
        <source>Rückpumpvorgang abgebrochen</source>
        <translation>Bombeo de retorno cancelado</translation>
    </message>
    <message>
        <source>Depotleerung abgeschlossen</source>
        <translation>Vaciado depósito finalizado</translation>
    </message>
    <message>
        <source>Depotleerung abgebrochen!

</source>
        <translation>¡Vaciado depósito cancelado!

</translation>
    </message>
    <message>
        <source>Depotleerung abgebrochen</source>
        <translation>Vaciado depósito cancelado</translation>
    </message>
    <message>
        <source>Bereitstellung abgebrochen!

</source>
        <translation>¡Preparación cancelada!

</translation>
    </message>
    <message>
        <source>Vorgang abgebrochen</source>
        <translation>Operación cancelada</translation>
    </message>
    <message>
        <source>%1 Messungen durchgeführt.
</source>
        <translation>%1 mediciones realizadas.
</translation>
    </message>
    <message>
        <source>Gerät Betriebsbereit</source>
        <translation>Equipo operativo</translation>
    </message>
    <message>
        <source>Nächste Messung in ...</source>
        <translation>Siguiente medición en ...</translation>
    </message>
    <message>
        <source>Vorgang abgebrochen!

</source>
        <translation>¡Operación cancelada!

</translation>
    </message>
    <message>
        <source>Gerät betriebsbereit</source>
        <translation>Equipo operativo</translation>
    </message>
    <message>
        <source>Gerät nur eingeschränkt betriebsbereit</source>
        <translation>Equipo operativo con limitaciones</translation>
    </message>
    <message>
        <source>Warnung!

</source>
        <translation>¡Advertencia!

</translation>
    </message>
    <message>
        <source>Messung %1 von %2 gestartet</source>
        <translation>Medición %1 de %2 iniciada</translation>
    </message>
    <message>
        <source>Messung gestartet</source>
        <translation>Medición iniciada</translation>
    </message>
    <message>
        <source>Rückpumpvorgang %1 von %2 gestartet</source>
        <translation>Bombeo de retorno %1 de %2 iniciado</translation>
    </message>
    <message>
        <source>Rückpumpvorgang gestartet</source>
        <translation>Bombeo de retorno iniciado</translation>
    </message>
    <message>
        <source>Depotleerung gestartet</source>
        <translation>Vaciado depósito iniciado</translation>
    </message>
    <message>
        <source>Bereitschaft herstellen</source>
        <translation>Preparando equipo</translation>
    </message>
    <message>
        <source>Laufende Messung abbrechen?</source>
        <translation>¿Cancelar la medición en curso?</translation>
    </message>
    <message>
        <source>Rückpumpvorgang abbrechen?</source>
        <translation>¿Cancelar el bombeo de retorno?</translation>
    </message>
    <message>
        <source>Depotleerung abbrechen?</source>
        <translation>¿Cancelar vaciado del depósito?</translation>
    </message>
    <message>
        <source>Bereitstellung abbrechen?</source>
        <translation>¿Cancelar la preparación?</translation>
    </message>
    <message>
        <source>Vorgang abbrechen?</source>
        <translation>¿Cancelar la operación?</translation>
    </message>
    <message>
        <source>Die Speicherkapazität von %1 Messungen ist erreicht.&lt;p&gt;&lt;i&gt;Bitte Messungen löschen oder Option&lt;br&gt;&lt;b&gt;Automatischen Löschung&lt;/b&gt;&lt;br&gt;aktivieren.&lt;/i&gt;</source>
        <translation>Se ha alcanzado la capacidad de memoria de %1 mediciones.&lt;p&gt;&lt;i&gt;Borre mediciones o active la opción&lt;br&gt;&lt;b&gt;Borrado automático&lt;/b&gt;&lt;br&gt;(borrar las más antiguas).&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Die Speicherkapazität von %1 Messungen wird bei Durchführung der geplanten %2 Messungen überschritten.&lt;p&gt;&lt;i&gt;Bitte Messungen löschen oder Option&lt;br&gt;&lt;b&gt;Automatischen Löschung&lt;/b&gt;&lt;br&gt;aktivieren.&lt;/i&gt;</source>
        <translation>La capacidad de memoria de %1 mediciones se superará con las %2 mediciones previstas.&lt;p&gt;&lt;i&gt;Borre mediciones o active la opción&lt;br&gt;&lt;b&gt;Borrado automático&lt;/b&gt;&lt;br&gt;(borrar las más antiguas).&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Mehrfachmessung abbrechen?</source>
        <translation>¿Cancelar la serie de mediciones?</translation>
    </message>
    <message>
        <source>Mehrfachmessung abgebrochen</source>
        <translation>Serie de mediciones cancelada</translation>
    </message>
    <message>
        <source>UNBENANNT</source>
        <translation>SIN NOMBRE</translation>
    </message>
    <message>
        <source>Name der Messung oder Messstelle</source>
        <translation>Nombre de medición o punto de medida</translation>
    </message>
    <message>
        <source>Messung gespeichert</source>
        <translation>Medición guardada</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fehler ...&lt;/b&gt;&lt;br&gt;Messung konnte nicht gespeichert werden.</source>
        <translation>&lt;b&gt;Error ...&lt;/b&gt;&lt;br&gt;No se pudo guardar la medición.</translation>
    </message>
    <message>
        <source>Zeit gestellt</source>
        <translation>Hora ajustada</translation>
    </message>
    <message>
        <source>Zeit konnte nicht gestellt werden</source>
        <translation>No se pudo ajustar la hora</translation>
    </message>
    <message>
        <source>Sprache geändert</source>
        <translation>Idioma cambiado</translation>
    </message>
    <message>
        <source>System evakuieren?</source>
        <translation>¿Evacuar el sistema?</translation>
    </message>
    <message>
        <source>Evakuierung eingeleitet</source>
        <translation>Evacuación iniciada</translation>
    </message>
    <message>
        <source>Evakuierung beendet</source>
        <translation>Evacuación finalizada</translation>
    </message>
    <message>
        <source>Inspektionsbetriebsart deaktiviert</source>
        <translation>Modo inspección desactivado</translation>
    </message>
    <message>
        <source>Zur Aktivierung der Inspektionsbetriebsart&lt;br&gt;bitte USB Schlüssel anschliessen.</source>
        <translation>Para activar el modo inspección&lt;br&gt;conecte la llave USB.</translation>
    </message>
    <message>
        <source>Keine Schlüsseldatei gefunden</source>
        <translation>No se encontró archivo de llave</translation>
    </message>
    <message>
        <source>Falscher Schlüssel</source>
        <translation>Llave incorrecta</translation>
    </message>
    <message>
        <source>Inspektionsbetriebsart aktiviert</source>
        <translation>Modo inspección activado</translation>
    </message>
    <message>
        <source>Bei mehr als %1
Messungen:
Älteste löschen</source>
        <translation>Con más de %1
mediciones:
borrar las más antiguas</translation>
    </message>
    <message>
        <source>Druckeinheit geändert</source>
        <translation>Unidad de presión cambiada</translation>
    </message>
    <message>
        <source>Feuchteeinheit geändert</source>
        <translation>Unidad de humedad cambiada</translation>
    </message>
    <message>
        <source>Temperatureinheit geändert</source>
        <translation>Unidad de temperatura cambiada</translation>
    </message>
    <message>
        <source>Kalibrierungsauswahl geändert auf %1</source>
        <translation>Calibración cambiada a %1</translation>
    </message>
    <message>
        <source>Ausgewählte Messung übertragen?</source>
        <translation>¿Transferir la medición seleccionada?</translation>
    </message>
    <message>
        <source>Messung übertragen?</source>
        <translation>¿Transferir la medición?</translation>
    </message>
    <message>
        <source>Alle vorhandenen %1 Messungen übertragen?</source>
        <translation>¿Transferir las %1 mediciones existentes?</translation>
    </message>
    <message>
        <source>Übertragung abgeschlossen</source>
        <translation>Transferencia finalizada</translation>
    </message>
    <message>
        <source>Übertragung abgebrochen</source>
        <translation>Transferencia cancelada</translation>
    </message>
    <message>
        <source>Ausgewählte Messung löschen?</source>
        <translation>¿Borrar la medición seleccionada?</translation>
    </message>
    <message>
        <source>Messung gelöscht</source>
        <translation>Medición borrada</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fehler ...&lt;/b&gt;&lt;br&gt;Messung konnte nicht gelöscht werden.</source>
        <translation>&lt;b&gt;Error ...&lt;/b&gt;&lt;br&gt;No se pudo borrar la medición.</translation>
    </message>
    <message>
        <source>Messung löschen?</source>
        <translation>¿Borrar la medición?</translation>
    </message>
    <message>
        <source>Alle vorhandenen %1 Messungen löschen?</source>
        <translation>¿Borrar las %1 mediciones existentes?</translation>
    </message>
    <message>
        <source>Das Löschen der Messungen kann nicht rückgängig gemacht werden.

Messungen wirklich löschen?
</source>
        <translation>El borrado de mediciones no se puede deshacer.

¿Borrar realmente las mediciones?
</translation>
    </message>
    <message>
        <source>Alle Messungen gelöscht</source>
        <translation>Todas las mediciones borradas</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fehler ...&lt;/b&gt;&lt;br&gt;%1 Messungen konnten nicht gelöscht werden.</source>
        <translation>&lt;b&gt;Error ...&lt;/b&gt;&lt;br&gt;No se pudieron borrar %1 mediciones.</translation>
    </message>
    <message>
        <source>Umgebungsdruckkorrektur aktualisiert</source>
        <translation>Corrección de presión ambiente actualizada</translation>
    </message>
    <message>
        <source>Quereinfluss angepasst</source>
        <translation>Sensibilidad cruzada ajustada</translation>
    </message>
    <message>
        <source>Sensoreinheit ohne gültige Firmware</source>
        <translation>Sensores sin firmware válido</translation>
    </message>
    <message>
        <source>Firmware der Sensoreinheit aktualisieren?</source>
        <translation>¿Actualizar el firmware de la unidad de sensores?</translation>
    </message>
</context>
</TS>
