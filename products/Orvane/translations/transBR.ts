<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="de_DE">
<context>
    <name>DlgDateTime</name>
    <message>
        <source>Einstellung Datum &amp; Zeit</source>
        <translation>Ajuste de data e hora</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>Mês</translation>
    </message>
    <message>
        <source>Jahr</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Januar</source>
        <translation>Janeiro</translation>
    </message>
    <message>
        <source>Februar</source>
        <translation>Fevereiro</translation>
    </message>
    <message>
        <source>März</source>
        <translation>Março</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Abril</translation>
    </message>
    <message>
        <source>Mai</source>
        <translation>Maio</translation>
    </message>
    <message>
        <source>Juni</source>
        <translation>Junho</translation>
    </message>
    <message>
        <source>Juli</source>
        <translation>Julho</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Setembro</translation>
    </message>
    <message>
        <source>Oktober</source>
        <translation>Outubro</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Novembro</translation>
    </message>
    <message>
        <source>Dezember</source>
        <translation>Dezembro</translation>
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
        <translation>Esvaziar depósito</translation>
    </message>
    <message>
        <source>durch Anschluss &lt;b&gt;1&lt;/b&gt;</source>
        <translation>pela conexão &lt;b&gt;1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>durch Anschluss &lt;b&gt;2&lt;/b&gt;</source>
        <translation>pela conexão &lt;b&gt;2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Externes Behältnis mit einbeziehen</source>
        <translation>Incluir recipiente externo</translation>
    </message>
    <message>
        <source>an Anschluss &lt;b&gt;3&lt;/b&gt;</source>
        <translation>na conexão &lt;b&gt;3&lt;/b&gt;</translation>
    </message>
    <message>
        <source>(drucklos)</source>
        <translation>(sem pressão)</translation>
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
        <translation>Nº:</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>DlgEvacuation</name>
    <message>
        <source>System Evakuierung</source>
        <translation>Evacuação do sistema</translation>
    </message>
    <message>
        <source>&lt;i&gt;Gerät nun bereit zur Evakuierung durch Anschluss 1&lt;/i&gt;</source>
        <translation>&lt;i&gt;Equipamento pronto para evacuação pela conexão 1&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Aktueller Druck: </source>
        <translation>Pressão atual: </translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Encerrar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Die Druckverhältnisse im Inneren des Gerätes sind noch unausgeglichen.&lt;p&gt;&lt;b&gt;Evakuierung trozdem Abbrechen?&lt;/b&gt;</source>
        <translation>As pressões no interior do equipamento ainda não estão equilibradas.&lt;p&gt;&lt;b&gt;Cancelar a evacuação mesmo assim?&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Ventil %1 konnte nicht geöffnet werden.</source>
        <translation>Não foi possível abrir a válvula %1.</translation>
    </message>
    <message>
        <source>Ventil %1 konnte nicht geschlossen werden.&lt;p&gt;Alle Ventile wurden in Grundstellung geschickt.</source>
        <translation>Não foi possível fechar a válvula %1.&lt;p&gt;Todas as válvulas foram levadas à posição inicial.</translation>
    </message>
    <message>
        <source>Ventil %1 konnte nicht geschlossen werden.&lt;p&gt;Die Sensoreinheit bestätigt die Grundstellung der Ventile nicht.</source>
        <translation>Não foi possível fechar a válvula %1.&lt;p&gt;A unidade de sensores não confirma a posição inicial das válvulas.</translation>
    </message>
</context>
<context>
    <name>DlgFactorySettings</name>
    <message>
        <source>Werkseinstellungen</source>
        <translation>Config. de fábrica</translation>
    </message>
    <message>
        <source>Touchscreen kalibieren</source>
        <translation>Calibrar touchscreen</translation>
    </message>
    <message>
        <source>Alle Einstellungen auf Werksvorgaben zurücksetzen</source>
        <translation>Restaurar todas as configurações de fábrica</translation>
    </message>
    <message>
        <source>(Gerät wird neu gestartet)</source>
        <translation>(O equipamento será reiniciado)</translation>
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
        <translation>Não é possível solicitar a calibração da tela sensível ao toque.

O equipamento não será reiniciado.</translation>
    </message>
    <message>
        <source>Werkseinstellungen können nicht gespeichert werden.

Das Gerät wird nicht neu gestartet.</source>
        <translation>Não é possível salvar as configurações de fábrica.

