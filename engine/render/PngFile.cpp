/*
 * Passes a picture's pixels to stb_image_write, either straight to a file or into a string in
 * memory, and logs a failure.
 */
#include "engine/render/PngFile.h"

#include "engine/core/Report.h"

#include <stb_image_write.h>

namespace engine {

bool WritePng(const std::filesystem::path& file, const Texture2D& picture) {
  // The last argument is the bytes in a row, so the pixels must be packed, four bytes each, with
  // no padding.
  const int ok = stbi_write_png(file.c_str(), picture.Width(), picture.Height(), 4, picture.Pixels().data(),
                                picture.Width() * 4);
  if (!ok) Report().Error("cannot write the picture {}", file.string());
  return ok != 0;
}

std::optional<std::string> EncodePng(const Texture2D& picture) {
  std::string bytes;
  // Appends because the bytes may come in several pieces. It captures nothing, so it converts to
  // the plain function pointer stb takes.
  const auto append = [](void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
  };
  const int ok = stbi_write_png_to_func(append, &bytes, picture.Width(), picture.Height(), 4, picture.Pixels().data(),
                                        picture.Width() * 4);
  if (!ok) return Report().Fail(std::nullopt, "cannot encode a picture of {}x{} as PNG", picture.Width(), picture.Height());
  return bytes;
}

}  // namespace engine
