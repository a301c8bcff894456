<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Delivery</name>
    <message>
        <source>the message could not be built</source>
        <translation>no se pudo componer el mensaje</translation>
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
        <translation>Clic derecho para el menú</translation>
    </message>
    <message>
        <source>Menu key for menu</source>
        <translation>Tecla Menú para el menú</translation>
    </message>
    <message>
        <source>Your message is queued in Zendrel. Select Send Message from the Edit menu for a new message or Exit to quit Ornaquil</source>
        <translation>Su mensaje está en la cola de Zendrel. Elija «Escribir un mensaje» en el menú Editar para un mensaje nuevo, o Salir para cerrar Ornaquil</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>(no suggestions)</source>
        <translation>(sin sugerencias)</translation>
    </message>
    <message>
        <source>&amp;Add to dictionary</source>
        <translation>&amp;Añadir al diccionario</translation>
    </message>
    <message>
        <source>I&amp;gnore</source>
        <translation>&amp;Ignorar</translation>
    </message>
</context>
<context>
    <name>FontFrame</name>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Font size %1</source>
        <translation>Tamaño de fuente %1</translation>
    </message>
    <message>
        <source>Fontcolor</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Click to paste the font-color-tag</source>
        <translation>Pulse para insertar la etiqueta de color del texto</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Backcolor</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Click to paste the background-color-tag</source>
        <translation>Pulse para insertar la etiqueta de color de fondo</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrado</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation variants="yes"><lengthvariant>Subrayado</lengthvariant><lengthvariant>Subray.</lengthvariant></translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Párrafo</translation>
    </message>
    <message>
        <source>HTML tags</source>
        <translation variants="yes"><lengthvariant>Etiquetas</lengthvariant><lengthvariant>Etiq. HTML</lengthvariant></translation>
    </message>
</context>
<context>
    <name>LivePage</name>
    <message>
        <source>Scrolling text</source>
        <translation>Texto en movimiento</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message numerus="yes">
        <source>(Tables of more than %n cells are shown without their grid here.)</source>
        <translation>
            <numerusform>(Las tablas de más de %n celda se muestran aquí sin su cuadrícula.)</numerusform>
            <numerusform>(Las tablas de más de %n celdas se muestran aquí sin su cuadrícula.)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(Tables nested more than %n levels deep are shown flat here.)</source>
        <translation>
            <numerusform>(Las tablas anidadas más de %n nivel se muestran aquí planas.)</numerusform>
            <numerusform>(Las tablas anidadas más de %n niveles se muestran aquí planas.)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MediaBrowser</name>
    <message>
        <source>Drive:</source>
        <translation>Unidad:</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Carpeta:</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Archivos:</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>Miniatura</translation>
    </message>
    <message>
        <source>Click to paste the image</source>
        <translation>Pulse para insertar la imagen</translation>
    </message>
    <message>
        <source>Paste the image</source>
        <translation>Insertar la imagen</translation>
    </message>
    <message>
        <source>Play the sound</source>
        <translation>Escuchar el sonido</translation>
    </message>
    <message>
        <source>Paste the sound tag</source>
        <translation>Insertar la etiqueta del sonido</translation>
    </message>
    <message>
        <source>Select a file and click the speaker to listen. Click the pen to paste the tag.</source>
        <translation>Elija un archivo y pulse el altavoz para escucharlo. El lápiz inserta la etiqueta.</translation>
    </message>
</context>
<context>
    <name>Outbox</name>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>La carpeta %1 no existe.</translation>
    </message>
    <message>
        <source>No free name</source>
        <translation>No queda ningún nombre libre</translation>
    </message>
    <message>
        <source>%1 is no longer in the outgoing folder.</source>
        <translation>%1 ya no está en la carpeta de salida.</translation>
    </message>
    <message>
        <source>The folder %1 can&apos;t be made.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>The folder %1 can&apos;t be read (%2).</source>
        <translation>No se puede leer la carpeta %1 (%2).</translation>
    </message>
    <message>
        <source>symbolic link</source>
        <translation>enlace simbólico</translation>
    </message>
    <message>
        <source>named pipe</source>
        <translation>tubería con nombre</translation>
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
        <translation>no archivo</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
</context>
<context>
    <name>ReadWrite2INI</name>
    <message>
        <source>The settings could not be saved to %1.</source>
        <translation>No se pudo guardar la configuración en %1.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1 (%2).</source>
        <translation>No se pudo guardar la configuración en %1 (%2).</translation>
    </message>
</context>
<context>
    <name>SendFrame</name>
    <message>
        <source>Click icon to send</source>
        <translation variants="yes"><lengthvariant>Pulse el icono para enviar</lengthvariant><lengthvariant>Pulse para enviar</lengthvariant></translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>Enviar el mensaje</translation>
    </message>
    <message>
        <source>Size and airtime</source>
        <translation>Tamaño y tiempo de emisión</translation>
    </message>
    <message>
        <source>every message number drawn is taken</source>
        <translation>todos los números de mensaje sorteados están ocupados</translation>
    </message>
    <message>
        <source>no header.txt</source>
        <translation variants="yes"><lengthvariant>falta header.txt</lengthvariant><lengthvariant>sin cabecera</lengthvariant></translation>
    </message>
    <message>
        <source>Without a header.txt in the program folder the message can&apos;t be queued.</source>
        <translation>Sin un header.txt en la carpeta del programa el mensaje no se puede poner en cola.</translation>
    </message>
    <message>
        <source>Be sure to have a file called header.txt inthe Ornaquil folder.....</source>
        <translation>Asegúrese de que hay un archivo llamado header.txt en la carpeta de Ornaquil.....</translation>
    </message>
    <message>
        <source>The message has not been queued: %1 can&apos;t be read (%2).</source>
        <translation>El mensaje no se ha puesto en cola: no se puede leer %1 (%2).</translation>
    </message>
    <message>
        <source>The message has not been queued: %1 can&apos;t be written (%2).</source>
        <translation>El mensaje no se ha puesto en cola: no se puede escribir %1 (%2).</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
