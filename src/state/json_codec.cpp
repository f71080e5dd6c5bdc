// The JSON codec: a direct writer and a reader over nlohmann::json, both driven by the records'
// field lists.
#include "state/json_codec.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstddef>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "state/records_attr.h"
#include "state/records_combat.h"
#include "state/records_item.h"
#include "state/records_ordered_map.h"
#include "state/records_player.h"
#include "state/records_role.h"
#include "state/records_skill.h"

namespace state {

JsonError::JsonError(std::string path, std::string reason)
    : std::runtime_error(reason), path_(std::move(path)), reason_(std::move(reason)) {
  message_ = path_.empty() ? reason_ : path_ + ": " + reason_;
}

// A member name is joined to the path after it with ".", an index or key binds directly:
// "roles" + "[0]" + "mrLevelAttr" + "hpnAdd" reads roles[0].mrLevelAttr.hpnAdd.
void JsonError::Prepend(std::string segment) {
  if (!path_.empty() && path_.front() != '[') segment.push_back('.');
  path_.insert(0, segment);
  message_ = path_ + ": " + reason_;
}

void JsonError::PrependMember(std::string_view name) { Prepend(std::string(name)); }

void JsonError::PrependIndex(std::size_t index) {
  Prepend("[" + std::to_string(index) + "]");
}

void JsonError::PrependKey(std::string_view key) {
  std::string segment = "[\"";
  segment += key;
  segment += "\"]";
  Prepend(std::move(segment));
}

namespace {

// Floats are parsed straight into 32-bit floats (strtof), so the shortest text that the writer
// produces reads back to the very same value; going through double could round twice. Objects
// keep the text's order, which the ordered maps (bag order, chest order) depend on.
using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool,
                                  std::int64_t, std::uint64_t, float>;

// Writes into a buffer it grows itself: std::string's per-call capacity checks were most of the
// time of a full save.
class Writer {
 public:
  explicit Writer(std::size_t sizeHint) { buf_.resize(sizeHint); }

  int depth = 0;

  void Put(char c) {
    *Room(1) = c;
    ++pos_;
  }
  void Put(std::string_view s) {
    std::memcpy(Room(s.size()), s.data(), s.size());
    pos_ += s.size();
  }

  void NewLine() {
    const std::size_t n = 1 + static_cast<std::size_t>(depth) * 2;
    char* d = Room(n);
    d[0] = '\n';
    std::memset(d + 1, ' ', n - 1);
    pos_ += n;
  }

  // `,` when not the first, the line break and indentation, then "name": .
  void Key(std::string_view name, bool first) {
    const std::size_t indent = static_cast<std::size_t>(depth) * 2;
    char* d = Room(name.size() + indent + 6);
    char* start = d;
    if (!first) *d++ = ',';
    *d++ = '\n';
    std::memset(d, ' ', indent);
    d += indent;
    *d++ = '"';
    std::memcpy(d, name.data(), name.size());
    d += name.size();
    *d++ = '"';
    *d++ = ':';
    *d++ = ' ';
    pos_ += static_cast<std::size_t>(d - start);
  }

  void Int(std::int64_t value) {
    char* d = Room(24);
    pos_ += static_cast<std::size_t>(std::to_chars(d, d + 24, value).ptr - d);
  }

  void Float(float value) {
    if (!std::isfinite(value)) throw JsonError("", "not a finite number");
    // Whole values below 100000 in size: to_chars gives exactly their integer text (it turns to
    // the exponent form only when that is shorter), and the integer path is several times quicker.
    if (value != 0 && std::fabs(value) < 1e5f) {
      const auto whole = static_cast<std::int32_t>(value);
      if (static_cast<float>(whole) == value) {
        Int(whole);
        return;
      }
    }
    char* d = Room(32);
    // Without a format argument to_chars gives the shortest text that reads back to `value`.
    pos_ += static_cast<std::size_t>(std::to_chars(d, d + 32, value).ptr - d);
  }

