<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="de_DE">
<context>
    <name>DlgDateTime</name>
    <message>
        <source>Einstellung Datum &amp; Zeit</source>
        <translation>날짜 및 시간 설정</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>일</translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>월</translation>
    </message>
    <message>
        <source>Jahr</source>
        <translation>년</translation>
    </message>
    <message>
        <source>Januar</source>
        <translation>1월</translation>
    </message>
    <message>
        <source>Februar</source>
        <translation>2월</translation>
    </message>
    <message>
        <source>März</source>
        <translation>3월</translation>
    </message>
    <message>
        <source>April</source>
        <translation>4월</translation>
    </message>
    <message>
        <source>Mai</source>
        <translation>5월</translation>
    </message>
    <message>
        <source>Juni</source>
        <translation>6월</translation>
    </message>
    <message>
        <source>Juli</source>
        <translation>7월</translation>
    </message>
    <message>
        <source>August</source>
        <translation>8월</translation>
    </message>
    <message>
        <source>September</source>
        <translation>9월</translation>
    </message>
    <message>
        <source>Oktober</source>
        <translation>10월</translation>
    </message>
    <message>
        <source>November</source>
        <translation>11월</translation>
    </message>
    <message>
        <source>Dezember</source>
        <translation>12월</translation>
    </message>
    <message>
        <source>Std</source>
        <translation>시</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>분</translation>
    </message>
    <message>
        <source>Sek</source>
        <translation>초</translation>
    </message>
    <message>
        <source>Stellen</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>DlgEmptyDepot</name>
    <message>
        <source>Depot</source>
        <translation>저장탱크</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Depot leeren</source>
        <translation>저장탱크 비우기</translation>
    </message>
    <message>
        <source>durch Anschluss &lt;b&gt;1&lt;/b&gt;</source>
        <translation>포트 &lt;b&gt;1&lt;/b&gt; 경유</translation>
    </message>
    <message>
        <source>durch Anschluss &lt;b&gt;2&lt;/b&gt;</source>
        <translation>포트 &lt;b&gt;2&lt;/b&gt; 경유</translation>
    </message>
    <message>
        <source>Externes Behältnis mit einbeziehen</source>
        <translation>외부 용기 포함</translation>
    </message>
    <message>
        <source>an Anschluss &lt;b&gt;3&lt;/b&gt;</source>
        <translation>포트 &lt;b&gt;3&lt;/b&gt;에 연결</translation>
    </message>
    <message>
        <source>(drucklos)</source>
        <translation>(무가압)</translation>
    </message>
    <message>
        <source>(max. %1 %2 abs.)</source>
        <translation>(최대 %1 %2 절대압)</translation>
    </message>
</context>
<context>
    <name>DlgError</name>
    <message>
        <source>Nr:</source>
        <translation>번호:</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>DlgEvacuation</name>
    <message>
        <source>System Evakuierung</source>
        <translation>시스템 진공화</translation>
    </message>
    <message>
        <source>&lt;i&gt;Gerät nun bereit zur Evakuierung durch Anschluss 1&lt;/i&gt;</source>
        <translation>&lt;i&gt;포트 1을 통한 진공화 준비 완료&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Aktueller Druck: </source>
        <translation>현재 압력: </translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Die Druckverhältnisse im Inneren des Gerätes sind noch unausgeglichen.&lt;p&gt;&lt;b&gt;Evakuierung trozdem Abbrechen?&lt;/b&gt;</source>
        <translation>장치 내부 압력이 아직 평형 상태가 아닙니다.&lt;p&gt;&lt;b&gt;그래도 진공화를 취소하시겠습니까?&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Ventil %1 konnte nicht geöffnet werden.</source>
        <translation>밸브 %1을(를) 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Ventil %1 konnte nicht geschlossen werden.&lt;p&gt;Alle Ventile wurden in Grundstellung geschickt.</source>
        <translation>밸브 %1을(를) 닫을 수 없습니다.&lt;p&gt;모든 밸브를 초기 위치로 복귀시켰습니다.</translation>
    </message>
    <message>
        <source>Ventil %1 konnte nicht geschlossen werden.&lt;p&gt;Die Sensoreinheit bestätigt die Grundstellung der Ventile nicht.</source>
        <translation>밸브 %1을(를) 닫을 수 없습니다.&lt;p&gt;센서 유닛이 밸브 초기 위치를 확인하지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>DlgFactorySettings</name>
    <message>
        <source>Werkseinstellungen</source>
        <translation>공장 초기 설정</translation>
    </message>
    <message>
        <source>Touchscreen kalibieren</source>
        <translation>터치스크린 보정</translation>
    </message>
    <message>
        <source>Alle Einstellungen auf Werksvorgaben zurücksetzen</source>
        <translation>모든 설정을 공장 초기값으로 재설정</translation>
    </message>
    <message>
        <source>(Gerät wird neu gestartet)</source>
        <translation>(장치가 재시작됩니다)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Touchscreen-Kalibrierung kann nicht angefordert werden.

Das Gerät wird nicht neu gestartet.</source>
        <translation>터치스크린 보정을 요청할 수 없습니다.

장치가 재시작되지 않습니다.</translation>
    </message>
    <message>
        <source>Werkseinstellungen können nicht gespeichert werden.

Das Gerät wird nicht neu gestartet.</source>
        <translation>공장 설정을 저장할 수 없습니다.

장치가 재시작되지 않습니다.</translation>
    </message>
