// STATE_FIELD: one line of a record's field list, naming the JSON key after the member itself.
#pragma once

#include <string_view>

// Inside `template <class V> static void Fields(V& v) { using Self = Record; ... }` each
// STATE_FIELD(member) hands the visitor the member's name and pointer. The key is spelt once, by
// the member, so the save file cannot drift from the record (misspellings such as `glod` included).
#define STATE_FIELD(member) v(std::string_view(#member), &Self::member)
