<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Delivery</name>
    <message>
        <source>the message could not be built</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditorFrame</name>
    <message>
        <source>Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right click for menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu key for menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your message is queued in Zendrel. Select Send Message from the Edit menu for a new message or Exit to quit Ornaquil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FontFrame</name>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font size %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fontcolor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to paste the font-color-tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backcolor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to paste the background-color-tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML tags</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LivePage</name>
    <message>
        <source>Scrolling text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MediaBrowser</name>
    <message>
        <source>Drive:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to paste the image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste the image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play the sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste the sound tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a file and click the speaker to listen. Click the pen to paste the tag.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Outbox</name>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 can&apos;t be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No free name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no longer in the outgoing folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 can&apos;t be made.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReadWrite2INI</name>
    <message>
        <source>The settings could not be saved to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings could not be saved to %1 (%2).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SendFrame</name>
    <message>
        <source>Click icon to send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size and airtime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every message number drawn is taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no header.txt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without a header.txt in the program folder the message can&apos;t be queued.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Be sure to have a file called header.txt inthe Ornaquil folder.....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The message has not been queued: %1 can&apos;t be read (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The message has not been queued: %1 can&apos;t be written (%2).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SendMeter</name>
    <message>
        <source>At %1 baud: %2 in %3, about %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln frame(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln transmission(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln byte(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>OVER LIMIT</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The file the send icon would queue now: %Ln byte(s).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Counted with a seven-digit message number, as almost every message gets; about one in a hundred gets a shorter one, up to 5 bytes less.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No size limit is set (MAXSIZE 0).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OVER THE LIMIT of %1 bytes by %2 bytes: many BBSs refuse it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Within the limit of %1 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forwarded compressed (B1/B2): about %1 bytes on the air, %2 at %3 baud, %4 at %5 baud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click for the estimate when the host forwards compressed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link: PACLEN %1, MAXFRAME %2, TXDELAY %3 ms, TXTAIL %4 ms, SLOTTIME %5 ms, PERSIST %6, %7.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no digipeaters</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln digipeater(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Set them in the [AIRTIME] section of Ornaquil.ini.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>Writes packet-radio mail messages in HTML and queues them into the outgoing mail folder of the Zendrel terminal program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Ornaquil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mailto: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The address %1 can&apos;t be opened: the desktop has no program that opens it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmColorpicker</name>
    <message>
        <source>Click to paste the value </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste the colour: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmFontstyles</name>
    <message>
        <source>Font-styles</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmHTMLtags</name>
    <message>
        <source>HTML tags</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmLivePreview</name>
    <message>
        <source>Live preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message as it will read</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmOpenFile</name>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on a filename for editing in Ornaquil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmOrnaquil</name>
    <message>
        <source>The draft of your message can&apos;t be written to %1 (%2), so it would be lost if Ornaquil stopped now. The message is still in the editor; Ornaquil keeps trying and says this again only after a draft has been written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The draft of a message in %1 can&apos;t be read (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The draft of a message in %1 is not whole; it is kept as %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A message you were writing was kept on %1:

%2

Take it back into the editor?

No keeps it as the text file %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The draft can&apos;t be kept as %1 (%2); it stays in %3 and is offered again at the next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Personal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Set Path to Zendrel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit a &amp;Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit a &amp;Text-file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out&amp;box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional tokens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Date Time stamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;E-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Homepage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Marquee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Signature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Live preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check &amp;references</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fo&amp;nts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font &amp;Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font &amp;Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font St&amp;yle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Midi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Wave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Check for update on the Web </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;PopUpMenu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date time stamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-Mail </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fontstyles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marquee </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste Quoted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PopUpMenu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit a Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The address %1 can&apos;t be opened: the desktop has no program that opens it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help page %1 can&apos;t be opened: the desktop has no program for web pages. Open the file in a web browser to read it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmOutbox</name>
    <message>
        <source>Outbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Airtime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queued</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The messages waiting in Zendrel&apos;s outgoing folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messages waiting to be sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Withdraw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the selected message out of the outgoing folder before Zendrel sends it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At %1 and %2 baud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over the limit of %1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a message in the host&apos;s layout: listed, never changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Airtime %1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 The outbox is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n message(s), %1 bytes, airtime %2 at %3 baud, %4 at %5 baud</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n other file(s) not counted</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>A message is being written, so it was not opened; the file keeps it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no longer in the outgoing folder: Zendrel has most likely sent it already. Nothing was withdrawn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be withdrawn (%2). It is still waiting to be sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is withdrawn: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its header and body are back in the editor, ready to be changed and queued again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a message in this program&apos;s layout, so it was not opened.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmPath2Zendrel</name>
    <message>
        <source>Path to Zendrel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmPersonal</name>
    <message>
        <source>Setup personal information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL of homepage :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email address :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AX25 address :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmSaveFile</name>
    <message>
        <source>The message could not be saved as &quot;%1&quot; (%2). Choose another folder.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmScrollingtext</name>
    <message>
        <source>Ornaquil Marquee             (IE 3.0 upwards)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specifies the width of the marquee as a percentage of the screen width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specifies the height of the marquee as a percentage of the screen height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specifies the space to the left and right of the marquee in pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specifies the space above and below the marquee in pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the number of times that the text scrolls. The default is infinite.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to pick color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This specifies how the text moves in the marquee. If BEHAVIOR is set to scroll then the text starts hidden, scrolls on to the screen and off again before repeating. This is the default. Slide starts the hidden, scrolls it onto and across the screen, stopping it once it touches the other side. Alternate bounces the text back and forth within the marquee.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the way the text travels. Left moves it from the right edge towards the left, which is the default; Right moves it from the left edge towards the right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aligns the marquee to the top, middle or bottom of the text around it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defines the number of pixels between each successive redraw of the text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defines the number of milliseconds between each successive redraw of the text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick the background colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick the text colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrolling text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marquee BG-Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marquee Fore-Color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmTables</name>
    <message>
        <source>Ornaquil Tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to pick color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space between text and border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width of the table relative to page width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center table. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center the table relative to page-width. Don&apos;t forget &lt;/CENTER&gt; to go to &quot;normal&quot; mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center the text within the table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick the table background colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick the cell background colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick the font colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table background colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell padding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width in percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell background colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmWritemessage</name>
    <message>
        <source>Write a message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type can be P(ersonal) or B(ulletin)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The addressees callsign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to change to a bulletin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The addressees name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hierarchical address of the addressees BBS or an area in case of a bulletin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write your subject here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to edit your message in Ornaquil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to paste the full address to the fields in the upper area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To callsign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To bulletin topic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Title can&apos;t be empty!!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The folder %1 could not be created. Ornaquil starts with its default settings.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>media</name>
    <message>
        <source>Ornaquil made a folder called %1 in your Zendrel folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You don&apos;t have any midi-files there at the moment, Ornaquil returns to images.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You don&apos;t have any wave-files there at the moment, Ornaquil returns to images.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ornaquil could not make a folder called %1 in your Zendrel folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ornaquil can&apos;t find the folder %1 in your Zendrel folder:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>modAboutBugfix</name>
    <message>
        <source>Ornaquil writes HTML mail for packet radio and hands it to Zendrel to send over the air.

Thanks for using it, and 73!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>File exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 can&apos;t be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ornaquil doesn&apos;t open programs: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ornaquil doesn&apos;t open this address: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>preview</name>
    <message>
        <source>The preview page %1 can&apos;t be written (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preview page %1 can&apos;t be opened: the desktop has no program for web pages.

Show the message in the live preview instead?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Live preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>referencecheck</name>
    <message>
        <source>These pictures and sounds are not in the folders of %1, so the readers of the message won&apos;t see or hear them:

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1

Queue the message anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Queue anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back to the editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The message names no pictures or sounds of the host&apos;s folders.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every picture and sound the message names is in the folders of %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>setupfile</name>
    <message>
        <source>The file %1 could not be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>setupfiles</name>
    <message>
        <source>No text editor could be started for &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tagtoggles</name>
    <message>
        <source>End %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard Return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subscript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Superscript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underline</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>textfiledialog</name>
    <message>
        <source>Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