O equipamento não será reiniciado.</translation>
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
        <translation>Configuração do endereço IP</translation>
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
        <translation>&lt;i&gt;Pressão de operação interna do sistema desequilibrada:&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;i&gt;Bitte mittels Anschluss 3 ausgleichen&lt;/i&gt;</source>
        <translation>&lt;i&gt;Equilibre pela conexão 3&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Abschalten</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <source> ... ungültig</source>
        <translation> ... inválido</translation>
    </message>
    <message>
        <source>(zu niedrig)</source>
        <translation>(muito baixa)</translation>
    </message>
    <message>
        <source>(zu hoch)</source>
        <translation>(muito alta)</translation>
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
        <translation>É</translation>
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
        <translation>Ã</translation>
    </message>
    <message>
        <source>Ä</source>
        <translation>Õ</translation>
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
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DlgLanguage</name>
    <message>
        <source>Sprachauswahl</source>
        <translation>Seleção de idioma</translation>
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
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>DlgMDFirmware</name>
    <message>
        <source>Firmware-Aktualisierung Sensoreinheit</source>
        <translation>Atualização do firmware da unidade de sensores</translation>
    </message>
    <message>
        <source>Programmierung ...</source>
        <translation>Programação ...</translation>
    </message>
    <message>
        <source>Keine Sensoreinheit gefunden</source>
        <translation>Unidade de sensores não encontrada</translation>
    </message>
    <message>
        <source>Kein Programmlader-Modul gefunden</source>
        <translation>Módulo carregador não encontrado</translation>
    </message>
    <message>
        <source>Falscher Boardtyp

Gefunden: 0x%1, Vorgesehen: 0x%2
</source>
        <translation>Tipo de placa incorreto

Encontrado: 0x%1, previsto: 0x%2
</translation>
    </message>
    <message>
        <source>Fehler bei Programmierung</source>
        <translation>Erro de programação</translation>
    </message>
    <message>
        <source>Verifizierung ...</source>
        <translation>Verificação ...</translation>
    </message>
    <message>
        <source>Verifizierungsfehler</source>
        <translation>Erro de verificação</translation>
    </message>
    <message>
        <source>Abgeschlossen</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>
Aktualisierung erfolgreich
</source>
        <translation>
Atualização concluída com sucesso
</translation>
    </message>
    <message>
        <source>Fehler bei Programmierung der Sensoreinheit</source>
        <translation>Erro ao programar a unidade de sensores</translation>
    </message>
    <message>
        <source>Keine Firmware zur Aktualisierung vorhanden</source>
        <translation>Nenhum firmware disponível para atualização</translation>
    </message>
</context>
<context>
    <name>DlgMeaCopy</name>
    <message>
        <source>Daten übertragen</source>
        <translation>Transferir dados</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Fehler ...</source>
        <translation>Erro ...</translation>
    </message>
    <message>
        <source>Kein Zugriff auf Messdateien
</source>
        <translation>Sem acesso aos arquivos de medição
</translation>
    </message>
    <message>
        <source>Keine Messungen vorhanden</source>
        <translation>Nenhuma medição disponível</translation>
    </message>
    <message>
        <source>Fehler auf Wechseldatenträger:</source>
        <translation>Erro na mídia removível:</translation>
    </message>
    <message>
        <source>Zielverzeichnis kann nicht erstellt werden</source>
        <translation>Não é possível criar a pasta de destino</translation>
    </message>
    <message>
        <source>Messung wird übertragen ...</source>
        <translation>Transferindo medição ...</translation>
    </message>
    <message>
        <source>%1 Messungen werden übertragen ...</source>
        <translation>Transferindo %1 medições ...</translation>
    </message>
    <message>
        <source>Kopiervorgang abgeschlossen</source>
        <translation>Cópia concluída</translation>
    </message>
    <message>
        <source>Kopiervorgang abgebrochen ...</source>
        <translation>Cópia cancelada ...</translation>
    </message>
    <message>
        <source>Wechseldatenträger ist voll</source>
        <translation>Mídia removível cheia</translation>
    </message>
    <message>
        <source>Fehler bei Übertragung der Messung</source>
        <translation>Erro ao transferir a medição</translation>
    </message>
</context>
<context>
    <name>DlgMeaFollowUp</name>
    <message>
        <source>Weitere Aktion ...</source>
        <translation>Outra ação ...</translation>
    </message>
    <message>
        <source>Messung</source>
        <translation>Medição</translation>
    </message>
    <message>
        <source>Weitere Messung starten ...</source>
        <translation>Iniciar outra medição ...</translation>
    </message>
    <message>
        <source>Depot leeren</source>
        <translation>Esvaziar depósito</translation>
    </message>
    <message>
        <source>durch Anschluss &lt;b&gt;1&lt;/b&gt;</source>
        <translation>pela conexão &lt;b&gt;1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>durch Anschluss &lt;b&gt;2&lt;/b&gt;</source>
        <translation>pela conexão &lt;b&gt;2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Encerrar</translation>
    </message>
    <message>
        <source>Keine weitere Aktion</source>
        <translation>Nenhuma outra ação</translation>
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
        <translation>Medição concluída</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Feuchte:</source>
        <translation>Umidade:</translation>
    </message>
    <message>
        <source>Ergebnis:</source>
        <translation>Resultado:</translation>
    </message>
    <message>
        <source>Nicht Bestanden</source>
        <translation>Reprovado</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Bestanden</source>
        <translation>Aprovado</translation>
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
        <translation>Iniciar medição ...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&lt;b&gt;Messung mit internem SF&lt;sub&gt;6&lt;/sub&gt;-Depot&lt;/b&gt;</source>
        <translation>&lt;b&gt;Medição com depósito interno de SF&lt;sub&gt;6&lt;/sub&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Depotinhalt im Anschluss
