#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// An enumeration that a subclass can extend with members of its own.
///
/// A class lists its members, those of its base first, in `static std::span<const Member> Members()`:
///
///     struct ServerKind : InheritableEnum {
///         static constexpr Member kMembers[] = {{"Live", 0}, {"Review", 1}};
///         static std::span<const Member> Members() { return kMembers; }
///     };
///
/// The questions about names and places are asked of the class: `InheritableEnum::GetNames<ServerKind>()`.
class InheritableEnum {
public:
    struct Member {
        std::string_view name;
        int value;
    };

    constexpr explicit InheritableEnum(int value = 0) : Value(value) {}
    constexpr operator int() const { return Value; }
    bool Equals(const InheritableEnum* other) const { return other && other->Value == Value; }

    /// The members of the class, those of its bases included, as the class lists them.
    template <class Enum>
    static std::span<const Member> GetCurrFieldInfos() {
        return Enum::Members();
    }
    /// The name of the first listed member with this value; empty for none.
    template <class Enum>
    static std::string_view ToString(int value) {
        const auto members = Enum::Members();
        const auto found = std::ranges::find(members, value, &Member::value);
        return found == members.end() ? std::string_view() : found->name;
    }
    /// The place of this value among the members in the order of their values; -1 for none.
    template <class Enum>
    static int NameIndex(int value) {
        const std::vector<Member> sorted = Sorted<Enum>();
        const auto found = std::ranges::find(sorted, value, &Member::value);
        return found == sorted.end() ? -1 : static_cast<int>(found - sorted.begin());
    }
    /// The names in the order of their values.
    template <class Enum>
    static std::vector<std::string_view> GetNames() {
        std::vector<std::string_view> names;
        for (const Member& member : Sorted<Enum>()) names.push_back(member.name);
        return names;
    }
    template <class Enum>
    static int Max() {
        return static_cast<int>(Enum::Members().size());
    }
    /// The members whose value is 0 or more.
    template <class Enum>
    static int ValidMax() {
        return static_cast<int>(std::ranges::count_if(Enum::Members(), [](const Member& m) { return m.value >= 0; }));
    }

    int Value;

private:
    template <class Enum>
    static std::vector<Member> Sorted() {
        std::vector<Member> sorted(Enum::Members().begin(), Enum::Members().end());
        std::ranges::stable_sort(sorted, {}, &Member::value);
        return sorted;
    }
};
