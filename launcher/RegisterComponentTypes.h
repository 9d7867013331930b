#pragma once

namespace vesk {

// Every component type of the engine and the system that scene files may name.
void registerComponentTypes();

}  // namespace vesk
