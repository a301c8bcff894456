<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Delivery</name>
    <message>
        <source>the message could not be built</source>
        <translation>non è stato possibile comporre il messaggio</translation>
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
        <translation>Clic destro per il menu</translation>
    </message>
    <message>
        <source>Menu key for menu</source>
        <translation>Tasto Menu per il menu</translation>
    </message>
    <message>
        <source>Your message is queued in Zendrel. Select Send Message from the Edit menu for a new message or Exit to quit Ornaquil</source>
        <translation>Il messaggio è in coda in Zendrel. Scegli «Scrivi un messaggio» dal menu Modifica per un nuovo messaggio, oppure Esci per chiudere Ornaquil</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>(no suggestions)</source>
        <translation>(nessun suggerimento)</translation>
    </message>
    <message>
        <source>&amp;Add to dictionary</source>
        <translation>&amp;Aggiungi al dizionario</translation>
    </message>
    <message>
        <source>I&amp;gnore</source>
        <translation>&amp;Ignora</translation>
    </message>
</context>
<context>
    <name>FontFrame</name>
    <message>
        <source>Font</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>Font size %1</source>
        <translation>Dimensione carattere %1</translation>
    </message>
    <message>
        <source>Fontcolor</source>
        <translation variants="yes"><lengthvariant>Colore</lengthvariant><lengthvariant>Col.</lengthvariant></translation>
    </message>
    <message>
        <source>Click to paste the font-color-tag</source>
        <translation>Clicca per inserire il tag del colore del testo</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Backcolor</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>Click to paste the background-color-tag</source>
        <translation>Clicca per inserire il tag del colore di sfondo</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrato</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation variants="yes"><lengthvariant>Grassetto</lengthvariant><lengthvariant>Grass.</lengthvariant></translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Corsivo</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation variants="yes"><lengthvariant>Sottolineato</lengthvariant><lengthvariant>Sottol.</lengthvariant></translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation variants="yes"><lengthvariant>Paragrafo</lengthvariant><lengthvariant>Parag.</lengthvariant></translation>
    </message>
    <message>
        <source>HTML tags</source>
        <translation>Tag HTML</translation>
    </message>
</context>
<context>
    <name>LivePage</name>
    <message>
        <source>Scrolling text</source>
        <translation>Testo scorrevole</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Suono</translation>
    </message>
    <message numerus="yes">
        <source>(Tables of more than %n cells are shown without their grid here.)</source>
        <translation>
            <numerusform>(Le tabelle con più di %n cella sono mostrate qui senza griglia.)</numerusform>
            <numerusform>(Le tabelle con più di %n celle sono mostrate qui senza griglia.)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(Tables nested more than %n levels deep are shown flat here.)</source>
        <translation>
            <numerusform>(Le tabelle annidate per più di %n livello sono mostrate qui piatte.)</numerusform>
            <numerusform>(Le tabelle annidate per più di %n livelli sono mostrate qui piatte.)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MediaBrowser</name>
    <message>
        <source>Drive:</source>
        <translation>Unità:</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Cartella:</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Click to paste the image</source>
        <translation>Clicca per inserire l’immagine</translation>
    </message>
    <message>
        <source>Paste the image</source>
        <translation>Inserisci l’immagine</translation>
    </message>
    <message>
        <source>Play the sound</source>
        <translation>Ascolta il suono</translation>
    </message>
    <message>
        <source>Paste the sound tag</source>
        <translation>Inserisci il tag del suono</translation>
    </message>
    <message>
        <source>Select a file and click the speaker to listen. Click the pen to paste the tag.</source>
        <translation>Scegli un file e clicca l’altoparlante per ascoltarlo. La penna inserisce il tag.</translation>
    </message>
</context>
<context>
    <name>Outbox</name>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>La cartella %1 non esiste.</translation>
    </message>
    <message>
        <source>No free name</source>
        <translation>Nessun nome libero</translation>
    </message>
    <message>
        <source>%1 is no longer in the outgoing folder.</source>
        <translation>%1 non è più nella cartella in uscita.</translation>
    </message>
    <message>
        <source>The folder %1 can&apos;t be made.</source>
        <translation>La cartella %1 non può essere creata.</translation>
    </message>
    <message>
        <source>The folder %1 can&apos;t be read (%2).</source>
        <translation>La cartella %1 non può essere letta (%2).</translation>
    </message>
    <message>
        <source>symbolic link</source>
        <translation>collegamento simbolico</translation>
    </message>
    <message>
        <source>named pipe</source>
        <translation>pipe con nome</translation>
    </message>
    <message>
        <source>device</source>
        <translation>dispositivo</translation>
    </message>
    <message>
        <source>socket</source>
        <translation>socket</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>non un file</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
</context>
<context>
    <name>ReadWrite2INI</name>
    <message>
        <source>The settings could not be saved to %1.</source>
        <translation>Non è stato possibile salvare le impostazioni in %1.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1 (%2).</source>
        <translation>Non è stato possibile salvare le impostazioni in %1 (%2).</translation>
    </message>
