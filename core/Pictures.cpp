/*
 * Loads pictures from the resources folder on demand. Each accessor keeps its own function-local
 * static slot and passes it to Resource, which returns it once it is filled. Otherwise Resource
 * hands the slot to LoadCached, which fills it from the named file.
 */
#include "core/Pictures.h"

namespace pictures {

fw::Picture LoadCached(fw::Picture& slot, const fw::FolderItem& folder, const fw::String& fileName) {
  if (!slot.IsNull()) return slot;
  if (folder.IsNull()) return slot;
  fw::FolderItem file = folder.Child(fileName);
  if (file.IsNull()) return slot;
  // A failed FromFile leaves the slot null, so the next call retries the load.
  slot = fw::Picture::FromFile(file.Path());
  return slot;
}

}  // namespace pictures

namespace {

fw::Picture Resource(fw::Picture& slot, const char* fileName) {
  if (!slot.IsNull()) return slot;  // no folder lookup once loaded
  return pictures::LoadCached(slot, fw::SpecialFolder::Resources(), fileName);
}

}  // namespace

fw::Picture icone64() {
  static fw::Picture slot;
  return Resource(slot, "icone64.png");
}

fw::Picture Loupegris() {
  static fw::Picture slot;
  return Resource(slot, "Loupegris.png");
}

fw::Picture loupenoir2() {
  static fw::Picture slot;
  return Resource(slot, "Loupenoir2.png");
}

fw::Picture pointgris() {
  static fw::Picture slot;
  return Resource(slot, "pointgris.png");
}

fw::Picture pointnoir2() {
  static fw::Picture slot;
  return Resource(slot, "pointnoir 2.tiff");
}

fw::Picture bleu1() {
  static fw::Picture slot;
  return Resource(slot, "bleu1.png");
}

fw::Picture bleu2() {
  static fw::Picture slot;
  return Resource(slot, "bleu2.png");
}
