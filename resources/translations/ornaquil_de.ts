<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Delivery</name>
    <message>
        <source>the message could not be built</source>
        <translation>die Nachricht konnte nicht erstellt werden</translation>
    </message>
</context>
<context>
    <name>EditorFrame</name>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Right click for menu</source>
        <translation>Rechtsklick öffnet das Menü</translation>
    </message>
    <message>
        <source>Menu key for menu</source>
        <translation>Menütaste öffnet das Menü</translation>
    </message>
    <message>
        <source>Your message is queued in Zendrel. Select Send Message from the Edit menu for a new message or Exit to quit Ornaquil</source>
        <translation>Ihre Nachricht liegt bei Zendrel zum Senden bereit. Wählen Sie im Menü Bearbeiten „Nachricht schreiben“ für eine neue Nachricht oder Beenden, um Ornaquil zu verlassen</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>(no suggestions)</source>
        <translation>(keine Vorschläge)</translation>
    </message>
    <message>
        <source>&amp;Add to dictionary</source>
        <translation>Zum Wörterbuch &amp;hinzufügen</translation>
    </message>
    <message>
        <source>I&amp;gnore</source>
        <translation>&amp;Ignorieren</translation>
    </message>
</context>
<context>
    <name>FontFrame</name>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Font size %1</source>
        <translation>Schriftgröße %1</translation>
    </message>
    <message>
        <source>Fontcolor</source>
        <translation variants="yes"><lengthvariant>Textfarbe</lengthvariant><lengthvariant>Farbe</lengthvariant></translation>
    </message>
    <message>
        <source>Click to paste the font-color-tag</source>
        <translation>Klicken fügt das Schriftfarben-Tag ein</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Backcolor</source>
        <translation variants="yes"><lengthvariant>Hintergrund</lengthvariant><lengthvariant>Hintergr.</lengthvariant><lengthvariant>Grund</lengthvariant></translation>
    </message>
    <message>
        <source>Click to paste the background-color-tag</source>
        <translation>Klicken fügt das Hintergrundfarben-Tag ein</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation variants="yes"><lengthvariant>Unterstrichen</lengthvariant><lengthvariant>Unterstr.</lengthvariant></translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Absatz</translation>
    </message>
    <message>
        <source>HTML tags</source>
        <translation>HTML-Tags</translation>
    </message>
</context>
<context>
    <name>LivePage</name>
    <message>
        <source>Scrolling text</source>
        <translation>Lauftext</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Klang</translation>
    </message>
    <message numerus="yes">
        <source>(Tables of more than %n cells are shown without their grid here.)</source>
        <translation>
            <numerusform>(Tabellen mit mehr als %n Zelle werden hier ohne Gitter gezeigt.)</numerusform>
            <numerusform>(Tabellen mit mehr als %n Zellen werden hier ohne Gitter gezeigt.)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(Tables nested more than %n levels deep are shown flat here.)</source>
        <translation>
            <numerusform>(Tabellen, die mehr als %n Ebene tief verschachtelt sind, werden hier flach gezeigt.)</numerusform>
            <numerusform>(Tabellen, die mehr als %n Ebenen tief verschachtelt sind, werden hier flach gezeigt.)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MediaBrowser</name>
    <message>
        <source>Drive:</source>
        <translation>Laufwerk:</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Dateien:</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>Vorschaubild</translation>
    </message>
    <message>
        <source>Click to paste the image</source>
        <translation>Klicken fügt das Bild ein</translation>
    </message>
    <message>
        <source>Paste the image</source>
        <translation>Bild einfügen</translation>
    </message>
    <message>
        <source>Play the sound</source>
        <translation>Klang abspielen</translation>
    </message>
    <message>
        <source>Paste the sound tag</source>
        <translation>Klang-Tag einfügen</translation>
    </message>
    <message>
        <source>Select a file and click the speaker to listen. Click the pen to paste the tag.</source>
        <translation>Datei wählen, Lautsprecher klicken zum Anhören. Der Stift fügt das Tag ein.</translation>
    </message>
</context>
<context>
    <name>Outbox</name>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Den Ordner %1 gibt es nicht.</translation>
    </message>
    <message>
        <source>No free name</source>
        <translation>Kein freier Name</translation>
    </message>
    <message>
        <source>%1 is no longer in the outgoing folder.</source>
        <translation>%1 liegt nicht mehr im Ausgangsordner.</translation>
    </message>
    <message>
        <source>The folder %1 can&apos;t be made.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The folder %1 can&apos;t be read (%2).</source>
        <translation>Der Ordner %1 kann nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>symbolic link</source>
        <translation>Symbolischer Link</translation>
    </message>
    <message>
        <source>named pipe</source>
        <translation>Benannte Pipe</translation>
    </message>
    <message>
        <source>device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>socket</source>
        <translation>Socket</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>keine Datei</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
</context>
<context>
    <name>ReadWrite2INI</name>
    <message>
        <source>The settings could not be saved to %1.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1 (%2).</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden (%2).</translation>
    </message>
</context>
<context>
    <name>SendFrame</name>
    <message>
        <source>Click icon to send</source>
        <translation variants="yes"><lengthvariant>Symbol klicken zum Senden</lengthvariant><lengthvariant>Klicken zum Senden</lengthvariant></translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>Nachricht senden</translation>
    </message>
    <message>
        <source>Size and airtime</source>
        <translation>Größe und Sendezeit</translation>
    </message>
    <message>
        <source>every message number drawn is taken</source>
        <translation>jede gezogene Nachrichtennummer ist schon vergeben</translation>
    </message>
    <message>
        <source>no header.txt</source>
        <translation variants="yes"><lengthvariant>keine header.txt</lengthvariant><lengthvariant>Kopf fehlt</lengthvariant></translation>
    </message>
    <message>
        <source>Without a header.txt in the program folder the message can&apos;t be queued.</source>
        <translation>Ohne eine header.txt im Programmordner kann die Nachricht nicht zum Senden abgelegt werden.</translation>
    </message>
    <message>
        <source>Be sure to have a file called header.txt inthe Ornaquil folder.....</source>
        <translation>Im Ornaquil-Ordner muss eine Datei namens header.txt liegen.....</translation>
    </message>
    <message>
        <source>The message has not been queued: %1 can&apos;t be read (%2).</source>
        <translation>Die Nachricht wurde nicht zum Senden abgelegt: %1 kann nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>The message has not been queued: %1 can&apos;t be written (%2).</source>
        <translation>Die Nachricht wurde nicht zum Senden abgelegt: %1 kann nicht geschrieben werden (%2).</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
