/*
 * String helpers without shared state that work byte by byte. `Trimmed` returns a view into the
 * caller's text, which must outlive it; the others build new values.
 */
#include "engine/core/Text.h"

#include <cctype>

namespace glimmora {

std::vector<std::string> Split(std::string_view text, char separator) {
  // One empty piece to begin with, so an empty text gives one piece, and "a,,b" split at commas
  // gives "a", "" and "b".
  std::vector<std::string> pieces(1);
  for (const char letter : text) {
    if (letter == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += letter;
    }
  }
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string text;
  for (size_t i = 0; i < pieces.size(); ++i) text.append(i > 0 ? separator : "").append(pieces[i]);
  return text;
}

std::string Replaced(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` matches everywhere and would loop for ever, so it changes nothing. Inserted
  // text is not searched again: "aaa" with "aa" replaced by "b" gives "ba".
  for (size_t at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::string Lowercase(std::string_view text) {
  std::string lower(text);
  // `std::tolower` is undefined for most negative values, which a plain `char` may hold.
  for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return lower;
}

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  // For "  ab " the first is 2 and the last 3, so the length is 3 + 1 - 2 = 2.
  return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) { return Lowercase(a) == Lowercase(b); }

std::string PercentEncoded(std::string_view text, std::string_view kept) {
  constexpr char kHexDigits[] = "0123456789ABCDEF";
  std::string encoded;
  for (const char letter : text) {
    const auto byte = static_cast<unsigned char>(letter);
    if (std::isalnum(byte) || kept.find(letter) != std::string_view::npos) {
      encoded += letter;
    } else {
      // High half first: a slash, 0x2F, becomes %2F.
      encoded.append({'%', kHexDigits[byte >> 4], kHexDigits[byte & 0xf]});
    }
  }
  return encoded;
}

}  // namespace glimmora