sofort zurückpumpen</source>
        <translation>Retornar o gás do depósito
logo em seguida</translation>
    </message>
    <message>
        <source>Mehrfach-Messungen</source>
        <translation>Medições múltiplas</translation>
    </message>
    <message>
        <source>Anzahl:</source>
        <translation>Quantidade:</translation>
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
        <translation>&lt;b&gt;Medição com recipiente externo de SF&lt;sub&gt;6&lt;/sub&gt;&lt;/b&gt;&lt;i&gt;&lt;br&gt;na conexão &lt;b&gt;3&lt;/b&gt; (sem pressão)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Messung mit internem Depot&lt;/b&gt;</source>
        <translation>&lt;b&gt;Medição com depósito interno&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Messung mit externem Behälter&lt;/b&gt;&lt;i&gt;&lt;br&gt;an Anschluss &lt;b&gt;3&lt;/b&gt; (drucklos)&lt;/i&gt;</source>
        <translation>&lt;b&gt;Medição com recipiente externo&lt;/b&gt;&lt;i&gt;&lt;br&gt;na conexão &lt;b&gt;3&lt;/b&gt; (sem pressão)&lt;/i&gt;</translation>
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
        <translation>A lista de nomes foi limitada
ao máximo de %1 entradas.</translation>
    </message>
    <message>
        <source>Wechseldatenträger ist voll</source>
        <translation>Mídia removível cheia</translation>
    </message>
    <message>
        <source>Liste der Messungsnamen</source>
        <translation>Lista de nomes de medição</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Eintrag

%1

aus Liste entfernen?</source>
        <translation>Remover a entrada

%1

da lista?</translation>
    </message>
    <message>
        <source>Liste der Messungsnamen komplett löschen?</source>
        <translation>Apagar toda a lista de nomes de medição?</translation>
    </message>
    <message>
        <source>Liste der Messungsnamen exportieren?</source>
        <translation>Exportar a lista de nomes de medição?</translation>
    </message>
    <message>
        <source>Kopiervorgang abgeschlossen</source>
        <translation>Cópia concluída</translation>
    </message>
    <message>
        <source>Kopiervorgang fehlgeschlagen</source>
        <translation>Falha na cópia</translation>
    </message>
    <message>
        <source>Liste mit Messungsnamen importieren?</source>
        <translation>Importar uma lista de nomes de medição?</translation>
    </message>
    <message>
        <source>Fehler ...

Inhalt des USB Wechseldatenträgers
kann nicht gelesen werden</source>
        <translation>Erro ...

Não é possível ler o conteúdo
da mídia removível USB</translation>
    </message>
    <message>
        <source>Keine Datei mit Endung &quot;.csv&quot; vorgefunden</source>
        <translation>Nenhum arquivo &quot;.csv&quot; encontrado</translation>
    </message>
    <message>
        <source>Verfügbare Dateien</source>
        <translation>Arquivos disponíveis</translation>
    </message>
    <message>
        <source>Datei &quot;%1&quot; kann nicht gelesen werden</source>
        <translation>Não é possível ler o arquivo &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Keine Einträge gefunden</source>
        <translation>Nenhuma entrada encontrada</translation>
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
        <translation>Conecte uma mídia removível</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Kein USB Wechseldatenträger gefunden</source>
        <translation>Nenhuma mídia removível USB encontrada</translation>
    </message>
    <message>
        <source>Fehler ...

Kein Zugriff auf USB Wechseldatenträger</source>
        <translation>Erro ...

Sem acesso à mídia removível USB</translation>
    </message>
</context>
<context>
    <name>DlgQuestion</name>
    <message>
        <source>Ja</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Não</translation>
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
        <translation>Salvar como medição</translation>
    </message>
    <message>
        <source>Exportieren im Format &quot;CSV&quot;</source>
        <translation>Exportar no formato &quot;CSV&quot;</translation>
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
        <translation>Autoteste do sistema</translation>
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
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Bestanden</source>
        <translation>Aprovado</translation>
    </message>
</context>
<context>
    <name>DlgSensorInfo</name>
    <message>
        <source>Sensor Information</source>
        <translation>Informações dos sensores</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Bereich</source>
        <translation>Faixa</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Nº de série</translation>
    </message>
    <message>
        <source>Kalibrierdatum</source>
        <translation>Data de calibração</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>Tempo restante</translation>
    </message>
    <message>
        <source>Feuchte</source>
        <translation>Umidade</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>DlgShutdown</name>
    <message>
        <source>Gerät wird abgeschaltet&lt;p&gt;in</source>
        <translation>Equipamento desligando&lt;p&gt;em</translation>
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
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>DlgSystemInfo</name>
    <message>
        <source>System Information</source>
        <translation>Informações do sistema</translation>
    </message>
    <message>
        <source>HMI-Anwendung:</source>
        <translation>Aplicativo IHM:</translation>
    </message>
    <message>
        <source>HMI-Board:</source>
        <translation>Placa IHM:</translation>
    </message>
    <message>
        <source>MDev-Anwendung:</source>
        <translation>Aplicativo MDev:</translation>
    </message>
    <message>
        <source>MDev-Board:</source>
        <translation>Placa MDev:</translation>
    </message>
    <message>
        <source>Luftfeuchte:</source>
        <translation>Umidade amb.:</translation>
    </message>
    <message>
        <source>Luftdruck:</source>
        <translation>Pressão amb.:</translation>
    </message>
    <message>
        <source>Systemspannung:</source>
        <translation>Tensão do sistema:</translation>
    </message>
    <message>
        <source>Kompressor-
