<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>Delivery</name>
    <message>
        <source>the message could not be built</source>
        <translation>het bericht kon niet worden opgebouwd</translation>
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
        <translation>Rechtsklik voor het menu</translation>
    </message>
    <message>
        <source>Menu key for menu</source>
        <translation>Menutoets voor het menu</translation>
    </message>
    <message>
        <source>Your message is queued in Zendrel. Select Send Message from the Edit menu for a new message or Exit to quit Ornaquil</source>
        <translation>Je bericht staat bij Zendrel klaar om te verzenden. Kies in het menu Bewerken „Bericht schrijven” voor een nieuw bericht, of Afsluiten om Ornaquil te sluiten</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>(no suggestions)</source>
        <translation>(geen suggesties)</translation>
    </message>
    <message>
        <source>&amp;Add to dictionary</source>
        <translation>&amp;Toevoegen aan woordenboek</translation>
    </message>
    <message>
        <source>I&amp;gnore</source>
        <translation>&amp;Negeren</translation>
    </message>
</context>
<context>
    <name>FontFrame</name>
    <message>
        <source>Font</source>
        <translation>Lettertype</translation>
    </message>
    <message>
        <source>Font size %1</source>
        <translation>Lettergrootte %1</translation>
    </message>
    <message>
        <source>Fontcolor</source>
        <translation variants="yes"><lengthvariant>Tekstkleur</lengthvariant><lengthvariant>Kleur</lengthvariant></translation>
    </message>
    <message>
        <source>Click to paste the font-color-tag</source>
        <translation>Klik om de tekstkleur-tag in te voegen</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rood</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Groen</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blauw</translation>
    </message>
    <message>
        <source>Backcolor</source>
        <translation variants="yes"><lengthvariant>Achtergrond</lengthvariant><lengthvariant>Achtergr.</lengthvariant><lengthvariant>Achter</lengthvariant></translation>
    </message>
    <message>
        <source>Click to paste the background-color-tag</source>
        <translation>Klik om de achtergrondkleur-tag in te voegen</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Midden</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Vet</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursief</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation variants="yes"><lengthvariant>Onderstreept</lengthvariant><lengthvariant>Onderstr.</lengthvariant></translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Alinea</translation>
    </message>
    <message>
        <source>HTML tags</source>
        <translation>HTML-tags</translation>
    </message>
</context>
<context>
    <name>LivePage</name>
    <message>
        <source>Scrolling text</source>
        <translation>Lichtkrant</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Geluid</translation>
    </message>
    <message numerus="yes">
        <source>(Tables of more than %n cells are shown without their grid here.)</source>
        <translation>
            <numerusform>(Tabellen met meer dan %n cel worden hier zonder raster getoond.)</numerusform>
            <numerusform>(Tabellen met meer dan %n cellen worden hier zonder raster getoond.)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(Tables nested more than %n levels deep are shown flat here.)</source>
        <translation>
            <numerusform>(Tabellen die meer dan %n niveau diep genest zijn, worden hier plat getoond.)</numerusform>
            <numerusform>(Tabellen die meer dan %n niveaus diep genest zijn, worden hier plat getoond.)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MediaBrowser</name>
    <message>
        <source>Drive:</source>
        <translation>Station:</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Map:</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Bestanden:</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>Miniatuur</translation>
    </message>
    <message>
        <source>Click to paste the image</source>
        <translation>Klik om de afbeelding in te voegen</translation>
    </message>
    <message>
        <source>Paste the image</source>
        <translation>Afbeelding invoegen</translation>
    </message>
    <message>
        <source>Play the sound</source>
        <translation>Geluid afspelen</translation>
    </message>
    <message>
        <source>Paste the sound tag</source>
        <translation>Geluidstag invoegen</translation>
    </message>
    <message>
        <source>Select a file and click the speaker to listen. Click the pen to paste the tag.</source>
        <translation>Kies een bestand en klik op de luidspreker om te luisteren. De pen voegt de tag in.</translation>
    </message>
</context>
<context>
    <name>Outbox</name>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>De map %1 bestaat niet.</translation>
    </message>
    <message>
        <source>No free name</source>
        <translation>Geen vrije naam</translation>
    </message>
    <message>
        <source>%1 is no longer in the outgoing folder.</source>
        <translation>%1 staat niet meer in de uitgaande map.</translation>
    </message>
    <message>
        <source>The folder %1 can&apos;t be made.</source>
        <translation>De map %1 kan niet worden aangemaakt.</translation>
    </message>
    <message>
        <source>The folder %1 can&apos;t be read (%2).</source>
        <translation>De map %1 kan niet worden gelezen (%2).</translation>
    </message>
    <message>
        <source>symbolic link</source>
        <translation>symbolische koppeling</translation>
    </message>
    <message>
        <source>named pipe</source>
        <translation>named pipe</translation>
    </message>
    <message>
        <source>device</source>
        <translation>apparaat</translation>
    </message>
    <message>
        <source>socket</source>
        <translation>socket</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>geen bestand</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>geen gewoon bestand</translation>
    </message>
</context>
<context>
    <name>ReadWrite2INI</name>
    <message>
        <source>The settings could not be saved to %1.</source>
        <translation>De instellingen konden niet in %1 worden opgeslagen.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1 (%2).</source>
        <translation>De instellingen konden niet in %1 worden opgeslagen (%2).</translation>
    </message>
