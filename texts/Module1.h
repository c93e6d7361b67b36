// The localizable interface texts. Each function returns its text in the
// language in force (the built-in French text when that language has none);
// nothing is cached, so a changed language table is seen at the next call.
#pragma once

#include <span>
#include <string_view>

#include "framework/text/Text.h"
#include "texts/Module1Texts.h"

namespace Module1 {

#define TESSARUNE_MODULE1_DECLARE(name, text) fw::String name();
TESSARUNE_MODULE1_TEXTS(TESSARUNE_MODULE1_DECLARE)
#undef TESSARUNE_MODULE1_DECLARE

// One constant: its name (the key after "Module1.") and its built-in text.
struct TextEntry {
  std::string_view name;
  std::string_view builtInText;
};

// Every constant, in the order of the table.
std::span<const TextEntry> AllTexts();

}  // namespace Module1
