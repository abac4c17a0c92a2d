#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace glimmora {

// Every piece between separators, the empty ones included.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string Replaced(std::string_view text, std::string_view from, std::string_view to);
std::string Lowercase(std::string_view text);
// Without the blanks at either end.
std::string_view Trimmed(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
// Letters and digits, and the characters in `kept`, stay; every other byte becomes %XX. The default suits a value in
// an address's query.
std::string PercentEncoded(std::string_view text, std::string_view kept = "-._~");
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

}  // namespace glimmora
