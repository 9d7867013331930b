/*
 * Checks two small containers and how they are read from JSON. MultiDimensionalArray is a row of
 * fixed length with checked indices, and a vector of rows is read as a table whose rows may differ
 * in length. ArrayWrapper takes its list from the "Items" key of an object. Reading goes through
 * FieldCodec, which fills the target passed to it, and the LoadContext supplies the file name for
 * errors.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/scene/FieldCodec.h"
#include "src/common/ArrayWrapper.h"
#include "src/common/MultiDimensionalArray.h"

namespace {

using VeskUtils::Common::ArrayWrapper;
using VeskUtils::Common::MultiDimensionalArray;

// A row type as games declare them, so that a list of rows is a jagged table.
struct IntRow : MultiDimensionalArray<int> {
    using MultiDimensionalArray::MultiDimensionalArray;
};

TEST(MultiDimensionalArray, HoldsAFixedNumberOfElementsInIndexOrder) {
    MultiDimensionalArray<int> row(3);
    EXPECT_EQ(row.Length(), 3);
    row[1] = 5;
    row[2] = 7;
    std::vector<int> seen;
    for (const int value : row) {
        seen.push_back(value);
    }
    // Element 0 was never written and reads as 0, so a new row starts with default values.
    EXPECT_EQ(seen, (std::vector<int>{0, 5, 7}));
    EXPECT_EQ(row.elements, seen);
}

TEST(MultiDimensionalArray, RefusesIndicesOutsideAndNegativeSizes) {
    MultiDimensionalArray<std::string> row(2);
    // For a row of two, 2 is the first index past the end and -1 the nearest one before the start.
    for (const int index : {-1, 2, 100}) {
        EXPECT_THROW(row[index], engine::ArgumentOutOfRangeError) << index;
    }
    // A negative size is refused, while zero is valid and gives an empty row.
    EXPECT_THROW(MultiDimensionalArray<int>(-1), engine::ArgumentOutOfRangeError);
    EXPECT_EQ(MultiDimensionalArray<int>(0).Length(), 0);
}

TEST(MultiDimensionalArray, AListOfRowsReadsAsAJaggedTable) {
    std::vector<IntRow> table;
    engine::LoadContext context("Table.json");
    engine::FieldCodec<std::vector<IntRow>>::read(engine::Json::parse("[[1, 2], [3], []]"), table,
                                                  context);
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[0].elements, (std::vector<int>{1, 2}));
    EXPECT_EQ(table[1].elements, (std::vector<int>{3}));
    EXPECT_EQ(table[2].Length(), 0);
}

TEST(MultiDimensionalArray, ABadCellNamesItsPlace) {
    std::vector<IntRow> table;
    engine::LoadContext context("Table.json");
    // Indices in the message count from zero, row first: the "x" is the second cell of the second
    // row, hence [1][1].
    EXPECT_THAT(
        [&] {
            engine::FieldCodec<std::vector<IntRow>>::read(engine::Json::parse(R"([[1], [2, "x"]])"),
                                                          table, context);
        },
        testing::ThrowsMessage<engine::FormatError>(
            testing::StrEq("Table.json: [1][1]: expected a number")));
}

TEST(ArrayWrapper, ReadsItsItemsFromAnObject) {
    ArrayWrapper<std::string> wrapper;
    engine::LoadContext context("Words.json");
    engine::FieldCodec<ArrayWrapper<std::string>>::read(
        engine::Json::parse(R"({"Items": ["ana", "are"]})"), wrapper, context);
    EXPECT_EQ(wrapper.Items, (std::vector<std::string>{"ana", "are"}));
}

}  // namespace
