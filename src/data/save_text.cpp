/*
 * Turns save records into text and back. ToJson has a Writer walk the record's members and pick a
 * Write overload by the type of each, while FromJson has a Reader look up each name that it meets
 * and pick a Read overload in the same way. Both pair kElementNames with the members by position,
 * so the two orders must agree. Single values go through WriteToken and TokenReader. The templates
 * are defined here, so other sources can use only the instantiations at the end.
 */
#include "data/save_text.h"

#include <type_traits>

#include "core/digest.h"
#include "data/record_layout.h"
#include "data/records.h"
#include "data/save_tokens.h"

namespace jiaye {
namespace {

constexpr std::string_view kTypeTag = "_t";

template <class T>
concept Enumeration = std::is_enum_v<T>;

// Turns a record into text.
class Writer {
 public:
  // Callable only on a temporary, because the text is moved out of the writer at the end.
  template <SavedRecord Record>
  std::string WriteTagged(const Record& record) && {
    // The comma after the tag belongs to this line, so WriteMembers starts alike for tagged and
    // nested records: a member A of 1 gives { "_t" : "R", "A" : 1 } here and { "A" : 1 } when
    // nested.
    out_ = fmt::format(R"({{ "{}" : "{}",)", kTypeTag, Record::kName);
    WriteMembers(record);
    return std::move(out_);
  }

 private:
  template <SavedRecord Record>
  void WriteMembers(const Record& record) {
    record.WithMembers([this]<class... Members>(const Members&... members) {
      static_assert(FilledBy<Record, Members...>, "JIAYE_RECORD has to list every member, in order");
      // The fold runs from left to right, which keeps index in step with the members.
      size_t index = 0;
      ((WriteName(kElementNames<Record>[index], index == 0), Write(members), ++index), ...);
    });
    out_ += " }";
  }

  void WriteName(std::string_view name, bool isFirst) {
    out_.append(isFirst ? " \"" : ", \"").append(name).append("\" : ");
  }

  template <SavedRecord Record>
  void Write(const Record& record) {
    out_ += '{';
    WriteMembers(record);
  }

  template <class Record>
  void Write(const Nullable<Record>& record) {
    record ? Write(*record) : WriteNull();
  }

  template <class Element>
  void Write(const std::vector<Element>& list) {
    out_ += '[';
    for (const Element& element : list) {
      // Only the first element lies at data(), so each later one gets a comma before it.
      if (&element != list.data()) out_ += ", ";
      Write(element);
    }
    out_ += ']';
  }

  // A null text becomes a bare null and an empty one "", so the two stay apart when read back.
  void Write(const Text& text) { text.IsNull() ? WriteNull() : WriteToken(out_, text); }
  void Write(const Enumeration auto& value) { WriteToken(out_, static_cast<int>(value)); }
  void Write(const auto& value) { WriteToken(out_, value); }
  void WriteNull() { out_ += "null"; }

  std::string out_;
};

// Fills a record from text. It descends only where the record does, so no text can nest it any deeper.
class Reader {
 public:
  explicit Reader(std::string_view text) : tokens_(text) {}

  template <SavedRecord Record>
  void Read(Record& record) {
    ReadSequence("{", "}", [&] { ReadElement(record); });
  }

 private:
  void ReadSequence(std::string_view open, std::string_view close, auto readOne) {
    tokens_.Expect(open);
    // Needed for an empty sequence. After a comma another element must follow, so "[1, ]" is
    // rejected.
    if (tokens_.Accept(close)) return;
    do {
      readOne();
    } while (tokens_.Accept(","));
    tokens_.Expect(close);
  }

  template <SavedRecord Record>
  void ReadElement(Record& record) {
    tokens_.Read(name_);
    tokens_.Expect(":");
    // The tag is optional and may stand anywhere among the members, but a wrong one is rejected.
    if (name_ == kTypeTag) {
      tokens_.Read(name_);
      if (name_ != Record::kName) tokens_.Reject(fmt::format("this is not a {}", Record::kName));
      return;
    }

    const auto& names = kElementNames<Record>;
    const auto found = std::ranges::find(names, name_);
    if (found == names.end()) tokens_.Reject(fmt::format("a {} has no such member", Record::kName));
    // Only the member at the found position is read. Reading a nested record overwrites name_, so
    // the comparison uses found, which points into the fixed names.
    record.WithMembers([&](auto&... members) {
      auto name = names.begin();
      ((name++ == found ? Read(members) : void()), ...);
    });
  }

  template <class Record>
  void Read(Nullable<Record>& record) {
    tokens_.Accept("null") ? record.reset() : Read(record.emplace());
  }

  template <class Element>
  void Read(std::vector<Element>& list) {
    list.clear();
    ReadSequence("[", "]", [&] { Read(list.emplace_back()); });
  }

  void Read(Text& text) {
    // The text must be non-null before its characters are read into it. A quoted "null" starts
    // with a quote, so it is read as an ordinary string.
    text = tokens_.Accept("null") ? Text() : Text("");
    if (!text.IsNull()) tokens_.Read(text);
  }

  template <Enumeration Enum>
  void Read(Enum& value) {
    int number = 0;
    tokens_.Read(number);
    value = static_cast<Enum>(number);
  }

  template <class Plain>
  void Read(Plain& value) {
    tokens_.Read(value);
  }

  TokenReader tokens_;
  std::string name_;
};

}  // namespace

template <class Record>
std::string BsonHelper::ToJson(const Record& record) {
  return Writer().WriteTagged(record);
}

template <class Record>
Record BsonHelper::FromJson(std::string_view text) {
  Record record;
  Reader(text).Read(record);
  return record;
}

template std::string BsonHelper::ToJson(const SaveData::PlayerData&);
template std::string BsonHelper::ToJson(const SaveData::BankData&);
template std::string BsonHelper::ToJson(const SaveData::Achieves&);
// Hashes up to and including the last brace, so a character after it changes nothing. Without a
// brace, npos + 1 wraps to 0 and the empty text is hashed.
std::string BsonHelper::Digest(std::string_view saveText) {
  return fmt::format("{:016x}", Fnv1a64(saveText.substr(0, saveText.rfind('}') + 1)));
}

template std::string BsonHelper::ToJson(const SaveData::DeliveryData&);
template SaveData::PlayerData BsonHelper::FromJson(std::string_view);
template SaveData::BankData BsonHelper::FromJson(std::string_view);
template SaveData::Achieves BsonHelper::FromJson(std::string_view);
template SaveData::DeliveryData BsonHelper::FromJson(std::string_view);
template SaveData::Delivery BsonHelper::FromJson(std::string_view);
template SaveData::DeliveredSave BsonHelper::FromJson(std::string_view);

}  // namespace jiaye
