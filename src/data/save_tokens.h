#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The single values of the save text. How records are made of them is in save_text.cpp.
namespace jiaye {

// Each appends one value to a save text.
void WriteToken(std::string& out, bool value);
void WriteToken(std::string& out, int value);
void WriteToken(std::string& out, int64_t value);
void WriteToken(std::string& out, double value);
void WriteToken(std::string& out, std::string_view value);

// Walks a save text, skipping the space between tokens. Its errors give a position and never quote the text.
class TokenReader {
 public:
  explicit TokenReader(std::string_view text) : text_(text), rest_(text) {}

  // Steps over the token if it comes next.
  bool Accept(std::string_view token);
  void Expect(std::string_view token);

  void Read(bool& value);
  void Read(int& value);
  void Read(int64_t& value);
  void Read(float& value);
  void Read(double& value);
  void Read(std::string& value);

  [[noreturn]] void Reject(std::string_view problem) const;

 private:
  void SkipSpace();
  void ReadEscape(std::string& value);
  char32_t ReadCodeUnit();
  template <class Number>
  void ReadNumber(Number& value);

  std::string_view text_;
  std::string_view rest_;
};

}  // namespace jiaye
