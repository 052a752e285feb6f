#pragma once

#include <algorithm>
#include <climits>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <numeric>
#include <random>
#include <ranges>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Core/Random.h"

namespace Geartide {

// Random choices over sequences and weight tables, and two index lookups. Draws come from the
// engine's shared random source (integers with an exclusive maximum, floats with both ends
// included). "Default" is the element type's value-initialised value: null for pointers, zero for
// numbers.
class ArrayExtensions {
public:
    ArrayExtensions() = delete;

    template <std::ranges::input_range R>
    using Element = std::ranges::range_value_t<R>;

    // A uniformly drawn element; default for an empty sequence (nothing is drawn then). Random
    // access sequences are indexed, others counted and then walked.
    template <std::ranges::forward_range R>
    static Element<R> Random(const R& sequence) {
        const auto count = static_cast<int>(std::ranges::distance(sequence));
        if (count < 1) return Element<R>{};
        const int r = Engine::Random::Range(0, count);
        return *std::ranges::next(std::ranges::begin(sequence), r);
    }

    // amount picks; with unique, distinct positions (all elements in their order when amount is
    // not smaller than the count).
    template <std::ranges::forward_range R>
    static std::vector<Element<R>> RandomRange(const R& sequence, int amount, bool unique) {
        std::vector<Element<R>> picks;
        if (!unique) {
            for (int i = 0; i < amount; ++i) picks.push_back(Random(sequence));
            return picks;
        }
        const auto count = static_cast<int>(std::ranges::distance(sequence));
        if (amount >= count) {
            picks.assign(std::ranges::begin(sequence), std::ranges::end(sequence));
            return picks;
        }
        std::vector<int> indices(static_cast<std::size_t>(count));
        std::iota(indices.begin(), indices.end(), 0);
        const auto shuffled = Shuffle(indices);
        for (int i = 0; i < amount; ++i) {
            picks.push_back(*std::ranges::next(std::ranges::begin(sequence), shuffled[static_cast<std::size_t>(i)]));
        }
        return picks;
    }

    // A new list of the elements in random order; the sequence is not changed. Uses a generator
    // of its own, seeded afresh from the shared source for each call (so seeded runs repeat).
    template <std::ranges::input_range R>
    static std::vector<Element<R>> Shuffle(const R& sequence) {
        std::vector<Element<R>> items(std::ranges::begin(sequence), std::ranges::end(sequence));
        std::mt19937 generator(Engine::Random::NextUInt());
        std::vector<std::pair<uint32_t, std::size_t>> keyed;
        keyed.reserve(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) keyed.emplace_back(static_cast<uint32_t>(generator() >> 1), i);
        std::ranges::stable_sort(keyed, {}, &std::pair<uint32_t, std::size_t>::first);
        std::vector<Element<R>> out;
        out.reserve(items.size());
        for (const auto& [key, index] : keyed) out.push_back(std::move(items[index]));
        return out;
    }

    // array[index], or default outside the array.
    template <std::ranges::random_access_range R>
    static Element<R> AtIndex(const R& array, int index) {
        if (index < 0 || index >= static_cast<int>(std::ranges::size(array))) return Element<R>{};
        return std::ranges::begin(array)[index];
    }

    // The first index holding an equal element; -1 when none does.
    template <std::ranges::input_range R>
    static int IndexOf(const R& array, const Element<R>& element) {
        int i = 0;
        for (const auto& e : array) {
            if (e == element) return i;
            ++i;
        }
        return -1;
    }

    // An index drawn with probability proportional to its weight; the number of weights when no
    // index is reached (all weights 0). Throws std::overflow_error when the sum leaves 32 bits.
    template <std::ranges::input_range R>
        requires std::same_as<Element<R>, int32_t>
    static int WeightBasedRandomIndex(const R& weights) {
        std::vector<int32_t> list(std::ranges::begin(weights), std::ranges::end(weights));
        int32_t total = 0;
        for (int32_t w : list) total = CheckedAdd(total, w);
        int32_t r = Engine::Random::Range(0, total);
        for (std::size_t i = 0; i < list.size(); ++i) {
            r -= list[i];
            if (r < 0) return static_cast<int>(i);
        }
        return static_cast<int>(list.size());
    }

    // The same with float weights and a float draw in [0, total], both ends included.
    template <std::ranges::input_range R>
        requires std::same_as<Element<R>, float>
    static int WeightBasedRandomIndex(const R& weights) {
        std::vector<float> list(std::ranges::begin(weights), std::ranges::end(weights));
        float total = 0;
        for (float w : list) total += w;
        float r = Engine::Random::Range(0.0f, total);
        for (std::size_t i = 0; i < list.size(); ++i) {
            r -= list[i];
            if (r < 0) return static_cast<int>(i);
        }
        return static_cast<int>(list.size());
    }

    // A key of a map (any range of key-weight pairs, walked in its order) drawn with probability
    // proportional to its weight; the key type's default when none is reached.
    template <std::ranges::input_range M>
        requires requires(const Element<M>& entry) {
            entry.first;
            { entry.second } -> std::convertible_to<int32_t>;
        }
    static std::remove_cvref_t<decltype(std::declval<Element<M>>().first)> WeightBasedRandomIndex(const M& map) {
        using Key = std::remove_cvref_t<decltype(std::declval<Element<M>>().first)>;
        int32_t total = 0;
        for (const auto& entry : map) total = CheckedAdd(total, static_cast<int32_t>(entry.second));
        int32_t r = Engine::Random::Range(0, total);
        for (const auto& entry : map) {
            r -= static_cast<int32_t>(entry.second);
            if (r < 0) return entry.first;
        }
        return Key{};
    }

    // A draw in [0, totalWeight) walked over the weights: true with the index reached, else false
    // with -1. The caller's total is not checked against the weights.
    template <std::ranges::input_range R>
        requires std::same_as<Element<R>, int32_t>
    static bool TryGetWeightBasedRandomIndex(const R& weights, int32_t totalWeight, int& resultIndex) {
        int32_t r = Engine::Random::Range(0, totalWeight);
        int i = 0;
        for (int32_t w : weights) {
            r -= w;
            if (r < 0) {
                resultIndex = i;
                return true;
            }
            ++i;
        }
        resultIndex = -1;
        return false;
    }

private:
    static int32_t CheckedAdd(int32_t a, int32_t b) {
        int32_t sum = 0;
        if (__builtin_add_overflow(a, b, &sum)) throw std::overflow_error("Arithmetic operation resulted in an overflow.");
        return sum;
    }
};

}  // namespace Geartide
