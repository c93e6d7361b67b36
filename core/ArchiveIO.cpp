/*
 * Reads, checks, loads and saves results archives. VerifierArchive reads the whole file within a
 * size cap and parses it into an ArchiveData, so nothing changes until the file is known to be
 * good. RefusArchive adds the name test in front of it, and LireArchive shows any refusal to the
 * user. ChargerArchiveLue then adds the parsed records into the counters of FPR's t1 and reruns
 * the statistics step. The save action goes the other way: it serializes the same counters and
 * writes them to a file the user chooses.
 */
#include "core/ArchiveIO.h"

#include <utility>

#include "core/App.h"
#include "core/Messages.h"
#include "core/t.h"
#include "framework/system/Dialogs.h"
#include "framework/files/SaveFile.h"
#include "framework/run/Thread.h"
#include "mainwindow/FPR.h"
#include "mainwindow/fnano.h"
#include "counting/Statistics.h"
#include "counting/TitleRule.h"
#include "texts/Module1.h"

namespace {

constexpr const char* kExtension = kArchiveExtension;

// The test ignores case, so a name whose extension is in capitals still counts as an archive.
bool FinitParVlk(const fw::String& name) { return fw::EndsWithIgnoringCase(name, kExtension); }

}  // namespace

fw::String TitreDArchive(const fw::String& fileName) {
  // Cuts exactly the extension's length from the end. With a four-character extension, a
  // twelve-character matching name keeps its first eight characters, and any other name comes back
  // whole.
  return FinitParVlk(fileName) ? fileName.substr(0, fileName.size() - kArchiveExtensionLength) : fileName;
}

fw::String VerifierArchive(const fw::FolderItem& file, ArchiveData& out) {
  // The read is capped at kMaxArchiveBytes, so an oversized file fails with TooLarge instead of
  // being loaded whole.
  fw::ReadResult read = fw::ReadWholeFile(file, std::int64_t(kMaxArchiveBytes));
  if (!read) {
    // A file too large to be an archive is told as not an archive.
    if (read.error == fw::FileError::TooLarge) return Messages::PasUneArchive(file.Name());
    return Messages::LectureImpossible(file.Name(), read.error);
  }
  auto parsed = ParseArchive(read.bytes);
  // Only a successful parse writes to out; on any failure the caller's ArchiveData is left
  // untouched.
  if (!parsed.ok) return Messages::PasUneArchive(file.Name());
  out = std::move(parsed.archive);
  // The empty text means success, and callers test it with empty().
  return {};
}

fw::String RefusArchive(const fw::FolderItem& file) {
  // The name is tested first, so a file with any other extension is refused without being read.
  if (!FinitParVlk(file.Name())) return Messages::PasUneArchive(file.Name());
  // The parsed content is discarded here: only the verdict is wanted.
  ArchiveData ignoree;
  return VerifierArchive(file, ignoree);
}

bool LireArchive(const fw::FolderItem& file, ArchiveData& out) {
  const fw::String refus = VerifierArchive(file, out);
  if (refus.empty()) return true;
  fw::MsgBox(refus);
  return false;
}

void ChargerArchiveLue(const fw::FolderItem& file, const ArchiveData& archive) {
  auto& f = FPR();
  auto& t1 = *f.t1;
  // The start time is taken before the merge, so stat_aff is given the time of the whole load.
  const double start = fw::Microseconds();
  // The name is appended to the title rather than replacing it, after whatever the replace/add
  // step left there.
  f.SetTitle(f.Title() + TitreDArchive(file.Name()));
  fnano().SetTitle(f.Title());
  f.Effacerrecherches();
  // Totals add onto those already counted, so loading under the add policy sums the two results.
  t1.nbbrut += archive.rawTotal;
  for (const ArchiveRecord& r : archive.records) {
    // Codes below kTableSize index the fixed arrays ttot and s, and larger codes go to ttotsup and
    // ssup keyed by code. A record's count is added to what is there, while its text overwrites
    // any text stored for that code.
    if (r.code < kTableSize) {
      t1.ttot[std::size_t(r.code)] += r.count;
      t1.s[std::size_t(r.code)] = r.text;
    } else {
      t1.ttotsup[r.code] += r.count;
      t1.ssup[r.code] = r.text;
    }
  }
  t1.stat_aff(start, t1.nbbrut, false);
  // An empty archive that replaced the results shows its own zero totals,
  // not the old totals over its empty table.
  if (t1.nbbrut == 0) {
    f.STinfos->SetText(Module1::LFNombrebrutdecaracteres());
    fnano().STinfos->SetText(Module1::LFbrutnetdiff());
    f.STinfosr->SetText(TotalsText(0, t1.lgtxtm, t1.l));
    fnano().STinfosr->SetText(f.STinfosr->Text());
  }
}

bool AppClass::charger_archive(const fw::FolderItem& file) {
  ArchiveData archive;
  if (!LireArchive(file, archive)) return false;
  ChargerArchiveLue(file, archive);
  return true;
}

bool AppClass::_fichierSauvegarderlesrésultats_Action() {
  if (!PeutRecevoir()) return false;
  auto& f = FPR();
  fw::FolderItem fichier =
      fw::GetSaveFolderItem("archive", ProposedArchiveName(f.Title(), Module1::Sanstitre(), kExtension),
                            {Module1::LFfiltrearchives(), Module1::LFfiltretouslesfichiers()});
  if (fichier.IsNull()) return false;
  // A chosen name without the extension gets it appended in the same folder, so the file passes
  // RefusArchive when reopened.
  if (!FinitParVlk(fichier.Name())) fichier = fichier.Parent().Child(fichier.Name() + kExtension);

  const auto& t1 = *f.t1;
  auto serialized = SerializeArchive(t1.nbbrut, t1.ttot, t1.ttotsup, t1.s, t1.ssup);
  // When serialization fails, it is reported as an archive too large and nothing is written.
  if (!serialized.ok) {
    fw::MsgBox(Messages::ArchiveTropGrande(fichier.Name()));
    return false;
  }
  // The title follows the file only once the file is really written.
  if (auto saved = fw::SaveFile(fichier.Path(), serialized.bytes); !saved) {
    fw::MsgBox(Messages::SauvegardeImpossible(fichier.Name(), saved.failure));
    return false;
  }
  f.SetTitle(TitreDArchive(fichier.Name()));
  fnano().SetTitle(f.Title());
  return false;
}