</context>
<context>
    <name>SendMeter</name>
    <message>
        <source>At %1 baud: %2 in %3, about %4.</source>
        <translation>Mit %1 Baud: %2 in %3, etwa %4.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln frame(s)</source>
        <translation>
            <numerusform>%Ln Frame</numerusform>
            <numerusform>%Ln Frames</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln transmission(s)</source>
        <translation>
            <numerusform>%Ln Aussendung</numerusform>
            <numerusform>%Ln Aussendungen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message numerus="yes">
        <source>%Ln byte(s)</source>
        <translation>
            <numerusform>%Ln Byte</numerusform>
            <numerusform>%Ln Bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>OVER LIMIT</source>
        <translation>ÜBER DEM LIMIT</translation>
    </message>
    <message numerus="yes">
        <source>The file the send icon would queue now: %Ln byte(s).</source>
        <translation>
            <numerusform>Die Datei, die das Sendesymbol jetzt ablegen würde: %Ln Byte.</numerusform>
            <numerusform>Die Datei, die das Sendesymbol jetzt ablegen würde: %Ln Bytes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Counted with a seven-digit message number, as almost every message gets; about one in a hundred gets a shorter one, up to 5 bytes less.</source>
        <translation>Gezählt mit einer siebenstelligen Nachrichtennummer, wie sie fast jede Nachricht bekommt; etwa eine von hundert bekommt eine kürzere, bis zu 5 Bytes weniger.</translation>
    </message>
    <message>
        <source>No size limit is set (MAXSIZE 0).</source>
        <translation>Keine Größengrenze eingestellt (MAXSIZE 0).</translation>
    </message>
    <message>
        <source>OVER THE LIMIT of %1 bytes by %2 bytes: many BBSs refuse it.</source>
        <translation>ÜBER DER GRENZE von %1 Bytes um %2 Bytes: viele Mailboxen nehmen sie nicht an.</translation>
    </message>
    <message>
        <source>Within the limit of %1 bytes.</source>
        <translation>Innerhalb der Grenze von %1 Bytes.</translation>
    </message>
    <message>
        <source>Forwarded compressed (B1/B2): about %1 bytes on the air, %2 at %3 baud, %4 at %5 baud.</source>
        <translation>Komprimiert weitergeleitet (B1/B2): etwa %1 Bytes auf der Frequenz, %2 mit %3 Baud, %4 mit %5 Baud.</translation>
    </message>
    <message>
        <source>Click for the estimate when the host forwards compressed.</source>
        <translation>Klicken für die Schätzung bei komprimierter Weiterleitung durch das Hostprogramm.</translation>
    </message>
    <message>
        <source>Link: PACLEN %1, MAXFRAME %2, TXDELAY %3 ms, TXTAIL %4 ms, SLOTTIME %5 ms, PERSIST %6, %7.</source>
        <translation>Verbindung: PACLEN %1, MAXFRAME %2, TXDELAY %3 ms, TXTAIL %4 ms, SLOTTIME %5 ms, PERSIST %6, %7.</translation>
    </message>
    <message>
        <source>no digipeaters</source>
        <translation>keine Digipeater</translation>
    </message>
    <message numerus="yes">
        <source>%Ln digipeater(s)</source>
        <translation>
            <numerusform>%Ln Digipeater</numerusform>
            <numerusform>%Ln Digipeater</numerusform>
        </translation>
    </message>
    <message>
        <source>Set them in the [AIRTIME] section of Ornaquil.ini.</source>
        <translation>Einzustellen im Abschnitt [AIRTIME] der Ornaquil.ini.</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>Writes packet-radio mail messages in HTML and queues them into the outgoing mail folder of the Zendrel terminal program.</source>
        <translation>Schreibt Packet-Radio-Nachrichten in HTML und legt sie im Postausgang des Terminalprogramms Zendrel zum Senden ab.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Zeigt diese Hilfe.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.
</source>
        <translation>Unerwartetes Argument &apos;%1&apos;.
</translation>
    </message>
    <message>
        <source>Copyright 2026 The Ornaquil developers
License %1: GNU GPL version 3 or later &lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Copyright 2026 Die Ornaquil-Entwickler
Lizenz %1: GNU GPL Version 3 oder später &lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;.
Dies ist freie Software: Sie dürfen sie ändern und weitergeben.
Es gibt KEINE GARANTIE, soweit das Gesetz es zulässt.
</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Ornaquil</source>
        <translation>Über Ornaquil</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>mailto: %1</source>
        <translation>E-Mail an %1</translation>
    </message>
    <message>
        <source>The address %1 can&apos;t be opened: the desktop has no program that opens it.</source>
        <translation>Die Adresse %1 kann nicht geöffnet werden: Auf dem Desktop gibt es kein Programm dafür.</translation>
    </message>
</context>
<context>
    <name>frmColorpicker</name>
    <message>
        <source>Click to paste the value </source>
        <translation>Klicken fügt den Wert ein</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Paste the colour: %1</source>
        <translation>Farbe einfügen: %1</translation>
    </message>
    <message>
        <source>Colour picker</source>
        <translation>Farbwähler</translation>
    </message>