</context>
<context>
    <name>SendMeter</name>
    <message>
        <source>At %1 baud: %2 in %3, about %4.</source>
        <translation>A %1 baudios: %2 en %3, unos %4.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln frame(s)</source>
        <translation>
            <numerusform>%Ln trama</numerusform>
            <numerusform>%Ln tramas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln transmission(s)</source>
        <translation>
            <numerusform>%Ln emisión</numerusform>
            <numerusform>%Ln emisiones</numerusform>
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
            <numerusform>%Ln bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>OVER LIMIT</source>
        <translation>DEMASIADO GRANDE</translation>
    </message>
    <message numerus="yes">
        <source>The file the send icon would queue now: %Ln byte(s).</source>
        <translation>
            <numerusform>El archivo que el icono de envío pondría ahora en cola: %Ln byte.</numerusform>
            <numerusform>El archivo que el icono de envío pondría ahora en cola: %Ln bytes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Counted with a seven-digit message number, as almost every message gets; about one in a hundred gets a shorter one, up to 5 bytes less.</source>
        <translation>Contado con un número de mensaje de siete cifras, como casi todos los mensajes; aproximadamente uno de cada cien recibe uno más corto, hasta 5 bytes menos.</translation>
    </message>
    <message>
        <source>No size limit is set (MAXSIZE 0).</source>
        <translation>No hay límite de tamaño (MAXSIZE 0).</translation>
    </message>
    <message>
        <source>OVER THE LIMIT of %1 bytes by %2 bytes: many BBSs refuse it.</source>
        <translation>SUPERA EL LÍMITE de %1 bytes en %2 bytes: muchos BBS lo rechazan.</translation>
    </message>
    <message>
        <source>Within the limit of %1 bytes.</source>
        <translation>Dentro del límite de %1 bytes.</translation>
    </message>
    <message>
        <source>Forwarded compressed (B1/B2): about %1 bytes on the air, %2 at %3 baud, %4 at %5 baud.</source>
        <translation>Reenviado comprimido (B1/B2): unos %1 bytes en el aire, %2 a %3 baudios, %4 a %5 baudios.</translation>
    </message>
    <message>
        <source>Click for the estimate when the host forwards compressed.</source>
        <translation>Pulse para la estimación cuando el programa anfitrión reenvía comprimido.</translation>
    </message>
    <message>
        <source>Link: PACLEN %1, MAXFRAME %2, TXDELAY %3 ms, TXTAIL %4 ms, SLOTTIME %5 ms, PERSIST %6, %7.</source>
        <translation>Enlace: PACLEN %1, MAXFRAME %2, TXDELAY %3 ms, TXTAIL %4 ms, SLOTTIME %5 ms, PERSIST %6, %7.</translation>
    </message>
    <message>
        <source>no digipeaters</source>
        <translation>sin digipeaters</translation>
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
        <translation>Se ajustan en la sección [AIRTIME] de Ornaquil.ini.</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>Writes packet-radio mail messages in HTML and queues them into the outgoing mail folder of the Zendrel terminal program.</source>
        <translation>Escribe mensajes de packet radio en HTML y los pone en la cola de la carpeta de correo saliente del programa terminal Zendrel.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.
</source>
        <translation>Argumento inesperado &apos;%1&apos;.
</translation>
    </message>
    <message>
        <source>Copyright 2026 The Ornaquil developers
License %1: GNU GPL version 3 or later &lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Copyright 2026 Los desarrolladores de Ornaquil
Licencia %1: GNU GPL versión 3 o posterior &lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;.
Esto es software libre: puede modificarlo y redistribuirlo.
No hay NINGUNA GARANTÍA, en la medida en que lo permita la ley.
</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Ornaquil</source>
        <translation>Acerca de Ornaquil</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>Correo:</translation>
    </message>
    <message>
        <source>mailto: %1</source>
        <translation>Escribir a %1</translation>
    </message>
    <message>
        <source>The address %1 can&apos;t be opened: the desktop has no program that opens it.</source>
        <translation>No se puede abrir la dirección %1: el escritorio no tiene ningún programa que la abra.</translation>
    </message>
</context>
<context>
    <name>frmColorpicker</name>
    <message>
        <source>Click to paste the value </source>
        <translation>Pulse para insertar el valor</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Paste the colour: %1</source>
        <translation>Insertar el color: %1</translation>
    </message>
    <message>
        <source>Colour picker</source>
        <translation>Selector de color</translation>
    </message>
</context>
<context>
    <name>frmFind</name>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>Replace &amp;with:</source>
        <translation>Reemplazar &amp;por:</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>Distinguir &amp;mayúsculas</translation>
    </message>
    <message>
        <source>Whole w&amp;ords only</source>
        <translation>Solo palabras &amp;completas</translation>
    </message>
    <message>
        <source>&amp;Find next</source>
        <translation>Buscar &amp;siguiente</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Reemplazar</translation>
    </message>
    <message>
        <source>Replace &amp;all</source>
        <translation>Reemplazar &amp;todo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the message.</source>
        <translation>«%1» no está en el mensaje.</translation>
    </message>
    <message numerus="yes">
        <source>%n replaced.</source>
        <translation>
            <numerusform>%n reemplazo.</numerusform>
            <numerusform>%n reemplazos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmFontstyles</name>
    <message>
        <source>Font-styles</source>
        <translation>Tipos de letra</translation>
    </message>
