<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Delivery</name>
    <message>
        <source>the message could not be built</source>
        <translation>le message n’a pas pu être construit</translation>
    </message>
</context>
<context>
    <name>EditorFrame</name>
    <message>
        <source>Editor</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <source>Right click for menu</source>
        <translation>Clic droit pour le menu</translation>
    </message>
    <message>
        <source>Menu key for menu</source>
        <translation>Touche Menu pour le menu</translation>
    </message>
    <message>
        <source>Your message is queued in Zendrel. Select Send Message from the Edit menu for a new message or Exit to quit Ornaquil</source>
        <translation>Votre message attend son envoi dans Zendrel. Choisissez « Écrire un message » dans le menu Édition pour un nouveau message, ou Quitter pour fermer Ornaquil</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>(no suggestions)</source>
        <translation>(aucune suggestion)</translation>
    </message>
    <message>
        <source>&amp;Add to dictionary</source>
        <translation>&amp;Ajouter au dictionnaire</translation>
    </message>
    <message>
        <source>I&amp;gnore</source>
        <translation>&amp;Ignorer</translation>
    </message>
</context>
<context>
    <name>FontFrame</name>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Font size %1</source>
        <translation>Taille de police %1</translation>
    </message>
    <message>
        <source>Fontcolor</source>
        <translation variants="yes"><lengthvariant>Couleur</lengthvariant><lengthvariant>Coul.</lengthvariant></translation>
    </message>
    <message>
        <source>Click to paste the font-color-tag</source>
        <translation>Cliquez pour insérer la balise de couleur du texte</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Backcolor</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Click to paste the background-color-tag</source>
        <translation>Cliquez pour insérer la balise de couleur de fond</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centré</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation variants="yes"><lengthvariant>Paragraphe</lengthvariant><lengthvariant>Parag.</lengthvariant></translation>
    </message>
    <message>
        <source>HTML tags</source>
        <translation variants="yes"><lengthvariant>Balises</lengthvariant><lengthvariant>Balises HTML</lengthvariant></translation>
    </message>
</context>
<context>
    <name>LivePage</name>
    <message>
        <source>Scrolling text</source>
        <translation>Texte défilant</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message numerus="yes">
        <source>(Tables of more than %n cells are shown without their grid here.)</source>
        <translation>
            <numerusform>(Les tableaux de plus de %n cellule sont affichés ici sans leur grille.)</numerusform>
            <numerusform>(Les tableaux de plus de %n cellules sont affichés ici sans leur grille.)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(Tables nested more than %n levels deep are shown flat here.)</source>
        <translation>
            <numerusform>(Les tableaux imbriqués sur plus de %n niveau sont affichés ici à plat.)</numerusform>
            <numerusform>(Les tableaux imbriqués sur plus de %n niveaux sont affichés ici à plat.)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MediaBrowser</name>
    <message>
        <source>Drive:</source>
        <translation>Lecteur :</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Dossier :</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Fichiers :</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Click to paste the image</source>
        <translation>Cliquez pour insérer l’image</translation>
    </message>
    <message>
        <source>Paste the image</source>
        <translation>Insérer l’image</translation>
    </message>
    <message>
        <source>Play the sound</source>
        <translation>Écouter le son</translation>
    </message>
    <message>
        <source>Paste the sound tag</source>
        <translation>Insérer la balise du son</translation>
    </message>
    <message>
        <source>Select a file and click the speaker to listen. Click the pen to paste the tag.</source>
        <translation>Choisissez un fichier, cliquez sur le haut-parleur pour l’écouter. Le stylo insère la balise.</translation>
    </message>
</context>
<context>
    <name>Outbox</name>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Le dossier %1 n’existe pas.</translation>
    </message>
    <message>
        <source>No free name</source>
        <translation>Aucun nom libre</translation>
    </message>
    <message>
        <source>%1 is no longer in the outgoing folder.</source>
        <translation>%1 n’est plus dans le dossier d’envoi.</translation>
    </message>
    <message>
        <source>The folder %1 can&apos;t be made.</source>
        <translation>Le dossier %1 ne peut pas être créé.</translation>
    </message>
    <message>
        <source>The folder %1 can&apos;t be read (%2).</source>
        <translation>Le dossier %1 ne peut pas être lu (%2).</translation>
    </message>
    <message>
        <source>symbolic link</source>
        <translation>lien symbolique</translation>
    </message>
    <message>
        <source>named pipe</source>
        <translation>tube nommé</translation>
    </message>
    <message>
        <source>device</source>
        <translation>périphérique</translation>
    </message>
    <message>
        <source>socket</source>
        <translation>socket</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>non-fichier</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>ReadWrite2INI</name>
    <message>
        <source>The settings could not be saved to %1.</source>
        <translation>Les réglages n’ont pas pu être enregistrés dans %1.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1 (%2).</source>
        <translation>Les réglages n’ont pas pu être enregistrés dans %1 (%2).</translation>
    </message>
