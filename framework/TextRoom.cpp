// Text extents with the toolkit's own font metrics and style measures.
#include "framework/TextRoom.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

#include "framework/Controls.h"
#include "framework/detail/QtText.h"

namespace fw {

namespace {

// A label of one line shows each of its line breaks; one of several lines
// also wraps at its width, so only a word wider than the label is cut.
TextRoom LabelRoom(const Label& label) {
  TextRoom room{0, 0, label.Width(), label.Height()};
  // Blank lines at the end show nothing that could be cut.
  QString text = detail::DisplayText(label.Text());
  while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
  if (text.isEmpty()) return room;
  const QFontMetrics fm(label.widget()->font());
  if (label.MultiLine()) {
    for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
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

// A check box or radio button: its indicator and the gap before the caption.
TextRoom ToggleRoom(const Control& c, const String& caption, bool radio) {
  TextRoom room{0, 0, c.Width(), c.Height()};
  if (caption.empty()) return room;
  QWidget* w = c.widget();
  QStyleOptionButton option;
  option.initFrom(w);
  const QStyle* style = w->style();
  const int indicator = style->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth,
                                           &option, w);
  const int spacing = style->pixelMetric(
      radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, &option, w);
  const QFontMetrics fm(w->font());
  room.roomWidth = std::max(0, c.Width() - indicator - spacing);
  room.neededWidth = fm.horizontalAdvance(detail::DisplayText(caption));
  room.neededHeight = fm.height();
  return room;
}

// A push or bevel button: its caption inside the frame and margins.
TextRoom ButtonRoom(const Control& c, const String& caption) {
  TextRoom room{0, 0, c.Width(), c.Height()};
  if (caption.empty()) return room;
  QWidget* w = c.widget();
  QStyleOptionButton option;
  option.initFrom(w);
  const QStyle* style = w->style();
  const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, w);
  const QFontMetrics fm(w->font());
  room.roomWidth = std::max(0, c.Width() - 2 * frame);
  room.roomHeight = std::max(0, c.Height() - 2 * frame);
  room.neededWidth = fm.horizontalAdvance(detail::DisplayText(caption));
  room.neededHeight = fm.height();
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

}  // namespace fw