  void String(std::string_view s);

  std::size_t size() const { return pos_; }
  std::string Take() {
    buf_.resize(pos_);
    return std::move(buf_);
  }

 private:
  char* Room(std::size_t n) {
    if (buf_.size() - pos_ < n) buf_.resize(std::max(buf_.size() * 2, pos_ + n));
    return buf_.data() + pos_;
  }

  std::string buf_;
  std::size_t pos_ = 0;
};

// Length of the UTF-8 sequence at s[i] (which is not ASCII), or 0 when it is not well formed.
std::size_t Utf8Length(std::string_view s, std::size_t i) {
  auto byte = [&](std::size_t k) -> unsigned {
    return i + k < s.size() ? static_cast<unsigned char>(s[i + k]) : 0u;
  };
  auto cont = [&](std::size_t k) { return (byte(k) & 0xC0u) == 0x80u; };
  const unsigned c = byte(0);
  if (c >= 0xC2 && c <= 0xDF) return cont(1) ? 2 : 0;
  if (c >= 0xE0 && c <= 0xEF) {
    const unsigned c1 = byte(1);
    if (c == 0xE0 && c1 < 0xA0) return 0;  // overlong
    if (c == 0xED && c1 > 0x9F) return 0;  // surrogate halves
    return cont(1) && cont(2) ? 3 : 0;
  }
  if (c >= 0xF0 && c <= 0xF4) {
    const unsigned c1 = byte(1);
    if (c == 0xF0 && c1 < 0x90) return 0;  // overlong
    if (c == 0xF4 && c1 > 0x8F) return 0;  // above U+10FFFF
    return cont(1) && cont(2) && cont(3) ? 4 : 0;
  }
  return 0;
}

void Writer::String(std::string_view s) {
  Put('"');
  std::size_t run = 0;  // start of the stretch that needs no escaping
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c >= 0x80) {
      const std::size_t n = Utf8Length(s, i);
      if (n == 0) throw JsonError("", "text is not valid UTF-8");
      i += n;
      continue;
    }
    if (c != '"' && c != '\\' && c >= 0x20) {
      ++i;
      continue;
    }
    Put(s.substr(run, i - run));
    switch (c) {
      case '"': Put("\\\""); break;
      case '\\': Put("\\\\"); break;
      case '\b': Put("\\b"); break;
      case '\f': Put("\\f"); break;
      case '\n': Put("\\n"); break;
      case '\r': Put("\\r"); break;
      case '\t': Put("\\t"); break;
      default: {
        static constexpr char kHex[] = "0123456789abcdef";
        Put("\\u00");
        Put(kHex[c >> 4]);
        Put(kHex[c & 0xF]);
      }
    }
    run = ++i;
  }
  Put(s.substr(run));
  Put('"');
}

std::string Describe(const Json& j) {
  if (j.is_number()) return "the number " + j.dump();
  const std::string name = j.type_name();
  if (name == "array" || name == "object") return "an " + name;
  return name == "null" ? "null" : "a " + name;
}

[[noreturn]] void TypeError(const char* expected, const Json& j) {
  throw JsonError("", std::string("expected ") + expected + ", found " + Describe(j));
}

template <class I>
I ReadInteger(const Json& j, const char* expected) {
  if (j.type() == Json::value_t::number_integer) {
    const auto v = j.get<std::int64_t>();
    if (v < std::numeric_limits<I>::min() || v > std::numeric_limits<I>::max()) {
      TypeError(expected, j);
    }
    return static_cast<I>(v);
  }
  if (j.type() == Json::value_t::number_unsigned) {
    const auto v = j.get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(std::numeric_limits<I>::max())) TypeError(expected, j);
    return static_cast<I>(v);
  }
  TypeError(expected, j);
}

template <class T>
struct Codec;

struct FieldProbe {
  template <class N, class M>
  void operator()(const N&, const M&) {}
};

template <class T>
concept Record = requires(FieldProbe& probe) { T::Fields(probe); };

