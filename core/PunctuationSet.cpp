// The built-in punctuation set and the padding of numeric cell texts.
#include "core/App.h"
#include "counting/Ponct.h"
#include "counting/Pouralpha.h"

void AppClass::lireponct() { ponct = BuiltInPunctuation(); }

fw::String AppClass::pouralpha(const fw::String& text, int width) const { return ::pouralpha(text, width); }