</context>
<context>
    <name>DlgFileList</name>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>DlgIPAdr</name>
    <message>
        <source>Einstellung IP Adresse</source>
        <translation>IP 주소 설정</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>DlgInnerPressWarning</name>
    <message>
        <source>&lt;i&gt;Betriebsdruck im Inneren des Systems ist unausgeglichen:&lt;/i&gt;</source>
        <translation>&lt;i&gt;시스템 내부 작동 압력이 불균형입니다:&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;i&gt;Bitte mittels Anschluss 3 ausgleichen&lt;/i&gt;</source>
        <translation>&lt;i&gt;포트 3으로 압력을 균등화하십시오&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Abschalten</source>
        <translation>전원 끄기</translation>
    </message>
    <message>
        <source> ... ungültig</source>
        <translation> ... 유효하지 않음</translation>
    </message>
    <message>
        <source>(zu niedrig)</source>
        <translation>(너무 낮음)</translation>
    </message>
    <message>
        <source>(zu hoch)</source>
        <translation>(너무 높음)</translation>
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
        <translation>[</translation>
    </message>
    <message>
        <source>+</source>
        <translation>]</translation>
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
        <translation>(</translation>
    </message>
    <message>
        <source>Ä</source>
        <translation>)</translation>
    </message>
    <message>
        <source>#</source>
        <translation>_</translation>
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
        <translation>:</translation>
    </message>
    <message>
        <source>.</source>
        <translation>&apos;</translation>
    </message>
    <message>
        <source>-</source>
        <translation>&quot;</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>DlgLanguage</name>
    <message>
        <source>Sprachauswahl</source>
        <translation>언어 선택</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>DlgLowBatt</name>
    <message>
        <source>Schliessen</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>DlgMDFirmware</name>
    <message>
        <source>Firmware-Aktualisierung Sensoreinheit</source>
        <translation>센서 유닛 펌웨어 업데이트</translation>
    </message>
    <message>
        <source>Programmierung ...</source>
        <translation>프로그래밍 ...</translation>
    </message>
    <message>
        <source>Keine Sensoreinheit gefunden</source>
        <translation>센서 유닛을 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>Kein Programmlader-Modul gefunden</source>
        <translation>프로그램 로더 모듈을 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>Falscher Boardtyp

Gefunden: 0x%1, Vorgesehen: 0x%2
</source>
        <translation>보드 유형 오류

검출: 0x%1, 예정: 0x%2
</translation>
    </message>
    <message>
        <source>Fehler bei Programmierung</source>
        <translation>프로그래밍 오류</translation>
    </message>
    <message>
        <source>Verifizierung ...</source>
        <translation>검증 ...</translation>
    </message>
    <message>
        <source>Verifizierungsfehler</source>
        <translation>검증 오류</translation>
    </message>
    <message>
        <source>Abgeschlossen</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>
Aktualisierung erfolgreich
</source>
        <translation>
업데이트 성공
</translation>
    </message>
    <message>
        <source>Fehler bei Programmierung der Sensoreinheit</source>
        <translation>센서 유닛 프로그래밍 오류</translation>
    </message>
    <message>
        <source>Keine Firmware zur Aktualisierung vorhanden</source>
        <translation>업데이트할 펌웨어가 없습니다</translation>
    </message>
</context>
<context>
    <name>DlgMeaCopy</name>
    <message>
        <source>Daten übertragen</source>
        <translation>데이터 전송</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Fehler ...</source>
        <translation>오류 ...</translation>
    </message>
    <message>
        <source>Kein Zugriff auf Messdateien
</source>
        <translation>측정 파일에 접근할 수 없습니다
</translation>
    </message>
    <message>
        <source>Keine Messungen vorhanden</source>
        <translation>측정 기록 없음</translation>
    </message>
    <message>
        <source>Fehler auf Wechseldatenträger:</source>
        <translation>이동식 저장장치 오류:</translation>
    </message>
    <message>
        <source>Zielverzeichnis kann nicht erstellt werden</source>
        <translation>대상 폴더를 만들 수 없습니다</translation>
    </message>
    <message>
        <source>Messung wird übertragen ...</source>
        <translation>측정 전송 중 ...</translation>
    </message>
    <message>
        <source>%1 Messungen werden übertragen ...</source>
        <translation>측정 %1건 전송 중 ...</translation>
    </message>
    <message>
        <source>Kopiervorgang abgeschlossen</source>
        <translation>복사 완료</translation>
    </message>
    <message>
        <source>Kopiervorgang abgebrochen ...</source>
        <translation>복사 취소됨 ...</translation>
    </message>
    <message>
        <source>Wechseldatenträger ist voll</source>
        <translation>이동식 저장장치가 가득 찼습니다</translation>
    </message>
    <message>
        <source>Fehler bei Übertragung der Messung</source>
        <translation>측정 전송 오류</translation>
    </message>
</context>
<context>
    <name>DlgMeaFollowUp</name>
    <message>
        <source>Weitere Aktion ...</source>
        <translation>추가 작업 ...</translation>
    </message>
    <message>
        <source>Messung</source>
        <translation>측정</translation>
    </message>
    <message>
        <source>Weitere Messung starten ...</source>
        <translation>추가 측정 시작 ...</translation>
    </message>
    <message>
        <source>Depot leeren</source>
        <translation>저장탱크 비우기</translation>
    </message>
    <message>
        <source>durch Anschluss &lt;b&gt;1&lt;/b&gt;</source>
        <translation>포트 &lt;b&gt;1&lt;/b&gt; 경유</translation>
    </message>
    <message>
        <source>durch Anschluss &lt;b&gt;2&lt;/b&gt;</source>
        <translation>포트 &lt;b&gt;2&lt;/b&gt; 경유</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Keine weitere Aktion</source>
        <translation>추가 작업 없음</translation>
    </message>
    <message>
        <source>(max. %1 %2 abs.)</source>
        <translation>(최대 %1 %2 절대압)</translation>
    </message>