</context>
<context>
    <name>SendFrame</name>
    <message>
        <source>Click icon to send</source>
        <translation variants="yes"><lengthvariant>Klik op het icoon om te verzenden</lengthvariant><lengthvariant>Klik om te verzenden</lengthvariant></translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>Bericht verzenden</translation>
    </message>
    <message>
        <source>Size and airtime</source>
        <translation>Grootte en zendtijd</translation>
    </message>
    <message>
        <source>every message number drawn is taken</source>
        <translation>elk getrokken berichtnummer is al bezet</translation>
    </message>
    <message>
        <source>no header.txt</source>
        <translation variants="yes"><lengthvariant>geen header.txt</lengthvariant><lengthvariant>kop ontbreekt</lengthvariant></translation>
    </message>
    <message>
        <source>Without a header.txt in the program folder the message can&apos;t be queued.</source>
        <translation>Zonder header.txt in de programmamap kan het bericht niet klaargezet worden.</translation>
    </message>
    <message>
        <source>Be sure to have a file called header.txt inthe Ornaquil folder.....</source>
        <translation>Zorg dat er een bestand header.txt in de Ornaquil-map staat.....</translation>
    </message>
    <message>
        <source>The message has not been queued: %1 can&apos;t be read (%2).</source>
        <translation>Het bericht is niet klaargezet: %1 kan niet worden gelezen (%2).</translation>
    </message>
    <message>
        <source>The message has not been queued: %1 can&apos;t be written (%2).</source>
        <translation>Het bericht is niet klaargezet: %1 kan niet worden geschreven (%2).</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Verzenden</translation>
    </message>
</context>
<context>
    <name>SendMeter</name>
    <message>
        <source>At %1 baud: %2 in %3, about %4.</source>
        <translation>Op %1 baud: %2 in %3, ongeveer %4.</translation>
    </message>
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
            <numerusform>%Ln uitzending</numerusform>
            <numerusform>%Ln uitzendingen</numerusform>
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
        <translation>%1 u %2 min</translation>
    </message>
    <message numerus="yes">
        <source>%Ln byte(s)</source>
        <translation>
            <numerusform>%Ln byte</numerusform>
            <numerusform>%Ln bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>OVER LIMIT</source>
        <translation>TE GROOT</translation>
    </message>
    <message numerus="yes">
        <source>The file the send icon would queue now: %Ln byte(s).</source>
        <translation>
            <numerusform>Het bestand dat het verzendicoon nu klaar zou zetten: %Ln byte.</numerusform>
            <numerusform>Het bestand dat het verzendicoon nu klaar zou zetten: %Ln bytes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Counted with a seven-digit message number, as almost every message gets; about one in a hundred gets a shorter one, up to 5 bytes less.</source>
        <translation>Geteld met een berichtnummer van zeven cijfers, zoals bijna elk bericht krijgt; ongeveer één op honderd krijgt een korter nummer, tot 5 bytes minder.</translation>
    </message>
    <message>
        <source>No size limit is set (MAXSIZE 0).</source>
        <translation>Er is geen maximale grootte ingesteld (MAXSIZE 0).</translation>
    </message>
    <message>
        <source>OVER THE LIMIT of %1 bytes by %2 bytes: many BBSs refuse it.</source>
        <translation>BOVEN DE GRENS van %1 bytes, %2 bytes te veel: veel BBS&apos;en weigeren het.</translation>
    </message>
    <message>
        <source>Within the limit of %1 bytes.</source>
        <translation>Binnen de grens van %1 bytes.</translation>
    </message>
    <message>
        <source>Forwarded compressed (B1/B2): about %1 bytes on the air, %2 at %3 baud, %4 at %5 baud.</source>
        <translation>Gecomprimeerd doorgestuurd (B1/B2): ongeveer %1 bytes in de lucht, %2 op %3 baud, %4 op %5 baud.</translation>
    </message>
    <message>
        <source>Click for the estimate when the host forwards compressed.</source>
        <translation>Klik voor de schatting als het hostprogramma gecomprimeerd doorstuurt.</translation>
    </message>
    <message>
        <source>Link: PACLEN %1, MAXFRAME %2, TXDELAY %3 ms, TXTAIL %4 ms, SLOTTIME %5 ms, PERSIST %6, %7.</source>
        <translation>Verbinding: PACLEN %1, MAXFRAME %2, TXDELAY %3 ms, TXTAIL %4 ms, SLOTTIME %5 ms, PERSIST %6, %7.</translation>
    </message>
    <message>
        <source>no digipeaters</source>
        <translation>geen digipeaters</translation>
    </message>
    <message numerus="yes">
        <source>%Ln digipeater(s)</source>
        <translation>
            <numerusform>%Ln digipeater</numerusform>
            <numerusform>%Ln digipeaters</numerusform>
        </translation>
    </message>
    <message>
        <source>Set them in the [AIRTIME] section of Ornaquil.ini.</source>
        <translation>In te stellen in de sectie [AIRTIME] van Ornaquil.ini.</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>Writes packet-radio mail messages in HTML and queues them into the outgoing mail folder of the Zendrel terminal program.</source>
        <translation>Schrijft packet-radioberichten in HTML en zet ze klaar in de uitgaande postmap van het terminalprogramma Zendrel.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Toont deze hulp.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.
</source>
        <translation>Onverwacht argument &apos;%1&apos;.
</translation>
    </message>
    <message>
        <source>Copyright 2026 The Ornaquil developers
License %1: GNU GPL version 3 or later &lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Copyright 2026 De ontwikkelaars van Ornaquil
Licentie %1: GNU GPL versie 3 of later &lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;.
Dit is vrije software: je mag haar wijzigen en verder verspreiden.
Er is GEEN GARANTIE, voor zover de wet dat toestaat.
</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Ornaquil</source>
        <translation>Over Ornaquil</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>mailto: %1</source>
        <translation>Mail naar %1</translation>
    </message>
    <message>
        <source>The address %1 can&apos;t be opened: the desktop has no program that opens it.</source>
        <translation>Het adres %1 kan niet worden geopend: het bureaublad heeft er geen programma voor.</translation>
    </message>
</context>
<context>
    <name>frmColorpicker</name>
    <message>
        <source>Click to paste the value </source>
        <translation>Klik om de waarde in te voegen</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rood</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Groen</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blauw</translation>
    </message>
    <message>
        <source>Paste the colour: %1</source>
        <translation>Kleur invoegen: %1</translation>
    </message>
    <message>
        <source>Colour picker</source>
        <translation>Kleurkiezer</translation>
    </message>
