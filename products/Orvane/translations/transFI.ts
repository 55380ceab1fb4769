<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI" sourcelanguage="de_DE">
<context>
    <name>QObject</name>
    <message>
        <source>n.v.</source>
        <translation>puuttuu</translation>
    </message>
</context>
</TS>