</context>
<context>
    <name>frmFind</name>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>&amp;Suchen nach:</translation>
    </message>
    <message>
        <source>Replace &amp;with:</source>
        <translation>Ersetzen &amp;durch:</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>Whole w&amp;ords only</source>
        <translation>Nur ganze &amp;Wörter</translation>
    </message>
    <message>
        <source>&amp;Find next</source>
        <translation>W&amp;eitersuchen</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>E&amp;rsetzen</translation>
    </message>
    <message>
        <source>Replace &amp;all</source>
        <translation>&amp;Alle ersetzen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the message.</source>
        <translation>„%1“ kommt in der Nachricht nicht vor.</translation>
    </message>
    <message numerus="yes">
        <source>%n replaced.</source>
        <translation>
            <numerusform>%n ersetzt.</numerusform>
            <numerusform>%n ersetzt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmFontstyles</name>
    <message>
        <source>Font-styles</source>
        <translation>Schriftarten</translation>
    </message>
</context>
<context>
    <name>frmHTMLtags</name>
    <message>
        <source>HTML tags</source>
        <translation>HTML-Tags</translation>
    </message>
</context>
<context>
    <name>frmLivePreview</name>
    <message>
        <source>Live preview</source>
        <translation>Live-Vorschau</translation>
    </message>
    <message>
        <source>Message as it will read</source>
        <translation>Die Nachricht, wie sie beim Leser ankommt</translation>
    </message>
</context>
<context>
    <name>frmOpenFile</name>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation variants="yes"><lengthvariant>Abbrechen</lengthvariant><lengthvariant>Abbruch</lengthvariant></translation>
    </message>
    <message>
        <source>Click on a filename for editing in Ornaquil</source>
        <translation>Dateinamen anklicken, um sie in Ornaquil zu bearbeiten</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read (%2).</source>
        <translation>Die Datei „%1“ konnte nicht gelesen werden (%2).</translation>
    </message>
</context>
<context>
    <name>frmOrnaquil</name>
    <message>
        <source>The draft of your message can&apos;t be written to %1 (%2), so it would be lost if Ornaquil stopped now. The message is still in the editor; Ornaquil keeps trying and says this again only after a draft has been written.</source>
        <translation>Der Entwurf Ihrer Nachricht kann nicht nach %1 geschrieben werden (%2); endete Ornaquil jetzt, ginge er verloren. Die Nachricht steht noch im Editor; Ornaquil versucht es weiter und meldet sich erst wieder, nachdem ein Entwurf geschrieben wurde.</translation>
    </message>
    <message>
        <source>The draft of a message in %1 can&apos;t be read (%2).</source>
        <translation>Der Nachrichtenentwurf in %1 kann nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>The draft of a message in %1 is not whole; it is kept as %2.</source>
        <translation>Der Nachrichtenentwurf in %1 ist unvollständig; er wird als %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>A message you were writing was kept on %1:

%2

Take it back into the editor?

No keeps it as the text file %3.</source>
        <translation>Eine Nachricht, an der Sie geschrieben haben, wurde am %1 aufbewahrt:

%2

Zurück in den Editor holen?

