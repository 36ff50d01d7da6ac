#pragma once

#include "engine/core/OrderedMap.h"

namespace Korvel {

// One flag for each key from 1 up, kept in a map of words that the caller owns and saves. Keys 1 to 30 are the bits
// of word 1, keys 31 to 60 those of word 2, and so on.
class BitsSet {
 public:
  static constexpr int UNIT_BIT_LEN = 30;

  explicit BitsSet(engine::OrderedMap<int, int>& datas) : set_(datas) {}

  // The index of the key's word; `inner_idx` receives its bit.
  static int key_2_idx_(int key, int& inner_idx);
  int get_cur_val(int out_idx) const { return set_.Get(out_idx); }
  void set_cur_val(int out_idx, int val) { set_[out_idx] = val; }

  // Each returns the index of the key's word, and gives the changed word in `val`.
  int set(int key, int& val);
  int reset(int key, int& val);
  int flip(int key, int& val);
  bool test(int key) const;

  static constexpr int lshift(int num, int i) { return num << (i & 31); }
  static constexpr int rshift(int num, int i) { return num >> (i & 31); }
  static constexpr int bor(int a, int b) { return a | b; }
  static constexpr int bxor(int a, int b) { return a ^ b; }
  static constexpr int band(int a, int b) { return a & b; }
  static constexpr int bnot(int num) { return ~num; }

 private:
  int Assign(int key, bool isSet, int& val);

  engine::OrderedMap<int, int>& set_;
};

}  // namespace Korvel