template <>
struct Codec<bool> {
  static bool Omit(bool v) { return !v; }
  static void Write(Writer& w, bool v) {
    w.Put(v ? std::string_view("true") : std::string_view("false"));
  }
  static void Read(const Json& j, bool& v) {
    if (!j.is_boolean()) TypeError("true or false", j);
    v = j.get<bool>();
  }
};

template <>
struct Codec<std::int32_t> {
  static bool Omit(std::int32_t v) { return v == 0; }
  static void Write(Writer& w, std::int32_t v) { w.Int(v); }
  static void Read(const Json& j, std::int32_t& v) {
    v = ReadInteger<std::int32_t>(j, "a 32-bit integer");
  }
};

template <>
struct Codec<std::int64_t> {
  static bool Omit(std::int64_t v) { return v == 0; }
  static void Write(Writer& w, std::int64_t v) { w.Int(v); }
  static void Read(const Json& j, std::int64_t& v) {
    v = ReadInteger<std::int64_t>(j, "a 64-bit integer");
  }
};

template <>
struct Codec<float> {
  // -0.0 equals 0 and is left out too; it reads back as 0.
  static bool Omit(float v) { return v == 0.0f; }
  static void Write(Writer& w, float v) { w.Float(v); }
  static void Read(const Json& j, float& v) {
    switch (j.type()) {
      case Json::value_t::number_float: v = j.get<float>(); break;
      case Json::value_t::number_integer: v = static_cast<float>(j.get<std::int64_t>()); break;
      case Json::value_t::number_unsigned: v = static_cast<float>(j.get<std::uint64_t>()); break;
      default: TypeError("a number", j);
    }
  }
};

template <>
struct Codec<std::string> {
  static bool Omit(const std::string&) { return false; }
  static void Write(Writer& w, const std::string& v) { w.String(v); }
  static void Read(const Json& j, std::string& v) {
    if (!j.is_string()) TypeError("a text", j);
    v = j.get_ref<const std::string&>();
  }
};

template <class T>
struct Codec<std::optional<T>> {
  static bool Omit(const std::optional<T>& v) { return !v.has_value(); }
  static void Write(Writer& w, const std::optional<T>& v) {
    if (v) {
      Codec<T>::Write(w, *v);
    } else {
      w.Put("null");
    }
  }
  static void Read(const Json& j, std::optional<T>& v) {
    if (j.is_null()) {
      v.reset();
      return;
    }
    if (!v) v.emplace();
    Codec<T>::Read(j, *v);
  }
};

template <class T>
struct Codec<std::shared_ptr<T>> {
  static bool Omit(const std::shared_ptr<T>& v) { return v == nullptr; }
  static void Write(Writer& w, const std::shared_ptr<T>& v) {
    if (v) {
      Codec<T>::Write(w, *v);
    } else {
      w.Put("null");
    }
  }
  static void Read(const Json& j, std::shared_ptr<T>& v) {
    if (j.is_null()) {
      v.reset();
      return;
    }
    if (!v) v = std::make_shared<T>();
    Codec<T>::Read(j, *v);
  }
};

template <class T>
struct Codec<std::vector<T>> {
  static bool Omit(const std::vector<T>&) { return false; }
  static void Write(Writer& w, const std::vector<T>& v) {
    if (v.empty()) {
      w.Put("[]");
      return;
    }
    w.Put('[');
    ++w.depth;
    for (std::size_t i = 0; i < v.size(); ++i) {
      if (i > 0) w.Put(',');
      w.NewLine();
      try {
        Codec<T>::Write(w, v[i]);
      } catch (JsonError& e) {
        e.PrependIndex(i);
        throw;
      }
    }
    --w.depth;
    w.NewLine();
    w.Put(']');
  }
  static void Read(const Json& j, std::vector<T>& v) {
    if (!j.is_array()) TypeError("an array", j);
    v.clear();
    v.reserve(j.size());
    std::size_t i = 0;
    for (const Json& element : j) {
      T value{};
      try {
        Codec<T>::Read(element, value);
      } catch (JsonError& e) {
        e.PrependIndex(i);
        throw;
      }
      v.push_back(std::move(value));
      ++i;
    }
  }
};