</context>
<context>
    <name>SendFrame</name>
    <message>
        <source>Click icon to send</source>
        <translation variants="yes"><lengthvariant>Clicca l’icona per inviare</lengthvariant><lengthvariant>Clicca per inviare</lengthvariant></translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>Invia il messaggio</translation>
    </message>
    <message>
        <source>Size and airtime</source>
        <translation>Dimensione e tempo di trasmissione</translation>
    </message>
    <message>
        <source>every message number drawn is taken</source>
        <translation>ogni numero di messaggio estratto è già occupato</translation>
    </message>
    <message>
        <source>no header.txt</source>
        <translation variants="yes"><lengthvariant>manca header.txt</lengthvariant><lengthvariant>header assente</lengthvariant></translation>
    </message>
    <message>
        <source>Without a header.txt in the program folder the message can&apos;t be queued.</source>
        <translation>Senza un header.txt nella cartella del programma il messaggio non può essere messo in coda.</translation>
    </message>
    <message>
        <source>Be sure to have a file called header.txt inthe Ornaquil folder.....</source>
        <translation>Assicurati che nella cartella di Ornaquil ci sia un file chiamato header.txt.....</translation>
    </message>
    <message>
        <source>The message has not been queued: %1 can&apos;t be read (%2).</source>
        <translation>Il messaggio non è stato messo in coda: %1 non può essere letto (%2).</translation>
    </message>
    <message>
        <source>The message has not been queued: %1 can&apos;t be written (%2).</source>
        <translation>Il messaggio non è stato messo in coda: %1 non può essere scritto (%2).</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
</context>
<context>
    <name>SendMeter</name>
    <message>
        <source>At %1 baud: %2 in %3, about %4.</source>
        <translation>A %1 baud: %2 in %3, circa %4.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln frame(s)</source>
        <translation>
            <numerusform>%Ln frame</numerusform>
            <numerusform>%Ln frame</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln transmission(s)</source>
        <translation>
            <numerusform>%Ln trasmissione</numerusform>
            <numerusform>%Ln trasmissioni</numerusform>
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
            <numerusform>%Ln byte</numerusform>
            <numerusform>%Ln byte</numerusform>
        </translation>
    </message>
    <message>
        <source>OVER LIMIT</source>
        <translation>TROPPO GRANDE</translation>
    </message>
    <message numerus="yes">
        <source>The file the send icon would queue now: %Ln byte(s).</source>
        <translation>
            <numerusform>Il file che l’icona di invio metterebbe ora in coda: %Ln byte.</numerusform>
            <numerusform>Il file che l’icona di invio metterebbe ora in coda: %Ln byte.</numerusform>
        </translation>
    </message>
    <message>
        <source>Counted with a seven-digit message number, as almost every message gets; about one in a hundred gets a shorter one, up to 5 bytes less.</source>
        <translation>Contato con un numero di messaggio di sette cifre, come quasi tutti i messaggi; circa uno su cento ne riceve uno più corto, fino a 5 byte in meno.</translation>
    </message>
    <message>
        <source>No size limit is set (MAXSIZE 0).</source>
        <translation>Nessun limite di dimensione impostato (MAXSIZE 0).</translation>
    </message>
    <message>
        <source>OVER THE LIMIT of %1 bytes by %2 bytes: many BBSs refuse it.</source>
        <translation>OLTRE IL LIMITE di %1 byte di %2 byte: molti BBS lo rifiutano.</translation>
    </message>
    <message>
        <source>Within the limit of %1 bytes.</source>
        <translation>Entro il limite di %1 byte.</translation>
    </message>
    <message>
        <source>Forwarded compressed (B1/B2): about %1 bytes on the air, %2 at %3 baud, %4 at %5 baud.</source>
        <translation>Inoltrato compresso (B1/B2): circa %1 byte in aria, %2 a %3 baud, %4 a %5 baud.</translation>
    </message>
    <message>
        <source>Click for the estimate when the host forwards compressed.</source>
        <translation>Clicca per la stima quando il programma host inoltra compresso.</translation>
    </message>
    <message>
        <source>Link: PACLEN %1, MAXFRAME %2, TXDELAY %3 ms, TXTAIL %4 ms, SLOTTIME %5 ms, PERSIST %6, %7.</source>
        <translation>Collegamento: PACLEN %1, MAXFRAME %2, TXDELAY %3 ms, TXTAIL %4 ms, SLOTTIME %5 ms, PERSIST %6, %7.</translation>
    </message>
    <message>
        <source>no digipeaters</source>
        <translation>nessun digipeater</translation>
    </message>
    <message numerus="yes">
        <source>%Ln digipeater(s)</source>
        <translation>
            <numerusform>%Ln digipeater</numerusform>
            <numerusform>%Ln digipeater</numerusform>
        </translation>
    </message>
    <message>
        <source>Set them in the [AIRTIME] section of Ornaquil.ini.</source>
        <translation>Si impostano nella sezione [AIRTIME] di Ornaquil.ini.</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>Writes packet-radio mail messages in HTML and queues them into the outgoing mail folder of the Zendrel terminal program.</source>
        <translation>Scrive messaggi packet radio in HTML e li mette in coda nella cartella della posta in uscita del programma terminale Zendrel.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Mostra questo aiuto.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.
</source>
        <translation>Argomento inatteso &apos;%1&apos;.
</translation>
    </message>
    <message>
        <source>Copyright 2026 The Ornaquil developers
License %1: GNU GPL version 3 or later &lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Copyright 2026 Gli sviluppatori di Ornaquil
Licenza %1: GNU GPL versione 3 o successiva &lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;.
Questo è software libero: puoi modificarlo e ridistribuirlo.
Non c’è ALCUNA GARANZIA, nei limiti consentiti dalla legge.
</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Ornaquil</source>
        <translation>Informazioni su Ornaquil</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>mailto: %1</source>
        <translation>Scrivi a %1</translation>
    </message>
    <message>
        <source>The address %1 can&apos;t be opened: the desktop has no program that opens it.</source>
        <translation>L’indirizzo %1 non può essere aperto: sul desktop non c’è un programma che lo apra.</translation>
    </message>
</context>
<context>
    <name>frmColorpicker</name>
    <message>
        <source>Click to paste the value </source>
        <translation>Clicca per inserire il valore</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Paste the colour: %1</source>
        <translation>Inserisci il colore: %1</translation>
    </message>
    <message>
        <source>Colour picker</source>
        <translation>Selettore di colore</translation>
    </message>