</context>
<context>
    <name>frmHTMLtags</name>
    <message>
        <source>HTML tags</source>
        <translation variants="yes"><lengthvariant>Etiquetas</lengthvariant><lengthvariant>Etiq. HTML</lengthvariant></translation>
    </message>
</context>
<context>
    <name>frmLivePreview</name>
    <message>
        <source>Live preview</source>
        <translation>Vista previa en directo</translation>
    </message>
    <message>
        <source>Message as it will read</source>
        <translation>El mensaje tal como lo leerá el destinatario</translation>
    </message>
</context>
<context>
    <name>frmOpenFile</name>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Click on a filename for editing in Ornaquil</source>
        <translation>Pulse un nombre de archivo para editarlo en Ornaquil</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read (%2).</source>
        <translation>No se pudo leer el archivo «%1» (%2).</translation>
    </message>
</context>
<context>
    <name>frmOrnaquil</name>
    <message>
        <source>The draft of your message can&apos;t be written to %1 (%2), so it would be lost if Ornaquil stopped now. The message is still in the editor; Ornaquil keeps trying and says this again only after a draft has been written.</source>
        <translation>El borrador de su mensaje no se puede escribir en %1 (%2): si Ornaquil se detuviera ahora, se perdería. El mensaje sigue en el editor; Ornaquil lo sigue intentando y no volverá a avisar hasta haber escrito un borrador.</translation>
    </message>
    <message>
        <source>The draft of a message in %1 can&apos;t be read (%2).</source>
        <translation>No se puede leer el borrador de mensaje en %1 (%2).</translation>
    </message>
    <message>
        <source>The draft of a message in %1 is not whole; it is kept as %2.</source>
        <translation>El borrador de mensaje en %1 está incompleto; se guarda como %2.</translation>
    </message>
    <message>
        <source>A message you were writing was kept on %1:

%2

Take it back into the editor?

No keeps it as the text file %3.</source>
        <translation>Un mensaje que estaba escribiendo se guardó el %1:

%2

¿Recuperarlo en el editor?

