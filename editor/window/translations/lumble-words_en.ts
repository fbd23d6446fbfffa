<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en">
<context>
    <name>lumble::NewListForm</name>
    <message numerus="yes">
        <source>Saved the list "%1" with %n picture(s).</source>
        <translation><numerusform>Saved the list "%1" with %n picture.</numerusform><numerusform>Saved the list "%1" with %n pictures.</numerusform></translation>
    </message>
</context>
<context>
    <name>lumble::ProgressPage</name>
    <message numerus="yes">
        <source>%n journal(s) could not be read whole; lumble-check --results says why.</source>
        <translation><numerusform>%n journal could not be read whole; lumble-check --results says why.</numerusform><numerusform>%n journals could not be read whole; lumble-check --results says why.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>Made the list "%1" with %n word(s).</source>
        <translation><numerusform>Made the list "%1" with %n word.</numerusform><numerusform>Made the list "%1" with %n words.</numerusform></translation>
    </message>
</context>
</TS>