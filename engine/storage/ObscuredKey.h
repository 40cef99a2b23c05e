#pragma once
// The secret key of the obscured store: 32 random bytes, written as 64 hex digits both in the
// key file of the data folder (readable by the owner only) and in the key setting.
#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct KeyFile;

class ObscuredKey {
 public:
  static constexpr std::size_t kSize = 32;

  static ObscuredKey Random();
  // Nothing unless `hex` is exactly 64 hex digits (surrounding white space is ignored).
  static std::optional<ObscuredKey> FromHex(std::string_view hex);

  static KeyFile ReadFile(const std::filesystem::path& file);
  // Mode 0600, through the atomic write. The reason on failure.
  std::optional<std::string> WriteFile(const std::filesystem::path& file) const;

  ObscuredKey(const ObscuredKey& other) = default;
  ObscuredKey& operator=(const ObscuredKey& other) = default;
  ~ObscuredKey();

  const unsigned char* Bytes() const { return bytes_.data(); }

 private:
  ObscuredKey() = default;

  std::array<unsigned char, kSize> bytes_{};
};

enum class KeyFileState { Loaded, Missing, Damaged, Unreadable };

struct KeyFile {
  KeyFileState state = KeyFileState::Missing;
  std::optional<ObscuredKey> key;  // with Loaded only
  std::string reason;              // with Damaged and Unreadable
};

// sodium_init, once; false (logged) when the library cannot start.
bool EnsureSodium();

}  // namespace engine