Betriebsdauer:</source>
        <translation>Horas de operação
do compressor:</translation>
    </message>
    <message>
        <source>[std:min]</source>
        <translation>[h:min]</translation>
    </message>
    <message>
        <source>Rückpumpvorgänge:</source>
        <translation>Retornos do gás:</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Fehler bei Zugriff auf IP-Adresse.</source>
        <translation>Erro ao acessar o endereço IP.</translation>
    </message>
    <message>
        <source>Firmware der Sensoreinheit aktualisieren?</source>
        <translation>Atualizar o firmware da unidade de sensores?</translation>
    </message>
    <message>
        <source>Kompressor-Betriebsdauer zurücksetzen?</source>
        <translation>Zerar as horas de operação do compressor?</translation>
    </message>
    <message>
        <source>Anzahl der Rückpumpvorgänge zurücksetzen?</source>
        <translation>Zerar o número de retornos do gás?</translation>
    </message>
</context>
<context>
    <name>DlgViewMea</name>
    <message>
        <source>Daten der Messung</source>
        <translation>Dados da medição</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>Diese Messung übertragen?</source>
        <translation>Transferir esta medição?</translation>
    </message>
    <message>
        <source>Übertragung abgeschlossen</source>
        <translation>Transferência concluída</translation>
    </message>
    <message>
        <source>Übertragung abgebrochen</source>
        <translation>Transferência cancelada</translation>
    </message>
</context>
<context>
    <name>JobStateMachine</name>
    <message>
        <source>Messwertaufnahme</source>
        <translation>Aquisição de dados</translation>
    </message>
    <message>
        <source>Ventil-Fehler</source>
        <translation>Erro de válvula</translation>
    </message>
    <message>
        <source>Kompressor-Fehler</source>
        <translation>Erro do compressor</translation>
    </message>
    <message>
        <source>Drucksensor fehlerhaft</source>
        <translation>Sensor de pressão com defeito</translation>
    </message>
    <message>
        <source>Fehler in Depot-Einheit</source>
        <translation>Erro na unidade do depósito</translation>
    </message>
    <message>
        <source>Gasdepot zu voll</source>
        <translation>Depósito cheio demais</translation>
    </message>
    <message>
        <source>Eingangsdruck zu niedrig</source>
        <translation>Pressão de entrada muito baixa</translation>
    </message>
    <message>
        <source>Eingangsdruck zu hoch</source>
        <translation>Pressão de entrada muito alta</translation>
    </message>
    <message>
        <source>Eingangsdruck zu hoch für Rückpumpvorgang</source>
        <translation>Pressão de entrada muito alta para o retorno do gás</translation>
    </message>
    <message>
        <source>Gegendruck zu niedrig</source>
        <translation>Contrapressão muito baixa</translation>
    </message>
    <message>
        <source>Gegendruck zu hoch</source>
        <translation>Contrapressão muito alta</translation>
    </message>
    <message>
        <source>Betriebsdruck zu niedrig</source>
        <translation>Pressão de operação muito baixa</translation>
    </message>
    <message>
        <source>Betriebsdruck zu hoch</source>
        <translation>Pressão de operação muito alta</translation>
    </message>
    <message>
        <source>Depotdruck zu niedrig</source>
        <translation>Pressão do depósito muito baixa</translation>
    </message>
    <message>
        <source>Depotdruck zu hoch</source>
        <translation>Pressão do depósito muito alta</translation>
    </message>
    <message>
        <source>Zeitüberschreitung bei Rückpumpvorgang</source>
        <translation>Tempo esgotado no retorno do gás</translation>
    </message>
    <message>
        <source>Zeitüberschreitung bei Druckausgleich</source>
        <translation>Tempo esgotado na equalização de pressão</translation>
    </message>
    <message>
        <source>k.a.</source>
        <translation>n.d.</translation>
    </message>
    <message>
        <source>Feuchtesensor fehlerhaft</source>
        <translation>Sensor de umidade com defeito</translation>
    </message>
    <message>
        <source>Bereitstellung ist fehlgeschlagen</source>
        <translation>Falha na preparação</translation>
    </message>
    <message>
        <source>Gas stark kontaminiert
Selbstreinigung wurde eingeleitet</source>
        <translation>Gás altamente contaminado
