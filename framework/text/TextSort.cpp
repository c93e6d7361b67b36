// The order in which names are listed for a person: letters compare without
// regard to case or accents, as in a dictionary, and independently of the
// machine's locale.
#include <QString>

#include "framework/text/Text.h"
#include "framework/toolkit/QtText.h"

namespace fw {

namespace {

// The name with its accents taken off (é -> e, œ stays) and its case folded.
QString SortKey(std::string_view s) {
  const QString decomposed = detail::ToQ(s).normalized(QString::NormalizationForm_KD);
  QString key;
  key.reserve(decomposed.size());
  for (QChar c : decomposed)
    if (!c.isMark()) key.append(c);
  return key.toCaseFolded();
}

}  // namespace

bool TextSortsBefore(std::string_view a, std::string_view b) {
  const int order = QString::compare(SortKey(a), SortKey(b));
  if (order != 0) return order < 0;
  return a < b;  // names that differ only in case or accents keep one order
}

}  // namespace fw