</context>
<context>
    <name>frmFind</name>
    <message>
        <source>Find</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>Zoe&amp;ken naar:</translation>
    </message>
    <message>
        <source>Replace &amp;with:</source>
        <translation>Vervangen &amp;door:</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Hoofdlettergevoelig</translation>
    </message>
    <message>
        <source>Whole w&amp;ords only</source>
        <translation>Alleen hele &amp;woorden</translation>
    </message>
    <message>
        <source>&amp;Find next</source>
        <translation>Volgende &amp;zoeken</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Vervangen</translation>
    </message>
    <message>
        <source>Replace &amp;all</source>
        <translation>&amp;Alles vervangen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Vervangen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the message.</source>
        <translation>&quot;%1&quot; staat niet in het bericht.</translation>
    </message>
    <message numerus="yes">
        <source>%n replaced.</source>
        <translation>
            <numerusform>%n vervangen.</numerusform>
            <numerusform>%n vervangen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmFontstyles</name>
    <message>
        <source>Font-styles</source>
        <translation>Lettertypen</translation>
    </message>
</context>
<context>
    <name>frmHTMLtags</name>
    <message>
        <source>HTML tags</source>
        <translation>HTML-tags</translation>
    </message>
</context>
<context>
    <name>frmLivePreview</name>
    <message>
        <source>Live preview</source>
        <translation>Live voorbeeld</translation>
    </message>
    <message>
        <source>Message as it will read</source>
        <translation>Het bericht zoals de lezer het ziet</translation>
    </message>
</context>
<context>
    <name>frmOpenFile</name>
    <message>
        <source>Open File</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Click on a filename for editing in Ornaquil</source>
        <translation>Klik op een bestandsnaam om het in Ornaquil te bewerken</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read (%2).</source>
        <translation>Het bestand &quot;%1&quot; kon niet worden gelezen (%2).</translation>
    </message>
</context>
<context>
    <name>frmOrnaquil</name>
    <message>
        <source>The draft of your message can&apos;t be written to %1 (%2), so it would be lost if Ornaquil stopped now. The message is still in the editor; Ornaquil keeps trying and says this again only after a draft has been written.</source>
        <translation>Het concept van je bericht kan niet naar %1 worden geschreven (%2); als Ornaquil nu stopt, gaat het verloren. Het bericht staat nog in de editor; Ornaquil blijft het proberen en meldt dit pas weer nadat er een concept is geschreven.</translation>
    </message>
    <message>
        <source>The draft of a message in %1 can&apos;t be read (%2).</source>
        <translation>Het berichtconcept in %1 kan niet worden gelezen (%2).</translation>
    </message>
    <message>
        <source>The draft of a message in %1 is not whole; it is kept as %2.</source>
        <translation>Het berichtconcept in %1 is niet compleet; het wordt bewaard als %2.</translation>
    </message>
    <message>
        <source>A message you were writing was kept on %1:

%2

Take it back into the editor?

No keeps it as the text file %3.</source>
        <translation>Een bericht waaraan je schreef, is bewaard op %1:

%2

Terughalen in de editor?