Autolimpeza iniciada</translation>
    </message>
    <message>
        <source>Druckausgleich</source>
        <translation>Equalização de pressão</translation>
    </message>
</context>
<context>
    <name>MeaTable</name>
    <message>
        <source>heute</source>
        <translation>hoje</translation>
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
        <translation>&lt;b&gt;Orvane&lt;/b&gt; Analisador de SF&lt;sub&gt;6&lt;/sub&gt;</translation>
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
        <translation>MEDIÇÃO %1</translation>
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
        <translation>Aprovado</translation>
    </message>
    <message>
        <source>Nicht bestanden</source>
        <translation>Reprovado</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Hora</translation>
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
        <translation>Umidade amb.</translation>
    </message>
    <message>
        <source>Luftdruck</source>
        <translation>Pressão amb.</translation>
    </message>
    <message>
        <source>Durchflussdauer</source>
        <translation>Tempo de fluxo</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>Avaliação</translation>
    </message>
    <message>
        <source>Feuchte</source>
        <translation>Umidade</translation>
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
        <translation>Umidade máx.</translation>
    </message>
    <message>
        <source>Grenzen</source>
        <translation>Limites</translation>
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
        <translation>Pressão</translation>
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
        <translation>Operação</translation>
    </message>
    <message>
        <source>Depot</source>
        <translation>Depósito</translation>
    </message>
    <message>
        <source>Sonstige</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>HMI-Anw.</source>
        <translation>Apl. IHM</translation>
    </message>
    <message>
        <source>HMI-Board</source>
        <translation>Placa IHM</translation>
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
        <translation>Seção</translation>
    </message>
    <message>
        <source>Tage</source>
        <translation>dias</translation>
    </message>
    <message>
        <source>Jahre</source>
        <translation>anos</translation>
    </message>
</context>
<context>
    <name>WndMain</name>
    <message>
        <source>&lt;b&gt;Orvane&lt;/b&gt; SF&lt;sub&gt;6&lt;/sub&gt; Analysator</source>
        <translation>&lt;b&gt;Orvane&lt;/b&gt; Analisador de SF&lt;sub&gt;6&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Druck an &lt;b&gt;1&lt;/b&gt;:</source>
        <translation>Pressão em &lt;b&gt;1&lt;/b&gt;:</translation>
    </message>
    <message>
        <source>&lt;sub&gt;Abs.&lt;/sub&gt;</source>
        <translation>&lt;sub&gt;abs.&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Messung</source>
        <translation>Medição</translation>
    </message>
    <message>
        <source>Depot leeren</source>
        <translation>Esvaziar depósito</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Messungen:</source>
        <translation>Medições:</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Einheiten:</source>
        <translation>Unidades:</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Pressão</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Feuchte</source>
        <translation>Umidade</translation>
    </message>
    <message>
        <source>SF&lt;sub&gt;6&lt;/sub&gt;-Vol% in</source>
        <translation>SF&lt;sub&gt;6&lt;/sub&gt; % vol em</translation>
    </message>
    <message>
        <source>Liste der
Messungsnamen</source>
        <translation>Lista de nomes
de medição</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>System
Info</source>
        <translation>Info do
sistema</translation>
    </message>
    <message>
        <source>Datum &amp; 
Zeit</source>
        <translation>Data e 
hora</translation>
    </message>
    <message>
        <source>Automatische Dimmung</source>
        <translation>Escurecimento automático</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Sensor
Info</source>
        <translation>Info dos
sensores</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System
Evakuierung </source>
        <translation>Evacuação do
sistema </translation>
    </message>
    <message>
        <source>Werks-
einstellungen</source>
        <translation>Config.
de fábrica</translation>
    </message>
    <message>
        <source>Inspektions-
betriebsart</source>
        <translation>Modo de