No lo guarda como archivo de texto %3.</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>The draft can&apos;t be kept as %1 (%2); it stays in %3 and is offered again at the next start.</source>
        <translation>El borrador no se puede guardar como %1 (%2); queda en %3 y se ofrecerá de nuevo en el próximo inicio.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Personal</source>
        <translation>Datos &amp;personales</translation>
    </message>
    <message>
        <source>&amp;Set Path to Zendrel</source>
        <translation>Carpeta de &amp;Zendrel</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Edit a &amp;Message</source>
        <translation>Escribir un &amp;mensaje</translation>
    </message>
    <message>
        <source>Edit a &amp;Text-file</source>
        <translation>Editar un archivo de &amp;texto</translation>
    </message>
    <message>
        <source>Out&amp;box</source>
        <translation>&amp;Bandeja de salida</translation>
    </message>
    <message>
        <source>Additional tokens</source>
        <translation>Símbolos adicionales</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Date Time stamp</source>
        <translation>&amp;Fecha y hora</translation>
    </message>
    <message>
        <source>&amp;E-mail</source>
        <translation>Enlace de &amp;correo</translation>
    </message>
    <message>
        <source>&amp;Homepage</source>
        <translation>Enlace a la página &amp;web</translation>
    </message>
    <message>
        <source>&amp;Marquee</source>
        <translation>&amp;Marquesina</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Vista previa</translation>
    </message>
    <message>
        <source>&amp;Signature</source>
        <translation>Fi&amp;rma</translation>
    </message>
    <message>
        <source>&amp;Tables</source>
        <translation>&amp;Tabla</translation>
    </message>
    <message>
        <source>&amp;Live preview</source>
        <translation>Vista previa en &amp;directo</translation>
    </message>
    <message>
        <source>Fo&amp;nts</source>
        <translation>&amp;Fuentes</translation>
    </message>
    <message>
        <source>Font &amp;Color</source>
        <translation>&amp;Color del texto</translation>
    </message>
    <message>
        <source>Font &amp;Size</source>
        <translation>&amp;Tamaño</translation>
    </message>
    <message>
        <source>Font St&amp;yle</source>
        <translation>Tipo de &amp;letra</translation>
    </message>
    <message>
        <source>&amp;Tags</source>
        <translation>E&amp;tiquetas</translation>
    </message>
    <message>
        <source>&amp;Images</source>
        <translation>&amp;Imágenes</translation>
    </message>
    <message>
        <source>&amp;Sounds</source>
        <translation>&amp;Sonidos</translation>
    </message>
    <message>
        <source>&amp;Midi</source>
        <translation>Archivos &amp;MIDI</translation>
    </message>
    <message>
        <source>&amp;Wave</source>
        <translation>Archivos &amp;WAV</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Acerca &amp;de Ornaquil</translation>
    </message>
    <message>
        <source>&amp;Check for update on the Web </source>
        <translation>&amp;Buscar actualizaciones en la Web</translation>
    </message>
    <message>
        <source>&amp;PopUpMenu</source>
        <translation>&amp;Menú contextual</translation>
    </message>
    <message>
        <source>Copy </source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Cut </source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Date time stamp</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>E-Mail </source>
        <translation>Enlace de correo</translation>
    </message>
    <message>
        <source>Fontstyles</source>
        <translation>Tipos de letra</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Enlace a la página web</translation>
    </message>
    <message>
        <source>Marquee </source>
        <translation>Marquesina</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Paste Quoted</source>
        <translation>Pegar como cita</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>PopUpMenu</source>
        <translation>Menú contextual</translation>
    </message>
    <message>
        <source>Edit a Message</source>
        <translation>Escribir un mensaje</translation>
    </message>
    <message>
        <source>The address %1 can&apos;t be opened: the desktop has no program that opens it.</source>
        <translation>No se puede abrir la dirección %1: el escritorio no tiene ningún programa que la abra.</translation>
    </message>
    <message>
        <source>The help page %1 can&apos;t be opened: the desktop has no program for web pages. Open the file in a web browser to read it.</source>
        <translation>No se puede abrir la página de ayuda %1: el escritorio no tiene ningún programa para páginas web. Abra el archivo en un navegador para leerla.</translation>
    </message>
    <message>
        <source>&amp;Queue the message</source>
        <translation>&amp;Enviar el mensaje</translation>
    </message>
    <message>
        <source>Zendrel&apos;s folder %1 isn&apos;t there, so messages can&apos;t be sent yet. Choose the folder Zendrel is installed in.</source>
        <translation>La carpeta de Zendrel, %1, no existe, así que aún no se pueden enviar mensajes. Elija la carpeta en la que está instalado Zendrel.</translation>
    </message>
    <message>
        <source>&amp;Choose Zendrel&apos;s folder...</source>
        <translation>&amp;Elegir la carpeta de Zendrel...</translation>
    </message>
    <message>
        <source>Choose Zendrel&apos;s folder</source>
        <translation>Elegir la carpeta de Zendrel</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>B&amp;uscar...</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>Buscar &amp;siguiente</translation>
    </message>
    <message>
        <source>&amp;Replace...</source>
        <translation>&amp;Reemplazar...</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the message.</source>
        <translation>«%1» no está en el mensaje.</translation>
    </message>
    <message>
        <source>Check mess&amp;age</source>
        <translation>Comprobar el me&amp;nsaje</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>El del sistema</translation>
    </message>
    <message>
        <source>The language could not be saved to %1 (%2).</source>
        <translation>No se pudo guardar el idioma en %1 (%2).</translation>
    </message>
    <message>
        <source>the system&apos;s language</source>
        <translation>el idioma del sistema</translation>
    </message>
    <message>
        <source>Ornaquil speaks %1 from its next start.</source>
        <translation>Ornaquil hablará %1 a partir del próximo inicio.</translation>
    </message>
    <message>
        <source>This copy of Ornaquil was built without Hunspell, so it checks no spelling.</source>
        <translation>Esta copia de Ornaquil se compiló sin Hunspell, así que no revisa la ortografía.</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed (on Debian: hunspell-en-us, hunspell-de-de or another hunspell package).</source>
        <translation>No hay ningún diccionario instalado (en Debian: hunspell-es, hunspell-en-us u otro paquete hunspell).</translation>
    </message>
    <message>
        <source>The spelling dictionary can&apos;t be read.</source>
        <translation>No se puede leer el diccionario.</translation>
    </message>
    <message>
        <source>Spellin&amp;g</source>
        <translation>&amp;Ortografía</translation>
    </message>
    <message>
        <source>Check spelling while &amp;typing</source>
        <translation>Revisar la ortografía al &amp;escribir</translation>
    </message>
    <message>
        <source>Lang&amp;uage</source>
        <translation>&amp;Idioma</translation>
    </message>
</context>
<context>
    <name>frmOutbox</name>
    <message>
        <source>Outbox</source>
        <translation>Bandeja de salida</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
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
        <translation>Título</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Airtime</source>
        <translation>Tiempo de emisión</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>En cola desde</translation>
    </message>
    <message>
        <source>The messages waiting in Zendrel&apos;s outgoing folder</source>
        <translation>Los mensajes que esperan en la carpeta de salida de Zendrel</translation>
    </message>
    <message>
        <source>Messages waiting to be sent</source>
        <translation>Mensajes en espera de envío</translation>
    </message>
    <message>
        <source>&amp;Withdraw</source>
        <translation>&amp;Retirar</translation>
    </message>
    <message>
        <source>Take the selected message out of the outgoing folder before Zendrel sends it</source>
        <translation>Sacar el mensaje elegido de la carpeta de salida antes de que Zendrel lo envíe</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>At %1 and %2 baud</source>
        <translation>A %1 y %2 baudios</translation>
    </message>
    <message>
        <source>Over the limit of %1 bytes</source>
        <translation>Supera el límite de %1 bytes</translation>
    </message>
    <message>
        <source>Not a message in the host&apos;s layout: listed, never changed</source>
        <translation>No es un mensaje en el formato del programa anfitrión: se muestra, nunca se modifica</translation>
    </message>
    <message>
        <source>Airtime %1 / %2</source>
        <translation>Tiempo de emisión %1 / %2</translation>
    </message>
    <message>
        <source>%1 The outbox is empty.</source>
        <translation>%1 La bandeja de salida está vacía.</translation>
    </message>
    <message numerus="yes">
        <source>%n message(s), %1 bytes, airtime %2 at %3 baud, %4 at %5 baud</source>
        <translation>
            <numerusform>%n mensaje, %1 bytes, tiempo de emisión %2 a %3 baudios, %4 a %5 baudios</numerusform>
            <numerusform>%n mensajes, %1 bytes, tiempo de emisión %2 a %3 baudios, %4 a %5 baudios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n other file(s) not counted</source>
        <translation>
            <numerusform>; %n archivo más sin contar</numerusform>
            <numerusform>; %n archivos más sin contar</numerusform>
        </translation>
    </message>
    <message>
        <source>A message is being written, so it was not opened; the file keeps it.</source>
        <translation>Se está escribiendo un mensaje, por eso no se ha abierto; el archivo lo conserva.</translation>
    </message>
    <message>
        <source>%1 is no longer in the outgoing folder: Zendrel has most likely sent it already. Nothing was withdrawn.</source>
        <translation>%1 ya no está en la carpeta de salida: lo más probable es que Zendrel ya lo haya enviado. No se ha retirado nada.</translation>
    </message>
    <message>
        <source>%1 could not be withdrawn (%2). It is still waiting to be sent.</source>
        <translation>No se pudo retirar %1 (%2). Sigue esperando su envío.</translation>
    </message>
    <message>
        <source>%1 is withdrawn: %2.</source>
        <translation>%1 se ha retirado: %2.</translation>
    </message>
    <message>
        <source>Its header and body are back in the editor, ready to be changed and queued again.</source>
        <translation>La cabecera y el texto vuelven a estar en el editor, listos para cambiarlos y ponerlos de nuevo en cola.</translation>
    </message>
    <message>
        <source>It is not a message in this program&apos;s layout, so it was not opened.</source>
        <translation>No es un mensaje en el formato de este programa, por eso no se ha abierto.</translation>
    </message>
    <message>
        <source>The name is not valid text: listed, never changed</source>
        <translation>El nombre no es un texto válido: se muestra, nunca se modifica</translation>
    </message>
    <message>
        <source>A %1, not a file: listed, never opened or withdrawn</source>
        <translation>%1, no un archivo: se muestra, nunca se abre ni se retira</translation>
    </message>