</context>
<context>
    <name>DlgMeaResult</name>
    <message>
        <source>Messung beendet</source>
        <translation>측정 종료</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>정상</translation>
    </message>
    <message>
        <source>Feuchte:</source>
        <translation>수분:</translation>
    </message>
    <message>
        <source>Ergebnis:</source>
        <translation>결과:</translation>
    </message>
    <message>
        <source>Nicht Bestanden</source>
        <translation>불합격</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Bestanden</source>
        <translation>합격</translation>
    </message>
    <message>
        <source>n.v.</source>
        <translation>해당 없음</translation>
    </message>
</context>
<context>
    <name>DlgMeaStart</name>
    <message>
        <source>Messung starten ...</source>
        <translation>측정 시작 ...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>&lt;b&gt;Messung mit internem SF&lt;sub&gt;6&lt;/sub&gt;-Depot&lt;/b&gt;</source>
        <translation>&lt;b&gt;내부 SF&lt;sub&gt;6&lt;/sub&gt; 저장탱크로 측정&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Depotinhalt im Anschluss
sofort zurückpumpen</source>
        <translation>측정 후 탱크 내 가스를
즉시 재주입</translation>
    </message>
    <message>
        <source>Mehrfach-Messungen</source>
        <translation>반복 측정</translation>
    </message>
    <message>
        <source>Anzahl:</source>
        <translation>횟수:</translation>
    </message>
    <message>
        <source>Zeitintervall:</source>
        <translation>시간 간격:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>&lt;b&gt;Messung mit externem SF&lt;sub&gt;6&lt;/sub&gt;-Behälter&lt;/b&gt;&lt;i&gt;&lt;br&gt;an Anschluss &lt;b&gt;3&lt;/b&gt; (drucklos)&lt;/i&gt;</source>
        <translation>&lt;b&gt;외부 SF&lt;sub&gt;6&lt;/sub&gt; 용기로 측정&lt;/b&gt;&lt;i&gt;&lt;br&gt;포트 &lt;b&gt;3&lt;/b&gt;에 연결 (무가압)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Messung mit internem Depot&lt;/b&gt;</source>
        <translation>&lt;b&gt;내부 저장탱크로 측정&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Messung mit externem Behälter&lt;/b&gt;&lt;i&gt;&lt;br&gt;an Anschluss &lt;b&gt;3&lt;/b&gt; (drucklos)&lt;/i&gt;</source>
        <translation>&lt;b&gt;외부 용기로 측정&lt;/b&gt;&lt;i&gt;&lt;br&gt;포트 &lt;b&gt;3&lt;/b&gt;에 연결 (무가압)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1분</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5분</translation>
    </message>
    <message>
        <source>10 min</source>
        <translation>10분</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15분</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30분</translation>
    </message>
    <message>
        <source>45 min</source>
        <translation>45분</translation>
    </message>
    <message>
        <source>1 h</source>
        <translation>1시간</translation>
    </message>
    <message>
        <source>1:30 h</source>
        <translation>1시간 30분</translation>
    </message>
    <message>
        <source>2 h</source>
        <translation>2시간</translation>
    </message>
    <message>
        <source>2:30 h</source>
        <translation>2시간 30분</translation>
    </message>
    <message>
        <source>3 h</source>
        <translation>3시간</translation>
    </message>
    <message>
        <source>4 h</source>
        <translation>4시간</translation>
    </message>
    <message>
        <source>5 h</source>
        <translation>5시간</translation>
    </message>
    <message>
        <source>6 h</source>
        <translation>6시간</translation>
    </message>
    <message>
        <source>9 h</source>
        <translation>9시간</translation>
    </message>
    <message>
        <source>12 h</source>
        <translation>12시간</translation>
    </message>
    <message>
        <source>24 h</source>
        <translation>24시간</translation>
    </message>
</context>
<context>
    <name>DlgNameList</name>
    <message>
        <source>Liste der Namen wurde auf die
Höchstmenge von %1 Einträgen begrenzt.</source>
        <translation>이름 목록이 최대 %1개 항목으로
제한되었습니다.</translation>
    </message>
    <message>
        <source>Wechseldatenträger ist voll</source>
        <translation>이동식 저장장치가 가득 찼습니다</translation>
    </message>
    <message>
        <source>Liste der Messungsnamen</source>
        <translation>측정 이름 목록</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>폐기</translation>
    </message>
    <message>
        <source>Eintrag

%1

aus Liste entfernen?</source>
        <translation>항목

%1

을(를) 목록에서 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Liste der Messungsnamen komplett löschen?</source>
        <translation>측정 이름 목록 전체를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Liste der Messungsnamen exportieren?</source>
        <translation>측정 이름 목록을 내보내시겠습니까?</translation>
    </message>
    <message>
        <source>Kopiervorgang abgeschlossen</source>
        <translation>복사 완료</translation>
    </message>
    <message>
        <source>Kopiervorgang fehlgeschlagen</source>
        <translation>복사 실패</translation>
    </message>
    <message>
        <source>Liste mit Messungsnamen importieren?</source>
        <translation>측정 이름 목록을 가져오시겠습니까?</translation>
    </message>
    <message>
        <source>Fehler ...

Inhalt des USB Wechseldatenträgers
kann nicht gelesen werden</source>
        <translation>오류 ...

USB 저장장치의 내용을
읽을 수 없습니다</translation>
    </message>
    <message>
        <source>Keine Datei mit Endung &quot;.csv&quot; vorgefunden</source>
        <translation>확장자가 &quot;.csv&quot;인 파일이 없습니다</translation>
    </message>
    <message>
        <source>Verfügbare Dateien</source>
        <translation>사용 가능한 파일</translation>
    </message>
    <message>
        <source>Datei &quot;%1&quot; kann nicht gelesen werden</source>
        <translation>파일 &quot;%1&quot;을(를) 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>Keine Einträge gefunden</source>
        <translation>항목이 없습니다</translation>
    </message>
    <message>
        <source>%1 Einträge gefunden</source>
        <translation>항목 %1개 발견</translation>
    </message>