Nein bewahrt sie als Textdatei %3 auf.</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>The draft can&apos;t be kept as %1 (%2); it stays in %3 and is offered again at the next start.</source>
        <translation>Der Entwurf kann nicht als %1 aufbewahrt werden (%2); er bleibt in %3 und wird beim nächsten Start wieder angeboten.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Personal</source>
        <translation>&amp;Persönliches</translation>
    </message>
    <message>
        <source>&amp;Set Path to Zendrel</source>
        <translation>Pfad zu &amp;Zendrel</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Edit a &amp;Message</source>
        <translation>&amp;Nachricht schreiben</translation>
    </message>
    <message>
        <source>Edit a &amp;Text-file</source>
        <translation>&amp;Textdatei bearbeiten</translation>
    </message>
    <message>
        <source>Out&amp;box</source>
        <translation>Post&amp;ausgang</translation>
    </message>
    <message>
        <source>Additional tokens</source>
        <translation>Weitere Zeichen</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Date Time stamp</source>
        <translation>&amp;Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>&amp;E-mail</source>
        <translation>&amp;E-Mail-Link</translation>
    </message>
    <message>
        <source>&amp;Homepage</source>
        <translation>&amp;Homepage-Link</translation>
    </message>
    <message>
        <source>&amp;Marquee</source>
        <translation>&amp;Lauftext</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <source>&amp;Signature</source>
        <translation>&amp;Signatur</translation>
    </message>
    <message>
        <source>&amp;Tables</source>
        <translation>&amp;Tabelle</translation>
    </message>
    <message>
        <source>&amp;Live preview</source>
        <translation>L&amp;ive-Vorschau</translation>
    </message>
    <message>
        <source>Fo&amp;nts</source>
        <translation>Schri&amp;ften</translation>
    </message>
    <message>
        <source>Font &amp;Color</source>
        <translation>Schrift&amp;farbe</translation>
    </message>
    <message>
        <source>Font &amp;Size</source>
        <translation>Schrift&amp;größe</translation>
    </message>
    <message>
        <source>Font St&amp;yle</source>
        <translation>Schrift&amp;art</translation>
    </message>
    <message>
        <source>&amp;Tags</source>
        <translation>&amp;Tags</translation>
    </message>
    <message>
        <source>&amp;Images</source>
        <translation>B&amp;ilder</translation>
    </message>
    <message>
        <source>&amp;Sounds</source>
        <translation>&amp;Klänge</translation>
    </message>
    <message>
        <source>&amp;Midi</source>
        <translation>&amp;MIDI-Dateien</translation>
    </message>
    <message>
        <source>&amp;Wave</source>
        <translation>&amp;WAV-Dateien</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber Ornaquil</translation>
    </message>
    <message>
        <source>&amp;Check for update on the Web </source>
        <translation>Im Web nach &amp;Updates suchen</translation>
    </message>
    <message>
        <source>&amp;PopUpMenu</source>
        <translation>&amp;Kontextmenü</translation>
    </message>
    <message>
        <source>Copy </source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Cut </source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Date time stamp</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>E-Mail </source>
        <translation>E-Mail-Link</translation>
    </message>
    <message>
        <source>Fontstyles</source>
        <translation>Schriftarten</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Homepage-Link</translation>
    </message>
    <message>
        <source>Marquee </source>
        <translation>Lauftext</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Paste Quoted</source>
        <translation>Als Zitat einfügen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Signatur</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>PopUpMenu</source>
        <translation>Kontextmenü</translation>
    </message>
    <message>
        <source>Edit a Message</source>
        <translation>Nachricht schreiben</translation>
    </message>
    <message>
        <source>The address %1 can&apos;t be opened: the desktop has no program that opens it.</source>
        <translation>Die Adresse %1 kann nicht geöffnet werden: Auf dem Desktop gibt es kein Programm dafür.</translation>
    </message>
    <message>
        <source>The help page %1 can&apos;t be opened: the desktop has no program for web pages. Open the file in a web browser to read it.</source>
        <translation>Die Hilfeseite %1 kann nicht geöffnet werden: Auf dem Desktop gibt es kein Programm für Webseiten. Öffnen Sie die Datei in einem Webbrowser.</translation>
    </message>
    <message>
        <source>&amp;Queue the message</source>
        <translation>Nachricht sen&amp;den</translation>
    </message>
    <message>
        <source>Zendrel&apos;s folder %1 isn&apos;t there, so messages can&apos;t be sent yet. Choose the folder Zendrel is installed in.</source>
        <translation>Zendrels Ordner %1 ist nicht vorhanden, daher können noch keine Nachrichten gesendet werden. Wählen Sie den Ordner, in dem Zendrel installiert ist.</translation>
    </message>
    <message>
        <source>&amp;Choose Zendrel&apos;s folder...</source>
        <translation>Zendrels Ordner &amp;wählen...</translation>
    </message>
    <message>
        <source>Choose Zendrel&apos;s folder</source>
        <translation>Zendrels Ordner wählen</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Suchen...</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>&amp;Replace...</source>
        <translation>&amp;Ersetzen...</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the message.</source>
        <translation>„%1“ kommt in der Nachricht nicht vor.</translation>
    </message>
    <message>
        <source>Check mess&amp;age</source>
        <translation>&amp;Nachricht prüfen</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systemvorgabe</translation>
    </message>
    <message>
        <source>The language could not be saved to %1 (%2).</source>
        <translation>Die Sprache konnte nicht in %1 gespeichert werden (%2).</translation>
    </message>
    <message>
        <source>the system&apos;s language</source>
        <translation>die Sprache des Systems</translation>
    </message>
    <message>
        <source>Ornaquil speaks %1 from its next start.</source>
        <translation>Ornaquil spricht ab dem nächsten Start %1.</translation>
    </message>
    <message>
        <source>This copy of Ornaquil was built without Hunspell, so it checks no spelling.</source>
        <translation>Diese Ornaquil-Ausgabe wurde ohne Hunspell gebaut, daher prüft sie keine Rechtschreibung.</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed (on Debian: hunspell-en-us, hunspell-de-de or another hunspell package).</source>
        <translation>Es ist kein Wörterbuch installiert (unter Debian: hunspell-de-de, hunspell-en-us oder ein anderes Hunspell-Paket).</translation>
    </message>
    <message>
        <source>The spelling dictionary can&apos;t be read.</source>
        <translation>Das Wörterbuch kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Spellin&amp;g</source>
        <translation>&amp;Rechtschreibung</translation>
    </message>
    <message>
        <source>Check spelling while &amp;typing</source>
        <translation>Rechtschreibung beim &amp;Tippen prüfen</translation>
    </message>
    <message>
        <source>Lang&amp;uage</source>
        <translation>Spr&amp;ache</translation>
    </message>