</context>
<context>
    <name>frmPath2Zendrel</name>
    <message>
        <source>Path to Zendrel</source>
        <translation>Carpeta de Zendrel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Pick the folder Zendrel is installed in, then OK.</source>
        <translation>Elija la carpeta en la que está instalado Zendrel y luego Aceptar.</translation>
    </message>
</context>
<context>
    <name>frmPersonal</name>
    <message>
        <source>Setup personal information</source>
        <translation>Datos personales</translation>
    </message>
    <message>
        <source>URL of homepage :</source>
        <translation variants="yes"><lengthvariant>URL de la página web:</lengthvariant><lengthvariant>Página web:</lengthvariant></translation>
    </message>
    <message>
        <source>Email address :</source>
        <translation>Correo electrónico:</translation>
    </message>
    <message>
        <source>AX25 address :</source>
        <translation>Dirección AX.25:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>frmSaveFile</name>
    <message>
        <source>The message could not be saved as &quot;%1&quot; (%2). Choose another folder.</source>
        <translation>No se pudo guardar el mensaje como «%1» (%2). Elija otra carpeta.</translation>
    </message>
    <message>
        <source>Save Message?</source>
        <translation>¿Guardar el mensaje?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Choosing OK will save your message as Ornaquil.txt in the specified folder. Clicking Cancel exits without saving your message.</source>
        <translation>Aceptar guarda su mensaje como Ornaquil.txt en la carpeta elegida. Cancelar sale sin guardar el mensaje.</translation>
    </message>
</context>
<context>
    <name>frmScrollingtext</name>
    <message>
        <source>Ornaquil Marquee             (IE 3.0 upwards)</source>
        <translation>Ornaquil Marquesina             (IE 3.0 o posterior)</translation>
    </message>
    <message>
        <source>Specifies the width of the marquee as a percentage of the screen width</source>
        <translation>Anchura de la marquesina en porcentaje de la anchura de la pantalla</translation>
    </message>
    <message>
        <source>Specifies the height of the marquee as a percentage of the screen height</source>
        <translation>Altura de la marquesina en porcentaje de la altura de la pantalla</translation>
    </message>
    <message>
        <source>Specifies the space to the left and right of the marquee in pixels</source>
        <translation>Espacio a izquierda y derecha de la marquesina, en píxeles</translation>
    </message>
    <message>
        <source>Specifies the space above and below the marquee in pixels</source>
        <translation>Espacio encima y debajo de la marquesina, en píxeles</translation>
    </message>
    <message>
        <source>Sets the number of times that the text scrolls. The default is infinite.</source>
        <translation>Cuántas veces pasa el texto. Por omisión: sin fin.</translation>
    </message>
    <message>
        <source>Click to pick color</source>
        <translation>Pulse para elegir el color</translation>
    </message>
    <message>
        <source>This specifies how the text moves in the marquee. If BEHAVIOR is set to scroll then the text starts hidden, scrolls on to the screen and off again before repeating. This is the default. Slide starts the hidden, scrolls it onto and across the screen, stopping it once it touches the other side. Alternate bounces the text back and forth within the marquee.</source>
        <translation>Cómo se mueve el texto. Con BEHAVIOR scroll el texto empieza oculto, entra en la pantalla, sale de ella y vuelve a empezar; es la opción por omisión. Slide empieza oculto, entra en la pantalla y se para en cuanto toca el otro lado. Alternate hace rebotar el texto de un lado a otro.</translation>
    </message>
    <message>
        <source>Sets the way the text travels. Left moves it from the right edge towards the left, which is the default; Right moves it from the left edge towards the right.</source>
        <translation>El sentido del texto. Left lo mueve desde el borde derecho hacia la izquierda (por omisión); Right desde el borde izquierdo hacia la derecha.</translation>
    </message>
    <message>
        <source>Aligns the marquee to the top, middle or bottom of the text around it</source>
        <translation>Alinea la marquesina arriba, en medio o abajo respecto del texto que la rodea</translation>
    </message>
    <message>
        <source>Defines the number of pixels between each successive redraw of the text</source>
        <translation>Cuántos píxeles avanza el texto en cada redibujado</translation>
    </message>
    <message>
        <source>Defines the number of milliseconds between each successive redraw of the text</source>
        <translation>Cuántos milisegundos pasan entre dos redibujados del texto</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation variants="yes"><lengthvariant>CANCELAR</lengthvariant><lengthvariant>ANULAR</lengthvariant></translation>
    </message>
    <message>
        <source>Pick the background colour</source>
        <translation>Elegir el color de fondo</translation>
    </message>
    <message>
        <source>Pick the text colour</source>
        <translation>Elegir el color del texto</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Comportamiento</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Alineación</translation>
    </message>
    <message>
        <source>Scrolling text</source>
        <translation>Texto en movimiento</translation>
    </message>
    <message>
        <source>Marquee BG-Color</source>
        <translation>Fondo de la marquesina</translation>
    </message>
    <message>
        <source>Marquee Fore-Color</source>
        <translation>Color del texto de la marquesina</translation>
    </message>
