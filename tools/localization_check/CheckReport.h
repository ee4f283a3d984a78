#pragma once
// The faults one run of the checker finds, each printed as one line that
// names where it is ("InterfaceObject Russian V_SYNC: ...") so a translator
// can go straight to the text.

#include <cstddef>
#include <string>
#include <string_view>

namespace tools {

class CheckReport {
public:
    // A fault of a whole table (its file or layout).
    void TableFault(std::string_view table, std::string_view what);
    // A fault of one text.
    void TextFault(std::string_view table, std::string_view language, std::string_view key, std::string_view what);

    std::size_t faults() const { return mFaults; }

private:
    std::size_t mFaults = 0;
};

// A text quoted for a report line, with line breaks and invisible or control
// characters spelled out so that the fault can be seen.
std::string Quoted(std::string_view utf8);
// "U+0130 'İ'": a code point as a report line names it.
std::string CodePointName(char32_t codePoint);

}  // namespace tools
