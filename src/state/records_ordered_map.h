// OrderedMap: the map type of every record; it keeps insertion order (bag order, chest order).
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace state {

// Entries stay in the order they were first inserted: a new key is appended, assigning to an
// existing key keeps its place, and erasing keeps the order of the rest. Keys must not be changed
// through an iterator.
//
// A map of a few entries (a bag of 18, six benches) is searched in place; from kIndexFrom entries
// on a hash index of the positions is kept too, so that a save with a bag of many thousands of
// entries reads in linear time.
template <class K, class V>
class OrderedMap {
 public:
  using key_type = K;
  using mapped_type = V;
  using value_type = std::pair<K, V>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  static constexpr std::size_t kIndexFrom = 16;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& e : entries) insert_or_assign(e.first, e.second);
  }

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void clear() {
    entries_.clear();
    index_.clear();
  }
  void reserve(std::size_t n) {
    entries_.reserve(n);
    if (n >= kIndexFrom) index_.reserve(n);
  }

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

  iterator find(const K& key) { return entries_.begin() + static_cast<std::ptrdiff_t>(Position(key)); }
  const_iterator find(const K& key) const {
    return entries_.begin() + static_cast<std::ptrdiff_t>(Position(key));
  }
  bool contains(const K& key) const { return Position(key) != entries_.size(); }
  std::size_t count(const K& key) const { return contains(key) ? 1 : 0; }

  V& at(const K& key) {
    auto it = find(key);
    if (it == end()) throw std::out_of_range("OrderedMap::at: no such key");
    return it->second;
  }
  const V& at(const K& key) const {
    auto it = find(key);
    if (it == end()) throw std::out_of_range("OrderedMap::at: no such key");
    return it->second;
  }

  // Appends a value-initialised entry when the key is missing.
  V& operator[](const K& key) { return try_emplace(key).first->second; }

  // Appends when the key is missing; otherwise leaves the map unchanged.
  template <class... Args>
  std::pair<iterator, bool> try_emplace(const K& key, Args&&... args) {
    const std::size_t at = PlaceFor(key);
    if (at != entries_.size()) return {begin() + static_cast<std::ptrdiff_t>(at), false};
    try {
      entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                            std::forward_as_tuple(std::forward<Args>(args)...));
    } catch (...) {
      index_.clear();  // it already named the place; searching in place is always right
      throw;
    }
    Appended();
    return {entries_.end() - 1, true};
  }

  // Replaces the value in place when the key exists, else appends.
  template <class M>
  std::pair<iterator, bool> insert_or_assign(const K& key, M&& value) {
    return Assign(key, std::forward<M>(value));
  }
  // The same, taking the key over (the reader's keys are made for the map).
  template <class M>
  std::pair<iterator, bool> insert_or_assign(K&& key, M&& value) {
    return Assign(std::move(key), std::forward<M>(value));
  }

  std::size_t erase(const K& key) {
    auto it = find(key);
    if (it == end()) return 0;
    erase(it);
    return 1;
  }
  iterator erase(const_iterator pos) {
    const auto at = static_cast<std::size_t>(pos - entries_.cbegin());
    if (!index_.empty()) index_.erase(pos->first);
    auto next = entries_.erase(pos);
    // The entries behind the erased one moved up by one place.
    if (!index_.empty())
      for (std::size_t i = at; i < entries_.size(); ++i) index_[entries_[i].first] = i;
    return next;
  }

  // Equal when both hold the same entries in the same order.
  friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.entries_ == b.entries_; }

 private:
  // The place of the key, or size() when it is missing.
  std::size_t Position(const K& key) const {
    if (!index_.empty()) {
      auto it = index_.find(key);
      return it == index_.end() ? entries_.size() : it->second;
    }
    const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const value_type& e) { return e.first == key; });
    return static_cast<std::size_t>(it - entries_.begin());
  }

  // The place of the key, or size() when it is missing; an indexed map then already holds the
  // key at size() in its index, so that the entry appended next needs no second look-up.
  std::size_t PlaceFor(const K& key) {
    if (index_.empty()) return Position(key);
    return index_.try_emplace(key, entries_.size()).first->second;
  }

  template <class Key, class M>
  std::pair<iterator, bool> Assign(Key&& key, M&& value) {
    const std::size_t at = PlaceFor(key);
    if (at != entries_.size()) {
      entries_[at].second = std::forward<M>(value);
      return {begin() + static_cast<std::ptrdiff_t>(at), false};
    }
    try {
      entries_.emplace_back(std::forward<Key>(key), std::forward<M>(value));
    } catch (...) {
      index_.clear();  // it already named the place; searching in place is always right
      throw;
    }
    Appended();
    return {entries_.end() - 1, true};
  }

  // Indexes the entry just appended (PlaceFor has when the index exists), building the whole
  // index once the map is large enough.
  void Appended() {
    if (index_.empty() && entries_.size() >= kIndexFrom) {
      index_.reserve(entries_.size() * 2);
      for (std::size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].first, i);
    }
  }

  std::vector<value_type> entries_;
  // Key to position in entries_; empty while the map is smaller than kIndexFrom.
  std::unordered_map<K, std::size_t> index_;
};

}  // namespace state