</context>
<context>
    <name>SendFrame</name>
    <message>
        <source>Click icon to send</source>
        <translation variants="yes"><lengthvariant>Cliquez l’icône pour envoyer</lengthvariant><lengthvariant>Cliquez pour envoyer</lengthvariant></translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>Envoyer le message</translation>
    </message>
    <message>
        <source>Size and airtime</source>
        <translation>Taille et temps d’émission</translation>
    </message>
    <message>
        <source>every message number drawn is taken</source>
        <translation>chaque numéro de message tiré est déjà pris</translation>
    </message>
    <message>
        <source>no header.txt</source>
        <translation variants="yes"><lengthvariant>pas de header.txt</lengthvariant><lengthvariant>sans header.txt</lengthvariant><lengthvariant>en-tête absent</lengthvariant></translation>
    </message>
    <message>
        <source>Without a header.txt in the program folder the message can&apos;t be queued.</source>
        <translation>Sans header.txt dans le dossier du programme, le message ne peut pas être mis en attente d’envoi.</translation>
    </message>
    <message>
        <source>Be sure to have a file called header.txt inthe Ornaquil folder.....</source>
        <translation>Vérifiez qu’un fichier nommé header.txt se trouve dans le dossier d’Ornaquil.....</translation>
    </message>
    <message>
        <source>The message has not been queued: %1 can&apos;t be read (%2).</source>
        <translation>Le message n’a pas été mis en attente d’envoi : %1 ne peut pas être lu (%2).</translation>
    </message>
    <message>
        <source>The message has not been queued: %1 can&apos;t be written (%2).</source>
        <translation>Le message n’a pas été mis en attente d’envoi : %1 ne peut pas être écrit (%2).</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
</context>
<context>
    <name>SendMeter</name>
    <message>
        <source>At %1 baud: %2 in %3, about %4.</source>
        <translation>À %1 bauds : %2 en %3, environ %4.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln frame(s)</source>
        <translation>
            <numerusform>%Ln trame</numerusform>
            <numerusform>%Ln trames</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln transmission(s)</source>
        <translation>
            <numerusform>%Ln émission</numerusform>
            <numerusform>%Ln émissions</numerusform>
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
            <numerusform>%Ln octet</numerusform>
            <numerusform>%Ln octets</numerusform>
        </translation>
    </message>
    <message>
        <source>OVER LIMIT</source>
        <translation>TROP GRAND</translation>
    </message>
    <message numerus="yes">
        <source>The file the send icon would queue now: %Ln byte(s).</source>
        <translation>
            <numerusform>Le fichier que l’icône d’envoi mettrait en attente maintenant : %Ln octet.</numerusform>
            <numerusform>Le fichier que l’icône d’envoi mettrait en attente maintenant : %Ln octets.</numerusform>
        </translation>
    </message>
    <message>
        <source>Counted with a seven-digit message number, as almost every message gets; about one in a hundred gets a shorter one, up to 5 bytes less.</source>
        <translation>Compté avec un numéro de message à sept chiffres, comme presque tous les messages ; environ un sur cent reçoit un numéro plus court, jusqu’à 5 octets de moins.</translation>
    </message>
    <message>
        <source>No size limit is set (MAXSIZE 0).</source>
        <translation>Aucune taille maximale n’est fixée (MAXSIZE 0).</translation>
    </message>
    <message>
        <source>OVER THE LIMIT of %1 bytes by %2 bytes: many BBSs refuse it.</source>
        <translation>AU-DELÀ DE LA LIMITE de %1 octets, de %2 octets : beaucoup de BBS le refusent.</translation>
    </message>
    <message>
        <source>Within the limit of %1 bytes.</source>
        <translation>Dans la limite de %1 octets.</translation>
    </message>
    <message>
        <source>Forwarded compressed (B1/B2): about %1 bytes on the air, %2 at %3 baud, %4 at %5 baud.</source>
        <translation>Transmis compressé (B1/B2) : environ %1 octets sur l’air, %2 à %3 bauds, %4 à %5 bauds.</translation>
    </message>
    <message>
        <source>Click for the estimate when the host forwards compressed.</source>
        <translation>Cliquez pour l’estimation quand le programme hôte fait suivre en compressé.</translation>
    </message>
    <message>
        <source>Link: PACLEN %1, MAXFRAME %2, TXDELAY %3 ms, TXTAIL %4 ms, SLOTTIME %5 ms, PERSIST %6, %7.</source>
        <translation>Liaison : PACLEN %1, MAXFRAME %2, TXDELAY %3 ms, TXTAIL %4 ms, SLOTTIME %5 ms, PERSIST %6, %7.</translation>
    </message>
    <message>
        <source>no digipeaters</source>
        <translation>aucun digipeater</translation>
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
        <translation>À régler dans la section [AIRTIME] d’Ornaquil.ini.</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>Writes packet-radio mail messages in HTML and queues them into the outgoing mail folder of the Zendrel terminal program.</source>
        <translation>Écrit des messages packet radio en HTML et les dépose dans le dossier d’envoi du logiciel terminal Zendrel.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Affiche cette aide.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.
</source>
        <translation>Argument inattendu « %1 ».
</translation>
    </message>
    <message>
        <source>Copyright 2026 The Ornaquil developers
License %1: GNU GPL version 3 or later &lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Copyright 2026 Les développeurs d’Ornaquil
Licence %1 : GNU GPL version 3 ou ultérieure &lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;.
Ceci est un logiciel libre : vous pouvez le modifier et le redistribuer.
Il n’y a AUCUNE GARANTIE, dans les limites permises par la loi.
</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Ornaquil</source>
        <translation>À propos d’Ornaquil</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation variants="yes"><lengthvariant>Courriel :</lengthvariant><lengthvariant>Mél :</lengthvariant></translation>
    </message>
    <message>
        <source>mailto: %1</source>
        <translation>Écrire à %1</translation>
    </message>
    <message>
        <source>The address %1 can&apos;t be opened: the desktop has no program that opens it.</source>
        <translation>L’adresse %1 ne peut pas être ouverte : le bureau n’a aucun programme pour l’ouvrir.</translation>
    </message>
</context>
<context>
    <name>frmColorpicker</name>
    <message>
        <source>Click to paste the value </source>
        <translation>Cliquez pour insérer la valeur</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Paste the colour: %1</source>
        <translation>Insérer la couleur : %1</translation>
    </message>
    <message>
        <source>Colour picker</source>
        <translation>Sélecteur de couleur</translation>
    </message>
