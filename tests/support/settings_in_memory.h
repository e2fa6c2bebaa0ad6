#pragma once
// A settings store held in memory, for tests of what is read and written: key bytes to
// stored text in the one section; a missing key, or any other section, reads empty, as the
// profile functions answer; a write to the section is read back. Listed keys throw on
// reading or refuse a write.
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "settings/portable/settings_store.h"

namespace test_support {

// Key names as bytes, spelled independently of the program's own table.
inline const std::string kSpeedKey = "\x89\xf1\x93\x5d\x91\xac\x93\x78";  // 回転速度
inline const std::string kCountKey = "\x89\xf1\x93\x5d\x90\x94";          // 回転数
inline const std::string kAntiKey = "\xb1\xdd\xc1\xb4\xb2\xd8\xb1\xbd";   // ｱﾝﾁｴｲﾘｱｽ

struct StoredText {
  std::string section, key, text;
  friend bool operator==(const StoredText&, const StoredText&) = default;
};

class SettingsInMemory final : public settings::SettingsStore {
 public:
  std::map<std::string, std::string, std::less<>> stored;
  std::set<std::string, std::less<>> unreadable;  // reading these throws
  std::set<std::string, std::less<>> refused;     // writing these stores nothing and says so
  std::vector<std::string> asked;                 // the keys read, in order
  std::vector<StoredText> written;                // every write tried, in order
  std::wstring where = L"in memory";

  std::string read(std::string_view section, std::string_view key) override {
    asked.emplace_back(key);
    if (unreadable.count(key)) throw std::runtime_error("unreadable");
    const auto found = stored.find(key);
    return section != "Section" || found == stored.end() ? std::string() : found->second;
  }
  bool write(std::string_view section, std::string_view key, std::string_view value) override {
    written.push_back({std::string(section), std::string(key), std::string(value)});
    if (refused.count(key)) return false;
    if (section == "Section") stored.insert_or_assign(std::string(key), std::string(value));
    return true;
  }
  std::wstring location() const override { return where; }
};

}  // namespace test_support