</context>
<context>
    <name>frmTables</name>
    <message>
        <source>Ornaquil Tables</source>
        <translation>Ornaquil Tablas</translation>
    </message>
    <message>
        <source>Click to pick color</source>
        <translation>Pulse para elegir el color</translation>
    </message>
    <message>
        <source>Space between text and border</source>
        <translation>Espacio entre el texto y el borde</translation>
    </message>
    <message>
        <source>Width of the table relative to page width</source>
        <translation>Anchura de la tabla respecto de la anchura de la página</translation>
    </message>
    <message>
        <source>Center table. </source>
        <translation>Centrar tabla</translation>
    </message>
    <message>
        <source>Center the table relative to page-width. Don&apos;t forget &lt;/CENTER&gt; to go to &quot;normal&quot; mode</source>
        <translation>Centra la tabla en la página. No olvide &lt;/CENTER&gt; para volver al modo «normal»</translation>
    </message>
    <message>
        <source>Center text.</source>
        <translation>Centrar texto</translation>
    </message>
    <message>
        <source>Center the text within the table</source>
        <translation>Centra el texto dentro de la tabla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation variants="yes"><lengthvariant>CANCELAR</lengthvariant><lengthvariant>ANULAR</lengthvariant></translation>
    </message>
    <message>
        <source>Pick the table background colour</source>
        <translation>Elegir el color de fondo de la tabla</translation>
    </message>
    <message>
        <source>Pick the cell background colour</source>
        <translation>Elegir el color de fondo de la celda</translation>
    </message>
    <message>
        <source>Pick the font colour</source>
        <translation>Elegir el color del texto</translation>
    </message>
    <message>
        <source>Table background colour</source>
        <translation>Color de fondo de la tabla</translation>
    </message>
    <message>
        <source>Cell padding</source>
        <translation>Relleno de celda</translation>
    </message>
    <message>
        <source>Cell spacing</source>
        <translation>Espaciado entre celdas</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Borde</translation>
    </message>
    <message>
        <source>Width in percent</source>
        <translation>Anchura en porcentaje</translation>
    </message>
    <message>
        <source>Cell background colour</source>
        <translation>Color de fondo de la celda</translation>
    </message>
    <message>
        <source>Font colour</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Tamaño del texto</translation>
    </message>
    <message>
        <source>Cell text</source>
        <translation>Texto de la celda</translation>
    </message>
    <message>
        <source>Sample of the table</source>
        <translation>Muestra de la tabla</translation>
    </message>
    <message>
        <source>Table background in the sample</source>
        <translation>Fondo de la tabla en la muestra</translation>
    </message>
</context>
<context>
    <name>frmWelcome</name>
    <message>
        <source>Welcome to Ornaquil</source>
        <translation>Bienvenido a Ornaquil</translation>
    </message>
    <message>
        <source>Ornaquil writes packet-radio mail and leaves it in Zendrel&apos;s outgoing mail folder. Tell it who you are and where Zendrel is; you can change both later in File, Setup.</source>
        <translation>Ornaquil escribe mensajes de packet radio y los deja en la carpeta de correo saliente de Zendrel. Dígale quién es y dónde está Zendrel; podrá cambiar ambas cosas más tarde en Archivo, Configuración.</translation>
    </message>
    <message>
        <source>Your &amp;callsign:</source>
        <translation>Su &amp;indicativo:</translation>
    </message>
    <message>
        <source>for example PA3XYZ</source>
        <translation>por ejemplo EA4XYZ</translation>
    </message>
    <message>
        <source>Your home &amp;BBS:</source>
        <translation>Su &amp;BBS:</translation>
    </message>
    <message>
        <source>for example PI8ABC</source>
        <translation>por ejemplo EA4ABC</translation>
    </message>
    <message>
        <source>Zendrel&apos;s folder (the host folder):</source>
        <translation>Carpeta de Zendrel (la carpeta anfitriona):</translation>
    </message>
    <message>
        <source>&amp;Another folder:</source>
        <translation>&amp;Otra carpeta:</translation>
    </message>
    <message>
        <source>Another host folder</source>
        <translation>Otra carpeta anfitriona</translation>
    </message>
    <message>
        <source>C&amp;hoose...</source>
        <translation>E&amp;legir...</translation>
    </message>
    <message>
        <source>Choose the host folder</source>
        <translation>Elegir la carpeta anfitriona</translation>
    </message>
    <message>
        <source>A &amp;demo host folder, to try Ornaquil out</source>
        <translation>Una carpeta anfitriona de &amp;demostración, para probar Ornaquil</translation>
    </message>
    <message>
        <source>S&amp;kip</source>
        <translation>O&amp;mitir</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Empezar</translation>
    </message>
    <message>
        <source>&amp;Zendrel found in %1</source>
        <translation>&amp;Zendrel encontrado en %1</translation>
    </message>
    <message>
        <source>The folder %1 doesn&apos;t exist. Choose Zendrel&apos;s folder, or take the demo host folder.</source>
        <translation>La carpeta %1 no existe. Elija la carpeta de Zendrel, o tome la carpeta anfitriona de demostración.</translation>
    </message>
    <message>
        <source>The demo host folder %1 could not be made.</source>
        <translation>No se pudo crear la carpeta anfitriona de demostración %1.</translation>
    </message>
    <message>
        <source>The demo host folder %1 could not be made (%2).</source>
        <translation>No se pudo crear la carpeta anfitriona de demostración %1 (%2).</translation>
    </message>
