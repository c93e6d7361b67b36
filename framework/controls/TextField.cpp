// TextField: one line of text; TextChange for every change of its text,
// made by the user or by code, raised before SetText returns.
#include <QApplication>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QLineEdit>

#include "framework/controls/Controls.h"
#include "framework/controls/ControlImpl.h"
#include "framework/toolkit/QtText.h"
#include "framework/drawing/QtValues.h"
#include "framework/controls/TextFieldLimit.h"

namespace fw {

namespace {
QLineEdit* EditOf(const Control& c) { return static_cast<QLineEdit*>(c.widget()); }
QLineEdit* FocusedEdit() { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }

// Disabled, a field is drawn at half strength over what lies behind it:
// its frame, background, text and what lies in it (the search fields'
// magnifiers) alike, so that it looks disabled in any colour scheme, empty
// or not, as a disabled button does. Its own colours stay those of its
// scheme: the toolkit's disabled colours are those of its own light look (a
// light grey field on a dark window), and a field that only dimmed its text
// looked enabled once empty.
constexpr double kDisabledStrength = 0.5;

class FieldWidget final : public QLineEdit {
 protected:
  void changeEvent(QEvent* e) override {
    if (e->type() == QEvent::EnabledChange) {
      if (isEnabled()) {
        setGraphicsEffect(nullptr);  // deletes the dimming
      } else {
        auto* dimmed = new QGraphicsOpacityEffect;
        dimmed->setOpacity(kDisabledStrength);
        setGraphicsEffect(dimmed);
      }
    }
    QLineEdit::changeEvent(e);
  }
};

void KeepColoursWhenDisabled(QWidget* w, Color text, Color back) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Disabled, QPalette::Base, detail::ToQColor(back));
  pal.setColor(QPalette::Disabled, QPalette::Text, detail::ToQColor(text));
  w->setPalette(pal);
}
}  // namespace

bool FocusedTextCanUndo() {
  const QLineEdit* e = FocusedEdit();
  return e && !e->isReadOnly() && e->isUndoAvailable();
}

void UndoFocusedText() {
  if (FocusedTextCanUndo()) FocusedEdit()->undo();
}

TextField::TextField(Window& w, Control* parent, String name, Rect r)
    : Control(w, parent, std::move(name), r, new FieldWidget) {
  QLineEdit* e = EditOf(*this);
  detail::LimitLength(e, kDefaultMaxLength);
  // Drops go to the drop zone under the field, not into the field.
  e->setAcceptDrops(false);
  e->setFocusPolicy(Qt::StrongFocus);
  QObject::connect(e, &QLineEdit::textChanged, geometry().events.get(), [this] {
    if (TextChange) TextChange();
  });
  SetTextColor(textColor_);
  SetBackColor(backColor_);
}

String TextField::Text() const { return detail::FromQ(EditOf(*this)->text()); }

void TextField::SetText(const String& t) {
  QLineEdit* e = EditOf(*this);
  const QString fitted = detail::FirstCharacters(detail::ToQ(t), MaxLength());
  if (fitted == e->text()) return;
  e->setText(fitted);  // textChanged raises TextChange now
}

void TextField::SetTextColor(Color c) {
  textColor_ = c;
  detail::SetPaletteColor(widget(), QPalette::Text, c);
  KeepColoursWhenDisabled(widget(), textColor_, backColor_);
}

void TextField::SetBackColor(Color c) {
  backColor_ = c;
  detail::SetPaletteColor(widget(), QPalette::Base, c);
  KeepColoursWhenDisabled(widget(), textColor_, backColor_);
}

void TextField::SetAlignment(Align a) {
  align_ = a;
  EditOf(*this)->setAlignment(detail::HorizontalAlignment(a) | Qt::AlignVCenter);
}

bool TextField::CanUndo() const { return !ReadOnly() && EditOf(*this)->isUndoAvailable(); }
void TextField::Undo() {
  if (CanUndo()) EditOf(*this)->undo();
}

int TextField::MaxLength() const { return detail::LengthLimit(EditOf(*this)); }
void TextField::SetMaxLength(int characters) { detail::LimitLength(EditOf(*this), characters); }

bool TextField::ReadOnly() const { return EditOf(*this)->isReadOnly(); }
void TextField::SetReadOnly(bool v) { EditOf(*this)->setReadOnly(v); }

int TextField::SelStart() const {
  const QLineEdit* e = EditOf(*this);
  const int at = e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
  return detail::CharIndexFromUtf16(e->text(), at);
}

int TextField::SelLength() const {
  const QLineEdit* e = EditOf(*this);
  if (!e->hasSelectedText()) return 0;
  const QString text = e->text();
  const int start = e->selectionStart();
  return detail::CharIndexFromUtf16(text, start + int(e->selectedText().size())) -
         detail::CharIndexFromUtf16(text, start);
}

void TextField::SetSelection(int start, int length) {
  QLineEdit* e = EditOf(*this);
  const QString text = e->text();
  const int from = detail::Utf16IndexFromChar(text, std::max(0, start));
  const int to = detail::Utf16IndexFromChar(text, std::max(0, start) + std::max(0, length));
  if (to > from)
    e->setSelection(from, to - from);
  else
    e->setCursorPosition(from);
}

}  // namespace fw