inspeção</translation>
    </message>
    <message>
        <source>Selbsttest</source>
        <translation>Autoteste</translation>
    </message>
    <message>
        <source>Minimaler Einlassdruck</source>
        <translation>Pressão de entrada mín.</translation>
    </message>
    <message>
        <source>Untergrenze SF&lt;sub&gt;6&lt;/sub&gt;</source>
        <translation>Limite inferior SF&lt;sub&gt;6&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Durchflussdauer</source>
        <translation>Tempo de fluxo</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Maximaler Einlassdruck</source>
        <translation>Pressão de entrada máx.</translation>
    </message>
    <message>
        <source>Obergrenze SO&lt;sub&gt;2&lt;/sub&gt;</source>
        <translation>Limite superior SO&lt;sub&gt;2&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Anzeige der Sensorwerte</source>
        <translation>Exibir valores dos sensores</translation>
    </message>
    <message>
        <source>nach</source>
        <translation>após</translation>
    </message>
    <message>
        <source>Obergrenze HF</source>
        <translation>Limite superior HF</translation>
    </message>
    <message>
        <source>Obergrenze Feuchte</source>
        <translation>Limite superior umidade</translation>
    </message>
    <message>
        <source>Maximaler Gegendruck</source>
        <translation>Contrapressão máx.</translation>
    </message>
    <message>
        <source>Rückpumpvorgang</source>
        <translation>Retorno do gás</translation>
    </message>
    <message>
        <source>Depotleerung</source>
        <translation>Esvaziar depósito</translation>
    </message>
    <message>
        <source>Bereitstellung</source>
        <translation>Preparação</translation>
    </message>
    <message>
        <source>Interne Speicherkarte fehlt oder ist fehlerhaft</source>
        <translation>Cartão de memória interno ausente ou com defeito</translation>
    </message>
    <message>
        <source>Interne Speicherkarte: Zugriffsfehler&lt;p&gt;&lt;i&gt;(System bitte neu starten)&lt;/i&gt;</source>
        <translation>Cartão de memória interno: erro de acesso&lt;p&gt;&lt;i&gt;(Reinicie o sistema)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>heute</source>
        <translation>hoje</translation>
    </message>
    <message>
        <source>Gerät nicht betriebsbereit</source>
        <translation>Equipamento não operacional</translation>
    </message>
    <message>
        <source>Keine Sensoreinheit gefunden</source>
        <translation>Nenhuma unidade de sensores encontrada</translation>
    </message>
    <message>
        <source>Sensoreinheit ausgefallen</source>
        <translation>Falha da unidade de sensores</translation>
    </message>
    <message>
        <source>Sensoreinheit wieder in Betrieb</source>
        <translation>Unidade de sensores novamente em operação</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Bitte Akku laden</source>
        <translation>Carregue a bateria</translation>
    </message>
    <message>
        <source>Kalibrierungseinstellung
SF&lt;sub&gt;6&lt;/sub&gt; in %1
wird nicht unterstützt.</source>
        <translation>Ajuste de calibração
SF&lt;sub&gt;6&lt;/sub&gt; em %1
não suportado.</translation>
    </message>
    <message>
        <source>Kalibrierungseinstellung für
%1
wird nicht unterstützt.</source>
        <translation>Ajuste de calibração para
%1
não suportado.</translation>
    </message>
    <message>
        <source>Gehäuseinnentemperatur übersteigt die zulässige Grenze von %1!&lt;p&gt;&lt;i&gt;Gerät wird abgeschaltet.&lt;/i&gt;</source>
        <translation>A temperatura interna do gabinete excede o limite permitido de %1!&lt;p&gt;&lt;i&gt;O equipamento será desligado.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Gerät wieder betriebsbereit</source>
        <translation>Equipamento novamente operacional</translation>
    </message>
    <message>
        <source>Keine Sensoren</source>
        <translation>Sem sensores</translation>
    </message>
    <message>
        <source>Nur bestückte Sensoren anzeigen</source>
        <translation>Exibir apenas sensores instalados</translation>
    </message>
    <message>
        <source>Alle unterstützten Sensoren anzeigen</source>
        <translation>Exibir todos os sensores suportados</translation>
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
        <translation>Válvula saída de pressão</translation>
    </message>
    <message>
        <source>Auslassventil</source>
        <translation>Válvula de saída</translation>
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
        <translation> aberta</translation>
    </message>
    <message>
        <source> geschlossen</source>
        <translation> fechada</translation>
    </message>
    <message>
        <source>Kompressor ein</source>
        <translation>Compressor ligado</translation>
    </message>
    <message>
        <source>Kompressor aus</source>
        <translation>Compressor desligado</translation>
    </message>
    <message>
        <source>Anzeige Flussplan</source>
        <translation>Exibição do fluxograma</translation>
    </message>
    <message>
        <source>Anzeige Sensorwerte</source>
        <translation>Exibição dos valores</translation>
    </message>
    <message>
        <source>Sensor %1</source>
        <translation>Sensor %1</translation>
    </message>
    <message>
        <source> (%1 Tage überfällig)</source>
        <translation> (vencido há %1 dias)</translation>
    </message>
    <message>
        <source> (läuft in %1 Tagen ab)</source>
        <translation> (vence em %1 dias)</translation>
    </message>
    <message>
        <source>Wartung empfohlen für folgenden Sensor:</source>
        <translation>Manutenção recomendada para o seguinte sensor:</translation>
    </message>
    <message>
        <source>Wartung empfohlen für folgende Sensoren:</source>
        <translation>Manutenção recomendada para os seguintes sensores:</translation>
    </message>
    <message>
        <source>Messung abgeschlossen</source>
        <translation>Medição concluída</translation>
    </message>
    <message>
        <source>Messung abgebrochen</source>
        <translation>Medição cancelada</translation>
    </message>
    <message>
        <source>Messung abgebrochen!

</source>
        <translation>Medição cancelada!

</translation>
    </message>
    <message>
        <source>Rückpumpvorgang abgeschlossen</source>
        <translation>Retorno do gás concluído</translation>
    </message>
    <message>
        <source>Rückpumpvorgang abgebrochen!

</source>
        <translation>Retorno do gás cancelado!

