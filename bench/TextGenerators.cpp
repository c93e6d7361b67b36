/*
 * Produces repeatable synthetic UTF-8 text: each generator seeds its own std::mt19937, so one seed
 * always gives the same bytes. FrenchLikeText draws weighted words with punctuation and sentence
 * capitals; MixedScriptText draws code points by category and encodes them itself. Both stop at
 * the first append that reaches the size, so they may run a few bytes over. FillText joins their 1
 * MiB chunks into a caller's buffer, cutting on a character boundary.
 */
#include "bench/TextGenerators.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <random>
#include <string_view>
#include <vector>

namespace bench {
namespace {

// Common French words, most frequent first; the draw favours the first ones.
// About 3.4 % of the characters are outside ASCII, as in ordinary French prose.
constexpr std::string_view kWords[] = {
    "de",      "la",      "le",        "et",        "les",      "des",       "en",       "un",      "à",
    "du",      "une",     "que",       "est",       "pour",     "qui",       "dans",     "a",       "par",
    "plus",    "pas",     "au",        "sur",       "ne",       "se",        "ce",       "il",      "sont",
    "avec",    "son",     "aux",       "mais",      "nous",     "comme",     "ou",       "si",      "leur",
    "y",       "dont",    "elle",      "on",        "tout",     "cette",     "ses",      "ont",     "bien",
    "fait",    "été",     "aussi",     "peut",      "ces",      "deux",      "encore",   "moins",   "sans",
    "entre",   "faire",   "très",      "où",        "être",     "même",      "après",    "temps",   "monde",
    "maison",  "jour",    "homme",     "femme",     "enfant",   "chose",     "vie",      "main",    "pays",
    "ville",   "travail", "question",  "moment",    "eau",      "nuit",      "parole",   "texte",   "histoire",
    "lettre",  "nombre",  "compter",   "langue",    "déjà",     "première",  "français", "société", "côté",
    "général", "système", "problème",  "année",     "pièce",    "peut-être", "voilà",    "là",      "ça",
    "garçon",  "leçon",   "façon",     "âge",       "château",  "forêt",     "fenêtre",  "tête",    "bientôt",
    "hôpital", "île",     "maître",    "goût",      "cœur",     "œuvre",     "sœur",     "élève",   "étudiant",
    "écrire",  "était",   "caractère", "fréquence", "résultat", "lumière",   "matière"};

constexpr std::array<std::string_view, 12> kAfterWord = {" ", " ",  " ",  " ",   " ",   " ",
                                                         " ", ", ", ". ", " ; ", " : ", " ? "};

}  // namespace

std::string FrenchLikeText(std::size_t bytes, unsigned seed) {
  std::mt19937 rng(seed);
  // Zipf-like weights over the vocabulary.
  std::vector<double> w(std::size(kWords));
  // Weight 1/(i+2): the first word gets 1/2 and the second 1/3, so the first is drawn 1.5 times as
  // often.
  for (std::size_t i = 0; i < w.size(); ++i) w[i] = 1.0 / double(i + 2);
  std::discrete_distribution<std::size_t> pick(w.begin(), w.end());
  std::uniform_int_distribution<int> sep(0, int(kAfterWord.size()) - 1);
  std::uniform_int_distribution<int> rare(0, 199);
  std::string out;
  out.reserve(bytes + 64);
  bool capital = true;
  while (out.size() < bytes) {
    std::string_view word = kWords[pick(rng)];
    // One draw serves both sides of the word: 0 (1 in 200) prefixes the apostrophe form, and 1
    // wraps the word in guillemets.
    const int r = rare(rng);
    if (r == 0)
      out += "l\u2019";  // typographic apostrophe
    else if (r == 1)
      out += "\u00AB\u00A0";  // opening guillemet and no-break space
    // Only an ASCII lowercase first byte is capitalized, by subtracting 32 ('d', 100, becomes 'D',
    // 68); a word such as "été" keeps its first letter.
    if (capital && !word.empty() && word[0] >= 'a' && word[0] <= 'z') {
      out += char(word[0] - 32);
      out += word.substr(1);
    } else {
      out += word;
    }
    if (r == 1) out += "\u00A0\u00BB";
    std::string_view after = kAfterWord[sep(rng)];
    // A separate draw below 4, for 2 % of words, ends the sentence with a line break.
    if (rare(rng) < 4) after = ".\n";
    out += after;
    // Any separator holding '.' or '?' capitalizes the next word.
    capital = after.find_first_of(".?") != std::string_view::npos;
  }
  return out;
}

std::string MixedScriptText(std::size_t bytes, unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> kind(0, 99);
  std::uniform_int_distribution<char32_t> cjk(0x4E00, 0x9FFF);
  std::uniform_int_distribution<char32_t> kana(0x3041, 0x3096);
  std::uniform_int_distribution<char32_t> emoji(0x1F300, 0x1FAFF);
  std::uniform_int_distribution<char32_t> latin('a', 'z');
  std::string out;
  out.reserve(bytes + 8);
  // The code point's range picks 1 to 4 bytes; 0x3001, for instance, gives 0xE3 0x80 0x81.
  auto append = [&out](char32_t cp) {
    if (cp < 0x80) {
      out += char(cp);
    } else if (cp < 0x800) {
      out += char(0xC0 | (cp >> 6));
      out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += char(0xE0 | (cp >> 12));
      out += char(0x80 | ((cp >> 6) & 0x3F));
      out += char(0x80 | (cp & 0x3F));
    } else {
      out += char(0xF0 | (cp >> 18));
      out += char(0x80 | ((cp >> 12) & 0x3F));
      out += char(0x80 | ((cp >> 6) & 0x3F));
      out += char(0x80 | (cp & 0x3F));
    }
  };
  while (out.size() < bytes) {
    // k in 0..99: 55 % ideographs, 20 % kana, 10 % emoji, 10 % Latin, 3 % ideographic commas, 2 %
    // spaces.
    const int k = kind(rng);
    if (k < 55)
      append(cjk(rng));
    else if (k < 75)
      append(kana(rng));
    else if (k < 85)
      append(emoji(rng));
    else if (k < 95)
      append(latin(rng));
    else if (k < 98)
      append(0x3001);  // ideographic comma
    else
      append(' ');
  }
  return out;
}

void FillText(char* out, std::size_t bytes, bool mixed) {
  constexpr std::size_t kChunk = std::size_t(1) << 20;
  std::size_t done = 0;
  // Each chunk takes the next seed, so chunks differ yet the whole text stays repeatable.
  for (unsigned seed = 1; done < bytes; ++seed) {
    const std::string chunk = mixed ? MixedScriptText(kChunk, seed) : FrenchLikeText(kChunk, seed);
    std::size_t take = std::min(chunk.size(), bytes - done);
    // Back to the start of a character.
    while (take < chunk.size() && take > 0 && (static_cast<unsigned char>(chunk[take]) & 0xC0) == 0x80) --take;
    std::memcpy(out + done, chunk.data(), take);
    done += take;
    if (take < chunk.size()) break;
  }
  // Spaces fill what backing off gave up, so exactly bytes bytes are written.
  std::memset(out + done, ' ', bytes - done);
}

}  // namespace bench
