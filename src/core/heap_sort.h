#pragma once

#include <cstddef>
#include <utility>
#include <vector>

// The clock's sort. It is not stable, and the order that it leaves ties in decides whether the day step or the logic
// step runs first. It is spelled out here so that this order does not depend on the standard library.
namespace jiaye::HeapSortrealize {

// Positions count from 1.
template <class T, class Greater>
void HeapAdjust(std::vector<T>& list, size_t position, size_t size, Greater greater) {
  while (position <= size / 2) {
    size_t largest = position;
    for (const size_t child : {2 * position, 2 * position + 1}) {
      if (child <= size && greater(list[child - 1], list[largest - 1])) largest = child;
    }
    if (largest == position) return;
    std::swap(list[position - 1], list[largest - 1]);
    position = largest;
  }
}

template <class T, class Greater>
void BuildHeap(std::vector<T>& list, Greater greater) {
  for (size_t position = list.size() / 2; position >= 1; --position) HeapAdjust(list, position, list.size(), greater);
}

template <class T, class Greater>
void HeapSort(std::vector<T>& list, Greater greater) {
  BuildHeap(list, greater);
  for (size_t last = list.size(); last > 1; --last) {
    std::swap(list.front(), list[last - 1]);
    HeapAdjust(list, 1, last - 1, greater);
  }
}

}  // namespace jiaye::HeapSortrealize