// Map keys: texts as they are, integers as decimal text.
template <class K>
struct KeyCodec;

template <>
struct KeyCodec<std::string> {
  static void Write(Writer& w, const std::string& key) { w.String(key); }
  static std::string Read(const std::string& text) { return text; }
};

template <>
struct KeyCodec<std::int32_t> {
  static void Write(Writer& w, std::int32_t key) {
    w.Put('"');
    w.Int(key);
    w.Put('"');
  }
  static std::int32_t Read(const std::string& text) {
    std::int32_t key = 0;
    const char* end = text.data() + text.size();
    auto res = std::from_chars(text.data(), end, key);
    if (text.empty() || res.ec != std::errc() || res.ptr != end) {
      throw JsonError("", "map key \"" + text + "\" is not a 32-bit integer");
    }
    return key;
  }
};

template <class K, class V>
struct Codec<OrderedMap<K, V>> {
  static bool Omit(const OrderedMap<K, V>&) { return false; }
  static void Write(Writer& w, const OrderedMap<K, V>& m) {
    if (m.empty()) {
      w.Put("{}");
      return;
    }
    w.Put('{');
    ++w.depth;
    bool first = true;
    for (const auto& [key, value] : m) {
      if (!first) w.Put(',');
      first = false;
      w.NewLine();
      try {
        KeyCodec<K>::Write(w, key);
        w.Put(": ");
        Codec<V>::Write(w, value);
      } catch (JsonError& e) {
        if constexpr (std::is_same_v<K, std::string>) {
          e.PrependKey(key);
        } else {
          e.PrependKey(std::to_string(key));
        }
        throw;
      }
    }
    --w.depth;
    w.NewLine();
    w.Put('}');
  }
  static void Read(const Json& j, OrderedMap<K, V>& m) {
    if (!j.is_object()) TypeError("an object", j);
    m.clear();
    const auto& members = j.get_ref<const Json::object_t&>();
    m.reserve(members.size());
    for (const auto& [text, element] : members) {
      try {
        K key = KeyCodec<K>::Read(text);
        V value{};
        Codec<V>::Read(element, value);
        m.insert_or_assign(key, std::move(value));
      } catch (JsonError& e) {
        e.PrependKey(text);
        throw;
      }
    }
  }
};

// Writes the members of one record that do not hold their type's default. The visitor is
// instantiated per member type, not per member, which keeps the codec quick to compile.
template <class T>
struct MemberWriter {
  Writer& w;
  const T& record;
  bool any = false;

  template <class C, class M>
  void operator()(std::string_view name, M C::*member) {
    const M& value = record.*member;
    if (Codec<M>::Omit(value)) return;
    w.Key(name, !any);
    any = true;
    try {
      Codec<M>::Write(w, value);
    } catch (JsonError& e) {
      e.PrependMember(name);
      throw;
    }
  }
};

// Name to reader for one record type, built once from its field list. An entry holds a reader
// for the member's type and the member pointer itself, copied into a small buffer (member
// pointers are trivially copyable), so no code is generated per member.
template <class T>
class MemberReaders {
 public:
  struct Entry {
    void (*read)(T& record, const Json& j, const Entry& self);
    alignas(std::max_align_t) unsigned char member[2 * sizeof(void*)];
  };

  static const MemberReaders& Get() {
    static const MemberReaders table;
    return table;
  }

  const Entry* Find(std::string_view name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
  }

 private:
  template <class M>
  static void ReadMember(T& record, const Json& j, const Entry& self) {
    M T::*member;
    std::memcpy(&member, self.member, sizeof member);
    Codec<M>::Read(j, record.*member);
  }