</context>
<context>
    <name>DlgPlugUsbDev</name>
    <message>
        <source>Bitte Wechseldatenträger anschliessen</source>
        <translation>이동식 저장장치를 연결하십시오</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Kein USB Wechseldatenträger gefunden</source>
        <translation>USB 저장장치를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>Fehler ...

Kein Zugriff auf USB Wechseldatenträger</source>
        <translation>오류 ...

USB 저장장치에 접근할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>DlgQuestion</name>
    <message>
        <source>Ja</source>
        <translation>예</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>DlgSaveAs</name>
    <message>
        <source>Speichern als Messung</source>
        <translation>측정으로 저장</translation>
    </message>
    <message>
        <source>Exportieren im Format &quot;CSV&quot;</source>
        <translation>&quot;CSV&quot; 형식으로 내보내기</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>DlgSelftest</name>
    <message>
        <source>System Selbsttest</source>
        <translation>시스템 자가 진단</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Bestanden</source>
        <translation>합격</translation>
    </message>
</context>
<context>
    <name>DlgSensorInfo</name>
    <message>
        <source>Sensor Information</source>
        <translation>센서 정보</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>센서</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>Bereich</source>
        <translation>범위</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>일련번호</translation>
    </message>
    <message>
        <source>Kalibrierdatum</source>
        <translation>교정일</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>잔여 시간</translation>
    </message>
    <message>
        <source>Feuchte</source>
        <translation>수분</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>DlgShutdown</name>
    <message>
        <source>Gerät wird abgeschaltet&lt;p&gt;in</source>
        <translation>장치 전원이 꺼집니다&lt;p&gt;남은 시간</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>DlgStatement</name>
    <message>
        <source>Schliessen</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>DlgSystemInfo</name>
    <message>
        <source>System Information</source>
        <translation>시스템 정보</translation>
    </message>
    <message>
        <source>HMI-Anwendung:</source>
        <translation>HMI 애플리케이션:</translation>
    </message>
    <message>
        <source>HMI-Board:</source>
        <translation>HMI 보드:</translation>
    </message>
    <message>
        <source>MDev-Anwendung:</source>
        <translation>MDev 애플리케이션:</translation>
    </message>
    <message>
        <source>MDev-Board:</source>
        <translation>MDev 보드:</translation>
    </message>
    <message>
        <source>Luftfeuchte:</source>
        <translation>대기 습도:</translation>
    </message>
    <message>
        <source>Luftdruck:</source>
        <translation>대기압:</translation>
    </message>
    <message>
        <source>Systemspannung:</source>
        <translation>시스템 전압:</translation>
    </message>
    <message>
        <source>Kompressor-
Betriebsdauer:</source>
        <translation>컴프레서
작동 시간:</translation>
    </message>
    <message>
        <source>[std:min]</source>
        <translation>[시:분]</translation>
    </message>
    <message>
        <source>Rückpumpvorgänge:</source>
        <translation>재주입 횟수:</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Fehler bei Zugriff auf IP-Adresse.</source>
        <translation>IP 주소 접근 오류입니다.</translation>
    </message>
    <message>
        <source>Firmware der Sensoreinheit aktualisieren?</source>
        <translation>센서 유닛 펌웨어를 업데이트하시겠습니까?</translation>
    </message>
    <message>
        <source>Kompressor-Betriebsdauer zurücksetzen?</source>
        <translation>컴프레서 작동 시간을 재설정하시겠습니까?</translation>
    </message>
    <message>
        <source>Anzahl der Rückpumpvorgänge zurücksetzen?</source>
        <translation>재주입 횟수를 재설정하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>DlgViewMea</name>
    <message>
        <source>Daten der Messung</source>
        <translation>측정 데이터</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>Diese Messung übertragen?</source>
        <translation>이 측정을 전송하시겠습니까?</translation>
    </message>
    <message>
        <source>Übertragung abgeschlossen</source>
        <translation>전송 완료</translation>
    </message>
    <message>
        <source>Übertragung abgebrochen</source>
        <translation>전송 취소됨</translation>
    </message>