</context>
<context>
    <name>frmFind</name>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>&amp;Rechercher :</translation>
    </message>
    <message>
        <source>Replace &amp;with:</source>
        <translation>Remplacer &amp;par :</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>Respecter la &amp;casse</translation>
    </message>
    <message>
        <source>Whole w&amp;ords only</source>
        <translation>Mots &amp;entiers seulement</translation>
    </message>
    <message>
        <source>&amp;Find next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>Re&amp;mplacer</translation>
    </message>
    <message>
        <source>Replace &amp;all</source>
        <translation>Remplacer &amp;tout</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the message.</source>
        <translation>« %1 » ne figure pas dans le message.</translation>
    </message>
    <message numerus="yes">
        <source>%n replaced.</source>
        <translation>
            <numerusform>%n remplacement.</numerusform>
            <numerusform>%n remplacements.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmFontstyles</name>
    <message>
        <source>Font-styles</source>
        <translation>Polices</translation>
    </message>
</context>
<context>
    <name>frmHTMLtags</name>
    <message>
        <source>HTML tags</source>
        <translation variants="yes"><lengthvariant>Balises</lengthvariant><lengthvariant>Balises HTML</lengthvariant></translation>
    </message>
</context>
<context>
    <name>frmLivePreview</name>
    <message>
        <source>Live preview</source>
        <translation>Aperçu en direct</translation>
    </message>
    <message>
        <source>Message as it will read</source>
        <translation>Le message tel que le lecteur le verra</translation>
    </message>
</context>
<context>
    <name>frmOpenFile</name>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Click on a filename for editing in Ornaquil</source>
        <translation>Cliquez sur un nom de fichier pour le modifier dans Ornaquil</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read (%2).</source>
        <translation>Le fichier « %1 » n’a pas pu être lu (%2).</translation>
    </message>
</context>
<context>
    <name>frmOrnaquil</name>
    <message>
        <source>The draft of your message can&apos;t be written to %1 (%2), so it would be lost if Ornaquil stopped now. The message is still in the editor; Ornaquil keeps trying and says this again only after a draft has been written.</source>
        <translation>Le brouillon de votre message ne peut pas être écrit dans %1 (%2) : il serait perdu si Ornaquil s’arrêtait maintenant. Le message est toujours dans l’éditeur ; Ornaquil continue d’essayer et ne le redira qu’après avoir écrit un brouillon.</translation>
    </message>
    <message>
        <source>The draft of a message in %1 can&apos;t be read (%2).</source>
        <translation>Le brouillon de message dans %1 ne peut pas être lu (%2).</translation>
    </message>
    <message>
        <source>The draft of a message in %1 is not whole; it is kept as %2.</source>
        <translation>Le brouillon de message dans %1 est incomplet ; il est conservé sous %2.</translation>
    </message>
    <message>
        <source>A message you were writing was kept on %1:

%2

Take it back into the editor?

No keeps it as the text file %3.</source>
        <translation>Un message que vous écriviez a été conservé le %1 :

%2

Le reprendre dans l’éditeur ?

