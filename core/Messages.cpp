#include "core/Messages.h"

#include "texts/Module1.h"

namespace Messages {

fw::String Raison(fw::FileError failure) {
  switch (failure) {
    case fw::FileError::NotFound:
      return Module1::LEintrouvable();
    case fw::FileError::PermissionDenied:
      return Module1::LEaccesrefuse();
    case fw::FileError::IsFolder:
      return Module1::LEdossier();
    case fw::FileError::NotRegularFile:
      return Module1::LEpasunfichier();
    case fw::FileError::TooLarge:
      return Module1::LEtropgrand();
    case fw::FileError::FileSizeLimit:
      return Module1::LEtaillelimite();
    case fw::FileError::NoSpace:
      return Module1::LEdisqueplein();
    case fw::FileError::ReadOnly:
      return Module1::LElectureseule();
    case fw::FileError::NameTooLong:
      return Module1::LEnomtroplong();
    case fw::FileError::None:
    case fw::FileError::IoError:
      break;
  }
  return Module1::LEerreurES();
}

fw::String SauvegardeImpossible(const fw::String& name, fw::FileError failure) {
  return Module1::LFlarchive() + name + Module1::LFnapaspuetreenregistree() + Raison(failure) +
         Module1::LFfichierexistantintact();
}

fw::String ArchiveTropGrande(const fw::String& name) {
  return Module1::LFlarchive() + name + Module1::LFnombretropgrand();
}

fw::String LectureImpossible(const fw::String& name, fw::FileError failure) {
  return Module1::LFlefichier() + name + Module1::LFnepeutpasetrelu() + Raison(failure);
}

fw::String PasUneArchive(const fw::String& name) { return name + Module1::nestpas(); }

}  // namespace Messages