</context>
<context>
    <name>JobStateMachine</name>
    <message>
        <source>Messwertaufnahme</source>
        <translation>측정값 수집</translation>
    </message>
    <message>
        <source>Ventil-Fehler</source>
        <translation>밸브 오류</translation>
    </message>
    <message>
        <source>Kompressor-Fehler</source>
        <translation>컴프레서 오류</translation>
    </message>
    <message>
        <source>Drucksensor fehlerhaft</source>
        <translation>압력 센서 결함</translation>
    </message>
    <message>
        <source>Fehler in Depot-Einheit</source>
        <translation>저장탱크 유닛 오류</translation>
    </message>
    <message>
        <source>Gasdepot zu voll</source>
        <translation>저장탱크 과충전</translation>
    </message>
    <message>
        <source>Eingangsdruck zu niedrig</source>
        <translation>입구 압력 너무 낮음</translation>
    </message>
    <message>
        <source>Eingangsdruck zu hoch</source>
        <translation>입구 압력 너무 높음</translation>
    </message>
    <message>
        <source>Eingangsdruck zu hoch für Rückpumpvorgang</source>
        <translation>입구 압력이 너무 높아 재주입 불가</translation>
    </message>
    <message>
        <source>Gegendruck zu niedrig</source>
        <translation>배압 너무 낮음</translation>
    </message>
    <message>
        <source>Gegendruck zu hoch</source>
        <translation>배압 너무 높음</translation>
    </message>
    <message>
        <source>Betriebsdruck zu niedrig</source>
        <translation>작동 압력 너무 낮음</translation>
    </message>
    <message>
        <source>Betriebsdruck zu hoch</source>
        <translation>작동 압력 너무 높음</translation>
    </message>
    <message>
        <source>Depotdruck zu niedrig</source>
        <translation>탱크 압력 너무 낮음</translation>
    </message>
    <message>
        <source>Depotdruck zu hoch</source>
        <translation>탱크 압력 너무 높음</translation>
    </message>
    <message>
        <source>Zeitüberschreitung bei Rückpumpvorgang</source>
        <translation>재주입 시간 초과</translation>
    </message>
    <message>
        <source>Zeitüberschreitung bei Druckausgleich</source>
        <translation>압력 균등화 시간 초과</translation>
    </message>
    <message>
        <source>k.a.</source>
        <translation>정보 없음</translation>
    </message>
    <message>
        <source>Feuchtesensor fehlerhaft</source>
        <translation>수분 센서 결함</translation>
    </message>
    <message>
        <source>Bereitstellung ist fehlgeschlagen</source>
        <translation>준비 실패</translation>
    </message>
    <message>
        <source>Gas stark kontaminiert
Selbstreinigung wurde eingeleitet</source>
        <translation>가스 오염 심각
자가 세정을 시작했습니다</translation>
    </message>
    <message>
        <source>Druckausgleich</source>
        <translation>압력 균등화</translation>
    </message>
</context>
<context>
    <name>MeaTable</name>
    <message>
        <source>heute</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
</context>
<context>
    <name>Product</name>
    <message>
        <source>&lt;b&gt;Orvane&lt;/b&gt; SF&lt;sub&gt;6&lt;/sub&gt; Analysator</source>
        <translation>&lt;b&gt;Orvane&lt;/b&gt; SF&lt;sub&gt;6&lt;/sub&gt; 분석기</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>n.v.</source>
        <translation>해당 없음</translation>
    </message>
    <message>
        <source>MESSUNG %1</source>
        <translation>측정 %1</translation>
    </message>
    <message>
        <source>&gt; Max.</source>
        <translation>&gt; 최대</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>정상</translation>
    </message>
    <message>
        <source>&lt; Min.</source>
        <translation>&lt; 최소</translation>
    </message>
    <message>
        <source>Bestanden</source>
        <translation>합격</translation>
    </message>
    <message>
        <source>Nicht bestanden</source>
        <translation>불합격</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>Luftfeuchte</source>
        <translation>대기 습도</translation>
    </message>
    <message>
        <source>Luftdruck</source>
        <translation>대기압</translation>
    </message>
    <message>
        <source>Durchflussdauer</source>
        <translation>통과 시간</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>평가</translation>
    </message>
    <message>
        <source>Feuchte</source>
        <translation>수분</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>결과</translation>
    </message>
    <message>
        <source>Sens.werte</source>
        <translation>센서값</translation>
    </message>
    <message>
        <source>Sensorwerte</source>
        <translation>센서값</translation>
    </message>
    <message>
        <source>Max. Feuchte</source>
        <translation>최대 수분</translation>
    </message>
    <message>
        <source>Grenzen</source>
        <translation>한계값</translation>
    </message>
    <message>
        <source>Min.</source>
        <translation>최소</translation>
    </message>
    <message>
        <source>Max.</source>
        <translation>최대</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>압력</translation>
    </message>
    <message>
        <source>Gasraum</source>
        <translation>가스실</translation>
    </message>
    <message>
        <source>Einlass</source>
        <translation>입구</translation>
    </message>
    <message>
        <source>Gegen</source>
        <translation>배압</translation>
    </message>
    <message>
        <source>Betrieb</source>
        <translation>작동</translation>
    </message>
    <message>
        <source>Depot</source>
        <translation>저장탱크</translation>
    </message>
    <message>
        <source>Sonstige</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>HMI-Anw.</source>
        <translation>HMI 앱</translation>
    </message>
    <message>
        <source>HMI-Board</source>
        <translation>HMI 보드</translation>
    </message>
    <message>
        <source>MDev-Anw.</source>
        <translation>MDev 앱</translation>
    </message>
    <message>
        <source>MDev-Board</source>
        <translation>MDev 보드</translation>
    </message>
    <message>
        <source>Sektion</source>
        <translation>섹션</translation>
    </message>
    <message>
        <source>Tage</source>
        <translation>일</translation>
    </message>
    <message>
        <source>Jahre</source>
        <translation>년</translation>
    </message>
</context>
<context>
    <name>WndMain</name>
    <message>
        <source>&lt;b&gt;Orvane&lt;/b&gt; SF&lt;sub&gt;6&lt;/sub&gt; Analysator</source>
        <translation>&lt;b&gt;Orvane&lt;/b&gt; SF&lt;sub&gt;6&lt;/sub&gt; 분석기</translation>
    </message>
    <message>
        <source>Druck an &lt;b&gt;1&lt;/b&gt;:</source>
        <translation>포트 &lt;b&gt;1&lt;/b&gt; 압력:</translation>
    </message>
    <message>
        <source>&lt;sub&gt;Abs.&lt;/sub&gt;</source>
        <translation>&lt;sub&gt;절대압&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Messung</source>
        <translation>측정</translation>
    </message>
    <message>
        <source>Depot leeren</source>
        <translation>저장탱크 비우기</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Messungen:</source>
        <translation>측정:</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Einheiten:</source>
        <translation>단위:</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>압력</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>Feuchte</source>
        <translation>수분</translation>
    </message>
    <message>
        <source>SF&lt;sub&gt;6&lt;/sub&gt;-Vol% in</source>
        <translation>SF&lt;sub&gt;6&lt;/sub&gt;-Vol% 기준</translation>
    </message>
    <message>
        <source>Liste der