</context>
<context>
    <name>frmFind</name>
    <message>
        <source>Find</source>
        <translation>Trova</translation>
    </message>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>&amp;Trova:</translation>
    </message>
    <message>
        <source>Replace &amp;with:</source>
        <translation>Sostituisci &amp;con:</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Maiuscole/minuscole</translation>
    </message>
    <message>
        <source>Whole w&amp;ords only</source>
        <translation>Solo parole &amp;intere</translation>
    </message>
    <message>
        <source>&amp;Find next</source>
        <translation>Trova &amp;successivo</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>S&amp;ostituisci</translation>
    </message>
    <message>
        <source>Replace &amp;all</source>
        <translation>Sostituisci t&amp;utto</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the message.</source>
        <translation>«%1» non è nel messaggio.</translation>
    </message>
    <message numerus="yes">
        <source>%n replaced.</source>
        <translation>
            <numerusform>%n sostituzione.</numerusform>
            <numerusform>%n sostituzioni.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmFontstyles</name>
    <message>
        <source>Font-styles</source>
        <translation>Tipi di carattere</translation>
    </message>
</context>
<context>
    <name>frmHTMLtags</name>
    <message>
        <source>HTML tags</source>
        <translation>Tag HTML</translation>
    </message>
</context>
<context>
    <name>frmLivePreview</name>
    <message>
        <source>Live preview</source>
        <translation>Anteprima dal vivo</translation>
    </message>
    <message>
        <source>Message as it will read</source>
        <translation>Il messaggio come lo leggerà il destinatario</translation>
    </message>
</context>
<context>
    <name>frmOpenFile</name>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Click on a filename for editing in Ornaquil</source>
        <translation>Clicca su un nome di file per modificarlo in Ornaquil</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read (%2).</source>
        <translation>Non è stato possibile leggere il file «%1» (%2).</translation>
    </message>
</context>
<context>
    <name>frmOrnaquil</name>
    <message>
        <source>The draft of your message can&apos;t be written to %1 (%2), so it would be lost if Ornaquil stopped now. The message is still in the editor; Ornaquil keeps trying and says this again only after a draft has been written.</source>
        <translation>La bozza del messaggio non può essere scritta in %1 (%2): se Ornaquil si fermasse ora andrebbe persa. Il messaggio è ancora nell’editor; Ornaquil continua a provare e lo ripeterà solo dopo aver scritto una bozza.</translation>
    </message>
    <message>
        <source>The draft of a message in %1 can&apos;t be read (%2).</source>
        <translation>La bozza di messaggio in %1 non può essere letta (%2).</translation>
    </message>
    <message>
        <source>The draft of a message in %1 is not whole; it is kept as %2.</source>
        <translation>La bozza di messaggio in %1 è incompleta; viene conservata come %2.</translation>
    </message>
    <message>
        <source>A message you were writing was kept on %1:

%2

Take it back into the editor?

No keeps it as the text file %3.</source>
        <translation>Un messaggio che stavi scrivendo è stato conservato il %1:

%2

Riprenderlo nell’editor?

