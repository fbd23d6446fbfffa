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
    <name>lumble::Sentence</name>
    <message>
        <source>recording %1</source>
        <translation>enregistrement %1</translation>
    </message>
    <message>
        <source>recording %1: %2 s of speech in %3 s</source>
        <translation>enregistrement %1 : %2 s de parole sur %3 s</translation>
    </message>
    <message>
        <source>recording %1: no speech in %2 s</source>
        <translation>enregistrement %1 : aucune parole sur %2 s</translation>
    </message>
    <message>
        <source>computer voice (%1)</source>
        <translation>voix de l’ordinateur (%1)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>one of: %1</source>
        <translation>au choix : %1</translation>
    </message>
    <message>
        <source>The word named after the phrase is not in it: the child sees the red warning “%1” and spells a word drawn at random.</source>
        <translation>Le mot nommé après la phrase n’y figure pas : l’enfant voit l’avertissement rouge « %1 » et épelle un mot tiré au hasard.</translation>
    </message>
    <message>
        <source>Rename it so that the part between the first and second &quot;.&quot; is a word of the phrase.</source>
        <translation>Renommez-le pour que la partie entre le premier et le deuxième « . » soit un mot de la phrase.</translation>
    </message>
    <message>
        <source>The word to spell is drawn at random from the phrase, short words like &quot;the&quot; included.</source>
        <translation>Le mot à épeler est tiré au hasard dans la phrase, petits mots comme « le » compris.</translation>
    </message>
    <message>
        <source>Name the word to spell after the phrase, for example “%1”.</source>
        <translation>Nommez le mot à épeler après la phrase, par exemple « %1 ».</translation>
    </message>
    <message>
        <source>The phrase has no word to spell, so the game skips this picture.</source>
        <translation>La phrase n’a aucun mot à épeler : le jeu saute cette image.</translation>
    </message>
    <message>
        <source>Put the phrase before the first &quot;.&quot; of the name.</source>
        <translation>Mettez la phrase avant le premier « . » du nom.</translation>
    </message>
    <message>
        <source>This is not a picture the game can show: the child sees a grey square.</source>
        <translation>Ce n’est pas une image que le jeu sait montrer : l’enfant voit un carré gris.</translation>
    </message>
    <message>
        <source>Save it as PNG or JPEG, or take it out of the library.</source>
        <translation>Enregistrez-la en PNG ou en JPEG, ou retirez-la de la bibliothèque.</translation>
    </message>
    <message>
        <source>The file is empty: the child sees a grey square.</source>
        <translation>Le fichier est vide : l’enfant voit un carré gris.</translation>
    </message>
    <message>
        <source>Copy the picture again.</source>
        <translation>Copiez l’image à nouveau.</translation>
    </message>
    <message>
        <source>The file cannot be read: the child sees a grey square.</source>
        <translation>Le fichier ne peut pas être lu : l’enfant voit un carré gris.</translation>
    </message>
    <message>
        <source>Let everyone read it (chmod a+r), or copy it again as yourself.</source>
        <translation>Permettez à tous de le lire (chmod a+r), ou copiez-le à nouveau vous-même.</translation>
    </message>
    <message>
        <source>This is a folder, a link that leads nowhere or another special entry, not a picture: the child sees a grey square.</source>
        <translation>C’est un dossier, un lien qui ne mène nulle part ou une autre entrée spéciale, pas une image : l’enfant voit un carré gris.</translation>
    </message>
    <message>
        <source>Keep only picture files in a group; folders inside a group are not looked into.</source>
        <translation>Ne gardez que des fichiers d’images dans un groupe ; les dossiers d’un groupe ne sont pas lus.</translation>
    </message>
    <message>
        <source>The folder “%1” cannot be read: its pictures are never played.</source>
        <translation>Le dossier « %1 » ne peut pas être lu : ses images ne sont jamais jouées.</translation>
    </message>
    <message>
        <source>Let everyone read it (chmod a+rx).</source>
        <translation>Permettez à tous de le lire (chmod a+rx).</translation>
    </message>
    <message>
        <source>The group “%1” is empty: it adds nothing to the list.</source>
        <translation>Le groupe « %1 » est vide : il n’ajoute rien à la liste.</translation>
    </message>
    <message>
        <source>Put pictures into it, or remove it.</source>
        <translation>Mettez-y des images, ou supprimez-le.</translation>
    </message>
    <message>
        <source>“%1” lies in the word list outside any group: it is never played.</source>
        <translation>« %1 » est dans la liste de mots hors de tout groupe : il n’est jamais joué.</translation>
    </message>
    <message>
        <source>Move it into a group folder inside the list.</source>
        <translation>Déplacez-le dans un dossier de groupe de la liste.</translation>
    </message>
    <message>
        <source>“%1” is a file beside the word lists: the start page offers it as a list, and Start only beeps.</source>
        <translation>« %1 » est un fichier à côté des listes de mots : la page d’accueil le propose comme une liste, et le bouton Start ne fait que biper.</translation>
    </message>
    <message>
        <source>Move it into a group folder of a word list.</source>
        <translation>Déplacez-le dans un dossier de groupe d’une liste de mots.</translation>
    </message>
    <message>
        <source>The list has no pictures to play: Start only beeps.</source>
        <translation>La liste n’a aucune image à jouer : le bouton Start ne fait que biper.</translation>
    </message>
    <message>
        <source>Put pictures into a group folder inside the list.</source>
        <translation>Mettez des images dans un dossier de groupe de la liste.</translation>
    </message>
    <message>
        <source>The library has no word lists: the start page offers nothing to choose.</source>
        <translation>La bibliothèque n’a aucune liste de mots : la page d’accueil n’offre rien à choisir.</translation>
    </message>
    <message>
        <source>Make a folder for each word list in it, with group folders of pictures inside.</source>
        <translation>Faites-y un dossier pour chaque liste de mots, avec à l’intérieur des dossiers de groupes d’images.</translation>
    </message>
    <message>
        <source>The recording “%1” cannot be played: the word is silent.</source>
        <translation>L’enregistrement « %1 » ne peut pas être joué : le mot reste muet.</translation>
    </message>
    <message>
        <source>Record it again, or save it as M4A, MP3, Ogg, Opus, WAV or FLAC.</source>
        <translation>Enregistrez-le à nouveau, ou sauvegardez-le en M4A, MP3, Ogg, Opus, WAV ou FLAC.</translation>
    </message>
    <message>
        <source>The recording “%1” is named after no picture or word of its group: it is never played.</source>
        <translation>L’enregistrement « %1 » ne porte le nom d’aucune image ni d’aucun mot de son groupe : il n’est jamais joué.</translation>
    </message>
    <message>
        <source>Name it like a picture without its extension, or like the word to spell.</source>
        <translation>Nommez-le comme une image sans son extension, ou comme le mot à épeler.</translation>
    </message>
    <message>
        <source>The recording “%1” is longer than %2 seconds: only its start is played.</source>
        <translation>L’enregistrement « %1 » dure plus de %2 secondes : seul son début est joué.</translation>
    </message>
    <message>
        <source>Record just the word or the phrase.</source>
        <translation>N’enregistrez que le mot ou la phrase.</translation>
    </message>
    <message>
        <source>The recording “%1” is silent: the child hears nothing.</source>
        <translation>L’enregistrement « %1 » est muet : l’enfant n’entend rien.</translation>
    </message>
    <message>
        <source>Record it again, closer to the microphone.</source>
        <translation>Enregistrez-le à nouveau, plus près du micro.</translation>
    </message>
    <message>
        <source>No computer voice speaks “%1”: the engine's default voice reads the words instead.</source>
        <translation>Aucune voix de l’ordinateur ne parle « %1 » : la voix par défaut du moteur lit les mots à la place.</translation>
    </message>
    <message>
        <source>Name another language in .speak (en, fr, de, es...), or record the words.</source>
        <translation>Nommez une autre langue dans .speak (en, fr, de, es...), ou enregistrez les mots.</translation>
    </message>
    <message>
        <source>“%1” begins with &quot;.&quot;: it is hidden and never played.</source>
        <translation>« %1 » commence par « . » : il est caché et n’est jamais joué.</translation>
    </message>
    <message>
        <source>Remove the leading &quot;.&quot; to play it.</source>
        <translation>Retirez le « . » du début pour le jouer.</translation>
    </message>
    <message>
        <source>the list needs a name</source>
        <translation>la liste doit avoir un nom</translation>
    </message>
    <message>
        <source>the list name %1 must be one plain name, without &quot;/&quot; or control characters</source>
        <translation>le nom de liste %1 doit être un simple nom, sans « / » ni caractère de contrôle</translation>
    </message>
    <message>
        <source>the list name %1 must not begin with &quot;.&quot;, which hides it from the game</source>
        <translation>le nom de liste %1 ne doit pas commencer par « . », qui le cache au jeu</translation>
    </message>
    <message>
        <source>the list name %1 is too long</source>
        <translation>le nom de liste %1 est trop long</translation>
    </message>
    <message>
        <source>the group needs a name</source>
        <translation>le groupe doit avoir un nom</translation>
    </message>
    <message>
        <source>the group name %1 must be one plain name, without &quot;/&quot; or control characters</source>
        <translation>le nom de groupe %1 doit être un simple nom, sans « / » ni caractère de contrôle</translation>
    </message>
    <message>
        <source>the group name %1 must not begin with &quot;.&quot;, which hides it from the game</source>
        <translation>le nom de groupe %1 ne doit pas commencer par « . », qui le cache au jeu</translation>
    </message>
    <message>
        <source>the group name %1 is too long</source>
        <translation>le nom de groupe %1 est trop long</translation>
    </message>
    <message>
        <source>a list named %1 is already in %2; it is left as it is, so give the new list another name</source>
        <translation>une liste nommée %1 existe déjà dans %2 ; elle reste telle quelle, donnez donc un autre nom à la nouvelle liste</translation>
    </message>
    <message>
        <source>cannot open the word library %1: %2</source>
        <translation>impossible d’ouvrir la bibliothèque de mots %1 : %2</translation>
    </message>
    <message>
        <source>cannot write in the word library %1: %2</source>
        <translation>impossible d’écrire dans la bibliothèque de mots %1 : %2</translation>
    </message>
    <message>
        <source>A child needs a name.</source>
        <translation>Un enfant a besoin d’un nom.</translation>
    </message>
    <message>
        <source>%1 cannot be a name: no &quot;/&quot;, no leading dot or space, no control character.</source>
        <translation>%1 ne peut pas être un nom : ni « / », ni point ou espace au début, ni caractère de contrôle.</translation>
    </message>
    <message>
        <source>There is already a child called %1.</source>
        <translation>Il y a déjà un enfant nommé %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>an entry is empty</source>
        <translation>une entrée est vide</translation>
    </message>
    <message>
        <source>not UTF-8 text; save the list as UTF-8</source>
        <translation>ce n’est pas du texte UTF-8 ; enregistrez la liste en UTF-8</translation>
    </message>
    <message>
        <source>an entry cannot hold a &quot;.&quot;: the game reads the dots of a picture&apos;s name as the end of its phrase</source>
        <translation>une entrée ne peut pas contenir de « . » : le jeu lit les points du nom d’une image comme la fin de sa phrase</translation>
    </message>
    <message>
        <source>an entry cannot hold a &quot;/&quot; or a control character</source>
        <translation>une entrée ne peut contenir ni « / » ni caractère de contrôle</translation>
    </message>
    <message>
        <source>mark the word to spell between asterisks, as in &quot;I can see a *ship*&quot;</source>
        <translation>marquez le mot à épeler entre astérisques, comme dans « Je vois un *bateau* »</translation>
    </message>
    <message>
        <source>mark one word, and only one, between two asterisks</source>
        <translation>marquez un mot, et un seul, entre deux astérisques</translation>
    </message>
    <message>
        <source>there is no word between the asterisks</source>
        <translation>il n’y a pas de mot entre les astérisques</translation>
    </message>
    <message>
        <source>put one word between the asterisks, without spaces</source>
        <translation>mettez un seul mot entre les astérisques, sans espace</translation>
    </message>
    <message>
        <source>the word between asterisks must stand alone, with a space or nothing on either side</source>
        <translation>le mot entre astérisques doit être seul, avec une espace ou rien de chaque côté</translation>
    </message>
    <message>
        <source>too long for the name of a picture; shorten the phrase</source>
        <translation>trop long pour le nom d’une image ; raccourcissez la phrase</translation>
    </message>
    <message>
        <source>the game hides the last &quot;%1&quot; of the phrase; mark that one</source>
        <translation>le jeu cache le dernier « %1 » de la phrase ; marquez celui-là</translation>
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
        <source>Record the word...</source>
        <translation>Enregistrer le mot...</translation>
    </message>
    <message>
        <source>Use the computer voice...</source>
        <translation>Utiliser la voix de l’ordinateur...</translation>
    </message>
    <message>
        <source>Remove the recording?</source>
        <translation>Retirer l’enregistrement ?</translation>
    </message>
    <message>
        <source>Remove the recording of &quot;%1&quot; from the library? The computer voice says the word instead, where its list asks for one. This cannot be undone.</source>
        <translation>Retirer l’enregistrement de « %1 » de la bibliothèque ? La voix de l’ordinateur dit le mot à sa place, là où sa liste en demande une. Cela ne peut pas être annulé.</translation>
    </message>
    <message>
        <source>Change the picture...</source>
        <translation>Changer l’image...</translation>
    </message>
    <message>
        <source>A new picture for &quot;%1&quot;</source>
        <translation>Une nouvelle image pour « %1 »</translation>
    </message>
    <message>
        <source>Replace the picture?</source>
        <translation>Remplacer l’image ?</translation>
    </message>
    <message>
        <source>Replace the picture of &quot;%1&quot; by %2? The old picture leaves the library; the word and its recording stay.</source>
        <translation>Remplacer l’image de « %1 » par %2 ? L’ancienne image quitte la bibliothèque ; le mot et son enregistrement restent.</translation>
    </message>
    <message>
        <source>Rename the list</source>
        <translation>Renommer la liste</translation>
    </message>
    <message>
        <source>Rename the group</source>
        <translation>Renommer le groupe</translation>
    </message>
    <message>
        <source>New name of "%1":</source>
        <translation>Nouveau nom de « %1 » :</translation>
    </message>
    <message>
        <source>Change the word</source>
        <translation>Changer le mot</translation>
    </message>
    <message>
        <source>The word, or a phrase with its word between asterisks:</source>
        <translation>Le mot, ou une phrase avec son mot entre astérisques :</translation>
    </message>
    <message>
        <source>Remove the word?</source>
        <translation>Retirer le mot ?</translation>
    </message>
    <message>
        <source>Remove "%1" and its recording from the library? This cannot be undone.</source>
        <translation>Retirer « %1 » et son enregistrement de la bibliothèque ? Ce ne peut pas être défait.</translation>
    </message>
    <message>
        <source>Not changed</source>
        <translation>Rien n’a changé</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Renommer...</translation>
    </message>
    <message>
        <source>Change the word...</source>
        <translation>Changer le mot...</translation>
    </message>
    <message>
        <source>Remove...</source>
        <translation>Retirer...</translation>
    </message>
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
        <source>Voice</source>
        <translation>Voix</translation>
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
        <source>the recorder cannot be loaded: %1</source>
        <translation>l’enregistreur ne peut pas être chargé : %1</translation>
    </message>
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
    <name>lumble::PictureFinders</name>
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
        <source>The progress cannot be shown: %1</source>
        <translation>Les progrès ne peuvent pas être montrés : %1</translation>
    </message>
    <message>
        <source>Rec&amp;ord the word...</source>
        <translation>E&amp;nregistrer le mot...</translation>
    </message>
    <message>
        <source>Use the computer &amp;voice...</source>
        <translation>Utiliser la &amp;voix de l’ordinateur...</translation>
    </message>
    <message>
        <source>Change the &amp;picture...</source>
        <translation>Changer l’&amp;image...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Rename the list or group...</source>
        <translation>&amp;Renommer la liste ou le groupe...</translation>
    </message>
    <message>
        <source>&amp;Change the word...</source>
        <translation>&amp;Changer le mot...</translation>
    </message>
    <message>
        <source>Re&amp;move the word...</source>
        <translation>Re&amp;tirer le mot...</translation>
    </message>
    <message>
        <source>P&amp;rogress</source>
        <translation>P&amp;rogrès</translation>
    </message>
    <message>
        <source>&amp;Word lists</source>
        <translation>&amp;Listes de mots</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>&amp;Joueurs</translation>
    </message>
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
<context>
    <name>lumble::PlayersPage</name>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Renommer...</translation>
    </message>
    <message>
        <source>Re&amp;move...</source>
        <translation>Re&amp;tirer...</translation>
    </message>
    <message>
        <source>Children who play</source>
        <translation>Enfants qui jouent</translation>
    </message>
    <message>
        <source>Child's name</source>
        <translation>Prénom de l’enfant</translation>
    </message>
    <message>
        <source>A word for the picture</source>
        <translation>Un mot pour l’image</translation>
    </message>
    <message>
        <source>owl, star, cat...</source>
        <translation>hibou, étoile, chat...</translation>
    </message>
    <message>
        <source>Your own &amp;photo...</source>
        <translation>Votre &amp;photo...</translation>
    </message>
    <message>
        <source>&amp;Add the child</source>
        <translation>&amp;Ajouter l’enfant</translation>
    </message>
    <message>
        <source>Rename the child</source>
        <translation>Renommer l’enfant</translation>
    </message>
    <message>
        <source>Remove the child</source>
        <translation>Retirer l’enfant</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Prénom :</translation>
    </message>
    <message>
        <source>Picture of a &amp;word:</source>
        <translation>Image d’un &amp;mot :</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Image :</translation>
    </message>
    <message>
        <source>The children choose themselves by their picture when the game starts. Removing a child keeps their results.</source>
        <translation>Au début du jeu, chaque enfant se choisit par son image. Retirer un enfant garde ses résultats.</translation>
    </message>
    <message>
        <source>Looking for pictures...</source>
        <translation>Recherche d’images...</translation>
    </message>
    <message>
        <source>No picture found for "%1": try another word, or your own photo.</source>
        <translation>Aucune image trouvée pour « %1 » : essayez un autre mot, ou votre photo.</translation>
    </message>
    <message>
        <source>The child's picture</source>
        <translation>L’image de l’enfant</translation>
    </message>
    <message>
        <source>"%1" is no picture the game shows.</source>
        <translation>Le jeu ne sait pas montrer « %1 ».</translation>
    </message>
    <message>
        <source>your own photo</source>
        <translation>votre photo</translation>
    </message>
    <message>
        <source>Picture: %1</source>
        <translation>Image : %1</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Pas d’image</translation>
    </message>
    <message>
        <source>Choose a picture for the child first: type a word, or take your own photo.</source>
        <translation>Choisissez d’abord une image pour l’enfant : tapez un mot, ou prenez votre photo.</translation>
    </message>
    <message>
        <source>%1 can choose themselves when the game starts.</source>
        <translation>%1 pourra se choisir au début du jeu.</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nouveau prénom :</translation>
    </message>
    <message>
        <source>Results kept under the name %1 stay under it.</source>
        <translation>Les résultats gardés sous le prénom %1 y restent.</translation>
    </message>
    <message>
        <source>Remove the child?</source>
        <translation>Retirer l’enfant ?</translation>
    </message>
    <message>
        <source>Remove %1 from the game's first page? %1's results stay.</source>
        <translation>Retirer %1 de la première page du jeu ? Les résultats de %1 restent.</translation>
    </message>
    <message>
        <source>%1 is no longer on the game's first page.</source>
        <translation>%1 n’est plus sur la première page du jeu.</translation>
    </message>