Messungsnamen</source>
        <translation>측정 이름
목록</translation>
    </message>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>System
Info</source>
        <translation>시스템
정보</translation>
    </message>
    <message>
        <source>Datum &amp; 
Zeit</source>
        <translation>날짜 및
시간</translation>
    </message>
    <message>
        <source>Automatische Dimmung</source>
        <translation>자동 디밍</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Sensor
Info</source>
        <translation>센서
정보</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>System
Evakuierung </source>
        <translation>시스템
진공화 </translation>
    </message>
    <message>
        <source>Werks-
einstellungen</source>
        <translation>공장 초기
설정</translation>
    </message>
    <message>
        <source>Inspektions-
betriebsart</source>
        <translation>점검
모드</translation>
    </message>
    <message>
        <source>Selbsttest</source>
        <translation>자가 진단</translation>
    </message>
    <message>
        <source>Minimaler Einlassdruck</source>
        <translation>최소 입구 압력</translation>
    </message>
    <message>
        <source>Untergrenze SF&lt;sub&gt;6&lt;/sub&gt;</source>
        <translation>SF&lt;sub&gt;6&lt;/sub&gt; 하한</translation>
    </message>
    <message>
        <source>Durchflussdauer</source>
        <translation>통과 시간</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Maximaler Einlassdruck</source>
        <translation>최대 입구 압력</translation>
    </message>
    <message>
        <source>Obergrenze SO&lt;sub&gt;2&lt;/sub&gt;</source>
        <translation>SO&lt;sub&gt;2&lt;/sub&gt; 상한</translation>
    </message>
    <message>
        <source>Anzeige der Sensorwerte</source>
        <translation>센서값 표시</translation>
    </message>
    <message>
        <source>nach</source>
        <translation>지연</translation>
    </message>
    <message>
        <source>Obergrenze HF</source>
        <translation>HF 상한</translation>
    </message>
    <message>
        <source>Obergrenze Feuchte</source>
        <translation>수분 상한</translation>
    </message>
    <message>
        <source>Maximaler Gegendruck</source>
        <translation>최대 배압</translation>
    </message>
    <message>
        <source>Rückpumpvorgang</source>
        <translation>재주입</translation>
    </message>
    <message>
        <source>Depotleerung</source>
        <translation>탱크 비우기</translation>
    </message>
    <message>
        <source>Bereitstellung</source>
        <translation>준비</translation>
    </message>
    <message>
        <source>Interne Speicherkarte fehlt oder ist fehlerhaft</source>
        <translation>내부 메모리 카드가 없거나 결함이 있습니다</translation>
    </message>
    <message>
        <source>Interne Speicherkarte: Zugriffsfehler&lt;p&gt;&lt;i&gt;(System bitte neu starten)&lt;/i&gt;</source>
        <translation>내부 메모리 카드: 접근 오류&lt;p&gt;&lt;i&gt;(시스템을 재시작하십시오)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>heute</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>Gerät nicht betriebsbereit</source>
        <translation>장치 작동 준비 안 됨</translation>
    </message>
    <message>
        <source>Keine Sensoreinheit gefunden</source>
        <translation>센서 유닛을 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>Sensoreinheit ausgefallen</source>
        <translation>센서 유닛 고장</translation>
    </message>
    <message>
        <source>Sensoreinheit wieder in Betrieb</source>
        <translation>센서 유닛 다시 작동 중</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Bitte Akku laden</source>
        <translation>배터리를 충전하십시오</translation>
    </message>
    <message>
        <source>Kalibrierungseinstellung
SF&lt;sub&gt;6&lt;/sub&gt; in %1
wird nicht unterstützt.</source>
        <translation>SF&lt;sub&gt;6&lt;/sub&gt; in %1
교정 설정은
지원되지 않습니다.</translation>
    </message>
    <message>
        <source>Kalibrierungseinstellung für
%1
wird nicht unterstützt.</source>
        <translation>%1에 대한