No lo conserva come file di testo %3.</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>The draft can&apos;t be kept as %1 (%2); it stays in %3 and is offered again at the next start.</source>
        <translation>La bozza non può essere conservata come %1 (%2); resta in %3 e verrà riproposta al prossimo avvio.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Impostazioni</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Personal</source>
        <translation>Dati &amp;personali</translation>
    </message>
    <message>
        <source>&amp;Set Path to Zendrel</source>
        <translation>&amp;Cartella di Zendrel</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Edit a &amp;Message</source>
        <translation>Scrivi un &amp;messaggio</translation>
    </message>
    <message>
        <source>Edit a &amp;Text-file</source>
        <translation>Modifica un file di &amp;testo</translation>
    </message>
    <message>
        <source>Out&amp;box</source>
        <translation>Posta in &amp;uscita</translation>
    </message>
    <message>
        <source>Additional tokens</source>
        <translation>Simboli aggiuntivi</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Date Time stamp</source>
        <translation>&amp;Data e ora</translation>
    </message>
    <message>
        <source>&amp;E-mail</source>
        <translation>Link &amp;e-mail</translation>
    </message>
    <message>
        <source>&amp;Homepage</source>
        <translation>Link &amp;homepage</translation>
    </message>
    <message>
        <source>&amp;Marquee</source>
        <translation>Testo &amp;scorrevole</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Anteprima</translation>
    </message>
    <message>
        <source>&amp;Signature</source>
        <translation>&amp;Firma</translation>
    </message>
    <message>
        <source>&amp;Tables</source>
        <translation>&amp;Tabella</translation>
    </message>
    <message>
        <source>&amp;Live preview</source>
        <translation>Anteprima dal &amp;vivo</translation>
    </message>
    <message>
        <source>Fo&amp;nts</source>
        <translation>&amp;Caratteri</translation>
    </message>
    <message>
        <source>Font &amp;Color</source>
        <translation>&amp;Colore del testo</translation>
    </message>
    <message>
        <source>Font &amp;Size</source>
        <translation>&amp;Dimensione</translation>
    </message>
    <message>
        <source>Font St&amp;yle</source>
        <translation>&amp;Tipo</translation>
    </message>
    <message>
        <source>&amp;Tags</source>
        <translation>&amp;Tag</translation>
    </message>
    <message>
        <source>&amp;Images</source>
        <translation>&amp;Immagini</translation>
    </message>
    <message>
        <source>&amp;Sounds</source>
        <translation>&amp;Suoni</translation>
    </message>
    <message>
        <source>&amp;Midi</source>
        <translation>File &amp;MIDI</translation>
    </message>
    <message>
        <source>&amp;Wave</source>
        <translation>File &amp;WAV</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni su Ornaquil</translation>
    </message>
    <message>
        <source>&amp;Check for update on the Web </source>
        <translation>Cerca aggiornamenti sul &amp;Web</translation>
    </message>
    <message>
        <source>&amp;PopUpMenu</source>
        <translation>&amp;Menu contestuale</translation>
    </message>
    <message>
        <source>Copy </source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Cut </source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Date time stamp</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>E-Mail </source>
        <translation>Link e-mail</translation>
    </message>
    <message>
        <source>Fontstyles</source>
        <translation>Tipi di carattere</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Link homepage</translation>
    </message>
    <message>
        <source>Marquee </source>
        <translation>Testo scorrevole</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Paste Quoted</source>
        <translation>Incolla come citazione</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tabella</translation>
    </message>
    <message>
        <source>PopUpMenu</source>
        <translation>Menu contestuale</translation>
    </message>
    <message>
        <source>Edit a Message</source>
        <translation>Scrivi un messaggio</translation>
    </message>
    <message>
        <source>The address %1 can&apos;t be opened: the desktop has no program that opens it.</source>
        <translation>L’indirizzo %1 non può essere aperto: sul desktop non c’è un programma che lo apra.</translation>
    </message>
    <message>
        <source>The help page %1 can&apos;t be opened: the desktop has no program for web pages. Open the file in a web browser to read it.</source>
        <translation>La pagina di aiuto %1 non può essere aperta: sul desktop non c’è un programma per le pagine web. Apri il file in un browser per leggerla.</translation>
    </message>
    <message>
        <source>&amp;Queue the message</source>
        <translation>&amp;Invia il messaggio</translation>
    </message>
    <message>
        <source>Zendrel&apos;s folder %1 isn&apos;t there, so messages can&apos;t be sent yet. Choose the folder Zendrel is installed in.</source>
        <translation>La cartella di Zendrel, %1, non c’è: per ora i messaggi non si possono inviare. Scegli la cartella in cui è installato Zendrel.</translation>
    </message>
    <message>
        <source>&amp;Choose Zendrel&apos;s folder...</source>
        <translation>&amp;Scegli la cartella di Zendrel...</translation>
    </message>
    <message>
        <source>Choose Zendrel&apos;s folder</source>
        <translation>Scegli la cartella di Zendrel</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>T&amp;rova...</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>Trova &amp;successivo</translation>
    </message>
    <message>
        <source>&amp;Replace...</source>
        <translation>S&amp;ostituisci...</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the message.</source>
        <translation>«%1» non è nel messaggio.</translation>
    </message>
    <message>
        <source>Check mess&amp;age</source>
        <translation>Controlla il &amp;messaggio</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Quella del sistema</translation>
    </message>
    <message>
        <source>The language could not be saved to %1 (%2).</source>
        <translation>Non è stato possibile salvare la lingua in %1 (%2).</translation>
    </message>
    <message>
        <source>the system&apos;s language</source>
        <translation>la lingua del sistema</translation>
    </message>
    <message>
        <source>Ornaquil speaks %1 from its next start.</source>
        <translation>Ornaquil parlerà %1 dal prossimo avvio.</translation>
    </message>
    <message>
        <source>This copy of Ornaquil was built without Hunspell, so it checks no spelling.</source>
        <translation>Questa copia di Ornaquil è stata compilata senza Hunspell, quindi non controlla l’ortografia.</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed (on Debian: hunspell-en-us, hunspell-de-de or another hunspell package).</source>
        <translation>Non è installato nessun dizionario (su Debian: hunspell-it, hunspell-en-us o un altro pacchetto hunspell).</translation>
    </message>
    <message>
        <source>The spelling dictionary can&apos;t be read.</source>
        <translation>Il dizionario non può essere letto.</translation>
    </message>
    <message>
        <source>Spellin&amp;g</source>
        <translation>&amp;Ortografia</translation>
    </message>
    <message>
        <source>Check spelling while &amp;typing</source>
        <translation>Controlla l’ortografia mentre &amp;scrivi</translation>
    </message>
    <message>
        <source>Lang&amp;uage</source>
        <translation>&amp;Lingua</translation>
    </message>
