// Text extents with the toolkit's own font metrics and style measures.
#include "framework/controls/TextRoom.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>
#include <QTextBoundaryFinder>
#include <algorithm>

#include "framework/controls/Controls.h"
#include "framework/toolkit/QtText.h"

namespace fw {

namespace {

// A label of one line shows each of its line breaks; one of several lines
// also wraps at its width, at blanks and at zero-width spaces, so only a
// word wider than the label is cut.
TextRoom LabelRoom(const Label& label) {
  TextRoom room{0, 0, label.Width(), label.Height()};
  // Blank lines at the end show nothing that could be cut.
  QString text = detail::DisplayText(label.Text());
  while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
  if (text.isEmpty()) return room;
  const QFontMetrics fm(label.widget()->font());
  if (label.MultiLine()) {
    static const QRegularExpression breaks(QStringLiteral("[\\s\\x{200B}]+"));
    for (const QString& word : text.split(breaks, Qt::SkipEmptyParts))
      room.neededWidth = std::max(room.neededWidth, fm.horizontalAdvance(word));
    room.neededHeight =
        fm.boundingRect(QRect(0, 0, std::max(1, label.Width()), 1 << 20), Qt::TextWordWrap, text).height();
  } else {
    const QStringList lines = text.split(u'\n');
    for (const QString& line : lines) room.neededWidth = std::max(room.neededWidth, fm.horizontalAdvance(line));
    room.neededHeight = fm.height() + (int(lines.size()) - 1) * fm.lineSpacing();
  }
  return room;
}

// A style measure of a button-like control, asked as the style draws it.
int ButtonMetric(const Control& c, QStyle::PixelMetric metric) {
  QWidget* w = c.widget();
  QStyleOptionButton option;
  option.initFrom(w);
  return w->style()->pixelMetric(metric, &option, w);
}

// A one-line caption in the control's font, against the whole control; the
// callers take away what the style draws around the caption.
TextRoom CaptionRoom(const Control& c, const String& caption) {
  const QFontMetrics fm(c.widget()->font());
  return TextRoom{fm.horizontalAdvance(detail::DisplayText(caption)), fm.height(), c.Width(), c.Height()};
}

// A check box or radio button: its indicator and the gap before the caption.
TextRoom ToggleRoom(const Control& c, const String& caption, bool radio) {
  if (caption.empty()) return TextRoom{0, 0, c.Width(), c.Height()};
  TextRoom room = CaptionRoom(c, caption);
  const int indicator = ButtonMetric(c, radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth);
  const int spacing = ButtonMetric(c, radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing);
  room.roomWidth = std::max(0, c.Width() - indicator - spacing);
  return room;
}

// A push or bevel button: its caption inside the frame and margins.
TextRoom ButtonRoom(const Control& c, const String& caption) {
  if (caption.empty()) return TextRoom{0, 0, c.Width(), c.Height()};
  TextRoom room = CaptionRoom(c, caption);
  const int frame = ButtonMetric(c, QStyle::PM_DefaultFrameWidth);
  room.roomWidth = std::max(0, c.Width() - 2 * frame);
  room.roomHeight = std::max(0, c.Height() - 2 * frame);
  return room;
}

}  // namespace

TextRoom TextRoomOf(const Control& c) {
  if (auto* l = dynamic_cast<const Label*>(&c)) return LabelRoom(*l);
  if (auto* b = dynamic_cast<const CheckBox*>(&c)) return ToggleRoom(c, b->Caption(), false);
  if (auto* r = dynamic_cast<const RadioButton*>(&c)) return ToggleRoom(c, r->Caption(), true);
  if (auto* p = dynamic_cast<const PushButton*>(&c)) return ButtonRoom(c, p->Caption());
  if (auto* b = dynamic_cast<const BevelButton*>(&c)) return ButtonRoom(c, b->Caption());
  return {0, 0, c.Width(), c.Height()};
}

namespace {
constexpr char kBreak[] = "\xE2\x80\x8B";  // U+200B ZERO WIDTH SPACE
}  // namespace

String BreakableAnywhere(std::string_view s) {
  const QString text = detail::ToQ(s);
  QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
  String out;
  for (qsizetype from = 0, to; (to = graphemes.toNextBoundary()) > 0; from = to)
    out += detail::FromQ(text.mid(from, to - from)) + kBreak;
  return out;
}

String WithoutBreaks(std::string_view s) {
  String out(s);
  for (std::size_t at; (at = out.find(kBreak)) != String::npos;) out.erase(at, sizeof kBreak - 1);
  return out;
}

}  // namespace fw
