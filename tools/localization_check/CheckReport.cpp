/*
 * Prints each fault as it is found, counts it, and turns text into a form in which invisible
 * characters can be seen. Quoted and CodePointName share one rule for which code points are
 * spelled out as numbers.
 */
#include "CheckReport.h"

#include <iomanip>
#include <iostream>
#include <sstream>

#include "engine/Text/Utf8.h"

namespace tools {
namespace {

// Covers the control characters, the zero-width and direction marks, and the byte order mark.
bool ShownAsEscape(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || (cp >= 0x200B && cp <= 0x200F) || cp == 0xFEFF;
}

std::string Hex(char32_t cp) {
    std::ostringstream out;
    // Four digits is a minimum: 9 becomes U+0009, while 0x1F600 keeps its five.
    out << "U+" << std::uppercase << std::hex << std::setw(4) << std::setfill('0') << static_cast<unsigned>(cp);
    return out.str();
}

}  // namespace

void CheckReport::TableFault(std::string_view table, std::string_view what) {
    ++mFaults;
    std::cout << "error: " << table << ": " << what << '\n';
}

void CheckReport::TextFault(std::string_view table, std::string_view language, std::string_view key,
                            std::string_view what) {
    ++mFaults;
    std::cout << "error: " << table << ' ' << language << ' ' << key << ": " << what << '\n';
}

std::string Quoted(std::string_view utf8) {
    std::string out = "\"";
    for (const char32_t cp : engine::DecodeUtf8(utf8)) {
        // Tested first, because a line break is also below 0x20 and would otherwise appear as
        // <U+000A>.
        if (cp == U'\n') {
            out += "\\n";
        } else if (ShownAsEscape(cp)) {
            out += "<" + Hex(cp) + ">";
        } else {
            engine::AppendUtf8(out, cp);
        }
    }
    return out + "\"";
}

std::string CodePointName(char32_t codePoint) {
    std::string name = Hex(codePoint);
    if (!ShownAsEscape(codePoint)) {
        name += " '";
        engine::AppendUtf8(name, codePoint);
        name += "'";
    }
    return name;
}

}  // namespace tools
