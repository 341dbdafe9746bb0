// The shuffle that orders players, locations and questions.
#pragma once

#include <algorithm>
#include <iterator>

namespace RandomExtensions {

// Fisher-Yates, from the last position down. `generator.Next(n)` gives an integer from 0 to n - 1.
template <class Generator, class Range>
void Shuffle(Generator& generator, Range& range)
{
    const auto first = std::begin(range);
    for (int n = static_cast<int>(std::size(range)); n > 1; --n)
        std::iter_swap(first + (n - 1), first + generator.Next(n));
}

} // namespace RandomExtensions
