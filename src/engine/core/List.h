#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Error.h"

namespace engine {

// The game's list: a vector that is counted and indexed with `int`, and throws on a bad index.
template <class T>
class List : public std::vector<T> {
  using Vector = std::vector<T>;

 public:
  using Vector::Vector;
  List() = default;
  List(Vector items) : Vector(std::move(items)) {}

  int Count() const { return static_cast<int>(this->size()); }
  bool HasIndex(long long index) const { return static_cast<size_t>(index) < this->size(); }

  decltype(auto) operator[](long long index) { return Vector::operator[](Checked(index)); }
  decltype(auto) operator[](long long index) const { return Vector::operator[](Checked(index)); }
  decltype(auto) front() { return (*this)[0]; }
  decltype(auto) front() const { return (*this)[0]; }
  decltype(auto) back() { return (*this)[Count() - 1]; }
  decltype(auto) back() const { return (*this)[Count() - 1]; }
  void pop_back() { RemoveAt(Count() - 1); }

  // The position of the first equal item, or -1.
  template <class U>
  int IndexOf(const U& item) const {
    const auto found = std::find(this->begin(), this->end(), item);
    return found == this->end() ? -1 : static_cast<int>(found - this->begin());
  }

  template <class U>
  bool Contains(const U& item) const {
    return IndexOf(item) >= 0;
  }

  // A copy of the first item that passes the test, or a default item.
  template <class Test>
  T Find(Test test) const {
    const auto found = std::find_if(this->begin(), this->end(), test);
    return found == this->end() ? T{} : *found;
  }

  template <class Test>
  bool Any(Test test) const {
    return std::any_of(this->begin(), this->end(), test);
  }

  // The items that pass the test, in order.
  template <class Test>
  List Where(Test test) const {
    List result;
    std::copy_if(this->begin(), this->end(), std::back_inserter(result), test);
    return result;
  }

  void Insert(int index, T item) {
    if (index != Count()) Checked(index);
    this->insert(this->begin() + index, std::move(item));
  }

  void Append(const List& other) {
    this->reserve(this->size() + other.size());
    std::copy_n(other.begin(), other.size(), std::back_inserter(*this));
  }

  void RemoveAt(int index) { this->erase(this->begin() + Checked(index)); }

  // Removes the first equal item; false when there is none.
  template <class U>
  bool Remove(const U& item) {
    const int index = IndexOf(item);
    if (index >= 0) RemoveAt(index);
    return index >= 0;
  }

  template <class Test>
  int RemoveIf(Test test) {
    return static_cast<int>(std::erase_if(static_cast<Vector&>(*this), test));
  }

  // Stable: items that compare equal keep their order.
  template <class Less = std::less<>>
  void Sort(Less less = {}) {
    std::stable_sort(this->begin(), this->end(), less);
  }

 private:
  size_t Checked(long long index) const {
    if (!HasIndex(index)) ThrowBadIndex(index, this->size());
    return static_cast<size_t>(index);
  }
};

}  // namespace engine
