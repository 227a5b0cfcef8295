#pragma once

#include <string_view>

namespace engine {

namespace detail {
/// The last template argument in a function's signature, as the compiler spells it.
constexpr std::string_view spelled_argument(std::string_view signature) {
    signature.remove_prefix(signature.find("= ") + 2);
    return signature.substr(0, signature.find_first_of(";]"));
}
} // namespace detail

/// A class's name as content spells it. The class need only be declared.
template <class T> constexpr std::string_view type_name() {
    std::string_view name = detail::spelled_argument(__PRETTY_FUNCTION__);
    for (std::string_view scope : {"engine::", "{anonymous}::"})
        if (name.starts_with(scope)) name.remove_prefix(scope.size());
    return name;
}

/// An enumerator's name, or nothing for a value that has none.
template <auto Value> constexpr std::string_view enumerator_name() {
    const std::string_view name = detail::spelled_argument(__PRETTY_FUNCTION__);
    return name.starts_with('(') ? std::string_view() : name.substr(name.rfind(':') + 1);
}

} // namespace engine