</context>
<context>
    <name>frmOutbox</name>
    <message>
        <source>Outbox</source>
        <translation>Postausgang</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>To</source>
        <translation>An</translation>
    </message>
    <message>
        <source>At</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Airtime</source>
        <translation>Sendezeit</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>Abgelegt</translation>
    </message>
    <message>
        <source>The messages waiting in Zendrel&apos;s outgoing folder</source>
        <translation>Die Nachrichten, die in Zendrels Ausgangsordner warten</translation>
    </message>
    <message>
        <source>Messages waiting to be sent</source>
        <translation>Nachrichten, die auf das Senden warten</translation>
    </message>
    <message>
        <source>&amp;Withdraw</source>
        <translation>&amp;Zurückholen</translation>
    </message>
    <message>
        <source>Take the selected message out of the outgoing folder before Zendrel sends it</source>
        <translation>Die gewählte Nachricht aus dem Ausgangsordner nehmen, bevor Zendrel sie sendet</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>At %1 and %2 baud</source>
        <translation>Mit %1 und %2 Baud</translation>
    </message>
    <message>
        <source>Over the limit of %1 bytes</source>
        <translation>Über der Grenze von %1 Bytes</translation>
    </message>
    <message>
        <source>Not a message in the host&apos;s layout: listed, never changed</source>
        <translation>Keine Nachricht im Format des Hostprogramms: aufgeführt, nie verändert</translation>
    </message>
    <message>
        <source>Airtime %1 / %2</source>
        <translation>Sendezeit %1 / %2</translation>
    </message>
    <message>
        <source>%1 The outbox is empty.</source>
        <translation>%1 Der Postausgang ist leer.</translation>
    </message>
    <message numerus="yes">
        <source>%n message(s), %1 bytes, airtime %2 at %3 baud, %4 at %5 baud</source>
        <translation>
            <numerusform>%n Nachricht, %1 Bytes, Sendezeit %2 mit %3 Baud, %4 mit %5 Baud</numerusform>
            <numerusform>%n Nachrichten, %1 Bytes, Sendezeit %2 mit %3 Baud, %4 mit %5 Baud</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n other file(s) not counted</source>
        <translation>
            <numerusform>; %n weitere Datei nicht gezählt</numerusform>
            <numerusform>; %n weitere Dateien nicht gezählt</numerusform>
        </translation>
    </message>
    <message>
        <source>A message is being written, so it was not opened; the file keeps it.</source>
        <translation>Es wird gerade eine Nachricht geschrieben, daher wurde sie nicht geöffnet; die Datei bewahrt sie auf.</translation>
    </message>
    <message>
        <source>%1 is no longer in the outgoing folder: Zendrel has most likely sent it already. Nothing was withdrawn.</source>
        <translation>%1 liegt nicht mehr im Ausgangsordner: Zendrel hat sie wohl schon gesendet. Nichts wurde zurückgeholt.</translation>
    </message>
    <message>
        <source>%1 could not be withdrawn (%2). It is still waiting to be sent.</source>
        <translation>%1 konnte nicht zurückgeholt werden (%2). Sie wartet weiter auf das Senden.</translation>
    </message>
    <message>
        <source>%1 is withdrawn: %2.</source>
        <translation>%1 ist zurückgeholt: %2.</translation>
    </message>
    <message>
        <source>Its header and body are back in the editor, ready to be changed and queued again.</source>
        <translation>Kopf und Text stehen wieder im Editor, bereit zum Ändern und erneuten Senden.</translation>
    </message>
    <message>
        <source>It is not a message in this program&apos;s layout, so it was not opened.</source>
        <translation>Es ist keine Nachricht im Format dieses Programms, daher wurde sie nicht geöffnet.</translation>
    </message>
    <message>
        <source>The name is not valid text: listed, never changed</source>
        <translation>Der Name ist kein gültiger Text: aufgeführt, nie verändert</translation>
    </message>
    <message>
        <source>A %1, not a file: listed, never opened or withdrawn</source>
        <translation>%1, keine Datei: aufgeführt, nie geöffnet oder zurückgeholt</translation>
    </message>
</context>
<context>
    <name>frmPath2Zendrel</name>
    <message>
        <source>Path to Zendrel</source>
        <translation>Pfad zu Zendrel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation variants="yes"><lengthvariant>Abbrechen</lengthvariant><lengthvariant>Abbruch</lengthvariant></translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Pick the folder Zendrel is installed in, then OK.</source>
        <translation>Wählen Sie den Ordner, in dem Zendrel installiert ist, dann OK.</translation>
    </message>
</context>
<context>
    <name>frmPersonal</name>
    <message>
        <source>Setup personal information</source>
        <translation>Persönliche Angaben</translation>
    </message>
    <message>
        <source>URL of homepage :</source>
        <translation>Homepage (URL):</translation>
    </message>
    <message>
        <source>Email address :</source>
        <translation>E-Mail-Adresse:</translation>
    </message>
    <message>
        <source>AX25 address :</source>
        <translation>AX.25-Adresse:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation variants="yes"><lengthvariant>Abbrechen</lengthvariant><lengthvariant>Abbruch</lengthvariant></translation>
    </message>
</context>
<context>
    <name>frmSaveFile</name>
    <message>
        <source>The message could not be saved as &quot;%1&quot; (%2). Choose another folder.</source>
        <translation>Die Nachricht konnte nicht als „%1“ gespeichert werden (%2). Wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>Save Message?</source>
        <translation>Nachricht speichern?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation variants="yes"><lengthvariant>Abbrechen</lengthvariant><lengthvariant>Abbruch</lengthvariant></translation>
    </message>
    <message>
        <source>Choosing OK will save your message as Ornaquil.txt in the specified folder. Clicking Cancel exits without saving your message.</source>
        <translation>OK speichert Ihre Nachricht als Ornaquil.txt im gewählten Ordner. Abbrechen beendet, ohne die Nachricht zu speichern.</translation>
    </message>
</context>
<context>
    <name>frmScrollingtext</name>
    <message>
        <source>Ornaquil Marquee             (IE 3.0 upwards)</source>
        <translation>Ornaquil Lauftext             (ab IE 3.0)</translation>
    </message>
    <message>
        <source>Specifies the width of the marquee as a percentage of the screen width</source>
        <translation>Breite des Lauftexts in Prozent der Bildschirmbreite</translation>
    </message>
    <message>
        <source>Specifies the height of the marquee as a percentage of the screen height</source>
        <translation>Höhe des Lauftexts in Prozent der Bildschirmhöhe</translation>
    </message>
    <message>
        <source>Specifies the space to the left and right of the marquee in pixels</source>
        <translation>Abstand links und rechts vom Lauftext in Pixeln</translation>
    </message>
    <message>
        <source>Specifies the space above and below the marquee in pixels</source>
        <translation>Abstand über und unter dem Lauftext in Pixeln</translation>
    </message>
    <message>
        <source>Sets the number of times that the text scrolls. The default is infinite.</source>
        <translation>Wie oft der Text durchläuft. Vorgabe: endlos.</translation>
    </message>
    <message>
        <source>Click to pick color</source>
        <translation>Klicken zum Wählen der Farbe</translation>
    </message>
    <message>
        <source>This specifies how the text moves in the marquee. If BEHAVIOR is set to scroll then the text starts hidden, scrolls on to the screen and off again before repeating. This is the default. Slide starts the hidden, scrolls it onto and across the screen, stopping it once it touches the other side. Alternate bounces the text back and forth within the marquee.</source>
        <translation>Wie sich der Text im Lauftext bewegt. Bei BEHAVIOR scroll beginnt der Text unsichtbar, läuft ins Bild und wieder hinaus und beginnt von vorn; das ist die Vorgabe. Slide beginnt unsichtbar, läuft ins Bild und hält an, sobald er die andere Seite berührt. Alternate lässt den Text im Lauftext hin und her pendeln.</translation>
    </message>
    <message>
        <source>Sets the way the text travels. Left moves it from the right edge towards the left, which is the default; Right moves it from the left edge towards the right.</source>
        <translation>Die Laufrichtung. Left bewegt den Text vom rechten Rand nach links (Vorgabe), Right vom linken Rand nach rechts.</translation>
    </message>
    <message>
        <source>Aligns the marquee to the top, middle or bottom of the text around it</source>
        <translation>Richtet den Lauftext oben, mittig oder unten am umgebenden Text aus</translation>
    </message>
    <message>
        <source>Defines the number of pixels between each successive redraw of the text</source>
        <translation>Um wie viele Pixel der Text bei jedem Neuzeichnen weiterrückt</translation>
    </message>
    <message>
        <source>Defines the number of milliseconds between each successive redraw of the text</source>
        <translation>Wie viele Millisekunden zwischen zwei Neuzeichnungen des Texts liegen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRUCH</translation>
    </message>
    <message>
        <source>Pick the background colour</source>
        <translation>Hintergrundfarbe wählen</translation>
    </message>
    <message>
        <source>Pick the text colour</source>
        <translation>Textfarbe wählen</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Verhalten</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Scrolling text</source>
        <translation>Lauftext</translation>
    </message>
    <message>
        <source>Marquee BG-Color</source>
        <translation>Lauftext Hintergrund</translation>
    </message>
    <message>
        <source>Marquee Fore-Color</source>
        <translation>Lauftext Textfarbe</translation>
    </message>