</context>
<context>
    <name>frmWritemessage</name>
    <message>
        <source>Write a message</source>
        <translation>Escribir un mensaje</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Type can be P(ersonal) or B(ulletin)</source>
        <translation>Tipo: P (personal) o B (boletín)</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>The addressees callsign</source>
        <translation>Indicativo del destinatario</translation>
    </message>
    <message>
        <source>Click to change to a bulletin</source>
        <translation>Pulse para escribir un boletín</translation>
    </message>
    <message>
        <source>Name</source>
        <translation variants="yes"><lengthvariant>Nombre</lengthvariant><lengthvariant>Nom.</lengthvariant></translation>
    </message>
    <message>
        <source>The addressees name</source>
        <translation>Nombre del destinatario</translation>
    </message>
    <message>
        <source>At</source>
        <translation>@ BBS</translation>
    </message>
    <message>
        <source>Hierarchical address of the addressees BBS or an area in case of a bulletin</source>
        <translation>Dirección jerárquica del BBS del destinatario, o zona de difusión si es un boletín</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Write your subject here</source>
        <translation>Escriba aquí el asunto</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Click to edit your message in Ornaquil</source>
        <translation>Pulse para escribir su mensaje en Ornaquil</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Address Book</source>
        <translation>Libreta de direcciones</translation>
    </message>
    <message>
        <source>Click to paste the full address to the fields in the upper area</source>
        <translation>Pulse para pasar la dirección completa a los campos de arriba</translation>
    </message>
    <message>
        <source>To callsign</source>
        <translation>Indicativo del destinatario</translation>
    </message>
    <message>
        <source>To bulletin topic</source>
        <translation>Tema del boletín</translation>
    </message>
    <message>
        <source> Title can&apos;t be empty!!</source>
        <translation> ¡¡El título no puede estar vacío!!</translation>
    </message>
    <message>
        <source>Message header</source>
        <translation>Cabecera del mensaje</translation>
    </message>
</context>
<context>
    <name>htmlcheck</name>
    <message>
        <source>&lt;%1&gt; is opened and never closed</source>
        <translation>&lt;%1&gt; se abre y nunca se cierra</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes a tag that is not open</source>
        <translation>&lt;/%1&gt; cierra una etiqueta que no está abierta</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes &lt;%1&gt; before a tag opened inside it is closed</source>
        <translation>&lt;/%1&gt; cierra &lt;%1&gt; antes de que se cierre una etiqueta abierta dentro</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is no tag a browser knows</source>
        <translation>&lt;%1&gt; no es una etiqueta que conozca un navegador</translation>
    </message>
    <message>
        <source>a quoted value in &lt;%1&gt; never ends, so the rest of the message is taken for it</source>
        <translation>un valor entre comillas en &lt;%1&gt; nunca termina, así que el resto del mensaje se toma por él</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The folder %1 could not be created. Ornaquil starts with its default settings.</source>
        <translation>No se pudo crear la carpeta %1. Ornaquil arranca con su configuración por omisión.</translation>
    </message>
    <message>
        <source>Ornaquil can&apos;t tell whether it is started a second time (%1). Start it only once: two copies would write over each other&apos;s draft and settings.</source>
        <translation>Ornaquil no puede saber si se ha iniciado por segunda vez (%1). Inícielo solo una vez: dos copias se sobrescribirían el borrador y la configuración.</translation>
    </message>
</context>
<context>
    <name>media</name>
    <message>
        <source>Ornaquil made a folder called %1 in your Zendrel folder.</source>
        <translation>Ornaquil ha creado una carpeta %1 en su carpeta de Zendrel.</translation>
    </message>
    <message>
        <source>You don&apos;t have any midi-files there at the moment, Ornaquil returns to images.</source>
        <translation>De momento no hay archivos MIDI; Ornaquil vuelve a las imágenes.</translation>
    </message>
    <message>
        <source>You don&apos;t have any wave-files there at the moment, Ornaquil returns to images.</source>
        <translation>De momento no hay archivos WAV; Ornaquil vuelve a las imágenes.</translation>
    </message>
    <message>
        <source>Ornaquil could not make a folder called %1 in your Zendrel folder:</source>
        <translation>Ornaquil no pudo crear una carpeta %1 en su carpeta de Zendrel:</translation>
    </message>
    <message>
        <source>Ornaquil can&apos;t find the folder %1 in your Zendrel folder:</source>
        <translation>Ornaquil no encuentra la carpeta %1 en su carpeta de Zendrel:</translation>
    </message>
</context>
<context>
    <name>modAboutBugfix</name>
    <message>
        <source>Ornaquil writes HTML mail for packet radio and hands it to Zendrel to send over the air.

