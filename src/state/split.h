// Splitting a text at every occurrence of a separator.
#pragma once

#include <string_view>
#include <vector>

namespace state {

// The pieces between the separators, empty pieces kept (an empty text is one empty piece); they
// view `text`, which must outlive them. The separator is not empty.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator);

}  // namespace state
