<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="fr">
<context>
    <name>lumble</name>
    <message>
        <source>The word library to open.</source>
        <translation>La bibliothèque de mots à ouvrir.</translation>
    </message>
</context>
<context>
    <name>lumble::EntryRow</name>
    <message>
        <source>Picture %1 for "%2"</source>
        <translation>Image %1 pour « %2 »</translation>
    </message>
    <message>
        <source>Own picture...</source>
        <translation>Votre image...</translation>
    </message>
    <message>
        <source>Your own picture for "%1"</source>
        <translation>Votre propre image pour « %1 »</translation>
    </message>
    <message>
        <source>Choose a picture file; you can also drop one here or paste one with Ctrl+V.</source>
        <translation>Choisissez un fichier d’image ; vous pouvez aussi en déposer un ici ou en coller un avec Ctrl+V.</translation>
    </message>
    <message>
        <source>Not an entry: %1</source>
        <translation>Pas une entrée : %1</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Pas d’image</translation>
    </message>
    <message>
        <source>%1
word: %2
No picture found: choose your own, or it is left out.</source>
        <translation>%1
mot : %2
Aucune image trouvée : choisissez la vôtre, sinon il est laissé de côté.</translation>
    </message>
    <message>
        <source>Not a picture</source>
        <translation>Pas une image</translation>
    </message>
    <message>
        <source>%1
word: %2
picture: %3</source>
        <translation>%1
mot : %2
image : %3</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Images (%1)</translation>
    </message>
    <message>
        <source>Hear</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <source>Hear "%1"</source>
        <translation>Écouter « %1 »</translation>
    </message>
    <message>
        <source>%1 is not a picture that Lumble can show. Choose another file.</source>
        <translation>%1 n’est pas une image que Lumble peut montrer. Choisissez un autre fichier.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrer la voix</translation>
    </message>
    <message>
        <source>Record "%1": %2</source>
        <translation>Enregistrer la voix pour « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot record: %1</source>
        <translation>Impossible d’enregistrer : %1</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Stop recording "%1"</source>
        <translation>Arrêter l’enregistrement de « %1 »</translation>
    </message>
    <message>
        <source>Stop recording; the silence before and after the word is left out.</source>
        <translation>Arrêter l’enregistrement ; le silence avant et après le mot est retiré.</translation>
    </message>
    <message>
        <source>Record again</source>
        <translation>Réenregistrer</translation>
    </message>
    <message>
        <source>Record "%1"</source>
        <translation>Enregistrer la voix pour « %1 »</translation>
    </message>
    <message>
        <source>Record "%1" again</source>
        <translation>Réenregistrer la voix pour « %1 »</translation>
    </message>
    <message>
        <source>Record your own voice saying the word; press again to stop.</source>
        <translation>Enregistrer votre propre voix disant le mot ; appuyez de nouveau pour arrêter.</translation>
    </message>
    <message>
        <source>voice: recording...</source>
        <translation>voix : enregistrement...</translation>
    </message>
    <message>
        <source>voice: your recording, %L1 s</source>
        <translation>voix : votre enregistrement, %L1 s</translation>
    </message>
</context>
<context>
    <name>lumble::LibraryTree</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Phrase</source>
        <translation>Phrase</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Mot</translation>
    </message>
    <message>
        <source>What lumble-check finds</source>
        <translation>Ce que lumble-check trouve</translation>
    </message>
    <message>
        <source>The word library</source>
        <translation>La bibliothèque de mots</translation>
    </message>
    <message>
        <source>Reading the library...</source>
        <translation>Lecture de la bibliothèque...</translation>
    </message>
    <message>
        <source>The library %1 cannot be read.</source>
        <translation>La bibliothèque %1 ne peut pas être lue.</translation>
    </message>
</context>
<context>
    <name>lumble::Microphone</name>
    <message>
        <source>no microphone found, or no sound server running</source>
        <translation>aucun micro trouvé, ou aucun serveur de son en marche</translation>
    </message>
    <message>
        <source>the microphone offers no sound format to record in</source>
        <translation>le micro n’offre aucun format de son où enregistrer</translation>
    </message>
    <message>
        <source>the microphone cannot be opened</source>
        <translation>le micro ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>the microphone stopped recording</source>
        <translation>le micro a cessé d’enregistrer</translation>
    </message>
