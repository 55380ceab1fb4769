<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="de_DE">
<context>
    <name>QObject</name>
    <message>
        <source>n.v.</source>
        <translation>該当なし</translation>
    </message>
</context>
</TS>
