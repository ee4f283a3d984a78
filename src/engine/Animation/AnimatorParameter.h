#pragma once
// The name of an animator parameter ("Snow", "Dead") with a hash of it worked
// out where the name is written: for a literal the compiler does it. The
// actors set their parameters every frame and the views read them every
// frame; with the hash, finding a parameter compares integers, not strings.
//
// Within an Animator the 64-bit hash (FNV-1a) and the length stand for the
// name, as animation systems commonly let a hash stand for a parameter name:
// two names of one object that agree in both would share a value, and for
// the handful of short names an object has that does not happen.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class AnimatorParameter {
public:
    // A literal: hashed at compile time.
    template <std::size_t N>
    consteval AnimatorParameter(const char (&name)[N])
        : AnimatorParameter(std::string_view(name, std::char_traits<char>::length(name))) {}
    constexpr AnimatorParameter(std::string_view name) : mName(name), mHash(Hash(name)) {}
    AnimatorParameter(const std::string& name) : AnimatorParameter(std::string_view(name)) {}

    // Borrowed from the caller: valid for the call it is passed to.
    constexpr std::string_view name() const { return mName; }
    constexpr std::uint64_t hash() const { return mHash; }

private:
    static constexpr std::uint64_t Hash(std::string_view name) {
        std::uint64_t hash = 14695981039346656037ull;
        for (char c : name) {
            hash ^= static_cast<unsigned char>(c);
            hash *= 1099511628211ull;
        }
        return hash;
    }

    std::string_view mName;
    std::uint64_t mHash;
};

}  // namespace engine
