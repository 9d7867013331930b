#pragma once

#include "engine/scene/FieldCodec.h"

namespace engine {

class Font;

// Scene files name fonts by resource path; null is none. A path with no usable font behind it
// leaves the field empty (the text draws nothing) and is reported once.
template <>
struct FieldCodec<Ref<Font>> {
    static void read(const Json& json, Ref<Font>& value, LoadContext& context);
    static void copy(const Ref<Font>& from, Ref<Font>& to, const CopyContext&) { to = from; }
};

}  // namespace engine
