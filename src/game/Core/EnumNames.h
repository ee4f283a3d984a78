#pragma once
// Member names and counts of the game's enumerations, in one generic form.
//
// Saves store enumerations as integers, but analytics events, diagnostics and
// the automation console speak in member names ("Wood", "Dusk"). Each
// enumeration specializes EnumTraits next to its definition with its member
// names in value order and the value of its first member (SpatialIndices
// starts at -1); everything below is derived from that one table, so a name
// list can never drift from its member count.
//
// Per-member arrays (one entry per member, indexed by the member's value) are
// PerMember<E, T>, a std::array of exactly EnumCount<E> entries.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace game {

template <typename E>
struct EnumTraits;  // specialized next to each enumeration: kFirstValue, kNames

template <typename E>
inline constexpr std::size_t EnumCount = EnumTraits<E>::kNames.size();

template <typename E, typename T>
using PerMember = std::array<T, EnumCount<E>>;

// The position of a member in its enumeration (and in its per-member arrays).
template <typename E>
constexpr std::size_t Index(E value) {
    return static_cast<std::size_t>(static_cast<std::int64_t>(value) - EnumTraits<E>::kFirstValue);
}

template <typename E>
constexpr bool IsMemberValue(long long value) {
    const long long first = EnumTraits<E>::kFirstValue;
    return value >= first && value < first + static_cast<long long>(EnumCount<E>);
}

// The member at a position of the enumeration; the caller keeps it in range.
template <typename E>
constexpr E MemberAt(std::size_t index) {
    return static_cast<E>(static_cast<std::int32_t>(EnumTraits<E>::kFirstValue + static_cast<std::int64_t>(index)));
}

// The member with this stored integer value, or nothing when no member has it.
template <typename E>
constexpr std::optional<E> EnumFromValue(long long value) {
    if (!IsMemberValue<E>(value)) return std::nullopt;
    return static_cast<E>(static_cast<std::int32_t>(value));
}

template <typename E>
std::span<const std::string_view> EnumNames() {
    return EnumTraits<E>::kNames;
}

// The member's name; "?" for a value outside the enumeration.
template <typename E>
constexpr std::string_view EnumName(E value) {
    if (!IsMemberValue<E>(static_cast<std::int64_t>(value))) return "?";
    return EnumTraits<E>::kNames[Index(value)];
}

template <typename E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (std::size_t i = 0; i < EnumCount<E>; ++i) {
        if (EnumTraits<E>::kNames[i] == name) return MemberAt<E>(i);
    }
    return std::nullopt;
}

// Every member in value order, for range-for loops.
template <typename E>
constexpr PerMember<E, E> AllMembers() {
    PerMember<E, E> members{};
    for (std::size_t i = 0; i < EnumCount<E>; ++i) members[i] = MemberAt<E>(i);
    return members;
}

template <typename T, std::size_t N, typename E>
constexpr T& At(std::array<T, N>& table, E member) {
    static_assert(N == EnumCount<E>, "a per-member array indexed by another enumeration");
    return table[Index(member)];
}

template <typename T, std::size_t N, typename E>
constexpr const T& At(const std::array<T, N>& table, E member) {
    static_assert(N == EnumCount<E>, "a per-member array indexed by another enumeration");
    return table[Index(member)];
}

}  // namespace game
