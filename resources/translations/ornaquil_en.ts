<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>LivePage</name>
    <message numerus="yes">
        <source>(Tables of more than %n cells are shown without their grid here.)</source>
        <translation>
            <numerusform>(Tables of more than %n cells are shown without their grid here.)</numerusform>
            <numerusform>(Tables of more than %n cells are shown without their grid here.)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(Tables nested more than %n levels deep are shown flat here.)</source>
        <translation>
            <numerusform>(Tables nested more than %n levels deep are shown flat here.)</numerusform>
            <numerusform>(Tables nested more than %n levels deep are shown flat here.)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SendMeter</name>
    <message numerus="yes">
        <source>%Ln frame(s)</source>
        <translation>
            <numerusform>%Ln frame</numerusform>
            <numerusform>%Ln frames</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln transmission(s)</source>
        <translation>
            <numerusform>%Ln transmission</numerusform>
            <numerusform>%Ln transmissions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln byte(s)</source>
        <translation>
            <numerusform>%Ln byte</numerusform>
            <numerusform>%Ln bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file the send icon would queue now: %Ln byte(s).</source>
        <translation>
            <numerusform>The file the send icon would queue now: %Ln byte.</numerusform>
            <numerusform>The file the send icon would queue now: %Ln bytes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln digipeater(s)</source>
        <translation>
            <numerusform>%Ln digipeater</numerusform>
            <numerusform>%Ln digipeaters</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmFind</name>
    <message numerus="yes">
        <source>%n replaced.</source>
        <translation>
            <numerusform>%n replaced.</numerusform>
            <numerusform>%n replaced.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmOutbox</name>
    <message numerus="yes">
        <source>%n message(s), %1 bytes, airtime %2 at %3 baud, %4 at %5 baud</source>
        <translation>
            <numerusform>%n message, %1 bytes, airtime %2 at %3 baud, %4 at %5 baud</numerusform>
            <numerusform>%n messages, %1 bytes, airtime %2 at %3 baud, %4 at %5 baud</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n other file(s) not counted</source>
        <translation>
            <numerusform>; %n other file not counted</numerusform>
            <numerusform>; %n other files not counted</numerusform>
        </translation>
    </message>
</context>
</TS>