</translation>
    </message>
    <message>
        <source>Rückpumpvorgang abgebrochen</source>
        <translation>Retorno do gás cancelado</translation>
    </message>
    <message>
        <source>Depotleerung abgeschlossen</source>
        <translation>Esvaziamento do depósito concluído</translation>
    </message>
    <message>
        <source>Depotleerung abgebrochen!

</source>
        <translation>Esvaziamento do depósito cancelado!

</translation>
    </message>
    <message>
        <source>Depotleerung abgebrochen</source>
        <translation>Esvaziamento do depósito cancelado</translation>
    </message>
    <message>
        <source>Bereitstellung abgebrochen!

</source>
        <translation>Preparação cancelada!

</translation>
    </message>
    <message>
        <source>Vorgang abgebrochen</source>
        <translation>Operação cancelada</translation>
    </message>
    <message>
        <source>%1 Messungen durchgeführt.
</source>
        <translation>%1 medições realizadas.
</translation>
    </message>
    <message>
        <source>Gerät Betriebsbereit</source>
        <translation>Equipamento pronto</translation>
    </message>
    <message>
        <source>Nächste Messung in ...</source>
        <translation>Próxima medição em ...</translation>
    </message>
    <message>
        <source>Vorgang abgebrochen!

</source>
        <translation>Operação cancelada!

</translation>
    </message>
    <message>
        <source>Gerät betriebsbereit</source>
        <translation>Equipamento pronto</translation>
    </message>
    <message>
        <source>Gerät nur eingeschränkt betriebsbereit</source>
        <translation>Equipamento pronto com restrições</translation>
    </message>
    <message>
        <source>Warnung!

</source>
        <translation>Atenção!

</translation>
    </message>
    <message>
        <source>Messung %1 von %2 gestartet</source>
        <translation>Medição %1 de %2 iniciada</translation>
    </message>
    <message>
        <source>Messung gestartet</source>
        <translation>Medição iniciada</translation>
    </message>
    <message>
        <source>Rückpumpvorgang %1 von %2 gestartet</source>
        <translation>Retorno do gás %1 de %2 iniciado</translation>
    </message>
    <message>
        <source>Rückpumpvorgang gestartet</source>
        <translation>Retorno do gás iniciado</translation>
    </message>
    <message>
        <source>Depotleerung gestartet</source>
        <translation>Esvaziamento do depósito iniciado</translation>
    </message>
    <message>
        <source>Bereitschaft herstellen</source>
        <translation>Preparando equipamento</translation>
    </message>
    <message>
        <source>Laufende Messung abbrechen?</source>
        <translation>Cancelar a medição em andamento?</translation>
    </message>
    <message>
        <source>Rückpumpvorgang abbrechen?</source>
        <translation>Cancelar o retorno do gás?</translation>
    </message>
    <message>
        <source>Depotleerung abbrechen?</source>
        <translation>Cancelar o esvaziamento do depósito?</translation>
    </message>
    <message>
        <source>Bereitstellung abbrechen?</source>
        <translation>Cancelar a preparação?</translation>
    </message>
    <message>
        <source>Vorgang abbrechen?</source>
        <translation>Cancelar a operação?</translation>
    </message>
    <message>
        <source>Die Speicherkapazität von %1 Messungen ist erreicht.&lt;p&gt;&lt;i&gt;Bitte Messungen löschen oder Option&lt;br&gt;&lt;b&gt;Automatischen Löschung&lt;/b&gt;&lt;br&gt;aktivieren.&lt;/i&gt;</source>
        <translation>A capacidade de memória de %1 medições foi atingida.&lt;p&gt;&lt;i&gt;Apague medições ou ative a opção&lt;br&gt;&lt;b&gt;Exclusão automática&lt;/b&gt;&lt;br&gt;(apagar as mais antigas).&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Die Speicherkapazität von %1 Messungen wird bei Durchführung der geplanten %2 Messungen überschritten.&lt;p&gt;&lt;i&gt;Bitte Messungen löschen oder Option&lt;br&gt;&lt;b&gt;Automatischen Löschung&lt;/b&gt;&lt;br&gt;aktivieren.&lt;/i&gt;</source>
        <translation>A capacidade de memória de %1 medições será excedida com as %2 medições planejadas.&lt;p&gt;&lt;i&gt;Apague medições ou ative a opção&lt;br&gt;&lt;b&gt;Exclusão automática&lt;/b&gt;&lt;br&gt;(apagar as mais antigas).&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Mehrfachmessung abbrechen?</source>
        <translation>Cancelar a série de medições?</translation>
    </message>
    <message>
        <source>Mehrfachmessung abgebrochen</source>
        <translation>Série de medições cancelada</translation>
    </message>
    <message>
        <source>UNBENANNT</source>
        <translation>SEM NOME</translation>
    </message>
    <message>
        <source>Name der Messung oder Messstelle</source>
        <translation>Nome da medição ou ponto de medição</translation>
    </message>
    <message>
        <source>Messung gespeichert</source>
        <translation>Medição salva</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fehler ...&lt;/b&gt;&lt;br&gt;Messung konnte nicht gespeichert werden.</source>
        <translation>&lt;b&gt;Erro ...&lt;/b&gt;&lt;br&gt;Não foi possível salvar a medição.</translation>
    </message>
    <message>
        <source>Zeit gestellt</source>
        <translation>Hora ajustada</translation>
    </message>
    <message>
        <source>Zeit konnte nicht gestellt werden</source>
        <translation>Não foi possível ajustar a hora</translation>
    </message>
    <message>
        <source>Sprache geändert</source>
        <translation>Idioma alterado</translation>
    </message>
    <message>
        <source>System evakuieren?</source>
        <translation>Evacuar o sistema?</translation>
    </message>
    <message>
        <source>Evakuierung eingeleitet</source>
        <translation>Evacuação iniciada</translation>
    </message>
    <message>
        <source>Evakuierung beendet</source>
        <translation>Evacuação concluída</translation>
    </message>
    <message>
        <source>Inspektionsbetriebsart deaktiviert</source>
        <translation>Modo de inspeção desativado</translation>
    </message>
    <message>
        <source>Zur Aktivierung der Inspektionsbetriebsart&lt;br&gt;bitte USB Schlüssel anschliessen.</source>
        <translation>Para ativar o modo de inspeção&lt;br&gt;conecte a chave USB.</translation>
    </message>
    <message>
        <source>Keine Schlüsseldatei gefunden</source>
        <translation>Nenhum arquivo de chave encontrado</translation>
    </message>
    <message>
        <source>Falscher Schlüssel</source>
        <translation>Chave incorreta</translation>
    </message>
    <message>
        <source>Inspektionsbetriebsart aktiviert</source>
        <translation>Modo de inspeção ativado</translation>
    </message>
    <message>
        <source>Bei mehr als %1