Non le garde comme fichier texte %3.</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>The draft can&apos;t be kept as %1 (%2); it stays in %3 and is offered again at the next start.</source>
        <translation>Le brouillon ne peut pas être conservé sous %1 (%2) ; il reste dans %3 et sera proposé de nouveau au prochain démarrage.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Configuration</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Personal</source>
        <translation>Informations &amp;personnelles</translation>
    </message>
    <message>
        <source>&amp;Set Path to Zendrel</source>
        <translation>&amp;Dossier de Zendrel</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Edit a &amp;Message</source>
        <translation>Écrire un &amp;message</translation>
    </message>
    <message>
        <source>Edit a &amp;Text-file</source>
        <translation>Modifier un fichier &amp;texte</translation>
    </message>
    <message>
        <source>Out&amp;box</source>
        <translation>Boîte d’en&amp;voi</translation>
    </message>
    <message>
        <source>Additional tokens</source>
        <translation>Symboles supplémentaires</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Date Time stamp</source>
        <translation>&amp;Date et heure</translation>
    </message>
    <message>
        <source>&amp;E-mail</source>
        <translation>Lien &amp;courriel</translation>
    </message>
    <message>
        <source>&amp;Homepage</source>
        <translation>Lien page d’&amp;accueil</translation>
    </message>
    <message>
        <source>&amp;Marquee</source>
        <translation>Texte dé&amp;filant</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>A&amp;perçu</translation>
    </message>
    <message>
        <source>&amp;Signature</source>
        <translation>&amp;Signature</translation>
    </message>
    <message>
        <source>&amp;Tables</source>
        <translation>&amp;Tableau</translation>
    </message>
    <message>
        <source>&amp;Live preview</source>
        <translation>Aperçu en di&amp;rect</translation>
    </message>
    <message>
        <source>Fo&amp;nts</source>
        <translation>Poli&amp;ces</translation>
    </message>
    <message>
        <source>Font &amp;Color</source>
        <translation>&amp;Couleur du texte</translation>
    </message>
    <message>
        <source>Font &amp;Size</source>
        <translation>&amp;Taille</translation>
    </message>
    <message>
        <source>Font St&amp;yle</source>
        <translation>&amp;Police</translation>
    </message>
    <message>
        <source>&amp;Tags</source>
        <translation>&amp;Balises</translation>
    </message>
    <message>
        <source>&amp;Images</source>
        <translation>&amp;Images</translation>
    </message>
    <message>
        <source>&amp;Sounds</source>
        <translation>&amp;Sons</translation>
    </message>
    <message>
        <source>&amp;Midi</source>
        <translation>Fichiers &amp;MIDI</translation>
    </message>
    <message>
        <source>&amp;Wave</source>
        <translation>Fichiers &amp;WAV</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos d’Ornaquil</translation>
    </message>
    <message>
        <source>&amp;Check for update on the Web </source>
        <translation>&amp;Rechercher une mise à jour sur le Web</translation>
    </message>
    <message>
        <source>&amp;PopUpMenu</source>
        <translation>&amp;Menu contextuel</translation>
    </message>
    <message>
        <source>Copy </source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Cut </source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Date time stamp</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>E-Mail </source>
        <translation>Lien courriel</translation>
    </message>
    <message>
        <source>Fontstyles</source>
        <translation>Polices</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Lien page d’accueil</translation>
    </message>
    <message>
        <source>Marquee </source>
        <translation>Texte défilant</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Paste Quoted</source>
        <translation>Coller en citation</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>PopUpMenu</source>
        <translation>Menu contextuel</translation>
    </message>
    <message>
        <source>Edit a Message</source>
        <translation>Écrire un message</translation>
    </message>
    <message>
        <source>The address %1 can&apos;t be opened: the desktop has no program that opens it.</source>
        <translation>L’adresse %1 ne peut pas être ouverte : le bureau n’a aucun programme pour l’ouvrir.</translation>
    </message>
    <message>
        <source>The help page %1 can&apos;t be opened: the desktop has no program for web pages. Open the file in a web browser to read it.</source>
        <translation>La page d’aide %1 ne peut pas être ouverte : le bureau n’a aucun programme pour les pages Web. Ouvrez le fichier dans un navigateur pour la lire.</translation>
    </message>
    <message>
        <source>&amp;Queue the message</source>
        <translation>&amp;Envoyer le message</translation>
    </message>
    <message>
        <source>Zendrel&apos;s folder %1 isn&apos;t there, so messages can&apos;t be sent yet. Choose the folder Zendrel is installed in.</source>
        <translation>Le dossier de Zendrel, %1, est absent : les messages ne peuvent pas encore être envoyés. Choisissez le dossier où Zendrel est installé.</translation>
    </message>
    <message>
        <source>&amp;Choose Zendrel&apos;s folder...</source>
        <translation>&amp;Choisir le dossier de Zendrel...</translation>
    </message>
    <message>
        <source>Choose Zendrel&apos;s folder</source>
        <translation>Choisir le dossier de Zendrel</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Rechercher...</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>Rechercher le &amp;suivant</translation>
    </message>
    <message>
        <source>&amp;Replace...</source>
        <translation>Rem&amp;placer...</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the message.</source>
        <translation>« %1 » ne figure pas dans le message.</translation>
    </message>
    <message>
        <source>Check mess&amp;age</source>
        <translation>Vérifier le &amp;message</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Celle du système</translation>
    </message>
    <message>
        <source>The language could not be saved to %1 (%2).</source>
        <translation>La langue n’a pas pu être enregistrée dans %1 (%2).</translation>
    </message>
    <message>
        <source>the system&apos;s language</source>
        <translation>la langue du système</translation>
    </message>
    <message>
        <source>Ornaquil speaks %1 from its next start.</source>
        <translation>Ornaquil parlera %1 à partir de son prochain démarrage.</translation>
    </message>
    <message>
        <source>This copy of Ornaquil was built without Hunspell, so it checks no spelling.</source>
        <translation>Cette copie d’Ornaquil a été construite sans Hunspell : elle ne vérifie pas l’orthographe.</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed (on Debian: hunspell-en-us, hunspell-de-de or another hunspell package).</source>
        <translation>Aucun dictionnaire n’est installé (sous Debian : hunspell-fr, hunspell-en-us ou un autre paquet hunspell).</translation>
    </message>
    <message>
        <source>The spelling dictionary can&apos;t be read.</source>
        <translation>Le dictionnaire ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Spellin&amp;g</source>
        <translation>&amp;Orthographe</translation>
    </message>
    <message>
        <source>Check spelling while &amp;typing</source>
        <translation>Vérifier l’orthographe pendant la &amp;frappe</translation>
    </message>
    <message>
        <source>Lang&amp;uage</source>
        <translation>&amp;Langue</translation>
    </message>
