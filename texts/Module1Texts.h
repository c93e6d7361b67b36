// The interface texts: one entry per constant, its name and its built-in
// French text. Other languages are supplied by the localization service under
// "Module1." followed by the name. Texts keep their carriage returns (\r) and
// their leading and trailing spaces, on which the code that joins them relies.
//
// X(name, builtInText) is expanded once for the declarations, once for the
// accessors and once for the table, so each text is written only here.
#pragma once

// clang-format off
#define TESSARUNE_MODULE1_TEXTS(X)                                                                   \
  /* Language code of the texts in force. */                                                         \
  X(lang, "fr")                                                                                      \
  /* Menus and menu items. */                                                                        \
  X(Fichier, "Fichier")                                                                              \
  X(Compterlecontenudupressepapier, "Compter le contenu du presse-papiers")                          \
  X(Ouvrirunearchive, "Ouvrir une archive")                                                          \
  X(Effacerlesresultats, "Effacer les résultats")                                                    \
  X(Sauvegarderlesrésultats, "Sauvegarder les résultats")                                            \
  X(Imprimerlesresultats, "Imprimer les résultats")                                                  \
  X(PréférencesTessarune, "Préférences Tessarune")                                                   \
  X(LMnouvelleliste, "Nouvelle liste ponctuation")                                                   \
  X(LMenregistrerlaliste, "Enregistrer la liste ponctuation")                                        \
  X(LMenregistrerlalistesous, "Enregistrer la liste ponctuation sous...")                            \
  X(LMsupprimerlalisteponctuation, "Supprimer la liste ponctuation")                                 \
  X(LMimprimerlalisteponctuation, "Imprimer la liste ponctuation")                                   \
  X(Edition, "Édition")                                                                              \
  X(Copier, "Copier")                                                                                \
  X(Coller, "Coller")                                                                                \
  X(Toutselectionner, "Tout sélectionner")                                                           \
  X(LMremplacerajouter, "Remplacer/Ajouter")                                                         \
  X(LMremplacer, "Remplacer les anciens résultats")                                                  \
  X(LMajouter, "Ajouter aux anciens résultats")                                                      \
  X(LMdonnerlechoix, "Donner le choix")                                                              \
  X(Fenetre, "Fenêtre")                                                                              \
  X(Standard, "Fenêtre standard")                                                                    \
  X(Nano, "Fenêtre Nano")                                                                            \
  X(LMfenetreponctuation, "Fenêtre Ponctuation")                                                     \
  X(LMcouleur, "Couleur")                                                                            \
  X(LMgris, "Gris")                                                                                  \
  X(LMnoir, "Noir")                                                                                  \
  X(LMaide, "Aide")                                                                                  \
  X(LMaideatessarune, "Aide à Tessarune")                                                            \
  X(LMafficherleshelptags, "Afficher les helptags")                                                  \
  X(LMmasquerleshelptags, "Masquer les helptags")                                                   \
  X(LMapropos, "À propos de Tessarune")                                                              \
  /* Main windows, standard and nano forms. */                                                       \
  X(Compter, "Compter")                                                                              \
  X(Compterletexte, "Compter le texte")                                                              \
  X(Caractèresinvisibles, "Caractères invisibles")                                                   \
  X(LPonctuationM, "Ponctuation")                                                                    \
  X(LFinv, "Inv.")                                                                                   \
  X(LPonct, "Ponct.")                                                                                \
  X(Rangp, "Rang")                                                                                   \
  X(cumulé, "%  cumulé")                                                                             \
  X(Caractèreintrouvable, "Caractère introuvable")                                                   \
  X(Codeintrouvable, "Code introuvable")                                                             \
  X(LFNombrebrutdecaracteres, "Nombre brut de caractères :\r"                                        \
    "Nombre net de caractères :\r"                                                                   \
    "Nombre de caractères différents :")                                                             \
  X(LFNombrebrutdecaracterescourt, "Brut :\rNet :\rDifférents :")                                    \
  X(LFbrutnetdiff, "Brut :\rNet :\rDiff. :")                                                         \
  X(LFbrutnetdiffcourt, "B:\rN:\rD:")                                                                \
  X(LFfenetreponct, "Fenêtre\rPonctuation")                                                          \
  X(LFcliquer, "                   ----->\r"                                                         \
    "Cliquer sur ce bouton pour afficher cette fenêtre sous sa forme «\u00A0Nano\u00A0».")          \
  X(LFselectionner, "Sélectionner le texte à compter dans son logiciel d'origine, puis le faire "    \
    "glisser sur cette fenêtre.\r"                                                                   \
    "(Ou le copier, puis cliquer ici et faire menu Fichier / Compter le contenu "                    \
    "du presse-papiers.)")                                                                           \
  X(LFneplusafficher, "Ne plus afficher.")                                                           \
  X(Sanstitre, "Sans titre")                                                                         \
  /* Status line of the count. */                                                                    \
  X(lecture, "Lecture des ")                                                                         \
  X(caracteres, " caractères du texte...")                                                           \
  X(LFcalculdesstatistiques, "Calcul des statistiques...")                                           \
  X(LFlecture, "Lecture")                                                                            \
  X(LFCalcul, "Calcul")                                                                              \
  /* Messages and the open dialog. */                                                                \
  X(lepressepapiersnecontient, "Le presse-papiers ne contient aucun texte.\r"                        \
    "\r"                                                                                             \
    "Le texte à compter doit être copié dans le presse-papiers avant de lancer le "                  \
    "comptage.")                                                                                     \
  X(LFledepotnecontient, "L'élément déposé ne contient aucun texte.\r"                               \
    "\r"                                                                                             \
    "Le texte à compter doit être sélectionné dans une autre application, puis glissé "              \
    "sur la fenêtre de Tessarune.")                                                                  \
  X(nestpas, " n'est pas une archive Tessarune.\r"                                                   \
    "\r"                                                                                             \
    "Tessarune ne peut ouvrir que les archives Tessarune.")                                          \
  X(selectiondelarchiveaouvrir, "Sélection de l'archive à ouvrir")                                   \
  X(Ouvrir, "Ouvrir")                                                                                \
  X(LFfiltrearchives, "Archives Tessarune")                                                          \
  X(LFfiltretouslesfichiers, "Tous les fichiers")                                                    \
  X(LFLeFichierdaideestintrouvable, "Le fichier d'aide est introuvable.")                            \
  /* Replace/add sheet. */                                                                           \
  X(Ouverturedarchive, "Ouverture d'archive")                                                        \
  X(Comptageduntexte, "Comptage d'un texte")                                                         \
  X(LFdesresultatssontactuellement, "Des résultats sont actuellement affichés dans Tessarune.\r"     \
    "\r"                                                                                             \
    "Souhaitez-vous remplacer les anciens résultats par les nouveaux ou ajouter "                    \
    "les nouveaux résultats aux anciens ?")                                                          \
  X(Remplacer, "Remplacer")                                                                          \
  X(LFAjouter, "Ajouter")                                                                            \
  X(LFAnnuler, "Annuler")                                                                            \
  /* Print options sheet and the printed results. */                                                 \
  X(Impression, "Impression")                                                                        \
  X(Choixdescolonnesàimprimer, "Choix des colonnes à imprimer :")                                    \
  X(Rang, " Rang")                                                                                   \
  X(Caractère, " Caractère")                                                                         \
  X(CodeASCCI, " Code ASCII.")                                                                       \
  X(pccumulé, " % cumulé")                                                                           \
  X(Imprimer, "Imprimer")                                                                            \
  X(cump, "% cumulé")                                                                                \
  /* Preferences window. */                                                                          \
  X(preferences, "Préférences")                                                                      \
  X(fenetreprincipale, "Fenêtre principale")                                                         \
  X(LFlechoixdelefenetre, "Le choix de la fenêtre principale (Standard ou Nano) se fait par " \
    "l'intermédiaire des petits boutons à droite de la fenêtre ou via le menu "                      \
    "Fenêtre. \r")                                                                                   \
  X(LFalouvertureafficher, " À l'ouverture de l'application,")                                       \
  X(LFstandard, "la fenêtre standard.")                                                              \
  X(LFnano, "la fenêtre nano.")                                                                      \
  X(LFlacouleur, "La couleur de cette fenêtre (noire ou grise) est choisie dans le menu "            \
    "Fenêtre.")                                                                                      \
  X(LFalouverturecouleur, " À l'ouverture de l'application,")                                        \
  X(LFnoir, "afficher la fenêtre principale en noir.")                                               \
  X(LFgris, "gris.")                                                                                 \
  X(LFonpeutchoisir, "On peut choisir, via le menu Aide, d'afficher ou de cacher les helptags.")     \
  X(LFalouverture, " À l'ouverture de l'application,")                                               \
  X(LFafficherleshelptags, "afficher les helptags.")                                                 \
  X(LFmasquerleshelptags, "masquer les helptags.")                                                   \
  X(LFpardefaut, "Par défaut, quand on effectue un comptage de texte ou une ouverture "              \
    "d'archive, les nouveaux résultats remplacent les précédents. \r"                                \
    "On peut aussi choisir d'ajouter les nouveaux résultats aux précédents en "                      \
    "utilisant le menu Remplacer/Ajouter.")                                                          \
  X(LFlorsdun, "À l'ouverture, dans le menu Remplacer/Ajouter, cocher")                              \
  X(LFremplacerlesanciensresultats, "remplacer les anciens résultats.")                              \
  X(LFAjouterauxanciensresultats, "ajouter aux anciens résultats.")                                  \
  X(LFdonnerlechoix, "donner le choix.")                                                             \
  X(LFonpeutcreeroumodifier,                                                                         \
    "On peut choisir, via le menu Aide, d'afficher ou de cacher les helptags.")                      \
  X(LFalouvertureliste, " À l'ouverture de l'application, utiliser la liste")                        \
  X(LFdernierelisteutilisee, "dernière liste utilisée.")                                             \
  /* Punctuation window, its save-changes sheet and the built-in list. */                            \
  X(LPonctuation, "Ponctuation")                                                                     \
  X(LFdefaut, "Liste par défaut")                                                                    \
  X(LFvalider, "Valider")                                                                            \
  X(LFnouvelleliste, "Nouvelle liste")                                                               \
  X(LFenregistrer, "Enregistrer")                                                                    \
  X(LFenregistrersous, "Enregistrer sous")                                                           \
  X(LFsupprimer, "Supprimer")                                                                        \
  X(LFIntrouvable, "Introuvable.")                                                                   \
  X(LIlistedeponctuation, "Liste de ponctuation")                                                    \
  X(LFvoulezvous, "Voulez-vous enregistrer les modifications de la liste ")                          \
  X(LFnepasenregistrer, "Ne pas enregistrer")                                                        \
  /* Help tags. */                                                                                   \
  X(LHcbinvisible, "Inclure les caractères invisibles.\r"                                            \
    "Peut être coché et décoché avant ou après le comptage.")                                        \
  X(LHcbponctuation, "Inclure les signes de ponctuation.\r"                                          \
    "Peut être coché et décoché avant ou après le comptage.")                                        \
  X(LHstinfos, "Nombre brut : Nombre total de caractères, incluant les signes de "                   \
    "ponctuation et les caractères invisibles.\r"                                                    \
    "\r"                                                                                             \
    "Nombre net : comme ci-dessus mais incluant ou non les signes de ponctuation "                   \
    "et les caractères invisibles suivant les cases cochées ci-contre.")                             \
  X(LHstinfosN, "Brut : Nombre total de caractères, incluant les signes de ponctuation et "          \
    "les caractères invisibles.\r"                                                                   \
    "\r"                                                                                             \
    "Net : Comme ci-dessus mais incluant ou non les signes de ponctuation et les "                   \
    "caractères invisibles suivant les cases cochées ci-contre.\r"                                   \
    "\r"                                                                                             \
    "Diff : Nombre de caractères différents.")                                                       \
  X(LHcanvas7, "Redimensionner le champ de saisie (pour saisie des caractères asiatiques).")         \
  X(LHLBcaracteres, "Rang : Classement du caractère selon sa fréquence. \r"                          \
    "C : Caractère.\r"                                                                               \
    "ASCII : Code ASCII.\r"                                                                          \
    "Occurrences : Nombre de fois où le caractère apparaît.\r"                                       \
    "% : Fréquence en pourcentage.\r"                                                                \
    "% cumulé : Fréquence cumulée en pourcentage.\r"                                                 \
    "\r"                                                                                             \
    "Pour changer l'ordre cliquer sur le haut d'une colonne.")                                       \
  X(LHTextField3, "Entrer ici le code ASCII du caractère à chercher.")                              \
  X(LHtextfield2, "Entrer ici un caractère à chercher.\r"                                            \
    "(Faire glisser, taper ou utiliser toute autre méthode de saisie)")                              \
  X(LHeffacerrleszones, "Effacer les zones de recherche.")                                           \
  X(LHfprBevelbutton1, "Afficher cette fenêtre sous sa forme Nano.")                                 \
  X(LHnanoBevelbutton1, "Afficher cette fenêtre sous sa forme Standard.")                            \
  X(LFBevelbutton2uationAfficher, "Afficher la fenêtre Ponctuation.")                                \
  X(LFBevelbutton2uationMasquer, "Masquer la fenêtre Ponctuation.")                                  \
  X(LHstatictext2, "Ne sont imprimées que les colonnes cochées.")                                    \
  X(LHpushbutton1, "Ouvrir la fenêtre d'impression du système.")                           \
  X(LHtextfield2Fponct, "Entrer ici un caractère à chercher.\r")                                     \
  X(LFBBplus, "Ajouter un caractère.\r")                                                             \
  X(LFBBmoins, "Supprimer la ligne sélectionnée.")                                                   \
  /* About window. */                                                                                \
  X(Gratuiciel, "Tessarune compte les caractères d'un texte et les classe par fréquence.\r"          \
    "C'est un gratuiciel : libre d'utilisation et de copie.")                                        \
  /* Preferences, printing and the About window (additions). */                                     \
  X(LFlistealouverture, "La liste de ponctuation sélectionnée à l'ouverture de l'application : la "  \
    "dernière liste utilisée, ou la liste choisie ci-dessous.")                                      \
  X(LFpreferencesnonenregistrees, "Les préférences n'ont pas pu être enregistrées.")                 \
  X(LFpreferencesprecedentes, "Le fichier des préférences précédentes n'a pas été modifié.")         \
  X(LFversion, "Version ")                                                                           \
  X(LFpage, "Page ")                                                                                 \
  /* The command line: the usage text, and the refusal around an option.  */                        \
  X(LFutilisation, "Utilisation : tessarune [OPTION] [FICHIER]...\r"                                 \
    "Compte les caractères d'un texte et les classe par fréquence.\r"                                \
    "Chaque FICHIER est une archive de résultats Tessarune (.vlk) à ouvrir ;\r"                      \
    "si Tessarune est déjà ouvert, il la reçoit.\r"                                                  \
    "\r"                                                                                             \
    "Options :\r"                                                                                    \
    "  -h, --help     afficher cette aide et quitter\r"                                              \
    "  -v, --version  afficher la version et quitter")                                               \
  X(LFoptioninconnue, "tessarune : option inconnue « ")                                              \
  X(LFoptioninconnuefin, " »\rEssayez « tessarune --help » pour en savoir plus.")                    \
  X(LFoptionsansvaleur, "tessarune : valeur manquante après l'option « ")                           \
  X(LFoptionvaleurinattendue, "tessarune : valeur inattendue pour l'option « ")                      \
  X(LFdemarrageimpossible, "tessarune : le programme n'a pas pu démarrer.")                          \
  X(LFinstancemuette, "tessarune : Tessarune est déjà ouvert mais ne répond pas ;\rles documents ne lui ont pas été remis.") \
  /* Files that cannot be read or written: the message around the file's   */                        \
  /* name, then the reason.                                                 */                       \
  X(LFlarchive, "L'archive ")                                                                        \
  X(LFnapaspuetreenregistree, " n'a pas pu être enregistrée.\r"                                      \
    "\r")                                                                                            \
  X(LFfichierexistantintact, "\r\rLe fichier existant, s'il y en a un, n'a pas été modifié.")        \
  X(LFnombretropgrand, " n'a pas été enregistrée : un nombre de caractères dépasse "                \
    "2\u202F147\u202F483\u202F647, la limite du format des archives Tessarune.")                      \
  X(LFlefichier, "Le fichier ")                                                                      \
  X(LFnepeutpasetrelu, " ne peut pas être lu.\r"                                                     \
    "\r")                                                                                            \
  /* The quotation marks around a name in a message. */                                              \
  X(LFguillemetouvrant, "«\u00A0")                                                                   \
  X(LFguillemetfermant, "\u00A0»")                                                                   \
  X(LEintrouvable, "Le fichier ou le dossier qui doit le contenir est introuvable.")                 \
  X(LEaccesrefuse, "Vous n'avez pas l'autorisation d'accéder à ce fichier.")                         \
  X(LEdossier, "C'est un dossier, pas un fichier.")                                                  \
  X(LEpasunfichier, "Ce n'est pas un fichier ordinaire (tube, périphérique ou socket).")             \
  X(LEtropgrand, "Le fichier est trop grand.")                                                       \
  X(LEtaillelimite, "Le fichier dépasserait la taille maximale permise.")                            \
  X(LEdisqueplein, "Le disque est plein.")                                                           \
  X(LElectureseule, "Le disque est en lecture seule.")                                               \
  X(LEnomtroplong, "Le nom du fichier est trop long.")                                               \
  X(LEerreurES, "Une erreur d'entrée-sortie s'est produite.")                                        \
  X(LFpressepapierstropgrand, "Le texte du presse-papiers n'a pas pu être pris : il est trop grand " \
    "pour la mémoire dont le programme dispose.\r"                                                   \
    "\r"                                                                                             \
    "Les résultats affichés sont conservés. Copiez une partie plus petite du texte, puis "           \
    "recommencez.")                                                                                  \
  X(LFpressepapiersinterrompu, "Le programme qui détient le texte du presse-papiers a cessé de "     \
    "l'envoyer : le texte n'a pas été pris.\r"                                                       \
    "\r"                                                                                             \
    "Les résultats affichés sont conservés. Copiez le texte à nouveau, puis recommencez.")           \
  X(LFdepottropgrand, "Le texte déposé n'a pas pu être pris : il est trop grand pour la "            \
    "mémoire dont le programme dispose.\r"                                                           \
    "\r"                                                                                             \
    "Les résultats affichés sont conservés. Déposez une partie plus petite du texte.")               \
  X(LFdepotinterrompu, "Le programme d'où vient le texte déposé a cessé de l'envoyer : le texte "    \
    "n'a pas été pris.\r"                                                                            \
    "\r"                                                                                             \
    "Les résultats affichés sont conservés. Déposez le texte à nouveau.")                            \
  X(LFdepotfichierstroplong, "La liste des fichiers déposés est trop longue pour être lue : rien n'a "\
    "été ouvert.\r"                                                                                  \
    "\r"                                                                                             \
    "Les résultats affichés sont conservés. Déposez l'archive Tessarune seule.")                     \
  X(LFdepotfichiersinterrompu, "Le programme d'où viennent les fichiers déposés a cessé d'envoyer leur "\
    "liste : rien n'a été ouvert.\r"                                                                 \
    "\r"                                                                                             \
    "Les résultats affichés sont conservés. Déposez l'archive à nouveau.")                           \
  X(LFdepotfichierstroplent, "La liste des fichiers déposés arrive trop lentement pour être lue, bien "\
    "que le programme d'où ils viennent continue de l'envoyer. Rien n'a été ouvert.\r"               \
    "\r"                                                                                             \
    "Les résultats affichés sont conservés. Pour ouvrir l'archive, "                                 \
    "choisissez « Ouvrir une archive » dans le menu Fichier.")                                       \
  X(LFdepotfichiersferme, "Le programme d'où viennent les fichiers déposés s'est fermé avant "       \
    "d'envoyer leur liste : rien n'a été ouvert.\r"                                                  \
    "\r"                                                                                             \
    "Les résultats affichés sont conservés. Déposez l'archive à nouveau.")                           \
  X(LFdepotfichierssansreponse, "Le programme d'où viennent les fichiers déposés n'a pas répondu : "  \
    "rien n'a été ouvert.\r"                                                                        \
    "\r"                                                                                             \
    "Les résultats affichés sont conservés. Vérifiez que ce programme répond, puis déposez "         \
    "l'archive à nouveau.")                                                                          \
  X(LFdepotfichierspasliste, "Le programme d'où viennent les fichiers déposés a envoyé autre chose "  \
    "qu'une liste de fichiers : rien n'a été ouvert.\r"                                             \
    "\r"                                                                                             \
    "Les résultats affichés sont conservés.")                                                        \
  X(LFpressepapierstroplent, "Le texte du presse-papiers arrive trop lentement pour être pris, bien "\
    "que le programme qui le détient continue de l'envoyer.\r"                                       \
    "\r"                                                                                             \
    "Les résultats affichés sont conservés. Pour compter ce texte, collez-le "                       \
    "d'abord dans un logiciel de cet ordinateur (un éditeur de texte), "                             \
    "copiez-le à nouveau depuis ce logiciel, puis recommencez. Une partie "                          \
    "plus petite du texte peut aussi être copiée.")                                                  \
  X(LFpressepapiersferme, "Le programme qui détenait le texte du presse-papiers s'est fermé avant "  \
    "de l'envoyer : le texte n'a pas été pris.\r"                                                    \
    "\r"                                                                                             \
    "Les résultats affichés sont conservés. Copiez le texte à nouveau, puis recommencez.")           \
  X(LFpressepapierspastexte, "Le programme qui détient le texte du presse-papiers a envoyé autre "   \
    "chose que du texte : rien n'a été pris.\r"                                                      \
    "\r"                                                                                             \
    "Les résultats affichés sont conservés.")                                                        \
  X(LFdepottroplent, "Le texte déposé arrive trop lentement pour être pris, bien que le "            \
    "programme d'où il vient continue de l'envoyer.\r"                                               \
    "\r"                                                                                             \
    "Les résultats affichés sont conservés. Pour compter ce texte, "                                 \
    "déposez-le d'abord dans un logiciel de cet ordinateur (un éditeur de "                          \
    "texte), puis déposez-le depuis ce logiciel. Une partie plus petite du "                         \
    "texte peut aussi être déposée.")                                                                \
  X(LFdepotferme, "Le programme d'où vient le texte déposé s'est fermé avant de l'envoyer "          \
    ": le texte n'a pas été pris.\r"                                                                 \
    "\r"                                                                                             \
    "Les résultats affichés sont conservés. Déposez le texte à nouveau.")                            \
  X(LFdepotpastexte, "Le programme d'où vient le texte déposé a envoyé autre chose que du texte : "  \
    "rien n'a été pris.\r"                                                                           \
    "\r"                                                                                             \
    "Les résultats affichés sont conservés.")                                                        \
  X(LFcollagetropgrand, "Le texte à coller n'a pas pu être pris : il est trop grand pour la mémoire "\
    "dont le programme dispose. Rien n'a été collé.")                                                \
  X(LFcollageinterrompu, "Le programme qui détient le texte à coller a cessé de l'envoyer : rien n'a "\
    "été collé.\r"                                                                                   \
    "\r"                                                                                             \
    "Copiez le texte à nouveau, puis recommencez.")                                                  \
  X(LFcollagetroplent, "Le texte à coller arrive trop lentement pour être pris, bien que le "        \
    "programme qui le détient continue de l'envoyer. Rien n'a été collé.\r"                          \
    "\r"                                                                                             \
    "Collez-le d'abord dans un logiciel de cet ordinateur (un éditeur de "                           \
    "texte), copiez-le à nouveau depuis ce logiciel, puis recommencez.")                             \
  X(LFcollageferme, "Le programme qui détenait le texte à coller s'est fermé avant de l'envoyer : "  \
    "rien n'a été collé.\r"                                                                          \
    "\r"                                                                                             \
    "Copiez le texte à nouveau, puis recommencez.")                                                  \
  X(LFcollagepastexte, "Le programme qui détient le texte à coller a envoyé autre chose que du "     \
    "texte : rien n'a été collé.")                                                                   \
  X(LFpressepapierssansreponse, "Le programme qui détient le texte du presse-papiers n'a pas répondu : "\
    "le texte n'a pas été pris.\r"                                                                   \
    "\r"                                                                                             \
    "Les résultats affichés sont conservés. Vérifiez que ce programme "                              \
    "répond, copiez le texte à nouveau, puis recommencez.")                                          \
  X(LFdepotsansreponse, "Le programme d'où vient le texte déposé n'a pas répondu : le texte n'a "    \
    "pas été pris.\r"                                                                                \
    "\r"                                                                                             \
    "Les résultats affichés sont conservés. Vérifiez que ce programme "                              \
    "répond, puis déposez le texte à nouveau.")                                                      \
  X(LFcollagesansreponse, "Le programme qui détient le texte à coller n'a pas répondu : rien n'a "   \
    "été collé.\r"                                                                                   \
    "\r"                                                                                             \
    "Vérifiez que ce programme répond, copiez le texte à nouveau, puis recommencez.")                \
  X(LFreception, "Réception du texte du presse-papiers...")                                          \
  X(LFreceptiondepot, "Réception du texte déposé...")                                                \
  X(LFreceptionfichiers, "Réception des fichiers déposés...")                                        \
  X(LFreceptioncourt, "Réception")                                                                   \
  /* Fixed headings and captions of the windows and menus. */                                        \
  X(LTcolonneC, "C.")                                                                                \
  X(LTcolonneASCII, "ASCII ")                                                                        \
  X(LTcolonneOccurrences, "Occurrences")                                                             \
  X(LTponctASCII, "ASCII")                                                                           \
  X(LTtot, "tot.\r")                                                                                 \
  X(LTtotmaquette, "Tot. \r9785")                                                                    \
  X(LTcaseOccurrences, " Occurrences")                                                               \
  X(LTcasepourcent, " %.")                                                                           \
  X(LTimpASCII, " ASCII")                                                                            \
  X(LTimpOcc, "     Occ.")                                                                           \
  /* Names that assistive tools announce for controls without a caption. */                          \
  X(LArecherchecaractere, "Rechercher un caractère")                                                 \
  X(LArecherchecode, "Rechercher un code")                                                           \
  X(LAresultats, "Résultats")                                                                        \
  X(LAeffacerrecherches, "Effacer les recherches")                                                   \
  X(LAprogression, "Progression du comptage")                                                        \
  X(LAlisteponctuation, "Liste de ponctuation")                                                      \
  X(LAcaracteresliste, "Caractères de la liste")                                                     \
  X(LAnomliste, "Nom de la liste")                                                                   \
  X(LAajouterligne, "Ajouter un caractère")                                                          \
  X(LAenleverligne, "Enlever le caractère choisi")                                                   \
  X(LAlistechoisie, "utiliser la liste choisie")                                                     \
  X(LAlisteouverture, "Liste à l'ouverture")                                                         \
  /* The platform's Quit command. */                                                                 \
  X(LFQuitter, "Quitter")                                                                            \
  /* Punctuation lists: failures and refused names. */                                              \
  X(LFlistenonenregistree, "La liste de ponctuation n'a pas pu être enregistrée : ")                 \
  X(LFlisteillisible, "La liste de ponctuation n'a pas pu être lue : ")                              \
  X(LFlistenonsupprimee, "La liste de ponctuation n'a pas pu être supprimée : ")                     \
  X(LFdernonenregistre, "Le nom de la liste utilisée n'a pas pu être enregistré pour la prochaine ouverture : ") \
  X(LFlistelongueur, "la taille du fichier n'est pas un multiple de 4 octets.")                      \
  X(LFlistecode, "le fichier contient une valeur qui n'est pas un code de caractère.")               \
  X(LFlistenonenlevee, "le fichier ne peut pas être enlevé.")                                        \
  X(LFnomrefuse, "Ce nom ne peut pas être celui d'une liste : ")                                     \
  X(LFnomvide, "il est vide.")                                                                       \
  X(LFnomreserve, "il est réservé.")                                                                 \
  X(LFnompoint, "il commence par un point.")                                                         \
  X(LFnomcaractere, "il contient une barre oblique ou un caractère de contrôle.")                    \
  X(LFnomtroplong, "il est trop long. Gardez-en au plus les ")                                       \
  X(LFnomtroplongfin, " premiers caractères.")                                                       \
  X(LFnomutilise, "une liste porte déjà ce nom.")                                                    \
  X(LFnomnonliste, "un élément du dossier des listes qui n'est pas une liste porte déjà ce nom.")    \
  /* A saved list named like the built-in list: what its row adds to the name. */                   \
  X(LFvotreliste, " (votre liste)")                                                                  \
  /* Punctuation lists: refused rows. */                                                             \
  X(LFrangeerefusee, "Cette ligne ne peut pas être ajoutée à la liste : ")                           \
  X(LFrangeedouble, "ce caractère y est déjà.")                                                      \
  X(LFrangeepascode, "elle ne contient ni un caractère seul ni un code de caractère.")               \
  X(LFrangeehorslimites, "ce code ne désigne aucun caractère (les codes vont de 0 à 1114111, "       \
    "sauf 55296 à 57343).")
// clang-format on
