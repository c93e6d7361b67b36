// The interface texts as the program must ship them, written out here apart
// from the program's own table so that a slip in either one shows up.
#pragma once

#include <array>
#include <vector>

#include "texts/Module1.h"

// One row of the tables below, filled in order as {accessor, name, text}. Each table is a plain
// array of these rows, so adding a text takes a row with all three fields and nothing else. The
// fields hold only pointers, so copying a row copies no text. Every string a row points to is a
// literal with static storage, so the pointers stay valid for the whole run, inside any copy.
struct ExpectedText {
  // A plain function pointer with no arguments that returns fw::String. Each row gives it the
  // address of a Module1 function, which the language only allows if that function is static or
  // free; a non-static member function would not convert to this type and the row would fail to
  // compile.
  fw::String (*accessor)();
  // The accessor's name as a C string, written the same way the rows spell it after Module1::,
  // accented letters included (for example "Sauvegarderlesrésultats"). It is only a label next to
  // the pointer: nothing here connects it to the accessor, so a row whose label and pointer
  // disagree still compiles.
  const char* name;
  const char* text;
};

// clang-format off
inline const ExpectedText kExpectedTexts[] = {
    {&Module1::lang, "lang", "fr"},
    {&Module1::Fichier, "Fichier", "Fichier"},
    {&Module1::Compterlecontenudupressepapier, "Compterlecontenudupressepapier",
     "Compter le contenu du presse-papiers"},
    {&Module1::Ouvrirunearchive, "Ouvrirunearchive", "Ouvrir une archive"},
    {&Module1::Effacerlesresultats, "Effacerlesresultats", "Effacer les résultats"},
    {&Module1::Sauvegarderlesrésultats, "Sauvegarderlesrésultats", "Sauvegarder les résultats"},
    {&Module1::Imprimerlesresultats, "Imprimerlesresultats", "Imprimer les résultats"},
    {&Module1::PréférencesTessarune, "PréférencesTessarune", "Préférences Tessarune"},
    {&Module1::LMnouvelleliste, "LMnouvelleliste", "Nouvelle liste ponctuation"},
    {&Module1::LMenregistrerlaliste, "LMenregistrerlaliste", "Enregistrer la liste ponctuation"},
    {&Module1::LMenregistrerlalistesous, "LMenregistrerlalistesous",
     "Enregistrer la liste ponctuation sous..."},
    {&Module1::LMsupprimerlalisteponctuation, "LMsupprimerlalisteponctuation",
     "Supprimer la liste ponctuation"},
    {&Module1::LMimprimerlalisteponctuation, "LMimprimerlalisteponctuation",
     "Imprimer la liste ponctuation"},
    {&Module1::Edition, "Edition", "Édition"},
    {&Module1::Copier, "Copier", "Copier"},
    {&Module1::Coller, "Coller", "Coller"},
    {&Module1::Toutselectionner, "Toutselectionner", "Tout sélectionner"},
    {&Module1::LMremplacerajouter, "LMremplacerajouter", "Remplacer/Ajouter"},
    {&Module1::LMremplacer, "LMremplacer", "Remplacer les anciens résultats"},
    {&Module1::LMajouter, "LMajouter", "Ajouter aux anciens résultats"},
    {&Module1::LMdonnerlechoix, "LMdonnerlechoix", "Donner le choix"},
    {&Module1::Fenetre, "Fenetre", "Fenêtre"},
    {&Module1::Standard, "Standard", "Fenêtre standard"},
    {&Module1::Nano, "Nano", "Fenêtre Nano"},
    {&Module1::LMfenetreponctuation, "LMfenetreponctuation", "Fenêtre Ponctuation"},
    {&Module1::LMcouleur, "LMcouleur", "Couleur"},
    {&Module1::LMgris, "LMgris", "Gris"},
    {&Module1::LMnoir, "LMnoir", "Noir"},
    {&Module1::LMaide, "LMaide", "Aide"},
    {&Module1::LMaideatessarune, "LMaideatessarune", "Aide à Tessarune"},
    {&Module1::LMafficherleshelptags, "LMafficherleshelptags", "Afficher les helptags"},
    {&Module1::LMmasquerleshelptags, "LMmasquerleshelptags", "Masquer les helptags"},
    {&Module1::LMapropos, "LMapropos", "À propos de Tessarune"},
    {&Module1::Compter, "Compter", "Compter"},
    {&Module1::Compterletexte, "Compterletexte", "Compter le texte"},
    {&Module1::Caractèresinvisibles, "Caractèresinvisibles", "Caractères invisibles"},
    {&Module1::LPonctuationM, "LPonctuationM", "Ponctuation"},
    {&Module1::LFinv, "LFinv", "Inv."},
    {&Module1::LPonct, "LPonct", "Ponct."},
    {&Module1::Rangp, "Rangp", "Rang"},
    {&Module1::cumulé, "cumulé", "%  cumulé"},
    {&Module1::Caractèreintrouvable, "Caractèreintrouvable", "Caractère introuvable"},
    {&Module1::Codeintrouvable, "Codeintrouvable", "Code introuvable"},
    {&Module1::LFNombrebrutdecaracteres, "LFNombrebrutdecaracteres",
     "Nombre brut de caractères :\r"
     "Nombre net de caractères :\r"
     "Nombre de caractères différents :"},
    {&Module1::LFNombrebrutdecaracterescourt, "LFNombrebrutdecaracterescourt",
     "Brut :\r"
     "Net :\r"
     "Différents :"},
    {&Module1::LFbrutnetdiff, "LFbrutnetdiff", "Brut :\rNet :\rDiff. :"},
    {&Module1::LFbrutnetdiffcourt, "LFbrutnetdiffcourt", "B:\rN:\rD:"},
    {&Module1::LFfenetreponct, "LFfenetreponct", "Fenêtre\rPonctuation"},
    {&Module1::LFcliquer, "LFcliquer",
     "                   ----->\r"
     "Cliquer sur ce bouton pour afficher cette fenêtre sous sa forme «\u00A0Nano\u00A0»."},
    {&Module1::LFselectionner, "LFselectionner",
     "Sélectionner le texte à compter dans son logiciel d'origine, puis le faire "
     "glisser sur cette fenêtre.\r"
     "(Ou le copier, puis cliquer ici et faire menu Fichier / Compter le contenu du "
     "presse-papiers.)"},
    {&Module1::LFneplusafficher, "LFneplusafficher", "Ne plus afficher."},
    {&Module1::Sanstitre, "Sanstitre", "Sans titre"},
    {&Module1::lecture, "lecture", "Lecture des "},
    {&Module1::caracteres, "caracteres", " caractères du texte..."},
    {&Module1::LFcalculdesstatistiques, "LFcalculdesstatistiques", "Calcul des statistiques..."},
    {&Module1::LFlecture, "LFlecture", "Lecture"},
    {&Module1::LFCalcul, "LFCalcul", "Calcul"},
    {&Module1::lepressepapiersnecontient, "lepressepapiersnecontient",
     "Le presse-papiers ne contient aucun texte.\r"
     "\r"
     "Le texte à compter doit être copié dans le presse-papiers avant de lancer le "
     "comptage."},
    {&Module1::nestpas, "nestpas",
     " n'est pas une archive Tessarune.\r"
     "\r"
     "Tessarune ne peut ouvrir que les archives Tessarune."},
    {&Module1::selectiondelarchiveaouvrir, "selectiondelarchiveaouvrir",
     "Sélection de l'archive à ouvrir"},
    {&Module1::Ouvrir, "Ouvrir", "Ouvrir"},
    {&Module1::LFLeFichierdaideestintrouvable, "LFLeFichierdaideestintrouvable",
     "Le fichier d'aide est introuvable."},
    {&Module1::Ouverturedarchive, "Ouverturedarchive", "Ouverture d'archive"},
    {&Module1::LFdesresultatssontactuellement, "LFdesresultatssontactuellement",
     "Des résultats sont actuellement affichés dans Tessarune.\r"
     "\r"
     "Souhaitez-vous remplacer les anciens résultats par les nouveaux ou ajouter les "
     "nouveaux résultats aux anciens ?"},
    {&Module1::Remplacer, "Remplacer", "Remplacer"},
    {&Module1::LFAjouter, "LFAjouter", "Ajouter"},
    {&Module1::LFAnnuler, "LFAnnuler", "Annuler"},
    {&Module1::Impression, "Impression", "Impression"},
    {&Module1::Choixdescolonnesàimprimer, "Choixdescolonnesàimprimer",
     "Choix des colonnes à imprimer :"},
    {&Module1::Rang, "Rang", " Rang"},
    {&Module1::Caractère, "Caractère", " Caractère"},
    {&Module1::CodeASCCI, "CodeASCCI", " Code ASCII."},
    {&Module1::pccumulé, "pccumulé", " % cumulé"},
    {&Module1::Imprimer, "Imprimer", "Imprimer"},
    {&Module1::cump, "cump", "% cumulé"},
    {&Module1::preferences, "preferences", "Préférences"},
    {&Module1::fenetreprincipale, "fenetreprincipale", "Fenêtre principale"},
    {&Module1::LFlechoixdelefenetre, "LFlechoixdelefenetre",
     "Le choix de la fenêtre principale (Standard ou Nano) se fait par "
     "l'intermédiaire des petits boutons à droite de la fenêtre ou via le menu "
     "Fenêtre. \r"},
    {&Module1::LFalouvertureafficher, "LFalouvertureafficher", " À l'ouverture de l'application,"},
    {&Module1::LFstandard, "LFstandard", "la fenêtre standard."},
    {&Module1::LFnano, "LFnano", "la fenêtre nano."},
    {&Module1::LFlacouleur, "LFlacouleur",
     "La couleur de cette fenêtre (noire ou grise) est choisie dans le menu Fenêtre."},
    {&Module1::LFalouverturecouleur, "LFalouverturecouleur", " À l'ouverture de l'application,"},
    {&Module1::LFnoir, "LFnoir", "afficher la fenêtre principale en noir."},
    {&Module1::LFgris, "LFgris", "gris."},
    {&Module1::LFonpeutchoisir, "LFonpeutchoisir",
     "On peut choisir, via le menu Aide, d'afficher ou de cacher les helptags."},
    {&Module1::LFalouverture, "LFalouverture", " À l'ouverture de l'application,"},
    {&Module1::LFafficherleshelptags, "LFafficherleshelptags", "afficher les helptags."},
    {&Module1::LFmasquerleshelptags, "LFmasquerleshelptags", "masquer les helptags."},
    {&Module1::LFpardefaut, "LFpardefaut",
     "Par défaut, quand on effectue un comptage de texte ou une ouverture d'archive, "
     "les nouveaux résultats remplacent les précédents. \r"
     "On peut aussi choisir d'ajouter les nouveaux résultats aux précédents en "
     "utilisant le menu Remplacer/Ajouter."},
    {&Module1::LFlorsdun, "LFlorsdun", "À l'ouverture, dans le menu Remplacer/Ajouter, cocher"},
    {&Module1::LFremplacerlesanciensresultats, "LFremplacerlesanciensresultats",
     "remplacer les anciens résultats."},
    {&Module1::LFAjouterauxanciensresultats, "LFAjouterauxanciensresultats",
     "ajouter aux anciens résultats."},
    {&Module1::LFdonnerlechoix, "LFdonnerlechoix", "donner le choix."},
    {&Module1::LFonpeutcreeroumodifier, "LFonpeutcreeroumodifier",
     "On peut choisir, via le menu Aide, d'afficher ou de cacher les helptags."},
    {&Module1::LFalouvertureliste, "LFalouvertureliste",
     " À l'ouverture de l'application, utiliser la liste"},
    {&Module1::LFdernierelisteutilisee, "LFdernierelisteutilisee", "dernière liste utilisée."},
    {&Module1::LPonctuation, "LPonctuation", "Ponctuation"},
    {&Module1::LFdefaut, "LFdefaut", "Liste par défaut"},
    {&Module1::LFvalider, "LFvalider", "Valider"},
    {&Module1::LFnouvelleliste, "LFnouvelleliste", "Nouvelle liste"},
    {&Module1::LFenregistrer, "LFenregistrer", "Enregistrer"},
    {&Module1::LFenregistrersous, "LFenregistrersous", "Enregistrer sous"},
    {&Module1::LFsupprimer, "LFsupprimer", "Supprimer"},
    {&Module1::LFIntrouvable, "LFIntrouvable", "Introuvable."},
    {&Module1::LIlistedeponctuation, "LIlistedeponctuation", "Liste de ponctuation"},
    {&Module1::LFvoulezvous, "LFvoulezvous",
     "Voulez-vous enregistrer les modifications de la liste "},
    {&Module1::LFnepasenregistrer, "LFnepasenregistrer", "Ne pas enregistrer"},
    {&Module1::LHcbinvisible, "LHcbinvisible",
     "Inclure les caractères invisibles.\r"
     "Peut être coché et décoché avant ou après le comptage."},
    {&Module1::LHcbponctuation, "LHcbponctuation",
     "Inclure les signes de ponctuation.\r"
     "Peut être coché et décoché avant ou après le comptage."},
    {&Module1::LHstinfos, "LHstinfos",
     "Nombre brut : Nombre total de caractères, incluant les signes de ponctuation et "
     "les caractères invisibles.\r"
     "\r"
     "Nombre net : comme ci-dessus mais incluant ou non les signes de ponctuation et "
     "les caractères invisibles suivant les cases cochées ci-contre."},
    {&Module1::LHstinfosN, "LHstinfosN",
     "Brut : Nombre total de caractères, incluant les signes de ponctuation et les "
     "caractères invisibles.\r"
     "\r"
     "Net : Comme ci-dessus mais incluant ou non les signes de ponctuation et les "
     "caractères invisibles suivant les cases cochées ci-contre.\r"
     "\r"
     "Diff : Nombre de caractères différents."},
    {&Module1::LHcanvas7, "LHcanvas7",
     "Redimensionner le champ de saisie (pour saisie des caractères asiatiques)."},
    {&Module1::LHLBcaracteres, "LHLBcaracteres",
     "Rang : Classement du caractère selon sa fréquence. \r"
     "C : Caractère.\r"
     "ASCII : Code ASCII.\r"
     "Occurrences : Nombre de fois où le caractère apparaît.\r"
     "% : Fréquence en pourcentage.\r"
     "% cumulé : Fréquence cumulée en pourcentage.\r"
     "\r"
     "Pour changer l'ordre cliquer sur le haut d'une colonne."},
    {&Module1::LHTextField3, "LHTextField3", "Entrer ici le code ASCII du caractère à chercher."},
    {&Module1::LHtextfield2, "LHtextfield2",
     "Entrer ici un caractère à chercher.\r"
     "(Faire glisser, taper ou utiliser toute autre méthode de saisie)"},
    {&Module1::LHeffacerrleszones, "LHeffacerrleszones", "Effacer les zones de recherche."},
    {&Module1::LHfprBevelbutton1, "LHfprBevelbutton1",
     "Afficher cette fenêtre sous sa forme Nano."},
    {&Module1::LHnanoBevelbutton1, "LHnanoBevelbutton1",
     "Afficher cette fenêtre sous sa forme Standard."},
    {&Module1::LFBevelbutton2uationAfficher, "LFBevelbutton2uationAfficher",
     "Afficher la fenêtre Ponctuation."},
    {&Module1::LFBevelbutton2uationMasquer, "LFBevelbutton2uationMasquer",
     "Masquer la fenêtre Ponctuation."},
    {&Module1::LHstatictext2, "LHstatictext2", "Ne sont imprimées que les colonnes cochées."},
    {&Module1::LHpushbutton1, "LHpushbutton1",
     "Ouvrir la fenêtre d'impression du système."},
    {&Module1::LHtextfield2Fponct, "LHtextfield2Fponct", "Entrer ici un caractère à chercher.\r"},
    {&Module1::LFBBplus, "LFBBplus", "Ajouter un caractère.\r"},
    {&Module1::LFBBmoins, "LFBBmoins", "Supprimer la ligne sélectionnée."},
    // The credits of the About window.
    {&Module1::Gratuiciel, "Gratuiciel",
     "Tessarune compte les caractères d'un texte et les classe par fréquence.\r"
     "C'est un gratuiciel : libre d'utilisation et de copie."},
    // Preferences, printing and the About window.
    {&Module1::LFlistealouverture, "LFlistealouverture",
     "La liste de ponctuation sélectionnée à l'ouverture de l'application : la "
     "dernière liste utilisée, ou la liste choisie ci-dessous."},
    {&Module1::LFpreferencesnonenregistrees, "LFpreferencesnonenregistrees",
     "Les préférences n'ont pas pu être enregistrées."},
    {&Module1::LFpreferencesprecedentes, "LFpreferencesprecedentes",
     "Le fichier des préférences précédentes n'a pas été modifié."},
    {&Module1::LFversion, "LFversion", "Version "},
    {&Module1::LFpage, "LFpage", "Page "},
    {&Module1::LFQuitter, "LFQuitter", "Quitter"},
};

