#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <ranges>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/core/Random.h"

namespace VeskUtils::Common {

// Elements that can be shuffled in place: any array, span or list.
template <class R>
concept ShuffleableItems = std::ranges::random_access_range<R> && std::ranges::sized_range<R>;

template <class R>
concept ItemRange = std::ranges::input_range<R> && std::ranges::sized_range<R>;

template <class R>
using ItemOf = std::ranges::range_value_t<R>;

// Array helpers, among them a shuffle that can be replayed on a second array so that two arrays
// shuffled one after the other stay paired element by element.
class ArrayUtils {
public:
    // The swap partners of the last randomize or randomizeList, one per element; empty until
    // the first shuffle. Shared by every caller.
    inline static std::optional<std::vector<int>> lastOrder;

    // Swaps each position in turn with a random position of the whole array (not Fisher-Yates,
    // so that the recorded swaps replay the same permutation).
    template <ShuffleableItems R>
    static void randomize(R& array) {
        shuffle(array);
    }
    template <class T>
    static void randomizeList(std::vector<T>& list) {
        shuffle(list);
    }

    // Applies the last shuffle's swaps to another array of the same length.
    template <ShuffleableItems R>
    static void randomizeSameOrder(R& array) {
        replay(array, "You need to use randomize first to use randomizeSameOrder!",
               "The given array needs to be same length as previously randomized array!");
    }
    template <class T>
    static void randomizeListSameOrder(std::vector<T>& list) {
        replay(list, "You need to use randomize first to use randomizeListSameOrder!",
               "The given list needs to be same length as previously randomized list!");
    }

    template <ItemRange R>
    static void printArray(const R& array) {
        engine::Console::log(ArrayToString(array));
    }
    template <class T>
    static void printList(const std::vector<T>& list) {
        engine::Console::log(ArrayToString(list));
    }

    // Same length, and every element of the first occurs in the second (counts not compared).
    template <ItemRange A, ItemRange B>
    static bool compareArrays(const A& array1, const B& array2) {
        return std::ranges::size(array1) == std::ranges::size(array2) &&
               std::ranges::all_of(array1, [&](const auto& e) { return contains(array2, e); });
    }
    // Same length and equal position by position.
    template <ItemRange A, ItemRange B>
    static bool compareOrderedArrays(const A& array1, const B& array2) {
        return std::ranges::equal(array1, array2);
    }
    // The elements of the first, in its order and with its repetitions, that the second holds.
    template <ItemRange A, ItemRange B>
    static std::vector<ItemOf<A>> getCommonElements(const A& array1, const B& array2) {
        std::vector<ItemOf<A>> common;
        for (const auto& e : array1) {
            if (contains(array2, e)) {
                common.push_back(e);
            }
        }
        return common;
    }

    template <ItemRange R>
    static std::string ArrayToString(const R& array, std::string_view separator = ",") {
        std::ostringstream text;
        text << std::boolalpha;
        std::string_view between;
        for (const auto& e : array) {
            text << between << e;
            between = separator;
        }
        return text.str();
    }

    template <ItemRange R>
    static bool hasDuplicates(const R& array) {
        for (auto i = std::ranges::begin(array); i != std::ranges::end(array); ++i) {
            if (std::find(std::next(i), std::ranges::end(array), *i) != std::ranges::end(array)) {
                return true;
            }
        }
        return false;
    }

    template <ItemRange A, ItemRange B>
    static std::vector<ItemOf<A>> Concat(const A& array1, const B& array2) {
        std::vector<ItemOf<A>> joined(std::ranges::begin(array1), std::ranges::end(array1));
        joined.insert(joined.end(), std::ranges::begin(array2), std::ranges::end(array2));
        return joined;
    }

private:
    template <class R, class E>
    static bool contains(const R& items, const E& element) {
        return std::find(std::ranges::begin(items), std::ranges::end(items), element) !=
               std::ranges::end(items);
    }

    template <class R>
    static void shuffle(R& items) {
        const int n = static_cast<int>(std::ranges::size(items));
        std::vector<int> order(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            const int a = engine::Random::range(0, n);
            order[static_cast<std::size_t>(i)] = a;
            swapAt(items, i, a);
        }
        lastOrder = std::move(order);
    }

    template <class R>
    static void replay(R& items, const char* noShuffleMessage, const char* lengthMessage) {
        if (!lastOrder) {
            throw engine::InvalidOperationError(noShuffleMessage);
        }
        if (std::ranges::size(items) != lastOrder->size()) {
            throw engine::ArgumentError(lengthMessage);
        }
        for (std::size_t i = 0; i < lastOrder->size(); ++i) {
            swapAt(items, static_cast<int>(i), (*lastOrder)[i]);
        }
    }

    template <class R>
    static void swapAt(R& items, int i, int j) {
        auto first = std::ranges::begin(items);
        std::ranges::iter_swap(first + i, first + j);
    }
};

}  // namespace VeskUtils::Common
