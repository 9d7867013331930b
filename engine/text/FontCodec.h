#pragma once

#include "engine/scene/FieldCodec.h"

namespace engine {

class Font;

// Scene files name fonts by resource path; null is none, a path with no font behind it fails.
template <>
struct FieldCodec<Ref<Font>> {
    static void read(const Json& json, Ref<Font>& value, LoadContext& context);
    static void copy(const Ref<Font>& from, Ref<Font>& to, const CopyContext&) { to = from; }
};

}  // namespace engine
