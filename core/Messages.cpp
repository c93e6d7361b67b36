#include "core/Messages.h"

#include "texts/Module1.h"

namespace Messages {

fw::String SauvegardeImpossible(const fw::String& name, const fw::String& reason) {
  return "L'archive \"" + name + "\" n'a pas pu être enregistrée.\r\r" + reason +
         "\r\rLe fichier existant, s'il y en a un, n'a pas été modifié.";
}

fw::String ArchiveTropGrande(const fw::String& name) {
  return "L'archive \"" + name +
         "\" n'a pas été enregistrée : un nombre de caractères dépasse 2 147 483 647, "
         "la limite du format des archives Tessarune.";
}

fw::String PasUneArchive(const fw::String& name) { return name + Module1::nestpas(); }

}  // namespace Messages
