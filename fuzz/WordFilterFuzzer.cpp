// Texts the players type into the account forms, checked as the forms check them: display
// width, banned words, the two character classes and the e-mail form. The banned-word filter
// replaces words exactly where the check finds one, and leaves a text without one unchanged.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/Filter/QorWordFilterUtil.h"
#include "fuzz/support/FuzzFinding.h"

namespace {

void fail(const char* what) {
    FuzzFinding::report("word filter", what);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QorWordFilterUtil* filter = QorWordFilterUtil::getInstance();
    const std::string text(reinterpret_cast<const char*>(data), size);

    filter->checkWordLength(text, 4, 16);
    filter->checkWordLength(text, 6, 12);
    filter->checkWordLength(text, 6, 16);
    filter->checkTextNumberOrLetter(text);
    filter->checkTextChineseOrNumberOrLetter(text);
    filter->checkEmailLegal(text);
    for (int pos = -1; pos <= static_cast<int>(text.size()); ++pos) {
        filter->getNextWordInString(text, pos);
    }

    const bool banned = filter->checkDirtyWord(text);
    const std::string filtered = filter->wordFilter(text);
    if (!banned && filtered != text) {
        fail("a text without banned words was changed");
    }
    if (banned && filtered.size() >= text.size()) {
        fail("a banned word was found but not replaced");
    }
    std::vector<uint32_t> codePoints(text.size() + 1);
    int count = 0;
    filter->utf2unicode(data, static_cast<int>(size), codePoints.data(), count);
    if (count < 0 || static_cast<size_t>(count) > size) {
        fail("the decoder wrote more code points than bytes");
    }
    return 0;
}