// The program's own messages about files that cannot be read or written.
inline const ExpectedText kFileMessageTexts[] = {
    {&Module1::LFlarchive, "LFlarchive",
     "L'archive "},
    {&Module1::LFnapaspuetreenregistree, "LFnapaspuetreenregistree",
     " n'a pas pu être enregistrée.\r"
     "\r"},
    {&Module1::LFfichierexistantintact, "LFfichierexistantintact",
     "\r\rLe fichier existant, s'il y en a un, n'a pas été modifié."},
    {&Module1::LFnombretropgrand, "LFnombretropgrand",
     " n'a pas été enregistrée : un nombre de caractères dépasse 2\u202F147\u202F483\u202F647, la limite du format "
     "des archives Tessarune."},
    {&Module1::LFlefichier, "LFlefichier",
     "Le fichier "},
    {&Module1::LFnepeutpasetrelu, "LFnepeutpasetrelu",
     " ne peut pas être lu.\r"
     "\r"},
    {&Module1::LFguillemetouvrant, "LFguillemetouvrant", "«\u00A0"},
    {&Module1::LFguillemetfermant, "LFguillemetfermant", "\u00A0»"},
    {&Module1::LEintrouvable, "LEintrouvable", "Le fichier ou le dossier qui doit le contenir est introuvable."},
    {&Module1::LEaccesrefuse, "LEaccesrefuse", "Vous n'avez pas l'autorisation d'accéder à ce fichier."},
    {&Module1::LEdossier, "LEdossier", "C'est un dossier, pas un fichier."},
    {&Module1::LEpasunfichier, "LEpasunfichier",
     "Ce n'est pas un fichier ordinaire (tube, périphérique ou socket)."},
    {&Module1::LEtropgrand, "LEtropgrand", "Le fichier est trop grand."},
    {&Module1::LEtaillelimite, "LEtaillelimite", "Le fichier dépasserait la taille maximale permise."},
    {&Module1::LEdisqueplein, "LEdisqueplein", "Le disque est plein."},
    {&Module1::LElectureseule, "LElectureseule", "Le disque est en lecture seule."},
    {&Module1::LEnomtroplong, "LEnomtroplong", "Le nom du fichier est trop long."},
    {&Module1::LEerreurES, "LEerreurES", "Une erreur d'entrée-sortie s'est produite."},
    {&Module1::LFpressepapierstropgrand, "LFpressepapierstropgrand",
     "Le texte du presse-papiers n'a pas pu être pris : il est trop grand pour la mémoire dont le programme "
     "dispose.\r"
     "\r"
     "Les résultats affichés sont conservés. Copiez une partie plus petite du texte, puis recommencez."},
    {&Module1::LFpressepapiersinterrompu, "LFpressepapiersinterrompu",
     "Le programme qui détient le texte du presse-papiers a cessé de l'envoyer : le texte n'a pas été pris.\r"
     "\r"
     "Les résultats affichés sont conservés. Copiez le texte à nouveau, puis recommencez."},
    {&Module1::LFdepottropgrand, "LFdepottropgrand",
     "Le texte déposé n'a pas pu être pris : il est trop grand pour la mémoire dont le programme dispose.\r"
     "\r"
     "Les résultats affichés sont conservés. Déposez une partie plus petite du texte."},
    {&Module1::LFdepotinterrompu, "LFdepotinterrompu",
     "Le programme d'où vient le texte déposé a cessé de l'envoyer : le texte n'a pas été pris.\r"
     "\r"
     "Les résultats affichés sont conservés. Déposez le texte à nouveau."},
    {&Module1::LFdepotfichierstroplong, "LFdepotfichierstroplong",
     "La liste des fichiers déposés est trop longue pour être lue : rien n'a été ouvert.\r"
     "\r"
     "Les résultats affichés sont conservés. Déposez l'archive Tessarune seule."},
    {&Module1::LFdepotfichiersinterrompu, "LFdepotfichiersinterrompu",
     "Le programme d'où viennent les fichiers déposés a cessé d'envoyer leur liste : rien n'a été ouvert.\r"
     "\r"
     "Les résultats affichés sont conservés. Déposez l'archive à nouveau."},
    {&Module1::LFdepotfichierstroplent, "LFdepotfichierstroplent",
     "La liste des fichiers déposés arrive trop lentement pour être lue, bien que le programme d'où ils viennent continue de l'envoyer. Rien n'a été ouvert.\r"
     "\r"
     "Les résultats affichés sont conservés. Pour ouvrir l'archive, choisissez « Ouvrir une archive » dans le menu Fichier."},
    {&Module1::LFdepotfichiersferme, "LFdepotfichiersferme",
     "Le programme d'où viennent les fichiers déposés s'est fermé avant d'envoyer leur liste : rien n'a été ouvert.\r"
     "\r"
     "Les résultats affichés sont conservés. Déposez l'archive à nouveau."},
    {&Module1::LFdepotfichierssansreponse, "LFdepotfichierssansreponse",
     "Le programme d'où viennent les fichiers déposés n'a pas répondu : rien n'a été ouvert.\r"
     "\r"
     "Les résultats affichés sont conservés. Vérifiez que ce programme répond, puis déposez l'archive à nouveau."},
    {&Module1::LFdepotfichierspasliste, "LFdepotfichierspasliste",
     "Le programme d'où viennent les fichiers déposés a envoyé autre chose qu'une liste de fichiers : rien n'a été ouvert.\r"
     "\r"
     "Les résultats affichés sont conservés."},
    {&Module1::LFpressepapierstroplent, "LFpressepapierstroplent",
     "Le texte du presse-papiers arrive trop lentement pour être pris, bien que le programme qui le détient continue de l'envoyer.\r"
     "\r"
     "Les résultats affichés sont conservés. Pour compter ce texte, collez-le d'abord dans un logiciel de cet ordinateur (un éditeur de texte), copiez-le à nouveau depuis ce logiciel, puis recommencez. Une partie plus petite du texte peut aussi être copiée."},
    {&Module1::LFpressepapiersferme, "LFpressepapiersferme",
     "Le programme qui détenait le texte du presse-papiers s'est fermé avant de l'envoyer : le texte n'a pas été pris.\r"
     "\r"
     "Les résultats affichés sont conservés. Copiez le texte à nouveau, puis recommencez."},
    {&Module1::LFpressepapierspastexte, "LFpressepapierspastexte",
     "Le programme qui détient le texte du presse-papiers a envoyé autre chose que du texte : rien n'a été pris.\r"
     "\r"
     "Les résultats affichés sont conservés."},
    {&Module1::LFdepottroplent, "LFdepottroplent",
     "Le texte déposé arrive trop lentement pour être pris, bien que le programme d'où il vient continue de l'envoyer.\r"
     "\r"
     "Les résultats affichés sont conservés. Pour compter ce texte, déposez-le d'abord dans un logiciel de cet ordinateur (un éditeur de texte), puis déposez-le depuis ce logiciel. Une partie plus petite du texte peut aussi être déposée."},
    {&Module1::LFdepotferme, "LFdepotferme",
     "Le programme d'où vient le texte déposé s'est fermé avant de l'envoyer : le texte n'a pas été pris.\r"
     "\r"
     "Les résultats affichés sont conservés. Déposez le texte à nouveau."},
    {&Module1::LFdepotpastexte, "LFdepotpastexte",
     "Le programme d'où vient le texte déposé a envoyé autre chose que du texte : rien n'a été pris.\r"
     "\r"
     "Les résultats affichés sont conservés."},
    {&Module1::LFcollagetropgrand, "LFcollagetropgrand",
     "Le texte à coller n'a pas pu être pris : il est trop grand pour la mémoire dont le programme dispose. Rien n'a été collé."},
    {&Module1::LFcollageinterrompu, "LFcollageinterrompu",
     "Le programme qui détient le texte à coller a cessé de l'envoyer : rien n'a été collé.\r"
     "\r"
     "Copiez le texte à nouveau, puis recommencez."},
    {&Module1::LFcollagetroplent, "LFcollagetroplent",
     "Le texte à coller arrive trop lentement pour être pris, bien que le programme qui le détient continue de l'envoyer. Rien n'a été collé.\r"
     "\r"
     "Collez-le d'abord dans un logiciel de cet ordinateur (un éditeur de texte), copiez-le à nouveau depuis ce logiciel, puis recommencez."},
    {&Module1::LFcollageferme, "LFcollageferme",
     "Le programme qui détenait le texte à coller s'est fermé avant de l'envoyer : rien n'a été collé.\r"
     "\r"
     "Copiez le texte à nouveau, puis recommencez."},
    {&Module1::LFcollagepastexte, "LFcollagepastexte",
     "Le programme qui détient le texte à coller a envoyé autre chose que du texte : rien n'a été collé."},
    {&Module1::LFpressepapierssansreponse, "LFpressepapierssansreponse",
     "Le programme qui détient le texte du presse-papiers n'a pas répondu : le texte n'a pas été pris.\r"
     "\r"
     "Les résultats affichés sont conservés. Vérifiez que ce programme répond, copiez le texte à nouveau, puis recommencez."},
    {&Module1::LFdepotsansreponse, "LFdepotsansreponse",
     "Le programme d'où vient le texte déposé n'a pas répondu : le texte n'a pas été pris.\r"
     "\r"
     "Les résultats affichés sont conservés. Vérifiez que ce programme répond, puis déposez le texte à nouveau."},
    {&Module1::LFcollagesansreponse, "LFcollagesansreponse",
     "Le programme qui détient le texte à coller n'a pas répondu : rien n'a été collé.\r"
     "\r"
     "Vérifiez que ce programme répond, copiez le texte à nouveau, puis recommencez."},
    {&Module1::LFreception, "LFreception", "Réception du texte du presse-papiers..."},
    {&Module1::LFreceptiondepot, "LFreceptiondepot", "Réception du texte déposé..."},
    {&Module1::LFreceptionfichiers, "LFreceptionfichiers", "Réception des fichiers déposés..."},
    {&Module1::LFreceptioncourt, "LFreceptioncourt", "Réception"},
};