</context>
<context>
    <name>frmOutbox</name>
    <message>
        <source>Outbox</source>
        <translation>Posta in uscita</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>At</source>
        <translation>@ BBS</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Airtime</source>
        <translation>Tempo in aria</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>In coda dal</translation>
    </message>
    <message>
        <source>The messages waiting in Zendrel&apos;s outgoing folder</source>
        <translation>I messaggi in attesa nella cartella in uscita di Zendrel</translation>
    </message>
    <message>
        <source>Messages waiting to be sent</source>
        <translation>Messaggi in attesa di invio</translation>
    </message>
    <message>
        <source>&amp;Withdraw</source>
        <translation>&amp;Ritira</translation>
    </message>
    <message>
        <source>Take the selected message out of the outgoing folder before Zendrel sends it</source>
        <translation>Togli il messaggio scelto dalla cartella in uscita prima che Zendrel lo invii</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>At %1 and %2 baud</source>
        <translation>A %1 e %2 baud</translation>
    </message>
    <message>
        <source>Over the limit of %1 bytes</source>
        <translation>Oltre il limite di %1 byte</translation>
    </message>
    <message>
        <source>Not a message in the host&apos;s layout: listed, never changed</source>
        <translation>Non è un messaggio nel formato del programma host: elencato, mai modificato</translation>
    </message>
    <message>
        <source>Airtime %1 / %2</source>
        <translation>Tempo in aria %1 / %2</translation>
    </message>
    <message>
        <source>%1 The outbox is empty.</source>
        <translation>%1 La posta in uscita è vuota.</translation>
    </message>
    <message numerus="yes">
        <source>%n message(s), %1 bytes, airtime %2 at %3 baud, %4 at %5 baud</source>
        <translation>
            <numerusform>%n messaggio, %1 byte, tempo in aria %2 a %3 baud, %4 a %5 baud</numerusform>
            <numerusform>%n messaggi, %1 byte, tempo in aria %2 a %3 baud, %4 a %5 baud</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n other file(s) not counted</source>
        <translation>
            <numerusform>; %n altro file non contato</numerusform>
            <numerusform>; altri %n file non contati</numerusform>
        </translation>
    </message>
    <message>
        <source>A message is being written, so it was not opened; the file keeps it.</source>
        <translation>Si sta scrivendo un messaggio, quindi non è stato aperto; il file lo conserva.</translation>
    </message>
    <message>
        <source>%1 is no longer in the outgoing folder: Zendrel has most likely sent it already. Nothing was withdrawn.</source>
        <translation>%1 non è più nella cartella in uscita: probabilmente Zendrel l’ha già inviato. Non è stato ritirato nulla.</translation>
    </message>
    <message>
        <source>%1 could not be withdrawn (%2). It is still waiting to be sent.</source>
        <translation>Non è stato possibile ritirare %1 (%2). È ancora in attesa di invio.</translation>
    </message>
    <message>
        <source>%1 is withdrawn: %2.</source>
        <translation>%1 è stato ritirato: %2.</translation>
    </message>
    <message>
        <source>Its header and body are back in the editor, ready to be changed and queued again.</source>
        <translation>Intestazione e testo sono di nuovo nell’editor, pronti per essere modificati e rimessi in coda.</translation>
    </message>
    <message>
        <source>It is not a message in this program&apos;s layout, so it was not opened.</source>
        <translation>Non è un messaggio nel formato di questo programma, quindi non è stato aperto.</translation>
    </message>
    <message>
        <source>The name is not valid text: listed, never changed</source>
        <translation>Il nome non è un testo valido: elencato, mai modificato</translation>
    </message>
    <message>
        <source>A %1, not a file: listed, never opened or withdrawn</source>
        <translation>%1, non un file: elencato, mai aperto né ritirato</translation>
    </message>
</context>
<context>
    <name>frmPath2Zendrel</name>
    <message>
        <source>Path to Zendrel</source>
        <translation>Cartella di Zendrel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Pick the folder Zendrel is installed in, then OK.</source>
        <translation>Scegli la cartella in cui è installato Zendrel, poi OK.</translation>
    </message>
</context>
<context>
    <name>frmPersonal</name>
    <message>
        <source>Setup personal information</source>
        <translation>Dati personali</translation>
    </message>
    <message>
        <source>URL of homepage :</source>
        <translation>URL della homepage:</translation>
    </message>
    <message>
        <source>Email address :</source>
        <translation>Indirizzo e-mail:</translation>
    </message>
    <message>
        <source>AX25 address :</source>
        <translation>Indirizzo AX.25:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>frmSaveFile</name>
    <message>
        <source>The message could not be saved as &quot;%1&quot; (%2). Choose another folder.</source>
        <translation>Non è stato possibile salvare il messaggio come «%1» (%2). Scegli un’altra cartella.</translation>
    </message>
    <message>
        <source>Save Message?</source>
        <translation>Salvare il messaggio?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Choosing OK will save your message as Ornaquil.txt in the specified folder. Clicking Cancel exits without saving your message.</source>
        <translation>OK salva il messaggio come Ornaquil.txt nella cartella scelta. Annulla esce senza salvare il messaggio.</translation>
    </message>
</context>
<context>
    <name>frmScrollingtext</name>
    <message>
        <source>Ornaquil Marquee             (IE 3.0 upwards)</source>
        <translation>Ornaquil Testo scorrevole             (da IE 3.0)</translation>
    </message>
    <message>
        <source>Specifies the width of the marquee as a percentage of the screen width</source>
        <translation>Larghezza del testo scorrevole in percentuale della larghezza dello schermo</translation>
    </message>
    <message>
        <source>Specifies the height of the marquee as a percentage of the screen height</source>
        <translation>Altezza del testo scorrevole in percentuale dell’altezza dello schermo</translation>
    </message>
    <message>
        <source>Specifies the space to the left and right of the marquee in pixels</source>
        <translation>Spazio a sinistra e a destra del testo scorrevole, in pixel</translation>
    </message>
    <message>
        <source>Specifies the space above and below the marquee in pixels</source>
        <translation>Spazio sopra e sotto il testo scorrevole, in pixel</translation>
    </message>
    <message>
        <source>Sets the number of times that the text scrolls. The default is infinite.</source>
        <translation>Quante volte scorre il testo. Predefinito: all’infinito.</translation>
    </message>
    <message>
        <source>Click to pick color</source>
        <translation>Clicca per scegliere il colore</translation>
    </message>
    <message>
        <source>This specifies how the text moves in the marquee. If BEHAVIOR is set to scroll then the text starts hidden, scrolls on to the screen and off again before repeating. This is the default. Slide starts the hidden, scrolls it onto and across the screen, stopping it once it touches the other side. Alternate bounces the text back and forth within the marquee.</source>
        <translation>Come si muove il testo. Con BEHAVIOR scroll il testo parte nascosto, entra nello schermo, ne esce e ricomincia; è il valore predefinito. Slide parte nascosto, entra nello schermo e si ferma appena tocca l’altro lato. Alternate fa rimbalzare il testo avanti e indietro.</translation>
    </message>
    <message>
        <source>Sets the way the text travels. Left moves it from the right edge towards the left, which is the default; Right moves it from the left edge towards the right.</source>
        <translation>La direzione del testo. Left lo muove dal bordo destro verso sinistra (predefinito); Right dal bordo sinistro verso destra.</translation>
    </message>
    <message>
        <source>Aligns the marquee to the top, middle or bottom of the text around it</source>
        <translation>Allinea il testo scorrevole in alto, al centro o in basso rispetto al testo intorno</translation>
    </message>
    <message>
        <source>Defines the number of pixels between each successive redraw of the text</source>
        <translation>Di quanti pixel avanza il testo a ogni ridisegno</translation>
    </message>
    <message>
        <source>Defines the number of milliseconds between each successive redraw of the text</source>
        <translation>Quanti millisecondi passano tra un ridisegno del testo e il successivo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULLA</translation>
    </message>
    <message>
        <source>Pick the background colour</source>
        <translation>Scegli il colore di sfondo</translation>
    </message>
    <message>
        <source>Pick the text colour</source>
        <translation>Scegli il colore del testo</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Comportamento</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direzione</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Allineamento</translation>
    </message>
    <message>
        <source>Scrolling text</source>
        <translation>Testo scorrevole</translation>
    </message>
    <message>
        <source>Marquee BG-Color</source>
        <translation>Sfondo testo scorrevole</translation>
    </message>
    <message>
        <source>Marquee Fore-Color</source>
        <translation>Colore testo scorrevole</translation>
    </message>