Nee bewaart het als tekstbestand %3.</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nee</translation>
    </message>
    <message>
        <source>The draft can&apos;t be kept as %1 (%2); it stays in %3 and is offered again at the next start.</source>
        <translation>Het concept kan niet als %1 worden bewaard (%2); het blijft in %3 en wordt bij de volgende start opnieuw aangeboden.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Instellingen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;Personal</source>
        <translation>&amp;Persoonlijk</translation>
    </message>
    <message>
        <source>&amp;Set Path to Zendrel</source>
        <translation>Pad naar &amp;Zendrel</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Edit a &amp;Message</source>
        <translation>&amp;Bericht schrijven</translation>
    </message>
    <message>
        <source>Edit a &amp;Text-file</source>
        <translation>&amp;Tekstbestand bewerken</translation>
    </message>
    <message>
        <source>Out&amp;box</source>
        <translation>&amp;Uitbak</translation>
    </message>
    <message>
        <source>Additional tokens</source>
        <translation>Extra tekens</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>&amp;Date Time stamp</source>
        <translation>&amp;Datum en tijd</translation>
    </message>
    <message>
        <source>&amp;E-mail</source>
        <translation>&amp;E-maillink</translation>
    </message>
    <message>
        <source>&amp;Homepage</source>
        <translation>&amp;Homepagelink</translation>
    </message>
    <message>
        <source>&amp;Marquee</source>
        <translation>&amp;Lichtkrant</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Voorbeeld</translation>
    </message>
    <message>
        <source>&amp;Signature</source>
        <translation>Handte&amp;kening</translation>
    </message>
    <message>
        <source>&amp;Tables</source>
        <translation>&amp;Tabel</translation>
    </message>
    <message>
        <source>&amp;Live preview</source>
        <translation>L&amp;ive voorbeeld</translation>
    </message>
    <message>
        <source>Fo&amp;nts</source>
        <translation>&amp;Lettertypen</translation>
    </message>
    <message>
        <source>Font &amp;Color</source>
        <translation>Tekst&amp;kleur</translation>
    </message>
    <message>
        <source>Font &amp;Size</source>
        <translation>Letter&amp;grootte</translation>
    </message>
    <message>
        <source>Font St&amp;yle</source>
        <translation>Letter&amp;type</translation>
    </message>
    <message>
        <source>&amp;Tags</source>
        <translation>&amp;Tags</translation>
    </message>
    <message>
        <source>&amp;Images</source>
        <translation>&amp;Afbeeldingen</translation>
    </message>
    <message>
        <source>&amp;Sounds</source>
        <translation>&amp;Geluiden</translation>
    </message>
    <message>
        <source>&amp;Midi</source>
        <translation>&amp;MIDI-bestanden</translation>
    </message>
    <message>
        <source>&amp;Wave</source>
        <translation>&amp;WAV-bestanden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over Ornaquil</translation>
    </message>
    <message>
        <source>&amp;Check for update on the Web </source>
        <translation>Op het web naar &amp;updates zoeken</translation>
    </message>
    <message>
        <source>&amp;PopUpMenu</source>
        <translation>&amp;Contextmenu</translation>
    </message>
    <message>
        <source>Copy </source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Cut </source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Date time stamp</source>
        <translation>Datum en tijd</translation>
    </message>
    <message>
        <source>E-Mail </source>
        <translation>E-maillink</translation>
    </message>
    <message>
        <source>Fontstyles</source>
        <translation>Lettertypen</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Homepagelink</translation>
    </message>
    <message>
        <source>Marquee </source>
        <translation>Lichtkrant</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Paste Quoted</source>
        <translation>Plakken als citaat</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Handtekening</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tabel</translation>
    </message>
    <message>
        <source>PopUpMenu</source>
        <translation>Contextmenu</translation>
    </message>
    <message>
        <source>Edit a Message</source>
        <translation>Bericht schrijven</translation>
    </message>
    <message>
        <source>The address %1 can&apos;t be opened: the desktop has no program that opens it.</source>
        <translation>Het adres %1 kan niet worden geopend: het bureaublad heeft er geen programma voor.</translation>
    </message>
    <message>
        <source>The help page %1 can&apos;t be opened: the desktop has no program for web pages. Open the file in a web browser to read it.</source>
        <translation>De helppagina %1 kan niet worden geopend: het bureaublad heeft geen programma voor webpagina&apos;s. Open het bestand in een webbrowser.</translation>
    </message>
    <message>
        <source>&amp;Queue the message</source>
        <translation>Bericht verzen&amp;den</translation>
    </message>
    <message>
        <source>Zendrel&apos;s folder %1 isn&apos;t there, so messages can&apos;t be sent yet. Choose the folder Zendrel is installed in.</source>
        <translation>De map van Zendrel, %1, is er niet, dus berichten kunnen nog niet worden verzonden. Kies de map waarin Zendrel is geïnstalleerd.</translation>
    </message>
    <message>
        <source>&amp;Choose Zendrel&apos;s folder...</source>
        <translation>Map van Zendrel &amp;kiezen...</translation>
    </message>
    <message>
        <source>Choose Zendrel&apos;s folder</source>
        <translation>Map van Zendrel kiezen</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Zoeken...</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>Verder zoe&amp;ken</translation>
    </message>
    <message>
        <source>&amp;Replace...</source>
        <translation>&amp;Vervangen...</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the message.</source>
        <translation>&quot;%1&quot; staat niet in het bericht.</translation>
    </message>
    <message>
        <source>Check mess&amp;age</source>
        <translation>Bericht &amp;controleren</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systeemstandaard</translation>
    </message>
    <message>
        <source>The language could not be saved to %1 (%2).</source>
        <translation>De taal kon niet in %1 worden opgeslagen (%2).</translation>
    </message>
    <message>
        <source>the system&apos;s language</source>
        <translation>de taal van het systeem</translation>
    </message>
    <message>
        <source>Ornaquil speaks %1 from its next start.</source>
        <translation>Ornaquil spreekt vanaf de volgende start %1.</translation>
    </message>
    <message>
        <source>This copy of Ornaquil was built without Hunspell, so it checks no spelling.</source>
        <translation>Deze versie van Ornaquil is gebouwd zonder Hunspell, dus er wordt geen spelling gecontroleerd.</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed (on Debian: hunspell-en-us, hunspell-de-de or another hunspell package).</source>
        <translation>Er is geen woordenboek geïnstalleerd (op Debian: hunspell-nl, hunspell-en-us of een ander hunspell-pakket).</translation>
    </message>
    <message>
        <source>The spelling dictionary can&apos;t be read.</source>
        <translation>Het woordenboek kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>Spellin&amp;g</source>
        <translation>&amp;Spelling</translation>
    </message>
    <message>
        <source>Check spelling while &amp;typing</source>
        <translation>Spelling controleren tijdens het &amp;typen</translation>
    </message>
    <message>
        <source>Lang&amp;uage</source>
        <translation>T&amp;aal</translation>
    </message>