</context>
<context>
    <name>lumble::ProgressPage</name>
    <message>
        <source>Child</source>
        <translation>Enfant</translation>
    </message>
    <message>
        <source>Make the &amp;practice list</source>
        <translation>Faire la liste d’&amp;entraînement</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Words missed most</source>
        <translation>Mots les plus manqués</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>The class, last two weeks</source>
        <translation>La classe, deux dernières semaines</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Child:</source>
        <translation>Enfant :</translation>
    </message>
    <message>
        <source>Words missed most, and letters confused most:</source>
        <translation>Mots les plus manqués, et lettres les plus confondues :</translation>
    </message>
    <message>
        <source>The class, last two weeks:</source>
        <translation>La classe, deux dernières semaines :</translation>
    </message>
    <message>
        <source>No results yet. The game keeps them once the library has a folder .results.</source>
        <translation>Pas encore de résultats. Le jeu les garde dès que la bibliothèque a un dossier .results.</translation>
    </message>
    <message numerus="yes">
        <source>%n journal(s) could not be read whole; lumble-check --results says why.</source>
        <translation><numerusform>%n journal n’a pas pu être lu en entier ; lumble-check --results dit pourquoi.</numerusform><numerusform>%n journaux n’ont pas pu être lus en entier ; lumble-check --results dit pourquoi.</numerusform></translation>
    </message>
    <message>
        <source>%1, missed %2</source>
        <translation>%1, manqué %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>No letter confused.</source>
        <translation>Aucune lettre confondue.</translation>
    </message>
    <message>
        <source>No child to make a practice list for.</source>
        <translation>Aucun enfant pour qui faire une liste d’entraînement.</translation>
    </message>
    <message numerus="yes">
        <source>Made the list "%1" with %n word(s).</source>
        <translation><numerusform>Liste « %1 » faite avec %n mot.</numerusform><numerusform>Liste « %1 » faite avec %n mots.</numerusform></translation>
    </message>
