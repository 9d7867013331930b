/*
 * Makes readable type names out of C++ ABI symbols: typeName() demangles the symbol first and then
 * cuts off its qualification.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string demangle(const char* symbol) {
    int status = 0;
    // __cxa_demangle allocates the buffer with malloc, hence std::free as the deleter.
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(symbol, nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(symbol);
}

std::string typeName(const std::type_info& type) {
    const std::string full = demangle(type.name());
    // The last "::" outside template arguments ends the qualification.
    std::size_t start = 0;
    // In "engine::List<a::B>" the inner "::" sits at depth 1 and is passed over, so start stays 8
    // and "List<a::B>" remains.
    int depth = 0;
    for (std::size_t i = 0; i + 1 < full.size(); ++i) {
        const char c = full[i];
        if (c == '<' || c == '(') {
            ++depth;
        } else if (c == '>' || c == ')') {
            --depth;
        } else if (depth == 0 && c == ':' && full[i + 1] == ':') {
            start = i + 2;
        }
    }
    return full.substr(start);
}

}  // namespace engine