</context>
<context>
    <name>frmOutbox</name>
    <message>
        <source>Outbox</source>
        <translation>Uitbak</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Soort</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>At</source>
        <translation>@ BBS</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Airtime</source>
        <translation>Zendtijd</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>Klaargezet</translation>
    </message>
    <message>
        <source>The messages waiting in Zendrel&apos;s outgoing folder</source>
        <translation>De berichten die in de uitgaande map van Zendrel wachten</translation>
    </message>
    <message>
        <source>Messages waiting to be sent</source>
        <translation>Berichten die op verzending wachten</translation>
    </message>
    <message>
        <source>&amp;Withdraw</source>
        <translation>&amp;Terughalen</translation>
    </message>
    <message>
        <source>Take the selected message out of the outgoing folder before Zendrel sends it</source>
        <translation>Haal het gekozen bericht uit de uitgaande map voordat Zendrel het verzendt</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>At %1 and %2 baud</source>
        <translation>Op %1 en %2 baud</translation>
    </message>
    <message>
        <source>Over the limit of %1 bytes</source>
        <translation>Boven de grens van %1 bytes</translation>
    </message>
    <message>
        <source>Not a message in the host&apos;s layout: listed, never changed</source>
        <translation>Geen bericht in de opmaak van het hostprogramma: getoond, nooit gewijzigd</translation>
    </message>
    <message>
        <source>Airtime %1 / %2</source>
        <translation>Zendtijd %1 / %2</translation>
    </message>
    <message>
        <source>%1 The outbox is empty.</source>
        <translation>%1 De uitbak is leeg.</translation>
    </message>
    <message numerus="yes">
        <source>%n message(s), %1 bytes, airtime %2 at %3 baud, %4 at %5 baud</source>
        <translation>
            <numerusform>%n bericht, %1 bytes, zendtijd %2 op %3 baud, %4 op %5 baud</numerusform>
            <numerusform>%n berichten, %1 bytes, zendtijd %2 op %3 baud, %4 op %5 baud</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n other file(s) not counted</source>
        <translation>
            <numerusform>; %n ander bestand niet meegeteld</numerusform>
            <numerusform>; %n andere bestanden niet meegeteld</numerusform>
        </translation>
    </message>
    <message>
        <source>A message is being written, so it was not opened; the file keeps it.</source>
        <translation>Er wordt een bericht geschreven, daarom is het niet geopend; het bestand bewaart het.</translation>
    </message>
    <message>
        <source>%1 is no longer in the outgoing folder: Zendrel has most likely sent it already. Nothing was withdrawn.</source>
        <translation>%1 staat niet meer in de uitgaande map: Zendrel heeft het waarschijnlijk al verzonden. Er is niets teruggehaald.</translation>
    </message>
    <message>
        <source>%1 could not be withdrawn (%2). It is still waiting to be sent.</source>
        <translation>%1 kon niet worden teruggehaald (%2). Het wacht nog steeds op verzending.</translation>
    </message>
    <message>
        <source>%1 is withdrawn: %2.</source>
        <translation>%1 is teruggehaald: %2.</translation>
    </message>
    <message>
        <source>Its header and body are back in the editor, ready to be changed and queued again.</source>
        <translation>De kop en de tekst staan weer in de editor, klaar om te wijzigen en opnieuw klaar te zetten.</translation>
    </message>
    <message>
        <source>It is not a message in this program&apos;s layout, so it was not opened.</source>
        <translation>Het is geen bericht in de opmaak van dit programma, daarom is het niet geopend.</translation>
    </message>
    <message>
        <source>The name is not valid text: listed, never changed</source>
        <translation>De naam is geen geldige tekst: getoond, nooit gewijzigd</translation>
    </message>
    <message>
        <source>A %1, not a file: listed, never opened or withdrawn</source>
        <translation>Een %1, geen bestand: getoond, nooit geopend of teruggehaald</translation>
    </message>
</context>
<context>
    <name>frmPath2Zendrel</name>
    <message>
        <source>Path to Zendrel</source>
        <translation>Pad naar Zendrel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Pick the folder Zendrel is installed in, then OK.</source>
        <translation>Kies de map waarin Zendrel is geïnstalleerd en daarna OK.</translation>
    </message>
</context>
<context>
    <name>frmPersonal</name>
    <message>
        <source>Setup personal information</source>
        <translation>Persoonlijke gegevens</translation>
    </message>
    <message>
        <source>URL of homepage :</source>
        <translation>URL van homepage:</translation>
    </message>
    <message>
        <source>Email address :</source>
        <translation>E-mailadres:</translation>
    </message>
    <message>
        <source>AX25 address :</source>
        <translation>AX.25-adres:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>frmSaveFile</name>
    <message>
        <source>The message could not be saved as &quot;%1&quot; (%2). Choose another folder.</source>
        <translation>Het bericht kon niet als &quot;%1&quot; worden bewaard (%2). Kies een andere map.</translation>
    </message>
    <message>
        <source>Save Message?</source>
        <translation>Bericht bewaren?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Choosing OK will save your message as Ornaquil.txt in the specified folder. Clicking Cancel exits without saving your message.</source>
        <translation>OK bewaart je bericht als Ornaquil.txt in de gekozen map. Annuleren sluit af zonder je bericht te bewaren.</translation>
    </message>
</context>
<context>
    <name>frmScrollingtext</name>
    <message>
        <source>Ornaquil Marquee             (IE 3.0 upwards)</source>
        <translation>Ornaquil lichtkrant             (vanaf IE 3.0)</translation>
    </message>
    <message>
        <source>Specifies the width of the marquee as a percentage of the screen width</source>
        <translation>Breedte van de lichtkrant in procenten van de schermbreedte</translation>
    </message>
    <message>
        <source>Specifies the height of the marquee as a percentage of the screen height</source>
        <translation>Hoogte van de lichtkrant in procenten van de schermhoogte</translation>
    </message>
    <message>
        <source>Specifies the space to the left and right of the marquee in pixels</source>
        <translation>Ruimte links en rechts van de lichtkrant in pixels</translation>
    </message>
    <message>
        <source>Specifies the space above and below the marquee in pixels</source>
        <translation>Ruimte boven en onder de lichtkrant in pixels</translation>
    </message>
    <message>
        <source>Sets the number of times that the text scrolls. The default is infinite.</source>
        <translation>Hoe vaak de tekst voorbijschuift. Standaard: eindeloos.</translation>
    </message>
    <message>
        <source>Click to pick color</source>
        <translation>Klik om een kleur te kiezen</translation>
    </message>
    <message>
        <source>This specifies how the text moves in the marquee. If BEHAVIOR is set to scroll then the text starts hidden, scrolls on to the screen and off again before repeating. This is the default. Slide starts the hidden, scrolls it onto and across the screen, stopping it once it touches the other side. Alternate bounces the text back and forth within the marquee.</source>
        <translation>Hoe de tekst in de lichtkrant beweegt. Met BEHAVIOR scroll begint de tekst onzichtbaar, schuift het beeld in en weer uit en begint opnieuw; dat is de standaard. Slide begint onzichtbaar, schuift het beeld in en stopt zodra de tekst de andere kant raakt. Alternate laat de tekst heen en weer kaatsen binnen de lichtkrant.</translation>
    </message>
    <message>
        <source>Sets the way the text travels. Left moves it from the right edge towards the left, which is the default; Right moves it from the left edge towards the right.</source>
        <translation>De richting van de tekst. Left beweegt hem van de rechterrand naar links (standaard), Right van de linkerrand naar rechts.</translation>
    </message>
    <message>
        <source>Aligns the marquee to the top, middle or bottom of the text around it</source>
        <translation>Lijnt de lichtkrant uit op de boven-, midden- of onderkant van de tekst eromheen</translation>
    </message>
    <message>
        <source>Defines the number of pixels between each successive redraw of the text</source>
        <translation>Het aantal pixels dat de tekst per keer opschuift</translation>
    </message>
    <message>
        <source>Defines the number of milliseconds between each successive redraw of the text</source>
        <translation>Het aantal milliseconden tussen twee keer tekenen van de tekst</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation variants="yes"><lengthvariant>ANNULEER</lengthvariant><lengthvariant>STOP</lengthvariant></translation>
    </message>
    <message>
        <source>Pick the background colour</source>
        <translation>Achtergrondkleur kiezen</translation>
    </message>
    <message>
        <source>Pick the text colour</source>
        <translation>Tekstkleur kiezen</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Gedrag</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richting</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Uitlijning</translation>
    </message>
    <message>
        <source>Scrolling text</source>
        <translation>Lichtkrant</translation>
    </message>
    <message>
        <source>Marquee BG-Color</source>
        <translation>Lichtkrant achtergrond</translation>
    </message>
    <message>
        <source>Marquee Fore-Color</source>
        <translation>Lichtkrant tekstkleur</translation>
    </message>