</context>
<context>
    <name>frmTables</name>
    <message>
        <source>Ornaquil Tables</source>
        <translation>Ornaquil Tabelle</translation>
    </message>
    <message>
        <source>Click to pick color</source>
        <translation>Clicca per scegliere il colore</translation>
    </message>
    <message>
        <source>Space between text and border</source>
        <translation>Spazio tra testo e bordo</translation>
    </message>
    <message>
        <source>Width of the table relative to page width</source>
        <translation>Larghezza della tabella rispetto alla larghezza della pagina</translation>
    </message>
    <message>
        <source>Center table. </source>
        <translation>Centra tabella</translation>
    </message>
    <message>
        <source>Center the table relative to page-width. Don&apos;t forget &lt;/CENTER&gt; to go to &quot;normal&quot; mode</source>
        <translation>Centra la tabella nella pagina. Non dimenticare &lt;/CENTER&gt; per tornare al modo «normale»</translation>
    </message>
    <message>
        <source>Center text.</source>
        <translation>Centra testo</translation>
    </message>
    <message>
        <source>Center the text within the table</source>
        <translation>Centra il testo nella tabella</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULLA</translation>
    </message>
    <message>
        <source>Pick the table background colour</source>
        <translation>Scegli il colore di sfondo della tabella</translation>
    </message>
    <message>
        <source>Pick the cell background colour</source>
        <translation>Scegli il colore di sfondo della cella</translation>
    </message>
    <message>
        <source>Pick the font colour</source>
        <translation>Scegli il colore del testo</translation>
    </message>
    <message>
        <source>Table background colour</source>
        <translation>Colore di sfondo della tabella</translation>
    </message>
    <message>
        <source>Cell padding</source>
        <translation>Margine della cella</translation>
    </message>
    <message>
        <source>Cell spacing</source>
        <translation>Spaziatura delle celle</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Bordo</translation>
    </message>
    <message>
        <source>Width in percent</source>
        <translation>Larghezza in percentuale</translation>
    </message>
    <message>
        <source>Cell background colour</source>
        <translation>Colore di sfondo della cella</translation>
    </message>
    <message>
        <source>Font colour</source>
        <translation>Colore del testo</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Dimensione del testo</translation>
    </message>
    <message>
        <source>Cell text</source>
        <translation>Testo della cella</translation>
    </message>
    <message>
        <source>Sample of the table</source>
        <translation>Esempio della tabella</translation>
    </message>
    <message>
        <source>Table background in the sample</source>
        <translation>Sfondo della tabella nell’esempio</translation>
    </message>
</context>
<context>
    <name>frmWelcome</name>
    <message>
        <source>Welcome to Ornaquil</source>
        <translation>Benvenuto in Ornaquil</translation>
    </message>
    <message>
        <source>Ornaquil writes packet-radio mail and leaves it in Zendrel&apos;s outgoing mail folder. Tell it who you are and where Zendrel is; you can change both later in File, Setup.</source>
        <translation>Ornaquil scrive messaggi packet radio e li lascia nella cartella della posta in uscita di Zendrel. Digli chi sei e dove si trova Zendrel; potrai cambiare entrambi più tardi in File, Impostazioni.</translation>
    </message>
    <message>
        <source>Your &amp;callsign:</source>
        <translation>Il tuo &amp;nominativo:</translation>
    </message>
    <message>
        <source>for example PA3XYZ</source>
        <translation>per esempio IK2XYZ</translation>
    </message>
    <message>
        <source>Your home &amp;BBS:</source>
        <translation>Il tuo &amp;BBS:</translation>
    </message>
    <message>
        <source>for example PI8ABC</source>
        <translation>per esempio IW2ABC</translation>
    </message>
    <message>
        <source>Zendrel&apos;s folder (the host folder):</source>
        <translation>Cartella di Zendrel (la cartella host):</translation>
    </message>
    <message>
        <source>&amp;Another folder:</source>
        <translation>&amp;Altra cartella:</translation>
    </message>
    <message>
        <source>Another host folder</source>
        <translation>Altra cartella host</translation>
    </message>
    <message>
        <source>C&amp;hoose...</source>
        <translation>S&amp;cegli...</translation>
    </message>
    <message>
        <source>Choose the host folder</source>
        <translation>Scegli la cartella host</translation>
    </message>
    <message>
        <source>A &amp;demo host folder, to try Ornaquil out</source>
        <translation>Una cartella host &amp;dimostrativa, per provare Ornaquil</translation>
    </message>
    <message>
        <source>S&amp;kip</source>
        <translation>Sa&amp;lta</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Inizia</translation>
    </message>
    <message>
        <source>&amp;Zendrel found in %1</source>
        <translation>&amp;Zendrel trovato in %1</translation>
    </message>
    <message>
        <source>The folder %1 doesn&apos;t exist. Choose Zendrel&apos;s folder, or take the demo host folder.</source>
        <translation>La cartella %1 non esiste. Scegli la cartella di Zendrel, oppure prendi la cartella host dimostrativa.</translation>
    </message>
    <message>
        <source>The demo host folder %1 could not be made.</source>
        <translation>Non è stato possibile creare la cartella host dimostrativa %1.</translation>
    </message>
    <message>
        <source>The demo host folder %1 could not be made (%2).</source>
        <translation>Non è stato possibile creare la cartella host dimostrativa %1 (%2).</translation>
    </message>