// The command line: the usage text of --help, the refusals of an unknown
// option and of an option's value, around the option, and the failed start.
inline const ExpectedText kCommandLineTexts[] = {
    {&Module1::LFutilisation, "LFutilisation",
     "Utilisation : tessarune [OPTION] [FICHIER]...\r"
     "Compte les caractères d'un texte et les classe par fréquence.\r"
     "Chaque FICHIER est une archive de résultats Tessarune (.vlk) à ouvrir ;\r"
     "si Tessarune est déjà ouvert, il la reçoit.\r"
     "\r"
     "Options :\r"
     "  -h, --help     afficher cette aide et quitter\r"
     "  -v, --version  afficher la version et quitter"},
    {&Module1::LFoptioninconnue, "LFoptioninconnue", "tessarune : option inconnue « "},
    {&Module1::LFoptioninconnuefin, "LFoptioninconnuefin", " »\rEssayez « tessarune --help » pour en savoir plus."},
    {&Module1::LFoptionsansvaleur, "LFoptionsansvaleur", "tessarune : valeur manquante après l'option « "},
    {&Module1::LFoptionvaleurinattendue, "LFoptionvaleurinattendue", "tessarune : valeur inattendue pour l'option « "},
    {&Module1::LFdemarrageimpossible, "LFdemarrageimpossible", "tessarune : le programme n'a pas pu démarrer."},
    {&Module1::LFinstancemuette, "LFinstancemuette",
     "tessarune : Tessarune est déjà ouvert mais ne répond pas ;\rles documents ne lui ont pas été remis."},
};

