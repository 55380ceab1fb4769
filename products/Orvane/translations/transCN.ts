<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="de_DE">
<context>
    <name>QObject</name>
    <message>
        <source>n.v.</source>
        <translation>不可用</translation>
    </message>
</context>
</TS>