</context>
<context>
    <name>frmOutbox</name>
    <message>
        <source>Outbox</source>
        <translation>Boîte d’envoi</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>To</source>
        <translation>À</translation>
    </message>
    <message>
        <source>At</source>
        <translation>@ BBS</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Airtime</source>
        <translation>Temps d’émission</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>En attente depuis</translation>
    </message>
    <message>
        <source>The messages waiting in Zendrel&apos;s outgoing folder</source>
        <translation>Les messages qui attendent dans le dossier d’envoi de Zendrel</translation>
    </message>
    <message>
        <source>Messages waiting to be sent</source>
        <translation>Messages en attente d’envoi</translation>
    </message>
    <message>
        <source>&amp;Withdraw</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>Take the selected message out of the outgoing folder before Zendrel sends it</source>
        <translation>Retirer le message choisi du dossier d’envoi avant que Zendrel ne l’envoie</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>At %1 and %2 baud</source>
        <translation>À %1 et %2 bauds</translation>
    </message>
    <message>
        <source>Over the limit of %1 bytes</source>
        <translation>Au-delà de la limite de %1 octets</translation>
    </message>
    <message>
        <source>Not a message in the host&apos;s layout: listed, never changed</source>
        <translation>Pas un message au format du programme hôte : affiché, jamais modifié</translation>
    </message>
    <message>
        <source>Airtime %1 / %2</source>
        <translation>Temps d’émission %1 / %2</translation>
    </message>
    <message>
        <source>%1 The outbox is empty.</source>
        <translation>%1 La boîte d’envoi est vide.</translation>
    </message>
    <message numerus="yes">
        <source>%n message(s), %1 bytes, airtime %2 at %3 baud, %4 at %5 baud</source>
        <translation>
            <numerusform>%n message, %1 octets, temps d’émission %2 à %3 bauds, %4 à %5 bauds</numerusform>
            <numerusform>%n messages, %1 octets, temps d’émission %2 à %3 bauds, %4 à %5 bauds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n other file(s) not counted</source>
        <translation>
            <numerusform>; %n autre fichier non compté</numerusform>
            <numerusform>; %n autres fichiers non comptés</numerusform>
        </translation>
    </message>
    <message>
        <source>A message is being written, so it was not opened; the file keeps it.</source>
        <translation>Un message est en cours d’écriture, il n’a donc pas été ouvert ; le fichier le conserve.</translation>
    </message>
    <message>
        <source>%1 is no longer in the outgoing folder: Zendrel has most likely sent it already. Nothing was withdrawn.</source>
        <translation>%1 n’est plus dans le dossier d’envoi : Zendrel l’a sans doute déjà envoyé. Rien n’a été retiré.</translation>
    </message>
    <message>
        <source>%1 could not be withdrawn (%2). It is still waiting to be sent.</source>
        <translation>%1 n’a pas pu être retiré (%2). Il attend toujours d’être envoyé.</translation>
    </message>
    <message>
        <source>%1 is withdrawn: %2.</source>
        <translation>%1 est retiré : %2.</translation>
    </message>
    <message>
        <source>Its header and body are back in the editor, ready to be changed and queued again.</source>
        <translation>Son en-tête et son texte sont de retour dans l’éditeur, prêts à être modifiés et envoyés de nouveau.</translation>
    </message>
    <message>
        <source>It is not a message in this program&apos;s layout, so it was not opened.</source>
        <translation>Ce n’est pas un message au format de ce programme, il n’a donc pas été ouvert.</translation>
    </message>
    <message>
        <source>The name is not valid text: listed, never changed</source>
        <translation>Le nom n’est pas un texte valide : affiché, jamais modifié</translation>
    </message>
    <message>
        <source>A %1, not a file: listed, never opened or withdrawn</source>
        <translation>%1, pas un fichier : affiché, jamais ouvert ni retiré</translation>
    </message>
</context>
<context>
    <name>frmPath2Zendrel</name>
    <message>
        <source>Path to Zendrel</source>
        <translation>Dossier de Zendrel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Pick the folder Zendrel is installed in, then OK.</source>
        <translation>Choisissez le dossier où Zendrel est installé, puis OK.</translation>
    </message>
</context>
<context>
    <name>frmPersonal</name>
    <message>
        <source>Setup personal information</source>
        <translation>Informations personnelles</translation>
    </message>
    <message>
        <source>URL of homepage :</source>
        <translation variants="yes"><lengthvariant>Page d’accueil (URL) :</lengthvariant><lengthvariant>Page d’accueil :</lengthvariant><lengthvariant>Site web :</lengthvariant></translation>
    </message>
    <message>
        <source>Email address :</source>
        <translation>Adresse courriel :</translation>
    </message>
    <message>
        <source>AX25 address :</source>
        <translation>Adresse AX.25 :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>frmSaveFile</name>
    <message>
        <source>The message could not be saved as &quot;%1&quot; (%2). Choose another folder.</source>
        <translation>Le message n’a pas pu être enregistré sous « %1 » (%2). Choisissez un autre dossier.</translation>
    </message>
    <message>
        <source>Save Message?</source>
        <translation>Enregistrer le message ?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Choosing OK will save your message as Ornaquil.txt in the specified folder. Clicking Cancel exits without saving your message.</source>
        <translation>OK enregistre votre message sous Ornaquil.txt dans le dossier choisi. Annuler quitte sans enregistrer votre message.</translation>
    </message>
</context>
<context>
    <name>frmScrollingtext</name>
    <message>
        <source>Ornaquil Marquee             (IE 3.0 upwards)</source>
        <translation>Ornaquil Texte défilant             (IE 3.0 et plus)</translation>
    </message>
    <message>
        <source>Specifies the width of the marquee as a percentage of the screen width</source>
        <translation>Largeur du texte défilant en pourcentage de la largeur de l’écran</translation>
    </message>
    <message>
        <source>Specifies the height of the marquee as a percentage of the screen height</source>
        <translation>Hauteur du texte défilant en pourcentage de la hauteur de l’écran</translation>
    </message>
    <message>
        <source>Specifies the space to the left and right of the marquee in pixels</source>
        <translation>Marge à gauche et à droite du texte défilant, en pixels</translation>
    </message>
    <message>
        <source>Specifies the space above and below the marquee in pixels</source>
        <translation>Marge au-dessus et au-dessous du texte défilant, en pixels</translation>
    </message>
    <message>
        <source>Sets the number of times that the text scrolls. The default is infinite.</source>
        <translation>Nombre de passages du texte. Par défaut : sans fin.</translation>
    </message>
    <message>
        <source>Click to pick color</source>
        <translation>Cliquez pour choisir la couleur</translation>
    </message>
    <message>
        <source>This specifies how the text moves in the marquee. If BEHAVIOR is set to scroll then the text starts hidden, scrolls on to the screen and off again before repeating. This is the default. Slide starts the hidden, scrolls it onto and across the screen, stopping it once it touches the other side. Alternate bounces the text back and forth within the marquee.</source>
        <translation>Comment le texte se déplace. Avec BEHAVIOR scroll, le texte part caché, entre à l’écran, en ressort puis recommence ; c’est le réglage par défaut. Slide part caché, entre à l’écran et s’arrête dès qu’il touche l’autre bord. Alternate fait rebondir le texte d’un bord à l’autre.</translation>
    </message>
    <message>
        <source>Sets the way the text travels. Left moves it from the right edge towards the left, which is the default; Right moves it from the left edge towards the right.</source>
        <translation>Le sens du défilement. Left déplace le texte du bord droit vers la gauche (par défaut) ; Right du bord gauche vers la droite.</translation>
    </message>
    <message>
        <source>Aligns the marquee to the top, middle or bottom of the text around it</source>
        <translation>Aligne le texte défilant en haut, au milieu ou en bas du texte qui l’entoure</translation>
    </message>
    <message>
        <source>Defines the number of pixels between each successive redraw of the text</source>
        <translation>Nombre de pixels dont le texte avance à chaque affichage</translation>
    </message>
    <message>
        <source>Defines the number of milliseconds between each successive redraw of the text</source>
        <translation>Nombre de millisecondes entre deux affichages du texte</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <source>Pick the background colour</source>
        <translation>Choisir la couleur de fond</translation>
    </message>
    <message>
        <source>Pick the text colour</source>
        <translation>Choisir la couleur du texte</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Comportement</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Sens</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>Scrolling text</source>
        <translation>Texte défilant</translation>
    </message>
    <message>
        <source>Marquee BG-Color</source>
        <translation>Fond du texte défilant</translation>
    </message>
    <message>
        <source>Marquee Fore-Color</source>
        <translation>Couleur du texte défilant</translation>
    </message>