  struct Collector {
    std::unordered_map<std::string_view, Entry>& entries;
    template <class C, class M>
    void operator()(std::string_view name, M C::*base) {
      M T::*member = base;  // a base class's member (UseItem's Item part) as one of T
      static_assert(sizeof member <= sizeof(Entry::member));
      Entry entry{&ReadMember<M>, {}};
      std::memcpy(entry.member, &member, sizeof member);
      entries.emplace(name, entry);
    }
  };

  MemberReaders() {
    Collector collector{entries_};
    T::Fields(collector);
  }

  std::unordered_map<std::string_view, Entry> entries_;
};

template <Record T>
struct Codec<T> {
  static bool Omit(const T&) { return false; }
  static void Write(Writer& w, const T& record) {
    w.Put('{');
    ++w.depth;
    MemberWriter<T> members{w, record};
    T::Fields(members);
    --w.depth;
    if (members.any) w.NewLine();
    w.Put('}');
  }
  static void Read(const Json& j, T& record) {
    if (!j.is_object()) TypeError("an object", j);
    const auto& readers = MemberReaders<T>::Get();
    for (const auto& [name, value] : j.get_ref<const Json::object_t&>()) {
      const auto* entry = readers.Find(name);
      if (entry == nullptr) continue;  // members of other versions are ignored
      try {
        entry->read(record, value, *entry);
      } catch (JsonError& e) {
        e.PrependMember(name);
        throw;
      }
    }
  }
};

}  // namespace

template <class T>
std::string ToJson(const T& value) {
  // A save is written many times a session; starting at the last size of this type's text spares
  // the regrowth (the hint is per instantiation, so small records keep small buffers).
  thread_local std::size_t sizeHint = 1024;
  Writer w(sizeHint);
  Codec<T>::Write(w, value);
  if (w.size() > sizeHint) sizeHint = w.size();
  return w.Take();
}

template <class T>
void FromJson(std::string_view text, T& out) {
  Json j;
  try {
    j = Json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::exception& e) {
    throw JsonError("", std::string("not valid JSON: ") + e.what());
  }
  Codec<T>::Read(j, out);
}

#define STATE_JSON_INSTANTIATE(T)                 \
  template std::string ToJson<T>(const T& value); \
  template void FromJson<T>(std::string_view text, T & out);

#define STATE_JSON_RECORD(R) \
  STATE_JSON_INSTANTIATE(R)  \
  STATE_JSON_INSTANTIATE(std::shared_ptr<R>)

// The definition resources are lists of these.
#define STATE_JSON_LIST(R)                   \
  STATE_JSON_INSTANTIATE(std::vector<R>) \
  STATE_JSON_INSTANTIATE(std::vector<std::shared_ptr<R>>)

STATE_JSON_RECORD(RoleAttr)
STATE_JSON_RECORD(EquipItem)
STATE_JSON_RECORD(Item)
STATE_JSON_RECORD(UseItem)
STATE_JSON_RECORD(ChestEntity)
STATE_JSON_RECORD(SkillEntity)
STATE_JSON_RECORD(SkillPro)
STATE_JSON_RECORD(RoleEquiping)
STATE_JSON_RECORD(RoleDiyAttr)
STATE_JSON_RECORD(MeRoleEntity)
STATE_JSON_RECORD(SkyEntity)
STATE_JSON_RECORD(Bag)
STATE_JSON_RECORD(CountManager)
STATE_JSON_RECORD(Fetter)
STATE_JSON_RECORD(MeAddAttr)
STATE_JSON_RECORD(PlayerEntity)
STATE_JSON_RECORD(ComboEntity)
STATE_JSON_RECORD(SuccessEntity)
STATE_JSON_RECORD(SkillData)
STATE_JSON_RECORD(EnemyData)
STATE_JSON_RECORD(PlayerData)
STATE_JSON_LIST(SkillEntity)
STATE_JSON_LIST(EnemyData)
STATE_JSON_LIST(Item)

#undef STATE_JSON_LIST
#undef STATE_JSON_RECORD
#undef STATE_JSON_INSTANTIATE

}  // namespace state