</context>
<context>
    <name>lumble::NewListForm</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>List name</source>
        <translation>Nom de la liste</translation>
    </message>
    <message>
        <source>Language of the list</source>
        <translation>Langue de la liste</translation>
    </message>
    <message>
        <source>Words, one a line</source>
        <translation>Mots, un par ligne</translation>
    </message>
    <message>
        <source>One a line: a word (ship), or a phrase with its word between asterisks (I can see a *ship*)</source>
        <translation>Un par ligne : un mot (bateau), ou une phrase avec son mot entre astérisques (Je vois un *bateau*)</translation>
    </message>
    <message>
        <source>Save the list</source>
        <translation>Enregistrer la liste</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>List &amp;name:</source>
        <translation>&amp;Nom de la liste :</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Langue :</translation>
    </message>
    <message>
        <source>&amp;Words:</source>
        <translation>&amp;Mots :</translation>
    </message>
    <message>
        <source>The list as it will be played</source>
        <translation>La liste telle qu’elle sera jouée</translation>
    </message>
    <message>
        <source>Looking for pictures...</source>
        <translation>Recherche des images...</translation>
    </message>
    <message>
        <source>Words without a picture</source>
        <translation>Mots sans image</translation>
    </message>
    <message>
        <source>These words have no picture and are left out of the list: %1.
Save the list without them?</source>
        <translation>Ces mots n’ont pas d’image et sont laissés hors de la liste : %1.
Enregistrer la liste sans eux ?</translation>
    </message>
    <message>
        <source>Type the words of the list, one a line.</source>
        <translation>Tapez les mots de la liste, un par ligne.</translation>
    </message>
    <message>
        <source>Some lines are not entries yet: correct them first.</source>
        <translation>Certaines lignes ne sont pas encore des entrées : corrigez-les d’abord.</translation>
    </message>
    <message>
        <source>Still looking for pictures; save again in a moment.</source>
        <translation>Recherche des images en cours ; enregistrez de nouveau dans un instant.</translation>
    </message>
    <message>
        <source>No word has a picture yet: choose your own pictures first.</source>
        <translation>Aucun mot n’a encore d’image : choisissez d’abord vos propres images.</translation>
    </message>
    <message numerus="yes">
        <source>Saved the list "%1" with %n picture(s).</source>
        <translation><numerusform>Liste « %1 » enregistrée avec %n image.</numerusform><numerusform>Liste « %1 » enregistrée avec %n images.</numerusform></translation>
    </message>
    <message>
        <source>"%1": this entry is already in the list.</source>
        <translation>« %1 » : cette entrée est déjà dans la liste.</translation>
    </message>
    <message>
        <source>Cannot record: %1.</source>
        <translation>Impossible d’enregistrer : %1.</translation>
    </message>
    <message>
        <source>Recording "%1": say the word, then press Stop.</source>
        <translation>Enregistrement de « %1 » : dites le mot, puis appuyez sur Arrêter.</translation>
    </message>
    <message>
        <source>Nothing was heard in the recording of "%1": record it again, nearer the microphone.</source>
        <translation>Rien n’a été entendu dans l’enregistrement de « %1 » : enregistrez-le de nouveau, plus près du micro.</translation>
    </message>
    <message>
        <source>Recorded "%1": press Hear to listen to it.</source>
        <translation>« %1 » enregistré : appuyez sur Écouter pour l’entendre.</translation>
    </message>
</context>
<context>
    <name>lumble::PictureSource</name>
    <message>
        <source>The emoji pictures are missing: install the Debian package ruby-gemojione.</source>
        <translation>Les images des émojis manquent : installez le paquet Debian ruby-gemojione.</translation>
    </message>
    <message>
        <source>There are no emoji names in this language: install the Debian package unicode-cldr-core, or choose another language.</source>
        <translation>Il n’y a pas de noms d’émojis dans cette langue : installez le paquet Debian unicode-cldr-core, ou choisissez une autre langue.</translation>
    </message>
    <message>
        <source>No emoji has a picture and a name in this language.</source>
        <translation>Aucun émoji n’a d’image et de nom dans cette langue.</translation>
    </message>
</context>
<context>
    <name>lumble::WordsWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Save the new list</source>
        <translation>&amp;Enregistrer la nouvelle liste</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Quit without saving?</source>
        <translation>Quitter sans enregistrer ?</translation>
    </message>
    <message>
        <source>The words typed for the new list are not saved yet. Quit and lose them?</source>
        <translation>Les mots tapés pour la nouvelle liste ne sont pas encore enregistrés. Quitter et les perdre ?</translation>
    </message>
    <message>
        <source>Library: %1</source>
        <translation>Bibliothèque : %1</translation>
    </message>
</context>
</TS>