// The program's own texts about what arrives: the replace/add question's
// title over a text, a drop that holds nothing to count, and a dropped text
// not taken whole.
inline const ExpectedText kInputMessageTexts[] = {
    {&Module1::Comptageduntexte, "Comptageduntexte", "Comptage d'un texte"},
    {&Module1::LFledepotnecontient, "LFledepotnecontient",
     "L'élément déposé ne contient aucun texte.\r"
     "\r"
     "Le texte à compter doit être sélectionné dans une autre application, puis glissé "
     "sur la fenêtre de Tessarune."},
};

// Fixed headings and captions, kept in the table with every other text.
inline const ExpectedText kFixedTexts[] = {
    {&Module1::LTcolonneC, "LTcolonneC", "C."},
    {&Module1::LTcolonneASCII, "LTcolonneASCII", "ASCII "},
    {&Module1::LTcolonneOccurrences, "LTcolonneOccurrences", "Occurrences"},
    {&Module1::LTponctASCII, "LTponctASCII", "ASCII"},
    {&Module1::LTtot, "LTtot", "tot.\r"},
    {&Module1::LTtotmaquette, "LTtotmaquette", "Tot. \r9785"},
    {&Module1::LTcaseOccurrences, "LTcaseOccurrences", " Occurrences"},
    {&Module1::LTcasepourcent, "LTcasepourcent", " %."},
    {&Module1::LTimpASCII, "LTimpASCII", " ASCII"},
    {&Module1::LTimpOcc, "LTimpOcc", "     Occ."},
};
// Punctuation lists: failures and refused names.
inline const ExpectedText kPunctuationListTexts[] = {
    {&Module1::LFlistenonenregistree, "LFlistenonenregistree", "La liste de ponctuation n'a pas pu être enregistrée : "},
    {&Module1::LFlisteillisible, "LFlisteillisible", "La liste de ponctuation n'a pas pu être lue : "},
    {&Module1::LFlistenonsupprimee, "LFlistenonsupprimee", "La liste de ponctuation n'a pas pu être supprimée : "},
    {&Module1::LFdernonenregistre, "LFdernonenregistre", "Le nom de la liste utilisée n'a pas pu être enregistré pour la prochaine ouverture : "},
    {&Module1::LFlistelongueur, "LFlistelongueur", "la taille du fichier n'est pas un multiple de 4 octets."},
    {&Module1::LFlistecode, "LFlistecode", "le fichier contient une valeur qui n'est pas un code de caractère."},
    {&Module1::LFlistenonenlevee, "LFlistenonenlevee", "le fichier ne peut pas être enlevé."},
    {&Module1::LFnomrefuse, "LFnomrefuse", "Ce nom ne peut pas être celui d'une liste : "},
    {&Module1::LFnomvide, "LFnomvide", "il est vide."},
    {&Module1::LFnomreserve, "LFnomreserve", "il est réservé."},
    {&Module1::LFnompoint, "LFnompoint", "il commence par un point."},
    {&Module1::LFnomcaractere, "LFnomcaractere", "il contient une barre oblique ou un caractère de contrôle."},
    {&Module1::LFnomtroplong, "LFnomtroplong",
     "il est trop long. Gardez-en au plus les "},
    {&Module1::LFnomtroplongfin, "LFnomtroplongfin", " premiers caractères."},
    {&Module1::LFnomutilise, "LFnomutilise", "une liste porte déjà ce nom."},
    {&Module1::LFnomnonliste, "LFnomnonliste",
     "un élément du dossier des listes qui n'est pas une liste porte déjà ce nom."},
    {&Module1::LFvotreliste, "LFvotreliste", " (votre liste)"},
    {&Module1::LFrangeerefusee, "LFrangeerefusee", "Cette ligne ne peut pas être ajoutée à la liste : "},
    {&Module1::LFrangeedouble, "LFrangeedouble", "ce caractère y est déjà."},
    {&Module1::LFrangeepascode, "LFrangeepascode", "elle ne contient ni un caractère seul ni un code de caractère."},
    {&Module1::LFrangeehorslimites, "LFrangeehorslimites",
     "ce code ne désigne aucun caractère (les codes vont de 0 à 1114111, sauf 55296 à 57343)."},
};

