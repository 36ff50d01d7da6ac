/*
 * Changes and tests single flags by finding a key's word and bit; set, reset and flip all write
 * through Assign, which stores a word only when it differs.
 */
#include "framework/util/BitsSet.h"

namespace Korvel {

int BitsSet::key_2_idx_(int key, int& inner_idx) {
  // Keys count from 1 but bits from 0: key 30 is bit 29 of word 1, key 31 bit 0 of word 2.
  inner_idx = (key - 1) % UNIT_BIT_LEN;
  return (key - 1) / UNIT_BIT_LEN + 1;
}

int BitsSet::set(int key, int& val) { return Assign(key, true, val); }

int BitsSet::reset(int key, int& val) { return Assign(key, false, val); }

int BitsSet::flip(int key, int& val) { return Assign(key, !test(key), val); }

bool BitsSet::test(int key) const {
  int bit = 0;
  const int word = get_cur_val(key_2_idx_(key, bit));
  return (word & lshift(1, bit)) != 0;
}

int BitsSet::Assign(int key, bool isSet, int& val) {
  int bit = 0;
  const int index = key_2_idx_(key, bit);
  const int word = get_cur_val(index);
  val = isSet ? word | lshift(1, bit) : word & ~lshift(1, bit);
  // Clearing a flag never adds a word to the save.
  if (val != word) set_cur_val(index, val);
  return index;
}

}  // namespace Korvel
