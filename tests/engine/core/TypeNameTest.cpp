/*
 * Checks the readable type names the engine derives from C++ types. typeName gives the short form
 * without the type's own namespaces, while demangle turns a compiler symbol into the full name.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"

namespace outer::inner {
struct Plain {};
template <class T>
struct Box {};
}  // namespace outer::inner

namespace {
struct Local {};
}  // namespace

TEST(TypeName, DropsNamespacesButKeepsTemplateArguments) {
    EXPECT_EQ(engine::typeName<engine::Transform>(), "Transform");
    EXPECT_EQ(engine::typeName<outer::inner::Plain>(), "Plain");
    // Only the outer name loses its namespaces; the argument keeps its own.
    EXPECT_EQ(engine::typeName<outer::inner::Box<outer::inner::Plain>>(),
              "Box<outer::inner::Plain>");
    // An unnamed namespace is dropped as well.
    EXPECT_EQ(engine::typeName<Local>(), "Local");
    EXPECT_EQ(engine::typeName<int>(), "int");
}

TEST(TypeName, DemangleLeavesPlainTextAlone) {
    EXPECT_EQ(engine::demangle("not a symbol"), "not a symbol");
    EXPECT_EQ(engine::demangle(typeid(outer::inner::Plain).name()), "outer::inner::Plain");
}