</context>
<context>
    <name>frmTables</name>
    <message>
        <source>Ornaquil Tables</source>
        <translation>Ornaquil Tabellen</translation>
    </message>
    <message>
        <source>Click to pick color</source>
        <translation>Klicken zum Wählen der Farbe</translation>
    </message>
    <message>
        <source>Space between text and border</source>
        <translation>Abstand zwischen Text und Rahmen</translation>
    </message>
    <message>
        <source>Width of the table relative to page width</source>
        <translation>Breite der Tabelle im Verhältnis zur Seitenbreite</translation>
    </message>
    <message>
        <source>Center table. </source>
        <translation>Tabelle zentr.</translation>
    </message>
    <message>
        <source>Center the table relative to page-width. Don&apos;t forget &lt;/CENTER&gt; to go to &quot;normal&quot; mode</source>
        <translation>Zentriert die Tabelle auf der Seite. &lt;/CENTER&gt; nicht vergessen, um zur „normalen“ Ausrichtung zurückzukehren</translation>
    </message>
    <message>
        <source>Center text.</source>
        <translation>Text zentr.</translation>
    </message>
    <message>
        <source>Center the text within the table</source>
        <translation>Zentriert den Text in der Tabelle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRUCH</translation>
    </message>
    <message>
        <source>Pick the table background colour</source>
        <translation>Hintergrundfarbe der Tabelle wählen</translation>
    </message>
    <message>
        <source>Pick the cell background colour</source>
        <translation>Hintergrundfarbe der Zelle wählen</translation>
    </message>
    <message>
        <source>Pick the font colour</source>
        <translation>Schriftfarbe wählen</translation>
    </message>
    <message>
        <source>Table background colour</source>
        <translation>Hintergrundfarbe der Tabelle</translation>
    </message>
    <message>
        <source>Cell padding</source>
        <translation>Innenabstand der Zelle</translation>
    </message>
    <message>
        <source>Cell spacing</source>
        <translation>Zellenabstand</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Width in percent</source>
        <translation>Breite in Prozent</translation>
    </message>
    <message>
        <source>Cell background colour</source>
        <translation>Hintergrundfarbe der Zelle</translation>
    </message>
    <message>
        <source>Font colour</source>
        <translation>Schriftfarbe</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Cell text</source>
        <translation>Zellentext</translation>
    </message>
    <message>
        <source>Sample of the table</source>
        <translation>Muster der Tabelle</translation>
    </message>
    <message>
        <source>Table background in the sample</source>
        <translation>Tabellenhintergrund im Muster</translation>
    </message>
</context>
<context>
    <name>frmWelcome</name>
    <message>
        <source>Welcome to Ornaquil</source>
        <translation>Willkommen bei Ornaquil</translation>
    </message>
    <message>
        <source>Ornaquil writes packet-radio mail and leaves it in Zendrel&apos;s outgoing mail folder. Tell it who you are and where Zendrel is; you can change both later in File, Setup.</source>
        <translation>Ornaquil schreibt Packet-Radio-Nachrichten und legt sie in Zendrels Postausgang ab. Sagen Sie ihm, wer Sie sind und wo Zendrel liegt; beides lässt sich später unter Datei, Einstellungen ändern.</translation>
    </message>
    <message>
        <source>Your &amp;callsign:</source>
        <translation>Ihr &amp;Rufzeichen:</translation>
    </message>
    <message>
        <source>for example PA3XYZ</source>
        <translation>zum Beispiel DL1XYZ</translation>
    </message>
    <message>
        <source>Your home &amp;BBS:</source>
        <translation>Ihre &amp;Heimatmailbox:</translation>
    </message>
    <message>
        <source>for example PI8ABC</source>
        <translation>zum Beispiel DB0ABC</translation>
    </message>
    <message>
        <source>Zendrel&apos;s folder (the host folder):</source>
        <translation>Zendrels Ordner (der Hostordner):</translation>
    </message>
    <message>
        <source>&amp;Another folder:</source>
        <translation>&amp;Anderer Ordner:</translation>
    </message>
    <message>
        <source>Another host folder</source>
        <translation>Anderer Hostordner</translation>
    </message>
    <message>
        <source>C&amp;hoose...</source>
        <translation>A&amp;uswählen...</translation>
    </message>
    <message>
        <source>Choose the host folder</source>
        <translation>Hostordner wählen</translation>
    </message>
    <message>
        <source>A &amp;demo host folder, to try Ornaquil out</source>
        <translation>Ein &amp;Demo-Hostordner zum Ausprobieren</translation>
    </message>
    <message>
        <source>S&amp;kip</source>
        <translation>Ü&amp;berspringen</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>&amp;Zendrel found in %1</source>
        <translation>&amp;Zendrel gefunden in %1</translation>
    </message>
    <message>
        <source>The folder %1 doesn&apos;t exist. Choose Zendrel&apos;s folder, or take the demo host folder.</source>
        <translation>Den Ordner %1 gibt es nicht. Wählen Sie Zendrels Ordner oder nehmen Sie den Demo-Hostordner.</translation>
    </message>
    <message>
        <source>The demo host folder %1 could not be made.</source>
        <translation>Der Demo-Hostordner %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The demo host folder %1 could not be made (%2).</source>
        <translation>Der Demo-Hostordner %1 konnte nicht angelegt werden (%2).</translation>
    </message>
