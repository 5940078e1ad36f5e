#pragma once

#include <cstddef>

// The built-in banned-word table: UTF-8 words in table order, repeats included. The order
// decides which word of one first character the filter replaces when several match.
extern const char* const kQorDirtyWords[];
extern const std::size_t kQorDirtyWordCount;