</context>
<context>
    <name>frmTables</name>
    <message>
        <source>Ornaquil Tables</source>
        <translation>Ornaquil tabellen</translation>
    </message>
    <message>
        <source>Click to pick color</source>
        <translation>Klik om een kleur te kiezen</translation>
    </message>
    <message>
        <source>Space between text and border</source>
        <translation>Ruimte tussen tekst en rand</translation>
    </message>
    <message>
        <source>Width of the table relative to page width</source>
        <translation>Breedte van de tabel ten opzichte van de paginabreedte</translation>
    </message>
    <message>
        <source>Center table. </source>
        <translation>Tabel centr.</translation>
    </message>
    <message>
        <source>Center the table relative to page-width. Don&apos;t forget &lt;/CENTER&gt; to go to &quot;normal&quot; mode</source>
        <translation>Centreert de tabel op de pagina. Vergeet &lt;/CENTER&gt; niet om terug te gaan naar de &quot;normale&quot; stand</translation>
    </message>
    <message>
        <source>Center text.</source>
        <translation>Tekst centr.</translation>
    </message>
    <message>
        <source>Center the text within the table</source>
        <translation>Centreert de tekst in de tabel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation variants="yes"><lengthvariant>ANNULEER</lengthvariant><lengthvariant>STOP</lengthvariant></translation>
    </message>
    <message>
        <source>Pick the table background colour</source>
        <translation>Achtergrondkleur van de tabel kiezen</translation>
    </message>
    <message>
        <source>Pick the cell background colour</source>
        <translation>Achtergrondkleur van de cel kiezen</translation>
    </message>
    <message>
        <source>Pick the font colour</source>
        <translation>Tekstkleur kiezen</translation>
    </message>
    <message>
        <source>Table background colour</source>
        <translation>Achtergrondkleur van de tabel</translation>
    </message>
    <message>
        <source>Cell padding</source>
        <translation>Celmarge</translation>
    </message>
    <message>
        <source>Cell spacing</source>
        <translation>Celafstand</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Rand</translation>
    </message>
    <message>
        <source>Width in percent</source>
        <translation>Breedte in procenten</translation>
    </message>
    <message>
        <source>Cell background colour</source>
        <translation>Achtergrondkleur van de cel</translation>
    </message>
    <message>
        <source>Font colour</source>
        <translation>Tekstkleur</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Lettergrootte</translation>
    </message>
    <message>
        <source>Cell text</source>
        <translation>Celtekst</translation>
    </message>
    <message>
        <source>Sample of the table</source>
        <translation>Voorbeeld van de tabel</translation>
    </message>
    <message>
        <source>Table background in the sample</source>
        <translation>Tabelachtergrond in het voorbeeld</translation>
    </message>
</context>
<context>
    <name>frmWelcome</name>
    <message>
        <source>Welcome to Ornaquil</source>
        <translation>Welkom bij Ornaquil</translation>
    </message>
    <message>
        <source>Ornaquil writes packet-radio mail and leaves it in Zendrel&apos;s outgoing mail folder. Tell it who you are and where Zendrel is; you can change both later in File, Setup.</source>
        <translation>Ornaquil schrijft packet-radioberichten en zet ze in de uitgaande postmap van Zendrel. Vertel wie je bent en waar Zendrel staat; je kunt beide later wijzigen via Bestand, Instellingen.</translation>
    </message>
    <message>
        <source>Your &amp;callsign:</source>
        <translation>Je &amp;roepnaam:</translation>
    </message>
    <message>
        <source>for example PA3XYZ</source>
        <translation>bijvoorbeeld PA3XYZ</translation>
    </message>
    <message>
        <source>Your home &amp;BBS:</source>
        <translation>Je thuis-&amp;BBS:</translation>
    </message>
    <message>
        <source>for example PI8ABC</source>
        <translation>bijvoorbeeld PI8ABC</translation>
    </message>
    <message>
        <source>Zendrel&apos;s folder (the host folder):</source>
        <translation>Map van Zendrel (de hostmap):</translation>
    </message>
    <message>
        <source>&amp;Another folder:</source>
        <translation>&amp;Andere map:</translation>
    </message>
    <message>
        <source>Another host folder</source>
        <translation>Andere hostmap</translation>
    </message>
    <message>
        <source>C&amp;hoose...</source>
        <translation>&amp;Kiezen...</translation>
    </message>
    <message>
        <source>Choose the host folder</source>
        <translation>Hostmap kiezen</translation>
    </message>
    <message>
        <source>A &amp;demo host folder, to try Ornaquil out</source>
        <translation>Een &amp;demo-hostmap om Ornaquil uit te proberen</translation>
    </message>
    <message>
        <source>S&amp;kip</source>
        <translation>&amp;Overslaan</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>&amp;Zendrel found in %1</source>
        <translation>&amp;Zendrel gevonden in %1</translation>
    </message>
    <message>
        <source>The folder %1 doesn&apos;t exist. Choose Zendrel&apos;s folder, or take the demo host folder.</source>
        <translation>De map %1 bestaat niet. Kies de map van Zendrel, of neem de demo-hostmap.</translation>
    </message>
    <message>
        <source>The demo host folder %1 could not be made.</source>
        <translation>De demo-hostmap %1 kon niet worden aangemaakt.</translation>
    </message>
    <message>
        <source>The demo host folder %1 could not be made (%2).</source>
        <translation>De demo-hostmap %1 kon niet worden aangemaakt (%2).</translation>
    </message>