</context>
<context>
    <name>frmTables</name>
    <message>
        <source>Ornaquil Tables</source>
        <translation>Ornaquil Tableaux</translation>
    </message>
    <message>
        <source>Click to pick color</source>
        <translation>Cliquez pour choisir la couleur</translation>
    </message>
    <message>
        <source>Space between text and border</source>
        <translation>Espace entre le texte et la bordure</translation>
    </message>
    <message>
        <source>Width of the table relative to page width</source>
        <translation>Largeur du tableau par rapport à la largeur de la page</translation>
    </message>
    <message>
        <source>Center table. </source>
        <translation variants="yes"><lengthvariant>Centrer tableau</lengthvariant><lengthvariant>Centrer tabl.</lengthvariant></translation>
    </message>
    <message>
        <source>Center the table relative to page-width. Don&apos;t forget &lt;/CENTER&gt; to go to &quot;normal&quot; mode</source>
        <translation>Centre le tableau sur la page. N’oubliez pas &lt;/CENTER&gt; pour revenir au mode « normal »</translation>
    </message>
    <message>
        <source>Center text.</source>
        <translation>Centrer texte</translation>
    </message>
    <message>
        <source>Center the text within the table</source>
        <translation>Centre le texte dans le tableau</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <source>Pick the table background colour</source>
        <translation>Choisir la couleur de fond du tableau</translation>
    </message>
    <message>
        <source>Pick the cell background colour</source>
        <translation>Choisir la couleur de fond de la cellule</translation>
    </message>
    <message>
        <source>Pick the font colour</source>
        <translation>Choisir la couleur du texte</translation>
    </message>
    <message>
        <source>Table background colour</source>
        <translation>Couleur de fond du tableau</translation>
    </message>
    <message>
        <source>Cell padding</source>
        <translation>Marge des cellules</translation>
    </message>
    <message>
        <source>Cell spacing</source>
        <translation>Espacement des cellules</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Bordure</translation>
    </message>
    <message>
        <source>Width in percent</source>
        <translation>Largeur en pourcentage</translation>
    </message>
    <message>
        <source>Cell background colour</source>
        <translation>Couleur de fond de la cellule</translation>
    </message>
    <message>
        <source>Font colour</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Taille du texte</translation>
    </message>
    <message>
        <source>Cell text</source>
        <translation>Texte de la cellule</translation>
    </message>
    <message>
        <source>Sample of the table</source>
        <translation>Exemple du tableau</translation>
    </message>
    <message>
        <source>Table background in the sample</source>
        <translation>Fond du tableau dans l’exemple</translation>
    </message>
</context>
<context>
    <name>frmWelcome</name>
    <message>
        <source>Welcome to Ornaquil</source>
        <translation>Bienvenue dans Ornaquil</translation>
    </message>
    <message>
        <source>Ornaquil writes packet-radio mail and leaves it in Zendrel&apos;s outgoing mail folder. Tell it who you are and where Zendrel is; you can change both later in File, Setup.</source>
        <translation>Ornaquil écrit des messages packet radio et les dépose dans le dossier d’envoi de Zendrel. Indiquez qui vous êtes et où se trouve Zendrel ; vous pourrez changer les deux plus tard dans Fichier, Configuration.</translation>
    </message>
    <message>
        <source>Your &amp;callsign:</source>
        <translation>Votre &amp;indicatif :</translation>
    </message>
    <message>
        <source>for example PA3XYZ</source>
        <translation>par exemple F4XYZ</translation>
    </message>
    <message>
        <source>Your home &amp;BBS:</source>
        <translation>Votre &amp;BBS :</translation>
    </message>
    <message>
        <source>for example PI8ABC</source>
        <translation>par exemple F6ABC</translation>
    </message>
    <message>
        <source>Zendrel&apos;s folder (the host folder):</source>
        <translation>Dossier de Zendrel (le dossier hôte) :</translation>
    </message>
    <message>
        <source>&amp;Another folder:</source>
        <translation>&amp;Autre dossier :</translation>
    </message>
    <message>
        <source>Another host folder</source>
        <translation>Autre dossier hôte</translation>
    </message>
    <message>
        <source>C&amp;hoose...</source>
        <translation>C&amp;hoisir...</translation>
    </message>
    <message>
        <source>Choose the host folder</source>
        <translation>Choisir le dossier hôte</translation>
    </message>
    <message>
        <source>A &amp;demo host folder, to try Ornaquil out</source>
        <translation>Un dossier hôte de &amp;démonstration, pour essayer Ornaquil</translation>
    </message>
    <message>
        <source>S&amp;kip</source>
        <translation>&amp;Passer</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Commencer</translation>
    </message>
    <message>
        <source>&amp;Zendrel found in %1</source>
        <translation>&amp;Zendrel trouvé dans %1</translation>
    </message>
    <message>
        <source>The folder %1 doesn&apos;t exist. Choose Zendrel&apos;s folder, or take the demo host folder.</source>
        <translation>Le dossier %1 n’existe pas. Choisissez le dossier de Zendrel, ou prenez le dossier hôte de démonstration.</translation>
    </message>
    <message>
        <source>The demo host folder %1 could not be made.</source>
        <translation>Le dossier hôte de démonstration %1 n’a pas pu être créé.</translation>
    </message>
    <message>
        <source>The demo host folder %1 could not be made (%2).</source>
        <translation>Le dossier hôte de démonstration %1 n’a pas pu être créé (%2).</translation>
    </message>
