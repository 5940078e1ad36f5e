/*
 * Defines construction and destruction of a word list that starts out empty.
 */
#include "Classes/Filter/DirtyWord.h"

DirtyWord::DirtyWord() = default;

DirtyWord::~DirtyWord() = default;
