/*
 * Keeps the one list of component types, looked up by name or by C++ type. The name map owns each
 * entry and the type map only points at it, so insert fills both together.
 */
#include "engine/scene/ComponentRegistry.h"

namespace engine {

ComponentRegistry& ComponentRegistry::instance() {
    static ComponentRegistry registry;
    return registry;
}

void ComponentRegistry::insert(std::unique_ptr<ComponentType> type) {
    if (const auto it = byName_.find(type->name()); it != byName_.end()) {
        if (it->second->type() == type->type()) {
            return;  // registering the same type again changes nothing
        }
        throw DuplicateKeyError("A component type named '" + type->name() +
                                "' is registered already.");
    }
    // Taken before the move below empties type; the entry itself stays where it is, so the pointer
    // remains good.
    byType_[type->type()] = type.get();
    byName_.emplace(type->name(), std::move(type));
}

const ComponentType* ComponentRegistry::find(std::string_view name) const {
    const auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

const ComponentType* ComponentRegistry::find(std::type_index type) const {
    const auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

}  // namespace engine
