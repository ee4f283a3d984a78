#pragma once
// How the list labels put their entries together: each entry's text, then
// the suffix (which follows every entry, the last one too), with the
// separator only between entries, never before the first or after the last.

#include <string>
#include <string_view>
#include <vector>

namespace game {

class LocalizedJoin {
public:
    template <typename Key, typename Lookup>
    static std::string Join(const std::vector<Key>& keys, std::string_view separator, std::string_view suffix,
                            Lookup&& lookup) {
        std::string joined;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (i > 0) joined += separator;
            joined += lookup(keys[i]);
            joined += suffix;
        }
        return joined;
    }
};

}  // namespace game