</context>
<context>
    <name>frmWritemessage</name>
    <message>
        <source>Write a message</source>
        <translation>Scrivi un messaggio</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Type can be P(ersonal) or B(ulletin)</source>
        <translation>Tipo: P (personale) o B (bollettino)</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>The addressees callsign</source>
        <translation>Nominativo del destinatario</translation>
    </message>
    <message>
        <source>Click to change to a bulletin</source>
        <translation>Clicca per scrivere un bollettino</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>The addressees name</source>
        <translation>Nome del destinatario</translation>
    </message>
    <message>
        <source>At</source>
        <translation>@ BBS</translation>
    </message>
    <message>
        <source>Hierarchical address of the addressees BBS or an area in case of a bulletin</source>
        <translation>Indirizzo gerarchico del BBS del destinatario, o area di diffusione per un bollettino</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Write your subject here</source>
        <translation>Scrivi qui l’oggetto</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Click to edit your message in Ornaquil</source>
        <translation>Clicca per scrivere il messaggio in Ornaquil</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Address Book</source>
        <translation>Rubrica</translation>
    </message>
    <message>
        <source>Click to paste the full address to the fields in the upper area</source>
        <translation>Clicca per riportare l’indirizzo completo nei campi in alto</translation>
    </message>
    <message>
        <source>To callsign</source>
        <translation>Nominativo destinatario</translation>
    </message>
    <message>
        <source>To bulletin topic</source>
        <translation>Categoria del bollettino</translation>
    </message>
    <message>
        <source> Title can&apos;t be empty!!</source>
        <translation> Il titolo non può essere vuoto!!</translation>
    </message>
    <message>
        <source>Message header</source>
        <translation>Intestazione del messaggio</translation>
    </message>
</context>
<context>
    <name>htmlcheck</name>
    <message>
        <source>&lt;%1&gt; is opened and never closed</source>
        <translation>&lt;%1&gt; viene aperto e mai chiuso</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes a tag that is not open</source>
        <translation>&lt;/%1&gt; chiude un tag che non è aperto</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes &lt;%1&gt; before a tag opened inside it is closed</source>
        <translation>&lt;/%1&gt; chiude &lt;%1&gt; prima che un tag aperto al suo interno sia chiuso</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is no tag a browser knows</source>
        <translation>&lt;%1&gt; non è un tag noto ai browser</translation>
    </message>
    <message>
        <source>a quoted value in &lt;%1&gt; never ends, so the rest of the message is taken for it</source>
        <translation>un valore tra virgolette in &lt;%1&gt; non finisce mai, quindi il resto del messaggio viene preso per esso</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Riga %1: %2</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The folder %1 could not be created. Ornaquil starts with its default settings.</source>
        <translation>Non è stato possibile creare la cartella %1. Ornaquil parte con le impostazioni predefinite.</translation>
    </message>
    <message>
        <source>Ornaquil can&apos;t tell whether it is started a second time (%1). Start it only once: two copies would write over each other&apos;s draft and settings.</source>
        <translation>Ornaquil non riesce a capire se viene avviato una seconda volta (%1). Avvialo una sola volta: due copie si sovrascriverebbero a vicenda bozza e impostazioni.</translation>
    </message>
</context>
<context>
    <name>media</name>
    <message>
        <source>Ornaquil made a folder called %1 in your Zendrel folder.</source>
        <translation>Ornaquil ha creato una cartella %1 nella cartella di Zendrel.</translation>
    </message>
    <message>
        <source>You don&apos;t have any midi-files there at the moment, Ornaquil returns to images.</source>
        <translation>Per ora non ci sono file MIDI; Ornaquil torna alle immagini.</translation>
    </message>
    <message>
        <source>You don&apos;t have any wave-files there at the moment, Ornaquil returns to images.</source>
        <translation>Per ora non ci sono file WAV; Ornaquil torna alle immagini.</translation>
    </message>
    <message>
        <source>Ornaquil could not make a folder called %1 in your Zendrel folder:</source>
        <translation>Ornaquil non è riuscito a creare una cartella %1 nella cartella di Zendrel:</translation>
    </message>
    <message>
        <source>Ornaquil can&apos;t find the folder %1 in your Zendrel folder:</source>
        <translation>Ornaquil non trova la cartella %1 nella cartella di Zendrel:</translation>
    </message>
</context>
<context>
    <name>modAboutBugfix</name>
    <message>
        <source>Ornaquil writes HTML mail for packet radio and hands it to Zendrel to send over the air.