</context>
<context>
    <name>frmWritemessage</name>
    <message>
        <source>Write a message</source>
        <translation>Bericht schrijven</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Soort</translation>
    </message>
    <message>
        <source>Type can be P(ersonal) or B(ulletin)</source>
        <translation>Soort: P (persoonlijk) of B (bulletin)</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>The addressees callsign</source>
        <translation>Roepnaam van de geadresseerde</translation>
    </message>
    <message>
        <source>Click to change to a bulletin</source>
        <translation>Klik om een bulletin te schrijven</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>The addressees name</source>
        <translation>Naam van de geadresseerde</translation>
    </message>
    <message>
        <source>At</source>
        <translation>@ BBS</translation>
    </message>
    <message>
        <source>Hierarchical address of the addressees BBS or an area in case of a bulletin</source>
        <translation>Hiërarchisch adres van de BBS van de geadresseerde, of bij een bulletin het verspreidingsgebied</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Write your subject here</source>
        <translation>Schrijf hier je onderwerp</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Click to edit your message in Ornaquil</source>
        <translation>Klik om je bericht in Ornaquil te schrijven</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation variants="yes"><lengthvariant>&amp;Annuleer</lengthvariant><lengthvariant>&amp;Stop</lengthvariant></translation>
    </message>
    <message>
        <source>Address Book</source>
        <translation>Adresboek</translation>
    </message>
    <message>
        <source>Click to paste the full address to the fields in the upper area</source>
        <translation>Klik om het volledige adres in de velden hierboven te zetten</translation>
    </message>
    <message>
        <source>To callsign</source>
        <translation>Aan roepnaam</translation>
    </message>
    <message>
        <source>To bulletin topic</source>
        <translation>Aan rubriek</translation>
    </message>
    <message>
        <source> Title can&apos;t be empty!!</source>
        <translation> De titel mag niet leeg zijn!!</translation>
    </message>
    <message>
        <source>Message header</source>
        <translation>Berichtkop</translation>
    </message>
</context>
<context>
    <name>htmlcheck</name>
    <message>
        <source>&lt;%1&gt; is opened and never closed</source>
        <translation>&lt;%1&gt; wordt geopend en nooit gesloten</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes a tag that is not open</source>
        <translation>&lt;/%1&gt; sluit een tag die niet open is</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes &lt;%1&gt; before a tag opened inside it is closed</source>
        <translation>&lt;/%1&gt; sluit &lt;%1&gt; voordat een daarbinnen geopende tag gesloten is</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is no tag a browser knows</source>
        <translation>&lt;%1&gt; is geen tag die een browser kent</translation>
    </message>
    <message>
        <source>a quoted value in &lt;%1&gt; never ends, so the rest of the message is taken for it</source>
        <translation>een waarde tussen aanhalingstekens in &lt;%1&gt; eindigt nooit, dus de rest van het bericht wordt ervoor aangezien</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Regel %1: %2</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The folder %1 could not be created. Ornaquil starts with its default settings.</source>
        <translation>De map %1 kon niet worden aangemaakt. Ornaquil start met de standaardinstellingen.</translation>
    </message>
    <message>
        <source>Ornaquil can&apos;t tell whether it is started a second time (%1). Start it only once: two copies would write over each other&apos;s draft and settings.</source>
        <translation>Ornaquil kan niet nagaan of het een tweede keer wordt gestart (%1). Start het maar één keer: twee kopieën zouden elkaars concept en instellingen overschrijven.</translation>
    </message>
</context>
<context>
    <name>media</name>
    <message>
        <source>Ornaquil made a folder called %1 in your Zendrel folder.</source>
        <translation>Ornaquil heeft in je Zendrel-map een map %1 aangemaakt.</translation>
    </message>
    <message>
        <source>You don&apos;t have any midi-files there at the moment, Ornaquil returns to images.</source>
        <translation>Er staan op dit moment geen MIDI-bestanden in; Ornaquil gaat terug naar de afbeeldingen.</translation>
    </message>
    <message>
        <source>You don&apos;t have any wave-files there at the moment, Ornaquil returns to images.</source>
        <translation>Er staan op dit moment geen WAV-bestanden in; Ornaquil gaat terug naar de afbeeldingen.</translation>
    </message>
    <message>
        <source>Ornaquil could not make a folder called %1 in your Zendrel folder:</source>
        <translation>Ornaquil kon in je Zendrel-map geen map %1 aanmaken:</translation>
    </message>
    <message>
        <source>Ornaquil can&apos;t find the folder %1 in your Zendrel folder:</source>
        <translation>Ornaquil kan de map %1 in je Zendrel-map niet vinden:</translation>
    </message>
