#include "core/CountDisplay.h"

#include <algorithm>
#include <cstdint>

#include "counting/Statistics.h"
#include "framework/text/Text.h"
#include "mainwindow/FPR.h"
#include "mainwindow/fnano.h"
#include "texts/Module1.h"

namespace countdisplay {

namespace {

void ShowBar(fw::ProgressBar& bar) {
  bar.SetEnabled(true);
  bar.SetVisible(true);
}

// The reception each form shows, until the text is in or given up: a
// statistics step run meanwhile (a list change in the punctuation window)
// ends showing it again, so that it never leaves the user's sight.
struct Reception {
  bool shown = false;
  TextSource source = TextSource::Clipboard;
  std::uint64_t received = 0;
  std::uint64_t expected = 0;
};
Reception g_standard;
Reception g_nano;

// The bar back at rest, as a form shows it between two counts.
void ResetBar(fw::ProgressBar& bar) {
  bar.SetMaximum(1);
  bar.SetValue(0);
}

// The nano form's include boxes, which only a count shows.
void ShowIncludeBoxes(fnanoWindow& form) {
  form.CBinvisibles->SetVisible(true);
  form.CBponctuation->SetVisible(true);
  form.STCBinvisibles->SetVisible(true);
  form.STCBponctuation->SetVisible(true);
}

}  // namespace

void ShowStarting(FPRWindow& form) {
  g_standard = Reception{};  // a count starts once the text is in
  form.Effacerrecherches();
  form.Accueilinvisible();
  ShowBar(*form.ProgressBar1);
  form.LBcaracteres->SetVisible(false);
  form.ListBox1->SetVisible(true);
  form.LBcaracteres->SetScrollPosition(0);
}

void ShowStarting(fnanoWindow& form) {
  g_nano = Reception{};
  ShowBar(*form.ProgressBar1);
}

void ShowReading(FPRWindow& form, std::int64_t length) {
  form.ProgressBar1->SetMaximum(length);
  form.STencours->SetText(Module1::lecture() + fw::Format(double(length), "###,####,####") + Module1::caracteres());
  form.STinfos->SetVisible(false);
  form.STinfosr->SetText("");
}

void ShowReading(fnanoWindow& form, std::int64_t length) {
  form.ProgressBar1->SetMaximum(length);
  form.STencours->SetText(Module1::LFlecture());
  ShowIncludeBoxes(form);
  form.STinfos->SetVisible(false);
  form.STinfosr->SetText("");
}

namespace {

void ShowReceivingOn(fw::ProgressBar& bar, fw::Label& status, const fw::String& text, std::uint64_t received,
                     std::uint64_t expected) {
  ShowBar(bar);
  // Announced sizes are lower bounds: the bar stops full when more comes.
  if (expected > 0 && expected <= std::uint64_t(INT64_MAX)) {
    bar.SetMaximum(std::int64_t(expected));
    bar.SetValue(std::int64_t(std::min(received, expected)));
  } else {
    bar.SetMaximum(-1);
  }
  if (status.Text() != text) status.SetText(text);
}

fw::String ReceptionStatus(TextSource source) {
  switch (source) {
    case TextSource::Drop:
      return Module1::LFreceptiondepot();
    case TextSource::DroppedFiles:
      return Module1::LFreceptionfichiers();
    case TextSource::Clipboard:
      break;
  }
  return Module1::LFreception();
}

// The totals stay as they are, hidden while the reception's status takes
// their place, and shown again if the text does not come.
void ShowTotals(fw::Label& captions, fw::Label& values, bool shown) {
  captions.SetVisible(shown);
  values.SetVisible(shown);
}
}  // namespace

void ShowReceiving(FPRWindow& form, TextSource source, std::uint64_t received, std::uint64_t expected) {
  g_standard = Reception{true, source, received, expected};
  // The welcome panels would cover the status and the bar: a text on its
  // way hides them for good, as a count does.
  form.Accueilinvisible();
  ShowTotals(*form.STinfos, *form.STinfosr, false);
  ShowReceivingOn(*form.ProgressBar1, *form.STencours, ReceptionStatus(source), received, expected);
}

void ShowReceiving(fnanoWindow& form, std::uint64_t received, std::uint64_t expected) {
  g_nano = Reception{true, TextSource::Clipboard, received, expected};
  ShowTotals(*form.STinfos, *form.STinfosr, false);
  ShowReceivingOn(*form.ProgressBar1, *form.STencours, Module1::LFreceptioncourt(), received, expected);
}

void ShowNothingReceived(FPRWindow& form) {
  if (!g_standard.shown) return;
  g_standard = Reception{};
  form.ProgressBar1->SetVisible(false);
  ResetBar(*form.ProgressBar1);
  form.STencours->SetText("");
  ShowTotals(*form.STinfos, *form.STinfosr, true);
}

void ShowNothingReceived(fnanoWindow& form) {
  if (!g_nano.shown) return;
  g_nano = Reception{};
  form.ProgressBar1->SetVisible(false);
  ResetBar(*form.ProgressBar1);
  form.STencours->SetText("");
  ShowTotals(*form.STinfos, *form.STinfosr, true);
}

void ShowComputing(FPRWindow& form) {
  form.STencours->SetText(Module1::LFcalculdesstatistiques());
  form.ProgressBar1->SetMaximum(-1);
}

void ShowComputing(fnanoWindow& form) {
  form.STencours->SetText(Module1::LFCalcul());
  form.ProgressBar1->SetMaximum(-1);
}

void ShowResults(FPRWindow& form, const Totals& totals) {
  form.LBcaracteres->SetVisible(true);
  form.ListBox1->SetVisible(false);
  form.ProgressBar1->SetVisible(false);
  form.STinfos->SetVisible(true);
  if (totals.raw > 0) {
    form.STinfos->SetText(UsesShortCaptions(totals.raw) ? Module1::LFNombrebrutdecaracterescourt()
                                                        : Module1::LFNombrebrutdecaracteres());
    form.STinfosr->SetText(TotalsText(totals.raw, totals.net, totals.rows));
  }
  // Emptying a search field hides its canvas: the canvases are shown after.
  form.textfield2->SetText("");
  form.TextField3->SetText("");
  form.STintrouvable->SetText("");
  form.Canvas4->SetVisible(true);
  form.Canvas3->SetVisible(true);
  form.STencours->SetText("");
  ResetBar(*form.ProgressBar1);
  form.textfield2->SetEnabled(true);
  form.TextField3->SetEnabled(true);
  form.ClearFocus();
  if (g_standard.shown) ShowReceiving(form, g_standard.source, g_standard.received, g_standard.expected);
  form.Canvas5->Refresh(true);
}

void ShowResults(fnanoWindow& form, const Totals& totals) {
  form.ProgressBar1->SetVisible(false);
  form.STinfos->SetVisible(true);
  ShowIncludeBoxes(form);
  if (totals.raw > 0) {
    form.STinfos->SetText(UsesShortCaptions(totals.raw) ? Module1::LFbrutnetdiffcourt() : Module1::LFbrutnetdiff());
    form.STinfosr->SetText(TotalsText(totals.raw, totals.net, totals.rows));
  }
  form.STencours->SetText("");
  ResetBar(*form.ProgressBar1);
  form.ClearFocus();
  if (g_nano.shown) ShowReceiving(form, g_nano.received, g_nano.expected);
}

}  // namespace countdisplay