교정 설정은
지원되지 않습니다.</translation>
    </message>
    <message>
        <source>Gehäuseinnentemperatur übersteigt die zulässige Grenze von %1!&lt;p&gt;&lt;i&gt;Gerät wird abgeschaltet.&lt;/i&gt;</source>
        <translation>하우징 내부 온도가 허용 한계 %1을(를) 초과했습니다!&lt;p&gt;&lt;i&gt;장치 전원을 끕니다.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Gerät wieder betriebsbereit</source>
        <translation>장치 다시 작동 준비 완료</translation>
    </message>
    <message>
        <source>Keine Sensoren</source>
        <translation>센서 없음</translation>
    </message>
    <message>
        <source>Nur bestückte Sensoren anzeigen</source>
        <translation>장착된 센서만 표시</translation>
    </message>
    <message>
        <source>Alle unterstützten Sensoren anzeigen</source>
        <translation>지원되는 모든 센서 표시</translation>
    </message>
    <message>
        <source>Hauptventil</source>
        <translation>메인 밸브</translation>
    </message>
    <message>
        <source>Einlassventil</source>
        <translation>입구 밸브</translation>
    </message>
    <message>
        <source>Druckausgangsventil</source>
        <translation>압력 출구 밸브</translation>
    </message>
    <message>
        <source>Auslassventil</source>
        <translation>배출 밸브</translation>
    </message>
    <message>
        <source>Depot Ventil</source>
        <translation>탱크 밸브</translation>
    </message>
    <message>
        <source>Freilauf Ventil</source>
        <translation>바이패스 밸브</translation>
    </message>
    <message>
        <source> geöffnet</source>
        <translation> 열림</translation>
    </message>
    <message>
        <source> geschlossen</source>
        <translation> 닫힘</translation>
    </message>
    <message>
        <source>Kompressor ein</source>
        <translation>컴프레서 켜짐</translation>
    </message>
    <message>
        <source>Kompressor aus</source>
        <translation>컴프레서 꺼짐</translation>
    </message>
    <message>
        <source>Anzeige Flussplan</source>
        <translation>흐름도 표시</translation>
    </message>
    <message>
        <source>Anzeige Sensorwerte</source>
        <translation>센서값 표시</translation>
    </message>
    <message>
        <source>Sensor %1</source>
        <translation>센서 %1</translation>
    </message>
    <message>
        <source> (%1 Tage überfällig)</source>
        <translation> (%1일 경과)</translation>
    </message>
    <message>
        <source> (läuft in %1 Tagen ab)</source>
        <translation> (%1일 후 만료)</translation>
    </message>
    <message>
        <source>Wartung empfohlen für folgenden Sensor:</source>
        <translation>다음 센서의 유지보수를 권장합니다:</translation>
    </message>
    <message>
        <source>Wartung empfohlen für folgende Sensoren:</source>
        <translation>다음 센서들의 유지보수를 권장합니다:</translation>
    </message>
    <message>
        <source>Messung abgeschlossen</source>
        <translation>측정 완료</translation>
    </message>
    <message>
        <source>Messung abgebrochen</source>
        <translation>측정 취소됨</translation>
    </message>
    <message>
        <source>Messung abgebrochen!

</source>
        <translation>측정 취소됨!

</translation>
    </message>
    <message>
        <source>Rückpumpvorgang abgeschlossen</source>
        <translation>재주입 완료</translation>
    </message>
    <message>
        <source>Rückpumpvorgang abgebrochen!

</source>
        <translation>재주입 취소됨!

</translation>
    </message>
    <message>
        <source>Rückpumpvorgang abgebrochen</source>
        <translation>재주입 취소됨</translation>
    </message>
    <message>
        <source>Depotleerung abgeschlossen</source>
        <translation>탱크 비우기 완료</translation>
    </message>
    <message>
        <source>Depotleerung abgebrochen!

</source>
        <translation>탱크 비우기 취소됨!

</translation>
    </message>
    <message>
        <source>Depotleerung abgebrochen</source>
        <translation>탱크 비우기 취소됨</translation>
    </message>
    <message>
        <source>Bereitstellung abgebrochen!

</source>
        <translation>준비 취소됨!

</translation>
    </message>
    <message>
        <source>Vorgang abgebrochen</source>
        <translation>작업 취소됨</translation>
    </message>
    <message>
        <source>%1 Messungen durchgeführt.
</source>
        <translation>측정 %1회 실시 완료.
</translation>
    </message>
    <message>
        <source>Gerät Betriebsbereit</source>
        <translation>장치 작동 준비 완료</translation>
    </message>
    <message>
        <source>Nächste Messung in ...</source>
        <translation>다음 측정까지 ...</translation>
    </message>
    <message>
        <source>Vorgang abgebrochen!

</source>
        <translation>작업 취소됨!

</translation>
    </message>
    <message>
        <source>Gerät betriebsbereit</source>
        <translation>장치 작동 준비 완료</translation>
    </message>
    <message>
        <source>Gerät nur eingeschränkt betriebsbereit</source>
        <translation>장치 일부 기능만 작동 가능</translation>
    </message>
    <message>
        <source>Warnung!

</source>
        <translation>경고!