// Names that assistive tools announce for controls without a caption.
inline const ExpectedText kAccessibleNameTexts[] = {
    {&Module1::LArecherchecaractere, "LArecherchecaractere", "Rechercher un caractère"},
    {&Module1::LArecherchecode, "LArecherchecode", "Rechercher un code"},
    {&Module1::LAresultats, "LAresultats", "Résultats"},
    {&Module1::LAeffacerrecherches, "LAeffacerrecherches", "Effacer les recherches"},
    {&Module1::LAprogression, "LAprogression", "Progression du comptage"},
    {&Module1::LAlisteponctuation, "LAlisteponctuation", "Liste de ponctuation"},
    {&Module1::LAcaracteresliste, "LAcaracteresliste", "Caractères de la liste"},
    {&Module1::LAnomliste, "LAnomliste", "Nom de la liste"},
    {&Module1::LAajouterligne, "LAajouterligne", "Ajouter un caractère"},
    {&Module1::LAenleverligne, "LAenleverligne", "Enlever le caractère choisi"},
    {&Module1::LAlistechoisie, "LAlistechoisie", "utiliser la liste choisie"},
    {&Module1::LAlisteouverture, "LAlisteouverture", "Liste à l'ouverture"},
};

// The type filters of the save dialog.
inline const ExpectedText kFileDialogTexts[] = {
    {&Module1::LFfiltrearchives, "LFfiltrearchives", "Archives Tessarune"},
    {&Module1::LFfiltretouslesfichiers, "LFfiltretouslesfichiers", "Tous les fichiers"},
};
// clang-format on

