/*
 * Reads, checks and writes the face picture in the data folder. LoadMask and SaveMask both get the
 * file from Path, whose empty result stands for a run without a data folder and is tested before
 * any file access. ReadPicture does the checking for any file, and LoadMask turns its error text
 * into a log entry.
 */
#include "game/monsters/CustomKrasueSettings.h"

#include <fmt/format.h>

#include <fstream>
#include <vector>

#include "engine/core/EventLog.h"
#include "engine/render/PngFile.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/SaveFiles.h"

void UVConfig::Set(float x, float y, float xS, float yS) {
  xTrans = x;
  yTrans = y;
  xScale = xS;
  yScale = yS;
}

std::filesystem::path CustomKrasueSettings::Path() {
  const auto& folder = engine::SaveFiles::Folder();
  return folder ? *folder / filename : std::filesystem::path();
}

std::optional<engine::Texture2D> CustomKrasueSettings::ReadPicture(const std::filesystem::path& file,
                                                                    std::string& error) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(file, ec);
  // The error_code overload reports a missing or unreadable file here instead of throwing.
  if (ec) {
    error = fmt::format("cannot read {}: {}", file.filename().string(), ec.message());
    return std::nullopt;
  }
  // The size is tested before the buffer is allocated, so a huge file costs no memory. A file of
  // exactly 16 MB still passes.
  if (size > kMaxPictureBytes) {
    error = fmt::format("{} is larger than {} MB", file.filename().string(), kMaxPictureBytes >> 20);
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  // A read that ends before the measured size sets the stream's fail bit, so a file that shrank in
  // between is refused.
  if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
    error = fmt::format("cannot read {}", file.filename().string());
    return std::nullopt;
  }
  auto picture = engine::Texture2D::Decode(bytes, file.string());
  if (!picture) {
    error = fmt::format("{} is not a PNG or JPEG picture of at most {} x {} pixels", file.filename().string(),
                        kMaxPictureSide, kMaxPictureSide);
    return std::nullopt;
  }
  return picture;
}

std::optional<engine::Texture2D> CustomKrasueSettings::LoadMask() {
  const std::filesystem::path path = Path();
  std::error_code ec;
  // A player who never made a mask is a normal case and is not logged; a file that exists but
  // fails to load is.
  if (path.empty() || !std::filesystem::exists(path, ec)) return std::nullopt;
  std::string error;
  auto picture = ReadPicture(path, error);
  if (!picture)
    engine::EventLog::Error("the custom monster's face cannot be used",
                            {{"file", path.string()}, {"fault", error}, {"done", "the monster wears no face"}});
  return picture;
}

std::optional<std::string> CustomKrasueSettings::SaveMask(const engine::Texture2D& picture) {
  const std::filesystem::path path = Path();
  if (path.empty()) return "there is no data folder";
  const auto bytes = engine::EncodePng(picture);
  if (!bytes) return "the picture cannot be encoded";
  return engine::WriteFileAtomically(path, *bytes);
}