Free software: GNU GPL 3 or later.
Thanks for using it, and 73!</source>
        <translation>Ornaquil escribe correo HTML para packet radio; Zendrel lo emite.

Software libre: GNU GPL 3 o posterior.
¡Gracias, y 73!</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>File exists</source>
        <translation>El archivo ya existe</translation>
    </message>
    <message>
        <source>%1 can&apos;t be found.</source>
        <translation>No se encuentra %1.</translation>
    </message>
    <message>
        <source>Ornaquil doesn&apos;t open programs: %1</source>
        <translation>Ornaquil no abre programas: %1</translation>
    </message>
    <message>
        <source>Ornaquil doesn&apos;t open this address: %1</source>
        <translation>Ornaquil no abre esta dirección: %1</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>no encontrado</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Argumento no válido</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>No existe el archivo o la carpeta</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Es una carpeta</translation>
    </message>
</context>
<context>
    <name>preview</name>
    <message>
        <source>The preview page %1 can&apos;t be written (%2).</source>
        <translation>No se puede escribir la página de vista previa %1 (%2).</translation>
    </message>
    <message>
        <source>The preview page %1 can&apos;t be opened: the desktop has no program for web pages.

Show the message in the live preview instead?</source>
        <translation>No se puede abrir la página de vista previa %1: el escritorio no tiene ningún programa para páginas web.

¿Mostrar el mensaje en la vista previa en directo?</translation>
    </message>
    <message>
        <source>&amp;Live preview</source>
        <translation>Vista previa en &amp;directo</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>referencecheck</name>
    <message>
        <source>These pictures and sounds are not in the folders of %1, so the readers of the message won&apos;t see or hear them:

%2</source>
        <translation>Estas imágenes y sonidos no están en las carpetas de %1, así que los lectores del mensaje no los verán ni oirán:

%2</translation>
    </message>
    <message>
        <source>%1

Queue the message anyway?</source>
        <translation>%1

¿Poner el mensaje en cola de todos modos?</translation>
    </message>
    <message>
        <source>&amp;Queue anyway</source>
        <translation>&amp;Enviar de todos modos</translation>
    </message>
    <message>
        <source>&amp;Back to the editor</source>
        <translation>&amp;Volver al editor</translation>
    </message>
    <message>
        <source>The message names no pictures or sounds of the host&apos;s folders.</source>
        <translation>El mensaje no nombra imágenes ni sonidos de las carpetas del programa anfitrión.</translation>
    </message>
    <message>
        <source>Every picture and sound the message names is in the folders of %1.</source>
        <translation>Todas las imágenes y sonidos que nombra el mensaje están en las carpetas de %1.</translation>
    </message>
    <message>
        <source>The HTML of the message has faults that change what its readers see:

%1</source>
        <translation>El HTML del mensaje tiene fallos que cambian lo que ven sus lectores:

%1</translation>
    </message>
    <message>
        <source>This copy of Ornaquil was built without HTML Tidy, so the HTML of the message is not checked.</source>
        <translation>Esta copia de Ornaquil se compiló sin HTML Tidy, así que el HTML del mensaje no se comprueba.</translation>
    </message>
    <message>
        <source>The HTML of the message has no faults that change what its readers see.</source>
        <translation>El HTML del mensaje no tiene fallos que cambien lo que ven sus lectores.</translation>
    </message>
</context>
<context>
    <name>sendercheck</name>
    <message>
        <source>Your packet-radio address is empty, so nobody can answer this message.</source>
        <translation>Su dirección de packet radio está vacía, así que nadie podrá responder a este mensaje.</translation>
    </message>
    <message>
        <source>Your packet-radio address is still &quot;%1&quot;, so nobody can answer this message.</source>
        <translation>Su dirección de packet radio sigue siendo «%1», así que nadie podrá responder a este mensaje.</translation>
    </message>
    <message>
        <source>Set your address in the personal information first?</source>
        <translation>¿Poner primero su dirección en los datos personales?</translation>
    </message>
    <message>
        <source>&amp;Queue anyway</source>
        <translation>&amp;Enviar de todos modos</translation>
    </message>
    <message>
        <source>&amp;Set my address</source>
        <translation>&amp;Poner mi dirección</translation>
    </message>
</context>
<context>
    <name>setupfile</name>
    <message>
        <source>The file %1 could not be created.</source>
        <translation>No se pudo crear el archivo %1.</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>No se pudo leer el archivo %1.</translation>
    </message>
</context>
<context>
    <name>setupfiles</name>
    <message>
        <source>No text editor could be started for &quot;%1&quot;.</source>
        <translation>No se pudo abrir ningún editor de texto para «%1».</translation>
    </message>
</context>
<context>
    <name>tagtoggles</name>
    <message>
        <source>End %1</source>
        <translation>Fin de %1</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>Negri&amp;ta</translation>
    </message>
    <message>
        <source>&amp;Center</source>
        <translation>&amp;Centrado</translation>
    </message>
    <message>
        <source>&amp;Hard Return</source>
        <translation>Línea &amp;horizontal</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>C&amp;ursiva</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>&amp;Lista</translation>
    </message>
    <message>
        <source>&amp;Paragraph</source>
        <translation>&amp;Párrafo</translation>
    </message>
    <message>
        <source>&amp;Subscript</source>
        <translation>Su&amp;bíndice</translation>
    </message>
    <message>
        <source>Supe&amp;rscript</source>
        <translation>Superín&amp;dice</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Subrayado</translation>
    </message>
</context>
<context>
    <name>textfiledialog</name>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
</context>
</TS>
