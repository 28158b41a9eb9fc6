#pragma once

// Right-to-left scripts in controls laid out left to right. Both desktops
// draw a text in the direction of the control; a line whose first strong
// character is Hebrew or Arabic must read right to left as a whole, with its
// Latin words and its punctuation in their places, while the control keeps
// its alignment.

#include <string>
#include <string_view>

namespace text {

// The shown text with each line whose first strong character belongs to a
// right-to-left script wrapped in RIGHT-TO-LEFT EMBEDDING (U+202B) and POP
// DIRECTIONAL FORMATTING (U+202C). Other lines stay as they are.
std::u16string InReadingOrder(std::u16string_view shown);

}  // namespace text
