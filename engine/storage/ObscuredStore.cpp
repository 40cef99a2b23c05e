#include "engine/storage/ObscuredStore.h"

#include <sodium.h>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/Report.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/StorageFault.h"

namespace engine {

namespace {

// Bumped if the sealed form ever changes, so old values can still be told apart.
constexpr std::string_view kPrefix = "v1.";
constexpr unsigned char kIntTag = 'i';
constexpr unsigned char kStringTag = 's';
constexpr std::size_t kNonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr std::size_t kTagSize = crypto_aead_xchacha20poly1305_ietf_ABYTES;
constexpr int kBase64 = sodium_base64_VARIANT_URLSAFE_NO_PADDING;

using Bytes = std::vector<unsigned char>;

Bytes Plain(const std::variant<int, std::string>& value) {
  Bytes plain;
  if (const int* i = std::get_if<int>(&value)) {
    auto bits = static_cast<std::uint32_t>(*i);
    plain = {kIntTag, static_cast<unsigned char>(bits), static_cast<unsigned char>(bits >> 8),
             static_cast<unsigned char>(bits >> 16), static_cast<unsigned char>(bits >> 24)};
  } else {
    const auto& text = std::get<std::string>(value);
    plain.push_back(kStringTag);
    plain.insert(plain.end(), text.begin(), text.end());
  }
  return plain;
}

std::optional<std::variant<int, std::string>> FromPlain(const Bytes& plain) {
  if (plain.empty()) return std::nullopt;
  if (plain[0] == kIntTag && plain.size() == 5) {
    std::uint32_t bits = plain[1] | (plain[2] << 8) | (plain[3] << 16) | (std::uint32_t{plain[4]} << 24);
    return static_cast<int>(bits);
  }
  if (plain[0] == kStringTag) return std::string(plain.begin() + 1, plain.end());
  return std::nullopt;
}

std::string ToBase64(const Bytes& bytes) {
  std::string text(sodium_base64_encoded_len(bytes.size(), kBase64), '\0');
  sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(), kBase64);
  text.resize(std::strlen(text.c_str()));
  return text;
}

std::optional<Bytes> FromBase64(std::string_view text) {
  Bytes bytes(text.size());
  std::size_t length = 0;
  const char* end = nullptr;
  if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &length, &end, kBase64) != 0 ||
      end != text.data() + text.size())
    return std::nullopt;
  bytes.resize(length);
  return bytes;
}

const unsigned char* AdditionalData(std::string_view key) {
  return reinterpret_cast<const unsigned char*>(key.data());
}

// Values sealed under a key that is gone can never be opened; moving them aside keeps them
// for whoever finds the old key, instead of overwriting them one by one.
void SetAsideValues(const std::filesystem::path& valuesFile, const char* why) {
  std::error_code ec;
  if (!std::filesystem::exists(valuesFile, ec)) return;
  std::string error;
  if (auto aside = MoveAside(valuesFile, error))
    ReportStorageFault({"obscured store", "sealed under a lost key", valuesFile, why, "kept it as " + aside->string()});
  else
    ReportStorageFault({"obscured store", "sealed under a lost key", valuesFile, std::string(why) + ", and " + error,
                        "it stays where it is"});
}

std::optional<ObscuredKey> KeyOfFolder(const std::filesystem::path& folder) {
  const auto keyFile = folder / ObscuredStore::kKeyFile;
  const auto valuesFile = folder / ObscuredStore::kValuesFile;
  auto read = ObscuredKey::ReadFile(keyFile);
  switch (read.state) {
    case KeyFileState::Loaded:
      return read.key;
    case KeyFileState::Unreadable:
      ReportStorageFault({"obscured store", "unreadable", keyFile, read.reason, "keeping values in memory only"});
      return std::nullopt;
    case KeyFileState::Damaged: {
      std::string error;
      auto aside = MoveAside(keyFile, error);
      if (!aside) {
        ReportStorageFault(
            {"obscured store", "damaged", keyFile, read.reason + ", and " + error, "keeping values in memory only"});
        return std::nullopt;
      }
      ReportStorageFault({"obscured store", "damaged", keyFile, read.reason, "kept it as " + aside->string()});
      SetAsideValues(valuesFile, "the key file was damaged");
      break;
    }
    case KeyFileState::Missing:
      SetAsideValues(valuesFile, "the key file is missing");
      break;
  }
  ObscuredKey key = ObscuredKey::Random();
  if (auto error = key.WriteFile(keyFile)) {
    ReportStorageFault({"obscured store", "unwritable", keyFile, *error, "keeping values in memory only"});
    return std::nullopt;
  }
  return key;
}

}  // namespace