// Every text the table must hold.
inline std::vector<ExpectedText> AllExpectedTexts() {
  // Starts with a copy of the main table, then appends the other tables in a fixed order, so
  // positions in the result follow that order. Each call builds a new vector, and the size is the
  // sum of the eight arrays' sizes. Nothing is removed as a duplicate. The same text appears under
  // several names: LFalouvertureafficher, LFalouverturecouleur and LFalouverture all hold " À
  // l'ouverture de l'application,", and LFonpeutchoisir and LFonpeutcreeroumodifier share their
  // text too.
  std::vector<ExpectedText> all(std::begin(kExpectedTexts), std::end(kExpectedTexts));
  // Texts about files that cannot be read or written and about clipboard, drop and paste transfers
  // that fail. Several of them are fragments joined around a file name, such as "L'archive "
  // followed by " n'a pas pu être enregistrée.\r\r". Each fragment is checked on its own here,
  // with its spaces.
  all.insert(all.end(), std::begin(kFileMessageTexts), std::end(kFileMessageTexts));
  // Command-line texts: the --help usage and the pieces around an option in a refusal. For
  // example, "tessarune : option inconnue « " and " »\rEssayez …" enclose the option itself.
  all.insert(all.end(), std::begin(kCommandLineTexts), std::end(kCommandLineTexts));
  // The replace/add question's title for a text, and the message for a drop that holds no text.
  all.insert(all.end(), std::begin(kInputMessageTexts), std::end(kInputMessageTexts));
  // Fixed headings and captions. "Tot. \r9785" is a literal caption text, digits included, and it
  // is expected exactly as written.
  all.insert(all.end(), std::begin(kFixedTexts), std::end(kFixedTexts));
  // Punctuation-list failures and refused names. Many entries are a sentence start ending in ": "
  // and a reason that completes it. The range in LFrangeehorslimites, 0 to 1114111 except 55296 to
  // 57343, is the Unicode scalar-value range written in decimal.
  all.insert(all.end(), std::begin(kPunctuationListTexts), std::end(kPunctuationListTexts));
  // Names given to controls without a caption.
  all.insert(all.end(), std::begin(kAccessibleNameTexts), std::end(kAccessibleNameTexts));
  // The save dialog's type filters. Any new table declared above must also get its own insert line
  // here; otherwise its rows are never part of the result.
  all.insert(all.end(), std::begin(kFileDialogTexts), std::end(kFileDialogTexts));
  // Returned by value. The caller owns the vector, while the strings it points to stay in the
  // static tables.
  return all;
}