</context>
<context>
    <name>frmWritemessage</name>
    <message>
        <source>Write a message</source>
        <translation>Nachricht schreiben</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Type can be P(ersonal) or B(ulletin)</source>
        <translation>Typ: P (persönlich) oder B (Bulletin)</translation>
    </message>
    <message>
        <source>To</source>
        <translation>An</translation>
    </message>
    <message>
        <source>The addressees callsign</source>
        <translation>Rufzeichen des Empfängers</translation>
    </message>
    <message>
        <source>Click to change to a bulletin</source>
        <translation>Klicken, um ein Bulletin zu schreiben</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>The addressees name</source>
        <translation>Name des Empfängers</translation>
    </message>
    <message>
        <source>At</source>
        <translation variants="yes"><lengthvariant>Adresse</lengthvariant><lengthvariant>Adr.</lengthvariant></translation>
    </message>
    <message>
        <source>Hierarchical address of the addressees BBS or an area in case of a bulletin</source>
        <translation>Hierarchische Adresse der Mailbox des Empfängers, bei einem Bulletin der Verteiler</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Write your subject here</source>
        <translation>Hier den Titel eintragen</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Click to edit your message in Ornaquil</source>
        <translation>Klicken, um die Nachricht in Ornaquil zu schreiben</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbruch</translation>
    </message>
    <message>
        <source>Address Book</source>
        <translation>Adressbuch</translation>
    </message>
    <message>
        <source>Click to paste the full address to the fields in the upper area</source>
        <translation>Klicken überträgt die ganze Adresse in die Felder oben</translation>
    </message>
    <message>
        <source>To callsign</source>
        <translation>An Rufzeichen</translation>
    </message>
    <message>
        <source>To bulletin topic</source>
        <translation>An Rubrik</translation>
    </message>
    <message>
        <source> Title can&apos;t be empty!!</source>
        <translation> Der Titel darf nicht leer sein!!</translation>
    </message>
    <message>
        <source>Message header</source>
        <translation>Nachrichtenkopf</translation>
    </message>
</context>
<context>
    <name>htmlcheck</name>
    <message>
        <source>&lt;%1&gt; is opened and never closed</source>
        <translation>&lt;%1&gt; wird geöffnet und nie geschlossen</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes a tag that is not open</source>
        <translation>&lt;/%1&gt; schließt ein Tag, das nicht offen ist</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes &lt;%1&gt; before a tag opened inside it is closed</source>
        <translation>&lt;/%1&gt; schließt &lt;%1&gt;, bevor ein darin geöffnetes Tag geschlossen ist</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is no tag a browser knows</source>
        <translation>&lt;%1&gt; ist kein Tag, das ein Browser kennt</translation>
    </message>
    <message>
        <source>a quoted value in &lt;%1&gt; never ends, so the rest of the message is taken for it</source>
        <translation>ein Wert in Anführungszeichen in &lt;%1&gt; endet nie, daher wird der Rest der Nachricht dafür gehalten</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The folder %1 could not be created. Ornaquil starts with its default settings.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden. Ornaquil startet mit seinen Standardeinstellungen.</translation>
    </message>
    <message>
        <source>Ornaquil can&apos;t tell whether it is started a second time (%1). Start it only once: two copies would write over each other&apos;s draft and settings.</source>
        <translation>Ornaquil kann nicht feststellen, ob es ein zweites Mal gestartet wird (%1). Starten Sie es nur einmal: zwei Kopien würden gegenseitig Entwurf und Einstellungen überschreiben.</translation>
    </message>
</context>
<context>
    <name>media</name>
    <message>
        <source>Ornaquil made a folder called %1 in your Zendrel folder.</source>
        <translation>Ornaquil hat in Ihrem Zendrel-Ordner einen Ordner %1 angelegt.</translation>
    </message>
    <message>
        <source>You don&apos;t have any midi-files there at the moment, Ornaquil returns to images.</source>
        <translation>Dort liegen im Moment keine MIDI-Dateien; Ornaquil kehrt zu den Bildern zurück.</translation>
    </message>
    <message>
        <source>You don&apos;t have any wave-files there at the moment, Ornaquil returns to images.</source>
        <translation>Dort liegen im Moment keine WAV-Dateien; Ornaquil kehrt zu den Bildern zurück.</translation>
    </message>
    <message>
        <source>Ornaquil could not make a folder called %1 in your Zendrel folder:</source>
        <translation>Ornaquil konnte in Ihrem Zendrel-Ordner keinen Ordner %1 anlegen:</translation>
    </message>
    <message>
        <source>Ornaquil can&apos;t find the folder %1 in your Zendrel folder:</source>
        <translation>Ornaquil findet den Ordner %1 in Ihrem Zendrel-Ordner nicht:</translation>
    </message>
