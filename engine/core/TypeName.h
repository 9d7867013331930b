#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// A compiler symbol as it reads in source ("engine::Transform"); the symbol itself when it is
// not a mangled name.
std::string demangle(const char* symbol);

// A type's own name without its namespaces or enclosing classes ("Transform", "List<a::B>").
std::string typeName(const std::type_info& type);

template <class T>
std::string typeName() {
    return typeName(typeid(T));
}

}  // namespace engine