ObscuredStore::ObscuredStore(PreferenceStore values, ObscuredKey key)
    : values_(std::move(values)), key_(std::move(key)) {
  EnsureSodium();
}

ObscuredStore ObscuredStore::InMemory() { return ObscuredStore(PreferenceStore::InMemory(), ObscuredKey::Random()); }

ObscuredStore ObscuredStore::Open(const std::filesystem::path& folder, std::optional<std::string_view> keySetting) {
  std::optional<ObscuredKey> key;
  if (keySetting) {
    key = ObscuredKey::FromHex(*keySetting);
    if (!key) Report("obscured store").Error("the key setting is not 64 hex digits; keeping values in memory only");
  } else {
    key = KeyOfFolder(folder);
  }
  if (!key) return InMemory();
  return ObscuredStore(PreferenceStore(folder / kValuesFile), std::move(*key));
}

std::optional<ObscuredStore::Value> ObscuredStore::Unseal(std::string_view key) const {
  if (!values_.HasKey(key)) return std::nullopt;
  const std::string sealed = values_.GetString(key);
  std::optional<Value> value;
  if (sealed.starts_with(kPrefix)) {
    auto bytes = FromBase64(std::string_view(sealed).substr(kPrefix.size()));
    if (bytes && bytes->size() > kNonceSize + kTagSize) {
      Bytes plain(bytes->size() - kNonceSize - kTagSize);
      unsigned long long plainSize = 0;
      if (crypto_aead_xchacha20poly1305_ietf_decrypt(plain.data(), &plainSize, nullptr, bytes->data() + kNonceSize,
                                                     bytes->size() - kNonceSize, AdditionalData(key), key.size(),
                                                     bytes->data(), key_.Bytes()) == 0)
        value = FromPlain(plain);
      sodium_memzero(plain.data(), plain.size());
    }
  }
  if (!value && reported_.emplace(key).second)
    ReportStorageFault({"obscured store", "damaged", values_.File().value_or(kValuesFile),
                        fmt::format("the value of '{}' does not open: altered, or sealed under another key", key),
                        "reading it as missing"});
  return value;
}

void ObscuredStore::Seal(std::string_view key, const Value& value) {
  if (Unseal(key) == value) return;
  Bytes plain = Plain(value);
  Bytes sealed(kNonceSize + plain.size() + kTagSize);
  randombytes_buf(sealed.data(), kNonceSize);
  unsigned long long sealedSize = 0;
  crypto_aead_xchacha20poly1305_ietf_encrypt(sealed.data() + kNonceSize, &sealedSize, plain.data(), plain.size(),
                                             AdditionalData(key), key.size(), nullptr, sealed.data(), key_.Bytes());
  sodium_memzero(plain.data(), plain.size());
  reported_.erase(std::string(key));
  values_.SetString(key, std::string(kPrefix) + ToBase64(sealed));
}

int ObscuredStore::GetInt(std::string_view key, int defaultValue) const {
  auto value = Unseal(key);
  const int* i = value ? std::get_if<int>(&*value) : nullptr;
  return i ? *i : defaultValue;
}

std::string ObscuredStore::GetString(std::string_view key, std::string_view defaultValue) const {
  auto value = Unseal(key);
  const std::string* text = value ? std::get_if<std::string>(&*value) : nullptr;
  return text ? *text : std::string(defaultValue);
}

void ObscuredStore::SetInt(std::string_view key, int value) { Seal(key, value); }
void ObscuredStore::SetString(std::string_view key, std::string_view value) { Seal(key, std::string(value)); }

bool ObscuredStore::HasKey(std::string_view key) const { return Unseal(key).has_value(); }

void ObscuredStore::DeleteKey(std::string_view key) {
  reported_.erase(std::string(key));
  values_.DeleteKey(key);
}

}  // namespace engine
