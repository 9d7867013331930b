/*
 * Checks a component that shows one of its child objects at a time, chosen by index. The index can
 * come from the setter, from a random choice or from an edit that bypasses the setter, and in each
 * case an index outside the list ends up on the last child. The cases build a sequence, step the
 * driver once so that it starts, then compare the visible children, the change event and the
 * console. A list of saved components, read by index and type, is covered as well.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/LoadContext.h"
#include "tests/src/gametoolkit/SequenceFixture.h"

namespace VeskUtils::Visual::test {
namespace {

using Indices = std::vector<int>;

class ObjectSequenceTest : public SequenceFixture {};

// One call of the setter on three children. The child expected to end up visible is 2 both for 7
// and for -1, so a negative index also counts as past the end.
struct IndexCase {
    const char* name;
    int asked;
    bool asUnsigned;
    int used;
    const char* warning;  // "" for none

    friend void PrintTo(const IndexCase& c, std::ostream* os) { *os << c.name; }
};

class SetIndexTest : public SequenceFixture, public testing::WithParamInterface<IndexCase> {};

TEST_P(SetIndexTest, AnIndexPastTheLastChildShowsTheLastOneWithOneWarning) {
    const IndexCase& c = GetParam();
    ObjectSequence& s = sequence("Pictures", 3);
    // The sequence has to start before the listener is added and the index set, because starting
    // makes its own choice of child and would replace an earlier one.
    driver.step();
    std::vector<unsigned int> changes;
    s.CurrentChildChanged.add([&](ObjectSequence& from, unsigned int index) {
        EXPECT_EQ(&from, &s);
        changes.push_back(index);
    });

    // A -1 has to be passed as a signed int, or the warning would name a huge number instead of
    // -1.
    if (c.asUnsigned) {
        s.setCurrentChildIndex(static_cast<unsigned int>(c.asked));
    } else {
        s.setCurrentChildIndex(c.asked);
    }

    EXPECT_EQ(shown(s), Indices{c.used});
    EXPECT_EQ(s.CurrentChildIndex(), static_cast<unsigned int>(c.used));
    EXPECT_EQ(s.CurrentChild().get(), s.children[c.used].get());
    // Listeners are told once, and with the index really used: asking for 7 reports 2.
    EXPECT_EQ(changes, std::vector<unsigned int>{static_cast<unsigned int>(c.used)});
    const std::string warning = c.warning;
    EXPECT_EQ(console.count("Cannot set current sprite index"), warning.empty() ? 0u : 1u);
    if (!warning.empty()) {
        EXPECT_TRUE(console.contains(warning)) << console.entries().front().message;
    }
    // A further frame must not undo the choice.
    driver.step();
    EXPECT_EQ(shown(s), Indices{c.used});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SetIndexTest,
    testing::Values(IndexCase{"InRange", 1, false, 1, ""}, IndexCase{"Last", 2, false, 2, ""},
                    IndexCase{"PastTheEnd", 7, false, 2,
                              "Cannot set current sprite index to 7, using 2 instead!"},
                    IndexCase{"PastTheEndUnsigned", 7, true, 2,
                              "Cannot set current sprite index to 7, using 2 instead!"},
                    IndexCase{"Negative", -1, false, 2,
                              "Cannot set current sprite index to -1, using 2 instead!"}),
    [](const auto& info) { return info.param.name; });

TEST_F(ObjectSequenceTest, StartingShowsTheFirstChildAlone) {
    ObjectSequence& s = sequence("Pictures", 3);
    // Before the first frame all children are still visible; the others are switched off only when
    // the sequence starts.
    EXPECT_EQ(shown(s), (Indices{0, 1, 2}));
    driver.step();
    EXPECT_EQ(shown(s), Indices{0});
}

TEST_F(ObjectSequenceTest, SettingTheShownChildAgainLeavesEveryChildAsItIs) {
    ObjectSequence& s = sequence("Pictures", 3);
    driver.step();
    s.setCurrentChildIndex(1);
    // Adds up the enable and disable calls of each child, so a child switched off and on again
    // within one call is noticed even though it looks the same afterwards.
    const auto switches = [&] {
        std::vector<int> counts;
        for (int i = 0; i < 3; ++i) {
            counts.push_back(counter(s, i).enables + counter(s, i).disables);
        }
        return counts;
    };
    const std::vector<int> before = switches();
    int changes = 0;
    s.CurrentChildChanged.add([&](ObjectSequence&, unsigned int) { ++changes; });

    s.setCurrentChildIndex(1);
    driver.step();

    EXPECT_EQ(switches(), before);
    EXPECT_EQ(shown(s), Indices{1});
    // The event is raised even though the index is the same and no child was switched; the frame
    // after it adds no second one.
    EXPECT_EQ(changes, 1);
}

TEST_F(ObjectSequenceTest, AnIndexEditedWithoutTheSetterIsShownAndClampedOnTheNextFrame) {
    const auto* type = engine::ComponentRegistry::instance().find("ObjectSequence");
    ASSERT_NE(type, nullptr);
    for (const auto& [edited, used] : {std::pair{1, 1}, std::pair{9, 2}}) {
        ObjectSequence& s = sequence("Pictures" + std::to_string(edited), 3);
        driver.step();
        engine::LoadContext context("editor");
        // Reading the field through the registry changes the index without the setter, so child 0
        // stays visible until the next frame compares the index with what is shown.
        type->read(engine::Json{{"_currentChild", edited}}, s, context);
        EXPECT_EQ(shown(s), Indices{0});

        driver.step();

        EXPECT_EQ(shown(s), Indices{used}) << edited;
        EXPECT_EQ(s.CurrentChildIndex(), static_cast<unsigned int>(used));
    }
    // On this path 9 becomes 2 silently; the warning belongs to the setter.
    EXPECT_EQ(console.count("Cannot set current sprite index"), 0u);
}

TEST_F(ObjectSequenceTest, StartRandomShowsAUniformlyChosenChild) {
    std::set<unsigned int> seen;
    // With a uniform choice among three children, the chance that one is missing after 30 starts
    // is about 3 * (2/3)^30, or 0.002 percent. The seeds are fixed, so the outcome is the same on
    // each run.
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        engine::Random::initState(seed);
        ObjectSequence& s = sequence("Random" + std::to_string(seed), 3);
        // Must be set before the step, because the random choice is made when the sequence starts.
        s.startRandom = true;
        driver.step();
        EXPECT_EQ(shown(s), Indices{static_cast<int>(s.CurrentChildIndex())});
        seen.insert(s.CurrentChildIndex());
    }
    EXPECT_EQ(seen, (std::set<unsigned int>{0, 1, 2}));
    EXPECT_TRUE(console.entries().empty());
}

TEST_F(ObjectSequenceTest, ARandomChildGoesThroughTheSetter) {
    engine::Random::initState(7);
    ObjectSequence& s = sequence("Pictures", 4);
    driver.step();
    std::vector<unsigned int> changes;
    s.CurrentChildChanged.add(
        [&](ObjectSequence&, unsigned int index) { changes.push_back(index); });
    s.setRandomCurrentChildIndex();
    // Asserted rather than expected, because changes[0] is read next. One recorded event shows
    // that the random choice raised it just as a direct call does.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(shown(s), Indices{static_cast<int>(changes[0])});
}

// Without children there is nothing to show or hand out: the index stays 0 instead of running
// off the list.
TEST_F(ObjectSequenceTest, ASequenceWithoutChildrenShowsNothingAndKeepsIndexZero) {
    ObjectSequence& s = sequence("Empty", 0);
    driver.step();
    // An empty list has no last index, and a plain size - 1 would wrap round in unsigned
    // arithmetic, so the fallback is 0.
    s.setCurrentChildIndex(3);
    s.setRandomCurrentChildIndex();
    driver.step();
    EXPECT_EQ(s.CurrentChildIndex(), 0u);
    EXPECT_FALSE(s.CurrentChild());
    EXPECT_EQ(s.GetSavedComponentAt<EnableCounter>(0), nullptr);
    EXPECT_TRUE(console.contains("Cannot set current sprite index to 3, using 0 instead!"));
}

TEST_F(ObjectSequenceTest, SavedComponentsAreReadByIndexAndType) {
    ObjectSequence& s = sequence("Pictures", 3);
    // Entry i holds the component of child i, so one index means the same in both lists.
    for (const auto& child : s.children) {
        s.SavedComponents.emplace_back(child->getComponent<EnableCounter>());
    }
    driver.step();

    EXPECT_EQ(s.GetSavedComponentAt<EnableCounter>(1), &counter(s, 1));
    EXPECT_TRUE(console.entries().empty());

    // Past the end, the last saved component is returned with a warning, not null: 5 becomes 2 for
    // three entries.
    EXPECT_EQ(s.GetSavedComponentAt<EnableCounter>(5), &counter(s, 2));
    EXPECT_EQ(console.messages(engine::LogType::Warning),
              std::vector<std::string>{"Cannot get saved compoment 5, using 2 instead!"});

    console.clear();
    // A stored component of another type gives null and an error, so callers have to be ready for
    // null even with a valid index.
    EXPECT_EQ(s.GetSavedComponentAt<ObjectSequence>(0), nullptr);
    EXPECT_EQ(console.messages(engine::LogType::Error),
              std::vector<std::string>{"Type missmatch, returning null"});

    // The current component follows the index of the visible child.
    s.setCurrentChildIndex(2);
    EXPECT_EQ(s.GetCurrentSavedComponent<EnableCounter>(), &counter(s, 2));
}

}  // namespace
}  // namespace VeskUtils::Visual::test
