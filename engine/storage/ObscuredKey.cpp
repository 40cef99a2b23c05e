#include "engine/storage/ObscuredKey.h"

#include <sodium.h>
#include <spdlog/spdlog.h>
#include <sys/stat.h>

#include <cctype>

#include "engine/core/Report.h"
#include "engine/storage/AtomicFile.h"

namespace engine {

static_assert(ObscuredKey::kSize == crypto_aead_xchacha20poly1305_ietf_KEYBYTES);

bool EnsureSodium() {
  static const bool ready = [] {
    if (sodium_init() >= 0) return true;
    spdlog::critical("obscured store: libsodium cannot start");
    return false;
  }();
  return ready;
}

ObscuredKey ObscuredKey::Random() {
  EnsureSodium();
  ObscuredKey key;
  randombytes_buf(key.bytes_.data(), key.bytes_.size());
  return key;
}

std::optional<ObscuredKey> ObscuredKey::FromHex(std::string_view hex) {
  while (!hex.empty() && std::isspace(static_cast<unsigned char>(hex.front()))) hex.remove_prefix(1);
  while (!hex.empty() && std::isspace(static_cast<unsigned char>(hex.back()))) hex.remove_suffix(1);
  if (hex.size() != 2 * kSize) return std::nullopt;
  ObscuredKey key;
  std::size_t written = 0;
  const char* end = nullptr;
  if (sodium_hex2bin(key.bytes_.data(), key.bytes_.size(), hex.data(), hex.size(), nullptr, &written, &end) != 0 ||
      written != kSize || end != hex.data() + hex.size())
    return std::nullopt;
  return key;
}

KeyFile ObscuredKey::ReadFile(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) {
    if (!ec) return {};
    return {KeyFileState::Unreadable, std::nullopt, ec.message()};
  }
  // A key file is 65 bytes; a larger one is damaged, and is not read whole.
  constexpr FileLimit kKeyFileLimit{"a key file", 4096};
  if (auto tooLarge = CheckFileSize(file, kKeyFileLimit)) return {KeyFileState::Damaged, std::nullopt, *tooLarge};
  std::string reason;
  auto text = ReadFileWithin(file, kKeyFileLimit, reason);
  if (!text) return {KeyFileState::Unreadable, std::nullopt, reason};
  auto key = FromHex(*text);
  if (!key) return {KeyFileState::Damaged, std::nullopt, "not 64 hex digits"};
  // A key file others can read gives the values away; tighten it rather than refuse it.
  struct stat info {};
  if (::stat(file.c_str(), &info) == 0 && (info.st_mode & 077) != 0) {
    Report("obscured store").Warning("{} was readable by others; made it private", file.string());
    ::chmod(file.c_str(), 0600);
  }
  return {KeyFileState::Loaded, std::move(key), {}};
}

std::optional<std::string> ObscuredKey::WriteFile(const std::filesystem::path& file) const {
  std::array<char, 2 * kSize + 1> hex{};
  sodium_bin2hex(hex.data(), hex.size(), bytes_.data(), bytes_.size());
  std::string text(hex.data(), 2 * kSize);
  text += '\n';
  auto error = WriteFileAtomically(file, text, 0600);
  sodium_memzero(text.data(), text.size());
  sodium_memzero(hex.data(), hex.size());
  return error;
}

ObscuredKey::~ObscuredKey() { sodium_memzero(bytes_.data(), bytes_.size()); }

}  // namespace engine
