// Test helpers that read what the screen shows: a label's text, all texts of a window, the
// windows open under a layer.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::testing {

// The text of the object at `path` (paths as in driver.h): an input field's text, else its own
// label's, else the first label below it (inactive objects too). Nothing when there is no such
// object or no label.
std::optional<std::string> ReadText(std::string_view path);

// The texts (as set, markup included) of every label drawn in the subtree, in draw order.
std::vector<std::string> Texts(std::string_view path);

// Names of the children of the object (the open windows under "BGMain"), in sibling order,
// leaving out those destroyed at the end of this frame.
std::vector<std::string> WindowsUnder(std::string_view name);

}  // namespace engine::testing