</context>
<context>
    <name>modAboutBugfix</name>
    <message>
        <source>Ornaquil writes HTML mail for packet radio and hands it to Zendrel to send over the air.

Free software: GNU GPL 3 or later.
Thanks for using it, and 73!</source>
        <translation>Ornaquil schrijft HTML-berichten voor packet radio en geeft ze aan Zendrel om uit te zenden.

Vrije software: GNU GPL 3 of later.
Bedankt voor het gebruik, en 73!</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>File exists</source>
        <translation>Bestand bestaat al</translation>
    </message>
    <message>
        <source>%1 can&apos;t be found.</source>
        <translation>%1 is niet te vinden.</translation>
    </message>
    <message>
        <source>Ornaquil doesn&apos;t open programs: %1</source>
        <translation>Ornaquil opent geen programma&apos;s: %1</translation>
    </message>
    <message>
        <source>Ornaquil doesn&apos;t open this address: %1</source>
        <translation>Ornaquil opent dit adres niet: %1</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>niet gevonden</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Ongeldig argument</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Bestand of map bestaat niet</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Is een map</translation>
    </message>
</context>
<context>
    <name>preview</name>
    <message>
        <source>The preview page %1 can&apos;t be written (%2).</source>
        <translation>De voorbeeldpagina %1 kan niet worden geschreven (%2).</translation>
    </message>
    <message>
        <source>The preview page %1 can&apos;t be opened: the desktop has no program for web pages.

Show the message in the live preview instead?</source>
        <translation>De voorbeeldpagina %1 kan niet worden geopend: het bureaublad heeft geen programma voor webpagina&apos;s.

Het bericht in plaats daarvan in het live voorbeeld tonen?</translation>
    </message>
    <message>
        <source>&amp;Live preview</source>
        <translation>&amp;Live voorbeeld</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
</context>
<context>
    <name>referencecheck</name>
    <message>
        <source>These pictures and sounds are not in the folders of %1, so the readers of the message won&apos;t see or hear them:

%2</source>
        <translation>Deze afbeeldingen en geluiden staan niet in de mappen van %1, dus de lezers van het bericht zien of horen ze niet:

%2</translation>
    </message>
    <message>
        <source>%1

Queue the message anyway?</source>
        <translation>%1

Het bericht toch klaarzetten?</translation>
    </message>
    <message>
        <source>&amp;Queue anyway</source>
        <translation>&amp;Toch verzenden</translation>
    </message>
    <message>
        <source>&amp;Back to the editor</source>
        <translation>Te&amp;rug naar de editor</translation>
    </message>
    <message>
        <source>The message names no pictures or sounds of the host&apos;s folders.</source>
        <translation>Het bericht noemt geen afbeeldingen of geluiden uit de mappen van het hostprogramma.</translation>
    </message>
    <message>
        <source>Every picture and sound the message names is in the folders of %1.</source>
        <translation>Elke afbeelding en elk geluid dat het bericht noemt, staat in de mappen van %1.</translation>
    </message>
    <message>
        <source>The HTML of the message has faults that change what its readers see:

%1</source>
        <translation>De HTML van het bericht bevat fouten die veranderen wat de lezers zien:

%1</translation>
    </message>
    <message>
        <source>This copy of Ornaquil was built without HTML Tidy, so the HTML of the message is not checked.</source>
        <translation>Deze versie van Ornaquil is gebouwd zonder HTML Tidy, dus de HTML van het bericht wordt niet gecontroleerd.</translation>
    </message>
    <message>
        <source>The HTML of the message has no faults that change what its readers see.</source>
        <translation>De HTML van het bericht bevat geen fouten die veranderen wat de lezers zien.</translation>
    </message>
</context>
<context>
    <name>sendercheck</name>
    <message>
        <source>Your packet-radio address is empty, so nobody can answer this message.</source>
        <translation>Je packet-radioadres is leeg, dus niemand kan op dit bericht antwoorden.</translation>
    </message>
    <message>
        <source>Your packet-radio address is still &quot;%1&quot;, so nobody can answer this message.</source>
        <translation>Je packet-radioadres is nog &quot;%1&quot;, dus niemand kan op dit bericht antwoorden.</translation>
    </message>
    <message>
        <source>Set your address in the personal information first?</source>
        <translation>Eerst je adres invullen bij de persoonlijke gegevens?</translation>
    </message>
    <message>
        <source>&amp;Queue anyway</source>
        <translation>&amp;Toch verzenden</translation>
    </message>
    <message>
        <source>&amp;Set my address</source>
        <translation>&amp;Adres invullen</translation>
    </message>
</context>
<context>
    <name>setupfile</name>
    <message>
        <source>The file %1 could not be created.</source>
        <translation>Het bestand %1 kon niet worden aangemaakt.</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>Het bestand %1 kon niet worden gelezen.</translation>
    </message>
</context>
<context>
    <name>setupfiles</name>
    <message>
        <source>No text editor could be started for &quot;%1&quot;.</source>
        <translation>Er kon geen teksteditor worden gestart voor &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>tagtoggles</name>
    <message>
        <source>End %1</source>
        <translation>%1 beëindigen</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Vet</translation>
    </message>
    <message>
        <source>&amp;Center</source>
        <translation>&amp;Midden</translation>
    </message>
    <message>
        <source>&amp;Hard Return</source>
        <translation>&amp;Horizontale lijn</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Cursief</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>&amp;Lijst</translation>
    </message>
    <message>
        <source>&amp;Paragraph</source>
        <translation>&amp;Alinea</translation>
    </message>
    <message>
        <source>&amp;Subscript</source>
        <translation>Verlaa&amp;gd</translation>
    </message>
    <message>
        <source>Supe&amp;rscript</source>
        <translation>Verh&amp;oogd</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>Onder&amp;streept</translation>
    </message>
</context>
<context>
    <name>textfiledialog</name>
    <message>
        <source>Drive</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Map</translation>
    </message>
</context>
</TS>
