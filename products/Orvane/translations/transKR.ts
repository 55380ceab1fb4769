<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="de_DE">
<context>
    <name>QObject</name>
    <message>
        <source>n.v.</source>
        <translation>해당 없음</translation>
    </message>
</context>
</TS>
