#pragma once

#include <string>
#include <string_view>
#include <vector>

// Tools for UTF-8 text.
namespace jiaye {

// The pieces between the separators, empty ones included. An empty text has one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);

std::string_view Trim(std::string_view text);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// Puts the values in place of {0}, {1} and so on. Any other brace stays as it stands.
std::string FillIn(std::string_view pattern, const std::vector<std::string>& values);

// Resolves \n, \t, \r, \" and \\ as the tables write them. Any other backslash stays as it stands.
std::string Unescape(std::string_view text);

// A byte that belongs to no character becomes U+FFFD.
std::u16string ToUtf16(std::string_view text);

size_t CountCharacters(std::string_view text);
std::string_view FirstCharacters(std::string_view text, size_t count);

}  // namespace jiaye