</context>
<context>
    <name>frmWritemessage</name>
    <message>
        <source>Write a message</source>
        <translation>Écrire un message</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Type can be P(ersonal) or B(ulletin)</source>
        <translation>Type : P (personnel) ou B (bulletin)</translation>
    </message>
    <message>
        <source>To</source>
        <translation>À</translation>
    </message>
    <message>
        <source>The addressees callsign</source>
        <translation>Indicatif du destinataire</translation>
    </message>
    <message>
        <source>Click to change to a bulletin</source>
        <translation>Cliquez pour écrire un bulletin</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>The addressees name</source>
        <translation>Nom du destinataire</translation>
    </message>
    <message>
        <source>At</source>
        <translation>@ BBS</translation>
    </message>
    <message>
        <source>Hierarchical address of the addressees BBS or an area in case of a bulletin</source>
        <translation>Adresse hiérarchique de la BBS du destinataire, ou zone de diffusion pour un bulletin</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Write your subject here</source>
        <translation>Écrivez ici le sujet</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Click to edit your message in Ornaquil</source>
        <translation>Cliquez pour écrire votre message dans Ornaquil</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Address Book</source>
        <translation>Carnet d’adresses</translation>
    </message>
    <message>
        <source>Click to paste the full address to the fields in the upper area</source>
        <translation>Cliquez pour reporter l’adresse complète dans les champs du haut</translation>
    </message>
    <message>
        <source>To callsign</source>
        <translation>Indicatif du destinataire</translation>
    </message>
    <message>
        <source>To bulletin topic</source>
        <translation>Rubrique du bulletin</translation>
    </message>
    <message>
        <source> Title can&apos;t be empty!!</source>
        <translation> Le titre ne peut pas être vide !!</translation>
    </message>
    <message>
        <source>Message header</source>
        <translation>En-tête du message</translation>
    </message>
</context>
<context>
    <name>htmlcheck</name>
    <message>
        <source>&lt;%1&gt; is opened and never closed</source>
        <translation>&lt;%1&gt; est ouvert et jamais fermé</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes a tag that is not open</source>
        <translation>&lt;/%1&gt; ferme une balise qui n’est pas ouverte</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes &lt;%1&gt; before a tag opened inside it is closed</source>
        <translation>&lt;/%1&gt; ferme &lt;%1&gt; avant qu’une balise ouverte à l’intérieur soit fermée</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is no tag a browser knows</source>
        <translation>&lt;%1&gt; n’est pas une balise connue des navigateurs</translation>
    </message>
    <message>
        <source>a quoted value in &lt;%1&gt; never ends, so the rest of the message is taken for it</source>
        <translation>une valeur entre guillemets dans &lt;%1&gt; ne se termine jamais : le reste du message est pris pour elle</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1 : %2</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The folder %1 could not be created. Ornaquil starts with its default settings.</source>
        <translation>Le dossier %1 n’a pas pu être créé. Ornaquil démarre avec ses réglages par défaut.</translation>
    </message>
    <message>
        <source>Ornaquil can&apos;t tell whether it is started a second time (%1). Start it only once: two copies would write over each other&apos;s draft and settings.</source>
        <translation>Ornaquil ne peut pas savoir s’il est lancé une seconde fois (%1). Ne le lancez qu’une fois : deux copies écraseraient mutuellement brouillon et réglages.</translation>
    </message>
</context>
<context>
    <name>media</name>
    <message>
        <source>Ornaquil made a folder called %1 in your Zendrel folder.</source>
        <translation>Ornaquil a créé un dossier %1 dans votre dossier Zendrel.</translation>
    </message>
    <message>
        <source>You don&apos;t have any midi-files there at the moment, Ornaquil returns to images.</source>
        <translation>Il n’y a pour l’instant aucun fichier MIDI ; Ornaquil revient aux images.</translation>
    </message>
    <message>
        <source>You don&apos;t have any wave-files there at the moment, Ornaquil returns to images.</source>
        <translation>Il n’y a pour l’instant aucun fichier WAV ; Ornaquil revient aux images.</translation>
    </message>
    <message>
        <source>Ornaquil could not make a folder called %1 in your Zendrel folder:</source>
        <translation>Ornaquil n’a pas pu créer de dossier %1 dans votre dossier Zendrel :</translation>
    </message>
    <message>
        <source>Ornaquil can&apos;t find the folder %1 in your Zendrel folder:</source>
        <translation>Ornaquil ne trouve pas le dossier %1 dans votre dossier Zendrel :</translation>
    </message>
