// The most characters a one-line text field holds. The toolkit counts a
// field's maximum length in UTF-16 units and cuts a text at that count, which
// may part the two units of one character; here the bound is in characters:
// the toolkit's own bound is set to the units that many characters can take,
// and a validator refuses an edit that would leave more characters.
// Checked with Qt 6.4.2 (Debian 12); guarded by TextFieldPasteLimit.PasteIsCutToTheField
// and TextFieldLimit.TypingStopsAtTheLimit
// (tests/framework_widgets/test_text_field_limit.cpp).
#include "framework/controls/TextFieldLimit.h"

#include <QLineEdit>
#include <QValidator>
#include <algorithm>

#include "framework/controls/Control.h"
#include "framework/toolkit/QtText.h"

namespace fw::detail {

namespace {

int Characters(const QString& s) { return CharIndexFromUtf16(s, int(s.size())); }

class CharacterLimit final : public QValidator {
 public:
  CharacterLimit(int characters, QObject* parent) : QValidator(parent), characters_(characters) {}
  int characters() const { return characters_; }

  State validate(QString& input, int&) const override {
    // A text no longer in units than the bound in characters is within it.
    if (input.size() <= characters_) return Acceptable;
    return Characters(input) <= characters_ ? Acceptable : Invalid;
  }

 private:
  int characters_;
};

const CharacterLimit* LimitOf(const QLineEdit* edit) { return dynamic_cast<const CharacterLimit*>(edit->validator()); }

}  // namespace

void LimitLength(QLineEdit* edit, int characters) {
  characters = std::clamp(characters, 0, kDefaultMaxLength);
  const QString text = edit->text();
  if (Characters(text) > characters) edit->setText(FirstCharacters(text, characters));
  // Two units for each character, should every one be outside the first
  // plane: the toolkit never cuts a text the validator lets through.
  edit->setMaxLength(std::max(1, 2 * characters));
  const QValidator* old = edit->validator();
  edit->setValidator(new CharacterLimit(characters, edit));
  if (old && old->parent() == edit) delete old;
}

int LengthLimit(const QLineEdit* edit) {
  const CharacterLimit* limit = LimitOf(edit);
  return limit ? limit->characters() : edit->maxLength();
}

QString FirstCharacters(const QString& text, int characters) {
  if (text.size() <= characters) return text;
  return text.left(Utf16IndexFromChar(text, characters));
}

QString FitIn(const QLineEdit* edit, const QString& text, int from, int to) {
  const QString present = edit->text();
  const int replaced = CharIndexFromUtf16(present, to) - CharIndexFromUtf16(present, from);
  return FirstCharacters(text, std::max(0, LengthLimit(edit) - (Characters(present) - replaced)));
}

std::uint64_t PasteBytes(const QLineEdit* edit) {
  // A character takes at most four bytes.
  return std::uint64_t(std::max(0, LengthLimit(edit))) * 4;
}

}  // namespace fw::detail
