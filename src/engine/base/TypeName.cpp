/*
 * Turns mangled type names into readable ones and cuts off their scopes.
 */
#include "engine/base/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Engine {

std::string FullTypeName(const std::type_info& type) {
    // The demangled buffer comes from malloc, so `free` has to release it. On failure it is null
    // and the mangled name serves instead.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

std::string ShortTypeName(const std::type_info& type) {
    return std::string(WithoutScope(FullTypeName(type)));
}

std::string_view WithoutScope(std::string_view fullName) {
    // Searching backwards from the first '<' leaves scopes inside template arguments alone:
    // "A::B<C::D>" gives "B<C::D>".
    const std::size_t separator = fullName.rfind("::", fullName.find('<'));
    return separator == std::string_view::npos ? fullName : fullName.substr(separator + 2);
}

}  // namespace Engine
