#pragma once

#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace engine {

// Where casts from objects of one type land: the same question about two objects of the same most-derived type has
// the same answer, so it is worked out once and then looked up. Used on one thread only.
class CastAnswers {
 public:
  static constexpr std::ptrdiff_t kFails = PTRDIFF_MIN;

  // The offset of the target within an object of the type, or kFails; false when the type has not been asked about.
  bool Find(const std::type_info& type, std::ptrdiff_t& offset) const;
  void Add(const std::type_info& type, std::ptrdiff_t offset);

 private:
  struct Answer {
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = 0;
  };

  size_t SlotOf(const std::type_info& type) const;

  std::vector<Answer> answers_;  // open addressed, at most half full
  size_t count_ = 0;
};

// dynamic_cast<To*>(object), for casts asked so often that finding the answer among the bases each time shows: the
// lookups of components, and the walks over the scene that every drawn frame makes. No type here has virtual bases, so
// a target lies at the same offset in every object of one type.
template <class To, class From>
To* CachedCast(From* object) {
  if (!object) return nullptr;
  thread_local CastAnswers answers;
  const auto* bytes = reinterpret_cast<const char*>(object);
  const std::type_info& type = typeid(*object);
  std::ptrdiff_t offset = 0;
  if (!answers.Find(type, offset)) {
    To* cast = dynamic_cast<To*>(object);
    offset = cast ? reinterpret_cast<const char*>(cast) - bytes : CastAnswers::kFails;
    answers.Add(type, offset);
  }
  return offset == CastAnswers::kFails ? nullptr : reinterpret_cast<To*>(const_cast<char*>(bytes) + offset);
}

inline size_t CastAnswers::SlotOf(const std::type_info& type) const {
  const auto key = reinterpret_cast<uintptr_t>(&type);
  return static_cast<size_t>((key >> 4) * 0x9E3779B97F4A7C15ull >> 20) & (answers_.size() - 1);
}

inline bool CastAnswers::Find(const std::type_info& type, std::ptrdiff_t& offset) const {
  if (answers_.empty()) return false;
  for (size_t slot = SlotOf(type);; slot = (slot + 1) & (answers_.size() - 1)) {
    const Answer& answer = answers_[slot];
    if (!answer.type) return false;
    if (answer.type == &type) {
      offset = answer.offset;
      return true;
    }
  }
}

inline void CastAnswers::Add(const std::type_info& type, std::ptrdiff_t offset) {
  if (2 * (count_ + 1) > answers_.size()) {
    std::vector<Answer> old = std::move(answers_);
    answers_.assign(old.empty() ? 64 : 2 * old.size(), {});
    count_ = 0;
    for (const Answer& answer : old) {
      if (answer.type) Add(*answer.type, answer.offset);
    }
  }
  size_t slot = SlotOf(type);
  while (answers_[slot].type) slot = (slot + 1) & (answers_.size() - 1);
  answers_[slot] = {&type, offset};
  ++count_;
}

}  // namespace engine
