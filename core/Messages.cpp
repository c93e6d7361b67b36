/*
 * Builds the user-facing messages by joining Module1 interface texts around a name that Nomme
 * quotes. Raison turns a FileError into its own reason text, and SauvegardeImpossible and
 * LectureImpossible append that reason after the quoted name. TexteNonPris and ListeNonPrise turn
 * a TransferOutcome into a message, or into "" when the user is to be told nothing. TexteNonPris
 * also picks the clipboard, drop or paste wording through Selon.
 */
#include "core/Messages.h"

#include "texts/Module1.h"

namespace Messages {

// An empty name still gives the two quotation texts with nothing between them.
fw::String Nomme(const fw::String& name) {
  return Module1::LFguillemetouvrant() + name + Module1::LFguillemetfermant();
}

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
    // None and IoError fall through to the generic input/output text below, as does any value the
    // switch does not name.
    case fw::FileError::None:
    case fw::FileError::IoError:
      break;
  }
  return Module1::LEerreurES();
}

fw::String SauvegardeImpossible(const fw::String& name, fw::FileError failure) {
  return Module1::LFlarchive() + Nomme(name) + Module1::LFnapaspuetreenregistree() + Raison(failure) +
         Module1::LFfichierexistantintact();
}

fw::String ArchiveTropGrande(const fw::String& name) {
  return Module1::LFlarchive() + Nomme(name) + Module1::LFnombretropgrand();
}

fw::String LectureImpossible(const fw::String& name, fw::FileError failure) {
  return Module1::LFlefichier() + Nomme(name) + Module1::LFnepeutpasetrelu() + Raison(failure);
}

// Unlike the other messages, the name goes in here without the quotation texts of Nomme.
fw::String PasUneArchive(const fw::String& name) { return name + Module1::nestpas(); }

namespace {
// One reason, worded for each provenance: the clipboard, a drop, a paste.
fw::String Selon(Provenance provenance, const fw::String& pressePapiers, const fw::String& depot,
                 const fw::String& collage) {
  // Collage, and any value not named here, takes the paste wording.
  switch (provenance) {
    case Provenance::PressePapiers:
      return pressePapiers;
    case Provenance::Depot:
      return depot;
    case Provenance::Collage:
      break;
  }
  return collage;
}
}  // namespace

fw::String TexteNonPris(fw::TransferOutcome issue, bool vide, Provenance provenance) {
  switch (issue) {
    case fw::TransferOutcome::Taken:
      // A text that was taken and is not empty needs no message. An empty one falls through and is
      // reported like NotOffered: for example Taken, vide true and Depot give
      // LFledepotnecontient().
      if (!vide) return "";
      [[fallthrough]];
    case fw::TransferOutcome::NotOffered:
      // Nothing to paste leaves the field as it is, as the toolkit does.
      return Selon(provenance, Module1::lepressepapiersnecontient(), Module1::LFledepotnecontient(), "");
    case fw::TransferOutcome::NotText:
      return Selon(provenance, Module1::LFpressepapierspastexte(), Module1::LFdepotpastexte(),
                   Module1::LFcollagepastexte());
    case fw::TransferOutcome::NoAnswer:
      return Selon(provenance, Module1::LFpressepapierssansreponse(), Module1::LFdepotsansreponse(),
                   Module1::LFcollagesansreponse());
    case fw::TransferOutcome::Stopped:
      return Selon(provenance, Module1::LFpressepapiersinterrompu(), Module1::LFdepotinterrompu(),
                   Module1::LFcollageinterrompu());
    case fw::TransferOutcome::TooSlow:
      return Selon(provenance, Module1::LFpressepapierstroplent(), Module1::LFdepottroplent(),
                   Module1::LFcollagetroplent());
    case fw::TransferOutcome::SourceLeft:
      return Selon(provenance, Module1::LFpressepapiersferme(), Module1::LFdepotferme(), Module1::LFcollageferme());
    case fw::TransferOutcome::TooLarge:
      return Selon(provenance, Module1::LFpressepapierstropgrand(), Module1::LFdepottropgrand(),
                   Module1::LFcollagetropgrand());
    // Cancelled means the user gave up, so the result is "" for every provenance.
    case fw::TransferOutcome::Cancelled:
      break;
  }
  return "";
}

// Has no provenance, because a file list only arrives by a drop, so each reason has one wording.
// Taken, NotOffered and Cancelled give "".
fw::String ListeNonPrise(fw::TransferOutcome issue) {
  switch (issue) {
    case fw::TransferOutcome::TooLarge:
      return Module1::LFdepotfichierstroplong();
    case fw::TransferOutcome::TooSlow:
      return Module1::LFdepotfichierstroplent();
    case fw::TransferOutcome::SourceLeft:
      return Module1::LFdepotfichiersferme();
    case fw::TransferOutcome::NotText:
      return Module1::LFdepotfichierspasliste();
    case fw::TransferOutcome::NoAnswer:
      return Module1::LFdepotfichierssansreponse();
    case fw::TransferOutcome::Stopped:
      return Module1::LFdepotfichiersinterrompu();
    case fw::TransferOutcome::Taken:
    case fw::TransferOutcome::NotOffered:
    case fw::TransferOutcome::Cancelled:
      break;
  }
  return "";
}

}  // namespace Messages