</context>
<context>
    <name>modAboutBugfix</name>
    <message>
        <source>Ornaquil writes HTML mail for packet radio and hands it to Zendrel to send over the air.

Free software: GNU GPL 3 or later.
Thanks for using it, and 73!</source>
        <translation>Ornaquil schreibt HTML-Post für Packet Radio; Zendrel sendet sie.

Freie Software: GNU GPL 3 oder später.
Danke, und 73!</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>File exists</source>
        <translation>Datei existiert bereits</translation>
    </message>
    <message>
        <source>%1 can&apos;t be found.</source>
        <translation>%1 ist nicht zu finden.</translation>
    </message>
    <message>
        <source>Ornaquil doesn&apos;t open programs: %1</source>
        <translation>Ornaquil öffnet keine Programme: %1</translation>
    </message>
    <message>
        <source>Ornaquil doesn&apos;t open this address: %1</source>
        <translation>Ornaquil öffnet diese Adresse nicht: %1</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>nicht gefunden</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Ungültiges Argument</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Datei oder Ordner nicht vorhanden</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Ist ein Ordner</translation>
    </message>
</context>
<context>
    <name>preview</name>
    <message>
        <source>The preview page %1 can&apos;t be written (%2).</source>
        <translation>Die Vorschauseite %1 kann nicht geschrieben werden (%2).</translation>
    </message>
    <message>
        <source>The preview page %1 can&apos;t be opened: the desktop has no program for web pages.

Show the message in the live preview instead?</source>
        <translation>Die Vorschauseite %1 kann nicht geöffnet werden: Auf dem Desktop gibt es kein Programm für Webseiten.

Die Nachricht stattdessen in der Live-Vorschau zeigen?</translation>
    </message>
    <message>
        <source>&amp;Live preview</source>
        <translation>&amp;Live-Vorschau</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>referencecheck</name>
    <message>
        <source>These pictures and sounds are not in the folders of %1, so the readers of the message won&apos;t see or hear them:

%2</source>
        <translation>Diese Bilder und Klänge liegen nicht in den Ordnern von %1, die Leser der Nachricht werden sie also weder sehen noch hören:

%2</translation>
    </message>
    <message>
        <source>%1

Queue the message anyway?</source>
        <translation>%1

Die Nachricht trotzdem zum Senden ablegen?</translation>
    </message>
    <message>
        <source>&amp;Queue anyway</source>
        <translation>&amp;Trotzdem senden</translation>
    </message>
    <message>
        <source>&amp;Back to the editor</source>
        <translation>&amp;Zurück zum Editor</translation>
    </message>
    <message>
        <source>The message names no pictures or sounds of the host&apos;s folders.</source>
        <translation>Die Nachricht nennt keine Bilder oder Klänge aus den Ordnern des Hostprogramms.</translation>
    </message>
    <message>
        <source>Every picture and sound the message names is in the folders of %1.</source>
        <translation>Jedes Bild und jeder Klang, den die Nachricht nennt, liegt in den Ordnern von %1.</translation>
    </message>
    <message>
        <source>The HTML of the message has faults that change what its readers see:

%1</source>
        <translation>Das HTML der Nachricht hat Fehler, die ändern, was die Leser sehen:

%1</translation>
    </message>
    <message>
        <source>This copy of Ornaquil was built without HTML Tidy, so the HTML of the message is not checked.</source>
        <translation>Diese Ornaquil-Ausgabe wurde ohne HTML Tidy gebaut, daher wird das HTML der Nachricht nicht geprüft.</translation>
    </message>
    <message>
        <source>The HTML of the message has no faults that change what its readers see.</source>
        <translation>Das HTML der Nachricht hat keine Fehler, die ändern, was die Leser sehen.</translation>
    </message>
</context>
<context>
    <name>sendercheck</name>
    <message>
        <source>Your packet-radio address is empty, so nobody can answer this message.</source>
        <translation>Ihre Packet-Radio-Adresse ist leer, also kann niemand auf diese Nachricht antworten.</translation>
    </message>
    <message>
        <source>Your packet-radio address is still &quot;%1&quot;, so nobody can answer this message.</source>
        <translation>Ihre Packet-Radio-Adresse ist noch „%1“, also kann niemand auf diese Nachricht antworten.</translation>
    </message>
    <message>
        <source>Set your address in the personal information first?</source>
        <translation>Zuerst Ihre Adresse bei den persönlichen Angaben eintragen?</translation>
    </message>
    <message>
        <source>&amp;Queue anyway</source>
        <translation>&amp;Trotzdem senden</translation>
    </message>
    <message>
        <source>&amp;Set my address</source>
        <translation>&amp;Adresse eintragen</translation>
    </message>
</context>
<context>
    <name>setupfile</name>
    <message>
        <source>The file %1 could not be created.</source>
        <translation>Die Datei %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>Die Datei %1 konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>setupfiles</name>
    <message>
        <source>No text editor could be started for &quot;%1&quot;.</source>
        <translation>Für „%1“ konnte kein Texteditor gestartet werden.</translation>
    </message>
</context>
<context>
    <name>tagtoggles</name>
    <message>
        <source>End %1</source>
        <translation>%1 beenden</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Fett</translation>
    </message>
    <message>
        <source>&amp;Center</source>
        <translation>&amp;Zentriert</translation>
    </message>
    <message>
        <source>&amp;Hard Return</source>
        <translation>&amp;Trennlinie</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Kursiv</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>&amp;Liste</translation>
    </message>
    <message>
        <source>&amp;Paragraph</source>
        <translation>&amp;Absatz</translation>
    </message>
    <message>
        <source>&amp;Subscript</source>
        <translation>Tief&amp;gestellt</translation>
    </message>
    <message>
        <source>Supe&amp;rscript</source>
        <translation>&amp;Hochgestellt</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Unterstrichen</translation>
    </message>
</context>
<context>
    <name>textfiledialog</name>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
</context>
</TS>
