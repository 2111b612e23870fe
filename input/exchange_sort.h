// The exchange sort of the input reader's lists.
#pragma once

#include <utility>

namespace quarn {

// Sorts entries 1..n of a 1-based array ascending by key: for i = 1..n-1 and j = i+1..n,
// entries i and j are exchanged when key(j) is strictly less than key(i).
template <class Array, class Key>
void Exchange_Sort(Array& a, int n, Key key) {
    for (int i = 1; i <= n - 1; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (key(a(j)) < key(a(i))) std::swap(a(i), a(j));
}

}  // namespace quarn