Free software: GNU GPL 3 or later.
Thanks for using it, and 73!</source>
        <translation>Ornaquil scrive posta HTML per il packet radio; Zendrel la trasmette.

Software libero: GNU GPL 3 o successiva.
Grazie, e 73!</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>File exists</source>
        <translation>Il file esiste già</translation>
    </message>
    <message>
        <source>%1 can&apos;t be found.</source>
        <translation>%1 non si trova.</translation>
    </message>
    <message>
        <source>Ornaquil doesn&apos;t open programs: %1</source>
        <translation>Ornaquil non apre programmi: %1</translation>
    </message>
    <message>
        <source>Ornaquil doesn&apos;t open this address: %1</source>
        <translation>Ornaquil non apre questo indirizzo: %1</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>non trovato</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Argomento non valido</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>File o cartella inesistente</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>È una cartella</translation>
    </message>
</context>
<context>
    <name>preview</name>
    <message>
        <source>The preview page %1 can&apos;t be written (%2).</source>
        <translation>La pagina di anteprima %1 non può essere scritta (%2).</translation>
    </message>
    <message>
        <source>The preview page %1 can&apos;t be opened: the desktop has no program for web pages.

Show the message in the live preview instead?</source>
        <translation>La pagina di anteprima %1 non può essere aperta: sul desktop non c’è un programma per le pagine web.

Mostrare invece il messaggio nell’anteprima dal vivo?</translation>
    </message>
    <message>
        <source>&amp;Live preview</source>
        <translation>Anteprima dal &amp;vivo</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
</context>
<context>
    <name>referencecheck</name>
    <message>
        <source>These pictures and sounds are not in the folders of %1, so the readers of the message won&apos;t see or hear them:

%2</source>
        <translation>Queste immagini e questi suoni non sono nelle cartelle di %1, quindi chi legge il messaggio non li vedrà né li sentirà:

%2</translation>
    </message>
    <message>
        <source>%1

Queue the message anyway?</source>
        <translation>%1

Mettere comunque in coda il messaggio?</translation>
    </message>
    <message>
        <source>&amp;Queue anyway</source>
        <translation>&amp;Invia comunque</translation>
    </message>
    <message>
        <source>&amp;Back to the editor</source>
        <translation>&amp;Torna all’editor</translation>
    </message>
    <message>
        <source>The message names no pictures or sounds of the host&apos;s folders.</source>
        <translation>Il messaggio non cita immagini né suoni delle cartelle del programma host.</translation>
    </message>
    <message>
        <source>Every picture and sound the message names is in the folders of %1.</source>
        <translation>Ogni immagine e ogni suono citato dal messaggio è nelle cartelle di %1.</translation>
    </message>
    <message>
        <source>The HTML of the message has faults that change what its readers see:

%1</source>
        <translation>L’HTML del messaggio ha errori che cambiano ciò che vedono i lettori:

%1</translation>
    </message>
    <message>
        <source>This copy of Ornaquil was built without HTML Tidy, so the HTML of the message is not checked.</source>
        <translation>Questa copia di Ornaquil è stata compilata senza HTML Tidy, quindi l’HTML del messaggio non viene controllato.</translation>
    </message>
    <message>
        <source>The HTML of the message has no faults that change what its readers see.</source>
        <translation>L’HTML del messaggio non ha errori che cambino ciò che vedono i lettori.</translation>
    </message>
</context>
<context>
    <name>sendercheck</name>
    <message>
        <source>Your packet-radio address is empty, so nobody can answer this message.</source>
        <translation>Il tuo indirizzo packet radio è vuoto: nessuno potrà rispondere a questo messaggio.</translation>
    </message>
    <message>
        <source>Your packet-radio address is still &quot;%1&quot;, so nobody can answer this message.</source>
        <translation>Il tuo indirizzo packet radio è ancora «%1»: nessuno potrà rispondere a questo messaggio.</translation>
    </message>
    <message>
        <source>Set your address in the personal information first?</source>
        <translation>Inserire prima il tuo indirizzo nei dati personali?</translation>
    </message>
    <message>
        <source>&amp;Queue anyway</source>
        <translation>&amp;Invia comunque</translation>
    </message>
    <message>
        <source>&amp;Set my address</source>
        <translation>&amp;Inserisci il mio indirizzo</translation>
    </message>
</context>
<context>
    <name>setupfile</name>
    <message>
        <source>The file %1 could not be created.</source>
        <translation>Non è stato possibile creare il file %1.</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>Non è stato possibile leggere il file %1.</translation>
    </message>
</context>
<context>
    <name>setupfiles</name>
    <message>
        <source>No text editor could be started for &quot;%1&quot;.</source>
        <translation>Non è stato possibile avviare un editor di testo per «%1».</translation>
    </message>
</context>
<context>
    <name>tagtoggles</name>
    <message>
        <source>End %1</source>
        <translation>Fine %1</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Grassetto</translation>
    </message>
    <message>
        <source>&amp;Center</source>
        <translation>&amp;Centrato</translation>
    </message>
    <message>
        <source>&amp;Hard Return</source>
        <translation>&amp;Linea orizzontale</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>C&amp;orsivo</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>&amp;Elenco</translation>
    </message>
    <message>
        <source>&amp;Paragraph</source>
        <translation>&amp;Paragrafo</translation>
    </message>
    <message>
        <source>&amp;Subscript</source>
        <translation>Pe&amp;dice</translation>
    </message>
    <message>
        <source>Supe&amp;rscript</source>
        <translation>&amp;Apice</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Sottolineato</translation>
    </message>
</context>
<context>
    <name>textfiledialog</name>
    <message>
        <source>Drive</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
</context>
</TS>
