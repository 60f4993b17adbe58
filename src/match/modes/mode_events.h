// What the mode records share: event lists that every state block repeats
// (each event applies once, by its growing sequence number) and per-player
// tables kept for the whole match, which a long match or a hostile server
// must not grow without end.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <vector>

// True the first time `seq` is seen: it is above the highest applied so far,
// which it then becomes. A repeated or older event answers false.
bool seqFresh(int64_t& highest, int64_t seq);
bool seqFresh(int32_t& highest, int64_t seq);

// Appends `value`, dropping the oldest entries beyond `cap`.
template <class T>
void pushBounded(std::vector<T>& list, T value, size_t cap) {
  list.push_back(std::move(value));
  if (list.size() > cap) list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(list.size() - cap));
}

// A map that keeps at most Cap keys: adding one more drops the key added
// longest ago. Overwriting a key keeps its place in that order.
template <class K, class V, size_t Cap>
class BoundedMap {
 public:
  using Map = std::map<K, V>;

  V& operator[](const K& key) {
    auto it = map_.find(key);
    if (it != map_.end()) return it->second;
    if (map_.size() >= Cap) {
      map_.erase(order_.front());
      order_.pop_front();
    }
    order_.push_back(key);
    return map_[key];
  }
  typename Map::const_iterator find(const K& key) const { return map_.find(key); }
  size_t count(const K& key) const { return map_.count(key); }
  const V& at(const K& key) const { return map_.at(key); }
  typename Map::const_iterator begin() const { return map_.begin(); }
  typename Map::const_iterator end() const { return map_.end(); }
  size_t size() const { return map_.size(); }
  bool empty() const { return map_.empty(); }
  void clear() {
    map_.clear();
    order_.clear();
  }
  void erase(const K& key) {
    if (!map_.erase(key)) return;
    order_.erase(std::find(order_.begin(), order_.end(), key));
  }
  static constexpr size_t capacity() { return Cap; }

 private:
  Map map_;
  std::deque<K> order_;  // keys, oldest first
};