Messungen:
Älteste löschen</source>
        <translation>Com mais de %1
medições:
apagar as mais antigas</translation>
    </message>
    <message>
        <source>Druckeinheit geändert</source>
        <translation>Unidade de pressão alterada</translation>
    </message>
    <message>
        <source>Feuchteeinheit geändert</source>
        <translation>Unidade de umidade alterada</translation>
    </message>
    <message>
        <source>Temperatureinheit geändert</source>
        <translation>Unidade de temperatura alterada</translation>
    </message>
    <message>
        <source>Kalibrierungsauswahl geändert auf %1</source>
        <translation>Calibração alterada para %1</translation>
    </message>
    <message>
        <source>Ausgewählte Messung übertragen?</source>
        <translation>Transferir a medição selecionada?</translation>
    </message>
    <message>
        <source>Messung übertragen?</source>
        <translation>Transferir a medição?</translation>
    </message>
    <message>
        <source>Alle vorhandenen %1 Messungen übertragen?</source>
        <translation>Transferir todas as %1 medições existentes?</translation>
    </message>
    <message>
        <source>Übertragung abgeschlossen</source>
        <translation>Transferência concluída</translation>
    </message>
    <message>
        <source>Übertragung abgebrochen</source>
        <translation>Transferência cancelada</translation>
    </message>
    <message>
        <source>Ausgewählte Messung löschen?</source>
        <translation>Apagar a medição selecionada?</translation>
    </message>
    <message>
        <source>Messung gelöscht</source>
        <translation>Medição apagada</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fehler ...&lt;/b&gt;&lt;br&gt;Messung konnte nicht gelöscht werden.</source>
        <translation>&lt;b&gt;Erro ...&lt;/b&gt;&lt;br&gt;Não foi possível apagar a medição.</translation>
    </message>
    <message>
        <source>Messung löschen?</source>
        <translation>Apagar a medição?</translation>
    </message>
    <message>
        <source>Alle vorhandenen %1 Messungen löschen?</source>
        <translation>Apagar todas as %1 medições existentes?</translation>
    </message>
    <message>
        <source>Das Löschen der Messungen kann nicht rückgängig gemacht werden.

Messungen wirklich löschen?
</source>
        <translation>A exclusão de medições não pode ser desfeita.

Apagar mesmo as medições?
</translation>
    </message>
    <message>
        <source>Alle Messungen gelöscht</source>
        <translation>Todas as medições apagadas</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fehler ...&lt;/b&gt;&lt;br&gt;%1 Messungen konnten nicht gelöscht werden.</source>
        <translation>&lt;b&gt;Erro ...&lt;/b&gt;&lt;br&gt;Não foi possível apagar %1 medições.</translation>
    </message>
    <message>
        <source>Umgebungsdruckkorrektur aktualisiert</source>
        <translation>Correção da pressão ambiente atualizada</translation>
    </message>
    <message>
        <source>Quereinfluss angepasst</source>
        <translation>Sensibilidade cruzada ajustada</translation>
    </message>
    <message>
        <source>Sensoreinheit ohne gültige Firmware</source>
        <translation>Sensores sem firmware válido</translation>
    </message>
    <message>
        <source>Firmware der Sensoreinheit aktualisieren?</source>
        <translation>Atualizar o firmware da unidade de sensores?</translation>
    </message>
</context>
</TS>