</context>
<context>
    <name>modAboutBugfix</name>
    <message>
        <source>Ornaquil writes HTML mail for packet radio and hands it to Zendrel to send over the air.

Free software: GNU GPL 3 or later.
Thanks for using it, and 73!</source>
        <translation>Ornaquil écrit du courrier HTML pour le packet radio ; Zendrel l’émet.

Logiciel libre, GNU GPL 3+.
Merci, et 73 !</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>File exists</source>
        <translation>Le fichier existe déjà</translation>
    </message>
    <message>
        <source>%1 can&apos;t be found.</source>
        <translation>%1 est introuvable.</translation>
    </message>
    <message>
        <source>Ornaquil doesn&apos;t open programs: %1</source>
        <translation>Ornaquil n’ouvre pas de programmes : %1</translation>
    </message>
    <message>
        <source>Ornaquil doesn&apos;t open this address: %1</source>
        <translation>Ornaquil n’ouvre pas cette adresse : %1</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>introuvable</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Argument invalide</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Fichier ou dossier inexistant</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>C’est un dossier</translation>
    </message>
</context>
<context>
    <name>preview</name>
    <message>
        <source>The preview page %1 can&apos;t be written (%2).</source>
        <translation>La page d’aperçu %1 ne peut pas être écrite (%2).</translation>
    </message>
    <message>
        <source>The preview page %1 can&apos;t be opened: the desktop has no program for web pages.

Show the message in the live preview instead?</source>
        <translation>La page d’aperçu %1 ne peut pas être ouverte : le bureau n’a aucun programme pour les pages Web.

Afficher plutôt le message dans l’aperçu en direct ?</translation>
    </message>
    <message>
        <source>&amp;Live preview</source>
        <translation>Aperçu en &amp;direct</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>referencecheck</name>
    <message>
        <source>These pictures and sounds are not in the folders of %1, so the readers of the message won&apos;t see or hear them:

%2</source>
        <translation>Ces images et ces sons ne sont pas dans les dossiers de %1 : les lecteurs du message ne les verront ni ne les entendront :

%2</translation>
    </message>
    <message>
        <source>%1

Queue the message anyway?</source>
        <translation>%1

Mettre quand même le message en attente d’envoi ?</translation>
    </message>
    <message>
        <source>&amp;Queue anyway</source>
        <translation>&amp;Envoyer quand même</translation>
    </message>
    <message>
        <source>&amp;Back to the editor</source>
        <translation>&amp;Retour à l’éditeur</translation>
    </message>
    <message>
        <source>The message names no pictures or sounds of the host&apos;s folders.</source>
        <translation>Le message ne cite aucune image ni aucun son des dossiers du programme hôte.</translation>
    </message>
    <message>
        <source>Every picture and sound the message names is in the folders of %1.</source>
        <translation>Chaque image et chaque son que cite le message se trouve dans les dossiers de %1.</translation>
    </message>
    <message>
        <source>The HTML of the message has faults that change what its readers see:

%1</source>
        <translation>Le HTML du message a des défauts qui changent ce que voient ses lecteurs :

%1</translation>
    </message>
    <message>
        <source>This copy of Ornaquil was built without HTML Tidy, so the HTML of the message is not checked.</source>
        <translation>Cette copie d’Ornaquil a été construite sans HTML Tidy : le HTML du message n’est pas vérifié.</translation>
    </message>
    <message>
        <source>The HTML of the message has no faults that change what its readers see.</source>
        <translation>Le HTML du message n’a aucun défaut qui change ce que voient ses lecteurs.</translation>
    </message>
</context>
<context>
    <name>sendercheck</name>
    <message>
        <source>Your packet-radio address is empty, so nobody can answer this message.</source>
        <translation>Votre adresse packet radio est vide : personne ne pourra répondre à ce message.</translation>
    </message>
    <message>
        <source>Your packet-radio address is still &quot;%1&quot;, so nobody can answer this message.</source>
        <translation>Votre adresse packet radio est encore « %1 » : personne ne pourra répondre à ce message.</translation>
    </message>
    <message>
        <source>Set your address in the personal information first?</source>
        <translation>Indiquer d’abord votre adresse dans les informations personnelles ?</translation>
    </message>
    <message>
        <source>&amp;Queue anyway</source>
        <translation>&amp;Envoyer quand même</translation>
    </message>
    <message>
        <source>&amp;Set my address</source>
        <translation>&amp;Indiquer mon adresse</translation>
    </message>
</context>
<context>
    <name>setupfile</name>
    <message>
        <source>The file %1 could not be created.</source>
        <translation>Le fichier %1 n’a pas pu être créé.</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>Le fichier %1 n’a pas pu être lu.</translation>
    </message>
</context>
<context>
    <name>setupfiles</name>
    <message>
        <source>No text editor could be started for &quot;%1&quot;.</source>
        <translation>Aucun éditeur de texte n’a pu être lancé pour « %1 ».</translation>
    </message>
</context>
<context>
    <name>tagtoggles</name>
    <message>
        <source>End %1</source>
        <translation>Fin %1</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Gras</translation>
    </message>
    <message>
        <source>&amp;Center</source>
        <translation>&amp;Centré</translation>
    </message>
    <message>
        <source>&amp;Hard Return</source>
        <translation>Ligne &amp;horizontale</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Italique</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>&amp;Liste</translation>
    </message>
    <message>
        <source>&amp;Paragraph</source>
        <translation>&amp;Paragraphe</translation>
    </message>
    <message>
        <source>&amp;Subscript</source>
        <translation>In&amp;dice</translation>
    </message>
    <message>
        <source>Supe&amp;rscript</source>
        <translation>&amp;Exposant</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Souligné</translation>
    </message>
</context>
<context>
    <name>textfiledialog</name>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
</context>
</TS>
