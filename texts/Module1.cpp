/*
 * Defines every accessor and the table of all texts from the single text list, so both keep the
 * same names and order.
 */
#include "texts/Module1.h"

#include <array>

#include "framework/system/System.h"

namespace Module1 {

// Each accessor looks up the key "Module1." plus the name, passing the built-in text with it.
#define TESSARUNE_MODULE1_DEFINE(name, text) \
  fw::String name() { return fw::GetLocalizedString("Module1." #name, text); }
TESSARUNE_MODULE1_TEXTS(TESSARUNE_MODULE1_DEFINE)
#undef TESSARUNE_MODULE1_DEFINE

namespace {
#define TESSARUNE_MODULE1_ENTRY(name, text) TextEntry{#name, text},
// The array takes its length from the list; the comma each entry leaves after the last is allowed
// in braces.
constexpr std::array kTexts{TESSARUNE_MODULE1_TEXTS(TESSARUNE_MODULE1_ENTRY)};
#undef TESSARUNE_MODULE1_ENTRY
}  // namespace

std::span<const TextEntry> AllTexts() { return kTexts; }

}  // namespace Module1