</translation>
    </message>
    <message>
        <source>Messung %1 von %2 gestartet</source>
        <translation>측정 %1/%2 시작</translation>
    </message>
    <message>
        <source>Messung gestartet</source>
        <translation>측정 시작</translation>
    </message>
    <message>
        <source>Rückpumpvorgang %1 von %2 gestartet</source>
        <translation>재주입 %1/%2 시작</translation>
    </message>
    <message>
        <source>Rückpumpvorgang gestartet</source>
        <translation>재주입 시작</translation>
    </message>
    <message>
        <source>Depotleerung gestartet</source>
        <translation>탱크 비우기 시작</translation>
    </message>
    <message>
        <source>Bereitschaft herstellen</source>
        <translation>준비 중</translation>
    </message>
    <message>
        <source>Laufende Messung abbrechen?</source>
        <translation>진행 중인 측정을 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>Rückpumpvorgang abbrechen?</source>
        <translation>재주입을 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>Depotleerung abbrechen?</source>
        <translation>탱크 비우기를 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>Bereitstellung abbrechen?</source>
        <translation>준비를 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>Vorgang abbrechen?</source>
        <translation>작업을 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>Die Speicherkapazität von %1 Messungen ist erreicht.&lt;p&gt;&lt;i&gt;Bitte Messungen löschen oder Option&lt;br&gt;&lt;b&gt;Automatischen Löschung&lt;/b&gt;&lt;br&gt;aktivieren.&lt;/i&gt;</source>
        <translation>측정 %1건의 저장 용량에 도달했습니다.&lt;p&gt;&lt;i&gt;측정을 삭제하거나&lt;br&gt;&lt;b&gt;자동 삭제&lt;/b&gt;&lt;br&gt;옵션을 활성화하십시오.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Die Speicherkapazität von %1 Messungen wird bei Durchführung der geplanten %2 Messungen überschritten.&lt;p&gt;&lt;i&gt;Bitte Messungen löschen oder Option&lt;br&gt;&lt;b&gt;Automatischen Löschung&lt;/b&gt;&lt;br&gt;aktivieren.&lt;/i&gt;</source>
        <translation>예정된 측정 %2건을 실행하면 저장 용량(측정 %1건)을 초과합니다.&lt;p&gt;&lt;i&gt;측정을 삭제하거나&lt;br&gt;&lt;b&gt;자동 삭제&lt;/b&gt;&lt;br&gt;옵션을 활성화하십시오.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Mehrfachmessung abbrechen?</source>
        <translation>반복 측정을 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>Mehrfachmessung abgebrochen</source>
        <translation>반복 측정 취소됨</translation>
    </message>
    <message>
        <source>UNBENANNT</source>
        <translation>이름 없음</translation>
    </message>
    <message>
        <source>Name der Messung oder Messstelle</source>
        <translation>측정 또는 측정 지점 이름</translation>
    </message>
    <message>
        <source>Messung gespeichert</source>
        <translation>측정 저장됨</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fehler ...&lt;/b&gt;&lt;br&gt;Messung konnte nicht gespeichert werden.</source>
        <translation>&lt;b&gt;오류 ...&lt;/b&gt;&lt;br&gt;측정을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Zeit gestellt</source>
        <translation>시간 설정됨</translation>
    </message>
    <message>
        <source>Zeit konnte nicht gestellt werden</source>
        <translation>시간을 설정할 수 없습니다</translation>
    </message>
    <message>
        <source>Sprache geändert</source>
        <translation>언어 변경됨</translation>
    </message>
    <message>
        <source>System evakuieren?</source>
        <translation>시스템을 진공화하시겠습니까?</translation>
    </message>
    <message>
        <source>Evakuierung eingeleitet</source>
        <translation>진공화 시작됨</translation>
    </message>
    <message>
        <source>Evakuierung beendet</source>
        <translation>진공화 종료됨</translation>
    </message>
    <message>
        <source>Inspektionsbetriebsart deaktiviert</source>
        <translation>점검 모드 비활성화됨</translation>
    </message>
    <message>
        <source>Zur Aktivierung der Inspektionsbetriebsart&lt;br&gt;bitte USB Schlüssel anschliessen.</source>
        <translation>점검 모드를 활성화하려면&lt;br&gt;USB 키를 연결하십시오.</translation>
    </message>
    <message>
        <source>Keine Schlüsseldatei gefunden</source>
        <translation>키 파일을 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>Falscher Schlüssel</source>
        <translation>잘못된 키</translation>
    </message>
    <message>
        <source>Inspektionsbetriebsart aktiviert</source>
        <translation>점검 모드 활성화됨</translation>
    </message>
    <message>
        <source>Bei mehr als %1
Messungen:
Älteste löschen</source>
        <translation>측정이 %1건을
초과하면:
가장 오래된 것 삭제</translation>
    </message>
    <message>
        <source>Druckeinheit geändert</source>
        <translation>압력 단위 변경됨</translation>
    </message>
    <message>
        <source>Feuchteeinheit geändert</source>
        <translation>수분 단위 변경됨</translation>
    </message>
    <message>
        <source>Temperatureinheit geändert</source>
        <translation>온도 단위 변경됨</translation>
    </message>
    <message>
        <source>Kalibrierungsauswahl geändert auf %1</source>
        <translation>교정 선택이 %1(으)로 변경됨</translation>
    </message>
    <message>
        <source>Ausgewählte Messung übertragen?</source>
        <translation>선택한 측정을 전송하시겠습니까?</translation>
    </message>
    <message>
        <source>Messung übertragen?</source>
        <translation>측정을 전송하시겠습니까?</translation>
    </message>
    <message>
        <source>Alle vorhandenen %1 Messungen übertragen?</source>
        <translation>전체 측정 %1건을 전송하시겠습니까?</translation>
    </message>
    <message>
        <source>Übertragung abgeschlossen</source>
        <translation>전송 완료</translation>
    </message>
    <message>
        <source>Übertragung abgebrochen</source>
        <translation>전송 취소됨</translation>
    </message>
    <message>
        <source>Ausgewählte Messung löschen?</source>
        <translation>선택한 측정을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Messung gelöscht</source>
        <translation>측정 삭제됨</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fehler ...&lt;/b&gt;&lt;br&gt;Messung konnte nicht gelöscht werden.</source>
        <translation>&lt;b&gt;오류 ...&lt;/b&gt;&lt;br&gt;측정을 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>Messung löschen?</source>
        <translation>측정을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Alle vorhandenen %1 Messungen löschen?</source>
        <translation>전체 측정 %1건을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Das Löschen der Messungen kann nicht rückgängig gemacht werden.

Messungen wirklich löschen?
</source>
        <translation>삭제한 측정은 복구할 수 없습니다.

측정을 삭제하시겠습니까?
</translation>
    </message>
    <message>
        <source>Alle Messungen gelöscht</source>
        <translation>모든 측정 삭제됨</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fehler ...&lt;/b&gt;&lt;br&gt;%1 Messungen konnten nicht gelöscht werden.</source>
        <translation>&lt;b&gt;오류 ...&lt;/b&gt;&lt;br&gt;측정 %1건을 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>Umgebungsdruckkorrektur aktualisiert</source>
        <translation>대기압 보정 업데이트됨</translation>
    </message>
    <message>
        <source>Quereinfluss angepasst</source>
        <translation>교차 간섭 조정됨</translation>
    </message>
    <message>
        <source>Sensoreinheit ohne gültige Firmware</source>
        <translation>센서 유닛에 유효한 펌웨어 없음</translation>
    </message>
    <message>
        <source>Firmware der Sensoreinheit aktualisieren?</source>
        <translation>센서 유닛 펌웨어를 업데이트하시겠습니까?</translation>
    </message>
</context>
</TS>