</context>
<context>
    <name>lumble::ScoreChart</name>
    <message>
        <source>Score of each game</source>
        <translation>Score de chaque partie</translation>
    </message>
    <message>
        <source>%1: %2 %</source>
        <translation>%1 : %2 %</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>No game yet</source>
        <translation>Pas encore de partie</translation>
    </message>
</context>
<context>
    <name>lumble::RecordDialog</name>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Hear</source>
        <translation>É&amp;couter</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Garder</translation>
    </message>
    <message>
        <source>Record &quot;%1&quot;</source>
        <translation>Enregistrer « %1 »</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Hear the recording of &quot;%1&quot;</source>
        <translation>Écouter l’enregistrement de « %1 »</translation>
    </message>
    <message>
        <source>Keep the recording of &quot;%1&quot;</source>
        <translation>Garder l’enregistrement de « %1 »</translation>
    </message>
    <message>
        <source>Cannot record: %1.</source>
        <translation>Impossible d’enregistrer : %1.</translation>
    </message>
    <message>
        <source>Press Record, say &quot;%1&quot;, then press Stop.</source>
        <translation>Appuyez sur Enregistrer, dites « %1 », puis appuyez sur Arrêter.</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>Stop recording &quot;%1&quot;</source>
        <translation>Arrêter l’enregistrement de « %1 »</translation>
    </message>
    <message>
        <source>Recording &quot;%1&quot;: say the word, then press Stop.</source>
        <translation>Enregistrement de « %1 » : dites le mot, puis appuyez sur Arrêter.</translation>
    </message>
    <message>
        <source>&amp;Record again</source>
        <translation>&amp;Réenregistrer</translation>
    </message>
    <message>
        <source>Record &quot;%1&quot; again</source>
        <translation>Réenregistrer « %1 »</translation>
    </message>
    <message>
        <source>Nothing was heard in the recording of &quot;%1&quot;: record it again, nearer the microphone.</source>
        <translation>Rien n’a été entendu dans l’enregistrement de « %1 » : enregistrez-le de nouveau, plus près du micro.</translation>
    </message>
    <message>
        <source>Recorded &quot;%1&quot;: press Hear to listen to it, or Keep.</source>
        <translation>« %1 » est enregistré : appuyez sur Écouter pour l’entendre, ou sur Garder.</translation>
    </message>
</context>
</TS>