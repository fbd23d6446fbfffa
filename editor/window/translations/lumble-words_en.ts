<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en">
<context>
    <name>lumble::NewListForm</name>
    <message numerus="yes">
        <source>Saved the list "%1" with %n picture(s).</source>
        <translation><numerusform>Saved the list "%1" with %n picture.</numerusform><numerusform>Saved the list "%1" with %n pictures.</numerusform></translation>
    </message>
</context>
</TS>